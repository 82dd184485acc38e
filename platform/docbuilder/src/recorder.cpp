/*
 * Keeps a log of the calls made on the document objects and can make chosen ones fail. The newest
 * CallRecorder is the current one, and currentLog hands out its log as a shared pointer, so the
 * log may outlive the recorder. Each call goes through RecordLog::append, whose result tells the
 * caller whether to go on. Failures are matched against the text that DocCall::text builds from
 * the argumentText forms, so a change to those forms also changes what failCall matches.
 */
#include "documentdata.h"

#include <QLocale>

namespace DocBuilder {

namespace {
CallRecorder *s_current = nullptr;
} // namespace

struct CallRecorder::Private {
    std::shared_ptr<detail::RecordLog> log = std::make_shared<detail::RecordLog>();
    CallRecorder *previous = nullptr;
};

// A Set reads like "LineFormat.Weight := 1.5" and an Invoke like "Tables.Item(2)".
QString DocCall::text() const
{
    switch (kind) {
    case Create:
        return QStringLiteral("new ") + object;
    case Get:
        return object + QLatin1Char('.') + member;
    case Set:
        return object + QLatin1Char('.') + member + QStringLiteral(" := ") + arguments.value(0);
    case Invoke:
        break;
    }
    return object + QLatin1Char('.') + member + QLatin1Char('(') + arguments.join(QStringLiteral(", "))
           + QLatin1Char(')');
}

CallRecorder::CallRecorder() : d(std::make_unique<Private>())
{
    d->previous = s_current;
    s_current = this;
}

CallRecorder::~CallRecorder()
{
    // Holders of the log may go on calling append, which from here on stores nothing and reports
    // success.
    d->log->active = false;
    // Nested recorders must end in reverse order of creation, as previous is a plain pointer.
    if (s_current == this)
        s_current = d->previous;
}

QVector<DocCall> CallRecorder::entries() const
{
    return d->log->entries;
}

QStringList CallRecorder::calls() const
{
    QStringList texts;
    for (const DocCall &call : d->log->entries)
        texts << call.text();
    return texts;
}

void CallRecorder::clear()
{
    d->log->entries.clear();
}

// The text is compared as a prefix, so "Tables.Add" matches whatever the arguments; an occurrence
// below 1 counts as 1.
void CallRecorder::failCall(const QString &call, int occurrence)
{
    d->log->failures.append({call, qMax(1, occurrence)});
}

namespace detail {

// A call is stored even when it is told to fail. After failCall("Tables.Add", 2) the first such
// call returns true, the second returns false and drops the entry, and the third succeeds again.
bool RecordLog::append(DocCall call)
{
    if (!active)
        return true;
    // The text is built before the call is moved into the log.
    const QString text = call.text();
    entries.append(std::move(call));
    for (int i = 0; i < failures.size(); ++i) {
        if (text.startsWith(failures[i].call) && --failures[i].remaining == 0) {
            failures.removeAt(i);
            return false;
        }
    }
    return true;
}

std::shared_ptr<RecordLog> ApplicationData::currentLog()
{
    return s_current ? s_current->d->log : nullptr;
}

QString argumentText(int value)
{
    return QString::number(value);
}

QString argumentText(double value)
{
    // Gives the fewest digits that read back as the same double, so 0.1 stays "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString argumentText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString argumentText(const QString &value)
{
    // Backslashes go first; later, the ones added by the other replacements would be doubled too.
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString argumentText(const QImage &value)
{
    if (value.isNull())
        return QStringLiteral("QImage(null)");
    return QStringLiteral("QImage(%1x%2)").arg(value.width()).arg(value.height());
}

QString argumentText(const char *objectClass, const void *object)
{
    return object ? QString::fromLatin1(objectClass) : QStringLiteral("nullptr");
}

} // namespace detail
} // namespace DocBuilder
