# cmake --install <build> --prefix DIR lays out the program to run from DIR:
#   DIR/lib/etiquetas/    the program folder: the executable, the QR generator qrlumo.jar, the
#                         settings file Pendrova.ini, the logos, imagens/, tmp/, impressos/ and
#                         the demo order files. The program reads and writes here (it takes the
#                         executable's folder as its own), so the operators' group must be let to
#                         write it.
#   DIR/bin/etiquetas     a link to the executable
#   DIR/share/applications/etiquetas.desktop, DIR/share/icons/hicolor/16x16/apps/etiquetas.png
# Installing again keeps every file the program folder already holds (settings, margins, printed
# files) and replaces only the executable and the QR generator.
set(ETIQUETAS_INSTALL_FOLDER lib/etiquetas)

install(TARGETS etiquetas RUNTIME DESTINATION ${ETIQUETAS_INSTALL_FOLDER})
if(TARGET qrlumo)
  include(UseJava)
  install_jar(qrlumo DESTINATION ${ETIQUETAS_INSTALL_FOLDER})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/app/images/printer.png DESTINATION share/icons/hicolor/16x16/apps
        RENAME etiquetas.png)
install(CODE "
  set(ETIQUETAS_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(ETIQUETAS_INSTALL_FOLDER \"${ETIQUETAS_INSTALL_FOLDER}\")
  set(ETIQUETAS_JAVA_DIR \"${ETIQUETAS_JAVA_DIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallProgramFolder.cmake\")
")
