#include "Utils/Logger/qzmessagelogger.h"

#include "Common/commonfunction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Guarded by logMutex().
QFile *&logFile()
{
    static QFile *file = nullptr;
    return file;
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "information";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    default:
        return nullptr;
    }
}

} // namespace

QString QzMessageLogger::logFilePath()
{
    const QString dataPath = CommonFunction::getAppDataPath();
    if (dataPath.isEmpty())
        return QString();
    return dataPath + QStringLiteral("/logs/KX17B.log");
}

bool QzMessageLogger::init()
{
    const QString path = logFilePath();
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;

    auto file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        delete file;
        return false;
    }
    QMutexLocker lock(&logMutex());
    delete logFile();
    logFile() = file;
    return true;
}

void QzMessageLogger::install()
{
    init();
    qInstallMessageHandler(&QzMessageLogger::messageHandler);
}

QString QzMessageLogger::functionName(const char *signature)
{
    const QString text = QString::fromUtf8(signature ? signature : "");
    const int paren = text.indexOf(QLatin1Char('('));
    if (paren < 0)
        return text;
    const int blank = text.lastIndexOf(QLatin1Char(' '), paren);
    if (blank < 0)
        return text;
    return text.mid(blank + 1, paren - blank - 1);
}

QString QzMessageLogger::formatLine(const QMessageLogContext &context, const QString &message)
{
    return QLatin1Char('[') + functionName(context.function) + QLatin1Char(' ')
           + QString::number(context.line) + QStringLiteral("] ") + message
           + QStringLiteral("  ");
}

void QzMessageLogger::messageHandler(QtMsgType type, const QMessageLogContext &context,
                                     const QString &message)
{
    const char *level = levelName(type);
    if (!level)
        return;
    const QByteArray line = QDateTime::currentDateTime()
                                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                                .toUtf8()
                            + ' ' + level + ' ' + formatLine(context, message).toUtf8() + '\n';
    QMutexLocker lock(&logMutex());
    if (QFile *file = logFile()) {
        file->write(line);
        file->flush();
    }
}
