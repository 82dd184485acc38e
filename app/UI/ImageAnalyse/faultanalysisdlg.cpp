/*
 * Builds the dialog's widgets in code, adds a bar for each path and lets the save button drive the
 * bars through signal connections, without a loop of its own. The constructor calls buildForm()
 * first, because everything after it uses the pointers in Form. The connection order decides that
 * the bars run before the dialog is accepted. As the window has no system frame, the three mouse
 * handlers move it, sharing m_dragging and m_pressPos between press, move and release.
 */
#include "UI/ImageAnalyse/faultanalysisdlg.h"

#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/uiresources.h"
#include "UI/ImageAnalyse/intelligentanalysisbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The selectors work by object name, so renaming a widget in buildForm() without changing this
// text silently drops its style.
const char *const kFaultAnalysisStyle = R"(
#faultAnalysisFrame { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(153, 153, 153, 1); }
#HeadWidget { background-color: rgba(23, 23, 23, 1); }
#HeadWidget #lbTitle { color: rgba(220, 220, 220, 1); font-weight: 700; }
#FaultAnalysisDlg #btnClose { border-image: url(:/image/public/pop_off_n.png); }
#FaultAnalysisDlg #btnClose:hover { border-image: url(:/image/public/pop_off_h.png); }
#FaultAnalysisDlg #btnClose:pressed { border-image: url(:/image/public/pop_off_p.png); }
#WorkFrame, #scrollArea, #AnalysisScrollAreaWidget { background-color: rgba(38, 38, 38, 1); border: none; }
#btnConfirm { background-color: rgba(0, 98, 214, 1); border: none; border-radius: 2px; padding: 0px 12px; }
#btnConfirm:hover { background-color: rgba(0, 86, 190, 1); }
)";

} // namespace

// Holds plain pointers for later access. The widgets are owned by their Qt parents, the struct by
// the dialog.
struct FaultAnalysisDlg::Form
{
    QFrame *faultAnalysisFrame = nullptr;
    QWidget *HeadWidget = nullptr;
    QLabel *lbTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QFrame *WorkFrame = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *AnalysisScrollAreaWidget = nullptr;
    QVBoxLayout *barLayout = nullptr;
    QPushButton *btnConfirm = nullptr;
};

FaultAnalysisDlg::FaultAnalysisDlg(const QStringList &paths, QWidget *parent)
    : QDialog(parent), m_form(new Form), m_paths(paths)
{
    initUiResources();
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    Form &f = *m_form;
    f.lbTitle->setText(Translator::getText("FILE_MANAGER_SMART_ANALYSE"));
    const QString save = Translator::getText("PUBLIC_MODULE_APP_SAVE");
    f.btnConfirm->setText(save);
    f.btnConfirm->setToolTip(save);

    // qAsConst keeps the loop from detaching the shared string list. With no paths there are no
    // bars, and the save button just accepts the dialog.
    for (const QString &path : qAsConst(m_paths)) {
        auto *bar = new IntelligentAnalysisBar(path, this);
        // The last layout item is the stretch from buildForm(), so each bar goes in just before
        // it. The first bar sees a count of 1 and gets index 0, the second sees 2 and gets index
        // 1, which keeps the order of the paths.
        f.barLayout->insertWidget(f.barLayout->count() - 1, bar);
        m_bars.append(bar);
        connect(f.btnConfirm, &QPushButton::clicked, bar, &IntelligentAnalysisBar::onSaveButtonClicked);
    }
    // Qt calls slots in the order in which they were connected. Connected before the loop, this
    // one would accept the dialog before the bars had handled the click.
    connect(f.btnConfirm, &QPushButton::clicked, this, &FaultAnalysisDlg::onConfirmButtonClicked);
    connect(f.btnClose, &QPushButton::clicked, this, &FaultAnalysisDlg::onCloseButtonClicked);
}

FaultAnalysisDlg::~FaultAnalysisDlg()
{
    delete m_form;
}

// Creates the nested layouts from the outer frame inwards. It needs m_form to be allocated and
// leaves the texts and the bars to the constructor.
void FaultAnalysisDlg::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("FaultAnalysisDlg"));
    resize(950, 580);
    setMinimumWidth(950);
    setStyleSheet(QString::fromLatin1(kFaultAnalysisStyle));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    f.faultAnalysisFrame = new QFrame(this);
    f.faultAnalysisFrame->setObjectName(QStringLiteral("faultAnalysisFrame"));
    f.faultAnalysisFrame->setFrameShape(QFrame::StyledPanel);
    f.faultAnalysisFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(f.faultAnalysisFrame);
    auto *frame = new QVBoxLayout(f.faultAnalysisFrame);
    frame->setSpacing(0);
    frame->setContentsMargins(0, 0, 0, 0);

    f.HeadWidget = new QWidget(f.faultAnalysisFrame);
    f.HeadWidget->setObjectName(QStringLiteral("HeadWidget"));
    f.HeadWidget->setAttribute(Qt::WA_StyledBackground);
    // mousePressEvent() uses the same height of 25 for its drag area; change both together.
    f.HeadWidget->setFixedHeight(25);
    auto *head = new QHBoxLayout(f.HeadWidget);
    head->setContentsMargins(11, 0, 0, 0);
    head->setSpacing(0);
    f.lbTitle = new QLabel(f.HeadWidget);
    f.lbTitle->setObjectName(QStringLiteral("lbTitle"));
    head->addWidget(f.lbTitle);
    head->addStretch();
    f.btnClose = new QPushButton(f.HeadWidget);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    setCloseTip(f.btnClose);
    f.btnClose->setFixedSize(25, 25);
    // Keeps the close button out of the keyboard focus, so that keys do not trigger it.
    f.btnClose->setFocusPolicy(Qt::NoFocus);
    head->addWidget(f.btnClose);
    frame->addWidget(f.HeadWidget);

    f.WorkFrame = new QFrame(f.faultAnalysisFrame);
    f.WorkFrame->setObjectName(QStringLiteral("WorkFrame"));
    f.WorkFrame->setFrameShape(QFrame::StyledPanel);
    f.WorkFrame->setFrameShadow(QFrame::Raised);
    frame->addWidget(f.WorkFrame);
    auto *work = new QVBoxLayout(f.WorkFrame);
    work->setContentsMargins(0, 0, 0, 0);
    auto *scrollAreaframe = new QVBoxLayout();
    scrollAreaframe->setObjectName(QStringLiteral("scrollAreaframe"));
    scrollAreaframe->setContentsMargins(9, 9, 9, 9);
    scrollAreaframe->setSpacing(6);
    work->addLayout(scrollAreaframe);

    f.scrollArea = new QScrollArea(f.WorkFrame);
    f.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    f.scrollArea->setWidgetResizable(true);
    // Has no parent yet; setWidget() below passes it to the scroll area, which then owns it.
    f.AnalysisScrollAreaWidget = new QWidget();
    f.AnalysisScrollAreaWidget->setObjectName(QStringLiteral("AnalysisScrollAreaWidget"));
    f.AnalysisScrollAreaWidget->resize(926, 498);
    f.barLayout = new QVBoxLayout(f.AnalysisScrollAreaWidget);
    f.barLayout->setContentsMargins(0, 0, 0, 0);
    f.barLayout->setSpacing(6);
    // Pushes the bars to the top when they do not fill the area. It must stay the last item, as
    // the constructor inserts in front of it.
    f.barLayout->addStretch();
    f.scrollArea->setWidget(f.AnalysisScrollAreaWidget);
    scrollAreaframe->addWidget(f.scrollArea);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    f.btnConfirm = new QPushButton(f.WorkFrame);
    f.btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    f.btnConfirm->setMinimumSize(80, 25);
    buttons->addWidget(f.btnConfirm);
    scrollAreaframe->addLayout(buttons);
}

// Closing a visible QDialog rejects it, and no bar is connected to this button.
void FaultAnalysisDlg::onCloseButtonClicked()
{
    close();
}

void FaultAnalysisDlg::onConfirmButtonClicked()
{
    accept();
}

// Plain widgets and labels ignore mouse presses, so a press on the title reaches the dialog in its
// own coordinates. The close button handles its own and starts no drag.
void FaultAnalysisDlg::mousePressEvent(QMouseEvent *event)
{
    // The rectangle covers y from 0 to 24, so a press at y = 25 does not start a drag.
    const QRect head(0, 0, m_form->HeadWidget->width(), 25);
    if (event->button() == Qt::LeftButton && head.contains(event->pos())) {
        m_pressPos = event->pos();
        m_lastPos = event->pos();
        m_dragging = true;
    }
    QDialog::mousePressEvent(event);
}

void FaultAnalysisDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->pos() != m_pressPos) {
        m_lastPos = event->pos();
        // Positions are relative to the window, which follows the pointer, so the press point
        // stays the reference. Pressed at (100, 10) and now at (108, 13), the window moves by (8,
        // 3) and the pointer is over (100, 10) again.
        move(pos() + (event->pos() - m_pressPos));
    }
    QDialog::mouseMoveEvent(event);
}

void FaultAnalysisDlg::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button leaves a drag with the left button running.
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_pressPos = QPoint();
        m_lastPos = QPoint();
    }
    QDialog::mouseReleaseEvent(event);
}
