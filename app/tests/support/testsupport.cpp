/*
 * Redirects the data folder through the environment and records Qt messages in one mutex-guarded
 * list shared by all captures, so starting a nested capture empties the outer one's.
 */
#include "testsupport.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex s_mutex;
QList<MessageCapture::Message> s_messages;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&s_mutex);
    // Qt passes a null function name when message context is compiled out.
    s_messages.append(
        {type, QString::fromUtf8(context.function ? context.function : ""), context.line, text});
}

} // namespace

ScopedDataHome::ScopedDataHome()
    : m_previous(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
}

ScopedDataHome::~ScopedDataHome()
{
    qputenv("XDG_DATA_HOME", m_previous);
}

MessageCapture::MessageCapture()
{
    {
        QMutexLocker lock(&s_mutex);
        s_messages.clear();
    }
    m_previous = qInstallMessageHandler(&captureHandler);
}

MessageCapture::~MessageCapture()
{
    // Restored before clearing, so later messages reach the earlier handler, not the list.
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&s_mutex);
    s_messages.clear();
}

QList<MessageCapture::Message> MessageCapture::messages() const
{
    QMutexLocker lock(&s_mutex);
    return s_messages;
}
