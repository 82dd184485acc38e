// The 3-D surface dialog with a real graph: Xvfb and Mesa's software
// renderer. The Part-sized 4 x 3 case, the temperature axis in the user's
// unit and precision, a uniform frame, the palette's gradient, the camera
// reset, a rebuilt surface replacing the shown one, and saving the picture
// through the file dialog (replacing a file, the folder offered next, a
// failure reported, a full disk keeping the old file). The rendered surface is
// written as a PNG file.

#include "charttestsupport.h"
#include "fulldisk.h"

#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAnalyse/threedimendialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace QtDataVisualization;

namespace {

// Answers the modal windows that open while an action runs: each handler
// takes the window it is given and returns true once it has dealt with it.
class ModalAnswers : public QObject
{
public:
    using Handler = std::function<bool(QWidget *)>;

    explicit ModalAnswers(std::vector<Handler> handlers) : m_handlers(std::move(handlers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(10);
    }
    bool allAnswered() const { return m_next == m_handlers.size(); }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || m_next >= m_handlers.size())
            return;
        if (m_handlers[m_next](modal)) {
            m_last = modal;
            ++m_next;
        }
    }

    std::vector<Handler> m_handlers;
    size_t m_next = 0;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Types the name into the file dialog and accepts it; offered receives the folder it opened in.
ModalAnswers::Handler chooseFile(const QString &path, QString *offered = nullptr)
{
    return [path, offered](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        if (offered)
            *offered = dialog->directory().absolutePath();
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    };
}

ModalAnswers::Handler cancelFile(QString *offered)
{
    return [offered](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        *offered = dialog->directory().absolutePath();
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return true;
    };
}

ModalAnswers::Handler confirmReplace()
{
    return [](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        return true;
    };
}

ModalAnswers::Handler confirmWarning(QString *text)
{
    return [text](QWidget *modal) {
        auto *box = qobject_cast<CustomWarningBox *>(modal);
        if (!box)
            return false;
        *text = child<QLabel>(box, "labelCWBText")->text();
        QTest::mouseClick(child<QPushButton>(box, "btnCWBConfirm"), Qt::LeftButton);
        return true;
    };
}

// Keeps Mesa's driver loaded until exit, so that the leak check at exit can
// name it in the stacks of what the driver itself leaves allocated.
void pinOpenGLDriver()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
            return 0;
        },
        nullptr);
}

// The user's pictures folder named in a user-dirs file of a configuration
// folder of its own, for the lifetime of the guard.
class HeldPicturesFolder
{
public:
    HeldPicturesFolder() : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir(m_config.path()).mkpath(QStringLiteral("Pictures"));
        QFile dirs(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_PICTURES_DIR=\"" + m_config.filePath(QStringLiteral("Pictures")).toUtf8()
                       + "\"\n");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    ~HeldPicturesFolder() { qputenv("XDG_CONFIG_HOME", m_previous); }
    QString path() const { return QDir(m_config.filePath(QStringLiteral("Pictures"))).absolutePath(); }

private:
    QTemporaryDir m_config;
    QByteArray m_previous;
};

// A warm spot over a gradient: width x height, 20 to about 36 degrees.
std::vector<float> scene(int width, int height)
{
    std::vector<float> t(size_t(width) * size_t(height));
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const double dx = (i - width * 0.6) / (width * 0.15);
            const double dy = (j - height * 0.4) / (height * 0.2);
            t[size_t(j) * width + i] = float(20.0 + 4.0 * i / width + 12.0 * std::exp(-(dx * dx + dy * dy)));
        }
    }
    return t;
}

class ThreeDimen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Iron red.
        palette = LoadPaletteData::getInstance()->findPalette(LoadPaletteData::GeneralFamily, 2);
        ASSERT_NE(palette, nullptr);
        dialog = std::make_unique<ThreeDimenDialog>();
        dialog->move(0, 0);
    }
    void TearDown() override { dialog.reset(); }

    // The workspace's calling order, then the dialog on screen.
    void build(const float *matrix, int width, int height, float max, float min)
    {
        ASSERT_TRUE(dialog->initSurface());
        pinOpenGLDriver();
        dialog->setImage(QImage(width, height, QImage::Format_RGB32));
        dialog->setPaletteData(palette);
        dialog->setTempMatrix(matrix, width, height, max, min);
        dialog->setSavePath(QString());
        dialog->updateSurface();
        dialog->show();
        QCoreApplication::processEvents();
    }
    QSurface3DSeries *series() const { return dialog->graph()->seriesList().value(0, nullptr); }
    QValue3DAxis *axisY() const { return dialog->graph()->axisY(); }
    // Runs the save button with the modal windows answered in turn.
    void save(std::vector<ModalAnswers::Handler> answers)
    {
        ModalAnswers modal(std::move(answers));
        QTest::mouseClick(child<QPushButton>(dialog.get(), "btnSave3DImage"), Qt::LeftButton);
        EXPECT_TRUE(modal.allAnswered());
    }

    const uchar *palette = nullptr;
    std::unique_ptr<ThreeDimenDialog> dialog;
};

TEST_F(ThreeDimen, AFourByThreeMatrix)
{
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 1);
    // Column i, row j: 20 + 10 j + i.
    float matrix[12];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            matrix[j * 4 + i] = 20.0f + 10.0f * j + i;
    build(matrix, 4, 3, 43.0f, 20.0f);

    QSurface3DSeries *s = series();
    ASSERT_NE(s, nullptr);
    QSurfaceDataProxy *proxy = s->dataProxy();
    EXPECT_EQ(proxy->rowCount(), 4);
    EXPECT_EQ(proxy->columnCount(), 3);
    EXPECT_FLOAT_EQ(proxy->itemAt(2, 1)->x(), 1.0f);
    EXPECT_FLOAT_EQ(proxy->itemAt(2, 1)->z(), 2.0f);
    EXPECT_FLOAT_EQ(proxy->itemAt(2, 1)->y(), 32.0f); // image row 1, column 2

    QValue3DAxis *x = dialog->graph()->axisX();
    QValue3DAxis *z = dialog->graph()->axisZ();
    EXPECT_FLOAT_EQ(x->min(), 0.0f);
    EXPECT_FLOAT_EQ(x->max(), 3.0f);
    EXPECT_FLOAT_EQ(z->min(), 0.0f);
    EXPECT_FLOAT_EQ(z->max(), 4.0f);
    for (QValue3DAxis *axis : {x, z}) {
        EXPECT_EQ(axis->labelFormat(), QStringLiteral("%d"));
        EXPECT_EQ(axis->segmentCount(), 1);
        EXPECT_FALSE(axis->isTitleVisible());
    }
    EXPECT_FLOAT_EQ(axisY()->min(), 20.0f);
    EXPECT_FLOAT_EQ(axisY()->max(), 43.0f);
    EXPECT_EQ(axisY()->labelFormat(), QStringLiteral("%0.1f ℃"));

    EXPECT_EQ(s->itemLabelFormat(), QStringLiteral("(@xLabel,@zLabel) Temp: @yLabel"));
    EXPECT_FALSE(s->isFlatShadingEnabled());
    EXPECT_TRUE(s->isMeshSmooth());
    EXPECT_EQ(s->drawMode(), QSurface3DSeries::DrawSurface);
    EXPECT_EQ(s->colorStyle(), Q3DTheme::ColorStyleRangeGradient);

    // The gradient is the image's palette, entry k at k / 256.
    const QGradientStops stops = s->baseGradient().stops();
    ASSERT_EQ(stops.size(), 256);
    for (int k : {0, 77, 255}) {
        EXPECT_DOUBLE_EQ(stops.at(k).first, k / 256.0);
        EXPECT_EQ(stops.at(k).second, QColor(palette[4 * k + 2], palette[4 * k + 1], palette[4 * k]));
    }

    Q3DSurface *graph = dialog->graph();
    EXPECT_EQ(graph->shadowQuality(), QAbstract3DGraph::ShadowQualityNone);
    EXPECT_FALSE(graph->isReflection());
    Q3DTheme *theme = graph->activeTheme();
    EXPECT_FALSE(theme->isLabelBackgroundEnabled());
    EXPECT_FALSE(theme->isLabelBorderEnabled());
    EXPECT_TRUE(theme->isBackgroundEnabled());
    EXPECT_EQ(theme->labelTextColor(), QColor(255, 255, 255));
    EXPECT_EQ(theme->windowColor(), QColor(23, 23, 23));
    EXPECT_EQ(theme->backgroundColor(), QColor(83, 83, 83));
    EXPECT_EQ(theme->font().pointSize(), 40);
    EXPECT_EQ(graph->scene()->activeCamera()->cameraPreset(), Q3DCamera::CameraPresetIsometricRightHigh);
}

struct UnitCase
{
    int unit;
    int precision;
    float min;
    float max;
    float axisMin;
    float axisMax;
    const char *format;
};

TEST_F(ThreeDimen, TheTemperatureAxisFollowsTheSettings)
{
    const UnitCase cases[] = {
        {2, 1, 0.0f, 100.0f, 32.0f, 212.0f, "%0.1f ℉"},
        {1, 2, 0.0f, 100.0f, 273.15f, 373.15f, "%0.2f K"},
        // Whole numbers widen outward: 20.7 .. 35.9 shows as 20 .. 36.
        {0, 0, 20.7f, 35.9f, 20.0f, 36.0f, "%d ℃"},
    };
    for (const UnitCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", precision " << c.precision);
        HeldSetting unit("temperature_unit", c.unit);
        HeldSetting precision("precision_level", c.precision);
        const float matrix[6] = {c.min, c.max, c.min, c.max, c.min, c.max};
        build(matrix, 3, 2, c.max, c.min);
        EXPECT_NEAR(axisY()->min(), c.axisMin, 1e-3);
        EXPECT_NEAR(axisY()->max(), c.axisMax, 1e-3);
        EXPECT_EQ(axisY()->labelFormat(), QString::fromUtf8(c.format));
        // Every item lies within the axis.
        const QSurfaceDataProxy *proxy = series()->dataProxy();
        for (int r = 0; r < proxy->rowCount(); ++r)
            for (int i = 0; i < proxy->columnCount(); ++i) {
                EXPECT_GE(proxy->itemAt(r, i)->y(), axisY()->min());
                EXPECT_LE(proxy->itemAt(r, i)->y(), axisY()->max());
            }
    }
}

TEST_F(ThreeDimen, AUniformFrameStillBuilds)
{
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 1);
    const std::vector<float> matrix(12, 25.0f);
    build(matrix.data(), 4, 3, 25.0f, 25.0f);
    ASSERT_NE(series(), nullptr);
    EXPECT_EQ(series()->dataProxy()->rowCount(), 4);
    EXPECT_FLOAT_EQ(series()->dataProxy()->itemAt(3, 2)->y(), 25.0f);
    // Qt keeps a value axis at least one unit long: 25 .. 26.
    EXPECT_FLOAT_EQ(axisY()->min(), 25.0f);
    EXPECT_FLOAT_EQ(axisY()->max(), 26.0f);
    EXPECT_FALSE(dialog->graph()->renderToImage(0, QSize(160, 120)).isNull());
}

// The view as built shows the whole surface with its axes: nothing but the window's colour
// along the picture's edges, so no part of the graph is cut off.
TEST_F(ThreeDimen, TheWholeSurfaceIsInView)
{
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 1);
    for (const QSize size : {QSize(160, 120), QSize(64, 48), QSize(384, 288)}) {
        SCOPED_TRACE(size.width());
        const std::vector<float> matrix = scene(size.width(), size.height());
        build(matrix.data(), size.width(), size.height(), *std::max_element(matrix.begin(), matrix.end()),
              *std::min_element(matrix.begin(), matrix.end()));
        const QImage shot = dialog->graph()->renderToImage(0, QSize(720, 540)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(720, 540));
        QRect drawn;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!sameColour(shot.pixel(x, y), QColor(23, 23, 23), 6))
                    drawn |= QRect(x, y, 1, 1);
        EXPECT_TRUE(shot.rect().adjusted(3, 3, -3, -3).contains(drawn))
            << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        // And it still fills the view: no postage stamp in the middle.
        EXPECT_GT(drawn.width(), shot.width() * 2 / 5);
        EXPECT_GT(drawn.height(), shot.height() * 2 / 5);
        if (size.width() == 160) {
            EXPECT_TRUE(shot.save(artefactPath("surface_3d_view.png")));
        }
    }
}

TEST_F(ThreeDimen, ResetPerspectiveReturnsToThePreset)
{
    HeldSetting unit("temperature_unit", 0);
    const std::vector<float> matrix = scene(32, 24);
    build(matrix.data(), 32, 24, 36.0f, 20.0f);
    Q3DCamera *camera = dialog->graph()->scene()->activeCamera();
    const float x = camera->xRotation();
    const float y = camera->yRotation();
    camera->setCameraPosition(-120.0f, 10.0f, 300.0f);
    EXPECT_EQ(camera->cameraPreset(), Q3DCamera::CameraPresetNone);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnResetPerspective"), Qt::LeftButton);
    EXPECT_EQ(camera->cameraPreset(), Q3DCamera::CameraPresetIsometricRightHigh);
    EXPECT_FLOAT_EQ(camera->xRotation(), x);
    EXPECT_FLOAT_EQ(camera->yRotation(), y);
    EXPECT_FLOAT_EQ(camera->zoomLevel(), 80.0f);
}

TEST_F(ThreeDimen, ANewRequestReplacesTheShownSurface)
{
    HeldSetting unit("temperature_unit", 0);
    const std::vector<float> first = scene(16, 12);
    build(first.data(), 16, 12, 36.0f, 20.0f);
    auto *frame = child<QFrame>(dialog.get(), "threeDimenFrame");
    ASSERT_EQ(frame->layout()->count(), 1);
    QPointer<QWidget> oldContainer = frame->layout()->itemAt(0)->widget();
    ASSERT_FALSE(oldContainer.isNull());
    EXPECT_EQ(oldContainer->size(), QSize(720, 540));

    const std::vector<float> second = scene(8, 6);
    build(second.data(), 8, 6, 36.0f, 20.0f);
    EXPECT_TRUE(oldContainer.isNull());
    ASSERT_EQ(frame->layout()->count(), 1);
    EXPECT_EQ(series()->dataProxy()->rowCount(), 8);

    // A graph made but never shown goes with the dialog or the next request.
    ASSERT_TRUE(dialog->initSurface());
    ASSERT_TRUE(dialog->initSurface());
    EXPECT_EQ(frame->layout()->count(), 1);
}

TEST_F(ThreeDimen, SavesTheSurfaceItselfAndReplacesAFile)
{
    HeldSetting unit("temperature_unit", 0);
    HeldSetting precision("precision_level", 1);
    const int width = 160;
    const int height = 120;
    const std::vector<float> matrix = scene(width, height);
    build(matrix.data(), width, height, *std::max_element(matrix.begin(), matrix.end()),
          *std::min_element(matrix.begin(), matrix.end()));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("surface.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    QSignalSpy saved(dialog.get(), &ThreeDimenDialog::sglFileSavePath);
    QString offered;
    {
        HeldPicturesFolder pictures;
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures.path());
        save({chooseFile(path, &offered), confirmReplace()});
        // With no folder given, the user's pictures folder is offered.
        EXPECT_EQ(offered, pictures.path());
    }
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().at(0).toString(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(dialog->savePath(), QDir(folder.path()).absolutePath());

    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(720, 540));
    EXPECT_TRUE(picture.copy().save(artefactPath("surface_3d.png")));
    // The window colour at a corner; the surface in the palette's colours, the
    // walls and the floor grey: the picture is the graph's, not a screen grab.
    EXPECT_TRUE(sameColour(picture.pixel(2, 2), QColor(23, 23, 23), 3));
    int coloured = 0;
    int offPalette = 0;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            const QColor p = picture.pixelColor(x, y);
            if (std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()}) < 60)
                continue;
            ++coloured;
            bool near = false;
            for (int k = 0; k < 256 && !near; ++k) {
                // Shading scales a colour; compare hues through the channel ratios.
                const QColor entry(palette[4 * k + 2], palette[4 * k + 1], palette[4 * k]);
                near = qAbs(entry.hsvHue() - p.hsvHue()) <= 12 || entry.hsvHue() < 0;
            }
            offPalette += near ? 0 : 1;
        }
    }
    EXPECT_GT(coloured, 2000);
    EXPECT_LT(offPalette, coloured / 50);

    // The next save opens in that folder; cancelling writes nothing and sends nothing.
    save({cancelFile(&offered)});
    EXPECT_EQ(offered, QDir(folder.path()).absolutePath());
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(ThreeDimen, AFailedSaveIsReported)
{
    HeldSetting unit("temperature_unit", 0);
    const std::vector<float> matrix = scene(16, 12);
    build(matrix.data(), 16, 12, 36.0f, 20.0f);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialog->setSavePath(folder.path());
    QSignalSpy saved(dialog.get(), &ThreeDimenDialog::sglFileSavePath);
    QString warning;
    const QString missing = folder.filePath(QStringLiteral("no such folder/surface.png"));
    save({chooseFile(missing), confirmWarning(&warning)});
    EXPECT_EQ(warning, QStringLiteral("The 3D picture could not be saved!"));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(dialog->savePath(), folder.path());
    EXPECT_FALSE(QFile::exists(missing));
    // Nothing is left behind beside the target either.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Onto a full disk (a tmpfs of its own): the old picture stays whole, nothing is left beside it,
// the warning names the folder; with room again the same save writes a whole picture.
TEST_F(ThreeDimen, AFullDiskKeepsTheOldPictureAndSaysWhere)
{
    HeldSetting unit("temperature_unit", 0);
    const std::vector<float> matrix = scene(160, 120);
    build(matrix.data(), 160, 120, 36.0f, 20.0f);
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.file(QStringLiteral("surface.png"));
    const QByteArray old("an older picture");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_TRUE(disk.fill(0));
    dialog->setSavePath(disk.path());
    QSignalSpy saved(dialog.get(), &ThreeDimenDialog::sglFileSavePath);
    QString warning;
    save({chooseFile(path), confirmReplace(), confirmWarning(&warning)});
    EXPECT_EQ(warning, QStringLiteral("The 3D picture could not be written in %1. Check that the disk has room "
                                      "and the folder can be written.")
                           .arg(QDir::toNativeSeparators(disk.path())));
    EXPECT_TRUE(saved.isEmpty());
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    kept.close();
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("surface.png")});

    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    save({chooseFile(path), confirmReplace()});
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(QImage(path).size(), QSize(720, 540));
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("surface.png")});
}

} // namespace
