#pragma once

class CustomMoveable;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The title bar of the frameless dialogs: a 30 px high strip that drags its dialog, the
// title on the left, a 30 x 30 close button on the right and a stretch between them.
struct TitleBar
{
    CustomMoveable *bar = nullptr;
    QHBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QPushButton *close = nullptr;
};

struct TitleBarSpec
{
    const char *bar;
    const char *title;
    const char *close;
    int leftMargin;
    bool styledBackground = false; // paints the style sheet's background of the bar
    bool closeTakesFocus = true;
    const char *layout = nullptr; // the row's object name, if it has one
};

// Builds the bar as a child of owner and adds it to outer, when given.
TitleBar addTitleBar(QWidget *owner, QBoxLayout *outer, const TitleBarSpec &spec);
