// Table cells keep their words whole. Word breaks a word that is wider than its cell inside
// the word; a report must show its words as written, so a cell whose widest word does not fit
// its text room has all its text set smaller, until that word fits. Both back ends size a
// cell's text by this, the .pdf writer drawing it and the .docx writer writing the sizes.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace DocBuilder::detail {

struct CellData;

// The family the .pdf writer draws a font name with: the name itself when this machine has
// it, else a TrueType family whose text stays searchable (a Windows font such as "宋体");
// characters it has no glyph for are drawn from a CJK font by Qt's per-character fall-back.
QString resolvedFamily(const QString &name);

// Text written without spaces (Chinese, Japanese, Korean) has no mark between its words. A run
// of two or three such characters between other text is taken as one word (a table's labels:
// "最高温", "发射率"); a longer run (a compound such as "分析对象", or a sentence) may break
// inside, but never so that one of its characters stands alone at its start or end. The spans
// that no line may break inside, as start and end (past the last) indexes.
std::vector<std::pair<int, int>> cjkWords(const QString &text);

// The factor (at most 1) by which the cell's text sizes are multiplied.
double cellTextScale(const CellData &cell);

// A size in a cell of that factor: unchanged at 1, else scaled and rounded down to half points
// (what a .docx can hold), never below 1 point.
double fittedSize(double size, double scale);

} // namespace DocBuilder::detail
