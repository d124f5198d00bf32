// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "base/UserMessage.h"
#include "link/TransferResult.h"

namespace kd72 {

// What the user is told once a transfer has ended, for the window and the
// command line alike.

// A success in one line: "4 channels read in 16.7 s", "Written in 16.6 s".
UserMessage successSummary(const TransferResult& result);

// What a failure or a cancel means for the user's data: a read changed
// nothing; a write that ended before its first record left the radio as it
// was, one that ended later left it with part of the old and part of the new
// set-up; a refused write sent nothing; a write read back found records that
// differ.
UserMessage failureHeadline(const TransferResult& result);

// Where and why the transfer ended, then each record that read back
// differently, one message a line.
std::vector<UserMessage> failureDetails(const TransferResult& result);

// "16.7": seconds to a tenth, whatever the locale.
std::string tenthsOfSeconds(Micros time);

}  // namespace kd72
