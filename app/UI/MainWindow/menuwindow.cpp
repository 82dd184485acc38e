/*
 * Builds the menu bar and turns clicks, hotkeys, dropped files and requests from pages into
 * signals for the rest of the window. The edition number decides the logo, the title and which
 * buttons show. Page buttons stand for page indices by their position in one list, and code that
 * switches the page itself checks the button and then sends the index. Hotkeys live on the
 * buttons, filled from the settings store or by GlobalAttribute's update signals. The login state
 * is shown by which of btnLogin and btnLogout is visible. Widgets must be built before they are
 * set up, and both before anything is connected.
 */
#include "UI/MainWindow/menuwindow.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/uiresources.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

// Holds plain pointers to widgets that their Qt parents own. Deleting the struct frees none of
// them.
struct MenuWindow::Form
{
    QWidget *menuWindowTitle = nullptr;
    QLabel *labelAppLogo = nullptr;
    QLabel *labelAppTitle = nullptr;
    QFrame *horizontalLine1 = nullptr;
    QWidget *menuWindowMenu = nullptr;
    QPushButton *btnFileManager = nullptr;
    QPushButton *btnImageAnalyse = nullptr;
    QPushButton *btnVideoAnalyse = nullptr;
    QPushButton *btnReportEdit = nullptr;
    QPushButton *btnImageAlgorithm = nullptr;
    QPushButton *btnTaskAccount = nullptr;
    QWidget *menuWindowOther = nullptr;
    QWidget *menuWindowLogin = nullptr;
    QPushButton *btnUpdateQss = nullptr;
    QLabel *labelLogin = nullptr;
    QPushButton *btnLogin = nullptr;
    QPushButton *btnLogout = nullptr;
    QWidget *menuWindowTools = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnSettings = nullptr;
    QFrame *horizontalLine2 = nullptr;
    QWidget *menuWindowSystem = nullptr;
    QPushButton *btnMin = nullptr;
    QPushButton *btnMax = nullptr;
    QPushButton *btnExit = nullptr;
};

namespace {

// Makes a widget with a row layout of its own and no margins, so only the spacing separates its
// contents. The caller still has to add the widget to a layout.
QWidget *group(QWidget *parent, const char *name, const char *layoutName, int spacing)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(widget);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
}

// The parent must already have a layout, as those from group() do. Buttons appear from left to
// right in the order of the calls.
QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    parent->layout()->addWidget(b);
    return b;
}

QPushButton *pageButton(QWidget *parent, const char *name)
{
    QPushButton *b = button(parent, name);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    b->setMinimumSize(80, 36);
    b->setMaximumHeight(36);
    b->setCheckable(true);
    // Exclusive among buttons with the same parent, so the page buttons have to share one.
    // Checking a button from code then unchecks the one before it.
    b->setAutoExclusive(true);
    return b;
}

QPushButton *squareButton(QWidget *parent, const char *name)
{
    QPushButton *b = button(parent, name);
    b->setFixedSize(34, 34);
    return b;
}

// The line is really a box 1 pixel wide and 14 high, coloured by its own style sheet. It is not
// added to a layout here.
QFrame *verticalLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(1, 14);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    return line;
}

// The size is the one shown, to which the picture is scaled, and not necessarily that of the file.
struct Logo
{
    const char *resource;
    int width;
    int height;
};

// Null resource: no logo in that edition.
Logo logoForEdition(int edition)
{
    // An edition not listed, such as 1 or 4, gets the default logo. One that should have none must
    // be named in the null group.
    switch (edition) {
    case 0:
    case 3:
    case 16:
        return {":/image/main/home_logo_qivra.png", 108, 34};
    case 10:
        return {":/image/main/home_logo_vexo.png", 76, 24};
    case 11:
        return {":/image/main/home_logo_kvq.png", 76, 24};
    case 12:
        return {":/image/main/home_logo_tavr.png", 76, 24};
    case 13:
        return {":/image/main/home_logo_hbnq.png", 108, 34};
    case 14:
        return {":/image/main/home_logo_dorv.png", 190, 34};
    case 15:
        return {":/image/main/home_logo_evlx.png", 76, 25};
    case 18:
        return {":/image/main/home_logo_hdsk.png", 116, 34};
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 17:
    case 19:
    case 20:
        return {nullptr, 0, 0};
    default:
        return {":/image/main/home_logo_lumetra.png", 90, 34};
    }
}

} // namespace

// Editions not listed do have a login. Asked both when the login widgets are set up and before the
// automatic login, so the two cannot disagree.
bool MenuWindow::editionHasLogin(int edition)
{
    switch (edition) {
    case 8:
    case 10:
    case 14:
    case 15:
    case 16:
    case 19:
        return false;
    default:
        return true;
    }
}

namespace {

bool editionShowsTaskAccount(int edition)
{
    return edition == 3 || edition == 4 || edition == 7;
}

} // namespace

MenuWindow::MenuWindow(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    initUiResources();
    buildForm();
    initWindow();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &MenuWindow::updateWidgetsText);
    // The position in this list is the page index, so btnFileManager is 0 and btnTaskAccount 5.
    // Hidden buttons keep their place; leaving one out would shift the pages after it. The drop
    // handlers use 1 and 2 directly and depend on the same order.
    const QList<QPushButton *> pages = {m_form->btnFileManager,  m_form->btnImageAnalyse,
                                        m_form->btnVideoAnalyse, m_form->btnReportEdit,
                                        m_form->btnImageAlgorithm, m_form->btnTaskAccount};
    // Connected to clicked and not to toggled: setChecked from code then sends nothing, and the
    // methods that use it can emit the index themselves without sending it twice.
    for (int index = 0; index < pages.size(); ++index)
        connect(pages[index], &QPushButton::clicked, this,
                [this, index]() { emit sglCurrentIndexChanged(index, false); });
    connect(m_form->btnMin, &QPushButton::clicked, this, &MenuWindow::sglShowMinMainWindow);
    // The button is checkable, so a click flips it at once; MainWindow then sets it to the real
    // state through setMaxButtonChecked.
    connect(m_form->btnMax, &QPushButton::clicked, this, &MenuWindow::sglShowMaxMainWindow);
    connect(m_form->btnExit, &QPushButton::clicked, this, &MenuWindow::sglCloseMainWindow);
    connect(m_form->btnHelp, &QPushButton::clicked, this, &MenuWindow::sglDoShowHelpPage);
    connect(m_form->btnLogin, &QPushButton::clicked, this, &MenuWindow::sglDoShowLoginDialog);
    connect(m_form->btnSettings, &QPushButton::clicked, this, &MenuWindow::sglDoShowSettingDialog);
    // Leads to a question first; the logout itself happens only when that is confirmed.
    connect(m_logoutAction, &QAction::triggered, this, &MenuWindow::onLogoutSuccess);
    connect(m_switchAccountAction, &QAction::triggered, this, &MenuWindow::sglDoShowLoginDialog);

    // A page asking for reports opens the report page as a click would.
    connect(ImageManagement::instance(), &ImageManagement::sigImageReport, m_form->btnReportEdit,
            &QPushButton::click);
    // Here the button is only checked and the index sent by hand, because this path sends true
    // with it where a click sends false.
    connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis, this,
            &MenuWindow::onImageSingleAnalysis);
    GlobalAttribute *attribute = GlobalAttribute::instance();
    // These three come from MainWindow::dropEvent, which has already sorted the file by suffix.
    connect(attribute, &GlobalAttribute::sglDragJPGFileInApp, this, &MenuWindow::onDragJPGFileInApp);
    connect(attribute, &GlobalAttribute::sglDragMP4FileInApp, this, &MenuWindow::onDragMP4FileInApp);
    connect(attribute, &GlobalAttribute::sglDragIRQZFileInApp, this, &MenuWindow::onDragIRQZFileInApp);
    // The update signals carry only the hotkey's text and not the button it is for, hence one slot
    // for each.
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuFileManage, this,
            &MenuWindow::onUpdateShortcutMenuFileManage);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuPicAnalyze, this,
            &MenuWindow::onUpdateShortcutMenuPicAnalyze);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuVideoAnalyze, this,
            &MenuWindow::onUpdateShortcutMenuVideoAnalyze);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuReportEdit, this,
            &MenuWindow::onUpdateShortcutMenuReportEdit);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuImgAlgorithm, this,
            &MenuWindow::onUpdateShortcutMenuImgAlgorithm);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuSetting, this,
            &MenuWindow::onUpdateShortcutMenuSetting);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutMenuHelp, this,
            &MenuWindow::onUpdateShortcutMenuHelp);
    connect(attribute, &GlobalAttribute::sglUpdateShortcutEnable, this,
            &MenuWindow::onUpdateShortcutEnable);
}

MenuWindow::~MenuWindow()
{
    // Only the struct goes here. The widgets are children of the bar and are deleted by the
    // QWidget destructor.
    delete m_form;
}

// Lays out the bar from left to right: title, page buttons, free space, login and tools, a line,
// and the window buttons. Most texts are left to updateWidgetsText, which also runs when the
// language changes.
void MenuWindow::buildForm()
{
    setObjectName(QStringLiteral("menuWindow"));
    resize(1193, 36);
    Form &f = *m_form;
    auto *root = new QHBoxLayout(this);
    root->setObjectName(QStringLiteral("horizontalLayout_6"));
    root->setSpacing(20);
    root->setContentsMargins(0, 0, 0, 0);

    f.menuWindowTitle = group(this, "menuWindowTitle", "horizontalLayout_5", 16);
    f.labelAppLogo = new QLabel(f.menuWindowTitle);
    f.labelAppLogo->setObjectName(QStringLiteral("labelAppLogo"));
    // A first size only; updateAppLogo sets the one of the edition or hides the label.
    f.labelAppLogo->setFixedSize(90, 34);
    f.labelAppLogo->setAlignment(Qt::AlignCenter);
    f.labelAppTitle = new QLabel(f.menuWindowTitle);
    f.labelAppTitle->setObjectName(QStringLiteral("labelAppTitle"));
    f.labelAppTitle->setAlignment(Qt::AlignCenter);
    f.horizontalLine1 = verticalLine(f.menuWindowTitle, "horizontalLine1");
    f.menuWindowTitle->layout()->addWidget(f.labelAppLogo);
    f.menuWindowTitle->layout()->addWidget(f.labelAppTitle);
    f.menuWindowTitle->layout()->addWidget(f.horizontalLine1);
    root->addWidget(f.menuWindowTitle);

    f.menuWindowMenu = group(this, "menuWindowMenu", "horizontalLayout", 12);
    f.btnFileManager = pageButton(f.menuWindowMenu, "btnFileManager");
    f.btnImageAnalyse = pageButton(f.menuWindowMenu, "btnImageAnalyse");
    f.btnVideoAnalyse = pageButton(f.menuWindowMenu, "btnVideoAnalyse");
    f.btnReportEdit = pageButton(f.menuWindowMenu, "btnReportEdit");
    f.btnImageAlgorithm = pageButton(f.menuWindowMenu, "btnImageAlgorithm");
    f.btnTaskAccount = pageButton(f.menuWindowMenu, "btnTaskAccount");
    root->addWidget(f.menuWindowMenu);

    // Takes up the spare width, which pushes the groups after it to the right end.
    root->addItem(new QSpacerItem(175, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    f.menuWindowOther = group(this, "menuWindowOther", "horizontalLayout_4", 16);
    f.menuWindowLogin = group(f.menuWindowOther, "menuWindowLogin", "horizontalLayout_7", 6);
    f.btnUpdateQss = button(f.menuWindowLogin, "btnUpdateQss");
    f.labelLogin = new QLabel(f.menuWindowLogin);
    f.labelLogin->setObjectName(QStringLiteral("labelLogin"));
    f.labelLogin->setFixedSize(18, 18);
    f.menuWindowLogin->layout()->addWidget(f.labelLogin);
    f.btnLogin = button(f.menuWindowLogin, "btnLogin");
    // Without focus, a click here does not take the keyboard from the page the user is working in.
    f.btnLogin->setFocusPolicy(Qt::NoFocus);
    f.btnLogout = button(f.menuWindowLogin, "btnLogout");
    f.btnLogout->setFocusPolicy(Qt::NoFocus);
    f.menuWindowOther->layout()->addWidget(f.menuWindowLogin);
    f.menuWindowTools = group(f.menuWindowOther, "menuWindowTools", "horizontalLayout_2", 12);
    f.btnHelp = squareButton(f.menuWindowTools, "btnHelp");
    f.btnSettings = squareButton(f.menuWindowTools, "btnSettings");
    f.menuWindowOther->layout()->addWidget(f.menuWindowTools);
    root->addWidget(f.menuWindowOther);

    f.horizontalLine2 = verticalLine(this, "horizontalLine2");
    root->addWidget(f.horizontalLine2);

    f.menuWindowSystem = group(this, "menuWindowSystem", "horizontalLayout_3", 12);
    f.btnMin = squareButton(f.menuWindowSystem, "btnMin");
    f.btnMax = squareButton(f.menuWindowSystem, "btnMax");
    f.btnMax->setCheckable(true);
    f.btnExit = squareButton(f.menuWindowSystem, "btnExit");
    root->addWidget(f.menuWindowSystem);
    setButtonTip(f.btnMin, "PUBLIC_MODULE_APP_MINIMIZE");
    // Checked while the window is maximised.
    setToggleTip(f.btnMax, "PUBLIC_MODULE_APP_MAXIMIZE", "PUBLIC_MODULE_APP_RECOVER");
    setCloseTip(f.btnExit);
}

void MenuWindow::initWindow()
{
    Form &f = *m_form;
    const int edition = ConfigInfo::getVersionType();

    // 1. Edition variants of the title, the video button and the login widgets.
    switch (edition) {
    case 8:
        f.labelAppTitle->setText(uiText(QStringLiteral("PUBLIC_VERSION_TYPE_SARDEL")));
        break;
    case 9:
        f.labelAppTitle->setText(uiText(QStringLiteral("PUBLIC_VERSION_TYPE_MORVE")));
        break;
    // These editions have a logo in logoForEdition and show it without a title beside it.
    case 11:
    case 13:
    case 18:
        f.labelAppTitle->hide();
        break;
    case 12:
        f.labelAppTitle->setText(uiText(QStringLiteral("PUBLIC_VERSION_TYPE_TAVR")));
        break;
    case 14:
        f.labelAppTitle->setText(uiText(QStringLiteral("PUBLIC_VERSION_TYPE_DORVAN")));
        break;
    case 19:
        // A literal and not a text id, so it reads the same in each language. Edition 20 does
        // likewise.
        f.labelAppTitle->setText(QStringLiteral("Heat Desk"));
        break;
    case 20:
        f.labelAppTitle->setText(QStringLiteral("FERROL VISION"));
        break;
    default:
        f.labelAppTitle->setText(uiText(QStringLiteral("PUBLIC_VERSION_TYPE_PUBLIC")));
        break;
    }
    if (edition == ConfigInfo::SardelEdition)
        f.btnVideoAnalyse->hide();
    // Hiding alone would not last, since onLoginSuccess shows btnLogout again; that is why
    // autoLogin makes the same test before it logs in.
    if (!editionHasLogin(edition)) {
        f.labelLogin->hide();
        f.btnLogin->hide();
        f.btnLogout->hide();
    }

    // 2. The stack starts on page 0, the window maximised.
    setAttribute(Qt::WA_StyledBackground);
    // setChecked does not emit clicked, so no page change is sent during set-up.
    f.btnFileManager->setChecked(true);
    // A starting value, which MainWindow::initWindow replaces once it has worked out the geometry.
    f.btnMax->setChecked(true);
    // Nobody is logged in yet, so btnLogout stays hidden until onLoginSuccess swaps the two
    // buttons.
    f.btnLogout->hide();
    // A label has no click signal; eventFilter turns a press on it into a click on the button
    // beside it.
    f.labelLogin->installEventFilter(this);

    // 3. The account menu.
    m_switchAccountAction = new QAction(uiText(QStringLiteral("MENU_WINDOW_APP_CHANGE_ACCOUNT")), this);
    m_logoutAction = new QAction(uiText(QStringLiteral("MENU_WINDOW_APP_LOGOUT")), this);
    // Setting the menu on the button makes a click open it. The actions belong to the bar, the
    // menu to the button.
    auto *menu = new QMenu(f.btnLogout);
    menu->addAction(m_switchAccountAction);
    menu->addAction(m_logoutAction);
    f.btnLogout->setMenu(menu);

    // 4.
    updateWidgetsText();
    updateAppLogo();
    f.btnUpdateQss->hide();

    // 5. The cloud server. 6, the automatic login, waits for the network and
    // runs once the window is shown (autoLogin).
    QivraOss::instance()->setServer(ConfigInfo::instance()->getCloudServerAddress());

    // 7. Hotkeys always start enabled.
    onUpdateShortcutEnable(true);

    // 8.
    f.btnTaskAccount->hide();
    if (editionShowsTaskAccount(edition))
        f.btnTaskAccount->show();
}

// The one table behind hotkeys and tips. The row is the key looked up in m_shortcuts and has to
// match the stored one letter for letter. The order is the same at each call, which
// updateWidgetsText counts on. btnTaskAccount is not in it and so has no hotkey.
QList<MenuWindow::HotkeyButton> MenuWindow::hotkeyButtons() const
{
    const Form &f = *m_form;
    return {
        {f.btnFileManager, "shortcut_menu_file_manage", "MENU_WINDOW_FILE_MANAGER"},
        {f.btnImageAnalyse, "shortcut_menu_pic_analyze", "MENU_WINDOW_IMAGE_ANALYSE"},
        {f.btnVideoAnalyse, "shortcut_menu_video_analyze", "MENU_WINDOW_VIDEO_ANALYSE"},
        {f.btnReportEdit, "shortcut_menu_report_edit", "MENU_WINDOW_REPORT_EDIT"},
        {f.btnImageAlgorithm, "shortcut_menu_img_algothrim", "MENU_WINDOW_IMAGE_ALGORITHM"},
        {f.btnSettings, "shortcut_menu_setting", "MENU_WINDOW_APP_SETTING"},
        {f.btnHelp, "shortcut_menu_help", "MENU_WINDOW_APP_HELP"},
    };
}

void MenuWindow::updateWidgetsText()
{
    Form &f = *m_form;
    // A button's setText replaces its shortcut by the text's mnemonic (none here), so the
    // hotkeys the buttons hold are put back once their texts are set.
    QList<QKeySequence> hotkeys;
    // Taken from the buttons and not from the store: while hotkeys are switched off the buttons
    // hold empty ones, and a change of language must not bring them back.
    for (const HotkeyButton &hotkey : hotkeyButtons())
        hotkeys << hotkey.button->shortcut();
    f.btnFileManager->setText(uiText(QStringLiteral("MENU_WINDOW_FILE_MANAGER")));
    f.btnImageAnalyse->setText(uiText(QStringLiteral("MENU_WINDOW_IMAGE_ANALYSE")));
    f.btnVideoAnalyse->setText(uiText(QStringLiteral("MENU_WINDOW_VIDEO_ANALYSE")));
    f.btnReportEdit->setText(uiText(QStringLiteral("MENU_WINDOW_REPORT_EDIT")));
    f.btnImageAlgorithm->setText(uiText(QStringLiteral("MENU_WINDOW_IMAGE_ALGORITHM")));
    f.btnTaskAccount->setText(uiText(QStringLiteral("MENU_WINDOW_TASK_STANDING")));
    f.btnLogin->setText(uiText(QStringLiteral("MENU_WINDOW_APP_LOGIN")));
    // Same table, same order, so entry i gets back the hotkey read from it above.
    const QList<HotkeyButton> buttons = hotkeyButtons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i).button->setShortcut(hotkeys.at(i));
    if (m_switchAccountAction)
        m_switchAccountAction->setText(uiText(QStringLiteral("MENU_WINDOW_APP_CHANGE_ACCOUNT")));
    if (m_logoutAction)
        m_logoutAction->setText(uiText(QStringLiteral("MENU_WINDOW_APP_LOGOUT")));
    // Tips are built from the store, so they name the hotkey even while it is switched off. A
    // stored F5 gives the text followed by (F5); an empty one adds no brackets.
    for (const HotkeyButton &hotkey : hotkeyButtons()) {
        const QString shortcut =
            m_shortcuts.getSettingValue(QString::fromLatin1(hotkey.row)).toString();
        QString tip = uiText(QString::fromLatin1(hotkey.textId));
        if (!shortcut.isEmpty())
            tip += QLatin1Char('(') + shortcut + QLatin1Char(')');
        hotkey.button->setToolTip(tip);
    }
    // Without a hotkey, the tip is just the button's text.
    f.btnTaskAccount->setToolTip(f.btnTaskAccount->text());
}

void MenuWindow::updateAppLogo()
{
    const Logo logo = logoForEdition(ConfigInfo::getVersionType());
    QLabel *label = m_form->labelAppLogo;
    // A hidden label takes no room in the layout, so the title moves up to the left end.
    if (!logo.resource) {
        label->hide();
        return;
    }
    // Set before the picture is loaded, so a picture that cannot be read leaves an empty space of
    // the right size and the title does not shift.
    label->setFixedSize(logo.width, logo.height);
    const QPixmap pixmap(QString::fromLatin1(logo.resource));
    if (pixmap.isNull()) {
        label->clear();
        return;
    }
    // The table's width and height are used exactly, even if the file has other proportions; an
    // entry with the wrong ratio would show a stretched logo.
    label->setPixmap(pixmap.scaled(logo.width, logo.height, Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation));
}

// Emits no clicked signal, so MainWindow can call it from its own maximise slot without being
// called back.
void MenuWindow::setMaxButtonChecked(bool checked)
{
    m_form->btnMax->setChecked(checked);
}

// Marks the button only; unlike the drop handlers it sends no page index.
void MenuWindow::checkImageAnalyseButton()
{
    m_form->btnImageAnalyse->setChecked(true);
}

// Both folders use the same file names, so callers pass the bare name and the edition picks the
// folder.
QString MenuWindow::loginIconPath(const char *name) const
{
    const QString folder = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition ? QStringLiteral(":/image_sardel/main/")
                                                             : QStringLiteral(":/image/main/");
    return folder + QString::fromLatin1(name);
}

// Changes only what the bar shows; the login must have succeeded already. The icon is set as a
// border image, which stretches to the label's 18 x 18 pixels.
void MenuWindow::onLoginSuccess(QString name)
{
    Form &f = *m_form;
    f.btnLogout->setText(name + QLatin1Char(' '));
    f.labelLogin->setStyleSheet(QStringLiteral("QLabel{border-image: url(%1);}")
                                    .arg(loginIconPath("top_login_s.png")));
    f.btnLogin->hide();
    f.btnLogout->show();
}

// Nothing has been logged out when this runs. It asks the user, and performLogout is called from
// within exec() if the answer is yes; otherwise nothing changes.
void MenuWindow::onLogoutSuccess()
{
    auto *box = new CustomTipsBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(QStringLiteral("LOGOUT_DIALOG_TIPS"));
    connect(box, &CustomTipsBox::sglSelectConfirm, this, &MenuWindow::performLogout);
    box->exec();
    // Deferred to the event loop, so the box is not deleted in the middle of its own work.
    box->deleteLater();
}

// The bar goes back to its logged-out look first, then the session ends, and last the stored
// account is removed.
void MenuWindow::performLogout()
{
    Form &f = *m_form;
    f.btnLogout->setText(QString());
    f.labelLogin->setStyleSheet(QStringLiteral("QLabel{border-image: url(%1);}")
                                    .arg(loginIconPath("top_login_n.png")));
    f.btnLogin->show();
    f.btnLogout->hide();
    // Logged out and forgotten: the next start does not log in by itself.
    QPointer<MenuWindow> self(this);
    // Taken before logout(), so the row can still be found afterwards whatever becomes of the
    // session's name.
    const QString name = QivraOss::instance()->userName();
    QivraOss::instance()->logout();
    // If the bar was destroyed during logout(), m_userInfo went with it and must not be touched.
    if (!self)
        return;
    // With no name there was no account in use, and no row to remove.
    if (!name.isEmpty())
        m_userInfo.deleteUserInfo(name);
}

// Only the first stored account counts, and only if it is marked for automatic login. A login that
// fails shows no message: btnLogin simply stays visible and the user can log in by hand.
void MenuWindow::autoLogin()
{
    if (!editionHasLogin(ConfigInfo::getVersionType()))
        return;
    const QList<UserInfoData> rows = m_userInfo.getUserInfoList();
    if (rows.isEmpty() || !rows.first().is_auto_login)
        return;
    const UserInfoData row = rows.first();
    // A password that could not be unprotected is never sent.
    if (row.user_name.isEmpty() || row.user_password.isEmpty())
        return;
    // The bar may be gone when login() returns, so this is tested before the widgets are touched.
    // A result of 0 means success.
    QPointer<MenuWindow> self(this);
    const int result = QivraOss::instance()->login(row.user_name, row.user_password);
    if (self && result == 0)
        onLoginSuccess(row.user_name);
}

// The path is ignored here: this handler only brings up page 1. The button is checked first and
// the index sent by hand, because setChecked sends none.
void MenuWindow::onDragJPGFileInApp(QString)
{
    m_form->btnImageAnalyse->setChecked(true);
    emit sglCurrentIndexChanged(1, true);
}

// As for a picture, but page 2 and with false as the second argument.
void MenuWindow::onDragMP4FileInApp(QString)
{
    m_form->btnVideoAnalyse->setChecked(true);
    emit sglCurrentIndexChanged(2, false);
}

// An irqz file goes to the same page as an mp4.
void MenuWindow::onDragIRQZFileInApp(QString fileName)
{
    onDragMP4FileInApp(fileName);
}

// Uses the text it is given and does not read the store, so it works whether or not the new value
// has been saved yet. An empty text clears the hotkey and leaves the brackets off the tip.
void MenuWindow::applyShortcut(QPushButton *button, const char *textId, const QString &shortcut)
{
    // The text is read in the platform's own notation, the same way onUpdateShortcutEnable reads
    // it; reading the two differently could give one stored text two meanings.
    button->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
    QString tip = uiText(QString::fromLatin1(textId));
    if (!shortcut.isEmpty())
        tip += QLatin1Char('(') + shortcut + QLatin1Char(')');
    button->setToolTip(tip);
}

// In this and the slots after it, the text id must equal the button's entry in hotkeyButtons, or
// the tip would change the next time updateWidgetsText runs.
void MenuWindow::onUpdateShortcutMenuFileManage(QString shortcut)
{
    applyShortcut(m_form->btnFileManager, "MENU_WINDOW_FILE_MANAGER", shortcut);
}

void MenuWindow::onUpdateShortcutMenuPicAnalyze(QString shortcut)
{
    applyShortcut(m_form->btnImageAnalyse, "MENU_WINDOW_IMAGE_ANALYSE", shortcut);
}

void MenuWindow::onUpdateShortcutMenuVideoAnalyze(QString shortcut)
{
    applyShortcut(m_form->btnVideoAnalyse, "MENU_WINDOW_VIDEO_ANALYSE", shortcut);
}

void MenuWindow::onUpdateShortcutMenuReportEdit(QString shortcut)
{
    applyShortcut(m_form->btnReportEdit, "MENU_WINDOW_REPORT_EDIT", shortcut);
}

void MenuWindow::onUpdateShortcutMenuImgAlgorithm(QString shortcut)
{
    applyShortcut(m_form->btnImageAlgorithm, "MENU_WINDOW_IMAGE_ALGORITHM", shortcut);
}

// This class gives the settings and help buttons no text, so the tip is where their name and
// hotkey can be read.
void MenuWindow::onUpdateShortcutMenuSetting(QString shortcut)
{
    applyShortcut(m_form->btnSettings, "MENU_WINDOW_APP_SETTING", shortcut);
}

void MenuWindow::onUpdateShortcutMenuHelp(QString shortcut)
{
    applyShortcut(m_form->btnHelp, "MENU_WINDOW_APP_HELP", shortcut);
}

// Switching off clears the hotkeys on the buttons but not in the store. Switching on reads the
// store again, so a hotkey saved in the meantime takes effect then. Tips are left as they are in
// both cases.
void MenuWindow::onUpdateShortcutEnable(bool shortcutEnable)
{
    for (const HotkeyButton &hotkey : hotkeyButtons()) {
        if (!shortcutEnable) {
            hotkey.button->setShortcut(QKeySequence());
            continue;
        }
        const QString stored =
            m_shortcuts.getSettingValue(QString::fromLatin1(hotkey.row)).toString();
        hotkey.button->setShortcut(QKeySequence(stored, QKeySequence::NativeText));
    }
}

// Does the same as a dropped jpg: page 1 with true. Both arguments are ignored.
void MenuWindow::onImageSingleAnalysis(QString, bool)
{
    m_form->btnImageAnalyse->setChecked(true);
    emit sglCurrentIndexChanged(1, true);
}

// Passes a press on the login icon to whichever button is showing: btnLogin asks for the login
// dialog, btnLogout opens the account menu. The event is not swallowed, so the label still
// receives it.
bool MenuWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->labelLogin && event->type() == QEvent::MouseButtonPress) {
        if (m_form->btnLogin->isVisible())
            m_form->btnLogin->click();
        else
            m_form->btnLogout->click();
    }
    return QWidget::eventFilter(watched, event);
}

// Texts and tips are set again at each resize. This does not switch hotkeys back on, because
// updateWidgetsText puts back what the buttons held, empty or not.
void MenuWindow::resizeEvent(QResizeEvent *event)
{
    updateWidgetsText();
    QWidget::resizeEvent(event);
}
