// The .pdf back end: the document model painted on A4 pages through QPdfWriter.
#pragma once

#include <QString>

namespace DocBuilder::detail {

struct DocumentData;

// Writes the document at path through a temporary file in the same folder; false, and an
// old file at path unchanged, when anything fails. Needs a QGuiApplication (fonts).
bool writePdf(const DocumentData &doc, const QString &path);

} // namespace DocBuilder::detail
