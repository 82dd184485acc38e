#pragma once

#include <QDialog>
#include <QMutex>
#include <QPoint>
#include <QString>

class CustomMoveable;
class PdfWidget;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

// The help dialog behind the menu bar's help button: the user manual (a PDF
// from the program folder's "readme"), the release notes of the configured
// language and the version page, switched by three buttons in its top row.
class HelpPage : public QDialog
{
    Q_OBJECT

public:
    enum PageIndex { UserManualPage = 0, IterationLogPage = 1, VersionPage = 2 };

    explicit HelpPage(QWidget *parent = nullptr);
    ~HelpPage() override;

    // The folder "readme" beside the program.
    static QString readmeFolder();
    // The manual of a language name (empty: the configured language): its own
    // "FervistaUserManual_<language>.pdf" when the folder holds one, else the English
    // "FervistaUserManual.pdf".
    static QString userManualPath(const QString &languageName = QString());
    // Points readmeFolder elsewhere (empty text: back to the program's folder).
    static void setReadmeFolderForTesting(const QString &folder);

    // Whether an edition offers the user manual; editions 2, 5 to 8 and 10 to 20 do not.
    static bool editionOffersManual(int edition);
    // Whether the version page offers the update check; edition 19 does not.
    static bool editionOffersUpdateCheck(int edition);
    // Text ID of a language's own name by its index; null for an index without one.
    static const char *softwareLanguageTextId(int edition, int index);

    // Copies the user manual to path (through a temporary file in the same
    // folder, so an existing file there stays as it was unless the copy
    // succeeded); false without a manual or when the copy failed.
    static bool saveUserManualCopy(const QString &path);

    void updateWidgetsText();

signals:
    void sglDoHideHelpPage();
    void sglShowCheckUpdateDlg();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onUserUserManualShow();
    void onIterationInstructionShow();
    void onVersionUpdateShow();
    void onDownloadPdf();
    void onPositionChanged(QPoint delta);
    void onShowUpdateDialog();

private:
    struct Form;

    void buildForm();
    void initWidgets();
    void loadUserManual();
    void loadIterationLog();
    void updateVersionInfo();
    void setGridRowVisible(int row, bool visible);
    void selectPage(int index);

    static QString getSystemVersion();
    static QString getMonitorResolution();
    QString getSoftwareLanguage() const;

    bool m_systemInfoPending = true;
    bool m_languageTextPending = true;
    bool m_iterationLogPending = true;
    QString m_systemVersion;
    QString m_softwareLanguage;
    QString m_monitorResolution;
    QString m_softwareAddress;
    QString m_softwareVersion;
    QString m_languageName;
    QMutex m_iterationLogMutex;
    Form *m_form = nullptr;
};
