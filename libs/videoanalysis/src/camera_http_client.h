// A camera's HTTP address and the operations on it. Protocol selector 1 picks the older query
// form where an operation has one; every other value the signed requests.
#pragma once

#include "camera_records.h"

#include <cstdint>
#include <string>

namespace va {

// 23021, or the port named by the environment variable FERVISTA_CAMERA_HTTP_PORT (read once,
// on first use; tests point it at their loopback peer).
int32_t defaultCameraPort();

// An IPv4 address or a host name: letters, digits, "-" and "." only, at most 253 characters.
bool isValidCameraAddress(const std::string &address);

// The signed text of a command: {"<key>":"<value>"}.
std::string buildFocusBody(int32_t value);
std::string buildServerBody(int32_t value);
std::string buildShutterBody(int32_t value);
std::string buildStreamModeBody(int32_t value);

struct CameraHttpClient
{
    int32_t protocol = 0;
    std::string baseUrl; // "http://<address>:<port>"; empty while no valid address is set
    int32_t port = defaultCameraPort();

    // False (and an empty base URL, so that every request fails) for an invalid address.
    bool setAddress(const std::string &address);
    void setProtocol(int32_t selector) { protocol = selector; }

    int getDeviceInfo(CameraDeviceInfo &info) const;
    int getGpsInfo(CameraGpsInfo &info) const;
    int getAtmosphericTransmittance(int32_t &value) const;
    int getOpticalTransmittance(int32_t &value) const;
    int getTcoreConfig(std::string &text) const;
    int getBaseMeasureParam(CameraBaseMeasureParam &param) const;
    int getModuleMeasureParam(CameraModuleMeasureParam &param) const;

    int setFocus(int32_t value) const;
    int setShutter(int32_t value) const;
    int setStreamMode(int32_t value) const;
    int setServerEnable(int32_t value) const;
    int reconnectStreamQuery() const;
};

} // namespace va
