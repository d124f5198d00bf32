#!/usr/bin/env bash
# Makes the README's pictures: docs/*.png of the three pages in Simplified
# Chinese and the channel page in English, under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
KD72_SCREENSHOTS=1 scripts/ensure-deps.sh
scripts/build.sh
exec build/kd72 --screenshots docs
