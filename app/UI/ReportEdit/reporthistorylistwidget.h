#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// One recently saved report in the history list: the icon of its format, its
// file name and its folder.
class ReportHistoryListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportHistoryListWidget(QWidget *parent = nullptr);

    // format 0 is Word; any other value shows the PDF icon.
    void setRecord(int format, const QString &report_path, const QString &cache_path);
    void setSelected(bool selected);
    QString reportPath() const { return m_reportPath; }
    QString cachePath() const { return m_cachePath; }

private:
    QFrame *m_frame = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_folder = nullptr;
    QString m_reportPath;
    QString m_cachePath;
};
