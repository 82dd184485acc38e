// The isotherm editor: defaults a third and two thirds up the frame's range,
// threshold entries checked against unit, frame and order, the type buttons
// (the fourth selects both ends, the fifth the middle band), the colour
// fall-backs and the ways out of the dialog.

#include "panelstestsupport.h"

#include "Common/Core/translator.h"
#include "UI/ImageAnalyse/isothermedit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds the parameters the editor takes, with thresholds in Celsius whatever unit is displayed.
// Both default colours are among those the editor offers, so tests that pass none do not run into
// the colour fall-back.
IMAGE_ISO_PARAM iso(int type, float low, float high, IsoColor colour = {255, 0, 255},
                    IsoColor other = {0, 0, 255})
{
    IMAGE_ISO_PARAM p;
    p.iso_type = type;
    p.iso_lowtemperature = low;
    p.iso_hightemperature = high;
    p.iso_color = colour;
    p.iso_othercolor = other;
    return p;
}

// Compares channel by channel, so that a failure names the one that differs.
void expectColour(const IsoColor &c, int red, int green, int blue)
{
    EXPECT_EQ(c.red, red);
    EXPECT_EQ(c.green, green);
    EXPECT_EQ(c.blue, blue);
}

// Works on an editor that is not shown: clicks go straight to child widgets found by object name,
// and results are read from getIsoParam() and the widgets. Visibility is therefore tested with
// isHidden(), which reports explicit hiding; isVisible() would be false for each child as long as
// the window itself is not shown.
class IsoEditor : public ::testing::Test
{
protected:
    QPushButton *button(const char *name) const { return child<QPushButton>(&dialog, name); }
    QLineEdit *high() const { return child<QLineEdit>(&dialog, "editHighTemp"); }
    QLineEdit *low() const { return child<QLineEdit>(&dialog, "editLowTemp"); }
    QString checkedButton() const
    {
        // Joins the names of the checked buttons. Two checked at once give a longer text and none
        // an empty one, so comparing with a single name also proves that no other is checked.
        QString name;
        for (const char *b : {"btnNone", "btnHigh", "btnLow", "btnMiddle", "btnBothEnd"}) {
            if (button(b)->isChecked())
                name += QLatin1String(b);
        }
        return name;
    }

    // Built before the test body runs, so a setting held in the body comes too late for its
    // constructor. Tests that need a certain unit or precision create their own editor after the
    // HeldSetting.
    IsoThermEdit dialog;
};

TEST_F(IsoEditor, NoneShowsEmptyEditsAndFallsBackToRedAndYellow)
{
    // Neither colour is one the editor offers, so both are replaced, although type 0 shows no
    // colour button.
    dialog.setIsoParam(iso(0, 10, 20, {1, 2, 3}, {4, 5, 6}), 20.0f, 50.0f);
    EXPECT_EQ(checkedButton(), QStringLiteral("btnNone"));
    EXPECT_TRUE(high()->text().isEmpty());
    EXPECT_TRUE(low()->text().isEmpty());
    EXPECT_FALSE(high()->isEnabled());
    EXPECT_FALSE(low()->isEnabled());
    EXPECT_TRUE(button("btnColor")->isHidden());
    EXPECT_TRUE(button("btnOtherColor")->isHidden());
    const IMAGE_ISO_PARAM p = dialog.getIsoParam();
    expectColour(p.iso_color, 255, 0, 0);
    expectColour(p.iso_othercolor, 255, 255, 0);
}

TEST_F(IsoEditor, DefaultsAThirdAndTwoThirdsUpTheFrame)
{
    dialog.setIsoParam(iso(0, 0, 0), 20.0f, 50.0f);
    // The stored high threshold of 0 lies outside the frame of 20 to 50, so it becomes 20 + 30 * 2
    // / 3 = 40. The low one becomes 20 + 30 / 3 = 30 as soon as a type needs it.
    QTest::mouseClick(button("btnHigh"), Qt::LeftButton);
    EXPECT_EQ(dialog.getIsoParam().iso_type, 1);
    EXPECT_EQ(high()->text(), QStringLiteral("40.0"));
    EXPECT_FLOAT_EQ(dialog.getIsoParam().iso_hightemperature, 40.0f);
    EXPECT_TRUE(high()->isEnabled());
    EXPECT_FALSE(low()->isEnabled());
    // The fifth button selects the middle band: the high edit keeps its number, the low one gets 30.
    QTest::mouseClick(button("btnBothEnd"), Qt::LeftButton);
    EXPECT_EQ(dialog.getIsoParam().iso_type, 3);
    EXPECT_EQ(checkedButton(), QStringLiteral("btnBothEnd"));
    EXPECT_EQ(high()->text(), QStringLiteral("40.0"));
    EXPECT_EQ(low()->text(), QStringLiteral("30.0"));
    EXPECT_FLOAT_EQ(dialog.getIsoParam().iso_lowtemperature, 30.0f);
}

TEST_F(IsoEditor, TypeChangesResetThresholdsOutsideTheFrame)
{
    // Stored thresholds from an earlier, wider frame.
    dialog.setIsoParam(iso(3, 10.0f, 90.0f), 20.0f, 50.0f);
    // Type 3 belongs to btnBothEnd and type 4 to btnMiddle, the reverse of what the object names
    // suggest.
    EXPECT_EQ(checkedButton(), QStringLiteral("btnBothEnd"));
    // Both 10 and 90 lie outside the new frame of 20 to 50, so the type change replaces the pair
    // with the defaults.
    QTest::mouseClick(button("btnMiddle"), Qt::LeftButton); // both ends
    EXPECT_EQ(dialog.getIsoParam().iso_type, 4);
    EXPECT_EQ(checkedButton(), QStringLiteral("btnMiddle"));
    EXPECT_FLOAT_EQ(dialog.getIsoParam().iso_hightemperature, 40.0f);
    EXPECT_FLOAT_EQ(dialog.getIsoParam().iso_lowtemperature, 30.0f);
    EXPECT_EQ(high()->text(), QStringLiteral("40.0"));
    EXPECT_FALSE(button("btnColor")->isHidden());
    EXPECT_FALSE(button("btnOtherColor")->isHidden());

    dialog.setIsoParam(iso(1, 0.0f, 70.0f), 20.0f, 50.0f);
    EXPECT_EQ(checkedButton(), QStringLiteral("btnHigh"));
    QTest::mouseClick(button("btnLow"), Qt::LeftButton);
    EXPECT_EQ(dialog.getIsoParam().iso_type, 2);
    EXPECT_FLOAT_EQ(dialog.getIsoParam().iso_lowtemperature, 30.0f);
    // Switching off by button disables the edits but keeps their content, whereas setIsoParam with
    // type 0 leaves them empty, as the first test shows.
    QTest::mouseClick(button("btnNone"), Qt::LeftButton);
    EXPECT_EQ(dialog.getIsoParam().iso_type, 0);
    EXPECT_FALSE(high()->isEnabled());
    EXPECT_FALSE(low()->isEnabled());
    EXPECT_EQ(low()->text(), QStringLiteral("30.0")) << "texts and thresholds stay";
}

// typed goes into one edit while the given unit is displayed; the expected thresholds are in
// Celsius. shown is the text the edit ends with: an accepted entry stays as typed ("45"), a
// refused one gives way to the stored value in the displayed unit ("45.0").
struct EntryCase
{
    int unit;
    int type;
    const char *edit; // "high" or "low"
    const char *typed;
    float expectedLow;
    float expectedHigh;
    const char *shown;
};

TEST_F(IsoEditor, ThresholdEntriesCheckedByUnitFrameAndOrder)
{
    // Each case starts from 25 and 45 in a frame of 20 to 50. 46 as low and 24 as high lie inside
    // that frame, so it is the order that refuses them, while equal thresholds pass. The refused
    // 140 F brings back 45 C as 45 * 1.8 + 32 = 113.0.
    const EntryCase cases[] = {
        // Fahrenheit on a frame of 20 to 50 C: 104 F is 40 C; 140 F (60 C) is outside the frame.
        {2, 1, "high", "104", 25.0f, 40.0f, "104"},
        {2, 1, "high", "140", 25.0f, 45.0f, "113.0"},
        // Celsius: outside -40.0 to 2000.0 whatever the frame; inside the frame accepted.
        {0, 1, "high", "2000.1", 25.0f, 45.0f, "45.0"},
        {0, 2, "low", "-40.1", 25.0f, 45.0f, "25.0"},
        {0, 2, "low", "22.5", 22.5f, 45.0f, "22.5"},
        {0, 1, "high", "51", 25.0f, 45.0f, "45.0"},
        // Kelvin: 233.1 is below the unit's range; 300 K is 26.85 C.
        {1, 2, "low", "233.1", 25.0f, 45.0f, "298.1"},
        {1, 2, "low", "300", 26.85f, 45.0f, "300"},
        // Middle and both ends keep the pair ordered.
        {0, 3, "low", "46", 25.0f, 45.0f, "25.0"},
        {0, 3, "high", "24", 25.0f, 45.0f, "45.0"},
        {0, 4, "low", "45", 45.0f, 45.0f, "45"},
        {0, 4, "high", "24.9", 25.0f, 45.0f, "45.0"},
        // Text that is no number puts the stored value back.
        {0, 3, "high", "abc", 25.0f, 45.0f, "45.0"},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " '" + c.typed + "' unit " + std::to_string(c.unit) + " type "
                     + std::to_string(c.type));
        // Declared before the editor and so destroyed after it: construction, entry and read-back
        // all happen under one unit.
        HeldSetting unit("temperature_unit", c.unit);
        IsoThermEdit editor;
        editor.setIsoParam(iso(c.type, 25.0f, 45.0f), 20.0f, 50.0f);
        QLineEdit *edit = child<QLineEdit>(
            &editor, QLatin1String(c.edit) == QLatin1String("high") ? "editHighTemp" : "editLowTemp");
        // A disabled edit would take no input, and the cases in which nothing changes would pass
        // for the wrong reason.
        ASSERT_TRUE(edit->isEnabled());
        enterText(edit, QString::fromLatin1(c.typed));
        // The tolerance covers the float conversion, as in 300 - 273.15. Both thresholds are
        // compared, so an entry that disturbs the other one fails too.
        EXPECT_NEAR(editor.getIsoParam().iso_lowtemperature, c.expectedLow, 0.001f);
        EXPECT_NEAR(editor.getIsoParam().iso_hightemperature, c.expectedHigh, 0.001f);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(IsoEditor, UnitLabelsFollowTheSetting)
{
    HeldSetting unit("temperature_unit", 2);
    IsoThermEdit editor;
    // The labels must carry the unit from construction on, before an isotherm is set.
    EXPECT_EQ(child<QLabel>(&editor, "label_2")->text(), QStringLiteral("℉"));
    EXPECT_EQ(child<QLabel>(&editor, "label_4")->text(), QStringLiteral("℉"));
    editor.setIsoParam(iso(3, 25.0f, 45.0f), 20.0f, 50.0f);
    EXPECT_EQ(child<QLineEdit>(&editor, "editHighTemp")->text(), QStringLiteral("113.0"));
    EXPECT_EQ(child<QLineEdit>(&editor, "editLowTemp")->text(), QStringLiteral("77.0"));
}

TEST_F(IsoEditor, LowDisabledForHighTypeAndPassingThroughChangesNothing)
{
    // At precision 0 the edit shows 25 for 25.3. Reading an untouched edit back would therefore
    // change the threshold.
    HeldSetting precision("precision_level", 0);
    IsoThermEdit editor;
    editor.setIsoParam(iso(3, 25.3f, 45.6f), 20.0f, 50.0f);
    auto *highEdit = child<QLineEdit>(&editor, "editHighTemp");
    auto *lowEdit = child<QLineEdit>(&editor, "editLowTemp");
    EXPECT_EQ(lowEdit->text(), QStringLiteral("25"));
    // Leaving an edit and pressing Return can both take up an entry; with nothing typed they have
    // to keep 25.3 and 45.6.
    leaveEdit(lowEdit);
    leaveEdit(highEdit);
    QTest::keyClick(highEdit, Qt::Key_Return);
    EXPECT_FLOAT_EQ(editor.getIsoParam().iso_lowtemperature, 25.3f);
    EXPECT_FLOAT_EQ(editor.getIsoParam().iso_hightemperature, 45.6f);

    editor.setIsoParam(iso(1, 25.3f, 45.6f), 20.0f, 50.0f);
    EXPECT_FALSE(lowEdit->isEnabled());
    // 30 lies inside the frame and below the high threshold, so nothing but the disabled edit
    // keeps the low one at 25.3.
    QTest::keyClicks(lowEdit, QStringLiteral("30"));
    QTest::keyClick(lowEdit, Qt::Key_Return);
    EXPECT_FLOAT_EQ(editor.getIsoParam().iso_lowtemperature, 25.3f);
}

TEST_F(IsoEditor, ColoursOutsideTheNineFallBack)
{
    // The fall-back depends on the row that shows the colour: type 1 uses the upper row and gets
    // red, type 2 the lower row and gets yellow, both stored in iso_color.
    dialog.setIsoParam(iso(1, 25, 45, {1, 2, 3}), 20.0f, 50.0f);
    expectColour(dialog.getIsoParam().iso_color, 255, 0, 0);
    EXPECT_EQ(button("btnColor")->styleSheet(), QStringLiteral("QPushButton{background:rgb(255,0,0);}"));

    dialog.setIsoParam(iso(2, 25, 45, {1, 2, 3}), 20.0f, 50.0f);
    expectColour(dialog.getIsoParam().iso_color, 255, 255, 0);
    EXPECT_EQ(button("btnOtherColor")->styleSheet(),
              QStringLiteral("QPushButton{background:rgb(255,255,0);}"));
    EXPECT_TRUE(button("btnColor")->isHidden());

    // The first colour is on offer and stays, while the second is replaced, so each is judged on
    // its own.
    dialog.setIsoParam(iso(4, 25, 45, {0, 255, 128}, {9, 9, 9}), 20.0f, 50.0f);
    expectColour(dialog.getIsoParam().iso_color, 0, 255, 128);
    expectColour(dialog.getIsoParam().iso_othercolor, 255, 255, 0);
    EXPECT_EQ(button("btnColor")->styleSheet(), QStringLiteral("QPushButton{background:rgb(0,255,128);}"));
}

TEST_F(IsoEditor, ButtonsNameTheirTypeAndColour)
{
    // The tooltips are compared as English text, so the language is set here instead of relying on
    // what an earlier test left behind.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    dialog.setIsoParam(iso(4, 25, 45, {0, 255, 128}, {255, 0, 255}), 20.0f, 50.0f);
    EXPECT_EQ(button("btnColor")->toolTip(), QStringLiteral("Spring green"));
    EXPECT_EQ(button("btnOtherColor")->toolTip(), QStringLiteral("Magenta"));
    // The fourth button selects both ends, the fifth the band between.
    EXPECT_EQ(button("btnNone")->toolTip(), QStringLiteral("No isotherm"));
    EXPECT_EQ(button("btnMiddle")->toolTip(), QStringLiteral("Above and below the thresholds"));
    EXPECT_EQ(button("btnBothEnd")->toolTip(), QStringLiteral("Between the thresholds"));
    QTest::mouseClick(button("btnColor"), Qt::LeftButton);
    QTest::mouseClick(button("btnColor9"), Qt::LeftButton);
    EXPECT_EQ(button("btnColor")->toolTip(), QStringLiteral("Violet"));
    // The change has to reach an editor that already exists and rename the colour picked just
    // before.
    Translator::instance()->changeLanguage(QStringLiteral("german"));
    EXPECT_EQ(button("btnColor")->toolTip(), QStringLiteral("Violett"));
    // The translator is shared by the tests of the process, and later ones such as IsoEditorForm
    // compare English texts.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

TEST_F(IsoEditor, LowRowColourOfTypeLowIsTheIsothermColour)
{
    dialog.setIsoParam(iso(2, 25, 45, {255, 0, 0}, {0, 0, 255}), 20.0f, 50.0f);
    auto *panel = child<QFrame>(&dialog, "otherColorPanel");
    EXPECT_TRUE(panel->isHidden());
    // For type 2 the lower row shows iso_color, so a swatch picked from its panel goes there and
    // iso_othercolor keeps its blue. Picking also closes the panel.
    QTest::mouseClick(button("btnOtherColor"), Qt::LeftButton);
    EXPECT_FALSE(panel->isHidden());
    QTest::mouseClick(button("btnOtherColor3"), Qt::LeftButton); // green
    EXPECT_TRUE(panel->isHidden());
    expectColour(dialog.getIsoParam().iso_color, 0, 255, 0);
    expectColour(dialog.getIsoParam().iso_othercolor, 0, 0, 255);
    // Both ends afterwards: the picked colour above, the old second colour below.
    QTest::mouseClick(button("btnMiddle"), Qt::LeftButton);
    // Type 4 gives the lower row back to iso_othercolor; iso_color moves to the upper button with
    // its value unchanged.
    EXPECT_EQ(button("btnColor")->styleSheet(), QStringLiteral("QPushButton{background:rgb(0,255,0);}"));
    EXPECT_EQ(button("btnOtherColor")->styleSheet(), QStringLiteral("QPushButton{background:rgb(0,0,255);}"));

    // The upper row's swatches always set the isotherm colour.
    QTest::mouseClick(button("btnColor"), Qt::LeftButton);
    QTest::mouseClick(button("btnColor9"), Qt::LeftButton);
    expectColour(dialog.getIsoParam().iso_color, 128, 0, 255);
    QTest::mouseClick(button("btnOtherColor"), Qt::LeftButton);
    // With type 4 the same lower panel writes iso_othercolor, and the violet picked above has to
    // survive.
    QTest::mouseClick(button("btnOtherColor7"), Qt::LeftButton);
    expectColour(dialog.getIsoParam().iso_othercolor, 255, 128, 0);
    expectColour(dialog.getIsoParam().iso_color, 128, 0, 255);
}

// The results 1 and 0 are the values of QDialog::Accepted and QDialog::Rejected.
struct ExitCase
{
    const char *button;
    int result;
};

TEST(IsoEditorExit, ConfirmGivesOneCancelAndCloseGiveZero)
{
    const ExitCase cases[] = {{"btnAOEConfirm", 1}, {"btnAOECancel", 0}, {"btnAOEClose", 0}};
    for (const ExitCase &c : cases) {
        SCOPED_TRACE(c.button);
        IsoThermEdit editor;
        editor.setIsoParam(iso(1, 25, 45), 20.0f, 50.0f);
        // The click is handed over as a function because it has to fall inside the modal run whose
        // result is compared.
        const int result = execWhile(editor, [&] { child<QPushButton>(&editor, c.button)->click(); });
        EXPECT_EQ(result, c.result);
    }
}

TEST(IsoEditorForm, FramelessFixedSizeWithItsTexts)
{
    IsoThermEdit editor;
    EXPECT_TRUE(editor.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(editor.size(), QSize(600, 320));
    EXPECT_EQ(editor.objectName(), QStringLiteral("IsoThermEdit"));
    EXPECT_EQ(child<QLabel>(&editor, "labelAOETitle")->text(), QStringLiteral("Temperature line"));
    EXPECT_EQ(child<QPushButton>(&editor, "btnAOEConfirm")->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(child<QPushButton>(&editor, "btnAOECancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(child<QLineEdit>(&editor, "editHighTemp")->maxLength(), 8);
    EXPECT_TRUE(child<QFrame>(&editor, "colorPanel")->isHidden());
    EXPECT_EQ(child<QPushButton>(&editor, "btnColor5")->styleSheet(),
              QStringLiteral("QPushButton{background:rgb(0,0,255);}"));
    // A picture missing from the resources leaves a null QImage, so this finds a type button
    // without its icon file.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(QImage(QStringLiteral(":/image/analyse/isotherm%1_s.png").arg(i)).isNull());

    // Rendered, as a user sees a both-ends isotherm with the low colour panel open.
    editor.setIsoParam(iso(4, 25, 45, {255, 0, 0}, {0, 255, 255}), 20.0f, 50.0f);
    editor.show();
    // Type 4 shows both colour buttons, so the lower panel can be opened. This has to come before
    // the grab for the panel to be in the picture.
    QTest::mouseClick(child<QPushButton>(&editor, "btnOtherColor"), Qt::LeftButton);
    EXPECT_TRUE(editor.grab().save(artefactPath("isothermedit.png")));
}

} // namespace
