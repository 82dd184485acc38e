#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/infraredimagerecords.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One analysis object of a bound infrared image with its measurement.
struct ReportIrImageObject
{
    Analyser_T analyser;
    RegionTempStats measure;
};

// Facts of the infrared image an IR image element was bound to.
struct ReportIrImageInfo
{
    QString cameraName;
    QString captureTime; // "yyyy-MM-dd hh:mm:ss"
    int paletteIndex = -1;
    float maxTemperature = 0.0f;
    float minTemperature = 0.0f;
    float avgTemperature = 0.0f;
    float rangeMax = 0.0f;
    float rangeMin = 0.0f;
    float scaleMax = 0.0f;
    float scaleMin = 0.0f;
    // In ascending object id order.
    QList<ReportIrImageObject> objects;

    // The caption facts, the range and scale ends and the objects' names,
    // types and measurements; points and parameters are not kept.
    QJsonObject toJson() const;
    // Missing keys read as empty texts and zeroes.
    static ReportIrImageInfo fromJson(const QJsonObject &json);
};
