#pragma once

#include "peerserver.h" // also the printers of QString and QByteArray

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// One page of a generated document: its size in points and the colour of
// the block that marks it.
struct TestPdfPage
{
    QSizeF points;
    QColor marker;
};

// How long a document may take to render (ms); only a hang runs into it.
constexpr int kRenderWait = 120000;

// Colour marking page i of a generated document.
QColor pageMarker(int index);
// Writes a PDF with QPdfWriter: each page shows its number and a large block
// in its marker colour. False when the file could not be written.
bool writeTestPdf(const QString &path, const QList<TestPdfPage> &pages);
// n A4 pages (595 x 842 points) marked by pageMarker.
bool writeA4Pdf(const QString &path, int pageCount);
bool writeTextFile(const QString &path, const QByteArray &content);

// Collects the program's log messages while it lives.
class MessageCollector
{
public:
    MessageCollector();
    ~MessageCollector();
    QStringList messages() const;
    bool contains(const QString &text) const;
};
