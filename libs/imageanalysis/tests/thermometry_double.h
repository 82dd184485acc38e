// A stand-in for QivraThermometry that counts what the image library asks of it.
#pragma once

#include <QivraThermometry.h>

#include <string>

struct ThermometryCalls
{
    int opens = 0;
    int closes = 0;
    int infos = 0;           // SetThermometryInfo
    std::string lastModel;
    int lastFormat = -1;
    std::string lastMapping; // "ImageMapping", "ImageMappingEx", "ImageMappingByTemp"
    bool lastAutoRange = false;
    int lastContrast = 0;
    int lastBrightness = 0;
};

ThermometryCalls& thermometryCalls();
