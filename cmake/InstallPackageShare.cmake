# Runs at install time for the Debian package (see Install.cmake): the demo program folder as a
# template under share/etiquetas/programa, from which the package's postinst lays out what the
# program's folder /var/lib/etiquetas lacks, and the link beside the executable to the QR
# generator under share. The template's settings name that folder and /usr/bin, where Debian's
# Java runtime puts java, whatever the building machine has.

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(root "$ENV{DESTDIR}${prefix}")

set(SRC "${ETIQUETAS_SOURCE_DIR}/demo")
set(DST "${root}/share/etiquetas/programa")
message(STATUS "Installing: ${DST}")
set(FOLDER /var/lib/etiquetas)
set(JAVA_DIR /usr/bin)
include("${ETIQUETAS_SOURCE_DIR}/cmake/CopyDemo.cmake")

message(STATUS "Installing: ${root}/${ETIQUETAS_INSTALL_FOLDER}/qrlumo.jar -> ../../share/etiquetas/qrlumo.jar")
file(MAKE_DIRECTORY "${root}/${ETIQUETAS_INSTALL_FOLDER}")
file(CREATE_LINK "../../share/etiquetas/qrlumo.jar" "${root}/${ETIQUETAS_INSTALL_FOLDER}/qrlumo.jar" SYMBOLIC)
