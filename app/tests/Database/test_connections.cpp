// One connection per thread: names, reuse within a thread, removal when the
// thread finishes, and closeAll. The sequence of names starts at 0 in this
// program, so the first test runs the whole sequence in order.

#include "rawdatabase.h"

#include "Database/databaseconnection.h"
#include "Database/tablecommonsetting.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <functional>
#include <new>
#include <thread>
#include <vector>

namespace {

QString threadConnectionName()
{
    return DatabaseConnection::threadDatabase().connectionName();
}

class Worker : public QThread
{
public:
    explicit Worker(std::function<void()> fn)
        : m_fn(std::move(fn))
    {
    }

protected:
    void run() override { m_fn(); }

private:
    std::function<void()> m_fn;
};

// Runs fn on a new QThread and waits for it to finish.
void runOnQThread(const std::function<void()> &fn)
{
    Worker thread(fn);
    thread.start();
    thread.wait();
}

} // namespace

TEST(DatabaseConnections, OnePerThreadNamedInSequence)
{
    ScopedDataHome home;
    ASSERT_TRUE(DatabaseConnection::open());
    DatabaseConnection::initTables();

    // The first statement of the main thread made its connection.
    EXPECT_EQ(threadConnectionName(), QStringLiteral("KX17B_0"));
    EXPECT_EQ(threadConnectionName(), QStringLiteral("KX17B_0"));
    EXPECT_TRUE(DatabaseConnection::threadDatabase().isOpen());

    // A worker gets the next name, keeps it, and can run statements on it.
    QString workerName;
    QString workerAgain;
    bool workerRead = false;
    runOnQThread([&] {
        workerName = threadConnectionName();
        workerAgain = threadConnectionName();
        QSqlQuery query(DatabaseConnection::threadDatabase());
        workerRead = query.exec("SELECT COUNT(*) FROM CommonSetting") && query.next()
                     && query.value(0).toInt() == 15;
    });
    EXPECT_EQ(workerName, QStringLiteral("KX17B_1"));
    EXPECT_EQ(workerAgain, workerName);
    EXPECT_TRUE(workerRead);
    // Its connection went with it.
    EXPECT_FALSE(QSqlDatabase::contains(workerName));

    // Threads not started by Qt are treated alike.
    QString stdName;
    std::thread plain([&] { stdName = threadConnectionName(); });
    plain.join();
    EXPECT_EQ(stdName, QStringLiteral("KX17B_2"));
    EXPECT_FALSE(QSqlDatabase::contains(stdName));

    // Threads one after another at the same address: each gets a fresh
    // connection and never the one of a finished thread.
    QStringList names;
    alignas(Worker) unsigned char storage[sizeof(Worker)];
    for (int i = 0; i < 6; ++i) {
        QString name;
        auto *worker = new (storage) Worker([&] { name = threadConnectionName(); });
        worker->start();
        worker->wait();
        worker->~Worker();
        names << name;
        EXPECT_FALSE(QSqlDatabase::contains(name));
    }
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], QStringLiteral("KX17B_%1").arg(3 + i));

    // Workers that write while the main thread reads each use their own connection.
    TableCommonSetting table;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([w] {
            TableCommonSetting mine;
            for (int i = 0; i < 10; ++i)
                mine.setSettingValue("distance_unit", w);
        });
    }
    for (int i = 0; i < 100; ++i)
        table.getSettingValue("distance_unit");
    for (auto &t : writers)
        t.join();
    QStringList left = QSqlDatabase::connectionNames();
    left.sort();
    EXPECT_EQ(left, (QStringList{"KX17B", "KX17B_0"}));

    DatabaseConnection::closeAll();
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());

    // Names are not reused after closeAll.
    ASSERT_TRUE(DatabaseConnection::open());
    EXPECT_EQ(threadConnectionName(), QStringLiteral("KX17B_13"));
    DatabaseConnection::closeAll();

    // closeAll with no per-thread connection removes only the main one.
    ASSERT_TRUE(DatabaseConnection::open());
    EXPECT_EQ(QSqlDatabase::connectionNames(), QStringList{"KX17B"});
    DatabaseConnection::closeAll();
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());

    // After closeAll statements find no connection and fail.
    EXPECT_FALSE(TableCommonSetting::exist());
    EXPECT_EQ(DatabaseConnection::connectionName(), QStringLiteral("KX17B_15"));
}
