#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks of .clang-tidy over the program's sources
# (src/; the tests are left out) and fails when it finds anything. It needs
# the build folder's compile_commands.json and generated headers, so it
# builds first. On two cores it takes several minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v run-clang-tidy >/dev/null || { echo "clang-tidy is missing: apt-get install clang-tidy" >&2; exit 1; }
scripts/build.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p build -j "$(nproc)" "$PWD/src/" >"$log" 2>&1 || status=$?
grep -E '(warning|error): ' "$log" | grep -v '^/usr/' | sort -u || true
if [ $status -ne 0 ]; then
  echo "clang-tidy found problems (see above)." >&2
fi
exit $status
