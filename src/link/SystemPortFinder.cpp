// SPDX-License-Identifier: GPL-3.0-or-later

#include <libserialport.h>

#include <algorithm>

#include "link/PortFinder.h"
#include "link/StableNames.h"

namespace kd72 {

namespace {

// libserialport may give a null string; this turns it into an empty one, since std::string cannot
// be built from nullptr.
std::string text(const char* value) { return value ? value : ""; }

class SystemPortFinder final : public PortFinder {
public:
    std::vector<SerialPortInfo> ports() const override
    {
        std::vector<SerialPortInfo> found;
        sp_port** list = nullptr;
        // A listing error returns the empty vector, the same as a machine with no ports.
        if (sp_list_ports(&list) != SP_OK)
            return found;
        // Read once per listing; its keys are canonical device paths, looked up below by each
        // port's device name.
        const auto byId = stableNames("/dev/serial/by-id");
        // The port list ends with a null pointer.
        for (sp_port** port = list; *port; ++port) {
            SerialPortInfo info;
            info.device = text(sp_get_port_name(*port));
            info.description = text(sp_get_port_description(*port));
            if (sp_get_port_transport(*port) == SP_TRANSPORT_USB) {
                int vendor = -1;
                int product = -1;
                // The ids are stored only when libserialport reports them; otherwise the info
                // keeps its own defaults.
                if (sp_get_port_usb_vid_pid(*port, &vendor, &product) == SP_OK) {
                    info.usbVendor = vendor;
                    info.usbProduct = product;
                }
                info.manufacturer = text(sp_get_port_usb_manufacturer(*port));
                info.product = text(sp_get_port_usb_product(*port));
                info.serialNumber = text(sp_get_port_usb_serial(*port));
            }
            if (const auto name = byId.find(info.device); name != byId.end())
                info.byIdName = name->second;
            found.push_back(std::move(info));
        }
        // The port names and texts were copied into std::strings by text(), so they outlive the
        // list freed here.
        sp_free_port_list(list);
        // Sorted by device path as plain strings, so "/dev/ttyUSB10" comes before "/dev/ttyUSB2";
        // the order no longer depends on how libserialport enumerated them.
        std::sort(found.begin(), found.end(),
                  [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.device < b.device; });
        return found;
    }
};

}  // namespace

std::unique_ptr<PortFinder> systemPortFinder() { return std::make_unique<SystemPortFinder>(); }

}  // namespace kd72
