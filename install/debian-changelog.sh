#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the package's changelog in Debian's format from CHANGELOG.md:
#   debian-changelog.sh CHANGELOG.md OUTPUT PACKAGE VERSION "MAINTAINER <MAIL>"
# Each "## VERSION (YYYY-MM-DD)" section becomes an entry, its "### Group"
# headings "  * Group:" and its "- " items "    - " lines. Fails when the
# newest entry is not VERSION, the version being built, or a line would be
# longer than the 80 columns Debian allows (counted in bytes: keep it ASCII).
set -eu
input=$1 output=$2 package=$3 version=$4 maintainer=$5

newest=$(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1/p' "$input" | head -n1)
if [ "$newest" != "$version" ]; then
  echo "$input: its newest entry is \"$newest\", not the version $version being built" >&2
  exit 1
fi

# The trailer of each entry: its date as Debian writes it (RFC 5322).
trailers=$(sed -n 's/^## [^ ]* (\([0-9-]*\))$/\1/p' "$input" | while read -r day; do
  printf ' -- %s  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$day")"
done)

TRAILERS=$trailers awk -v package="$package" '
  BEGIN { split(ENVIRON["TRAILERS"], trailer, "\n") }
  /^## / {
    if (entry) { print ""; print trailer[entry]; print "" }
    entry++
    printf "%s (%s) unstable; urgency=medium\n\n", package, $2
    blank = 1; pending = 0
    next
  }
  !entry { next }
  /^$/ { if (!blank) pending = 1; next }
  {
    if (pending) print ""
    pending = 0; blank = 0
    if (sub(/^### /, "")) { print "  * " $0 ":"; blank = 1 }
    else if (sub(/^- /, "")) print "    - " $0
    else if (sub(/^  /, "")) print "      " $0
    else print "  " $0
  }
  END { if (entry) { print ""; print trailer[entry] } }
' "$input" >"$output.new"

if awk 'length($0) > 80 { print FILENAME ": too long for a Debian changelog: " $0; bad = 1 } END { exit !bad }' "$output.new" >&2; then
  rm -f "$output.new"
  exit 1
fi
mv "$output.new" "$output"
