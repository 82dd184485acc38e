#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class ReportPageWidget;

// One page in the page bar: its number from 1 and a small picture of the page
// that follows the page's changes. A burst of changes regrabs the picture once.
class ReportPageThumbWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPageThumbWidget(QWidget *parent = nullptr);

    // Changes closer together than this are one burst.
    static const int kRegrabDelayMs = 150;
    // A burst that goes on this long is grabbed in between anyway.
    static const int kRegrabMaxWaitMs = 1000;

    void setPageIndex(int index);
    int pageIndex() const { return m_pageIndex; }
    void setPageWidget(ReportPageWidget *widget);
    ReportPageWidget *pageWidget() const { return m_pageWidget; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

signals:
    void sigThumbPageSelected(int page_index);

public slots:
    void updatePageThumbImage();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void scheduleUpdate();

    QLabel *m_labelIndex = nullptr;
    QLabel *m_labelImage = nullptr;
    QTimer *m_regrab = nullptr;
    QElapsedTimer m_burst;
    int m_pageIndex = -1;
    QPointer<ReportPageWidget> m_pageWidget;
    bool m_selected = false;
};
