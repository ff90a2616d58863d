#!/usr/bin/env bash
# The build's filter passes each line of ninja's output on as soon as it arrives. The producer
# here writes a line only once the one before has come out of the filter, and fails when one has
# not within a generous bound: a filter that holds lines back until more arrive never lets the
# first one through. Then the output is compared byte for byte and the step count checked, and
# the build's closing line says "step" for one and "steps" for more.
set -euo pipefail
ROOT=$1
BOUND=${BOUND:-30}  # seconds a line may take to come out on a loaded machine

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$ROOT/scripts/common.sh"

# Lines as ninja and the compiler write them: blanks, backslashes and printf's own signs pass
# untouched, the globbing and CMake re-runs are not counted as steps, and a last line without a
# newline still comes out.
lines=(
  "[1/4] Re-checking globbed directories..."
  "[2/4] Building CXX object app/CMakeFiles/app.dir/startup.cpp.o"
  "   \\t a backslash \\ and %s %d -n -e"
  ""
  "aviso: impressão em São Paulo"
  "[3/4] Re-running CMake..."
  "[3/37] Linking CXX executable programa/etiquetas"
)
last="[37/37] the last line, without a newline"

# How many lines have come out of the filter so far.
out_lines() { wc -l <"$work/out"; }

# Waits for the filter to have put out n lines; fails, naming the line, when it does not in time.
await() {
  local n=$1 deadline=$((SECONDS + BOUND))
  until [ "$(out_lines)" -ge "$n" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: line $n was written $BOUND s ago and has not come out of the filter" >&2
      return 1
    fi
    sleep 0.02
  done
}

producer() {
  local i=0
  for line in "${lines[@]}"; do
    printf '%s\n' "$line"
    i=$((i + 1))
    await "$i"
  done
  printf '%s' "$last"
}

: >"$work/out"
producer | build_filter "$work/count" >"$work/out"

{ printf '%s\n' "${lines[@]}"; printf '%s\n' "$last"; } >"$work/expected"
if ! cmp -s "$work/expected" "$work/out"; then
  echo "FAILED: the filter changed the lines"
  diff "$work/expected" "$work/out" || true
  exit 1
fi
[ "$(cat "$work/count")" = 37 ] || { echo "FAILED: counted $(cat "$work/count") steps, not 37"; exit 1; }

# build with a cmake stand-in whose build writes the given number of ninja steps.
cmake() {
  [ "$1" = --build ] || return 0
  local i
  for ((i = 1; i <= STEPS; i++)); do echo "[$i/$STEPS] Building CXX object step$i.o"; done
}
for case in "1:Built etiquetas: 1 build step." "2:Built etiquetas: 2 build steps."; do
  said=$(STEPS=${case%%:*} build etiquetas | tail -n 1)
  [ "$said" = "${case#*:}" ] || { echo "FAILED: the build ends \"$said\", not \"${case#*:}\""; exit 1; }
done
echo "ok"
