/*
 * Elides the text afresh from the current contents width at painting and at tool tip time, so the
 * stored text is not altered and a resize needs no bookkeeping.
 */
#include "UI/AnalysePanels/fittinglabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

FittingLabel::FittingLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(false);
}

QSize FittingLabel::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the label below its text; the height stays the one QLabel
    // asks for.
    return QSize(0, QLabel::minimumSizeHint().height());
}

QString FittingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

bool FittingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Comparing with the painted text tells whether something was cut.
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
