// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "link/Frame.h"

namespace kd72 {

// The simulated radio's programmable memory: 4 KiB, erased bytes read FF.
class RadioMemory {
public:
    static constexpr std::size_t Size = 0x1000;

    RadioMemory() { bytes_.fill(0xFF); }

    // A radio as it leaves the dealer: band limits 400-470 MHz on both bands,
    // a handful of channels, the default options and password 123456.
    static RadioMemory factoryImage();

    // Bytes beyond the end read as FF; writes beyond it are dropped.
    Bytes read(unsigned address, std::size_t length) const;
    void write(unsigned address, std::span<const std::uint8_t> data);
    // The same, with the data as hex digits.
    void writeHex(unsigned address, std::string_view hex);

    // The image file is the raw 4096 bytes; nullopt for any other length.
    static std::optional<RadioMemory> fromImage(std::string_view image);
    std::string image() const;

    bool operator==(const RadioMemory&) const = default;

private:
    std::array<std::uint8_t, Size> bytes_;
};

}  // namespace kd72
