/*
 * Shows one palette tile and turns mouse events into border states and a selection signal. The
 * constructor copies the entry's data and builds the child widgets, then updateWidgetsText looks
 * up the name and showName fits it into the label; a language change runs those two again. event()
 * paints the preview itself and tracks hover and press. A tile changes only its own state, so the
 * receiver of sigSelectPalette has to clear the other tiles through setSelected.
 */
#include "UI/Palette/palettecheckwidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

PaletteCheckWidget::PaletteCheckWidget(const PaletteImageItem &entry, QWidget *parent)
    : QWidget(parent)
    , m_type(entry.kind)
    , m_index(entry.position)
    , m_name(entry.name)
    , m_keyColors(entry.key_colors)
    , m_preview(entry.image)
{
    setObjectName(QStringLiteral("PaletteCheckWidget"));
    setFixedSize(88, 68);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_frame = new QFrame(this);
    // The selectors in borderStyle and showName go by object name, so renaming the frame or the
    // label here without them loses the border or the font size.
    m_frame->setObjectName(QStringLiteral("framePalette"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setLineWidth(1);
    layout->addWidget(m_frame);
    m_check = new QCheckBox(m_frame);
    m_check->setObjectName(QStringLiteral("boxCheck"));
    m_check->setGeometry(60, 10, 16, 16);
    // This flag is also what hasCheckBox() reports later.
    m_check->setVisible(entry.kind == 2 && entry.custom_mode == 0);
    m_label = new QLabel(m_frame);
    m_label->setObjectName(QStringLiteral("labelPaletteName"));
    m_label->setGeometry(4, 50, 80, 14);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(
        QStringLiteral("QLabel#labelPaletteName{font-size:12px; background-color:rgba(0,0,0,0.5);}"));
    setBorder(NotSelected);
    // Needs m_label, so it comes after the label is built. The signal it emits here reaches
    // nobody, since no one can have connected yet.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &PaletteCheckWidget::updateWidgetsText);
}

QString PaletteCheckWidget::borderStyle(BorderState state, int edition)
{
    const bool gold = edition == ConfigInfo::SardelEdition;
    switch (state) {
    case Selected:
        return gold ? QStringLiteral("QFrame#framePalette{border: 4px solid rgba(255,204,0,1);}")
                    : QStringLiteral("QFrame#framePalette{border: 4px solid rgba(0,118,255,1);}");
    case Hovered:
        return gold ? QStringLiteral("QFrame#framePalette{border: 4px solid rgba(255,204,0,0.5);}")
                    : QStringLiteral("QFrame#framePalette{border: 4px solid rgba(0,118,255,0.5);}");
    default:
        return QStringLiteral("QFrame#framePalette{border: 4px solid rgba(204,204,204,1);}");
    }
}

void PaletteCheckWidget::setBorder(BorderState state)
{
    m_frame->setStyleSheet(borderStyle(state, ConfigInfo::getVersionType()));
}

void PaletteCheckWidget::setSelected(bool selected)
{
    // Emits nothing, so the owner can call it while handling sigSelectPalette without causing
    // another selection.
    setBorder(selected ? Selected : NotSelected);
    m_selected = selected;
}

bool PaletteCheckWidget::isChecked() const
{
    return m_check->isChecked();
}

bool PaletteCheckWidget::hasCheckBox() const
{
    // isVisible() would be false whenever a parent is hidden; isHidden() tells only whether the
    // box itself was hidden.
    return !m_check->isHidden();
}

// The tile's size is fixed: the name takes a smaller font, then a second line, and is cut
// with "…" (whole in the tool tip) only when neither holds it.
void PaletteCheckWidget::showName(const QString &name)
{
    constexpr int kWidth = 80;
    constexpr int kBottom = 64;
    const auto style = [](int pixels) {
        return QStringLiteral("QLabel#labelPaletteName{font-size:%1px; background-color:rgba(0,0,0,0.5);}").arg(pixels);
    };
    // Used for measuring only; the style sheet sets the size that is drawn, so both must use the
    // same pixel size. After the loop this font is left at 10 pixels, which the two-line and cut
    // cases below rely on.
    QFont font = m_label->font();
    for (const int pixels : {12, 11, 10}) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(name) <= kWidth - 2) {
            m_label->setStyleSheet(style(pixels));
            m_label->setWordWrap(false);
            // The label grows upwards from a fixed bottom edge: a font height of 15 gives a label
            // 16 high with its top at 48.
            const int height = std::max(14, metrics.height() + 1);
            m_label->setGeometry(4, kBottom - height, kWidth, height);
            m_label->setText(name);
            return;
        }
    }
    // Two lines of the smallest size, broken between words.
    const QFontMetrics metrics(font);
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A single word has no place to break, so it goes on to be cut.
    bool fits = words.size() > 1;
    QString first;
    QString second;
    for (const QString &word : words) {
        const QString longer = first.isEmpty() ? word : first + QLatin1Char(' ') + word;
        // Once a word has gone to the second line, all later ones follow it, even if a short one
        // would still fit on the first; otherwise the words would change order.
        if (second.isEmpty() && metrics.horizontalAdvance(longer) <= kWidth - 2)
            first = longer;
        else
            second = second.isEmpty() ? word : second + QLatin1Char(' ') + word;
    }
    // The first line is empty when the first word alone is too wide.
    fits = fits && !first.isEmpty() && metrics.horizontalAdvance(second) <= kWidth - 2;
    m_label->setStyleSheet(style(10));
    if (fits) {
        const int height = 2 * metrics.height() + 2;
        m_label->setWordWrap(false);
        m_label->setGeometry(4, kBottom - height, kWidth, height);
        m_label->setText(first + QLatin1Char('\n') + second);
        return;
    }
    m_label->setWordWrap(false);
    const int height = std::max(14, metrics.height() + 1);
    m_label->setGeometry(4, kBottom - height, kWidth, height);
    m_label->setText(metrics.elidedText(name, Qt::ElideRight, kWidth - 2));
}

void PaletteCheckWidget::updateWidgetsText()
{
    const QString name = Translator::getText(m_name);
    m_label->setToolTip(name);
    showName(name);
    // Sent on each language change, so that whoever shows the chosen palette's name can follow it.
    emit sigUpdateName(name);
}

bool PaletteCheckWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!m_preview.isNull())
            painter.drawImage(QRect(4, 4, 80, 60), m_preview);
        // Returning here keeps the event from QWidget, so no paintEvent runs. The frame, the label
        // and the check box are child widgets and still draw themselves on top.
        return true;
    }
    case QEvent::MouseButtonPress:
        // A press on a tile that is already selected reports nothing. The state is set before the
        // signal, so receivers see the tile as selected.
        if (!m_selected) {
            setBorder(Selected);
            m_selected = true;
            emit sigSelectPalette(m_type != 0, m_index);
        }
        break;
    case QEvent::Enter:
        if (!m_hovered) {
            // Hover replaces the border of a selected tile too; m_selected is untouched, and Leave
            // uses it to bring the right border back.
            setBorder(Hovered);
            m_hovered = true;
        }
        break;
    case QEvent::Leave:
        setBorder(m_selected ? Selected : NotSelected);
        m_hovered = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
