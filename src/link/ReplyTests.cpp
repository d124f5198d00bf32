// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/ReplyTests.h"

#include "codec/HexText.h"
#include "link/Frame.h"

namespace kd72 {

namespace {

// The frame's length in hex digits as its count byte gives it; 0 before the
// count byte has arrived.
std::size_t framedLength(std::string_view reply)
{
    // The count byte is hex digits 2 and 3; a frame is the kind byte, the count byte, `count`
    // bytes and the check byte, so a count of 0x12 gives (18 + 3) * 2 = 42 digits.
    if (reply.size() < 4)
        return 0;
    const auto high = hexDigitValue(reply[2]);
    const auto low = hexDigitValue(reply[3]);
    if (!high || !low)
        return 0;
    return (*high * 16 + *low + 3) * 2;
}

}  // namespace

// Looks only at the first two digits, so the rest of the reply is not checked here.
bool isDataKind(std::string_view reply) { return reply.substr(0, 2) == "57"; }

// The address digits 4 to 7 must equal the request's, and the last two digits must equal the XOR
// of all earlier bytes written as hex.
bool isSoundDataReply(std::string_view reply, std::string_view request)
{
    if (reply.size() < 10 || reply.size() != framedLength(reply))
        return false;
    if (reply.substr(4, 4) != request.substr(4, 4))
        return false;
    const std::string_view body = reply.substr(0, reply.size() - 2);
    return hexByte(xorOfHex(body)) == reply.substr(reply.size() - 2);
}

// Drops the kind, count and address (8 digits) and the check byte (2 digits): a 42-digit reply
// yields 32 data digits.
std::string_view dataDigits(std::string_view reply)
{
    if (reply.size() < 10)
        return {};
    return reply.substr(8, reply.size() - 10);
}

// At least the framed length, so extra digits after the frame still count as complete.
bool isCompleteFrame(std::string_view reply)
{
    const std::size_t length = framedLength(reply);
    return length != 0 && reply.size() >= length;
}

// Halving turns digits into bytes: with 42 digits expected and 20 held, 11 bytes are still
// missing.
std::size_t bytesStillMissing(std::string_view reply)
{
    const std::size_t length = framedLength(reply);
    return length > reply.size() ? (length - reply.size()) / 2 : 0;
}

}  // namespace kd72
