// The form of the fusion dialog.

#include "UI/ImageAnalyse/imagefusion_p.h"

#include "UI/Common/custommoveable.h"
#include "UI/Common/namedwidget.h"
#include "UI/ImageAnalyse/registrationpointdrawer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The selectors match object names, so renaming a widget in buildForm() silently drops its style.
// btnNextStep and btnSaveFusionImage stand in both button rules with equal weight, and blue wins
// because its rule comes later; moving it up would turn them grey.
const char *const kFusionStyle = R"(
#ImageFusion { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(153, 153, 153, 1); }
#TitleArea { background-color: rgba(23, 23, 23, 1); }
#labelImageFusionTitle { color: rgba(220, 220, 220, 1); font-weight: 700; }
#ImageFusion #btnClose { border-image: url(:/image/public/pop_off_n.png); }
#ImageFusion #btnClose:hover { border-image: url(:/image/public/pop_off_h.png); }
#ImageFusion #btnClose:pressed { border-image: url(:/image/public/pop_off_p.png); }
#btnPoint1, #btnPoint2, #btnPoint3, #btnNextStep, #btnFirstStep, #btnSaveFusionImage {
    background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; padding: 0px 12px;
}
#btnPoint1:checked, #btnPoint2:checked, #btnPoint3:checked, #btnNextStep, #btnSaveFusionImage {
    background-color: rgba(0, 98, 214, 1);
}
#pointIR1, #pointIR2, #pointIR3, #pointVL1, #pointVL2, #pointVL3, #labelImageFusion {
    background-color: rgba(23, 23, 23, 1);
}
#textBrowserTip { background-color: rgba(51, 51, 51, 1); border: none; color: rgba(220, 220, 220, 1); }
)";

QFrame *separator(QWidget *parent, const char *name)
{
    auto *line = namedWidget<QFrame>(parent, QString::fromLatin1(name));
    // Without a frame shape the widget shows just its background, which makes the 1-pixel line.
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(51, 51, 51);"));
    return line;
}

QPushButton *fusionButton(QWidget *parent, const char *name)
{
    auto *b = namedWidget<QPushButton>(parent, QString::fromLatin1(name));
    // A minimum rather than a fixed size lets a button grow with a longer translated text.
    b->setMinimumSize(120, 30);
    return b;
}

} // namespace

// Creates the widgets and layouts from top to bottom and stores in the Form those that the dialog
// uses later. The constructor calls it once, before it touches any widget. The object names given
// here matter beyond this method, since the style sheet and connectSlotsByName() find the widgets
// by them.
void ImageFusion::buildForm()
{
    Form &f = *m_form;
    // The #ImageFusion rules of the style sheet apply through this name.
    setObjectName(QStringLiteral("ImageFusion"));
    setFixedSize(1200, 680);
    // Raises just the upper limit that setFixedSize() had put at 1200, so the width may lie
    // between 1200 and 1204 while the height stays 680.
    setMaximumWidth(1204);
    setStyleSheet(QString::fromLatin1(kFusionStyle));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    f.TitleArea = namedWidget<CustomMoveable>(this, QStringLiteral("TitleArea"));
    // Lets the style sheet paint the background of a custom widget class, which a plain QWidget
    // subclass does not do by itself.
    f.TitleArea->setAttribute(Qt::WA_StyledBackground);
    f.TitleArea->setFixedHeight(30);
    auto *title = new QHBoxLayout(f.TitleArea);
    // No right margin, so the close button sits flush in the corner.
    title->setContentsMargins(11, 0, 0, 0);
    f.labelImageFusionTitle = namedWidget<QLabel>(f.TitleArea, QStringLiteral("labelImageFusionTitle"));
    f.btnClose = namedWidget<QPushButton>(f.TitleArea, QStringLiteral("btnClose"));
    f.btnClose->setFixedSize(30, 30);
    // Keeps the keyboard focus off the close button, so a key press cannot trigger it by accident.
    f.btnClose->setFocusPolicy(Qt::NoFocus);
    title->addWidget(f.labelImageFusionTitle);
    title->addStretch();
    title->addWidget(f.btnClose);
    outer->addWidget(f.TitleArea);

    f.stackedFuctionWidget = namedWidget<QStackedWidget>(this, QStringLiteral("stackedFuctionWidget"));
    outer->addWidget(f.stackedFuctionWidget);

    // Page 0: the two pictures, the point buttons with their close-ups, the tip.
    auto *first = namedWidget<QWidget>(nullptr, QStringLiteral("pageFirstStep"));
    auto *firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(40, 20, 40, 16);
    firstLayout->setSpacing(12);
    auto *pictures = new QHBoxLayout();
    pictures->addStretch();
    f.registrationDrawerIR =
        namedWidget<RegistrationPointDrawer>(first, QStringLiteral("registrationDrawerIR"));
    f.registrationDrawerVL =
        namedWidget<RegistrationPointDrawer>(first, QStringLiteral("registrationDrawerVL"));
    for (RegistrationPointDrawer *d : {f.registrationDrawerIR, f.registrationDrawerVL}) {
        // The drawers, the 120 x 90 close-ups and the 720 x 540 result label all have a 4:3 shape.
        d->setFixedSize(448, 336);
        // Delivers mouse moves to the drawer even while no button is pressed.
        d->setMouseTracking(true);
    }
    pictures->addWidget(f.registrationDrawerIR);
    // The margins leave 1200 - 80 = 1120 pixels, of which the drawers and this gap take 448 + 110
    // + 448 = 1006; the two stretches share the rest and centre the pair.
    pictures->addSpacing(110);
    pictures->addWidget(f.registrationDrawerVL);
    pictures->addStretch();
    firstLayout->addLayout(pictures);

    auto *points = new QHBoxLayout();
    points->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto *column = new QVBoxLayout();
        column->setSpacing(6);
        // The name must come out as btnPoint1 to btnPoint3 for the on_btnPoint1_clicked() style
        // slots to be connected. The temporary string behind qPrintable() lives until the call
        // returns.
        f.btnPoint[i] = fusionButton(first, qPrintable(QStringLiteral("btnPoint%1").arg(i + 1)));
        // choosePoint() relies on this: setChecked() has no effect on a button that is not
        // checkable.
        f.btnPoint[i]->setCheckable(true);
        column->addWidget(f.btnPoint[i]);
        auto *closeUps = new QHBoxLayout();
        f.pointIR[i] = namedWidget<QLabel>(first, QStringLiteral("pointIR%1").arg(i + 1));
        f.pointVL[i] = namedWidget<QLabel>(first, QStringLiteral("pointVL%1").arg(i + 1));
        for (QLabel *l : {f.pointIR[i], f.pointVL[i]}) {
            l->setFixedSize(120, 90);
            l->setAlignment(Qt::AlignCenter);
            closeUps->addWidget(l);
        }
        column->addLayout(closeUps);
        points->addLayout(column);
        // The gap goes between columns, so the last one adds 0 and the row stays centred.
        points->addSpacing(i < 2 ? 40 : 0);
    }
    points->addStretch();
    firstLayout->addLayout(points);

    auto *tip = new QHBoxLayout();
    f.labelDescription = namedWidget<QLabel>(first, QStringLiteral("labelDescription"));
    f.textBrowserTip = namedWidget<QTextBrowser>(first, QStringLiteral("textBrowserTip"));
    f.textBrowserTip->setReadOnly(true);
    f.textBrowserTip->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    f.textBrowserTip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Longer tips scroll vertically instead of pushing the button row down.
    f.textBrowserTip->setMaximumHeight(60);
    // With stretch 0 against 1, the description keeps its own width and the tip takes what is
    // left.
    tip->addWidget(f.labelDescription, 0, Qt::AlignTop);
    tip->addWidget(f.textBrowserTip, 1);
    firstLayout->addLayout(tip);
    firstLayout->addWidget(separator(first, "line"));
    auto *next = new QHBoxLayout();
    next->addStretch();
    f.btnNextStep = fusionButton(first, "btnNextStep");
    next->addWidget(f.btnNextStep);
    firstLayout->addLayout(next);
    // Added first, this page gets index 0, which showEvent() and onFirstStep() select.
    f.stackedFuctionWidget->addWidget(first);

    // Page 1: the result, the blend slider from IR (1) to VL (5), the buttons.
    auto *second = namedWidget<QWidget>(nullptr, QStringLiteral("pageNextStep"));
    auto *secondLayout = new QVBoxLayout(second);
    secondLayout->setContentsMargins(40, 20, 40, 16);
    secondLayout->setSpacing(12);
    auto *result = new QHBoxLayout();
    result->addStretch();
    f.labelImageFusion = namedWidget<QLabel>(second, QStringLiteral("labelImageFusion"));
    f.labelImageFusion->setFixedSize(720, 540);
    f.labelImageFusion->setAlignment(Qt::AlignCenter);
    result->addWidget(f.labelImageFusion);
    result->addSpacing(30);
    auto *slider = new QVBoxLayout();
    auto *vl = namedWidget<QLabel>(second, QStringLiteral("label_3"));
    vl->setText(QStringLiteral("VL"));
    auto *ir = namedWidget<QLabel>(second, QStringLiteral("label_4"));
    ir->setText(QStringLiteral("IR"));
    f.SliderFusion = namedWidget<QSlider>(second, QStringLiteral("SliderFusion"));
    f.SliderFusion->setOrientation(Qt::Vertical);
    // With five levels over 300 pixels, one step is 300 / 4 = 75 pixels in the mapping of
    // eventFilter(), which reads the height from the slider and so follows a change made here.
    f.SliderFusion->setFixedHeight(300);
    f.SliderFusion->setMinimum(1);
    f.SliderFusion->setMaximum(5);
    f.SliderFusion->setSingleStep(1);
    f.SliderFusion->setPageStep(1);
    slider->addStretch();
    // A vertical slider has its maximum at the top, so VL belongs above it and IR below.
    slider->addWidget(vl, 0, Qt::AlignHCenter);
    slider->addWidget(f.SliderFusion, 0, Qt::AlignHCenter);
    slider->addWidget(ir, 0, Qt::AlignHCenter);
    slider->addStretch();
    result->addLayout(slider);
    result->addStretch();
    secondLayout->addLayout(result);
    secondLayout->addWidget(separator(second, "line_2"));
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    f.btnFirstStep = fusionButton(second, "btnFirstStep");
    f.btnSaveFusionImage = fusionButton(second, "btnSaveFusionImage");
    buttons->addWidget(f.btnFirstStep);
    buttons->addWidget(f.btnSaveFusionImage);
    secondLayout->addLayout(buttons);
    // Added second, this page gets index 1, which onFusion() selects; swapping the two addWidget()
    // calls would swap the steps.
    f.stackedFuctionWidget->addWidget(second);
}
