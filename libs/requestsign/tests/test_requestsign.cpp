// Request signatures against values worked out by hand for known requests.
#include "requestsign.h"

#include <gtest/gtest.h>

TEST(RequestSign, KnownSignatures)
{
    struct Case {
        const char *path;
        const char *timestamp;
        const char *appId;
        const char *body;
        const char *signature;
    };
    const Case cases[] = {
        {"/api/v1/measure/getDeviceInfo", "1700000000", "12345678", "{}",
         "07de6339c1cd477fc742f86a942d9408e2b6032d33424eee9fa69615a42f5ba6"},
        {"/api/v1/measure/setFocus", "1700000000", "12345678", "{\"focus_action\":\"-1\"}",
         "2a6d135b98e6fa1e2e3a084fc886f8d5bc04c166aeaa923688f91891f4f80332"},
    };
    // The comparison is by content because one side is a std::string. A failed case does not end
    // the loop, so the path is printed to tell which request broke.
    for (const Case &c : cases)
        EXPECT_EQ(requestsign::requestSignature(c.path, c.timestamp, c.appId, c.body), c.signature) << c.path;
}

TEST(RequestSign, CanonicalTextUsesBackslashN)
{
    const std::string text = requestsign::canonicalText("/p", "1", "12345678", "");
    EXPECT_EQ(text, "POST\\n/p\\n1\\n12345678\\nQZ-Algorithm-Sha256\\n"
                    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Guards the separator: if it became a real line feed, the text would look similar in a log
    // but every signature would change.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Checks the hash alone, which separates a digest fault from a fault in the layout of the
    // text.
    EXPECT_EQ(requestsign::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(requestsign::applicationId().size(), 8u);
}
