#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary prefix and checks the tree a desktop
# expects: the program, its packs and guide in share/kd72, the menu entry,
# the icons, the AppStream metadata, the documents, the manual page and
# the bash completion; then that the installed program starts, finds its
# packs there and keeps its settings in the user's configuration folder.  Run as a test:  scripts/check-install.sh build
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

expected=(
  bin/kd72
  share/kd72/Chinese.dll share/kd72/english.dll share/kd72/Taiwan.dll
  share/kd72/guide/user-guide.en.html share/kd72/guide/user-guide.zh-CN.html share/kd72/guide/user-guide.zh-TW.html
  share/applications/org.kd72.Programmer.desktop
  share/metainfo/org.kd72.Programmer.metainfo.xml
  share/doc/kd72/README.md share/doc/kd72/user-guide.en.md share/doc/kd72/user-guide.zh-CN.md
  share/doc/kd72/user-guide.zh-TW.md share/doc/kd72/copyright share/doc/kd72/changelog.gz
  share/man/man1/kd72.1.gz share/bash-completion/completions/kd72
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.kd72.Programmer.png")
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done
[ -x "$prefix/bin/kd72" ] || fail "bin/kd72 cannot be run"
# Nothing of the build or the tests comes along.
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -13 <(printf '%s\n' "${expected[@]}" | sort) - )
[ -z "$unexpected" ] || fail "files that do not belong in an installation: $unexpected"

# Each icon is a PNG of the size its folder names.
for size in 16 48 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/org.kd72.Programmer.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a ${size}x${size} PNG"
done
# The guide's pages are whole pages, and link to each other's HTML, not Markdown.
for page in "$prefix"/share/kd72/guide/*.html; do
  grep -q '</html>' "$page" || fail "$page is not a whole page"
  ! grep -q 'user-guide\.[A-Za-z-]*\.md' "$page" || fail "$page links to Markdown"
done
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/org.kd72.Programmer.metainfo.xml" ||
  fail "the AppStream metadata names no licence"
desktop-file-validate "$prefix/share/applications/org.kd72.Programmer.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/org.kd72.Programmer.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the AppStream metadata is not valid"; }

# The installed program: its version, its packs from share/kd72, its
# settings in the user's configuration folder (the language there says
# English, so an English usage message shows that the pack was found).
"$prefix/bin/kd72" --version | grep -qx "kd72 [0-9][0-9.]*" || fail "kd72 --version does not print the version"
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/kd72"
printf '[open]\r\nlang=2\r\n' >"$XDG_CONFIG_HOME/kd72/myini.ini"
status=0
"$prefix/bin/kd72" read -o "$work/x.r40" 2>"$work/usage.txt" || status=$?
[ "$status" = 2 ] || fail "kd72 read without a port ended with $status, not 2"
head -n1 "$work/usage.txt" | grep -qx "Usage error" || fail "the installed program did not find its English pack: $(head -n2 "$work/usage.txt")"
"$prefix/bin/kd72" ports >/dev/null || fail "kd72 ports failed"
[ ! -e "$prefix/bin/myini.ini" ] || fail "the installed program wrote its settings beside itself"
echo "check-install: the installed tree is complete"
