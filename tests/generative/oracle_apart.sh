#!/usr/bin/env bash
# The order-file model is written apart from the program, so that a fault of the program cannot
# hide in both: oracle.h and oracle.cpp include only Qt, the standard library and oracle.h, and
# their target is built from them alone and links Qt6::Core alone. Exits 1 naming each breach.
#   oracle_apart.sh [folder holding oracle.* and their CMakeLists.txt]
set -euo pipefail
DIR=${1:-$(cd "$(dirname "$0")" && pwd)}
cd "$DIR"
TARGET=generativeoracle
failed=0

for file in oracle.h oracle.cpp; do
  while IFS=: read -r line text; do
    include=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*//; s/[[:space:]]*(\/\/.*)?$//' <<<"$text")
    if [[ "$include" == '"tests/generative/oracle.h"' ]] ||
       [[ "$include" =~ ^\<(Q[A-Za-z]+|[a-z_]+)\>$ ]]; then
      continue
    fi
    echo "$file:$line: includes $include (only Qt, the standard library and oracle.h)"
    failed=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done

# The calls of CMakeLists.txt joined onto single lines, so a call over several lines reads whole.
calls=$(tr '\n' ' ' <CMakeLists.txt | sed -E 's/\)/)\n/g')
sources=$(grep -oE "add_library\($TARGET [^)]*\)" <<<"$calls" | head -1 | tr -s '() ' '\n' | sed '1,2d' || true)
if [ -z "$sources" ]; then
  echo "CMakeLists.txt: no add_library($TARGET ...)"
  failed=1
fi
for s in $sources; do
  case "$s" in
    STATIC | oracle.cpp | oracle.h) ;;
    *) echo "CMakeLists.txt: $TARGET is built from $s (only oracle.cpp and oracle.h)"; failed=1 ;;
  esac
done
for word in $(grep -oE "target_link_libraries\($TARGET [^)]*\)" <<<"$calls" | tr -s '() ' '\n' | sed '1,2d' || true); do
  case "$word" in
    PUBLIC | PRIVATE | INTERFACE | Qt6::Core) ;;
    *) echo "CMakeLists.txt: $TARGET links $word (only Qt6::Core)"; failed=1 ;;
  esac
done
# Compiled into another target, the model would be built beside the program's headers.
while read -r call; do
  if grep -qE 'oracle\.(cpp|h)' <<<"$call" && ! grep -qE "^add_library\($TARGET " <<<"$call"; then
    echo "CMakeLists.txt: oracle sources in another target: $call"
    failed=1
  fi
done < <(grep -oE '(add_library|add_executable|target_sources)\([^)]*\)' <<<"$calls")
exit "$failed"
