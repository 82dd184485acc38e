#pragma once

#include "Common/Net/cloudgalleryclient.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QtGlobal>

class CustomMoveable;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace CloudFolderTree {

// Item data role of a folder's id (a 64-bit integer) in the tree items.
constexpr int IdRole = Qt::UserRole + 1;

// Clears the tree and adds the folders under the invisible root, each with
// its sub-folders, depth first in list order. With checkable items each
// carries an unchecked check box and the folder icon.
void fill(QTreeWidget *tree, const QList<CloudFileNode> &folders, bool checkable);

// The title bar of the cloud dialogs (a CustomMoveable, 30 high, left margin
// 10): the title label, a stretch and the 30 x 30 close button.
CustomMoveable *buildTitleBar(QWidget *dialog, const char *name, const char *titleName,
                              const char *closeName, QLabel **title, QPushButton **close);

// The bottom block of the folder dialogs: a sunken line and the row of
// "btnConfirm" and "btnCancel" (90 x 30).
void addButtonBlock(QWidget *dialog, QVBoxLayout *root, QPushButton **confirm, QPushButton **cancel);

} // namespace CloudFolderTree

// Asks for the name of a new cloud folder under a parent folder (0: a
// top-level folder) and creates it; Accepted only once the folder exists.
class NewFileNodeNameDialog : public QDialog
{
    Q_OBJECT

public:
    NewFileNodeNameDialog(qint64 parentId, QWidget *parent = nullptr);
    ~NewFileNodeNameDialog() override;

private slots:
    void onPositionChanged(QPoint delta);
    void onConfirm();
    void onCancel();

private:
    qint64 m_parentId = 0;
    QLabel *m_title = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_error = nullptr;
};

// Shows the cloud folder tree and returns the folder the user picks: the
// parent of a new sub-folder (flag true) or the target of a move (false).
// Changes nothing in the cloud.
class CloudParentFolderSelectedDialog : public QDialog
{
    Q_OBJECT

public:
    CloudParentFolderSelectedDialog(bool forSubfolder, QWidget *parent = nullptr);
    ~CloudParentFolderSelectedDialog() override;

    // Meaningful after exec() returned Accepted.
    qint64 selectedFolderId() const { return m_selectedFolderId; }

private slots:
    void onPositionChanged(QPoint delta);
    void onCancel();
    void onConfirm();
    void onItemClicked();

private:
    void loadFolderTree();

    bool m_forSubfolder = false;
    qint64 m_selectedFolderId = 0;
    QLabel *m_title = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_confirm = nullptr;
};
