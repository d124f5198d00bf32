// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/RadioMemory.h"

#include <algorithm>

#include "link/MemoryMap.h"

namespace kd72 {

namespace {

// One run of factory bytes: where it starts and its bytes as hex digits.
struct Block {
    unsigned address;
    std::string_view hex;
};

// Channels 1-3 and 5 in use; tones off; channel 3 low power, narrow, DTMF on,
// transmitting 5 MHz above its receive frequency.
constexpr Block FactoryBlocks[] = {
    {0x0010, "4385000043850000FF00FF00FFFFFF70"},
    {0x0020, "4625620846256208FF00FF00FFFFFF70"},
    {0x0030, "4400000044500000FF00FF00FFFF2E71"},
    {0x0050, "4097500040975000FF00FF00FFFFFF70"},
    {SettingsAddress, "01C7FF02FF040300F9FFFF0302FFFFFF"},
    {BandLimitsAddress, "47004000470040004700400047004000"},
    {PasswordAddress, "010203040506"},
};

}  // namespace

// Starts from all-FF memory and lays each block over it in order; bytes no block covers stay FF.
RadioMemory RadioMemory::factoryImage()
{
    RadioMemory memory;
    for (const Block& block : FactoryBlocks)
        memory.writeHex(block.address, block.hex);
    return memory;
}

Bytes RadioMemory::read(unsigned address, std::size_t length) const
{
    // Pre-filled with FF, so read(0xFFE, 4) copies two stored bytes and returns the last two as
    // FF.
    Bytes data(length, 0xFF);
    for (std::size_t i = 0; i < length && address + i < Size; ++i)
        data[i] = bytes_[address + i];
    return data;
}

void RadioMemory::write(unsigned address, std::span<const std::uint8_t> data)
{
    // Copies byte by byte and stops at Size, so a block running past the end keeps only its
    // leading part.
    for (std::size_t i = 0; i < data.size() && address + i < Size; ++i)
        bytes_[address + i] = data[i];
}

void RadioMemory::writeHex(unsigned address, std::string_view hex)
{
    // HexToFrame gives the digits' bytes plus one trailing byte; that byte is dropped, so exactly
    // the digits' bytes land from `address` on.
    Bytes data = HexToFrame(hex);
    data.pop_back();  // no check byte in memory
    write(address, data);
}

std::optional<RadioMemory> RadioMemory::fromImage(std::string_view image)
{
    // Every character is copied as one byte, so image() gives back exactly what was read in.
    if (image.size() != Size)
        return std::nullopt;
    RadioMemory memory;
    std::copy(image.begin(), image.end(), memory.bytes_.begin());
    return memory;
}

std::string RadioMemory::image() const { return std::string(bytes_.begin(), bytes_.end()); }

}  // namespace kd72
