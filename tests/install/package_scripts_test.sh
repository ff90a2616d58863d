#!/usr/bin/env bash
# The package's maintainer scripts, run by dpkg itself on a root of the test's own (dpkg --root,
# the scripts run without a chroot with DPKG_ROOT set): the installation makes the operators'
# group and lays out the program's folder for it to write, while the executable lies where the
# group cannot change it; installing again, as an upgrade does, keeps what the operators wrote
# there, in whatever letter case its folders are named; removing takes the program and keeps
# their files; purging takes those too. Then the package of the earlier layout (the group wrote
# the executable's folder) is installed and upgraded to this one: every operator's file moves to
# the new folder byte for byte, and the operators can no longer replace the program.
set -euo pipefail
CMAKE=$1
BUILD=$2
SOURCE=$3
[ "$(id -u)" -eq 0 ] || { echo "skipped: dpkg installs into another root only as root"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # the operator below reaches the root
fail() { echo "FAILED: $*"; exit 1; }
deb=$(CMAKE=$CMAKE "$SOURCE/packaging/make-deb.sh" "$BUILD" "$work") || fail "make-deb.sh failed"

root=$work/root
folder=$root/var/lib/etiquetas
program=$root/usr/lib/etiquetas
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
# every file of the program's folder, with its checksum
operator_files() { (cd "$folder" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum); }
# A command run as an operator: nobody, with the group etiquetas of the test's root.
as_operator() { setpriv --reuid=65534 --regid=65534 --groups="$gid" "$@" 2>/dev/null; }
# The operators write their folder, and can neither rename nor replace what the package runs.
check_operator() {
  as_operator touch "$folder/.an-operator-writes-here" || fail "an operator cannot write $folder"
  rm "$folder/.an-operator-writes-here"
  local p
  for p in "$program/etiquetas" "$program/qrlumo.jar" "$root/usr/bin/etiquetas" "$root/usr/share/etiquetas/qrlumo.jar"; do
    [ -e "$p" ] || fail "$p is not installed"
    ! as_operator mv "$p" "$p.aside" || fail "an operator renamed $p"
    ! as_operator ln -s /bin/false "$p.new" || fail "an operator made a file beside $p"
  done
  [ -z "$(find "$program" "$root/usr/bin/etiquetas" "$root/usr/share/etiquetas" ! -type l -perm /022)" ] ||
    fail "others than root may write: $(find "$program" "$root/usr/share/etiquetas" ! -type l -perm /022)"
}

dpkg_ -i "$deb"
gid=$(sed -n 's/^etiquetas:[^:]*:\([0-9]*\):.*/\1/p' "$root/etc/group")
[ -n "$gid" ] || fail "no group etiquetas: $(cat "$root/etc/group")"
for d in "$folder" "$folder/tmp" "$folder/impressos" "$folder/imagens"; do
  [ "$(modes "$d")" = "0 $gid 2775" ] || fail "$d is $(modes "$d"), not the group's to write"
done
for f in Pendrova.ini mervalk.jpg orvenna.jpg imagens/4501237.jpg "PEDIDO 1400050831 FRENTE.txt"; do
  [ "$(modes "$folder/$f")" = "0 $gid 664" ] || fail "$f is $(modes "$folder/$f")"
done
cmp -s "$folder/Pendrova.ini" "$root/usr/share/etiquetas/programa/Pendrova.ini" || fail "Pendrova.ini is not the template's"
[ -x "$program/etiquetas" ] && [ -x "$root/usr/bin/etiquetas" ] || fail "the program is not installed"
[ "$(modes "$program")" = "0 0 755" ] || fail "the executable's folder is $(modes "$program")"
[ "$(ls -A "$program" | tr '\n' ' ')" = "etiquetas qrlumo.jar " ] || fail "the executable's folder holds $(ls -A "$program")"
check_operator

# What the operators and their administrator make of the folder.
printf '[Impressora]\r\nPath=/srv/pedidos\r\n' >"$folder/Pendrova.ini"
mv "$folder/Pendrova.ini" "$folder/PENDROVA.INI"
printf 'their logo' >"$folder/orvenna.jpg"
printf 'a printed file' >"$folder/impressos/etiquetas-20261212-090000-001.pdf"
printf 'a QR request' >"$folder/tmp/qr.xml"
printf 'a picture' >"$folder/imagens/4700001.jpg"
rm "$folder/PEDIDO 1400050832 FRENTE.txt"
# Folders brought from Windows in capitals: the program reads them, so they are the ones kept.
mv "$folder/imagens" "$folder/IMAGENS"
mv "$folder/tmp" "$folder/TMP"
mv "$folder/impressos" "$folder/Impressos"
kept=$(operator_files)

# Installed again over them, as an upgrade is: the folder keeps them, and what it lacks comes back.
dpkg_ -i "$deb"
[ "$(operator_files | grep -v 'PEDIDO 1400050832 FRENTE.txt')" = "$kept" ] || fail "the installation changed the operators' files"
[ -f "$folder/PEDIDO 1400050832 FRENTE.txt" ] || fail "a deleted demo order was not laid out again"
[ ! -e "$folder/Pendrova.ini" ] || fail "a Pendrova.ini was put beside PENDROVA.INI"
for made in imagens tmp impressos; do
  [ ! -e "$folder/$made" ] || fail "\"$made\" was made beside $(cd "$folder" && ls -d */ | tr '\n' ' ')"
done
[ "$(modes "$folder/IMAGENS")" = "0 $gid 2775" ] || fail "IMAGENS is $(modes "$folder/IMAGENS"), not the group's to write"
[ "$(modes "$folder")" = "0 $gid 2775" ] || fail "the program folder is $(modes "$folder") after installing again"
[ "$(grep -c '^etiquetas:' "$root/etc/group")" -eq 1 ] || fail "the group was made twice"

# Removed: the program goes, the operators' files stay.
kept=$(operator_files)
dpkg_ -r etiquetas
for p in usr/lib/etiquetas usr/bin/etiquetas usr/share/etiquetas \
  usr/share/applications/etiquetas.desktop usr/share/icons/hicolor/48x48/apps/etiquetas.png; do
  [ ! -e "$root/$p" ] && [ ! -L "$root/$p" ] || fail "$p is still there after a removal"
done
[ "$(operator_files)" = "$kept" ] || fail "the removal changed the operators' files"

# Purged: the folder goes with them, and its recorded permissions.
dpkg_ -P etiquetas
[ ! -e "$folder" ] || fail "the program folder is still there after a purge"
[ -z "$(dpkg-statoverride --root "$root" --list)" ] || fail "the folder's override is still recorded"

# The package of the earlier layout: this package's files, with the executable's folder as the
# operators' folder, its link in bin and the earlier maintainer scripts; of a lower version.
earlier=$work/earlier
dpkg-deb -R "$deb" "$earlier"
rm -r "$earlier/var" "$earlier/DEBIAN/preinst" "$earlier/DEBIAN/md5sums"
ln -sf ../lib/etiquetas/etiquetas "$earlier/usr/bin/etiquetas"
cp "$SOURCE/tests/install/earlier/postinst" "$SOURCE/tests/install/earlier/postrm" "$earlier/DEBIAN/"
sed -i 's|^Path=/var/lib/etiquetas|Path=/usr/lib/etiquetas|' "$earlier/usr/share/etiquetas/programa/Pendrova.ini"
sed -i 's/^Version: .*/&~earlier/' "$earlier/DEBIAN/control"
dpkg-deb --root-owner-group -b "$earlier" "$work/earlier.deb" >"$work/log" 2>&1 || { cat "$work/log"; fail "no earlier package"; }
dpkg_ -i "$work/earlier.deb"
[ "$(modes "$program")" = "0 $gid 2775" ] || fail "the earlier layout is not the group's to write: $(modes "$program")"
# There an operator could replace the program: the check below can tell.
as_operator mv "$program/etiquetas" "$program/etiquetas.aside" || fail "the earlier layout kept an operator out"
as_operator sh -c 'printf "#!/bin/sh\necho not the program\n" >"$1" && chmod 755 "$1"' sh "$program/etiquetas" ||
  fail "an operator could not put a script in the earlier layout"

# What the operators made of it: settings with margins of their own, pictures in IMAGENS, printed
# files, a folder and a hidden file of their own.
printf 'Mx4045=3,5\r\n' >>"$program/Pendrova.ini"
mv "$program/imagens" "$program/IMAGENS"
printf 'a picture' >"$program/IMAGENS/4700001.jpg"
mv "$program/impressos" "$program/IMPRESSOS"
printf 'a printed file' >"$program/IMPRESSOS/etiquetas-20261212-090000-001.pdf"
mv "$program/tmp" "$program/TMP"
mkdir "$program/pedidos antigos"
printf 'an order' >"$program/pedidos antigos/PEDIDO 1300000001 FRENTE.txt"
printf 'a note' >"$program/.lembrete"
chmod 600 "$program/.lembrete"
cp "$program/Pendrova.ini" "$work/earlier-settings"
# every entry the operators have, with its owner, mode and checksum: all but the package's own
# executable and link, the settings apart
entries() {
  local mine=(! -path ./Pendrova.ini ! -path ./etiquetas ! -path ./qrlumo.jar)
  (cd "$1" && find . -mindepth 1 "${mine[@]}" -printf '%P %U %G %m %y\n' | LC_ALL=C sort &&
    find . -type f "${mine[@]}" -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
before=$(entries "$program")
settings_mode=$(modes "$program/Pendrova.ini")
# A copy of the Windows folder's settings beside the ones the program read and wrote: those are
# the ones that move, whatever order the folder lists them in.
printf '[Impressora]\r\nPath=C:\\Etiquetas\r\n' >"$program/PENDROVA.INI"

dpkg_ -i "$deb"
[ -f "$program/PENDROVA.INI" ] || fail "the Windows copy of the settings moved in place of Pendrova.ini"
rm "$program/PENDROVA.INI"
[ "$(entries "$folder")" = "$before" ] || fail "the upgrade did not keep the operators' files: $(diff <(echo "$before") <(entries "$folder"))"
# The settings keep every byte but the orders folder, which named the earlier folder.
cmp -s <(sed 's|^Path=/usr/lib/etiquetas\r$|Path=/var/lib/etiquetas\r|' "$work/earlier-settings") "$folder/Pendrova.ini" ||
  fail "the settings changed otherwise than their orders folder: $(diff <(cat -A "$work/earlier-settings") <(cat -A "$folder/Pendrova.ini"))"
grep -q $'^Path=/var/lib/etiquetas\r$' "$folder/Pendrova.ini" || fail "the orders folder still names the earlier folder"
[ "$(modes "$folder/Pendrova.ini")" = "$settings_mode" ] || fail "the settings are $(modes "$folder/Pendrova.ini"), not $settings_mode"
for made in imagens tmp impressos; do
  [ ! -e "$folder/$made" ] || fail "the upgrade made \"$made\" beside the operators' folder of that name"
done
[ "$(ls -A "$program" | tr '\n' ' ')" = "etiquetas qrlumo.jar " ] || fail "the executable's folder holds $(ls -A "$program")"
[ "$(head -c 4 "$program/etiquetas" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "the operator's script is still the program"
[ "$(modes "$program")" = "0 0 755" ] || fail "the executable's folder is $(modes "$program") after the upgrade"
[ "$(modes "$folder")" = "0 $gid 2775" ] || fail "the operators' folder is $(modes "$folder") after the upgrade"
[ "$(dpkg-statoverride --root "$root" --list | cut -d' ' -f4)" = /var/lib/etiquetas ] ||
  fail "the overrides after the upgrade: $(dpkg-statoverride --root "$root" --list)"
check_operator
echo "ok"
