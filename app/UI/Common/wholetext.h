#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Shows the whole text on a label or button, never elided: the widget is widened
// to what its text, font and style need (at least its width so far), and the
// text is also its tool tip. For captions whose width was only a layout choice.
void showWholeText(QWidget *widget, const QString &text);

// As showWholeText where the text fits in room (the most a fixed layout gives the widget);
// else the widget takes the room and the text is cut to it with "…", whole in its tool tip.
void showTextInRoom(QWidget *widget, const QString &text, int room);

// The width the widget needs to show its current text whole.
int wholeTextWidth(QWidget *widget);

// Shows the whole text on a label, broken into lines at spaces where its width is
// too small: the width stays, unless a single word needs more. The text is also
// the tool tip.
void showWrappedText(QLabel *label, const QString &text);

// Shows the whole text on a check box or radio button, broken into lines at spaces so
// that the button is no wider than width (unless a single word needs more). The text
// is also the tool tip; the button takes the height of its lines.
void showWrappedButtonText(QAbstractButton *button, const QString &text, int width);

class QComboBox;
// Widens a combo box so that its longest item shows whole, at most to most (the room its
// row has); never narrower than the width its form gave.
void fitComboToItems(QComboBox *combo, int most = 16777215);
// The width a combo box needs to show each of its items whole.
int comboItemsWidth(QComboBox *combo);
