// libFuzzer target: arbitrary bytes as a settings file to import.
#include "fuzzsupport.h"

#include "Common/Core/configinfo.h"
#include "Database/databaseconnection.h"
#include "Database/settingsimport.h"

#include <QTemporaryDir>

namespace {

// An exported copy of a fresh settings store, made by the program's own code.
bool exportedStore(const QString &, const QString &seeds)
{
    fuzz::ensureApplication();
    QTemporaryDir home;
    if (!home.isValid())
        return false;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    ConfigInfo::initVersionType();
    if (!DatabaseConnection::open())
        return false;
    DatabaseConnection::initTables();
    const bool ok = DatabaseConnection::exportDatabaseFile(seeds + QStringLiteral("/settings.db"));
    DatabaseConnection::closeAll();
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&exportedStore);
    fuzz::ensureApplication();
    // The import warns for every refused file.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchPath(QStringLiteral("-settings.db"));
    if (!fuzz::writeBytes(path, fuzz::input(data, size)))
        return 0;
    ImportedSettings settings;
    if (SettingsImport::readSettingsFile(path, &settings)) {
        volatile int rows = settings.commonSettings.size() + settings.reportSettings.size();
        (void)rows;
    }
    return 0;
}
