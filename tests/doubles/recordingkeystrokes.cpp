/*
 * Appends each key string to sent, keeping call order.
 */
#include "tests/doubles/recordingkeystrokes.h"

void RecordingKeystrokes::send(const QString& keys) { sent << keys; }
