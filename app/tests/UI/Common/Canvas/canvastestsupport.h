/*
 * Gives canvas tests a shown GraphicsView and sends it mouse input by way of its window. The
 * fixture builds a new view for each test, and its helpers turn scene points into window points
 * before they press, move or release. Deleting a view is followed by flushDeletes, so objects
 * queued for deletion are gone before the next view is built. A stored setting has to be changed
 * with SettingGuard before makeView if the view is to start with it.
 */
#pragma once

#include "testsupport.h"

#include "Database/tablecommonsetting.h"
#include "UI/Common/Canvas/graphicsitem.h"
#include "UI/Common/Canvas/graphicsscene.h"
#include "UI/Common/Canvas/graphicsview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWindow>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the Qt
// type and outside the tests' own.
inline void PrintTo(const QPointF &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

// A grey ramp picture of the given size.
inline QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Grey runs from 40 at the left to 40 + 319 * 80 / 320 = 119 at the right for a width
            // of 320.
            const int level = 40 + (x * 80) / width;
            image.setPixel(x, y, qRgb(level, level, level));
        }
    }
    return image;
}

// Sets a common setting for the lifetime of the guard, then restores it.
class SettingGuard
{
public:
    SettingGuard(const char *key, const QVariant &value) : m_key(QLatin1String(key))
    {
        // The old value must be read before the new one is written. Nested guards on one key
        // restore correctly because they are destroyed in reverse order.
        m_old = TableCommonSetting().getSettingValue(m_key);
        TableCommonSetting().setSettingValue(m_key, value);
    }
    ~SettingGuard() { TableCommonSetting().setSettingValue(m_key, m_old); }

private:
    QString m_key;
    QVariant m_old;
};

// Runs the deletions queued with deleteLater.
inline void flushDeletes()
{
    // Qt handles these events in an event loop, and a test body doesn't return to one, so they are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shown canvas of 400 x 300 holding a 320 x 240 picture, driven by real
// mouse events through the window system interface.
class CanvasFixture : public ::testing::Test
{
protected:
    static constexpr int kImageWidth = 320;
    static constexpr int kImageHeight = 240;

    void SetUp() override { makeView(); }

    void TearDown() override
    {
        delete view;
        view = nullptr;
        flushDeletes();
    }

    void makeView(bool limited = false)
    {
        view = new GraphicsView;
        view->setItemLimitMode(limited);
        view->resize(400, 300);
        view->setImage(testPicture(kImageWidth, kImageHeight));
        view->show();
        // The window handle used for mouse input exists once the view is shown. A failed ASSERT
        // leaves this function but not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }

    GraphicsScene *scene() const { return static_cast<GraphicsScene *>(view->scene()); }

    QWindow *window() const { return view->window()->windowHandle(); }

    QPoint toWindow(const QPointF &scenePos) const
    {
        // Goes from scene to viewport to top-level window, since the events are addressed to the
        // window; this way zoom and scrolling are taken into account.
        return view->viewport()->mapTo(view->window(), view->mapFromScene(scenePos));
    }

    void press(const QPointF &p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window(), button, Qt::NoModifier, toWindow(p));
    }

    void release(const QPointF &p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), button, Qt::NoModifier, toWindow(p));
    }

    void move(const QPointF &p) { QTest::mouseMove(window(), toWindow(p)); }

    // Press, two moves and release with the left button.
    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }

    void click(const QPointF &p, Qt::MouseButton button = Qt::LeftButton)
    {
        press(p, button);
        release(p, button);
    }

    // The first item (in scene order) with this id.
    GraphicsItem *item(qint64 id) const
    {
        // The scene may hold items of other types, which the cast skips. An unknown id gives null.
        for (QGraphicsItem *i : scene()->items()) {
            auto *g = dynamic_cast<GraphicsItem *>(i);
            if (g && g->getItemId() == id)
                return g;
        }
        return nullptr;
    }

    GraphicsView *view = nullptr;
};
