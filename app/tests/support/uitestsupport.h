#pragma once

#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <ostream>

// The named child; null when there is none.
template <typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Runs action inside the dialog's own event loop and returns exec()'s result.
template <typename Dialog, typename Action>
int execWhile(Dialog &dialog, Action action)
{
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

inline void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, const QPoint &global = QPoint(-1, -1))
{
    QMouseEvent event(type, pos, global == QPoint(-1, -1) ? target->mapToGlobal(pos) : global,
                      button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
