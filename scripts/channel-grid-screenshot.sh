#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the channel page offscreen into docs/channel-grid.png.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target test_ui >/dev/null
KD72_SCREENSHOT="$PWD/docs/channel-grid.png" QT_QPA_PLATFORM=offscreen \
  build/tests/test_ui --gtest_filter='ChannelPageLookTest.*'
