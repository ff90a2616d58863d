# Runs at install time for the Debian package (see Install.cmake): the demo program folder as a
# template under share/etiquetas/programa, from which each operator's first start lays out what
# their own folder lacks, and the link beside the executable to the QR generator under share.
# The template's settings name /usr/bin as the Java folder, where Debian's Java runtime puts java,
# whatever the building machine has, and no orders folder; packaging/make-deb.sh makes them the
# workstation's settings in /etc/etiquetas.

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(root "$ENV{DESTDIR}${prefix}")

set(SRC "${ETIQUETAS_SOURCE_DIR}/demo")
set(DST "${root}/share/etiquetas/programa")
message(STATUS "Installing: ${DST}")
# No orders folder: each operator's first start names the operator's own.
set(NO_PATH TRUE)
set(JAVA_DIR /usr/bin)
include("${ETIQUETAS_SOURCE_DIR}/cmake/CopyDemo.cmake")

message(STATUS "Installing: ${root}/${ETIQUETAS_INSTALL_FOLDER}/qrlumo.jar -> ../../share/etiquetas/qrlumo.jar")
file(MAKE_DIRECTORY "${root}/${ETIQUETAS_INSTALL_FOLDER}")
file(CREATE_LINK "../../share/etiquetas/qrlumo.jar" "${root}/${ETIQUETAS_INSTALL_FOLDER}/qrlumo.jar" SYMBOLIC)
