#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, once, and any
# more named as arguments: as root directly, as another user through
# `sudo apt-get`, which asks for that user's password.
# Quiet when everything is already there; with KD72_PROGRESS=1 (./run.sh)
# apt-get shows what it unpacks and sets up. The widget tests measure texts, so
# the fonts they are drawn in are part of the set-up; Clang builds everything
# a second time (scripts/build-clang.sh); the printed sheet's test reads its
# PDF back with pdftotext (poppler-utils). Qt's print support comes with
# qt6-base-dev; CSV is read and written by libcsv.
set -euo pipefail

# libserialport finds the serial ports; cmark-gfm renders the user guide;
# dpkg-dev and file let cpack compute the Debian package's dependencies;
# desktop-file-utils and appstream check the desktop entry and the metadata;
# scdoc makes the manual page, which man-db and groff-base check; the bash
# completion goes where bash-completion says and is tested under it.
packages=(build-essential clang cmake ninja-build pkg-config libgtest-dev googletest
          qt6-base-dev libcsv-dev fonts-wqy-microhei fonts-dejavu-core locales
          poppler-utils libserialport-dev cmark-gfm dpkg-dev file desktop-file-utils appstream
          scdoc man-db groff-base bash-completion)
# Callers add what only they need, e.g. fuzz/run.sh its libFuzzer runtime.
packages+=("$@")
if [ "${KD72_SCREENSHOTS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "sudo is not installed, so they cannot be installed from your account. As root:" >&2
      echo "  su -c 'apt-get install --no-install-recommends ${missing[*]}'" >&2
      exit 1
    fi
    echo "These Debian packages are missing: ${missing[*]}"
    echo "Installing them with sudo apt-get; sudo may ask for your password."
    as_root=(sudo)
  else
    echo "Installing the Debian packages the build needs: ${missing[*]}"
  fi
  echo "(the first time this downloads a few hundred megabytes and takes some minutes)"
  refused() {
    echo "The packages could not be installed (see above). Ask whoever runs this machine to install them:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  }
  # Root (a container, CI) gets no questions; sudo does not pass this on,
  # so a user at a terminal answers whatever apt asks.
  export DEBIAN_FRONTEND=noninteractive
  if [ "${KD72_PROGRESS:-0}" = 1 ]; then
    echo "Updating the package lists ..."
    "${as_root[@]}" apt-get update -q || refused
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || refused
  else
    "${as_root[@]}" apt-get update -qq || refused
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || refused
  fi
  echo "Installed."
fi

# A comma-decimal locale lets the tests show that numbers ignore the locale;
# without it that one test is skipped.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && [ "$(id -u)" -eq 0 ]; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
