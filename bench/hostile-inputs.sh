#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of the program for the largest hostile inputs it accepts (and
# for inputs just over its limits), against the same command on a small
# ordinary input. Target: no input makes the program hold more than about
# 64 MB beyond its usual size. Prints one line per input: its size, the
# command's exit status and its peak resident memory (GNU time's %M).
set -eu  # no pipefail: `yes | head` ends yes with SIGPIPE
cd "$(dirname "$0")/.."
scripts/build.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/kd72 "$work/kd72"
cd "$work"

peak() {  # label file command...
  local label=$1 file=$2
  shift 2
  local status=0
  /usr/bin/time -f '%M' -o time.txt "$@" >/dev/null 2>err.txt || status=$?
  printf '%-44s %9s KB  status %d  peak %6.1f MB\n' "$label" "$(($(stat -c %s "$file") / 1024))" "$status" \
    "$(tail -n1 time.txt | awk '{ print $1 / 1024 }')"
}

# An ordinary channel file and list, read from the simulated radio.
./kd72 read --port sim --fast -o radio.r40 2>/dev/null
./kd72 export radio.r40 -o radio.csv
peak "channel file (ordinary)" radio.r40 ./kd72 export radio.r40 -o out.csv
peak "CSV list (ordinary)" radio.csv ./kd72 import radio.csv -o out.r40 --replace

# CSV files up to the 1 MB limit.
{ printf 'Frequency\n'; head -c 1040000 /dev/zero | tr '\0' ','; } >commas.csv
peak "CSV: one line of commas" commas.csv ./kd72 import commas.csv -o out.r40 --replace
{ printf 'Frequency\n'; yes , | head -c 1040000; } >lines.csv
peak "CSV: half a million lines of one comma" lines.csv ./kd72 import lines.csv -o out.r40 --replace
{ printf 'Location,Frequency\n'; seq 1 200000 | sed 's/$/,435/' | head -c 1040000; } >numbered.csv
peak "CSV: channels beyond the radio's" numbered.csv ./kd72 import numbered.csv -o out.r40 --replace --skip-bad
{ printf 'Frequency\n'; yes '"a,b",x' | head -c 4000000; } >large.csv
peak "CSV: 4 MB (over the limit)" large.csv ./kd72 import large.csv -o out.r40 --replace

# A channel file followed by empty lines up to its 1 MB limit.
{ cat radio.r40; yes '' | head -c $((1040000 - $(stat -c %s radio.r40))); } >long.r40
peak "channel file: a million lines" long.r40 ./kd72 export long.r40 -o out.csv

# Settings beside the program: 1 MB of keys, every band list claiming 1000 items.
{
  printf '[open]\r\nlang=1\r\n'
  for list in list1_rx:listcount list1_tx:list2count list2_rx:list3count list2_tx:list4count; do
    printf '[%s]\r\n%s=1000\r\n' "${list%%:*}" "${list##*:}"
  done
  printf '[filler]\r\n'
  seq 1 200000 | sed 's/^/k/; s/$/=\r/' | head -c 1000000
} >myini.ini
peak "settings file: 1 MB of keys" myini.ini ./kd72 export radio.r40 -o out.csv
rm myini.ini

# Language packs: a text for every number a pack may hold, then the limit.
seq 1 400000 | sed 's/$/\tx/' | head -c 4100000 >numbers.dll
peak "language pack: text for every number" numbers.dll ./kd72 pack --to-text numbers.dll
{ printf '1\t'; head -c 4100000 /dev/zero | tr '\0' 'x'; } >long.dll
peak "language pack: one long line" long.dll ./kd72 pack --to-text long.dll
