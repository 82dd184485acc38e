/*
 * Shows one page as a number and a scaled picture, with a coloured frame while it is selected.
 * Change signals of the bound page widget lead to scheduleUpdate, which starts a single-shot
 * timer, and its timeout fetches the new picture from the page. A click sets the selected flag and
 * reports the page index; taking the flag away again is up to the owner, through setSelected.
 */
#include "UI/ReportEdit/reportpagethumbwidget.h"

#include "Common/Core/configinfo.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

ReportPageThumbWidget::ReportPageThumbWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportPageThumbWidget"));
    setFixedSize(197, 208);
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 4, 0, 4);
    m_labelIndex = new QLabel(this);
    m_labelIndex->setObjectName(QStringLiteral("labelPageIndex"));
    m_labelIndex->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelImage = new QLabel(this);
    m_labelImage->setObjectName(QStringLiteral("labelPageThumbImage"));
    m_labelImage->setFixedWidth(142);
    m_labelImage->setScaledContents(true);
    auto *empty = new QLabel(this);
    empty->setObjectName(QStringLiteral("labelEmpty"));
    layout->addWidget(m_labelIndex, 1);
    layout->addWidget(m_labelImage);
    // The empty label has the same stretch as the number, so the two share the 55 pixels beside
    // the picture (197 - 142).
    layout->addWidget(empty, 1);

    m_regrab = new QTimer(this);
    m_regrab->setSingleShot(true);
    m_regrab->setInterval(kRegrabDelayMs);
    connect(m_regrab, &QTimer::timeout, this, &ReportPageThumbWidget::updatePageThumbImage);
}

void ReportPageThumbWidget::setPageIndex(int index)
{
    m_pageIndex = index;
    m_labelIndex->setText(QString::number(index + 1));
}

void ReportPageThumbWidget::setPageWidget(ReportPageWidget *widget)
{
    if (widget == m_pageWidget)
        return;
    // Without this a page bound earlier would go on triggering updates here. The QPointer is null
    // if that page has been destroyed meanwhile.
    if (m_pageWidget)
        disconnect(m_pageWidget, nullptr, this, nullptr);
    m_pageWidget = widget;
    if (widget) {
        connect(widget, &ReportPageWidget::sigPageContentsChanged, this, &ReportPageThumbWidget::scheduleUpdate);
        connect(widget, &ReportPageWidget::sigPageContentsRefreshed, this, &ReportPageThumbWidget::scheduleUpdate);
    }
    // The page widget is refreshed right after it is bound: its first picture
    // comes with that burst.
    scheduleUpdate();
}

void ReportPageThumbWidget::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ReportPageThumbWidget::scheduleUpdate()
{
    // An idle timer means that a new burst begins. While the timer is pending the clock runs on,
    // so it measures from the first change of the burst.
    if (!m_regrab->isActive())
        m_burst.start();
    if (m_burst.elapsed() >= kRegrabMaxWaitMs)
        m_regrab->start(0);
    else
        m_regrab->start();
}

void ReportPageThumbWidget::updatePageThumbImage()
{
    // A direct call replaces a pending one, so the same change is not grabbed twice. Without a
    // page the picture becomes empty.
    m_regrab->stop();
    m_labelImage->setPixmap(m_pageWidget ? m_pageWidget->pageThumbnail() : QPixmap());
}

void ReportPageThumbWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Clicking the selected page again sends no signal.
    if (m_selected)
        return;
    m_selected = true;
    emit sigThumbPageSelected(m_pageIndex);
    update();
}

void ReportPageThumbWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_selected)
        return;
    QPainter painter(this);
    const QColor colour = ConfigInfo::getVersionType() == 8 ? QColor(255, 204, 0) : QColor(0, 118, 255);
    // The pen is centred on the widget's edge, so about half of its 4 pixels is clipped away.
    painter.setPen(QPen(colour, 4));
    painter.drawRect(rect());
}
