#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form the bars of the attribute panel share: a 24 px title row with a
// title label, a spacer and the checkable fold button "btnFold" (25 px wide)
// over a function frame that the button folds away.
struct PanelBarTitle
{
    QFrame *frame = nullptr;
    QLabel *label = nullptr;
    QPushButton *fold = nullptr;
};

// Adds the title row to outer: "<prefix>_TitleFrame" with the layout
// "horizontalLayout" (spacing 0, margins 7, 0, 0, 0), "<prefix>_labelTitle",
// an expanding spacer of the given size and "btnFold", unchecked.
PanelBarTitle addPanelBarTitle(QWidget *bar, QVBoxLayout *outer, const char *prefix, QSize spacer);

// Folds and unfolds a bar's function frame on clicks of its fold button; the
// button is checked while the frame is folded. Lives as a child of the button.
class PanelBarFold : public QObject
{
public:
    PanelBarFold(QPushButton *button, QWidget *content);

    bool isExpanded() const { return m_expanded; }

private:
    void toggle();

    QPushButton *m_button;
    QWidget *m_content;
    bool m_expanded = true;
};

// Shows text elided on the right to width (the label's own width when
// negative) with the label's font; the tool tip holds the whole text.
void setElidedText(QLabel *label, const QString &text, int width = -1);

// Shows text whole in the label's fixed width: in the style's font size when it fits there,
// else in the largest smaller size down to smallestPixelSize that holds it, else elided on the
// right in that smallest size. The tool tip holds the whole text.
void setFittedText(QLabel *label, const QString &text, int smallestPixelSize);

// A picture of the compiled-in resources in the folder of an edition:
// ":/image/<relative>", or ":/image_sardel/<relative>" in edition 8.
QString editionPicture(int edition, const QString &relative);
