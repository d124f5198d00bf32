#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything once more with Clang (libstdc++) into build-clang/, with
# warnings as errors, so that the code stays free of one compiler's habits.
# The tests are run from the GCC build (./test.sh); this only compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler cache, where one is installed, makes rebuilds of other checkouts cheap.
launcher=
if command -v ccache >/dev/null; then launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
if [ ! -f build-clang/build.ninja ]; then
  out=$(CXX=clang++ cmake -S . -B build-clang -G Ninja $launcher -DCMAKE_CXX_FLAGS=-Werror 2>&1) ||
    { printf '%s\n' "$out"; exit 1; }
fi
if ! out=$(cmake --build build-clang -- -j"$(nproc)" 2>&1); then
  printf '%s\n' "$out"
  exit 1
fi
