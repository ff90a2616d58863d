#pragma once

#include "platform/keystrokes.h"

#include <QString>
#include <QStringList>

// Keystrokes for tests: kept in order, sent nowhere.
class RecordingKeystrokes : public Keystrokes {
public:
    void send(const QString& keys) override;
    QStringList sent;
};
