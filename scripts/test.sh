#!/usr/bin/env bash
# Installs what is missing, builds everything (what run.sh built is reused) and runs every test,
# then the print-run tests once more under AddressSanitizer (a window freed during a run shows there).
# The last line sums up both passes: "Summary: <passed> passed, <failed> failed".
source "$(dirname "$0")/common.sh"
install_missing
build

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# ctest's tests: passed, failed and skipped, from its closing lines.
ctest_counts() {
  local total failed skipped
  total=$(sed -n 's/^[0-9]*% tests passed, [0-9]* tests\{0,1\} failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
  failed=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of [0-9]*$/\1/p' "$log" | tail -n 1)
  skipped=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$log" || true)
  echo "$((${total:-0} - ${failed:-0} - skipped)) ${failed:-0} $skipped"
}

# GoogleTest's cases: passed, failed or never ended (an AddressSanitizer report stops the
# program inside a case), and skipped.
gtest_counts() {
  local run ok skipped
  run=$(grep -c '^\[ RUN      \] ' "$log" || true)
  ok=$(grep -c '^\[       OK \] ' "$log" || true)
  skipped=$(grep -c '^\[  SKIPPED \] .* ([0-9]* ms)$' "$log" || true)
  echo "$ok $((run - ok - skipped)) $skipped"
}

# A pass that fails outside its tests (a build, a server that does not start) counts as one failure.
echo "First pass: every test (ctest)."
rc=0
(cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$JOBS" --timeout 300) | tee "$log" || rc=$?
read -r passed failed skipped < <(ctest_counts)
first="First pass (ctest): $passed passed, $failed failed, $skipped skipped"
if [ "$rc" -ne 0 ] && [ "$failed" -eq 0 ]; then
  first="First pass (ctest): failed with status $rc, $passed passed"
  failed=1
fi

second="second pass (AddressSanitizer): not run, as the first failed"
if [ "$rc" -eq 0 ]; then
  echo
  echo "Second pass: the print-run tests again, built with AddressSanitizer in $BUILD-asan."
  BUILD="$BUILD-asan" JOBS="$JOBS" "$ROOT/scripts/asan-runs.sh" 2>&1 | tee "$log" || rc=$?
  read -r asan_passed asan_failed asan_skipped < <(gtest_counts)
  # 77: the private print server needs root, as the same tests in ctest do.
  if [ "$rc" -eq 77 ]; then
    second="second pass (AddressSanitizer): skipped, as its print server needs root"
    rc=0
  else
    second="second pass (AddressSanitizer): $asan_passed passed, $asan_failed failed, $asan_skipped skipped"
    if [ "$rc" -ne 0 ] && [ "$asan_failed" -eq 0 ]; then
      second="second pass (AddressSanitizer): failed with status $rc, $asan_passed passed"
      asan_failed=1
    fi
    passed=$((passed + asan_passed))
    failed=$((failed + asan_failed))
  fi
fi
echo
echo "$first; $second."
echo "Summary: $passed passed, $failed failed"
exit "$rc"
