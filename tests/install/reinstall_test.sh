#!/usr/bin/env bash
# Installing over a program folder in use keeps what is there, whatever the letter case of its
# name: a settings file brought from Windows as PENDROVA.INI gets no demo Pendrova.ini beside it,
# which the program would read in its place, and pictures in IMAGENS no empty imagens. The
# executable is replaced.
set -euo pipefail
CMAKE=$1
BUILD=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
prefix="$work/prefix"
folder="$prefix/lib/etiquetas"
install_() { "$CMAKE" --install "$BUILD" --prefix "$prefix" >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install failed"; }; }

install_
mv "$folder/Pendrova.ini" "$folder/PENDROVA.INI"
printf '[Impressora]\r\nPath=/srv/pedidos\r\n' >"$folder/PENDROVA.INI"
mv "$folder/mervalk.jpg" "$folder/MERVALK.JPG"
printf 'an operator file' >"$folder/impressos/etiquetas-1.pdf"
printf 'old' >"$folder/etiquetas"
mv "$folder/imagens" "$folder/IMAGENS"
printf 'a picture' >"$folder/IMAGENS/4700001.jpg"
mv "$folder/tmp" "$folder/TMP"
mv "$folder/impressos" "$folder/Impressos"

install_
[ ! -e "$folder/Pendrova.ini" ] || fail "a demo Pendrova.ini was put beside PENDROVA.INI"
[ "$(cat "$folder/PENDROVA.INI")" = "$(printf '[Impressora]\r\nPath=/srv/pedidos\r')" ] || fail "PENDROVA.INI changed"
[ ! -e "$folder/mervalk.jpg" ] || fail "a demo logo was put beside MERVALK.JPG"
[ "$(cat "$folder/Impressos/etiquetas-1.pdf")" = "an operator file" ] || fail "a printed file changed"
for made in imagens tmp impressos; do
  [ ! -e "$folder/$made" ] || fail "\"$made\" was made beside the folder of that name in other letters"
done
[ "$(cat "$folder/IMAGENS/4700001.jpg")" = "a picture" ] && [ -f "$folder/IMAGENS/4501237.jpg" ] ||
  fail "IMAGENS lost a picture"
[ "$(head -c 3 "$folder/etiquetas")" != "old" ] && [ -x "$folder/etiquetas" ] || fail "the executable was not replaced"
echo "ok"
