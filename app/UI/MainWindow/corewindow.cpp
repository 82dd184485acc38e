#include "UI/MainWindow/corewindow.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Core/globalattribute.h"
#include "Database/tablecommonsetting.h"
#include "Database/tableupdatesetting.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "Common/Image/imagemanagement.h"
#include "UI/FileManage/annotationdlg.h"
#include "UI/FileManage/filemanagerpage.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/HelpPage/checkupdatedialog.h"
#include "UI/HelpPage/helppage.h"
#include "UI/Common/imagetrendlauncher.h"
#include "UI/Common/reportwizardlauncher.h"
#include "UI/Common/templatepicturelauncher.h"
#include "UI/FileManage/reportwizarddlg.h"
#include "UI/ImageAlgorithm/imagealgorithmpage.h"
#include "UI/ImageAlgorithm/imagetrenddialog.h"
#include "UI/ImageAnalyse/imageanalysepage.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"
#include "UI/MainWindow/logindialog.h"
#include "UI/MainWindow/menuwindow.h"
#include "UI/ReportEdit/reporteditpage.h"
#include "UI/ReportEdit/reporttemplatepageitem.h"
#include "UI/SettingsPage/settingpage.h"
#include "UI/TaskAccount/cloudtaskmanager.h"
#include "UI/TaskAccount/taskaccountpage.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

const char *const PageObjectNames[CoreWindow::PageCount] = {
    "fileManagerPage", "imageAnalysePage",   "videoAnalysePage",
    "reportEditPage",  "imageAlgorithmPage", "taskAccountPage",
};

// Built with the window: the file manager, the first page shown. The others are built on first
// use: the image analysis page's drops and the image registry's analysis requests come through
// the relays below; the video page runs nothing until a file or a camera is opened on it, its
// dropped videos come through its relays; the task page is built at the first login at the
// latest (its cloud view fetches the stand list then, shown or not); for the report page the
// template manager follows the language and its report requests go through a relay.
bool builtAtStart(int index)
{
    return index == CoreWindow::FileManagerPageIndex;
}

QWidget *makePage(int index, QWidget *stack)
{
    switch (index) {
    case CoreWindow::FileManagerPageIndex:
        return new FileManagerPage(stack);
    case CoreWindow::ImageAnalysePageIndex:
        return new ImageAnalysePage(stack);
    case CoreWindow::VideoAnalysePageIndex:
        return new VideoAnalysePage(stack);
    case CoreWindow::ReportEditPageIndex:
        return new ReportEditPage(stack);
    case CoreWindow::ImageAlgorithmPageIndex:
        return new ImageAlgorithmPage(stack);
    case CoreWindow::TaskAccountPageIndex:
        return new TaskAccountPage(stack);
    default:
        return new QWidget(stack);
    }
}

// The display settings a page reads when it is built and follows by signal, precision first.
struct UnitSetting
{
    const char *key;
    void (GlobalAttribute::*signal)(int);
    const char *slot;
};
const UnitSetting UnitSettings[] = {
    {"precision_level", &GlobalAttribute::sglUpdatePrecisionUnit, "onUpdatePrecisionUnit(int)"},
    {"temperature_unit", &GlobalAttribute::sglUpdateTempUnit, "onUpdateTemperUnit(int)"},
    {"distance_unit", &GlobalAttribute::sglUpdateDistanceUnit, "onUpdateDistanceUnit(int)"},
};

// A plain QWidget in a page's place (never one the window builds): it holds no work.
bool isPlainPage(const QWidget *page)
{
    return page->metaObject() == &QWidget::staticMetaObject;
}

} // namespace

CoreWindow::CoreWindow(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    initWindow();

    connect(m_menuWindow, &MenuWindow::sglCurrentIndexChanged, this,
            &CoreWindow::onCurrentIndexChanged);
    connect(m_menuWindow, &MenuWindow::sglShowMinMainWindow, this, &CoreWindow::sglShowMinMainWindow);
    connect(m_menuWindow, &MenuWindow::sglShowMaxMainWindow, this, &CoreWindow::sglShowMaxMainWindow);
    connect(m_menuWindow, &MenuWindow::sglCloseMainWindow, this, &CoreWindow::requestClose);
    initDialogConnections();

    // Pictures asked to be analysed bring the image analysis page to the front;
    // its saves renew the file list's thumbnails, its notes use the list's editor.
    connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis, this,
            &CoreWindow::onToImageAnalyse);
    connect(ImageManagement::instance(), &ImageManagement::sigImageBatchAnalysis, this,
            &CoreWindow::onToImageAnalyse);
    // (the image analysis page links its saves to the list when it is built)
    ImageAnalyseWidget::setTextNoteEditor([](QWidget *parent, QString &text) {
        AnnotationDlg dialog(parent);
        dialog.setText(text);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        text = dialog.text();
        return true;
    });

    // The ledger shows the trend of its pictures in the algorithm page's dialog:
    // made per use without a parent, modal, gone when it closes.
    ImageTrendLauncher::setLauncher([](const QStringList &paths) {
        ImageTrendDialog dialog;
        dialog.setImageList(paths);
        return dialog.exec();
    });
    // The file manager and the task view run the quick report wizard over their pictures.
    ReportWizardLauncher::setLauncher(
        [](const QStringList &uids, QString &coverId, QString &contentId, QWidget *parent) {
            ReportWizardDlg wizard(uids, coverId, contentId, parent);
            const int result = wizard.exec();
            wizard.getTemplateIds(coverId, contentId);
            return result;
        });
    // The wizard's template tiles are drawn as template management draws them.
    TemplatePictureLauncher::setDrawer([](const QString &id) {
        return ReportTemplatePageItem::tilePicture(ReportPageTemplateManager::instance()->findTemplate(id));
    });
}

CoreWindow::~CoreWindow()
{
    ImageTrendLauncher::setLauncher({});
    ReportWizardLauncher::setLauncher({});
    TemplatePictureLauncher::setDrawer({});
    ImageAnalyseWidget::setTextNoteEditor({});
}

void CoreWindow::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CoreWindow"));
    resize(996, 702);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_menuWindow = new MenuWindow(this);
    m_menuWindow->setObjectName(QStringLiteral("menuWindow"));
    m_menuWindow->setFixedHeight(36);
    layout->addWidget(m_menuWindow);

    m_workWindow = new WorkPageStack(this);
    m_workWindow->setObjectName(QStringLiteral("workWindow"));
    layout->addWidget(m_workWindow);

    // The six work pages, each at its index, built in the stack: a tree built without a
    // parent is restyled whole when it is put in. Those not needed at start hold their
    // places with plain widgets; a signal of another part meant for one of them goes through
    // a relay connected where the page's own connection would have been.
    m_workWindow->setPageBuilder([this](int index) { buildPage(index); });
    ImageManagement *registry = ImageManagement::instance();
    GlobalAttribute *attribute = GlobalAttribute::instance();
    for (int index = 0; index < PageCount; ++index) {
        QWidget *page = nullptr;
        if (builtAtStart(index)) {
            page = makePage(index, m_workWindow);
        } else {
            page = new QWidget(m_workWindow);
            m_placeholders[index] = page;
        }
        page->setObjectName(QString::fromLatin1(PageObjectNames[index]));
        m_workWindow->addWidget(page);
        if (builtAtStart(index))
            continue;
        if (index == ImageAnalysePageIndex) {
            connect(attribute, &GlobalAttribute::sglDragJPGFileInApp, this, [this](const QString &path) {
                relayToPage(ImageAnalysePageIndex, [&](QWidget *p) {
                    QMetaObject::invokeMethod(p, "onImageSingleAnalysisWithPath", Qt::DirectConnection,
                                              Q_ARG(QString, path));
                });
            });
            connect(registry, &ImageManagement::sigImageSingleAnalysis, this,
                    [this](const QString &uid, bool analysis) {
                        relayToPage(ImageAnalysePageIndex, [&](QWidget *p) {
                            QMetaObject::invokeMethod(p, "onImageSingleAnalysisWithId", Qt::DirectConnection,
                                                      Q_ARG(QString, uid), Q_ARG(bool, analysis));
                        });
                    });
            connect(registry, &ImageManagement::sigImageBatchAnalysis, this, [this](const QStringList &uids) {
                relayToPage(ImageAnalysePageIndex, [&](QWidget *p) {
                    QMetaObject::invokeMethod(p, "onImageBatchAnalysisWithId", Qt::DirectConnection,
                                              Q_ARG(QStringList, uids));
                });
            });
        }
        if (index == TaskAccountPageIndex) {
            connect(QivraOss::instance(), &QivraOss::sigLoginSuccess, this, [this]() {
                relayToPage(TaskAccountPageIndex, [](QWidget *p) {
                    if (auto *cloud = p->findChild<CloudTaskManager *>(QStringLiteral("cloudTaskManager")))
                        QMetaObject::invokeMethod(cloud, "onLoginSuccess", Qt::DirectConnection);
                });
            });
        }
        if (index == ReportEditPageIndex) {
            // The templates' names follow the language from the start, for the other pages'
            // report wizard too.
            ReportPageTemplateManager::instance()->followLanguage(this);
            // Queued as the page's own: the asking page finishes its handling first.
            connect(
                registry, &ImageManagement::sigImageReport, this,
                [this](const QStringList &uids) {
                    relayToPage(ReportEditPageIndex, [&](QWidget *p) {
                        QMetaObject::invokeMethod(p, "onCreateNewReports", Qt::DirectConnection,
                                                  Q_ARG(QStringList, uids));
                    });
                },
                Qt::QueuedConnection);
        }
        if (index == VideoAnalysePageIndex) {
            // Its object curve counts its times from when it would have been built; the
            // units and precision it would have read then and their changes it would have got.
            m_videoPageDue = CurveClock::now();
            const TableCommonSetting settings;
            for (int kind = 0; kind < UnitKinds; ++kind) {
                m_unitsAtStart[kind] = settings.getSettingValue(QLatin1String(UnitSettings[kind].key)).toInt();
                connect(attribute, UnitSettings[kind].signal, this, [this, kind](int value) {
                    if (!isPageBuilt(VideoAnalysePageIndex))
                        m_unitChanges.append({kind, value});
                });
            }
            for (auto signal : {&GlobalAttribute::sglDragIRQZFileInApp, &GlobalAttribute::sglDragMP4FileInApp})
                connect(attribute, signal, this, [this](const QString &path) {
                    relayToPage(VideoAnalysePageIndex, [&](QWidget *p) {
                        QMetaObject::invokeMethod(p, "onDragRecordVideo", Qt::DirectConnection, Q_ARG(QString, path));
                    });
                });
        }
    }
    // The hotkey switch of the settings, for the pages built after it changed.
    connect(attribute, &GlobalAttribute::sglUpdateShortcutEnable, this,
            [this](bool enable) { m_shortcutsEnabled = enable; });
}

bool CoreWindow::isPageBuilt(int index) const
{
    if (index < 0 || index >= PageCount)
        return false;
    QWidget *placeholder = m_placeholders[index];
    return !placeholder || m_workWindow->QStackedWidget::widget(index) != placeholder;
}

void CoreWindow::relayToPage(int index, const std::function<void(QWidget *)> &deliver)
{
    buildPage(index);
    // Not to a page put in its place by others: it never had the connection.
    if (QWidget *page = m_builtPages[index])
        deliver(page);
}

void CoreWindow::buildPage(int index)
{
    if (isPageBuilt(index))
        return;
    QWidget *placeholder = m_placeholders[index];
    m_placeholders[index] = nullptr;
    QWidget *page = makePage(index, m_workWindow);
    page->setObjectName(QString::fromLatin1(PageObjectNames[index]));
    m_builtPages[index] = page;
    const bool wasCurrent = m_workWindow->currentIndex() == index;
    m_workWindow->insertWidget(index, page);
    if (wasCurrent)
        m_workWindow->setCurrentIndex(index);
    m_workWindow->removeWidget(placeholder);
    delete placeholder;

    // Its connections to other parts' signals go through the relays, which keep their places.
    ImageManagement *registry = ImageManagement::instance();
    if (index == ImageAnalysePageIndex) {
        disconnect(GlobalAttribute::instance(), &GlobalAttribute::sglDragJPGFileInApp, page, nullptr);
        disconnect(registry, &ImageManagement::sigImageSingleAnalysis, page, nullptr);
        disconnect(registry, &ImageManagement::sigImageBatchAnalysis, page, nullptr);
        connect(qobject_cast<ImageAnalysePage *>(page), &ImageAnalysePage::sglUpdateThumbImg,
                ImageListManager::instance(), &ImageListManager::sigUpdateThumbImg);
    }
    if (index == TaskAccountPageIndex) {
        if (auto *cloud = page->findChild<CloudTaskManager *>(QStringLiteral("cloudTaskManager")))
            disconnect(QivraOss::instance(), &QivraOss::sigLoginSuccess, cloud, nullptr);
    }
    if (index == ReportEditPageIndex)
        disconnect(registry, &ImageManagement::sigImageReport, page, nullptr);
    if (index == VideoAnalysePageIndex) {
        disconnect(GlobalAttribute::instance(), &GlobalAttribute::sglDragIRQZFileInApp, page, nullptr);
        disconnect(GlobalAttribute::instance(), &GlobalAttribute::sglDragMP4FileInApp, page, nullptr);
        qobject_cast<VideoAnalysePage *>(page)->objectCurve()->setVideoStartTime(m_videoPageDue);
        // Built with the window, its widgets would have shown the values at start and then
        // followed each change (some apply the precision only at the next unit change): they
        // go back to the values at start of what changed, then through the changes in order.
        if (!m_unitChanges.isEmpty()) {
            QList<QObject *> tree = page->findChildren<QObject *>();
            tree.prepend(page);
            const auto deliver = [&tree](int kind, int value) {
                const QByteArray slot = UnitSettings[kind].slot;
                const QByteArray name = slot.left(slot.indexOf('('));
                for (QObject *object : tree)
                    if (object->metaObject()->indexOfMethod(slot) >= 0)
                        QMetaObject::invokeMethod(object, name, Qt::DirectConnection, Q_ARG(int, value));
            };
            static_assert(sizeof(UnitSettings) / sizeof(UnitSettings[0]) == UnitKinds, "one entry a kind");
            bool changed[UnitKinds] = {};
            for (const QPair<int, int> &change : qAsConst(m_unitChanges))
                changed[change.first] = true;
            for (int kind = 0; kind < UnitKinds; ++kind)
                if (changed[kind])
                    deliver(kind, m_unitsAtStart[kind]);
            for (const QPair<int, int> &change : qAsConst(m_unitChanges))
                deliver(change.first, change.second);
            m_unitChanges.clear();
        }
    }
    // Hotkeys switched off in the settings stay off in a page built after.
    if (!m_shortcutsEnabled) {
        QList<QObject *> tree = page->findChildren<QObject *>();
        tree.prepend(page);
        for (QObject *object : tree)
            for (const char *slot : {"onUpdateShortcutEnable(bool)", "updateShortcuts(bool)"})
                if (object->metaObject()->indexOfMethod(slot) >= 0)
                    QMetaObject::invokeMethod(object, QByteArray(slot).left(QByteArray(slot).indexOf('(')),
                                              Qt::DirectConnection, Q_ARG(bool, false));
    }
}

void CoreWindow::initWindow()
{
    setAttribute(Qt::WA_StyledBackground);
    m_helpPage = new HelpPage(this);
    m_loginDialog = new LoginDialog(this);
    m_updateDialog = new CheckUpdateDialog(this);
    m_workWindow->setCurrentIndex(FileManagerPageIndex);
    m_currentPage = FileManagerPageIndex;
    m_pressPos = QPoint();
    m_currentPos = QPoint();
    m_dragging = false;
}

void CoreWindow::initDialogConnections()
{
    connect(m_loginDialog, &LoginDialog::sglLoginSuccess, m_menuWindow, &MenuWindow::onLoginSuccess);
    connect(m_menuWindow, &MenuWindow::sglDoShowHelpPage, this, [this]() { showHelpPage(true); });
    connect(m_helpPage, &HelpPage::sglDoHideHelpPage, m_helpPage, [this]() { m_helpPage->hide(); });
    connect(m_helpPage, &HelpPage::sglShowCheckUpdateDlg, m_helpPage, [this]() {
        m_helpPage->hide();
        showCheckUpdateDialog(true);
    });
    connect(m_updateDialog, &CheckUpdateDialog::sglDoHideCheckUpdateDlg, m_updateDialog,
            [this]() { m_updateDialog->hide(); });
    connect(m_updateDialog, &CheckUpdateDialog::sglShowUpdateDialog, m_updateDialog,
            [this]() { raiseCheckUpdateDialog(); });
    connect(m_menuWindow, &MenuWindow::sglDoShowLoginDialog, this, &CoreWindow::showLoginDialog);
    connect(m_loginDialog, &LoginDialog::sglDoHideLoginDialog, m_loginDialog,
            [this]() { m_loginDialog->hide(); });
    connect(m_menuWindow, &MenuWindow::sglDoShowSettingDialog, this, [this]() { showSettingPage(true); });
    connect(QivraOss::instance(), &QivraOss::sigShowLoginDialog, this, &CoreWindow::showLoginDialog);
}

void CoreWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_startupTasksQueued)
        return;
    m_startupTasksQueued = true;
    // After the window is on the screen, from the event loop.
    QTimer::singleShot(0, this, &CoreWindow::runStartupTasks);
}

void CoreWindow::runStartupTasks()
{
    // Silent: the dialog stays hidden unless a newer package turns up.
    if (TableUpdateSetting::isAutoUpdate())
        m_updateDialog->startCheck();
    m_menuWindow->autoLogin();
}

void CoreWindow::centreOverMainWindow(QWidget *dialog) const
{
    const QWidget *mainWindow = GlobalAttribute::instance()->getMainWindow();
    const QPoint p = mainWindow ? mainWindow->pos() : window()->pos();
    dialog->move(p.x() + (width() - dialog->width()) / 2, p.y() + (height() - dialog->height()) / 2);
}

void CoreWindow::showCentredModal(QWidget *dialog) const
{
    centreOverMainWindow(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CoreWindow::showHelpPage(bool show)
{
    if (!show) {
        m_helpPage->hide();
        return;
    }
    showCentredModal(m_helpPage);
}

void CoreWindow::showLoginDialog()
{
    m_loginDialog->setWindowModality(Qt::ApplicationModal);
    m_loginDialog->show();
    m_loginDialog->raise();
    m_loginDialog->activateWindow();
}

SettingPage *CoreWindow::settingPage() const
{
    if (!m_settingPage) {
        auto *self = const_cast<CoreWindow *>(this);
        // Its controls take the stored settings, the hotkeys and the edition when it is shown.
        self->m_settingPage = new SettingPage(self);
        connect(m_settingPage, &SettingPage::sglDoHideSettingPage, m_settingPage,
                [self]() { self->m_settingPage->hide(); });
    }
    return m_settingPage;
}

void CoreWindow::showSettingPage(bool show)
{
    if (!show) {
        if (m_settingPage)
            m_settingPage->hide();
        return;
    }
    showCentredModal(settingPage());
}

void CoreWindow::showCheckUpdateDialog(bool show)
{
    if (!show) {
        m_updateDialog->hide();
        return;
    }
    if (m_updateDialog->isMinimized()) {
        m_updateDialog->showNormal();
        return;
    }
    centreOverMainWindow(m_updateDialog);
    m_updateDialog->startCheck();
    m_updateDialog->show();
}

void CoreWindow::raiseCheckUpdateDialog()
{
    if (m_updateDialog->isVisible())
        return;
    centreOverMainWindow(m_updateDialog);
    m_updateDialog->show();
}

void CoreWindow::setMaxButtonChecked(bool checked)
{
    m_menuWindow->setMaxButtonChecked(checked);
}

bool CoreWindow::pageBool(int index, const char *method, bool plainAnswer, bool missingAnswer) const
{
    QWidget *page = m_workWindow->QStackedWidget::widget(index);
    if (!page || isPlainPage(page))
        return plainAnswer;
    bool result = missingAnswer;
    if (!QMetaObject::invokeMethod(page, method, Qt::DirectConnection, Q_RETURN_ARG(bool, result))) {
        qWarning().noquote() << page->metaObject()->className() << "offers no" << method;
        return missingAnswer;
    }
    return result;
}

int CoreWindow::pageInt(int index, const char *method, int plainAnswer, int missingAnswer) const
{
    QWidget *page = m_workWindow->QStackedWidget::widget(index);
    if (!page || isPlainPage(page))
        return plainAnswer;
    int result = missingAnswer;
    if (!QMetaObject::invokeMethod(page, method, Qt::DirectConnection, Q_RETURN_ARG(int, result))) {
        qWarning().noquote() << page->metaObject()->className() << "offers no" << method;
        return missingAnswer;
    }
    return result;
}

void CoreWindow::pageCall(int index, const char *method) const
{
    QWidget *page = m_workWindow->QStackedWidget::widget(index);
    if (!page || isPlainPage(page))
        return;
    if (!QMetaObject::invokeMethod(page, method, Qt::DirectConnection))
        qWarning().noquote() << page->metaObject()->className() << "offers no" << method;
}

void CoreWindow::onCurrentIndexChanged(int index, bool flag)
{
    if (index < 0 || index >= PageCount)
        return;
    if (index != m_currentPage) {
        if (m_currentPage == ImageAnalysePageIndex) {
            // The user may keep the images open by cancelling.
            if (!pageBool(ImageAnalysePageIndex, "closeImages", true, false)) {
                m_menuWindow->checkImageAnalyseButton();
                return;
            }
        }
        buildPage(index);
        if (index == ImageAnalysePageIndex && !flag)
            pageCall(ImageAnalysePageIndex, "reloadImage");
        if (index == ReportEditPageIndex)
            pageCall(ReportEditPageIndex, "updateFileImages");
    }
    buildPage(index);
    m_currentPage = index;
    m_workWindow->setCurrentIndex(index);
}

void CoreWindow::onToImageAnalyse()
{
    buildPage(ImageAnalysePageIndex);
    m_currentPage = ImageAnalysePageIndex;
    m_menuWindow->checkImageAnalyseButton();
    m_workWindow->setCurrentIndex(ImageAnalysePageIndex);
}

bool CoreWindow::requestClose()
{
    if (m_currentPage == ImageAnalysePageIndex
        && !pageBool(ImageAnalysePageIndex, "canLeavePage", true, false))
        return false;
    if (pageBool(ReportEditPageIndex, "hasModifiedReports", false, true)) {
        m_workWindow->setCurrentWidget(m_workWindow->widget(ReportEditPageIndex));
        if (pageInt(ReportEditPageIndex, "confirmSaveReports", 1, 0) == 0)
            return false;
    }
    emit sglCloseMainWindow();
    return true;
}

bool CoreWindow::inMenuBar(const QPoint &pos) const
{
    return QRect(0, 0, m_menuWindow->width(), m_menuWindow->height()).contains(pos);
}

void CoreWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && inMenuBar(event->pos())) {
        m_pressPos = event->pos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void CoreWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        m_currentPos = event->pos();
        // The window follows, so the press position stays under the mouse.
        if (m_currentPos != m_pressPos)
            emit sglMoveMainWindow(m_currentPos - m_pressPos);
    }
    QWidget::mouseMoveEvent(event);
}

void CoreWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = QPoint(0, 0);
        m_currentPos = QPoint(0, 0);
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void CoreWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && inMenuBar(event->pos()))
        emit sglDClickMenuWindow();
    QWidget::mouseDoubleClickEvent(event);
}

void CoreWindow::enterEvent(QEvent *event)
{
    emit sglEnterCoreWindow();
    QWidget::enterEvent(event);
}

WorkPageStack::WorkPageStack(QWidget *parent)
    : QStackedWidget(parent)
{
}

QWidget *WorkPageStack::widget(int index) const
{
    if (m_builder && index >= 0 && index < count())
        m_builder(index);
    return QStackedWidget::widget(index);
}
