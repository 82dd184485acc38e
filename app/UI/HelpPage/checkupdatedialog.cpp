/*
 * Runs the update dialog as a four-page stack: checking, newer version found, already latest,
 * downloading. startCheck() resets the first page and lets a timer call onGetUpdateState(), whose
 * result either picks the next page or calls showFailure(). From the found page onDownload()
 * creates a task whose signals drive the download page, and onStart() verifies the stored package
 * again before opening its folder. The slots share m_form, the address in m_url and the current
 * m_task. The request runs a local event loop, so slots can be entered while a check is still
 * waiting.
 */
#include "UI/HelpPage/checkupdatedialog.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Net/updatecheck.h"
#include "Database/tableupdatesetting.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/fileopener.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

// Plain pointers to the widgets that buildForm() creates. The widgets belong to their Qt parents,
// so deleting a Form frees the pointers and no widget.
struct CheckUpdateDialog::Form
{
    CustomMoveable *titleArea = nullptr;
    QLabel *labelUpdateTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    // page 0
    QLabel *labelCheckTip = nullptr;
    QLabel *labelLoading = nullptr;
    // Hidden by startCheck() and onRetry(), shown by showFailure(); a click repeats the whole
    // check.
    QPushButton *btnConfirmRetry = nullptr;
    QPushButton *btnCancelCheck = nullptr;
    // page 1
    QLabel *labelVersionTittle = nullptr;
    QLabel *labelVersion = nullptr;
    QTextBrowser *textBrowserNewVersion = nullptr;
    QCheckBox *checkBoxStart = nullptr;
    QPushButton *btnIgnore = nullptr;
    QPushButton *btnClose2 = nullptr;
    QPushButton *btnDownload = nullptr;
    // page 2
    QLabel *labelIsNewVersion = nullptr;
    QLabel *labelNowVersion = nullptr;
    QCheckBox *checkBoxStart2 = nullptr;
    QPushButton *btnUpdateConfirm = nullptr;
    // page 3
    QLabel *labelNewVersion = nullptr;
    QLabel *labelVersion2 = nullptr;
    QProgressBar *progressBarDownload = nullptr;
    QLabel *labelDownload = nullptr;
    QPushButton *btnBackDownload = nullptr;
    QPushButton *btnDownloadCancel = nullptr;
    // Takes the place of the other two buttons on this page once onDownloadSuccess() has run.
    QPushButton *btnStart = nullptr;
};

namespace {

// The parent given here owns the label; the caller still has to put it into a layout.
QLabel *label(QWidget *parent, const char *name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(alignment);
    return l;
}

// The fixed 90 x 30 is a default: buildForm() widens btnDownload and btnBackDownload to 150
// afterwards.
QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(90, 30);
    return b;
}

// With no frame shape the line is nothing but its background colour, one pixel high, so the style
// sheet is what makes it visible.
QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(51, 51, 51);"));
    return line;
}

// Appends a page to the stack, so the order of the calls gives the page numbers and has to match
// PageIndex. The page is created without a parent; addWidget() hands it to the stack. The out
// parameter is overwritten by each call, so one layout variable in buildForm() can serve the pages
// one after another.
QWidget *page(QStackedWidget *stack, const char *name, QVBoxLayout **layout)
{
    auto *w = new QWidget();
    w->setObjectName(QString::fromLatin1(name));
    *layout = new QVBoxLayout(w);
    (*layout)->setContentsMargins(30, 20, 30, 20);
    (*layout)->setSpacing(16);
    stack->addWidget(w);
    return w;
}

// A row of buttons aligned to the right.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    // The row has no parent yet; it gets one when the caller passes it to addLayout().
    auto *row = new QHBoxLayout();
    row->setSpacing(10);
    // The expanding spacer comes first and takes up the free width, which pushes the buttons to
    // the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

// The tool tip repeats the text, so it can still be read in full when the fixed button size cuts
// it.
void setButtonText(QPushButton *button, const char *id)
{
    const QString text = Translator::getText(id);
    button->setText(text);
    button->setToolTip(text);
}

} // namespace

// The order matters: buildForm() creates the widgets that updateWidgetsText(), the movie and the
// connections then use through m_form. The frameless flag is set while the dialog is still hidden,
// because setWindowFlags() hides a visible window.
CheckUpdateDialog::CheckUpdateDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
{
    initUiResources();
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    m_movie = new QMovie(QStringLiteral(":/image/public/updateloading.gif"), QByteArray(), this);
    m_form->labelLoading->setMovie(m_movie);
    m_form->stackedWidget->setCurrentIndex(CheckUpdatePage);

    Form &f = *m_form;
    // The three closing buttons share one slot, which asks for the dialog to be hidden and does
    // not touch a running download.
    connect(f.btnClose, &QPushButton::clicked, this, &CheckUpdateDialog::onCloseDialog);
    connect(f.btnClose2, &QPushButton::clicked, this, &CheckUpdateDialog::onCloseDialog);
    connect(f.btnUpdateConfirm, &QPushButton::clicked, this, &CheckUpdateDialog::onCloseDialog);
    connect(f.btnCancelCheck, &QPushButton::clicked, this, &CheckUpdateDialog::onCancelCheck);
    connect(f.btnConfirmRetry, &QPushButton::clicked, this, &CheckUpdateDialog::onRetry);
    // Connected to clicked and not to toggled, so setChecked() in startCheck() does not write the
    // setting back to the table.
    connect(f.checkBoxStart, &QCheckBox::clicked, this, &CheckUpdateDialog::onSetStartAutoCheck);
    connect(f.checkBoxStart2, &QCheckBox::clicked, this, &CheckUpdateDialog::onSetStartAutoCheck);
    connect(f.btnDownload, &QPushButton::clicked, this, &CheckUpdateDialog::onDownload);
    connect(f.btnDownloadCancel, &QPushButton::clicked, this, &CheckUpdateDialog::onDownloadCancel);
    connect(f.btnBackDownload, &QPushButton::clicked, this, &CheckUpdateDialog::onBackDownload);
    connect(f.btnStart, &QPushButton::clicked, this, &CheckUpdateDialog::onStart);
    connect(f.titleArea, &CustomMoveable::sglPositionChanged, this,
            &CheckUpdateDialog::onPositionChanged);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &CheckUpdateDialog::updateWidgetsText);
}

// The task goes first: its signals lead to slots that use m_form, and Qt would cut those
// connections only in the base class destructor, after m_form is gone. The movie is a child of the
// dialog, so it is stopped here and deleted by Qt.
CheckUpdateDialog::~CheckUpdateDialog()
{
    dropTask();
    m_movie->stop();
    delete m_form;
}

// Builds the title bar and the four pages in PageIndex order. currentPage() and each
// setCurrentIndex() rely on that order, so a new page belongs at the end unless the enum changes
// with it.
void CheckUpdateDialog::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("CheckUpdateDialog"));
    setFixedSize(800, 600);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);

    const TitleBar titleBar =
        addTitleBar(this, outer, {"TitleArea", "labelUpdateTitle", "btnClose", 11, true});
    f.titleArea = titleBar.bar;
    f.labelUpdateTitle = titleBar.title;
    f.btnClose = titleBar.close;

    f.stackedWidget = new QStackedWidget(this);
    f.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(f.stackedWidget);
    QVBoxLayout *layout = nullptr;

    QWidget *check = page(f.stackedWidget, "checkUpdatePage", &layout);
    // One expanding spacer above and one below keep the tip and the animation in the middle of the
    // page.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.labelCheckTip = label(check, "labelCheckTip", Qt::AlignCenter);
    // It may name a folder: wrapped, and never read as markup.
    f.labelCheckTip->setWordWrap(true);
    f.labelCheckTip->setTextFormat(Qt::PlainText);
    layout->addWidget(f.labelCheckTip);
    f.labelLoading = label(check, "labelLoading", Qt::AlignCenter);
    f.labelLoading->setFixedSize(540, 22);
    layout->addWidget(f.labelLoading, 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(separator(check));
    f.btnConfirmRetry = button(check, "btnConfirmRetry");
    f.btnCancelCheck = button(check, "btnCancelCheck");
    layout->addLayout(buttonRow({f.btnConfirmRetry, f.btnCancelCheck}));

    QWidget *found = page(f.stackedWidget, "findNewVersionPage", &layout);
    auto *versionRow = new QHBoxLayout();
    f.labelVersionTittle = label(found, "labelVersionTittle");
    f.labelVersion = label(found, "labelVersion");
    versionRow->addWidget(f.labelVersionTittle);
    versionRow->addWidget(f.labelVersion);
    versionRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(versionRow);
    f.textBrowserNewVersion = new QTextBrowser(found);
    f.textBrowserNewVersion->setObjectName(QStringLiteral("textBrowserNewVersion"));
    layout->addWidget(f.textBrowserNewVersion);
    f.checkBoxStart = new QCheckBox(found);
    f.checkBoxStart->setObjectName(QStringLiteral("checkBoxStart"));
    layout->addWidget(f.checkBoxStart);
    layout->addWidget(separator(found));
    f.btnIgnore = button(found, "btnIgnore");
    f.btnClose2 = button(found, "btnClose2");
    f.btnDownload = button(found, "btnDownload");
    f.btnDownload->setFixedSize(150, 30);
    layout->addLayout(buttonRow({f.btnIgnore, f.btnClose2, f.btnDownload}));

    QWidget *latest = page(f.stackedWidget, "isNewVersionPage", &layout);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.labelIsNewVersion = label(latest, "labelIsNewVersion", Qt::AlignCenter);
    layout->addWidget(f.labelIsNewVersion);
    f.labelNowVersion = label(latest, "labelNowVersion", Qt::AlignCenter);
    layout->addWidget(f.labelNowVersion);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.checkBoxStart2 = new QCheckBox(latest);
    f.checkBoxStart2->setObjectName(QStringLiteral("checkBoxStart2"));
    layout->addWidget(f.checkBoxStart2);
    layout->addWidget(separator(latest));
    f.btnUpdateConfirm = button(latest, "btnUpdateConfirm");
    layout->addLayout(buttonRow({f.btnUpdateConfirm}));

    QWidget *download = page(f.stackedWidget, "downloadNewVersionPage", &layout);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.labelNewVersion = label(download, "labelNewVersion", Qt::AlignCenter);
    layout->addWidget(f.labelNewVersion);
    f.labelVersion2 = label(download, "labelVersion2", Qt::AlignCenter);
    layout->addWidget(f.labelVersion2);
    f.progressBarDownload = new QProgressBar(download);
    f.progressBarDownload->setObjectName(QStringLiteral("progressBarDownload"));
    // The bar counts in percent, as onDownloadProgress() does. QProgressBar ignores a value
    // outside its range, so the bar would stay where it was for one.
    f.progressBarDownload->setRange(0, 100);
    f.progressBarDownload->setValue(0);
    f.progressBarDownload->setTextVisible(false);
    layout->addWidget(f.progressBarDownload);
    f.labelDownload = label(download, "labelDownload", Qt::AlignCenter);
    layout->addWidget(f.labelDownload);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(separator(download));
    f.btnBackDownload = button(download, "btnBackDownload");
    f.btnBackDownload->setFixedSize(150, 30);
    f.btnDownloadCancel = button(download, "btnDownloadCancel");
    f.btnStart = button(download, "btnStart");
    layout->addLayout(buttonRow({f.btnBackDownload, f.btnDownloadCancel, f.btnStart}));
}

// Runs in the constructor and again on each language change. It needs the widgets of buildForm(),
// since it uses them without a null check.
void CheckUpdateDialog::updateWidgetsText()
{
    Form &f = *m_form;
    f.labelUpdateTitle->setText(Translator::getText("HELP_PAGE_UPDATE_CHECK"));
    f.labelCheckTip->setText(Translator::getText("HELP_PAGE_CHECK_TIP"));
    f.labelVersionTittle->setText(Translator::getText("HELP_PAGE_NOW_VERSION"));
    f.labelVersion->setText(Translator::getText("HELP_PAGE_NOW_VERSION"));
    f.checkBoxStart->setText(Translator::getText("HELP_PAGE_START_CHECK"));
    f.checkBoxStart2->setText(Translator::getText("HELP_PAGE_START_CHECK"));
    setButtonText(f.btnIgnore, "HELP_PAGE_UPDATE_IGNORE");
    setButtonText(f.btnClose2, "HELP_PAGE_UPDATE_CLOSE");
    setButtonText(f.btnDownload, "HELP_PAGE_UPDATE_DOWNLOAD");
    setButtonText(f.btnUpdateConfirm, "PUBLIC_MODULE_APP_CONFIRM");
    setButtonText(f.btnConfirmRetry, "PUBLIC_MODULE_APP_CONFIRM");
    f.labelIsNewVersion->setText(Translator::getText("HELP_PAGE_LATEST_VERSION"));
    f.labelNewVersion->setText(Translator::getText("HELP_PAGE_NEW_VERSION"));
    f.labelDownload->setText(Translator::getText("HELP_PAGE_DOWNLOADING_UPDATE"));
    setButtonText(f.btnBackDownload, "HELP_PAGE_BACKGROUND_DOWNLOAD");
    setButtonText(f.btnDownloadCancel, "PUBLIC_MODULE_APP_CANCEL");
    setButtonText(f.btnCancelCheck, "PUBLIC_MODULE_APP_CANCEL");
    setButtonText(f.btnStart, "HELP_PAGE_START_NOW");
}

// The value can be compared with PageIndex, because buildForm() adds the pages in that order.
int CheckUpdateDialog::currentPage() const
{
    return m_form->stackedWidget->currentIndex();
}

// Cancel stays disabled and the retry button hidden until showFailure() turns both round. Both
// check boxes are loaded from the same stored setting, as either of the two result pages may come
// up.
void CheckUpdateDialog::startCheck()
{
    Form &f = *m_form;
    f.stackedWidget->setCurrentIndex(CheckUpdatePage);
    f.labelCheckTip->setText(Translator::getText("HELP_PAGE_CHECK_TIP"));
    f.btnConfirmRetry->hide();
    f.btnCancelCheck->setEnabled(false);
    const bool autoCheck = TableUpdateSetting::isAutoUpdate();
    f.checkBoxStart->setChecked(autoCheck);
    f.checkBoxStart2->setChecked(autoCheck);
    // The 10 ms delay lets this method return and the page be painted before the request begins.
    // With the dialog as context object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(10, this, &CheckUpdateDialog::onGetUpdateState);
}

// Asks the server and turns the result into a page. LatestVersion and NewerPackage switch the page
// and stop the animation; CheckFailed stays on the checking page and offers the retry.
void CheckUpdateDialog::onGetUpdateState()
{
    // A check already waiting for its answer fills the page for both.
    if (m_checking)
        return;
    Form &f = *m_form;
    m_movie->start();

    const QString server = ConfigInfo::instance()->getCloudServerAddress();
    QString host;
    QString port;
    if (!UpdateCheck::splitServerAddress(server, &host, &port))
        return;
    const QString code = UpdateCheck::editionCode();
    const QString localVersion = UpdateCheck::localVersion();

    // The request waits in a local event loop; the dialog may go meanwhile.
    QPointer<CheckUpdateDialog> self(this);
    // Set before the request, because its event loop can deliver another timer call or a retry
    // click; that call then returns at the check at the top.
    m_checking = true;
    UpdatePackageInfo info;
    const UpdateCheck::CheckResult result = UpdateCheck::checkForUpdate(server, localVersion, &info);
    // After the loop the dialog may be destroyed, and then m_form, the reference f and m_checking
    // are gone too. This test has to stay ahead of any use of them.
    if (!self)
        return;
    m_checking = false;

    switch (result) {
    case UpdateCheck::AddressInvalid:
        return;
    case UpdateCheck::CheckFailed:
        showFailure();
        return;
    case UpdateCheck::LatestVersion:
        f.stackedWidget->setCurrentIndex(IsNewVersionPage);
        f.labelNowVersion->setText(localVersion);
        m_movie->stop();
        return;
    case UpdateCheck::NewerPackage:
        break;
    }
    f.labelVersion->setText(localVersion);
    // Kept in a member, because onDownload() shows the name later on another page.
    m_newVersionName = UpdateCheck::newVersionName(info.packageVersion, code);
    const int languageIndex = CommonFunction::getLanguageIndex(ConfigInfo::instance()->getLanguage());
    // The server's notes are shown as they are, never as markup.
    f.textBrowserNewVersion->setPlainText(UpdateCheck::releaseNotes(info, code, languageIndex));
    // The address as the server sent it; onDownload() replaces it with the accepted download
    // address before use.
    m_url = info.url;
    f.stackedWidget->setCurrentIndex(FindNewVersionPage);
    m_movie->stop();
    // The signal follows the stored setting and not the way the check was started, so a check
    // started by hand emits it as well when automatic checking is on.
    if (TableUpdateSetting::isAutoUpdate())
        emit sglShowUpdateDialog();
}

// Puts the checking page into its failed state without switching to it. onGetUpdateState() is
// normally on that page already; onDownloadFail() switches to it itself.
void CheckUpdateDialog::showFailure()
{
    Form &f = *m_form;
    f.labelCheckTip->setText(Translator::getText("NETWORK_ANOMALY"));
    f.btnConfirmRetry->show();
    f.btnCancelCheck->setEnabled(true);
    m_movie->stop();
}

// The dialog does not hide itself but asks for it by signal. m_task is left alone, unlike in
// onDownloadCancel().
void CheckUpdateDialog::onCloseDialog()
{
    emit sglDoHideCheckUpdateDlg();
}

void CheckUpdateDialog::onCancelCheck()
{
    emit sglDoHideCheckUpdateDlg();
}

// Starts from the check even when it was a download that failed. That way m_url is filled again
// from the server's answer, after onDownload() had overwritten it. There is no delay as in
// startCheck(), since the page is already on screen.
void CheckUpdateDialog::onRetry()
{
    Form &f = *m_form;
    f.stackedWidget->setCurrentIndex(CheckUpdatePage);
    f.labelCheckTip->setText(Translator::getText("HELP_PAGE_CHECK_TIP"));
    f.btnCancelCheck->setEnabled(false);
    f.btnConfirmRetry->hide();
    onGetUpdateState();
}

// Reached by user clicks on either check box; the table stores 1 for on and 0 for off.
void CheckUpdateDialog::onSetStartAutoCheck(bool checked)
{
    TableUpdateSetting::setAutoUpdate(checked ? 1 : 0);
}

// Does nothing without a task, so it can be called at any time. The task is disconnected before it
// is stopped, so a signal sent while stopping cannot change the pages. deleteLater() postpones the
// deletion to the event loop, which keeps it valid even if one of its own signals is still being
// delivered.
void CheckUpdateDialog::dropTask()
{
    if (!m_task)
        return;
    disconnect(m_task, nullptr, this, nullptr);
    m_task->stopDownload();
    m_task->deleteLater();
    m_task = nullptr;
}

void CheckUpdateDialog::onDownload()
{
    Form &f = *m_form;
    // The package must lie below the download base; the address replaces the url.
    m_url = UpdateCheck::packageDownloadAddress(m_url);
    const QString folder = UpdateCheck::packageFolder();
    // No separator is added, so a folder that is not empty has to end with one. onStart() builds
    // the same path again, and the two must stay alike.
    const QString target = folder.isEmpty() ? QString() : folder + UpdateCheck::packageFileName();

    // An earlier task, finished or cancelled, is still held in m_task; dropping it here keeps at
    // most one task connected to the dialog.
    dropTask();
    // Without an acceptable address or folder the task fails at once.
    m_task = new UpdatePackageDownload(m_url, m_url.isEmpty() ? QString() : target);
    m_task->startDownload();
    connect(m_task, &UpdatePackageDownload::sglDownloadProgress, this,
            &CheckUpdateDialog::onDownloadProgress);
    connect(m_task, &UpdatePackageDownload::sglDownloadSuccess, this,
            &CheckUpdateDialog::onDownloadSuccess);
    connect(m_task, &UpdatePackageDownload::sglDownloadFail, this, &CheckUpdateDialog::onDownloadFail);

    f.labelVersion2->setText(m_newVersionName);
    f.progressBarDownload->setValue(0);
    f.labelDownload->setText(Translator::getText("HELP_PAGE_DOWNLOADING_UPDATE"));
    // An earlier download may have left the page in its finished state, with only the start button
    // visible, so the three are set again each time.
    f.btnStart->hide();
    f.btnDownloadCancel->show();
    f.btnBackDownload->show();
    f.stackedWidget->setCurrentIndex(DownloadNewVersionPage);
}

// One percentage feeds both the text and the bar, so the two cannot disagree.
void CheckUpdateDialog::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    const int percent = UpdateCheck::downloadPercent(bytesReceived, bytesTotal);
    m_form->labelDownload->setText(UpdateCheck::downloadProgressText(percent));
    m_form->progressBarDownload->setValue(percent);
}

// Swaps the buttons: there is nothing left to cancel or to send to the background. The package is
// not opened until the user clicks the start button.
void CheckUpdateDialog::onDownloadSuccess()
{
    Form &f = *m_form;
    f.labelDownload->setText(Translator::getText("CLOUD_FILE_DOWNLOAD_COMPLETE"));
    f.btnStart->show();
    f.btnBackDownload->hide();
    f.btnDownloadCancel->hide();
}

// Also called by onStart() when the stored package fails verification. The task is kept, because
// its write state and folder are read here.
void CheckUpdateDialog::onDownloadFail()
{
    Form &f = *m_form;
    // Sets the general network text first; the write failure below then replaces that text but
    // keeps the buttons as showFailure() left them.
    showFailure();
    // A package that could not be written is no network error: the folder is named.
    if (m_task && m_task->writeFailed()) {
        f.labelCheckTip->setText(Translator::getText("HELP_PAGE_DOWNLOAD_WRITE_FAIL")
                                     .arg(QDir::toNativeSeparators(m_task->folder())));
        qWarning().noquote() << "the update could not be written in" << m_task->folder();
    }
    f.stackedWidget->setCurrentIndex(CheckUpdatePage);
}

// Stops the task but keeps the object; the next onDownload() or the destructor releases it through
// dropTask().
void CheckUpdateDialog::onDownloadCancel()
{
    if (m_task)
        m_task->stopDownload();
    emit sglDoHideCheckUpdateDlg();
}

// Only minimises the window; the task goes on and its signals still update the hidden page.
void CheckUpdateDialog::onBackDownload()
{
    showMinimized();
}

// Finds the package by its path and not through m_task. A missing folder or file ends the slot
// without a message.
void CheckUpdateDialog::onStart()
{
    const QString folder = UpdateCheck::packageFolder();
    if (folder.isEmpty())
        return;
    const QString path = folder + UpdateCheck::packageFileName();
    if (!QFileInfo(path).isFile())
        return;
    // The file may have changed since the download: verified again, deleted if it fails.
    if (!UpdateCheck::verifyPackage(path)) {
        qWarning().noquote() << "update package failed verification and was deleted" << path;
        // Leads back to the checking page with the retry button, from where the package can be
        // looked up and fetched again.
        onDownloadFail();
        return;
    }
    // A verified package is not run from here; the user installs it from its folder.
    openWithDesktop(this, folder);
}

// The distance is added to the current position: from (100, 50) a delta of (5, -3) moves the
// dialog to (105, 47).
void CheckUpdateDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}
