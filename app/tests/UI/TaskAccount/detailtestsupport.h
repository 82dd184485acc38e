// Helpers of the ledger and task view tests: album folders of pictures under
// the private data folder, written through the program's own float-block
// writer with a known defect level each, and the tiles of an image area.
#pragma once

#include "taskaccounttestsupport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;
class TaskImageWidget;

namespace album {

// 2024-03-05 00:00 in America/Santiago (UTC-3 then), from `date -d`.
constexpr qint64 March5 = 1709607600000LL;
constexpr qint64 Day = 86400000LL;
// 2024-09-08 in America/Santiago begins at 01:00 -03 (the clocks skip midnight);
// one millisecond earlier is still 2024-09-07 (-04).
constexpr qint64 September8Start = 1725768000000LL;
// Defect levels that pictures take in turn: each of 0-4 and the unknown level 7.
const QList<int> Levels = {0, 1, 2, 3, 4, 7};

// The capture folder of a node path: data folder/AlbumSourceImage/task/<node>/<folder>.
QString folder(const QString &nodePath, const QString &folderName);
// Writes an infrared picture (JPEG with a float temperature block) whose
// other infos carry the defect level; false on failure.
bool writePicture(const QString &path, int level, int width = 160, int height = 120);
// Writes count pictures named "IRI_<prefix>_<nn>.jpg" into the capture folder,
// the levels taken in turn from levels. Returns the paths in name order.
QStringList writePictures(const QString &nodePath, const QString &folderName, int count, const QString &prefix,
                          const QList<int> &levels = {1});
// A JPEG without an infrared record.
bool writePlainJpeg(const QString &path);

} // namespace album

// The tiles under the image area, in display order.
QList<TaskImageWidget *> tilesOf(QWidget *area);
// File names of the tiles, in display order.
QStringList tileNames(QWidget *area);
// A press on the tile, as a user's click selects it.
void selectTile(TaskImageWidget *tile);

// Answers the modal windows a view opens while it lives, as a user would:
// the camera address dialog (the typed network address, or closed when the
// address is empty), the save dialog (the file name, or cancelled when empty)
// and the warning box (its text noted, then confirmed). While no modal window
// is up, duringRequest is called on every tick.
class ModalAnswers : public QObject
{
public:
    ModalAnswers();
    ~ModalAnswers() override;

    QString cameraAddress;
    QString saveFileName;
    QStringList messages;
    std::function<void()> duringRequest;

private:
    void tick();
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};
