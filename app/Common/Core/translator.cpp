#include "Common/Core/translator.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTranslator>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initLanguageResources()
{
    Q_INIT_RESOURCE(language);
}

const QMap<int, QString> languageTable = {
    {0, QStringLiteral("english")},   {1, QStringLiteral("schinese")},
    {2, QStringLiteral("italian")},   {3, QStringLiteral("polish")},
    {4, QStringLiteral("russian")},   {5, QStringLiteral("spanish")},
    {6, QStringLiteral("turkish")},   {7, QStringLiteral("hungarian")},
    {8, QStringLiteral("korean")},    {9, QStringLiteral("japanese")},
    {10, QStringLiteral("tchinese")}, {11, QStringLiteral("french")},
    {12, QStringLiteral("german")},   {13, QStringLiteral("portuguese")},
};

const QMap<int, QString> languageTableEdition8 = {
    {0, QStringLiteral("english")}, {1, QStringLiteral("schinese")},
    {2, QStringLiteral("tchinese")}, {3, QStringLiteral("japanese")},
    {4, QStringLiteral("korean")},
};

QString canonicalLanguageName(const QString &name)
{
    const QString trimmed = name.trimmed();
    for (const QString &known : languageTable) {
        if (known.compare(trimmed, Qt::CaseInsensitive) == 0)
            return known;
    }
    return name;
}

Translator::Translator()
{
    initLanguageResources();
}

Translator::~Translator()
{
    // QTranslator leaves the application's list itself when one still exists.
    delete m_translator;
}

Translator *Translator::instance()
{
    static Translator translator;
    return &translator;
}

QString Translator::getText(const char *id)
{
    if (!id)
        return QString();
    return QCoreApplication::translate("QObject", id, id);
}

void Translator::loadLanguage(const QString &name)
{
    installLanguageFile(canonicalLanguageName(name) + QStringLiteral(".qm"));
}

void Translator::changeLanguage(const QString &name)
{
    loadLanguage(name);
    emit sglLanguageChanged();
}

void Translator::installLanguageFile(const QString &fileName)
{
    QMutexLocker lock(&m_mutex);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    const QString file = fileName.isEmpty() ? QStringLiteral("schinese.qm") : fileName;
    m_translator = new QTranslator;
    if (m_translator->load(file, QStringLiteral(":/language/")))
        QCoreApplication::installTranslator(m_translator);
}
