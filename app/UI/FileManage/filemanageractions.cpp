// The actions on the selected files: delete, rename, text and voice notes, and
// the hand-offs to the analysis and report pages.

#include "Common/Core/leftoverfiles.h"
#include "UI/FileManage/filemanager.h"
#include "UI/FileManage/filemanager_p.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/annotationdlg.h"
#include "UI/Common/filenaming.h"
#include "UI/FileManage/filerenamedlg.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/reportwizardlauncher.h"
#include "UI/FileManage/imagelistwidget.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <algorithm>

namespace {

// The title id for the tips and warning boxes raised here. It goes to setTitle() as an id, whereas
// showFileWarning() runs its message id through uiText() itself.
const char *const kTitle = "PUBLIC_MODULE_MESSAGE_TIPS";
// File names listed in a message; the rest is left out.
const int kListedNames = 6;

// Every registered image of the old path follows its file to the new one.
void repointImages(const QString &from, const QString &to)
{
    // The whole map is walked with no stop at the first match, so several images registered for
    // one file all move. The comparison is of exact strings, so a path spelled differently does
    // not match.
    const QMap<QString, InfraredImage *> images = ImageManagement::instance()->getImageMap();
    for (InfraredImage *image : images) {
        if (image->getFilePath() == from)
            image->setFilePath(to);
    }
}

// Removes a file; a file that is already gone counts as removed.
bool removeFromDisk(const QString &path)
{
    // remove() also fails for a file that is not there, so the existence check comes second and
    // only a file still on disk counts as a failure. With the check first, a file that vanished in
    // between would be reported as an error.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace

// ---- Messages -------------------------------------------------------------

void FileManager::showWarning(const QString &textId)
{
    // The box is a child of this widget and would otherwise stay alive as long as it does. exec()
    // blocks until the box is closed, and deleteLater() then frees it from the event loop.
    auto *box = new CustomWarningBox(this);
    box->setTitle(QLatin1String(kTitle));
    box->setText(textId);
    box->exec();
    box->deleteLater();
}

// Shows one message with the affected names below it, one to a line, cut after kListedNames. Eight
// names give six lines and an ellipsis; six names give six lines and no ellipsis.
void FileManager::showFileWarning(const QString &textId, const QStringList &names)
{
    QStringList lines = names.mid(0, kListedNames);
    if (names.size() > kListedNames)
        lines.append(QStringLiteral("…"));
    auto *box = new CustomWarningBox(this);
    box->setTitle(QLatin1String(kTitle));
    // File names are shown as they are, never as markup.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("labelCWBText")))
        label->setTextFormat(Qt::PlainText);
    // The id is translated here because the names have to be joined to finished text. The label
    // format is switched before this call, so that a name containing a tag is not rendered as one.
    box->setText(uiText(textId) + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    box->exec();
    box->deleteLater();
}

// ---- Selection helpers ------------------------------------------------------

QList<QListWidgetItem *> FileManager::selectedInListOrder() const
{
    // selectedItems() promises no row order, so the items are sorted by PositionRole. The numbers
    // given out by a rename and the order of the ids sent to the analysis and report pages depend
    // on this.
    QList<QListWidgetItem *> items = m_form->fileListWidget->selectedItems();
    std::sort(items.begin(), items.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
        return a->data(PositionRole).toInt() < b->data(PositionRole).toInt();
    });
    return items;
}

// Returns the registered image of a path once its Header part could be borrowed. The result is
// null for an empty path, for a path that is not a regular file, such as a folder, and when
// borrow() fails.
InfraredImage *FileManager::imageWithParameters(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    ImageManagement *registry = ImageManagement::instance();
    InfraredImage *image = registry->openImage(path);
    // An open image already holds its parameters; reading them again would
    // replace its loaded data.
    return registry->borrow(image->getUid(), ImageManagement::Header) ? image : nullptr;
}

// Files whose parameters cannot be read are left out without a message, so the result may be
// shorter than the selection, or empty.
QStringList FileManager::readableSelectedUids()
{
    QStringList uids;
    for (QListWidgetItem *item : selectedInListOrder()) {
        if (InfraredImage *image = imageWithParameters(pathOf(item)))
            uids.append(image->getUid());
    }
    return uids;
}

// ---- Delete -------------------------------------------------------------------

void FileManager::onKeyBoardDelete()
{
    if (m_form->fileListWidget->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    // With the flag off only the rows go and the disk is not touched, so no question is asked.
    if (!m_deleteFileLinkLocal) {
        deleteSelectedFiles();
        return;
    }
    auto *box = new CustomTipsBox(this);
    box->setTitle(QLatin1String(kTitle));
    box->setText(QStringLiteral("FILE_MANAGER_DELETE_TIPS"));
    // Only the value 1 leads to the deletion; every other way of closing the box leaves the files
    // alone.
    const int answer = box->exec();
    box->deleteLater();
    if (answer == 1)
        deleteSelectedFiles();
}

// Goes on after a failure and gathers the names for a single message at the end. With
// m_deleteFileLinkLocal set, a file leaves the disk first, then the image registry, then the list;
// otherwise it leaves just the list.
void FileManager::deleteSelectedFiles()
{
    ImageManagement *registry = ImageManagement::instance();
    QStringList kept;
    QStringList companionsKept;
    // This is a copy of the selection, which matters because each deleted item drops out of the
    // widget's own selection during the loop.
    const QList<QListWidgetItem *> items = m_form->fileListWidget->selectedItems();
    for (QListWidgetItem *item : items) {
        const QString path = pathOf(item);
        if (m_deleteFileLinkLocal) {
            if (!removeFromDisk(path)) {
                qWarning() << "cannot delete" << path;
                // A file that is still on disk keeps its row and its registry entry, so the list
                // goes on showing what exists.
                kept.append(FileNaming::fileNameOf(path));
                continue;
            }
            registry->removeImage(path);
            // An empty path means that the file has no companion. The companion is tried only
            // after the main file is gone, so a failure on the main file leaves the pair whole.
            const QString companion = FileNaming::companionPath(path);
            if (!companion.isEmpty()) {
                if (removeFromDisk(companion)) {
                    registry->removeImage(companion);
                } else {
                    qWarning() << "cannot delete" << companion;
                    // The main file is already gone here, so its row is still removed and only the
                    // companion's name is reported.
                    companionsKept.append(FileNaming::fileNameOf(companion));
                }
            }
        }
        ImageListManager::instance()->removeFile(path);
        // Deleting a QListWidgetItem also takes its row out of the widget. The path was copied out
        // above, and the item must not be used after this.
        delete item;
    }
    if (!kept.isEmpty() || !companionsKept.isEmpty())
        showFileWarning(QStringLiteral("FILE_MANAGER_DELETE_FAIL"), kept + companionsKept);
}

// ---- Rename -------------------------------------------------------------------

void FileManager::onRenameButtonClicked()
{
    // Paths, not rows: a scan or search that ends while the dialog is open
    // rebuilds the rows.
    QStringList paths;
    for (const QListWidgetItem *item : selectedInListOrder())
        paths.append(pathOf(item));
    if (paths.isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    FileRenameDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.newName().isEmpty())
        return;
    const QString name = dialog.newName();
    // The name is checked once, before the loop touches a file, so a refused name changes nothing.
    if (!FileNaming::isAcceptableNewName(name)) {
        showWarning(QStringLiteral("FILE_RENAME_TIPS"));
        return;
    }
    QStringList failed;
    QStringList differing;
    for (int i = 0; i < paths.size(); ++i) {
        // One file takes the name as typed, several get a counter in list order: "pump" for three
        // files gives pump[1], pump[2] and pump[3]. A file that fails uses up its number, so the
        // others do not move up.
        const QString newName = paths.size() == 1 ? name : name + QStringLiteral("[%1]").arg(i + 1);
        const QString newPath = renameFile(paths.at(i), newName, &differing);
        if (newPath.isEmpty()) {
            failed.append(FileNaming::fileNameOf(paths.at(i)));
            continue;
        }
        // The row is searched for by its old path on each turn, since items taken before the
        // dialog may no longer exist. If no row has the path, nothing is updated here.
        for (int row = 0; row < m_form->fileListWidget->count(); ++row) {
            QListWidgetItem *item = m_form->fileListWidget->item(row);
            if (pathOf(item) == paths.at(i)) {
                item->setText(FileNaming::fileNameOf(newPath));
                item->setData(PathRole, newPath);
                item->setToolTip(newPath);
            }
        }
    }
    // One scan is started after the last rename, so it covers the whole batch.
    ImageListManager::instance()->startScan(m_folderPath);
    if (!failed.isEmpty())
        showFileWarning(QStringLiteral("FILE_MANAGER_RENAME_FAIL"), failed);
    if (!differing.isEmpty())
        showFileWarning(QStringLiteral("FILE_MANAGER_RENAME_COMPANION_FAIL"), differing);
}

// Renames a file together with its companion. It returns the new path, the same path if the name
// does not change, or an empty string if the file keeps its old name. An entry is added to
// differing only when the two end up with different names.
QString FileManager::renameFile(const QString &path, const QString &newName, QStringList *differing)
{
    const FileNaming::Rename target = FileNaming::renamed(path, newName);
    if (target.path == path)
        return path;
    // QFile::rename() does not overwrite, so an existing file of the target name makes this fail
    // with nothing changed.
    if (!QFile::rename(path, target.path)) {
        qWarning() << "cannot rename" << path << "to" << target.path;
        return QString();
    }
    // A companion counts only if it exists and its path really changes. Without these checks its
    // rename would fail and take the image's rename back with it.
    const bool hasCompanion = !target.companionFrom.isEmpty() && QFileInfo::exists(target.companionFrom)
        && target.companionFrom != target.companionTo;
    if (hasCompanion && !QFile::rename(target.companionFrom, target.companionTo)) {
        qWarning() << "cannot rename" << target.companionFrom << "to" << target.companionTo;
        // The pair keeps one name: the image goes back to its old one.
        if (QFile::rename(target.path, path))
            return QString();
        // Both the companion's rename and the way back have failed. The image stays under its new
        // name, the new path is still returned, and the entry pairs the new image name with the
        // old companion name.
        differing->append(FileNaming::fileNameOf(target.path) + QStringLiteral(" / ")
                          + FileNaming::fileNameOf(target.companionFrom));
    } else if (hasCompanion) {
        repointImages(target.companionFrom, target.companionTo);
    }
    // Open images are repointed only when the names on disk are settled, so a rename that was
    // taken back leaves them with a path that still holds.
    repointImages(path, target.path);
    return target.path;
}

// ---- Text note ----------------------------------------------------------------

void FileManager::onTextNotesButtonClicked()
{
    // The note belongs to the current item, even when several are selected.
    QListWidgetItem *item = m_form->fileListWidget->currentItem();
    if (!item) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    const QString path = pathOf(item);
    if (!QFileInfo(path).isFile())
        return;
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    // An image open elsewhere, in the analysis page for one, is left alone.
    if (!image->openPicture())
        return;
    AnnotationDlg dialog;
    dialog.setText(image->getImageParam().display_param.text_note);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.text().isEmpty();
    // This starts as true so that a cancelled dialog does not end in a failure message.
    bool saved = true;
    if (accepted)
        saved = image->setTextNote(dialog.text()) && image->savePicture();
    // The picture stays open while the dialog is shown and is closed on each way past
    // openPicture(), after a failed save too.
    image->closePicture();
    if (!saved)
        showFileWarning(QStringLiteral("FILE_MANAGER_NOTE_SAVE_FAIL"), {FileNaming::fileNameOf(path)});
}

// ---- Voice note ---------------------------------------------------------------

void FileManager::onVoiceNotesButtonCliked()
{
    // A click during playback or pause works as a stop. stop() then leads through stateChanged to
    // onSoundPlayStateChanged(), which releases the player and unchecks the button.
    if (m_player
        && (m_player->state() == QMediaPlayer::PlayingState
            || m_player->state() == QMediaPlayer::PausedState)) {
        m_player->stop();
        return;
    }
    QListWidgetItem *item = m_form->fileListWidget->currentItem();
    const QString path = item ? pathOf(item) : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    if (!image->openPicture())
        return;
    // qMax() keeps a negative length away from the array size. A length of 0 leaves the array
    // empty, and getAudioData() is then not called.
    QByteArray voice(qMax(0, image->getAudioDataLength()), '\0');
    const bool read = !voice.isEmpty() && image->getAudioData(voice.data());
    image->closePicture();
    if (!read)
        return;

    // A private file that lives as long as the playback. No usable temporary
    // folder (its path is empty then): nothing is written anywhere else.
    const QString folder = QDir::tempPath();
    auto file = std::make_unique<RecordedTemporaryFile>(folder + QStringLiteral("/fervista-voice-XXXXXX.wav"));
    // The chain ends at the first failure. The byte count catches a short write, and flush()
    // forces buffered data out, so that a full disk shows up here and not in the player.
    bool written = !folder.isEmpty() && file->open() && file->write(voice) == voice.size() && file->flush();
    if (file->isOpen())
        file->close();
    if (!written || file->error() != QFileDevice::NoError) {
        // The file goes with its object; the message names the folder and does not wait.
        qWarning() << "cannot write the voice note of" << path << "in" << folder;
        file.reset();
        auto *box = new CustomWarningBox(this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTitle(QLatin1String(kTitle));
        box->setTextArg(QStringLiteral("FILE_MANAGER_VOICE_NOTE_WRITE_FAIL"), QDir::toNativeSeparators(folder));
        box->open();
        return;
    }
    // The earlier player and file are released only when the new file is complete, and before both
    // members are overwritten.
    stopVoiceNote();
    m_voiceFile = std::move(file);
    m_player = new QMediaPlayer(this);
    connect(m_player, &QMediaPlayer::stateChanged, this, &FileManager::onSoundPlayStateChanged);
    // A note that cannot be played ends like one that has been played.
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this] { onSoundPlayStateChanged(QMediaPlayer::StoppedState); });
    m_player->setMedia(QUrl::fromLocalFile(m_voiceFile->fileName()));
    m_player->play();
}

// A pause passes without effect, so the button stays checked. On a stop the player and its file
// are released before the signal goes out.
void FileManager::onSoundPlayStateChanged(QMediaPlayer::State newState)
{
    if (newState == QMediaPlayer::PlayingState) {
        emit sigVoiceNotesButtonChecked(true);
    } else if (newState == QMediaPlayer::StoppedState) {
        stopVoiceNote();
        emit sigVoiceNotesButtonChecked(false);
    }
}

void FileManager::stopVoiceNote()
{
    if (m_player) {
        // The connections are cut first, because stop() would otherwise emit stateChanged and
        // enter this method again through onSoundPlayStateChanged().
        m_player->disconnect(this);
        m_player->stop();
        // This can run inside one of the player's own signals, so the player must not be deleted
        // on the spot.
        m_player->deleteLater();
        m_player = nullptr;
    }
    m_voiceFile.reset();
}

// ---- Hand-offs --------------------------------------------------------------------

void FileManager::onListWidgetItemDoubleClicked()
{
    // A timer still running from the first click of the pair must not fire once the analysis has
    // been asked for.
    m_clickTimer->stop();
    analyseCurrent(false);
}

void FileManager::onSmartAnalyseButtonClicked()
{
    if (m_form->fileListWidget->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    analyseCurrent(true);
}

// The double click and the smart analysis button both end here and differ only in the flag passed
// on. With no current item the path is empty and fails the isFile() test, so one message covers
// both cases.
void FileManager::analyseCurrent(bool isanalysis)
{
    QListWidgetItem *item = m_form->fileListWidget->currentItem();
    const QString path = item ? pathOf(item) : QString();
    if (!QFileInfo(path).isFile()) {
        showWarning(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
        return;
    }
    InfraredImage *image = imageWithParameters(path);
    if (!image) {
        showWarning(QStringLiteral("IMAGE_ANALYSE_OPEN_FAIL"));
        return;
    }
    emit ImageManagement::instance()->sigImageSingleAnalysis(image->getUid(), isanalysis);
}

void FileManager::onBatchAnalyse()
{
    if (m_form->fileListWidget->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    const QStringList uids = readableSelectedUids();
    if (!uids.isEmpty())
        emit ImageManagement::instance()->sigImageBatchAnalysis(uids);
}

void FileManager::onExportReportButtonClicked()
{
    if (m_form->fileListWidget->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    const QStringList uids = readableSelectedUids();
    // Some readable files are enough to go on; the message appears only when none could be read.
    if (uids.isEmpty()) {
        showWarning(QStringLiteral("IMAGE_ANALYSE_OPEN_FAIL"));
        return;
    }
    emit ImageManagement::instance()->sigImageReport(uids);
}

void FileManager::onFastReportButtonClicked()
{
    // The wizard the core window installs, with the template ids the last accepted run chose.
    if (!ReportWizardLauncher::isAvailable()) {
        qWarning() << "no quick report wizard";
        return;
    }
    const QStringList uids = readableSelectedUids();
    // The wizard works on copies, so a cancelled run leaves the template ids of the last accepted
    // one in place.
    QString cover = m_coverTemplateId;
    QString content = m_contentTemplateId;
    if (ReportWizardLauncher::run(uids, cover, content, this) == QDialog::Accepted) {
        m_coverTemplateId = cover;
        m_contentTemplateId = content;
    }
}
