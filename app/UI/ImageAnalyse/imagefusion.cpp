/*
 * Lets the user match three points between a visible and an infrared picture, blends the two by
 * those pairs and saves the result. The owner supplies both pictures before the dialog is shown,
 * because showEvent() hands them to the drawers and clears the points. The drawers then report
 * placed points to onRegistrationPointChanged(), which stores them for onFusion(). That method
 * checks the points, packs the pixels, calls ImageBlend() and switches to the result page, where
 * using the slider runs it again with another level.
 */
#include "UI/ImageAnalyse/imagefusion.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"
#include "UI/ImageAnalyse/imagefusion_p.h"
#include "UI/ImageAnalyse/registrationpointdrawer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QtDebug>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Tells onRegistrationPointChanged() which drawer a point came from, as both drawers share that
// slot.
enum ImageTag { VisibleTag = 0, InfraredTag = 1 };

// The picture as RGB rows of width x 3 bytes without padding.
std::vector<uint8_t> packedRgb(const QImage &picture)
{
    // QImage pads RGB888 scan lines to a multiple of 4 bytes, so the rows are copied one by one: a
    // picture 5 pixels wide has 15 bytes of colour in a 16-byte line. A null picture gives an
    // empty vector.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const size_t row = size_t(rgb.width()) * 3;
    std::vector<uint8_t> out(row * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(&out[size_t(y) * row], rgb.constScanLine(y), row);
    return out;
}

// Three points of one picture, each within 0 .. width and 0 .. height, no two
// sharing a column or a row.
bool pointSetValid(const RegistrationPointSet &set, int width, int height)
{
    if (set.count != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const double x = set.points[i][0], y = set.points[i][1];
        // The negated form makes a NaN coordinate fail too. A size of -1, held while no picture is
        // set, rejects any point, because no x is both >= 0 and <= -1.
        if (!(x >= 0.0 && y >= 0.0 && x <= width && y <= height))
            return false;
        // Each pair is compared once. Freshly cleared points all lie at (0, 0) and differ by 0, so
        // they fail; (10, 20) and (10.5, 80) fail on the column, as 0.5 is below 1.
        for (int j = i + 1; j < 3; ++j)
            if (std::fabs(x - set.points[j][0]) < 1.0 || std::fabs(y - set.points[j][1]) < 1.0)
                return false;
    }
    return true;
}

void setButtonText(QPushButton *button, const char *id)
{
    button->setText(Translator::getText(id));
}

} // namespace

ImageFusion::ImageFusion(QWidget *parent) : QDialog(parent), m_form(new Form)
{
    initUiResources();
    // Fills the Form pointers that the lines below dereference, so it has to come before them.
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint);
    Form &f = *m_form;
    f.stackedFuctionWidget->setCurrentIndex(0);
    f.SliderFusion->setRange(1, 5);
    f.SliderFusion->setTickPosition(QSlider::TicksAbove);
    f.SliderFusion->setTickInterval(1);
    f.SliderFusion->setValue(m_blendLevel);
    f.SliderFusion->installEventFilter(this);
    updateWidgetsText();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ImageFusion::updateWidgetsText);
    // The close button just emits a signal; hiding the dialog is left to whoever listens.
    connect(f.btnClose, &QPushButton::clicked, this, &ImageFusion::sglDoHideImageFusion);
    connect(f.registrationDrawerVL, &RegistrationPointDrawer::sigPointChanged, this,
            [this](int id, QPoint point) { onRegistrationPointChanged(id, point, VisibleTag); });
    connect(f.registrationDrawerIR, &RegistrationPointDrawer::sigPointChanged, this,
            [this](int id, QPoint point) { onRegistrationPointChanged(id, point, InfraredTag); });
    // A pass from page 0 starts again at level 4. setValue() does not emit sliderReleased, so the
    // blend runs once, through the direct call.
    connect(f.btnNextStep, &QPushButton::clicked, this, [this] {
        m_blendLevel = 4;
        m_form->SliderFusion->setValue(4);
        onFusion();
    });
    connect(f.btnFirstStep, &QPushButton::clicked, this, &ImageFusion::onFirstStep);
    connect(f.btnSaveFusionImage, &QPushButton::clicked, this, &ImageFusion::onSaveImage);
    // Listening to the release rather than to valueChanged gives one blend per drag instead of one
    // per step passed.
    connect(f.SliderFusion, &QSlider::sliderReleased, this, &ImageFusion::onSliderValueChanged);
    connect(f.TitleArea, &CustomMoveable::sglPositionChanged, this, &ImageFusion::onPositionChanged);
    // Connects on_btnPoint1_clicked() and its siblings by object name, so the buttons must already
    // exist as btnPoint1 to btnPoint3.
    QMetaObject::connectSlotsByName(this);
}

ImageFusion::~ImageFusion()
{
    // Frees just the struct of pointers; the widgets go with their Qt parents.
    delete m_form;
}

void ImageFusion::setIrImageModel(InfraredImage *image)
{
    // The dialog does not own the image, which has to stay alive as long as onSaveImage() may use
    // it; with null, saving fails.
    m_image = image;
}

void ImageFusion::setVisibleImage(QImage picture)
{
    m_visibleImage = picture;
    // A null picture is recorded as -1 x -1, which makes pointsAreValid() false and so keeps
    // onFusion() from blending.
    m_visibleWidth = picture.isNull() ? -1 : picture.width();
    m_visibleHeight = picture.isNull() ? -1 : picture.height();
}

bool ImageFusion::setInfraredImage(QImage picture, int width, int height)
{
    // A null picture is refused even when it is given as 0 x 0.
    if (picture.isNull() || picture.width() != width || picture.height() != height) {
        // The library reads width x height x 3 bytes of the picture: a size
        // that is not the picture's own would read beyond it.
        qWarning() << "fusion: infrared picture of" << picture.size() << "given as" << width << "x" << height;
        m_infraredImage = QImage();
        m_infraredWidth = -1;
        m_infraredHeight = -1;
        return false;
    }
    m_infraredImage = picture;
    m_infraredWidth = picture.width();
    m_infraredHeight = picture.height();
    return true;
}

void ImageFusion::updateWidgetsText()
{
    Form &f = *m_form;
    f.labelImageFusionTitle->setText(Translator::getText("IMAGE_FUSION_ITEM_WIZARD"));
    f.textBrowserTip->setText(Translator::getText("IMAGE_FUSION_ITEM_TIP"));
    f.labelDescription->setText(Translator::getText("IMAGE_ANALYSE_POINT_DESCRIPTION"));
    setButtonText(f.btnPoint[0], "IMAGE_FUSION_POINT_ONE");
    setButtonText(f.btnPoint[1], "IMAGE_FUSION_POINT_TWO");
    setButtonText(f.btnPoint[2], "IMAGE_FUSION_POINT_THREE");
    setButtonText(f.btnNextStep, "IMAGE_FUSION_APP_NEXT_PROCESS");
    setButtonText(f.btnFirstStep, "PUBLIC_MODULE_APP_LAST_PROCESS");
    setButtonText(f.btnSaveFusionImage, "IMAGE_ANALYSE_IMAGE_SAVE");
}

void ImageFusion::showEvent(QShowEvent *event)
{
    Form &f = *m_form;
    // Both sets start over with all three points at (0, 0), which pointsAreValid() rejects because
    // they coincide.
    for (RegistrationPointSet *set : {&m_visiblePoints, &m_infraredPoints}) {
        *set = RegistrationPointSet {};
        // The count is fixed from the start, so it does not tell how many points the user has
        // placed.
        set->count = 3;
    }
    f.stackedFuctionWidget->setCurrentIndex(0);
    f.registrationDrawerVL->resetPoints();
    f.registrationDrawerIR->resetPoints();
    // With either picture missing, neither drawer is given a new one.
    if (!m_visibleImage.isNull() && !m_infraredImage.isNull()) {
        f.registrationDrawerVL->setImage(m_visibleImage);
        f.registrationDrawerIR->setImage(m_infraredImage);
    }
    // Point ids run from 1 to 3 while the arrays count from 0, hence i + 1.
    for (int i = 0; i < 3; ++i) {
        f.registrationDrawerVL->setPoint(
            i + 1, QPoint(int(m_visiblePoints.points[i][0]), int(m_visiblePoints.points[i][1])));
        f.registrationDrawerIR->setPoint(
            i + 1, QPoint(int(m_infraredPoints.points[i][0]), int(m_infraredPoints.points[i][1])));
        f.btnPoint[i]->setChecked(false);
    }
    refreshImages();
    QDialog::showEvent(event);
}

void ImageFusion::refreshImages()
{
    Form &f = *m_form;
    for (int i = 0; i < 3; ++i) {
        const struct
        {
            RegistrationPointDrawer *drawer;
            QLabel *label;
        } pairs[] = {{f.registrationDrawerVL, f.pointVL[i]}, {f.registrationDrawerIR, f.pointIR[i]}};
        for (const auto &p : pairs) {
            // The close-up comes from the drawer, so the points must be set there first. A null
            // one empties the label. Scaling by expanding covers the label and keeps the
            // proportions: a square close-up becomes 120 x 120 for a 120 x 90 label.
            const QImage closeUp = p.drawer->getPointImage(i + 1);
            if (closeUp.isNull())
                p.label->clear();
            else
                p.label->setPixmap(
                    QPixmap::fromImage(closeUp.scaled(p.label->size(), Qt::KeepAspectRatioByExpanding)));
        }
    }
}

void ImageFusion::choosePoint(int id)
{
    Form &f = *m_form;
    // A click toggles a checkable button by itself, so all three states are set here: the chosen
    // button stays on even if it was on already, and the other two go off.
    for (int i = 0; i < 3; ++i)
        f.btnPoint[i]->setChecked(i + 1 == id);
    // Both drawers get the same id, so the points set next belong to one pair, whichever picture
    // comes first.
    f.registrationDrawerIR->startSetPoint(id);
    f.registrationDrawerVL->startSetPoint(id);
}

void ImageFusion::on_btnPoint1_clicked()
{
    choosePoint(1);
}

void ImageFusion::on_btnPoint2_clicked()
{
    choosePoint(2);
}

void ImageFusion::on_btnPoint3_clicked()
{
    choosePoint(3);
}

void ImageFusion::onRegistrationPointChanged(int iPointId, QPoint point, int iImageTag)
{
    // The id becomes an array index below, so anything outside 1 to 3 is dropped, as is an unknown
    // tag.
    if (iPointId < 1 || iPointId > 3 || (iImageTag != VisibleTag && iImageTag != InfraredTag))
        return;
    Form &f = *m_form;
    const bool infrared = iImageTag == InfraredTag;
    RegistrationPointSet &set = infrared ? m_infraredPoints : m_visiblePoints;
    // pointSetValid() measures these against the picture's own width and height, so the drawer has
    // to report picture coordinates, not widget positions.
    set.points[iPointId - 1][0] = point.x();
    set.points[iPointId - 1][1] = point.y();
    RegistrationPointDrawer *drawer = infrared ? f.registrationDrawerIR : f.registrationDrawerVL;
    QLabel *label = infrared ? f.pointIR[iPointId - 1] : f.pointVL[iPointId - 1];
    const QImage closeUp = drawer->getPointImage(iPointId);
    // A null close-up leaves the label as it is, whereas refreshImages() would clear it.
    if (!closeUp.isNull())
        label->setPixmap(QPixmap::fromImage(closeUp.scaled(label->size(), Qt::IgnoreAspectRatio)));
}

bool ImageFusion::pointsAreValid() const
{
    return pointSetValid(m_visiblePoints, m_visibleWidth, m_visibleHeight)
        && pointSetValid(m_infraredPoints, m_infraredWidth, m_infraredHeight);
}

void ImageFusion::showWarning(const char *textId)
{
    CustomWarningBox box(this);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setText(QString::fromLatin1(textId));
    // exec() blocks in its own event loop, so the caller continues after the box is closed.
    box.exec();
}

void ImageFusion::onFusion()
{
    // A missing picture fails here too, through its size of -1, and gets the same message as badly
    // placed points.
    if (!pointsAreValid()) {
        showWarning("IMAGE_FUSION_POINT_TIP");
        return;
    }
    const std::vector<uint8_t> visible = packedRgb(m_visibleImage);
    const std::vector<uint8_t> infrared = packedRgb(m_infraredImage);
    // The result takes the size of the infrared picture; the visible one may differ, as its own
    // size is passed along.
    const int w = m_infraredWidth, h = m_infraredHeight;
    // The buffer starts as zeros, that is black, with 3 bytes per pixel: 384 x 288 needs 331776.
    std::vector<uint8_t> result(size_t(w) * size_t(h) * 3);
    // In this call each picture's height goes before its width, the reverse of the QImage
    // constructor below.
    if (!visible.empty() && !infrared.empty() && m_visibleWidth > 0 && m_visibleHeight > 0 && w > 0 && h > 0)
        ImageBlend(result.data(), visible.data(), m_visibleHeight, m_visibleWidth, infrared.data(), h, w,
                   m_visiblePoints, m_infraredPoints, m_blendLevel);
    // This QImage merely wraps the vector's memory, which is freed when the method returns, so
    // copy() is needed to keep the pixels. The line length w * 3 is given because QImage would
    // otherwise assume padded lines.
    m_fusedImage = QImage(result.data(), w, h, w * 3, QImage::Format_RGB888).copy();

    Form &f = *m_form;
    f.labelImageFusion->setPixmap(QPixmap::fromImage(m_fusedImage.scaled(
        f.labelImageFusion->size(), Qt::KeepAspectRatioByExpanding, Qt::FastTransformation)));
    f.stackedFuctionWidget->setCurrentIndex(1);
}

void ImageFusion::onFirstStep()
{
    m_form->stackedFuctionWidget->setCurrentIndex(0);
}

void ImageFusion::onSliderValueChanged()
{
    m_blendLevel = m_form->SliderFusion->value();
    onFusion();
}

bool ImageFusion::eventFilter(QObject *watched, QEvent *event)
{
    QSlider *slider = m_form->SliderFusion;
    if (watched == slider && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A vertical slider has its maximum at the top, so the level falls as y grows. With
            // the range 1 to 5 and a height of 300, a click at y = 100 gives 5 - 100 / 300 * 4 =
            // 3.67, which becomes 4.
            const float span = float(slider->maximum() - slider->minimum());
            const float level =
                float(slider->maximum()) - float(mouse->pos().y()) / float(slider->height()) * span;
            const int value = int(CommonFunction::roundHalfAway(level));
            slider->setValue(value);
            // Read back from the slider, because it clamps the value to its range.
            m_blendLevel = slider->value();
            onFusion();
        }
    }
    // The press is passed on, so the slider still handles it and a drag can begin there.
    return QDialog::eventFilter(watched, event);
}

void ImageFusion::onSaveImage()
{
    const QString start = StartFolder::choose(StartFolder::Pictures, m_lastSaveFolder);
    // The dialog asks nothing about existing files: they are never replaced.
    const QString path = StartFolder::withSuffix(
        QFileDialog::getSaveFileName(this, Translator::getText("PUBLIC_MODULE_APP_SAVE"), start,
                                     QStringLiteral("(*.jpg)"), nullptr, QFileDialog::DontConfirmOverwrite),
        QStringLiteral("(*.jpg)"));
    // Cancelling the file dialog ends here without a message.
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        showWarning("IMAGE_FUSION_WARDNING_TIP");
        return;
    }
    // Without an image nothing is written, and that is reported like a failed save.
    const bool saved = m_image && m_image->saveWithImage(m_fusedImage, path);
    // The folder is remembered even when saving failed, and is handed to StartFolder::choose()
    // next time.
    m_lastSaveFolder = QFileInfo(path).absolutePath();
    if (!saved) {
        qWarning() << "fusion: the fused picture was not saved to" << path;
        showWarning("IMAGE_FUSION_SAVE_FAIL_TIP");
    }
}

void ImageFusion::onPositionChanged(QPoint delta)
{
    // A frameless window has no system title bar to drag, so the offsets reported by the title
    // area move it.
    move(pos() + delta);
}
