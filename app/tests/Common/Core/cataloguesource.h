// Reads the translation catalogue sources (.ts) and the list of complete languages.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#ifndef FERVISTA_LANGUAGE_SOURCES
#error "FERVISTA_LANGUAGE_SOURCES must name the folder of the .ts files"
#endif

// Source text (the text ID) to translation; unfinished entries give their text as well.
QMap<QString, QString> readCatalogueSource(const QString &language);

// The languages of checked-languages.txt, in file order.
QStringList readCheckedLanguages();
