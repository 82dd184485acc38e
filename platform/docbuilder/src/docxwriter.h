// The .docx back end: Office Open XML written from the document model.
#pragma once

#include <QString>

namespace DocBuilder::detail {

struct DocumentData;

// Writes the document at path through a temporary file in the same folder; false, and an
// old file at path unchanged, when anything fails.
bool writeDocx(const DocumentData &doc, const QString &path);

} // namespace DocBuilder::detail
