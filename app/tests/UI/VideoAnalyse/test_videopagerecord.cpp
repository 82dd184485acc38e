// The video page's camera reports, sound, recording and screenshots without a camera: the
// sources' reports sent as their own signals, the save dialogs answered as a user would,
// snapshots made from pictures encoded here and read back byte by byte.
#include "videopagetestsupport.h"

#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videopageaudio.h"
#include "recordtestsupport.h"
#include "userfolders.h"

#include "Common/Core/translator.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QWindow>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Each test gets its own page, a clock that stands still and an empty temporary folder. No source
// is connected: the tests emit the player's signals themselves and look at the widgets and files
// that result.
class PageRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        // The lambda reads the member at each call, so all the names the page builds from the time
        // are predictable here. It captures the fixture and so must not outlive it.
        CurveClock::setSource([this] { return now; });
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        // The closer was built on a reference to the page, so it goes first. The clock source is
        // given back last, when this page can no longer ask it for the time.
        closer.reset();
        page.reset();
        CurveClock::setSource(nullptr);
    }
    // Finds a child of the page by object name. The default type is enough for questions any
    // widget answers, such as enabled or hidden; name the real class to reach more.
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }
    QString file(const QString &name) const { return dir.filePath(name); }

    QDateTime now;
    QTemporaryDir dir;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

TEST_F(PageRecord, CameraModeAdaptsRulerAndPaletteArea)
{
    page->show();
    VideoPlayer *player = page->videoPlayer();
    // The first two rows share mode 10 and differ only in the flag: the ruler stays 6 while the
    // mapping flips, so the ruler follows the mode and the mapping follows the flag. Mode 7 is the
    // one row here that gives ruler 3.
    const struct
    {
        bool tj46;
        int mode;
        int ruler;
        bool mapping;
    } rows[] = {{true, 10, 6, false}, {false, 10, 6, true}, {true, 7, 3, false}, {false, 2, 6, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.tj46) + " " + std::to_string(row.mode));
        emit player->sglUpdateCameraMode(row.tj46, row.mode);
        // Handlers connected through the event queue have not run when emit returns, so the queue
        // is emptied before the widgets are read.
        deliverQueued();
        EXPECT_EQ(w<CustomBarRuler>("customBarRuler")->cameraMode(), row.ruler);
        EXPECT_EQ(w("btnCustomRuler")->isEnabled(), row.mapping);
        // isHidden() reads the widget's own flag, so the answer does not depend on whether a
        // parent happens to be shown.
        EXPECT_EQ(w("fakeColorWidget")->isHidden(), !row.mapping);
    }
    // Stream mode reports belong to the network-stream source: the live one leaves the label.
    const QString before = w<QLabel>("labelCurrectMode")->text();
    emit player->sglUpdateStreamMode(2);
    deliverQueued();
    EXPECT_EQ(w<QLabel>("labelCurrectMode")->text(), before);
}

TEST_F(PageRecord, AudioFormatsOfTheLibrarySamples)
{
    // Formats 4 to 7 give the same size and type as 0 to 3: 1 and 5 are both 16-bit signed, 3 and
    // 7 both 32-bit float. For the unknown format 9 the size stays -1 and the type Unknown, as in
    // a QAudioFormat nobody has set.
    const struct
    {
        int codec, sampleFormat;
        const char *codecName;
        int size;
        QAudioFormat::SampleType type;
    } rows[] = {
        {0, 0, "audio/pcm", 8, QAudioFormat::UnSignedInt},  {10, 4, "audio/pcm", 8, QAudioFormat::UnSignedInt},
        {10, 1, "audio/pcm", 16, QAudioFormat::SignedInt},  {0, 5, "audio/pcm", 16, QAudioFormat::SignedInt},
        {10, 2, "audio/pcm", 32, QAudioFormat::SignedInt},  {10, 6, "audio/pcm", 32, QAudioFormat::SignedInt},
        {10, 3, "audio/pcm", 32, QAudioFormat::Float},      {0, 7, "audio/pcm", 32, QAudioFormat::Float},
        {10, 9, "audio/pcm", -1, QAudioFormat::Unknown},    {3, 1, "", 16, QAudioFormat::SignedInt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.codec) + "/" + std::to_string(row.sampleFormat));
        AudioParam param;
        param.codec = row.codec;
        param.sampleFormat = row.sampleFormat;
        param.sampleRate = 44100;
        param.channels = 2;
        const QAudioFormat format = VideoPageAudio::formatFor(param);
        EXPECT_EQ(format.codec(), QString::fromLatin1(row.codecName));
        EXPECT_EQ(format.sampleSize(), row.size);
        EXPECT_EQ(format.sampleType(), row.type);
        // Rate and channel count are checked in every row, so they must be passed on even where
        // the sample format is not recognised.
        EXPECT_EQ(format.sampleRate(), 44100);
        EXPECT_EQ(format.channelCount(), 2);
    }
}

TEST_F(PageRecord, PlanarFramesAreInterleaved)
{
    // Two channels of 16-bit samples, left 1 2 3 then right -1 -2 -3.
    const qint16 planar[] = {1, 2, 3, -1, -2, -3};
    // The 12 bytes hold two planes of three samples. Sample i of channel c moves from index c * 3
    // + i to i * 2 + c: the -2 (c = 1, i = 1) goes from index 4 to index 3.
    const qint16 expected[] = {1, -1, 2, -2, 3, -3};
    const QByteArray frame(reinterpret_cast<const char *>(planar), sizeof planar);
    const QByteArray out = VideoPageAudio::interleave(frame, 5, 2);
    // The size is asserted first, because memcmp would otherwise read past the end of a shorter
    // result.
    ASSERT_EQ(out.size(), frame.size());
    EXPECT_EQ(std::memcmp(out.constData(), expected, sizeof expected), 0);
    // Interleaved formats, one channel and broken lengths pass unchanged.
    EXPECT_EQ(VideoPageAudio::interleave(frame, 1, 2), frame);
    EXPECT_EQ(VideoPageAudio::interleave(frame, 5, 1), frame);
    // Five bytes cannot be split into whole two-channel 16-bit frames, which take four bytes each,
    // so there is no sensible way to reorder them.
    EXPECT_EQ(VideoPageAudio::interleave(frame.left(5), 5, 2), frame.left(5));
    // Float planar: four bytes a sample.
    const float fplanar[] = {0.5f, -0.5f, 0.25f, -0.25f};
    // The samples are only moved, never calculated with, so comparing floats byte by byte is
    // exact.
    const float fexpected[] = {0.5f, 0.25f, -0.5f, -0.25f};
    const QByteArray fout =
        VideoPageAudio::interleave(QByteArray(reinterpret_cast<const char *>(fplanar), sizeof fplanar), 7, 2);
    EXPECT_EQ(std::memcmp(fout.constData(), fexpected, sizeof fexpected), 0);
}

TEST_F(PageRecord, AudioOutputOncePerStream)
{
    const QString sink = file("sink.raw");
    // Installed before the first announcement can open an output, so that whatever is played ends
    // up in a file the test can read back.
    AudioSink::install(file("config"), sink);
    VideoPlayer *player = page->videoPlayer();
    // The player is captured by reference on purpose: the variable is set to the second page's
    // player further down, and a copied pointer would dangle once the first page is gone.
    auto announce = [&player](int codec, int format, int channels) {
        AudioParam p;
        p.codec = codec;
        p.sampleFormat = format;
        p.sampleRate = 44100;
        p.channels = channels;
        emit player->sglAudioParam(QVariant::fromValue(p));
        deliverQueued();
    };
    // A frame goes to the device once it has room for it, as a stream's frames arrive.
    auto feed = [this, &player](const QByteArray &frame) {
        // The output is fetched from the page on each call, since the second page has another one.
        // The wait asks for no more than the buffer size, because a frame larger than the buffer
        // would never fit and the wait would run out. A failed assertion leaves only this lambda,
        // hence the ASSERT_NO_FATAL_FAILURE around the calls.
        QAudioOutput *output = page->audioOutput();
        ASSERT_TRUE(fervistatest::becomesTrue(
            [output, &frame] { return output->bytesFree() >= std::min(frame.size(), output->bufferSize()); }));
        emit player->sglRecordAudioFrame(frame, frame.size());
    };
    // Frames before any output are dropped.
    emit player->sglRecordAudioFrame(QByteArray(64, '\1'), 64);
    deliverQueued();
    // Unknown codec or format: refused.
    announce(-1, 1, 2);
    EXPECT_EQ(page->audioOutput(), nullptr);
    announce(10, -1, 2);
    EXPECT_EQ(page->audioOutput(), nullptr);
    // Not an AudioParam at all.
    emit player->sglAudioParam(QVariant(QStringLiteral("pcm")));
    deliverQueued();
    EXPECT_EQ(page->audioOutput(), nullptr);

    // The refusals above need no audio device and are checked on every machine; everything from
    // here on opens a real output.
    if (!AudioSink::available())
        GTEST_SKIP() << "no audio output device on this machine";
    announce(10, 1, 2);
    QAudioOutput *first = page->audioOutput();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->format().sampleSize(), 16);
    // A second announcement changes nothing, even with another format.
    announce(0, 7, 1);
    // The same pointer shows that the output was not replaced, and the sample size below that its
    // format was not changed from 16 bits to the announced 32-bit float.
    EXPECT_EQ(page->audioOutput(), first);
    EXPECT_EQ(first->format().sampleSize(), 16);
    // Frames reach the device as they are, and the device plays them into the sink file
    // (which it writes a period at a time).
    QByteArray firstFrame;
    // 40 frames of 4096 bytes are 163840 bytes, a little under a second of 16-bit stereo at 44100
    // Hz. Adding k makes neighbouring frames differ, so the first one can be recognised in the
    // sink.
    for (int k = 0; k < 40; ++k) {
        QByteArray samples;
        for (int i = 0; i < 4096; ++i)
            samples.append(char(i * 7 + k));
        if (k == 0)
            firstFrame = samples;
        ASSERT_NO_FATAL_FAILURE(feed(samples));
    }
    // The file grows at the pace of playback, so the test waits for it. The match must be at the
    // very start: the 64 bytes of value 1 sent before there was an output would show up there if
    // they had been kept, while the first frame begins with 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(sink).size() >= 4096; }, 30000));
    EXPECT_TRUE(readFile(sink).startsWith(firstFrame.left(2048)));

    // A new stream of planar 16-bit samples (AAC decoded by the library) plays interleaved.
    closer.reset();
    page.reset();
    // Runs the deletions that deleteLater() has put off, so that nothing left over from the first
    // page still holds the sink when the file is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(sink);
    page = std::make_unique<VideoAnalysePage>();
    closer = std::make_unique<MessageCloser>(*page);
    // Both lambdas refer to this variable, so it has to be set again before either is called for
    // the new page.
    player = page->videoPlayer();
    announce(0, 5, 2);
    ASSERT_NE(page->audioOutput(), nullptr);
    EXPECT_EQ(page->audioOutput()->format().codec(), QStringLiteral("audio/pcm"));
    QByteArray planar, interleaved;
    for (int k = 0; k < 40; ++k) {
        QVector<qint16> left(1024), right(1024);
        // Left counts up and right counts down, so swapped or unmixed channels cannot pass. For k
        // = 0 and i = 1 the expected stream gets 1 and then -1, two bytes each.
        for (int i = 0; i < 1024; ++i) {
            left[i] = qint16(i + k);
            right[i] = qint16(-i - k);
            interleaved.append(reinterpret_cast<const char *>(&left[i]), 2);
            interleaved.append(reinterpret_cast<const char *>(&right[i]), 2);
        }
        // A frame is the whole left plane followed by the whole right one, 2048 bytes each, while
        // the expected stream grows sample by sample across all frames.
        planar = QByteArray(reinterpret_cast<const char *>(left.constData()), 2048)
                 + QByteArray(reinterpret_cast<const char *>(right.constData()), 2048);
        ASSERT_NO_FATAL_FAILURE(feed(planar));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(sink).size() >= 4096; }, 30000));
    // 4096 bytes are exactly the first frame, both channels included.
    EXPECT_TRUE(readFile(sink).startsWith(interleaved.left(4096)));
}

TEST_F(PageRecord, RecordingTargetsFromTheFilter)
{
    // The patterns follow a translated label, as in the dialog, so the mode has to come from the
    // pattern and not from the start of the text.
    const QString kind = Translator::getText("VIDEO_ANALYSE_RECORD_FILE");
    // Mode 1 is MP4, 2 is IRQZ and 3 is both, the sum of the two. Only an ending of the whole path
    // is cut: in "/d/x.mp4/IRI_1.mp4" the folder keeps its ".mp4" and the base becomes
    // "/d/x.mp4/IRI_1".
    const struct
    {
        const char *path;
        const char *filter;
        const char *base;
        int mode;
    } rows[] = {
        {"/d/x.mp4/IRI_1.mp4", "(*.mp4)", "/d/x.mp4/IRI_1", 1},
        {"/d/x.mp4/IRI_1", "(*.mp4)", "/d/x.mp4/IRI_1", 1},
        {"/d/a.irqz/IRI_1.irqz", "(*.irqz)", "/d/a.irqz/IRI_1", 2},
        {"/d/IRI_1.irqz", "(*.irqz *.mp4)", "/d/IRI_1", 3},
        // Both files: a typed ".mp4" stays, the sources append their own extensions.
        {"/d/IRI_1.mp4", "(*.irqz *.mp4)", "/d/IRI_1.mp4", 3},
        // An ending in capitals is the same ending, as on Windows.
        {"/d/IRI_1.MP4", "(*.mp4)", "/d/IRI_1", 1},
        {"/d/IRI_1.IrQz", "(*.irqz)", "/d/IRI_1", 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        const VideoAnalysePage::RecordTarget t =
            VideoAnalysePage::recordTarget(QString::fromLatin1(row.path), kind + QLatin1String(row.filter));
        EXPECT_EQ(t.basePath, QString::fromLatin1(row.base));
        EXPECT_EQ(t.mode, row.mode);
    }
    // The name is the fixed clock's 5 March 2024, 14:07:09. It starts with a slash so that it can
    // be put straight behind a folder.
    EXPECT_EQ(VideoAnalysePage::generatedName(), QStringLiteral("/IRI_20240305_140709"));
}

TEST_F(PageRecord, CancelledOrRefusedRecordingReleasesTheButton)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto *strip = w<PlayerControlWidget>("playerControl");
    // Without a source the strip is enabled by hand, or the click would never reach the page.
    strip->setRecordEnabled(true);
    auto *record = w<QPushButton>("btnRecordState");
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "no source records");
        QString caption;
        // The answer is arranged before the click, because the click opens the dialog and the
        // checks after it expect it to be closed again. An empty path stands for a user who
        // cancels.
        answerSaveDialog(page.get(), cancel ? QString() : file("rec"), QString(), &caption);
        QTest::mouseClick(record, Qt::LeftButton);
        EXPECT_EQ(caption, Translator::getText("PUBLIC_MODULE_APP_SAVE"));
        EXPECT_FALSE(record->isChecked());
        EXPECT_EQ(record->toolTip(), Translator::getText("VIDEO_ANALYSE_START_RECORDING"));
        EXPECT_EQ(w<QTimeEdit>("editRecordTime")->time(), QTime(0, 0, 0));
        // The strip is locked for a while after a click on record. The next pass uses the same
        // button, so it must wait until the strip is enabled again.
        ASSERT_TRUE(QTest::qWaitFor([strip] { return strip->isEnabled(); }, 30000));
    }
    // This covers the second pass too, where a path was accepted but nothing could be recorded:
    // not even an empty file may be left.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PageRecord, ScreenshotsWithoutAPictureWriteNothing)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    for (int kind : {VideoAnalysePage::NoSource, VideoAnalysePage::Mp4File, VideoAnalysePage::LiveCamera}) {
        SCOPED_TRACE(kind);
        page->setVideoSourceType(kind);
        // Enabled by hand for each kind of source, so that the click gets as far as the dialog
        // although there is no picture.
        w("btnPhotoScreenshot")->setEnabled(true);
        QString proposed;
        answerSaveDialog(page.get(), file(QStringLiteral("shot%1.jpg").arg(kind)), QString(), nullptr, &proposed);
        QTest::mouseClick(w<QPushButton>("btnPhotoScreenshot"), Qt::LeftButton);
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("/IRI_20240305_140709"))) << proposed.toStdString();
        // The chosen path is remembered even though no file is written. Each kind has its own
        // name, such as shot0.jpg for a kind of value 0, so a path left over from the round before
        // would fail.
        EXPECT_EQ(page->lastCapturePath(), file(QStringLiteral("shot%1.jpg").arg(kind)));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// The recording and screenshot dialogs start in the user's videos and pictures folders (the
// home folder when that folder is missing), later in the folder chosen last.
TEST_F(PageRecord, SaveDialogsStartInTheUsersFoldersThenTheLastOne)
{
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "user folders present" : "user folders missing");
        // A new page for each pass, since a page remembers the folder chosen last: one that had
        // been through the first pass would propose the temporary folder straight away.
        const auto fresh = std::make_unique<VideoAnalysePage>();
        const MessageCloser freshCloser(*fresh);
        fresh->resize(1223, 694);
        fresh->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fresh.get()));
        need<PlayerControlWidget>(fresh.get(), "playerControl")->setRecordEnabled(true);
        // Made after the page, so the start folder must be looked up when a dialog opens and not
        // when the page is built. It holds until the end of the pass.
        const HeldUserFolders folders(present ? QStringList{QStringLiteral("Pictures"), QStringLiteral("Videos")}
                                              : QStringList{});
        const QString videos = present ? folders.videos() : QDir::homePath();
        const QString pictures = present ? folders.pictures() : QDir::homePath();
        const struct
        {
            const char *button;
            QString first;
            QString chosen;
        } rows[] = {{"btnRecordState", videos, file(QStringLiteral("rec"))},
                    {"btnPhotoScreenshot", pictures, file(QStringLiteral("shot.jpg"))}};
        // The screenshot row expects the pictures folder although the recording dialog has already
        // been answered with another one, so the two dialogs remember their folders separately.
        for (const auto &row : rows) {
            SCOPED_TRACE(row.button);
            need<QWidget>(fresh.get(), row.button)->setEnabled(true);
            // The first round expects the start folder. Its answer lies in the temporary folder,
            // which the second round then expects to be proposed.
            for (const QString &expected : {row.first, dir.path()}) {
                QString proposed;
                answerSaveDialog(fresh.get(), row.chosen, QString(), nullptr, &proposed);
                QTest::mouseClick(need<QPushButton>(fresh.get(), row.button), Qt::LeftButton);
                EXPECT_EQ(proposed, expected + QStringLiteral("/IRI_20240305_140709"));
                // A recording without a source is refused with a message; the strip comes back.
                auto *strip = need<PlayerControlWidget>(fresh.get(), "playerControl");
                VideoAnalysePage *shown = fresh.get();
                // Both conditions matter for the next click: a locked strip would ignore it and an
                // open warning would be in its way. The time limit is counted on top of the lock,
                // which is part of normal operation.
                ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isEnabled() && !shown->warningBox()->isVisible(); },
                                            PlayerControlWidget::kRecordLockMs + 30000));
            }
        }
    }
}

TEST_F(PageRecord, SnapshotGetsTheObjectsAndKeepsTheCameraHeader)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto *view = w<GraphicsView>("graphicsView");
    const QImage frame = greyPicture(160, 120);
    view->setImage(frame);
    deliverQueued();
    drawBoxes(page.get(), view, {{QPointF(10, 10), QPointF(60, 50)}, {QPointF(90, 60), QPointF(150, 110)}});
    ASSERT_EQ(view->getGraphicsItemCount(), 2);

    const QByteArray camera = cameraJpeg(frame);
    // The length covers the start marker and the camera's segments, the part that has to survive.
    // More than 2 means that there is at least something behind the two-byte start marker.
    const int header = VideoAnalysePage::getJpegHeaderLength(camera.constData(), camera.size());
    ASSERT_GT(header, 2);
    const QString shot = file("IRI_20240305_140709.jpg");
    writeFile(shot, camera);
    // The page paints the snapshot before emit returns.
    emit page->realTimeVideo()->sglWriteAnalysersToJPG(shot);
    deliverQueued();
    const QByteArray result = readFile(shot);
    // The camera's start and segments, byte for byte; no encoder APP0 behind them.
    ASSERT_GT(result.size(), header + 4);
    EXPECT_EQ(result.left(header), camera.left(header));
    // The two bytes behind the header are the next JPEG marker. Application segments begin at
    // 0xFFE0, while tables and frame headers such as 0xFFDB or 0xFFC0 lie below it, so the picture
    // data must follow directly.
    EXPECT_LT((uchar(result[header]) << 8 | uchar(result[header + 1])), 0xFFE0);
    EXPECT_FALSE(result.mid(header).contains("JFIF"));
    // The boxes are painted: the picture differs from the frame along their edges only.
    const QImage painted = QImage::fromData(result, "JPEG");
    ASSERT_EQ(painted.size(), frame.size());
    // (10, 30) lies on the left edge of the first box and (120, 110) on the bottom edge of the
    // second; (75, 5) is outside both. The limits leave room for the small changes JPEG
    // compression makes.
    EXPECT_GT(colourDistance(painted.pixel(10, 30), frame.pixel(10, 30)), 60);
    EXPECT_GT(colourDistance(painted.pixel(120, 110), frame.pixel(120, 110)), 60);
    EXPECT_LT(colourDistance(painted.pixel(75, 5), frame.pixel(75, 5)), 30);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(shot).fileName()});
    page->grab().save(QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR "/videopage_snapshot_page.png"));
    QDir().mkpath(QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR));
    QFile::copy(shot, QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR "/videopage_snapshot.jpg"));

    // Broken or missing snapshots are left alone.
    QByteArray broken = camera;
    // Bytes 4 and 5 hold the first segment's length, behind the start marker and the segment's own
    // marker. Set to the size of the whole file, the segment would end 4 bytes past the end.
    qToBigEndian<quint16>(quint16(camera.size()), reinterpret_cast<uchar *>(broken.data()) + 4);
    const struct
    {
        const char *what;
        QByteArray bytes;
    } rows[] = {{"segment past the end", broken}, {"eight bytes", camera.left(8)}, {"not written", QByteArray()}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = file(QStringLiteral("IRI_odd.jpg"));
        // All rows use the same name, so the file of the row before has to go, above all for the
        // last row, where no file may exist.
        QFile::remove(path);
        if (!row.bytes.isNull())
            writeFile(path, row.bytes);
        emit page->realTimeVideo()->sglWriteAnalysersToJPG(path);
        deliverQueued();
        // For the row that was not written this also checks that the page does not create the file
        // itself.
        EXPECT_EQ(QFileInfo::exists(path), !row.bytes.isNull());
        if (!row.bytes.isNull()) {
            EXPECT_EQ(readFile(path), row.bytes);
        }
    }
}
