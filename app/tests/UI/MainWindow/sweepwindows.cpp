/*
 * Supplies the tables that a sweep over the program's windows works through. An entry of the main
 * table joins a name and a class name, or null, to a function that brings the window up in the
 * running program and returns the widget to look at, or null where a step it checks fails. These
 * functions share one main window, its pages and the program's singletons through the
 * SweepContext, so what one of them opens or loads is still there for the next. Dialogs made here
 * are handed to the context with own, while windows fetched from the core window or a page are
 * not. Openings that depend on the event loop wait for a visible state, up to 30 seconds at a
 * time.
 */
#include "sweepwindows.h"

#include "UI/ImageAnalyse/customanalyserbox.h"
#include "UI/VideoAnalyse/customribbonset.h"
#include "UI/ImageAnalyse/exportanalysedata.h"
#include "UI/ImageAnalyse/faultanalysisdlg.h"
#include "UI/ImageAnalyse/ianalyseobjectbatchedit.h"
#include "UI/ImageAnalyse/ianalyseobjectedit.h"
#include "UI/ImageAnalyse/imagefusion.h"
#include "UI/ImageAnalyse/isothermedit.h"
#include "UI/ImageAnalyse/threedimendialog.h"
#include "UI/Common/customclosebox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/FileManage/annotationdlg.h"
#include "UI/FileManage/cloudfilemanagerdialog.h"
#include "UI/FileManage/cloudfolderdialogs.h"
#include "UI/FileManage/filerenamedlg.h"
#include "UI/FileManage/ftpimportdlg.h"
#include "UI/FileManage/ledgerdlg.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/FileManage/reportwizarddlg.h"
#include "UI/HelpPage/checkupdatedialog.h"
#include "UI/HelpPage/helppage.h"
#include "UI/ImageAlgorithm/imagetrenddialog.h"
#include "UI/ImageAnalyse/imageanalysepage.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/logindialog.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"
#include "UI/Palette/icustompalettedialog.h"
#include "UI/ReportEdit/reporteditpage.h"
#include "UI/ReportEdit/reporthistorymanagewidget.h"
#include "UI/ReportEdit/reporttemplatemanagedialog.h"
#include "UI/SettingsPage/settingpage.h"
#include "UI/TaskAccount/addaccountdialog.h"
#include "UI/TaskAccount/addtaskdialog.h"
#include "UI/VideoAnalyse/automaticscreenshot.h"
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"
#include "UI/VideoAnalyse/vanalyseobjectedit.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "DeviceManage/realtimevideo.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/reportsetups.h"
#include "ReportDocument/reportelementbase.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "live_camera.h"

namespace {

CoreWindow *core(SweepContext &c)
{
    return c.window->coreWindow();
}

// Returns the page as a plain QWidget. Callers that need the page's own class cast it with
// qobject_cast and give up when that yields null.
QWidget *page(SweepContext &c, int index)
{
    return core(c)->workWindow()->widget(index);
}

// Goes to a page through its menu button, as a user does.
QWidget *showPage(SweepContext &c, const char *button, int index)
{
    // A button that is absent or hidden means that the page cannot be reached by a user either, so
    // the opening gives up before clicking.
    auto *menuButton = core(c)->menuWindow()->findChild<QPushButton *>(QString::fromLatin1(button));
    if (!menuButton || !menuButton->isVisible())
        return nullptr;
    menuButton->click();
    // The click may not have switched the page by the time it returns, so the event loop runs
    // until the index matches. The index must be that of the button's own page, otherwise the wait
    // runs its full 30 seconds and the opening fails.
    if (!QTest::qWaitFor([&] { return core(c)->currentPage() == index; }, 30000))
        return nullptr;
    // The result is the whole main window and not the page, so the page is seen in its
    // surroundings, menu included.
    return c.window;
}

// Last step for dialogs created with new: it registers the dialog with the context, shows it
// without blocking and returns it as a QWidget. Texts and options have to be set before this call
// so that they are there at the first showing.
template <typename Dialog> QWidget *shown(SweepContext &c, Dialog *dialog)
{
    c.own(dialog);
    dialog->show();
    return dialog;
}

// Makes the opening function for a dialog whose constructor needs only a parent. The dialog is
// created when the function is called and not when the table is built, because the table is built
// once and without a context.
template <typename Dialog> std::function<QWidget *(SweepContext &)> plain()
{
    return [](SweepContext &c) { return shown(c, new Dialog(c.window)); };
}

// Opens the sweep's picture in the registry of images and gives its uid, or an empty string when
// the registry returns no image.
QString pictureUid(SweepContext &c)
{
    InfraredImage *image = ImageManagement::instance()->openImage(c.picture);
    return image ? image->getUid() : QString();
}

// The image page with the picture opened, as after a drop of the file.
QWidget *imagePage(SweepContext &c)
{
    auto *imagePage = qobject_cast<ImageAnalysePage *>(page(c, CoreWindow::ImageAnalysePageIndex));
    if (!imagePage)
        return nullptr;
    // The signal that stands for the drop is sent only while the single view holds no picture, so
    // a picture that is already there is not loaded a second time.
    if (imagePage->singleWidget()->getImageUid().isEmpty())
        emit GlobalAttribute::instance()->sglDragJPGFileInApp(c.picture);
    if (!QTest::qWaitFor([&] { return core(c)->currentPage() == CoreWindow::ImageAnalysePageIndex; }, 30000))
        return nullptr;
    // Being on the page does not mean that the picture is in, so a second wait lasts until the
    // single view no longer reports loading. Each of the two waits has its own 30 seconds.
    if (!QTest::qWaitFor([&] { return !imagePage->singleWidget()->isLoading(); }, 30000))
        return nullptr;
    return c.window;
}

QWidget *algorithmTool(SweepContext &c, const char *slot)
{
    if (!showPage(c, "btnImageAlgorithm", CoreWindow::ImageAlgorithmPageIndex))
        return nullptr;
    // The slot is looked up by name at run time, so renaming it in the page still compiles here.
    // With a name that Qt cannot find, the call only prints a warning, and the window is returned
    // with the algorithm page as it was.
    QMetaObject::invokeMethod(page(c, CoreWindow::ImageAlgorithmPageIndex), slot);
    return c.window;
}

QWidget *settingsTab(SweepContext &c, const char *button)
{
    // The page is shown first and the tab chosen afterwards. If no button has the given name, the
    // page stays on the tab it had.
    core(c)->showSettingPage(true);
    SettingPage *settings = core(c)->settingPage();
    if (auto *tab = settings->findChild<QPushButton *>(QString::fromLatin1(button)))
        tab->click();
    // Returns the settings page itself and not the main window. It comes from the core window and
    // was not made here, so it is not handed to the context.
    return settings;
}

// Works like settingsTab, with the help page: show it, click the tab's button if it is found, and
// return the page.
QWidget *helpTab(SweepContext &c, const char *button)
{
    core(c)->showHelpPage(true);
    HelpPage *help = core(c)->helpPage();
    if (auto *tab = help->findChild<QPushButton *>(QString::fromLatin1(button)))
        tab->click();
    return help;
}

// Ends the camera connection of the video page when the sweep deletes what an opening made.
class CameraDisconnector : public QWidget
{
public:
    explicit CameraDisconnector(VideoAnalysePage *page) : m_page(page) {}
    ~CameraDisconnector() override
    {
        // Nothing is left to do if the page has been deleted already or the camera is not open,
        // for instance because the connection never came about.
        if (!m_page || !m_page->realTimeVideo()->isOpened())
            return;
        if (auto *button = m_page->findChild<QPushButton *>(QStringLiteral("btnDisconnectDevice")))
            button->click();
        // The disconnection may finish later, so the event loop runs until the camera is closed.
        // The page could be deleted during that wait, which is why the pointer is tested again on
        // each pass. A destructor has no result to return, so a timeout is only reported as a
        // warning.
        if (!QTest::qWaitFor([this] { return !m_page || !m_page->realTimeVideo()->isOpened(); }, 30000))
            qWarning("the loopback camera is still connected");
    }

private:
    // The page is not owned here. QPointer becomes null when the page is destroyed, so this object
    // may outlive it.
    QPointer<VideoAnalysePage> m_page;
};

// The video page connected to the loopback camera of the older protocol, as after the user
// confirmed its address: the device control bar shows with its buttons.
QWidget *videoPageWithCamera(SweepContext &c)
{
    // One camera for the share's process; its peers end with it.
    static LoopbackCamera camera;
    // Being static, the start is tried once and its result kept: after a failed start, every later
    // call returns null without trying again.
    static const bool started = camera.start();
    if (!started || !showPage(c, "btnVideoAnalyse", CoreWindow::VideoAnalysePageIndex))
        return nullptr;
    auto *video = qobject_cast<VideoAnalysePage *>(page(c, CoreWindow::VideoAnalysePageIndex));
    if (!video)
        return nullptr;
    // No camera HTTP interface answers (port 9): the live camera library opens the address.
    ConfigInfo::instance()->setCameraAddresses(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"),
                                               QStringLiteral("127.0.0.2"));
    ConfigInfo::instance()->setCameraHttpPort(QStringLiteral("9"));
    // Sending the connect dialog's own signal stands in for the user's confirmation, without the
    // dialog having to be opened and filled in.
    emit video->connectDialog()->sglSelectConfirm(QStringLiteral("127.0.0.1"));
    // This lookup and the next may find nothing. The wait tests both pointers, so a missing widget
    // ends in a timeout and not in a crash.
    QWidget *controls = video->findChild<QWidget *>(QStringLiteral("deviceControlBar"));
    // Connected once the camera's parameters have come with its pictures.
    auto *distance = video->findChild<QLineEdit *>(QStringLiteral("irpb_editFullImageDistance"));
    // An open connection is not enough: the control bar must be visible, the distance field filled
    // and the load box gone. Otherwise the page would be looked at half built or covered by the
    // load box.
    const bool connected = QTest::qWaitFor(
        [&] {
            return video->realTimeVideo()->isOpened() && controls && controls->isVisible() && distance
                && !distance->text().isEmpty() && !video->loadBox()->isShowing();
        },
        30000);
    // Registered before the result is judged, so a connection that opened but did not get as far
    // as the wait demands is closed again too.
    c.own(new CameraDisconnector(video));
    return connected ? c.window : nullptr;
}

// Takes any box class that has setTitle and setText, gives it the same two texts and shows it.
// Other texts of the box have to be set by the caller beforehand.
template <typename Box> QWidget *tipsLike(SweepContext &c, Box *box)
{
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(QStringLiteral("FOLDER_MANAGER_TIPS"));
    return shown(c, box);
}

} // namespace

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Its functions capture nothing and get all they need from the SweepContext. The class name
// is null for entries that show a page in the main window or a menu. Several entries may share one
// class, as the three tabs of HelpPage do, so only the first name tells them apart.
const std::vector<SweepWindow> &sweepWindows()
{
    static const std::vector<SweepWindow> table = {
        // The pages.
        {"FileManagerPage", nullptr, [](SweepContext &c) { return showPage(c, "btnFileManager", 0); }},
        {"ImageAnalysePage", nullptr, [](SweepContext &c) { return imagePage(c); }},
        {"VideoAnalysePage", nullptr, [](SweepContext &c) { return showPage(c, "btnVideoAnalyse", 2); }},
        {"VideoAnalysePageCamera", nullptr, [](SweepContext &c) { return videoPageWithCamera(c); }},
        {"ReportEditPage", nullptr, [](SweepContext &c) { return showPage(c, "btnReportEdit", 3); }},
        {"ImageSplicePage", nullptr, [](SweepContext &c) { return algorithmTool(c, "onImageSplice"); }},
        {"ImageRebuildPage", nullptr, [](SweepContext &c) { return algorithmTool(c, "onImageRebuild"); }},
        {"ImageTrendPage", nullptr, [](SweepContext &c) { return algorithmTool(c, "onTrendAnalyse"); }},
        {"TaskAccountPage", nullptr,
         [](SweepContext &c) -> QWidget * {
             // Only the editions with the task page show its button; the others sweep the
             // file manager page in its place.
             auto *button = core(c)->menuWindow()->findChild<QPushButton *>(QStringLiteral("btnTaskAccount"));
             if (!button->isVisible())
                 return showPage(c, "btnFileManager", 0);
             return showPage(c, "btnTaskAccount", 5);
         }},
        // The report editor with a report of the picture and a table of its facts beside the
        // template's: the atmospheric temperature and the optical transmissivity, the longest
        // captions of the facts, among them. The table's cells are its captions.
        {"ReportEditPageFacts", nullptr,
         [](SweepContext &c) -> QWidget * {
             // The report is made for this uid, so without a picture there is nothing to show and
             // the opening ends here.
             const QString uid = pictureUid(c);
             if (uid.isEmpty() || !showPage(c, "btnReportEdit", 3))
                 return nullptr;
             // showPage was given the index as the number 3, while the page is fetched by its
             // named constant; both have to mean the same page.
             auto *report = qobject_cast<ReportEditPage *>(page(c, CoreWindow::ReportEditPageIndex));
             if (!report)
                 return nullptr;
             // The templates are loaded before the report is created, since the new report takes
             // its pages from a template.
             ReportPageTemplateManager::instance()->loadTemplates();
             report->onCreateNewReports({uid});
             ReportPageWidget *sheet = nullptr;
             // Finds a sheet that is visible, has a report page set and already contains a table
             // widget. A sheet whose contents are not built yet is passed over, and the wait below
             // asks again.
             const auto shownSheet = [&] {
                 for (ReportPageWidget *w : report->findChildren<ReportPageWidget *>())
                     if (w->isVisible() && w->reportPage() && w->findChild<QTableWidget *>())
                         return w;
                 // The cast gives both returns of the lambda the same type; a bare nullptr would
                 // make the deduced return types differ, which does not compile.
                 return static_cast<ReportPageWidget *>(nullptr);
             };
             // The assignment inside the condition is intended: when the wait succeeds, sheet
             // holds the widget that met it.
             if (!QTest::qWaitFor([&] { return (sheet = shownSheet()) != nullptr; }, 30000))
                 return nullptr;
             ReportPage *reportPage = sheet->reportPage();
             QString picture;
             // There is no break, so with several infrared images the last one in the sorted order
             // is used. With none, the id stays empty.
             for (ReportElementBase *element : reportPage->sortedElements())
                 if (element->elementType() == ReportIrImage)
                     picture = element->elementId();
             // Seven facts, so that all of them have a row of the table's eight.
             const std::pair<const char *, int> facts[] = {
                 {"image_embed_high_temperature", 0}, {"image_embed_low_temperature", 0},
                 {"image_embed_gps_info", 0}, {"REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 1},
                 {"REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 1}};
             TableReportSetting settings;
             std::vector<std::pair<QString, QVariant>> before;
             for (const auto &fact : facts) {
                 // The old value has to be read before the next line overwrites it, because it is
                 // put back once the table is laid out.
                 before.emplace_back(QLatin1String(fact.first), settings.getSettingValue(QLatin1String(fact.first)));
                 settings.setSettingValue(QLatin1String(fact.first), fact.second);
             }
             // The settings decide which facts the table lists, so the table is created and laid
             // out while the changed values are in force.
             auto *table = dynamic_cast<ReportElementTable *>(reportPage->createReportElement(ReportImageArguments));
             if (table)
                 ReportElementTable::updateTableLayout(table);
             // The user's settings are put back before the check for a missing table, so they are
             // restored on the failing path as well.
             for (const auto &value : before)
                 settings.setSettingValue(value.first, value.second);
             if (!table)
                 return nullptr;
             // In page coordinates the table reaches from y = 620 to 790. This low position is
             // also what singles it out from the template's table further down.
             table->setGeometry(QRectF(91, 620, 250, 170));
             // Ties the table to the infrared image found above, so that its cells have a picture
             // to take their values from.
             table->setRelatedKeyElementId(picture);
             // The table was added to the page and not through the sheet. Taking the page off,
             // setting it again and refreshing comes before the search below, so that the new
             // table has a grid to be found.
             sheet->setReportPage(nullptr);
             sheet->setReportPage(reportPage);
             sheet->onRefreshPageContents();
             QWidget *shownTable = nullptr;
             // The grids share one object name, so the position decides: the one with the largest
             // y on the sheet wins. With grids at y = 100 and y = 600, the second replaces the
             // first. On a tie the first one found stays.
             for (auto *grid : sheet->findChildren<QTableWidget *>(QStringLiteral("report_table_widget")))
                 if (!shownTable || grid->mapTo(sheet, QPoint()).y() > shownTable->mapTo(sheet, QPoint()).y())
                     shownTable = grid;
             if (!shownTable)
                 return nullptr;
             // Climbs from the grid to the nearest scroll area and scrolls it there, as the lower
             // part of the sheet may lie outside the view. The break leaves scroll areas further
             // out alone. Without a scroll area nothing is moved.
             for (QWidget *p = shownTable->parentWidget(); p; p = p->parentWidget())
                 if (auto *area = qobject_cast<QScrollArea *>(p)) {
                     area->ensureWidgetVisible(shownTable, 0, 0);
                     break;
                 }
             return c.window;
         }},
        // Pop-up menus.
        {"ReportSaveMenu", nullptr,
         [](SweepContext &c) -> QWidget * {
             if (!showPage(c, "btnReportEdit", 3))
                 return nullptr;
             auto *report = qobject_cast<ReportEditPage *>(page(c, CoreWindow::ReportEditPageIndex));
             QMenu *menu = report ? report->saveMenu() : nullptr;
             if (!menu)
                 return nullptr;
             // popup returns at once, whereas exec would block here until the menu closed. It
             // expects screen coordinates, so the point (200, 100) inside the window is converted
             // first. The menu was fetched from the page and is not handed to the context.
             menu->popup(c.window->mapToGlobal(QPoint(200, 100)));
             return menu;
         }},
        // The dialogs of the core window, reached from the menu bar.
        {"HelpPage", "HelpPage", [](SweepContext &c) { return helpTab(c, "hp_btnUserManual"); }},
        {"HelpPageIterations", "HelpPage", [](SweepContext &c) { return helpTab(c, "hp_btnIterationInstruction"); }},
        {"HelpPageUpdate", "HelpPage", [](SweepContext &c) { return helpTab(c, "hp_btnVersionUpdate"); }},
        {"CheckUpdateDialog", "CheckUpdateDialog", plain<CheckUpdateDialog>()},
        {"LoginDialog", "LoginDialog",
         [](SweepContext &c) -> QWidget * {
             // The core window is asked to show its own login dialog, which is then fetched from
             // it, so nothing is registered with the context.
             core(c)->showLoginDialog();
             return core(c)->loginDialog();
         }},
        {"SettingPage", "SettingPage", [](SweepContext &c) { return settingsTab(c, "btnCustomSetting"); }},
        {"SettingPageReport", "SettingPage", [](SweepContext &c) { return settingsTab(c, "btnReportSetting"); }},
        {"SettingPageHotkeys", "SettingPage", [](SweepContext &c) { return settingsTab(c, "btnHotkeySetting"); }},
        // File manager.
        {"ReportWizardDlg", "ReportWizardDlg",
         [](SweepContext &c) {
             // The built-in templates beside the program, named in the language swept.
             ReportPageTemplateManager::instance()->loadTemplates();
             return shown(c, new ReportWizardDlg({pictureUid(c)}, QString(), QString(), c.window));
         }},
        {"FtpImportDlg", "FtpImportDlg",
         [](SweepContext &c) { return shown(c, new FtpImportDlg(QStringLiteral("127.0.0.1"), c.window)); }},
        {"LedgerDlg", "LedgerDlg", [](SweepContext &c) { return shown(c, new LedgerDlg(c.folder, c.window)); }},
        {"NewFileNodeNameDialog", "NewFileNodeNameDialog",
         [](SweepContext &c) { return shown(c, new NewFileNodeNameDialog(0, c.window)); }},
        {"CloudParentFolderSelectedDialog", "CloudParentFolderSelectedDialog",
         [](SweepContext &c) { return shown(c, new CloudParentFolderSelectedDialog(false, c.window)); }},
        {"CloudFileManagerDialog", "CloudFileManagerDialog", plain<CloudFileManagerDialog>()},
        {"FileRenameDlg", "FileRenameDlg", plain<FileRenameDlg>()},
        {"AnnotationDlg", "AnnotationDlg", plain<AnnotationDlg>()},
        // Report editor.
        {"ReportHistoryManageWidget", "ReportHistoryManageWidget", plain<ReportHistoryManageWidget>()},
        {"ReportTemplateManageDialog", "ReportTemplateManageDialog",
         [](SweepContext &c) {
             // Loaded before the dialog is constructed, so that the templates are there for it to
             // list.
             ReportPageTemplateManager::instance()->loadTemplates();
             return shown(c, new ReportTemplateManageDialog(c.window));
         }},
        // Image algorithms and the ledger's trend.
        {"ImageTrendDialog", "ImageTrendDialog", plain<ImageTrendDialog>()},
        // Video page.
        {"VAnalyseObjectEdit", "VAnalyseObjectEdit", plain<VAnalyseObjectEdit>()},
        {"VAnalyseObjectCurve", "VAnalyseObjectCurve", plain<VAnalyseObjectCurve>()},
        {"AutomaticScreenshot", "AutomaticScreenshot", plain<AutomaticScreenshot>()},
        // Panels of the image, video and report pages.
        {"ImageFusion", "ImageFusion", plain<ImageFusion>()},
        {"ExportAnalyseData", "ExportAnalyseData", plain<ExportAnalyseData>()},
        {"FaultAnalysisDlg", "FaultAnalysisDlg",
         [](SweepContext &c) { return shown(c, new FaultAnalysisDlg({c.picture}, c.window)); }},
        {"IAnalyseObjectBatchEdit", "IAnalyseObjectBatchEdit", plain<IAnalyseObjectBatchEdit>()},
        {"IAnalyseObjectEdit", "IAnalyseObjectEdit", plain<IAnalyseObjectEdit>()},
        {"ThreeDimenDialog", "ThreeDimenDialog", plain<ThreeDimenDialog>()},
        {"CustomAnalyserBox", "CustomAnalyserBox", plain<CustomAnalyserBox>()},
        {"IsoThermEdit", "IsoThermEdit", plain<IsoThermEdit>()},
        {"CustomRibbonSet", "CustomRibbonSet", plain<CustomRibbonSet>()},
        {"ICustomPaletteDialog", "ICustomPaletteDialog", plain<ICustomPaletteDialog>()},
        // Task and ledger page.
        {"AddAccountDialog", "AddAccountDialog", plain<AddAccountDialog>()},
        {"AddTaskDialog", "AddTaskDialog", plain<AddTaskDialog>()},
        // The common boxes.
        {"CustomTipsBox", "CustomTipsBox", [](SweepContext &c) { return tipsLike(c, new CustomTipsBox(c.window)); }},
        {"CustomWarningBox", "CustomWarningBox",
         [](SweepContext &c) { return tipsLike(c, new CustomWarningBox(c.window)); }},
        {"CustomCloseBox", "CustomCloseBox",
         [](SweepContext &c) {
             // The three button texts are specific to this box, so they are set here; tipsLike
             // then adds title and text and shows it.
             auto *box = new CustomCloseBox(c.window);
             box->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
             box->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
             box->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
             return tipsLike(c, box);
         }},
        {"CustomMessageBox", "CustomMessageBox",
         [](SweepContext &c) {
             // Only a text is set, so the box goes straight to shown; tipsLike would also call
             // setTitle.
             auto *box = new CustomMessageBox(c.window);
             box->setText(QStringLiteral("FOLDER_MANAGER_TIPS"));
             return shown(c, box);
         }},
        {"CustomLoadBox", "CustomLoadBox", plain<CustomLoadBox>()},
        {"SelectConnectType", "SelectConnectType", plain<SelectConnectType>()},
        // Qt's file dialog, which every open and save goes through.
        {"QFileDialog", "QFileDialog",
         [](SweepContext &c) {
             // In a folder whose path is always longer than the folder field (Qt's own,
             // which cuts long paths): the field's tool tip must carry the whole path.
             const QString folder = c.folder + QStringLiteral("/Thermografie Inspektion Umspannwerk Nord");
             // The folder must exist before the dialog is made, because QFileDialog cannot start
             // in a folder that is missing. mkpath also succeeds when the folder is left from an
             // earlier opening.
             QDir().mkpath(folder);
             auto *dialog = new QFileDialog(c.window, QString(), folder);
             // A native dialog is drawn by the platform and has no Qt child widgets to look at.
             // The option has to be set before the dialog is shown.
             dialog->setOption(QFileDialog::DontUseNativeDialog);
             return shown(c, dialog);
         }},
        // The plain note editor of the image page, where no main window installs its own.
        {"QInputDialog", "QInputDialog",
         [](SweepContext &c) {
             auto *dialog = new QInputDialog(c.window);
             // With this option the dialog edits its text in a QPlainTextEdit with several lines
             // instead of a single QLineEdit.
             dialog->setOption(QInputDialog::UsePlainTextEditForTextInput);
             dialog->setLabelText(QStringLiteral("Note"));
             dialog->setTextValue(QStringLiteral("Hot spot on the left terminal"));
             return shown(c, dialog);
         }},
    };
    return table;
}

// Pairs a base class, which has no entry of its own in the main table, with the windows that stand
// for it. Those are given as one string separated by commas, and each name in it is an entry of
// sweepWindows; renaming an entry there means changing it here as well.
const std::vector<SweepBaseClass> &sweepBaseClasses()
{
    static const std::vector<SweepBaseClass> table = {
        {"TitleDragDialog", "FtpImportDlg, LedgerDlg, FileRenameDlg, AnnotationDlg"},
        {"AnalyseObjectDialog", "IAnalyseObjectEdit, IAnalyseObjectBatchEdit"},
    };
    return table;
}

const std::vector<KnownFinding> &knownFindings()
{
    // Captions still cut where their window has room, or clipped without "…", in one or more
    // of the fourteen languages: none.
    static const std::vector<KnownFinding> table;
    // The vector is empty, so a caller that loops over it does nothing.
    return table;
}
