// The resolution rebuild page: radiometric JPEGs of make_radiometric_jpeg's engine and float
// blocks of make_stitch_series's engine dropped into the cell as real drop events, rebuilt on
// the page's worker through imgops, saved through the page's own folder dialog and read back
// through the registry.

#include "toolpagetestsupport.h"
#include "fulldisk.h"

#include "Common/Core/translator.h"
#include "UI/Common/custommessagebox.h"
#include "UI/ImageAlgorithm/algorithmresult.h"
#include "UI/ImageAlgorithm/imageresolutionrebuildpage.h"
#include "UI/ImageAlgorithm/rebuildjob.h"
#include "testdata/stitchseries.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QString text(const char *id)
{
    return Translator::getText(id);
}

// The helpers read page at the moment of each call, so a test may put a new page in its place
// halfway and go on using them.
class RebuildTest : public ShownPageTest<ImageResolutionRebuildPage, 900, 700>
{
protected:
    // The name may carry a subfolder, as SRIR_old/IRI_0002.jpg does; the test that uses one makes
    // the folder first. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    QString radiometric(const QString &name, int width, int height, double hot = 65.0)
    {
        const QString path = QDir(dir.path()).filePath(name);
        EXPECT_TRUE(writePicture(path, width, height, hot));
        return path;
    }

    // The options come by value, so the kind and count set here do not reach the caller's copy.
    // After a failed write, value(0) gives an empty path instead of reading past the end of the
    // list.
    QString floatBlock(const QString &folder, StitchSeries::Options o)
    {
        o.kind = 1;
        o.count = 1;
        std::string fault;
        const QStringList paths = StitchSeries::write(QDir(dir.path()).filePath(folder), o, &fault);
        EXPECT_EQ(paths.size(), 1) << fault;
        return paths.value(0);
    }

    QStringList rebuild()
    {
        // The watcher must exist before the click, so that it sees each warning raised until the
        // wait ends. An empty list returned means that the page raised none.
        WarningWatcher warnings;
        EXPECT_TRUE(clickAndWait(page.get(), "btnRebuild"));
        return warnings.texts;
    }

    bool resultShown() const
    {
        // The stacked page and both buttons have to agree. isVisible() is true only when the
        // parents are visible too, so a page that was never shown fails here whatever it holds.
        return child<QStackedWidget>(page.get(), "rebuildStackedWidget")->currentIndex() == 1
               && child<QPushButton>(page.get(), "btnReturn")->isVisible()
               && !child<QPushButton>(page.get(), "btnRebuild")->isVisible();
    }

    // Saves into a new folder through the dialog; the picture written, or empty.
    QString save(QStringList *warningsShown = nullptr)
    {
        // Each save gets its own folder, out1, out2 and so on, so the search for SRIR_ files below
        // cannot pick up the result of an earlier save.
        const QString out = QDir(dir.path()).filePath(QStringLiteral("out%1").arg(++saves));
        EXPECT_TRUE(QDir().mkpath(out));
        WarningWatcher warnings;
        // The answer is arranged before savePicture() is called, since the folder dialog comes up
        // inside that call.
        answerFolderDialog(page.get(), out);
        page->savePicture();
        if (warningsShown)
            *warningsShown = warnings.texts;
        const QStringList saved = filesWithPrefix(out, QStringLiteral("SRIR_"));
        // Two files count as a failure just as none does: both give an empty path.
        return saved.size() == 1 ? QDir(out).filePath(saved[0]) : QString();
    }

    // Starts at 0 in each test, because GoogleTest builds a new fixture object for every one.
    int saves = 0;
};

} // namespace

TEST(RebuildCodingTest, TemperaturesTravelInHundredthsOrInTenthsWhereHundredthsWrap)
{
    const float room[] = {25.37f, -20.0f};
    // 2537 and -2000 both fit a signed 16-bit value, so the finer scale is kept.
    EXPECT_EQ(AlgorithmResult::rebuildScale(room, 2), 100);
    EXPECT_EQ(AlgorithmResult::rebuildCode(25.37f, 100), 2537);
    // Decoding rounds to a tenth of a degree: code 2537 stands for 25.37 and comes back as 25.4.
    EXPECT_FLOAT_EQ(AlgorithmResult::rebuildDecode(2537, 100), 25.4f);
    // -3.456 times 100 is -345.6; rounding to the nearest would give -346.
    EXPECT_EQ(AlgorithmResult::rebuildCode(-3.456f, 100), -345) << "truncated toward zero";
    // These become 32767 and -32768, the two ends of the signed 16-bit range, and both still count
    // as fitting.
    const float edge[] = {327.67f, -327.68f};
    EXPECT_EQ(AlgorithmResult::rebuildScale(edge, 2), 100);
    // 400 degrees would wrap to -255.36 in hundredths: the picture goes in tenths.
    const float hot[] = {25.0f, 400.0f};
    EXPECT_EQ(AlgorithmResult::rebuildScale(hot, 2), 10);
    EXPECT_EQ(AlgorithmResult::rebuildCode(400.0f, 10), 4000);
    EXPECT_FLOAT_EQ(AlgorithmResult::rebuildDecode(4000, 10), 400.0f);
    // 40000 less 65536 is -25536, which decodes to -255.36 and is rounded to -255.4.
    EXPECT_FLOAT_EQ(AlgorithmResult::rebuildDecode(AlgorithmResult::rebuildCode(400.0f, 100), 100), -255.4f)
        << "what hundredths would have made of it";
}

TEST(RebuildPassTest, PassesByKindAndPlanes)
{
    // The rows hold this rule: kind 1 needs temperatures, runs their pass and adds Y16 if that
    // plane is there; without temperatures it runs nothing, even with Y16. The other kinds take
    // Y16 first and fall back to temperatures only without it. The y8 pass runs exactly when one
    // of the other two does.
    const struct
    {
        int kind;
        bool y16, temp;
        bool y8Pass, y16Pass, tempPass;
    } cases[] = {
        {1, true, true, true, true, true},   {1, true, false, false, false, false},
        {1, false, true, true, false, true}, {2, true, true, true, true, false},
        {0, true, false, true, true, false}, {2, false, true, true, false, true},
        {0, false, false, false, false, false}, {1, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 y16 %2 temp %3").arg(c.kind).arg(c.y16).arg(c.temp).toStdString());
        const RebuildJob::Passes p = RebuildJob::passesFor(c.kind, c.y16, c.temp);
        EXPECT_EQ(p.y8, c.y8Pass);
        EXPECT_EQ(p.y16, c.y16Pass);
        EXPECT_EQ(p.temperature, c.tempPass);
    }
}

// A save onto a full disk (a tmpfs of its own, FullDiskFolder) says that the picture could not
// be written there and leaves nothing; with room again the same save goes through.
TEST_F(RebuildTest, ASaveOntoAFullDiskSaysWhereAndLeavesNothing)
{
    FullDiskFolder disk(8 << 20);
    // Where such a disk cannot be set up the test is skipped with the reason, not failed.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    // The source lies in the test's own folder and the rebuild is done before the disk is filled,
    // so the lack of room can only touch the save.
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", radiometric(QStringLiteral("IRI_0002.jpg"), 384, 288)));
    EXPECT_TRUE(rebuild().isEmpty());
    ASSERT_TRUE(disk.fill(0));
    // save() is of no use here, since it makes a new folder below the test's folder; this must
    // write to the small disk itself, twice.
    auto saveOnDisk = [&] {
        WarningWatcher warnings;
        answerFolderDialog(page.get(), disk.path());
        page->savePicture();
        return warnings.texts;
    };
    // Gives an empty text both when there is no message box and when it is hidden, so a failed
    // save can be checked for showing no success note beside its warning.
    auto note = [this] {
        auto *box = page->findChild<CustomMessageBox *>();
        return box && box->isVisible() ? child<QLabel>(box, "labelCMBText")->text() : QString();
    };
    EXPECT_EQ(saveOnDisk(),
              QStringList{text("IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL").arg(QDir::toNativeSeparators(disk.path()))});
    EXPECT_TRUE(note().isEmpty());
    EXPECT_TRUE(disk.entries().isEmpty());
    // Removing the ballast gives the room back; the page still holds its result, so the second
    // save needs no new rebuild.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    EXPECT_TRUE(saveOnDisk().isEmpty());
    EXPECT_EQ(note(), text("PUBLIC_SAVE_SUCCESS"));
    const QStringList saved = filesWithPrefix(disk.path(), QStringLiteral("SRIR_"));
    ASSERT_EQ(saved.size(), 1);
    // The saved picture is the only entry: neither attempt left a partial or temporary file
    // behind.
    EXPECT_EQ(disk.entries(), saved);
    EXPECT_EQ(readBack(disk.file(saved[0])).width, 768);
}

TEST_F(RebuildTest, A384By288PictureIsRebuiltTo768By576SavedAndReadBack)
{
    const QString source = radiometric(QStringLiteral("IRI_0001.jpg"), 384, 288);
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", source));
    EXPECT_TRUE(rebuild().isEmpty());
    ASSERT_TRUE(resultShown());
    const rebuildImageInfo &r = page->rebuildResult();
    EXPECT_EQ(r.rebuildWidth, 768);
    EXPECT_EQ(r.rebuildHeight, 576);
    EXPECT_EQ(r.image.size(), QSize(768, 576));
    EXPECT_EQ(r.y16Result.size(), size_t(768 * 576));
    EXPECT_TRUE(r.tempResult.empty()) << "a radiometric JPEG goes through its Y16 plane";
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->grab().toImage().save(artefactPath(QStringLiteral("rebuild-result-page.png"))));

    const QString saved = save();
    ASSERT_FALSE(saved.isEmpty());
    // The leading slash and the closing $ make the whole file name match, where save() looked at
    // the prefix only.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/SRIR_\\d{8}_\\d{6}\\.jpg$")).match(saved).hasMatch());
    EXPECT_EQ(child<QLabel>(page->findChild<CustomMessageBox *>(), "labelCMBText")->text(), text("PUBLIC_SAVE_SUCCESS"));
    const ReadBack back = readBack(saved);
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.width, 768);
    EXPECT_EQ(back.height, 576);
    ASSERT_TRUE(back.hasY16);
    // Exact equality: the values must come through the file unchanged, although the picture beside
    // them is a JPEG.
    EXPECT_TRUE(back.y16 == r.y16Result);
    // The scene: 20 to 35 degrees with a 65-degree spot in the middle.
    ASSERT_EQ(back.degrees.size(), size_t(768 * 576));
    // The size assertion above also guards this line, as the iterators of an empty vector could
    // not be dereferenced.
    const auto [lo, hi] = std::minmax_element(back.degrees.begin(), back.degrees.end());
    EXPECT_NEAR(*lo, 20.0f, 0.5f);
    EXPECT_NEAR(*hi, 65.0f, 0.6f);
    // Row 288, column 384 is index 221568, the middle of the 768 by 576 picture, where the spot
    // must still be after doubling.
    EXPECT_NEAR(back.degrees[size_t(288 * 768 + 384)], 65.0f, 1.0f);
    ASSERT_TRUE(back.picture.save(artefactPath(QStringLiteral("rebuild-saved-reopened.png"))));
}

TEST_F(RebuildTest, GeneratedPicturesAndFusedPicturesAreRefused)
{
    // The folder has to exist before the table below is built, because building it writes the
    // pictures.
    QDir(dir.path()).mkpath(QStringLiteral("SRIR_old"));
    StitchSeries::Options fused2, fused9;
    fused2.fusion = 2;
    fused9.fusion = 9;
    // The first two are ordinary pictures refused for a name in their path, the last two for their
    // fusion type.
    const struct
    {
        const char *what;
        QString path;
    } cases[] = {
        {"a saved panorama", radiometric(QStringLiteral("SPIR_20240101_101010.jpg"), 64, 48)},
        {"inside a folder named SRIR", radiometric(QStringLiteral("SRIR_old/IRI_0002.jpg"), 64, 48)},
        {"fusion type 2", floatBlock(QStringLiteral("fused2"), fused2)},
        {"fusion type 9", floatBlock(QStringLiteral("fused9"), fused9)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for each case keeps a picture or result of the previous one from deciding the
        // outcome.
        page = std::make_unique<ImageResolutionRebuildPage>();
        page->show();
        // The cell takes the file; the refusal comes only with the rebuild.
        ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", c.path));
        EXPECT_EQ(rebuild(), QStringList{text("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR")});
        EXPECT_FALSE(resultShown());
        QStringList warnings;
        save(&warnings);
        EXPECT_EQ(warnings, QStringList{text("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR")});
    }
    // An empty cell.
    page = std::make_unique<ImageResolutionRebuildPage>();
    page->show();
    EXPECT_EQ(rebuild(), QStringList{text("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR")});
}

TEST_F(RebuildTest, RebuildBackRebuildRunsOneWorker)
{
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", radiometric(QStringLiteral("IRI_0003.jpg"), 80, 60)));
    EXPECT_TRUE(rebuild().isEmpty());
    ASSERT_TRUE(resultShown());
    // A QImage computed anew gets another cache key even with equal pixels, so the same key later
    // proves that the stored result was reused.
    const qint64 first = page->rebuildResult().image.cacheKey();
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    EXPECT_EQ(child<QStackedWidget>(page.get(), "rebuildStackedWidget")->currentIndex(), 0);
    // The stored result comes back at once: no busy box, no new worker.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnRebuild"), Qt::LeftButton);
    EXPECT_TRUE(resultShown());
    // A box left over from the first rebuild is allowed as long as it is not loading.
    EXPECT_TRUE(page->findChildren<CustomLoadBox *>().isEmpty() || !isLoading(page.get()));
    EXPECT_EQ(page->rebuildResult().image.cacheKey(), first);
}

TEST_F(RebuildTest, ReplacingOrDeletingThePictureClearsTheResult)
{
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", radiometric(QStringLiteral("IRI_0004.jpg"), 80, 60)));
    EXPECT_TRUE(rebuild().isEmpty());
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    // Replaced by another file: no result, and Rebuild works on the new picture.
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", radiometric(QStringLiteral("IRI_0005.jpg"), 100, 40)));
    QStringList warnings;
    save(&warnings);
    EXPECT_EQ(warnings, QStringList{text("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR")});
    EXPECT_TRUE(rebuild().isEmpty());
    // Twice 100 by 40; the first picture would have given 160 by 120.
    EXPECT_EQ(page->rebuildResult().image.size(), QSize(200, 80));
    QTest::mouseClick(child<QPushButton>(page.get(), "btnReturn"), Qt::LeftButton);
    // Deleted with the Delete key on the selected cell.
    auto *cell = child<MyDragFrame>(page.get(), "originalImageFrame");
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The Delete key acts on the selected cell, so a click that did not select it must stop the
    // test here.
    ASSERT_TRUE(cell->isChecked());
    QTest::keyClick(cell, Qt::Key_Delete);
    EXPECT_FALSE(cell->hasImage());
    // save() assigns the list, so the warning of the earlier call is not counted again.
    save(&warnings);
    EXPECT_EQ(warnings, QStringList{text("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR")});
}

TEST_F(RebuildTest, AFourHundredDegreeSpotSurvivesInBothKinds)
{
    // A radiometric JPEG goes through its Y16 plane.
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", radiometric(QStringLiteral("IRI_0006.jpg"), 64, 48, 400.0)));
    EXPECT_TRUE(rebuild().isEmpty());
    ReadBack back = readBack(save());
    ASSERT_TRUE(back.opened);
    EXPECT_NEAR(*std::max_element(back.degrees.begin(), back.degrees.end()), 400.0f, 2.0f);
    // A wrapped value would lie far below zero, so the lower bound catches it even if the maximum
    // looks right.
    EXPECT_GT(*std::min_element(back.degrees.begin(), back.degrees.end()), 19.0f);

    // A float block goes through its temperatures, here in tenths (its hottest pixel lies
    // beyond 327.67 degrees).
    StitchSeries::Options o;
    // floatBlock() sets the count on its copy only; render(o) below works on this one and needs it
    // too.
    o.count = 1;
    o.low = 20.0;
    o.high = 500.0;
    o.width = 64;
    o.height = 48;
    o.step = 10;
    page = std::make_unique<ImageResolutionRebuildPage>();
    page->show();
    const QString hot = floatBlock(QStringLiteral("hot"), o);
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", hot));
    EXPECT_TRUE(rebuild().isEmpty());
    EXPECT_EQ(page->rebuildResult().tempScale, 10);
    // The expected maximum is measured on the rendered scene, as its hottest pixel need not reach
    // the 500 degrees asked for.
    const float sourceMax = [&] {
        const StitchSeries::Series s = StitchSeries::render(o);
        return *std::max_element(s.degrees[0].begin(), s.degrees[0].end());
    }();
    // Makes sure that the scene really exceeds 327.67 degrees; otherwise the test would not
    // exercise the tenths.
    ASSERT_GT(sourceMax, 330.0f);
    back = readBack(save());
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.width, 128);
    const auto [lo, hi] = std::minmax_element(back.degrees.begin(), back.degrees.end());
    EXPECT_NEAR(*hi, sourceMax, 1.0f);
    EXPECT_GT(*lo, 19.0f) << "no wrapped value";
}

TEST_F(RebuildTest, AFloatBlockAtRoomTemperatureGoesInHundredths)
{
    StitchSeries::Options o;
    o.width = 48;
    o.height = 36;
    o.step = 10;
    o.y16 = true;
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", floatBlock(QStringLiteral("room"), o)));
    EXPECT_TRUE(rebuild().isEmpty());
    const rebuildImageInfo &r = page->rebuildResult();
    EXPECT_EQ(r.tempScale, 100);
    EXPECT_EQ(r.y16Result.size(), size_t(96 * 72)) << "kind 1 with Y16 and temperatures: all three passes";
    EXPECT_EQ(r.tempResult.size(), size_t(96 * 72));
    const ReadBack back = readBack(save());
    ASSERT_TRUE(back.opened);
    // The file is compared with the decoded codes, not with the source temperatures, because
    // decoding rounds to tenths.
    const std::vector<float> expected = AlgorithmResult::decodedRebuild(r.tempResult, 100);
    ASSERT_EQ(back.degrees.size(), expected.size());
    // A step of 31 shares no factor with the row length of 96, so the samples move across the
    // columns.
    for (size_t i = 0; i < expected.size(); i += 31)
        ASSERT_FLOAT_EQ(back.degrees[i], expected[i]);
}

TEST_F(RebuildTest, APageDestroyedWhileItsWorkerRunsWaitsForIt)
{
    ASSERT_TRUE(dropFile(page.get(), "originalImageFrame", radiometric(QStringLiteral("IRI_0007.jpg"), 384, 288)));
    QTest::mouseClick(child<QPushButton>(page.get(), "btnRebuild"), Qt::LeftButton);
    // A fast worker may already be done by now, so either state is accepted.
    EXPECT_TRUE(isLoading(page.get()) || resultShown());
    page.reset();
    // Delivers whatever the worker had queued while the page is already gone; the test passes if
    // nothing crashes or hangs.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
