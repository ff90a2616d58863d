// Planted as a platform theme: Qt loads one by a key its platform asks for while the application
// object is made (the keys cover what the X11 and offscreen platforms ask).
#include "planted.h"

#include <QObject>

class PlantedTheme : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "theme.json")
};

#include "theme.moc"
