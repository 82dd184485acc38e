// The start folder of the file dialogs: the user's folder for the kind of file, named in the
// user-dirs file; the home folder when that folder is missing; a remembered folder first.
#include "Common/Core/startfolder.h"

#include "userfolders.h"

#include <QDir>

#include <gtest/gtest.h>

// Checks where a file dialog starts and how a chosen name is completed. Each round of the folder
// test has the user folders either all present or all missing, then asks for each kind with and
// without a remembered folder. The suffix test needs no folders and passes plain strings through
// withSuffix().
TEST(StartFolder, UsersFolderForTheKindUnlessOneIsRemembered)
{
    const QString remembered = QStringLiteral("/srv/surveys/2026");
    for (bool present : {true, false}) {
        // Lives for one round, so the next starts with its own set; the paths in rows are taken
        // from it.
        const HeldUserFolders folders(present ? QStringList{QStringLiteral("Pictures"), QStringLiteral("Videos"),
                                                            QStringLiteral("Documents")}
                                              : QStringList{});
        const struct
        {
            StartFolder::Kind kind;
            QString folder;
        } rows[] = {{StartFolder::Pictures, folders.pictures()},
                    {StartFolder::Videos, folders.videos()},
                    {StartFolder::Documents, folders.documents()}};
        for (const auto &row : rows) {
            SCOPED_TRACE(row.folder.toStdString() + (present ? " present" : " missing"));
            // A missing folder's path still labels the failure message, but home is expected.
            const QString own = present ? row.folder : QDir::homePath();
            EXPECT_EQ(StartFolder::userFolder(row.kind), own);
            EXPECT_EQ(StartFolder::choose(row.kind), own);
            // A null string counts as nothing remembered.
            EXPECT_EQ(StartFolder::choose(row.kind, QString()), own);
            EXPECT_EQ(StartFolder::choose(row.kind, remembered), remembered);
        }
    }
}

TEST(StartFolder, ChosenNamesGetASuffixOfTheirDialog)
{
    const QString pictures = QStringLiteral("(*.jpg)");
    const QString curves = QStringLiteral("PNG Files(*.png);;CSV Files(*.csv)");
    // Only a suffix named by the filters counts, in any case: SHOT.JPG stays, shot.v2 becomes
    // shot.v2.jpg. A dot in a folder name doesn't count, so /d.jpg/shot gets .jpg. Without a
    // selected filter the first one supplies the suffix; "(*)" supplies none, and an empty path
    // stays empty.
    const struct
    {
        const char *path;
        QString filters;
        QString selected;
        const char *expected;
    } rows[] = {
        {"/d/IRI_20240305_140709", pictures, QString(), "/d/IRI_20240305_140709.jpg"},
        {"/d/shot.jpg", pictures, QString(), "/d/shot.jpg"},
        {"/d/SHOT.JPG", pictures, QString(), "/d/SHOT.JPG"},
        {"/d/shot.v2", pictures, QString(), "/d/shot.v2.jpg"},
        {"/d/shot.png", pictures, QString(), "/d/shot.png.jpg"},
        {"/d.jpg/shot", pictures, QString(), "/d.jpg/shot.jpg"},
        // Of several filters any suffix is kept; a missing one comes from the selected filter.
        {"/d/curves.csv", curves, QStringLiteral("PNG Files(*.png)"), "/d/curves.csv"},
        {"/d/curves", curves, QStringLiteral("CSV Files(*.csv)"), "/d/curves.csv"},
        {"/d/curves", curves, QString(), "/d/curves.png"},
        {"", pictures, QString(), ""},
        {"/d/any", QStringLiteral("All files (*)"), QString(), "/d/any"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(StartFolder::withSuffix(QString::fromLatin1(row.path), row.filters, row.selected),
                  QString::fromLatin1(row.expected));
    }
}
