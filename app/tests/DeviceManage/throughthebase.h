// The video sources driven through VideoSource alone, as the page drives the active one: a
// row per kind of source, the same commands for every row, what each kind does with them.
#pragma once

#include "sourcestestsupport.h"

#include "DeviceManage/videosource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <thread>

struct SourceKindCase
{
    const char *name;
    std::function<std::unique_ptr<VideoSource>()> make;
    QString address;
    bool live;    // a camera: its frames come as camera frames, it does not pause or seek
    bool records; // it records (cameras)
};

// The frames a source emitted: under the one frame signal, under its kind's name and under
// the other kind's name.
struct FramesSeen : QObject
{
    int frames = 0;
    int named = 0;
    int otherNamed = 0;
    QImage last;

    FramesSeen(VideoSource &source, bool live)
    {
        connect(&source, &VideoSource::sglFrame, this, [this](QImage image) {
            ++frames;
            last = image;
        });
        const auto own = live ? &VideoSource::sglRealTimeVideoFrame : &VideoSource::sglRecordVideoFrame;
        const auto other = live ? &VideoSource::sglRecordVideoFrame : &VideoSource::sglRealTimeVideoFrame;
        connect(&source, own, this, [this](QImage) { ++named; });
        connect(&source, other, this, [this](QImage) { ++otherNamed; });
    }
};

// The centre colour of the next frame that differs from before; before itself when none comes.
inline QColor nextDifferentCentre(FramesSeen &seen, const QColor &before)
{
    QColor now = before;
    waitUntil([&] {
        if (!seen.last.isNull())
            now = seen.last.pixelColor(seen.last.width() / 2, seen.last.height() / 2);
        return now != before;
    });
    return now;
}

inline void driveThroughTheBase(const SourceKindCase &c, const QString &folder)
{
    SCOPED_TRACE(c.name);
    std::unique_ptr<VideoSource> source = c.make();
    VideoSource &s = *source;
    FramesSeen seen(s, c.live);
    EXPECT_FALSE(s.isOpened());
    EXPECT_EQ(s.playState(), VideoSource::Stopped);

    // Opened on a worker, as the page opens.
    bool opened = false;
    std::thread worker([&] { opened = s.open(c.address); });
    worker.join();
    ASSERT_TRUE(opened);
    EXPECT_EQ(s.isOpened(), c.live);
    // A file plays once its library reports it open.
    EXPECT_TRUE(waitUntil([&] { return s.playState() == VideoSource::Playing; }));
    ASSERT_TRUE(waitUntil([&] { return seen.frames >= 2 && seen.named >= 2; }));
    if (!c.live) {
        EXPECT_FALSE(s.deviceName().isEmpty());
    }

    // Pause and seek: a file stands and moves on again; a camera plays on.
    s.pause();
    EXPECT_EQ(s.playState(), c.live ? VideoSource::Playing : VideoSource::Paused);
    s.seekTime(0);
    s.resume();
    EXPECT_EQ(s.playState(), VideoSource::Playing);
    const int before = seen.frames;
    EXPECT_TRUE(waitUntil([&] { return seen.frames > before; }));

    // Another palette: a file's frames change colour (the camera colours its own frames).
    if (!c.live) {
        s.setUseCurrentPalette(false);
        s.setAutoMapping(true);
        s.setPaletteIndex(1);
        int settled = seen.frames;
        ASSERT_TRUE(waitUntil([&] { return seen.frames > settled + 2; }));
        const QColor centre = seen.last.pixelColor(seen.last.width() / 2, seen.last.height() / 2);
        s.setPaletteIndex(2);
        EXPECT_NE(nextDifferentCentre(seen, centre), centre) << "palette 2 colours the frames otherwise than 1";
    }

    // Recording: a camera writes its MP4; a file records nothing.
    const QString base = QDir(folder).filePath(QStringLiteral("%1_recording").arg(c.name));
    EXPECT_EQ(s.startRecord(base, 1), c.records);
    EXPECT_EQ(s.isRecording(), c.records);
    if (c.records) {
        EXPECT_TRUE(waitUntil([&] { return seen.frames > before + 3; }));
    }
    EXPECT_EQ(s.stopRecord(), c.records);
    EXPECT_FALSE(s.isRecording());
    if (c.records) {
        EXPECT_TRUE(QFileInfo(base + QStringLiteral(".mp4")).size() > 0);
    }

    // A screenshot of the frame shown.
    const QString shot = QDir(folder).filePath(QStringLiteral("%1_shot.jpg").arg(c.name));
    ASSERT_FALSE(seen.last.isNull());
    EXPECT_TRUE(s.screenshot(shot, seen.last, {}));
    EXPECT_TRUE(waitUntil([&] { return !QImage(shot).isNull(); }));

    s.close();
    EXPECT_FALSE(s.isOpened());
    EXPECT_EQ(s.playState(), VideoSource::Stopped);
    // Every frame came under the one signal and under its kind's name, none under the other.
    EXPECT_TRUE(waitUntil([&] { return seen.named == seen.frames; }));
    EXPECT_EQ(seen.otherNamed, 0);
}
