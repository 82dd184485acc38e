// What the chart tests share: a chart view laid out at a known size, mouse
// events on its viewport, a language held for one test and the text of the
// tool tip on show.
#pragma once

#include "panelstestsupport.h"

#include "Common/Core/translator.h"
#include "UI/Common/uiresources.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QChart>
#include <QFile>
#include <QGraphicsLayout>
#include <QToolTip>

// Shows the view at the size and lets the chart lay itself out.
inline void layOut(QWidget *view, int width, int height)
{
    view->resize(width, height);
    view->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A mouse event on the viewport of a chart view, where the view receives them.
inline void viewportMouse(QAbstractScrollArea *view, QEvent::Type type, const QPointF &pos,
                          Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons buttons = Qt::NoButton)
{
    sendMouse(view->viewport(), type, pos.toPoint(), button, buttons);
}

inline void viewportClick(QAbstractScrollArea *view, const QPointF &pos,
                          Qt::MouseButton button = Qt::LeftButton)
{
    viewportMouse(view, QEvent::MouseButtonPress, pos, button, button);
    viewportMouse(view, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// The tool tip on show; empty when none shows.
inline QString shownToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Installs a language for the lifetime of the guard, then English again.
class HeldLanguage
{
public:
    explicit HeldLanguage(const char *name) { Translator::instance()->changeLanguage(QLatin1String(name)); }
    ~HeldLanguage() { Translator::instance()->changeLanguage(QStringLiteral("english")); }
};

// The program's style sheet on the application for the lifetime of the guard,
// so that pictures show the panels as the program does.
class HeldAppStyle
{
public:
    HeldAppStyle()
    {
        initUiResources();
        QFile file(QStringLiteral(":/qss/stylesheet.qss"));
        if (file.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
    ~HeldAppStyle() { qApp->setStyleSheet(QString()); }
};
