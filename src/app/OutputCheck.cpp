// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OutputCheck.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace kd72 {

std::optional<std::string> lostOutput()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return std::nullopt;
    // A write that failed earlier may have left no reason behind.
    return std::generic_category().message(errno != 0 ? errno : EIO);
}

}  // namespace kd72
