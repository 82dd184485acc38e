/*
 * Makes test pictures, either with an external writer process or directly with the float-block
 * writer, and drives a shown ImageAnalyseWidget with them. A test opens a picture through the
 * fixture, which waits for the load and then looks the image up by the widget's uid. The mouse
 * helpers turn scene positions into window positions and send their events to the window.
 * Meanwhile a ModalCloser polls for dialogs, so that none of them blocks the test.
 */
#include "imagewidgettestsupport.h"

#include "Common/Core/translator.h"
#include "UI/Common/customloadbox.h"
#include "testdata/imagekindscene.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaMethod>
#include <QProcess>
#include <QTest>
#include <QWindow>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

bool writePicture(const QString &path, const QStringList &extra)
{
    QProcess process;
    process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG), extra + QStringList{path});
    // A program that cannot be started or runs longer than 60 seconds fails here just like a
    // non-zero exit code.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "make_radiometric_jpeg: " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

bool writeFloatBlockPicture(const QString &path, int width, int height, const std::function<float(int, int)> &degrees)
{
    FloatBlock block = ImageKindScene::floatBlock(width, height);
    block.temperatures.resize(width * height);
    // Row by row: with a width of 64, pixel (3, 2) goes to index 2 * 64 + 3 = 131.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            block.temperatures[y * width + x] = degrees(x, y);
    return FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(width, height), block);
}

QStringList hotspotOptions(const QStringList &more)
{
    return QStringList{QStringLiteral("--size"), QStringLiteral("64x48"), QStringLiteral("--low"),
                       QStringLiteral("20"),     QStringLiteral("--high"), QStringLiteral("30"),
                       QStringLiteral("--hot"),  QStringLiteral("60")}
        + more;
}

QStringList objectOptions(const QStringList &specs)
{
    QStringList out;
    // Each spec gets an option of its own: the specs a and b become --object a --object b.
    for (const QString &spec : specs)
        out << QStringLiteral("--object") << spec;
    return out;
}

ModalCloser::ModalCloser()
{
    m_timer.setInterval(10);
    // The timer also fires inside the nested event loop of a modal dialog, which is how a dialog
    // gets closed while the code that opened it is still waiting.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
    m_timer.start();
}

void ModalCloser::check()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || !dialog->isVisible() || qobject_cast<CustomLoadBox *>(dialog))
            continue;
        if (!dialog->isModal() && QApplication::activeModalWidget() != dialog)
            continue;
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        // Kept before the answer runs, since the answer may change or close the dialog.
        shown << texts;
        if (answer) {
            // Taken out and cleared before the call: the answer may run the event loop, where
            // check() can come round again, and it may set a new answer for the following dialog.
            const auto run = std::move(answer);
            answer = nullptr;
            run(dialog);
        }
        // A dialog that the answer left open is rejected as well, so an answer that only inspects
        // it need not close it.
        if (dialog->isVisible())
            dialog->reject();
    }
}

bool ModalCloser::sawText(const char *textId) const
{
    // Translated at the time of this call and compared with whole label texts, so a message must
    // have been shown in the language that is current now.
    const QString text = Translator::getText(textId);
    for (const QStringList &texts : shown)
        if (texts.contains(text))
            return true;
    return false;
}

SignalOrder::SignalOrder(QObject *source)
{
    const QMetaObject *meta = source->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
    // Starting at methodOffset() leaves out the signals inherited from the base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            connect(source, method, this, slot);
    }
}

void SignalOrder::hit()
{
    // sender() and senderSignalIndex() are valid only while a slot runs for a signal, so the name
    // has to be read here.
    names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}

void ImageWidgetFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    // The closer comes first, so it is already polling when the widget is built and shown.
    closer = std::make_unique<ModalCloser>();
    widget = std::make_unique<ImageAnalyseWidget>();
    widget->resize(800, 640);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
}

void ImageWidgetFixture::TearDown()
{
    // The widget is null when SetUp stopped at the folder check; TearDown runs even then.
    if (widget)
        widget->finishJobs();
    widget.reset();
    closer.reset();
    // No event loop runs here to carry out pending deleteLater() calls, so they are forced before
    // the image registry shuts down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ImageManagement::shutdown();
}

bool ImageWidgetFixture::waitForLoad(ImageAnalyseWidget *target)
{
    ImageAnalyseWidget *w = target ? target : widget.get();
    return QTest::qWaitFor([w] { return !w->isLoading(); }, 30000);
}

InfraredImage *ImageWidgetFixture::openPicture(const QString &name, const QStringList &options)
{
    const QString path = picturePath(name);
    if (!writePicture(path, options))
        return nullptr;
    widget->openImageByPath(path);
    if (!waitForLoad())
        return nullptr;
    // Handles what the end of the load left in the event queue before the image is read.
    QCoreApplication::processEvents();
    return image();
}

InfraredImage *ImageWidgetFixture::openWritten(const QString &name)
{
    widget->openImageByPath(picturePath(name));
    if (!waitForLoad())
        return nullptr;
    QCoreApplication::processEvents();
    return image();
}

InfraredImage *ImageWidgetFixture::image() const
{
    return ImageManagement::instance()->getImageByUid(widget->getImageUid());
}

QPoint ImageWidgetFixture::toWindow(const QPointF &imagePos) const
{
    // Goes from scene to viewport to top-level window, because the mouse events are sent to the
    // window and not to the view.
    return view()->viewport()->mapTo(view()->window(), view()->mapFromScene(imagePos));
}

void ImageWidgetFixture::press(const QPointF &p)
{
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, toWindow(p));
}

void ImageWidgetFixture::release(const QPointF &p)
{
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, toWindow(p));
}

void ImageWidgetFixture::move(const QPointF &p)
{
    QTest::mouseMove(window(), toWindow(p));
}

void ImageWidgetFixture::drag(const QPointF &from, const QPointF &to)
{
    press(from);
    // A stop halfway gives two moves with the button held: from (10, 10) to (30, 20) they are at
    // (20, 15) and (30, 20).
    move((from + to) / 2);
    move(to);
    release(to);
}

void ImageWidgetFixture::click(const QPointF &p)
{
    press(p);
    release(p);
}
