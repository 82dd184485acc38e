/*
 * Keeps the application's text catalogues in step with a chosen language: the program's own
 * catalogue and, beside it, Qt's. A language name is first brought to its spelling in
 * languageTable, then turned into a file name, and installLanguageFile replaces both translators
 * in one step under the mutex. Lookups go through QCoreApplication, so getText needs no Translator
 * object and sees whatever is installed at that moment. The change signal is sent by
 * changeLanguage alone, after the new catalogues are in place.
 */
#include "Common/Core/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QTranslator>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initLanguageResources()
{
    Q_INIT_RESOURCE(language);
}

// An index has a meaning only together with its table: 2 is "italian" here but "tchinese" in
// languageTableEdition8. Names are matched against this table alone, which holds the five of the
// other one too.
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
    // " German " comes back as "german". A name that matches nothing is returned as it was given,
    // with its spaces.
    for (const QString &known : languageTable) {
        if (known.compare(trimmed, Qt::CaseInsensitive) == 0)
            return known;
    }
    return name;
}

QString qtLocaleName(const QString &languageName)
{
    // The keys must be spelled as in languageTable, because the lookup below uses the canonical
    // name.
    static const QMap<QString, QString> locales = {
        {QStringLiteral("english"), QStringLiteral("en")},
        {QStringLiteral("schinese"), QStringLiteral("zh_CN")},
        {QStringLiteral("tchinese"), QStringLiteral("zh_TW")},
        {QStringLiteral("italian"), QStringLiteral("it")},
        {QStringLiteral("polish"), QStringLiteral("pl")},
        {QStringLiteral("russian"), QStringLiteral("ru")},
        {QStringLiteral("spanish"), QStringLiteral("es")},
        {QStringLiteral("turkish"), QStringLiteral("tr")},
        {QStringLiteral("hungarian"), QStringLiteral("hu")},
        {QStringLiteral("korean"), QStringLiteral("ko")},
        {QStringLiteral("japanese"), QStringLiteral("ja")},
        {QStringLiteral("french"), QStringLiteral("fr")},
        {QStringLiteral("german"), QStringLiteral("de")},
        // Qt ships its full catalogue in Brazilian Portuguese only.
        {QStringLiteral("portuguese"), QStringLiteral("pt_BR")},
    };
    return locales.value(canonicalLanguageName(languageName));
}

Translator::Translator()
{
    initLanguageResources();
}

Translator::~Translator()
{
    // QTranslator leaves the application's list itself when one still exists.
    delete m_translator;
    delete m_qtTranslator;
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
    // The id is passed as the source text, and Qt returns the source text when no installed
    // translator has an entry; that is how the id itself comes back.
    return QCoreApplication::translate("QObject", id, id);
}

void Translator::loadLanguage(const QString &name)
{
    installLanguageFile(canonicalLanguageName(name) + QStringLiteral(".qm"));
}

void Translator::changeLanguage(const QString &name)
{
    loadLanguage(name);
    // The mutex has been let go by now, so a slot may load another language without blocking on
    // it. The signal is sent even when no catalogue could be loaded.
    emit sglLanguageChanged();
}

void Translator::installLanguageFile(const QString &fileName)
{
    QMutexLocker lock(&m_mutex);
    // Both old translators go first, so that a language without a Qt catalogue does not keep the
    // previous language's dialogs.
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    const QString file = fileName.isEmpty() ? QStringLiteral("schinese.qm") : fileName;
    // Qt's own texts (file, print and colour dialogs, standard buttons) in the same language,
    // installed first so the program's catalogue is asked first.
    QString language = file;
    // "german.qm" becomes "german", which qtLocaleName turns into "de" and the load below into
    // "qt_de".
    if (language.endsWith(QStringLiteral(".qm")))
        language.chop(3);
    const QString locale = qtLocaleName(language);
    // Qt's built-in texts are English already, so English needs no catalogue.
    if (!locale.isEmpty() && locale != QStringLiteral("en")) {
        m_qtTranslator = new QTranslator;
        if (m_qtTranslator->load(QStringLiteral("qt_") + locale,
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_qtTranslator);
    }
    m_translator = new QTranslator;
    // When the load fails the translator stays uninstalled, and getText gives back the ids until
    // another language is loaded.
    if (m_translator->load(file, QStringLiteral(":/language/")))
        QCoreApplication::installTranslator(m_translator);
}
