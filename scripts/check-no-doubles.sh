#!/usr/bin/env bash
# Checks that no class of the tests' own (the stand-ins for the workstation and the other test
# helpers) went into the program: the classes that the headers of the given folders declare at the
# start of a line, looked for among the symbols of the given executables and static libraries.
# A double reaches the program not only by a link: a compiler that sees one implementation of a
# call may put its code in as a guess (so RecordingKeystrokes::send once sat in the program).
# Usage: check-no-doubles.sh <folder of test headers>... -- <executable or library>...
# Prints each symbol found with its file; exits 1 when there is one, or when nothing could be
# checked (no class names, a file without symbols).
set -euo pipefail

folders=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  folders+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
files=("$@")
if [ "${#folders[@]}" -eq 0 ] || [ "${#files[@]}" -eq 0 ]; then
  echo "usage: $0 <folder of test headers>... -- <executable or library>..." >&2
  exit 2
fi

# "class Name", "struct Name : Base", "class Name final {": not a forward declaration.
mapfile -t names < <(for folder in "${folders[@]}"; do cat "$folder"/*.h; done |
  sed -nE 's/^(class|struct) ([A-Za-z_][A-Za-z0-9_]*)([^;]*)$/\2/p' | sort -u)
if [ "${#names[@]}" -eq 0 ]; then
  echo "no classes declared in ${folders[*]}: nothing to look for" >&2
  exit 1
fi
# A name of its own: not part of a longer name, nor a class of the same name in a namespace (or
# its destructor).
pattern="(^|[^A-Za-z0-9_:~])($(IFS='|'; echo "${names[*]}"))([^A-Za-z0-9_]|\$)"

failed=0
for file in "${files[@]}"; do
  symbols=$(nm -C "$file")
  if [ -z "$symbols" ]; then
    echo "$file: no symbols to check"
    failed=1
    continue
  fi
  if found=$(grep -E "$pattern" <<<"$symbols"); then
    sed -E "s|^ *[0-9a-f]* |$file: |" <<<"$found"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "none of ${#names[@]} test classes in ${#files[@]} files"
exit "$failed"
