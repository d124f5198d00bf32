#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the manual page the build made (build/doc/kd72.1): man and groff
# render it without a warning (as lintian runs man), and it names every verb
# and every option that `kd72 --help` names, so an option added to the
# program without a word in the page fails here.  Also a test:
#   scripts/check-manpage.sh build/doc/kd72.1 build/kd72
set -euo pipefail
page=$1 program=$2
fail() { echo "check-manpage: $*" >&2; exit 1; }
[ -s "$page" ] || fail "$page is missing"

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
  fail "man cannot render $page: $warnings"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1) || fail "groff cannot render $page: $warnings"
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | sed "s/.\x08//g")
usage=$("$program" --help)
missing=()
# The verbs: the word after "kd72" at the start of each usage line.
for verb in $(sed -n 's/^\(usage: \| *\)kd72 \([a-z][a-z]*\).*/\2/p' <<<"$usage" | sort -u); do
  grep -qE "^ +$verb( |$)" <<<"$text" || missing+=("verb $verb")
done
for option in $(grep -oE '(^|[[ ])--?[a-z][a-z-]*' <<<"$usage" | tr -d '[ ' | sort -u); do
  grep -qF -- "$option" <<<"$text" || missing+=("option $option")
done
[ ${#missing[@]} = 0 ] || fail "the manual page does not describe: ${missing[*]} (docs/kd72.1.scd)"
echo "check-manpage: $page renders without warnings and describes every verb and option"
