#!/usr/bin/env bash
# Takes the picture of the main window that the README shows (docs/images/janela.png, or the file
# named as the first argument): the program built as run.sh builds it, started on a copy of its
# demo program folder on a private X display (Xvfb) with the openbox window manager, the demo order
# 1400050831 loaded by keys typed with xdotool, the window captured with its frame.
#
# Needs, beyond what run.sh installs: imagemagick (its `import` takes the picture). It is installed
# here when missing; the build and the tests do not need it, so it is not in scripts/common.sh.
#
# The copy has no print server to ask (CUPS_SERVER names a socket that does not exist), so the
# picture shows the same printer on every machine: "Arquivo PDF (pasta impressos)". The messages
# the start shows (the printer list, the label fonts) are answered with Enter.
source "$(dirname "$0")/common.sh"
PACKAGES+=(imagemagick)
install_missing
build etiquetas programa qrlumo

out=${1:-$ROOT/docs/images/janela.png}
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")

work=$(mktemp -d /tmp/etiquetas-screenshot.XXXXXX)
xvfb=0 manager=0 program=0
stop() {
  local pid
  for pid in "$program" "$manager" "$xvfb"; do
    [ "$pid" -gt 0 ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

# A copy of the program folder with the demo's settings: no order number or "Empresa" kept by an
# earlier run, the copy as the orders folder, no printed files.
cp -a "$BUILD/programa" "$work/programa"
rm -rf "$work/programa/impressos" "$work/programa/tmp"
# The program writes the file with CRLF line ends.
awk -v path="$work/programa" '
  /^\[/ { line = $0; sub(/\r$/, "", line); skip = (line == "[Config]") }
  skip { next }
  /^Path=/ { print "Path=" path; next }
  { print }' "$BUILD/programa/Pendrova.ini" >"$work/programa/Pendrova.ini"

# Xvfb writes its display number on the descriptor it is given once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

# openbox runs its start-up command once it manages the windows; the mark it sets says so.
openbox --sm-disable --startup "xprop -root -f _SCREENSHOT_READY 8s -set _SCREENSHOT_READY yes" >/dev/null 2>&1 &
manager=$!
for _ in $(seq 300); do xprop -root _SCREENSHOT_READY 2>/dev/null | grep -q yes && break; sleep 0.1; done

(cd "$work/programa" && CUPS_SERVER="$work/no-cups.sock" exec ./etiquetas) >/dev/null 2>&1 &
program=$!

# The main window's id: the one whose title starts with the program's caption.
main_window() { xdotool search --onlyvisible --name '^Etiquetas Orvenna' 2>/dev/null | head -n 1 || true; }
active_window() { xdotool getactivewindow 2>/dev/null || true; }
# The start is over when the main window, its title showing the version, has stayed active for a
# second: between two messages it is active for a moment.
started() {
  [ -n "$wid" ] && [ "$(active_window)" = "$wid" ] && xdotool getwindowname "$wid" | grep -q 'Versão' &&
    sleep 1 && [ "$(active_window)" = "$wid" ]
}

# Answers the start's messages (Enter presses their OK) until the start is over.
wid=
for _ in $(seq 150); do
  wid=$(main_window)
  started && break
  active=$(active_window)
  [ -n "$active" ] && [ "$active" != "$wid" ] && xdotool key Return
  sleep 0.2
done
started || { echo "The main window did not come up" >&2; exit 1; }

# The cursor is in "Pedido", empty, and "Tipo" shows "Frente de Caixa": the number and Enter load
# the order's first item.
xdotool type --delay 20 1400050831
xdotool key Return
sleep 1.5
import -window "$wid" -frame "$out"
echo "Wrote $out"
