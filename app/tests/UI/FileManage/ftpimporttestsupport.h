// What the camera import, folder tree and page tests share: a camera made of
// the loopback HTTP peer (device name and FTP configuration) and the loopback
// FTP peer serving a folder of pictures written by the project's tools.
#pragma once

#include "filemanagetestsupport.h"
#include "ftppeer.h"
#include "peerserver.h"

#include "Common/Net/httpinterface.h"
#include "UI/Common/customwarningbox.h"
#include "UI/FileManage/ftpimportdlg.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QRandomGenerator>
#include <QTableWidget>

// A file that cannot be opened gives the same empty result as an empty file, so callers cannot
// tell the two apart.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes missing parent folders and replaces an existing file. A failed mkpath is not reported by
// itself but shows when the file cannot be opened; a short write also gives false.
inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same size and seed give the same bytes on each run, so a test can rebuild the expected
// content instead of storing it. The array may start uninitialized because the loop fills each
// byte.
inline QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(generator.bounded(256));
    return bytes;
}

// The camera: its FTP folders under root(), served to the built-in account
// "vqj" and to the configured account "camera".
class CameraPeers
{
public:
    static constexpr const char *kConfigPassword = "s3cr=t&pw";

    // The words stall, slow and endless occur in names written by fillRoot: b_stall.mp4, slow.irqz
    // and endless.irqz. Renaming those files means changing these options too.
    bool start(const QStringList &ftpOptions = {QStringLiteral("--hostile-names"), QStringLiteral("--stall"),
                                                QStringLiteral("stall"), QStringLiteral("--trickle"),
                                                QStringLiteral("slow"), QStringLiteral("--endless"),
                                                QStringLiteral("endless")})
    {
        // The folder is filled before the FTP peer starts, so the peer never serves a half-written
        // tree.
        if (!m_root.isValid() || !fillRoot())
            return false;
        // The log lies beside root(), not in it, so it does not turn up among the camera's files.
        m_log = m_root.filePath(QStringLiteral("ftp.log"));
        QStringList options = ftpOptions;
        options << QStringLiteral("--log") << m_log;
        if (!m_ftp.start(root(), {QStringLiteral("vqj:vqj"), QStringLiteral("camera:") + kConfigPassword},
                         options))
            return false;
        if (!m_http.start())
            return false;
        // Filled in after both peers have started, because their ports are read from them.
        FtpImportDlg::Settings s;
        s.defaultFtpPort = m_ftp.port();
        s.httpPort = m_http.portText();
        s.connectMs = 5000;
        s.replyMs = 5000;
        s.listMs = 10000;
        s.closeMs = 5000;
        // Shorter than the other limits, so a test on a stalled transfer does not wait long.
        s.imageTransferMs = 1500;
        s.videoTransferMs = 1500;
        // These settings are static and hold for the whole process, so two CameraPeers at a time
        // would overwrite each other's ports.
        FtpImportDlg::setSettings(s);
        HttpInterface::setRequestTimeout(1500);
        return setDevice(QStringLiteral("DS-2TD"));
    }
    // Puts the static settings and the request timeout back for later tests, also when start()
    // failed halfway.
    ~CameraPeers()
    {
        FtpImportDlg::setSettings(FtpImportDlg::Settings());
        HttpInterface::setRequestTimeout(3000);
    }

    // The device name the camera reports, with its FTP configuration.
    bool setDevice(const QString &name)
    {
        // The port is taken from the running FTP peer, so start() calls this last. The password
        // travels as Base64.
        QJsonObject ftp {{"thumb_image_uri", "/AlbumThumbImage/"},
                         {"thumb_video_uri", "/AlbumThumbVideo/"},
                         {"source_image_uri", "/AlbumSourceImage/"},
                         {"source_video_uri", "/AlbumSourceVideo/"},
                         {"irqz_source_video_uri", "/AlbumIrqzVideo/"},
                         {"task_source_image_uri", "/AlbumSourceImage/task/"},
                         {"ftp_server_addr", "127.0.0.1"},
                         {"ftp_server_port", int(m_ftp.port())},
                         {"ftp_user", "camera"},
                         {"ftp_passwd", QString::fromLatin1(QByteArray(kConfigPassword).toBase64())}};
        // The reset drops the peer's earlier state, which is why the FTP configuration is sent
        // again with each new name.
        return m_http.reset() && m_http.setState(QJsonObject {{"device_name", name}, {"ftp", ftp}});
    }

    QString root() const { return m_root.filePath(QStringLiteral("camera")); }
    QString file(const QString &relative) const { return root() + QLatin1Char('/') + relative; }
    PeerServer &http() { return m_http; }
    FtpPeer &ftp() { return m_ftp; }
    // The FTP commands received so far, "<user> <command> <argument>" a line.
    QStringList ftpLog() const
    {
        // Reads the whole log anew on each call. Before the file exists the result is an empty
        // list.
        const QString text = QString::fromUtf8(fileBytes(m_log));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    bool fillRoot()
    {
        // This copy is removed when the function returns, so the pictures are copied out of it
        // into root().
        TreeCopy pictures(QStringLiteral("folder"), 3, QStringLiteral("160x120"));
        const QString from = pictures.path();
        // Empty only when no temporary folder could be made. A tree that failed to build still has
        // a path and shows up as a failing copy below.
        if (from.isEmpty())
            return false;
        bool ok = true;
        auto copy = [&](const QString &source, const QString &target) {
            QDir().mkpath(QFileInfo(file(target)).path());
            // After the first failure nothing more is copied. QFile::copy does not overwrite, so
            // each target must be new.
            ok = ok && QFile::copy(from + QLatin1Char('/') + source, file(target));
        };
        copy(QStringLiteral("IRI_0000.jpg"), QStringLiteral("SourceImage/IRI_0001.jpg"));
        copy(QStringLiteral("IRI_0001.jpg"), QStringLiteral("SourceImage/IRI_0002.jpg"));
        copy(QStringLiteral("IRI_0002.jpg"), QStringLiteral("SourceImage/热像_0003.jpg"));
        // Upper and mixed case endings, here and in IRI_C2.Jpg, V2.MP4 and R2.IrQz, check that
        // types are recognised whatever the case.
        copy(QStringLiteral("IRI_0002.jpg"), QStringLiteral("SourceImage/IRI_0004.JPG"));
        copy(QStringLiteral("IRI_0000.jpg"), QStringLiteral("AlbumSourceImage/IRI_C1.jpg"));
        copy(QStringLiteral("IRI_0001.jpg"), QStringLiteral("AlbumSourceImage/IRI_C2.Jpg"));
        // A text file and a subfolder among the pictures, as entries that are not images.
        ok = ok && putFile(file(QStringLiteral("SourceImage/notes.txt")), "notes");
        ok = ok && QDir().mkpath(file(QStringLiteral("SourceImage/sub")));
        // Sizes of a few hundred kilobytes give a transfer some length. Different seeds keep
        // a.mp4, b_stall.mp4 and c.mp4 from passing for one another.
        ok = ok && putFile(file(QStringLiteral("SourceVideo/a.mp4")), noise(300000, 1));
        ok = ok && putFile(file(QStringLiteral("SourceVideo/b_stall.mp4")), noise(300000, 2));
        ok = ok && putFile(file(QStringLiteral("SourceVideo/c.mp4")), noise(200000, 3));
        ok = ok && putFile(file(QStringLiteral("SourceVideoY16/r.irqz")), noise(100000, 4));
        ok = ok && putFile(file(QStringLiteral("SourceVideoY16/slow.irqz")), noise(100000, 7));
        // Listed at its size here, sent without end by the peer.
        ok = ok && putFile(file(QStringLiteral("SourceVideoY16/endless.irqz")), noise(150000, 8));
        ok = ok && putFile(file(QStringLiteral("AlbumSourceVideo/V1.mp4")), noise(120000, 5));
        ok = ok && putFile(file(QStringLiteral("AlbumSourceVideo/R1.irqz")), noise(60000, 6));
        ok = ok && putFile(file(QStringLiteral("AlbumSourceVideo/V2.MP4")), noise(1000, 8));
        ok = ok && putFile(file(QStringLiteral("AlbumSourceVideo/R2.IrQz")), noise(1000, 9));
        return ok;
    }

    // Declared first and so destroyed last: both peers are gone before the folder they use is
    // removed.
    QTemporaryDir m_root;
    FtpPeer m_ftp;
    PeerServer m_http;
    QString m_log;
};

// The file names in the dialog's table, in row order.
inline QStringList tableNames(FtpImportDlg &dialog)
{
    auto *table = child<QTableWidget>(&dialog, "FileWidget");
    QStringList names;
    // Column 0 holds the name and column 1 the check box. Each row must have its name item, as the
    // pointer is used unchecked.
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 0)->text();
    return names;
}

inline void clickButton(QWidget *parent, const char *name)
{
    auto *button = child<QAbstractButton>(parent, name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Ticks the rows of the names by clicking their check boxes.
inline void tick(FtpImportDlg &dialog, const QStringList &names)
{
    auto *table = child<QTableWidget>(&dialog, "FileWidget");
    for (int row = 0; row < table->rowCount(); ++row) {
        // Names that are not in the table are passed over without a failure.
        if (!names.contains(table->item(row, 0)->text()))
            continue;
        // Sets the state on the item itself, with no mouse event, so the dialog hears of it
        // through the table's change signal. A ticked row stays ticked.
        table->item(row, 1)->setCheckState(Qt::Checked);
    }
}

// The texts of the labels of the next warning box, which is then closed.
class WarningCatcher
{
public:
    // The handler keeps a pointer to this object, so the catcher must stay alive and in place
    // until the box has appeared.
    WarningCatcher()
        : m_answer([this](CustomWarningBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            // The texts are copied first, because the box may be gone once it is done.
            box->done(0);
        })
    {
    }
    QStringList texts;
    int seen() const { return m_answer.seen; }

private:
    // Declared after texts, so it is destroyed first and its handler cannot write to a list that
    // no longer exists.
    ModalAnswer<CustomWarningBox> m_answer;
};
