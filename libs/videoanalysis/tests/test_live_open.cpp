// Opening a live camera through the exports: the address check, the device query and the
// model gate. The camera port comes from FERVISTA_CAMERA_HTTP_PORT, set before the first open.
#include "camera_peer.h"

#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>

namespace {

CameraPeer *g_peer = nullptr;

class LiveOpen : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_peer = new CameraPeer;
        ASSERT_TRUE(g_peer->start());
        setenv("FERVISTA_CAMERA_HTTP_PORT", std::to_string(g_peer->port()).c_str(), 1);
        // No RTSP server there.
        setenv("FERVISTA_CAMERA_RTSP_PORT", "1", 1);
    }
    static void TearDownTestSuite()
    {
        delete g_peer;
        g_peer = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(g_peer, nullptr);
        g_peer->reset();
    }
    std::vector<std::string> operations()
    {
        std::vector<std::string> out;
        for (const Json::Value &r : g_peer->requests()) {
            const std::string path = r["path"].asString();
            out.push_back(path.substr(path.rfind('/') + 1));
        }
        return out;
    }
    void deviceName(const std::string &name)
    {
        Json::Value state;
        state["device_name"] = name;
        g_peer->setState(state);
    }
};

TEST_F(LiveOpen, ModelGate)
{
    Json::Value base;
    base["header"]["camera_name"] = "SV652";
    base["header"]["video_width"] = 640;
    base["header"]["video_height"] = 512;

    // A model of the signed-protocol group goes on to the measurement parameters; no RTSP
    // server answers on the camera's port, so the open fails there.
    deviceName("SV652");
    g_peer->setLive("getBaseMeasureParam", base);
    EXPECT_EQ(OpenInfraredVideo("127.0.0.1", 1, nullptr), 0u);
    EXPECT_EQ(operations(),
              (std::vector<std::string> {"getDeviceInfo", "getBaseMeasureParam", "getTCOREConfig",
                                         "getModuleMeasureParam"}));

    const struct
    {
        const char *model;
        const char *fault;
    } refused[] = {
        {"SV652-z", ""}, // names match exactly
        {"KAE616", ""}, // another model group
        {"", ""},        {"SV652", "retcode7"}, {"SV652", "http404"},
    };
    for (const auto &c : refused) {
        g_peer->reset();
        deviceName(c.model);
        if (*c.fault != '\0')
            g_peer->fault("/api/v1/measure/getDeviceInfo", c.fault);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(OpenInfraredVideo("127.0.0.1", 1, nullptr), 0u) << c.model << " " << c.fault;
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(operations(), std::vector<std::string> {"getDeviceInfo"}) << c.model << " " << c.fault;
    }
}

TEST_F(LiveOpen, AddressesThatAreNoHostReachNothing)
{
    deviceName("SV652");
    for (const char *address :
         {"127.0.0.1/api", "a b", "user@127.0.0.1", "127.0.0.1\r\nHost: x", "", "127.0.0.1:1"}) {
        EXPECT_EQ(OpenInfraredVideo(address, 1, nullptr), 0u) << address;
    }
    EXPECT_EQ(g_peer->requests().size(), 0u);
    EXPECT_EQ(OpenInfraredVideo("127.0.0.1", 2, nullptr), 0u);
    EXPECT_EQ(g_peer->requests().size(), 0u);
}

} // namespace
