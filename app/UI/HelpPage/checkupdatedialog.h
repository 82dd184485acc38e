#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class CustomMoveable;
class QCheckBox;
class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class UpdatePackageDownload;

// Asks the update server whether a newer package exists for this edition,
// shows its version and release notes, downloads it into the data folder with
// its signature and, once verified, hands it to the user: a verified package
// is not run here, its folder is opened.
class CheckUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    enum PageIndex {
        CheckUpdatePage = 0,
        FindNewVersionPage = 1,
        IsNewVersionPage = 2,
        DownloadNewVersionPage = 3
    };

    explicit CheckUpdateDialog(QWidget *parent = nullptr);
    ~CheckUpdateDialog() override;

    // Resets the dialog to the checking page and asks the server shortly after.
    void startCheck();
    void updateWidgetsText();

    int currentPage() const;
    QString packageAddress() const { return m_url; }
    QString newVersionName() const { return m_newVersionName; }

signals:
    void sglDoHideCheckUpdateDlg();
    void sglShowUpdateDialog();

private slots:
    void onGetUpdateState();
    void onCloseDialog();
    void onCancelCheck();
    void onRetry();
    void onSetStartAutoCheck(bool checked);
    void onDownload();
    void onDownloadCancel();
    void onBackDownload();
    void onStart();
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadSuccess();
    void onDownloadFail();
    void onPositionChanged(QPoint delta);

private:
    struct Form;

    void buildForm();
    void showFailure();
    void dropTask();

    Form *m_form = nullptr;
    QString m_url;
    QString m_newVersionName;
    QMovie *m_movie = nullptr;
    UpdatePackageDownload *m_task = nullptr;
    bool m_checking = false;
};
