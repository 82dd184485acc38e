// The video page's painted live snapshot: a camera JPEG of 1280 x 1024 with 2.5 MB of
// radiometric APP segments in front of the picture, two boxes on the canvas; the time from
// the camera library's report to the rewritten file (target below 100 ms). And the sound of a
// stream: the time from an audio frame's signal on a library thread to its bytes in the audio
// output (target below 5 ms), on ALSA's null device behind a private configuration.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/analyseparam.h"
#include "Common/Core/commonfunction.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <thread>

namespace {

// Two manually timed runs drive a VideoAnalysePage by emitting the signals of its own video
// objects, so no camera or stream is needed. The snapshot run builds one synthetic JPEG, puts it
// on disk before each iteration and times only the emit that makes the page rewrite it. The audio
// run first emits a stream format so that the page opens its output, then times each frame from a
// second thread to the device. Each run sets its environment variables before it constructs its
// own QApplication, since Qt picks the platform plugin there.
QByteArray segment(quint8 marker, const QByteArray &payload)
{
    QByteArray s(4, '\0');
    s[0] = char(0xFF);
    s[1] = char(marker);
    // The big-endian length counts its own two bytes but not the marker: a payload of 65000 gives
    // 65002. Being 16 bits wide, it limits a payload to 65533 bytes.
    qToBigEndian<quint16>(quint16(payload.size() + 2), reinterpret_cast<uchar *>(s.data()) + 2);
    return s + payload;
}

QByteArray cameraSnapshot(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, 128));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    int pos = 2;
    // Skips the encoder's own APP segments, each step being the marker's two bytes plus the stored
    // length. An APP0 of length 16 moves pos from 2 to 20; the loop stops at the first table
    // marker, which lies below 0xE0.
    while (uchar(encoded[pos]) == 0xFF && uchar(encoded[pos + 1]) >= 0xE0)
        pos += 2 + qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(encoded.constData()) + pos + 2);
    QByteArray radiometric;
    for (int i = 0; i < 40; ++i)
        radiometric += segment(0xE3, QByteArray(65000, char(i)));
    // The explicit size 6 keeps the two zero bytes that a plain C string would lose. The start
    // marker must stay first, so the new segments go between it and the tables.
    return encoded.left(2) + segment(0xE1, QByteArray("Exif\0\0", 6)) + radiometric + encoded.mid(pos);
}

void BM_PaintedSnapshot1280x1024(benchmark::State &state)
{
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("IRI_bench.jpg");
    const QByteArray camera = cameraSnapshot(1280, 1024);
    VideoAnalysePage page;
    page.resize(1223, 694);
    page.show();
    auto *view = page.findChild<GraphicsView *>(QStringLiteral("graphicsView"));
    view->createScene(QRect(0, 0, 1280, 1024));
    view->createGraphicsItem(1, ShapeRect, QStringLiteral("R1"), {QPoint(100, 100), QPoint(400, 300)});
    view->createGraphicsItem(2, ShapeRect, QStringLiteral("R2"), {QPoint(700, 500), QPoint(1100, 900)});
    for (auto _ : state) {
        // The page rewrites the file in place, so each iteration needs the untouched snapshot
        // again; this write stays outside the timer.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(camera);
        file.close();
        QElapsedTimer timer;
        timer.start();
        // Only what the connected slots do before the emit returns is measured; work left to the
        // event loop is not.
        emit page.realTimeVideo()->sglWriteAnalysersToJPG(path);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    QFile result(path);
    result.open(QIODevice::ReadOnly);
    const QByteArray written = result.readAll();
    // Checks the file of the last iteration: its first half, which lies in the APP segments, must
    // be unchanged, yet the file as a whole must differ.
    if (written.left(camera.size() / 2) != camera.left(camera.size() / 2) || written == camera)
        state.SkipWithError("the snapshot was not rewritten with its header");
}

void BM_AudioFrameToDevice(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("alsa"));
    QFile rc(dir.filePath("alsa/asoundrc"));
    rc.open(QIODevice::WriteOnly);
    rc.write("pcm.!default {\n  type file\n  slave { pcm \"null\" }\n  file \"/dev/null\"\n  format \"raw\"\n"
             "  hint { show on description \"bench\" }\n}\n");
    rc.close();
    // ALSA looks for alsa/asoundrc below this directory, so the variable must be set before the
    // page opens an audio device.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    VideoAnalysePage page;
    VideoPlayer *player = page.videoPlayer();
    AudioParam param;
    param.codec = 10;
    param.sampleFormat = 1;
    param.sampleRate = 44100;
    param.channels = 2;
    emit player->sglAudioParam(QVariant::fromValue(param));
    QCoreApplication::processEvents();
    if (!page.audioOutput()) {
        state.SkipWithError("no audio output device");
        return;
    }
    const QByteArray frame(4096, '\x10');
    for (auto _ : state) {
        // Room for the frame: let the device take what it holds.
        QElapsedTimer drained;
        drained.start();
        // Handling events lets the output make progress while the loop waits, for at most 2
        // seconds.
        while (page.audioOutput()->bytesFree() < frame.size() && drained.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 before = page.audioOutput()->processedUSecs();
        QElapsedTimer timer;
        // The timer starts inside the thread, so creating the thread is not counted. An automatic
        // connection sees a foreign thread and queues the frame for the GUI thread.
        std::thread library([&] {
            timer.start();
            emit player->sglRecordAudioFrame(frame, frame.size());
        });
        // Joining first makes it valid to read the timer that the other thread started.
        library.join();
        // Processing events delivers the queued frame; the processed time grows past its earlier
        // value once the output has taken bytes.
        while (page.audioOutput()->processedUSecs() <= before && timer.elapsed() < 2000)
            QCoreApplication::processEvents();
        if (timer.elapsed() >= 2000) {
            state.SkipWithError("the frame did not reach the device");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

} // namespace

// A fixed count spares the library its trial calls, so the application and page are built once per
// run.
BENCHMARK(BM_AudioFrameToDevice)->UseManualTime()->Iterations(bench::iterations(50))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintedSnapshot1280x1024)->UseManualTime()->Iterations(bench::iterations(20))->Unit(benchmark::kMillisecond);

FERVISTA_BENCHMARK_MAIN()
