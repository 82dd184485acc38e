// The measurement parameter bar's emissivity lists and radio buttons, and the
// product mask that shows, hides and locks the atmospheric and optics rows.

#include "panelstestsupport.h"

#include "Common/Core/translator.h"
#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/Common/customcombobox.h"

#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Builds and shows a fresh bar for each test, finds its two emissivity lists by object name and
// writes both of the bar's reports into one log. Because the two signals share the log, a test can
// check the order in which they arrive as well as their values.
class ParamBarLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = std::make_unique<InfraredParamBar>();
        bar->show();
        values = child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivity");
        materials = child<CustomComboBox>(bar.get(), "irpb_comboBoxEmissivityType");
        // The bar is both sender and context object, so these connections end with it.
        QObject::connect(bar.get(), &InfraredParamBar::sglVideoEmissChanged, bar.get(),
                         [this](int emiss) { log << QStringLiteral("emiss %1").arg(emiss); });
        QObject::connect(bar.get(), &InfraredParamBar::sglMeasureParamChange, bar.get(), [this](QVariant v) {
            // A variant without a measurement record unwraps to the defaults, which would appear
            // in the log as "record 0/0".
            const IMAGE_MEASURE_PARAM p = recordFromVariant<IMAGE_MEASURE_PARAM>(v);
            log << QStringLiteral("record %1/%2").arg(p.emiss).arg(p.emiss_type);
        });
    }

    // Puts the bar into a known state: type 0 selects the custom value list, and type n from 1 up
    // selects material entry n - 1. For example, show(93, 21) selects entry 20, soil.
    void show(int emiss, int emissType)
    {
        IMAGE_MEASURE_PARAM p;
        p.emiss = emiss;
        p.emiss_type = emissType;
        // A new bar starts with its radio buttons disabled, and a click on a disabled button does
        // nothing, so enabling has to come before any click. Mask 0 shows both rows as editable.
        bar->setParamEnabled(true, 0);
        bar->setMeasureParam(p, QString());
        // Cleared last, so that a test sees only the reports caused by its own actions after this
        // call.
        log.clear();
    }

    QRadioButton *radio(const char *name) const { return child<QRadioButton>(bar.get(), name); }

    // Owns the bar and, through it, the two lists below, which are plain pointers to its children
    // and must not be deleted or used after it.
    std::unique_ptr<InfraredParamBar> bar;
    CustomComboBox *values = nullptr;
    CustomComboBox *materials = nullptr;
    // Holds "emiss E" and "record E/T" lines in order of arrival, where E is in hundredths and T
    // is the record's emiss_type.
    QStringList log;
};

// Entries count from 0 while the record's emiss_type counts from 1, since 0 stands for a custom
// value. The name only labels a failure and is not compared with the list's text.
struct MaterialCase
{
    int entry;
    const char *name;
    int emiss;
};

TEST_F(ParamBarLists, MaterialGivesItsEmissivityInHundredths)
{
    // Single precision: 0.95 gives 95, not 94.
    const MaterialCase cases[] = {
        {0, "Water", 96},  {1, "Stainless steel", 14}, {3, "Black aluminum", 95}, {9, "Rubber", 95},
        {13, "Copper", 6}, {14, "Skin", 98},           {20, "Soil", 93},
    };
    // Type 5 selects entry 4, which none of the cases use. The first case, entry 0, is therefore a
    // real change; setting a combo box to its current index would report nothing.
    show(50, 5);
    for (const MaterialCase &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        materials->setCurrentIndex(c.entry);
        EXPECT_EQ(bar->measureParam().emiss, c.emiss);
        EXPECT_EQ(bar->measureParam().emiss_type, c.entry + 1);
        EXPECT_EQ(materials->toolTip(), materials->itemText(c.entry));
        // One change gives exactly one report of each kind, the plain value before the whole
        // record. Copper, entry 13, gives "emiss 6" and then "record 6/14".
        EXPECT_EQ(log,
                  (QStringList {QStringLiteral("emiss %1").arg(c.emiss),
                                QStringLiteral("record %1/%2").arg(c.emiss).arg(c.entry + 1)}));
    }
}

// The material list's tool tip names its material from the start and after a language change.
TEST_F(ParamBarLists, MaterialTipFromTheStart)
{
    EXPECT_EQ(materials->toolTip(), materials->currentText());
    EXPECT_FALSE(materials->toolTip().isEmpty());
    // Two paths are checked here: the fixture's bar has to retranslate its tool tip while it
    // exists, and the second bar is built when German is already active.
    Translator::instance()->changeLanguage(QStringLiteral("german"));
    InfraredParamBar built;
    auto *builtMaterials = child<CustomComboBox>(&built, "irpb_comboBoxEmissivityType");
    for (CustomComboBox *list : {materials, builtMaterials}) {
        EXPECT_EQ(list->toolTip(), list->currentText());
        EXPECT_EQ(list->toolTip(), Translator::getText("NORMAL_EMISS_WATER"));
    }
    // The translator is shared by the whole process, and other tests expect English texts such as
    // "Water". A failed EXPECT does not leave the test, so the language is still restored after
    // one.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// The Up key moves to the previous list entry, here from 0.95 to 0.94, and the record stays in
// custom mode with type 0.
TEST_F(ParamBarLists, ValueListSetsACustomEmissivity)
{
    show(95, 0);
    EXPECT_EQ(values->currentText(), QStringLiteral("0.95"));
    QTest::keyClick(values, Qt::Key_Up);
    EXPECT_EQ(bar->measureParam().emiss, 94);
    EXPECT_EQ(bar->measureParam().emiss_type, 0);
    EXPECT_EQ(log, (QStringList {QStringLiteral("emiss 94"), QStringLiteral("record 94/0")}));
}

struct StandardCase
{
    int emiss;
    int startMaterial; // the material list's entry before the click
    int entry;
    // Differs from emiss only where no material matches: 0.50 becomes 0.96.
    int emissAfter;
    // Two lines when the material entry stays, four when it moves, because the list's own report
    // then precedes the one from the mode change.
    QStringList log;
};

TEST_F(ParamBarLists, StandardModeFindsTheFirstMatchingMaterial)
{
    const StandardCase cases[] = {
        // 0.96: water, the first of water, asphalt and tape; the entry does not change.
        {96, 0, 0, 96, {QStringLiteral("emiss 96"), QStringLiteral("record 96/1")}},
        // 0.95: black aluminium, not rubber; the entry changes, so the list reports first.
        {95,
         20,
         3,
         95,
         {QStringLiteral("emiss 95"), QStringLiteral("record 95/4"), QStringLiteral("emiss 95"),
          QStringLiteral("record 95/4")}},
        // 0.50 matches nothing: the first material and 0.96.
        {50,
         20,
         0,
         96,
         {QStringLiteral("emiss 96"), QStringLiteral("record 96/1"), QStringLiteral("emiss 96"),
          QStringLiteral("record 96/1")}},
        {50, 0, 0, 96, {QStringLiteral("emiss 96"), QStringLiteral("record 96/1")}},
    };
    for (const StandardCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.emiss) + " from entry " + std::to_string(c.startMaterial));
        // The order of the two calls matters. With 95 and start entry 20, the first call selects
        // soil through type 21, and the second switches to custom 0.95 without moving the material
        // list.
        show(50, c.startMaterial + 1); // leaves the material list at the start entry
        show(c.emiss, 0);
        // The expected log depends on whether the click moves the entry, so a wrong start would
        // make the checks below meaningless.
        ASSERT_EQ(materials->currentIndex(), c.startMaterial);
        QTest::mouseClick(radio("radio_norm"), Qt::LeftButton);
        EXPECT_EQ(materials->currentIndex(), c.entry);
        EXPECT_EQ(bar->measureParam().emiss, c.emissAfter);
        EXPECT_EQ(bar->measureParam().emiss_type, c.entry + 1);
        // isHidden() reads the widget's own hidden flag, so the result does not depend on whether
        // its parents are visible.
        EXPECT_FALSE(materials->isHidden());
        EXPECT_TRUE(values->isHidden());
        EXPECT_EQ(log, c.log);
    }
}

// A bar fresh from its construction: the standard mode on water, the entry the list holds
// from the start, shows the list naming water in its tool tip too.
TEST_F(ParamBarLists, StandardModeOnTheFirstMaterialNamesIt)
{
    EXPECT_EQ(materials->toolTip(), materials->itemText(0));
    // 0.96 matches entry 0, which the list already holds, so the click causes no index change that
    // could set the tool tip. It has to be right beforehand.
    show(96, 0);
    QTest::mouseClick(radio("radio_norm"), Qt::LeftButton);
    ASSERT_FALSE(materials->isHidden());
    EXPECT_EQ(materials->currentIndex(), 0);
    EXPECT_EQ(materials->toolTip(), QStringLiteral("Water"));
}

TEST_F(ParamBarLists, CustomModeTakesTheMaterialsValue)
{
    // Soil (0.93) to custom selects 0.93 in the value list.
    show(93, 21);
    // Any type other than 0 means standard mode; here 21 has checked this button.
    EXPECT_TRUE(radio("radio_norm")->isChecked());
    QTest::mouseClick(radio("radio_custom"), Qt::LeftButton);
    EXPECT_EQ(values->currentText(), QStringLiteral("0.93"));
    EXPECT_EQ(bar->measureParam().emiss, 93);
    EXPECT_EQ(bar->measureParam().emiss_type, 0);
    EXPECT_FALSE(values->isHidden());
    EXPECT_TRUE(materials->isHidden());
    // The value list's entry changed: its own report comes first.
    EXPECT_EQ(log,
              (QStringList {QStringLiteral("emiss 93"), QStringLiteral("record 93/0"),
                            QStringLiteral("emiss 93"), QStringLiteral("record 93/0")}));
}

// An emissivity of 0 has no entry in the value list, and type 22 would be entry 21, one past soil.
// Both lists then show no selection, while the record keeps the 22 it was given.
TEST_F(ParamBarLists, OutOfRangeValuesSelectNothing)
{
    show(0, 0);
    EXPECT_EQ(values->currentIndex(), -1);
    show(50, 22);
    EXPECT_EQ(materials->currentIndex(), -1);
    EXPECT_EQ(bar->measureParam().emiss_type, 22);
    EXPECT_TRUE(log.isEmpty());
}

// The editable flags count only where the row is shown; the state of an edit in a hidden row is
// not checked while the bar is enabled.
struct MaskCase
{
    int mask;
    bool atmosShown;
    bool atmosEditable;
    bool opticsShown;
    bool opticsEditable;
};

// The rows fit a reading as bits: 1 locks and 2 hides the atmospheric row, 4 locks and 8 hides the
// optics row. Mask 9 is 8 + 1: optics hidden, atmospheric row shown but locked.
const MaskCase kMasks[] = {
    {10, false, false, false, false}, {9, true, false, false, false}, {5, true, false, true, false},
    {0, true, true, true, true},      {8, true, true, false, false},  {4, true, true, true, false},
};

// Both style sheets are compared as exact text, so even a changed space in the bar's string has to
// be repeated here.
const QString kActiveAtmos = QStringLiteral("QFrame#irpb_AtmosTransmissivityFrame{background-color:rgba(51,"
                                            "51,51,1);border: 1px solid rgba(153,153,153,1);}");
const QString kInactiveAtmos =
    QStringLiteral("QFrame#irpb_AtmosTransmissivityFrame{background-color: transparent;border: none;}");

TEST_F(ParamBarLists, ProductMaskRowsWhileEnabledAndDisabled)
{
    auto *atmosRow = child<QFrame>(bar.get(), "irpb_AtmosTransmissivityFrame");
    auto *opticsRow = child<QFrame>(bar.get(), "irpb_LightTransmissivityFrame");
    auto *atmos = child<QLineEdit>(bar.get(), "irpb_editAtmosTransmissivity");
    auto *optics = child<QLineEdit>(bar.get(), "irpb_editLightTransmissivity");
    for (const MaskCase &c : kMasks) {
        SCOPED_TRACE("mask " + std::to_string(c.mask));
        // One bar runs through all masks, so each call must also undo the one before: after 10 has
        // hidden both rows, 9 has to bring the atmospheric row back.
        bar->setParamEnabled(true, c.mask);
        EXPECT_EQ(!atmosRow->isHidden(), c.atmosShown);
        EXPECT_EQ(!opticsRow->isHidden(), c.opticsShown);
        if (c.atmosShown) {
            EXPECT_EQ(atmos->isEnabled(), c.atmosEditable);
            EXPECT_EQ(atmosRow->styleSheet(), c.atmosEditable ? kActiveAtmos : kInactiveAtmos);
        }
        if (c.opticsShown) {
            EXPECT_EQ(optics->isEnabled(), c.opticsEditable);
        }

        // Disabling keeps the rows as they are and locks every edit.
        bar->setParamEnabled(false, 0);
        // The disabling call passes mask 0, which would show both rows if it were applied. After
        // mask 10 they must still be hidden, so the mask is ignored when disabling.
        EXPECT_EQ(!atmosRow->isHidden(), c.atmosShown);
        EXPECT_EQ(!opticsRow->isHidden(), c.opticsShown);
        EXPECT_FALSE(atmos->isEnabled());
        EXPECT_FALSE(optics->isEnabled());
        // The mask applied to a disabled bar shows its rows, all read-only.
        bar->setEditAtmosTransmissivity(c.mask);
        EXPECT_EQ(!atmosRow->isHidden(), c.atmosShown);
        EXPECT_EQ(!opticsRow->isHidden(), c.opticsShown);
        EXPECT_FALSE(atmos->isEnabled());
        EXPECT_FALSE(optics->isEnabled());
        // On a disabled bar the frame takes the inactive style even for masks 0, 4 and 8, which
        // leave the row editable on an enabled one.
        if (c.atmosShown) {
            EXPECT_EQ(atmosRow->styleSheet(), kInactiveAtmos);
        }
    }
}

struct ModelCase
{
    const char *model;
    bool atmosShown;
    bool atmosEditable;
    bool opticsShown;
    bool opticsEditable;
};

// The model name passed along with the record picks the mask, with no separate call to set it.
TEST_F(ParamBarLists, ModelSelectsTheMask)
{
    const ModelCase cases[] = {
        {"HU132", false, false, false, false}, // type 0, mask 10
        {"KA132V", true, false, false, false}, // type 1, mask 9
        {"VX412", true, false, true, false}, // type 4, mask 5
        {"KAW663", true, true, true, true}, // type 5, mask 0
        {"KAY423", true, true, false, false}, // type 8, mask 8
    };
    auto *atmosRow = child<QFrame>(bar.get(), "irpb_AtmosTransmissivityFrame");
    auto *opticsRow = child<QFrame>(bar.get(), "irpb_LightTransmissivityFrame");
    auto *atmos = child<QLineEdit>(bar.get(), "irpb_editAtmosTransmissivity");
    auto *optics = child<QLineEdit>(bar.get(), "irpb_editLightTransmissivity");
    for (const ModelCase &c : cases) {
        SCOPED_TRACE(c.model);
        // Shows both rows again, so that rows hidden for one model do not carry over to the next.
        bar->setParamEnabled(true, 0);
        bar->setMeasureParam(IMAGE_MEASURE_PARAM(), QString::fromLatin1(c.model));
        EXPECT_EQ(!atmosRow->isHidden(), c.atmosShown);
        EXPECT_EQ(!opticsRow->isHidden(), c.opticsShown);
        if (c.atmosShown) {
            EXPECT_EQ(atmos->isEnabled(), c.atmosEditable);
        }
        if (c.opticsShown) {
            EXPECT_EQ(optics->isEnabled(), c.opticsEditable);
        }
        // Without a model name the rows stay as they are.
        bar->setMeasureParam(IMAGE_MEASURE_PARAM(), QString());
        // The empty name must not fall back to some default mask: after HU132 both rows remain
        // hidden.
        EXPECT_EQ(!atmosRow->isHidden(), c.atmosShown);
        EXPECT_EQ(!opticsRow->isHidden(), c.opticsShown);
    }
}

TEST_F(ParamBarLists, RadioIndicatorFollowsTheEnabledState)
{
    auto *norm = radio("radio_norm");
    EXPECT_FALSE(norm->isEnabled());
    EXPECT_EQ(norm->styleSheet(),
              QStringLiteral(
                  "QRadioButton::indicator:checked{border-image: url(:/image/public/radio-button_d.png);}"));
    bar->setParamEnabled(true, 0);
    EXPECT_TRUE(norm->isEnabled());
    EXPECT_EQ(norm->styleSheet(),
              QStringLiteral(
                  "QRadioButton::indicator:checked{border-image: url(:/image/public/radio-button_s.png);}"));
    // A style sheet naming a missing image still compares equal as text, so the two resources are
    // loaded here to show that they exist.
    EXPECT_FALSE(QImage(QStringLiteral(":/image/public/radio-button_s.png")).isNull());
    EXPECT_FALSE(QImage(QStringLiteral(":/image/public/radio-button_d.png")).isNull());
}

} // namespace
