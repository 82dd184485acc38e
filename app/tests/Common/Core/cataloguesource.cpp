/*
 * Reads the files behind the translations for the tests: readCatalogueSource walks one language's
 * .ts file into a map, and readCheckedLanguages reads a plain list with "#" comments and blank
 * lines left out.
 */
#include "cataloguesource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

QMap<QString, QString> readCatalogueSource(const QString &language)
{
    QMap<QString, QString> messages;
    QFile file(QStringLiteral(FERVISTA_LANGUAGE_SOURCES "/") + language + QStringLiteral(".ts"));
    // An absent file gives an empty map without a failure, so callers must check for that.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A translation belongs to the source read last, so source has to stand before
            // translation in each message; a repeated source keeps its last translation.
            messages.insert(source, xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList readCheckedLanguages()
{
    QStringList languages;
    QFile file(QStringLiteral(FERVISTA_LANGUAGE_SOURCES "/checked-languages.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty())
            languages << line;
    }
    return languages;
}
