#pragma once

// QivraOss: a standalone client of the cloud gallery. Account requests (login, verification
// codes, password retrieval) and the device and analysis-file lists are form posts to the
// gallery server ("http://" + server + path) answered in JSON; files are downloaded from the
// gallery's object storage.
//
// Calling order: construct; SetServer before the first gallery request; InitOss before the
// first download, UnInitOss after the last. Every call is synchronous on the calling thread;
// a gallery request runs a local event loop of at most 3000 ms, so the thread needs a Qt event
// dispatcher and must be ready for re-entrant calls. Results: 0 success, -1 failure, -2 a login
// the server refused. Texts are UTF-8 byte strings. Nothing is logged but a failed download
// ("downloadFile failed: <code> <message>"); no password, token or key ever is.
//
// The object-storage client is one per process: the first InitOss creates it and it stays,
// whatever later InitOss calls pass, until the process ends.

#include <QObject>
#include <QVector>
#include <QtGlobal>

#include <string>

#if defined(QIVRAOSS_BUILD)
#define QIVRAOSS_EXPORT __attribute__((visibility("default")))
#else
#define QIVRAOSS_EXPORT
#endif

// One device of the account.
struct DEVICE_INFO
{
    std::string mac_address;
    std::string bucket_name;
    qint64 last_operate_time = 0;
    qint64 last_login_time = 0;
};

// One analysis file of a device.
struct ANALYSE_INFO
{
    std::string file_name;
    std::string storage_type;
    std::string mark;
};

class QIVRAOSS_EXPORT QivraOss : public QObject
{
    Q_OBJECT

public:
    QivraOss();
    ~QivraOss() override;

    // Sets up the object storage: endpoint (a host name, or "http://host:port"), access key
    // id and secret. Only the first call of the process creates the client.
    void InitOss(std::string endpoint, std::string accessKeyId, std::string accessKeySecret);
    // Shuts the object storage down when it is set up; the client stays for a later InitOss.
    void UnInitOss();
    // The gallery server as "host" or "host:port".
    void SetServer(std::string server);

    // The password travels as its MD5 digest. token receives the reply's "token" whenever the
    // reply has one, also on a refusal (-2).
    int UserLogin(std::string userName, std::string password, std::string &token);
    int UserCheckCode(std::string phone);
    int UserMailVerificationCode(std::string email);
    int UserMailboxRetrievePassword(std::string email, std::string password, std::string newPassword,
                                    std::string code);
    int UserPhoneRetrievePassword(std::string phone, std::string newPassword, std::string reNewPassword,
                                  std::string code);

    // Append every device, or every analysis file of one device between the two times, to the
    // vector, 100 rows a request; 0 when the vector then holds anything (records already in it
    // count), -1 when it is empty. Whatever the server answers, one call asks at most 1000
    // pages, appends at most 100,000 records holding at most 64 MiB of text, and asks no page
    // after 120 s (a page waits at most 3000 ms more); a page equal to the one before ends the
    // list without being appended. A list cut so keeps the records up to the cut, gives the
    // result above and writes one warning naming the reason.
    int GalleryDeviceList(std::string token, QVector<DEVICE_INFO> &devices);
    int GalleryAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                           QVector<ANALYSE_INFO> &files);

    // Writes the object to folder + "/" + the key's last "/"-part. The content goes to
    // a new "<name>.fervista-<pid>-<n>.part" beside the target and replaces the target only when complete; an existing
    // file stays otherwise. -1 before InitOss, after UnInitOss, for a key whose last part is
    // no plain file name, and for any failure of the transfer or the write. Limits, whatever
    // the service sends: an announced length must fit the folder's free disk space and no more
    // bytes than it are taken; without a length at most 256 MiB (a picture) are; the whole
    // transfer has 30 minutes (a silent service is left after 10 s without a byte). A limit
    // ends the download with -1, the debug line "downloadFile failed: <limit>" and no part
    // file left.
    int DownLoadFiles(std::string bucketName, std::string objectKey, std::string localFolder);

private:
    int getDeviceList(std::string token, int start, int limit, QVector<DEVICE_INFO> &devices);
    int getAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                       int start, int limit, QVector<ANALYSE_INFO> &files);

    std::string m_server;
};
