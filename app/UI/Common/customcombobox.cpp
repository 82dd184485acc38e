/*
 * A combo box that can open its list upwards, widen itself to its entries and shorten the text it
 * shows. For the upward case QComboBox first places the popup, and the event filter on the list
 * view then moves its frame when the list is shown. Painting goes through a style option whose
 * text is changed before the style draws it.
 */
#include "UI/Common/customcombobox.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

CustomComboBox::CustomComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // The filter watches this list only; a view set later would need its own filter for the upward
    // popup.
    auto *list = new QListView(this);
    setView(list);
    list->installEventFilter(this);
}

void CustomComboBox::setPopupDown(bool popupDown)
{
    m_popupDown = popupDown;
}

void CustomComboBox::keepEntriesWhole(int least)
{
    // Applies the style and its font first, as the size hint depends on them.
    ensurePolished();
    if (sizeAdjustPolicy() != AdjustToContents)
        setSizeAdjustPolicy(AdjustToContents);
    // The minimum reflects the entries present now, so call this again after they change.
    setMinimumWidth(qMax(least, sizeHint().width()));
}

void CustomComboBox::showPopup()
{
    if (m_popupDown) {
        QComboBox::showPopup();
        return;
    }
    // Without the sliding animation, which would start below the box.
    const bool animate = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QComboBox::showPopup();
    // The effect is a setting of the whole application, so its earlier value is put back at once.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animate);
}

bool CustomComboBox::eventFilter(QObject *object, QEvent *event)
{
    if (!m_popupDown && event->type() == QEvent::Show && object == view()) {
        // For a box 30 high with its top at 400 and a frame 120 high opened at 430, the new top is
        // 430 - 30 - 120 = 280.
        if (auto *frame = findChild<QFrame *>()) {
            // The list's bottom edge on the box's top edge.
            frame->move(frame->x(), frame->y() - height() - frame->height());
        }
    }
    return QComboBox::eventFilter(object, event);
}

void CustomComboBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    // An item longer than the box is cut with "…" (the tool tip names it whole), not clipped.
    if (!isEditable()) {
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // A field 100 wide with a 16 pixel icon leaves 98 - 20 = 78 for the text.
        int room = field.width() - 2;
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + 4;
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(0, room));
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
