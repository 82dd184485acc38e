#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class InfraredImage;

// The writer of the analysis data export: comma-separated files of an image's
// objects (histogram, profile, summary, comparison, object matrix) or of the
// whole image, written into one folder. Runs on a worker thread; the image is
// only read. Chart pictures are not drawn here: their requests are returned for
// the GUI thread.
namespace AnalyseDataExport {

enum Function { Histogram = 0, Profile = 1, Summary = 2, Compare = 3, ObjectMatrix = 4, FullMatrix = 5 };
enum FileType { Csv = 0, Png = 1 };

struct Request
{
    int function = 0;
    int fileType = Csv;
    QList<qint64> ids;
    QString folder;
    int unit = 0;      // 0 Celsius, 1 Kelvin, 2 Fahrenheit
    int precision = 1; // decimals
};

// A chart picture to draw: the object, its list and the file to write.
struct Picture
{
    bool histogram = true;
    qint64 id = 0;
    QList<QPointF> points;
    QString path;
};

struct Result
{
    QStringList written;
    QStringList failed;
    QList<Picture> pictures;
};

// The clock of the file names' time stamps (tests fix it).
using Clock = std::function<QDateTime()>;
void setClock(Clock clock);
QDateTime now();
QString timeStamp();

// A base name that stays inside its folder: no path separators, no control
// characters or characters file systems refuse, no leading dots, bounded
// length; "Object" when nothing is left.
QString safeBaseName(const QString &name);

// A CSV text field: quoted when it holds a comma, quote or line break; a
// leading "=", "+", "-" or "@" is neutralised with a single quote so that a
// spreadsheet does not run it as a formula.
QString csvText(const QString &field);

// File names handed out within one export: a second use of a name gets "_2",
// "_3" ... before its extension.
class NameBook
{
public:
    explicit NameBook(QString folder) : m_folder(std::move(folder)) {}
    QString take(const QString &base, const QString &extension);

private:
    QString m_folder;
    QSet<QString> m_taken;
};

// The whole-image matrix: height lines of width temperature cells.
QByteArray fullMatrixText(const float *temps, int width, int height, int unit, int precision);

Result run(InfraredImage *image, const Request &request);

} // namespace AnalyseDataExport
