/*
 * Turns the visible state of one widget into a single string, so that states of a page can be
 * compared as text. The place in the page and the common properties come first, then the parts
 * that fit the widget's class, and last its actions. Nothing is changed or stored.
 */
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// What a user sees of one widget of a page, and the keys it answers.
inline QString pageSeen(const QWidget *page, const QWidget *w)
{
    QString path;
    // Stops below the page, so a widget in page/a/b gets "a/b/" and a direct child gets an empty
    // path.
    for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
        path.prepend(p->objectName() + QLatin1Char('/'));
    // The arg calls bind to the literal alone; the path is added afterwards, so a percent sign in
    // it is not taken for a placeholder. isVisibleTo also works while the page itself is hidden.
    QString text = path + QStringLiteral("%1 %2 visible=%3 enabled=%4 tip=%5")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                       .arg(w->isVisibleTo(page))
                       .arg(w->isEnabled())
                       .arg(w->toolTip());
    if (auto *label = qobject_cast<const QLabel *>(w))
        text += QStringLiteral(" text=") + label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text += QStringLiteral(" text=%1 checked=%2 key=%3")
                    .arg(button->text())
                    .arg(button->isChecked())
                    .arg(button->shortcut().toString());
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        text += QStringLiteral(" text=%1 hint=%2").arg(edit->text(), edit->placeholderText());
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        text += QStringLiteral(" current=%1 items=%2").arg(combo->currentIndex()).arg(items.join(QLatin1Char('|')));
    }
    // How far a shown one scrolls: the size of what it shows.
    auto *bar = qobject_cast<const QScrollBar *>(w);
    // A hidden scroll bar adds no range.
    if (bar && bar->isVisibleTo(page))
        text += QStringLiteral(" range=%1..%2").arg(bar->minimum()).arg(bar->maximum());
    if (auto *tabs = qobject_cast<const QTabBar *>(w)) {
        QStringList titles;
        // Each tab gives "title:tip", joined by bars.
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i) + QLatin1Char(':') + tabs->tabToolTip(i);
        text += QStringLiteral(" current=%1 tabs=%2").arg(tabs->currentIndex()).arg(titles.join(QLatin1Char('|')));
    }
    for (const QAction *action : w->actions())
        text += QStringLiteral(" action=%1:%2:%3")
                    .arg(action->text(), action->shortcut().toString())
                    .arg(action->isEnabled());
    return text;
}
