// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "base/UserMessage.h"

namespace kd72 {

struct Workspace;

// A receive or transmit frequency of the table outside the band in force.
struct OutOfBandFrequency {
    int channel = 0;
    int column = 0;  // ColRxFreq or ColTxFreq
    std::string text;

    bool operator==(const OutOfBandFrequency&) const = default;
};

// The frequencies of channels 1 to 199 that lie outside [lower, upper] of the
// band in force, the limits the frequency editor holds typed values to; in
// channel order, receive before transmit. Texts that are no number are left to
// the write's own check. Nothing is listed when the band's limits are not
// numbers.
std::vector<OutOfBandFrequency> frequenciesOutsideBand(const Workspace& ws);

// "channel 12: receive frequency 480.00000".
UserMessage describeOutOfBand(const OutOfBandFrequency& frequency);

}  // namespace kd72
