#pragma once

#include <QList>
#include <QWidget>

class CustomComboBox;
class QLabel;
class QLineEdit;

// Page bar of the paged tables: total count, rows per page (20, 50, 100),
// previous / next arrows, up to five page numbers with two jump separators and
// an edit box to go to a typed page. The owner sets the page count, the total
// and the current page and reacts to the two signals.
class PageNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit PageNavigator(QWidget *parent = nullptr);

    void setMaxPage(int count);
    void setCurrentPage(int page, bool emitSignal);
    void setTotalCount(int count);

    int maxPage() const { return m_maxPage; }
    int currentPage() const { return m_currentPage; }

signals:
    void sig_current_page_changed(int page);
    void sigPageMaxNum(int num);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void updateWidgetsText();
    void onEidtFinished();
    void onPageMaxNum(int index);

private:
    void buildForm();
    void updatePageLabels();
    int clampPage(int page) const;
    void goToPage(int page);

    // Start values before the owner's first setMaxPage: one page, the first.
    int m_maxPage = 1;
    int m_currentPage = 1;
    QList<QLabel *> m_pageLabels;

    QLabel *m_totalLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_tiaoLabel = nullptr;
    CustomComboBox *m_comboBoxPageMaxNum = nullptr;
    QLabel *m_previousPageLabel = nullptr;
    QLabel *m_leftSeparateLabel = nullptr;
    QLabel *m_rightSeparateLabel = nullptr;
    QLabel *m_nextPageLabel = nullptr;
    QWidget *m_leftPagesWidget = nullptr;
    QWidget *m_centerPagesWidget = nullptr;
    QWidget *m_rightPagesWidget = nullptr;
    QLabel *m_toLabel = nullptr;
    QLineEdit *m_lePage = nullptr;
    QLabel *m_yeLabel = nullptr;
};
