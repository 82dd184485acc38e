#pragma once

// Fixture and helpers shared by the tests that talk to the loopback peer.

#include "peerserver.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

// Upper bound for a signal; the tests never wait this long.
constexpr int kWait = 20000;

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Delivers what is already queued without waiting for anything new.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One peer per test suite, reset before every test. A fixture that sets up
// more calls ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp()) first.
class PeerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_peer = new PeerServer;
        ASSERT_TRUE(s_peer->start());
    }
    static void TearDownTestSuite()
    {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_peer, nullptr);
        ASSERT_TRUE(s_peer->reset());
    }

    PeerServer &peer() { return *s_peer; }

    // The only recorded request to path.
    PeerRequest onlyRequest(const QString &path)
    {
        const QList<PeerRequest> list = s_peer->requests(path);
        EXPECT_EQ(list.size(), 1) << path.toStdString();
        return list.isEmpty() ? PeerRequest() : list.first();
    }

    static inline PeerServer *s_peer = nullptr;
};
