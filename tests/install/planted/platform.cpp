// Planted as a platform: loaded when a qt.conf names its folder as Qt's plugin folder.
#include "planted.h"

#include <QObject>

class PlantedPlatform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "platform.json")
};

#include "platform.moc"
