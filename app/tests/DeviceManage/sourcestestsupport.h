// Helpers of the video source tests: a scratch folder, files made by the project's
// tools and the ffmpeg program, and waiting on what the sources report.
#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/Core/commonfunction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

constexpr int kSourceWait = 20000;

// A rectangle analysis object from corner to corner, with its shape path.
inline AnalyseParam rectParam(int x0, int y0, int x1, int y1)
{
    AnalyseParam p;
    p.type = ShapeRect;
    p.points = {QPoint(x0, y0), QPoint(x1, y1)};
    p.path = CommonFunction::createShapePath(p.type, p.points);
    return p;
}

// Delivers queued signals until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()> &condition, int ms = kSourceWait)
{
    return QTest::qWaitFor(condition, ms);
}

inline bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

#ifdef MAKE_FRAME_RECORD
// A frame-record file of a scene in degrees, through make_frame_record.
inline bool makeFrameRecord(const QString &path, const QStringList &options)
{
    return runTool(QStringLiteral(MAKE_FRAME_RECORD), options + QStringList{path});
}
#endif

// A plain MP4 clip of the ffmpeg test picture.
inline bool makeMp4Clip(const QString &path, int frames, int fps = 25, const QString &size = "160x120")
{
    return runTool("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                              QString("testsrc=size=%1:rate=%2").arg(size).arg(fps), "-frames:v",
                              QString::number(frames), "-c:v", "libx264", "-pix_fmt", "yuv420p", path});
}
