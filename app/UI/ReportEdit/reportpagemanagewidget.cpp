/*
 * Builds the column with the page buttons, the thumbnails and the zoom control, and keeps the
 * thumbnail list, the layout and the current index in step. Position i in m_thumbs is also
 * position i in the layout and the index stored in that thumbnail, so whatever changes one must
 * change the others. Clicks on the buttons leave as signals and change nothing here; thumbnails
 * come and go through the append, insert, remove and clear calls. A click on a thumbnail arrives
 * in onThumbSelected, which moves the current index and announces it, while setCurrentPage moves
 * it from code without a signal.
 */
#include "UI/ReportEdit/reportpagemanagewidget.h"

#include "Common/Core/translator.h"
#include "UI/ReportEdit/pagesizeslider.h"
#include "UI/ReportEdit/reportpagethumbwidget.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/Common/wholetext.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A light waste bin.
QIcon deleteIcon()
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it must be cleared before the strokes are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(204, 204, 204), 1.5));
    painter.drawLine(2, 4, 14, 4);
    painter.drawLine(6, 2, 10, 2);
    painter.drawRect(QRectF(4, 4, 8, 10));
    painter.drawLine(7, 7, 7, 12);
    painter.drawLine(9, 7, 9, 12);
    return QIcon(pixmap);
}

} // namespace

ReportPageManageWidget::ReportPageManageWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportPageManageWidget"));
    resize(298, 678);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *manage = new QWidget(this);
    manage->setObjectName(QStringLiteral("ReportPageManage"));
    outer->addWidget(manage);
    auto *column = new QVBoxLayout(manage);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget(manage);
    header->setObjectName(QStringLiteral("widgetPageListHeader"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    headerLayout->setSpacing(0);
    int left = 0, top = 0, right = 0, bottom = 0;
    // The style's left and right margins are kept; just the top and bottom are replaced by 3.
    headerLayout->getContentsMargins(&left, &top, &right, &bottom);
    headerLayout->setContentsMargins(left, 3, right, 3);
    m_newPage = new QToolButton(header);
    m_newPage->setObjectName(QStringLiteral("toolButtonNewReportPage"));
    m_newPage->setPopupMode(QToolButton::MenuButtonPopup);
    m_newPage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_deletePage = new QPushButton(header);
    m_deletePage->setObjectName(QStringLiteral("btnDeleteReportPage"));
    m_deletePage->setFixedSize(24, 24);
    m_deletePage->setIcon(deleteIcon());
    headerLayout->addWidget(m_newPage);
    headerLayout->addItem(new QSpacerItem(154, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    headerLayout->addWidget(m_deletePage);
    column->addWidget(header);

    m_scroll = new QScrollArea(manage);
    m_scroll->setObjectName(QStringLiteral("scrollAreaThumbPages"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFrameShadow(QFrame::Plain);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    auto *pages = new QWidget();
    pages->setObjectName(QStringLiteral("scrollAreaWidgetThumbPages"));
    pages->setGeometry(0, 0, 298, 625);
    m_pagesLayout = new QVBoxLayout(pages);
    m_pagesLayout->setObjectName(QStringLiteral("verticalLayoutPages"));
    m_pagesLayout->setSpacing(2);
    m_pagesLayout->setContentsMargins(3, 3, 0, 3);
    // The expanding spacer stays the last item. Thumbnails are inserted before it, so a few pages
    // gather at the top instead of spreading over the height.
    m_pagesLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_scroll->setWidget(pages);
    column->addWidget(m_scroll);

    m_slider = new PageSizeSlider(manage);
    m_slider->setObjectName(QStringLiteral("widgetPageSize"));
    m_slider->setMinimumSize(0, 24);
    column->addWidget(m_slider);

    m_menu = new QMenu(this);
    m_menu->setToolTipsVisible(true);
    m_lastTemplate = m_menu->addAction(QString());
    m_chooseTemplate = m_menu->addAction(QString());
    // With MenuButtonPopup the arrow opens this menu, while the button's body emits clicked and
    // asks for a default page.
    m_newPage->setMenu(m_menu);

    connect(m_newPage, &QToolButton::clicked, this, &ReportPageManageWidget::sigAddDefaultPage);
    connect(m_lastTemplate, &QAction::triggered, this, &ReportPageManageWidget::sigAddLastTemplatePage);
    connect(m_chooseTemplate, &QAction::triggered, this, &ReportPageManageWidget::sigAddTemplatePage);
    // The index is read at the time of the click, so the signal carries -1 when no page is
    // current.
    connect(m_deletePage, &QPushButton::clicked, this, [this] { emit sigDeletePage(m_currentIndex); });
    connect(m_slider, &PageSizeSlider::sigPageSizeScaleChanged, this, &ReportPageManageWidget::sigPageSizeScaleChanged);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportPageManageWidget::updateWidgetsText);
    updateWidgetsText();
}

// Runs at the end of the constructor, where the actions still have empty texts, and again on each
// language change. A new widget with visible text needs its line here, or it keeps the old
// language.
void ReportPageManageWidget::updateWidgetsText()
{
    showWholeText(m_newPage, Translator::getText("REPORT_PAGE_NEW_DEFAULT"));
    m_lastTemplate->setText(Translator::getText("REPORT_PAGE_NEW_LAST_TEMPLATE"));
    m_lastTemplate->setToolTip(Translator::getText("REPORT_PAGE_NEW_LAST_TEMPLATE"));
    m_chooseTemplate->setText(Translator::getText("REPORT_PAGE_NEW_TEMPLATE"));
    m_chooseTemplate->setToolTip(Translator::getText("REPORT_PAGE_NEW_TEMPLATE"));
    m_deletePage->setToolTip(Translator::getText("REPORT_PAGE_DELETE"));
}

// Makes and connects a thumbnail but does not place it: the caller must put it into both the
// layout and m_thumbs at the same index.
ReportPageThumbWidget *ReportPageManageWidget::createThumb(int index, ReportPageWidget *page)
{
    auto *thumb = new ReportPageThumbWidget(m_scroll->widget());
    thumb->setPageIndex(index);
    thumb->setPageWidget(page);
    connect(thumb, &ReportPageThumbWidget::sigThumbPageSelected, this, &ReportPageManageWidget::onThumbSelected);
    return thumb;
}

// Gives the thumbnails from index onwards their list position again. It must run after the list
// has changed, because a thumbnail reports its stored number when clicked and a stale one would
// select another page.
void ReportPageManageWidget::renumberFrom(int index)
{
    for (int i = index; i < m_thumbs.size(); ++i)
        m_thumbs.at(i)->setPageIndex(i);
}

void ReportPageManageWidget::appendPage(ReportPageWidget *page)
{
    const int index = m_thumbs.size();
    ReportPageThumbWidget *thumb = createThumb(index, page);
    // The old count is the position of the spacer, so the new thumbnail lands just before it.
    m_pagesLayout->insertWidget(index, thumb);
    m_thumbs.append(thumb);
}

void ReportPageManageWidget::insertPage(int index, ReportPageWidget *page)
{
    // An index out of range is clamped: with 3 pages, 7 becomes 3 and the page goes to the end.
    index = qBound(0, index, m_thumbs.size());
    ReportPageThumbWidget *thumb = createThumb(index, page);
    m_pagesLayout->insertWidget(index, thumb);
    m_thumbs.insert(index, thumb);
    renumberFrom(index + 1);
    // Keeps the same page current. With current 1, inserting at 1 moves that page to 2 and the
    // index follows; -1 stays -1, since index is at least 0 here.
    if (m_currentIndex >= index)
        ++m_currentIndex;
}

void ReportPageManageWidget::removePage(int index)
{
    if (index < 0 || index >= m_thumbs.size())
        return;
    ReportPageThumbWidget *thumb = m_thumbs.takeAt(index);
    m_pagesLayout->removeWidget(thumb);
    // Hidden at once because deleteLater waits for the event loop. Unbinding the page cuts its
    // signals to a thumbnail that is on its way out.
    thumb->hide();
    thumb->setPageWidget(nullptr);
    thumb->deleteLater();
    renumberFrom(index);
    // Removing the current page leaves none current, and no neighbour is chosen nor signal sent.
    // With current 2, removing page 0 makes it 1, which is still the same page.
    if (index == m_currentIndex)
        m_currentIndex = -1;
    else if (m_currentIndex > index)
        --m_currentIndex;
}

// Takes out the thumbnails in the same way as removePage; the spacer stays, so pages can be
// appended again directly.
void ReportPageManageWidget::clearPages()
{
    for (ReportPageThumbWidget *thumb : qAsConst(m_thumbs)) {
        m_pagesLayout->removeWidget(thumb);
        thumb->hide();
        thumb->setPageWidget(nullptr);
        thumb->deleteLater();
    }
    m_thumbs.clear();
    m_currentIndex = -1;
}

void ReportPageManageWidget::setCurrentPage(int index)
{
    // An index out of range is ignored, so -1 cannot be used here to clear the selection.
    if (index == m_currentIndex || index < 0 || index >= m_thumbs.size())
        return;
    if (m_currentIndex >= 0 && m_currentIndex < m_thumbs.size())
        m_thumbs.at(m_currentIndex)->setSelected(false);
    ReportPageThumbWidget *thumb = m_thumbs.at(index);
    thumb->setSelected(true);
    m_currentIndex = index;
    // Pending layout work is done first, so that a thumbnail added just before has its place when
    // the area scrolls to it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    m_scroll->ensureWidgetVisible(thumb, 50, 50);
}

// The clicked thumbnail has already marked itself as selected, so just the previous one is cleared
// here.
void ReportPageManageWidget::onThumbSelected(int index)
{
    if (index == m_currentIndex)
        return;
    if (m_currentIndex >= 0 && m_currentIndex < m_thumbs.size())
        m_thumbs.at(m_currentIndex)->setSelected(false);
    m_currentIndex = index;
    if (index >= 0 && index < m_thumbs.size())
        m_scroll->ensureWidgetVisible(m_thumbs.at(index), 50, 50);
    // Sent last, so that currentIndex() already gives the new page to the slots.
    emit sigSelectedPageChanged(index);
}
