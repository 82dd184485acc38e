#pragma once

#include "UI/FileManage/titledragdialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the new name of the selected image files (at most 30 characters).
// A name with "/", "\", "..", a control character or a leading dot is refused:
// the dialog stays open and its tip is marked. exec() gives Accepted with the
// name in newName() (empty when the field was empty), Rejected for Cancel and
// Close.
class FileRenameDlg : public TitleDragDialog
{
    Q_OBJECT

public:
    explicit FileRenameDlg(QWidget *parent = nullptr);
    ~FileRenameDlg() override;

    QString newName() const { return m_newName; }

public slots:
    void updateWidgetsText();

private slots:
    void onConfirmButtonClicked();

private:
    void initConnections();

    QString m_newName;
    QLabel *m_title = nullptr;
    QLabel *m_renameLabel = nullptr;
    QLineEdit *m_edit = nullptr;
    QLabel *m_tips = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
};
