#!/usr/bin/env bash
# The package's maintainer scripts, run by dpkg itself on a root of the test's own (dpkg --root,
# the scripts run without a chroot with DPKG_ROOT set): the installation makes the operators'
# group and lays out the program folder for it to write; installing again, as an upgrade does,
# keeps what the operators wrote there; removing takes the program and keeps their files;
# purging takes those too.
set -euo pipefail
CMAKE=$1
BUILD=$2
SOURCE=$3
[ "$(id -u)" -eq 0 ] || { echo "skipped: dpkg installs into another root only as root"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
deb=$(CMAKE=$CMAKE "$SOURCE/packaging/make-deb.sh" "$BUILD" "$work") || fail "make-deb.sh failed"

root=$work/root
folder=$root/usr/lib/etiquetas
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
# every file of the program folder but the package's own, with its checksum
operator_files() { (cd "$folder" && find . -type f ! -path ./etiquetas -print0 | LC_ALL=C sort -z | xargs -0 md5sum); }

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
[ -x "$folder/etiquetas" ] && [ -L "$root/usr/bin/etiquetas" ] || fail "the program is not installed"

# What the operators and their administrator make of the folder.
printf '[Impressora]\r\nPath=/srv/pedidos\r\n' >"$folder/Pendrova.ini"
mv "$folder/Pendrova.ini" "$folder/PENDROVA.INI"
printf 'their logo' >"$folder/orvenna.jpg"
printf 'a printed file' >"$folder/impressos/etiquetas-20261212-090000-001.pdf"
printf 'a QR request' >"$folder/tmp/qr.xml"
printf 'a picture' >"$folder/imagens/4700001.jpg"
rm "$folder/PEDIDO 1400050832 FRENTE.txt"
kept=$(operator_files)

# Installed again over them, as an upgrade is: the folder keeps them, and what it lacks comes back.
dpkg_ -i "$deb"
[ "$(operator_files | grep -v 'PEDIDO 1400050832 FRENTE.txt')" = "$kept" ] || fail "the installation changed the operators' files"
[ -f "$folder/PEDIDO 1400050832 FRENTE.txt" ] || fail "a deleted demo order was not laid out again"
[ ! -e "$folder/Pendrova.ini" ] || fail "a Pendrova.ini was put beside PENDROVA.INI"
[ "$(modes "$folder")" = "0 $gid 2775" ] || fail "the program folder is $(modes "$folder") after installing again"
[ "$(grep -c '^etiquetas:' "$root/etc/group")" -eq 1 ] || fail "the group was made twice"

# Removed: the program goes, the operators' files stay.
kept=$(operator_files)
dpkg_ -r etiquetas
for p in usr/lib/etiquetas/etiquetas usr/lib/etiquetas/qrlumo.jar usr/bin/etiquetas usr/share/etiquetas \
  usr/share/applications/etiquetas.desktop usr/share/icons/hicolor/48x48/apps/etiquetas.png; do
  [ ! -e "$root/$p" ] && [ ! -L "$root/$p" ] || fail "$p is still there after a removal"
done
[ "$(operator_files)" = "$kept" ] || fail "the removal changed the operators' files"

# Purged: the folder goes with them, and its recorded permissions.
dpkg_ -P etiquetas
[ ! -e "$folder" ] || fail "the program folder is still there after a purge"
[ -z "$(dpkg-statoverride --root "$root" --list)" ] || fail "the folder's override is still recorded"
echo "ok"
