#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QivraReportPageTemplate;

// One tile of the template dialog: the template's thumbnail, the default
// mark and its name, renamed in place for user templates.
class ReportTemplatePageItem : public QWidget
{
    Q_OBJECT

public:
    explicit ReportTemplatePageItem(QWidget *parent = nullptr);

    // Shows the template the manager knows under id; an unknown id empties the tile.
    void setTemplateId(const QString &id);
    // The picture of a template's tile: a built-in template's page drawn in the program's
    // language, a user template's stored picture.
    static QPixmap tilePicture(const QivraReportPageTemplate *pageTemplate);
    QString templateId() const { return m_templateId; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setDefault(bool isDefault);
    bool isDefault() const { return m_default; }
    // 0 hides the rename button, 1 shows it; other values change nothing.
    void setEditMode(int mode);

    QLabel *imageLabel() const { return m_image; }
    QLineEdit *nameEdit() const { return m_name; }

signals:
    void sigPageItemSelected(ReportTemplatePageItem *this_item);

public slots:
    void onEditTemplatePageName();

protected slots:
    void onEditFinished();
    void updateWidgetsText();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_image = nullptr;
    QLabel *m_defaultMark = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_editButton = nullptr;
    QString m_templateId;
    bool m_selected = false;
    bool m_default = false;
};
