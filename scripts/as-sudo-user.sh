#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# For ./run.sh and ./test.sh started with sudo: root was needed to install
# packages, which is done by now; building, testing and the window are the
# user's. Runs COMMAND as the user who called sudo (SUDO_USER), so that
# build/ stays theirs and the program keeps its settings in their home, not
# in root's. Refuses, saying why, when that user cannot write the checkout
# or build/.
#   scripts/as-sudo-user.sh COMMAND [ARGUMENTS...]
set -euo pipefail
PATH=$PATH:/usr/sbin:/sbin  # runuser
cd "$(dirname "$0")/.."
user=$SUDO_USER
fail() {
  echo "$*" >&2
  exit 1
}

owner_of() { stat -c %U "$1"; }
if ! runuser -u "$user" -- test -w .; then
  fail "This checkout belongs to $(owner_of .), so $user cannot build in it. Clone it as $user," \
       "or run ${1#./} as $(owner_of .) without sudo."
fi
foreign=
[ -e build ] && foreign=$(find build ! -user "$user" -print -quit)
if [ -n "$foreign" ]; then
  fail "build/ holds files of $(owner_of "$foreign") (an earlier run as root)." \
       "Give it back to $user first:  sudo chown -R $user: build"
fi
echo "Building and running as $user, not as root (sudo was only needed to install packages)."
exec runuser -u "$user" -- "$@"
