#pragma once

#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>

// Start-up configuration kept in "configinfo.ini" of the data folder, and the
// edition of the build. Every getter and setter holds the object's mutex; each
// setter saves the whole file afterwards.
class ConfigInfo : public QObject
{
    Q_OBJECT

public:
    // The program's one object, created and loaded on first call.
    static ConfigInfo *instance();

    // Loads the file; a missing file gives the defaults.
    explicit ConfigInfo(QObject *parent = nullptr);

    QString getIpAddress() const;
    QString getLanguage() const;
    QString getCloudServerAddress() const;
    QSize getGeometry() const;
    QString getDefaultTemplate() const;
    QString getLastUsedTemplate() const;
    int getFirstSetup() const;
    QString getPaletteJson() const;
    // Group "camera": the fixed addresses of a camera on USB, as access point and of its
    // hotspot, and the port of its HTTP interface.
    QString getUsbCameraAddress() const;
    QString getApCameraAddress() const;
    QString getHotspotAddress() const;
    QString getCameraHttpPort() const;
    // The camera's FTP server: port, account (the password is kept protected in the file and
    // only when it differs from the default) and the inactivity limit of a transfer.
    quint16 getCameraFtpPort() const;
    QString getCameraFtpUser() const;
    QString getCameraFtpPassword() const;
    int getCameraFtpInactivityMs() const;

    void setIpAddress(const QString &ipAddress);
    void setLanguage(const QString &language);
    void setGeometry(const QSize &size);
    void setDefaultTemplate(const QString &id);
    void setDefaultCoverTemplate(const QString &id);
    void setLastUsedTemplate(const QString &id);
    void setFirstSetup(int firstSetup);
    // false when the file could not be written: the palettes before stay, in memory and on disk.
    bool setPaletteJson(const QString &json);
    void setCameraAddresses(const QString &usb, const QString &accessPoint, const QString &hotspot);
    void setCameraHttpPort(const QString &port);
    void setCameraFtp(quint16 port, const QString &user, const QString &password, int inactivityMs);

    // The edition with its own style sheet, pictures and five-language table, and no video page.
    static constexpr int SardelEdition = 8;

    // Edition number of the running program; 0 until initVersionType ran. Safe from any thread.
    static int getVersionType();
    // Sets the edition chosen when the program was built.
    static void initVersionType();
    // Edition chosen when the program was built.
    static int buildVersionType();
    // Update code of an edition; empty for an unknown edition.
    static QString editionCode(int edition);
    // The built-in cloud and update server, "host:port".
    static QString defaultCloudServerAddress();
    // The configuration file; empty when the data folder is unavailable.
    static QString configFilePath();

private:
    void load();
    bool save();

    mutable QMutex m_mutex;
    QString m_ipAddress;
    QString m_language;
    QString m_cloudServerAddress;
    QSize m_geometry{0, 0};
    QString m_defaultTemplate;
    QString m_defaultCoverTemplate;
    QString m_lastUsedTemplate;
    int m_firstSetup = 0;
    QString m_paletteJson;
    QString m_usbCameraAddress;
    QString m_apCameraAddress;
    QString m_hotspotAddress;
    QString m_cameraHttpPort;
    quint16 m_cameraFtpPort = 21210;
    QString m_cameraFtpUser;
    QString m_cameraFtpPassword;
    int m_cameraFtpInactivityMs = 10000;

    static std::atomic<int> s_versionType;

    // The scoped override of the test support; no other code writes the edition.
    friend class EditionScope;
};
