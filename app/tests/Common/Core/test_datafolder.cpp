// Files, ids, fit scale, elided texts and language indices.

#include "testsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QSet>

#include <thread>
#include <vector>

namespace {

// Calls CommonFunction helpers directly and compares them with literal results. The tests share no
// fixture, but the id counter outlives each call, so the id test needs a process in which no id
// has been drawn yet. The language test takes its expectations from the edition that ConfigInfo
// reports.
TEST(Files, SizeAndModificationTime)
{
    ScopedDataHome home;
    const QString path = home.path() + "/sample.bin";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'x'));
    file.close();
    // Whole seconds, so a file system that stores no fractions still returns an equal time.
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1600000000);
    // ReadWrite does not truncate, so the 1234 bytes stay. The time is set after the writing,
    // which would otherwise move it again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(CommonFunction::getFileSize(path), 1234);
    EXPECT_EQ(CommonFunction::getFileLastModified(path), stamp);
    // A null path and an absent file both give size 0, the same answer as for an empty file.
    for (const QString &missing : {QString(), home.path() + "/none.bin"}) {
        EXPECT_EQ(CommonFunction::getFileSize(missing), 0);
        EXPECT_FALSE(CommonFunction::getFileLastModified(missing).isValid());
    }
}

TEST(Ids, UniqueFromEveryThread)
{
    const qint64 first = CommonFunction::generateId();
    EXPECT_EQ(first, 1);
    const int threads = 8;
    const int perThread = 2000;
    std::vector<std::vector<qint64>> ids(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&ids, t] {
            // Each worker appends to its own inner vector and the outer one never grows, so
            // generateId is the only shared state.
            for (int i = 0; i < perThread; ++i)
                ids[t].push_back(CommonFunction::generateId());
        });
    for (std::thread &w : workers)
        w.join();
    QSet<qint64> all;
    for (const auto &list : ids)
        for (qint64 id : list)
            all.insert(id);
    EXPECT_EQ(all.size(), threads * perThread);
    // 1 + 16000 ids are gone, so 16002 comes next: the counter skips none under contention.
    EXPECT_EQ(CommonFunction::generateId(), 2 + threads * perThread);
}

TEST(FitScale, Table)
{
    // The scale halves until the picture fits: 100 into 99 gives 0.5, into 49 gives 0.25. A width
    // of 101 passes for 50 at 0.5, so the half pixel is dropped. Small pictures are not enlarged.
    const struct
    {
        int width, height, areaWidth, areaHeight;
        bool ok;
        float scale;
    } cases[] = {
        {100, 100, 100, 100, true, 1.0f}, {100, 100, 99, 100, true, 0.5f},
        {100, 100, 49, 100, true, 0.25f}, {101, 100, 50, 50, true, 0.5f},
        {0, 100, 100, 100, false, -1.0f}, {100, 100, 100, 0, false, -1.0f},
        {100, 100, 50, 49, true, 0.25f},  {10, 10, 1000, 1000, true, 1.0f},
    };
    for (const auto &c : cases) {
        float scale = -1.0f;
        EXPECT_EQ(CommonFunction::getFitScale(c.width, c.height, c.areaWidth, c.areaHeight, scale),
                  c.ok);
        EXPECT_EQ(scale, c.scale) << c.width << " " << c.areaWidth << " " << c.areaHeight;
    }
}

TEST(ElidedText, ShortensOnlyWhatDoesNotFit)
{
    const QFont font;
    const QString text = QStringLiteral("Temperature trend analysis of the selected pictures");
    EXPECT_EQ(CommonFunction::getElidedText(font, text, 10000), text);
    const QString elided = CommonFunction::getElidedText(font, text, 60);
    EXPECT_LT(elided.size(), text.size());
    EXPECT_TRUE(elided.endsWith(QChar(0x2026))) << elided.toStdString();
    EXPECT_EQ(CommonFunction::getElidedText(font, text, 0), text); // nothing fits: unchanged
}

TEST(Languages, TablesAndIndex)
{
    EXPECT_EQ(languageTable.size(), 14);
    EXPECT_EQ(languageTable.value(1), QStringLiteral("schinese"));
    EXPECT_EQ(languageTable.value(13), QStringLiteral("portuguese"));
    EXPECT_EQ(languageTableEdition8.size(), 5);
    EXPECT_EQ(languageTableEdition8.value(1), QStringLiteral("schinese"));
    EXPECT_EQ(languageTableEdition8.value(2), QStringLiteral("tchinese"));

    const bool sardel = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition;
    EXPECT_EQ(CommonFunction::getLanguageIndex("english"), 0);
    EXPECT_EQ(CommonFunction::getLanguageIndex("schinese"), 1);
    EXPECT_EQ(CommonFunction::getLanguageIndex("italian"), sardel ? 0 : 2);
    EXPECT_EQ(CommonFunction::getLanguageIndex("korean"), sardel ? 4 : 8);
    EXPECT_EQ(CommonFunction::getLanguageIndex("English"), 0);
    // Unknown names fall back to 0, which is also the index of english.
    EXPECT_EQ(CommonFunction::getLanguageIndex("klingon"), 0);
}

} // namespace
