#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once.
# Quiet when everything is already there.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libgtest-dev googletest
          qt6-base-dev qt6-serialport-dev fonts-wqy-microhei)
if [ "${KD72_SCREENSHOTS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root:  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]} ..."
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
