#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// The temporary files of the program's saves, downloads and recordings are noted in a record
// in the data folder when they are made and when they are renamed or removed. At start-up what
// the record still lists as open by a process that is gone was left by a killed save and is
// removed; no other file is ever touched, whatever its name.
namespace LeftoverFiles {

// The record of the data folder `dataFolder`.
QString recordPath(const QString &dataFolder);

// A temporary file made under exactly this path, and that file renamed or removed.
void noteOpened(const QString &path);
void noteClosed(const QString &path);
// A save through QSaveFile (or QSettings, which saves through one) to target begins and ends.
void noteSaving(const QString &target);
void noteSaved(const QString &target);

// Notes a save to target for its own lifetime.
class SavingTo
{
public:
    explicit SavingTo(const QString &target) : m_target(target) { noteSaving(m_target); }
    ~SavingTo() { noteSaved(m_target); }
    SavingTo(const SavingTo &) = delete;
    SavingTo &operator=(const SavingTo &) = delete;

private:
    QString m_target;
};

// Creates a new file beside target under a name no user picks ("<target>.fervista-<pid>-<n>.part"),
// notes it and opens `file` on it for writing. False when the folder takes no new file.
bool createBeside(const QString &target, QFile &file);

// Removes what the record at `record` lists as still open by processes that are gone (a
// temporary file that holds a finished recording stays, with a warning) and keeps only the
// entries of processes that still run. Returns the paths removed.
QStringList removeRecorded(const QString &record);

// At start-up: removes what the data folder's record lists (each removal is logged) and
// makes this process's writers note their temporary files in that record.
QStringList removeAtStart();

} // namespace LeftoverFiles

// A QSaveFile whose save is in the record while it is open: where the file system has no
// unnamed temporary files, QSaveFile writes "<target>.XXXXXX" first.
class RecordedSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;
    ~RecordedSaveFile() override;
    bool open(OpenMode flags) override;
    // QSaveFile::commit after a flush of what is still buffered: QSaveFile alone renames
    // over the target although the last buffered bytes could not be written (a full disk).
    bool commit();

private:
    QString m_noted;
};

// A QTemporaryFile noted in the record from its creation to its destruction.
class RecordedTemporaryFile : public QTemporaryFile
{
public:
    using QTemporaryFile::QTemporaryFile;
    ~RecordedTemporaryFile() override;
    using QTemporaryFile::open;

protected:
    bool open(OpenMode flags) override;

private:
    QString m_noted;
};
