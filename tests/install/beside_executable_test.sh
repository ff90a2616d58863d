#!/usr/bin/env bash
# What lies beside the executable is not read: the program, copied into a folder of the test's
# own, finds there a qt.conf and a qt6.conf naming another folder as Qt's (its plugins, its
# translations), and a folder of every kind of Qt plugin (and a plugin of the platform's kind in
# that other folder), each holding a plugin that says when it is loaded. Started there, as the
# test's user and, as root, as another user too, under strace: it starts, loads none of them, and
# opens, lists or looks at nothing in either folder but the executable itself.
set -euo pipefail
BUILD=$1
PLANTED=$2  # the folder of the planted plugins (tests/install/planted)
command -v strace >/dev/null || { echo "skipped: no strace (apt-get install strace)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAILED: $*"; exit 1; }

bin=$work/bin
other=$work/other
mkdir "$bin" "$other"
cp "$BUILD/programa/etiquetas" "$bin/"
# Every kind of plugin folder Qt's own has, and those of kinds this machine lacks.
qt_plugins=$(sed -n 's/^Plugins=//p' "$BUILD/app/generated/qtconf/qt.conf")
[ -d "$qt_plugins" ] || fail "no Qt plugin folder $qt_plugins"
kinds=$( (ls "$qt_plugins"; printf '%s\n' platformthemes platforms styles iconengines imageformats platforminputcontexts \
  generic printsupport accessible accessiblebridge wayland-shell-integration wayland-decoration-client) | sort -u)
for folder in "$bin" "$other"; do
  for kind in $kinds; do
    mkdir "$folder/$kind"
    cp "$PLANTED/libplanted_theme.so" "$folder/$kind/"
  done
  cp "$PLANTED/libplanted_platform.so" "$folder/platforms/"
done
printf '[Paths]\nPrefix=%s\nPlugins=%s\nTranslations=%s\n' "$other" "$other" "$other" >"$bin/qt.conf"
cp "$bin/qt.conf" "$bin/qt6.conf"
log=$work/loaded
touch "$log"
chmod 666 "$log"

cp "$BUILD/programa/Pendrova.ini" "$work/defaults.ini"
chmod 644 "$work/defaults.ini"

# Starts the program as the user given (a setpriv argument list, or none) on a folder of its own,
# which its first start lays out, under strace; waits for its settings, ends it, and checks what
# it touched.
start() {
  local name=$1 home=$work/home-$1 pid child folder
  shift
  mkdir "$home"
  [ $# -eq 0 ] || chown 65534:65534 "$home"
  folder=$home/.local/share/etiquetas
  strace -f -s 4096 -e trace=%file,%desc -o "$work/trace-$name" "$@" env -i HOME="$home" PATH=/usr/bin:/bin \
    QT_QPA_PLATFORM=offscreen CUPS_SERVER="$work/no-cupsd.sock" PLANTED_LOG="$log" \
    "$bin/etiquetas" --pasta-pessoal --padroes "$work/defaults.ini" >"$work/out-$name" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    [ ! -s "$folder/Pendrova.ini" ] || break
    sleep 0.1
  done
  # strace's child (setpriv's or env's, which exec the program) is ended by its id.
  child=$(cat "/proc/$pid/task/$pid/children" 2>/dev/null || true)
  [ -z "$child" ] || kill $child 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -s "$folder/Pendrova.ini" ] || fail "the program did not start ($name): $(cat "$work/out-$name")"
  [ ! -s "$log" ] || fail "a plugin beside the executable was loaded ($name): $(cat "$log")"
  local touched
  touched=$(grep -F -e "\"$bin/" -e "\"$other" "$work/trace-$name" | grep -vF "\"$bin/etiquetas\"" || true)
  [ -z "$touched" ] || fail "the program looked beside its executable ($name):"$'\n'"$touched"
}

start "$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  start other setpriv --reuid=65534 --regid=65534 --clear-groups
fi
echo "ok"
