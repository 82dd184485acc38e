/*
 * Shows the zoom as a percentage and sends it out as a scale factor. The slider holds a position
 * from 0 to 10, and the step table turns that position into a percentage. Dragging the slider and
 * pressing the side buttons both change this position; updateUI then derives the label and the
 * enabled state of the buttons from it, and the signal carries the percentage divided by 100.
 */
#include "UI/ReportEdit/pagesizeslider.h"

#include "UI/Common/buttontip.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>

namespace {

// A light minus or plus on a clear ground.
QIcon zoomIcon(bool plus)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is cleared before the lines are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(204, 204, 204), 2));
    painter.drawLine(3, 8, 13, 8);
    if (plus)
        painter.drawLine(8, 3, 8, 13);
    return QIcon(pixmap);
}

} // namespace

// Ten points apart up to 100, twenty above: position 4 is 90 %, position 6 is 120 %.
const int PageSizeSlider::kSteps[11] = {50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200};

PageSizeSlider::PageSizeSlider(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageSizeSlider"));
    resize(397, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(5, 1, 5, 1);

    m_decrease = new QPushButton(this);
    m_decrease->setObjectName(QStringLiteral("btnPageSizeDecrease"));
    m_decrease->setMaximumSize(20, 20);
    // Holding the button keeps stepping until updateUI disables it at the end of the range.
    m_decrease->setAutoRepeat(true);
    m_decrease->setIcon(zoomIcon(false));
    setButtonTip(m_decrease, "REPORT_PAGE_ZOOM_OUT");
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("sliderPageSize"));
    m_slider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The positions index kSteps unchecked, so the range has to match its eleven entries.
    m_slider->setRange(0, 10);
    m_slider->setSingleStep(1);
    // A page step moves three positions, for example from 5 to 8, which is 100 % to 160 %.
    m_slider->setPageStep(3);
    // Set before the signals are connected, so building the widget emits no scale; the label
    // therefore gets its matching 100% by hand below.
    m_slider->setValue(5);
    m_increase = new QPushButton(this);
    m_increase->setObjectName(QStringLiteral("btnPageSizeIncrease"));
    m_increase->setMaximumSize(20, 20);
    m_increase->setAutoRepeat(true);
    m_increase->setIcon(zoomIcon(true));
    setButtonTip(m_increase, "REPORT_PAGE_ZOOM_IN");
    m_label = new QLabel(QStringLiteral("100%"), this);
    m_label->setObjectName(QStringLiteral("labelPageSize"));
    m_label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_label->setMinimumWidth(50);
    m_label->setFrameShape(QFrame::Box);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_decrease);
    layout->addWidget(m_slider);
    layout->addWidget(m_increase);
    layout->addWidget(m_label);

    connect(m_decrease, &QPushButton::clicked, this, &PageSizeSlider::decrease);
    connect(m_increase, &QPushButton::clicked, this, &PageSizeSlider::increase);
    connect(m_slider, &QSlider::valueChanged, this, &PageSizeSlider::onSliderChanged);
}

void PageSizeSlider::onSliderChanged(int index)
{
    updateUI();
    // Dividing by 100.0 keeps the fraction: position 0 gives 0.5, where an integer division would
    // give 0.
    emit sigPageSizeScaleChanged(float(kSteps[index] / 100.0));
}

void PageSizeSlider::decrease()
{
    const int v = m_slider->value();
    // Below the minimum the table would be read at index -1.
    if (v <= m_slider->minimum())
        return;
    const int next = v - m_slider->singleStep();
    m_slider->setValue(next);
    updateUI();
    emit sigPageSizeScaleChanged(float(kSteps[next] / 100.0));
}

void PageSizeSlider::increase()
{
    const int v = m_slider->value();
    // Past position 10 there is no table entry to read.
    if (v >= m_slider->maximum())
        return;
    const int next = v + m_slider->singleStep();
    m_slider->setValue(next);
    updateUI();
    emit sigPageSizeScaleChanged(float(kSteps[next] / 100.0));
}

void PageSizeSlider::updateUI()
{
    const int v = m_slider->value();
    m_decrease->setEnabled(v > m_slider->minimum());
    m_increase->setEnabled(v < m_slider->maximum());
    m_label->setText(QStringLiteral("%1%").arg(kSteps[v], 0, 10, QLatin1Char(' ')));
}

void PageSizeSlider::paintEvent(QPaintEvent *)
{
    // A QWidget subclass has to draw the style's widget primitive itself for a style sheet
    // background or border to appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
