#!/usr/bin/env bash
# test.sh as a user without root: its second pass, whose print server needs root, says so and is
# skipped before anything is configured or built for it, and the summary counts the first pass
# alone. The first pass is the real ctest on a small project of passing tests; cmake is a stand-in
# that records its calls once that project is configured, and every package counts as installed.
# Under root the script runs as "nobody".
set -euo pipefail
ROOT=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
as=()
[ "$(id -u)" -ne 0 ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# "nobody" may not read the source where it lies (a clone in /root): the scripts then run from a
# copy it can read.
if [ ${#as[@]} -gt 0 ] && ! "${as[@]}" test -r "$ROOT/scripts/test.sh"; then
  mkdir -p "$work/tests/cups"
  cp -r "$ROOT/scripts" "$work/scripts"
  cp "$ROOT/tests/cups/with-cupsd.sh" "$work/tests/cups/"
  ROOT=$work
fi
cd "$work"
mkdir -p "$work/bin" "$work/project"
real_cmake=$(command -v cmake)
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "cmake $*" >>"%s/calls"\n' "$work" >"$work/bin/cmake"
chmod 755 "$work/bin/dpkg-query" "$work/bin/cmake"
{
  echo 'cmake_minimum_required(VERSION 3.20)'
  echo 'project(small NONE)'
  echo 'enable_testing()'
  for i in 1 2 3; do echo "add_test(NAME pass$i COMMAND true)"; done
} >"$work/project/CMakeLists.txt"
touch "$work/calls" "$work/out"
[ ${#as[@]} -eq 0 ] || chown -R 65534:65534 "$work"
"${as[@]}" "$real_cmake" -S "$work/project" -B "$work/build" >/dev/null

fail() { echo "FAILED: $*"; echo "--- output"; cat "$work/out"; echo "--- calls"; cat "$work/calls"; exit 1; }

rc=0
"${as[@]}" env -i HOME="$work" PATH="$work/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin" BUILD="$work/build" JOBS=2 \
  bash "$ROOT/scripts/test.sh" >"$work/out" 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "status $rc"
grep -q 'needs root' "$work/out" || fail "no word that the print server needs root"
if grep -q -- "$work/build-asan" "$work/calls"; then fail "the AddressSanitizer build was configured or built"; fi
[ ! -e "$work/build-asan" ] || fail "the AddressSanitizer build folder was made"
[ "$(tail -n 1 "$work/out")" = "Summary: 3 passed, 0 failed" ] || fail "the last line is not the first pass's sum"
[ "$(tail -n 2 "$work/out" | head -n 1)" = "First pass (ctest): 3 passed, 0 failed, 0 skipped; second pass (AddressSanitizer): skipped, as its print server needs root." ] ||
  fail "the line before the summary does not say the second pass was skipped"
echo "ok"
