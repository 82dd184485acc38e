// The conventions the three video sources share: the clamp of the mouse position, the
// frame interval, the measuring pass with its validity range, the object records handed
// to the libraries, and the live connection's state machine with its reconnect worker.
#include "sourcestestsupport.h"

#include "DeviceManage/liveconnection.h"
#include "DeviceManage/sourcecommon.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/infraredimagerecords.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using namespace SourceCommon;

TEST(SourceConventions, MousePositionIsClampedInsideTheFrame)
{
    struct Case
    {
        QPoint in;
        QPoint out;
    } cases[] = {
        {{-5, 9999}, {0, 479}}, {{640, 480}, {639, 479}}, {{639, 479}, {639, 479}},
        {{0, 0}, {0, 0}},       {{320, -1}, {320, 0}},    {{9999, 200}, {639, 200}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clampToFrame(c.in, 640, 480), c.out) << c.in.x() << "," << c.in.y();
}

TEST(SourceConventions, FrameIntervalFollowsRateAndSpeed)
{
    struct Case
    {
        double fps;
        double speed;
        int interval;
    } cases[] = {
        {25, 1, 40}, {25, 2, 20}, {30, 1, 33}, {25, 0.5, 80},
        // A file without a usable frame rate plays at 25 frames per second.
        {0, 1, 40},  {-3, 1, 40}, {0, 2, 20},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frameInterval(c.fps, c.speed), c.interval) << c.fps << " fps x" << c.speed;
}

TEST(SourceConventions, MeasuringPassReportsOnlyValuesInRange)
{
    // 8 x 4 frame, value = 100 x column + row; a degree is value / 10 - 60, so the left
    // column lies at -60 .. -59.7 degrees (outside the range), the right one at 10 .. 10.3.
    constexpr int w = 8, h = 4;
    std::vector<quint16> frame(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame[size_t(y * w + x)] = quint16(100 * x + y);
    const auto degrees = [](quint16 v) { return v / 10.0f - 60.0f; };

    QMap<qint64, AnalyseParam> areas;
    areas.insert(7, rectParam(5, 0, 7, 3));  // 50 .. 70.3 degrees shifted: all in range
    areas.insert(3, rectParam(0, 0, 1, 3));  // holds the -60 column: not reported
    areas.insert(9, rectParam(6, 1, 7, 2));
    const FrameMeasure m = measureFrame(frame.data(), w, h, areas, degrees);

    EXPECT_FALSE(m.frameValid); // the frame's minimum is below -50 degrees
    EXPECT_FLOAT_EQ(m.frame.maxT, degrees(703));
    EXPECT_EQ(m.frame.maxP, QPointF(7, 3));
    EXPECT_FLOAT_EQ(m.frame.minT, -60.0f);
    EXPECT_EQ(m.frame.minP, QPointF(0, 0));
    // Centre: index w / 2 + (w x h) / 2 = 4 + 16, pixel (4, 2).
    EXPECT_FLOAT_EQ(m.cenT, degrees(402));
    ASSERT_EQ(m.objects.size(), 2);
    EXPECT_EQ(m.objects[0].id, 7); // ascending ids
    EXPECT_FLOAT_EQ(m.objects[0].minT, degrees(500));
    EXPECT_EQ(m.objects[0].minP, QPointF(5, 0));
    EXPECT_EQ(m.objects[1].id, 9);
    EXPECT_FLOAT_EQ(m.objects[1].maxT, degrees(702));

    // The same frame raised by 10 degrees lies wholly in range.
    const FrameMeasure raised = measureFrame(frame.data(), w, h, {},
                                             [&](quint16 v) { return degrees(v) + 10.0f; });
    EXPECT_TRUE(raised.frameValid);
    EXPECT_TRUE(raised.objects.isEmpty());

    EXPECT_FALSE(measureFrame(nullptr, w, h, areas, degrees).frameValid);
}

TEST(SourceConventions, HeightBarOfTheCentre)
{
    struct Case
    {
        float cen, min, max, bar;
    } cases[] = {{30, 20, 40, 0.5f}, {20, 20, 40, 0.0f}, {40, 20, 40, 1.0f}, {25, 25, 25, 0.0f}, {-10, -20, 20, 0.25f}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(heightBar(c.cen, c.min, c.max), c.bar) << c.cen << " in " << c.min << ".." << c.max;
}

TEST(SourceConventions, RangeLimitsAreInclusive)
{
    EXPECT_TRUE(inRange(-50.0f));
    EXPECT_TRUE(inRange(2500.0f));
    EXPECT_FALSE(inRange(-50.1f));
    EXPECT_FALSE(inRange(2500.1f));
    EXPECT_TRUE(allInRange(-50.0f, 0.0f, 2500.0f));
    EXPECT_FALSE(allInRange(0.0f, 0.0f, -51.0f));
}

TEST(SourceConventions, ObjectRecordsCarryNameFieldsAndPoints)
{
    Analyser_T a;
    a.name = QString(70, QLatin1Char('n')); // longer than the field
    a.analyser_type = 2;
    a.show_type = 3;
    a.emiss = 95;
    a.emiss_type = 1;
    a.distance = 20;
    a.humidity = 60;
    a.reflect_temp = 250;
    a.mark_type = 4;
    a.max_temp = 501;
    a.avg_temp = 402;
    a.min_temp = 303;
    a.alarm_type = 1;
    a.alarm_maxt = 600;
    a.alarm_avg = 450;
    a.alarm_min = 100;
    a.point = {QPoint(1, 2), QPoint(30, 40)};

    const SourceCommon::FileAnalyserRecords file({a});
    ASSERT_EQ(file.count(), 1u);
    const FileAnalyser &f = file.data()[0];
    EXPECT_EQ(std::strlen(f.name), 59u);
    const int fileInts[15] = {f.kind,      f.displayMode,   f.emissivity,    f.emissivityType, f.distance,
                              f.humidity,  f.params[0],     f.params[1],     f.values[0],      f.values[1],
                              f.values[2], f.moreValues[0], f.moreValues[1], f.moreValues[2],  f.moreValues[3]};
    const int expected[15] = {2, 3, 95, 1, 20, 60, 250, 4, 501, 402, 303, 1, 600, 450, 100};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(fileInts[i], expected[i]) << "field " << i;
    ASSERT_EQ(f.pointCount, 2u);
    EXPECT_EQ(f.points[1].x, 30);
    EXPECT_EQ(f.points[1].y, 40);

    const ImageAnalyserRecords image({a});
    ASSERT_EQ(image.count(), 1);
    const ImageAnalyser &g = image.data()[0];
    EXPECT_EQ(g.reflectedTemperature, 250);
    for (int r : g.reserved)
        EXPECT_EQ(r, 0);
    EXPECT_EQ(g.markType, 4);
    EXPECT_EQ(g.maxTemperature, 501);
    EXPECT_EQ(g.minTemperature, 303);
    EXPECT_EQ(g.alarmMax, 600);
    EXPECT_EQ(g.alarmMin, 100);
    ASSERT_EQ(g.pointCount, 2u);
    EXPECT_EQ(g.points[0].x, 1);
}

// --- The live connection ---

namespace {

// Counts what the connection asks of the library and tells the source.
struct Calls
{
    std::atomic<int> restarts{0}, closes{0}, reopens{0}, opened{0}, failed{0}, reconnectFailed{0};
    std::atomic<bool> restartAnswer{true};
    std::atomic<int> reopenAnswer{LiveConnection::ReopenOpened};

    LiveConnection::Hooks hooks()
    {
        LiveConnection::Hooks h;
        h.restartServer = [this] { ++restarts; return restartAnswer.load(); };
        h.closeLibrary = [this] { ++closes; return true; };
        h.reopenLibrary = [this] { ++reopens; return reopenAnswer.load(); };
        h.opened = [this] { ++opened; };
        h.failed = [this] { ++failed; };
        h.reconnectFailed = [this] { ++reconnectFailed; };
        return h;
    }
};

bool waitFor(const std::function<bool()> &condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

TEST(LiveConnectionStates, FirstOpenNeedsEveryStartCode)
{
    struct Case
    {
        std::vector<int> startCodes;
        std::vector<int> codes;
        int opened;
        int failed;
        int openState;
        int phase;
    } cases[] = {
        // The live camera library: 7, 10, 1, 4 in any order.
        {{7, 10, 1, 4}, {1, 4, 7, 10}, 1, 0, 1, LiveConnection::Open},
        {{7, 10, 1, 4}, {10, 7, 4, 1}, 1, 0, 1, LiveConnection::Open},
        // A non-start code clears the collected codes while fewer than four arrived.
        {{7, 10, 1, 4}, {1, 4, 7, 0}, 0, 1, 0, LiveConnection::Opening},
        {{7, 10, 1, 4}, {2}, 0, 1, 0, LiveConnection::Opening},
        // A repeated code leaves one missing at the fourth callback.
        {{7, 10, 1, 4}, {1, 1, 4, 7}, 0, 1, 0, LiveConnection::Opening},
        // The network stream library: 2 and 7.
        {{2, 7}, {7, 2}, 1, 0, 1, LiveConnection::Open},
        {{2, 7}, {2, 5}, 0, 1, 0, LiveConnection::Opening},
        {{2, 7}, {2, 12, 13, 7}, 1, 0, 1, LiveConnection::Open}, // audio codes ignored
    };
    for (const Case &c : cases) {
        Calls calls;
        LiveConnection connection(c.startCodes, calls.hooks());
        connection.setIgnoredCodes(10 + 100 * (c.startCodes.size() == 4), 14 + 100 * (c.startCodes.size() == 4));
        connection.beginOpen();
        for (int code : c.codes)
            connection.handleState(code);
        const std::string name = ::testing::PrintToString(c.codes);
        EXPECT_EQ(calls.opened, c.opened) << name;
        EXPECT_EQ(calls.failed, c.failed) << name;
        EXPECT_EQ(connection.openState(), c.openState) << name;
        EXPECT_EQ(connection.phase(), c.phase) << name;
        EXPECT_EQ(calls.restarts, 0) << name;
    }
}

TEST(LiveConnectionStates, ClosedConnectionIgnoresStates)
{
    Calls calls;
    LiveConnection connection({2, 7}, calls.hooks());
    connection.handleState(2);
    connection.handleState(0);
    EXPECT_EQ(connection.stateCount(), 0);
    EXPECT_EQ(calls.failed + calls.opened, 0);
}

TEST(LiveConnectionStates, LostStreamReconnectsAfterThePauses)
{
    Calls calls;
    LiveConnection connection({7, 10, 1, 4}, calls.hooks());
    connection.setReconnectDelays(30, 20);
    connection.beginOpen();
    for (int code : {7, 10, 1, 4})
        connection.handleState(code);
    ASSERT_EQ(connection.phase(), LiveConnection::Open);

    connection.handleState(3); // the 8-bit stream ended
    EXPECT_EQ(connection.phase(), LiveConnection::Reconnecting);
    connection.handleState(9); // a second loss during the reconnect starts nothing new
    ASSERT_TRUE(waitFor([&] { return !connection.reconnecting(); }));
    EXPECT_EQ(calls.restarts, 1);
    EXPECT_EQ(calls.closes, 1);
    EXPECT_EQ(calls.reopens, 1);
    EXPECT_EQ(connection.reconnectAttempts(), 1);
    EXPECT_EQ(connection.stateCount(), 0);

    // A failure before the fourth callback after the reopen starts no new attempt.
    connection.handleState(8);
    EXPECT_EQ(calls.restarts, 1);
    EXPECT_FALSE(connection.reconnecting());

    // All four start codes: reconnected, attempts cleared.
    for (int code : {1, 4, 7})
        connection.handleState(code);
    // 8, 1, 4, 7 is not a complete set: still reconnecting, the stream stays open.
    EXPECT_EQ(connection.phase(), LiveConnection::Reconnecting);
    EXPECT_EQ(calls.opened, 1);
}

TEST(LiveConnectionStates, ReconnectedStreamCountsAsOpenAgain)
{
    Calls calls;
    LiveConnection connection({2, 7}, calls.hooks());
    connection.setReconnectDelays(1, 1);
    connection.beginOpen();
    connection.handleState(2);
    connection.handleState(7);
    connection.handleState(0);
    ASSERT_TRUE(waitFor([&] { return calls.reopens == 1 && !connection.reconnecting(); }));
    connection.handleState(7);
    connection.handleState(2);
    EXPECT_EQ(connection.phase(), LiveConnection::Reconnected);
    EXPECT_EQ(connection.reconnectAttempts(), 0);
    EXPECT_EQ(calls.opened, 2);
}

TEST(LiveConnectionStates, ThreeFailedReopensGiveUp)
{
    Calls calls;
    calls.reopenAnswer = LiveConnection::ReopenFailedResult;
    LiveConnection connection({7, 10, 1, 4}, calls.hooks());
    connection.setReconnectDelays(1, 1);
    connection.beginOpen();
    for (int code : {7, 10, 1, 4, 6})
        connection.handleState(code);
    ASSERT_TRUE(waitFor([&] { return calls.reconnectFailed == 1 && !connection.reconnecting(); }));
    EXPECT_EQ(calls.reopens, 3);
    EXPECT_EQ(calls.restarts, 3);
    EXPECT_EQ(connection.reconnectAttempts(), 3);
    // The next need gives up at once.
    connection.reconnect();
    EXPECT_EQ(calls.reconnectFailed, 2);
    EXPECT_EQ(calls.reopens, 3);
}

TEST(LiveConnectionStates, RefusedServerRestartEndsTheReconnect)
{
    Calls calls;
    calls.restartAnswer = false;
    LiveConnection connection({2, 7}, calls.hooks());
    connection.setReconnectDelays(1, 1);
    connection.beginOpen();
    for (int code : {2, 7, 1})
        connection.handleState(code);
    ASSERT_TRUE(waitFor([&] { return calls.reconnectFailed == 1 && !connection.reconnecting(); }));
    EXPECT_EQ(calls.closes, 0);
    EXPECT_EQ(calls.reopens, 0);
}

TEST(LiveConnectionStates, StoppingEndsTheWaitAtOnce)
{
    Calls calls;
    LiveConnection connection({2, 7}, calls.hooks());
    connection.setReconnectDelays(60000, 60000); // a pause no test waits for
    connection.beginOpen();
    for (int code : {2, 7, 1})
        connection.handleState(code);
    ASSERT_TRUE(connection.reconnecting());
    const auto start = std::chrono::steady_clock::now();
    connection.stopReconnect();
    // At once, not after the pause of 60 s; a loaded machine may take several seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_FALSE(connection.reconnecting());
    EXPECT_EQ(calls.restarts, 0);
}
