#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>

// A frameless dialog that moves itself while the left button drags its title
// bar: a press inside the title bar's rectangle starts the drag, each move
// shifts the dialog by the distance from the press point, the release ends it.
class QFrame;
class QLabel;
class QPushButton;

class TitleDragDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TitleDragDialog(QWidget *parent = nullptr);

protected:
    // The widget whose rectangle starts a drag.
    void setTitleBar(QWidget *titleBar) { m_titleBar = titleBar; }
    // The look of the two file dialogs, by object name.
    static const char *styleSheetText();
    // The title bar "HeadWidget", 25 high: "lbTitle", a spacer and the 25 x 25
    // close button "btnClose", which closes the dialog (Rejected). Starts drags.
    QWidget *buildTitleBar(QLabel **title, QPushButton **close);
    // The frame "boxframe", 40 high: a spacer, "btnConfirm" and "btnCancel"
    // (at least 80 x 25); Cancel rejects the dialog.
    QFrame *buildButtonFrame(QWidget *parent, int spacing, const QMargins &margins, QPushButton **confirm,
                             QPushButton **cancel);
    // Texts and tips of the buttons that buildButtonFrame() made.
    static void setButtonTexts(QPushButton *confirm, QPushButton *cancel);
    // A frame of that name, drawn as a raised panel.
    static QFrame *panelFrame(QWidget *parent, const char *name);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *m_titleBar = nullptr;
    bool m_pressed = false;
    QPoint m_pressPoint;
};
