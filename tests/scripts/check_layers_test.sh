#!/usr/bin/env bash
# check-layers.sh on a tree of three folders, each case one fault planted in a tree that passes:
# an include of a folder the target does not link, a link to a folder above, and a link to a
# folder that nothing includes. Each must fail and name the fault; the clean tree must pass.
set -euo pipefail
ROOT=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# low <- mid <- top, each linking and including exactly the folders below it that it uses.
make_tree() {
  local t=$1
  rm -rf "$t"
  mkdir -p "$t/low" "$t/mid" "$t/top"
  printf 'add_subdirectory(low)\nadd_subdirectory(mid)\nadd_subdirectory(top)\n' >"$t/CMakeLists.txt"
  echo 'etiquetas_library(low DEPENDS Qt6::Core)' >"$t/low/CMakeLists.txt"
  echo 'etiquetas_library(mid DEPENDS low)' >"$t/mid/CMakeLists.txt"
  printf 'etiquetas_library(top DEPENDS mid\n                  low)\n' >"$t/top/CMakeLists.txt"
  echo 'int low();' >"$t/low/low.h"
  printf '#include "low/low.h"\nint mid();\n' >"$t/mid/mid.h"
  printf '#include "mid/mid.h"\n#include "low/low.h"\n#include "top/top.h"\n' >"$t/top/top.cpp"
  : >"$t/top/top.h"
}

failures=0
# expect <case> <exit code> <text the output must hold>
expect() {
  local name=$1 want=$2 text=$3 rc=0 out
  out=$(bash "$ROOT/scripts/check-layers.sh" "$work/tree" 2>&1) || rc=$?
  if [ "$rc" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $name: exit $rc (wanted $want), output:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

make_tree "$work/tree"
expect "a tree whose includes and links agree" 0 "top includes: low mid top"

make_tree "$work/tree"
printf '#include "top/top.h"\n' >>"$work/tree/mid/mid.h"
expect "an include of a folder not linked" 1 'mid/mid.h: #include "top/top.h" (target mid does not link top)'

make_tree "$work/tree"
echo 'etiquetas_library(mid DEPENDS low top)' >"$work/tree/mid/CMakeLists.txt"
expect "a link to a folder above" 1 "mid/CMakeLists.txt: links top, which is not below it"

make_tree "$work/tree"
printf '#include "mid/mid.h"\n#include "top/top.h"\n' >"$work/tree/top/top.cpp"
expect "a link to a folder nothing includes" 1 "top/CMakeLists.txt: links low, which none of its files includes"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
