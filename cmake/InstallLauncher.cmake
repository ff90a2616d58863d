# Runs at install time (see Install.cmake): the link in bin and the desktop entry, which names the
# installed prefix.

# The prefix as the installed program will see it; DESTDIR only moves where the files go.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(root "$ENV{DESTDIR}${prefix}")

message(STATUS "Installing: ${root}/bin/etiquetas -> ../${ETIQUETAS_INSTALL_FOLDER}/etiquetas")
file(MAKE_DIRECTORY "${root}/bin")
file(CREATE_LINK "../${ETIQUETAS_INSTALL_FOLDER}/etiquetas" "${root}/bin/etiquetas" SYMBOLIC)

# The command, quoted as the desktop entry format asks of a path with blanks or its reserved
# signs, and then escaped as every string value of the file is.
set(command "${prefix}/bin/etiquetas")
if(command MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" command "${command}")
  set(command "\"${command}\"")
endif()
string(REPLACE "\\" "\\\\" ETIQUETAS_EXEC "${command}")
string(REPLACE "%" "%%" ETIQUETAS_EXEC "${ETIQUETAS_EXEC}")
message(STATUS "Installing: ${root}/share/applications/etiquetas.desktop")
configure_file("${ETIQUETAS_SOURCE_DIR}/app/etiquetas.desktop.in" "${root}/share/applications/etiquetas.desktop" @ONLY)
