/*
 * Builds a modal form with one name field and takes the text only if FileNaming accepts it. The
 * constructor creates all widgets first, then fills in their texts and connects the signals, since
 * both later steps use the widget pointers. Confirm either marks the tip through its "refused"
 * property and keeps the dialog open, or stores the name and closes with Accepted. Typing takes
 * the mark away again.
 */
#include "UI/FileManage/filerenamedlg.h"

#include "UI/Common/uiresources.h"
#include "UI/Common/filenaming.h"
#include "UI/Common/wholetext.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const int kMaxNameLength = 30;
const int kWidth = 383;
// Width and margin also set the tip's minimum width: 383 - 2 * 1 - 20 - 20 = 341 pixels.
const int kOuterMargin = 1;
}

FileRenameDlg::FileRenameDlg(QWidget *parent) : TitleDragDialog(parent)
{
    setObjectName(QStringLiteral("FileRenameDlg"));
    resize(kWidth, 152);
    setStyleSheet(QLatin1String(styleSheetText()));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(1);
    outer->setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, kOuterMargin);
    outer->addWidget(buildTitleBar(&m_title, &m_close));

    QFrame *work = panelFrame(this, "WorkFrame");
    auto *workLayout = new QVBoxLayout(work);
    workLayout->setObjectName(QStringLiteral("verticalLayout"));
    workLayout->setSpacing(0);
    workLayout->setContentsMargins(0, 0, 0, 0);

    auto *inner = new QFrame(work);
    inner->setObjectName(QStringLiteral("workframe"));
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    innerLayout->setSpacing(9);
    innerLayout->setContentsMargins(20, 9, 20, 9);
    QFrame *line = panelFrame(inner, "lineframe");
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lineLayout->setContentsMargins(0, 0, 0, 0);
    m_renameLabel = new QLabel(line);
    m_renameLabel->setObjectName(QStringLiteral("lab_Rename"));
    lineLayout->addWidget(m_renameLabel);
    m_edit = new QLineEdit(line);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_edit->setMaxLength(kMaxNameLength);
    lineLayout->addWidget(m_edit);
    innerLayout->addWidget(line);
    m_tips = new QLabel(inner);
    m_tips->setObjectName(QStringLiteral("lab_Tips"));
    m_tips->setWordWrap(true);
    // The tip spans the work area and takes the lines its text needs there.
    m_tips->setMinimumWidth(kWidth - 2 * kOuterMargin - innerLayout->contentsMargins().left()
                            - innerLayout->contentsMargins().right());
    innerLayout->addWidget(m_tips);
    workLayout->addWidget(inner);
    workLayout->addWidget(buildButtonFrame(work, -1, QMargins(-1, 9, -1, 9), &m_confirm, &m_cancel));
    outer->addWidget(work);

    // Needs the title, labels and buttons to exist; buildTitleBar and buildButtonFrame have filled
    // in their pointers by now.
    updateWidgetsText();
    initConnections();
}

FileRenameDlg::~FileRenameDlg() = default;

void FileRenameDlg::updateWidgetsText()
{
    m_title->setText(uiText(QStringLiteral("FILE_MANAGER_FILE_RENAME")));
    m_renameLabel->setText(uiText(QStringLiteral("FILE_RENAME")));
    showWrappedText(m_tips, uiText(QStringLiteral("FILE_RENAME_TIPS")));
    setButtonTexts(m_confirm, m_cancel);
}

void FileRenameDlg::initConnections()
{
    connect(m_confirm, &QPushButton::clicked, this, &FileRenameDlg::onConfirmButtonClicked);
    // A typed character clears the mark of a refused name.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        // Changing a dynamic property does not restyle the label by itself, so polish() has to
        // follow for the style sheet to be applied again.
        m_tips->setProperty("refused", false);
        m_tips->style()->polish(m_tips);
    });
}

void FileRenameDlg::onConfirmButtonClicked()
{
    const QString name = m_edit->text();
    if (!FileNaming::isAcceptableNewName(name)) {
        // Returning without accept() leaves exec() running and m_newName unchanged, so the user
        // can correct the text in place.
        m_tips->setProperty("refused", true);
        m_tips->style()->polish(m_tips);
        return;
    }
    // Stored before accept(), so the name is already there when exec() returns to the caller.
    m_newName = name;
    accept();
}
