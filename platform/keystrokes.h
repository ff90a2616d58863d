#pragma once

#include <QString>

// Keystrokes queued to the active window ("{tab}", "+{tab}"); they take effect after the key
// being handled now has reached its control.
class Keystrokes {
public:
    virtual ~Keystrokes() = default;
    virtual void send(const QString& keys) = 0;
};
