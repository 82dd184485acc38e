#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ReportHistoryListWidget;

// The history of saved reports: the recent-report rows whose report and cache
// files still exist, newest first, leaving out the reports already open. A
// double click asks to reopen a report; "Local image" picks pictures to import.
// It never changes the recent-report table.
class ReportHistoryManageWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ReportHistoryManageWidget(QWidget *parent = nullptr);
    ~ReportHistoryManageWidget() override;

    void setExcludedReports(const QStringList &reports) { m_excluded = reports; }
    QList<ReportHistoryListWidget *> rows() const { return m_rows; }
    void refreshHistoryList();

signals:
    void signalLoadHistoryReport(QString report_path, QString cache_path);
    void signalLoadReportImage(QStringList imageList);

public slots:
    void updateWidgetsText();
    void onClose();
    void onListItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void onListItemDoubleClicked(QModelIndex index);
    void onInputImage();
    void onPositionChanged(QPoint delta);

protected:
    void showEvent(QShowEvent *event) override;
    // The file dialog of "Local image"; tests answer it without a window.
    virtual QStringList askImageFiles();

private:
    ReportHistoryListWidget *rowOf(QListWidgetItem *item) const;

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_choosePic = nullptr;
    QLabel *m_listTitle = nullptr;
    QListWidget *m_list = nullptr;
    QStringList m_excluded;
    QList<ReportHistoryListWidget *> m_rows;
};
