#!/usr/bin/env bash
# Configures (once) and builds into build/; prints the compiler's output only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja >/tmp/kd72-configure.log 2>&1 || { cat /tmp/kd72-configure.log; exit 1; }
fi
if ! out=$(cmake --build build -- -j"$(nproc)" 2>&1); then
  printf '%s\n' "$out"
  exit 1
fi
