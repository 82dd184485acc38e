#pragma once

#include <QObject>

// The emissivities of 21 common materials, offered by the parameter panels.
class Emission : public QObject
{
    Q_OBJECT

public:
    static Emission *instance();

    // -1.0 outside 0..20.
    float getEmissivity(int index) const;
    // The first material whose emissivity matches to two decimals; -1 for none.
    int getIndex(float emissivity) const;

    static const float emissivityTable[21];

private:
    Emission() = default;
};
