// The edition read through ConfigInfo: the test seam itself, and the data
// folder and language table that the running edition selects.
#include "editionscope.h"
#include "testsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

TEST(EditionSeam, ScopeSetsAndRestoresTheEdition)
{
    const int before = ConfigInfo::getVersionType();
    {
        EditionScope outer(8);
        EXPECT_EQ(ConfigInfo::getVersionType(), 8);
        {
            EditionScope inner(19);
            EXPECT_EQ(ConfigInfo::getVersionType(), 19);
        }
        EXPECT_EQ(ConfigInfo::getVersionType(), 8);
    }
    EXPECT_EQ(ConfigInfo::getVersionType(), before);
    // The build's own value is untouched by any scope.
    EditionScope other(ConfigInfo::buildVersionType() == 3 ? 4 : 3);
    EXPECT_NE(ConfigInfo::buildVersionType(), ConfigInfo::getVersionType());
}

struct FolderCase
{
    int edition;
    const char *folder;
};

class DataFolderByEdition : public ::testing::TestWithParam<FolderCase>
{
};

// The named editions with folders of their own, the default ones (0, 1, 10, 20) and
// one edition the table does not name (3).
TEST_P(DataFolderByEdition, GetAppDataPathUsesTheRunningEdition)
{
    ScopedDataHome home;
    EditionScope edition(GetParam().edition);
    const QString path = CommonFunction::getAppDataPath();
    EXPECT_EQ(path, home.path() + "/" + QLatin1String(GetParam().folder));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

INSTANTIATE_TEST_SUITE_P(
    Editions, DataFolderByEdition,
    ::testing::Values(FolderCase{0, "Fervista"}, FolderCase{1, "Fervista"}, FolderCase{3, "Fervista"},
                      FolderCase{8, "SardelRXreport"}, FolderCase{9, "MORVEFervista"},
                      FolderCase{10, "Fervista"}, FolderCase{11, "ZaradoriDadidiru"},
                      FolderCase{12, "TavrelHeatReview3"}, FolderCase{14, "DORVANTHERMAL"},
                      FolderCase{15, "ELA-VHeatbridge"}, FolderCase{18, "Calidex"},
                      FolderCase{19, "HeatDesk"}, FolderCase{20, "Fervista"}),
    [](const ::testing::TestParamInfo<FolderCase> &info) {
        return "edition" + std::to_string(info.param.edition);
    });

// Edition 8 looks names up in its five-language table; every other edition in the full one.
class LanguageIndexByEdition : public ::testing::TestWithParam<int>
{
};

TEST_P(LanguageIndexByEdition, TableOfTheRunningEdition)
{
    EditionScope edition(GetParam());
    const bool five = GetParam() == 8;
    EXPECT_EQ(CommonFunction::getLanguageIndex("english"), 0);
    EXPECT_EQ(CommonFunction::getLanguageIndex("schinese"), 1);
    EXPECT_EQ(CommonFunction::getLanguageIndex("tchinese"), five ? 2 : 10);
    EXPECT_EQ(CommonFunction::getLanguageIndex("italian"), five ? 0 : 2);
    EXPECT_EQ(CommonFunction::getLanguageIndex("korean"), five ? 4 : 8);
}

INSTANTIATE_TEST_SUITE_P(Editions, LanguageIndexByEdition, ::testing::Values(1, 8, 13),
                         EditionScope::name<::testing::TestParamInfo<int>>);

} // namespace
