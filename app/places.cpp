#include "app/places.h"

#include <QDir>

ProgramPlaces programPlaces(const QStringList& arguments, const QString& executableFolder)
{
    const QString option = QStringLiteral("--pasta");
    QString named;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            named = arguments[++i];
        else if (arguments[i].startsWith(option + u'='))
            named = arguments[i].mid(option.size() + 1);
    }
    const QString executable = QDir::cleanPath(QDir(executableFolder).absolutePath());
    const QString folder = named.isEmpty() ? executable : QDir::cleanPath(QDir(named).absolutePath());
    const QString jar = QStringLiteral("qrlumo.jar");
    return {folder, folder == executable ? jar : executable + u'/' + jar};
}
