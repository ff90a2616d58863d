# cmake --install <build> --prefix DIR lays out the program to run from DIR:
#   DIR/lib/etiquetas/    the program folder: the executable, the QR generator qrlumo.jar, the
#                         settings file Pendrova.ini, the logos, imagens/, tmp/, impressos/ and
#                         the demo order files. The program reads and writes here (it takes the
#                         executable's folder as its own), so the operators' group must be let to
#                         write it.
#   DIR/bin/etiquetas     a link to the executable
#   DIR/share/applications/etiquetas.desktop, its icon in DIR/share/icons/hicolor (16 to 256
#                         pixels and scalable)
# Installing again keeps every file the program folder already holds (settings, margins, printed
# files) and replaces only the executable and the QR generator.
#
# The install is cut in components: "program" (the executable, the link, the menu entry and its
# icon) and "folder" (the QR generator and the demo program folder) make up cmake --install; the
# Debian package (packaging/make-deb.sh) takes "program" and "deb", which is installed only when
# named: the QR generator under share, the demo program folder as a template each operator's
# first start copies from, and the manual page. The package moves the program folder (the
# executable and the QR generator's link) to libexec/etiquetas.
set(ETIQUETAS_INSTALL_FOLDER lib/etiquetas)

install(TARGETS etiquetas RUNTIME DESTINATION ${ETIQUETAS_INSTALL_FOLDER} COMPONENT program)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/app/images/icons/etiquetas-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME etiquetas.png COMPONENT program)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/app/images/icons/etiquetas.svg DESTINATION share/icons/hicolor/scalable/apps
        COMPONENT program)
install(CODE "
  set(ETIQUETAS_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(ETIQUETAS_INSTALL_FOLDER \"${ETIQUETAS_INSTALL_FOLDER}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallLauncher.cmake\")
" COMPONENT program)

if(TARGET qrlumo)
  include(UseJava)
  install_jar(qrlumo DESTINATION ${ETIQUETAS_INSTALL_FOLDER} COMPONENT folder)
endif()
install(CODE "
  set(ETIQUETAS_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(ETIQUETAS_INSTALL_FOLDER \"${ETIQUETAS_INSTALL_FOLDER}\")
  set(ETIQUETAS_JAVA_DIR \"${ETIQUETAS_JAVA_DIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallProgramFolder.cmake\")
" COMPONENT folder)

# The package's share: a jar belongs under share, and the program folder names it by a link.
if(TARGET qrlumo)
  get_target_property(qrlumo_jar qrlumo JAR_FILE)
  install(FILES ${qrlumo_jar} DESTINATION share/etiquetas COMPONENT deb EXCLUDE_FROM_ALL)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/etiquetas.1 DESTINATION share/man/man1 COMPONENT deb EXCLUDE_FROM_ALL)
install(CODE "
  set(ETIQUETAS_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(ETIQUETAS_INSTALL_FOLDER \"${ETIQUETAS_INSTALL_FOLDER}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallPackageShare.cmake\")
" COMPONENT deb EXCLUDE_FROM_ALL)
