/*
 * Gives the fuzz targets their scratch files, Qt application and seed mode. makeSeedsIfAsked
 * either returns at once or runs the target's seed maker and ends the process, so code after it
 * runs only when fuzzing. Seed makers store their results through writeSeed, directly or by way of
 * the two helpers that walk a source folder.
 */
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

QString scratchPath(const QString &suffix)
{
    QString dir = qEnvironmentVariable("FERVISTA_FUZZ_DIR");
    if (dir.isEmpty())
        dir = access("/dev/shm", W_OK) == 0 ? QStringLiteral("/dev/shm") : QStringLiteral("/tmp");
    // The process id keeps fuzzers running side by side out of each other's files.
    return QStringLiteral("%1/fervista-fuzz-%2%3").arg(dir).arg(getpid()).arg(suffix);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these must be
    // static.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

void makeSeedsIfAsked(SeedMaker make)
{
    const QString seeds = qEnvironmentVariable("FERVISTA_FUZZ_SEEDS");
    if (seeds.isEmpty())
        return;
    const bool ok = QDir().mkpath(seeds)
                    && make(qEnvironmentVariable("FERVISTA_FUZZ_SEED_SOURCE"), seeds);
    std::fprintf(stderr, "seeds %s\n", ok ? "written" : "FAILED");
    std::fflush(stderr);
    // _exit runs no static destructors and flushes no streams.
    _exit(ok ? 0 : 1);
}

bool writeSeed(const QString &seeds, const QString &name, const QByteArray &bytes)
{
    // An empty seed counts as a failure.
    return !bytes.isEmpty() && writeBytes(seeds + QLatin1Char('/') + name, bytes);
}

bool copySources(const QString &source, const QString &seeds)
{
    const QDir dir(source);
    const QStringList names = dir.entryList(QDir::Files);
    bool ok = !names.isEmpty();
    for (const QString &name : names)
        ok = writeSeed(seeds, name, readBytes(dir.filePath(name))) && ok;
    return ok;
}

bool seedsFromSources(const QString &source, const QString &seeds,
                      QByteArray (*part)(const QString &path))
{
    const QDir dir(source);
    int written = 0;
    // Unlike in copySources, a file that gives nothing is passed over.
    for (const QString &name : dir.entryList(QDir::Files))
        written += writeSeed(seeds, name, part(dir.filePath(name))) ? 1 : 0;
    return written > 0;
}

} // namespace fuzz
