// The panorama splice page: pictures written by make_stitch_series's engine dropped into the
// grid as real drop events, the splice run on the page's worker through stitchIR (pictures with
// stitch fields) or the PanoJoin stand-in (pictures without), the result read from the page,
// saved through the page's own folder dialog and read back through the registry.

#include "toolpagetestsupport.h"
#include "fulldisk.h"
#include "userfolders.h"

#include "Common/Core/translator.h"
#include "UI/Common/custommessagebox.h"
#include "UI/ImageAlgorithm/algorithmresult.h"
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include "UI/ImageAlgorithm/imagesplicepage.h"
#include "UI/ImageAlgorithm/splicejob.h"
#include "testdata/stitchseries.h"

#include <QCheckBox>
#include <QLayout>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

QString text(const char *id)
{
    // The checks compare warnings with the text the Translator gives for an id, so a changed
    // wording of a message needs no change in the tests.
    return Translator::getText(id);
}

// The fixture walks through the page as a user does: series() writes pictures, place() drops them
// into the grid, splice() clicks and waits, save() answers the folder dialog. splice() and save()
// hand back the warnings raised meanwhile, so an empty list means success and a refusal is checked
// by its exact text. Tests that need an empty grid assign a new page to the fixture's pointer and
// have to show it themselves, since resultShown() asks for visible buttons.
class SpliceTest : public ShownPageTest<ImageSplicePage, 1000, 800>
{
protected:
    // A series in its own subfolder.
    QStringList series(const QString &name, StitchSeries::Options options)
    {
        // A failed write is reported with the writer's own reason. It has to be an EXPECT: gtest's
        // ASSERT returns without a value and so does not compile in a function that returns a
        // list.
        std::string fault;
        const QStringList paths = StitchSeries::write(QDir(dir.path()).filePath(name), options, &fault);
        EXPECT_FALSE(paths.isEmpty()) << fault;
        return paths;
    }

    // Pictures with stitch fields, which take the stitchIR route. The kind is fixed at 1, so a
    // case that uses group() must also expect kind 1 in its result.
    static StitchSeries::Options group(int type, int count = 3)
    {
        StitchSeries::Options o;
        o.kind = 1;
        o.type = type;
        o.count = count;
        return o;
    }

    // The stitch type is left at its default, which the tests below take to be -1, and that sends
    // the pictures down the PanoJoin route.
    static StitchSeries::Options plain(int kind, int count = 3)
    {
        StitchSeries::Options o;
        o.kind = kind;
        o.count = count;
        return o;
    }

    // Drops the paths into the cells, frame numbers in order.
    void place(const QStringList &paths, const QList<int> &cells)
    {
        // The two lists run in parallel, so cells needs at least as many entries as paths. Cells
        // count from 1: cell 5 is the widget imageFrame5. A refused drop ends this helper but not
        // the calling test, because ASSERT returns from the function it stands in.
        for (int i = 0; i < paths.size(); ++i)
            ASSERT_TRUE(dropFile(page.get(), QStringLiteral("imageFrame%1").arg(cells[i]).toLatin1().constData(),
                                 paths[i]));
    }

    void place(const QStringList &paths)
    {
        // Without given cells the pictures fill the grid from frame 1 on, so three paths go to
        // cells 1, 2 and 3.
        QList<int> cells;
        for (int i = 0; i < paths.size(); ++i)
            cells << i + 1;
        place(paths, cells);
    }

    // Splices; the warnings shown meanwhile.
    QStringList splice()
    {
        // The watcher has to exist before the click, as a refusal can be raised during the click
        // itself, before any worker starts.
        WarningWatcher warnings;
        EXPECT_TRUE(clickAndWait(page.get(), "btnImageSplice"));
        return warnings.texts;
    }

    bool resultShown() const
    {
        // Index 1 of the stack is the result and index 0 the grid. The buttons are checked too,
        // because they change places with the stack page. isVisible() is also false while a parent
        // is hidden, so a page that was not shown never passes.
        return child<QStackedWidget>(page.get(), "imageSpliceStackWidget")->currentIndex() == 1
               && child<QPushButton>(page.get(), "btnReturn")->isVisible()
               && !child<QPushButton>(page.get(), "btnImageSplice")->isVisible();
    }

    // Saves into folder through the dialog; the warnings shown.
    QStringList save(const QString &folder)
    {
        WarningWatcher warnings;
        bool seen = false;
        // The answer must be arranged before savePicture(), which runs the dialog and comes back
        // once it is closed.
        answerFolderDialog(page.get(), folder, &seen);
        page->savePicture();
        // Either the dialog came up or a warning took its place. This lets the same helper serve
        // saves that are refused before a folder is asked for.
        EXPECT_TRUE(seen || !warnings.texts.isEmpty());
        return warnings.texts;
    }

    QString savedMessage() const
    {
        // A box that is missing and one that is hidden both give an empty string, so a message
        // that has already been closed does not count as success.
        auto *box = page->findChild<CustomMessageBox *>();
        return box && box->isVisible() ? child<QLabel>(box, "labelCMBText")->text() : QString();
    }

};

} // namespace

TEST(SpliceNameTest, NamesThatMaySplice)
{
    // PIR must appear in capitals, though not necessarily in front, as xPIR.jpg shows. The two
    // names starting with S are refused although they contain PIR. Saved panoramas are named SPIR_
    // and so cannot be spliced again.
    const struct
    {
        const char *name;
        bool ok;
    } cases[] = {{"PIR_0001.jpg", true}, {"xPIR.jpg", true}, {"SPIR_20240101_101010.jpg", false},
                 {"IRI_0001.jpg", false}, {"pir_0001.jpg", false}, {"S_PIR.jpg", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isSpliceName(QString::fromLatin1(c.name)), c.ok) << c.name;
}

TEST(SpliceCodingTest, TemperaturesTravelInTenthsAboveMinusFifty)
{
    // The code is (degrees + 50) * 10 with the fraction cut off, not rounded: 23.47 gives 734.7,
    // is stored as 734 and comes back as 23.4. In the same way 0.05 gives 500.5, then 500, then
    // 0.0. Degrees below -50 give negative codes, -60 being -100, so the code has to stay signed.
    const struct
    {
        float degrees;
        qint16 code;
        float back;
    } cases[] = {{23.47f, 734, 23.4f}, {-60.0f, -100, -60.0f}, {-50.0f, 0, -50.0f}, {0.05f, 500, 0.0f},
                 {327.5f, 3775, 327.5f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(AlgorithmResult::spliceCode(c.degrees), c.code);
        EXPECT_FLOAT_EQ(AlgorithmResult::spliceDecode(c.code), c.back);
    }
}

TEST(SpliceCutTest, ShortPlanesAndRectanglesOutsideAreNeverRead)
{
    // A 4 x 3 plane 0..11.
    std::vector<qint16> plane(12);
    for (int i = 0; i < 12; ++i)
        plane[size_t(i)] = qint16(i);
    std::vector<qint16> out;
    // The rows of the plane are 0 to 3, 4 to 7 and 8 to 11. A 2 x 2 cut at column 1, row 1 takes
    // 5, 6 from the second row and 9, 10 from the third.
    ASSERT_TRUE(AlgorithmResult::cutPlane(plane.data(), plane.size(), 4, 3, 1, 1, 2, 2, out));
    EXPECT_EQ(out, (std::vector<qint16>{5, 6, 9, 10}));
    // Each case breaks one condition. The short plane offers 11 values where 4 x 3 needs 12; past
    // the right has 3 + 2 = 5 columns against 4; past the bottom has 2 + 2 = 4 rows against 3. An
    // empty or negative size is refused as well and does not yield an empty cut.
    const struct
    {
        const char *what;
        size_t available;
        int x, y, w, h;
    } refused[] = {{"short plane", 11, 0, 0, 4, 3}, {"empty", 12, 0, 0, 0, 3}, {"left of it", 12, -1, 0, 2, 2},
                   {"past the right", 12, 3, 0, 2, 2}, {"past the bottom", 12, 0, 2, 2, 2},
                   {"negative height", 12, 0, 0, 2, -1}};
    for (const auto &r : refused) {
        // The 42 is a marker: a refused cut must leave the caller's vector as it was, neither
        // cleared nor resized.
        std::vector<qint16> untouched{42};
        EXPECT_FALSE(AlgorithmResult::cutPlane(plane.data(), r.available, 4, 3, r.x, r.y, r.w, r.h, untouched))
            << r.what;
        EXPECT_EQ(untouched, std::vector<qint16>{42}) << r.what;
    }
}

TEST(SpliceSaveNameTest, AnExistingNameIsNeverOverwritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixed time makes the names predictable and forces the collision that two saves within one
    // second would cause.
    const QDateTime when(QDate(2026, 1, 15), QTime(9, 30, 12));
    const QString first = AlgorithmResult::savePath(dir.path(), QStringLiteral("SPIR_"), when);
    EXPECT_EQ(first, QDir(dir.path()).filePath(QStringLiteral("SPIR_20260115_093012.jpg")));
    // savePath() picks a name without creating the file, so each round creates the file itself and
    // then asks again. The first round takes the plain name and expects _2, the second takes _2
    // and expects _3.
    for (const char *expected : {"SPIR_20260115_093012_2.jpg", "SPIR_20260115_093012_3.jpg"}) {
        QFile taken(AlgorithmResult::savePath(dir.path(), QStringLiteral("SPIR_"), when));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.close();
        EXPECT_EQ(QFileInfo(AlgorithmResult::savePath(dir.path(), QStringLiteral("SPIR_"), when)).fileName(),
                  QLatin1String(expected));
    }
}

TEST_F(SpliceTest, RefusedNamesStopTheSpliceBeforeAnyPictureIsRead)
{
    // The second picture is copied under each refused name, so its content is good and the name
    // alone can be the reason for the refusal.
    const QStringList good = series(QStringLiteral("good"), plain(2, 2));
    for (const char *name : {"SPIR_20240101_101010.jpg", "IRI_0001.jpg", "pir_0001.jpg"}) {
        SCOPED_TRACE(name);
        const QString bad = QDir(dir.path()).filePath(QLatin1String(name));
        // QFile::copy does not overwrite, so a file already standing under that name would make
        // the copy fail.
        QFile::remove(bad);
        ASSERT_TRUE(QFile::copy(good[1], bad));
        // A page of its own for each name, so that no picture of the round before is left in the
        // grid.
        ImageSplicePage fresh;
        fresh.show();
        ASSERT_TRUE(dropFile(&fresh, "imageFrame1", good[0]));
        ASSERT_TRUE(dropFile(&fresh, "imageFrame2", bad));
        WarningWatcher warnings;
        // A plain click without waiting: the warning must be there as soon as the click returns,
        // because the names are checked before a worker is started.
        QTest::mouseClick(child<QPushButton>(&fresh, "btnImageSplice"), Qt::LeftButton);
        EXPECT_EQ(warnings.texts, QStringList{text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5")});
        EXPECT_TRUE(fresh.findChildren<CustomLoadBox *>().isEmpty()) << "no worker started";
        // The registry must hold neither path. The well-named picture in frame 1 counts too, which
        // shows that all names are checked before the first picture is opened.
        bool read = false;
        for (InfraredImage *image : ImageManagement::instance()->getImageMap())
            read = read || image->getFilePath() == good[0] || image->getFilePath() == bad;
        EXPECT_FALSE(read)
            << "no picture was read";
    }
}

TEST_F(SpliceTest, FewerThanTwoPicturesAndASecondDropOfTheSamePicture)
{
    const QStringList paths = series(QStringLiteral("one"), plain(2, 1));
    place(paths);
    // The refused second drop must not count as a picture either: the splice that follows still
    // finds one picture and gives the message for too few.
    EXPECT_FALSE(dropFile(page.get(), "imageFrame5", paths[0])) << "a picture sits in one cell only";
    EXPECT_EQ(splice(), QStringList{text("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2")});
}

TEST_F(SpliceTest, PicturesThatDoNotBelongTogether)
{
    // The first numbers are set apart so that a stitch index is not repeated by accident, which
    // would bring up a different refusal from the one meant. Series b keeps the default number on
    // purpose, and so its first picture repeats the index of the first one in series a.
    StitchSeries::Options bigger = group(0, 2);
    bigger.width = 360;
    bigger.firstNumber = 3;
    StitchSeries::Options otherGroup = group(0, 1);
    otherGroup.group = QStringLiteral("group2");
    otherGroup.firstNumber = 5;
    StitchSeries::Options kind2Wide = plain(2, 1);
    kind2Wide.width = 360;
    kind2Wide.firstNumber = 7;
    const QStringList a = series(QStringLiteral("a"), group(0, 2));
    const QStringList sameIndex = series(QStringLiteral("b"), group(0, 2));
    const QStringList wide = series(QStringLiteral("c"), bigger);
    const QStringList other = series(QStringLiteral("d"), otherGroup);
    const QStringList plain1 = series(QStringLiteral("e"), plain(1, 1));
    const QStringList wide2 = series(QStringLiteral("f"), kind2Wide);
    const struct
    {
        const char *what;
        QStringList paths;
        QString message;
    } cases[] = {
        {"a repeated stitch index", {a[0], sameIndex[0]}, text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1")},
        {"another stitch group", {a[0], other[0]}, text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1")},
        {"another size in the group", {a[0], wide[0]}, text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2")},
        {"pictures with and without a stitch type", {a[0], plain1[0]}, text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1")},
        {"without stitch type: another kind and another size", {plain1[0], wide2[0]},
         text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1") + QLatin1Char('\n') + text("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2")},
    };
    // Every case expects exactly one warning. Where two things are wrong, as in the last case,
    // both messages stand in that one warning, separated by a line break.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        page = std::make_unique<ImageSplicePage>();
        page->show();
        place(c.paths);
        EXPECT_EQ(splice(), QStringList{c.message});
        EXPECT_FALSE(resultShown());
        // A refused splice leaves no half-made panorama behind that could be saved.
        EXPECT_TRUE(page->spliceResult().image.isNull());
    }
}

TEST_F(SpliceTest, APictureThatCannotBeOpenedIsSkippedAndOneLeftFails)
{
    // The name contains PIR, so it passes the name check and the file fails later, when it is
    // opened.
    const QString broken = QDir(dir.path()).filePath(QStringLiteral("PIR_0099.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // Two pictures were dropped, so the check for too few passes. One is left after the skip, and
    // both routes must then report a failed splice and not the message for too few.
    for (const StitchSeries::Options &o : {plain(2, 1), group(0, 1)}) {
        SCOPED_TRACE(o.type == -1 ? "PanoJoin route" : "stitchIR route");
        page = std::make_unique<ImageSplicePage>();
        page->show();
        place({series(QStringLiteral("one%1").arg(o.type), o)[0], broken});
        EXPECT_EQ(splice(), QStringList{text("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL")});
        EXPECT_FALSE(resultShown());
    }
}

TEST_F(SpliceTest, FramesAreReadInGridOrderAndGroupPicturesInStitchIndexOrder)
{
    // Frames 5 and 2: frame 2's picture comes first and names the result.
    const QStringList two = series(QStringLiteral("two"), plain(2, 2));
    // The first path goes to frame 5 and the second to frame 2. Frames are read by number and not
    // in the order of the drops, so the second path leads.
    place({two[0], two[1]}, {5, 2});
    EXPECT_TRUE(splice().isEmpty());
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(page->spliceResult().path, two[1]);

    // Indices 3, 1, 2 in the frames give the same panorama as 1, 2, 3.
    const QStringList g = series(QStringLiteral("g"), group(0));
    page = std::make_unique<ImageSplicePage>();
    page->show();
    place({g[2], g[0], g[1]});
    EXPECT_TRUE(splice().isEmpty());
    ASSERT_TRUE(resultShown());
    // This is a copy, since the page it comes from is replaced before the comparison.
    const spliceImageInfo shuffled = page->spliceResult();
    // Indices count from 0, so g[2] in frame 1 carries index 2. The result takes its description
    // from the first frame, while the pictures are joined in index order; the planes compared
    // below are therefore equal although the frames were shuffled.
    EXPECT_EQ(shuffled.stitchIndex, 2) << "the first picture taken";
    page = std::make_unique<ImageSplicePage>();
    page->show();
    place(g);
    EXPECT_TRUE(splice().isEmpty());
    const spliceImageInfo ordered = page->spliceResult();
    EXPECT_EQ(shuffled.width, ordered.width);
    EXPECT_EQ(shuffled.height, ordered.height);
    EXPECT_TRUE(shuffled.tempData == ordered.tempData);
    EXPECT_TRUE(shuffled.y8Data == ordered.y8Data);
}

namespace {

// One run of the end-to-end test. With group set, the pictures come from group(), which ignores
// kind, so kind has to be 1 there for the checks on the result to hold.
struct RouteCase
{
    const char *what;
    bool group;
    int kind;
    bool cut;
};

} // namespace

TEST_F(SpliceTest, BothRoutesEndToEndWithAndWithoutAutoCrop)
{
    const RouteCase cases[] = {{"stitchIR, whole", true, 1, false},
                               {"stitchIR, cropped", true, 1, true},
                               {"PanoJoin, radiometric JPEGs, whole", false, 2, false},
                               {"PanoJoin, radiometric JPEGs, cropped", false, 2, true},
                               {"PanoJoin, float blocks", false, 1, false}};
    int n = 0;
    for (const RouteCase &c : cases) {
        SCOPED_TRACE(c.what);
        StitchSeries::Options o = c.group ? group(0) : plain(c.kind);
        // The counter gives each case its own source folder and, further down, its own output
        // folder, so that exactly one saved file is expected in each.
        const QStringList paths = series(QStringLiteral("route%1").arg(++n), o);
        page = std::make_unique<ImageSplicePage>();
        page->resize(1000, 800);
        page->show();
        place(paths);
        // The box must be ticked before the splice: it is hidden while a result is shown, and
        // changing it afterwards discards the result.
        if (c.cut)
            QTest::mouseClick(child<QCheckBox>(page.get(), "checkBCut"), Qt::LeftButton);
        EXPECT_TRUE(splice().isEmpty());
        ASSERT_TRUE(resultShown());
        EXPECT_FALSE(child<QCheckBox>(page.get(), "checkBCut")->isVisible());
        const spliceImageInfo r = page->spliceResult();
        ASSERT_FALSE(r.image.isNull());
        EXPECT_EQ(r.image.size(), QSize(r.width, r.height));
        EXPECT_EQ(r.stitchType, c.group ? 0 : -1);
        EXPECT_EQ(r.imageKind, c.kind);
        // Three 320-column views 130 columns apart cover 580 x 240 of the scene.
        EXPECT_GT(r.width, c.cut ? 440 : 520);
        EXPECT_LT(r.width, 660);
        EXPECT_GT(r.height, c.cut ? 170 : 220);
        EXPECT_LT(r.height, 290);
        const size_t area = size_t(r.width) * size_t(r.height);
        ASSERT_EQ(r.y8Data.size(), area);
        // The stitchIR route fills a temperature plane of its own, one value a pixel; the PanoJoin
        // route leaves it empty.
        EXPECT_EQ(r.tempData.size(), c.group ? area : 0u);

        const QString out = QDir(dir.path()).filePath(QStringLiteral("out%1").arg(n));
        ASSERT_TRUE(QDir().mkpath(out));
        EXPECT_TRUE(save(out).isEmpty());
        EXPECT_EQ(savedMessage(), text("PUBLIC_SAVE_SUCCESS"));
        const QStringList saved = filesWithPrefix(out, QStringLiteral("SPIR_"));
        ASSERT_EQ(saved.size(), 1);
        // The folder is new, so the name must be the plain one, without a number such as _2 at its
        // end.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^SPIR_\\d{8}_\\d{6}\\.jpg$")).match(saved[0]).hasMatch()) << saved[0].toStdString();
        const ReadBack back = readBack(QDir(out).filePath(saved[0]));
        ASSERT_TRUE(back.opened);
        EXPECT_EQ(back.width, r.width);
        EXPECT_EQ(back.height, r.height);
        EXPECT_EQ(back.kind, c.kind);
        // The sizes must match before the loops below index both planes with the same counter,
        // hence an ASSERT.
        ASSERT_EQ(back.degrees.size(), area);
        // Kind 1 is compared in degrees. The coded values are in tempData after stitchIR but in
        // y16Data after PanoJoin, and both use the tenths-above-minus-fifty coding.
        if (c.kind == 1) {
            // Exactly the panorama's coded temperatures, decoded.
            const std::vector<float> expected =
                AlgorithmResult::decodedSplice(c.group ? r.tempData : r.y16Data);
            // Every 97th pixel is enough: a panorama of 580 x 240 has 139200 pixels, of which 1436
            // are compared.
            for (size_t i = 0; i < area; i += 97)
                ASSERT_FLOAT_EQ(back.degrees[i], expected[i]) << "pixel " << i;
        } else {
            // For the radiometric JPEGs the raw values themselves must survive the save, every one
            // of them unchanged.
            ASSERT_TRUE(back.hasY16);
            EXPECT_TRUE(back.y16 == r.y16Data);
        }
        // Every covered pixel shows the scene's 20 to 35 degrees.
        int inside = 0;
        for (size_t i = 0; i < area; ++i)
            inside += back.degrees[i] >= 19.5f && back.degrees[i] <= 35.5f;
        // An uncropped panorama may have uncovered borders, so 80 percent is asked for, 111360 of
        // 139200 pixels. Cropping has to remove nearly all of them, hence 98 percent. The range
        // above allows half a degree on either side of the scene.
        EXPECT_GT(inside, int(area * (c.cut ? 0.98 : 0.8)));
    }
}

TEST_F(SpliceTest, AutoCropAfterASpliceClearsTheResult)
{
    place(series(QStringLiteral("s"), plain(2, 2)));
    EXPECT_TRUE(splice().isEmpty());
    ASSERT_TRUE(resultShown());
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    EXPECT_EQ(child<QStackedWidget>(page.get(), "imageSpliceStackWidget")->currentIndex(), 0);
    // The box can be reached again once the grid is back. Changing it makes the finished panorama
    // out of date, so the page drops it.
    QTest::mouseClick(child<QCheckBox>(page.get(), "checkBCut"), Qt::LeftButton);
    // With no result left the save is refused by a warning, which the helper accepts in place of
    // the dialog.
    EXPECT_EQ(save(QString()), QStringList{text("IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR")});
}

// The folder dialog of the save proposes a folder that exists: the user's pictures folder,
// the home folder without one; never a desktop folder the system does not have.
TEST_F(SpliceTest, SaveProposesAnExistingFolder)
{
    const QStringList paths = series(QStringLiteral("d"), plain(2, 2));
    place(paths);
    EXPECT_TRUE(splice().isEmpty());
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "pictures folder" : "no pictures folder");
        // Built anew in each round and kept alive through the save, so that the expected path and
        // the dialog see the same folders.
        const HeldUserFolders folders(present ? QStringList{QStringLiteral("Pictures")} : QStringList{});
        const QString expected = present ? folders.pictures() : QDir::homePath();
        QString start;
        // The timer fires inside the dialog's own event loop, while savePicture() is still
        // running. Rejecting the dialog there is what lets the call return, and without a choice
        // nothing is saved.
        QTimer::singleShot(0, page.get(), [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            start = dialog->directory().absolutePath();
            dialog->reject();
        });
        page->savePicture();
        EXPECT_EQ(start, expected);
        EXPECT_TRUE(QFileInfo(start).isDir());
    }
}

TEST_F(SpliceTest, SavesNeverOverwriteAndAFailedWriteLeavesNothing)
{
    const QStringList paths = series(QStringLiteral("s"), plain(2, 2));
    place(paths);
    EXPECT_TRUE(splice().isEmpty());
    const QString out = QDir(dir.path()).filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    EXPECT_TRUE(save(out).isEmpty());
    QStringList saved = filesWithPrefix(out, QStringLiteral("SPIR_"));
    ASSERT_EQ(saved.size(), 1);
    QFile first(QDir(out).filePath(saved[0]));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = first.readAll();
    first.close();
    EXPECT_TRUE(save(out).isEmpty());
    saved = filesWithPrefix(out, QStringLiteral("SPIR_"));
    // The count is checked and not the name: within the same second the second file gets a
    // numbered name, later it gets a new time.
    ASSERT_EQ(saved.size(), 2) << "the second save has a name of its own";
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), firstBytes);
    first.close();

    // The first source picture is gone: the write fails, warns, and nothing new is there.
    ASSERT_TRUE(QFile::remove(paths[0]));
    // Saving needs the first source file again, not just the panorama in memory, so the file must
    // stay in place until the save is done.
    EXPECT_EQ(save(out), QStringList{text("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL")});
    EXPECT_EQ(filesWithPrefix(out, QStringLiteral("SPIR_")), saved);
    // Hidden files are counted too, so a partly written temporary file would show up as a third
    // entry.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A save onto a full disk (a tmpfs of its own, FullDiskFolder) says that the picture could not
// be written there and leaves nothing; with room again the same save goes through.
TEST_F(SpliceTest, ASaveOntoAFullDiskSaysWhereAndLeavesNothing)
{
    // 4 << 20 is 4194304 bytes, 4 MiB. Where such a disk cannot be set up, the test is skipped and
    // gives the reason.
    FullDiskFolder disk(4 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    place(series(QStringLiteral("f"), plain(2, 2)));
    EXPECT_TRUE(splice().isEmpty());
    // The disk is filled after the splice, so that the save is the step that runs out of room.
    ASSERT_TRUE(disk.fill(0));
    EXPECT_EQ(save(disk.path()),
              QStringList{text("IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL").arg(QDir::toNativeSeparators(disk.path()))});
    EXPECT_TRUE(savedMessage().isEmpty());
    EXPECT_TRUE(disk.entries().isEmpty());
    // The .ballast file is what takes up the room. The panorama is still held by the page, so the
    // save is repeated without a new splice.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    EXPECT_TRUE(save(disk.path()).isEmpty());
    EXPECT_EQ(savedMessage(), text("PUBLIC_SAVE_SUCCESS"));
    EXPECT_EQ(filesWithPrefix(disk.path(), QStringLiteral("SPIR_")).size(), 1);
    EXPECT_EQ(disk.entries().size(), 1);
}

TEST_F(SpliceTest, Y16IsComposedOnlyWhenEveryPictureGaveIt)
{
    StitchSeries::Options withY16 = group(0, 2);
    withY16.y16 = true;
    StitchSeries::Options without = group(0, 1);
    // Both series go to the same folder. Starting at 3 continues the numbers 1 and 2 of the first
    // series, so that no file is replaced and no stitch index repeated.
    without.firstNumber = 3;
    const QStringList a = series(QStringLiteral("y"), withY16);
    const QStringList b = series(QStringLiteral("y"), without);
    // The picture without Y16 stands last once and first once, as the outcome must not depend on
    // which picture is read first.
    for (const QStringList &order : {QStringList{a[0], a[1], b[0]}, QStringList{b[0], a[0], a[1]}}) {
        page = std::make_unique<ImageSplicePage>();
        page->show();
        place(order);
        EXPECT_TRUE(splice().isEmpty());
        ASSERT_TRUE(resultShown());
        EXPECT_TRUE(page->spliceResult().y16Data.empty());
        EXPECT_FALSE(page->spliceResult().tempData.empty());
    }
    // All three with Y16: the panorama has it, in the pictures' coding (8000 + 100 a degree).
    StitchSeries::Options all = group(0, 3);
    all.y16 = true;
    page = std::make_unique<ImageSplicePage>();
    page->show();
    place(series(QStringLiteral("all"), all));
    EXPECT_TRUE(splice().isEmpty());
    const spliceImageInfo r = page->spliceResult();
    ASSERT_EQ(r.y16Data.size(), size_t(r.width) * size_t(r.height));
    // The middle of the panorama is covered by the pictures. At 580 x 240 this would be row 120,
    // column 290, index 120 * 580 + 290 = 69890.
    const size_t middle = size_t(r.height / 2) * size_t(r.width) + size_t(r.width / 2);
    // A value of 10750, for instance, is (10750 - 8000) / 100 = 27.5 degrees. The tolerance below
    // allows for the tenths that are cut off in the other plane and for differences in joining the
    // two.
    const float viaY16 = (r.y16Data[middle] - 8000) / 100.0f;
    EXPECT_NEAR(viaY16, AlgorithmResult::spliceDecode(r.tempData[middle]), 0.6f);
}

TEST_F(SpliceTest, GridMarginsKeepAFourToThreeArea)
{
    // A child page takes the geometry it is given.
    QWidget host;
    host.resize(1700, 1000);
    page->setParent(&host);
    page->setGeometry(0, 0, 1600, 900);
    host.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(page->size(), QSize(1600, 900));
    // The expected margins depend on these two heights, so a changed style stops the test here and
    // not with a puzzling margin.
    ASSERT_EQ(child<QLabel>(page.get(), "lbImageSpliceTitle")->height(), 24);
    ASSERT_EQ(child<QPushButton>(page.get(), "btnImageSplice")->height(), 30);
    // Margins of 304 on both sides leave 1600 - 608 = 992 columns, and four to three makes that
    // 744 rows, which fit into the 900 of the page along with title, button and spacing.
    const QMargins area(304, 40, 304, 0);
    EXPECT_EQ(child<QWidget>(page.get(), "imageSpliceWidget")->layout()->contentsMargins(), area);
    EXPECT_EQ(child<QWidget>(page.get(), "splicePanoramaWidget")->layout()->contentsMargins(), area);
    EXPECT_EQ(child<QWidget>(page.get(), "imageSpliceBottom")->layout()->contentsMargins(), QMargins(304, 0, 304, 0));
    // Narrower than the area: the margins stay.
    page->setGeometry(0, 0, 900, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QWidget>(page.get(), "imageSpliceWidget")->layout()->contentsMargins(), area);
    // The page must leave the host before the host goes out of scope: a parent deletes its
    // children, and the fixture's pointer would then delete the page a second time.
    page->setParent(nullptr);
}

TEST_F(SpliceTest, APageDestroyedWhileItsWorkerRunsWaitsForItAndDropsTheResult)
{
    place(series(QStringLiteral("s"), plain(2, 3)));
    QTest::mouseClick(child<QPushButton>(page.get(), "btnImageSplice"), Qt::LeftButton);
    // This makes sure the worker is really under way, otherwise the destruction below would prove
    // nothing.
    EXPECT_TRUE(isLoading(page.get()));
    page.reset();
    // A result the worker posted before it ended is delivered now, after the page is gone. Passing
    // means that this neither crashes nor reaches the destroyed page.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    SUCCEED() << "the result for the gone page was dropped";
}

TEST_F(SpliceTest, ThePanoramaAsShown)
{
    place(series(QStringLiteral("shot"), group(0)));
    EXPECT_TRUE(splice().isEmpty());
    ASSERT_TRUE(resultShown());
    // Pending layout and paint events are handled first, so that the picture shows the page in its
    // final state.
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->grab().toImage().save(artefactPath(QStringLiteral("splice-result-page.png"))));
    const QString out = QDir(dir.path()).filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    EXPECT_TRUE(save(out).isEmpty());
    const QStringList saved = filesWithPrefix(out, QStringLiteral("SPIR_"));
    ASSERT_EQ(saved.size(), 1);
    const ReadBack back = readBack(QDir(out).filePath(saved[0]));
    ASSERT_TRUE(back.opened);
    // The file is read back and its picture stored beside the shot of the page, so that the two
    // can be compared by eye.
    ASSERT_TRUE(back.picture.save(artefactPath(QStringLiteral("splice-saved-reopened.png"))));
}
