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
