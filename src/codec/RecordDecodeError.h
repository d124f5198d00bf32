// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace kd72 {

// Data read from the radio that cannot be turned into table cells or options.
// The radio read ends there as a failed transfer.
class RecordDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kd72
