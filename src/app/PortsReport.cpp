// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PortsReport.h"

#include <algorithm>

#include "base/MessageIds.h"
#include "link/ComPorts.h"
#include "locale/ControlCharacters.h"

namespace kd72 {

namespace {

// The columns a text takes on a terminal: the Chinese characters and their
// punctuation (three bytes in UTF-8) take two, everything else one.
std::size_t columns(const std::string& text)
{
    std::size_t width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only lead bytes count. Bytes 0x80 to 0xBF continue a character and add nothing, a lead
        // from 0xC0 to 0xDF adds 1, and a lead from 0xE0 up adds 2. So "COM1" takes 4 columns, and
        // a two-character Chinese word takes 4 as well.
        if (byte >= 0xE0)
            width += 2;
        else if (byte < 0x80 || byte >= 0xC0)
            width += 1;
    }
    return width;
}

std::string padded(std::string text, std::size_t width)
{
    const std::size_t used = columns(text);
    // A text already as wide as width, or wider, comes back unchanged and is never cut.
    if (used < width)
        text.append(width - used, ' ');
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
    // Reached only for a kind outside the four cases above, and it yields an empty access column.
    return {};
}

// COM numbers start at 1, so 3 gives "COM3". A number of 0 or less, a port that is none of the
// four, shows as a dash.
std::string comName(int com) { return com > 0 ? "COM" + std::to_string(com) : "-"; }

struct PortLine {
    SerialPortInfo port;
    std::string com;
    PortAccess access;
    std::string accessText;
};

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
        // A COM entry with no device set, or whose device comDevice matched to a found port, needs
        // nothing more here, because that port's own line covers it.
        if (device.port || device.device.empty())
            continue;
        if (device.present) {
            // A device that exists but was not found gets a line of its own, knowing only its
            // path.
            SerialPortInfo undiscovered;
            undiscovered.device = device.device;
            listed.push_back(std::move(undiscovered));
        } else {
            missing.push_back(texts.render({IdComNotPresent, {comName(static_cast<int>(com) + 1), device.device}}));
        }
    }

    std::vector<PortLine> portLines;
    // Each width is the widest cell of its column over all lines, measured before any line is
    // built, so the columns line up.
    std::size_t deviceWidth = 0;
    std::size_t accessWidth = 0;
    for (const SerialPortInfo& port : listed) {
        const PortAccess access = accessOf(port.device);
        PortLine line{port, comName(comNumberOf(port, comDevices)), access, accessText(access, texts)};
        deviceWidth = std::max(deviceWidth, columns(port.device));
        accessWidth = std::max(accessWidth, columns(line.accessText));
        portLines.push_back(std::move(line));
    }

    std::vector<std::string> lines;
    // This tests ports, not listed, so the no-ports line still appears when only undiscovered COM
    // devices are printed.
    if (ports.empty())
        lines.push_back(texts.text(IdNoPortsFound));
    for (const PortLine& line : portLines) {
        std::string text = padded(line.port.device, deviceWidth) + "  " + padded(line.com, 4) + "  " +
                           padded(line.accessText, accessWidth) + "  " + portTitle(line.port);
        if (!line.port.byIdName.empty())
            text += "  " + line.port.byIdName;
        // Names and descriptions are what the devices say of themselves.
        lines.push_back(visibleText(text));
    }
    lines.insert(lines.end(), missing.begin(), missing.end());
    // One hint goes at the end, however many ports are not permitted.
    if (std::any_of(portLines.begin(), portLines.end(),
                    [](const PortLine& line) { return line.access.kind == PortAccess::Kind::NotPermitted; }))
        lines.push_back(texts.text(IdDialoutHint));
    return lines;
}

std::string adapterHint(const std::string& device, const std::vector<SerialPortInfo>& ports, const MessageTexts& texts)
{
    const auto adapter = adapterInstead(device, ports);
    if (!adapter)
        return {};
    return texts.render({IdAdapterHint, {device, portTitle(*adapter), preferredName(*adapter)}});
}

}  // namespace kd72
