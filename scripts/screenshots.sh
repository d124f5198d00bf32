#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures: docs/*.png of the three pages in Simplified
# Chinese and the channel page in English, drawn offscreen, and the first
# page of the printable channel sheet (English), drawn from its PDF by
# poppler's pdftoppm.
set -euo pipefail
cd "$(dirname "$0")/.."
KD72_SCREENSHOTS=1 scripts/ensure-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen build/kd72 --screenshots docs
pdftoppm -png -r 72 -f 1 -l 1 -singlefile docs/channel-sheet.pdf docs/channel-sheet
rm docs/channel-sheet.pdf
