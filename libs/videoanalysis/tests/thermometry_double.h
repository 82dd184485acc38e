// A stand-in for QivraThermometry that records what the video library asks of it. Model
// "FAIL-OPEN" gets no measure object; a matrix query can be held until the test lets it go.
#pragma once

#include <QivraVideoAnalysis.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

struct ThermometryLog {
    std::mutex mutex;
    std::condition_variable changed;
    int opens = 0;
    int closes = 0;
    std::vector<std::string> calls;        // function names in call order
    std::vector<VideoMeasureParam> infos;  // measure group of each SetThermometryInfoEx
    std::vector<uint32_t> infoY16Counts;
    bool lastAutoRange = false;
    int mappingResult = 1;
    bool holdMatrix = false;  // GetTemperatureMatrix waits while set
    bool matrixEntered = false;
    // What GetTcoreScene hands out (as new C heap copies): blobs 1, 2 and 3.
    std::vector<std::vector<unsigned char>> sceneBlobs;

    void reset();
    void release();
    bool waitForMatrix();
};

ThermometryLog& thermometryLog();
