// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace kd72::test {

// The process number of a program that has ended: a stale lock's or a left
// recovery copy's.
inline long endedProgram()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace kd72::test
