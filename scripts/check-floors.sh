#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file under src/ includes only from its own folder or from
# a floor below it, as docs/ARCHITECTURE.md lists them. Prints each include
# that runs up or sideways and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom to top; folders on one floor do not include each other.
floors=(
  "base"
  "table options"
  "codec model"
  "editing files link"
  "locale"
  "app"
  "ui"
)

declare -A floor_of
for i in "${!floors[@]}"; do
  for folder in ${floors[$i]}; do floor_of[$folder]=$i; done
done

status=0
while IFS= read -r file; do
  from=${file#src/}; from=${from%%/*}
  [[ -n ${floor_of[$from]+x} ]] || { echo "$file: folder '$from' is on no floor"; status=1; continue; }
  while IFS= read -r target; do
    [[ $target == "$from" ]] && continue
    if [[ -z ${floor_of[$target]+x} ]]; then
      echo "$file includes from '$target', which is on no floor"; status=1
    elif (( floor_of[$target] >= floor_of[$from] )); then
      echo "$file ($from) includes from $target"; status=1
    fi
  done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\)/.*|\1|p' "$file")
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | sort)
exit $status
