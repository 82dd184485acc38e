#pragma once

#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <utility>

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

// Runs answer on the next visible modal dialog of type Dialog while the code
// under test waits in it; polls the event loop until then. The answerer's
// destruction ends the polling.
template <typename Dialog> class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(Dialog *)> answer) : m_answer(std::move(answer)) { poll(); }
    int seen = 0;

private:
    void poll()
    {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(5, this, [this] { poll(); });
            return;
        }
        ++seen;
        m_answer(dialog);
    }
    std::function<void(Dialog *)> m_answer;
};
