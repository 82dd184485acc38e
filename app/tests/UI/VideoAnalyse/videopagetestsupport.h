// Helpers of the video page tests: the page's boxes closed as a user would, the text
// IDs of the messages it showed.
#pragma once

#include "controlstestsupport.h"
#include "waitfor.h"

#include "UI/Common/customwarningbox.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// Confirms every message box of the page as soon as it is on screen and keeps its text IDs.
class MessageCloser : public QObject
{
public:
    explicit MessageCloser(VideoAnalysePage &page)
        : m_page(page)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_page.warningBox()->isVisible()) {
                messages << m_page.lastMessage();
                QStringList shown;
                for (const QLabel *label : m_page.warningBox()->findChildren<QLabel *>())
                    if (!label->text().isEmpty() && label->text() != QLatin1String("Confirm"))
                        shown << label->text();
                texts << shown.join(QLatin1Char('|'));
                m_page.warningBox()->done(0);
            }
        });
        m_timer.start(10);
    }

    QStringList messages;
    QStringList texts; // the labels of each box shown, joined by '|'

private:
    VideoAnalysePage &m_page;
    QTimer m_timer;
};

// The emissions of a signal, kept in the test's thread. A live source emits its pictures and
// measurements on its own threads: they reach this spy queued, so nothing of the test runs
// on those threads (a QSignalSpy would, racing with the test and with its own end).
class ThreadSpy : public QObject
{
public:
    // The signal may be declared by a base class of the sender.
    template <typename Sender, typename Declarer, typename... Args>
    ThreadSpy(Sender *sender, void (Declarer::*signal)(Args...))
    {
        connect(sender, signal, this,
                [this](Args... args) { m_calls.append(QList<QVariant>{QVariant::fromValue(args)...}); },
                Qt::QueuedConnection);
    }
    int size() const { return m_calls.size(); }
    bool isEmpty() const { return m_calls.isEmpty(); }
    const QList<QVariant> &at(int i) const { return m_calls.at(i); }
    const QList<QVariant> &last() const { return m_calls.last(); }
    void clear() { m_calls.clear(); }
    QList<QList<QVariant>>::const_iterator begin() const { return m_calls.begin(); }
    QList<QList<QVariant>>::const_iterator end() const { return m_calls.end(); }

private:
    QList<QList<QVariant>> m_calls;
};

// Delivers what is queued for the test's thread. The page lives there, so a signal the test
// sends it is handled before emit returns; this delivers what those handlers queued.
inline void deliverQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

#include "Common/Core/configinfo.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/selectconnecttype.h"

#include <QLabel>

// The address confirmed in the connection dialog, as its confirm button sends it; true
// once the attempt has ended (buttons enabled again, busy box closed).
inline bool confirmAddress(VideoAnalysePage &page, const QString &address, int ms = 30000)
{
    emit page.connectDialog()->sglSelectConfirm(address);
    return QTest::qWaitFor(
        [&page] {
            return page.findChild<QWidget *>(QStringLiteral("btnConnectDevice"))->isEnabled()
                   && !page.loadBox()->isShowing();
        },
        ms);
}

inline void setCameraSettings(const QString &hotspot, quint16 httpPort)
{
    ConfigInfo::instance()->setCameraAddresses(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), hotspot);
    ConfigInfo::instance()->setCameraHttpPort(QString::number(httpPort));
}
