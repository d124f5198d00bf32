#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time from process start to the main window's first
# paint, and the resident memory then, over several runs (offscreen).
# Targets: under 300 ms and under 80 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
runs=${1:-10}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
results=$(for _ in $(seq "$runs"); do build/kd72 --quit-after-first-paint 2>/dev/null; done)
times=$(awk '/first-paint-ms/ { print $2 }' <<<"$results" | sort -n)
median=$(awk -v n="$runs" 'NR == int((n + 1) / 2)' <<<"$times")
worst=$(tail -n1 <<<"$times")
rss=$(awk '/rss-kb/ { if ($2 > m) m = $2 } END { printf "%.1f", m / 1024 }' <<<"$results")
echo "runs $runs  first paint: median $median ms, worst $worst ms  resident: $rss MB"
