#!/usr/bin/env bash
# Installs what is missing, builds everything (what run.sh built is reused) and runs every test,
# then the print-run tests once more under AddressSanitizer (a window freed during a run shows there).
# Its closing lines name each skipped test with the reason it gave; the last line sums up both
# passes: "Summary: <passed> passed, <failed> failed".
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

# The reason a skipped test gave, from its output lines buf[1..n]: what GoogleTest printed under
# "Skipped" (GTEST_SKIP() << reason), up to the trace of the scopes it was in; else, as a shell test says why before it exits with 77,
# what it wrote from its last line that begins with "skipped" on, or its last line.
skip_reason_awk='
function joined(from, to,    i, out, line) {
  out = ""
  for (i = from; i <= to; i++)
    if (buf[i] ~ /[^[:space:]]/) {
      line = buf[i]
      sub(/^[[:space:]]+/, "", line)
      out = out (out == "" ? "" : " ") line
    }
  return out
}
function reason(n,    i, j, start, out) {
  for (i = 1; i <= n; i++)
    if (buf[i] ~ /: Skipped$/) {
      for (j = i + 1; j <= n && buf[j] != "" && buf[j] !~ /^\[  SKIPPED \]/ && buf[j] !~ /^Google Test trace:$/; j++)
        ;
      out = joined(i + 1, j - 1)
      return out == "" ? "(no reason given)" : out
    }
  start = 0
  for (i = 1; i <= n; i++)
    if (tolower(buf[i]) ~ /^[[:space:]]*skipped/)
      start = i
  if (start == 0)
    for (i = 1; i <= n; i++)
      if (buf[i] ~ /[^[:space:]]/)
        start = i
  out = start ? joined(start, n) : ""
  return out == "" ? "(no reason given)" : out
}'

# Each test ctest skipped, "  name: reason", in the order ctest lists them; their output comes
# from ctest's log of every test's output, as its screen shows only "***Skipped".
ctest_skips() {
  local names testlog="$BUILD/Testing/Temporary/LastTest.log"
  names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log")
  [ -n "$names" ] || return 0
  [ -f "$testlog" ] || testlog=/dev/null
  SKIPPED_NAMES=$names awk "$skip_reason_awk"'
    /^".*" start time: / { name = substr($0, 2, index($0, "\" start time: ") - 2); next }
    /^Output:$/ { output = 1; n = 0; getline; next }
    output && /<end of output>$/ {
      line = $0; sub(/<end of output>$/, "", line)
      if (line != "") buf[++n] = line
      output = 0
      reasons[name] = reason(n)
      next
    }
    output { buf[++n] = $0 }
    END {
      count = split(ENVIRON["SKIPPED_NAMES"], names, "\n")
      for (i = 1; i <= count; i++) {
        # A case of a parameterised GoogleTest is listed with its parameter after "  # ".
        shown = names[i]
        sub(/  # GetParam\(\) = .*$/, "", shown)
        print "  " shown ": " (names[i] in reasons ? reasons[names[i]] : "(its output is not in ctest'"'"'s log)")
      }
    }
  ' "$testlog"
}

# Each GoogleTest case the second pass skipped, "  name (AddressSanitizer): reason".
gtest_skips() {
  awk "$skip_reason_awk"'
    /^\[ RUN      \] / { n = 0; next }
    /^\[  SKIPPED \] .* \([0-9]* ms\)$/ {
      name = substr($0, 14); sub(/ \([0-9]* ms\)$/, "", name)
      print "  " name " (AddressSanitizer): " reason(n)
      n = 0
      next
    }
    { buf[++n] = $0 }
  ' "$log"
}

# A pass that fails outside its tests (a build, a server that does not start) counts as one failure.
echo "First pass: every test (ctest)."
rc=0
(cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$JOBS" --timeout 300) | tee "$log" || rc=$?
read -r passed failed skipped < <(ctest_counts)
skips=$(ctest_skips)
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
  asan_skips=$(gtest_skips)
  [ -z "$asan_skips" ] || skips="${skips:+$skips
}$asan_skips"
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
if [ -n "${skips:-}" ]; then
  echo "Skipped, with the reason each gave:"
  echo "$skips"
fi
echo "$first; $second."
echo "Summary: $passed passed, $failed failed"
exit "$rc"
