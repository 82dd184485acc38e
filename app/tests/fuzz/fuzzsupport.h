// Shared by the program's libFuzzer targets: scratch files, the application
// object and the seed mode.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// A scratch file of this process, named with the suffix: in $FERVISTA_FUZZ_DIR,
// else in /dev/shm when writable, else in /tmp.
QString scratchPath(const QString &suffix);
bool writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);

// The input as a QByteArray without a copy (valid during the call).
inline QByteArray input(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

// A QGuiApplication on the offscreen platform, made once.
void ensureApplication();

// Seed mode: when $FERVISTA_FUZZ_SEEDS names a folder, make(source, seeds)
// writes the target's seeds there and the process ends. $FERVISTA_FUZZ_SEED_SOURCE
// names a folder of files made by the project's tools (empty when not set).
using SeedMaker = bool (*)(const QString &source, const QString &seeds);
void makeSeedsIfAsked(SeedMaker make);
bool writeSeed(const QString &seeds, const QString &name, const QByteArray &bytes);
// A seed maker that takes every file of the source folder as it is.
bool copySources(const QString &source, const QString &seeds);
// Writes what part() takes out of each file of the source folder (nothing when
// it gives an empty array), named after the file; false when none gave anything.
bool seedsFromSources(const QString &source, const QString &seeds,
                      QByteArray (*part)(const QString &path));

} // namespace fuzz
