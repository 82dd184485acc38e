#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QList>
#include <QMetaType>
#include <QString>

// What a finished load tells the page besides the picture: its fusion kind
// (2 and 9 cannot be re-mapped), its isotherm type and its camera model.
struct IMAGE_ADDITIONAL_PARAMETERS
{
    int fusion_type = 0;
    int iso_type = 0;
    QString camera_model;
};

Q_DECLARE_METATYPE(IMAGE_ADDITIONAL_PARAMETERS)
Q_DECLARE_METATYPE(QList<PaletteImageItem>)
