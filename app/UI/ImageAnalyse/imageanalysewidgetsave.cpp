// Saving and closing the picture, the report request, copy and paste of
// analysis objects.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customclosebox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/ImageAnalyse/analysedataexport.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {
// Shift of a pasted object along both axes, in the coordinates of the image.
constexpr int kPasteOffset = 10;

// One asker shared by all widgets, built on first use and empty until setSaveAsAsker fills it.
ImageAnalyseWidget::SaveAsAsker &saveAsAsker()
{
    static ImageAnalyseWidget::SaveAsAsker asker;
    return asker;
}

// Letter that starts an object's name; onPasteAnalyser adds the number, so type 2 with number 3
// becomes R3. Types outside 1 to 6 share the letter O.
QString namePrefix(int analyserType)
{
    switch (analyserType) {
    case 1:
        return QStringLiteral("P");
    case 2:
        return QStringLiteral("R");
    case 3:
        return QStringLiteral("C");
    case 4:
        return QStringLiteral("L");
    case 5:
        return QStringLiteral("S");
    case 6:
        return QStringLiteral("D");
    default:
        return QStringLiteral("O");
    }
}

} // namespace

// Replaces the file dialog of saveAsChosenFile for all widgets; passing an empty asker brings the
// dialog back.
void ImageAnalyseWidget::setSaveAsAsker(SaveAsAsker asker)
{
    saveAsAsker() = std::move(asker);
}

// Must run before the image is written, so that the overlay stored with it shows the canvas as it
// is now.
void ImageAnalyseWidget::storeRenderedPicture(InfraredImage *image)
{
    image->setOverlayImage(irCanvas->grabSceneImage());
}

void ImageAnalyseWidget::showSaveFailed()
{
    showWarning(QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL"));
}

void ImageAnalyseWidget::showSaved()
{
    box(messageBox)->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    box(messageBox)->showMessage();
}

// Empties the display only: imageUid, modified and active are not set here. Callers close an open
// picture beforehand.
void ImageAnalyseWidget::clearCell()
{
    onLoadBoxHide();
    clearChartFlags();
    graphicsStackedWidget->setCurrentIndex(0);
    vlCanvas->clearScene();
    irCanvas->clearScene();
    labelImageInfo->clear();
    emit sglCloseImage();
}

// True also covers the case where nothing had changed and nothing was written.
bool ImageAnalyseWidget::onSavePic()
{
    InfraredImage *image = openedImage();
    if (!image)
        return false;
    // Copied first because savePictureInPlace clears modified; the thumbnail needs a refresh only
    // after a real change.
    const bool changed = modified;
    if (!savePictureInPlace(image, false))
        return false;
    if (changed)
        emit sglUpdateThumbImg(QStringList{image->getFilePath()});
    return true;
}

// Writes the picture to its own file. With evenUnchanged it writes even if nothing was modified;
// with failure given, the text key of the error goes there instead of into a warning, so that the
// caller can put it into its own question.
bool ImageAnalyseWidget::savePictureInPlace(InfraredImage *image, bool evenUnchanged, QString *failure)
{
    // Checked before modified, so a missing file is reported even when there is nothing to write.
    if (!QFile::exists(image->getFilePath())) {
        // Nothing is lost by keeping it open: the user may still save it elsewhere.
        if (failure)
            *failure = QStringLiteral("IMAGE_CANNOT_FIND_SAVE_FILE");
        else
            showWarning(QStringLiteral("IMAGE_CANNOT_FIND_SAVE_FILE"));
        return false;
    }
    if (!modified && !evenUnchanged)
        return true;
    storeRenderedPicture(image);
    if (!image->savePicture()) {
        if (failure)
            *failure = QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL");
        else
            showSaveFailed();
        return false;
    }
    // Cleared only after a successful write; on failure the changes still count as unsaved.
    modified = false;
    showSaved();
    return true;
}

void ImageAnalyseWidget::onSaveAsPic()
{
    saveAsChosenFile();
}

// True only if a file was written. After a cancelled dialog or a failed write, modified keeps its
// value, so closeAfterFailedSave can rely on the result before it closes.
bool ImageAnalyseWidget::saveAsChosenFile()
{
    InfraredImage *image = openedImage();
    if (!image)
        return false;
    if (!QFile::exists(image->getFilePath())) {
        showWarning(QStringLiteral("IMAGE_CANNOT_FIND_SAVE_FILE"));
        return false;
    }
    const QString folder = StartFolder::choose(StartFolder::Pictures, saveAsFolder);
    const QString proposal =
        folder + QStringLiteral("/IRI_") + AnalyseDataExport::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString caption = Translator::getText("PUBLIC_MODULE_APP_SAVEAS");
    QString chosen = saveAsAsker() ? saveAsAsker()(this, caption, proposal)
                                   : QFileDialog::getSaveFileName(this, caption, proposal, QStringLiteral("(*.jpg)"));
    if (chosen.isEmpty())
        return false;
    // Completed before its first use, so the save, the remembered folder and the thumbnail signal
    // all work with the same name.
    chosen = StartFolder::withSuffix(chosen, QStringLiteral("(*.jpg)"));
    storeRenderedPicture(image);
    if (!image->savePictureAs(chosen)) {
        showSaveFailed();
        return false;
    }
    // Remembered only after a successful save, as input for choosing the next start folder.
    saveAsFolder = QFileInfo(chosen).absolutePath();
    modified = false;
    showSaved();
    emit sglUpdateThumbImg(QStringList{chosen});
    return true;
}

// Asks what to do with a picture that could not be saved in place. True means it was closed,
// either after a successful save under another name or by giving up the changes.
bool ImageAnalyseWidget::closeAfterFailedSave(const QString &failure)
{
    // requestClose uses the same box with other labels, so each text has to be set again before
    // exec.
    box(closeBox)->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box(closeBox)->setText(failure);
    box(closeBox)->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_SAVEAS"));
    box(closeBox)->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    box(closeBox)->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
    switch (box(closeBox)->exec()) {
    case 1:
        if (!saveAsChosenFile())
            return false;
        closeImage();
        return true;
    case 2:
        closeImage();
        return true;
    default:
        return false; // stays open with its changes
    }
}

// Writes even an unmodified picture, then closes it. A failed write leads to the question in
// closeAfterFailedSave, whose answer becomes the result.
bool ImageAnalyseWidget::saveAndCloseImage()
{
    InfraredImage *image = openedImage();
    if (!image)
        return false;
    const QString path = image->getFilePath();
    QString failure;
    if (!savePictureInPlace(image, true, &failure))
        return closeAfterFailedSave(failure);
    // Moved on before the picture is closed, as in closeImage and releaseImage, so that calls
    // posted by an earlier load do not carry the current generation.
    jobs.nextGeneration();
    image->closePicture();
    clearCell();
    emit sglUpdateThumbImg(QStringList{path});
    return true;
}

// Closes without saving or asking. It starts from the registered image, not the opened one, so a
// cell whose picture was released is cleared too.
void ImageAnalyseWidget::closeImage()
{
    InfraredImage *image = registeredImage();
    if (!image)
        return;
    if (image->isOpened()) {
        jobs.nextGeneration();
        image->closePicture();
    }
    clearCell();
    modified = false; // what was not saved went with the picture
}

// Closes the picture but leaves the canvas, imageUid and modified alone, so ensureImageOpened can
// open it again later.
void ImageAnalyseWidget::releaseImage()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // Done while the picture is still open, so whatever reacts to the change of selection still
    // finds it open.
    irCanvas->unselectAllItems();
    jobs.nextGeneration();
    image->closePicture();
}

// True means no picture is open any more and the caller may go on; false means the user kept it.
// Choosing to save can bring up a second question if the write fails.
bool ImageAnalyseWidget::requestClose()
{
    if (!openedImage())
        return true;
    if (!modified) {
        closeImage();
        return true;
    }
    box(closeBox)->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    // A question, as the settings page asks it: "Saving..." would read as a status.
    box(closeBox)->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_SAVING"));
    box(closeBox)->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    box(closeBox)->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    box(closeBox)->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
    switch (box(closeBox)->exec()) {
    case 1:
        return saveAndCloseImage();
    case 2:
        closeImage();
        return true;
    default:
        // Cancelled or dismissed: the image and its changes stay.
        return false;
    }
}

// Saves changes without asking first; a question appears only when that save fails, and false then
// means the picture stayed open.
bool ImageAnalyseWidget::closeAndSaveIfModified()
{
    if (!openedImage())
        return true;
    if (modified)
        return saveAndCloseImage();
    closeImage();
    return true;
}

// Only an open picture is asked about and announced with sglWidgetClose. A registered but closed
// one is just cleared, and a refused close leaves the cell untouched.
void ImageAnalyseWidget::onCloseWidget()
{
    InfraredImage *image = registeredImage();
    if (image) {
        if (image->isOpened()) {
            const QString uid = image->getUid();
            if (!requestClose())
                return;
            emit sglWidgetClose(uid);
        } else {
            closeImage();
        }
    }
    active = false;
    btnImageWidgetClose->hide();
    // Comes after the closing steps because clearCell switches the stack to page 0.
    graphicsStackedWidget->setCurrentIndex(2);
    setFrameColour("grey");
}

void ImageAnalyseWidget::onExportReport()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    emit ImageManagement::instance()->sigImageReport(QStringList{image->getUid()});
}

void ImageAnalyseWidget::onCopyAnalyser()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // If the selected id has no record, value() gives a default one without points. The buffer is
    // overwritten all the same, and pasting then does nothing.
    copyBuffer = image->getAnalysers().value(irCanvas->getSelectedItemId());
}

// Works on a copy of the map. The canvas creates the item and supplies its id, the record is
// stored under that id, and onGraphicsItemChanged comes last, when both sides know it.
void ImageAnalyseWidget::onPasteAnalyser()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    QMap<qint64, Analyser_T> map = image->getAnalysers();
    if (map.size() >= kMaxAnalysers) {
        showWarning(QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
        emit sglResetGraphicsTool();
        return;
    }
    if (copyBuffer.point.isEmpty())
        return;
    Analyser_T rec = copyBuffer;
    rec.name = namePrefix(rec.analyser_type) + QString::number(nextObjectNumber(map, rec.analyser_type));
    const int width = image->getWidth();
    const int height = image->getHeight();
    bool fits = true;
    // The object moves as a whole or not at all, so its shape is kept. At width 640 a point at x
    // 630 reaches 640 and fits; one at 631 would reach 641, so the copy lands exactly on the
    // original.
    for (const QPoint &p : copyBuffer.point)
        fits = fits && p.x() + kPasteOffset <= width && p.y() + kPasteOffset <= height;
    if (fits) {
        for (QPoint &p : rec.point)
            p += QPoint(kPasteOffset, kPasteOffset);
    }
    // These values belong to the copied object and must not pass for readings of the new one.
    rec.max_temp = rec.min_temp = rec.avg_temp = 0;
    const qint64 id =
        irCanvas->pasteGraphicsItem(CommonFunction::analyserTypeToItemType(rec.analyser_type), rec.name, rec.point);
    // An id of 0 means the canvas made no item, so nothing may be stored in the image.
    if (id == 0)
        return;
    irCanvas->setTemperScalePlace(id, rec.show_type);
    map.insert(id, rec);
    image->setAnalysers(map);
    if (rec.alarm_type != 0)
        irCanvas->setAnalyseAlarm(id, rec.alarm_type, rec.alarm_maxt / 10.0f, rec.alarm_min / 10.0f);
    onGraphicsItemChanged(id);
}
