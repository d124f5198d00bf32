#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (through sudo for a user who is not root), builds,
# and starts the program, saying what it does on the way. Arguments are
# passed to the program, e.g.  ./run.sh --simulated-radio
# Started with sudo, it installs as root and then builds and starts the
# program as the user who called sudo.
set -euo pipefail
cd "$(dirname "$0")"
echo "Checking the Debian packages the build needs ..."
KD72_PROGRESS=1 scripts/ensure-deps.sh
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  exec scripts/as-sudo-user.sh ./run.sh "$@"
fi
scripts/build.sh --progress
echo "Starting build/kd72 $*"
exec build/kd72 "$@"
