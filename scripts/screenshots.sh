#!/usr/bin/env bash
# Makes the README's pictures: docs/*.png of the three pages in Simplified
# Chinese and the channel page in English, drawn offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
KD72_SCREENSHOTS=1 scripts/ensure-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen exec build/kd72 --screenshots docs
