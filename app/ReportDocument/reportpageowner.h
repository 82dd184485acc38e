#pragma once

#include "ReportDocument/reportsetups.h"

#include <QImage>

class ReportElementTextSegment;
class ReportPage;

// What a page asks of the document that holds it.
class ReportPageOwner
{
public:
    virtual ~ReportPageOwner() = default;

    virtual ReportPageSetup pageSetup() const = 0;
    // The document's own font setup, else the defaults.
    virtual ReportFontSetup fontSetup() const = 0;
    // The document logo, whether or not the page setup enables it.
    virtual QImage logoImage() const = 0;
    // The page's place in the page order (a cover first); -1 when not held.
    virtual int pageIndex(const ReportPage *page) const = 0;
    // May be null.
    virtual const ReportElementTextSegment *pageHeader() const = 0;
    virtual const ReportElementTextSegment *pageFooter() const = 0;
};
