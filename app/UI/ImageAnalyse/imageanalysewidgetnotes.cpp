// Text and voice notes, the map page of the position, the favourite mark, the
// fusion dialog, the 3-D view and the smart analysis.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAnalyse/faultanalysisdlg.h"
#include "UI/ImageAnalyse/imagefusion.h"
#include "UI/ImageAnalyse/threedimendialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtDebug>

#include <vector>

namespace {
// Holds one editor for all widgets, created on first use. While it is empty onTextNotes falls back
// to Qt's input dialog.
ImageAnalyseWidget::TextNoteEditor &noteEditor()
{
    static ImageAnalyseWidget::TextNoteEditor editor;
    return editor;
}

// Degrees with up to six decimals and no trailing zeros (about 0.1 m).
QString degrees(double value)
{
    QString text = QString::number(value, 'f', 6);
    // 12.500000 becomes 12.5 and 7.000000 becomes 7. The test for the point ends the loop once it
    // has been cut, so 100.000000 stops at 100 and keeps its own zeros.
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

// Scheme and host of the reverse-geocoding map service, "MapService/address"
// of the configuration file.
QString mapServiceAddress()
{
    const QString file = ConfigInfo::configFilePath();
    const QString fallback = QStringLiteral("https://api.map.baidu.com");
    if (file.isEmpty())
        return fallback;
    QSettings settings(file, QSettings::IniFormat);
    const QString address = settings.value(QStringLiteral("MapService/address"), fallback).toString().trimmed();
    const QUrl url(address);
    // An address that is invalid, has another scheme or lacks a host gives way to the fallback, so
    // the result is an https address in each case.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() ? address : fallback;
}

// Half the difference of the two sizes: a 400 by 300 dialog and an outer widget of 1000 by 800
// give (300, 250). Without an outer widget the dialog keeps its position.
QPoint centredIn(const QWidget *outer, const QWidget *dialog)
{
    if (!outer)
        return dialog->pos();
    return QPoint((outer->width() - dialog->width()) / 2, (outer->height() - dialog->height()) / 2);
}
} // namespace

void ImageAnalyseWidget::setTextNoteEditor(TextNoteEditor editor)
{
    noteEditor() = std::move(editor);
}

void ImageAnalyseWidget::onTextNotes()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    QString text = image->getImageParam().display_param.text_note;
    bool accepted = false;
    if (noteEditor()) {
        // The editor works on the local text and its return value tells whether to keep it. A
        // refusal leaves the image and the modified mark unchanged.
        accepted = noteEditor()(this, text);
    } else {
        const QString title = Translator::getText("IMAGE_ANALYSE_TEXT_NOTES");
        text = QInputDialog::getMultiLineText(this, title, title, text, &accepted);
    }
    if (!accepted)
        return;
    image->setTextNote(text);
    modified = true;
}

// Empty while no folder exists, which is the case before the first note and after stopVoiceNote.
QString ImageAnalyseWidget::voiceNotePath() const
{
    return voiceFolder ? voiceFolder->filePath(QStringLiteral("audio.wav")) : QString();
}

// Ends playback and removes the temporary file. The player is stopped and its playlist cleared
// first, since resetting the folder deletes the file the player reads. It can be called when
// nothing plays.
void ImageAnalyseWidget::stopVoiceNote()
{
    if (mediaPlayer) {
        mediaPlayer->stop();
        if (QMediaPlaylist *list = mediaPlayer->playlist())
            list->clear();
    }
    if (soundTimer)
        soundTimer->stop();
    voiceFolder.reset();
}

void ImageAnalyseWidget::onVoiceNotes()
{
    InfraredImage *image = openedImage();
    if (!image || image->getAudioDataLength() <= 0)
        return;
    if (!mediaPlayer)
        mediaPlayer = new QMediaPlayer(this);
    // A second click during playback acts as stop.
    if (mediaPlayer->state() == QMediaPlayer::PlayingState) {
        stopVoiceNote();
        emit sglUpdateBtnVoiceNotes(false);
        return;
    }
    // A private folder per widget: the program folder is not writable, and
    // another widget may play its own note at the same time.
    mediaPlayer->stop();
    // Replacing the pointer deletes the previous folder and its file, which is why the player is
    // stopped beforehand.
    voiceFolder = std::make_unique<QTemporaryDir>();
    const int length = image->getAudioDataLength();
    std::vector<char> bytes(static_cast<size_t>(length), 0);
    const QString path = voiceNotePath();
    // The audio data is not fetched when the folder could not be created.
    bool written = voiceFolder->isValid() && image->getAudioData(bytes.data());
    if (written) {
        QFile file(path);
        // Counts as written when the full length was accepted and flushed; the error state is
        // checked once more after closing, as closing can fail too.
        written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.data(), length) == length
                  && file.flush();
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        // Nothing half-written is played: the folder goes with what it holds.
        const QString folder = QDir::toNativeSeparators(QDir::tempPath());
        qWarning().noquote() << "cannot write the voice note in" << folder;
        stopVoiceNote();
        emit sglUpdateBtnVoiceNotes(false);
        box(warningBox)->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box(warningBox)->setTextArg(QStringLiteral("IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL"), folder);
        // The warning box is shared, so exec() is not entered again while it is already showing.
        if (!box(warningBox)->isVisible())
            box(warningBox)->exec();
        return;
    }
    emit sglUpdateBtnVoiceNotes(true);
    auto *playlist = new QMediaPlaylist(this);
    playlist->addMedia(QUrl::fromLocalFile(path));
    // Plays the note once and then stops, the state handleSoundPlay waits for.
    playlist->setPlaybackMode(QMediaPlaylist::CurrentItemOnce);
    // The old playlist is fetched before setPlaylist replaces it and is deleted later, once the
    // player has let go of it.
    QMediaPlaylist *old = mediaPlayer->playlist();
    mediaPlayer->setPlaylist(playlist);
    if (old)
        old->deleteLater();
    mediaPlayer->play();
    soundTimer->start();
}

// Does nothing while the note is playing or paused. Once the player has stopped it removes the
// temporary file and resets the button; a missing player counts as stopped.
void ImageAnalyseWidget::handleSoundPlay()
{
    if (mediaPlayer && mediaPlayer->state() != QMediaPlayer::StoppedState)
        return;
    stopVoiceNote();
    emit sglUpdateBtnVoiceNotes(false);
}

QUrl ImageAnalyseWidget::positionUrl() const
{
    InfraredImage *image = openedImage();
    if (!image)
        return QUrl();
    const InfraredImageInfo info = image->getImageInfo();
    QUrl url(mapServiceAddress());
    // Replaces a path that the configured address may contain.
    url.setPath(QStringLiteral("/geocoder"));
    QUrlQuery query;
    // Latitude comes first, so 48.5 and 9.25 give 48.5,9.25.
    query.addQueryItem(QStringLiteral("location"), degrees(info.latitude) + QLatin1Char(',') + degrees(info.longitude));
    query.addQueryItem(QStringLiteral("coord_type"), QStringLiteral("wgs84"));
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("html"));
    url.setQuery(query);
    return url;
}

void ImageAnalyseWidget::onPosNotes()
{
    const QUrl url = positionUrl();
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

// Reached through tool 18. A level above 0 counts as marked, and the new state goes to the image,
// the button signal and the message together.
void ImageAnalyseWidget::toggleFavourite()
{
    InfraredImage *image = registeredImage();
    if (!image)
        return;
    if (image->getImageParam().display_param.important_level > 0) {
        image->setImportantLevel(false);
        emit sglSetImportantLevel(false);
        box(messageBox)->setText(QStringLiteral("IMAGE_ANALYSE_CANCEL_COLLECT"));
    } else {
        image->setImportantLevel(true);
        emit sglSetImportantLevel(true);
        box(messageBox)->setText(QStringLiteral("IMAGE_ANALYSE_COLLECT_SUCCESS"));
    }
    box(messageBox)->showMessage();
    modified = true;
}

void ImageAnalyseWidget::onImageFusion()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const QImage visible = image->getVisibleImageSize() > 0 ? image->getVisibleImage() : QImage();
    const int fusion = image->getImageParam().display_param.fusion_type;
    // Besides a missing or empty visible picture, fusion types 2 and 9 are turned away here with
    // the same tip.
    if (visible.width() <= 0 || image->getVisibleImageSize() == 0 || fusion == 2 || fusion == 9) {
        // Within this block the local name hides the box() helper used for the shared boxes.
        CustomWarningBox box(GlobalAttribute::instance()->getMainWindow());
        box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box.setText(QStringLiteral("IMAGE_FUSION_IMAGE_TIP"));
        box.exec();
        return;
    }
    // Created on first use and kept, so the signal is connected once and hiding the dialog does
    // not destroy it.
    if (!imageFusionDialog) {
        imageFusionDialog = new ImageFusion(GlobalAttribute::instance()->getMainWindow());
        connect(imageFusionDialog, &ImageFusion::sglDoHideImageFusion, this, &ImageAnalyseWidget::ImageFusionHide);
    }
    imageFusionDialog->setIrImageModel(image);
    imageFusionDialog->setVisibleImage(visible);
    imageFusionDialog->setInfraredImage(image->getInfraredImage(), image->getWidth(), image->getHeight());
    showImageFusion(true);
}

void ImageAnalyseWidget::showImageFusion(bool show)
{
    if (!imageFusionDialog)
        return;
    if (show) {
        // The position is set before exec(), which returns when the dialog is closed.
        imageFusionDialog->move(centredIn(GlobalAttribute::instance()->getMainWindow(), imageFusionDialog));
        imageFusionDialog->exec();
    } else {
        imageFusionDialog->hide();
    }
}

void ImageAnalyseWidget::ImageFusionHide()
{
    showImageFusion(false);
}

void ImageAnalyseWidget::onThreeDimen()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // Building the surface takes a moment: the busy cursor shows it, up to the dialog on screen.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QImage picture = image->getInfraredImage();
    // A dialog exists here just when the last one was not hidden through showThreeDimen(false),
    // which clears the pointer.
    if (!threeDimenDialog) {
        threeDimenDialog = new ThreeDimenDialog;
        connect(threeDimenDialog, &ThreeDimenDialog::sglDoHide3D, this, &ImageAnalyseWidget::threeDimenHide);
        connect(threeDimenDialog, &ThreeDimenDialog::sglFileSavePath, this, &ImageAnalyseWidget::onFileSavePath);
    }
    // A failed start discards the dialog, so the next call begins with a new one.
    if (!threeDimenDialog->initSurface()) {
        showWarning(QStringLiteral("THREE_DIMEN_FAIL_TIP"));
        threeDimenDialog->deleteLater();
        threeDimenDialog = nullptr;
        return;
    }
    const int width = image->getWidth();
    const int height = image->getHeight();
    // Held until the next 3-D view or the widget goes: the dialog keeps the pointer.
    threeDimenMatrix.assign(size_t(qMax(width, 0)) * size_t(qMax(height, 0)), 0.0f);
    // Fills the matrix in place; it was sized to width times height above, with negative sizes
    // taken as 0.
    image->getTemperatureData(threeDimenMatrix.data());
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    threeDimenDialog->setImage(picture);
    const PaletteImageItem item = image->getPaletteImages().value(image->getCurrentPaletteIndex());
    const uchar *table = nullptr;
    // A custom table is built from the entry's colours and owned by the member threeDimenPalette,
    // so the pointer outlives this function. Other entries are looked up by family and index.
    if (item.kind != 0) {
        threeDimenPalette = LoadPaletteData::createPaletteTable(item.colors);
        table = threeDimenPalette.get();
    } else {
        table = LoadPaletteData::getInstance()->findPalette(item.family, item.index);
    }
    threeDimenDialog->setPaletteData(table);
    threeDimenDialog->setTempMatrix(threeDimenMatrix.data(), width, height, stats.max_temp, stats.min_temp);
    threeDimenDialog->setSavePath(StartFolder::choose(StartFolder::Pictures, threeDimenSavePath));
    threeDimenDialog->updateSurface();
    showThreeDimen(true);
}

void ImageAnalyseWidget::showThreeDimen(bool show)
{
    if (!threeDimenDialog)
        return;
    if (show) {
        threeDimenDialog->move(centredIn(GlobalAttribute::instance()->getMainWindow(), threeDimenDialog));
        threeDimenDialog->exec();
    } else {
        threeDimenDialog->close();
        // Deletion is deferred because this can run from the dialog's own sglDoHide3D signal while
        // its exec() is still active. With the pointer cleared, a second hide does nothing.
        threeDimenDialog->deleteLater();
        threeDimenDialog = nullptr;
    }
}

void ImageAnalyseWidget::threeDimenHide()
{
    showThreeDimen(false);
}

void ImageAnalyseWidget::onFileSavePath(QString filePath)
{
    // Offered to StartFolder as the preferred place when the next 3-D view opens.
    threeDimenSavePath = filePath;
}

void ImageAnalyseWidget::onSmartAnalyse()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const QStringList paths{image->getFilePath()};
    auto *box = new CustomLoadBox(this);
    box->startLoading();
    // Built while the load box is showing; the box is closed before exec(), so it does not stay up
    // during the dialog.
    FaultAnalysisDlg dialog(paths, this);
    box->onCloseTimeOut();
    box->deleteLater();
    dialog.exec();
}

// Same analysis as onSmartAnalyse, without the load box while the dialog is built.
void ImageAnalyseWidget::onSmartAnalyseWithoutBox()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    FaultAnalysisDlg dialog(QStringList{image->getFilePath()}, this);
    dialog.exec();
}
