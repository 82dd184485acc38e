// The configuration file and the edition.

#include "fulldisk.h"
#include "testsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QTextStream>

namespace {

// Spelled out here and not taken from ConfigInfo::configFilePath, so that a changed folder or file
// name there fails the tests.
QString iniPath(const ScopedDataHome &home)
{
    return home.path() + QStringLiteral("/Fervista/configinfo.ini");
}

// The defaults come from the object alone; reading them must not create the file, since main takes
// a missing file as the sign of a first start.
TEST(ConfigInfoFile, FirstStartGivesDefaultsAndWritesNothing)
{
    ScopedDataHome home;
    ConfigInfo config;
    EXPECT_EQ(config.getLanguage(), QStringLiteral("schinese"));
    EXPECT_EQ(config.getGeometry(), QSize(0, 0));
    EXPECT_TRUE(config.getIpAddress().isEmpty());
    EXPECT_TRUE(config.getDefaultTemplate().isEmpty());
    EXPECT_TRUE(config.getLastUsedTemplate().isEmpty());
    EXPECT_EQ(config.getFirstSetup(), 0);
    EXPECT_TRUE(config.getPaletteJson().isEmpty());
    EXPECT_EQ(config.getCloudServerAddress(), ConfigInfo::defaultCloudServerAddress());
    EXPECT_FALSE(QFileInfo::exists(iniPath(home)));
}

TEST(ConfigInfoFile, OneSetterWritesEveryKey)
{
    ScopedDataHome home;
    {
        ConfigInfo config;
        config.setGeometry(QSize(1600, 900));
    }
    ASSERT_TRUE(QFileInfo::exists(iniPath(home)));
    QSettings raw(iniPath(home), QSettings::IniFormat);
    raw.setIniCodec("UTF-8");
    // The names are part of the file format and are matched as spelled here, CutstomPalette
    // included: with a renamed key, values in existing files would no longer be found.
    const QStringList keys = {
        "ipaddress/ipaddress",
        "language/language",
        "geometry/width",
        "geometry/height",
        "QivraOssServer/ipaddress",
        "ReportTemplate/default_template",
        "ReportTemplate/default_cover_template",
        "ReportTemplate/last_used_template",
        "FirstSetup/first_setup",
        "CutstomPalette/palette_json",
        "camera/usbCameraAddress",
        "camera/apCameraAddress",
        "camera/hotspotAddress",
        "camera/httpPort",
        "camera/ftpPort",
        "camera/ftpUser",
        "camera/ftpInactivityMs",
    };
    for (const QString &key : keys)
        EXPECT_TRUE(raw.contains(key)) << key.toStdString();
    // Together with the loop above, equal counts mean that the file holds these 17 keys and no
    // others; a new key has to be added to the list.
    EXPECT_EQ(raw.allKeys().size(), keys.size());
    EXPECT_EQ(raw.value("QivraOssServer/ipaddress").toString(),
              ConfigInfo::defaultCloudServerAddress());
    EXPECT_EQ(raw.value("language/language").toString(), QStringLiteral("schinese"));
    EXPECT_EQ(raw.value("geometry/width").toString(), QStringLiteral("1600"));
    // The camera's fixed addresses are private IPv4 addresses; its HTTP port is 23021.
    for (const char *key : {"camera/usbCameraAddress", "camera/apCameraAddress", "camera/hotspotAddress"}) {
        const QHostAddress address(raw.value(key).toString());
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol) << key;
        const bool privateUse = address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")))
                                || address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")))
                                || address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")));
        EXPECT_TRUE(privateUse) << key;
    }
    EXPECT_EQ(raw.value("camera/httpPort").toString(), QStringLiteral("23021"));
    // The camera's FTP server: port 21210, account "vqj" / "vqj" (no password key for the default).
    EXPECT_EQ(raw.value("camera/ftpPort").toString(), QStringLiteral("21210"));
    EXPECT_EQ(raw.value("camera/ftpUser").toString(), QStringLiteral("vqj"));
    EXPECT_EQ(raw.value("camera/ftpInactivityMs").toString(), QStringLiteral("10000"));
    // There is no ftpPassword key in this file, as the count above shows, so a second object has
    // to supply the default itself.
    ConfigInfo reloaded;
    EXPECT_EQ(reloaded.getCameraFtpPassword(), QStringLiteral("vqj"));
}

TEST(ConfigInfoFile, CameraFtpPasswordIsKeptProtected)
{
    ScopedDataHome home;
    const QString password = QStringLiteral("s3cr=t pw");
    {
        ConfigInfo config;
        config.setCameraFtp(2121, QStringLiteral("inspector"), password, 4000);
    }
    // Reads the file in a lambda so that it is closed again before the reload. A failed open gives
    // an empty array, which the assertion below catches; otherwise the check that the plain
    // password is absent would pass for lack of content.
    const QByteArray file = [&] {
        QFile f(iniPath(home));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(file.isEmpty());
    // The plain text must be absent while the key is present: a password simply not saved would
    // pass the first check alone.
    EXPECT_FALSE(file.contains(password.toUtf8()));
    EXPECT_TRUE(file.contains("ftpPassword="));
    ConfigInfo reloaded;
    EXPECT_EQ(reloaded.getCameraFtpPort(), 2121);
    EXPECT_EQ(reloaded.getCameraFtpUser(), QStringLiteral("inspector"));
    EXPECT_EQ(reloaded.getCameraFtpPassword(), password);
    EXPECT_EQ(reloaded.getCameraFtpInactivityMs(), 4000);
}

TEST(ConfigInfoFile, RoundTripOfEveryValue)
{
    ScopedDataHome home;
    // The text is full of characters that INI files treat specially: quotes, commas, semicolons,
    // equals signs and backslashes, plus Chinese characters that depend on the codec. Unescaped,
    // it would come back cut or as a list.
    const QString palette = QStringLiteral(
        R"([{"name":"My, palette \"one\"","colors":[[0,0,0],[255,128,0]],"note":"a=b; c\\d"},)"
        R"({"name":"热像","colors":[]}])");
    {
        ConfigInfo config;
        config.setIpAddress(QStringLiteral("192.168.1.20"));
        config.setLanguage(QStringLiteral("english"));
        config.setGeometry(QSize(1280, 720));
        config.setDefaultTemplate(QStringLiteral("tpl-1"));
        config.setDefaultCoverTemplate(QStringLiteral("cover-2"));
        // QSettings reads an unquoted comma as a list separator, so this value shows that the
        // comma is protected on saving.
        config.setLastUsedTemplate(QStringLiteral("tpl,3"));
        config.setFirstSetup(1);
        config.setPaletteJson(palette);
        config.setCameraAddresses(QStringLiteral("10.1.2.3"), QStringLiteral("10.1.2.4"), QStringLiteral("cam.local"));
        config.setCameraHttpPort(QStringLiteral("8080"));
    }
    // A new object starts with nothing from the setters above, so the values read from here on
    // have gone through the file.
    ConfigInfo reloaded;
    EXPECT_EQ(reloaded.getUsbCameraAddress(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(reloaded.getApCameraAddress(), QStringLiteral("10.1.2.4"));
    EXPECT_EQ(reloaded.getHotspotAddress(), QStringLiteral("cam.local"));
    EXPECT_EQ(reloaded.getCameraHttpPort(), QStringLiteral("8080"));
    EXPECT_EQ(reloaded.getIpAddress(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(reloaded.getLanguage(), QStringLiteral("english"));
    EXPECT_EQ(reloaded.getGeometry(), QSize(1280, 720));
    EXPECT_EQ(reloaded.getDefaultTemplate(), QStringLiteral("tpl-1"));
    EXPECT_EQ(reloaded.getLastUsedTemplate(), QStringLiteral("tpl,3"));
    EXPECT_EQ(reloaded.getFirstSetup(), 1);
    EXPECT_EQ(reloaded.getPaletteJson(), palette);

    QSettings raw(iniPath(home), QSettings::IniFormat);
    raw.setIniCodec("UTF-8");
    EXPECT_EQ(raw.value("ReportTemplate/default_cover_template").toString(),
              QStringLiteral("cover-2"));
}

TEST(ConfigInfoFile, HandWrittenFileAndForeignGroups)
{
    ScopedDataHome home;
    ASSERT_TRUE(CommonFunction::createDirectory(home.path() + "/Fervista"));
    {
        QFile file(iniPath(home));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "[language]\nlanguage=english\n"
            << "[geometry]\nwidth=wide\nheight=600\n"
            << "[QivraOssServer]\nipaddress=files.example.test:9443\n"
            << "[Other]\nkept=yes\n";
    }
    ConfigInfo config;
    EXPECT_EQ(config.getLanguage(), QStringLiteral("english"));
    EXPECT_EQ(config.getGeometry(), QSize(0, 600)); // not a number reads as 0
    EXPECT_EQ(config.getCloudServerAddress(), QStringLiteral("files.example.test:9443"));

    // One setter saves the whole set, so this one also writes back what was read: the width "wide"
    // becomes 0 in the file, while the group Other, which ConfigInfo does not write itself, has to
    // survive.
    config.setFirstSetup(1);
    QSettings raw(iniPath(home), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Other/kept").toString(), QStringLiteral("yes"));
    EXPECT_EQ(raw.value("QivraOssServer/ipaddress").toString(),
              QStringLiteral("files.example.test:9443"));
    EXPECT_EQ(raw.value("geometry/width").toString(), QStringLiteral("0"));
}

TEST(ConfigInfoFile, LanguageNamesInAnyCase)
{
    struct Case
    {
        const char *written;
        const char *read;
    };
    // A known name is trimmed and put in lower case: " German " reads as german. A name that is
    // not known stays as written, so "Englisch" keeps its capital and is not taken for english.
    const Case cases[] = {
        {"english", "english"},   {"English", "english"},     {"ENGLISH", "english"},
        {"SChinese", "schinese"}, {"tChinese", "tchinese"},   {"Portuguese", "portuguese"},
        {" German ", "german"},   {"klingon", "klingon"},     {"Englisch", "Englisch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        ScopedDataHome home;
        ASSERT_TRUE(CommonFunction::createDirectory(home.path() + "/Fervista"));
        {
            QFile file(iniPath(home));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
            QTextStream out(&file);
            // The quotes keep the blanks around " German ", which QSettings would drop from an
            // unquoted value.
            out << "[language]\nlanguage=\"" << c.written << "\"\n";
        }
        ConfigInfo config;
        EXPECT_EQ(config.getLanguage(), QString::fromLatin1(c.read));
        // The next save writes the name as the program spells it.
        config.setFirstSetup(1);
        QSettings raw(iniPath(home), QSettings::IniFormat);
        EXPECT_EQ(raw.value("language/language").toString(), QString::fromLatin1(c.read));
    }
    ScopedDataHome home;
    ConfigInfo config;
    // The setter has to normalise the name as well, not only the reading of the file.
    config.setLanguage(QStringLiteral("French"));
    EXPECT_EQ(config.getLanguage(), QStringLiteral("french"));
}

TEST(ConfigInfoFile, NoDataFolderNoFile)
{
    ScopedDataHome home;
    // A regular file where a parent folder is needed makes the data folder impossible to create,
    // whatever rights the test runs with; taking away write permission would not stop root.
    QFile blocker(home.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", (home.path() + "/file/share").toUtf8());
    ASSERT_TRUE(CommonFunction::getAppDataPath().isEmpty());

    EXPECT_TRUE(ConfigInfo::configFilePath().isEmpty());
    ConfigInfo config;
    EXPECT_EQ(config.getLanguage(), QStringLiteral("schinese"));
    config.setLanguage(QStringLiteral("german"));
    EXPECT_EQ(config.getLanguage(), QStringLiteral("german")); // kept in memory
    // With an empty folder path, joining on the file name would give a path in the root folder;
    // nothing may be written there.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/configinfo.ini")));
}

TEST(ConfigInfoFile, OneProcessWideObject)
{
    EXPECT_EQ(ConfigInfo::instance(), ConfigInfo::instance());
}

TEST(Edition, CodesAndVersion)
{
    // The position is the edition number, so the order is fixed: 0 is WTQZ and 20 is FerrolVision.
    // A new code goes to the end, and the loop bound and the first number without a code below
    // move with it.
    const char *codes[] = {"WTQZ", "WTMA", "WTRE", "XNQZ", "XNMA", "XNRE", "WTPO",
                           "XNPO", "SARD", "MORV", "VEXU", "ZEVO", "TAVR", "HBNQ",
                           "DORV", "ELVX", "XNSU", "WTLO", "HDSK", "THERMAL", "FerrolVision"};
    for (int edition = 0; edition <= 20; ++edition)
        EXPECT_EQ(ConfigInfo::editionCode(edition), QString::fromLatin1(codes[edition])) << edition;
    EXPECT_TRUE(ConfigInfo::editionCode(21).isEmpty());
    EXPECT_TRUE(ConfigInfo::editionCode(-1).isEmpty());

    const QString version = CommonFunction::getFileVersion();
    const QString code = ConfigInfo::editionCode(ConfigInfo::buildVersionType());
    EXPECT_TRUE(version.endsWith(QLatin1Char('_') + code)) << version.toStdString();
    // The version reads as four numbers, an underscore and the edition code; section takes the
    // part before the first underscore, and toUInt rejects an empty or non-numeric piece through
    // ok.
    const QStringList numbers = version.section(QLatin1Char('_'), 0, 0).split(QLatin1Char('.'));
    EXPECT_EQ(numbers.size(), 4) << version.toStdString();
    for (const QString &n : numbers) {
        bool ok = false;
        n.toUInt(&ok);
        EXPECT_TRUE(ok) << version.toStdString();
    }
    EXPECT_EQ(CommonFunction::getFileVersion(), version);
}

} // namespace

namespace {

// The settings are written whole or not at all: onto a full disk (a tmpfs of the test's own
// as the data folder) the save fails, the old file stays byte for byte, and neither the
// private folder it was written in nor anything of it is left.
TEST(ConfigInfoFile, ASaveOntoAFullDiskKeepsTheOldFileAndLeavesNothing)
{
    ScopedDataHome home;
    FullDiskFolder disk(1 << 20, home.path() + QStringLiteral("/Fervista"));
    // Without the small disk the failure cannot be staged, so the test is skipped, not failed.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    ConfigInfo config;
    // Saved while there is still room: this is the old file that the later one is compared with.
    config.setGeometry(QSize(1600, 900));
    QByteArray old;
    {
        QFile file(iniPath(home));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        old = file.readAll();
    }
    // Makes sure that the bytes kept for comparison are a real save; two empty files would also be
    // equal.
    ASSERT_TRUE(old.contains("width=1600"));
    EXPECT_EQ(disk.entries(), QStringList{"configinfo.ini"});
    ASSERT_TRUE(disk.fill(0));
    // The setter reports the failed save through its result. The 8192 characters make the new
    // content far larger than the old file, whose palette was empty.
    EXPECT_FALSE(config.setPaletteJson(QString(8192, QLatin1Char('p'))));
    QFile file(iniPath(home));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(disk.entries(), QStringList{"configinfo.ini"});
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
