#!/usr/bin/env bash
# The keyboard tests on a loaded machine: LOAD busy processes (16 when not given) run beside
# ctest while it runs every keyboard test RUNS times (20 when not given, each test stopping at
# its first failure), and the tests with the window manager stopped during a close as well; it
# prints, per group, how many runs passed. JOBS sets ctest's parallel jobs (3 when not given).
#   scripts/keyboard-under-load.sh [RUNS]
source "$(dirname "$0")/common.sh"
install_missing
build test_x11 test_app >/dev/null
runs=${1:-20}
load=${LOAD:-16}
declare -A groups=(
  [keyboard]='^(AccessKeys|DialogCommands|Focus|KeyboardReturn|Edits/AccessKeyPrint|Dialogs/TypedNumberTestPrint|Closes/FolderBrowserClosed|Closes/KeyboardComesBack|Controls/AltKey|WindowTest|WindowMessages|KeyCodesTest|KeyHelpersTest|FolderBrowser)\.'
  [manager-stopped]='(ManagerStopped|BesideAMarginDialog)[./]'
)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start_load "$load"
status=0
for group in keyboard manager-stopped; do
  log=$logs/$group.log
  started=$SECONDS
  (cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest -R "${groups[$group]}" -j "${JOBS:-3}" --repeat until-fail:"$runs" \
    --output-on-failure >"$log" 2>&1) || status=1
  tests=$(grep -c ' Test *#' "$log" || true)
  echo "$group: $(grep -E 'tests passed' "$log") ($runs runs each at a load of $load, $((SECONDS - started)) s)"
  grep -E '^\s+[0-9]+ - ' "$log" || true
  uptime
done
stop_load
exit $status
