# Runs at install time (see Install.cmake): the demo files and the folders the program writes into.

# The prefix as the installed program will see it; DESTDIR only moves where the files go.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(root "$ENV{DESTDIR}${prefix}")

message(STATUS "Laying out the program folder: ${root}/${ETIQUETAS_INSTALL_FOLDER}")
set(SRC "${ETIQUETAS_SOURCE_DIR}/demo")
set(DST "${root}/${ETIQUETAS_INSTALL_FOLDER}")
set(FOLDER "${prefix}/${ETIQUETAS_INSTALL_FOLDER}")
set(JAVA_DIR "${ETIQUETAS_JAVA_DIR}")
include("${ETIQUETAS_SOURCE_DIR}/cmake/CopyDemo.cmake")
# Made now, so that an administrator's permissions on the folder cover them from the start: the
# program would otherwise make them at its first start and print with the runner's permissions.
# One already there in other letters (IMPRESSOS brought from Windows) is the one the program uses.
foreach(made tmp impressos imagens)
  named_in_any_case("${DST}" ${made} there)
  if(NOT there)
    file(MAKE_DIRECTORY "${DST}/${made}")
  endif()
endforeach()
