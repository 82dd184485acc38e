/*
 * Shows a paging bar: total count, rows per page, numbered page labels with arrows and skip marks,
 * and a box to type a page. Clicks on the labels reach eventFilter() and typed numbers reach
 * onEidtFinished(); both clamp the target and go through goToPage(), which redraws the labels and
 * emits the change. The owner sets the page count with setMaxPage() and loads the rows itself when
 * the signals arrive. m_currentPage and m_maxPage are the whole paging state, and
 * updatePageLabels() must follow each change to them.
 */
#include "UI/Common/pagenavigator.h"

#include "Common/Core/translator.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/uiresources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

// One label for the first page, three around the current page and one for the last;
// updatePageLabels() relies on this split.
const int VisibleLabels = 5;

QLabel *fixedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(30, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->setText(text);
    return label;
}

QWidget *pagesWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    return widget;
}

// Joins the number and the translated word for page with a slash, so the text has to be rebuilt
// when the language changes.
QString rowsItemText(const char *rows)
{
    return QString::fromLatin1(rows) + QStringLiteral("/%1").arg(uiText(QStringLiteral("PAGE_PAGE")));
}

} // namespace

PageNavigator::PageNavigator(QWidget *parent)
    : QWidget(parent)
{
    // Comes first, as everything after it uses the widgets created there.
    buildForm();
    // The combo box is still empty here, so this call sets the label texts only; the rows items
    // are added further down.
    updateWidgetsText();

    // QLineEdit holds back editingFinished while its text is not acceptable, so an empty box or a
    // 0 does not reach onEidtFinished(). The upper bound is not the page count, which is applied
    // there.
    m_lePage->setValidator(new QIntValidator(1, 10000000, m_lePage));
    // The dynamic property is what the style sheet below selects on, so labels without it keep the
    // plain look.
    m_previousPageLabel->setProperty("page", "true");
    m_nextPageLabel->setProperty("page", "true");
    m_lePage->installEventFilter(this);
    m_previousPageLabel->installEventFilter(this);
    m_nextPageLabel->installEventFilter(this);
    m_leftSeparateLabel->installEventFilter(this);
    m_rightSeparateLabel->installEventFilter(this);

    for (int i = 0; i < VisibleLabels; ++i) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(45, 30);
        label->setText(QString::number(i + 1));
        label->setProperty("page", "true");
        label->installEventFilter(this);
        // Index 0 goes left of the first skip mark, 1 to 3 between the marks, and 4 right of the
        // second.
        QWidget *holder = i == 0 ? m_leftPagesWidget
                                 : (i == VisibleLabels - 1 ? m_rightPagesWidget : m_centerPagesWidget);
        holder->layout()->addWidget(label);
        m_pageLabels.append(label);
    }
    setStyleSheet(QStringLiteral(
        "QLabel[page=\"true\"] { color: rgba(19, 50, 93, 1); font-size:14px; "
        "background-color: rgba(239, 239, 239, 1); border-radius:4px;}"
        "QLabel[currentPage=\"true\"] { color: rgba(255, 255, 255, 1); font-size:14px; "
        "background-color: rgba(0, 98, 214, 1); border-radius:4px;}"
        "QLabel[page=\"true\"]:hover { color: rgba(0, 98, 214, 1); font-size:14px; "
        "background-color: rgba(239, 239, 239, 1); border-radius:4px;}"));

    // Filled before the signal is connected: the first item added makes the index go from -1 to 0,
    // which would otherwise emit sigPageMaxNum() during construction.
    m_comboBoxPageMaxNum->clear();
    m_comboBoxPageMaxNum->addItem(rowsItemText("20"));
    m_comboBoxPageMaxNum->addItem(rowsItemText("50"));
    m_comboBoxPageMaxNum->addItem(rowsItemText("100"));

    m_lePage->setText(QString::number(m_currentPage));
    updatePageLabels();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &PageNavigator::updateWidgetsText);
    connect(m_lePage, &QLineEdit::editingFinished, this, &PageNavigator::onEidtFinished);
    connect(m_comboBoxPageMaxNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PageNavigator::onPageMaxNum);
}

void PageNavigator::buildForm()
{
    setObjectName(QStringLiteral("PageNavigator"));
    resize(1080, 52);
    auto *root = new QHBoxLayout(this);
    root->setObjectName(QStringLiteral("horizontalLayout_4"));
    // Takes up the spare width, which pushes the controls to the right edge.
    root->addItem(new QSpacerItem(1200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *totals = new QWidget(this);
    totals->setObjectName(QStringLiteral("widget_2"));
    auto *totalsLayout = new QHBoxLayout(totals);
    totalsLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    totalsLayout->setSpacing(6);
    totalsLayout->setContentsMargins(0, 0, 0, 0);
    m_totalLabel = new QLabel(totals);
    m_totalLabel->setObjectName(QStringLiteral("totalLabel"));
    m_countLabel = new QLabel(QStringLiteral("0"), totals);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_tiaoLabel = new QLabel(totals);
    m_tiaoLabel->setObjectName(QStringLiteral("tiaoLabel"));
    totalsLayout->addWidget(m_totalLabel);
    totalsLayout->addWidget(m_countLabel);
    totalsLayout->addWidget(m_tiaoLabel);
    root->addWidget(totals);

    m_comboBoxPageMaxNum = new CustomComboBox(this);
    m_comboBoxPageMaxNum->setObjectName(QStringLiteral("comboBoxPageMaxNum"));
    m_comboBoxPageMaxNum->setFixedHeight(24);
    root->addWidget(m_comboBoxPageMaxNum);

    auto *pages = new QWidget(this);
    pages->setObjectName(QStringLiteral("w_bottom_page"));
    pages->setFixedHeight(30);
    auto *pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    pagesLayout->setSpacing(10);
    pagesLayout->setContentsMargins(17, 0, 17, 0);
    m_previousPageLabel = fixedLabel(pages, "previousPageLabel", QStringLiteral("<"));
    m_previousPageLabel->setToolTip(QStringLiteral("Previous page"));
    m_leftPagesWidget = pagesWidget(pages, "leftPagesWidget");
    m_leftSeparateLabel = fixedLabel(pages, "leftSeparateLabel", QStringLiteral("..."));
    m_centerPagesWidget = pagesWidget(pages, "centerPagesWidget");
    m_rightSeparateLabel = fixedLabel(pages, "rightSeparateLabel", QStringLiteral("..."));
    m_rightPagesWidget = pagesWidget(pages, "rightPagesWidget");
    m_nextPageLabel = fixedLabel(pages, "nextPageLabel", QStringLiteral(">"));
    m_nextPageLabel->setToolTip(QStringLiteral("Next page"));
    // The casts give the braced list one element type, without which the loop would not compile.
    // The order of the list is the order on screen.
    for (QWidget *w : {static_cast<QWidget *>(m_previousPageLabel), m_leftPagesWidget,
                       static_cast<QWidget *>(m_leftSeparateLabel), m_centerPagesWidget,
                       static_cast<QWidget *>(m_rightSeparateLabel), m_rightPagesWidget,
                       static_cast<QWidget *>(m_nextPageLabel)})
        pagesLayout->addWidget(w);
    root->addWidget(pages);

    auto *goTo = new QWidget(this);
    goTo->setObjectName(QStringLiteral("widget"));
    goTo->setMaximumHeight(30);
    auto *goToLayout = new QHBoxLayout(goTo);
    goToLayout->setObjectName(QStringLiteral("horizontalLayout"));
    goToLayout->setContentsMargins(0, 0, 0, style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    m_toLabel = new QLabel(goTo);
    m_toLabel->setObjectName(QStringLiteral("toLabel"));
    m_toLabel->setFixedHeight(30);
    m_lePage = new QLineEdit(goTo);
    m_lePage->setObjectName(QStringLiteral("le_page"));
    m_lePage->setFixedSize(45, 30);
    m_lePage->setAlignment(Qt::AlignCenter);
    m_yeLabel = new QLabel(goTo);
    m_yeLabel->setObjectName(QStringLiteral("yeLabel"));
    m_yeLabel->setFixedHeight(30);
    goToLayout->addWidget(m_toLabel);
    goToLayout->addWidget(m_lePage);
    goToLayout->addWidget(m_yeLabel);
    root->addWidget(goTo);
}

// A changed count goes back to page 1 without a signal, so the caller has to load that page
// itself. An unchanged count keeps the current page. Counts below 1 become 1, so an empty result
// still shows one page.
void PageNavigator::setMaxPage(int count)
{
    const int pages = count < 1 ? 1 : count;
    if (pages == m_maxPage)
        return;
    m_maxPage = pages;
    m_currentPage = 1;
    m_lePage->setText(QStringLiteral("1"));
    updatePageLabels();
}

// Clamps first and compares afterwards: with 10 pages and page 10 current, a request for 12
// becomes 10 and does nothing.
void PageNavigator::setCurrentPage(int page, bool emitSignal)
{
    const int target = clampPage(page);
    if (target == m_currentPage)
        return;
    m_currentPage = target;
    updatePageLabels();
    if (emitSignal)
        emit sig_current_page_changed(target);
}

void PageNavigator::setTotalCount(int count)
{
    // Changes the shown number only; the page count is set separately through setMaxPage().
    m_countLabel->setText(QString::number(count));
}

// The result lies in 1 to m_maxPage, as setMaxPage() stores no count below 1.
int PageNavigator::clampPage(int page) const
{
    if (page < 1)
        return 1;
    if (page > m_maxPage)
        return m_maxPage;
    return page;
}

// Does not clamp, so callers pass a page that went through clampPage(). A repeat of the current
// page emits nothing.
void PageNavigator::goToPage(int page)
{
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    // Redrawn before the signal, so slots find the bar already showing the new page.
    updatePageLabels();
    emit sig_current_page_changed(page);
}

// Chooses the five numbers and the skip marks from the current page. With 10 pages, page 6 gives 1
// ... 5 6 7 ... 10, page 2 gives 1 2 3 4 ... 10, and page 9 gives 1 ... 7 8 9 10.
void PageNavigator::updatePageLabels()
{
    m_leftSeparateLabel->hide();
    m_rightSeparateLabel->hide();
    if (m_maxPage > VisibleLabels) {
        if (m_currentPage <= m_maxPage - 2)
            m_rightSeparateLabel->show();
        if (m_currentPage > 3)
            m_leftSeparateLabel->show();
        // The middle three start one before the current page, which centres it. The lower bound of
        // 2 keeps page 1 from showing twice, and the upper bound of m_maxPage - 3 does the same
        // for the last page. This branch has at least 6 pages, so the upper bound is 3 or more and
        // the two never cross.
        int start = m_currentPage - 1;
        if (start < 2)
            start = 2;
        if (start > m_maxPage - 3)
            start = m_maxPage - 3;
        const int numbers[VisibleLabels] = {1, start, start + 1, start + 2, m_maxPage};
        for (int i = 0; i < VisibleLabels; ++i) {
            m_pageLabels[i]->setText(QString::number(numbers[i]));
            m_pageLabels[i]->show();
        }
    } else {
        for (int i = 0; i < VisibleLabels; ++i) {
            m_pageLabels[i]->setText(QString::number(i + 1));
            // With 3 pages, the labels 4 and 5 are hidden.
            m_pageLabels[i]->setVisible(i + 1 <= m_maxPage);
        }
    }
    for (QLabel *label : qAsConst(m_pageLabels)) {
        // Matched by the number shown and not by position, since the current page can sit on any
        // of the five labels. It is among them for every page from 1 to m_maxPage.
        const bool current = label->text().toInt() == m_currentPage;
        label->setProperty("currentPage", current ? "true" : "false");
        // Makes the style look at the changed property again.
        label->setStyleSheet(QStringLiteral("/**/"));
    }
}

// Gets the events of the number box and of all clickable labels. Labels act on the release; the
// box keeps its normal mouse handling.
bool PageNavigator::eventFilter(QObject *watched, QEvent *event)
{
    const bool isEdit = watched == m_lePage;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        if (isEdit)
            break;
        // Starting from the current page means that a sender matching no branch below changes
        // nothing.
        int target = m_currentPage;
        // The arrows and skip marks are QLabels too, so they are tested before the branch that
        // reads a label's text as a page number.
        if (watched == m_previousPageLabel)
            target = m_currentPage - 1;
        else if (watched == m_nextPageLabel)
            target = m_currentPage + 1;
        else if (watched == m_leftSeparateLabel)
            target = m_currentPage - 3;
        else if (watched == m_rightSeparateLabel)
            target = m_currentPage + 3;
        else if (auto *label = qobject_cast<QLabel *>(watched))
            target = label->text().toInt();
        // The steps can leave the range: the right skip mark on page 8 of 10 asks for 11 and gets
        // 10, and the left arrow on page 1 asks for 0 and stays on 1.
        target = clampPage(target);
        m_lePage->setText(QString::number(target));
        goToPage(target);
        return true;
    }
    case QEvent::MouseButtonPress:
        // Losing the focus makes the box finish its edit, so a typed page is applied on the press
        // and the release then counts from it. With 7 typed out of 10, a click on the right arrow
        // goes to 7 and then to 8.
        if (!isEdit)
            m_lePage->clearFocus();
        break;
    // While the pointer is over a skip mark, arrows show the direction of its jump.
    case QEvent::Enter:
        if (watched == m_leftSeparateLabel)
            m_leftSeparateLabel->setText(QStringLiteral("<<"));
        else if (watched == m_rightSeparateLabel)
            m_rightSeparateLabel->setText(QStringLiteral(">>"));
        break;
    case QEvent::Leave:
        if (watched == m_leftSeparateLabel || watched == m_rightSeparateLabel)
            static_cast<QLabel *>(watched)->setText(QStringLiteral(".."));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs once during construction and again at each language change.
void PageNavigator::updateWidgetsText()
{
    m_totalLabel->setText(uiText(QStringLiteral("PAGE_TOTAL")));
    m_tiaoLabel->setText(uiText(QStringLiteral("PAGE_ARTICLE")));
    m_toLabel->setText(uiText(QStringLiteral("PAGE_GO_TO")));
    m_yeLabel->setText(uiText(QStringLiteral("PAGE_PAGE")));
    // Skipped until the three items exist. Replacing the texts in place keeps the selected index,
    // so a language change does not emit sigPageMaxNum().
    if (m_comboBoxPageMaxNum->count() == 3) {
        m_comboBoxPageMaxNum->setItemText(0, rowsItemText("20"));
        m_comboBoxPageMaxNum->setItemText(1, rowsItemText("50"));
        m_comboBoxPageMaxNum->setItemText(2, rowsItemText("100"));
    }
}

void PageNavigator::onEidtFinished()
{
    int typed = m_lePage->text().toInt();
    // With 10 pages, a typed 25 is rewritten to 10 in the box and page 10 opens. Pressing Enter
    // and then leaving the box can finish the same edit twice; goToPage() ignores the repeat.
    if (typed > m_maxPage) {
        m_lePage->setText(QString::number(m_maxPage));
        typed = m_maxPage;
    }
    goToPage(clampPage(typed));
}

void PageNavigator::onPageMaxNum(int index)
{
    // Tied to the item order set in the constructor: index 0 is 20 rows, 1 is 50, and every other
    // index gives 100. A new or moved item needs a change here and in updateWidgetsText() as well.
    emit sigPageMaxNum(index == 0 ? 20 : (index == 1 ? 50 : 100));
}
