#pragma once

#include <QString>

// Small shell helpers shared by the whole program.
class CommonFunction
{
public:
    // Per-user data folder of this edition, created when missing; empty when it
    // cannot be created. Recomputed on every call.
    static QString getAppDataPath();

    // True when the directory exists afterwards; missing levels are created
    // one "/"-separated segment at a time, from the root.
    static bool createDirectory(const QString &path);

    // Folder name of the data folder for an edition number.
    static QString dataFolderName(int edition);
};
