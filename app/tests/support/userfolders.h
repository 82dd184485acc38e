// The user's pictures, videos and documents folders named in a user-dirs file of a
// configuration folder of its own, for the lifetime of the guard. A folder left out of
// `existing` is named but not made.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class HeldUserFolders
{
public:
    explicit HeldUserFolders(const QStringList &existing = {QStringLiteral("Pictures"), QStringLiteral("Videos"),
                                                            QStringLiteral("Documents")})
        : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        for (const QString &name : existing)
            QDir(m_config.path()).mkpath(name);
        QFile dirs(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly)) {
            for (const char *key : {"PICTURES", "VIDEOS", "DOCUMENTS"})
                dirs.write("XDG_" + QByteArray(key) + "_DIR=\"" + folder(key).toUtf8() + "\"\n");
        }
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    ~HeldUserFolders() { qputenv("XDG_CONFIG_HOME", m_previous); }
    HeldUserFolders(const HeldUserFolders &) = delete;
    HeldUserFolders &operator=(const HeldUserFolders &) = delete;

    QString pictures() const { return folder("PICTURES"); }
    QString videos() const { return folder("VIDEOS"); }
    QString documents() const { return folder("DOCUMENTS"); }

private:
    QString folder(const char *key) const
    {
        const QString name = QString::fromLatin1(key).at(0) + QString::fromLatin1(key).mid(1).toLower();
        return QDir(m_config.filePath(name)).absolutePath();
    }

    QTemporaryDir m_config;
    QByteArray m_previous;
};
