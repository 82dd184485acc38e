#include "UI/Common/customcombobox.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QListView>

CustomComboBox::CustomComboBox(QWidget *parent)
    : QComboBox(parent)
{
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
    ensurePolished();
    if (sizeAdjustPolicy() != AdjustToContents)
        setSizeAdjustPolicy(AdjustToContents);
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
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animate);
}

bool CustomComboBox::eventFilter(QObject *object, QEvent *event)
{
    if (!m_popupDown && event->type() == QEvent::Show && object == view()) {
        if (auto *frame = findChild<QFrame *>()) {
            // The list's bottom edge on the box's top edge.
            frame->move(frame->x(), frame->y() - height() - frame->height());
        }
    }
    return QComboBox::eventFilter(object, event);
}
