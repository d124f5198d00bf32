#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the resource-library packs the language pack tests read, from
# tests/locale/packs/resource-pack.rc, with the MinGW-w64 resource compiler
# and linker of Debian (binutils-mingw-w64-i686 and -x86-64; the
# preprocessor is the build machine's cpp). Run once when the .rc changes;
# the small libraries it makes are kept in the repository, so the build and
# the tests need no MinGW.
set -euo pipefail
cd "$(dirname "$0")/../tests/locale/packs"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for target in i686:32 x86_64:64; do
  arch=${target%%:*} bits=${target##*:}
  "$arch-w64-mingw32-windres" --preprocessor=cpp -c 65001 -i resource-pack.rc -o "$tmp/pack$bits.o"
  # No code and no entry point: a resource-only library.
  "$arch-w64-mingw32-ld" --dll -e 0 --no-insert-timestamp -s -o "resource-pack-$bits.dll" "$tmp/pack$bits.o"
done
ls -l resource-pack-*.dll
