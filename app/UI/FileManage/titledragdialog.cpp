/*
 * Supplies the common parts of frameless dialogs: style sheet text, title strip, button row and
 * dragging by the strip. buildTitleBar passes its strip to setTitleBar, and the mouse handlers
 * then move the window from a press inside that strip, sharing m_pressed and m_pressPoint. The
 * builders create and name widgets but leave their placement in the dialog to the caller.
 */
#include "UI/FileManage/titledragdialog.h"

#include "UI/Common/buttontip.h"
#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>

TitleDragDialog::TitleDragDialog(QWidget *parent) : QDialog(parent)
{
    initUiResources();
    // setWindowFlags replaces the whole set, so Qt::Dialog has to be given again beside the
    // frameless flag.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

// The rules match object names, so renaming a widget in the builders silently drops its style. The
// text is only returned here, not applied.
const char *TitleDragDialog::styleSheetText()
{
    return R"(
#FileRenameDlg, #AnnotationDlg { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#HeadWidget { background-color: rgba(23, 23, 23, 1); }
#lbTitle { color: rgba(220, 220, 220, 1); }
#btnClose { border: none; border-image: url(:/image/main/top_delete_n.png); }
#btnClose:hover { border-image: url(:/image/main/top_delete_h.png); }
#btnClose:pressed { border-image: url(:/image/main/top_delete_p.png); }
#WorkFrame, #workframe, #boxframe, #lineframe, #annotationFrame { border: none; }
#lineEdit, #Text { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(153, 153, 153, 1);
    border-radius: 2px; padding: 0px 6px; }
#lab_Tips { color: rgba(153, 153, 153, 1); }
#lab_Tips[refused="true"] { color: rgba(255, 80, 80, 1); }
#btnConfirm { background-color: rgba(0, 98, 214, 1); border: none; border-radius: 2px; }
#btnConfirm:hover { background-color: rgba(0, 86, 190, 1); }
#btnCancel { background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; }
#btnCancel:hover { background-color: rgba(102, 102, 102, 1); }
)";
}

// Both out pointers must be non-null, as they are written without a check. Qt's parent links make
// the dialog own the strip, and the strip its label and button.
QWidget *TitleDragDialog::buildTitleBar(QLabel **title, QPushButton **close)
{
    auto *head = new QWidget(this);
    head->setObjectName(QStringLiteral("HeadWidget"));
    head->setFixedHeight(25);
    auto *layout = new QHBoxLayout(head);
    layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    layout->setSpacing(0);
    // With no top or bottom margin, the 25-pixel strip exactly fits the 25 x 25 close button.
    layout->setContentsMargins(11, 0, 0, 0);
    *title = new QLabel(head);
    (*title)->setObjectName(QStringLiteral("lbTitle"));
    layout->addWidget(*title);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *close = new QPushButton(head);
    (*close)->setObjectName(QStringLiteral("btnClose"));
    setCloseTip(*close);
    (*close)->setFixedSize(25, 25);
    (*close)->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(*close);
    // close() passes through closeEvent, which a subclass can refuse; Cancel calls reject()
    // directly.
    connect(*close, &QPushButton::clicked, this, &QWidget::close);
    setTitleBar(head);
    return head;
}

// Cancel is connected here, but confirm is not: the caller has to connect it. Both buttons stay
// blank until setButtonTexts runs.
QFrame *TitleDragDialog::buildButtonFrame(QWidget *parent, int spacing, const QMargins &margins,
                                          QPushButton **confirm, QPushButton **cancel)
{
    QFrame *frame = panelFrame(parent, "boxframe");
    frame->setFixedHeight(40);
    auto *layout = new QHBoxLayout(frame);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    // A negative spacing keeps the style's default.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *confirm = new QPushButton(frame);
    (*confirm)->setObjectName(QStringLiteral("btnConfirm"));
    (*confirm)->setMinimumSize(80, 25);
    layout->addWidget(*confirm);
    *cancel = new QPushButton(frame);
    (*cancel)->setObjectName(QStringLiteral("btnCancel"));
    (*cancel)->setMinimumSize(80, 25);
    layout->addWidget(*cancel);
    connect(*cancel, &QPushButton::clicked, this, &QDialog::reject);
    return frame;
}

void TitleDragDialog::setButtonTexts(QPushButton *confirm, QPushButton *cancel)
{
    const QString confirmText = uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    confirm->setText(confirmText);
    confirm->setToolTip(confirmText);
    const QString cancelText = uiText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    cancel->setText(cancelText);
    cancel->setToolTip(cancelText);
}

QFrame *TitleDragDialog::panelFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

void TitleDragDialog::mousePressEvent(QMouseEvent *event)
{
    // The rectangle starts at the dialog's own (0, 0), so the strip has to sit in the top left
    // corner. A 25-pixel strip accepts y from 0 to 24.
    if (event->button() == Qt::LeftButton && m_titleBar
        && QRect(QPoint(0, 0), m_titleBar->size()).contains(event->pos())) {
        m_pressed = true;
        m_pressPoint = event->pos();
    }
    QDialog::mousePressEvent(event);
}

void TitleDragDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are relative to the dialog, so the press point stays valid as the window follows.
    // With the window at (100, 100), a press at (10, 5) and the pointer now at (13, 9), it moves
    // to (103, 104).
    if (m_pressed && event->pos() != m_pressPoint)
        move(pos() + event->pos() - m_pressPoint);
    QDialog::mouseMoveEvent(event);
}

void TitleDragDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button does not end a drag.
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        m_pressPoint = QPoint();
    }
    QDialog::mouseReleaseEvent(event);
}
