// Fervista: start-up in its fixed order, the event loop, and the tear-down.

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Palette/loadpalettedata.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Database/databaseconnection.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/ReportEdit/reportimagepicture.h"
#include "UI/Common/customwarningbox.h"
#include "UI/MainWindow/mainwindow.h"
#include "Utils/ExceptionHandle/exceptionhandle.h"
#include "Utils/Logger/qzmessagelogger.h"
#include "UI/MainWindow/singleapplication.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QtDebug>

#include <memory>

namespace {

// A data folder that exists but takes no new file keeps nothing the user changes (settings,
// log); the program is still useful for viewing, so it says so once and goes on.
void warnWhenDataFolderIsReadOnly()
{
    const QString folder = CommonFunction::getAppDataPath();
    if (folder.isEmpty())
        return;
    RecordedTemporaryFile probe(folder + QStringLiteral("/.writable-XXXXXX"));
    if (probe.open())
        return;
    qWarning().noquote() << "data folder" << folder << "is read-only; settings cannot be saved";
    CustomWarningBox box;
    box.setTitle(Translator::getText("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setText(Translator::getText("SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY").arg(folder));
    box.exec();
}

} // namespace

int main(int argc, char **argv)
{
    SingleApplication app(argc, argv);
    // Another instance was asked to show itself.
    if (app.isRunning())
        return 0;

    QzMessageLogger::install();
    installExceptionHandler();
    // Only one instance runs from here on: what a killed save left behind is nobody's.
    LeftoverFiles::removeAtStart();
    ConfigInfo::initVersionType();
    qInfo().noquote() << "Fervista" << CommonFunction::getFileVersion() << "edition"
                      << ConfigInfo::getVersionType() << "starting";

    // A first start leaves the file with all its defaults to edit: a setter writes the whole file.
    if (!ConfigInfo::configFilePath().isEmpty() && !QFileInfo::exists(ConfigInfo::configFilePath()))
        ConfigInfo::instance()->setGeometry(ConfigInfo::instance()->getGeometry());
    const QString language = ConfigInfo::instance()->getLanguage();
    Translator::instance()->loadLanguage(language);

    MainWindow::loadFonts();
    MainWindow::loadStyleSheet();

    if (!DatabaseConnection::open()) {
        qCritical().noquote() << "settings database not opened, leaving";
        {
            CustomWarningBox box;
            box.setTitle(Translator::getText("PUBLIC_MODULE_MESSAGE_TIPS"));
            box.setText(Translator::getText("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"));
            box.exec();
        }
        return -1;
    }
    DatabaseConnection::initTables();
    warnWhenDataFolderIsReadOnly();

    ReportPageTemplateManager::instance()->loadTemplates();
    installReportPictureRenderer();

    LoadPaletteData *palettes = LoadPaletteData::getInstance();
    palettes->setPaletteMode(false);
    palettes->loadPalettes();

    auto window = std::make_unique<MainWindow>();
    QObject::connect(&app, &SingleApplication::showApplication, window.get(), &MainWindow::showAgain);
    // Quitting on the window's close, not on the last window's: a box that a
    // late result opens in between must not keep the program running.
    QObject::connect(window.get(), &MainWindow::sglClosed, &app, &QCoreApplication::quit);
    window->show();
    const int result = app.exec();

    DatabaseConnection::closeAll();
    window.reset();
    // The open images close into QFileAnalysis, which must still be alive then.
    ImageManagement::shutdown();
    qInfo().noquote() << "Fervista leaving with" << result;
    return result;
}
