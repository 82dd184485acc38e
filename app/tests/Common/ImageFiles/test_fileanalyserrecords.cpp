// The analysis objects as the file analysis library's records and back: the
// fields in their order, the results only for the writers that keep them, the
// name cut to its field at a character boundary, the image's own parameters
// for fields below 1 and the label place derived from the kind.
#include "Common/ImageFiles/fileanalyserrecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Analyser_T sample()
{
    Analyser_T a;
    a.name = QStringLiteral("R1");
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
    return a;
}

TEST(FileAnalyserRecords, FieldsInOrderWithResultsOnlyWhereKept)
{
    const struct
    {
        FileAnalyserRecords::Results results;
        int max, avg, min;
    } cases[] = {
        // A saved picture: the results are not set.
        {FileAnalyserRecords::WithoutResults, 0, 0, 0},
        // A video frame: the last results go along.
        {FileAnalyserRecords::WithResults, 501, 402, 303},
    };
    for (const auto &c : cases) {
        const FileAnalyserRecords records({sample()}, c.results);
        ASSERT_EQ(records.count(), 1u);
        const FileAnalyser &f = records.data()[0];
        EXPECT_STREQ(f.name, "R1");
        const int ints[15] = {f.kind,      f.displayMode,   f.emissivity,    f.emissivityType, f.distance,
                              f.humidity,  f.params[0],     f.params[1],     f.values[0],      f.values[1],
                              f.values[2], f.moreValues[0], f.moreValues[1], f.moreValues[2],  f.moreValues[3]};
        const int expected[15] = {2, 3, 95, 1, 20, 60, 250, 4, c.max, c.avg, c.min, 1, 600, 450, 100};
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(ints[i], expected[i]) << "field " << i << ", results " << c.results;
        ASSERT_EQ(f.pointCount, 2u);
        EXPECT_EQ(f.points[1].x, 30);
        EXPECT_EQ(f.points[1].y, 40);
    }
    const FileAnalyserRecords none({}, FileAnalyserRecords::WithResults);
    EXPECT_EQ(none.count(), 0u);
    EXPECT_EQ(none.data(), nullptr);
}

// The field holds 59 bytes and a zero. A name of three-byte characters is cut
// before the character that would not fit whole, so it reads back as a name.
TEST(FileAnalyserRecords, NamesAreCutAtACharacterBoundary)
{
    const struct
    {
        QString name;
        QString stored;
    } cases[] = {
        {QString(70, QLatin1Char('n')), QString(59, QLatin1Char('n'))},
        {QString(25, QChar(0x6E29)), QString(19, QChar(0x6E29))}, // 57 bytes
        {QStringLiteral("nn") + QString(25, QChar(0x6E29)), QStringLiteral("nn") + QString(19, QChar(0x6E29))},
        {QStringLiteral("nnn") + QString(25, QChar(0x6E29)), QStringLiteral("nnn") + QString(18, QChar(0x6E29))},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        Analyser_T a = sample();
        a.name = c.name;
        const FileAnalyserRecords records({a}, FileAnalyserRecords::WithResults);
        const FileAnalyser &f = records.data()[0];
        EXPECT_LE(std::strlen(f.name), 59u);
        for (size_t i = std::strlen(f.name); i < sizeof f.name; ++i)
            ASSERT_EQ(f.name[i], 0) << "byte " << i;
        EXPECT_EQ(analyserFromRecord(f, 0, 0, 0).name, c.stored) << c.name.size();
    }
}

TEST(FileAnalyserRecords, ReadBackWithTheImagesParametersAndTheDerivedLabelPlace)
{
    Analyser_T a = sample();
    const FileAnalyserRecords records({a}, FileAnalyserRecords::WithResults);
    FileAnalyser r = records.data()[0];
    Analyser_T back = analyserFromRecord(r, 90, 30, 50);
    EXPECT_EQ(back.name, a.name);
    EXPECT_EQ(back.analyser_type, 2);
    EXPECT_EQ(back.show_type, 3);
    EXPECT_EQ(back.emiss, 95);
    EXPECT_EQ(back.distance, 20);
    EXPECT_EQ(back.humidity, 60);
    EXPECT_EQ(back.reflect_temp, 250);
    EXPECT_EQ(back.mark_type, 4);
    EXPECT_EQ(back.alarm_type, 1);
    EXPECT_EQ(back.alarm_maxt, 600);
    EXPECT_EQ(back.alarm_avg, 450);
    EXPECT_EQ(back.alarm_min, 100);
    EXPECT_EQ(back.point, a.point);
    // The results are measured again, not read.
    EXPECT_EQ(back.max_temp, 0);

    // Below 1: the image's own emissivity, distance and humidity.
    r.emissivity = 0;
    r.distance = -5;
    r.humidity = 0;
    back = analyserFromRecord(r, 90, 30, 50);
    EXPECT_EQ(back.emiss, 90);
    EXPECT_EQ(back.distance, 30);
    EXPECT_EQ(back.humidity, 50);

    // A display mode beyond 0 to 4: on top for areas, points and contours, else in the centre.
    for (int kind = 1; kind <= 7; ++kind) {
        r.kind = kind;
        for (int mode : {-1, 5}) {
            r.displayMode = mode;
            const bool top = kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 7;
            EXPECT_EQ(analyserFromRecord(r, 90, 30, 50).show_type, top ? 1 : 0) << kind << " " << mode;
        }
    }

    // A point count without points reads as no points.
    r.points = nullptr;
    EXPECT_TRUE(analyserFromRecord(r, 90, 30, 50).point.isEmpty());
}

} // namespace
