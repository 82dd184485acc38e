// The loopback HTTP peer (tests/peers/http_peer.py) playing a camera on 127.0.0.1: it checks
// every signature with the build's application id and records each request.
#pragma once

#include "peer_process.h"

#include <json/value.h>

#include <string>

class CameraPeer
{
public:
    bool start();
    uint16_t port() const { return m_peer.port(); }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

    void reset();
    void setState(const Json::Value &state);
    void setLive(const std::string &operation, const Json::Value &message);
    // p "/api/v1/measure/<op>", "?<query name>" or "*"; an empty mode clears it.
    void fault(const std::string &path, const std::string &mode);
    void canned(const std::string &path, int status, const std::string &body);
    Json::Value requests();

private:
    TempDir m_dir;
    PeerProcess m_peer;
    Json::Value m_live {Json::objectValue};
};

// The value of a recorded request's header, empty when absent.
std::string headerOf(const Json::Value &request, const std::string &name);
// The position of a header among a recorded request's headers, -1 when absent.
int headerIndex(const Json::Value &request, const std::string &name);
std::string bodyOf(const Json::Value &request);
std::string jsonText(const Json::Value &value);
