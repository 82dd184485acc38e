/*
 * Supplies the building blocks shared by the attribute panels of the report editor: a foldable
 * frame, caption rows, elided captions and a set of font controls. A panel first builds its frame,
 * then adds rows to the frame's content, and sets the captions last, because eliding measures
 * widths that the rows have fixed. Widgets are owned through their Qt parents; the structs only
 * hold plain pointers to them. The helpers append to the parent's layout, so the parent must have
 * one before they are called.
 */
#include "UI/ReportEdit/attributepanelparts.h"

#include "Common/Core/commonfunction.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"

#include <QAbstractButton>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QPushButton>
#include <QVBoxLayout>

// The returned pointers stay valid as long as `panel` lives, since title and content are its
// children. `panel` must not have a layout yet, because the outer one is installed on it here.
AttributePanelFrame buildAttributePanelFrame(QWidget *panel, const QMargins &contentMargins)
{
    AttributePanelFrame f;
    auto *outer = new QVBoxLayout(panel);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 3, 0, 3);
    auto *title = new QWidget(panel);
    title->setObjectName(QStringLiteral("widget_title"));
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    f.labelTitle = new QLabel(title);
    f.labelTitle->setObjectName(QStringLiteral("label_title"));
    f.btnFold = new QPushButton(title);
    f.btnFold->setObjectName(QStringLiteral("btnFold"));
    f.btnFold->setCheckable(true);
    f.btnFold->setMaximumSize(32, 24);
    setFoldTip(f.btnFold);
    titleLayout->addWidget(f.labelTitle);
    titleLayout->addStretch(1);
    titleLayout->addWidget(f.btnFold);
    outer->addWidget(title);
    f.content = new QWidget(panel);
    f.content->setObjectName(QStringLiteral("widget_content"));
    f.contentLayout = new QVBoxLayout(f.content);
    f.contentLayout->setContentsMargins(contentMargins);
    outer->addWidget(f.content);
    // clicked carries the checked state and setHidden takes it as it is, so a checked button means
    // hidden content. setChecked() called from code emits toggled but not clicked; use click() to
    // fold from code.
    QObject::connect(f.btnFold, &QPushButton::clicked, f.content, &QWidget::setHidden);
    // Open: the arrow points down; folded: to the right.
    QStyle *style = f.btnFold->style();
    f.btnFold->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    QPushButton *fold = f.btnFold;
    // Hangs on toggled, so the arrow follows each change of the checked state. The button is also
    // the context object, which ends the connection with it.
    QObject::connect(fold, &QPushButton::toggled, fold, [fold](bool folded) {
        fold->setIcon(fold->style()->standardIcon(folded ? QStyle::SP_ArrowRight : QStyle::SP_ArrowDown));
    });
    return f;
}

// Label and control may be created without a parent; the row takes ownership of both. The stretch
// between them keeps the label at the left edge and the control at the right.
QWidget *addAttributeRow(QWidget *parent, const char *name, QLabel *label, int labelWidth, QWidget *control)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    row->setMinimumHeight(36);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    label->setParent(row);
    // Sets the width that setElidedCaption later measures, so captions are to be set after the row
    // is made.
    label->setFixedWidth(labelWidth);
    control->setParent(row);
    layout->addWidget(label);
    layout->addStretch(1);
    layout->addWidget(control);
    parent->layout()->addWidget(row);
    return row;
}

// Measures the label's present font and width. Call it again with the full text when either
// changes, as the label itself keeps only the shortened text.
void setElidedCaption(QLabel *label, const QString &text, bool tip, int reduce)
{
    label->setText(CommonFunction::getElidedText(label->font(), text, label->width() - reduce));
    if (tip)
        label->setToolTip(text);
}

void setElidedCaption(QAbstractButton *button, const QString &text, bool tip, int reduce)
{
    // `reduce` leaves room for what the button draws beside its text.
    button->setText(CommonFunction::getElidedText(button->font(), text, button->width() - reduce));
    if (tip)
        button->setToolTip(text);
}

namespace {

// Four lines of text set left, centred or right.
QIcon alignmentIcon(int alignment)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    const int lengths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = lengths[i];
        // A line of 9 starts at x = 1 on the left, at (16 - 9) / 2 = 3 in the centre and at 15 - 9
        // = 6 on the right. The long lines of 14 start at 1 in all three, so the short ones alone
        // show the alignment.
        const int x = alignment == AlignLeft ? 1 : alignment == AlignCenter ? (16 - w) / 2 : 15 - w;
        // Gives the heights 2, 6, 10 and 14, which fit the 16 pixels.
        const int y = 2 + i * 4;
        painter.drawLine(x, y, x + w, y);
    }
    return QIcon(pixmap);
}

// A letter drawn in a bold, italic or underlined font.
QIcon letterIcon(const QString &letter, const QFont &font)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A copy keeps the bold, italic or underline flag of the button's font while the size is fixed
    // to suit the small pixmap.
    QFont f = font;
    f.setPixelSize(13);
    painter.setFont(f);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// The button joins the parent's layout at once, so the order of the calls is the order on screen.
QPushButton *styleButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(24, 24);
    b->setCheckable(true);
    parent->layout()->addWidget(b);
    return b;
}

// Unlike styleButton, this leaves adding the widget to the parent's layout to the caller. A
// negative spacing keeps the default of the widget style.
QWidget *row(QWidget *parent, const char *name, int spacing)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return w;
}

} // namespace

void AttributeFontControls::build(QWidget *parent)
{
    QWidget *fontRow = row(parent, "widget_font", 2);
    font = new QFontComboBox(fontRow);
    font->setObjectName(QStringLiteral("comboBox_font"));
    font->setMaximumWidth(150);
    font->setEditable(false);
    font->setContextMenuPolicy(Qt::NoContextMenu);
    font->setView(new QListView(font));
    fontSize = new CustomComboBox(fontRow);
    fontSize->setObjectName(QStringLiteral("comboBox_font_size"));
    fontSize->setEditable(false);
    fontSize->addItems({"8", "9", "10", "12", "14", "16", "18", "20", "25", "30", "40"});
    fontRow->layout()->addWidget(font);
    fontRow->layout()->addWidget(fontSize);
    parent->layout()->addWidget(fontRow);

    QWidget *styleRow = row(parent, "widget_font_2", -1);
    QWidget *styles = row(styleRow, "widget_font_3", -1);
    bold = styleButton(styles, "btn_bold");
    italic = styleButton(styles, "btn_italic");
    underline = styleButton(styles, "btn_underline");
    // Each button's font is changed before its icon is drawn below, because letterIcon takes the
    // style of the letter from that font.
    QFont f = bold->font();
    f.setBold(true);
    bold->setFont(f);
    f = italic->font();
    f.setItalic(true);
    italic->setFont(f);
    f = underline->font();
    f.setUnderline(true);
    underline->setFont(f);
    auto *line = new QFrame(styleRow);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    QWidget *aligns = row(styleRow, "widget_font_4", -1);
    left = styleButton(aligns, "btn_left");
    center = styleButton(aligns, "btn_center");
    right = styleButton(aligns, "btn_right");
    // Auto-exclusive works among buttons with the same parent, here `widget_font_4`, so checking
    // one alignment unchecks the other two.
    for (QPushButton *b : {left, center, right})
        b->setAutoExclusive(true);
    // Icons of their own, so the buttons say what they do without a style sheet.
    bold->setIcon(letterIcon(QStringLiteral("B"), bold->font()));
    italic->setIcon(letterIcon(QStringLiteral("I"), italic->font()));
    underline->setIcon(letterIcon(QStringLiteral("U"), underline->font()));
    left->setIcon(alignmentIcon(AlignLeft));
    center->setIcon(alignmentIcon(AlignCenter));
    right->setIcon(alignmentIcon(AlignRight));
    styleRow->layout()->addWidget(styles);
    // QLayout::addWidget takes no stretch, hence the cast; it holds because row() installs a
    // QHBoxLayout. The stretch of 1 gives the separator the spare width between the two button
    // groups.
    static_cast<QHBoxLayout *>(styleRow->layout())->addWidget(line, 1);
    styleRow->layout()->addWidget(aligns);
    parent->layout()->addWidget(styleRow);
}

// Setting the values can emit the widgets' change signals, so an owner that forwards those has to
// block or disconnect them around the call.
void AttributeFontControls::load(const ReportFontSetup &setup)
{
    font->setCurrentFont(QFont(setup.fontFamily));
    font->setToolTip(font->currentText());
    // A size of 11, for example, is not in the list and gives -1; passing that on would leave the
    // box with no selection.
    const int sizeIndex = fontSize->findText(QString::number(setup.fontSize));
    if (sizeIndex >= 0)
        fontSize->setCurrentIndex(sizeIndex);
    bold->setChecked(setup.bold);
    italic->setChecked(setup.italic);
    underline->setChecked(setup.underline);
    // Checking one button clears the others. A value that is neither centre nor right shows as
    // left.
    if (setup.alignment == AlignCenter)
        center->setChecked(true);
    else if (setup.alignment == AlignRight)
        right->setChecked(true);
    else
        left->setChecked(true);
}
