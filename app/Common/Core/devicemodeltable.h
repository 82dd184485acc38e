#pragma once

#include <QMap>
#include <QString>

// Device-type code or model name to the model name shown.
extern const QMap<QString, QString> deviceModelTable;

// Names shown by single editions, consulted after deviceModelTable.
extern const QMap<QString, QString> editionModelNames10;
extern const QMap<QString, QString> editionModelNames12;
extern const QMap<QString, QString> editionModelNames14;
extern const QMap<QString, QString> editionModelNames15;
extern const QMap<QString, QString> editionModelNames16;

// The names table of an edition: 10, 12, 14, 15 and 16 have one, the others none.
// The two places that consult it differ: the camera view of the task page gives
// edition 19 the table of 15, the picture information leaves 16 out unless asked.
struct EditionTableRules
{
    bool edition19AsEdition15 = false;
    bool withEdition16 = true;
};
const QMap<QString, QString> *editionModelNames(int edition, EditionTableRules rules);
