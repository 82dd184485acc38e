#pragma once

#include <QList>
#include <QString>

// One folder of the file manager's folder tree.
struct FolderPathData
{
    qint32 folder_id = 0;
    QString folder_path;
};

// The table FolderPath: the folders the user added to the file manager.
// Add and delete change only the table; the cache changes in loadData.
class tablefolderpath
{
public:
    static const QString TABLE_NAME; // "FolderPath"

    static bool createTable();
    static bool exist();
    static bool loadData();
    static bool init();

    static bool addFolderPath(const QString &path);
    static bool deleteFolderPath(const QString &path);
    static QList<FolderPathData> getFolderPaths();
};
