/*
 * Builds the connection dialog in code and turns the checked radio button into an address. The
 * constructor fills the form, ticks USB and restores the last typed address. A click on a radio
 * button only switches the edit box; the address is worked out when the user confirms. The fixed
 * addresses are read from ConfigInfo at that moment, so a change made while the dialog exists is
 * picked up.
 */
#include "UI/Common/selectconnecttype.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The two fixed addresses are settings of the configuration file.
QString SelectConnectType::usbCameraAddress()
{
    return ConfigInfo::instance()->getUsbCameraAddress();
}

QString SelectConnectType::apCameraAddress()
{
    return ConfigInfo::instance()->getApCameraAddress();
}

void SelectConnectType::setCameraAddresses(const QString &usb, const QString &accessPoint)
{
    // The setter takes three addresses at once; the hotspot one is read and passed back so that it
    // keeps its value.
    ConfigInfo *config = ConfigInfo::instance();
    config->setCameraAddresses(usb, accessPoint, config->getHotspotAddress());
}

SelectConnectType::SelectConnectType(QWidget *parent)
    : QDialog(parent)
    , m_address(usbCameraAddress())
{
    // First, because the text update, the preset and the connections below use the widgets it
    // creates.
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    m_usb->setChecked(true);
    // setChecked emits no clicked signal, so onSelectTypeChanged does not run here and the box has
    // to be switched off directly.
    m_lanEdit->setEnabled(false);
    const QString remembered = ConfigInfo::instance()->getIpAddress();
    if (!remembered.isEmpty())
        m_lanEdit->setText(remembered);

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &SelectConnectType::updateWidgetsText);
    connect(m_title, &CustomMoveable::sglPositionChanged, this, &SelectConnectType::onPositionChanged);
    // Closing only hides the dialog: no address goes out, and the choices stay for the next
    // showing.
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    for (QRadioButton *button : {m_usb, m_ap, m_lan})
        connect(button, &QRadioButton::clicked, this, &SelectConnectType::onSelectTypeChanged);
    connect(m_confirm, &QPushButton::clicked, this, &SelectConnectType::onClickConfirmButton);
}

SelectConnectType::~SelectConnectType() = default;

void SelectConnectType::buildForm()
{
    setObjectName(QStringLiteral("SelectConnectType"));
    setFixedSize(600, 320);
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout_2"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    const TitleBar titleBar = addTitleBar(
        this, root, {"sctTitleWidget", "labelSCTTitle", "btnSCTClose", 12, false, false, "horizontalLayout"});
    m_title = titleBar.bar;
    m_titleLabel = titleBar.title;
    m_close = titleBar.close;

    auto *body = new QVBoxLayout;
    body->setObjectName(QStringLiteral("verticalLayout"));
    body->setSpacing(0);
    body->setContentsMargins(20, 0, 20, 0);
    auto *centre = new QHBoxLayout;
    centre->setObjectName(QStringLiteral("horizontalLayout_3"));
    centre->setSpacing(0);
    centre->setContentsMargins(0, 40, 0, 58);
    centre->addStretch();
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(30);
    // All three buttons have this dialog as parent, which makes Qt treat them as one exclusive
    // group.
    m_usb = new QRadioButton(QStringLiteral("USB"), this);
    m_usb->setObjectName(QStringLiteral("btnSCTTypeUSB"));
    m_ap = new QRadioButton(QStringLiteral("AP"), this);
    m_ap->setObjectName(QStringLiteral("btnSCTTypeAP"));
    m_lan = new QRadioButton(QStringLiteral("LAN"), this);
    m_lan->setObjectName(QStringLiteral("btnSCTTypeLAN"));
    for (QRadioButton *button : {m_usb, m_ap, m_lan})
        button->setFixedHeight(24);
    m_lanEdit = new QLineEdit(this);
    m_lanEdit->setObjectName(QStringLiteral("editSCTTypeLAN"));
    m_lanEdit->setFixedSize(240, 24);
    form->addRow(m_usb);
    form->addRow(m_ap);
    form->addRow(m_lan, m_lanEdit);
    centre->addLayout(form);
    centre->addStretch();
    body->addLayout(centre);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("lineSCTSpacer"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    body->addWidget(line);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 20, 0, 20);
    buttons->addStretch();
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("btnSCTConfirm"));
    m_confirm->setMinimumSize(90, 30);
    m_confirm->setFixedHeight(30);
    buttons->addWidget(m_confirm);
    body->addLayout(buttons);
    root->addLayout(body);
}

void SelectConnectType::updateWidgetsText()
{
    m_titleLabel->setText(uiText(QStringLiteral("VIDEO_ANALYSE_CONNECT_TYPE")));
    m_confirm->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
}

void SelectConnectType::onPositionChanged(QPoint delta)
{
    // delta is a shift, not a position: from (100, 80) a delta of (5, -3) moves the dialog to
    // (105, 77).
    move(pos() + delta);
}

void SelectConnectType::onSelectTypeChanged()
{
    // Qt sets the new check state before it emits clicked, so the test already sees the button
    // just chosen.
    m_lanEdit->setEnabled(!m_usb->isChecked() && !m_ap->isChecked());
}

void SelectConnectType::onClickConfirmButton()
{
    if (m_usb->isChecked()) {
        m_address = usbCameraAddress();
    } else if (m_ap->isChecked()) {
        m_address = apCameraAddress();
    } else if (m_lan->isChecked()) {
        m_address = m_lanEdit->text();
        // An empty box leaves the remembered address as it is, but the empty text still goes out
        // through the signal.
        if (!m_address.isEmpty())
            ConfigInfo::instance()->setIpAddress(m_address);
    }
    // Hidden before the signal, so receivers run with the dialog out of the way. hide() emits
    // neither accepted nor finished, which leaves sglSelectConfirm as the notice to listen for.
    hide();
    emit sglSelectConfirm(m_address);
}
