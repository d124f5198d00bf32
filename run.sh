#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program, saying what it does
# on the way. Arguments are passed to the program, e.g.  ./run.sh --simulated-radio
set -euo pipefail
cd "$(dirname "$0")"
echo "Checking the Debian packages the build needs ..."
KD72_PROGRESS=1 scripts/ensure-deps.sh
scripts/build.sh --progress
echo "Starting build/kd72 $*"
exec build/kd72 "$@"
