#pragma once

#include <QIcon>

// The icons of the report page's text-less buttons, painted at run time.
namespace ReportToolIcons {

enum Kind {
    Save,
    Picture,
    Logo,
    Notes,
    Text,
    Table,
    Arrow,
    Histogram,
    Diagram,
    ObjectData,
    Delete,
    AddTemplate,
    FoldLeft,
    FoldRight,
    Thumbnails,
    List,
    Plus,
    Pen,
    Close
};

QIcon icon(Kind kind);
// The same, drawn for a larger size (in pixels) than the 20 of the tool buttons.
QIcon icon(Kind kind, int size);

} // namespace ReportToolIcons
