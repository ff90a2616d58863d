#!/usr/bin/env bash
# run.sh started by a user who is not root on a machine where packages are missing: without sudo
# it says what to do, naming every missing package, and fails before any apt-get or build; with
# sudo it installs through it. Under root the script runs as "nobody". dpkg-query, sudo, apt-get,
# lpstat and cmake are stand-ins on PATH that record their calls; every other command is the
# machine's own, and sudo is left out of PATH unless the case puts its stand-in there.
set -euo pipefail
ROOT=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin" "$work/sudo"
for dir in /usr/local/bin /usr/bin /bin /usr/sbin /sbin; do
  for f in "$dir"/*; do
    name=${f##*/}
    [ "$name" != sudo ] && [ ! -e "$work/bin/$name" ] && [ -x "$f" ] && ln -s "$f" "$work/bin/$name"
  done
done
# Under root, "nobody" may not read the source where it lies (a clone in /root): the scripts then
# run from a copy it can read.
if [ "$(id -u)" -eq 0 ] && ! setpriv --reuid=65534 --regid=65534 --clear-groups test -r "$ROOT/scripts/run.sh"; then
  cp -r "$ROOT/scripts" "$work/scripts"
  ROOT=$work
fi
cd "$work"
standin() {  # name, exit status: records "name args" in $work/calls
  rm -f "$2/$1"
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit %s\n' "$1" "$work" "$3" >"$2/$1"
  chmod 755 "$2/$1"
}
standin dpkg-query "$work/bin" 1   # nothing installed
standin apt-get "$work/bin" 0
standin lpstat "$work/bin" 1       # no print server
standin cmake "$work/bin" 0
standin sudo "$work/sudo" 0

# The packages run.sh installs, as common.sh lists them.
packages=$(source "$ROOT/scripts/common.sh" && echo "${PACKAGES[*]}")

fail() { echo "FAILED: $*"; echo "--- output"; cat "$work/out"; echo "--- calls"; cat "$work/calls" 2>/dev/null; exit 1; }

# run.sh with the given PATH, as an unprivileged user; its exit status.
run() {
  rm -f "$work/calls"
  touch "$work/calls" && chmod 666 "$work/calls"
  local as=() rc=0
  [ "$(id -u)" -ne 0 ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as[@]}" env -i HOME="$work" PATH="$1" BUILD="$work/build" bash "$ROOT/scripts/run.sh" >"$work/out" 2>&1 || rc=$?
  return $rc
}

# 1. No sudo: a clear failure, the three ways out, the missing packages by name, nothing run.
rc=0
run "$work/bin" || rc=$?
[ "$rc" -ne 0 ] || fail "run.sh ended well without installing anything"
[ "$rc" -ne 127 ] || fail "run.sh ended with 127, a command not found"
grep -q 'sudo: command not found' "$work/out" && fail "sudo was called"
grep -q "this user (.*) cannot install them: it is not root, and" "$work/out" || fail "no word on why nothing can be installed"
grep -q "^sudo is not installed" "$work/out" || fail "no word that sudo is missing"
grep -qxF "      apt-get install --no-install-recommends $packages" "$work/out" ||
  fail "the command to install the missing packages by hand is not given whole"
grep -q "install sudo and allow this user" "$work/out" || fail "installing sudo is not offered"
grep -q "run the script as root (su -c '$ROOT/scripts/run.sh')" "$work/out" || fail "running as root is not offered"
if grep -q '^\(apt-get\|cmake\|sudo\) ' "$work/calls"; then fail "it went on to install or build"; fi

# 2. With sudo: no such message; the packages go through sudo to apt-get, then the build runs.
run "$work/sudo:$work/bin" || fail "run.sh with sudo failed"
grep -q 'cannot install' "$work/out" && fail "said it cannot install while sudo is there"
grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get .* install -y -qq --no-install-recommends $packages\$" "$work/calls" ||
  fail "the packages were not installed through sudo"
grep -q '^cmake --build ' "$work/calls" || fail "no build after the install"
echo "ok"
