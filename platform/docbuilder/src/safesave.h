// Saving over a file without ever destroying it: the new contents go into a temporary file in
// the target's folder, which replaces the target only once it was written whole.
#pragma once

#include <QString>
#include <QFile>

namespace DocBuilder::detail {

class SafeSave {
public:
    explicit SafeSave(const QString &target);
    ~SafeSave();  // removes the temporary file unless it was committed
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;

    // Creates the temporary file ("<target>.fervista-<pid>-<n>.part", in the record of
    // temporary files before it exists), open for writing.
    bool open();
    QFile *device() { return &m_file; }
    QString temporaryPath() const { return m_path; }
    // Flushes the temporary file to disk, gives it the target's permissions and renames it
    // over the target. The temporary file may have been replaced by another writer meanwhile.
    bool commit();

private:
    QString m_target;
    QString m_path;
    QFile m_file;
    bool m_done = false;
};

} // namespace DocBuilder::detail
