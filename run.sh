#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Arguments are passed to the program, e.g.  ./run.sh --simulated-radio
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
scripts/build.sh
exec build/kd72 "$@"
