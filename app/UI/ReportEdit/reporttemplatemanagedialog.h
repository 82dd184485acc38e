#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class CustomMoveable;
class CustomTipsBox;
class CustomWarningBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class ReportPageWidget;
class ReportTemplatePageItem;

// The page templates as two rows of tiles, cover and content. Manage mode (1)
// adds the current page as a template, renames, deletes, sets defaults and
// exchanges ".qzm" files; select mode (0) picks a template and a page count.
// Every change goes through the template manager.
class ReportTemplateManageDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { SelectMode = 0, ManageMode = 1 };

    explicit ReportTemplateManageDialog(QWidget *parent = nullptr);
    ~ReportTemplateManageDialog() override;

    void setMode(int mode);
    int mode() const { return m_mode; }
    void setCurrentPageWidget(ReportPageWidget *page_widget) { m_pageWidget = page_widget; }
    QString selectedTemplateId() const;
    // The page count as typed; 0 when it is no number.
    int addPageQuantity() const;

    QList<ReportTemplatePageItem *> coverItems() const;
    QList<ReportTemplatePageItem *> contentItems() const;
    ReportTemplatePageItem *selectedItem() const { return m_selected; }

private slots:
    void onPageItemSelected(ReportTemplatePageItem *page_item);
    void onAddCoverTemplate();
    void onAddContentTemplate();
    void onDeleteSelectedTemplate();
    void onPositionChanged(QPoint delta);
    void onSetDefaultTemplate();
    void onImportTemplate();
    void onExportTemplate();
    void onQuantityChange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The file dialogs; tests answer them.
    virtual QString askExportPath(const QString &proposedName);
    virtual QString askImportPath();
    // The question before a user template is deleted; true deletes.
    virtual bool confirmDelete();

private:
    void buildForm();
    void updateTemplateList();
    void clearTemplateList();
    void addTemplateFromPage(int type);
    ReportTemplatePageItem *insertItem(QHBoxLayout *row, const QString &id, bool removable, bool isDefault);
    void applyMode();
    void updateActionButtons();
    void showWarning(const char *textId, const char *titleId = "PUBLIC_MODULE_MESSAGE_WARN");
    static QString nextCoverTemplateName();
    static QString nextContentTemplateName();
    void updateWidgetsText();

    ReportTemplatePageItem *m_selected = nullptr;
    ReportPageWidget *m_pageWidget = nullptr;
    int m_mode = ManageMode;
    CustomWarningBox *m_warningBox = nullptr;
    CustomTipsBox *m_tipsBox = nullptr;

    CustomMoveable *m_header = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_coverLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QScrollArea *m_coverArea = nullptr;
    QScrollArea *m_contentArea = nullptr;
    QHBoxLayout *m_coverRow = nullptr;
    QHBoxLayout *m_contentRow = nullptr;
    QWidget *m_addCover = nullptr;
    QWidget *m_addContent = nullptr;
    QPushButton *m_addCoverButton = nullptr;
    QPushButton *m_addContentButton = nullptr;
    QLabel *m_addCoverLabel = nullptr;
    QLabel *m_addContentLabel = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_import = nullptr;
    QLabel *m_quantityLabel = nullptr;
    QLineEdit *m_quantity = nullptr;
    QLabel *m_quantityTips = nullptr;
    QPushButton *m_default = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_confirm = nullptr;
};
