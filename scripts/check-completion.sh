#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources the bash completion (install/kd72.bash) under bash-completion and
# completes command lines as bash would, in a folder of sample files: verbs,
# each verb's options, the ports, the files of each verb and option. Then
# that each verb completes exactly the options its line of `kd72 --help`
# names, so the completion follows the program.  Also a test:
#   scripts/check-completion.sh install/kd72.bash build/kd72
set -uo pipefail
completion=$(realpath "$1") program=$(realpath "$2")
fail() { echo "check-completion: $*" >&2; exit 1; }

datadir=$(pkg-config --variable=datadir bash-completion 2>/dev/null) || fail "bash-completion is not installed"
# shellcheck source=/dev/null
source "$datadir/bash-completion/bash_completion" || fail "bash-completion could not be loaded"
# shellcheck source=install/kd72.bash
source "$completion" || fail "$completion could not be loaded"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch radio.r40 plan.csv notes.txt english.dll ttyFAKE0
mkdir folder

# What bash offers for a command line whose last word is being completed,
# sorted, on one line.
completions()
{
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _kd72 kd72 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

status=0
cases=(
  "kd72 |--help --simulated-radio --version export help import pack ports read sim write"
  "kd72 im|import"
  "kd72 -|--help --simulated-radio --version"
  "kd72 --simulated-radio -|"
  "kd72 read --|--fast --lang --port --single-head"
  "kd72 read --port COM1 -o radio.r40 --|--fast --lang --single-head"
  "kd72 read --lang |0 1 2 3"
  "kd72 read -o |folder radio.r40"
  "kd72 write --port C|COM1 COM2 COM3 COM4"
  "kd72 write --port s|sim"
  "kd72 write --port $work/tty|$work/ttyFAKE0"
  "kd72 write |folder radio.r40"
  "kd72 write -|- --fast --password --port --single-head --strict --verify"
  "kd72 write radio.r40 --v|--verify"
  "kd72 write --port COM1 radio.r40 |--fast --password --single-head --strict --verify"
  "kd72 export |folder radio.r40"
  "kd72 export radio.r40 -o |folder plan.csv"
  "kd72 import |folder plan.csv"
  "kd72 import plan.csv -o |folder radio.r40"
  "kd72 import plan.csv --|--lang --renumber --replace --skip-bad"
  "kd72 pack --to-text |english.dll folder"
  "kd72 sim --image |english.dll folder notes.txt plan.csv radio.r40 ttyFAKE0"
  "kd72 ports |"
)
for case in "${cases[@]}"; do
  line=${case%%|*} expected=${case#*|}
  got=$(completions "$line")
  if [ "$got" != "$expected" ]; then
    echo "check-completion: \"$line\" completes to \"$got\", not \"$expected\"" >&2
    status=1
  fi
done

# Each verb's options as its usage line (and the lines continuing it) names them.
usage=$("$program" --help | sed '/^$/q')
verb=
declare -A named
while IFS= read -r line; do
  if [[ $line =~ ^(usage:)?\ *kd72\ ([a-z]+)(\ |$) ]]; then
    verb=${BASH_REMATCH[2]}
  elif [[ ! $line =~ ^\ +\[ ]]; then
    verb=
  fi
  [ -n "$verb" ] || continue
  named[$verb]+=" $(grep -oE '(^|[[ ])--?[a-z][a-z-]*' <<<"$line" | tr -d '[ ' | tr '\n' ' ')"
done <<<"$usage"
[ ${#named[@]} -ge 7 ] || fail "found the usage lines of only ${#named[@]} verbs in kd72 --help"
for verb in "${!named[@]}"; do
  expected=$(tr ' ' '\n' <<<"${named[$verb]}" | sed '/^$/d' | sort -u | tr '\n' ' ' | sed 's/ $//')
  got=$(completions "kd72 $verb --port COM1 -" | tr ' ' '\n' | sed '/^-$/d' | sort -u | tr '\n' ' ' | sed 's/ $//')
  # --port is given on that line, so it is not offered again.
  expected=$(tr ' ' '\n' <<<"$expected" | grep -vx -- --port | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$expected" ]; then
    echo "check-completion: kd72 $verb completes the options \"$got\", its usage names \"$expected\"" >&2
    status=1
  fi
done
[ $status = 0 ] && echo "check-completion: verbs, options, ports and files complete as expected"
exit $status
