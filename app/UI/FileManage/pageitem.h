#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QRadioButton;
class QivraReportPageTemplate;

// A page template tile of the quick report wizard: thumbnail, name and the
// radio button of its kind (0 cover tile, 1 content tile).
class PageItem : public QFrame
{
    Q_OBJECT

public:
    explicit PageItem(QWidget *parent = nullptr);
    ~PageItem() override;

    void setTemplate(const QString &id, int kind);
    QString templateId() const { return m_id; }
    void setCoverChecked(bool checked);
    void setContentChecked(bool checked);
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void sigCoverPageRadioClicked(QString id);
    void sigContentPageRadioClicked(QString id);

public slots:
    void onCoverPageRadioClicked();
    void onContentPageRadioClicked();

private:
    QLabel *m_labPage = nullptr;
    QLabel *m_labName = nullptr;
    QRadioButton *m_radioContent = nullptr;
    QRadioButton *m_radioCover = nullptr;
    QString m_id;
    int m_kind = 0;
    QivraReportPageTemplate *m_template = nullptr;
};
