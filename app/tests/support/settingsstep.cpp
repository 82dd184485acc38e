// Set-up step of programs that need the settings store: the edition, English
// texts and the settings database in the private data folder.
#include "testmain.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/databaseconnection.h"

namespace {

bool setUpSettings()
{
    ConfigInfo::initVersionType();
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    if (!DatabaseConnection::open())
        return false;
    DatabaseConnection::initTables();
    return true;
}

const bool s_added = fervistatest::addStep(fervistatest::SettingsStep, &setUpSettings,
                                           &DatabaseConnection::closeAll);

} // namespace
