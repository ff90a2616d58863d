#!/usr/bin/env bash
# oracle_apart.sh on a copy of this folder: the copy as it is passes, and each breach planted in
# it (an include of the program, a link to a program library, another source in the oracle's
# target, the oracle compiled into another target) fails and is named.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fresh() {
  rm -rf "$work/g"
  mkdir "$work/g"
  cp "$HERE"/oracle.h "$HERE"/oracle.cpp "$HERE"/CMakeLists.txt "$work/g/"
}
# expect <case> <exit code> <text the output must hold>
expect() {
  local name=$1 want=$2 text=$3 rc=0 out
  out=$(bash "$HERE/oracle_apart.sh" "$work/g" 2>&1) || rc=$?
  if [ "$rc" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $name: exit $rc (wanted $want), output:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

fresh
expect "the oracle as it is" 0 ""
fresh
sed -i '0,/^#include/s//#include "orders\/orderline.h"\n#include/' "$work/g/oracle.cpp"
expect "an include of the program" 1 'includes "orders/orderline.h"'
fresh
sed -i '0,/^#include </s//#include <platform\/vb.h>\n#include </' "$work/g/oracle.h"
expect "a program header in angle brackets" 1 'includes <platform/vb.h>'
fresh
sed -i 's/target_link_libraries(generativeoracle PUBLIC Qt6::Core)/target_link_libraries(generativeoracle PUBLIC Qt6::Core\n  platform)/' "$work/g/CMakeLists.txt"
expect "a link to a program library" 1 "generativeoracle links platform"
fresh
sed -i 's/add_library(generativeoracle STATIC oracle.cpp oracle.h)/add_library(generativeoracle STATIC oracle.cpp oracle.h ..\/..\/orders\/orderline.cpp)/' "$work/g/CMakeLists.txt"
expect "a program source in the oracle's target" 1 "is built from ../../orders/orderline.cpp"
fresh
sed -i 's/add_library(generatedorders STATIC /add_library(generatedorders STATIC oracle.cpp /' "$work/g/CMakeLists.txt"
expect "the oracle compiled into another target" 1 "oracle sources in another target"
[ "$failures" -eq 0 ]
