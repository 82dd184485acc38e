#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

// The one-line caption over a chart panel: an analysis object's name, then its
// maximum, minimum and average temperature, each after its caption.
class ObjectCaption
{
public:
    // Adds the caption row to layout; the labels are named "label<tag>Object",
    // "label<tag>TempMax", "label<tag>MaxValue" and so on, and the three pairs
    // are pairSpacing apart.
    ObjectCaption(QWidget *parent, QBoxLayout *layout, const char *tag, int pairSpacing);

    // The name followed by ":"; each value converted to the unit, printed with
    // the precision and followed directly by the unit symbol.
    void setObjectInfo(const QString &name, const IMAGE_MEASURE_TEMP_PARAM &temperatures, int unit,
                       int precision);

private:
    QLabel *m_object = nullptr;
    QLabel *m_max = nullptr;
    QLabel *m_min = nullptr;
    QLabel *m_avg = nullptr;
};
