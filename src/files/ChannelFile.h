// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/UserMessage.h"

namespace kd72 {

struct Workspace;

// A channel file is about 20 KB; anything much larger is no channel file.
inline constexpr std::size_t MaxChannelFileBytes = 1024 * 1024;

// File > Save and File > Open on the models. Committing a frequency still
// being typed, the dialogs and the window caption (bandCaption) are the
// caller's. Both return nullopt on success, otherwise a message for the user
// that names the file and, where one is to blame, the line.

// Writes the channel file of `ws`: code page 936, CR LF. The file is replaced
// only once the new one is completely written.
std::optional<UserMessage> saveChannelFile(const std::string& path, const Workspace& ws);

// Reads the whole file and checks it before anything changes: a file that is
// not a channel file, was saved under another display language or is damaged
// leaves `ws` exactly as it was. Otherwise sets the band selections (appending
// texts not yet listed), the stored options and every channel row.
std::optional<UserMessage> openChannelFile(const std::string& path, Workspace& ws);

// The same for a channel file already read into memory; `name` is what the
// messages call it (its path, or standard input).
std::optional<UserMessage> openChannelFile(const MessageArgument& name, std::string_view bytes, Workspace& ws);

// Reads a channel file into memory, once, so that it can be looked at and
// opened without reading it again (a pipe can be read only once).
std::optional<UserMessage> readChannelFileBytes(const std::string& path, std::string& bytes);

// The display language (0 to 3) a channel file in memory was saved under, or
// why it is no readable channel file.
std::variant<int, UserMessage> channelFileLanguage(const MessageArgument& name, std::string_view bytes);

}  // namespace kd72
