#pragma once

#include <QList>
#include <QString>

// The remembered cloud account. user_password is always the password itself;
// the table holds it only in protected form.
struct UserInfoData
{
    QString user_name;
    QString user_password;
    bool is_remember_password = false;
    bool is_auto_login = false;
};

// The table UserInfo: the last cloud account that logged in. The password is
// stored (protected for the current user) only when it is to be remembered or
// used for the automatic login; otherwise an empty text is stored.
// Add and delete change only the table; the cache changes in loadData.
class TableUserInfo
{
public:
    static const QString TABLE_NAME; // "UserInfo"

    static bool createTable();
    static bool exist();
    static bool loadData();
    static bool init();

    static bool addUserInfo(const UserInfoData info);
    static bool deleteUserInfo(const QString &name);
    static bool deleteAllUserInfo();
    static QList<UserInfoData> getUserInfoList();
};
