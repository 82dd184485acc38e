#pragma once

#include <QImage>
#include <QString>

// One image tile of the ledger and task views: the thumbnail, the picture's
// defect level (0 unknown … 4 urgent, or what the picture carries), the file
// name and the full path.
struct TaskImageRecord
{
    QImage image;
    int level = 0;
    QString fileName;
    QString filePath;
};
