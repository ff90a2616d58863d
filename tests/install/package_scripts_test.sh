#!/usr/bin/env bash
# The package's maintainer scripts, run by dpkg itself on a root of the test's own (dpkg --root,
# the scripts run without a chroot with DPKG_ROOT set). The installation makes no folder that
# one user writes and another's run reads: nothing of the package is writable by others than
# root, no group or override is made, and installing again changes nothing; removing takes the
# program and keeps the workstation's settings, purging takes those too; a link an administrator
# put in place of an earlier folder is neither followed by the installation nor by the purge.
# Then the packages of the two earlier layouts, whose operators' group wrote a folder every run
# trusted (/var/lib/etiquetas, and before it /usr/lib/etiquetas beside the executable), are
# installed; an operator plants links there under every name the scripts of those packages
# touched, pointing at a folder and a file of root's, keeps a file there open for writing, and,
# beside the earliest executable, plants a qt.conf and Qt plugins; upgrading to this package,
# twice, changes nothing outside the old folder and takes the folder and everything in it back to
# root, with the same names, contents and links: the old group can change nothing there, not even
# through the open file. An operator's first start then takes the shared settings, and nothing a
# link leads to; another operator's run and root's read and load nothing planted; a purge keeps
# what the earliest layout left.
# An administrator's calibration, an operator's settings copied to /etc/etiquetas/Pendrova.ini
# with her own private folder as the orders folder, reaches each new operator's first start: on a
# fresh workstation, after the upgrade from either layout, and after a purge and a reinstall over
# what the earliest layout left (a Windows PENDROVA.INI, or its operators' files), which a new
# operator gets only while the administrator has set nothing; no new operator's orders folder is
# hers, and the first start's window says where the settings came from and what stayed.
set -euo pipefail
CMAKE=$1
BUILD=$2
SOURCE=$3
PLANTED=$4  # the folder of the Qt plugins an operator plants (tests/install/planted)
WINDOWTEXT=$5  # the library that logs and answers the program's message boxes (tests/install/windowtext)
[ "$(id -u)" -eq 0 ] || { echo "skipped: dpkg installs into another root only as root"; exit 77; }

work=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"  # the operator below reaches the root
fail() { echo "FAILED: $*"; exit 1; }
deb=$(CMAKE=$CMAKE "$SOURCE/packaging/make-deb.sh" "$BUILD" "$work") || fail "make-deb.sh failed"

root=$work/root
shared=$root/var/lib/etiquetas
program=$root/usr/libexec/etiquetas
old=$root/usr/lib/etiquetas  # the earliest layout's program folder
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/etc"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
printf 'root:x:0:\n' >"$root/etc/group"
printf 'root:*::\n' >"$root/etc/gshadow"
# The scripts run on this machine: in a mount namespace of their own, where the machine's group
# files are copies, so a script that missed DPKG_ROOT makes no group here (and fails the test).
cp /etc/group "$work/group"
cp /etc/gshadow "$work/gshadow"
# unshare makes the namespace's mounts private by a change on /, which fails where / is not a
# mount point (a plain chroot, as pbuilder and schroot make). There the namespace keeps the
# propagation it was given, which is safe when the mount holding / passes no mount on to this
# namespace: a probe mounted in one tells, and is taken away here if it came through.
propagation=private
if ! mountpoint -q /; then
  mkdir "$work/probe"
  unshare --mount --propagation unchanged mount -t tmpfs probe "$work/probe"
  if mountpoint -q "$work/probe"; then
    umount "$work/probe"
    echo "skipped: / is not a mount point, and the mount holding it shares what is mounted on it with"
    echo "this machine's namespace: the group files cannot be bound over in a namespace of their own here"
    exit 77
  fi
  propagation=unchanged
fi
dpkg_() {
  unshare --mount --propagation "$propagation" sh -c '
    mount --bind "$1/group" /etc/group && mount --bind "$1/gshadow" /etc/gshadow && shift &&
    exec dpkg "$@"' sh "$work" --root="$root" --force-script-chrootless --force-depends --log=/dev/null "$@" \
    >"$work/log" 2>&1 || { cat "$work/log"; fail "dpkg $*"; }
  cmp -s /etc/group "$work/group" || fail "dpkg $* changed this machine's groups"
}
# owner, group and mode of each path named, one line each
modes() { local p; for p in "$@"; do stat -c '%u %g %a' "$p"; done; }
# Every entry under a folder, links as links (with where they lead), with owner, mode and the
# checksum of each file; the folder itself apart.
entries() {
  (cd "$1" && find . -mindepth 1 -printf '%P %U %G %m %y %l\n' | LC_ALL=C sort &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum)
}
# The whole root but dpkg's own records.
tree() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -printf '%P %U %G %m %y %l\n' | LC_ALL=C sort); }
# A command run as an operator: nobody, with the group etiquetas when the root has it.
as_operator() {
  local gid
  gid=$(sed -n 's/^etiquetas:[^:]*:\([0-9]*\):.*/\1/p' "$root/etc/group")
  if [ -n "$gid" ]; then set -- --groups="$gid" "$@"; else set -- --clear-groups "$@"; fi
  setpriv --reuid=65534 --regid=65534 "$@" 2>/dev/null
}
# Nothing the package installed, nor anything an earlier layout left, may be changed by anyone
# but root: every entry but a link is root's, and neither its group nor others may write it.
check_only_root_writes() {
  local written
  written=$(cd "$root" && find usr etc $([ ! -d var/lib/etiquetas ] || echo var/lib/etiquetas) \
    ! -type l \( ! -user 0 -o -perm /7022 \) -printf '%p %U %m\n')
  [ -z "$written" ] || fail "others than root may change: $written"
  local p
  for p in "$program/etiquetas" "$program/qrlumo.jar" "$root/usr/bin/etiquetas" "$root/usr/share/etiquetas/qrlumo.jar" \
    "$root/etc/etiquetas/Pendrova.ini"; do
    [ -e "$p" ] || fail "$p is not installed"
    ! as_operator mv "$p" "$p.aside" || fail "an operator renamed $p"
    ! as_operator ln -s /bin/false "$p.new" || fail "an operator made a file beside $p"
  done
  [ "$(ls -A "$program" | grep -cvx 'etiquetas\|qrlumo.jar' || true)" -eq 0 ] ||
    fail "the executable's folder holds $(ls -A "$program")"
  [ -z "$(dpkg-statoverride --root "$root" --list)" ] || fail "an override is recorded: $(dpkg-statoverride --root "$root" --list)"
}

# What an operator aims at: a folder and a file only root may change, outside the package.
target=$work/target
mkdir "$target"
printf 'root:x:0:0:root:/root:/bin/bash\n' >"$target/passwd"
printf 'the only line\n' >"$work/target-file"
chmod 755 "$target"
chmod 644 "$target/passwd" "$work/target-file"
targets() { entries "$target"; stat -c '%U %G %a %s' "$target" "$work/target-file"; sha256sum <"$work/target-file"; }
untouched=$(targets)
check_targets() { [ "$(targets)" = "$untouched" ] || fail "$1 changed what a link led to: $(diff <(echo "$untouched") <(targets))"; }

# An operator's first start with the package's command (the places it names taken within the
# test's root): the settings come into the operator's own private folder, naming it as the orders
# folder. With the user (an operator, or root), the folder of its home and, to trace the run with
# strace where there is one, "traced"; it ends the program once the settings are there and the
# window has told the first start, whose text, with those of the windows before it, is in $said.
plugin_log=$work/plugins-loaded
: >"$plugin_log"
chmod 666 "$plugin_log"
said=$work/said
install -m 644 "$WINDOWTEXT" "$work/libwindowtext.so"
start_program() {
  local user=$1 home=$2 folder=$2/.local/share/etiquetas pid child trace=()
  mkdir -p "$home"
  chown "$user:$user" "$home"
  : >"$said"
  chmod 666 "$said"
  [ "${3:-}" != traced ] || ! command -v strace >/dev/null || trace=(strace -f -s 4096 -e trace=%file,%desc -o "$work/trace-$user")
  sed 's#\([ \t]\)/#\1'"$root"'/#g' "$root/usr/bin/etiquetas" >"$work/launcher"
  "${trace[@]}" setpriv --reuid="$user" --regid="$user" --clear-groups env -i HOME="$home" PATH=/usr/bin:/bin \
    QT_QPA_PLATFORM=offscreen CUPS_SERVER="$work/no-cupsd.sock" PLANTED_LOG="$plugin_log" \
    LD_PRELOAD="$work/libwindowtext.so" WINDOW_TEXT_LOG="$said" \
    sh "$work/launcher" >"$work/first-start.log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    if grep -qis "^Path=$folder"$'\r$' "$folder/Pendrova.ini" && grep -qxF "$folder" "$said"; then break; fi
    sleep 0.1
  done
  child=$([ ${#trace[@]} -eq 0 ] || cat "/proc/$pid/task/$pid/children" 2>/dev/null || true)
  kill ${child:-$pid} 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -qi "^Path=$folder"$'\r$' "$folder/Pendrova.ini" ||
    fail "the first start did not name the operator's folder as the orders folder: $(cat -A "$folder/Pendrova.ini" 2>&1; cat "$work/first-start.log")"
  [ "$(stat -c '%u %a' "$folder")" = "$user 700" ] || fail "the operator's folder is $(stat -c '%u %a' "$folder")"
  grep -qF 'Primeiro início deste usuário' "$said" && grep -qxF "$folder" "$said" ||
    fail "the first start's window did not name the operator's folder: $(cat "$said")"
}

# The administrator's calibration: the settings of an operator, maria, who calibrated the labels,
# copied as the installation guide says: her margins, and her own private folder, with an order
# of hers in it, as the orders folder.
calibrated=$work/maria/.local/share/etiquetas
mkdir -p "$calibrated"
printf "maria's order\r\n" >"$calibrated/PEDIDO 1400090001 FRENTE.txt"
chown -R 65531:65531 "$work/maria"
chmod 700 "$calibrated"
calibrate() { install -m 644 -o 0 -g 0 "$work/calibration.ini" "$root/etc/etiquetas/Pendrova.ini"; }
# A new operator's first start (the user $1, the home $2) after the calibration: its margins come,
# with the operator's own folder as the orders folder in place of maria's, and the window says
# so. $3 tells when; $4 is the earlier folder's settings file, which stays there, named, if any.
check_calibrated() {
  local folder=$2/.local/share/etiquetas said_all
  start_program "$1" "$2"
  grep -q $'^Mx4045=7,7\r$' "$folder/Pendrova.ini" && ! grep -q '^Mx4045=[35],5' "$folder/Pendrova.ini" ||
    fail "$3: the administrator's calibration did not reach a new operator: $(cat -A "$folder/Pendrova.ini")"
  ! grep -rqsF -e "$calibrated" -e "maria's order" "$folder" --exclude=primeiro-inicio.log ||
    fail "$3: a new operator's folder names or holds maria's: $(grep -rlF -e "$calibrated" -e "maria's order" "$folder")"
  said_all=$(cat "$said" "$folder/primeiro-inicio.log" 2>/dev/null || true)
  grep -qF "Configurações tomadas do padrão desta estação: $root/etc/etiquetas/Pendrova.ini." <<<"$said_all" &&
    grep -qF "A pasta dos pedidos (Path) era $calibrated (" <<<"$said_all" ||
    fail "$3: the first start did not say where the settings and the orders folder came from: $said_all"
  if [ -n "${4:-}" ]; then
    grep -qxF "$4: valem as configurações do administrador, $root/etc/etiquetas/Pendrova.ini" <<<"$said_all" &&
      ! grep -qF '(configurações e margens' <<<"$said_all" ||
      fail "$3: the first start did not say that the earlier settings $4 stayed: $said_all"
  else
    ! grep -qF 'Trazido da pasta compartilhada' <<<"$said_all" || fail "$3: the first start took from an earlier folder: $said_all"
  fi
}

dpkg_ -i "$deb"
! grep -q '^etiquetas:' "$root/etc/group" || fail "the installation made a group"
[ ! -e "$shared" ] || fail "the installation made a shared folder $shared"
[ "$(modes "$program")" = "0 0 755" ] || fail "the executable's folder is $(modes "$program")"
[ "$(modes "$root/etc/etiquetas/Pendrova.ini")" = "0 0 644" ] || fail "the settings are $(modes "$root/etc/etiquetas/Pendrova.ini")"
grep -q $'^Path=\r$' "$root/etc/etiquetas/Pendrova.ini" || fail "the workstation's settings name an orders folder"
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Conffiles}' etiquetas | awk '{print $1}')" = /etc/etiquetas/Pendrova.ini ] ||
  fail "the workstation's settings are not a conffile"
check_only_root_writes
# Installed again, as a reinstall or upgrade is: nothing changes.
installed=$(tree)
dpkg_ -i "$deb"
[ "$(tree)" = "$installed" ] || fail "installing again changed: $(diff <(echo "$installed") <(tree))"
# The administrator shares maria's calibration: new operators, and root, get it.
sed "s|^Path=\r\$|Path=$calibrated\r|" "$root/etc/etiquetas/Pendrova.ini" >"$work/calibration.ini"
printf 'Mx4045=7,7\r\n' >>"$work/calibration.ini"
grep -qF "Path=$calibrated" "$work/calibration.ini" || fail "no calibration made"
calibrate
check_calibrated 65530 "$work/fresh" "on a fresh workstation"
check_calibrated 0 "$work/fresh-root" "on a fresh workstation, as root"


# Removed: the program goes, the workstation's settings stay; purged: they go too.
printf 'Mx4045=3,5\r\n' >>"$root/etc/etiquetas/Pendrova.ini"
dpkg_ -r etiquetas
for p in usr/libexec/etiquetas usr/bin/etiquetas usr/share/etiquetas \
  usr/share/applications/etiquetas.desktop usr/share/icons/hicolor/48x48/apps/etiquetas.png; do
  [ ! -e "$root/$p" ] && [ ! -L "$root/$p" ] || fail "$p is still there after a removal"
done
grep -q '^Mx4045=3,5' "$root/etc/etiquetas/Pendrova.ini" || fail "the removal did not keep the workstation's settings"
dpkg_ -P etiquetas
[ ! -e "$root/etc/etiquetas" ] || fail "the workstation's settings are still there after a purge: $(ls -A "$root/etc/etiquetas")"

# An administrator's links in place of the earlier folders, to folders the group shares: the
# installation takes back neither, nor anything in them, and the purge empties neither.
for name in usr var; do
  mkdir -p "$work/linked-$name" "$root/$name/lib"
  printf 'Path=\r\n' >"$work/linked-$name/Pendrova.ini"
  chgrp -R 65534 "$work/linked-$name"
  chmod 2775 "$work/linked-$name"
  chmod 664 "$work/linked-$name/Pendrova.ini"
  ln -s "$work/linked-$name" "$root/$name/lib/etiquetas"
done
linked() { local name; for name in usr var; do stat -c '%n %U %G %a' "$work/linked-$name"; entries "$work/linked-$name"; done; }
before=$(linked)
dpkg_ -i "$deb"
[ "$(linked)" = "$before" ] || fail "the installation changed what a link in place of an earlier folder led to: $(diff <(echo "$before") <(linked))"
dpkg_ -P etiquetas
[ "$(linked)" = "$before" ] || fail "the purge changed what a link in place of an earlier folder led to: $(diff <(echo "$before") <(linked))"
rm -f "$root/usr/lib/etiquetas" "$root/var/lib/etiquetas"

# A package of an earlier layout made from this one: its scripts (kept in tests/install), the
# folder of the operators named in $1, the settings in the template naming it, of a lower version,
# and the executable where those layouts had it, in /usr/lib/etiquetas.
earlier_package() {
  local dir=$work/$2
  rm -rf "$dir"
  dpkg-deb -R "$deb" "$dir"
  mkdir -p "$dir/usr/lib"
  mv "$dir/usr/libexec/etiquetas" "$dir/usr/lib/etiquetas"
  rmdir "$dir/usr/libexec"
  mv "$dir/etc/etiquetas/Pendrova.ini" "$dir/usr/share/etiquetas/programa/Pendrova.ini"
  sed -i "s|^Path=|Path=$1|" "$dir/usr/share/etiquetas/programa/Pendrova.ini"
  rm -r "$dir/etc" "$dir/DEBIAN/preinst" "$dir/DEBIAN/postrm" "$dir/DEBIAN/md5sums" "$dir/DEBIAN/conffiles"
  install -m 0755 "$SOURCE/tests/install/$2/"* "$dir/DEBIAN/"
  sed -i "s/^Version: .*/&~$2/" "$dir/DEBIAN/control"
  if [ "$1" = /var/lib/etiquetas ]; then
    mkdir -p "$dir/var/lib/etiquetas"
    sed -i 's|/usr/libexec/etiquetas/etiquetas|/usr/lib/etiquetas/etiquetas|' "$dir/usr/bin/etiquetas"
  else
    ln -sf ../lib/etiquetas/etiquetas "$dir/usr/bin/etiquetas"
  fi
  dpkg-deb --root-owner-group -b "$dir" "$work/$2.deb" >"$work/log" 2>&1 || { cat "$work/log"; fail "no package $2"; }
}

# The operators' entries of an earlier folder with what they hold, but not who owns them or
# their modes: the names, kinds, where links lead and the files' contents.
contents() {
  (cd "$1" && find . -mindepth 1 -printf '%P %y %l\n' | LC_ALL=C sort &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum) |
    grep -v '^etiquetas \|^qrlumo.jar \|  \./etiquetas$'
}

# As a member of the old group who owned what the folder $1 holds: nothing there can be changed,
# replaced, added or removed, each entry tried in turn. The kinds of change that went through are
# printed.
changes_by_the_group() {
  as_operator bash -c '
    cd "$1" || exit 1
    try() { if "$@" 2>/dev/null; then echo "$*"; fi; }
    try touch .etiquetas-added
    while IFS= read -r -d "" e; do
      try chmod 777 "$e"
      try mv "$e" "$e.aside"
      if [ -L "$e" ]; then
        try rm -f "$e"
      elif [ -d "$e" ]; then
        try touch "$e/.etiquetas-added"
        try mkdir "$e/.etiquetas-folder"
      elif [ -f "$e" ]; then
        try sh -c ": >>\"\$1\"" sh "$e"
        try truncate -s 0 "$e"
        try rm -f "$e"
      fi
    done < <(find . -mindepth 1 -print0)' sh "$1" || echo "the group could not reach $1"
}

# Upgraded from the layout of $1 with links planted there: twice. Nothing outside the folder
# changes, and inside only owners and modes: every entry but a link is root's and no one else
# may change it.
upgrade_over_links() {
  local folder=$1 before
  before=$(contents "$folder")
  for time in first second; do
    dpkg_ -i "$deb"
    check_targets "the $time installation over the earlier layout"
    [ "$(modes "$folder")" = "0 0 755" ] || fail "the earlier folder is $(modes "$folder") after the $time installation"
    [ "$(contents "$folder")" = "$before" ] ||
      fail "the $time installation changed the operators' entries: $(diff <(echo "$before") <(contents "$folder"))"
    check_only_root_writes
    # A link made root's would be one every run follows.
    [ -z "$(find "$folder" -type l -user 0)" ] || fail "the $time installation made links root's: $(find "$folder" -type l -user 0)"
    local changed
    changed=$(changes_by_the_group "$folder")
    [ -z "$changed" ] || fail "after the $time installation the old group could still change in $folder: $changed"
  done
  grep -q '^etiquetas:' "$root/etc/group" || fail "the upgrade took away the group etiquetas"
}

# The shared folder /var/lib/etiquetas of the group, on a workstation that had the layout before
# it: there an operator brought a Windows copy of the settings, PENDROVA.INI, beside Pendrova.ini;
# the shared layout moved the operators' files to /var/lib/etiquetas and left the copy behind.
earlier_package /usr/lib/etiquetas earlier
dpkg_ -i "$work/earlier.deb"
as_operator sh -c 'sed "s|^Path=.*\r\$|Path=$1\r|" "$1/Pendrova.ini" >"$1/PENDROVA.INI" && printf "Mx4045=5,5\r\n" >>"$1/PENDROVA.INI"' \
  sh "$old" || fail "an operator could not write the earlier layout"
earlier_package /var/lib/etiquetas shared
dpkg_ -i "$work/shared.deb"
[ "$(modes "$shared" | cut -d' ' -f3)" = 2775 ] || fail "the shared layout is $(modes "$shared")"
# An operator's settings and picture, then links in place of every entry the earlier scripts
# made or wrote: the folders the group shared, the settings, the logos and the temporary name.
as_operator sh -c 'printf "Mx4045=3,5\r\n" >>"$1/Pendrova.ini" && printf "a picture" >"$1/imagens/4700001.jpg"' sh "$shared" ||
  fail "an operator could not write the shared layout"
plant() {
  as_operator sh -c '
    folder=$1 target=$2 file=$3
    for d in tmp imagens impressos; do mv "$folder/$d" "$folder/$d.old" && ln -s "$target" "$folder/$d"; done
    for f in mervalk.jpg orvenna.jpg "PEDIDO 1400050832 FRENTE.txt"; do rm -f "$folder/$f" && ln -s "$file" "$folder/$f"; done
    ln -s "$target" "$folder/IMAGENS" && ln -s "$file" "$folder/Pendrova.ini.etiquetas-tmp" &&
      ln -s "$file" "$folder/PENDROVA.INI" && ln -s "$target" "$folder/Impressos"' sh "$1" "$target" "$work/target-file" ||
    fail "an operator could not plant links in $1"
}
# The orders folder as an operator may have spelled it, which the program reads as that folder.
as_operator sed -i "s|^Path=.*\r\$|path = \"$shared//\"\r|" "$shared/Pendrova.ini" || fail "an operator could not write the settings"
plant "$shared"
# The settings held open for writing across the upgrade, to be written when it is done.
: >"$work/holding"
chmod 666 "$work/holding"
as_operator bash -c 'exec 3>>"$1"; echo open >"$2"; while [ ! -e "$3" ]; do sleep 0.1; done; printf "Mx4045=9,9\r\n" >&3' \
  sh "$shared/Pendrova.ini" "$work/holding" "$work/upgraded" >/dev/null 2>&1 &
holder=$!
while [ ! -s "$work/holding" ]; do
  kill -0 "$holder" 2>/dev/null || fail "the operator could not open the shared settings"
  sleep 0.1
done
upgrade_over_links "$shared"
touch "$work/upgraded"
wait "$holder" || fail "the operator could not write through the file held open"
holder=
grep -q $'^Mx4045=3,5\r$' "$shared/Pendrova.ini" || fail "the operators' settings changed"
! grep -q 'Mx4045=9,9' "$shared/Pendrova.ini" || fail "an operator changed the shared settings through a file held open"

# An operator's first start, the administrator having set nothing: the shared settings with their
# margins come, and nothing a link leads to is read.
home=$work/home
folder=$home/.local/share/etiquetas
start_program 65534 "$home"
grep -q $'^Mx4045=3,5\r$' "$folder/Pendrova.ini" || fail "the calibrated margins did not carry over: $(cat -A "$folder/Pendrova.ini")"
grep -qxF "Trazido da pasta compartilhada $shared:" "$said" && grep -qxF "Pendrova.ini (configurações e margens)" "$said" ||
  fail "the first start did not say it took the shared settings: $(cat "$said")"
! grep -rqs -e 'the only line' -e 'root:x:0:0' "$folder" || fail "the first start read through a link: $(grep -rl -e 'the only line' -e 'root:x:0:0' "$folder")"
[ ! -L "$folder/mervalk.jpg" ] && cmp -s "$folder/mervalk.jpg" "$root/usr/share/etiquetas/programa/mervalk.jpg" ||
  fail "the planted logo was not replaced by the delivered one"
check_targets "the first start"
[ "$(ls -A "$old")" = PENDROVA.INI ] || fail "the earlier layouts left in $old: $(ls -A "$old")"
calibrate
check_calibrated 65530 "$work/shared-calibrated" "after the upgrade from the shared layout" "$shared/Pendrova.ini"
dpkg_ -P etiquetas
check_targets "the purge"
[ ! -e "$shared" ] || fail "the shared folder is still there after a purge"

# Purged and installed again: the administrator's settings went with the purge and the package's
# own are back, which count as none set; what the earliest layout left, its Windows settings, is
# what a new operator then gets, until the administrator puts the calibration back.
[ "$(ls -A "$old")" = PENDROVA.INI ] || fail "the purge changed what the earlier layouts left: $(ls -A "$old")"
dpkg_ -i "$deb"
check_only_root_writes
[ -z "$(changes_by_the_group "$old")" ] || fail "after a reinstall the old group could change in $old: $(changes_by_the_group "$old")"
start_program 65530 "$work/reinstalled"
grep -q $'^Mx4045=5,5\r$' "$work/reinstalled/.local/share/etiquetas/Pendrova.ini" &&
  grep -qxF "Trazido da pasta compartilhada $old:" "$said" &&
  grep -qxF "PENDROVA.INI (configurações e margens, agora Pendrova.ini)" "$said" ||
  fail "the Windows settings left in $old did not come, named: $(cat "$said")"
calibrate
check_calibrated 65530 "$work/reinstalled-calibrated" "after a purge and a reinstall" "$old/PENDROVA.INI"
dpkg_ -P etiquetas
rm -r "$old"

# The layout before it, straight (its package made above): the group wrote the executable's
# folder /usr/lib/etiquetas.
dpkg_ -i "$work/earlier.deb"
[ "$(modes "$old" | cut -d' ' -f3)" = 2775 ] || fail "the earlier layout is $(modes "$old")"
# There an operator could replace the program, and plant beside it what Qt reads and loads: a
# qt.conf (and a qt6.conf) naming her folder as Qt's, and every kind of plugin folder Qt searches,
# there and in her folder, each with a plugin that says who loaded it.
as_operator mv "$old/etiquetas" "$old/etiquetas.aside" || fail "the earlier layout kept an operator out"
as_operator sh -c 'printf "#!/bin/sh\necho not the program\n" >"$1" && chmod 755 "$1"' sh "$old/etiquetas" ||
  fail "an operator could not put a script in the earlier layout"
as_operator sh -c 'printf "Mx4045=3,5\r\n" >>"$1/Pendrova.ini"' sh "$old" || fail "an operator could not write the earlier layout"
# Its orders folder, within the test's root, as the program there read it.
as_operator sed -i "s|^Path=/usr/lib/etiquetas\r\$|Path=$old\r|" "$old/Pendrova.ini" || fail "an operator could not write the settings"
theirs=$work/theirs
mkdir "$theirs"
chown 65534:65534 "$theirs"
install -m 644 "$PLANTED/libplanted_theme.so" "$PLANTED/libplanted_platform.so" "$work/"
qt_kinds="$(ls "$(sed -n 's/^Plugins=//p' "$BUILD/app/generated/qtconf/qt.conf")" | tr '\n' ' ')platformthemes styles iconengines accessible"
as_operator sh -c '
  old=$1 theirs=$2 work=$3
  shift 3
  for folder in "$old" "$theirs"; do
    for kind; do
      mkdir -p "$folder/$kind" && cp "$work/libplanted_theme.so" "$folder/$kind/" || exit 1
    done
    cp "$work/libplanted_platform.so" "$folder/platforms/" || exit 1
  done
  printf "[Paths]\nPrefix=%s\nPlugins=%s\n" "$theirs" "$theirs" >"$old/qt.conf" && cp "$old/qt.conf" "$old/qt6.conf"' \
  sh "$old" "$theirs" "$work" $qt_kinds || fail "an operator could not plant Qt's files in the earlier layout"
plant "$old"
upgrade_over_links "$old"
[ ! -e "$old/etiquetas" ] || [ "$(head -c 4 "$old/etiquetas" | od -An -c | tr -d ' ')" != '177ELF' ] ||
  fail "the earlier executable is still there"
grep -q "^Path=$old"$'\r$' "$old/Pendrova.ini" || fail "the operators' settings changed"
# Another operator's run and root's: nothing planted is loaded or read.
start_program 65533 "$work/home2" traced
start_program 0 "$work/roothome" traced
[ ! -s "$plugin_log" ] || fail "a planted plugin was loaded: $(cat "$plugin_log")"
if command -v strace >/dev/null; then
  for user in 65533 0; do
    read=$(grep -E "(open|openat|access|faccessat2?)\((AT_FDCWD, )?\"($old/(qt6?\.conf|${qt_kinds// /|})\"|$theirs)" \
      "$work/trace-$user" || true)
    [ -z "$read" ] || fail "the run of user $user looked at what was planted: $read"
  done
fi
calibrate
check_calibrated 65530 "$work/earliest-calibrated" "after the upgrade from the earliest layout" "$old/Pendrova.ini"
# The purge keeps what the earliest layout left, as it was.
left=$(contents "$old")
dpkg_ -P etiquetas
check_targets "the purge"
[ -d "$old" ] && [ "$(contents "$old")" = "$left" ] || fail "the purge took what the earliest layout left: $(ls -A "$old" 2>&1)"
# Installed again over it: only root can change anything there, and the calibration put back
# wins over the settings left there.
dpkg_ -i "$deb"
check_only_root_writes
calibrate
check_calibrated 65530 "$work/earliest-reinstalled" "after a purge and a reinstall over the earliest layout's files" "$old/Pendrova.ini"
echo "ok"
