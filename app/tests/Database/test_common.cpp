// Shell services used by the settings store: the data folder, the protection
// of the remembered password and the log line format.

#include "rawdatabase.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/dataprotection.h"
#include "Utils/Logger/qzmessagelogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// Exercises the data folder lookup, the password protection and the log writer through their
// static functions. Tests that touch the disk build a ScopedDataHome first, and the paths they
// expect lie beneath its path. The folder comes first in the chain: the key file and the log file
// both need it, so when it cannot be made protect() returns nothing. The edition number is state
// of the whole process. It is expected to be 0 until initVersionType() runs in the first test, so
// an earlier call to that function would break the first check.
TEST(DataFolder, FollowsXdgDataHomeAndEdition)
{
    ScopedDataHome home;
    EXPECT_EQ(ConfigInfo::getVersionType(), 0);
    const QString path = CommonFunction::getAppDataPath();
    EXPECT_EQ(path, home.path() + "/Fervista");
    EXPECT_TRUE(QFileInfo(path).isDir());

    // Recomputed on every call: a deleted folder is made again.
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_EQ(CommonFunction::getAppDataPath(), path);
    EXPECT_TRUE(QFileInfo(path).isDir());

    // Several editions share a folder: 0, 1, 10 and 20 all give "Fervista". The number therefore
    // cannot be worked out from the folder name.
    const struct
    {
        int edition;
        const char *folder;
    } names[] = {{0, "Fervista"},        {1, "Fervista"},          {8, "SardelRXreport"},
                 {9, "MORVEFervista"},   {10, "Fervista"},         {11, "ZaradoriDadidiru"},
                 {12, "TavrelHeatReview3"}, {14, "DORVANTHERMAL"}, {15, "ELA-VHeatbridge"},
                 {18, "Calidex"},        {19, "HeatDesk"},         {20, "Fervista"}};
    for (const auto &n : names)
        EXPECT_EQ(CommonFunction::dataFolderName(n.edition), QString::fromLatin1(n.folder))
            << n.edition;

    // From here on the edition is the one built in, and later tests in the same run see it too.
    // The check of the log path below expects "Fervista" as the folder.
    ConfigInfo::initVersionType();
    EXPECT_EQ(ConfigInfo::getVersionType(), ConfigInfo::buildVersionType());
    EXPECT_EQ(CommonFunction::getAppDataPath(),
              home.path() + "/" + CommonFunction::dataFolderName(ConfigInfo::buildVersionType()));
}

TEST(DataFolder, CreateDirectoryMakesEveryLevelOrFails)
{
    ScopedDataHome home;
    const QString deep = home.path() + "/one/two/three";
    EXPECT_TRUE(CommonFunction::createDirectory(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    // A folder that already exists counts as success, so callers need not look first.
    EXPECT_TRUE(CommonFunction::createDirectory(deep));

    // A plain file in the middle of a path stops mkdir even for root, which a folder without write
    // permission would not.
    QFile file(home.path() + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(CommonFunction::createDirectory(home.path() + "/file/sub"));
    EXPECT_FALSE(CommonFunction::createDirectory(QString()));

    // The variable is read again on each call, so the change takes effect at once. With no folder
    // there is no place for a key, and protect() reports that by an empty result.
    qputenv("XDG_DATA_HOME", (home.path() + "/file/share").toUtf8());
    EXPECT_TRUE(CommonFunction::getAppDataPath().isEmpty());
    EXPECT_TRUE(DataProtection::protect("secret").isEmpty());
}

TEST(DataProtection, RoundTripWithAPrivateKey)
{
    ScopedDataHome home;
    const QByteArray secret = "correct horse battery staple";
    const QByteArray blob = DataProtection::protect(secret);
    ASSERT_FALSE(blob.isEmpty());
    EXPECT_FALSE(blob.contains(secret));
    EXPECT_NE(DataProtection::protect(secret), blob); // fresh nonce every time

    QByteArray plain;
    ASSERT_TRUE(DataProtection::unprotect(blob, &plain));
    EXPECT_EQ(plain, secret);
    // An empty secret still gives a blob that opens. It cannot be an empty blob, since the list
    // below expects an empty one to be refused.
    ASSERT_TRUE(DataProtection::unprotect(DataProtection::protect(QByteArray()), &plain));
    EXPECT_TRUE(plain.isEmpty());

    struct stat st;
    const QByteArray keyFile = QFile::encodeName(DataProtection::keyFilePath());
    ASSERT_EQ(::stat(keyFile.constData(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // Damaged blobs do not open.
    const QList<QByteArray> damaged = {
        QByteArray(), blob.left(10), blob.left(blob.size() - 1),
        QByteArray(blob).replace(0, 1, "\x02"),
        [&] { QByteArray b = blob; b[20] = char(b[20] ^ 1); return b; }(),
    };
    for (const QByteArray &b : damaged) {
        // Filled before each call so that the emptiness check proves unprotect() clears the output
        // on failure, and not just that nothing was written.
        plain = "x";
        EXPECT_FALSE(DataProtection::unprotect(b, &plain));
        EXPECT_TRUE(plain.isEmpty());
    }

    // A key that others can read is not used.
    ASSERT_EQ(::chmod(keyFile.constData(), 0644), 0);
    // The key bytes are unchanged here and only the mode differs. The same blob opens again once
    // 0600 is restored.
    EXPECT_FALSE(DataProtection::unprotect(blob, &plain));
    EXPECT_TRUE(DataProtection::protect(secret).isEmpty());
    ASSERT_EQ(::chmod(keyFile.constData(), 0600), 0);
    EXPECT_TRUE(DataProtection::unprotect(blob, &plain));

    // Another key (another user) cannot open the blob.
    ASSERT_TRUE(QFile::remove(DataProtection::keyFilePath()));
    EXPECT_FALSE(DataProtection::unprotect(blob, &plain));
}

TEST(MessageLogger, LineFormat)
{
    // The return type, calling convention and arguments are cut off only when the name has a class
    // in front. "main(int, char **)" stays whole, and a null signature gives an empty name.
    const struct
    {
        const char *signature;
        const char *name;
    } names[] = {
        {"int __cdecl HttpInterface::getUpdatePackage(QString, QString &)",
         "HttpInterface::getUpdatePackage"},
        {"bool TableTask::addTaskData(const QList<TaskData>)", "TableTask::addTaskData"},
        {"Foo::bar", "Foo::bar"},
        {"main(int, char **)", "main(int, char **)"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto &n : names)
        EXPECT_EQ(QzMessageLogger::functionName(n.signature), QString::fromLatin1(n.name))
            << (n.signature ? n.signature : "(null)");

    QMessageLogContext context("file.cpp", 12, "void Foo::bar()", "default");
    EXPECT_EQ(QzMessageLogger::formatLine(context, "x"), QStringLiteral("[Foo::bar 12] x  "));
}

TEST(MessageLogger, WritesLevelsToTheLogFile)
{
    ScopedDataHome home;
    ASSERT_TRUE(QzMessageLogger::init());
    QMessageLogContext context("file.cpp", 7, "void Foo::bar()", "default");
    // The handler is called directly, not through qWarning() or qFatal(), because Qt aborts the
    // process after a fatal message.
    QzMessageLogger::messageHandler(QtWarningMsg, context, "xxxx disk full");
    QzMessageLogger::messageHandler(QtDebugMsg, context, "details");
    QzMessageLogger::messageHandler(QtFatalMsg, context, "never written");

    QFile log(QzMessageLogger::logFilePath());
    EXPECT_EQ(log.fileName(), home.path() + "/Fervista/logs/KX17B.log");
    // Nothing closes the logger before this read, so each line must have reached the file by the
    // time the handler returns.
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest
    EXPECT_TRUE(lines[0].endsWith(" warning [Foo::bar 7] xxxx disk full  ")) << lines[0].constData();
    EXPECT_TRUE(lines[1].endsWith(" debug [Foo::bar 7] details  ")) << lines[1].constData();
}
