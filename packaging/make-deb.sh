#!/usr/bin/env bash
# Makes the Debian package of a build: make-deb.sh BUILD OUTDIR writes
# OUTDIR/etiquetas_<version>_<architecture>.deb and prints its path. The build must hold the
# program and the QR generator (targets etiquetas, qrlumo). Needs dpkg-dev (dpkg-shlibdeps); no
# root, the files belong to root in the package all the same.
# CMAKE names the cmake to install with; MAINTAINER the package's maintainer; SOURCE_DATE_EPOCH
# the date of its changelog entry.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD=$(cd "$1" && pwd)
OUT=$2
CMAKE=${CMAKE:-cmake}
MAINTAINER=${MAINTAINER:-"Etiquetas <etiquetas@example.com>"}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$version" ] || { echo "No program version in $BUILD/CMakeCache.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
for component in program deb; do
  DESTDIR=$root "$CMAKE" --install "$BUILD" --prefix /usr --component "$component" --strip >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
done
# The program goes in a folder of its own that no earlier layout of the package had: the operators
# could write /usr/lib/etiquetas, and what they left there stays (the upgrade makes it root's).
# The QR generator's link names it from the same depth.
mkdir "$root/usr/libexec"
mv "$root/usr/lib/etiquetas" "$root/usr/libexec/etiquetas"
rmdir --ignore-fail-on-non-empty "$root/usr/lib"
# cmake's --strip leaves the sections Debian's own packaging tools take out as well.
strip --remove-section=.comment --remove-section=.note "$root/usr/libexec/etiquetas/etiquetas"
[ -L "$root/usr/libexec/etiquetas/qrlumo.jar" ] && [ -f "$root/usr/share/etiquetas/qrlumo.jar" ] ||
  { echo "The build has no qrlumo.jar: build the target qrlumo (needs default-jdk-headless)" >&2; exit 1; }
# The command starts the program on the operator's own folder, which its first start lays out.
rm "$root/usr/bin/etiquetas"
install -m 0755 "$HERE/launcher.sh" "$root/usr/bin/etiquetas"
# The workstation's settings are the administrator's, a conffile: the template's, with no orders
# folder named, which each operator's first start reads as the operator's own folder.
mkdir -p "$root/etc/etiquetas"
mv "$root/usr/share/etiquetas/programa/Pendrova.ini" "$root/etc/etiquetas/Pendrova.ini"

doc=$root/usr/share/doc/etiquetas
mkdir -p "$doc"
cp "$HERE/copyright" "$doc/copyright"
# The guides, for the workstation that has no source; the manual page names them.
cp "$HERE/../docs/operator-guide.md" "$HERE/../docs/installation.md" "$HERE/../docs/troubleshooting.md" "$doc/"
mkdir -p "$doc/images"
cp "$HERE/../docs/images/"*.png "$doc/images/"
date=$(date -R -u -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}")
cat >"$doc/changelog" <<END
etiquetas ($version) unstable; urgency=medium

  * The program as built from its source, version $version.

 -- $MAINTAINER  $date
END
gzip -9n "$doc/changelog" "$root/usr/share/man/man1/etiquetas.1"
chmod -R u+rwX,go+rX,go-w "$root"

# The shared libraries the executable links, as dpkg-shlibdeps names their packages; it reads
# the package's name from a control file of its own.
mkdir -p "$work/shlibs/debian"
printf 'Source: etiquetas\n\nPackage: etiquetas\nArchitecture: any\n' >"$work/shlibs/debian/control"
shlibs=$(cd "$work/shlibs" && dpkg-shlibdeps -O "$root/usr/libexec/etiquetas/etiquetas" 2>"$work/log" |
  sed -n 's/^shlibs:Depends=//p') || { cat "$work/log" >&2; exit 1; }
[ -n "$shlibs" ] || { cat "$work/log" >&2; exit 1; }

size=$(du -sk "$root" | cut -f1)
mkdir "$root/DEBIAN"
cat >"$root/DEBIAN/control" <<END
Package: etiquetas
Version: $version
Architecture: $arch
Maintainer: $MAINTAINER
Installed-Size: $size
Depends: $shlibs, qt6-translations-l10n, default-jre-headless | java17-runtime-headless, libzxing-core-java, fonts-liberation, fonts-crosextra-carlito
Section: misc
Priority: optional
Description: prints product labels for a footwear distributor's orders
 The window "Etiquetas Orvenna" loads an order from the order files of the
 distributor's system and prints its box-front, carton, accessory and
 hidden labels, with EAN-13 symbols, brand logos and QR images, on a CUPS
 queue or to PDF files.
 .
 Each user runs it on a folder of their own, ~/.local/share/etiquetas,
 laid out at their first start from the workstation's settings in
 /etc/etiquetas; the program itself lies in /usr/libexec/etiquetas,
 which only root may change.
END
(cd "$root" && find . -path ./DEBIAN -prune -o -path ./etc -prune -o -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 md5sum) \
  >"$root/DEBIAN/md5sums"
echo /etc/etiquetas/Pendrova.ini >"$root/DEBIAN/conffiles"
install -m 0755 "$HERE/preinst" "$HERE/postrm" "$root/DEBIAN/"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums" "$root/DEBIAN/conffiles"

mkdir -p "$OUT"
deb=$(cd "$OUT" && pwd)/etiquetas_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
echo "$deb"
