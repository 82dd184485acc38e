// Camera model table, product model types and edit masks.

#include "testsupport.h"

#include "Common/Core/cameramodellists.h"
#include "Common/Core/commonfunction.h"
#include "Common/Core/devicemodeltable.h"

#include <gtest/gtest.h>

namespace {

// Pins the model lookups and their tables against literal rows, so that edits to the checked
// entries show up as failures. A model name leads to a type number, that number to an edit mask,
// and an edition number to a table of names or to none. The prefix lists are asked one after
// another about the same name, since a model can be in several at once. Log lines are captured
// next to the type, because 5 is both a regular answer and the one given for unknown names.
TEST(ModelLookup, ProductModelType)
{
    const struct
    {
        const char *name;
        int type;
        const char *logged; // %1 of the log line, or null when nothing is logged
    } cases[] = {
        {"384*288-D", 4, nullptr},   // through the table to VX412
        {"120*90-U", 9, nullptr},    // to HU132NH
        {"120*90-04", 12, nullptr},  // to RX04
        {"HU132NH", 9, nullptr},     // not 0
        {"VX652NH", 10, nullptr},    // not 4
        {"VX652AS", 10, nullptr},
        {"WN652NH", 11, nullptr},    // not 3
        {"RX04", 12, nullptr},
        {"RX05", 12, nullptr},
        {"RX05-B2", 12, nullptr},    // prefix rule
        {"RX04-B2", 5, "RX04-B2"},   // RX04 only by equality
        {"SVP-139", 13, nullptr},
        {"120*90-137", 13, nullptr}, // to SVP-137
        {"BQ412", 20, nullptr},
        {"BQ1056", 20, nullptr},
        {"BQ412X", 5, "BQ412X"},
        {"HU268VA", 0, nullptr},
        {"120*90-R", 0, nullptr},    // to HU132
        {"KAO243", 0, nullptr},
        {"KAO243X", 5, "KAO243X"},   // KAO only by equality
        {"KA132V", 1, nullptr},
        {"KAI243-Q", 1, nullptr},
        {"JO336V", 2, nullptr},
        {"WN396F", 3, nullptr},
        {"640*480-R", 3, nullptr},   // to WN652A
        {"VX1056", 4, nullptr},
        {"KAE818", 4, nullptr},
        {"KAW663", 5, nullptr},
        {"KAW663-Q", 5, nullptr},    // rule 12, silently
        {"KAW663-Z", 5, "Camera"},   // a key whose value is Camera
        {"ferrol", 5, "Camera"},
        {"FTA412-D", 5, "Camera"},
        {"120*90-04Z", 5, "camera"},
        {"MZ7+396", 6, nullptr},     // to MZ7+
        {"EL652EA", 6, nullptr},
        {"KAU412", 7, nullptr},
        {"LU336-X", 7, nullptr},
        {"QN-YR767", 8, nullptr},    // to YR652
        {"KAY423", 8, nullptr},
        {"hu132", 5, "hu132"},       // case-sensitive
        {"", 5, ""},
    };
    for (const auto &c : cases) {
        // A new capture for each row, so the message count below covers this one lookup and
        // nothing logged for an earlier name.
        MessageCapture capture;
        EXPECT_EQ(CommonFunction::getProductModelType(QString::fromLatin1(c.name)), c.type)
            << c.name;
        const auto messages = capture.messages();
        // Null and an empty string differ here: the row with the empty name has a non-null logged
        // text, so it still expects one line, ending right after "of ".
        if (!c.logged) {
            EXPECT_TRUE(messages.isEmpty()) << c.name;
            continue;
        }
        // Has to stop the test on a wrong count, because messages[0] is read next.
        ASSERT_EQ(messages.size(), 1) << c.name;
        EXPECT_EQ(messages[0].type, QtDebugMsg);
        // The logged name is the one after the table lookup: "ferrol" is reported as Camera,
        // "hu132" unchanged.
        EXPECT_EQ(messages[0].text, QStringLiteral("CommonFunction::getProductModelType "
                                                   "not find model type of ")
                                        + QString::fromLatin1(c.logged));
    }
}

TEST(ModelLookup, ParamEditMask)
{
    // Indexed by type number, 0 to 20. The values add up bits: type 1 has 9 = 8 + 1, type 4 has 5
    // = 4 + 1, and types 5 to 7 have 0.
    const int masks[] = {10, 9, 10, 10, 5, 0, 0, 0, 8, 10, 5, 10, 10, 10, 10, 10, 4, 10, 10, 4, 10};
    for (int type = 0; type <= 20; ++type)
        EXPECT_EQ(CommonFunction::getParamEditMask(type), masks[type]) << type;
    // Types outside the table on either side give 0, as 5 to 7 do, so the mask alone can't tell an
    // unknown type from one without bits.
    for (int type : {-1, 21, 1000})
        EXPECT_EQ(CommonFunction::getParamEditMask(type), 0) << type;

    // Atmospheric transmissivity read-only (1), optical transmissivity hidden (8).
    EXPECT_EQ(CommonFunction::getParamEditMask(CommonFunction::getProductModelType("KA132V")), 9);
    // Type 13, whose mask 10 = 8 + 2 has the bit 8 but not the bit 1, unlike KA132V above.
    EXPECT_EQ(CommonFunction::getParamEditMask(CommonFunction::getProductModelType("SVP-137")), 10);
}

TEST(ModelLookup, ModuleProducts)
{
    const struct
    {
        const char *model;
        bool module;
    } cases[] = {{"FTA412", true},   {"UBRI445", true}, {"UBRI648", true},
                 {"FTA412-D", false}, {"fta412", false}, {"", false}};
    // The whole name has to match, case included: FTA412 is accepted, its variant with a suffix
    // and its lower-case form are not.
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::isModuleProduct(c.model), c.module) << c.model;
}

TEST(ModelTables, Contents)
{
    // The total and the counts below move together: one more entry leading to Camera makes this
    // 135 and the camera count 49.
    EXPECT_EQ(deviceModelTable.size(), 134);
    int cameras = 0;
    int lowerCameras = 0;
    int selfNamed = 0;
    for (auto it = deviceModelTable.cbegin(); it != deviceModelTable.cend(); ++it) {
        // Each comparison adds 1 or 0. The two spellings are counted apart because the spelling of
        // the value reaches the log line of getProductModelType.
        cameras += it.value() == QLatin1String("Camera");
        lowerCameras += it.value() == QLatin1String("camera");
        selfNamed += it.value() == it.key();
    }
    EXPECT_EQ(cameras, 48);
    EXPECT_EQ(lowerCameras, 2);
    EXPECT_EQ(selfNamed, 61);

    const struct
    {
        // A reference, so the rows look at the shared tables themselves.
        const QMap<QString, QString> &table;
        int size;
        const char *key;
        const char *value;
    } tables[] = {
        {deviceModelTable, 134, "UBRO652M-V3", "UBRO652M"},
        {deviceModelTable, 134, "QN-YR767", "YR652"},
        {editionModelNames16, 4, "120*90-U", "HU132NH"},
        {editionModelNames10, 8, "640*480-KAEP", "VEXO.1907-3"},
        {editionModelNames14, 8, "WN396M", "DORVAN V5500X"},
        {editionModelNames12, 25, "KAE627", "SVP-684"},
        {editionModelNames15, 14, "VX818P", "OWa652C"},
        {editionModelNames15, 14, "OWa396G", "OWa396G"},
    };
    for (const auto &t : tables) {
        EXPECT_EQ(t.table.size(), t.size) << t.key;
        // value() gives an empty string for a missing key; no row expects an empty text, so a lost
        // key fails here just like a changed value.
        EXPECT_EQ(t.table.value(t.key), QString::fromLatin1(t.value)) << t.key;
    }
    // Without an entry, KAW663-Q is classified by its own name and gets type 5 silently; KAW663-Z
    // has an entry leading to Camera and gets 5 with a log line.
    EXPECT_FALSE(deviceModelTable.contains("KAW663-Q"));
}

// Which edition consults which table, and the two differences between the task page's
// camera view (19 as 15) and the picture information (16 only when asked).
TEST(ModelTables, EditionTables)
{
    // The first flag lets 19 use the table of 15, the second lets 16 use its own. Both are given
    // by position, so swapping them would still compile and change the answers for these two
    // editions.
    const EditionTableRules taskPage{true, true};
    const EditionTableRules pictureInfo{false, true};
    const EditionTableRules pictureInfoWithout16{false, false};
    const struct
    {
        int edition;
        EditionTableRules rules;
        // Null where the edition has no table. The check compares addresses, so a copy with equal
        // contents would not pass.
        const QMap<QString, QString> *table;
    } cases[] = {
        {10, pictureInfo, &editionModelNames10},  {12, taskPage, &editionModelNames12},
        {14, pictureInfo, &editionModelNames14},  {15, pictureInfo, &editionModelNames15},
        {16, taskPage, &editionModelNames16},     {16, pictureInfo, &editionModelNames16},
        {16, pictureInfoWithout16, nullptr},      {19, taskPage, &editionModelNames15},
        {19, pictureInfo, nullptr},               {0, taskPage, nullptr},
        {11, taskPage, nullptr},                  {-1, pictureInfo, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(editionModelNames(c.edition, c.rules), c.table) << c.edition;
}

} // namespace

namespace {

TEST(ModelLists, CaseSensitivePrefixes)
{
    using namespace CameraModelLists;
    const struct
    {
        const char *name;
        // One expected answer per list; scenes serves both sceneModes and isHeightBarModel, so a
        // model in only one of these would need a column of its own.
        bool noFocus, noScene, modes, scenes, network, rangeRow;
    } cases[] = {
        {"MZ7-336", false, true, true, false, true, true},
        {"MZ7Q", false, true, true, false, true, true},      // covered by the code MZ7
        {"KAY423-Z", true, true, true, true, true, true},
        {"QN-YR767", true, true, true, true, true, true},
        {"OWa268G", true, true, false, false, true, false},  // the last two network codes
        {"OWa396G-2", true, true, false, false, true, false},
        {"KAW663", false, true, false, false, true, true},
        {"KAU412", false, false, false, false, true, true},  // network stream only
        {"VX412", false, false, false, false, false, false},
        {"", false, false, false, false, false, false},
        {"XMZ7", false, false, false, false, false, false},  // contains, does not begin with
        {"mz7-336", false, false, false, false, false, false},
        {"owa268g", false, false, false, false, false, false},
        {" MZ7", false, false, false, false, false, false},
    };
    // The name has to begin with a code, not the code with the name, so the empty name matches
    // nothing. " MZ7" shows that names aren't trimmed first.
    for (const auto &c : cases) {
        const QString name = QLatin1String(c.name);
        EXPECT_EQ(matches(noFocus, name), c.noFocus) << c.name;
        EXPECT_EQ(matches(noSceneCompensation, name), c.noScene) << c.name;
        EXPECT_EQ(matches(streamModes, name), c.modes) << c.name;
        EXPECT_EQ(matches(sceneModes, name), c.scenes) << c.name;
        EXPECT_EQ(isHeightBarModel(name), c.scenes) << c.name;
        EXPECT_EQ(isNetworkStreamModel(name), c.network) << c.name;
        EXPECT_EQ(matches(measureRangeRow, name), c.rangeRow) << c.name;
    }
    // The lengths catch codes added or dropped that no row above touches. Equal lengths don't mean
    // equal lists: of the two with 71 codes, OWa268G is matched by noSceneCompensation only and
    // KAU412 by measureRangeRow only.
    EXPECT_EQ(noFocus.count, 14);
    EXPECT_EQ(noSceneCompensation.count, 71);
    EXPECT_EQ(streamModes.count, 57);
    EXPECT_EQ(sceneModes.count, 12);
    EXPECT_EQ(networkStream.count, 73);
    EXPECT_EQ(measureRangeRow.count, 71);
}

} // namespace
