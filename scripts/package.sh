#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (cpack -G DEB) from build/, checks what it holds
# and what it depends on, that lintian finds no error in it (its warnings are
# printed), that the program carries Debian's hardening (hardening-check),
# and, where we are root, that `dpkg -i` installs a program that starts
# (removing the package again afterwards unless it was installed before).
# Not part of ./test.sh: installing needs root and changes the machine.
#   scripts/package.sh [--no-install]
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package: $*" >&2; exit 1; }

# lintian judges the package as Debian would; hardening-check is in devscripts.
scripts/ensure-deps.sh lintian devscripts
scripts/build.sh
echo "Building the Debian package ..."
out=$(cd build && cpack -G DEB 2>&1) || { printf '%s\n' "$out"; fail "cpack failed"; }
deb=$(ls -t build/kd72_*.deb | head -n1)
echo "Made $deb"

# The control fields: the dependencies come from the libraries the program links.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libserialport0 libcsv3; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library"
done
# A first start shows Chinese texts: one of the fonts that have them.
grep -q "fonts-wqy-microhei | fonts-noto-cjk" <<<"$depends" || fail "the package does not depend on a Chinese font"
[ "$(dpkg-deb -f "$deb" Package)" = kd72 ] || fail "the package is not named kd72"

# The files: the same tree as cmake --install, under /usr.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/kd72 ./usr/share/kd72/Chinese.dll ./usr/share/kd72/english.dll ./usr/share/kd72/Taiwan.dll \
            ./usr/share/kd72/guide/user-guide.en.html ./usr/share/kd72/guide/user-guide.zh-CN.html \
            ./usr/share/kd72/guide/user-guide.zh-TW.html \
            ./usr/share/applications/org.kd72.Programmer.desktop \
            ./usr/share/metainfo/org.kd72.Programmer.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/org.kd72.Programmer.png ./usr/share/doc/kd72/README.md \
            ./usr/share/doc/kd72/copyright ./usr/share/doc/kd72/changelog.gz ./usr/share/man/man1/kd72.1.gz \
            ./usr/share/bash-completion/completions/kd72; do
  grep -qx "$file" <<<"$contents" || fail "$file is not in the package"
done
echo "The package holds the program, its packs, guide, menu entry, icons, documents, manual page and completion."

# Debian's hardening, in the program as the package ships it (stripped).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
# Control-flow protection is part of them only where dpkg-buildflags knows
# it (Debian 13 on); Debian 12's flags leave it out.
skip=()
DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --query-features hardening | grep -qx "Feature: branch" ||
  skip+=(--nocfprotection)
hardening-check "${skip[@]}" "$work/usr/bin/kd72" || fail "the program lacks some of Debian's hardening (see above)"

# lintian: an error fails the package, warnings are shown.
echo "Running lintian ..."
lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" || lintian_status=$?
[ $lintian_status = 0 ] || fail "lintian found errors in $deb (see above)"
echo "lintian finds no error."

if [ "${1:-}" = --no-install ] || [ "$(id -u)" -ne 0 ]; then
  echo "Not installing it (that needs root): dpkg -i $deb"
  exit 0
fi
installed_before=0
dpkg-query -W -f='${Status}' kd72 2>/dev/null | grep -q "install ok installed" && installed_before=1
echo "Installing it with dpkg -i ..."
out=$(dpkg -i "$deb" 2>&1) || { printf '%s\n' "$out"; fail "dpkg -i failed"; }
version=$(/usr/bin/kd72 --version) || fail "the installed kd72 does not start"
echo "Installed: $version"
man -w kd72 >/dev/null 2>&1 || fail "man kd72 does not find the installed manual page"
[ "$version" = "kd72 $(dpkg-deb -f "$deb" Version)" ] || fail "the installed program says \"$version\""
if [ $installed_before = 0 ]; then
  dpkg -r kd72 >/dev/null
  echo "Removed it again."
fi
