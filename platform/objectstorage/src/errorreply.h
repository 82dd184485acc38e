// The service's XML error reply.
#pragma once

#include "objectstorage.h"

#include <string>

namespace ObjectStorage {

// Code and Message of an <Error> reply, entities decoded and control characters made spaces;
// "ServerError" with "HTTP status <n>" when the body has no Code.
OssError parseErrorReply(long httpStatus, const std::string &body);

} // namespace ObjectStorage
