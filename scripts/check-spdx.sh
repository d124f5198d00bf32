#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the checkout (tracked, or new and not ignored) names its licence in an SPDX line
# among its first three lines (after a #! line, an XML declaration or a
# doctype): GPL-3.0-or-later, except the AppStream metadata, which AppStream
# wants under a permissive licence. Data the program reads or the tests use,
# documents and pictures need none; a file of a kind this script does not
# know fails, so that a new kind of source file is not missed. Also a test.
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "check-spdx: not a git checkout, nothing to check"; exit 77; }

licence_of() {
  case "$1" in
    install/*.metainfo.xml) echo CC0-1.0 ;;
    *.cpp | *.h | *.inl | *.sh | .ci/run | *CMakeLists.txt | *.cmake | *.in | *.qss | *.qrc | *.rc | \
    *.desktop | *.xml | *.py | *.scd | *.bash | .clang-format | .clang-tidy | .gitignore | packs/*.dll)
      echo GPL-3.0-or-later ;;
    # Data: channel files, CSV lists, settings and fuzz seeds as the program
    # reads them, compiled pack fixtures, documents, pictures, the licence texts.
    *.md | *.png | *.r40 | *.csv | *.ini | fuzz/seeds/* | tests/locale/packs/*.dll | tests/.keep | \
    LICENSE | install/copyright)
      echo none ;;
    *) echo unknown ;;
  esac
}

status=0
while IFS= read -r file; do
  licence=$(licence_of "$file")
  case $licence in
    none) ;;
    unknown)
      echo "$file: is it source (add an SPDX line) or data? scripts/check-spdx.sh does not know its kind"
      status=1 ;;
    *)
      if ! head -n3 "$file" | grep -qE "SPDX-License-Identifier: ${licence//./\\.}( |\$)"; then
        echo "$file: no \"SPDX-License-Identifier: $licence\" line at its top"
        status=1
      fi ;;
  esac
done < <(git ls-files --cached --others --exclude-standard | sort -u | while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
exit $status
