/*
 * Routes Qt's log messages into Poco loggers. install configures Poco from the property file
 * beside the executable and then sets messageHandler, which picks a level stream by message type,
 * formats one line and writes it under a mutex shared by all threads. The streams live in a static
 * table and are created on first use.
 */
#include "Utils/Logger/qzmessagelogger.h"

#include "Common/Core/commonfunction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageLogger>

#include <Poco/AutoPtr.h>
#include <Poco/Exception.h>
#include <Poco/LogStream.h>
#include <Poco/Logger.h>
#include <Poco/Message.h>
#include <Poco/Util/LoggingConfigurator.h>
#include <Poco/Util/PropertyFileConfiguration.h>

#include <cstdio>
#include <mutex>
#include <ostream>

namespace {

// Guards the creation of the level streams and the writing of whole lines.
std::mutex &logMutex()
{
    static std::mutex mutex;
    return mutex;
}

// stream stays null until the first message of its level; messageHandler then creates it and it is
// kept until the process ends.
struct LevelStream
{
    const char *loggerName;
    Poco::Message::Priority priority;
    Poco::LogStream *stream;
};

LevelStream *levelFor(QtMsgType type)
{
    static LevelStream levels[] = {
        {"debug", Poco::Message::PRIO_DEBUG, nullptr},
        {"information", Poco::Message::PRIO_INFORMATION, nullptr},
        {"warning", Poco::Message::PRIO_WARNING, nullptr},
        {"critical", Poco::Message::PRIO_CRITICAL, nullptr},
    };
    switch (type) {
    case QtDebugMsg:
        return &levels[0];
    case QtInfoMsg:
        return &levels[1];
    case QtWarningMsg:
        return &levels[2];
    case QtCriticalMsg:
        return &levels[3];
    // QtFatalMsg has no entry, so messageHandler returns without writing a line for it.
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

QString QzMessageLogger::propertyFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/log_conf.properties");
}

bool QzMessageLogger::configure(const QString &propertyFile)
{
    if (!QFileInfo(propertyFile).isFile())
        return false;
    // Without a data folder the log would land at the filesystem root: log nothing.
    const QString logPath = logFilePath();
    if (logPath.isEmpty())
        return false;
    try {
        Poco::AutoPtr<Poco::Util::PropertyFileConfiguration> config(
            new Poco::Util::PropertyFileConfiguration(propertyFile.toStdString()));
        // Overrides the path from the property file in memory only; the file on disk keeps its own
        // value.
        config->setString("logging.channels.trace.path", logPath.toStdString());

        // Reads the value back through getString, which expands ${...} references; an absolute
        // path passes through absoluteFilePath unchanged.
        const QString path =
            QDir::current().absoluteFilePath(QString::fromStdString(
                config->getString("logging.channels.trace.path")));
        const QString folder = QFileInfo(path).absolutePath();
        // A Poco file channel creates its file but not the folder, so the folder has to exist
        // before configure.
        if (!QFileInfo(folder).isDir())
            QDir().mkpath(folder);

        Poco::Util::LoggingConfigurator configurator;
        configurator.configure(config);
    } catch (const Poco::Exception &e) {
        // Poco::Exception derives from std::exception and so must be caught first; displayText
        // carries more detail than what(). The output goes to stderr because the log is not set
        // up.
        std::fprintf(stderr, "log configuration %s not applied: %s\n",
                     propertyFile.toLocal8Bit().constData(), e.displayText().c_str());
        return false;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "log configuration %s not applied: %s\n",
                     propertyFile.toLocal8Bit().constData(), e.what());
        return false;
    }
    return true;
}

bool QzMessageLogger::init()
{
    const QString propertyFile = propertyFilePath();
    // A missing file ends the program, since fatal aborts. A folder of that name passes this test
    // and is turned down by isFile in configure.
    if (!QFileInfo::exists(propertyFile)) {
        QMessageLogger("Utils/Logger/qzmessagelogger", __LINE__, "QzMessageLogger::init")
            .fatal("项目配置文件缺失，请重装客户端以解决此问题");
    }
    return configure(propertyFile);
}

void QzMessageLogger::install()
{
    // Runs while Qt's default handler is still active, so the fatal text of init gets shown. The
    // result is ignored: the handler is installed even if configuration failed.
    init();
    qInstallMessageHandler(&QzMessageLogger::messageHandler);
}

QString QzMessageLogger::functionName(const char *signature)
{
    const QString text = QString::fromUtf8(signature ? signature : "");
    // Cuts return type and arguments: "void Foo::bar(int)" has its parenthesis at 13 and the blank
    // before it at 4, leaving "Foo::bar". Without a parenthesis, or a blank before it, the whole
    // text is kept.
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
    // Gives "[Foo::bar 42] text" and two trailing blanks. Where Qt records no context, the name is
    // empty and the line number 0.
    return QLatin1Char('[') + functionName(context.function) + QLatin1Char(' ')
           + QString::number(context.line) + QStringLiteral("] ") + message
           + QStringLiteral("  ");
}

void QzMessageLogger::messageHandler(QtMsgType type, const QMessageLogContext &context,
                                     const QString &message)
{
    LevelStream *level = levelFor(type);
    if (!level)
        return;
    // Formatting happens before the lock to keep the time other threads wait short.
    const QByteArray line = formatLine(context, message).toUtf8();

    std::lock_guard<std::mutex> lock(logMutex());
    // Checked under the lock, so two threads cannot both create the stream.
    if (!level->stream)
        level->stream = new Poco::LogStream(Poco::Logger::get(level->loggerName), level->priority);
    // The stream passes text on to Poco at a line end, so the lock spans both the write and the
    // std::endl; otherwise lines of different threads could mix.
    level->stream->write(line.constData(), line.size());
    *level->stream << std::endl;
}
