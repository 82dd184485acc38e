#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QTranslator;

// Language name by index, and the table of edition 8.
extern const QMap<int, QString> languageTable;
extern const QMap<int, QString> languageTableEdition8;

// The language name as the program writes it (lower case, as in languageTable) for a name
// written in any case; a name of no language comes back unchanged.
QString canonicalLanguageName(const QString &name);

// The locale of Qt's own catalogues ("qt_" + locale) for a language name; empty for a name of
// no language.
QString qtLocaleName(const QString &languageName);

// Turns text IDs into the texts of the installed language. The catalogues are
// compiled in under ":/language/", one per language name.
class Translator : public QObject
{
    Q_OBJECT

public:
    static Translator *instance();

    // The text of id in the installed language; the id itself when no catalogue
    // holds it; empty for a null id. Takes no lock.
    static QString getText(const char *id);

    // Installs the catalogue of a language name (in any case), and Qt's own catalogue of that
    // language; emits nothing.
    void loadLanguage(const QString &name);
    // loadLanguage, then sglLanguageChanged.
    void changeLanguage(const QString &name);
    // Replaces the installed catalogue by the file of that name (empty: "schinese.qm").
    void installLanguageFile(const QString &fileName);

signals:
    void sglLanguageChanged();

private:
    Translator();
    ~Translator() override;

    QMutex m_mutex;
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
};
