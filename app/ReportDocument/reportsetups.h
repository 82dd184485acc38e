/*
 * Holds the plain values the report code shares: element type codes, write modes, alignments, the
 * page size, and the font and page setups with their defaults. The setups are value types compared
 * field by field; a page may carry its own font setup, while the page setup comes from its
 * document.
 */
#pragma once

#include <QColor>
#include <QString>

// Element type codes; the JSON name of each is ReportBuilder::contentTypeName.
enum ReportContentType {
    ReportText = 10,
    ReportSmartAnalyze = 11,
    ReportImageNotes = 12,
    ReportTitle = 13,
    ReportTable = 20,
    ReportImageArguments = 21,
    ReportObjectData = 22,
    ReportNotes = 23,
    ReportObjectCompare = 24,
    ReportSurfaceTemperature = 25,
    ReportRelativeTemperature = 26,
    ReportDetectThermal = 27,
    ReportComprehensive = 28,
    ReportTemperatureRise = 29,
    ReportImage = 30,
    ReportIrImage = 31,
    ReportVlImage = 32,
    ReportHistogram = 33,
    ReportDiagram = 34,
    ReportLogo = 35,
    ReportArrow = 41,
    ReportTableCell = 42,
    ReportPageLogo = 43,
    ReportTextSegment = 44,
    ReportPageHeader = 45,
    ReportPageFooter = 46,
};

// What a document, page or element writes: 0 the structure, 1 everything (the
// cache file), 2 what a page template keeps.
enum ReportSerializeMode { StructureOnly = 0, FullContents = 1, TemplateContents = 2 };

enum ReportElementAlignment { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

// A4 in points.
constexpr int kReportPageWidth = 595;
// 297 mm / 25.4 * 72 gives 841.9, rounded to 842; the width of 210 mm gives 595.3, rounded to 595.
constexpr int kReportPageHeight = 842;

struct ReportFontSetup
{
    static QString defaultFontFamily() { return QString::fromUtf8("宋体"); }

    QString fontFamily = defaultFontFamily();
    int fontSize = 10;
    QColor fontColor = QColor(Qt::black);
    // Transparent has an alpha of 0, so the default draws no highlight.
    QColor highlightColor = QColor(Qt::transparent);
    // Holds a ReportElementAlignment value.
    int alignment = AlignLeft;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    // A new field has to be compared here too, or setups that differ only in it count as equal.
    bool operator==(const ReportFontSetup &o) const
    {
        return fontFamily == o.fontFamily && fontSize == o.fontSize && fontColor == o.fontColor
            && highlightColor == o.highlightColor && alignment == o.alignment && bold == o.bold
            && italic == o.italic && underline == o.underline && strike == o.strike;
    }
    bool operator!=(const ReportFontSetup &o) const { return !(*this == o); }
};

struct ReportPageSetup
{
    // The same defaults as the members of ReportPage; taken off both sides, 90 and 72 leave 415 by
    // 698 of the 595 by 842 page.
    int horizonMargin = 90;
    int verticalMargin = 72;
    int headerLogoAlignment = AlignLeft;
    int showPageNumber = 0;
    bool logoEnabled = true;

    bool operator==(const ReportPageSetup &o) const
    {
        return horizonMargin == o.horizonMargin && verticalMargin == o.verticalMargin
            && headerLogoAlignment == o.headerLogoAlignment && showPageNumber == o.showPageNumber
            && logoEnabled == o.logoEnabled;
    }
    bool operator!=(const ReportPageSetup &o) const { return !(*this == o); }
};
