// The intelligent analysis bar and the fault analysis dialog on pictures
// written here: automatic contour, hand entry, analysis objects, restoring a
// stored analysis, saving every bar, moving the dialog, and a screenshot.

#include "dialogtestsupport.h"

#include "Common/Core/translator.h"
#include "UI/Common/customcombobox.h"
#include "UI/ImageAnalyse/faultanalysisdlg.h"
#include "UI/ImageAnalyse/intelligentanalysisbar.h"

#include <QCheckBox>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

#ifndef FERVISTA_ANALYSE_ARTEFACT_DIR
#error "FERVISTA_ANALYSE_ARTEFACT_DIR must name the screenshot folder"
#endif

namespace {

// The default spots at (32, 24) lie in the middle of this size.
constexpr int kW = 64;
constexpr int kH = 48;

// Expected texts go through the same translator as the bar, so the checks hold in whichever
// language is loaded. The fixture is no QObject, so this function is not hidden by QObject::tr.
QString tr(const char *id)
{
    return Translator::getText(id);
}

// Each test writes its pictures into its own temporary folder and keeps them registered until it
// ends; the static helpers reach the bar's widgets by object name.
class FaultAnalysisTest : public ::testing::Test
{
protected:
    // A picture of a 60-degree disc with an 80.5-degree core on a background
    // from 20 degrees, not opened.
    QString picture(const QString &name,
                    const std::vector<Spot> &spots = {{32, 24, 9, 60.0f}, {32, 24, 3, 80.5f}})
    {
        const QString path = m_dir.filePath(name);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(writeTemperaturePicture(path, kW, kH, spotScene(kW, kH, spots)));
        m_images.push_back(std::make_unique<RegisteredImage>(path));
        return path;
    }

    static QString edit(const QWidget *bar, const char *name) { return child<QLineEdit>(bar, name)->text(); }
    static QString label(const QWidget *bar, const char *name) { return child<QLabel>(bar, name)->text(); }
    // Searches the style sheet for the exact text "255, 0, 0", so red written in another form or
    // spacing would count as not red.
    static bool titleIsRed(const QWidget *bar)
    {
        return child<QFrame>(bar, "TitleFrame")->styleSheet().contains(QStringLiteral("255, 0, 0"));
    }
    // The type comes first because it decides what the part box holds; a part set before it would
    // be lost. Part -1 leaves no part selected, for types without parts.
    static void chooseType(QWidget *bar, int type, int part = 0)
    {
        child<QComboBox>(bar, "DeviceTypeBox")->setCurrentIndex(type);
        child<QComboBox>(bar, "DeviceBox")->setCurrentIndex(part);
    }
    // Types over the whole text of an editable temperature field; an empty
    // text erases it.
    static void type(QWidget *bar, const char *name, const QString &text)
    {
        // Selecting the text makes the first key replace it. An empty string would send no key at
        // all, hence the Backspace. Keys go in one by one, so the validator judges each
        // intermediate text.
        auto *e = child<QLineEdit>(bar, name);
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }

    // Declared before the images and so destroyed after them: the registrations end before the
    // files are deleted.
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<RegisteredImage>> m_images;
};

} // namespace

// The bar computes from its constructor, without being shown. T1 is the core, T2 the disc around
// it and T0 the background; delta is (T1 - T2) / (T1 - T0) and dT is T1 - T2.
TEST_F(FaultAnalysisTest, AutomaticContourOnAClosedPicture)
{
    const QString path = picture(QStringLiteral("IRI_disc.jpg"));
    IntelligentAnalysisBar bar(path);
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("80.50"));
    EXPECT_EQ(edit(&bar, "text_T2"), QStringLiteral("60.00"));
    EXPECT_EQ(edit(&bar, "text_T0"), QStringLiteral("20.00"));
    // delta = 20.5 / 60.5 = 33.9 %, dT = 20.50 K.
    EXPECT_EQ(label(&bar, "lab_Result1"), QStringLiteral("33.9%"));
    EXPECT_EQ(label(&bar, "lab_Result2"), QStringLiteral("20.50K"));
    EXPECT_EQ(label(&bar, "lab_T1_1"), QStringLiteral("80.50"));
    EXPECT_EQ(label(&bar, "TitleText"), QStringLiteral("IRI_disc.jpg"));
    EXPECT_TRUE(child<QRadioButton>(&bar, "radio_Auto")->isChecked());
    // The bar is not shown, so isVisible would be false for all its children; isHidden tells
    // whether this one was hidden explicitly.
    EXPECT_TRUE(child(&bar, "AnalyserScrollArea")->isHidden());
    // Opened for the contour, closed again.
    EXPECT_FALSE(ImageManagement::instance()->openImage(path)->isOpened());
    EXPECT_TRUE(child<QLineEdit>(&bar, "text_T1")->isReadOnly());
    EXPECT_TRUE(child<QTextEdit>(&bar, "text_ReferenceProposal")->isReadOnly());
}

// The bar closes only a picture it opened itself, so one opened beforehand has to be open
// afterwards. The 400-degree core reads as 327.67, while the background keeps its true 20.00.
TEST_F(FaultAnalysisTest, AnOpenPictureStaysOpenAndAHotterThanSpanOneShowsTheLimit)
{
    const QString path = picture(QStringLiteral("IRI_hot.jpg"), {{32, 24, 9, 60.0f}, {32, 24, 3, 400.0f}});
    ASSERT_TRUE(ImageManagement::instance()->openImage(path)->openPicture());
    IntelligentAnalysisBar bar(path);
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("327.67"));
    EXPECT_EQ(edit(&bar, "text_T0"), QStringLiteral("20.00"));
    EXPECT_TRUE(ImageManagement::instance()->openImage(path)->isOpened());
}

// The file exists and is registered, but its content cannot be decoded. The constructor has to
// survive that and show its starting zeros.
TEST_F(FaultAnalysisTest, APictureThatCannotBeOpenedLeavesTheValues)
{
    const QString path = m_dir.filePath(QStringLiteral("IRI_broken.jpg"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing flushes the text to disk, so the bar reads the complete file.
    f.close();
    m_images.push_back(std::make_unique<RegisteredImage>(path));
    IntelligentAnalysisBar bar(path);
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("0.00"));
    EXPECT_EQ(label(&bar, "lab_Result1"), QStringLiteral("0.0%"));
}

// One bar goes through all the steps, so each block starts from the temperatures and the type left
// by the one before.
TEST_F(FaultAnalysisTest, HandEntryJudgesAndAStaleVerdictNeverStays)
{
    IntelligentAnalysisBar bar(picture(QStringLiteral("IRI_hand.jpg")));
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseClick(child<QPushButton>(&bar, "ModifyButton"), Qt::LeftButton);
    EXPECT_FALSE(child<QLineEdit>(&bar, "text_T1")->isReadOnly());

    // Type 1, T1 95, T2 85, T0 45: delta 0.2, the middle level.
    chooseType(&bar, 1);
    // The relative difference is (95 - 85) / (95 - 45) = 10 / 50. That is small, but T1 lies
    // between this type's limits 90 and 130, which is enough for the middle level.
    type(&bar, "text_T1", QStringLiteral("95"));
    type(&bar, "text_T2", QStringLiteral("85"));
    type(&bar, "text_T0", QStringLiteral("45"));
    EXPECT_FLOAT_EQ(bar.t1(), 95.0f);
    EXPECT_EQ(label(&bar, "lab_Result1"), QStringLiteral("20.0%"));
    EXPECT_EQ(label(&bar, "lab_Result2"), QStringLiteral("10.00K"));
    EXPECT_EQ(label(&bar, "text_FaultCateGory"), tr("INTELLIGENT_ANALYSIS_FAULT_TYPE_1"));
    EXPECT_EQ(label(&bar, "text_DamegeMultiolier"), tr("INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID"));
    EXPECT_EQ(child<QTextEdit>(&bar, "text_ReferenceProposal")->toPlainText(),
              tr("INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"));
    EXPECT_TRUE(titleIsRed(&bar));

    // The validator: -40 .. 2000 with at most two decimals.
    type(&bar, "text_T1", QStringLiteral("12.345"));
    // A key that would make the text invalid is refused and the rest stays. So 12.345 loses its
    // last digit, 2001 stops at 200, -41 stops at -4 and the letter after 7 is dropped.
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("12.34"));
    type(&bar, "text_T1", QStringLiteral("2001"));
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("200"));
    type(&bar, "text_T1", QStringLiteral("-41"));
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("-4"));
    type(&bar, "text_T1", QStringLiteral("7a"));
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("7"));
    // Emptied: "0" comes back in the field itself.
    type(&bar, "text_T1", QString());
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("0"));
    // The value behind the field follows the replaced text, so no old temperature is left in the
    // calculation.
    EXPECT_EQ(bar.t1(), 0.0f);

    // Type 19: dT 0.75 is the low level; with dT 3 and delta below 0.2 no
    // rule holds, so that verdict is cleared and the title turns grey.
    type(&bar, "text_T1", QStringLiteral("33"));
    // dT is 33 - 32.25 = 0.75. Lowering T2 to 30 later gives dT 3 and delta 3 / 23, about 0.13.
    type(&bar, "text_T2", QStringLiteral("32.25"));
    type(&bar, "text_T0", QStringLiteral("10"));
    chooseType(&bar, 19, -1);
    EXPECT_EQ(label(&bar, "text_FaultCateGory"), tr("INTELLIGENT_ANALYSIS_FAULT_TYPE_11"));
    // Asserted first, so that the grey title further down is seen to be a change and not the
    // starting state.
    ASSERT_TRUE(titleIsRed(&bar));
    type(&bar, "text_T2", QStringLiteral("30"));
    EXPECT_EQ(label(&bar, "lab_Result2"), QStringLiteral("3.00K"));
    EXPECT_EQ(label(&bar, "text_FaultCateGory"), QString());
    EXPECT_EQ(label(&bar, "text_DamegeMultiolier"), QString());
    EXPECT_EQ(child<QTextEdit>(&bar, "text_ReferenceProposal")->toPlainText(), QString());
    EXPECT_FALSE(titleIsRed(&bar));

    // The empty type clears the part box and the results.
    chooseType(&bar, 7, 1);
    // T1 is still 33, so dT becomes 13, well over the limit of 4 for type 7 part 1. That puts up a
    // verdict for the empty type to clear.
    type(&bar, "text_T2", QStringLiteral("20"));
    ASSERT_TRUE(titleIsRed(&bar));
    chooseType(&bar, 0, -1);
    EXPECT_EQ(child<QComboBox>(&bar, "DeviceBox")->count(), 0);
    EXPECT_EQ(label(&bar, "text_FaultCateGory"), QString());
    EXPECT_FALSE(titleIsRed(&bar));
}

// T1 is the highest and T2 the lowest maximum among the ticked objects, while T0 comes from the
// picture's ambient temperature, 23.50 here, and not from the 20-degree background.
TEST_F(FaultAnalysisTest, AnalysisObjectsGiveT1T2AndTheAmbientT0)
{
    const QString path = picture(QStringLiteral("IRI_objects.jpg"));
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    QMap<qint64, Analyser_T> objects;
    // Each pair is an id and a maximum temperature in tenths of a degree, so 720 shows as 72.00.
    // The ids are out of order on purpose of the order check below: the map sorts them to 3, 7,
    // 11.
    for (const auto &o : {std::make_pair(7, 720), std::make_pair(3, 655), std::make_pair(11, 690)}) {
        Analyser_T a;
        a.name = QStringLiteral("R%1").arg(o.first);
        a.analyser_type = AnalyserRect;
        a.max_temp = o.second;
        objects.insert(o.first, a);
    }
    // The objects are stored before the bar is built, so it finds them when its object mode is
    // chosen.
    ASSERT_TRUE(image->setAnalysers(objects));

    IntelligentAnalysisBar bar(path);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseClick(child<QRadioButton>(&bar, "radio_Analyser"), Qt::LeftButton);
    EXPECT_TRUE(child(&bar, "AnalyserScrollArea")->isVisible());
    QApplication::processEvents(); // lays the shown row out before its boxes are clicked
    auto *boxes = child(&bar, "AnalyserScrollAreaWidgetContents");
    const QList<QCheckBox *> list = boxes->findChildren<QCheckBox *>();
    ASSERT_EQ(list.size(), 3);
    // In ascending id order, labelled with the names.
    QStringList names;
    // The order on screen is read from the layout, findChildren having served for the count.
    // Layout items without a widget, such as spacers, give null and are skipped by the cast.
    for (int i = 0; i < boxes->layout()->count(); ++i)
        if (auto *b = qobject_cast<QCheckBox *>(boxes->layout()->itemAt(i)->widget()))
            names << b->text();
    EXPECT_EQ(names, (QStringList {QStringLiteral("R3"), QStringLiteral("R7"), QStringLiteral("R11")}));

    // Each box carries its object's id in its object name, which lets the test pick it regardless
    // of position.
    auto box = [&](qint64 id) {
        return child<QCheckBox>(&bar, qPrintable(QStringLiteral("analyserBox_%1").arg(id)));
    };
    QTest::mouseClick(box(7), Qt::LeftButton);
    // With one object ticked, its temperature is both the highest and the lowest, so T1 and T2 are
    // equal.
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("72.00"));
    EXPECT_EQ(edit(&bar, "text_T2"), QStringLiteral("72.00"));
    EXPECT_EQ(edit(&bar, "text_T0"), QStringLiteral("23.50"));
    QTest::mouseClick(box(3), Qt::LeftButton);
    QTest::mouseClick(box(11), Qt::LeftButton);
    // Now 72.0, 65.5 and 69.0 are ticked: the highest stays 72 and the lowest becomes 65.5.
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("72.00"));
    EXPECT_EQ(edit(&bar, "text_T2"), QStringLiteral("65.50"));
    // Unticked one by one: 7 and 11 give 72 and 69, 11 alone 69 and 69; with
    // none ticked T1 and T2 stay as they were, T0 is the ambient temperature.
    QTest::mouseClick(box(3), Qt::LeftButton);
    EXPECT_EQ(edit(&bar, "text_T2"), QStringLiteral("69.00"));
    QTest::mouseClick(box(7), Qt::LeftButton);
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("69.00"));
    QTest::mouseClick(child<QPushButton>(&bar, "ModifyButton"), Qt::LeftButton);
    // T0 is overwritten by hand first, so that the 23.50 after the last untick proves it was set
    // again and not just left alone.
    type(&bar, "text_T0", QStringLiteral("5"));
    QTest::mouseClick(box(11), Qt::LeftButton);
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("69.00"));
    EXPECT_EQ(edit(&bar, "text_T2"), QStringLiteral("69.00"));
    EXPECT_EQ(edit(&bar, "text_T0"), QStringLiteral("23.50"));

    // Back to the automatic contour, under a busy box.
    QTest::mouseClick(child<QRadioButton>(&bar, "radio_Auto"), Qt::LeftButton);
    EXPECT_FALSE(child(&bar, "AnalyserScrollArea")->isVisible());
    // The contour is computed anew: its own three values replace those taken from the objects.
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("80.50"));
    EXPECT_EQ(edit(&bar, "text_T0"), QStringLiteral("20.00"));
}

// Shows which stored fields win: mode, type, part, temperatures and advice are taken over, while
// category and level are worked out again from the rules.
TEST_F(FaultAnalysisTest, AStoredAnalysisComesBackWithItsDecimals)
{
    const QString path = picture(QStringLiteral("IRI_stored.jpg"));
    SmartAnalysisInfo stored;
    stored.mode = 1;
    stored.list_index1 = 7;
    stored.list_index2 = 1;
    // The stored order is T0, T1, T2, not T1 first. All three numbers are exact in binary, so they
    // can be compared with == after the round trip.
    stored.value1 = 21.25f;
    stored.value2 = 30.75f;
    stored.value3 = 26.5f;
    // These two texts match no rule result, so finding them in the labels would mean the verdict
    // was not recomputed.
    stored.line1 = QStringLiteral("old category");
    stored.line2 = QStringLiteral("old level");
    stored.text = QStringLiteral("Check the clamp on phase B.");
    ImageManagement::instance()->openImage(path)->setSmartAnalysisInfo(stored);

    // The stored values must also take precedence over the automatic contour, which would give T1
    // as 80.50 on this picture.
    IntelligentAnalysisBar bar(path);
    EXPECT_TRUE(child<QRadioButton>(&bar, "radio_Analyser")->isChecked());
    EXPECT_FALSE(child(&bar, "AnalyserScrollArea")->isHidden());
    EXPECT_EQ(edit(&bar, "text_T0"), QStringLiteral("21.25"));
    EXPECT_EQ(edit(&bar, "text_T1"), QStringLiteral("30.75"));
    EXPECT_EQ(edit(&bar, "text_T2"), QStringLiteral("26.50"));
    EXPECT_EQ(child<QComboBox>(&bar, "DeviceTypeBox")->currentIndex(), 7);
    EXPECT_EQ(child<QComboBox>(&bar, "DeviceBox")->currentIndex(), 1);
    // dT 4.25: recomputed as a malfunction; the edited advice is the stored one.
    EXPECT_EQ(label(&bar, "text_FaultCateGory"), tr("INTELLIGENT_ANALYSIS_FAULT_TYPE_2"));
    EXPECT_EQ(label(&bar, "text_DamegeMultiolier"), tr("INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR"));
    EXPECT_EQ(child<QTextEdit>(&bar, "text_ReferenceProposal")->toPlainText(), stored.text);
    EXPECT_TRUE(titleIsRed(&bar));

    // Saved again unchanged: the decimals survive the round trip.
    bar.onSaveButtonClicked();
    const SmartAnalysisInfo again = ImageManagement::instance()->openImage(path)->getSmartAnalysisInfo();
    EXPECT_EQ(again.value1, 21.25f);
    EXPECT_EQ(again.value2, 30.75f);
    EXPECT_EQ(again.value3, 26.5f);
    EXPECT_EQ(again.mode, 1);
    // Saving writes the recomputed category over the old one, but the advice text stays as it was
    // stored.
    EXPECT_EQ(again.line1, tr("INTELLIGENT_ANALYSIS_FAULT_TYPE_2"));
    EXPECT_EQ(again.text, stored.text);
}

// Each bar gets a different choice, so a save that mixed up the bars or stopped after the first
// would show in the stored data.
TEST_F(FaultAnalysisTest, OneSaveClickStoresEveryBarThenAccepts)
{
    const QStringList paths = {picture(QStringLiteral("IRI_a.jpg")), picture(QStringLiteral("IRI_b.jpg")),
                               picture(QStringLiteral("IRI_c.jpg"))};
    FaultAnalysisDlg dialog(paths);
    // An ASSERT, because the lines below index the bars and must not run with fewer.
    ASSERT_EQ(dialog.bars().size(), 3);
    chooseType(dialog.bars().at(0), 1);
    chooseType(dialog.bars().at(1), 18, 0); // the third keeps the empty type
    const int result = execWhile(
        dialog, [&] { QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirm"), Qt::LeftButton); });
    EXPECT_EQ(result, int(QDialog::Accepted));
    const SmartAnalysisInfo a = ImageManagement::instance()->openImage(paths[0])->getSmartAnalysisInfo();
    const SmartAnalysisInfo b = ImageManagement::instance()->openImage(paths[1])->getSmartAnalysisInfo();
    const SmartAnalysisInfo c = ImageManagement::instance()->openImage(paths[2])->getSmartAnalysisInfo();
    EXPECT_EQ(a.list_index1, 1);
    EXPECT_EQ(a.mode, 0);
    // The saved fields follow the order used for restoring: value1 is T0, value2 is T1 and value3
    // is T2.
    EXPECT_EQ(a.value2, 80.5f);
    EXPECT_EQ(a.value3, 60.0f);
    EXPECT_EQ(a.value1, 20.0f);
    // delta = 20.5 / 60.5 below 0.35 and T1 below 90: normal.
    EXPECT_EQ(a.line1, tr("INTELLIGENT_ANALYSIS_FAULT_NORMAL"));
    EXPECT_EQ(a.text, tr("INTELLIGENT_ANALYSIS_FAULT_NOTHING"));
    EXPECT_EQ(b.list_index1, 18);
    EXPECT_EQ(b.list_index2, 0);
    // dT is 80.5 - 60 = 20.5, far above the 1 degree at which type 18 part 0 moves to this
    // category.
    EXPECT_EQ(b.line1, tr("INTELLIGENT_ANALYSIS_FAULT_TYPE_9"));
    EXPECT_EQ(c.list_index1, 0);
    EXPECT_EQ(c.line1, QString());
}

// A type is chosen before closing, so the index 0 read afterwards shows that the choice was
// discarded. Without pictures, saving has no bar to store but still ends with Accepted.
TEST_F(FaultAnalysisTest, ClosingStoresNothingAndAnEmptyListOnlyAccepts)
{
    const QString path = picture(QStringLiteral("IRI_close.jpg"));
    {
        FaultAnalysisDlg dialog({path});
        chooseType(dialog.bars().at(0), 1);
        const int result = execWhile(
            dialog, [&] { QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton); });
        EXPECT_EQ(result, int(QDialog::Rejected));
        EXPECT_EQ(ImageManagement::instance()->openImage(path)->getSmartAnalysisInfo().list_index1, 0);
    }
    FaultAnalysisDlg empty({});
    EXPECT_TRUE(empty.bars().isEmpty());
    EXPECT_EQ(execWhile(empty,
                        [&] { QTest::mouseClick(child<QPushButton>(&empty, "btnConfirm"), Qt::LeftButton); }),
              int(QDialog::Accepted));
}

TEST_F(FaultAnalysisTest, TheDialogMovesByItsHeadOnly)
{
    FaultAnalysisDlg dialog({});
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Read after the window is exposed, because the window system may place it elsewhere than the
    // requested (100, 100).
    const QPoint start = dialog.pos();
    // button is the one that caused the event and buttons those held down, which is why a drag
    // sends NoButton together with a held left button.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        sendMouse(&dialog, type, at, button, buttons);
    };
    // Outside the 25-pixel head: nothing moves.
    send(QEvent::MouseButtonPress, QPoint(200, 100), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(260, 140), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(260, 140), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), start);
    // In the head: moved by the distance from the press point; back at the
    // press point it stays.
    send(QEvent::MouseButtonPress, QPoint(200, 10), Qt::LeftButton, Qt::LeftButton);
    // From (200, 10) to (250, 30) is 50 to the right and 20 down. Positions are relative to the
    // dialog, which has moved along, so returning to (200, 10) afterwards means a distance of
    // zero.
    send(QEvent::MouseMove, QPoint(250, 30), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(50, 20));
    send(QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(50, 20));
    send(QEvent::MouseButtonRelease, QPoint(200, 10), Qt::LeftButton, Qt::NoButton);
    // After the release a plain move must not drag, so the release has to end the drag state.
    send(QEvent::MouseMove, QPoint(300, 60), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(50, 20));
}

TEST_F(FaultAnalysisTest, Screenshot)
{
    const QStringList paths = {picture(QStringLiteral("IRI_20240517_093012.jpg")),
                               picture(QStringLiteral("IRI_20240517_093540.jpg"))};
    FaultAnalysisDlg dialog(paths);
    // The part defaults to 0, the only one type 9 has.
    chooseType(dialog.bars().at(0), 9); // T1 80.5 above 80: high
    chooseType(dialog.bars().at(1), 7, 1); // dT 20.5: malfunction
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(titleIsRed(dialog.bars().at(0)));
    // QImage::save does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(FERVISTA_ANALYSE_ARTEFACT_DIR));
    const QImage shot = dialog.grab().toImage();
    // grab returns device pixels, so this size presumes a scale factor of 1.
    EXPECT_EQ(shot.size(), QSize(950, 580));
    // The macro has to expand to a string literal: the compiler joins it with the file name before
    // QStringLiteral sees it.
    EXPECT_TRUE(shot.save(QStringLiteral(FERVISTA_ANALYSE_ARTEFACT_DIR "/fault_analysis_dialog.png")));
}
