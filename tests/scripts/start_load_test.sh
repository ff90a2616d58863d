#!/usr/bin/env bash
# start_load keeps what its caller runs on exit: a script that removes its logs on exit and then
# starts the load still removes them, and the busy processes are stopped either way, also when
# the load is started twice.
set -euo pipefail
ROOT=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A caller as the keyboard scripts are: its own exit command first, then the load.
cat >"$work/caller.sh" <<SCRIPT
source "$ROOT/scripts/common.sh"
log=\$(mktemp -p "$work")
echo "\$log" >"$work/log-name"
trap 'rm -f "\$log"' EXIT
start_load 2
start_load 1
echo "\${LOAD_PIDS[*]}" >"$work/pids"
# Until each has become a busy process: a fork not yet one runs what it inherited.
for pid in "\${LOAD_PIDS[@]}"; do
  until grep -q 'while' "/proc/\$pid/cmdline" 2>/dev/null; do sleep 0.01; done
done
SCRIPT
bash "$work/caller.sh"

status=0
log=$(cat "$work/log-name")
if [ -e "$log" ]; then
  echo "FAILED: the caller's exit command did not run: $log is still there" >&2
  status=1
fi
read -r -a pids <"$work/pids"
if [ "${#pids[@]}" -ne 3 ]; then
  echo "FAILED: ${#pids[@]} busy processes started, 3 asked for" >&2
  status=1
fi
for pid in "${pids[@]}"; do
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAILED: busy process $pid still runs after its script ended" >&2
    kill "$pid"
    status=1
  fi
done

# Without a command of the caller's the load is stopped on exit all the same.
cat >"$work/bare.sh" <<SCRIPT
source "$ROOT/scripts/common.sh"
start_load 1
echo "\${LOAD_PIDS[*]}" >"$work/pids"
SCRIPT
bash "$work/bare.sh"
read -r pid <"$work/pids"
if kill -0 "$pid" 2>/dev/null; then
  echo "FAILED: busy process $pid still runs after a script without an exit command of its own" >&2
  kill "$pid"
  status=1
fi
exit $status
