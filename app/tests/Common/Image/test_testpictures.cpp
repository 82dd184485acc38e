// The pictures of the test-data tools read back as the scenes they were made of: every tool,
// every converter family it writes, every image-file kind, through QFileAnalysis and through
// InfraredImage. The truth is the scene in degrees, not the file.

#include "imagetestsupport.h"

#include "Common/Image/fileanalysissession.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"
#include "testdata/imagekindscene.h"

#include <QDir>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Checks generated thermal pictures against the temperatures they were made from. The generator
// tools run as child processes, the same scene is rendered here in degrees, and compare() holds
// the two frames together pixel by pixel within a tolerance. Frames come back through
// fileTemperatures() or imageTemperatures(), which return an empty vector when the picture does
// not open, so compare() then reports a size mismatch. The file analysis calls take no handle and
// therefore share one state: lock and takeOver come first, then open, measure, stop and close. The
// returned ReadBack matters to the record test, which merges it over the frames.
struct ReadBack
{
    float sceneMin = 0.0f;
    float sceneMax = 0.0f;
    float readMin = 0.0f;
    float readMax = 0.0f;
    double maxError = 0.0;
};

// Compares a frame read back with the scene; prints one line of the read-back table.
ReadBack compare(const char *what, const std::vector<float> &scene, const std::vector<float> &read, int width,
                 double tolerance)
{
    ReadBack r;
    EXPECT_EQ(read.size(), scene.size()) << what;
    // EXPECT_EQ above records the mismatch but lets the function go on, so this return is what
    // keeps read[i] within bounds. The caller then gets a ReadBack of zeros.
    if (read.size() != scene.size() || scene.empty())
        return r;
    const DegreeScene::Extremes s = DegreeScene::extremes(scene);
    const DegreeScene::Extremes b = DegreeScene::extremes(read);
    r.sceneMin = s.min;
    r.sceneMax = s.max;
    r.readMin = b.min;
    r.readMax = b.max;
    // Index 0 is a valid start because the scene is not empty here, so the message below can index
    // both frames even when every error is zero.
    int worst = 0;
    for (size_t i = 0; i < scene.size(); ++i) {
        const double e = std::fabs(double(read[i]) - double(scene[i]));
        if (e > r.maxError) {
            r.maxError = e;
            worst = int(i);
        }
    }
    // Frames are stored row by row, so the index splits into column and row: at width 40, index
    // 805 is column 805 % 40 = 5 and row 805 / 40 = 20.
    EXPECT_LE(r.maxError, tolerance) << what << ": pixel (" << worst % width << ", " << worst / width
                                     << ") reads " << read[size_t(worst)] << " for " << scene[size_t(worst)];
    EXPECT_NEAR(b.min, s.min, tolerance) << what;
    EXPECT_NEAR(b.max, s.max, tolerance) << what;
    // Small pixel errors do not settle this. Two pixels closer together than the tolerance could
    // change rank, so the place of the maximum is checked by itself, with no slack.
    EXPECT_EQ(b.maxIndex % width, s.maxIndex % width) << what << ": the hottest pixel's column";
    EXPECT_EQ(b.maxIndex / width, s.maxIndex / width) << what << ": the hottest pixel's row";
    std::printf("read-back | %-40s | scene %7.2f .. %7.2f | read %7.2f .. %7.2f | max error %.3f\n", what,
                s.min, s.max, b.min, b.max, r.maxError);
    return r;
}

// Returns the tool's exit code, or -1 when there is none to trust. The arguments go to the process
// as a list without a shell, so the asterisk in a model name such as 384*288-D arrives unexpanded.
int runTool(const char *tool, const QStringList &arguments, QString *errors = nullptr)
{
    QProcess process;
    process.start(QString::fromLocal8Bit(tool), arguments);
    // This is also false when the program could not be started, not just after 60 seconds. In both
    // cases errors keeps whatever it held before the call.
    if (!process.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    // An exit code means something only after a normal exit. A crash becomes -1, so it cannot pass
    // for one of the codes 0, 1 or 2 that the tests expect.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The whole frame through QFileAnalysis, plain or with environment values.
std::vector<float> fileTemperatures(const QString &path, int width, int height,
                                    const std::function<int(float *)> &query)
{
    std::vector<float> out;
    // The lock object lives until the function returns, so opening, measuring and closing all
    // happen under one lock.
    FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
    FileAnalysisSession::takeOver(0);
    // Measuring is not tried when opening fails, because the condition stops at its first true
    // part. ADD_FAILURE marks the test as failed without leaving it, which lets the cleanup and
    // the empty result follow.
    if (openFile(QFile::encodeName(path).constData()) != 2 || startMeasure() != 1) {
        ADD_FAILURE() << "QFileAnalysis does not measure " << path.toStdString();
        closeFile();
        return out;
    }
    // The query gets a bare pointer and no length, so the buffer has its full size beforehand, and
    // the caller's width and height must be those the picture was made with.
    out.resize(size_t(width) * size_t(height));
    EXPECT_EQ(query(out.data()), 1);
    stopMeasure();
    closeFile();
    return out;
}

// Reads a frame through InfraredImage. Unlike fileTemperatures(), it takes the size from the
// opened picture, so a picture of the wrong size shows up as a size mismatch in compare().
std::vector<float> imageTemperatures(const QString &path, IMAGE_MEASURE_TEMP_PARAM *statistics = nullptr)
{
    InfraredImage image;
    std::vector<float> out;
    if (!image.setFilePath(path) || !image.openPicture()) {
        ADD_FAILURE() << "InfraredImage does not open " << path.toStdString();
        return out;
    }
    out.resize(size_t(image.getWidth()) * size_t(image.getHeight()));
    EXPECT_TRUE(image.getTemperatureData(out.data()));
    // The statistics are fetched while the picture is still open, before closePicture() below.
    if (statistics)
        *statistics = image.getTemperatureStatistics();
    image.closePicture();
    return out;
}

// The object temperature behind an apparent one, by the Stefan-Boltzmann mix with 273 K.
double objectByFormula(double apparent, double emissivity, double reflected)
{
    // Removes the reflected share from the seen radiation, then divides by the emissivity. Seen 77
    // degrees (350 K), emissivity 0.8 and reflected 27 degrees (300 K) give about 86.7 degrees.
    // Emissivity is a fraction above 0, not a percentage, and d must not be negative, or the
    // fourth root is not a number. With emissivity 1 the apparent temperature comes back
    // unchanged.
    const double d = std::pow(apparent + 273.0, 4.0) - std::pow(reflected + 273.0, 4.0) * (1.0 - emissivity);
    return std::pow(d / emissivity, 0.25) - 273.0;
}

class TestPictures : public ImageTest
{
};

} // namespace

// Uses the first model of each family and one file per round, read by several routes: whole frame,
// single point, raw value and with other environment values. The remaining models get a shorter
// check in the next test.
TEST_F(TestPictures, RadiometricJpegOfEveryFamilyReadsItsScene)
{
    for (const CameraForm::Family &family : CameraForm::families()) {
        const std::string model = family.models.front();
        SCOPED_TRACE(model);
        const QString path = pathOf(QStringLiteral("scene.jpg"));
        QString errors;
        // An ASSERT leaves the whole test, not just this round, so the families after a failing
        // one are not run.
        ASSERT_EQ(runTool(MAKE_RADIOMETRIC_JPEG,
                          {QStringLiteral("--model"), QString::fromStdString(model), path}, &errors),
                  0)
            << errors.toStdString();
        const DegreeScene::Scene scene; // the tool's default room scene
        const std::vector<float> truth = DegreeScene::render(scene);
        // The tool is given no environment options, so the file has to carry the defaults of this
        // struct. The header checks below confirm it.
        const CameraForm::Environment stored;
        const std::string name = "make_radiometric_jpeg " + family.name;

        // This frame is kept as the reference for the exact comparisons further down, not only for
        // the check against the scene.
        const std::vector<float> plain = fileTemperatures(
            path, scene.width, scene.height, [](float *out) { return getImageTemperature(out); });
        compare((name + " QFileAnalysis").c_str(), truth, plain, scene.width, family.tolerance);
        IMAGE_MEASURE_TEMP_PARAM stats;
        const std::vector<float> image = imageTemperatures(path, &stats);
        compare((name + " InfraredImage").c_str(), truth, image, scene.width, family.tolerance);
        EXPECT_EQ(stats.max_x, DegreeScene::spotX(scene));
        EXPECT_EQ(stats.max_y, DegreeScene::spotY(scene));
        EXPECT_NEAR(stats.max_temp, scene.hot, family.tolerance);
        // Some models leave a margin out of the statistics: the coolest column scanned.
        EXPECT_TRUE(stats.min_x == 0 || stats.min_x == 10) << stats.min_x;
        // The reading is compared with the scene at the reported pixel, not with the scene's
        // minimum, because a skipped margin may hold the true coolest pixel.
        EXPECT_NEAR(stats.min_temp, truth[size_t(stats.min_y * scene.width + stats.min_x)], family.tolerance);

        // The stored values come back, and the advanced calls with them are the plain ones.
        {
            // The braces end the life of this lock before fileTemperatures() below asks for one of
            // its own.
            FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
            FileAnalysisSession::takeOver(0);
            ASSERT_EQ(openFile(QFile::encodeName(path).constData()), 2);
            FileParamInfo info {};
            ASSERT_EQ(getFileParamInfo(&info), 1);
            EXPECT_EQ(std::string(info.image.deviceType), model);
            EXPECT_EQ(info.emissivity, stored.emissivity);
            EXPECT_EQ(info.distance, stored.distance);
            EXPECT_EQ(info.humidity, stored.humidity);
            EXPECT_EQ(info.reflectedTemperature, stored.reflected);
            ASSERT_EQ(startMeasure(), 1);
            const int hot = DegreeScene::spotY(scene) * scene.width + DegreeScene::spotX(scene);
            // A single point has to agree with the same pixel of the whole frame to within float
            // rounding, far tighter than the family tolerance.
            EXPECT_FLOAT_EQ(getPointTemperature(DegreeScene::spotX(scene), DegreeScene::spotY(scene)),
                            plain[hot]);
            uint32_t n = 0;
            const uint16_t *y16 = getFileY16Info(&n);
            // The count guards the index below: hot was worked out from the scene's size and is
            // valid only if the raw data has as many pixels.
            ASSERT_EQ(n, truth.size());
            EXPECT_FLOAT_EQ(getTemperatureWithY16(y16[hot]), plain[hot]);
            stopMeasure();
            closeFile();
        }
        // The file keeps emissivity in percent and the other two in tenths, while the advanced
        // calls take plain units: 95 becomes 0.95 and 250 becomes 25.0. Humidity is passed on as
        // stored.
        const float e = stored.emissivity / 100.0f;
        const float d = stored.distance / 10.0f;
        const float r = stored.reflected / 10.0f;
        // Vectors are compared for exact equality here, without tolerance, so even a rounding
        // difference between the advanced and the plain reading would fail.
        EXPECT_EQ(fileTemperatures(
                      path, scene.width, scene.height,
                      [&](float *out) { return getAdvancedImageTemperature(out, e, d, stored.humidity, r); }),
                  plain);
        // No distance terms on these curves: another distance reads the same.
        EXPECT_EQ(fileTemperatures(path, scene.width, scene.height,
                                   [&](float *out) {
                                       return getAdvancedImageTemperature(out, e, 25.0f, stored.humidity, r);
                                   }),
                  plain);
        // Emissivity 1: what the camera saw, the scene mixed with the reflected temperature.
        const std::vector<float> seen = fileTemperatures(path, scene.width, scene.height, [&](float *out) {
            return getAdvancedImageTemperature(out, 1.0f, d, stored.humidity, r);
        });
        // Another reflected temperature: the same apparent temperature read for 40 degrees.
        const std::vector<float> warmer = fileTemperatures(path, scene.width, scene.height, [&](float *out) {
            return getAdvancedImageTemperature(out, e, d, stored.humidity, 40.0f);
        });
        // A failed reading returns an empty vector, and the loop below indexes both frames by the
        // size of truth, so their sizes are settled first.
        ASSERT_EQ(seen.size(), truth.size());
        ASSERT_EQ(warmer.size(), truth.size());
        double seenError = 0.0;
        double warmerError = 0.0;
        for (size_t i = 0; i < truth.size(); ++i) {
            // For these families only bounds are checked, not the fourth-power formula. The
            // continue leaves both error sums at zero, so the two final checks hold for them
            // without saying anything.
            if (family.radianceTable) {
                // Between the reflected temperature and the object's, nearer the object's.
                EXPECT_LT(std::fabs(seen[i] - truth[i]), std::fabs(truth[i] - r) * 0.25 + family.tolerance);
                // The product is positive when both temperatures lie on the same side of the
                // reflected one: seen 90 and true 100 over 20 give 70 * 80. The slack covers
                // pixels close to the reflected temperature, where the sign may flip by rounding.
                EXPECT_GE((seen[i] - r) * (truth[i] - r), -family.tolerance);
                // A warmer background leaves less of the seen radiation to the object.
                EXPECT_LT(warmer[i], plain[i] + family.tolerance);
                continue;
            }
            // Goes forward from the scene to the apparent temperature with the stored reflected
            // value, then back to an object temperature with 40 degrees. Only the largest errors
            // are kept, so a bad family gives one failure instead of one per pixel.
            const double apparent = CameraForm::apparentByFormula(truth[i], e, r);
            seenError = std::max(seenError, std::fabs(seen[i] - apparent));
            warmerError = std::max(warmerError, std::fabs(warmer[i] - objectByFormula(apparent, e, 40.0)));
        }
        EXPECT_LE(seenError, family.tolerance);
        EXPECT_LE(warmerError, family.tolerance);
    }
}

TEST_F(TestPictures, EveryModelTheToolOffersReadsItsScene)
{
    // The tool gets its scene as text options and the test gets it from this object, so name and
    // size must agree with --scene and --size below.
    const DegreeScene::Scene scene {"gradient", 16, 8};
    const std::vector<float> truth = DegreeScene::render(scene);
    for (const CameraForm::Family &family : CameraForm::families()) {
        for (const std::string &model : family.models) {
            SCOPED_TRACE(model);
            const QString path = pathOf(QStringLiteral("model.jpg"));
            ASSERT_EQ(
                runTool(MAKE_RADIOMETRIC_JPEG,
                        {QStringLiteral("--model"), QString::fromStdString(model), QStringLiteral("--scene"),
                         QStringLiteral("gradient"), QStringLiteral("--size"), QStringLiteral("16x8"), path}),
                0);
            const std::vector<float> read = fileTemperatures(
                path, scene.width, scene.height, [](float *out) { return getImageTemperature(out); });
            ASSERT_EQ(read.size(), truth.size());
            // ASSERT stops at the first bad pixel, which avoids up to 128 messages for one model
            // but also skips the models that follow.
            for (size_t i = 0; i < truth.size(); ++i)
                ASSERT_NEAR(read[i], truth[i], family.tolerance) << "pixel " << i;
        }
    }
}

TEST_F(TestPictures, ScenesOfOtherRangesAndEnvironments)
{
    // One tool run: the options handed over, the scene they should amount to, and the largest
    // error allowed. Options and scene are written separately and must be changed together.
    struct Case
    {
        const char *model;
        QStringList arguments;
        DegreeScene::Scene scene;
        double tolerance;
    };
    // Only the temperatures differ from the default scene. Size and hot spot stay as they are,
    // matching the furnace runs, which pass neither --size nor --spot.
    DegreeScene::Scene furnace;
    furnace.low = 150.0;
    furnace.high = 300.0;
    furnace.hot = 520.0;
    DegreeScene::Scene cold {"flat", 20, 10};
    cold.low = -25.0;
    DegreeScene::Scene spot {"hotspot", 40, 30};
    spot.hot = 90.0;
    // Column, row and radius are the three numbers of --spot 5,20,4 in the table below.
    spot.hotX = 5;
    spot.hotY = 20;
    spot.hotRadius = 4;
    // Emissivity, reflected temperature and humidity appear in the options but not in the scenes:
    // whatever environment is stored, the reading has to return the object's own temperature.
    const Case cases[] = {
        {"VX412",
         {"--low", "150", "--high", "300", "--hot", "520", "--emissivity", "80", "--reflected", "400"},
         furnace,
         0.1},
        {"384*288-D", {"--low", "150", "--high", "300", "--hot", "520"}, furnace, 0.4},
        {"WN412M", {"--scene", "flat", "--size", "20x10", "--low", "-25", "--emissivity", "100"}, cold, 0.1},
        {"640*480-D", {"--scene", "flat", "--size", "20x10", "--low", "-25", "--humidity", "90"}, cold, 0.4},
        {"VX652", {"--size", "40x30", "--spot", "5,20,4", "--hot", "90", "--emissivity", "70"}, spot, 0.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const QString path = pathOf(QStringLiteral("case.jpg"));
        QStringList arguments = c.arguments;
        arguments << QStringLiteral("--model") << QString::fromLatin1(c.model) << path;
        QString errors;
        ASSERT_EQ(runTool(MAKE_RADIOMETRIC_JPEG, arguments, &errors), 0) << errors.toStdString();
        // The joined text is a temporary that lives until compare() returns, so its c_str() stays
        // valid throughout the call. Only the first 40 characters of the options go into the
        // label.
        compare((std::string("make_radiometric_jpeg ") + c.model + " "
                 + arguments.join(' ').left(40).toStdString())
                    .c_str(),
                DegreeScene::render(c.scene), imageTemperatures(path), c.scene.width, c.tolerance);
    }
}

// Refusals are told apart by exit code, 2 for a model or scene that is not accepted and 1 for a
// record that turns out too short, and none of them may leave a file.
TEST_F(TestPictures, ToolsRefuseWhatTheyCannotWriteTruthfully)
{
    const QString path = pathOf(QStringLiteral("refused.jpg"));
    QString errors;
    // A model of no family the tool knows, one whose coefficients lie beyond the measure part
    // the writer takes, and a name in the wrong case.
    for (const char *model : {"T3", "OWa396G", "384*288-d"}) {
        EXPECT_EQ(runTool(MAKE_RADIOMETRIC_JPEG,
                          {QStringLiteral("--model"), QString::fromLatin1(model), path}, &errors),
                  2);
        EXPECT_TRUE(errors.contains(QStringLiteral("cannot be written truthfully"))) << errors.toStdString();
        // The message has to name a model that is accepted. The search is case-sensitive, so
        // repeating the refused 384*288-d would not satisfy it.
        EXPECT_TRUE(errors.contains(QStringLiteral("384*288-D")));
    }
    // A scene beyond what the options take, and beyond the curve.
    EXPECT_EQ(runTool(MAKE_RADIOMETRIC_JPEG,
                      {QStringLiteral("--model"), QStringLiteral("VX412"), QStringLiteral("--hot"),
                       QStringLiteral("560"), path},
                      &errors),
              2);
    CameraForm::Frame frame;
    // Calls the encoder directly with a frame of two pixels, 20 and 600 degrees, so the curve's
    // own limit is tested without the option check before it. The returned text holds the reason
    // for the refusal.
    const std::string beyond =
        CameraForm::encode("VX412", {20.0f, 600.0f}, 2, 1, CameraForm::Environment(), frame);
    EXPECT_NE(beyond.find("outside the curve"), std::string::npos) << beyond;
    EXPECT_FALSE(QFile::exists(path));
    // The check above knows one name only. An empty folder also rules out a partial file left
    // under another name.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());

    // A record too short to open is not left behind.
    const QString record = pathOf(QStringLiteral("short.irqz"));
    EXPECT_EQ(runTool(MAKE_FRAME_RECORD,
                      {QStringLiteral("--size"), QStringLiteral("4x4"), QStringLiteral("--frames"),
                       QStringLiteral("2"), record},
                      &errors),
              1);
    EXPECT_TRUE(errors.contains(QStringLiteral("too few"))) << errors.toStdString();
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

// Opens each record once and steps through its frames, comparing each with the scene whose hot
// spot has moved to that frame's place.
TEST_F(TestPictures, EveryRecordFrameReadsItsScene)
{
    for (const char *model : {"384*288-D", "640*480-D", "VX412", "WN412", "WN412M"}) {
        SCOPED_TRACE(model);
        const QString path = pathOf(QStringLiteral("scene.irqz"));
        QString errors;
        ASSERT_EQ(runTool(MAKE_FRAME_RECORD, {QStringLiteral("--model"), QString::fromLatin1(model), path},
                          &errors),
                  0)
            << errors.toStdString();
        const CameraForm::Family *family = CameraForm::familyOf(model);
        ASSERT_NE(family, nullptr);
        const DegreeScene::Scene scene;
        FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
        FileAnalysisSession::takeOver(0);
        ASSERT_EQ(openRecord(QFile::encodeName(path).constData()), 1);
        RecordHeaderInfo header {};
        ASSERT_EQ(getRecordHeaderInfo(&header), 1);
        EXPECT_EQ(header.frameCount, 25);
        ReadBack all;
        for (int f = 0; f < header.frameCount; ++f) {
            // The read call below has no frame argument and returns the current frame, so the
            // index must be set first.
            ASSERT_EQ(setRecordIndex(f), 1);
            std::vector<float> read(size_t(scene.width) * size_t(scene.height));
            ASSERT_EQ(getRecordCurrFrameImageTemperature(read.data()), 1);
            const DegreeScene::Scene frameScene = DegreeScene::movingSpot(scene, f, header.frameCount);
            const std::string what =
                std::string("make_frame_record ") + family->name + " frame " + std::to_string(f);
            const ReadBack r =
                compare(what.c_str(), DegreeScene::render(frameScene), read, scene.width, family->tolerance);
            all.maxError = std::max(all.maxError, r.maxError);
            // The extremes are seeded from frame 0 because ReadBack starts at zero: a record whose
            // coolest value is 20 would otherwise report a minimum of 0. The error needs no seed,
            // as it is never negative.
            all.sceneMin = f == 0 ? r.sceneMin : std::min(all.sceneMin, r.sceneMin);
            all.sceneMax = f == 0 ? r.sceneMax : std::max(all.sceneMax, r.sceneMax);
            all.readMin = f == 0 ? r.readMin : std::min(all.readMin, r.readMin);
            all.readMax = f == 0 ? r.readMax : std::max(all.readMax, r.readMax);
        }
        closeRecord();
        // The literal name with its space is 18 characters, and 18 + 22 gives the 40-character
        // column that compare() prints, so the summary lines up with the frame rows.
        std::printf(
            "read-back | make_frame_record %-22s | scene %7.2f .. %7.2f | read %7.2f .. %7.2f | max error "
            "%.3f (all %d frames)\n",
            family->name.c_str(), all.sceneMin, all.sceneMax, all.readMin, all.readMax, all.maxError,
            header.frameCount);
    }
}

TEST_F(TestPictures, EveryImageKindReadsItsScene)
{
    const QString folder = pathOf(QStringLiteral("kinds"));
    QString errors;
    ASSERT_EQ(runTool(MAKE_IMAGE_KINDS, {folder}, &errors), 0) << errors.toStdString();
    // The degrees of a pixel depend on the picture's size as well as its position, so the scene is
    // computed anew for each size and not cropped or scaled from another.
    auto discScene = [](int width, int height) {
        std::vector<float> t(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                t[size_t(y * width + x)] = ImageKindScene::degrees(x, y, width, height);
        return t;
    };
    struct Case
    {
        const char *file;
        int kind;
        int width;
        int height;
        std::vector<float> scene;
        double tolerance; // float block: stored floats; records: half a curve step
    };
    // The record tolerance is half a step of 0.1 degrees, the most that rounding to the nearest
    // step can cost, plus the same 1e-4 that the stored floats are allowed.
    const Case cases[] = {
        {"floatblock.jpg", ImageFileKinds::KindFloatBlock, 64, 48, discScene(64, 48), 1e-4},
        {"record.jpg", ImageFileKinds::KindQivraRecord, 64, 48, discScene(64, 48), 0.05 + 1e-4},
        {"record_rx04_damaged.jpg", ImageFileKinds::KindQivraRecord, 32, 24, discScene(32, 24), 0.05 + 1e-4},
        {"exif_floatblock.jpg", ImageFileKinds::KindExifFloatBlock, 64, 48,
         DegreeScene::render(DegreeScene::Scene()), 0.3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(folder).filePath(QString::fromLatin1(c.file));
        int kind = -1;
        // The kind is checked before the temperatures, so a file taken for another kind is
        // reported as such and not merely as wrong values.
        ASSERT_TRUE(InfraredImage::getPictureType(path, kind));
        EXPECT_EQ(kind, c.kind);
        compare((std::string("make_image_kinds ") + c.file).c_str(), c.scene, imageTemperatures(path),
                c.width, c.tolerance);
    }

    // The HU132 record is enlarged three times on loading: every enlarged pixel lies within
    // the scene values of the small pixels around it.
    const std::vector<float> small = discScene(120, 90);
    const std::vector<float> large =
        imageTemperatures(QDir(folder).filePath(QStringLiteral("record_hu132.jpg")));
    ASSERT_EQ(large.size(), size_t(360 * 270));
    double worst = 0.0;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 360; ++x) {
            float low = 1e9f;
            float high = -1e9f;
            // Dividing by 3 finds the small pixel behind an enlarged one, and the limits keep its
            // neighbours inside the picture: row 100 looks at small rows 32 to 34, row 0 at 0 and
            // 1, row 269 at 88 and 89.
            for (int sy = std::max(0, y / 3 - 1); sy <= std::min(89, y / 3 + 1); ++sy)
                for (int sx = std::max(0, x / 3 - 1); sx <= std::min(119, x / 3 + 1); ++sx) {
                    low = std::min(low, small[size_t(sy * 120 + sx)]);
                    high = std::max(high, small[size_t(sy * 120 + sx)]);
                }
            const float t = large[size_t(y * 360 + x)];
            // Inside the range both differences are zero or negative and worst stays put. Outside,
            // the positive one is the distance: 30.02 against a range of 20 to 30 gives 0.02.
            worst = std::max(worst, double(std::max(low - t, t - high)));
        }
    EXPECT_LE(worst, 0.05 + 1e-4);
    const DegreeScene::Extremes s = DegreeScene::extremes(small);
    const DegreeScene::Extremes b = DegreeScene::extremes(large);
    // The neighbour check alone would accept a flattened peak, so the hottest and coolest values
    // must also survive the enlargement.
    EXPECT_NEAR(b.max, s.max, 0.05 + 1e-4);
    EXPECT_NEAR(b.min, s.min, 0.05 + 1e-4);
    // Small column k covers enlarged columns 3k to 3k + 2 with its centre at 3k + 1. Column 60
    // maps to 181, and the slack of one small pixel accepts 178 to 184.
    EXPECT_NEAR(b.maxIndex % 360, (s.maxIndex % 120) * 3 + 1, 3);
    EXPECT_NEAR(b.maxIndex / 360, (s.maxIndex / 120) * 3 + 1, 3);
    std::printf("read-back | %-40s | scene %7.2f .. %7.2f | read %7.2f .. %7.2f | outside neighbours %.3f\n",
                "make_image_kinds record_hu132.jpg (x3)", s.min, s.max, b.min, b.max, worst);
}
