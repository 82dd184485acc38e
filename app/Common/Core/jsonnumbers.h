// Whole numbers read from JSON values, which hold every number as a double.
#pragma once

#include <QJsonValue>
#include <QtGlobal>

namespace JsonNumbers {

// True with the value in number when it is a JSON number without a fraction
// that lies within [min, max]; NaN, infinities, texts and the rest are false.
bool wholeNumber(const QJsonValue &value, double min, double max, qint64 &number);

// A whole number that fits 32 bits; anything else gives fallback.
qint32 wholeInt32(const QJsonValue &value, qint32 fallback = 0);

// A whole number that fits 64 bits; anything else gives fallback.
qint64 wholeInt64(const QJsonValue &value, qint64 fallback = 0);

} // namespace JsonNumbers
