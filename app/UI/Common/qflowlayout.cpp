/*
 * Arranges items in rows, with a single pass, doLayout, doing all the arithmetic. Qt asks
 * heightForWidth for a trial run that moves nothing and calls setGeometry with the real rectangle,
 * so the announced height and the final places follow the same wrapping rules. Gaps are settled in
 * steps: a spacing given to the constructor, else the parent's, else the one the style gives for
 * the item.
 */
#include "UI/Common/qflowlayout.h"

#include <QWidget>

QFlowLayout::QFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

QFlowLayout::~QFlowLayout()
{
    // The layout owns its items, not the widgets they wrap. takeAt returns null once the list is
    // empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void QFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int QFlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int QFlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

Qt::Orientations QFlowLayout::expandingDirections() const
{
    return {};
}

bool QFlowLayout::hasHeightForWidth() const
{
    return true;
}

int QFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

int QFlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *QFlowLayout::itemAt(int index) const
{
    // value() yields null past either end, which is how Qt notices the last item when it walks a
    // layout.
    return m_items.value(index);
}

QLayoutItem *QFlowLayout::takeAt(int index)
{
    if (index >= 0 && index < m_items.size())
        return m_items.takeAt(index);
    return nullptr;
}

void QFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize QFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize QFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    // The uniform margin; -1 when the four contents margins differ.
    const QMargins m = contentsMargins();
    const bool uniform = m.left() == m.top() && m.left() == m.right() && m.left() == m.bottom();
    const int margin = uniform ? m.left() : -1;
    size += QSize(2 * margin, 2 * margin);
    return size;
}

int QFlowLayout::spacingFor(QLayoutItem *item, Qt::Orientation orientation) const
{
    int space = orientation == Qt::Horizontal ? horizontalSpacing() : verticalSpacing();
    // -1 means that neither the constructor nor the parent settled on one gap, so the style is
    // asked again for this item.
    if (space == -1) {
        // Items without a widget fall back to the layout's own style.
        const QWidget *widget = item->widget();
        const QStyle *style = widget ? widget->style()
                                     : (parentWidget() ? parentWidget()->style() : nullptr);
        if (style)
            space = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                         orientation);
        else
            space = 0;
    }
    return space;
}

int QFlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        const int spaceX = spacingFor(item, Qt::Horizontal);
        const int spaceY = spacingFor(item, Qt::Vertical);
        int nextX = x + hint.width() + spaceX;
        // With 100 pixels from x 0, items 40 wide and a gap of 10, the second item ends at 90 and
        // stays, while the third would end at 140 and wraps. The lineHeight test keeps an item
        // wider than the whole line from leaving a line that is still empty.
        if (x + hint.width() > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The top margin is already in y. Two lines of 20 with a gap of 5 and margins of 10 give 35 +
    // 20 - 0 + 10 = 65.
    return y + lineHeight - rect.y() + bottom;
}

int QFlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject *parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto *parentWidget = static_cast<QWidget *>(parentObject);
        return parentWidget->style()->pixelMetric(pm, nullptr, parentWidget);
    }
    return static_cast<QLayout *>(parentObject)->spacing();
}
