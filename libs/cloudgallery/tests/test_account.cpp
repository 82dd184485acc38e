// Login and the account requests against the HTTP peer's gallery server, which checks the
// password digest with its own MD5 and keeps accounts, codes and tokens.
#include "gallerypeers.h"

#include <QivraOss.h>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

// The variable only forces the registration to run before main; the test framework owns and
// deletes the environment.
const auto *const application = ::testing::AddGlobalTestEnvironment(new TestApplication);

class AccountTest : public GalleryTest
{
protected:
    QByteArray lastBody(const QString &path) const
    {
        const auto requests = peer->requests(path);
        // The marker tells "no request arrived" from a request with an empty body. The last record
        // counts as the latest one.
        return requests.empty() ? QByteArray("<none>") : requests.back().body;
    }
};

const QString kLogin = QStringLiteral("/v1/user/login");

} // namespace

// Login has two failure results: -2 for a JSON reply that does not report success, as here, and -1
// for an exchange that failed.
TEST_F(AccountTest, LoginSendsTheDigestAndTakesTheToken)
{
    struct Case
    {
        const char *user, *password;
        int result;
        const char *body; // the exact form the server receives
    };
    // MD5 digests of the worked examples: "123456" and the empty text.
    const Case cases[] = {
        {"13800138000", "123456", 0, "username=13800138000&password=e14fcd72fc01736928c70c08a0328de5&type=1"},
        {"13800138000", "", -2, "username=13800138000&password=d47674ac2c7e54972b55dccb0338e717&type=1"},
        {"13800138001", "123456", -2,
         "username=13800138001&password=e14fcd72fc01736928c70c08a0328de5&type=1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        // A known starting value shows whether the call wrote to the token at all.
        std::string token = "before";
        EXPECT_EQ(oss.UserLogin(c.user, c.password, token), c.result);
        // A refusal without a "token" member leaves the caller's token.
        if (c.result == 0) {
            // Only the prefix is compared, because the peer picks the rest of the token.
            EXPECT_TRUE(QString::fromStdString(token).startsWith("gt-"));
        } else {
            EXPECT_EQ(token, "before");
        }
        // Checked for refused logins too: the request has the same form whatever the answer.
        EXPECT_EQ(lastBody(kLogin), QByteArray(c.body));
    }

    // The e-mail account's password holds "&", "=", "+", "%" and a space: only the digest goes
    // out, 32 lower-case hex digits, and the server's own MD5 agrees.
    std::string token;
    EXPECT_EQ(oss.UserLogin("inspector@example.com", "p&ss=w+rd %1", token), 0);
    // The record is copied because requests() returns a temporary vector. back() needs at least
    // one entry, which the logins above have provided.
    const GalleryRequest request = peer->requests(kLogin).back();
    EXPECT_TRUE(QRegularExpression("^username=inspector@example.com&password=[0-9a-f]{32}&type=1$")
                    .match(QString::fromLatin1(request.body))
                    .hasMatch())
        << request.body.constData();
    EXPECT_EQ(recordedHeader(request.raw, "Content-Type"), "application/x-www-form-urlencoded");
    // A login is sent without a token header.
    EXPECT_TRUE(recordedHeader(request.raw, "token").isEmpty());
}

// Result and token are judged apart: "success" alone decides the result, and a "token" member is
// taken over even on refusal. With success 1.5 and token "abc" the call gives -2, yet the caller's
// token becomes "abc".
TEST_F(AccountTest, TokenAndResultFollowTheReply)
{
    struct Case
    {
        const char *reply;
        int result;
        const char *token; // after the call, which starts with "kept"
    };
    // Only a JSON number equal to 1 passes: 1.0 does, while 1.5 is not cut down to 1, and true and
    // "1" are not converted.
    const Case cases[] = {
        {R"({"success":1,"token":"abc"})", 0, "abc"},
        {R"({"success":1.0,"token":"abc"})", 0, "abc"},
        {R"({"success":1})", 0, "kept"},
        {R"({"success":true,"token":"abc"})", -2, "abc"},
        {R"({"success":"1","token":"abc"})", -2, "abc"},
        {R"({"success":1.5,"token":"abc"})", -2, "abc"},
        {R"({"token":"abc"})", -2, "abc"},
        // A refusal that carries a token still hands it over.
        {R"({"success":0,"token":"t0"})", -2, "t0"},
        // A token that is not a text empties the caller's.
        {R"({"success":1,"token":5})", 0, ""},
        {R"({"success":1,"token":null})", 0, ""},
        {R"({"success":1,"token":"令牌"})", 0, "令牌"},
        // An array has no members: refused, token unchanged.
        {R"([{"success":1,"token":"abc"}])", -2, "kept"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        // A canned reply serves one request, so each row places its own just before the login.
        ASSERT_TRUE(peer->addCanned(kLogin, 200, c.reply));
        std::string token = "kept";
        EXPECT_EQ(oss.UserLogin("13800138000", "123456", token), c.result);
        EXPECT_EQ(token, c.token);
    }
}

// In contrast to a refusal, a failed exchange never touches the token, even when the body holds
// one: the 500 and 404 replies below carry success 1 and "abc", and the token still stays "kept".
TEST_F(AccountTest, FailedExchangesGiveMinusOneAndKeepTheToken)
{
    struct Case
    {
        const char *name;
        // Prepares the peer for the row and returns whether that worked; rows that do not involve
        // the peer just return true.
        std::function<bool()> arrange;
        // "-" stands for a client on which SetServer is never called.
        std::string server; // empty: the peer
    };
    const Case cases[] = {
        {"HTTP 500 with a success body",
         [] { return peer->addCanned(kLogin, 500, R"({"success":1,"token":"abc"})"); }, ""},
        {"HTTP 404", [] { return peer->addCanned(kLogin, 404, R"({"success":1,"token":"abc"})"); }, ""},
        {"not JSON", [] { return peer->setFault(kLogin, "nonjson"); }, ""},
        {"an empty body", [] { return peer->addCanned(kLogin, 200, ""); }, ""},
        {"a reply past 16 MiB", [] { return peer->setFault(kLogin, "oversized"); }, ""},
        {"a compressed reply that inflates to 1.5 GiB", [] { return peer->setFault(kLogin, "gzip_bomb"); },
         ""},
        {"a redirect", [] { return peer->setFault(kLogin, "redirect"); }, ""},
        {"silence past 3 s", [] { return peer->setFault(kLogin, "slow"); }, ""},
        {"no server set", [] { return true; }, "-"},
        {"nothing listens", [] { return true; }, "127.0.0.1:1"},
        {"a server with a query", [] { return true; }, "127.0.0.1:1?x="},
        {"a server with user info", [] { return true; }, "user@127.0.0.1:1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before arrange(), so that each row's fault or reply is set on a fresh
        // peer.
        ASSERT_TRUE(peer->reset());
        ASSERT_TRUE(c.arrange());
        // A new client for each row, since the fixture's oss already has a server and could not
        // show the case without one.
        QivraOss client;
        if (c.server != "-")
            client.SetServer(c.server.empty() ? peer->server() : c.server);
        std::string token = "kept";
        EXPECT_EQ(client.UserLogin("13800138000", "123456", token), -1);
        EXPECT_EQ(token, "kept");
    }
    // A late reply changes nothing, and the next request is answered as usual.
    ASSERT_TRUE(peer->setFault(kLogin, ""));
    std::string token;
    // This login uses the fixture's oss, which took no part in the failures above, against the
    // same peer.
    EXPECT_EQ(oss.UserLogin("13800138000", "123456", token), 0);
}

// The steps form one story on one peer with no reset between them, so their order matters: a code
// is requested, it sets a new password, and the login then has to work with that password. A code
// requested for the mailbox works once and fails the second time.
TEST_F(AccountTest, PasswordRetrievalWithACode)
{
    using Request = std::function<int(QivraOss &)>;
    // The expected bodies show the percent-encoding: in "n&w=p+ss %" the "&" becomes %26, "=" %3D,
    // "+" %2B, the space %20 and "%" %25, while the "@" of an e-mail address stays as it is.
    struct Step
    {
        const char *path;
        // The client is passed in, so the table's entries need not capture the fixture.
        Request request;
        int result;
        const char *body;
    };
    // Values that hold "&", "=", "+", "%" and a space arrive as typed: the login with the new
    // password passes the server's own digest check.
    const Step steps[] = {
        {"/v1/user/checkcode", [](QivraOss &o) { return o.UserCheckCode("13800138000"); }, 0,
         "phone=13800138000"},
        {"/v1/user/phoneretrievepassword",
         [](QivraOss &o) {
             return o.UserPhoneRetrievePassword("13800138000", "n&w=p+ss %", "n&w=p+ss %", "246810");
         },
         0,
         "phone=13800138000&newpassword=n%26w%3Dp%2Bss%20%25&renewpassword=n%26w%3Dp%2Bss%20%25&code=246810"},
        {"/v1/user/login",
         [](QivraOss &o) {
             std::string token;
             return o.UserLogin("13800138000", "n&w=p+ss %", token);
         },
         0, "username=13800138000&password=3838396bacab5042490254107855b2a1&type=1"},
        {"/v1/user/mailverificationcode",
         [](QivraOss &o) { return o.UserMailVerificationCode("inspector@example.com"); }, 0,
         "email=inspector@example.com"},
        {"/v1/user/mailboxretrievepassword",
         [](QivraOss &o) {
             return o.UserMailboxRetrievePassword("inspector@example.com", "abc", "abc", "246810");
         },
         0, "email=inspector@example.com&password=abc&newpassword=abc&code=246810"},
        // The code was used up.
        {"/v1/user/mailboxretrievepassword",
         [](QivraOss &o) {
             return o.UserMailboxRetrievePassword("inspector@example.com", "abd", "abd", "246810");
         },
         -1, "email=inspector@example.com&password=abd&newpassword=abd&code=246810"},
        {"/v1/user/checkcode", [](QivraOss &o) { return o.UserCheckCode("13900000000"); }, -1,
         "phone=13900000000"},
        {"/v1/user/checkcode", [](QivraOss &o) { return o.UserCheckCode("13800138000"); }, 0,
         "phone=13800138000"},
        {"/v1/user/phoneretrievepassword",
         [](QivraOss &o) { return o.UserPhoneRetrievePassword("13800138000", "x", "x", "000000"); }, -1,
         "phone=13800138000&newpassword=x&renewpassword=x&code=000000"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.body);
        EXPECT_EQ(step.request(oss), step.result);
        // The body is compared for refused steps as well, so a -1 is known to come from the answer
        // and not from a request that was never sent.
        EXPECT_EQ(lastBody(step.path), QByteArray(step.body));
    }
}

// These four requests have a single failure result: a reply with success true gives -1 here, where
// the login gives -2.
TEST_F(AccountTest, AccountRequestsPassOnlyOnSuccessOne)
{
    struct Case
    {
        int status;
        const char *reply;
        int result;
    };
    // The status counts as well as the body: success 1 passes with 200 and fails with 500.
    const Case cases[] = {
        {200, R"({"success":1})", 0},    {200, R"({"success":true})", -1}, {200, R"({"success":"1"})", -1},
        {200, R"({"success":1.5})", -1}, {200, R"({"msg":"ok"})", -1},     {200, R"([1])", -1},
        {500, R"({"success":1})", -1},   {200, "<html></html>", -1},
    };
    // Paired by index with the paths below: requests[r] has to post to paths[r], or the canned
    // reply would wait at a path nobody asks for. A new request needs an entry in both arrays and
    // a higher loop bound.
    const std::function<int(QivraOss &)> requests[] = {
        [](QivraOss &o) { return o.UserCheckCode("1"); },
        [](QivraOss &o) { return o.UserMailVerificationCode("a@b.c"); },
        [](QivraOss &o) { return o.UserMailboxRetrievePassword("a@b.c", "p", "p", "1"); },
        [](QivraOss &o) { return o.UserPhoneRetrievePassword("1", "p", "p", "1"); },
    };
    const QString paths[] = {"/v1/user/checkcode", "/v1/user/mailverificationcode",
                             "/v1/user/mailboxretrievepassword", "/v1/user/phoneretrievepassword"};
    for (int r = 0; r < 4; ++r) {
        for (const Case &c : cases) {
            SCOPED_TRACE(paths[r].toStdString() + " " + c.reply);
            ASSERT_TRUE(peer->addCanned(paths[r], c.status, c.reply));
            EXPECT_EQ(requests[r](oss), c.result);
        }
    }
}
