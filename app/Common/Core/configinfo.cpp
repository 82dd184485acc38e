/*
 * Keeps the program's settings in memory behind one mutex and mirrors them in an ini file in the
 * app data folder. The single instance loads itself on first use, laying built-in defaults down
 * first and file values over them. Getters copy a member under the lock; setters change it under
 * the lock, release it and then call save(), which locks again and writes the settings to a draft
 * that is renamed over the real file. The edition number stands apart in an atomic and reads 0
 * until initVersionType() has run.
 */
#include "Common/Core/configinfo.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/dataprotection.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Core/translator.h"

#include <QDebug>
#include <QMutexLocker>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#ifndef FERVISTA_EDITION
#error "FERVISTA_EDITION must be set by the build"
#endif
#ifndef FERVISTA_CLOUD_SERVER
#error "FERVISTA_CLOUD_SERVER must be set by the build"
#endif

namespace {

// Section and key names shared by load() and save(). A changed spelling would leave values in
// existing files unread, so they must stay exactly as they are.
const char *const GroupIpAddress = "ipaddress/ipaddress";
const char *const GroupLanguage = "language/language";
const char *const GroupWidth = "geometry/width";
const char *const GroupHeight = "geometry/height";
const char *const GroupCloudServer = "QivraOssServer/ipaddress";
const char *const GroupDefaultTemplate = "ReportTemplate/default_template";
const char *const GroupDefaultCoverTemplate = "ReportTemplate/default_cover_template";
const char *const GroupLastUsedTemplate = "ReportTemplate/last_used_template";
const char *const GroupFirstSetup = "FirstSetup/first_setup";
const char *const GroupPaletteJson = "CutstomPalette/palette_json";
const char *const GroupUsbCamera = "camera/usbCameraAddress";
const char *const GroupApCamera = "camera/apCameraAddress";
const char *const GroupHotspot = "camera/hotspotAddress";
const char *const GroupCameraHttpPort = "camera/httpPort";
const char *const GroupCameraFtpPort = "camera/ftpPort";
const char *const GroupCameraFtpUser = "camera/ftpUser";
const char *const GroupCameraFtpPassword = "camera/ftpPassword";
const char *const GroupCameraFtpInactivity = "camera/ftpInactivityMs";

// Fallbacks that load() sets before it looks at the file, so they also hold when there is no file.
const char *const DefaultUsbCamera = "192.168.42.1";
const char *const DefaultApCamera = "192.168.1.1";
const char *const DefaultHotspot = "192.168.43.1";
const char *const DefaultCameraHttpPort = "23021";
const quint16 DefaultCameraFtpPort = 21210;
// Also decides what save() stores: a password equal to this is left out of the file. Changing it
// therefore changes the password read from every file without that key.
const char *const DefaultCameraFtpAccount = "vqj"; // user and password
const int DefaultCameraFtpInactivityMs = 10000;

// The stored password: protected, Base64; the default when absent or unreadable.
QString readFtpPassword(const QSettings &settings)
{
    // A missing key gives an empty blob, which the test below catches before unprotect() is
    // called.
    const QByteArray blob = QByteArray::fromBase64(settings.value(GroupCameraFtpPassword).toByteArray());
    QByteArray plain;
    if (blob.isEmpty() || !DataProtection::unprotect(blob, &plain))
        return QLatin1String(DefaultCameraFtpAccount);
    return QString::fromUtf8(plain);
}

} // namespace

// Atomic because the static functions that use it do not take the instance mutex.
std::atomic<int> ConfigInfo::s_versionType{0};

ConfigInfo *ConfigInfo::instance()
{
    // Built on the first call, and the language guarantees that concurrent first calls build it
    // once. That first call also reads the ini file.
    static ConfigInfo config;
    return &config;
}

ConfigInfo::ConfigInfo(QObject *parent)
    : QObject(parent)
{
    load();
}

QString ConfigInfo::configFilePath()
{
    // Without a data folder there is no file: never one at the filesystem root.
    const QString dataPath = CommonFunction::getAppDataPath();
    if (dataPath.isEmpty())
        return QString();
    return dataPath + QStringLiteral("/configinfo.ini");
}

void ConfigInfo::load()
{
    // Held through the whole read, so no getter sees a mix of defaults and file values.
    QMutexLocker lock(&m_mutex);
    // Defaults come before the path check because the early return below leaves them as the final
    // values.
    m_cloudServerAddress = defaultCloudServerAddress();
    m_language = QStringLiteral("schinese");
    m_usbCameraAddress = QLatin1String(DefaultUsbCamera);
    m_apCameraAddress = QLatin1String(DefaultApCamera);
    m_hotspotAddress = QLatin1String(DefaultHotspot);
    m_cameraHttpPort = QLatin1String(DefaultCameraHttpPort);
    m_cameraFtpPort = DefaultCameraFtpPort;
    m_cameraFtpUser = QLatin1String(DefaultCameraFtpAccount);
    m_cameraFtpPassword = QLatin1String(DefaultCameraFtpAccount);
    m_cameraFtpInactivityMs = DefaultCameraFtpInactivityMs;
    const QString path = configFilePath();
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    // Must be set before any value is read, and must match the codec save() uses, or non-ASCII
    // text would come back changed.
    settings.setIniCodec("UTF-8");
    m_ipAddress = settings.value(GroupIpAddress, QString()).toString();
    // Written by hand in any case; kept, and written back, as the program writes it.
    m_language = canonicalLanguageName(settings.value(GroupLanguage, QStringLiteral("schinese")).toString());
    // A missing or non-numeric width or height reads as 0.
    m_geometry = QSize(settings.value(GroupWidth, 0).toInt(), settings.value(GroupHeight, 0).toInt());
    m_cloudServerAddress = settings.value(GroupCloudServer, defaultCloudServerAddress()).toString();
    m_defaultTemplate = settings.value(GroupDefaultTemplate, QString()).toString();
    m_defaultCoverTemplate = settings.value(GroupDefaultCoverTemplate, QString()).toString();
    m_lastUsedTemplate = settings.value(GroupLastUsedTemplate, QString()).toString();
    m_firstSetup = settings.value(GroupFirstSetup, 0).toInt();
    m_paletteJson = settings.value(GroupPaletteJson, QString()).toString();
    // The member already holds its built-in default and serves as the fallback here, so a missing
    // key changes nothing. A key that is present but empty does replace it.
    m_usbCameraAddress = settings.value(GroupUsbCamera, m_usbCameraAddress).toString();
    m_apCameraAddress = settings.value(GroupApCamera, m_apCameraAddress).toString();
    m_hotspotAddress = settings.value(GroupHotspot, m_hotspotAddress).toString();
    m_cameraHttpPort = settings.value(GroupCameraHttpPort, m_cameraHttpPort).toString();
    // Read as int so that the range can be checked before narrowing: 70000 would otherwise wrap to
    // 4464 in a quint16. Zero, text or an out-of-range number keeps the default port.
    const int ftpPort = settings.value(GroupCameraFtpPort, m_cameraFtpPort).toInt();
    if (ftpPort > 0 && ftpPort <= 65535)
        m_cameraFtpPort = static_cast<quint16>(ftpPort);
    m_cameraFtpUser = settings.value(GroupCameraFtpUser, m_cameraFtpUser).toString();
    m_cameraFtpPassword = readFtpPassword(settings);
    // Zero, a negative number or text keeps the default timeout.
    const int inactivity = settings.value(GroupCameraFtpInactivity, m_cameraFtpInactivityMs).toInt();
    if (inactivity > 0)
        m_cameraFtpInactivityMs = inactivity;
}

namespace {

// Renames the written file `from` over `to`, once its bytes are on the disk.
bool replaceWith(const QString &from, const QString &to)
{
    // The system calls below take bytes in the file system's encoding, not a QString.
    const QByteArray source = QFile::encodeName(from);
    const int fd = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The sync comes before the rename: otherwise a crash could leave the final name pointing at
    // data that never reached the disk. The descriptor is closed whether or not the sync worked.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    // A failed sync skips the rename and leaves the old file in place. The rename itself swaps the
    // name in one step, so a reader finds either the old file or the new one.
    return synced && std::rename(source.constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// Takes the lock itself, which is why the setters close their own lock scope first; calling it
// with an ordinary mutex still held would deadlock. Returns true only once the draft has replaced
// the file.
bool ConfigInfo::save()
{
    QMutexLocker lock(&m_mutex);
    const QString path = configFilePath();
    if (path.isEmpty())
        return false;
    // Written in a private folder of the record beside the file and renamed over it, or not
    // at all: never a half-written file, and whatever QSettings makes on its way stays in
    // that folder.
    QFileInfo target(path);
    // Follows links to the real file, since renaming over a link would replace the link and leave
    // its target stale. A relative target is resolved against the link's own folder, and the limit
    // of 128 ends a chain that loops.
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(QFileInfo(target.absolutePath(), target.symLinkTarget()).absoluteFilePath());
    const LeftoverFiles::FolderBeside folder(target.absoluteFilePath());
    const QString draft = folder.path() + QStringLiteral("/configinfo.ini");
    // The draft starts as a copy of the current file, so keys this class does not write survive. A
    // file that does not exist yet is no error and gives an empty draft, but a failed copy stops
    // the save, because going on would drop those keys.
    if (folder.path().isEmpty() || (target.exists() && !QFile::copy(target.absoluteFilePath(), draft))) {
        qWarning() << "cannot write" << path;
        return false;
    }
    QSettings settings(draft, QSettings::IniFormat);
    // Makes sync() report an error when it cannot write atomically, instead of writing straight
    // into the draft.
    settings.setAtomicSyncRequired(true);
    settings.setIniCodec("UTF-8");
    settings.setValue(GroupIpAddress, m_ipAddress);
    settings.setValue(GroupLanguage, m_language);
    // Numbers are stored as text, and load() turns them back with toInt().
    settings.setValue(GroupWidth, QString::number(m_geometry.width()));
    settings.setValue(GroupHeight, QString::number(m_geometry.height()));
    settings.setValue(GroupCloudServer, m_cloudServerAddress);
    settings.setValue(GroupDefaultTemplate, m_defaultTemplate);
    settings.setValue(GroupDefaultCoverTemplate, m_defaultCoverTemplate);
    settings.setValue(GroupLastUsedTemplate, m_lastUsedTemplate);
    settings.setValue(GroupFirstSetup, QString::number(m_firstSetup));
    settings.setValue(GroupPaletteJson, m_paletteJson);
    settings.setValue(GroupUsbCamera, m_usbCameraAddress);
    settings.setValue(GroupApCamera, m_apCameraAddress);
    settings.setValue(GroupHotspot, m_hotspotAddress);
    settings.setValue(GroupCameraHttpPort, m_cameraHttpPort);
    settings.setValue(GroupCameraFtpPort, QString::number(m_cameraFtpPort));
    settings.setValue(GroupCameraFtpUser, m_cameraFtpUser);
    settings.setValue(GroupCameraFtpInactivity, QString::number(m_cameraFtpInactivityMs));
    // The default account needs no key file; any other password is kept protected.
    if (m_cameraFtpPassword == QLatin1String(DefaultCameraFtpAccount)) {
        // The draft may have inherited an older protected password from the copied file. Without
        // the removal, the next load() would bring that one back instead of the default.
        settings.remove(GroupCameraFtpPassword);
    } else {
        // The protected bytes are binary, so Base64 makes them text fit for an ini file;
        // readFtpPassword() undoes both steps in reverse order. An empty result is not stored, and
        // the key then stays as the copied file had it.
        const QByteArray blob = DataProtection::protect(m_cameraFtpPassword.toUtf8());
        if (!blob.isEmpty())
            settings.setValue(GroupCameraFtpPassword, QString::fromLatin1(blob.toBase64()));
    }
    // Forces the write now, because the draft must be complete before it is renamed; left to the
    // destructor, it would come after the rename.
    settings.sync();
    // The status is tested first, so a draft with a write error is never renamed over the good
    // file.
    if (settings.status() == QSettings::NoError && replaceWith(draft, target.absoluteFilePath()))
        return true;
    qWarning() << "cannot write" << path;
    return false;
}

// Like the other getters, returns a copy made under the lock, so the caller holds no reference to
// a member that a setter may change.
QString ConfigInfo::getIpAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_ipAddress;
}

QString ConfigInfo::getLanguage() const
{
    QMutexLocker lock(&m_mutex);
    return m_language;
}

QString ConfigInfo::getCloudServerAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_cloudServerAddress;
}

// Width and height are copied together, so they come from the same setGeometry() call.
QSize ConfigInfo::getGeometry() const
{
    QMutexLocker lock(&m_mutex);
    return m_geometry;
}

QString ConfigInfo::getDefaultTemplate() const
{
    QMutexLocker lock(&m_mutex);
    return m_defaultTemplate;
}

QString ConfigInfo::getLastUsedTemplate() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastUsedTemplate;
}

int ConfigInfo::getFirstSetup() const
{
    QMutexLocker lock(&m_mutex);
    return m_firstSetup;
}

QString ConfigInfo::getPaletteJson() const
{
    QMutexLocker lock(&m_mutex);
    return m_paletteJson;
}

QString ConfigInfo::getUsbCameraAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_usbCameraAddress;
}

QString ConfigInfo::getApCameraAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_apCameraAddress;
}

QString ConfigInfo::getHotspotAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_hotspotAddress;
}

QString ConfigInfo::getCameraHttpPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_cameraHttpPort;
}

quint16 ConfigInfo::getCameraFtpPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_cameraFtpPort;
}

QString ConfigInfo::getCameraFtpUser() const
{
    QMutexLocker lock(&m_mutex);
    return m_cameraFtpUser;
}

// Returns the plain password; the protected form exists only in the ini file.
QString ConfigInfo::getCameraFtpPassword() const
{
    QMutexLocker lock(&m_mutex);
    return m_cameraFtpPassword;
}

int ConfigInfo::getCameraFtpInactivityMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_cameraFtpInactivityMs;
}

// The four values change under one lock, so a save() running in another thread cannot write a mix
// of old and new. A timeout of zero or less becomes the default, in line with what load() accepts.
void ConfigInfo::setCameraFtp(quint16 port, const QString &user, const QString &password, int inactivityMs)
{
    {
        QMutexLocker lock(&m_mutex);
        m_cameraFtpPort = port;
        m_cameraFtpUser = user;
        m_cameraFtpPassword = password;
        m_cameraFtpInactivityMs = inactivityMs > 0 ? inactivityMs : DefaultCameraFtpInactivityMs;
    }
    save();
}

// Replaces all three addresses at once, so a caller that changes one must pass the current values
// of the others.
void ConfigInfo::setCameraAddresses(const QString &usb, const QString &accessPoint, const QString &hotspot)
{
    {
        QMutexLocker lock(&m_mutex);
        m_usbCameraAddress = usb;
        m_apCameraAddress = accessPoint;
        m_hotspotAddress = hotspot;
    }
    save();
}

// The result of save() is dropped here, as in the other setters without a return value: if the
// write fails, the new value stays in memory and is lost at the next start unless a later save
// succeeds.
void ConfigInfo::setCameraHttpPort(const QString &port)
{
    {
        QMutexLocker lock(&m_mutex);
        m_cameraHttpPort = port;
    }
    save();
}

void ConfigInfo::setIpAddress(const QString &ipAddress)
{
    {
        QMutexLocker lock(&m_mutex);
        m_ipAddress = ipAddress;
    }
    save();
}

void ConfigInfo::setLanguage(const QString &language)
{
    {
        QMutexLocker lock(&m_mutex);
        // Uses the same conversion as load(), so the language is held in one spelling whether it
        // came from the file or from a caller.
        m_language = canonicalLanguageName(language);
    }
    save();
}

// Each call rewrites and syncs the whole file, even when the size is unchanged, so calling it for
// every step of a window resize would be costly.
void ConfigInfo::setGeometry(const QSize &size)
{
    {
        QMutexLocker lock(&m_mutex);
        m_geometry = size;
    }
    save();
}

void ConfigInfo::setDefaultTemplate(const QString &id)
{
    {
        QMutexLocker lock(&m_mutex);
        m_defaultTemplate = id;
    }
    save();
}

void ConfigInfo::setDefaultCoverTemplate(const QString &id)
{
    {
        QMutexLocker lock(&m_mutex);
        m_defaultCoverTemplate = id;
    }
    save();
}

void ConfigInfo::setLastUsedTemplate(const QString &id)
{
    {
        QMutexLocker lock(&m_mutex);
        m_lastUsedTemplate = id;
    }
    save();
}

void ConfigInfo::setFirstSetup(int firstSetup)
{
    {
        QMutexLocker lock(&m_mutex);
        m_firstSetup = firstSetup;
    }
    save();
}

// Unlike the other setters, reports whether the text was stored and undoes the change if it was
// not.
bool ConfigInfo::setPaletteJson(const QString &json)
{
    // Keeps the old text for the rollback. The lock has to be released before save(), so other
    // threads can read the new text before the write is known to have worked.
    QString before;
    {
        QMutexLocker lock(&m_mutex);
        before = m_paletteJson;
        m_paletteJson = json;
    }
    if (save())
        return true;
    // Puts the old text back after a failed save, so memory does not keep a palette that the
    // caller was told was not stored.
    QMutexLocker lock(&m_mutex);
    m_paletteJson = before;
    return false;
}

// Returns 0 before initVersionType() has run, and 0 is also a valid edition, so the start-up code
// must call that first. Relaxed order is enough because no other data is published through this
// number.
int ConfigInfo::getVersionType()
{
    return s_versionType.load(std::memory_order_relaxed);
}

void ConfigInfo::initVersionType()
{
    s_versionType.store(FERVISTA_EDITION, std::memory_order_relaxed);
}

// The build's own number, available without initVersionType().
int ConfigInfo::buildVersionType()
{
    return FERVISTA_EDITION;
}

QString ConfigInfo::editionCode(int edition)
{
    // The position is the edition number, so the order must not change: 0 gives WTQZ and 3 gives
    // XNQZ. A new code goes at the end, and the upper bound below must rise with it.
    static const char *const codes[] = {
        "WTQZ", "WTMA", "WTRE", "XNQZ", "XNMA", "XNRE", "WTPO", "XNPO", "SARD", "MORV", "VEXU",
        "ZEVO", "TAVR", "HBNQ", "DORV", "ELVX", "XNSU", "WTLO", "HDSK", "THERMAL", "FerrolVision",
    };
    // A number outside the table gives a null string instead of reading past the array.
    if (edition < 0 || edition > 20)
        return QString();
    return QString::fromLatin1(codes[edition]);
}

// Applies only while the file has no address of its own. save() writes the address out, so after
// the first save a build with another default no longer changes it for that file.
QString ConfigInfo::defaultCloudServerAddress()
{
    return QStringLiteral(FERVISTA_CLOUD_SERVER);
}
