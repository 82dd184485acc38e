/*
 * Provides the title row and folding that panel bars share, and helpers that fit text into labels.
 * A bar first adds its title row, then creates its content frame and gives both the fold button
 * and that frame to PanelBarFold, which from then on holds the folded state.
 */
#include "UI/AnalysePanels/panelbar.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "UI/Common/buttontip.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PanelBarTitle addPanelBarTitle(QWidget *bar, QVBoxLayout *outer, const char *prefix, QSize spacer)
{
    PanelBarTitle title;
    title.frame = new QFrame(bar);
    title.frame->setObjectName(QLatin1String(prefix) + QLatin1String("_TitleFrame"));
    title.frame->setFixedHeight(24);
    auto *layout = new QHBoxLayout(title.frame);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(7, 0, 0, 0);
    title.label = new QLabel(title.frame);
    title.label->setObjectName(QLatin1String(prefix) + QLatin1String("_labelTitle"));
    title.fold = new QPushButton(title.frame);
    title.fold->setObjectName(QStringLiteral("btnFold"));
    title.fold->setCheckable(true);
    title.fold->setChecked(false);
    title.fold->setFixedWidth(25);
    setFoldTip(title.fold);
    layout->addWidget(title.label);
    layout->addSpacerItem(
        new QSpacerItem(spacer.width(), spacer.height(), QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(title.fold);
    outer->addWidget(title.frame);
    return title;
}

// The button is the QObject parent and deletes this object, so the caller does not. The content is
// not owned and has to outlive the last click.
PanelBarFold::PanelBarFold(QPushButton *button, QWidget *content)
    : QObject(button), m_button(button), m_content(content)
{
    connect(button, &QPushButton::clicked, this, &PanelBarFold::toggle);
}

// A checkable button has already flipped its own check mark when clicked arrives. Setting it from
// m_expanded keeps button and frame in step, and since setChecked does not emit clicked, this does
// not call itself again.
void PanelBarFold::toggle()
{
    m_expanded = !m_expanded;
    m_content->setVisible(m_expanded);
    m_button->setChecked(!m_expanded);
}

void setElidedText(QLabel *label, const QString &text, int width)
{
    label->setText(CommonFunction::getElidedText(label->font(), text, width < 0 ? label->width() : width));
    label->setToolTip(text);
}

void setFittedText(QLabel *label, const QString &text, int smallestPixelSize)
{
    // Back to the style's own size, measured with the font the label is drawn in.
    label->setStyleSheet(QString());
    label->ensurePolished();
    QFont font = label->font();
    const int base = QFontInfo(font).pixelSize();
    const int width = label->width();
    int size = base;
    font.setPixelSize(size);
    // With a base of 14 and a smallest size of 11 this tries 14, 13, 12 and stops at 11 whether or
    // not the text fits. A base at or below the smallest size is left as it is.
    while (size > smallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(--size);
    if (size != base)
        label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(size));
    label->setText(CommonFunction::getElidedText(font, text, width));
    label->setToolTip(text);
}

QString editionPicture(int edition, const QString &relative)
{
    return (edition == ConfigInfo::SardelEdition ? QStringLiteral(":/image_sardel/")
                                                 : QStringLiteral(":/image/"))
        + relative;
}
