#pragma once

#include "UI/FileManage/titledragdialog.h"

#include "qftp.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class CustomComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTemporaryFile;

// Copies images, videos and records from a camera's FTP server into a local
// folder. The camera's HTTP interface tells its device name; twelve models
// deliver their FTP configuration (server, port, account, folders), every
// other camera is reached at the dialog's address on the built-in port with
// the built-in account. Each FTP step is awaited with a time-out in a local
// event loop behind the busy box; each file uses its own connection. A camera
// that cannot be reached or does not answer in time is told to the user, never
// shown as an empty folder.
//
// Listed names are used only as base names: names with "/", "\", "..",
// control characters or invalid UTF-8 are not shown. A download goes to a
// temporary file in the local folder and gets its name only when complete,
// under a name not yet taken there; a failed or stalled download leaves no
// file. The built-in account goes only to the camera's own address and is
// never logged.
class FtpImportDlg : public TitleDragDialog
{
    Q_OBJECT

public:
    // Camera settings with their defaults; tests change them.
    struct Settings
    {
        QString defaultFtpAccount = QStringLiteral("vqj"); // user and password
        quint16 defaultFtpPort = 21210;
        QString httpPort = QStringLiteral("23021");
        QString secondApAddress = QStringLiteral("192.168.43.1");
        // The connection itself; the server's greeting and each reply to a command then
        // have a limit of their own, so a camera that answers slowly is still read.
        int connectMs = 3000;
        int replyMs = 15000;
        int listMs = 30000;
        int closeMs = 3000;
        // Inactivity limits of a download.
        int imageTransferMs = 30000;
        int videoTransferMs = 60000;
        // Whole-transfer limits: a listing, and one file however steadily it flows.
        int listTotalMs = 120000;
        int imageTotalMs = 10 * 60 * 1000;
        int videoTotalMs = 60 * 60 * 1000;
        // The most a listing holds and a file may bring besides the size its listing gave.
        int maxListedRows = 20000;
        qint64 maxImageBytes = qint64(256) << 20;
        qint64 maxVideoBytes = qint64(16) << 30;
    };
    static Settings settings();
    static void setSettings(const Settings &settings);

    explicit FtpImportDlg(const QString &ip, QWidget *parent = nullptr);
    ~FtpImportDlg() override;

    void setLocalFolder(const QString &folder);
    QString localFolder() const;

    // Whether a device name asks for the camera's FTP configuration: it begins
    // with one of the twelve model names (case-sensitive).
    static bool isFtpConfigModel(const QString &deviceName);
    // Whether a listed name may become a local file name.
    static bool isSafeRemoteName(const QByteArray &rawName);

    void updateWidgetsText();

private slots:
    void onRefreshButtonClicked();
    void onDownLoadButtonClicked();
    void onAllSelectButtonClicked();
    void onReSelectButtonClicked();
    void onListClicked(const FtpUrlInfo &info);
    void onCommandFinished(int i, bool error);
    void onReadyRead();
    void onIpChanged(QString ip);
    void onCloseButtonClicked();

private:
    friend struct FtpImportDlgTestAccess;

    enum Kind { Image, Video, Irqz };

    // Where one listing or download goes.
    struct Target
    {
        QString host;
        quint16 port = 0;
        QString user;
        QString password;
        bool useConfig = false;
        QString imageFolder; // configured folders without their first and last character
        QString videoFolder;
    };

    void buildForm();
    void initWidgets();
    void initConnections();
    Kind checkedKind() const;
    static QString suffixOf(Kind kind);
    // Asks the camera's HTTP interface; falls back to the built-in account.
    Target resolveTarget() const;
    QString remoteFolder(const Target &target, Kind kind) const;
    void listFolder(const Target &target);
    // True when the command id did not finish within ms; then the client is
    // replaced. With restartOnData every arriving block restarts the time.
    // *failed tells whether the command finished with an error.
    // totalMs (when positive) bounds the whole wait however often data restarts it; a
    // download refused by its size bound ends the wait as a time-out does.
    bool waitForFtpCommand(int id, int ms, bool restartOnData = false, bool *failed = nullptr, int totalMs = -1);
    // Connects and logs in with the time each step may take; false with why in *reason.
    bool connectAndLogin(const Target &target, QString *reason);
    void showListError(const QString &reason);
    void replaceFtp();
    bool ensureLocalFolder();
    // Downloads one row's file; true when it arrived whole. *stop asks the loop to end.
    // listedSize is the size the listing gave (-1: none); more is refused, and the
    // disk must have room for it first.
    bool downloadOne(const Target &target, const QString &name, qint64 listedSize, bool *stop);
    void finishFile(bool keep, const QString &name);
    // Appends downloaded bytes to the file, or marks the transfer as over its bound.
    void takeData(const QByteArray &data);
    bool checkAddress();

    QString m_ip;
    QString m_localFolder;
    QString m_remoteDir;
    Kind m_listKind = Image;
    Target m_listTarget;
    bool m_listed = false;
    QString m_localFilePath;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_writeFailed = false; // the body is not taken any further (too long, or not written)
    bool m_diskFailed = false; // a write or the flush of the file failed (a full disk)
    bool m_anyDiskFailed = false; // of the downloads of this click: the user is told where
    qint64 m_received = 0;
    qint64 m_allowedBytes = 0;
    bool m_overLimit = false;
    int m_getCommandId = -1;
    bool m_getFailed = false;
    QPointer<QFtp> m_ftp;

    QWidget *m_head = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QLineEdit *m_ipEdit = nullptr;
    CustomComboBox *m_ipCombo = nullptr;
    QRadioButton *m_imageRadio = nullptr;
    QRadioButton *m_videoRadio = nullptr;
    QRadioButton *m_irqzRadio = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_allSelect = nullptr;
    QPushButton *m_reSelect = nullptr;
    QPushButton *m_download = nullptr;
};
