#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (through sudo for a user who is not root), builds,
# and runs every test. Started with sudo, it installs as root and then builds
# and tests as the user who called sudo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  exec scripts/as-sudo-user.sh ./test.sh "$@"
fi
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
