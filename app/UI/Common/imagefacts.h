#pragma once

#include <QDateTime>
#include <QString>

// The facts of an image file that only the file holds: capture time, camera
// model and important level. They are read through an image of their own, so
// an image that a page holds open in the registry is never touched, and kept
// by path: a later read of a file whose modification time and size are
// unchanged reads nothing.
struct ImageFacts
{
    bool read = false; // false: the parameters could not be read
    QDateTime shootTime; // invalid when the stored date and time are none
    QString deviceModel;
    int importantLevel = -1;
};

namespace ImageFactsReader {

// The facts of the file at path; safe on any thread.
ImageFacts factsOf(const QString &path);
// Forgets every kept fact.
void clearCache();

} // namespace ImageFactsReader
