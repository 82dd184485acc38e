// A suite on the looping loopback camera (startLoopingCamera): the peers live as long as the
// suite; each test starts with an empty request log and the camera's answers set anew.
#pragma once

#include "live_camera.h"

#include <gtest/gtest.h>

class LoopingCameraTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_http = new CameraPeer;
        s_rtsp = new PeerProcess;
        s_dir = new TempDir;
        ASSERT_TRUE(startLoopingCamera(*s_http, *s_rtsp, *s_dir));
    }
    static void TearDownTestSuite()
    {
        delete s_rtsp;
        delete s_http;
        delete s_dir;
        s_rtsp = nullptr;
        s_http = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        s_http->reset();
        setCameraState(*s_http);
    }

    static inline CameraPeer *s_http = nullptr;
    static inline PeerProcess *s_rtsp = nullptr;
    static inline TempDir *s_dir = nullptr;
};
