#!/usr/bin/env bash
# test.sh's two passes and its closing lines. The first pass is the real ctest on a small project
# of passing, skipped and failing tests; the second is the real asan-runs.sh, beside its private
# print server, running a stand-in for the print-run tests that writes GoogleTest's lines, and
# can stop inside a case as an AddressSanitizer report does. cmake is a stand-in once the small
# project is configured, and every package counts as installed.
set -euo pipefail
ROOT=$1
[ "$(id -u)" -eq 0 ] || { echo "skipped: the second pass runs beside a print server that needs root"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/project" "$work/build-asan/tests/runs"
real_cmake=$(command -v cmake)
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "cmake $*" >>"%s/calls"\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/dpkg-query" "$work/bin/cmake"

fail() { echo "FAILED: $*"; echo "--- output"; cat "$work/out"; exit 1; }

# The small project: $1 passing tests, $2 skipped, $3 failing. The skipped ones say why: the odd
# ones as a shell test does, lines from "skipped:" on before exit 77; the even ones as GoogleTest
# does, a message under "Skipped" and the trace of its scopes, and ctest knows them by "[  SKIPPED ]".
project() {
  {
    echo 'cmake_minimum_required(VERSION 3.20)'
    echo 'project(small NONE)'
    echo 'enable_testing()'
    for i in $(seq "$1"); do echo "add_test(NAME pass$i COMMAND true)"; done
    for i in $(seq "$2"); do
      if [ $((i % 2)) -eq 1 ]; then
        echo "add_test(NAME skip$i COMMAND sh -c \"echo starting; echo 'skipped: no root'; echo 'for $i'; exit 77\")"
        echo "set_tests_properties(skip$i PROPERTIES SKIP_RETURN_CODE 77)"
      else
        # Named as ctest names a case of a parameterised test.
        name="Cases/Suite.Skip/$i  # GetParam() = $i"
        echo "add_test(NAME \"$name\" COMMAND printf \"%s\\\\n\" \"[ RUN      ] Cases/Suite.Skip/$i\"" \
          "\"x_test.cpp:9: Skipped\" \"no printer for $i,\" \"nor a display\"" \
          "\"Google Test trace:\" \"x_test.cpp:7: scope $i\" \"\"" \
          "\"[  SKIPPED ] Cases/Suite.Skip/$i (0 ms)\")"
        echo "set_tests_properties(\"$name\" PROPERTIES SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]\")"
      fi
    done
    for i in $(seq "$3"); do echo "add_test(NAME fail$i COMMAND false)"; done
  } >"$work/project/CMakeLists.txt"
  rm -rf "$work/build"
  "$real_cmake" -S "$work/project" -B "$work/build" >/dev/null
}

# The print-run tests: one word a case, "ok", "skip", "fail" or "abort" (stops the program there).
runs() {
  {
    echo '#!/bin/bash'
    local i=0
    for c in "$@"; do
      i=$((i + 1))
      echo "echo '[ RUN      ] Runs.Case$i'"
      case $c in
        ok) echo "echo '[       OK ] Runs.Case$i (3 ms)'" ;;
        skip) echo "printf '%s\n' 'runs_test.cpp:5: Skipped' 'no queue for case $i' '' '[  SKIPPED ] Runs.Case$i (0 ms)'" ;;
        fail) echo "echo '[  FAILED  ] Runs.Case$i (3 ms)'; failed=1" ;;
        abort) echo "echo '==1==ERROR: AddressSanitizer: heap-use-after-free' >&2; exit 1" ;;
      esac
    done
    echo 'echo "[  PASSED  ] some tests."'
    echo 'exit ${failed:-0}'
  } >"$work/build-asan/tests/runs/test_runs"
  chmod +x "$work/build-asan/tests/runs/test_runs"
}

# A case: the small project, the print-run cases, then test.sh's status and its last two lines.
check() {
  local name=$1 status=$2 breakdown=$3 summary=$4 rc=0
  PATH="$work/bin:$PATH" BUILD="$work/build" JOBS=2 bash "$ROOT/scripts/test.sh" >"$work/out" 2>&1 || rc=$?
  if [ "$status" = nonzero ]; then [ "$rc" -ne 0 ] || fail "$name: status 0"
  else [ "$rc" -eq "$status" ] || fail "$name: status $rc"; fi
  [ "$(tail -n 1 "$work/out")" = "$summary" ] || fail "$name: the last line is not \"$summary\""
  [ "$(tail -n 2 "$work/out" | head -n 1)" = "$breakdown" ] || fail "$name: the line before it is not \"$breakdown\""
}

project 5 2 0
runs ok ok skip ok
check "both passes pass" 0 \
  "First pass (ctest): 5 passed, 0 failed, 2 skipped; second pass (AddressSanitizer): 3 passed, 0 failed, 1 skipped." \
  "Summary: 8 passed, 0 failed"
# Before them, each skipped test with the reason it gave.
[ "$(tail -n 6 "$work/out" | head -n 4)" = "Skipped, with the reason each gave:
  skip1: skipped: no root for 1
  Cases/Suite.Skip/2: no printer for 2, nor a display
  Runs.Case3 (AddressSanitizer): no queue for case 3" ] || fail "the skipped tests are not named with their reasons"
# The second pass is announced before its build, and after the first pass's closing lines.
announce=$(grep -n '^Second pass: the print-run tests again, built with AddressSanitizer' "$work/out" | cut -d: -f1 || true)
closing=$(grep -n 'tests passed, 0 tests failed out of 7' "$work/out" | cut -d: -f1 || true)
first_case=$(grep -n 'Runs.Case1$' "$work/out" | cut -d: -f1 || true)
[ -n "$announce" ] && [ -n "$closing" ] && [ -n "$first_case" ] && [ "$closing" -lt "$announce" ] && [ "$announce" -lt "$first_case" ] ||
  fail "the second pass is not announced between the two"

runs ok fail ok ok
check "a print-run case fails" nonzero \
  "First pass (ctest): 5 passed, 0 failed, 2 skipped; second pass (AddressSanitizer): 3 passed, 1 failed, 0 skipped." \
  "Summary: 8 passed, 1 failed"

runs ok abort ok
check "an AddressSanitizer report stops the print-run tests" nonzero \
  "First pass (ctest): 5 passed, 0 failed, 2 skipped; second pass (AddressSanitizer): 1 passed, 1 failed, 0 skipped." \
  "Summary: 6 passed, 1 failed"

project 3 0 2
check "a first pass with failing tests" nonzero \
  "First pass (ctest): 3 passed, 2 failed, 0 skipped; second pass (AddressSanitizer): not run, as the first failed." \
  "Summary: 3 passed, 2 failed"
grep -q '^Second pass' "$work/out" && fail "a second pass ran after a failing first"
grep -q '^Skipped' "$work/out" && fail "skipped tests named where none was skipped"
echo "ok"
