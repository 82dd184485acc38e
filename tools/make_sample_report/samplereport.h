// The sample report: three pages (a framed text, a table with a title row, a picture with an
// arrow), a header with text and logo, a footer with page numbers, exported through the
// document builder the way the report export drives it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

namespace SampleReport {

struct FontSetup {
    QString family = QStringLiteral("宋体");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    QColor color = Qt::black;
    int alignment = 0;  // 0 left, 1 centre, 2 right
};

struct Element {
    enum Kind { Text, Table, Picture };
    Kind kind = Text;
    QRectF geometry;  // page points
    FontSetup font;
    QString text;     // Text: its text; Table: its title
    std::vector<std::vector<QString>> cells;  // Table: rows of cell texts
    QImage picture;
};

struct Arrow {
    QPointF start;
    QPointF end;
};

struct Page {
    std::vector<Element> elements;  // in reading order
    std::vector<Arrow> arrows;
};

struct Report {
    std::vector<Page> pages;
    int horizonMargin = 90;
    int verticalMargin = 72;
    int headerLogoAlignment = 0;
    bool showPageNumber = true;
    QString headerText;
    FontSetup headerFont;
    QString footerText;
    FontSetup footerFont;
    QImage logo;
};

Report sampleReport();

// Builds the report in a new document and saves it: .docx through SaveAs, .pdf through
// ExportAsFixedFormat. True when the file was written.
bool exportReport(const Report &report, const QString &path);

} // namespace SampleReport
