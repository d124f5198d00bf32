#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds into build/; prints the compiler's output only when the build fails.
# With --progress (./run.sh) it says what it does and shows the build's progress as it goes.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler cache, where one is installed, makes rebuilds of other checkouts cheap.
launcher=
if command -v ccache >/dev/null; then launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
progress=0
[ "${1:-}" = --progress ] && progress=1
if [ ! -f build/build.ninja ]; then
  [ $progress = 1 ] && echo "Configuring the build in build/ ..."
  out=$(cmake -S . -B build -G Ninja $launcher 2>&1) || { printf '%s\n' "$out"; exit 1; }
fi
if [ $progress = 1 ]; then
  echo "Building (the first build takes several minutes; later ones only what changed) ..."
  cmake --build build -- -j"$(nproc)"
  exit
fi
if ! out=$(cmake --build build -- -j"$(nproc)" 2>&1); then
  printf '%s\n' "$out"
  exit 1
fi
