/*
 * Registers resources once, even with concurrent callers, and looks up texts by UTF-8 ID.
 */
#include "UI/Common/uiresources.h"

#include "Common/Core/translator.h"

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerUiResources()
{
    Q_INIT_RESOURCE(fervista);
}

void initUiResources()
{
    static std::once_flag once;
    std::call_once(once, registerUiResources);
}

QString uiText(const QString &id)
{
    // An empty but non-null ID is still looked up.
    if (id.isNull())
        return QString();
    const QByteArray utf8 = id.toUtf8();
    return Translator::getText(utf8.constData());
}
