#!/usr/bin/env bash
# Keys typed into another application stay there: runs the real-window trials of
# tests/x11/other_application_test.cpp (a box, dialog or browser of the program closed, then a
# plain X window of another process clicked and typed into) TRIALS times (110 when not given),
# spread over every kind of close, each with the click at a random delay from 0 to 2000 ms after
# the close, and prints the figures. LOAD=n runs n busy processes beside them.
#   scripts/other-application.sh [TRIALS]
source "$(dirname "$0")/common.sh"
install_missing
build test_x11 >/dev/null
trials=${1:-110}
bin=$BUILD/tests/x11/test_x11
mapfile -t cases < <("$bin" --gtest_list_tests --gtest_filter='*BesideAnotherApplication*' | sed -n 's/^  [A-Za-z]*\/\([A-Za-z]*\).*/\1/p')
per=$(((trials + ${#cases[@]} - 1) / ${#cases[@]}))
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start_load "${LOAD:-0}"
echo "${#cases[@]} kinds of close, $per trials each, load ${LOAD:-0}"
for c in "${cases[@]}"; do
  delays=
  for ((i = 0; i < per; i++)); do delays+="$((RANDOM % 2001)),"; done
  OTHER_APPLICATION_DELAYS=$delays "$bin" --gtest_filter="*BesideAnotherApplication*/$c" --gtest_repeat="$per" \
    | grep '^trial ' >>"$log" || true
done
stop_load
awk '
  { for (i = 3; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } 
    kind = $2; n[kind]++; all++; typed += v["typed"]; reached += v["reached"]; here += v["here"]
    if (!v["ok"]) { bad[kind]++; failed++; print "  failed: " kind " at " v["delay"] " ms: " v["reached"] " of " v["typed"] " keys reached it, " v["here"] " reached the program" }
    b = int(v["delay"] / 500); if (b > 3) b = 3; inb[b]++; if (!v["ok"]) badb[b]++ }
  END {
    for (k in n) printf "  %-32s %3d trials, %d failed\n", k, n[k], bad[k]
    for (b = 0; b <= 3; b++) printf "  turned %4d to %4d ms after the close: %3d trials, %d failed\n", b * 500, b == 3 ? 2000 : b * 500 + 499, inb[b], badb[b]
    printf "%d trials, %d failed; keys typed into the other application %d, reached it %d, reached the program %d\n", all, failed, typed, reached, here
    exit failed > 0 || all == 0
  }' "$log"
