// Helpers of the splice and rebuild page tests: pictures dropped into a page's cells as real
// drop events with the file-list payload, the tool's busy box waited out, the save folder
// chosen in the page's own folder dialog, and saved pictures read back through the registry.
#pragma once

#include "algorithmtestsupport.h"

#include "Common/Core/dragdata.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/ImageAlgorithm/mydragframe.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>

#include <memory>
#include <vector>

// Drops the file onto the named cell as the folder panel's list does; whether it was taken.
inline bool dropFile(QWidget *page, const char *cell, const QString &path)
{
    auto *frame = child<MyDragFrame>(page, cell);
    if (!frame)
        return false;
    FileItemDragData payload;
    payload.path = path;
    payload.image = filled(QSize(40, 30), Qt::darkCyan);
    payload.originalImage = QPixmap(path);
    if (payload.originalImage.isNull())
        payload.originalImage = filled(QSize(160, 120), Qt::darkCyan);
    std::unique_ptr<QMimeData> data(payload.toMimeData());
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    return drop.isAccepted();
}

// Clicks the button and lets the worker it may start finish and its result arrive.
inline bool clickAndWait(QWidget *page, const char *button)
{
    QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton);
    const bool done = QTest::qWaitFor([page] { return !isLoading(page); }, fervistatest::kLongHangMs);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return done;
}

// Answers the next folder dialog with folder (or cancels it when folder is empty).
inline void answerFolderDialog(QObject *context, const QString &folder, bool *seen = nullptr)
{
    QTimer::singleShot(0, context, [folder, seen]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (seen)
            *seen = true;
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(folder);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *choose = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (choose && choose->isEnabled())
            QTest::mouseClick(choose, Qt::LeftButton);
        else
            QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The files of folder whose names begin with prefix, sorted.
inline QStringList filesWithPrefix(const QString &folder, const QString &prefix)
{
    return QDir(folder).entryList({prefix + QStringLiteral("*")}, QDir::Files, QDir::Name);
}

// A saved picture read back through the registry (and released again).
struct ReadBack
{
    bool opened = false;
    int width = -1;
    int height = -1;
    int kind = -1;
    std::vector<float> degrees;
    std::vector<qint16> y16;
    bool hasY16 = false;
    QImage picture;
};

inline ReadBack readBack(const QString &path)
{
    ReadBack r;
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    if (!image || !image->openPicture())
        return r;
    r.opened = true;
    r.width = image->getWidth();
    r.height = image->getHeight();
    r.kind = image->getPictureKind();
    const size_t n = size_t(std::max(0, r.width)) * size_t(std::max(0, r.height));
    r.degrees.resize(n);
    if (!image->getTemperatureData(r.degrees.data()))
        r.degrees.clear();
    r.y16.resize(n);
    r.hasY16 = image->getY16Data(r.y16.data());
    if (!r.hasY16)
        r.y16.clear();
    r.picture = image->getInfraredImage();
    image->closePicture();
    ImageManagement::instance()->removeImage(path);
    return r;
}
