/*
 * Turns each public call into form posts to the gallery server or into an object-storage download,
 * and maps the outcome to an int. Requests pass through postForm with the server text kept in
 * m_server, and the helpers for rows and values read the replies. The list calls hand joinPages a
 * lambda that fetches one page at a time through the private getters. Downloads do not use
 * m_server: they need the storage SDK running and the client that InitOss makes, which every
 * QivraOss object shares.
 */
#include "QivraOss.h"

#include "gallerylists.h"
#include "galleryrequest.h"
#include "jsonvalues.h"
#include "objectdownload.h"

#include <objectstorage.h>

#include <QCryptographicHash>

#include <memory>

using CloudGallery::FormFields;

namespace {

// The process-wide object-storage client: made by the first InitOss, kept until the process
// ends.
std::unique_ptr<ObjectStorage::OssClient> &storageClient()
{
    // Handed out by reference so that InitOss can fill the pointer in place; it is null until
    // then, which DownLoadFiles tests.
    static std::unique_ptr<ObjectStorage::OssClient> client;
    return client;
}

std::string md5Hex(const std::string &text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

// An account request: 0 when the reply passes the success test, -1 otherwise.
int accountRequest(const std::string &server, const char *path, const FormFields &fields)
{
    QJsonObject reply;
    // A failed exchange and a refusal by the server both give -1 here. UserLogin posts by itself
    // because it has to tell the two apart and needs the token from the reply.
    if (!CloudGallery::postForm(server, path, fields, reply))
        return -1;
    return CloudGallery::isSuccess(reply) ? 0 : -1;
}

} // namespace

QivraOss::QivraOss() = default;

QivraOss::~QivraOss() = default;

void QivraOss::InitOss(std::string endpoint, std::string accessKeyId, std::string accessKeySecret)
{
    // The two steps are tested separately because UnInitOss stops the SDK but leaves the client:
    // an InitOss after it starts the SDK again and skips the second step.
    if (!ObjectStorage::IsSdkInitialized())
        ObjectStorage::InitializeSdk();
    if (!storageClient())
        storageClient().reset(new ObjectStorage::OssClient(endpoint, accessKeyId, accessKeySecret,
                                                           ObjectStorage::ClientConfiguration()));
}

void QivraOss::UnInitOss()
{
    // The test makes a repeated call, or one without an earlier InitOss, do nothing.
    if (ObjectStorage::IsSdkInitialized())
        ObjectStorage::ShutdownSdk();
}

void QivraOss::SetServer(std::string server)
{
    // Stored unchecked: postForm judges the resulting URL at each request, so a malformed server
    // shows up as -1 from the request, not here.
    m_server = std::move(server);
}

int QivraOss::UserLogin(std::string userName, std::string password, std::string &token)
{
    QJsonObject reply;
    if (!CloudGallery::postForm(m_server, "/v1/user/login",
                                {{"username", userName}, {"password", md5Hex(password)}, {"type", "1"}},
                                reply))
        return -1;
    // Read before the success test so that a refusal can still deliver it. A reply without the
    // member leaves the caller's token as it was, while a member that is no text sets it to empty.
    const QJsonValue replyToken = reply.value(QStringLiteral("token"));
    if (!replyToken.isUndefined())
        token = CloudGallery::utf8Text(replyToken);
    return CloudGallery::isSuccess(reply) ? 0 : -2;
}

int QivraOss::UserCheckCode(std::string phone)
{
    return accountRequest(m_server, "/v1/user/checkcode", {{"phone", phone}});
}

int QivraOss::UserMailVerificationCode(std::string email)
{
    return accountRequest(m_server, "/v1/user/mailverificationcode", {{"email", email}});
}

int QivraOss::UserMailboxRetrievePassword(std::string email, std::string password, std::string newPassword,
                                          std::string code)
{
    return accountRequest(
        m_server, "/v1/user/mailboxretrievepassword",
        {{"email", email}, {"password", password}, {"newpassword", newPassword}, {"code", code}});
}

int QivraOss::UserPhoneRetrievePassword(std::string phone, std::string newPassword, std::string reNewPassword,
                                        std::string code)
{
    return accountRequest(
        m_server, "/v1/user/phoneretrievepassword",
        {{"phone", phone}, {"newpassword", newPassword}, {"renewpassword", reNewPassword}, {"code", code}});
}

int QivraOss::GalleryDeviceList(std::string token, QVector<DEVICE_INFO> &devices)
{
    // With 250 devices the lambda is asked for start 0, 100 and 200; the third page brings 50
    // rows, which is short, and ends the list.
    return CloudGallery::joinPages<DEVICE_INFO>(
        [&](int start, int limit, QVector<DEVICE_INFO> &page) {
            return getDeviceList(token, start, limit, page);
        },
        devices);
}

int QivraOss::GalleryAnalyseList(std::string token, DEVICE_INFO device, std::string startTime,
                                 std::string endTime, QVector<ANALYSE_INFO> &files)
{
    // Capturing by reference is enough because joinPages calls the lambda only before it returns.
    return CloudGallery::joinPages<ANALYSE_INFO>(
        [&](int start, int limit, QVector<ANALYSE_INFO> &page) {
            return getAnalyseList(token, device, startTime, endTime, start, limit, page);
        },
        files);
}

int QivraOss::getDeviceList(std::string token, int start, int limit, QVector<DEVICE_INFO> &devices)
{
    QJsonObject reply;
    if (!CloudGallery::postForm(
            m_server, "/v1/gallery/deviceList",
            {{"token", token}, {"start", std::to_string(start)}, {"limit", std::to_string(limit)}}, reply))
        return -1;
    // A page without rows also gives -1. With exactly 200 devices the request for start 200 fails
    // this way, yet GalleryDeviceList returns 0 because the vector already holds records.
    return CloudGallery::readDeviceRows(reply, devices) ? 0 : -1;
}

int QivraOss::getAnalyseList(std::string token, DEVICE_INFO device, std::string startTime,
                             std::string endTime, int start, int limit, QVector<ANALYSE_INFO> &files)
{
    QJsonObject reply;
    // The device is named to the server by its bucket and MAC address; its two time fields are not
    // sent.
    if (!CloudGallery::postForm(m_server, "/v1/gallery/analyseList",
                                {{"token", token},
                                 {"bucket_name", device.bucket_name},
                                 {"mac_address", device.mac_address},
                                 {"start_time", startTime},
                                 {"end_time", endTime},
                                 {"start", std::to_string(start)},
                                 {"limit", std::to_string(limit)}},
                                reply))
        return -1;
    return CloudGallery::readAnalyseRows(reply, files) ? 0 : -1;
}

int QivraOss::DownLoadFiles(std::string bucketName, std::string objectKey, std::string localFolder)
{
    // Both tests are needed: after UnInitOss the client still exists, but the SDK it relies on is
    // stopped.
    if (!ObjectStorage::IsSdkInitialized() || !storageClient())
        return -1;
    std::string name;
    if (!CloudGallery::objectFileName(objectKey, name))
        return -1;
    // Only the last part of the key reaches the local path: key "a/b/pic.jpg" with folder "/tmp"
    // gives "/tmp/pic.jpg".
    const QString target =
        QString::fromStdString(localFolder) + QLatin1Char('/') + QString::fromStdString(name);
    return CloudGallery::downloadObject(*storageClient(), bucketName, objectKey, target);
}
