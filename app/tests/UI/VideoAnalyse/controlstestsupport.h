#pragma once

#include "uitestsupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

// The named child, failing the test when it is missing.
template <typename T = QWidget>
T *need(const QObject *parent, const char *name)
{
    T *found = child<T>(parent, name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void clickOn(const QObject *parent, const char *name)
{
    QTest::mouseClick(need<QAbstractButton>(parent, name), Qt::LeftButton);
}

inline QString textOf(const QObject *parent, const char *name)
{
    return need<QLabel>(parent, name)->text();
}

// Replaces the edit's text as typed keys, as a user would.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(edit, text);
}

// Milliseconds until the widget is enabled again, waiting at most timeoutMs.
inline qint64 msUntilEnabled(const QWidget *widget, const QElapsedTimer &since, int timeoutMs = 30000)
{
    if (!QTest::qWaitFor([widget]() { return widget->isEnabled(); }, timeoutMs))
        return -1;
    return since.elapsed();
}

// Runs emitter on a worker thread, as the settings page's save worker sends
// its notices, then delivers the queued calls.
inline void fromWorker(const std::function<void()> &emitter)
{
    std::thread worker(emitter);
    worker.join();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

inline void saveArtefact(QWidget *widget, const QString &name)
{
    QCoreApplication::sendPostedEvents(); // pending layout requests
    QCoreApplication::processEvents();
    const QImage shot = widget->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR "/") + name));
}
