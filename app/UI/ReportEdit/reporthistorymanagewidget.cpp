/*
 * Offers recently saved reports to reopen, or local pictures to start from, in a frameless dialog.
 * Each time it is shown, the list is rebuilt from the recent-record table. A double click sends
 * the row's two paths, and the button sends the chosen picture files; both then hide the dialog.
 * The highlight lives in the row widgets, so current-item changes of the list are passed on to
 * them.
 */
#include "UI/ReportEdit/reporthistorymanagewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Database/tablerecentrecord.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/ReportEdit/reporthistorylistwidget.h"
#include "UI/Common/wholetext.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ReportHistoryManageWidget::ReportHistoryManageWidget(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportHistoryManageWidget"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(1200, 680);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto *titleBar = new CustomMoveable(this);
    titleBar->setObjectName(QStringLiteral("historyReportTitlewidget"));
    titleBar->setFixedHeight(30);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(10, 0, 0, 0);
    m_title = new QLabel(titleBar);
    m_title->setObjectName(QStringLiteral("lbHistoryTitle"));
    m_close = new QPushButton(titleBar);
    m_close->setObjectName(QStringLiteral("btnClose"));
    setCloseTip(m_close);
    m_close->setFixedSize(30, 30);
    titleLayout->addWidget(m_title);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleLayout->addWidget(m_close);
    layout->addWidget(titleBar);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("historyReportCenterwidget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(30, 30, 30, 40);
    bodyLayout->setSpacing(24);
    auto *buttons = new QHBoxLayout();
    m_choosePic = new QPushButton(body);
    m_choosePic->setObjectName(QStringLiteral("btnChoosePic"));
    m_choosePic->setFixedSize(90, 30);
    buttons->addWidget(m_choosePic);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bodyLayout->addLayout(buttons);
    auto *column = new QVBoxLayout();
    column->setSpacing(12);
    auto *nameRow = new QHBoxLayout();
    m_listTitle = new QLabel(body);
    m_listTitle->setObjectName(QStringLiteral("lbSaveReportName"));
    nameRow->addWidget(m_listTitle);
    nameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(nameRow);
    m_list = new QListWidget(body);
    m_list->setObjectName(QStringLiteral("historyReportListWidget"));
    column->addWidget(m_list);
    bodyLayout->addLayout(column);
    layout->addWidget(body, 1);

    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportHistoryManageWidget::updateWidgetsText);
    connect(m_close, &QPushButton::clicked, this, &ReportHistoryManageWidget::onClose);
    connect(m_list, &QListWidget::currentItemChanged, this, &ReportHistoryManageWidget::onListItemChanged);
    connect(m_list, &QListWidget::doubleClicked, this, &ReportHistoryManageWidget::onListItemDoubleClicked);
    connect(m_choosePic, &QPushButton::clicked, this, &ReportHistoryManageWidget::onInputImage);
    connect(titleBar, &CustomMoveable::sglPositionChanged, this, &ReportHistoryManageWidget::onPositionChanged);
}

ReportHistoryManageWidget::~ReportHistoryManageWidget() = default;

void ReportHistoryManageWidget::updateWidgetsText()
{
    m_title->setText(Translator::getText("REPORT_EDIT_FILE_INPUT"));
    m_listTitle->setText(Translator::getText("REPORT_RECENT_SAVE_REPORT"));
    const QString local = Translator::getText("REPORT_LOCAL_IMAGE");
    showWholeText(m_choosePic, local);
}

void ReportHistoryManageWidget::showEvent(QShowEvent *event)
{
    // Refilled on each show, because the dialog is hidden rather than destroyed and reports may
    // have been saved, moved or deleted in between.
    refreshHistoryList();
    QDialog::showEvent(event);
}

void ReportHistoryManageWidget::refreshHistoryList()
{
    // With signals blocked, clearing the list does not run onListItemChanged on rows that are
    // about to go.
    m_list->blockSignals(true);
    m_list->clear();
    m_list->blockSignals(false);
    // The row pointers are dropped together with the items, so m_rows holds just the rows of the
    // current fill and its first entry belongs to list row 0.
    qDeleteAll(m_rows);
    m_rows.clear();
    TableRecentRecord table;
    const QList<ReportRecentData> records = table.getReportRecentList();
    for (const ReportRecentData &record : records) {
        // A record is shown only if both its report file and its cached file exist; one missing
        // file hides the row but leaves the record in the table. Excluded paths are compared with
        // case.
        if (m_excluded.contains(record.local_path, Qt::CaseSensitive) || !QFileInfo::exists(record.local_path)
            || !QFileInfo::exists(record.actual_path))
            continue;
        auto *row = new ReportHistoryListWidget();
        m_rows.append(row);
        row->setRecord(record.report_format, record.local_path, record.actual_path);
        auto *item = new QListWidgetItem();
        // The item does not take its size from the widget placed on it, so the row's own size,
        // 1120 x 80, is given as the hint.
        item->setSizeHint(row->size());
        m_list->addItem(item);
        m_list->setItemWidget(item, row);
    }
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        // Marks the first row directly, so the highlight does not depend on a change signal. A
        // second call from onListItemChanged sets the same style again and does no harm.
        m_rows.first()->setSelected(true);
    }
}

// Gives null for a null item or for one without a row widget, so callers test the result and need
// no check of their own.
ReportHistoryListWidget *ReportHistoryManageWidget::rowOf(QListWidgetItem *item) const
{
    return item ? qobject_cast<ReportHistoryListWidget *>(m_list->itemWidget(item)) : nullptr;
}

void ReportHistoryManageWidget::onClose()
{
    hide();
}

// Either item can be null, for instance previous when the list had no current item yet; rowOf
// covers both cases.
void ReportHistoryManageWidget::onListItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (ReportHistoryListWidget *row = rowOf(current))
        row->setSelected(true);
    if (ReportHistoryListWidget *row = rowOf(previous))
        row->setSelected(false);
}

// The index is not needed, since the double-clicked item is already the current one.
void ReportHistoryManageWidget::onListItemDoubleClicked(QModelIndex)
{
    if (ReportHistoryListWidget *row = rowOf(m_list->currentItem()))
        emit signalLoadHistoryReport(row->reportPath(), row->cachePath());
    hide();
}

QStringList ReportHistoryManageWidget::askImageFiles()
{
    return QFileDialog::getOpenFileNames(this, Translator::getText("PUBLIC_MODULE_APP_OPEN"), QString(),
                                         QStringLiteral("Image (*.jpg)"));
}

void ReportHistoryManageWidget::onInputImage()
{
    // A cancelled file dialog returns an empty list; this dialog then stays open so another choice
    // can be made.
    const QStringList files = askImageFiles();
    if (files.isEmpty())
        return;
    emit signalLoadReportImage(files);
    hide();
}

// The window has no system frame to drag, so the title bar reports each movement as an offset,
// which is added to the present position.
void ReportHistoryManageWidget::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}
