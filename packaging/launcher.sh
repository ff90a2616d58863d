#!/bin/sh
# The command etiquetas of the Debian package: the program, which lies where the operators cannot
# change it, started on the folder the operators' group writes.
exec /usr/lib/etiquetas/etiquetas --pasta /var/lib/etiquetas "$@"
