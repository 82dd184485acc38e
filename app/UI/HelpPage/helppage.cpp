/*
 * Shows the help dialog with three pages: the PDF manual, the release notes and a table of version
 * and system details. The page buttons call slots that go through selectPage(), load what the page
 * needs and show or hide the bottom buttons to match. A language change runs updateWidgetsText(),
 * which sets the texts at once but only marks the notes and the language row as pending; they are
 * read when they are next needed. The edition number decides whether the manual and the update
 * check are offered. Manual and notes come from the readme folder, and the manual can be saved as
 * a copy.
 */
#include "UI/HelpPage/helppage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"
#include "UI/HelpPage/pdfwidget.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

// Pointers to the widgets made by buildForm(). Qt's parent tree owns the widgets, so the
// destructor frees just this struct.
struct HelpPage::Form
{
    CustomMoveable *titleArea = nullptr;
    QLabel *labelTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QWidget *functionWidget = nullptr;
    QPushButton *btnUserManual = nullptr;
    QPushButton *btnIterationInstruction = nullptr;
    QPushButton *btnVersionUpdate = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *userManualPage = nullptr;
    PdfWidget *pdfView = nullptr;
    QWidget *iterationInstructionPage = nullptr;
    QTextBrowser *textIterationLog = nullptr;
    QWidget *versionUpdatePage = nullptr;
    // Rows are addressed by number in setGridRowVisible(); their order comes from the list in
    // buildForm().
    QGridLayout *gridLayout = nullptr;
    QLabel *labelLocalVersion = nullptr;
    QLabel *localVersion = nullptr;
    QLabel *labelSystemLanguage = nullptr;
    QLabel *systemLanguage = nullptr;
    QLabel *labelSoftwareLanguage = nullptr;
    QLabel *softwareLanguage = nullptr;
    QLabel *labelMonitor = nullptr;
    QLabel *monitor = nullptr;
    QLabel *labelSoftwareAddress = nullptr;
    QLabel *softwareAddress = nullptr;
    QLabel *labelSoftwareVersion = nullptr;
    QLabel *softwareVersion = nullptr;
    // The row with index 6 in the grid; initWidgets() hides it.
    QLabel *labelRow6 = nullptr;
    QLabel *valueRow6 = nullptr;
    QLabel *labelDownloadUpdate = nullptr;
    QPushButton *btnDownloadUpdate = nullptr;
    QPushButton *btnDownload = nullptr;
    QPushButton *btnUpdate = nullptr;
    QPushButton *btnApply = nullptr;
};

namespace {

// Shared by the whole process. While it is not empty, readmeFolder() returns it in place of the
// installed folder.
QString s_readmeFolderForTesting;

// The release notes are shipped text; anything larger is not one.
constexpr qint64 kMaxIterationLogSize = 8 * 1024 * 1024;

// The object name is how style sheets and lookups find the widget; the text is set later, by
// updateWidgetsText() or updateVersionInfo().
QLabel *pageLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Auto-exclusive buttons with the same parent behave like radio buttons: checking one unchecks the
// others. The three page buttons therefore have to share functionWidget as parent.
QPushButton *pageButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedHeight(30);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setFlat(false);
    return b;
}

// At least 90 x 30; wider when the text needs it, so no text is cut where there is room.
QPushButton *bottomButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedHeight(30);
    b->setMinimumWidth(90);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

// The whole text, and the button sized to it; the tool tip carries it too. Only a text wider
// than the page could hold is elided.
void setPageButtonText(QPushButton *button, const QString &text)
{
    constexpr int kMaxWidth = 320;
    constexpr int kPadding = 24;
    // Applies the style sheet font before measuring; without it the width could be worked out from
    // the default font.
    button->ensurePolished();
    // A text 200 wide needs 224 and is shown whole. One of 40 needs 64 and gets the minimum of 90.
    // One of 310 needs 334, so the button gets 320 and the text is elided to 296.
    const int needed = button->fontMetrics().horizontalAdvance(text) + kPadding;
    button->setMinimumWidth(qBound(90, needed, kMaxWidth));
    button->setText(needed > kMaxWidth
                        ? CommonFunction::getElidedText(button->font(), text, kMaxWidth - kPadding)
                        : text);
    button->setToolTip(text);
}

// Only the names of the language tables name a release-notes file.
bool isKnownLanguageName(const QString &name)
{
    for (const QString &known : languageTable)
        if (known == name)
            return true;
    for (const QString &known : languageTableEdition8)
        if (known == name)
            return true;
    return false;
}

} // namespace

// buildForm() has to come before initWidgets() and the connections, because both use the widgets
// in m_form. The connections come last, so the first page is chosen before any of these slots can
// run.
HelpPage::HelpPage(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
{
    initUiResources();
    buildForm();
    initWidgets();

    Form &f = *m_form;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &HelpPage::updateWidgetsText);
    connect(f.btnUserManual, &QPushButton::clicked, this, &HelpPage::onUserUserManualShow);
    connect(f.btnIterationInstruction, &QPushButton::clicked, this,
            &HelpPage::onIterationInstructionShow);
    connect(f.btnVersionUpdate, &QPushButton::clicked, this, &HelpPage::onVersionUpdateShow);
    connect(f.btnDownload, &QPushButton::clicked, this, &HelpPage::onDownloadPdf);
    connect(f.btnUpdate, &QPushButton::clicked, this, &HelpPage::onShowUpdateDialog);
    // The close button and the confirm button do the same: there is nothing to apply on these
    // pages, so both just ask for the page to be hidden.
    connect(f.btnClose, &QPushButton::clicked, this, [this]() { emit sglDoHideHelpPage(); });
    connect(f.btnApply, &QPushButton::clicked, this, [this]() { emit sglDoHideHelpPage(); });
    connect(f.titleArea, &CustomMoveable::sglPositionChanged, this, &HelpPage::onPositionChanged);
}

HelpPage::~HelpPage()
{
    delete m_form;
}

// Creates the widgets without texts. The pages go into the stack in the order manual, notes,
// version, which is also the order of the buttons in selectPage().
void HelpPage::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("HelpPage"));
    resize(1200, 680);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);

    const TitleBar titleBar = addTitleBar(
        this, outer,
        {"HelpPage_TitleArea", "hp_labelHelpPageTitle", "btnClose", 11, true, true, "horizontalLayout"});
    f.titleArea = titleBar.bar;
    f.labelTitle = titleBar.title;
    f.btnClose = titleBar.close;

    f.functionWidget = new QWidget(this);
    f.functionWidget->setObjectName(QStringLiteral("FunctionWidget"));
    f.functionWidget->setAttribute(Qt::WA_StyledBackground);
    auto *body = new QVBoxLayout(f.functionWidget);
    body->setObjectName(QStringLiteral("verticalLayout"));
    body->setSpacing(0);
    body->setContentsMargins(31, 0, 29, 0);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setSpacing(36);
    buttonRow->setContentsMargins(0, 6, 0, 0);
    f.btnUserManual = pageButton(f.functionWidget, "hp_btnUserManual");
    f.btnIterationInstruction = pageButton(f.functionWidget, "hp_btnIterationInstruction");
    f.btnVersionUpdate = pageButton(f.functionWidget, "hp_btnVersionUpdate");
    buttonRow->addWidget(f.btnUserManual);
    buttonRow->addWidget(f.btnIterationInstruction);
    buttonRow->addWidget(f.btnVersionUpdate);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    body->addLayout(buttonRow);

    f.stackedWidget = new QStackedWidget(f.functionWidget);
    f.stackedWidget->setObjectName(QStringLiteral("hp_PageStackedWidget"));

    // Created without a parent, like the other two pages; the stack takes ownership in
    // addWidget().
    f.userManualPage = new QWidget();
    f.userManualPage->setObjectName(QStringLiteral("hp_usermanualPage"));
    auto *manualLayout = new QHBoxLayout(f.userManualPage);
    manualLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    manualLayout->setSpacing(0);
    manualLayout->setContentsMargins(0, 0, 0, 0);
    f.pdfView = new PdfWidget(f.userManualPage);
    f.pdfView->setObjectName(QStringLiteral("pdfView"));
    manualLayout->addWidget(f.pdfView);
    f.stackedWidget->addWidget(f.userManualPage);

    f.iterationInstructionPage = new QWidget();
    f.iterationInstructionPage->setObjectName(QStringLiteral("hp_iterationinstructionPage"));
    auto *logLayout = new QHBoxLayout(f.iterationInstructionPage);
    logLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    logLayout->setSpacing(0);
    logLayout->setContentsMargins(0, 0, 0, 0);
    f.textIterationLog = new QTextBrowser(f.iterationInstructionPage);
    f.textIterationLog->setObjectName(QStringLiteral("hpis_textIterationLog"));
    f.textIterationLog->setFrameShape(QFrame::NoFrame);
    f.textIterationLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logLayout->addWidget(f.textIterationLog);
    f.stackedWidget->addWidget(f.iterationInstructionPage);

    f.versionUpdatePage = new QWidget();
    f.versionUpdatePage->setObjectName(QStringLiteral("hp_versionupdatePage"));
    auto *versionLayout = new QVBoxLayout(f.versionUpdatePage);
    versionLayout->setObjectName(QStringLiteral("verticalLayout_10"));
    versionLayout->setSpacing(0);
    versionLayout->setContentsMargins(0, 0, 0, 0);
    auto *gridRow = new QHBoxLayout();
    gridRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    gridRow->setContentsMargins(29, 25, 0, 0);
    f.gridLayout = new QGridLayout();
    f.gridLayout->setObjectName(QStringLiteral("gridLayout"));
    f.gridLayout->setVerticalSpacing(18);
    QWidget *page = f.versionUpdatePage;
    f.labelLocalVersion = pageLabel(page, "hpvu_labelLocalVersion");
    f.localVersion = pageLabel(page, "hpvu_localVersion");
    f.labelSystemLanguage = pageLabel(page, "hpvu_labelSystemLanguage");
    f.systemLanguage = pageLabel(page, "hpvu_systemLanguage");
    f.labelSoftwareLanguage = pageLabel(page, "hpvu_labelSoftwareLanguage");
    f.softwareLanguage = pageLabel(page, "hpvu_softwareLanguage");
    f.labelMonitor = pageLabel(page, "hpvu_labelMonitor");
    f.monitor = pageLabel(page, "hpvu_monitor");
    f.labelSoftwareAddress = pageLabel(page, "hpvu_labelSoftwareAddress");
    f.softwareAddress = pageLabel(page, "hpvu_softwareAddress");
    f.labelSoftwareVersion = pageLabel(page, "hpvu_labelSoftwareVersion");
    f.softwareVersion = pageLabel(page, "hpvu_softwareVersion");
    f.labelRow6 = pageLabel(page, "hpvu_labelRow6");
    f.valueRow6 = pageLabel(page, "hpvu_valueRow6");
    f.labelDownloadUpdate = pageLabel(page, "hpvu_labelDownloadUpdate");
    f.btnDownloadUpdate = new QPushButton(page);
    f.btnDownloadUpdate->setObjectName(QStringLiteral("hpvu_btnDownloadUpdate"));
    f.btnDownloadUpdate->setFixedSize(90, 24);
    // The position in this list is the grid row. initWidgets() hides rows 1 (system language) and
    // 6 by number, so an entry inserted above them needs those numbers changed too.
    const QList<QPair<QLabel *, QWidget *>> rows = {
        {f.labelLocalVersion, f.localVersion},       {f.labelSystemLanguage, f.systemLanguage},
        {f.labelSoftwareLanguage, f.softwareLanguage}, {f.labelMonitor, f.monitor},
        {f.labelSoftwareAddress, f.softwareAddress}, {f.labelSoftwareVersion, f.softwareVersion},
        {f.labelRow6, f.valueRow6},                  {f.labelDownloadUpdate, f.btnDownloadUpdate},
    };
    for (int row = 0; row < rows.size(); ++row) {
        f.gridLayout->addWidget(rows[row].first, row, 0);
        // Values go into column 2, because column 1 is the gap between caption and value.
        f.gridLayout->addWidget(rows[row].second, row, 2);
    }
    // One fixed spacer 20 wide in row 0 is enough to hold column 1 open for all rows.
    f.gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    // Lets the user mark and copy the installation path.
    f.softwareAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    gridRow->addLayout(f.gridLayout);
    gridRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    versionLayout->addLayout(gridRow);
    // Takes the height left over, which keeps the table at the top of the page.
    versionLayout->addItem(new QSpacerItem(20, 156, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.stackedWidget->addWidget(f.versionUpdatePage);
    body->addWidget(f.stackedWidget);

    auto *bottomRow = new QHBoxLayout();
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    bottomRow->setSpacing(10);
    bottomRow->setContentsMargins(0, 24, 0, 20);
    f.btnDownload = bottomButton(f.functionWidget, "hp_btnDownload");
    f.btnUpdate = bottomButton(f.functionWidget, "hp_btnUpdate");
    f.btnApply = bottomButton(f.functionWidget, "hp_btnApply");
    bottomRow->addWidget(f.btnDownload);
    bottomRow->addWidget(f.btnUpdate);
    bottomRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottomRow->addWidget(f.btnApply);
    body->addLayout(bottomRow);

    outer->addWidget(f.functionWidget);
}

// Brings the page into its first state. The frameless flag is set here, before the dialog is first
// shown, since setWindowFlags() would hide a visible window.
void HelpPage::initWidgets()
{
    Form &f = *m_form;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    if (editionOffersManual(ConfigInfo::getVersionType())) {
        selectPage(UserManualPage);
    } else {
        // Without a manual its button disappears too, so the notes become the first page and the
        // manual cannot be reached by a click.
        f.btnUserManual->hide();
        selectPage(IterationLogPage);
    }
    setGridRowVisible(1, false);
    setGridRowVisible(6, false);
    // Both depend on the page: showEvent() and the page slots decide which of them appears.
    f.btnDownload->hide();
    f.btnUpdate->hide();
    m_languageName = ConfigInfo::instance()->getLanguage();
}

// Goes through the columns of one row. An empty cell gives no item and the spacer in row 0 gives
// an item without a widget, so both have to be tested before the call.
void HelpPage::setGridRowVisible(int row, bool visible)
{
    for (int column = 0; column < m_form->gridLayout->columnCount(); ++column) {
        QLayoutItem *item = m_form->gridLayout->itemAtPosition(row, column);
        if (item && item->widget())
            item->widget()->setVisible(visible);
    }
}

// The same index picks the page in the stack and the button in the array, so the two orders must
// agree. It is not checked and has to be 0, 1 or 2. setChecked() does not emit clicked, so the
// page slots are not called again from here.
void HelpPage::selectPage(int index)
{
    Form &f = *m_form;
    f.stackedWidget->setCurrentIndex(index);
    QPushButton *buttons[] = {f.btnUserManual, f.btnIterationInstruction, f.btnVersionUpdate};
    buttons[index]->setChecked(true);
}

// The folder is looked for beside the executable and not in the working directory, which depends
// on how the program was started.
QString HelpPage::readmeFolder()
{
    if (!s_readmeFolderForTesting.isEmpty())
        return s_readmeFolderForTesting;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/readme");
}

// An empty name stands for the current language. The manual of that language is preferred if its
// file exists; otherwise the path of the general manual is returned without testing it. The
// callers therefore check the file themselves before they load or save it.
QString HelpPage::userManualPath(const QString &languageName)
{
    const QString language = canonicalLanguageName(
        languageName.isEmpty() ? ConfigInfo::instance()->getLanguage() : languageName);
    if (isKnownLanguageName(language)) {
        const QString own = readmeFolder() + QStringLiteral("/FervistaUserManual_%1.pdf").arg(language);
        if (QFileInfo(own).isFile())
            return own;
    }
    return readmeFolder() + QStringLiteral("/FervistaUserManual.pdf");
}

// An empty string brings back the installed folder.
void HelpPage::setReadmeFolderForTesting(const QString &folder)
{
    s_readmeFolderForTesting = folder;
}

// The cases rule out 2, 5, 6, 7 and 8, and the default rules out 10 to 20. So 1, 9 and 21 offer
// the manual, while 8, 10 and 20 do not.
bool HelpPage::editionOffersManual(int edition)
{
    switch (edition) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
        return false;
    default:
        return edition < 10 || edition > 20;
    }
}

// Edition 19 is the only one without the check; onVersionUpdateShow() hides the button for it.
bool HelpPage::editionOffersUpdateCheck(int edition)
{
    return edition != 19;
}

// Turns a language index into the id of its display text. The index counts within the edition's
// own table: 2 is Italian in the general list but Traditional Chinese in the short one. An index
// outside the table, negative ones included, gives null, which the caller has to expect.
const char *HelpPage::softwareLanguageTextId(int edition, int index)
{
    static const char *const names[] = {
        "SETTING_PAGE_LANGUAGE_ENGLISH",   "SETTING_PAGE_LANGUAGE_SCHINESE",
        "SETTING_PAGE_LANGUAGE_ITALIAN",   "SETTING_PAGE_LANGUAGE_POLISH",
        "SETTING_PAGE_LANGUAGE_RUSSIAN",   "SETTING_PAGE_LANGUAGE_SPANISH",
        "SETTING_PAGE_LANGUAGE_TURKEY",    "SETTING_PAGE_LANGUAGE_HUNGARIAN",
        "SETTING_PAGE_LANGUAGE_KOREAN",    "SETTING_PAGE_LANGUAGE_JAPANESE",
        "SETTING_PAGE_LANGUAGE_TCHINESE",  "SETTING_PAGE_LANGUAGE_FRENCH",
        "SETTING_PAGE_LANGUAGE_GERMAN",    "SETTING_PAGE_LANGUAGE_PORTUGUESE",
    };
    static const char *const namesEdition8[] = {
        "SETTING_PAGE_LANGUAGE_ENGLISH",  "SETTING_PAGE_LANGUAGE_SCHINESE",
        "SETTING_PAGE_LANGUAGE_TCHINESE", "SETTING_PAGE_LANGUAGE_JAPANESE",
        "SETTING_PAGE_LANGUAGE_KOREAN",
    };
    // The limits 5 and 14 are the lengths of the two arrays. A language added to an array stays
    // unreachable until its limit is raised as well.
    if (edition == ConfigInfo::SardelEdition)
        return index >= 0 && index < 5 ? namesEdition8[index] : nullptr;
    return index >= 0 && index < 14 ? names[index] : nullptr;
}

// Sets the fixed texts and marks the parts that depend on the language but cost more to load. The
// flags are cleared by the methods that do the loading.
void HelpPage::updateWidgetsText()
{
    Form &f = *m_form;
    m_languageTextPending = true;
    m_iterationLogPending = true;
    // loadIterationLog() takes its file name from this member, so it has to be renewed together
    // with the pending flag; otherwise the notes would be read in the old language.
    m_languageName = ConfigInfo::instance()->getLanguage();

    f.labelTitle->setText(uiText(QStringLiteral("MENU_WINDOW_APP_HELP")));
    f.btnUserManual->setText(uiText(QStringLiteral("HELP_PAGE_USER_MANUAL")));
    f.btnIterationInstruction->setText(uiText(QStringLiteral("HELP_PAGE_ITREATION_INSTRUCTION")));
    f.btnVersionUpdate->setText(uiText(QStringLiteral("HELP_PAGE_VERSION_UPDATE")));
    // The bottom buttons are measured anew for each language, since their minimum width follows
    // the text.
    setPageButtonText(f.btnDownload, uiText(QStringLiteral("HELP_PAGE_DOWNLOAD_DATA")));
    setPageButtonText(f.btnUpdate, uiText(QStringLiteral("HELP_PAGE_UPDATE_CHECK")));
    setPageButtonText(f.btnApply, uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    f.labelLocalVersion->setText(uiText(QStringLiteral("HELP_PAGE_LOCAL_SYSTEM_VERSION")));
    f.labelSystemLanguage->setText(uiText(QStringLiteral("HELP_PAGE_SYSTEM_LANGUAGE")));
    f.labelSoftwareLanguage->setText(uiText(QStringLiteral("HELP_PAGE_SOFTWARE_LANGUAGE")));
    f.labelMonitor->setText(uiText(QStringLiteral("HELP_PAGE_MONITOR_RESOLUTION")));
    f.labelSoftwareAddress->setText(uiText(QStringLiteral("HELP_PAGE_SOFTWARE_ADDRESS")));
    f.labelSoftwareVersion->setText(uiText(QStringLiteral("HELP_PAGE_SOFTWARE_VERSION")));
    f.labelDownloadUpdate->setText(uiText(QStringLiteral("HELP_PAGE_UPDATE_TITLE")));
    f.btnDownloadUpdate->setText(uiText(QStringLiteral("HELP_PAGE_UPDATE_OPERATE")));
}

// Each time the dialog is shown it starts at the first page the edition offers, not at the page
// last viewed. Notes and version details are filled here as well, even though another page may be
// in front.
void HelpPage::showEvent(QShowEvent *event)
{
    Form &f = *m_form;
    if (editionOffersManual(ConfigInfo::getVersionType())) {
        selectPage(UserManualPage);
        f.btnDownload->show();
        loadUserManual();
    } else {
        selectPage(IterationLogPage);
        f.btnDownload->hide();
    }
    f.btnUpdate->hide();
    if (m_iterationLogPending) {
        loadIterationLog();
        m_iterationLogPending = false;
    }
    updateVersionInfo();
    updateWidgetsText();
    QDialog::showEvent(event);
}

// The manual is loaded on each visit without a pending flag, so a changed language needs no extra
// step here.
void HelpPage::onUserUserManualShow()
{
    Form &f = *m_form;
    selectPage(UserManualPage);
    f.btnDownload->show();
    loadUserManual();
    f.btnUpdate->hide();
}

void HelpPage::onIterationInstructionShow()
{
    Form &f = *m_form;
    selectPage(IterationLogPage);
    f.btnDownload->hide();
    // The file is read only while the flag is set, so a visit with the flag already cleared keeps
    // the loaded text.
    if (m_iterationLogPending) {
        loadIterationLog();
        m_iterationLogPending = false;
    }
    f.btnUpdate->hide();
}

void HelpPage::onVersionUpdateShow()
{
    Form &f = *m_form;
    selectPage(VersionPage);
    f.btnDownload->hide();
    // This row is hidden through its two widgets, because the update check is offered by the
    // button at the bottom.
    f.labelDownloadUpdate->hide();
    f.btnDownloadUpdate->hide();
    // Set in both directions, as the other pages hide this button when they are opened.
    f.btnUpdate->setVisible(editionOffersUpdateCheck(ConfigInfo::getVersionType()));
    updateVersionInfo();
}

void HelpPage::loadUserManual()
{
    Form &f = *m_form;
    const QString path = userManualPath();
    // Without the file the page stays empty.
    if (QFileInfo(path).isFile())
        f.pdfView->loadPdf(path);
}

// Reads the release notes of the current language into the browser. The lock is released on each
// return, the early ones included.
void HelpPage::loadIterationLog()
{
    QMutexLocker lock(&m_iterationLogMutex);
    QTextBrowser *browser = m_form->textIterationLog;
    // Cleared before the tests below, so an unknown language or a file that cannot be opened
    // leaves an empty page and not the notes of the previous language.
    browser->clear();
    if (!isKnownLanguageName(m_languageName))
        return;
    QFile file(readmeFolder() + QLatin1Char('/') + m_languageName + QStringLiteral(".txt"));
    // Text mode turns line ends of the form CR LF into a single LF, so the loop has to look for
    // just one kind.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString text;
    qint64 total = 0;
    // Stops at the end of the file or once 8388608 bytes have been read; what lies beyond that is
    // left out.
    while (!file.atEnd() && total < kMaxIterationLogSize) {
        // The limit is what remains of the size, so one huge line cannot exceed it by more than a
        // byte. It stays above 0 here, which matters because readLine() takes 0 as no limit.
        const QByteArray line = file.readLine(kMaxIterationLogSize - total + 1);
        // A read error can return nothing while atEnd() is still false; without this exit the loop
        // would not end.
        if (line.isEmpty())
            break;
        // Counts the bytes read and not the characters kept, so text dropped after a zero byte
        // uses up the limit too.
        total += line.size();
        // A line ends at its first zero byte.
        const int zero = line.indexOf('\0');
        // Decoding line by line is sound for UTF-8, as a line feed byte never occurs inside a
        // longer character.
        text += QString::fromUtf8(zero < 0 ? line : line.left(zero));
        // The cut removed the line end as well, so it is put back: the bytes "ab", zero, "cd", LF
        // become "ab" and LF. Otherwise the next line would be joined to this one.
        if (zero >= 0 && line.endsWith('\n'))
            text += QLatin1Char('\n');
    }
    file.close();
    browser->setText(text);
}

// Fills the value column in two independent parts. Details of machine and program are read while
// m_systemInfoPending is set, and no method here sets that flag again. The language row is renewed
// whenever updateWidgetsText() has marked it.
void HelpPage::updateVersionInfo()
{
    Form &f = *m_form;
    if (m_systemInfoPending) {
        m_systemVersion = getSystemVersion();
        m_monitorResolution = getMonitorResolution();
        m_softwareAddress = QCoreApplication::applicationDirPath();
        m_softwareVersion = CommonFunction::getFileVersion();
        f.localVersion->setText(m_systemVersion);
        f.monitor->setText(m_monitorResolution);
        f.softwareAddress->setText(m_softwareAddress);
        f.softwareVersion->setText(m_softwareVersion);
        m_systemInfoPending = false;
    }
    if (m_languageTextPending) {
        m_softwareLanguage = getSoftwareLanguage();
        f.softwareLanguage->setText(m_softwareLanguage);
        m_languageTextPending = false;
    }
}

// The name of the operating system as Qt reports it, not the version of this program.
QString HelpPage::getSystemVersion()
{
    return QSysInfo::prettyProductName();
}

// Describes the primary screen only, even if the dialog is on another one. A size of 1920 by 1080
// becomes "1920*1080"; without a screen the text is empty.
QString HelpPage::getMonitorResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    const QRect geometry = screen->geometry();
    return QStringLiteral("%1*%2").arg(geometry.width()).arg(geometry.height());
}

// A language without an entry in the edition's table gives an empty text.
QString HelpPage::getSoftwareLanguage() const
{
    const QString name = ConfigInfo::instance()->getLanguage();
    const char *id = softwareLanguageTextId(ConfigInfo::getVersionType(),
                                            CommonFunction::getLanguageIndex(name));
    return id ? Translator::getText(id) : QString();
}

void HelpPage::onDownloadPdf()
{
    // Without a manual there is nothing to save: say so rather than ask for a file name.
    if (!QFileInfo(userManualPath()).isFile()) {
        CustomWarningBox box(this);
        box.setText(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
        box.exec();
        return;
    }
    const QString path = StartFolder::withSuffix(
        QFileDialog::getSaveFileName(this, uiText(QStringLiteral("PUBLIC_MODULE_APP_SAVE")), QString(),
                                     QStringLiteral("Text files (*.pdf)")),
        QStringLiteral("(*.pdf)"));
    // A cancelled dialog returns an empty name, and then nothing is written.
    if (path.isEmpty())
        return;
    saveUserManualCopy(path);
}

// Copies the manual of the current language to the given path and returns true only when the final
// commit succeeds. The source is opened first, so a missing manual ends the method before the
// target is touched.
bool HelpPage::saveUserManualCopy(const QString &path)
{
    QFile manual(userManualPath());
    if (path.isEmpty() || !manual.open(QIODevice::ReadOnly))
        return false;
    RecordedSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    // Copying in pieces of 65536 bytes keeps memory use independent of the size of the manual. A
    // file of 150000 bytes is copied as 65536, 65536 and 18928.
    constexpr qint64 chunkSize = 1 << 16;
    QByteArray chunk;
    while (!(chunk = manual.read(chunkSize)).isEmpty()) {
        // A short write counts as a failure too, for instance on a full disk; the target is then
        // cancelled and never committed.
        if (target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    // read() returns an empty array both at the end and on an error, so the loop alone cannot tell
    // them apart. Without this test a manual read only in part would be committed as complete.
    if (manual.error() != QFileDevice::NoError) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

// The window has no system frame, so the title area reports each drag as a distance, which is
// added to the current position.
void HelpPage::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Only passes the request on by signal; this page neither creates nor knows the update dialog.
void HelpPage::onShowUpdateDialog()
{
    emit sglShowCheckUpdateDlg();
}
