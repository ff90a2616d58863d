#!/usr/bin/env bash
# run.sh started by a user who is not root on a machine where packages are missing: without sudo,
# or with a sudo that wants a password when no terminal can give it, it says what to do, naming
# every missing package, and fails before any apt-get or build; with sudo it installs through it,
# asking it without a password. apt-get's output goes to a log, and only its progress and errors
# show. Under root the script runs as "nobody". dpkg-query, sudo, apt-get, lpstat and cmake are
# stand-ins on PATH that record their calls; every other command is the machine's own, and sudo is
# left out of PATH unless the case puts its stand-in there. No terminal is on the standard input.
set -euo pipefail
ROOT=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin" "$work/sudo" "$work/build"
chmod 777 "$work/build"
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
  "${as[@]}" env -i HOME="$work" PATH="$1" BUILD="$work/build" bash "$ROOT/scripts/run.sh" >"$work/out" 2>&1 </dev/null ||
    rc=$?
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
grep -q "install sudo and allow this user to use it (as root: apt-get install sudo; adduser" "$work/out" ||
  fail "installing sudo is not offered"
grep -q "run the script as root (su -c '$ROOT/scripts/run.sh')" "$work/out" || fail "running as root is not offered"
if grep -q '^\(apt-get\|cmake\|sudo\) ' "$work/calls"; then fail "it went on to install or build"; fi

# 2. With sudo that lets the user in without a password: no such message; sudo is asked without
# a password, the packages go through it to apt-get, then the build runs.
run "$work/sudo:$work/bin" || fail "run.sh with sudo failed"
grep -q 'cannot install' "$work/out" && fail "said it cannot install while sudo is there"
grep -qx "sudo -n true" "$work/calls" || fail "sudo was not asked without a password first"
grep -q "^sudo -n env DEBIAN_FRONTEND=noninteractive apt-get .* install -y -q --no-install-recommends $packages\$" "$work/calls" ||
  fail "the packages were not installed through sudo without a password"
grep -q '^cmake --build ' "$work/calls" || fail "no build after the install"

# 3. With sudo that wants a password, and no terminal to give it: the same advice, saying why, and
# no password prompt, no install, no build.
cat >"$work/sudo/sudo" <<EOF
#!/bin/sh
echo "sudo \$*" >>"$work/calls"
[ "\$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }
echo "[sudo] password for \$(id -un): " >&2
exit 1
EOF
rc=0
run "$work/sudo:$work/bin" || rc=$?
[ "$rc" -eq 1 ] || fail "run.sh ended with $rc, not 1, when sudo cannot be used"
grep -q "it is not root, and\$" "$work/out" && grep -q "^sudo would ask for a password, and no terminal is here to give it" "$work/out" ||
  fail "no word on why sudo cannot be used"
grep -qxF "      apt-get install --no-install-recommends $packages" "$work/out" || fail "the command to install by hand is not given"
grep -q "allow this user to use sudo (as root: adduser .* sudo)" "$work/out" || fail "allowing the user sudo is not offered"
grep -q "install sudo" "$work/out" && fail "offered to install sudo, which is there"
grep -q "password for" "$work/out" && fail "sudo asked for a password"
[ "$(grep -c '^sudo ' "$work/calls")" -eq 1 ] && grep -qx "sudo -n true" "$work/calls" || fail "sudo was called otherwise than once without a password"
if grep -q '^\(apt-get\|cmake\) ' "$work/calls"; then fail "it went on to install or build"; fi

# 4. apt-get's own output, hundreds of lines as on a fresh machine, goes whole to the log; the
# screen shows its progress in tenths and the log's name. A failing apt-get's error shows, with
# the log named.
cat >"$work/sudo/sudo" <<EOF
#!/bin/sh
echo "sudo \$*" >>"$work/calls"
[ "\$1" != -n ] || shift
exec "\$@"
EOF
cat >"$work/bin/apt-get" <<EOF
#!/bin/bash
echo "apt-get \$*" >>"$work/calls"
case " \$* " in *" update "*) echo "Hit:1 http://deb.debian.org/debian bookworm InRelease"; exit 0 ;; esac
echo "0 upgraded, 200 newly installed, 0 to remove and 0 not upgraded."
for i in \$(seq 200); do echo "Get:\$i http://deb.debian.org/debian bookworm/main amd64 package\$i all 1.0 [1000 B]"; done
for i in \$(seq 200); do echo "Selecting previously unselected package package\$i."; echo "Unpacking package\$i (1.0) ..."; done
for i in \$(seq 200); do echo "Setting up package\$i (1.0) ..."; done
[ -z "\${APT_FAILS:-}" ] || { echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2; exit 100; }
EOF
chmod 755 "$work/bin/apt-get"
run "$work/sudo:$work/bin" || fail "run.sh with a talkative apt-get failed"
log="$work/build/apt-get.log"
[ "$(grep -c '^Setting up package' "$log")" -eq 200 ] && grep -q '^Hit:1 ' "$log" || fail "the log does not hold apt-get's output"
grep -q "apt-get's output is in $log" "$work/out" || fail "the log is not named"
grep -q '^Selecting\|^Unpacking\|^Setting up\|^Get:' "$work/out" && fail "apt-get's own lines were shown"
[ "$(grep -c '^  downloaded [0-9]* of 200$' "$work/out")" -eq 10 ] || fail "not ten download progress lines"
[ "$(grep -c '^  set up [0-9]* of 200$' "$work/out")" -eq 10 ] || fail "not ten set-up progress lines"
grep -qx '  set up 200 of 200' "$work/out" || fail "the set-up's end is not shown"
[ "$(wc -l <"$work/out")" -lt 30 ] || fail "$(wc -l <"$work/out") lines shown for the install"
rc=0
sed -i "s|^#!/bin/bash|#!/bin/bash\nAPT_FAILS=1|" "$work/bin/apt-get"
run "$work/sudo:$work/bin" || rc=$?
[ "$rc" -ne 0 ] || fail "run.sh went on after apt-get failed"
grep -qx 'E: Sub-process /usr/bin/dpkg returned an error code (1)' "$work/out" || fail "apt-get's error was not shown"
grep -q "failed (status 100); its whole output is in $log" "$work/out" || fail "the failure does not name the log"
grep -q '^cmake --build ' "$work/calls" && fail "it built after apt-get failed"
echo "ok"
