// One exchange with the gallery server: a form post answered in JSON.
#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <string>
#include <utility>
#include <vector>

namespace CloudGallery {

// Field names and values, in the order they go out.
using FormFields = std::vector<std::pair<const char *, std::string>>;

// "name=value" joined by "&". Values are percent-encoded except letters, digits and
// "-._~@:", so digests, numbers, e-mail and MAC addresses go out as they are and "&", "=",
// "+" or "%" in a value cannot change the request.
QByteArray formBody(const FormFields &fields);

// Posts the form to "http://" + server + path and waits at most 3000 ms. False for a server
// that is not a plain host[:port], a time-out, a network error, a status other than 2xx, a
// reply over 16 MiB or one that is not a JSON document; otherwise reply holds the document's
// top-level object (empty for an array).
bool postForm(const std::string &server, const char *path, const FormFields &fields, QJsonObject &reply);

} // namespace CloudGallery
