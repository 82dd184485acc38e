/*
 * Keeps the choices and widgets of a dialog that combines two templates with a list of images and
 * writes the result to a path. The slots are the entry points for clicks, while the selected ids,
 * the image list and the image step are the state shared between them. Questions, messages and the
 * opening of a result are virtual functions, so a subclass can replace them and leave the rest as
 * it is.
 */
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// Forward declarations are enough here because the header uses these classes only through
// pointers.
class CustomLoadBox;
class ImageItem;
class PageItem;
class QivraReportPageTemplate;
class QLabel;
class QPushButton;
class QScrollArea;
class QHBoxLayout;

// The quick report wizard: a cover template (optional), a content template and
// a list of infrared images become one report, or one report per image,
// exported as .docx or .pdf without the editor.
class ReportWizardDlg : public QDialog
{
    Q_OBJECT

public:
    // Also the length of m_imageItems, so an index into that array must stay within 0 to 999.
    static constexpr int kMaxImages = 1000;

    ReportWizardDlg(const QStringList &imageIds, const QString &coverTemplateId,
                    const QString &contentTemplateId, QWidget *parent = nullptr);
    ~ReportWizardDlg() override;

    void getTemplateIds(QString &coverTemplateId, QString &contentTemplateId) const;
    // Returned by value: a caller that edits the result does not change the dialog's own list.
    QStringList imageIds() const { return m_imageIds; }
    int imageStep() const { return m_imageStep; }
    void updateWidgetsText();
    void updateImageItems();

public slots:
    void onCloseButtonClicked();
    void onImageLeftButtonClicked();
    void onImageRightButtonClicked();
    void onCoverPageLeftButtonClicked();
    void onCoverPageRightButtonClicked();
    void onContentPageLeftButtonClicked();
    void onContentPageRightButtonClicked();
    void onImportImageButtonClicked();
    void onDeleteAllButtonClicked();
    void onExportButtonClicked();
    void onExportMoreButtonClicked();
    void onCoverPageRadioClicked(QString id);
    void onContentPageRadioClicked(QString id);
    void onImageDelete(QString id);

protected:
    // The questions and messages of the wizard; tests answer them.
    virtual QStringList askOpenFileNames();
    virtual QString askSaveFileName(const QString &filter, QFileDialog::Options options);
    // A call made while the constructor runs reaches this class's version of these virtual
    // functions, not a subclass's override.
    virtual void showBox(const QString &titleId, const QString &text);
    virtual bool askOverwrite(const QStringList &names);
    virtual void openExportedFile(const QString &path);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildForm();
    // Gives two results: the scroll area as return value and a layout through tiles.
    QScrollArea *addRow(QWidget *parent, const QString &name, const QString &leftName,
                        const QString &rightName, int height, int margin, int spacing,
                        QHBoxLayout **tiles);
    QString saveFilter() const;
    // The exported document, or -1 when it could not be made.
    int exportReport(const QStringList &ids, const QString &path);
    void scrollBy(QScrollArea *area, int dx);

    QStringList m_imageIds;
    QString m_coverId;
    QString m_contentId;
    QList<QivraReportPageTemplate *> m_coverTemplates;
    QList<QivraReportPageTemplate *> m_contentTemplates;
    // Each id maps to one item; inserting an id again replaces the stored pointer without deleting
    // the old item.
    QHash<QString, PageItem *> m_coverItems;
    QHash<QString, PageItem *> m_contentItems;
    // The braces set all 1000 slots to null. The array holds raw pointers and deletes nothing
    // itself.
    std::array<ImageItem *, kMaxImages> m_imageItems{};
    QHash<QString, QPixmap> m_pictures;
    int m_imageStep = 0;
    CustomLoadBox *m_loadBox = nullptr;
    bool m_openAfterExport = false;
    int m_formatPreference = 0;
    QPoint m_pressPoint;
    bool m_dragging = false;

    QWidget *m_headWidget = nullptr;
    QLabel *m_lbTitle = nullptr;
    QLabel *m_labCover = nullptr;
    QLabel *m_labContent = nullptr;
    QLabel *m_labSelectImage = nullptr;
    QPushButton *m_btnImageImport = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnExportMore = nullptr;
    QScrollArea *m_coverArea = nullptr;
    QScrollArea *m_contentArea = nullptr;
    QScrollArea *m_imageArea = nullptr;
    QHBoxLayout *m_coverRow = nullptr;
    QHBoxLayout *m_contentRow = nullptr;
    QHBoxLayout *m_imageRow = nullptr;
};
