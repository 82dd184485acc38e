/*
 * Defines the shared constants as namespace-scope objects that are built once, during static
 * initialisation. The maps go from a small integer index to a value, and most callers can rely on
 * nothing but the keys listed: QMap::value() on an absent key gives a default-constructed value
 * instead of an error. Because the objects have constructors, a static object in another source
 * file must not read them while it is being built itself, as the order between source files is not
 * fixed.
 */
#include "Common/Core/globaltables.h"

namespace {

// Maps each number below count to itself, so 3 gives 0 to 0, 1 to 1 and 2 to 2. A count of zero or
// less gives an empty map.
QMap<int, int> identityRemap(int count)
{
    QMap<int, int> table;
    for (int i = 0; i < count; ++i)
        table.insert(i, i);
    return table;
}

} // namespace

const QMap<int, QColor> objectColorTable = {
    {0, QColor(255, 120, 0)}, {1, QColor(255, 255, 0)}, {2, QColor(0, 255, 0)},
    {3, QColor(0, 255, 255)}, {4, QColor(0, 0, 255)},   {5, QColor(114, 0, 255)},
    {6, QColor(0, 0, 0)},     {7, QColor(255, 255, 255)},
};

const QMap<int, int> objectFontSizeTable = {
    {0, 4}, {1, 6}, {2, 8}, {3, 12}, {4, 14}, {5, 18}, {6, 24},
};

// The ids have gaps: 0 and 2 to 6 are absent, and value() gives a null pointer for them, which
// must be checked before use as text.
const QMap<int, const char *> lensNameTable = {
    {1, "IMAGE_PARAM_STANDARD_LENS"}, {7, "IMAGE_PARAM_WIDE_ANGLE_LENS"},
    {8, "IMAGE_PARAM_X2_TELELENS"},   {9, "IMAGE_PARAM_TELELENS"},
    {10, "IMAGE_PARAM_MICRO_LENS"},   {11, "IMAGE_PARAM_HIGH_TEMP_LENS"},
};

const QString albumTaskFolder = QStringLiteral("AlbumSourceImage/task/");

const QMap<int, int> paletteRemapFamily13 = {
    {0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 11}, {5, 9},
};

// No two keys share a target, so the renumbering can be inverted. The targets are not contiguous:
// 9 goes to 1 and 10 to 22.
const QMap<int, int> paletteRemapFamily15 = {
    {0, 0},  {1, 2},   {2, 9},   {3, 4},   {4, 12},  {5, 11},  {6, 3},  {7, 5},
    {8, 14}, {9, 1},   {10, 22}, {11, 20}, {12, 21}, {13, 17}, {14, 25},
};

const QMap<int, int> paletteRemapFamily18 = identityRemap(8);
const QMap<int, int> paletteRemapFamily19 = identityRemap(12);

const QString reportDocumentVersion = QStringLiteral("V1.2");
const QString reportDocumentExtension = QStringLiteral(".qzc");
const QString pageTemplateExtension = QStringLiteral(".qzt");
const QString templateFolderName = QStringLiteral("template");

const QList<QPoint> rulerPointsModes01 = {
    QPoint(200, 150), QPoint(142, 300), QPoint(91, 450), QPoint(14, 650)};
const QList<QPoint> rulerPointsMode2 = {
    QPoint(165, 250), QPoint(110, 400), QPoint(78, 500), QPoint(14, 650)};
const QList<QPoint> rulerPointsModes34 = {QPoint(100, 100), QPoint(57, 125), QPoint(14, 150)};
const QColor rulerPenColor(86, 254, 136);

const QColor chartLightGrey(221, 221, 221);
const QColor chartDarkGrey(83, 83, 83);

const QList<QColor> curveColors = {
    QColor(255, 0, 0),     QColor(255, 127, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
    QColor(0, 255, 255),   QColor(0, 0, 255),     QColor(139, 0, 255),   QColor(159, 230, 184),
    QColor(255, 159, 127), QColor(251, 114, 147), QColor(231, 188, 243), QColor(55, 162, 218),
    QColor(157, 150, 245), QColor(150, 191, 255), QColor(255, 219, 92),
};

// A reference, not a copy: both names reach the same list.
const QList<QColor> &CurveColorList = curveColors;

const QList<int> zoomPercentSteps = {50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200};

const QColor frameWhite(Qt::white);
const QColor frameBlack(Qt::black);

const QMap<int, QColor> trendSeriesColors = {
    {0, QColor(Qt::red)}, {1, QColor(Qt::blue)}, {2, QColor(Qt::yellow)},
};
