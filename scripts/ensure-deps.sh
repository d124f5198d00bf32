#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once.
# Quiet when everything is already there. The widget tests measure texts, so
# the fonts they are drawn in are part of the set-up; Clang builds everything
# a second time (scripts/build-clang.sh); the printed sheet's test reads its
# PDF back with pdftotext (poppler-utils). Qt's print support comes with
# qt6-base-dev; CSV is read and written by libcsv.
set -euo pipefail

packages=(build-essential clang cmake ninja-build pkg-config libgtest-dev googletest
          qt6-base-dev libcsv-dev fonts-wqy-microhei fonts-dejavu-core locales
          poppler-utils)
if [ "${KD72_SCREENSHOTS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root:  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A comma-decimal locale lets the tests show that numbers ignore the locale;
# without it that one test is skipped.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && [ "$(id -u)" -eq 0 ]; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
