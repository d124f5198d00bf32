// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LinkBackend.h"

namespace kd72::ui {

// radio_ is declared before session_, so it is built first and the session gets the address of
// this object's own radio, or null when it works on serial devices.
LinkBackend::LinkBackend(std::optional<SimulatedRadio> radio)
    : radio_(std::move(radio)), session_(clock_, radio_ ? &*radio_ : nullptr)
{
}

std::unique_ptr<LinkBackend> simulatedRadioBackend() { return std::make_unique<LinkBackend>(SimulatedRadio()); }

std::unique_ptr<LinkBackend> serialPortBackend() { return std::make_unique<LinkBackend>(std::nullopt); }

}  // namespace kd72::ui
