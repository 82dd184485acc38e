/*
 * Keeps one current colour, m_color, in step with a saturation and value square, a hue strip,
 * preset buttons and a hex field. Input from a control arrives in a slot that stores the colour
 * and updates other controls to match, while setColor() does the same for a colour given by the
 * caller. buildForm() has to run before any of this, because it creates the widgets the other
 * methods use without a null check.
 */
#include "UI/Palette/icolordialog.h"

#include "Common/Core/translator.h"
#include "UI/Palette/icolorsquare.h"
#include "UI/Palette/igradientslider.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

IColorDialog::IColorDialog(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Runs before the connections below, so showing the initial colour cannot call any of the
    // slots.
    setColor(m_color);
    updateWidgetsText();
    connect(m_square, &IColorSquare::sigColorSelected, this, &IColorDialog::onSelectColor);
    connect(m_hueSlider, &IGradientSlider::sigHValueChange, this, &IColorDialog::onHValueChange);
    // These names must match the object names given in buildForm(). A name that findChild() cannot
    // find yields null, and that preset would then have no connection.
    const std::pair<const char *, void (IColorDialog::*)()> presets[] = {
        {"btnRed", &IColorDialog::onSelectRed},         {"btnOrange", &IColorDialog::onSelectOrange},
        {"btnYellow", &IColorDialog::onSelectYellow},   {"btnGreen", &IColorDialog::onSelectGreen},
        {"btnCyanBlue", &IColorDialog::onSelectCyanBlue}, {"btnBlue", &IColorDialog::onSelectBlue},
        {"btnPurple", &IColorDialog::onSelectPurple}};
    for (const auto &preset : presets)
        connect(findChild<QPushButton *>(QLatin1String(preset.first)), &QPushButton::clicked, this,
                preset.second);
    // editingFinished comes with Return or loss of focus, not with each key, so a half-typed value
    // is not parsed. setText() does not emit it, so the slots can rewrite the field freely.
    connect(m_edit, &QLineEdit::editingFinished, this, &IColorDialog::onEditChange);
    connect(m_confirm, &QPushButton::clicked, this, &IColorDialog::onConfirm);
}

void IColorDialog::buildForm()
{
    setObjectName(QStringLiteral("IColorDialog"));
    setFixedSize(226, 252);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("IColorDialogframe"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setSpacing(8);
    column->setContentsMargins(10, 10, 4, 10);

    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    m_square = new IColorSquare(frame);
    m_square->setObjectName(QStringLiteral("colorSquare"));
    m_hueSlider = new IGradientSlider(frame);
    m_hueSlider->setObjectName(QStringLiteral("gradientSlider"));
    top->addWidget(m_square);
    top->addWidget(m_hueSlider);
    column->addLayout(top);

    auto *presets = new QHBoxLayout;
    presets->setSpacing(8);
    const std::pair<const char *, QColor> colours[] = {
        {"btnRed", QColor(255, 0, 0)},      {"btnOrange", QColor(255, 128, 0)}, {"btnYellow", QColor(255, 255, 0)},
        {"btnGreen", QColor(0, 255, 0)},    {"btnCyanBlue", QColor(0, 255, 255)}, {"btnBlue", QColor(0, 0, 255)},
        {"btnPurple", QColor(255, 0, 255)}};
    for (const auto &c : colours) {
        auto *button = new QPushButton(frame);
        // The name serves twice: the constructor finds the button by it, and the style sheet
        // selector below limits the fill colour to this one button.
        button->setObjectName(QLatin1String(c.first));
        button->setFixedSize(16, 16);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("QPushButton#%1{background-color:%2;border:1px solid rgba(0,0,0,1);}")
                                  .arg(QLatin1String(c.first), c.second.name()));
        presets->addWidget(button);
    }
    presets->addStretch();
    column->addLayout(presets);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 6, 0);
    m_edit = new QLineEdit(frame);
    m_edit->setObjectName(QStringLiteral("editColor"));
    m_edit->setFixedSize(73, 24);
    m_edit->setFocusPolicy(Qt::ClickFocus);
    // Room for "#" and six hex digits.
    m_edit->setMaxLength(7);
    m_edit->setAlignment(Qt::AlignCenter);
    bottom->addWidget(m_edit);
    bottom->addStretch();
    m_confirm = new QPushButton(frame);
    m_confirm->setObjectName(QStringLiteral("btnConfirm"));
    m_confirm->setFixedSize(50, 24);
    m_confirm->setFocusPolicy(Qt::NoFocus);
    bottom->addWidget(m_confirm);
    column->addLayout(bottom);
}

void IColorDialog::updateWidgetsText()
{
    m_confirm->setText(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"));
}

// Each channel is padded to two digits, so (255, 128, 0) gives "#ff8000". Without the padding the
// zero would take one digit and parseHexText() would refuse the text.
QString IColorDialog::hexText(const QColor &color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}

// Takes the digits in pairs: "#ff8000" gives 255, 128 and 0. The output colour is written only
// after all three pairs have passed, so it is untouched on failure.
bool IColorDialog::parseHexText(const QString &text, QColor *color)
{
    if (!text.startsWith(QLatin1Char('#')))
        return false;
    const QString digits = text.mid(1, 6);
    int channel[3];
    for (int k = 0; k < 3; ++k) {
        const QString pair = digits.mid(k * 2, 2);
        // Text that is too short ends here: "#ff80" has no third pair.
        if (pair.size() != 2)
            return false;
        // Hex digits only: a sign or a blank is no part of a colour.
        for (const QChar c : pair) {
            if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
                return false;
        }
        // isDigit() also accepts digits of other scripts, so the outcome of toInt() still has to
        // be checked.
        bool ok = false;
        channel[k] = pair.toInt(&ok, 16);
        if (!ok)
            return false;
    }
    *color = QColor(channel[0], channel[1], channel[2], 255);
    return true;
}

void IColorDialog::setColor(QColor color)
{
    m_color = color;
    m_square->setColor(color);
    // hsvHue() is -1 for black, white and greys, which have no hue.
    m_hueSlider->setHue(color.hsvHue());
    m_edit->setText(hexText(color));
}

// The square is the source of this colour, so it is not set again, and the hue strip is left as it
// is.
void IColorDialog::onSelectColor(QColor color)
{
    m_color = color;
    m_edit->setText(hexText(color));
}

void IColorDialog::onHValueChange(int value)
{
    // Only the hue changes; saturation and value carry over. From pure red, a value of 120 gives
    // pure green, while a grey has saturation 0 and stays the same grey at any hue.
    m_color = QColor::fromHsv(value, m_color.hsvSaturation(), m_color.value(), 255);
    m_square->setColor(m_color);
    m_edit->setText(hexText(m_color));
}

// The caller passes the hue along with the colour, and the two must agree: (255, 128, 0) goes with
// 30.
void IColorDialog::selectPreset(const QColor &color, int hue)
{
    m_color = color;
    m_hueSlider->setHue(hue);
    m_square->setColor(color);
    m_edit->setText(hexText(color));
}

void IColorDialog::onSelectRed() { selectPreset(QColor(255, 0, 0), 0); }
void IColorDialog::onSelectOrange() { selectPreset(QColor(255, 128, 0), 30); }
void IColorDialog::onSelectYellow() { selectPreset(QColor(255, 255, 0), 60); }
void IColorDialog::onSelectGreen() { selectPreset(QColor(0, 255, 0), 120); }
void IColorDialog::onSelectCyanBlue() { selectPreset(QColor(0, 255, 255), 180); }
void IColorDialog::onSelectBlue() { selectPreset(QColor(0, 0, 255), 240); }
void IColorDialog::onSelectPurple() { selectPreset(QColor(255, 0, 255), 300); }

void IColorDialog::onEditChange()
{
    QColor color;
    // Unreadable text is replaced by the current colour, and nothing else changes.
    if (!parseHexText(m_edit->text(), &color)) {
        m_edit->setText(hexText(m_color));
        return;
    }
    // The field keeps the text as typed, so upper-case digits stay until another control rewrites
    // it.
    m_hueSlider->setHue(color.hsvHue());
    m_square->setColor(color);
    m_color = color;
}

void IColorDialog::onConfirm()
{
    // Sends the stored colour rather than the field's text; typed input counts once onEditChange()
    // has accepted it. Listeners connected directly run before the panel is hidden.
    emit sigSelectedColor(m_color);
    hide();
}
