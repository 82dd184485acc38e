#pragma once

#include "UI/ReportEdit/attributepanelparts.h"

#include <QCheckBox>
#include <QFont>
#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class ReportElementTableWidget;
class ReportIrImagesComboBox;

// Check box of one analysis object among the compared objects.
class MyObjectCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit MyObjectCheckBox(const QString &text, QWidget *parent = nullptr);

    qlonglong objectId() const { return m_objectId; }
    void setObjectId(qlonglong id) { m_objectId = id; }

signals:
    void sigObjectChecked(qlonglong object_id, bool checked);

public slots:
    void onChecked(bool checked);

private:
    qlonglong m_objectId = -1;
};

// Panel of a selected table: its type, related infrared image, detection
// target (judgment tables), rows and columns, cell font and alignment, and
// the temperatures and objects a temperature-difference table compares.
// Loading sends nothing; each change goes at once to the table widget.
class TableAttributesWidget : public QWidget
{
    Q_OBJECT

public:
    // The edition decides the type list and the detection-target list.
    explicit TableAttributesWidget(QWidget *parent = nullptr, int edition = -1);
    ~TableAttributesWidget() override;

    void setCurrentReportElement(ReportElementTableWidget *widget);
    ReportElementTableWidget *currentReportElement() const { return m_widget; }

    // The type item of an index: its code and default rows and columns; code 20 for no item.
    struct TypeItem
    {
        int code;
        int rows;
        int columns;
    };
    static TypeItem typeItem(int index);
    static bool hasJudgmentTables(int edition);

private slots:
    void setFont(QFont f);
    void setFontSize(QString s);
    void setBold(bool checked);
    void setItalic(bool checked);
    void setUnderline(bool checked);
    void setAlignment(int alignment);
    void setAlignLeft();
    void setAlignCenter();
    void setAlignRight();
    void setTableRows(int value);
    void setTableColumns(int value);
    void setTableType(int index);
    void setTableTypeByName(QString name);
    void setRelatedElementId(QString element_id);
    void tempTypeCheckStateChanged();
    void objectCheckStateChanged(qlonglong object_id, bool checked);
    void loadObjectCompareConfig();
    void loadCheckTarget();
    void updateWidgetsText();

private:
    void connectSignals();
    void disconnectSignals();
    void watchCheckTarget(bool on);
    void showRows(bool related, bool compare);

    int m_edition;
    bool m_loading = false;
    AttributePanelFrame m_frame;
    AttributeFontControls m_font;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_relatedLabel = nullptr;
    QLabel *m_targetLabel = nullptr;
    QLabel *m_rowsLabel = nullptr;
    QLabel *m_colsLabel = nullptr;
    QLabel *m_cellLabel = nullptr;
    QLabel *m_compareTypeLabel = nullptr;
    QLabel *m_compareObjectsLabel = nullptr;
    QComboBox *m_tableType = nullptr;
    ReportIrImagesComboBox *m_relatedImage = nullptr;
    QComboBox *m_target = nullptr;
    QSpinBox *m_rows = nullptr;
    QSpinBox *m_cols = nullptr;
    QCheckBox *m_compareMax = nullptr;
    QCheckBox *m_compareMin = nullptr;
    QCheckBox *m_compareAvg = nullptr;
    QWidget *m_relatedRow = nullptr;
    QWidget *m_targetRow = nullptr;
    QWidget *m_sizeRow = nullptr;
    QWidget *m_compareTypes = nullptr;
    QWidget *m_compareObjects = nullptr;
    QWidget *m_compareObjects2 = nullptr;
    QVBoxLayout *m_compareObjectsLayout = nullptr;
    WatchedWidget<ReportElementTableWidget> m_widget;
};
