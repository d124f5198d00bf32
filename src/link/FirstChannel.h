// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kd72 {

class ChannelTable;
struct Workspace;

// The first channel whose receive frequency lies in [lower, upper) of the
// band text, as two uppercase hex digits; "FF" when there is none, also when
// the band text's limits are not numbers. Rows whose frequency is not a
// number are passed over.
std::string firstChannelInBand(const ChannelTable& table, std::string_view bandText);

// The first-channel byte as the transfer dialog computes it when it opens,
// from the receive range in force. With "FF" the options switch to "VFO" and
// "MR freq." (program selections).
std::string FirstChannelHex(Workspace& ws);

}  // namespace kd72
