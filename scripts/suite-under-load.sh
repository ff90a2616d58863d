#!/usr/bin/env bash
# The whole suite on a loaded machine: RUNS runs (5 when not given) of every test through ctest at
# full parallelism (-j JOBS, all cores when not given), beside busy processes, first as many as the
# machine has cores, then twice that (LOADS="n m ..." for other numbers). The busy processes are
# started here and stopped by their process ids. One line a run: its load, status, time, the
# machine's load average and ctest's count; a failed run names its failed tests and keeps its whole
# output in $BUILD/suite-under-load/. Ends with status 1 when any run failed.
#   scripts/suite-under-load.sh [RUNS]
source "$(dirname "$0")/common.sh"
install_missing
build >/dev/null
runs=${1:-5}
cores=$(nproc)
loads=${LOADS:-"$cores $((2 * cores))"}
kept=$BUILD/suite-under-load
mkdir -p "$kept"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
failed_runs=0
all_runs=0
for load in $loads; do
  start_load "$load"
  for ((run = 1; run <= runs; run++)); do
    started=$SECONDS
    rc=0
    (cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest -j"$JOBS" --timeout 300 --output-on-failure) >"$log" 2>&1 || rc=$?
    all_runs=$((all_runs + 1))
    summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
    echo "load $load, run $run of $runs: status $rc, $((SECONDS - started)) s, load average $(cut -d' ' -f1-3 /proc/loadavg); ${summary:-no summary from ctest}"
    if [ "$rc" -ne 0 ]; then
      status=1
      failed_runs=$((failed_runs + 1))
      cp "$log" "$kept/load$load-run$run.log"
      grep -E '^[[:space:]]*[0-9]+ - .* \((Failed|Timeout|SEGFAULT|Not Run|Subprocess aborted|Exception)\)' "$log" || true
      echo "  whole output: $kept/load$load-run$run.log"
    fi
  done
  stop_load
done
echo "$all_runs whole-suite runs at loads $loads with ctest -j$JOBS: $failed_runs failed."
exit $status
