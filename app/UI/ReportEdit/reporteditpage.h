#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CustomComboBox;
class CustomLoadBox;
class CustomWarningBox;
class QAction;
class QFrame;
class QMenu;
class QPushButton;
class ReportAttributesWidget;
class ReportDocumentsWidget;
class ReportFileManager;
class ReportTemplateManageDialog;

// The report editing page (page 3 of the main window): the tool bar with
// save, import, print, file sorting and the element insert buttons, the file
// panel, the open reports and the attribute panel. Makes one report per image
// when another page asks for reports, and answers the main window's question
// about unsaved reports before the application closes.
class ReportEditPage : public QWidget
{
    Q_OBJECT

public:
    // documents, when given, becomes the page's open documents (tests give one
    // whose file dialogs they answer).
    explicit ReportEditPage(QWidget *parent = nullptr, ReportDocumentsWidget *documents = nullptr);
    ~ReportEditPage() override;

    Q_INVOKABLE bool hasModifiedReports() const;
    Q_INVOKABLE int confirmSaveReports();
    Q_INVOKABLE void updateFileImages();

    ReportDocumentsWidget *documentsWidget() const { return m_documents; }
    ReportAttributesWidget *attributesWidget() const { return m_attributes; }
    ReportFileManager *fileManager() const { return m_fileManager; }
    ReportTemplateManageDialog *addTemplateDialog() const { return m_addTemplateDialog; }
    ReportTemplateManageDialog *selectTemplateDialog() const { return m_selectTemplateDialog; }
    QAbstractButton *checkedInsertButton() const { return m_checkedButton; }
    QMenu *saveMenu() const { return m_saveMenu; }

public slots:
    void onSelectTemplatePage();
    void onCreateNewReports(QStringList ir_images);
    void onFileSortIndexChanged(int index);
    void on_btnSmartAnalyse_clicked(bool checked);
    void on_btnInsertImage_clicked(bool checked);
    void on_btnInsertLogo_clicked(bool checked);
    void on_btnInsertNotes_clicked(bool checked);
    void on_btnInsertText_clicked(bool checked);
    void on_btnInsertTable_clicked(bool checked);
    void on_btnInsertArrow_clicked(bool checked);
    void on_btnHistogram_clicked(bool checked);
    void on_btnDiagram_clicked(bool checked);
    void on_btnObjectData_clicked(bool checked);
    void on_btnDeleteSelect_clicked();
    void on_btnAddTemplate_clicked();
    void resetInsertButtonsCheckState();
    void resetCurrentButtonCheckState(bool checked);
    void updateShortcuts(bool enable);

protected:
    // Runs a template dialog modally; tests answer it.
    virtual int runTemplateDialog(ReportTemplateManageDialog *dialog);

private:
    void buildForm();
    void initConnections();
    void updateWidgetsText();
    void insertButtonClicked(QPushButton *button, int elementType, bool checked);
    void showMessage(const char *textId);

    ReportDocumentsWidget *m_documents = nullptr;
    ReportAttributesWidget *m_attributes = nullptr;
    ReportFileManager *m_fileManager = nullptr;
    QPointer<QAbstractButton> m_checkedButton;
    // The insert button whose handler runs when no signal names one.
    QPointer<QAbstractButton> m_clickedButton;
    ReportTemplateManageDialog *m_addTemplateDialog = nullptr;
    ReportTemplateManageDialog *m_selectTemplateDialog = nullptr;
    CustomLoadBox *m_loadBox = nullptr;
    CustomWarningBox *m_warningBox = nullptr;

    QMenu *m_saveMenu = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QPushButton *btnSaveReport = nullptr;
    QPushButton *btnFileInput = nullptr;
    QPushButton *btnPrintReport = nullptr;
    CustomComboBox *boxFileSort = nullptr;
    QWidget *smartAnalyseWidget = nullptr;
    QPushButton *btnSmartAnalyse = nullptr;
    QPushButton *btnInsertImage = nullptr;
    QPushButton *btnInsertLogo = nullptr;
    QPushButton *btnInsertNotes = nullptr;
    QPushButton *btnInsertText = nullptr;
    QPushButton *btnInsertTable = nullptr;
    QPushButton *btnInsertArrow = nullptr;
    QPushButton *btnHistogram = nullptr;
    QPushButton *btnDiagram = nullptr;
    QPushButton *btnObjectData = nullptr;
    QPushButton *btnDeleteSelect = nullptr;
    QPushButton *btnAddTemplate = nullptr;
    QWidget *leftShowWidget = nullptr;
    QWidget *rightShowWidget = nullptr;
    QPushButton *btnLeftShow = nullptr;
    QPushButton *btnRightShow = nullptr;
};
