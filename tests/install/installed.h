#pragma once

#include <QString>
#include <QStringList>

// What the tests of an installed program share: commands run to their end, the menu entry's
// command, and the program as an operator runs it from there in the test's X session.
namespace installed {

// Runs a command to its end, waiting up to ms; its exit code (-1 when it did not end normally),
// and its output with the errors in output.
int runCommand(const QString& program, const QStringList& arguments, QString* output, int ms = 300000);
// The command in a desktop entry's Exec key, as written there.
QString execOf(const QString& desktopFile);

// The text of the settings file in the program folder; empty when there is none.
QString settingsText(const QString& folder);
// The PDF files in a folder, by name.
QStringList pdfsIn(const QString& folder);

// Starts command (the menu entry's) from an empty folder elsewhere, on a machine where no print
// server answers, answers the start's messages with Enter, loads the demo order 1400050831 by
// typing it, prints it to the PDF printer with Alt+I and ends the program with Alt+S. Checks
// that the labels of the order's first item landed in folder/impressos, one PDF, their texts,
// pages and symbols as zxing-cpp decodes them. Fails the test (fatally) where a step does not
// happen.
void printTheDemo(const QString& command, const QString& folder);

}  // namespace installed
