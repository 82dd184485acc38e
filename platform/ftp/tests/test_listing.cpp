/*
 * Runs directory text in three styles (unix LIST, MLSD and MS-DOS) through the ftplisting parsers
 * and compares the FtpUrlInfo entries that come back. The line parsers fill the caller's info and
 * return whether the line is an entry, so fields are compared only after a true. Unix lines may
 * leave out the year, so a fixed date is handed in and the results do not depend on the day of the
 * run. The last test feeds whole replies, where a line to skip and a line nobody can read must
 * have different effects.
 */
#include "ftplisting.h"

#include <gtest/gtest.h>

namespace {

// One unix line and its expected entry; with ok false the other fields are fillers, as the loop
// moves on before comparing them.
struct ListCase
{
    const char *line;
    bool ok;
    const char *name;
    bool dir;
    bool link;
    qint64 size;
    const char *modified; // ISO text, "" for none
};

TEST(FtpListing, UnixListLines)
{
    // A line with a clock time has no year and gets it from this date: Dec 17 would lie ahead of
    // 10 March 2024 and becomes 2023, Mar 09 stays in 2024. Moving the date changes the expected
    // values.
    const QDate today(2024, 3, 10);
    // A year in place of the time gives midnight. One blank ends the date, so a second one belongs
    // to the name; a trailing carriage return and a link's target do not.
    const ListCase cases[] = {
        {"-rw-r--r--   1 root     root       300000 Dec 17 07:55 stall1.jpg", true, "stall1.jpg", false,
         false, 300000, "2023-12-17T07:55:00"},
        {"-rw-r--r--   1 root     root            5 Jan 01  1970 ../x.jpg", true, "../x.jpg", false, false,
         5, "1970-01-01T00:00:00"},
        {"drwxr-xr-x   2 ftp ftp 4096 Mar 09 10:00 Source Image", true, "Source Image", true, false, 4096,
         "2024-03-09T10:00:00"},
        {"lrwxrwxrwx   1 ftp ftp 7 Mar 01 2020 latest -> a.jpg", true, "latest", false, true, 7,
         "2020-03-01T00:00:00"},
        // Without a group column.
        {"-rw-r--r-- 1 camera 1024 Feb 29 2024 IRI_1.jpg\r", true, "IRI_1.jpg", false, false, 1024,
         "2024-02-29T00:00:00"},
        {"-rw-r--r-- 1 u g 12 Mar 10 09:00  two spaces.jpg", true, " two spaces.jpg", false, false, 12,
         "2024-03-10T09:00:00"},
        {"total 12", false, "", false, false, 0, ""},
        {"drwxr-xr-x 2 u g 4096 Mar 01 10:00 ..", false, "", false, false, 0, ""},
        {"03-10-24  09:00AM       <DIR>          Dos", false, "", false, false, 0, ""},
        {"", false, "", false, false, 0, ""},
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.line);
        FtpUrlInfo info;
        ASSERT_EQ(ftplisting::parseListLine(QByteArray(c.line), today, &info), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(info.rawName(), QByteArray(c.name));
        EXPECT_EQ(info.isDir(), c.dir);
        EXPECT_EQ(info.isSymLink(), c.link);
        EXPECT_EQ(info.size(), c.size);
        // Qt adds a Z to UTC times in this format, so the expected texts also demand a time that
        // is not marked as UTC.
        EXPECT_EQ(info.lastModified().toString(Qt::ISODate).toStdString(), c.modified);
    }
}

TEST(FtpListing, MlsdLines)
{
    FtpUrlInfo info;
    ASSERT_TRUE(ftplisting::parseMlsdLine("modify=20261217075502;perm=r;size=300000;type=file; a b.jpg\r\n",
                                          &info));
    EXPECT_EQ(info.rawName(), QByteArray("a b.jpg"));
    EXPECT_TRUE(info.isFile());
    EXPECT_FALSE(info.isDir());
    EXPECT_EQ(info.size(), 300000);
    EXPECT_EQ(info.lastModified(), QDateTime(QDate(2026, 12, 17), QTime(7, 55, 2), Qt::UTC));

    // The same info is filled again, so the parser has to replace the file type left by the line
    // before. Fact names match in either case, and a fraction of a second is accepted.
    ASSERT_TRUE(ftplisting::parseMlsdLine("Type=dir;Modify=20240101000000.123; SourceImage", &info));
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.rawName(), QByteArray("SourceImage"));

    // Raw bytes stay raw: UTF-8 and a control character.
    const QByteArray utf8 = QStringLiteral("热像.jpg").toUtf8();
    ASSERT_TRUE(ftplisting::parseMlsdLine("type=file;size=1; " + utf8, &info));
    EXPECT_EQ(info.rawName(), utf8);
    EXPECT_EQ(info.name(), QStringLiteral("热像.jpg"));
    // The hex escape ends at the dot, which is no hex digit, so the name holds one byte of value
    // 1.
    ASSERT_TRUE(ftplisting::parseMlsdLine("type=file;size=5; bad\x01.jpg", &info));
    EXPECT_EQ(info.rawName(), QByteArray("bad\x01.jpg"));

    // The listed folder itself and its parent are no entries, whatever path they are given with.
    EXPECT_FALSE(ftplisting::parseMlsdLine("type=cdir; /SourceImage", &info));
    EXPECT_FALSE(ftplisting::parseMlsdLine("type=pdir; /", &info));
    EXPECT_FALSE(ftplisting::parseMlsdLine("noname", &info));
    EXPECT_FALSE(ftplisting::parseMlsdLine("garbage facts; x.jpg", &info));

    const QList<FtpUrlInfo> all = ftplisting::parseListing(
        "type=cdir; .\r\ntype=file;size=1; a.jpg\r\ntype=dir; sub\r\n", true, QDate(2024, 1, 1)).entries;
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(0).rawName(), QByteArray("a.jpg"));
    EXPECT_TRUE(all.at(1).isDir());
}

TEST(FtpListing, MsDosListLines)
{
    struct DosCase
    {
        const char *line;
        bool ok;
        const char *name;
        bool dir;
        qint64 size;
        const char *modified;
    };
    // The month comes first, 26 means 2026 and 99 means 1999. 12:00AM is 00:00, 09:00PM is 21:00,
    // and a time without a suffix is read on the 24-hour clock. A folder has no size column and
    // reports -1.
    const DosCase cases[] = {
        {"12-17-26  07:55AM               300000 stall1.jpg", true, "stall1.jpg", false, 300000,
         "2026-12-17T07:55:00"},
        {"03-10-24  09:00PM       <DIR>          Source Image\r", true, "Source Image", true, -1,
         "2024-03-10T21:00:00"},
        {"01-01-99  12:00AM                    0 empty.jpg", true, "empty.jpg", false, 0, "1999-01-01T00:00:00"},
        {"01-01-2024  12:30PM              1,048,576 big.bin", true, "big.bin", false, 1048576,
         "2024-01-01T12:30:00"},
        {"01-01-2024  23:59                    5 late.txt", true, "late.txt", false, 5, "2024-01-01T23:59:00"},
        {"03-10-24  09:00AM       <DIR>          ..", false, "", false, 0, ""},
        {"13-40-24  09:00AM                    5 bad date", false, "", false, 0, ""},
        {"03-10-24  13:00PM                    5 bad hour", false, "", false, 0, ""},
        {"03-10-24  09:00AM                    5", false, "", false, 0, ""},
        {"-rw-r--r-- 1 u g 12 Mar 10 09:00 unix.jpg", false, "", false, 0, ""},
    };
    for (const DosCase &c : cases) {
        SCOPED_TRACE(c.line);
        FtpUrlInfo info;
        ASSERT_EQ(ftplisting::parseDosLine(QByteArray(c.line), &info), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(info.rawName(), QByteArray(c.name));
        EXPECT_EQ(info.isDir(), c.dir);
        EXPECT_EQ(info.isFile(), !c.dir);
        EXPECT_EQ(info.size(), c.size);
        EXPECT_EQ(info.lastModified().toString(Qt::ISODate).toStdString(), c.modified);
    }
}

// A reply is read whole: skipped lines are no entries, an unreadable line spoils the listing.
TEST(FtpListing, WholeListings)
{
    struct WholeCase
    {
        const char *text;
        bool mlsd;
        QList<QByteArray> names; // when readable
        const char *badLine; // "" when readable
    };
    // With mlsd false the unix and MS-DOS texts are both read without being told which is which.
    // An empty reply is a readable, empty folder.
    const WholeCase cases[] = {
        {"total 8\r\ndrwxr-xr-x 2 u g 4096 Mar 01 10:00 .\r\n-rw-r--r-- 1 u g 1 Mar 01 10:00 a.jpg\r\n", false,
         {"a.jpg"}, ""},
        {"03-10-24  09:00AM       <DIR>          .\r\n03-10-24  09:00AM       <DIR>          sub\r\n"
         "03-10-24  09:00AM                    3 b c.jpg\r\n",
         false, {"sub", "b c.jpg"}, ""},
        {"", false, {}, ""},
        {"-rw-r--r-- 1 u g 1 Mar 01 10:00 a.jpg\r\n+i8388621.29609,m824255902,/,\tdir\r\n", false, {},
         "+i8388621.29609,m824255902,/,\tdir"},
        {"type=file;size=1; a.jpg\r\nnot a fact line\r\n", true, {}, "not a fact line"},
        {"type=pdir; ..\r\n\r\ntype=file;size=1; a.jpg\r\n", true, {"a.jpg"}, ""},
    };
    for (const WholeCase &c : cases) {
        SCOPED_TRACE(c.text);
        const ftplisting::Listing listing = ftplisting::parseListing(c.text, c.mlsd, QDate(2024, 3, 10));
        EXPECT_EQ(listing.ok(), !*c.badLine);
        EXPECT_EQ(listing.badLine, QByteArray(c.badLine));
        QList<QByteArray> names;
        for (const FtpUrlInfo &info : listing.entries)
            names.append(info.rawName());
        // Compared for spoiled listings too: a.jpg stands before the bad line, yet no entry may
        // remain.
        EXPECT_EQ(names, c.names);
    }
}

} // namespace
