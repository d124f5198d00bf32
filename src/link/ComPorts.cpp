// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/ComPorts.h"

#include <algorithm>
#include <filesystem>

namespace kd72 {

namespace fs = std::filesystem;

bool namesPort(const std::string& configured, const SerialPortInfo& port)
{
    // An empty setting never names a port, not even through canonical().
    if (configured.empty())
        return false;
    // A device name or by-id name that matches exactly needs no access to the filesystem.
    if (configured == port.device || configured == port.byIdName)
        return true;
    std::error_code ec;
    // Resolves links to the device itself; a missing path sets `ec` and so matches nothing.
    const fs::path target = fs::canonical(configured, ec);
    return !ec && target == port.device;
}

int comNumberOf(const SerialPortInfo& port, const std::array<std::string, 4>& comDevices)
{
    // The first COM port that names the device wins, numbered from 1.
    for (std::size_t com = 0; com < comDevices.size(); ++com)
        if (namesPort(comDevices[com], port))
            return static_cast<int>(com) + 1;
    return 0;
}

ComDevice comDevice(const std::string& configured, const std::vector<SerialPortInfo>& ports)
{
    ComDevice com{configured, std::nullopt, false};
    const auto found = std::find_if(ports.begin(), ports.end(),
                                    [&](const SerialPortInfo& port) { return namesPort(configured, port); });
    if (found != ports.end())
        com.port = *found;
    std::error_code ec;
    // A device that discovery does not list, such as a pseudo-terminal, still counts as present
    // when its path exists.
    com.present = com.port || (!configured.empty() && fs::exists(configured, ec));
    return com;
}

std::optional<SerialPortInfo> soleUsbAdapter(const std::vector<SerialPortInfo>& ports)
{
    std::optional<SerialPortInfo> sole;
    for (const SerialPortInfo& port : ports) {
        if (!port.isUsb())
            continue;
        // A second USB adapter means there is no single one to offer.
        if (sole)
            return std::nullopt;
        sole = port;
    }
    return sole;
}

std::optional<SerialPortInfo> adapterInstead(const std::string& configured, const std::vector<SerialPortInfo>& ports)
{
    // An adapter is only offered when the configured device is absent.
    if (comDevice(configured, ports).present)
        return std::nullopt;
    return soleUsbAdapter(ports);
}

}  // namespace kd72
