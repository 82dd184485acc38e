/*
 * Builds the note dialog in code, with the title bar and button row coming from the base class
 * helpers. A note enters the editor through setText() and reaches text() only when Confirm is
 * clicked.
 */
#include "UI/FileManage/annotationdlg.h"

#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

AnnotationDlg::AnnotationDlg(QWidget *parent) : TitleDragDialog(parent)
{
    setObjectName(QStringLiteral("AnnotationDlg"));
    resize(600, 400);
    setStyleSheet(QLatin1String(styleSheetText()));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = panelFrame(this, "annotationFrame");
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    // Fills m_title and m_close, as buildButtonFrame below fills m_confirm and m_cancel.
    QWidget *head = buildTitleBar(&m_title, &m_close);
    head->setParent(frame);
    frameLayout->addWidget(head);

    QFrame *work = panelFrame(frame, "WorkFrame");
    auto *workLayout = new QVBoxLayout(work);
    workLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    workLayout->setSpacing(0);
    // A margin of -1 leaves the right and bottom to the style's default.
    workLayout->setContentsMargins(9, 9, -1, -1);
    auto *inner = new QFrame(work);
    inner->setObjectName(QStringLiteral("workframe"));
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    innerLayout->setSpacing(9);
    innerLayout->setContentsMargins(9, 9, 9, 9);
    m_editor = new QTextEdit(inner);
    m_editor->setObjectName(QStringLiteral("Text"));
    // Pasted text arrives plain, as a note is stored.
    m_editor->setAcceptRichText(false);
    innerLayout->addWidget(m_editor);
    workLayout->addWidget(inner);
    workLayout->addWidget(buildButtonFrame(work, 6, QMargins(0, 0, 0, 0), &m_confirm, &m_cancel));
    frameLayout->addWidget(work);
    outer->addWidget(frame);

    // Both calls use the label and buttons through their members, so they must come after the
    // helpers have set them.
    updateWidgetsText();
    initConnections();
}

AnnotationDlg::~AnnotationDlg() = default;

void AnnotationDlg::setText(const QString &text)
{
    // Tags stay literal: "<b>x</b>" shows as those eight characters. m_text is untouched, so
    // text() does not return this note until Confirm.
    m_editor->setPlainText(text);
}

// Sets only captions, so it can run again without touching the note being edited.
void AnnotationDlg::updateWidgetsText()
{
    m_title->setText(uiText(QStringLiteral("IMAGE_ANALYSE_TEXT_NOTES")));
    setButtonTexts(m_confirm, m_cancel);
}

void AnnotationDlg::initConnections()
{
    // Only Confirm is connected here, as it alone has to copy the text.
    connect(m_confirm, &QPushButton::clicked, this, &AnnotationDlg::onConfirmButtonClicked);
}

void AnnotationDlg::onConfirmButtonClicked()
{
    // Copied before accept(), which ends exec(), so that the caller finds the new text as soon as
    // exec() returns.
    m_text = m_editor->toPlainText();
    accept();
}
