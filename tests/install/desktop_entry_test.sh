#!/usr/bin/env bash
# The desktop entry an installation writes passes desktop-file-validate without a word, and its
# command, read as the entry format says (the string's escapes, then the command's quoting, which
# is a shell's double quotes), is the installed launcher: also under a prefix with blanks and the
# signs the format makes one escape.
set -euo pipefail
CMAKE=$1
BUILD=$2
command -v desktop-file-validate >/dev/null || { echo "skipped: desktop-file-validate is missing (desktop-file-utils)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED ($prefix): $*"; exit 1; }

for prefix in "$work/plain" "$work/a folder with \$HOME, \"quotes\", \`ticks\` and 100%"; do
  "$CMAKE" --install "$BUILD" --prefix "$prefix" >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install failed"; }
  entry="$prefix/share/applications/etiquetas.desktop"
  said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused it: $said"
  [ -z "$said" ] || fail "desktop-file-validate said: $said"

  exec_value=$(sed -n 's/^Exec=//p' "$entry")
  [ "$(grep -c '^Exec=' "$entry")" -eq 1 ] || fail "not one Exec key"
  unescaped=$(printf '%s' "$exec_value" | sed 's/\\\\/\\/g; s/%%/%/g')
  eval "set -- $unescaped"
  [ $# -eq 1 ] || fail "the command is $# words: $exec_value"
  [ "$1" = "$prefix/bin/etiquetas" ] || fail "the command is $1"
  [ -x "$1" ] && [ "$(readlink -f "$1")" = "$(readlink -f "$prefix/lib/etiquetas/etiquetas")" ] ||
    fail "the command is not the program folder's executable"
  grep -q '^Icon=etiquetas$' "$entry" && [ -f "$prefix/share/icons/hicolor/16x16/apps/etiquetas.png" ] ||
    fail "the icon the entry names is not installed"
done
echo "ok"
