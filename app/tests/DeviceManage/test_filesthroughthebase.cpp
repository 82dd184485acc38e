// The recorded-file sources driven through VideoSource alone (throughthebase.h): a frame
// record played by RecordVideo and an IR video played by VideoPlayer; the camera row is in
// test_realtimevideo.cpp.
#include "throughthebase.h"
#include "video_files.h"

#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"

#include <QFile>
#include <QTemporaryDir>

TEST(SourcesThroughTheBase, RecordedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Long enough to play through every command on a busy machine.
    const QString record = dir.filePath("long.irqz");
    ASSERT_TRUE(makeFrameRecord(record, {"--scene", "gradient", "--low", "-40", "--high", "40", "--frames", "1500"}));
    VideoSpec spec;
    spec.words = curveFamilyWords();
    spec.userData = sceneStreamJson();
    spec.frames = 1500;
    const QString video = dir.filePath("long.mp4");
    ASSERT_TRUE(makeVideo(spec, video.toStdString()));
    ASSERT_TRUE(QFile::rename(video, dir.filePath("long_video.irqz")));

    const SourceKindCase cases[] = {
        {"frame_record", [] { return std::unique_ptr<VideoSource>(new RecordVideo); }, record, false, false},
        {"ir_video", [] { return std::unique_ptr<VideoSource>(new VideoPlayer); }, dir.filePath("long_video.irqz"),
         false, false},
    };
    for (const SourceKindCase &c : cases)
        driveThroughTheBase(c, dir.path());
}
