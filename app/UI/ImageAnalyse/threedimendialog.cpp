/*
 * Shows a temperature matrix as a 3-D surface in a frameless dialog and saves the view as a
 * picture. The constructor builds the widgets without a graph; initSurface makes the graph and its
 * container, the setters hand over matrix and palette, and updateSurface then fills the graph and
 * puts the container on show. Until that last step an earlier container stays visible, so
 * m_container (the newest) and shownContainer (the one on screen) may differ, and cleanup and
 * saving depend on comparing them. Saving renders the graph, encodes in memory and then replaces
 * the target file.
 */
#include "UI/ImageAnalyse/threedimendialog.h"

#include "Common/Core/leftoverfiles.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"
#include "UI/ImageAnalyse/surfacemodel.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QHeightMapSurfaceDataProxy>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/qutils.h>

using namespace QtDataVisualization;

namespace {

// Zoom of the preset view, in percent.
const float kSurfaceZoom = 80.0f;

// The selectors are the object names given in the constructor, so renaming a widget there drops
// its style. ThreeDimenFrame and threeDimenFrame are two frames, told apart by the case of the
// first letter.
const char *const kThreeDimenStyle = R"(
#ThreeDimenDialog, #ThreeDimenFrame { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#TitleArea { background-color: rgba(23, 23, 23, 1); }
#label3DTitle { color: rgba(220, 220, 220, 1); }
#btnClose { border: none; border-image: url(:/image/main/top_delete_n.png); }
#btnClose:hover { border-image: url(:/image/main/top_delete_h.png); }
#threeDimenFrame { background-color: rgba(23, 23, 23, 1); border: none; }
#textBrowserTip { background: transparent; border: none; color: rgba(221, 221, 221, 1); }
#line { background-color: rgba(51, 51, 51, 1); border: none; }
#btnResetPerspective { background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; padding: 0px 12px; }
#btnResetPerspective:hover { background-color: rgba(102, 102, 102, 1); }
#btnSave3DImage { background-color: rgba(0, 98, 214, 1); border: none; border-radius: 2px; padding: 0px 12px; }
#btnSave3DImage:hover { background-color: rgba(0, 86, 190, 1); }
)";

// Makes an axis for row or column numbers. A single segment puts labels at the two ends alone: for
// 480 rows these are 0 and 480, while the last point lies at 479. The axis has no parent; the
// graph it is set on takes ownership.
QValue3DAxis *indexAxis(int length)
{
    auto *axis = new QValue3DAxis;
    axis->setRange(0.0f, float(length));
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setSegmentCount(1);
    axis->setTitleVisible(false);
    return axis;
}

// Whether a graph can draw here: a context of the graph's format that can be
// made current and offers OpenGL ES 2 or desktop OpenGL 2.1. The graph itself
// ends the process on an older version, so it is asked first.
bool openGLUsable()
{
    QOpenGLContext context;
    context.setFormat(qDefaultSurfaceFormat(true));
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, which may differ from the one asked
    // for, because makeCurrent needs the two to be compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const QSurfaceFormat format = context.format();
    // Desktop 2.0 is refused, 2.1 accepted, and from 3.0 on the minor number no longer matters.
    const bool usable = context.isOpenGLES() || format.majorVersion() > 2
        || (format.majorVersion() == 2 && format.minorVersion() >= 1);
    context.doneCurrent();
    return usable;
}

// The format Qt writes for a file name; PNG when the suffix names none.
QByteArray pictureFormat(const QString &fileName)
{
    // Lower case matches the names Qt lists, so "view.JPG" is written as jpg. A name such as
    // "view.xyz" keeps its suffix but gets PNG content.
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix))
        return suffix;
    return QByteArrayLiteral("png");
}

} // namespace

// Pointers to the widgets the other methods need. The widgets belong to the dialog's object tree,
// so deleting the Form frees none of them.
struct ThreeDimenDialog::Form
{
    QFrame *outerFrame = nullptr;
    CustomMoveable *titleArea = nullptr;
    QLabel *labelTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QFrame *surfaceFrame = nullptr;
    QVBoxLayout *surfaceLayout = nullptr;
    QTextBrowser *textBrowserTip = nullptr;
    QPushButton *btnResetPerspective = nullptr;
    QPushButton *btnSave3DImage = nullptr;
    // The graph's container shown in surfaceFrame.
    QWidget *shownContainer = nullptr;
};

ThreeDimenDialog::ThreeDimenDialog(QWidget *parent) : QDialog(parent), m_form(new Form)
{
    initUiResources();
    setObjectName(QStringLiteral("ThreeDimenDialog"));
    setFixedSize(1200, 680);
    setWindowTitle(QStringLiteral("3D"));
    // A window of its own also when given a parent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QLatin1String(kThreeDimenStyle));

    Form &f = *m_form;
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->setSpacing(0);
    f.outerFrame = namedWidget<QFrame>(this, "ThreeDimenFrame");
    f.outerFrame->setFrameShape(QFrame::StyledPanel);
    f.outerFrame->setFrameShadow(QFrame::Raised);
    dialogLayout->addWidget(f.outerFrame);
    auto *frameLayout = new QVBoxLayout(f.outerFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    // The names passed here are the ones the style sheet selects for the bar, its title and the
    // close button.
    const TitleBar titleBar =
        addTitleBar(f.outerFrame, frameLayout, {"TitleArea", "label3DTitle", "btnClose", 10, true});
    f.titleArea = titleBar.bar;
    f.labelTitle = titleBar.title;
    f.btnClose = titleBar.close;
    f.labelTitle->setText(QStringLiteral("3D"));

    auto *functionWidget = namedWidget<QWidget>(f.outerFrame, "FunctionWidget");
    auto *functionLayout = new QVBoxLayout(functionWidget);
    functionLayout->setSpacing(20);
    functionLayout->setContentsMargins(15, 16, 15, 20);

    auto *surfaceRow = new QHBoxLayout;
    surfaceRow->setSpacing(109);
    surfaceRow->setContentsMargins(30, 0, 0, 0);
    f.surfaceFrame = namedWidget<QFrame>(functionWidget, "threeDimenFrame");
    // The fixed size also sets the size of the saved picture, since grabSurface renders at the
    // size of this frame.
    f.surfaceFrame->setFixedSize(720, 540);
    f.surfaceLayout = new QVBoxLayout(f.surfaceFrame);
    f.surfaceLayout->setContentsMargins(0, 0, 0, 0);
    surfaceRow->addWidget(f.surfaceFrame);
    auto *tipColumn = new QVBoxLayout;
    f.textBrowserTip = namedWidget<QTextBrowser>(functionWidget, "textBrowserTip");
    f.textBrowserTip->setMinimumHeight(74);
    QFont tipFont = f.textBrowserTip->font();
    tipFont.setPointSize(14);
    f.textBrowserTip->setFont(tipFont);
    tipColumn->addWidget(f.textBrowserTip);
    tipColumn->addStretch();
    surfaceRow->addLayout(tipColumn);
    functionLayout->addLayout(surfaceRow);

    auto *line = namedWidget<QFrame>(functionWidget, "line");
    line->setFixedHeight(1);
    functionLayout->addWidget(line);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(20);
    buttonRow->addStretch();
    f.btnResetPerspective = namedWidget<QPushButton>(functionWidget, "btnResetPerspective");
    f.btnSave3DImage = namedWidget<QPushButton>(functionWidget, "btnSave3DImage");
    for (QPushButton *button : {f.btnResetPerspective, f.btnSave3DImage}) {
        button->setMinimumWidth(90);
        button->setFixedHeight(30);
        buttonRow->addWidget(button);
    }
    functionLayout->addLayout(buttonRow);
    frameLayout->addWidget(functionWidget);

    // Fills the texts once for the present language; the connection below repeats it when the
    // language changes.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ThreeDimenDialog::updateWidgetsText);
    // Without a window frame the system offers no title bar to drag, so the dialog moves itself by
    // the offsets its own bar reports.
    connect(f.titleArea, &CustomMoveable::sglPositionChanged, this, &ThreeDimenDialog::onPositionChanged);
    // Closing is passed on as a signal; the dialog does not hide itself here.
    connect(f.btnClose, &QPushButton::clicked, this, &ThreeDimenDialog::sglDoHide3D);
    connect(f.btnResetPerspective, &QPushButton::clicked, this, &ThreeDimenDialog::onResetPerspective);
    connect(f.btnSave3DImage, &QPushButton::clicked, this, &ThreeDimenDialog::onSave3DImage);
}

ThreeDimenDialog::~ThreeDimenDialog()
{
    // A container not shown yet has no parent to free it (with its graph).
    if (m_container && m_container != m_form->shownContainer)
        delete m_container;
    // The shown container is a child of surfaceFrame and goes with the dialog's children after
    // this body. The Form must outlive the comparison above, which reads it.
    delete m_form;
}

void ThreeDimenDialog::updateWidgetsText()
{
    m_form->btnResetPerspective->setText(uiText(QStringLiteral("THREE_DIMEN_RESER_PERSPECTIVE")));
    m_form->btnSave3DImage->setText(uiText(QStringLiteral("IMAGE_ANALYSE_IMAGE_SAVE")));
    m_form->textBrowserTip->setText(uiText(QStringLiteral("THREE_DIMEN_TIP_TEXT")));
}

// Can be called again for a new picture. A container that was made but not put on show is freed
// here; one on show is left for updateSurface to replace. After a failure m_graph and m_container
// are both null while the earlier surface may still be on screen.
bool ThreeDimenDialog::initSurface()
{
    if (m_container && m_container != m_form->shownContainer)
        delete m_container;
    m_container = nullptr;
    m_graph = nullptr;

    if (!openGLUsable())
        return false;
    auto *graph = new Q3DSurface;
    // A graph without a context cannot draw, and it has no owner yet, so it is deleted by hand.
    if (!graph->hasContext()) {
        delete graph;
        return false;
    }
    // The container takes ownership of the graph, so from here on deleting the container deletes
    // the graph as well.
    QWidget *container = QWidget::createWindowContainer(graph);
    if (!container) {
        delete graph;
        return false;
    }
    // Set together once both exist, so a non-null m_graph comes with its container.
    m_graph = graph;
    m_container = container;
    return true;
}

void ThreeDimenDialog::setImage(const QImage &image)
{
    m_image = image;
}

void ThreeDimenDialog::setPaletteData(const uchar *palette)
{
    // Only the pointer is kept, and unlike the matrix it is not cleared after use: the palette
    // must stay valid for as long as updateSurface may be called.
    m_palette = palette;
}

// Copies nothing: the width * height floats must stay alive until updateSurface has run. Note the
// order of the last two arguments, maximum before minimum.
void ThreeDimenDialog::setTempMatrix(const float *temperatures, int width, int height, float maximum,
                                     float minimum)
{
    m_temperatures = temperatures;
    m_width = width;
    m_height = height;
    m_maxTemp = maximum;
    m_minTemp = minimum;
}

void ThreeDimenDialog::setSavePath(const QString &folder)
{
    m_savePath = folder;
}

// Needs a successful initSurface and a fresh setTempMatrix before it. Without a graph it still
// takes over the unit settings, then returns and leaves what is on screen.
void ThreeDimenDialog::updateSurface()
{
    // Read anew for each surface, so a changed unit or precision takes effect at the next call and
    // not on the surface already shown.
    const TableCommonSetting settings;
    m_unit = settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    if (!m_graph)
        return;
    fillSurface();
    // The caller frees the matrix once the surface is built.
    m_temperatures = nullptr;
    resetCamera();

    Form &f = *m_form;
    // Equal when the same graph is filled a second time; the container then stays where it is.
    if (f.shownContainer != m_container) {
        if (f.shownContainer) {
            f.surfaceLayout->removeWidget(f.shownContainer);
            // Frees the earlier graph too. m_graph already points to the new one, so nothing here
            // refers to the deleted graph afterwards.
            delete f.shownContainer;
        }
        // Adding it to the layout makes it a child of surfaceFrame, which from now on frees it.
        f.surfaceLayout->addWidget(m_container);
        f.shownContainer = m_container;
    }
}

void ThreeDimenDialog::fillSurface()
{
    // seriesList returns a copy, so removing while looping is fine. Removing does not delete a
    // series, hence the explicit delete, which takes its data proxy along.
    for (QSurface3DSeries *old : m_graph->seriesList()) {
        m_graph->removeSeries(old);
        delete old;
    }

    // X runs over the image rows and Z over the columns, because buildRows puts row j at x and
    // column i at z. Swapping the two lengths would cut off part of a picture that is not square.
    m_graph->setAxisX(indexAxis(m_height));

    const QString unitSymbol = uiText(QLatin1String(ParamEntry::temperatureUnitTextId(m_unit)));
    const SurfaceModel::TemperatureAxis range =
        SurfaceModel::temperatureAxis(m_minTemp, m_maxTemp, m_unit, m_precision, unitSymbol);
    auto *axisY = new QValue3DAxis;
    // A fixed range keeps the axis at the given limits instead of fitting it to the data.
    axisY->setRange(range.min, range.max);
    if (!range.labelFormat.isEmpty())
        axisY->setLabelFormat(range.labelFormat);
    m_graph->setAxisY(axisY);

    m_graph->setAxisZ(indexAxis(m_width));

    auto *proxy = new QHeightMapSurfaceDataProxy;
    // The proxy takes ownership of the array from buildRows, so it is not freed here. A null
    // matrix arrives as an empty array and gives no surface.
    proxy->resetArray(SurfaceModel::buildRows(m_temperatures, m_width, m_height, m_unit));
    auto *series = new QSurface3DSeries(proxy);
    // The placeholders are filled with the formats of the axes: x is the image row, z the column,
    // and y the temperature with the decimals and unit set on axisY.
    series->setItemLabelFormat(QStringLiteral("(@xLabel,@zLabel) Temp: @yLabel"));
    series->setFlatShadingEnabled(false);
    series->setMeshSmooth(true);
    series->setDrawMode(QSurface3DSeries::DrawSurface);
    // Colours follow the position within the Y axis range, not within the data. On an axis widened
    // to 20 to 36, a point at 20.3 lies at 0.3 / 16, about 0.019, close to palette entry 5.
    series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    series->setBaseGradient(SurfaceModel::paletteGradient(m_palette));

    m_graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    m_graph->setReflection(false);
    Q3DTheme *theme = m_graph->activeTheme();
    theme->setLabelBackgroundEnabled(false);
    theme->setLabelBackgroundColor(QColor(84, 84, 84));
    theme->setWindowColor(QColor(23, 23, 23));
    theme->setBackgroundColor(QColor(83, 83, 83));
    theme->setLabelBorderEnabled(false);
    theme->setBackgroundEnabled(true);
    theme->setLabelTextColor(QColor(255, 255, 255, 255));
    QFont font = theme->font();
    font.setPointSize(40);
    theme->setFont(font);
    // Hands the series and its proxy to the graph; the next fillSurface takes them out again.
    m_graph->addSeries(series);
}

// Shared by updateSurface and the reset button. The button can be clicked before a graph exists,
// hence the check.
void ThreeDimenDialog::resetCamera()
{
    if (!m_graph)
        return;
    Q3DCamera *camera = m_graph->scene()->activeCamera();
    // The preset sets the viewing angle; the zoom is set separately below because the wheel may
    // have changed it.
    camera->setCameraPreset(Q3DCamera::CameraPresetIsometricRightHigh);
    // Far enough back that the whole surface with its axis labels fits the view.
    camera->setZoomLevel(kSurfaceZoom);
}

void ThreeDimenDialog::onResetPerspective()
{
    resetCamera();
}

void ThreeDimenDialog::onPositionChanged(QPoint delta)
{
    // The offset is relative to where the dialog is now, so successive signals add up.
    move(pos() + delta);
}

// Between initSurface and updateSurface the new graph is not on show yet; the frame is then
// grabbed as a widget rather than rendering a graph the user has not seen. The same path serves
// when there is no graph.
QImage ThreeDimenDialog::grabSurface() const
{
    // Drawn by the graph itself: a picture of the screen would catch whatever covers the dialog.
    if (m_graph && m_form->shownContainer == m_container)
        return m_graph->renderToImage(0, m_form->surfaceFrame->size());
    return m_form->surfaceFrame->grab().toImage();
}

// SaveFailed covers a null picture, a failed encoding and a file that cannot be opened;
// WriteFailed covers what goes wrong once it is open. The caller picks its message by this
// difference.
ThreeDimenDialog::SaveOutcome ThreeDimenDialog::writePicture(const QImage &picture, const QString &fileName)
{
    if (picture.isNull())
        return SaveFailed;
    // Encoded in memory first: the encoder meets no full disk, the old file stays until the new
    // one is whole beside it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The format name lives in a temporary array that lasts until the whole expression is done, so
    // its constData stays valid during the save.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, pictureFormat(fileName).constData()))
        return SaveFailed;
    RecordedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailed;
    // A short count means part of the bytes did not get written, so the writing is cancelled
    // instead of committed.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return WriteFailed;
    }
    // The commit can fail as well, and that counts as a failed write.
    return file.commit() ? Saved : WriteFailed;
}

void ThreeDimenDialog::onSave3DImage()
{
    // Taken before the file dialog opens, so the picture shows the view as it was at the click.
    const QImage picture = grabSurface();
    const QString folder = StartFolder::choose(StartFolder::Pictures, m_savePath);
    const QString fileName = StartFolder::withSuffix(
        QFileDialog::getSaveFileName(this, uiText(QStringLiteral("PUBLIC_MODULE_APP_SAVE")), folder,
                                     QStringLiteral("(*.png)"), nullptr, QFileDialog::ShowDirsOnly),
        QStringLiteral("(*.png)"));
    // An empty name ends the save quietly: no message, no signal, and the remembered folder stays.
    if (fileName.isEmpty())
        return;
    const SaveOutcome outcome = writePicture(picture, fileName);
    if (outcome != Saved) {
        qWarning() << "the 3-D picture could not be saved to" << fileName;
        auto *box = new CustomWarningBox(this);
        box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        // Here the message names the folder, as the trouble lies with the place written to; the
        // other failures get a general text.
        if (outcome == WriteFailed)
            box->setTextArg(QStringLiteral("THREE_DIMEN_WRITE_FAIL"),
                            QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
        else
            box->setText(QStringLiteral("THREE_DIMEN_SAVE_FAIL_TIP"));
        // Blocks until the user closes the box. It is a child of the dialog, so without
        // deleteLater each failed save would leave one behind until the dialog goes.
        box->exec();
        box->deleteLater();
        return;
    }
    // Remembered and announced only after a successful save. It is the folder, not the file name,
    // and the next save offers it to StartFolder::choose.
    m_savePath = QFileInfo(fileName).absolutePath();
    emit sglFileSavePath(m_savePath);
}
