/*
 * Lays out a centred tip with an import button below it and turns a click on the button into
 * sigImportFolder. The frame imports nothing itself; whoever receives the signal picks the folder.
 * Its texts are set once during construction and again at each language change.
 */
#include "UI/FileManage/firstsetupdlg.h"

#include "Common/Core/translator.h"
#include "UI/Common/uiresources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

FirstSetupDlg::FirstSetupDlg(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FirstSetupDlg"));
    setWindowTitle(QStringLiteral("Frame"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    resize(972, 550);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The four expanding spacers surround cell (1, 1) and share the spare space, which keeps the
    // column in the middle at any frame size.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("lab_tip"));
    m_tip->setAlignment(Qt::AlignCenter);
    column->addWidget(m_tip);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // A stretch on each side stops the button from growing to the full width of the tip.
    row->addStretch();
    m_import = new QPushButton(this);
    m_import->setObjectName(QStringLiteral("btn_import"));
    m_import->setMinimumSize(90, 30);
    row->addWidget(m_import);
    row->addStretch();
    column->addLayout(row);
    grid->addLayout(column, 1, 1);

    // The first texts are set here because the connection below only reacts to later language
    // changes.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &FirstSetupDlg::updateWidgetsText);
    connect(m_import, &QPushButton::clicked, this, &FirstSetupDlg::onImportFolderButtonClicked);
}

void FirstSetupDlg::updateWidgetsText()
{
    m_import->setText(uiText(QStringLiteral("FILE_MANAGER_FOLDER_INPUT")));
    m_tip->setText(uiText(QStringLiteral("FILE_MANAGER_FIRST_SETUP_TIPS")));
}

void FirstSetupDlg::onImportFolderButtonClicked()
{
    emit sigImportFolder();
}
