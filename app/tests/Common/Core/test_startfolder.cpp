// The start folder of the file dialogs: the user's folder for the kind of file, named in the
// user-dirs file; the home folder when that folder is missing; a remembered folder first.
#include "Common/Core/startfolder.h"

#include "userfolders.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(StartFolder, UsersFolderForTheKindUnlessOneIsRemembered)
{
    const QString remembered = QStringLiteral("/srv/surveys/2026");
    for (bool present : {true, false}) {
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
            const QString own = present ? row.folder : QDir::homePath();
            EXPECT_EQ(StartFolder::userFolder(row.kind), own);
            EXPECT_EQ(StartFolder::choose(row.kind), own);
            EXPECT_EQ(StartFolder::choose(row.kind, QString()), own);
            EXPECT_EQ(StartFolder::choose(row.kind, remembered), remembered);
        }
    }
}
