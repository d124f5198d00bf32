// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kd72::ui {

class ProgramWindows;
class TransferBackend;

// For the README: reads the simulated radio, then saves pictures of the
// three pages in Simplified Chinese and of the channel page in English into
// `folder`. Returns false when a picture could not be saved.
bool takeScreenshots(ProgramWindows& windows, TransferBackend& backend, const QString& folder);

}  // namespace kd72::ui
