/*
 * Records a shortcut from the key press itself instead of typed letters. A double click opens the
 * inner editor, each complete key press replaces its text and is reported, and loss of focus
 * closes it. The outer widget adds the warning label and sends the editor's signals on with itself
 * as first argument, so one receiver can serve many fields.
 */
#include "UI/SettingsPage/hotkeylineedit.h"

#include "Database/hotkeyrules.h"
#include "Database/tableshortcutssetting.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A key that empties the field when pressed alone.
bool clearsField(const QString &candidate)
{
    // Taken from QKeySequence because native key names can differ between platforms. Only an exact
    // match counts, so a longer text that contains the name does not empty the field.
    static const QString backspace = QKeySequence(Qt::Key_Backspace).toString(QKeySequence::NativeText);
    static const QString del = QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText);
    return candidate == backspace || candidate == del;
}

const QString kEditingStyle = QStringLiteral("QLineEdit{selection-background-color:rgba(41, 41, 41, 1);}");
const QString kIdleStyle = QStringLiteral("QLineEdit{selection-background-color:rgba(102, 102, 102, 1);}");

} // namespace

DoubleClickLineEdit::DoubleClickLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The editor is the validator's parent and deletes it.
    setValidator(new QRegularExpressionValidator(QRegularExpression(HOTKEY_TEXT_PATTERN), this));
}

void DoubleClickLineEdit::setHotKey(const QString &text, const QString &hotKeyName)
{
    setText(text);
    // Kept along with the text, so a refused first press falls back to the key set here.
    m_lastText = text;
    m_hotKeyName = hotKeyName;
}

void DoubleClickLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Read-only state and m_editing change together, here and in focusOutEvent. The base
        // handler runs for other buttons too, but they do not open the editor.
        setReadOnly(false);
        m_editing = true;
        emit sigDoubleClicked(m_hotKeyName);
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void DoubleClickLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Outside editing a key press changes nothing and goes no further.
    if (!m_editing)
        return;
    // A modifier alone waits for the key that completes it: in Ctrl+S the press of Ctrl returns
    // here and the press of S goes on.
    if (HotkeyRules::isModifierOnly(event->key()))
        return;

    QString text = HotkeyRules::candidateText(*event);
    // Tested before the refusal, so a key that empties the field is not checked against the
    // refused ones.
    if (clearsField(text))
        text.clear();
    else if (HotkeyRules::isRefused(text))
        text = m_lastText;

    setText(text);
    event->accept();
    // Also sent when a refused press brought back the last text, so receivers can get the same
    // text twice. The base handler is not called, which keeps the key from being typed as a
    // character.
    emit sigEditFinished(text);
    m_lastText = text;
}

void DoubleClickLineEdit::focusOutEvent(QFocusEvent *)
{
    setReadOnly(true);
    m_editing = false;
    // Sent on each loss of focus, even if no editing was under way.
    emit sigLostFoucus();
}

HotKeyLineEdit::HotKeyLineEdit(QWidget *parent) : QWidget(parent)
{
    // Has to run first, as the lines below use the widgets it creates.
    setupUi();
    frame->setStyleSheet(QStringLiteral(
        "QFrame#frame{border-left:0px ;border-right:1px solid rgba(153,153,153,1);border-bottom:1px "
        "solid rgba(153,153,153,1);border-top:0px;}"));
    lineHotkey->setStyleSheet(
        QStringLiteral("QLineEdit::indicator:focus{background-color:rgba(255,0,0,1);}"));
    lbHkeyWarn->hide();

    connect(lineHotkey, &DoubleClickLineEdit::sigDoubleClicked, this, [this](QString &hotKeyName) {
        emit sigLineEditDoubleClicked(this, hotKeyName);
        lineHotkey->setStyleSheet(kEditingStyle);
    });
    // The idle colour returns after each key press, while the editor goes on taking keys until it
    // loses the focus.
    connect(lineHotkey, &DoubleClickLineEdit::sigEditFinished, this, [this](const QString &text) {
        emit sigEditFinished(this, text, lineHotkey->hotKeyName());
        lineHotkey->setStyleSheet(kIdleStyle);
    });
    connect(lineHotkey, &DoubleClickLineEdit::sigLostFoucus, this, [this]() {
        emit sigLostFocus(this, lineHotkey->hotKeyName());
        lineHotkey->setStyleSheet(kIdleStyle);
    });
}

// The editor loses the focus while it is destroyed; nothing is reported then.
HotKeyLineEdit::~HotKeyLineEdit()
{
    // The child widgets are deleted in the QWidget destructor, after this class's part is gone, so
    // the lambdas that use this must be cut off before.
    lineHotkey->disconnect(this);
}

void HotKeyLineEdit::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HotKeyLineEdit"));
    resize(400, 300);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The fixed 28 pixels on the left balance the warning area on the right, which is at most 28
    // wide, and keep the editor near the middle.
    horizontalLayout_2->addItem(new QSpacerItem(28, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    lineHotkey = new DoubleClickLineEdit(frame);
    lineHotkey->setObjectName(QStringLiteral("lineHotkey"));
    lineHotkey->setFixedSize(180, 26);
    lineHotkey->setAlignment(Qt::AlignCenter);
    lineHotkey->setStyleSheet(QStringLiteral("alternate-background-color: rgb(255, 255, 0);"));
    horizontalLayout_2->addWidget(lineHotkey);

    warnWidget = new QWidget(frame);
    warnWidget->setObjectName(QStringLiteral("warnWidget"));
    // The minimum width holds the place while the label is hidden, so the editor does not jump
    // when the warning appears.
    warnWidget->setMinimumWidth(22);
    warnWidget->setMaximumWidth(28);
    verticalLayout = new QVBoxLayout(warnWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    lbHkeyWarn = new QLabel(warnWidget);
    lbHkeyWarn->setObjectName(QStringLiteral("lbHkeyWarn"));
    lbHkeyWarn->setFixedSize(22, 18);
    verticalLayout->addWidget(lbHkeyWarn);
    horizontalLayout_2->addWidget(warnWidget);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    horizontalLayout->addWidget(frame);
}

void HotKeyLineEdit::setHotKey(const QString &text, const QString &hotKeyName)
{
    lineHotkey->setHotKey(text, hotKeyName);
}

QString HotKeyLineEdit::hotKeyText() const
{
    return lineHotkey->text();
}

QString HotKeyLineEdit::hotKeyName() const
{
    return lineHotkey->hotKeyName();
}

bool HotKeyLineEdit::isWarningShown() const
{
    // isHidden tells whether the label itself was hidden; isVisible would also be false while the
    // page is not on screen.
    return !lbHkeyWarn->isHidden();
}

void HotKeyLineEdit::setWarningShown(bool shown)
{
    lbHkeyWarn->setVisible(shown);
}

// The empty body leaves the event accepted, so Qt does not offer it to the parent widget.
void HotKeyLineEdit::mouseMoveEvent(QMouseEvent *)
{
}
