#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz harnesses with Clang and the sanitizers into build-fuzz/ and
# runs each for SECONDS (default 60), one after another:
#
#   fuzz/run.sh [SECONDS] [HARNESS...]      # e.g. fuzz/run.sh 600 ChannelFile
#
# Each harness starts from its seeds (fuzz/CMakeLists.txt names them) and
# grows its corpus in build-fuzz/corpus/<harness>/. An input that crashes,
# leaks, trips a sanitizer, breaks a round trip or takes over 10 s is kept in
# build-fuzz/findings/<harness>/; replay it with
#   build-fuzz/fuzz/fuzz_<harness> build-fuzz/findings/<harness>/<file>
# Ends with status 1 when any harness found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))

# libFuzzer's runtime is in Clang's compiler-rt package, which Debian only
# recommends; the project's own builds do not need it.
scripts/ensure-deps.sh libclang-rt-14-dev

build=build-fuzz
if [ ! -f $build/build.ninja ]; then
  out=$(CXX=clang++ cmake -S . -B $build -G Ninja -DKD72_FUZZ=ON 2>&1) || { printf '%s\n' "$out"; exit 1; }
fi
out=$(cmake --build $build -- -j"$(nproc)" 2>&1) || { printf '%s\n' "$out"; exit 1; }

found=0
while read -r name seeds; do
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/logs/$name.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  # shellcheck disable=SC2086  # the seeds are separate paths
  if $build/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" $seeds >"$log" 2>&1; then
    outcome="nothing found"
  else
    outcome="FOUND: $(ls "$findings" | tr '\n' ' ')(see $log)"
    found=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  printf '%-14s %10s runs in %5s s, corpus %5s inputs: %s\n' "$name" "${runs:-?}" "${took:-$seconds}" \
    "$(ls "$corpus" | wc -l)" "$outcome"
done <$build/fuzz/harnesses.txt
exit $found
