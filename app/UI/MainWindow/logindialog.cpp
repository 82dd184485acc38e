/*
 * Shows a frameless login form, checks the entered account against the cloud service and stores
 * the accepted one for the next start. The constructor builds the widgets, fills them from the
 * stored user row and then connects them, in that order, because the later steps use the pointers
 * set by the first. A click on the login button runs the whole attempt in one slot, which either
 * shows a warning line or replaces the stored row and signals success. The dialog does not close
 * itself: it emits a signal and relies on the receiver to hide it.
 */
#include "UI/MainWindow/logindialog.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Core/translator.h"
#include "Database/tableuserinfo.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/uiresources.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// Holds plain pointers to the widgets the methods need after construction. The widgets belong to
// the dialog through Qt parenting, so deleting this struct frees only the pointers. They are null
// until buildForm() has run.
struct LoginDialog::Form
{
    QPushButton *btnLoginClose = nullptr;
    QLabel *lp_LabelPleaseLogin = nullptr;
    QLineEdit *lp_LineEditAccount = nullptr;
    QLineEdit *lp_LineEditPassword = nullptr;
    QLabel *lp_LabelWarning = nullptr;
    QCheckBox *lp_CheckBoxRememberPassword = nullptr;
    QCheckBox *lp_CheckBoxAutoLogin = nullptr;
    QPushButton *lp_BtnLogin = nullptr;
};

namespace {

// The style sheet gives a field's hint the colour of its text; once the style has been applied
// (the field is shown, or the style changed) the hint gets a grey of its own, so a hint never
// looks like something typed.
class HintColour : public QObject
{
public:
    using QObject::QObject;

protected:
    // Qt polishes a widget before its Show event, so by then the style sheet has set the palette
    // and the grey is not overwritten by it. The cast is valid because lineEdit() is the one place
    // that installs this filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::StyleChange) {
            auto *edit = static_cast<QLineEdit *>(watched);
            QPalette palette = edit->palette();
            // A field that already has the grey is left alone, so repeated shows do not set the
            // palette again.
            if (palette.color(QPalette::PlaceholderText) != kHint) {
                palette.setColor(QPalette::PlaceholderText, kHint);
                edit->setPalette(palette);
            }
        }
        // Returning false lets the field handle the event as usual; the filter only looks on.
        return false;
    }

private:
    const QColor kHint {128, 128, 128};
};

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedHeight(33);
    // The field takes focus by mouse click, not by the Tab key.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFrame(true);
    edit->setClearButtonEnabled(false);
    // The filter is a child of the field it watches, so both go together and nobody has to keep
    // the pointer.
    edit->installEventFilter(new HintColour(edit));
    return edit;
}

} // namespace

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
{
    initUiResources();
    buildForm();
    initDialog();
    initConnections();
}

LoginDialog::~LoginDialog()
{
    delete m_form;
}

void LoginDialog::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("LoginDialog"));
    setFixedSize(540, 360);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *title = new QHBoxLayout();
    title->setObjectName(QStringLiteral("horizontalLayout"));
    title->setSpacing(0);
    title->setContentsMargins(10, 1, 1, 2);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.btnLoginClose = new QPushButton(this);
    f.btnLoginClose->setObjectName(QStringLiteral("btnLoginClose"));
    setCloseTip(f.btnLoginClose);
    f.btnLoginClose->setFixedSize(30, 30);
    f.btnLoginClose->setBaseSize(14, 14);
    f.btnLoginClose->setFocusPolicy(Qt::NoFocus);
    title->addWidget(f.btnLoginClose);
    outer->addLayout(title);

    auto *body = new QVBoxLayout();
    body->setObjectName(QStringLiteral("verticalLayout_3"));
    // Spacing is zero here, so the vertical gaps come from the spacer items added between the
    // rows.
    body->setSpacing(0);
    int top = 0;
    // Reads the top margin in force and writes it back, so only the left, right and bottom margins
    // change. A null pointer skips a value that is not wanted.
    body->getContentsMargins(nullptr, &top, nullptr, nullptr);
    body->setContentsMargins(70, top, 70, 45);

    f.lp_LabelPleaseLogin = new QLabel(this);
    f.lp_LabelPleaseLogin->setObjectName(QStringLiteral("lp_LabelPleaseLogin"));
    f.lp_LabelPleaseLogin->setAlignment(Qt::AlignCenter);
    body->addWidget(f.lp_LabelPleaseLogin);
    // The Preferred policy lets this gap give way or stretch from 56 pixels to fit the fixed
    // height of the dialog.
    body->addItem(new QSpacerItem(20, 56, QSizePolicy::Minimum, QSizePolicy::Preferred));

    auto *fields = new QVBoxLayout();
    fields->setObjectName(QStringLiteral("verticalLayout_2"));
    fields->setSpacing(15);
    f.lp_LineEditAccount = lineEdit(this, "lp_LineEditAccount");
    f.lp_LineEditPassword = lineEdit(this, "lp_LineEditPassword");
    f.lp_LineEditPassword->setEchoMode(QLineEdit::Password);
    fields->addWidget(f.lp_LineEditAccount);
    fields->addWidget(f.lp_LineEditPassword);
    body->addLayout(fields);
    // From the password field to the check boxes, the two fixed gaps and the warning line take 7 +
    // 18 + 16 = 41 pixels, whether or not a warning shows.
    body->addItem(new QSpacerItem(20, 7, QSizePolicy::Minimum, QSizePolicy::Fixed));

    f.lp_LabelWarning = new QLabel(this);
    f.lp_LabelWarning->setObjectName(QStringLiteral("lp_LabelWarning"));
    f.lp_LabelWarning->setLayoutDirection(Qt::LeftToRight);
    // The line keeps its place while hidden, so the fields do not move when an error shows.
    f.lp_LabelWarning->setFixedHeight(18);
    // sizePolicy() returns a copy, so the changed policy has to be set back on the label.
    QSizePolicy keep = f.lp_LabelWarning->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    f.lp_LabelWarning->setSizePolicy(keep);
    body->addWidget(f.lp_LabelWarning);
    body->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *boxes = new QHBoxLayout();
    boxes->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.lp_CheckBoxRememberPassword = new QCheckBox(this);
    f.lp_CheckBoxRememberPassword->setObjectName(QStringLiteral("lp_CheckBoxRememberPassword"));
    f.lp_CheckBoxAutoLogin = new QCheckBox(this);
    f.lp_CheckBoxAutoLogin->setObjectName(QStringLiteral("lp_CheckBoxAutoLogin"));
    boxes->addWidget(f.lp_CheckBoxRememberPassword);
    boxes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    boxes->addWidget(f.lp_CheckBoxAutoLogin);
    boxes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    body->addLayout(boxes);
    body->addItem(new QSpacerItem(20, 45, QSizePolicy::Minimum, QSizePolicy::Fixed));

    f.lp_BtnLogin = new QPushButton(this);
    f.lp_BtnLogin->setObjectName(QStringLiteral("lp_BtnLogin"));
    f.lp_BtnLogin->setFixedHeight(36);
    body->addWidget(f.lp_BtnLogin);
    outer->addLayout(body);
}

void LoginDialog::initDialog()
{
    Form &f = *m_form;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // This also puts a text into the warning label, so the clearing and hiding must come after it.
    updateWidgetsText();
    f.lp_LabelWarning->clear();
    f.lp_LabelWarning->hide();

    const QList<UserInfoData> rows = TableUserInfo::getUserInfoList();
    if (rows.isEmpty())
        return;
    // Only the first row counts; onLogin() deletes all rows before it adds one.
    const UserInfoData &first = rows.first();
    // Without the remember flag both fields stay empty, the account name included.
    if (first.is_remember_password) {
        f.lp_CheckBoxRememberPassword->setChecked(true);
        f.lp_LineEditAccount->setText(first.user_name);
        // Empty when the stored value could not be unprotected: the user types it again.
        f.lp_LineEditPassword->setText(first.user_password);
    }
    if (first.is_auto_login)
        f.lp_CheckBoxAutoLogin->setChecked(true);
}

// The fields are watched through textEdited, which Qt emits for user input but not for setText()
// or clear(), so filling or clearing a field from code leaves the warning as it is.
void LoginDialog::initConnections()
{
    Form &f = *m_form;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &LoginDialog::updateWidgetsText);
    connect(f.btnLoginClose, &QPushButton::clicked, this, [this]() { emit sglDoHideLoginDialog(); });
    connect(f.lp_BtnLogin, &QPushButton::clicked, this, &LoginDialog::onLogin);
    // An error goes as soon as the user changes what it was about.
    for (QLineEdit *edit : {f.lp_LineEditAccount, f.lp_LineEditPassword})
        connect(edit, &QLineEdit::textEdited, f.lp_LabelWarning, &QLabel::hide);
}

// Runs once during construction and again on each language change. The field hints are
// placeholders, so text already typed survives the change.
void LoginDialog::updateWidgetsText()
{
    Form &f = *m_form;
    f.lp_LabelPleaseLogin->setText(uiText(QStringLiteral("LOGIN_DIALOG_PLEASE_LOGIN")));
    f.lp_LineEditAccount->setPlaceholderText(uiText(QStringLiteral("LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT")));
    f.lp_LineEditPassword->setPlaceholderText(
        uiText(QStringLiteral("LOGIN_DIALOG_PLEASE_ENTER_PASSWORD")));
    f.lp_LabelWarning->setText(uiText(QStringLiteral("LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR")));
    f.lp_CheckBoxRememberPassword->setText(uiText(QStringLiteral("LOGIN_DIALOG_REMEMBER_PASSWORD")));
    f.lp_CheckBoxAutoLogin->setText(uiText(QStringLiteral("LOGIN_DIALOG_AUTO_LOGIN")));
    f.lp_BtnLogin->setText(uiText(QStringLiteral("MENU_WINDOW_APP_LOGIN")));
}

// Takes the key of a translated text, not the text itself.
void LoginDialog::showWarning(const char *id)
{
    m_form->lp_LabelWarning->setText(Translator::getText(id));
    m_form->lp_LabelWarning->show();
}

// Empty input is refused before any request is made. The input is not trimmed, so a single space
// counts as filled in.
void LoginDialog::onLogin()
{
    Form &f = *m_form;
    // Both values are copied before the wait, so what is stored later is what was sent, even if
    // the fields are edited meanwhile.
    const QString account = f.lp_LineEditAccount->text();
    const QString password = f.lp_LineEditPassword->text();
    if (account.isEmpty()) {
        showWarning("LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT");
        return;
    }
    if (password.isEmpty()) {
        showWarning("LOGIN_DIALOG_PLEASE_ENTER_PASSWORD");
        return;
    }

    // One login at a time: the request waits in a local event loop.
    QPointer<LoginDialog> self(this);
    // The local event loop still delivers clicks, so without this a second click would start a
    // nested login.
    f.lp_BtnLogin->setEnabled(false);
    const int result = QivraOss::instance()->login(account, password);
    // The dialog may be destroyed during the wait; the form would then be gone too, so nothing of
    // either may be touched.
    if (!self)
        return;
    f.lp_BtnLogin->setEnabled(true);

    // 0 means accepted and -2 shows the wrong account or password text; any other value, for
    // example -1, shows the time-out text.
    if (result == 0) {
        f.lp_LabelWarning->clear();
        TableUserInfo::deleteAllUserInfo();
        UserInfoData row;
        row.user_name = account;
        row.user_password = password;
        // The check boxes are read after the wait, so a change made during the request still
        // counts.
        row.is_remember_password = f.lp_CheckBoxRememberPassword->isChecked();
        row.is_auto_login = f.lp_CheckBoxAutoLogin->isChecked();
        // The store keeps the password only in protected form.
        TableUserInfo::addUserInfo(row);
        // The row is saved before this signal, because hiding may clear the password field. The
        // success signal carries the local copy of the account.
        emit sglDoHideLoginDialog();
        emit sglLoginSuccess(account);
    } else if (result == -2) {
        showWarning("LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR");
    } else {
        showWarning("LOGIN_DIALOG_TIME_OUT");
    }
}

// Runs however the dialog comes to be hidden. With the remember box unticked the password must be
// typed again at the next show, while the account name stays.
void LoginDialog::hideEvent(QHideEvent *event)
{
    if (!m_form->lp_CheckBoxRememberPassword->isChecked())
        m_form->lp_LineEditPassword->clear();
    QDialog::hideEvent(event);
}
