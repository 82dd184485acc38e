#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CustomMoveable;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The form shared by the warning, tips and close boxes: a draggable title bar
// with a close button, a message block and a row of buttons.
struct BoxForm
{
    CustomMoveable *titleWidget = nullptr;
    QLabel *labelTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QLabel *labelText = nullptr;
    QFrame *lineSpacer = nullptr;
    QList<QPushButton *> buttons;
};

struct BoxFormSpec
{
    QString titleWidget;
    QString labelTitle;
    QString btnClose;
    QString labelText;
    QString lineSpacer;
    QStringList buttons;
    int bodyBottomMargin;   // -1: the style's default
    int messageSpacing;     // spacing and top margin of the message block
    int buttonSpacing;
};

BoxForm buildBoxForm(QDialog *dialog, const BoxFormSpec &spec);
