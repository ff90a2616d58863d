#pragma once

#include <QString>

// What another operator sharing a folder could plant there: made by root and handed to the user
// nobody. Each answers an empty text when done, else why not (a run without root cannot give a
// file away), for the test to skip with.
QString plantForeignLink(const QString& target, const QString& link);
QString giveToAnotherUser(const QString& path);

// A file of the runner's own, such as the one another operator aims a link at; false when it
// could not be written whole.
bool writeOwnFile(const QString& path, const QByteArray& bytes);
