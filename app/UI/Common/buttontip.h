#pragma once

class QAbstractButton;

// Tool tips of buttons that show only a picture, by text ID. The tip follows the
// installed language, and on a checkable button its state.
void setButtonTip(QAbstractButton *button, const char *textId);
// uncheckedId while the button is unchecked, checkedId while it is checked.
void setToggleTip(QAbstractButton *button, const char *uncheckedId, const char *checkedId);

// The repeated kinds.
// A title bar's close button: "Close".
void setCloseTip(QAbstractButton *button);
// A panel's fold button, checked while folded: "Collapse", then "Expand".
void setFoldTip(QAbstractButton *button);
// A side panel's hide button: "Hide" (or "Show" while checked).
void setHideTip(QAbstractButton *button);
