#include "UI/Common/wholetext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStringList>
#include <QLabel>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {
// The widths the form gave, kept at the first call so that a later, shorter
// text (another language) shrinks the widget back to them.
const char *const kFormMinimum = "wholeTextFormMinimum";
const char *const kFormMaximum = "wholeTextFormMaximum";
// The least height the form gave a wrapped label, kept at its first text.
const char *const kFormMinimumHeight = "wholeTextFormMinimumHeight";

// Gives the widget the width it asks for, never less than the form's (a fixed width stays
// the least it takes) and never a maximum below it. The form's widths are kept before the
// measure, which polishes the widget and so may apply a style sheet's widths.
template <typename Measure> void widenFromForm(QWidget *widget, Measure asked)
{
    if (!widget->property(kFormMinimum).isValid()) {
        widget->setProperty(kFormMinimum, widget->minimumWidth());
        widget->setProperty(kFormMaximum, widget->maximumWidth());
    }
    const int formMinimum = widget->property(kFormMinimum).toInt();
    const int formMaximum = widget->property(kFormMaximum).toInt();
    const int floor = formMinimum == formMaximum ? formMaximum : formMinimum;
    const int need = std::max(asked(), floor);
    widget->setMinimumWidth(need);
    widget->setMaximumWidth(std::max(need, formMaximum));
}
} // namespace

int wholeTextWidth(QWidget *widget)
{
    // The size hint follows the text, the font and the style sheet's padding once polished.
    widget->ensurePolished();
    return widget->sizeHint().width();
}

void showWholeText(QWidget *widget, const QString &text)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (label)
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else
        return;
    widget->setToolTip(text);
    // A label that breaks its lines has its whole text already.
    if (label && label->wordWrap())
        return;
    widenFromForm(widget, [widget] { return wholeTextWidth(widget); });
}

void showTextInRoom(QWidget *widget, const QString &text, int room)
{
    showWholeText(widget, text);
    if (widget->minimumWidth() <= room)
        return;
    // What the style puts beside the text (padding, icon), measured on the whole text.
    const int beside = std::max(0, wholeTextWidth(widget) - widget->fontMetrics().horizontalAdvance(text));
    const QString cut = widget->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, room - beside));
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(cut);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(cut);
    widget->setMinimumWidth(room);
    widget->setMaximumWidth(room);
}

void showWrappedText(QLabel *label, const QString &text)
{
    label->setWordWrap(true);
    label->setText(text);
    label->setToolTip(text);
    if (!label->property(kFormMinimum).isValid()) {
        label->setProperty(kFormMinimum, label->minimumWidth());
        label->setProperty(kFormMaximum, label->maximumWidth());
    }
    if (!label->property(kFormMinimumHeight).isValid())
        label->setProperty(kFormMinimumHeight, label->minimumHeight());
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    int widestWord = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
    const QMargins margins = label->contentsMargins();
    const int need = widestWord + margins.left() + margins.right() + 2 * label->margin() + 1;
    const int formMinimum = label->property(kFormMinimum).toInt();
    const int formMaximum = label->property(kFormMaximum).toInt();
    label->setMinimumWidth(std::max(need, formMinimum));
    label->setMaximumWidth(std::max(need, formMaximum));
    // As many lines as the text takes at the narrowest width the label gets; layouts
    // inside scroll areas do not always ask a label for its height at its width. The label's
    // height for a width is never less than its minimum height, so the height the previous
    // text took (another language's lines) is dropped first, back to the form's.
    label->setMaximumHeight(QWIDGETSIZE_MAX);
    label->setMinimumHeight(label->property(kFormMinimumHeight).toInt());
    label->setMinimumHeight(label->heightForWidth(label->minimumWidth()));
}

void showWrappedButtonText(QAbstractButton *button, const QString &text, int width)
{
    button->setToolTip(text);
    button->setText(text);
    button->ensurePolished();
    // What the indicator and its gap take beside the text.
    const int beside = std::max(0, button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text));
    const int room = width - beside;
    const QFontMetrics metrics = button->fontMetrics();
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    button->setText(lines.join(QLatin1Char('\n')));
    const QSize need = button->sizeHint();
    button->setMinimumSize(need);
    button->setMaximumSize(std::max(need.width(), width), QWIDGETSIZE_MAX);
}

int comboItemsWidth(QComboBox *combo)
{
    combo->ensurePolished();
    // What the frame and the arrow take beside the text field, measured on a wide box.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.rect = QRect(0, 0, 400, std::max(combo->height(), 24));
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int beside = option.rect.width() - field.width();
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        int width = metrics.horizontalAdvance(combo->itemText(i));
        if (!combo->itemIcon(i).isNull())
            width += combo->iconSize().width() + 4;
        widest = std::max(widest, width);
    }
    // A pixel each side, as the style draws the text inside its field.
    return widest + beside + 2;
}

void fitComboToItems(QComboBox *combo, int most)
{
    widenFromForm(combo, [combo, most] { return std::min(comboItemsWidth(combo), most); });
}
