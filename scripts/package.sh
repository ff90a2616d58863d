#!/usr/bin/env bash
# Installs what is missing, builds the program and its QR generator and makes the Debian package
# build/etiquetas_<version>_<architecture>.deb, for `apt install ./etiquetas_..._amd64.deb` on a
# workstation (see docs/installation.md).
source "$(dirname "$0")/common.sh"
install_missing
build etiquetas qrlumo
deb=$("$ROOT/packaging/make-deb.sh" "$BUILD" "$BUILD")
echo "The package is $deb"
