#include "app/PortsReport.h"

#include <algorithm>

#include "base/MessageIds.h"
#include "link/ComPorts.h"

namespace kd72 {

namespace {

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string accessText(const PortAccess& access, const MessageTexts& texts)
{
    switch (access.kind) {
    case PortAccess::Kind::MayOpen:
        return texts.text(IdPortMayOpen);
    case PortAccess::Kind::NotPermitted:
        return texts.text(IdPortNoPermission);
    case PortAccess::Kind::Held:
        return texts.render({IdPortInUse, {access.holder}});
    case PortAccess::Kind::Missing:
        return texts.text(IdNotPresent);
    }
    return {};
}

std::string comName(int com) { return com > 0 ? "COM" + std::to_string(com) : "-"; }

}  // namespace

std::vector<std::string> portsReport(const std::vector<SerialPortInfo>& ports,
                                     const std::array<std::string, 4>& comDevices,
                                     const std::function<PortAccess(const std::string& device)>& accessOf,
                                     const MessageTexts& texts)
{
    std::vector<SerialPortInfo> listed = ports;
    std::vector<std::string> missing;
    for (std::size_t com = 0; com < comDevices.size(); ++com) {
        const ComDevice device = comDevice(comDevices[com], ports);
        if (device.port)
            continue;
        if (device.present) {
            SerialPortInfo undiscovered;
            undiscovered.device = device.device;
            listed.push_back(std::move(undiscovered));
        } else {
            missing.push_back(texts.render({IdComNotPresent, {comName(static_cast<int>(com) + 1), device.device}}));
        }
    }

    std::vector<std::string> lines;
    if (ports.empty())
        lines.push_back(texts.text(IdNoPortsFound));
    std::size_t width = 0;
    for (const SerialPortInfo& port : listed)
        width = std::max(width, port.device.size());
    bool notPermitted = false;
    for (const SerialPortInfo& port : listed) {
        const PortAccess access = accessOf(port.device);
        notPermitted = notPermitted || access.kind == PortAccess::Kind::NotPermitted;
        std::string line = padded(port.device, width) + "  " + padded(comName(comNumberOf(port, comDevices)), 4) +
                           "  " + accessText(access, texts) + "  " + portTitle(port);
        if (!port.byIdName.empty())
            line += "  " + port.byIdName;
        lines.push_back(std::move(line));
    }
    lines.insert(lines.end(), missing.begin(), missing.end());
    if (notPermitted)
        lines.push_back(texts.text(IdDialoutHint));
    return lines;
}

std::string adapterHint(const std::string& device, const std::vector<SerialPortInfo>& ports,
                        const MessageTexts& texts)
{
    const auto adapter = adapterInstead(device, ports);
    if (!adapter)
        return {};
    return texts.render({IdAdapterHint, {device, portTitle(*adapter), preferredName(*adapter)}});
}

}  // namespace kd72
