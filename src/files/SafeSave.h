// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/UserMessage.h"

namespace kd72 {

// The one way this program saves a file. Each returns nullopt on success,
// otherwise a message for the user that names the file.
//
// The bytes go into a new file of a name no other save uses, in the target's
// folder; it is flushed to the disk and only then renamed over the target,
// and the folder is flushed too, so that a failure or a kill at any moment
// leaves the previous file as it was. A replaced file keeps its permissions
// (not the set-user and set-group bits) and, where the system lets this
// program, its owner and group. A symbolic link is followed to the file it
// names, which is replaced while the link stays a link, except where the
// system itself would not follow it: in a folder that everyone may write to
// and only owners may delete from (/tmp), a link is followed only when it is
// the user's own or the folder owner's. Only a regular file is replaced, or a
// missing one created: a folder, a device or a pipe of that name is refused
// and left alone. What a save that was killed left in the folder is removed
// by the next save of the same file.
std::optional<UserMessage> writeFileAtomically(const std::string& path, std::string_view bytes);

// Whether writeFileAtomically would refuse `path` for what it names or for
// its folder (missing, no folder, or not writable), so that a command can
// say so before it spends time on what it is to save.
std::optional<UserMessage> checkSaveTarget(const std::string& path);

}  // namespace kd72
