// The device and analysis-file lists, page by page, against the HTTP peer's gallery server,
// whose rows follow a rule of its own (device i: MAC "02:00:00:00:<i/256>:<i%256>", bucket
// "gallery-<i>", times 1700000000000 + i and 1600000000000 + i).
#include "gallerypeers.h"

#include <QivraOss.h>

#include <gtest/gtest.h>

#include <QJsonValue>

#include <cstdio>
#include <limits>

namespace {

// Checks how the two list calls, GalleryDeviceList and GalleryAnalyseList, join a server's pages
// into the caller's vector and which result they give. A test first sets the peer's state, a
// canned reply or a fault, then makes the call, then compares the records with the peer's row rule
// and the requests the peer recorded. The fixture logs in before each test, and its token goes
// into the calls. The result follows the vector: 0 when it holds records at the end, even after a
// failed page, and -1 when it is empty.
const auto *const application = ::testing::AddGlobalTestEnvironment(new TestApplication);

const QString kDevices = QStringLiteral("/v1/gallery/deviceList");
const QString kFiles = QStringLiteral("/v1/gallery/analyseList");

// The index is split into two hexadecimal bytes: device 300 gives 300 / 256 = 1 and 300 % 256 =
// 44, so "02:00:00:00:01:2C". It must stay the same rule as the peer's, or the comparisons fail.
std::string deviceMac(int i)
{
    char text[32];
    std::snprintf(text, sizeof(text), "02:00:00:00:%02X:%02X", i / 256, i % 256);
    return text;
}

// The width of three is a minimum: 7 gives "gallery-007", while 1000 would give four digits.
std::string deviceBucket(int i)
{
    char text[32];
    std::snprintf(text, sizeof(text), "gallery-%03d", i);
    return text;
}

// The times default to 0, which is also what a row without a usable time is expected to read as.
DEVICE_INFO device(const std::string &mac, const std::string &bucket, qint64 operate = 0, qint64 login = 0)
{
    DEVICE_INFO record;
    record.mac_address = mac;
    record.bucket_name = bucket;
    record.last_operate_time = operate;
    record.last_login_time = login;
    return record;
}

class ListTest : public GalleryTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the login needs what it sets up. A failed login is a
        // fatal failure in SetUp, so the test body does not run without a token.
        GalleryTest::SetUp();
        ASSERT_EQ(oss.UserLogin("13800138000", "123456", token), 0);
    }

    // The "start" of every request to path, in order.
    static std::vector<int> starts(const QString &path)
    {
        std::vector<int> list;
        for (const GalleryRequest &request : peer->requests(path)) {
            for (const QByteArray &field : request.body.split('&')) {
                // The "=" belongs to the prefix: the analysis list also sends "start_time=", which
                // must not be counted as a page start. mid(6) drops the six characters of
                // "start=".
                if (field.startsWith("start="))
                    list.push_back(field.mid(6).toInt());
            }
        }
        return list;
    }

    std::string token;
};

} // namespace

TEST_F(ListTest, DevicesArriveInPagesOfAHundred)
{
    struct Case
    {
        int count; // devices on the server
        // Null stands for no failing page; 0 makes the very first page fail.
        QJsonValue failFrom; // pages from this start answer HTTP 500
        int before; // records in the caller's vector on entry
        int result;
        std::vector<int> starts;
        int records; // of the server's, after the ones there before
    };
    // A page of fewer than 100 rows ends the list. So 99 devices take one request, while 100 need
    // a second, empty page to show the end. With 250 devices and failures from 100, the first page
    // is kept, the second request fails and ends the list, and the result is still 0.
    const Case cases[] = {
        {250, QJsonValue::Null, 0, 0, {0, 100, 200}, 250},
        {100, QJsonValue::Null, 0, 0, {0, 100}, 100},
        {99, QJsonValue::Null, 0, 0, {0}, 99},
        {1, QJsonValue::Null, 0, 0, {0}, 1},
        {0, QJsonValue::Null, 0, -1, {0}, 0},
        {250, 100, 0, 0, {0, 100}, 100},
        {250, 0, 0, -1, {0}, 0},
        // Records already there stay in front and count for the result.
        {250, 0, 3, 0, {0}, 0},
        {0, QJsonValue::Null, 3, 0, {0}, 0},
        {120, QJsonValue::Null, 3, 0, {0, 100}, 120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " devices, " + std::to_string(c.before) + " before");
        ASSERT_TRUE(peer->setState({{"gallery_device_count", c.count}, {"gallery_fail_from", c.failFrom}}));
        // The peer keeps the requests of earlier cases, so their number is taken before the call
        // and only the later ones are compared.
        const int firstRequest = static_cast<int>(starts(kDevices).size());
        QVector<DEVICE_INFO> devices;
        for (int i = 0; i < c.before; ++i)
            devices.append(device("caller-" + std::to_string(i), "b", i, -i));
        EXPECT_EQ(oss.GalleryDeviceList(token, devices), c.result);
        const std::vector<int> all = starts(kDevices);
        EXPECT_EQ(std::vector<int>(all.begin() + firstRequest, all.end()), c.starts);
        // Fatal on a mismatch, because the loops below index the vector by these counts.
        ASSERT_EQ(devices.size(), c.before + c.records);
        for (int i = 0; i < c.before; ++i)
            EXPECT_EQ(devices[i].mac_address, "caller-" + std::to_string(i));
        for (int i = 0; i < c.records; ++i) {
            const DEVICE_INFO &d = devices[c.before + i];
            EXPECT_EQ(d.mac_address, deviceMac(i));
            EXPECT_EQ(d.bucket_name, deviceBucket(i));
            EXPECT_EQ(d.last_operate_time, 1700000000000 + i);
            EXPECT_EQ(d.last_login_time, 1600000000000 + i);
        }
    }
    const std::vector<GalleryRequest> requests = peer->requests(kDevices);
    ASSERT_FALSE(requests.empty());
    // Fixes the field order and the page size of 100 as sent; the first request recorded is the
    // first page of the first case.
    EXPECT_EQ(requests.front().body,
              QByteArray("token=" + QByteArray::fromStdString(token) + "&start=0&limit=100"));
}

TEST_F(ListTest, FailuresOfThePageEndTheList)
{
    struct Case
    {
        const char *name;
        // 0 means no canned reply: the peer's own gallery server answers, as the unknown token
        // needs.
        int status;
        const char *reply;
        // Empty means the token of the login.
        std::string token;
    };
    // Only the number 1 counts as success, not true, and only an object with a non-empty "rows"
    // array gives records. The HTTP 500 case carries an otherwise good body, so its status alone
    // must refuse it.
    const Case cases[] = {
        {"success true", 200, R"({"success":true,"rows":[{"mac_address":"a"}]})", ""},
        {"success missing", 200, R"({"rows":[{"mac_address":"a"}]})", ""},
        {"rows empty", 200, R"({"success":1,"rows":[]})", ""},
        {"rows missing", 200, R"({"success":1})", ""},
        {"rows not an array", 200, R"({"success":1,"rows":{"mac_address":"a"}})", ""},
        {"an array", 200, R"([{"success":1,"rows":[{"mac_address":"a"}]}])", ""},
        {"HTTP 500", 500, R"({"success":1,"rows":[{"mac_address":"a"}]})", ""},
        {"unknown token", 0, "", "gt-unknown"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.status) {
            ASSERT_TRUE(peer->addCanned(kDevices, c.status, c.reply));
        }
        QVector<DEVICE_INFO> devices;
        EXPECT_EQ(oss.GalleryDeviceList(c.token.empty() ? token : c.token, devices), -1);
        EXPECT_TRUE(devices.isEmpty());
    }
    // Silence past 3 s.
    ASSERT_TRUE(peer->setFault(kDevices, "slow"));
    QVector<DEVICE_INFO> devices;
    EXPECT_EQ(oss.GalleryDeviceList(token, devices), -1);
    EXPECT_TRUE(devices.isEmpty());
}

TEST_F(ListTest, RowValuesAreReadAsTheirKinds)
{
    // Five rows make a short page, so this one reply is the whole list. Each row bends a value in
    // another way: fractions, wrong kinds, a row that is no object, numbers out of range and text
    // outside ASCII.
    ASSERT_TRUE(peer->addCanned(kDevices, 200, R"({"success":1,"rows":[
        {"mac_address":"AA:BB","bucket_name":"b-1","last_operate_time":12.9,"last_login_time":-2.5},
        {"mac_address":"M2","last_operate_time":"12","last_login_time":true},
        5,
        {"mac_address":7,"bucket_name":null,"last_operate_time":1e300,"last_login_time":-1e300},
        {"mac_address":"热像","last_operate_time":9007199254740993,"last_login_time":-0.9}
    ]})"));
    QVector<DEVICE_INFO> devices;
    ASSERT_EQ(oss.GalleryDeviceList(token, devices), 0);
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    // Fractions are cut towards zero: 12.9 gives 12, -2.5 gives -2 and -0.9 gives 0. Values of
    // another kind read as empty or 0, even the string "12". The bare 5 still yields a record, so
    // the rows after it keep their places.
    const DEVICE_INFO expected[] = {
        device("AA:BB", "b-1", 12, -2),
        device("M2", "", 0, 0),
        device("", "", 0, 0),
        // Numbers past the 64-bit range are held to its ends.
        device("", "", max, min),
        // JSON numbers are doubles: 2^53 + 1 reads as 2^53.
        device("热像", "", 9007199254740992, 0),
    };
    ASSERT_EQ(devices.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(devices[i].mac_address, expected[i].mac_address);
        EXPECT_EQ(devices[i].bucket_name, expected[i].bucket_name);
        EXPECT_EQ(devices[i].last_operate_time, expected[i].last_operate_time);
        EXPECT_EQ(devices[i].last_login_time, expected[i].last_login_time);
    }
}

TEST_F(ListTest, AnalysisFilesOfOneDevice)
{
    // 205 files make two full pages and a last one of five, hence the starts 0, 100 and 200.
    ASSERT_TRUE(peer->setState({{"gallery_device_count", 3}, {"gallery_file_count", 205}}));
    QVector<DEVICE_INFO> devices;
    ASSERT_EQ(oss.GalleryDeviceList(token, devices), 0);
    ASSERT_EQ(devices.size(), 3);

    QVector<ANALYSE_INFO> files;
    EXPECT_EQ(oss.GalleryAnalyseList(token, devices[1], "2024-01-01 00:00:00", "2024-12-31 23:59:59", files),
              0);
    EXPECT_EQ(starts(kFiles), (std::vector<int> {0, 100, 200}));
    ASSERT_EQ(files.size(), 205);
    // The indexes sit on the page seams: both ends of the first page, the first row of the second
    // and the last of all. A page lost, doubled or out of order would shift one of them.
    for (int i : {0, 99, 100, 204}) {
        char name[32];
        std::snprintf(name, sizeof(name), "020000000001_%04d.jpg", i);
        EXPECT_EQ(files[i].file_name, name);
        EXPECT_EQ(files[i].storage_type, "oss");
        EXPECT_EQ(files[i].mark, "m" + std::to_string(i));
    }
    // The device goes out as bucket and MAC only; the times as given.
    EXPECT_EQ(
        peer->requests(kFiles).front().body,
        QByteArray("token=" + QByteArray::fromStdString(token)
                   + "&bucket_name=gallery-001&mac_address=02:00:00:00:00:01"
                     "&start_time=2024-01-01%2000:00:00&end_time=2024-12-31%2023:59:59&start=0&limit=100"));

    // A device the server does not know, and a row without "mark" or not an object.
    QVector<ANALYSE_INFO> none;
    // Gives -1 because the vector was empty before the call and no row came.
    EXPECT_EQ(oss.GalleryAnalyseList(token, device("02:00:00:00:00:09", "gallery-009"), "", "", none), -1);
    EXPECT_TRUE(none.isEmpty());
    ASSERT_TRUE(peer->addCanned(kFiles, 200,
                                R"({"success":1,"rows":[{"file_name":"a.jpg","storage_type":"oss"},[],
                                   {"file_name":1,"storage_type":"local","mark":"x"}]})"));
    QVector<ANALYSE_INFO> canned;
    // With a record already there, the result would be 0 even without new rows, so the size and
    // the fields below show that the rows were read.
    ANALYSE_INFO first;
    first.file_name = "there before";
    canned.append(first);
    EXPECT_EQ(oss.GalleryAnalyseList(token, devices[0], "", "", canned), 0);
    // One record from before and three rows; the "[]" row counts too and becomes the empty record
    // at index 2.
    ASSERT_EQ(canned.size(), 4);
    EXPECT_EQ(canned[0].file_name, "there before");
    EXPECT_EQ(canned[1].file_name, "a.jpg");
    EXPECT_EQ(canned[1].mark, "");
    EXPECT_EQ(canned[2].file_name, "");
    EXPECT_EQ(canned[2].storage_type, "");
    EXPECT_EQ(canned[3].file_name, "");
    EXPECT_EQ(canned[3].storage_type, "local");
    EXPECT_EQ(canned[3].mark, "x");
}
