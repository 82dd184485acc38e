/*
 * Builds the style sheet text of the cloud dialogs and registers the pictures it draws. sheet()
 * first makes sure the pictures are registered, then puts the edition's colour from highlight()
 * into a fixed template and returns the finished text. initPictures() also works alone, for
 * pictures used without the sheet. The only state kept is the flag that the registration has run.
 */
#include "UI/FileManage/cloudstyle.h"

#include "Common/Core/configinfo.h"

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerCloudPictures()
{
    // The macro builds a function name from its argument, so the word must match the base name of
    // the resource file; a mismatch fails at link time.
    Q_INIT_RESOURCE(cloudpictures);
}

namespace CloudStyle {

void initPictures()
{
    // Shared by all callers: the first call registers, later ones return at once, and a second
    // thread arriving meanwhile waits until the first is done.
    static std::once_flag once;
    std::call_once(once, registerCloudPictures);
}

QString highlight()
{
    return ConfigInfo::getVersionType() == 8 ? QStringLiteral("rgba(255, 204, 0, 1)")
                                             : QStringLiteral("rgba(0, 98, 214, 1)");
}

QString sheet()
{
    initPictures();
    QString text = QStringLiteral(R"(
#CloudFileManagerDialog, #NewFileNodeNameDialog, #CloudParentFolderSelectedDialog, #LedgerDlg {
    background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#CludeFileManagerHeadWidget, #NewFolderWidget, #HeadWidget { background-color: rgba(23, 23, 23, 1); }
QLabel { color: rgba(220, 220, 220, 1); font-size: 13px; }
QPushButton, QHeaderView::section, QTableWidget, QTreeWidget, QListWidget, QLineEdit, QCheckBox { font-size: 12px; }
QTreeWidget::indicator:unchecked, QListWidget::indicator:unchecked { image: url(:/image/task/check-box_n.png); }
QTreeWidget::indicator:checked, QListWidget::indicator:checked { image: url(:/image/task/check-box_s.png); }
QTreeWidget::indicator:indeterminate { image: url(:/image/task/check-box_semi.png); }
#labelError { color: rgba(255, 80, 80, 1); }
#btnCloseCloudManager, #btnCloseAdd, #btnClose { border: none; border-image: url(:/image/main/top_delete_n.png); }
#btnCloseCloudManager:hover, #btnCloseAdd:hover, #btnClose:hover { border-image: url(:/image/main/top_delete_h.png); }
#frameMyCloudFolder { background-color: rgba(51, 51, 51, 1); }
QLineEdit, QDateEdit { background-color: rgba(51, 51, 51, 1); color: rgba(220, 220, 220, 1);
    border: 1px solid rgba(102, 102, 102, 1); border-radius: 2px; padding: 0px 6px; }
QLineEdit:disabled { color: rgba(153, 153, 153, 1); }
QTreeWidget, QListWidget, QTableWidget { background-color: rgba(30, 30, 30, 1); color: rgba(220, 220, 220, 1);
    border: 1px solid rgba(64, 64, 64, 1); gridline-color: rgba(64, 64, 64, 1); }
QHeaderView::section { background-color: rgba(51, 51, 51, 1); color: rgba(220, 220, 220, 1);
    border: none; border-right: 1px solid rgba(64, 64, 64, 1); }
QPushButton { background-color: rgba(77, 77, 77, 1); color: rgba(230, 230, 230, 1); border: none; border-radius: 2px; }
QPushButton:hover { background-color: rgba(102, 102, 102, 1); }
QPushButton:disabled { color: rgba(120, 120, 120, 1); background-color: rgba(60, 60, 60, 1); }
#btnConfirm, #btn_Add_Task, #btn_Save, #btn_TaskUpload, #btnSearch { background-color: HIGHLIGHT; color: rgba(255, 255, 255, 1); }
#btnConfirm:disabled, #btn_TaskUpload:disabled, #btn_Save:disabled, #btn_Add_Task:disabled { background-color: rgba(60, 60, 60, 1); }
QCheckBox { color: rgba(220, 220, 220, 1); }
#line, #lineSpacer { background-color: rgba(51, 51, 51, 1); border: none; }
#btnCloseCloudManager, #btnCloseAdd, #btnClose { background-color: transparent; }
)");
    // The template holds a bare word where the colour belongs; in edition 8 that rule ends up as
    // background-color: rgba(255, 204, 0, 1). Each HIGHLIGHT in capitals is replaced, so the sheet
    // must not use the word for anything else.
    text.replace(QStringLiteral("HIGHLIGHT"), highlight());
    return text;
}

} // namespace CloudStyle
