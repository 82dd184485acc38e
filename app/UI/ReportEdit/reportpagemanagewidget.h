#pragma once

#include <QList>
#include <QWidget>

class PageSizeSlider;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class ReportPageThumbWidget;
class ReportPageWidget;

// The bar beside the pages of a report: add and delete buttons, one thumbnail
// per page widget numbered from 1, and the zoom control. It only reports the
// user's wishes; the document widget tells it which thumbnails to show.
class ReportPageManageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPageManageWidget(QWidget *parent = nullptr);

    void appendPage(ReportPageWidget *page);
    void insertPage(int index, ReportPageWidget *page);
    void removePage(int index);
    void clearPages();
    void setCurrentPage(int index);

    int currentIndex() const { return m_currentIndex; }
    QList<ReportPageThumbWidget *> thumbnails() const { return m_thumbs; }
    PageSizeSlider *pageSizeSlider() const { return m_slider; }

signals:
    void sigAddDefaultPage();
    void sigAddLastTemplatePage();
    void sigAddTemplatePage();
    void sigDeletePage(int page_index);
    void sigSelectedPageChanged(int page_index);
    void sigPageSizeScaleChanged(float scale);

public slots:
    void updateWidgetsText();

private:
    ReportPageThumbWidget *createThumb(int index, ReportPageWidget *page);
    void onThumbSelected(int index);
    void renumberFrom(int index);

    QToolButton *m_newPage = nullptr;
    QPushButton *m_deletePage = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_lastTemplate = nullptr;
    QAction *m_chooseTemplate = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_pagesLayout = nullptr;
    PageSizeSlider *m_slider = nullptr;
    QList<ReportPageThumbWidget *> m_thumbs;
    int m_currentIndex = -1;
};
