#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// The temporary files and folders of the program's saves, downloads and recordings are noted
// under their exact paths in a record in the data folder when they are made (before, where the
// program picks the name) and when they are renamed or removed. At start-up what the record
// still lists as open by a process that is gone was left by a killed save and is removed; no
// other file is ever touched, whatever its name.
namespace LeftoverFiles {

// The record of the data folder `dataFolder`.
QString recordPath(const QString &dataFolder);

// A temporary file made under exactly this path, and that file renamed or removed.
void noteOpened(const QString &path);
void noteClosed(const QString &path);
// The temporary folder made under exactly this path removed.
void noteFolderGone(const QString &path);

// A private folder beside target under a name no user picks
// ("<target>.fervista-<pid>-<n>.dir"), in the record for its own lifetime; removed with the
// files in it when the guard goes. path() is empty when none could be made.
class FolderBeside
{
public:
    explicit FolderBeside(const QString &target);
    ~FolderBeside();
    FolderBeside(const FolderBeside &) = delete;
    FolderBeside &operator=(const FolderBeside &) = delete;
    QString path() const { return m_path; }

private:
    QString m_path;
};

// Creates a new file beside target under a name no user picks ("<target>.fervista-<pid>-<n>.part"),
// notes it and opens `file` on it for writing. False when the folder takes no new file.
bool createBeside(const QString &target, QFile &file);

// Removes what the record at `record` lists as still open by processes that are gone (a
// temporary file that holds a finished recording stays, with a warning; so does a file older
// than its entry, which that entry did not make) and keeps only the entries of processes that
// still run. Returns the paths removed.
QStringList removeRecorded(const QString &record);

// At start-up: removes what the data folder's record lists (each removal is logged) and
// makes this process's writers note their temporary files in that record.
QStringList removeAtStart();

} // namespace LeftoverFiles

// A save that replaces its target whole or not at all, as QSaveFile does, through a
// temporary file whose exact name ("<target>.fervista-<pid>-<n>.part") is in the record before
// it exists. Every write, the flush, the sync and the close are checked; commit() renames the
// file over the target only when all of them succeeded, and otherwise removes it and keeps the
// old file. A target that is a symbolic link is saved to the file the link points to, and a
// target that exists keeps its permissions. Without commit() (cancelWriting(), destruction)
// the temporary file is removed. fileName() is the target.
class RecordedSaveFile : public QFile
{
public:
    RecordedSaveFile() = default;
    explicit RecordedSaveFile(const QString &name, QObject *parent = nullptr);
    explicit RecordedSaveFile(QObject *parent);
    ~RecordedSaveFile() override;

    QString fileName() const override { return m_target; }
    void setFileName(const QString &name);
    // Write-only modes; Append and reading are refused, as by QSaveFile.
    bool open(OpenMode flags) override;
    bool commit();
    // Makes the coming commit() fail and keep the old file.
    void cancelWriting();
    // The temporary file while open: for tests and messages.
    QString temporaryFileName() const { return m_temporary; }

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    // Closing is commit() or cancelWriting(), never a bare close.
    void close() override;
    void discard();

    QString m_target;
    QString m_temporary;
    QString m_final;
    int m_fd = -1;
    bool m_failed = false;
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
