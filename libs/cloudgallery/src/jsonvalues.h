// Values of the gallery's JSON replies, read as the library reads them.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QtGlobal>

#include <string>

namespace CloudGallery {

// "success" read as an integer is 1: a JSON number with a whole value 1; missing members,
// booleans, texts and fractions are no success.
bool isSuccess(const QJsonObject &reply);

// A number truncated toward zero, held to the 64-bit range; 0 when it is not a number.
qint64 wholeNumber(const QJsonValue &value);

// The UTF-8 bytes of a text; empty when the value is not a text.
std::string utf8Text(const QJsonValue &value);

} // namespace CloudGallery
