#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// Stands in for the file list until the first folder has been imported: a
// tip and an import button in the middle.
class FirstSetupDlg : public QFrame
{
    Q_OBJECT

public:
    explicit FirstSetupDlg(QWidget *parent = nullptr);

    void updateWidgetsText();

signals:
    void sigImportFolder();

private slots:
    void onImportFolderButtonClicked();

private:
    QLabel *m_tip = nullptr;
    QPushButton *m_import = nullptr;
};
