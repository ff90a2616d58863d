# Shared by the quick-start scripts: the Debian packages the program and its tests need, installed
# only when missing, and the build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
JOBS=${JOBS:-$(nproc)}

PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libzxing-dev libzxing-core-java default-jdk-headless
  poppler-utils fonts-liberation fonts-crosextra-carlito
  cups libcups2-dev printer-driver-cups-pdf
  libxcb1-dev xvfb openbox x11-utils xdotool
  desktop-file-utils lintian dpkg-dev strace
)

# On a fresh machine the system's own updates often hold the package lock for a while: apt-get
# waits for it this long (seconds) instead of failing at once.
APT_LOCK_TIMEOUT=${APT_LOCK_TIMEOUT:-600}
# The locks apt-get takes: dpkg's for installing, the lists' for updating.
APT_LOCKS=${APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock}

# How the install step reaches root: not at all as root; through sudo otherwise, asked first
# without a password (see can_install).
SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo -n)

# apt-get's own output goes here, whole; the install step shows its progress and what matters.
APT_LOG=${APT_LOG:-$BUILD/apt-get.log}

# The process holding one of the package locks, as "pid (name)"; fails when none is held.
# apt and dpkg lock with fcntl, which /proc/locks lists by device (major:minor in hex) and inode.
apt_lock_holder() {
  local lock dev file pid
  for lock in $APT_LOCKS; do
    [ -e "$lock" ] || continue
    dev=$(stat -c %d "$lock") || continue
    file=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$(stat -c %i "$lock")")
    pid=$(awk -v file="$file" '$2 != "->" && $6 == file { print $5; exit }' /proc/locks)
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo '?'))"
      return 0
    fi
  done
  return 1
}

# apt-get with the lock time-out. apt-get install waits by itself (DPkg::Lock::Timeout), but
# apt-get update fails at once on a held lists lock, so a held lock is waited out here first and
# a failure while one is held is tried again, within the same time-out.
apt_get() {
  local deadline=$((SECONDS + APT_LOCK_TIMEOUT)) holder rc
  while :; do
    while holder=$(apt_lock_holder) && [ "$SECONDS" -lt "$deadline" ]; do
      if [ -z "${APT_SAID_WAITING:-}" ]; then
        echo "Waiting up to $APT_LOCK_TIMEOUT s for the package lock, held by process $holder..."
        APT_SAID_WAITING=1
      fi
      sleep 1
    done
    rc=0
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" || rc=$?
    [ "$rc" -eq 0 ] && return 0
    if holder=$(apt_lock_holder); then
      if [ "$SECONDS" -lt "$deadline" ]; then continue; fi
      echo "The package lock is still held by process $holder after $APT_LOCK_TIMEOUT s; try again when it is done." >&2
    fi
    return "$rc"
  done
}

# Without root, and without a sudo that lets this user in, nothing can be installed: says why
# ($1) and what to do instead; the rest are the missing packages.
cannot_install() {
  local user script why=$1 allow
  shift
  user=$(id -un)
  script="$ROOT/scripts/$(basename "$0")"
  if command -v sudo >/dev/null; then
    allow="allow this user to use sudo (as root: adduser $user sudo), then log in again"
  else
    allow="install sudo and allow this user to use it (as root: apt-get install sudo; adduser $user sudo),
    then log in again"
  fi
  cat >&2 <<EOF
Debian packages are missing, and this user ($user) cannot install them: it is not root, and
$why. Do one of these, then run $script again:
  - install the missing packages as root (su -, then this command):
      apt-get install --no-install-recommends $*
  - $allow;
  - run the script as root (su -c '$script'); the build in $BUILD then belongs to root.
EOF
}

# Whether the install step can reach root, saying what to do when it cannot; the rest are the
# missing packages. sudo is asked without a password first (a rule without one, or a password given
# lately); only where a terminal can answer does it ask for the password, once.
can_install() {
  [ ${#SUDO[@]} -gt 0 ] || return 0
  if ! command -v sudo >/dev/null; then
    cannot_install "sudo is not installed" "$@"
    return 1
  fi
  sudo -n true 2>/dev/null && return 0
  if ! [ -t 0 ]; then
    cannot_install "sudo would ask for a password, and no terminal is here to give it" "$@"
    return 1
  fi
  echo "Installing needs root: sudo asks for $(id -un)'s password."
  if ! sudo -v; then
    cannot_install "sudo did not let it in (a wrong password, or a user sudo does not allow)" "$@"
    return 1
  fi
  SUDO=(sudo)
}

# apt-get's output, read line by line: all of it is appended to $APT_LOG; what is shown is the
# package lock's waits, apt's errors, and the progress of the downloads and the set-up in tenths.
apt_progress() {
  local line total=0 got=0 set_up=0 shown_got=0 shown_set_up=0
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >>"$APT_LOG"
    case $line in
    "Waiting up to "* | "The package lock is still held"* | E:*) printf '%s\n' "$line" ;;
    *" upgraded, "*" newly installed, "*)
      [[ $line =~ ^([0-9]+)\ upgraded,\ ([0-9]+)\ newly ]] && total=$((BASH_REMATCH[1] + BASH_REMATCH[2]))
      [ "$total" -eq 0 ] || echo "  $total packages to download and set up"
      ;;
    Get:*)
      got=$((got + 1))
      if [ "$total" -gt 0 ] && [ $((got * 10 / total)) -gt "$shown_got" ]; then
        shown_got=$((got * 10 / total))
        echo "  downloaded $got of $total"
      fi
      ;;
    "Setting up "*)
      set_up=$((set_up + 1))
      if [ "$total" -gt 0 ] && [ $((set_up * 10 / total)) -gt "$shown_set_up" ]; then
        shown_set_up=$((set_up * 10 / total))
        echo "  set up $set_up of $total"
      fi
      ;;
    esac
  done
}

# apt-get (through apt_get) with its output kept in $APT_LOG; on a failure the log is named.
apt_logged() {
  local rc
  apt_get "$@" 2>&1 </dev/null | apt_progress
  rc=${PIPESTATUS[0]}
  [ "$rc" -eq 0 ] || echo "apt-get $* failed (status $rc); its whole output is in $APT_LOG." >&2
  return "$rc"
}

# The machine's default print queue; empty when there is none or no print server answers.
default_queue() {
  command -v lpstat >/dev/null || return 0
  { LC_ALL=C lpstat -d 2>/dev/null || true; } | sed -n 's/^system default destination: //p'
}

# The device of every print queue, one "device for <queue>: <uri>" line each.
queue_devices() {
  command -v lpstat >/dev/null || return 0
  LC_ALL=C lpstat -v 2>/dev/null || true
}

# printer-driver-cups-pdf's set-up adds a print queue (named "PDF") and makes it the machine's
# default when there is none; the program would then choose it at start, and the first label
# would go to ~/PDF instead of impressos. The tests use only its backend, on a print server of
# their own, so a cups-pdf queue that an install has just added as the default is removed.
# $1: the default queue before the install, $2: the queue devices before it.
undo_pdf_default() {
  local queue
  queue=$(default_queue)
  [ -n "$queue" ] && [ -z "$1" ] || return 0
  grep -qF "device for $queue: " <<<"$2" && return 0
  grep -qF "device for $queue: cups-pdf:" <<<"$(queue_devices)" || return 0
  "${SUDO[@]}" /usr/sbin/lpadmin -x "$queue"
  echo "Removed the print queue \"$queue\" that printer-driver-cups-pdf has just added as the machine's"
  echo "default (the program would choose it, and print to ~/PDF). A PDF queue that is not the default:"
  echo "  sudo /usr/sbin/lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"
}

install_missing() {
  local missing=() default devices
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  can_install "${missing[@]}" || return 1
  echo "Installing: ${missing[*]}"
  default=$(default_queue)
  # A print server that does not answer may have a default that cannot be seen now.
  if command -v lpstat >/dev/null && ! LC_ALL=C lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
    default='(unknown)'
  fi
  devices=$(queue_devices)
  mkdir -p "$(dirname "$APT_LOG")"
  : >"$APT_LOG"
  echo "Updating the package lists, then installing them and what they need; apt-get's output is in $APT_LOG"
  apt_logged update -q || return
  apt_logged install -y -q --no-install-recommends "${missing[@]}" || return
  undo_pdf_default "$default" "$devices"
}

# VERSION=major.minor.revision builds the program as that version (its title, the package's
# name); unset, the source's.
configure() {
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DETIQUETAS_VERSION="${VERSION:-}" >/dev/null
}

# Passes ninja's output on line by line as each line arrives, and writes the number of build
# steps (ninja numbers them [n/N]) into the file $1. Bash's read takes a pipe a byte at a time;
# Debian's awk (mawk) would hold the lines back until a block of them had come.
build_filter() {
  local line steps=0 step='^\[[0-9]+/([0-9]+)\]'
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line"
    if [[ $line =~ $step ]] && [[ $line != *"Re-checking globbed"* && $line != *"Re-running CMake"* ]]; then
      steps=${BASH_REMATCH[1]}
    fi
  done
  echo "$steps" >"$1"
}

# Builds the given targets (all when none); a last line says how many steps there were.
build() {
  configure
  local targets=() count rc=0
  [ $# -eq 0 ] || targets=(--target "$@")
  count=$(mktemp)
  cmake --build "$BUILD" "${targets[@]}" -- -j"$JOBS" | build_filter "$count" || rc=$?
  local steps
  steps=$(cat "$count")
  [ "$rc" -eq 0 ] && echo "Built ${*:-every target}: $steps build step$([ "$steps" = 1 ] || echo s)."
  rm -f "$count"
  return "$rc"
}

# A loaded machine for the real-window scripts: n busy processes, started here and stopped by
# their process ids (stop_load, also on exit). What the caller already runs on exit (removing
# its logs, say) still runs, after them.
LOAD_PIDS=()
start_load() {
  local n=${1:-0} i before
  # trap -p prints the command quoted for the shell: "trap -- 'command' EXIT". The busy processes
  # are forked without it: one stopped before it has become a busy process would run it itself.
  before=$(trap -p EXIT)
  trap - EXIT
  for ((i = 0; i < n; i++)); do
    bash -c 'while :; do :; done' &
    LOAD_PIDS+=($!)
  done
  if [ -n "$before" ]; then
    eval "set -- $before"
    if [[ $3 == stop_load* ]]; then trap -- "$3" EXIT; else trap -- "stop_load; $3" EXIT; fi
  else
    trap stop_load EXIT
  fi
}
stop_load() {
  local pid
  for pid in "${LOAD_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  LOAD_PIDS=()
}
