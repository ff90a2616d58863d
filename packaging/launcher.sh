#!/bin/sh
# The command etiquetas of the Debian package: the program, in a folder only root may change and no
# earlier layout of the package had, started on the operator's own folder ($XDG_DATA_HOME/etiquetas, ~/.local/share/etiquetas by default).
# Its first start lays that folder out from the delivered program folder, the workstation's
# settings and the shared folder of an earlier layout of the package. "--pasta <folder>" given
# to the command names another folder.
exec /usr/libexec/etiquetas/etiquetas --pasta-pessoal --modelo /usr/share/etiquetas/programa \
	--padroes /etc/etiquetas/Pendrova.ini --anterior /var/lib/etiquetas --anterior /usr/lib/etiquetas "$@"
