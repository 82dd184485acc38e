#pragma once

#include <QString>
#include <QVariant>

// One row of the setting tables CommonSetting and ReportSetting.
struct SettingData
{
    qint32 setting_id = 0;
    QString setting_name;
    QVariant setting_value;
    qint32 setting_value_type = 0;
    QString setting_value_desc;
};
