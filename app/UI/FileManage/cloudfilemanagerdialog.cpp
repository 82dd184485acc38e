/*
 * Runs the cloud gallery dialog: the widgets are built in code, and user actions become requests
 * to QivraOss, whose result codes use 0 for success. Choosing a folder, searching and paging all
 * meet in listPage(), which replaces m_files and rebuilds the table from it. Check boxes, header
 * clicks and double clicks feed m_checkedFiles, the id list that delete, move and download work
 * on. Successful deletes and moves of files list the current folder again from page 1, while
 * folder changes reload the tree. The widgets must exist before texts, table and signals are set
 * up.
 */
#include "UI/FileManage/cloudfilemanagerdialog.h"

#include "UI/Common/customloadbox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/pagenavigator.h"
#include "UI/Common/tablerowwidgets.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/cloudfolderdialogs.h"
#include "UI/FileManage/cloudstyle.h"
#include "UI/Common/wholetext.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The table's name cells keep the file id under the same role that the tree items use for the
// folder id.
constexpr int IdRole = CloudFolderTree::IdRole;
constexpr int ColumnCount = 7;

// Indexed by the value of Check, so the order must stay None, Some, All.
const char *const kCheckIcons[] = {":/image/task/check-box_n.png", ":/image/task/check-box_semi.png",
                                   ":/image/task/check-box_s.png"};

QPushButton *cloudButton(QWidget *parent, const char *name, int width)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(width, 24);
    return b;
}

// The whole text, the button widened to it: the dialog's rows have room.
void setTextAndTip(QPushButton *b, const char *id)
{
    showWholeText(b, uiText(QString::fromLatin1(id)));
}

} // namespace

// The order matters: buildForm() creates the widgets the other steps dereference, and
// connectSignals() comes last, so whatever the pager, tree or table emit while they are filled
// reaches no slot and starts no listing.
CloudFileManagerDialog::CloudFileManagerDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    prepareTable();
    loadFolderTree();
    loadSpaceInfo();
    m_pager->setCurrentPage(0, false);
    m_pager->setMaxPage(0);
    connectSignals();
}

// Closes a busy box that is still open; stopBusy() does nothing when there is none.
CloudFileManagerDialog::~CloudFileManagerDialog()
{
    stopBusy();
}

// Taken as given, without a look at the disk. An empty string makes ensureLocalFolder() create a
// new folder at the next download.
void CloudFileManagerDialog::setLocalFolder(const QString &folder)
{
    m_localFolder = folder;
}

QString CloudFileManagerDialog::localFolder() const
{
    return m_localFolder;
}

void CloudFileManagerDialog::buildForm()
{
    setObjectName(QStringLiteral("CloudFileManagerDialog"));
    // Without a window frame the system offers no title bar to drag, so m_head reports the
    // movement and onPositionChanged() moves the dialog.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(1280, 720);
    setStyleSheet(CloudStyle::sheet());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Also fills m_title and m_close through the pointers; setTexts() and connectSignals() use
    // both without a null check.
    m_head = CloudFolderTree::buildTitleBar(this, "CludeFileManagerHeadWidget", "lbTitleCludeFileManager",
                                            "btnCloseCloudManager", &m_title, &m_close);
    root->addWidget(m_head);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *panes = new QHBoxLayout(body);
    panes->setSpacing(20);
    panes->setContentsMargins(40, 40, 40, 50);

    auto *left = new QWidget(body);
    left->setObjectName(QStringLiteral("widgetCloudFolder"));
    left->setFixedWidth(480);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto *folderControl = new QWidget(left);
    folderControl->setObjectName(QStringLiteral("widgetCloudFolderControl"));
    folderControl->setFixedHeight(47);
    auto *folderRow = new QHBoxLayout(folderControl);
    folderRow->setSpacing(10);
    folderRow->setContentsMargins(12, 0, 0, 0);
    m_newFolder = cloudButton(folderControl, "btnNewFolder", 90);
    m_newSubfolder = cloudButton(folderControl, "btnNewSubfolder", 90);
    m_downloadFolder = cloudButton(folderControl, "btnDownloadCloudFolder", 60);
    m_deleteFolder = cloudButton(folderControl, "btnDeleteCloudFolder", 60);
    for (QPushButton *b : {m_newFolder, m_newSubfolder, m_downloadFolder, m_deleteFolder})
        folderRow->addWidget(b);
    folderRow->addStretch();
    leftColumn->addWidget(folderControl);
    auto *myFolder = new QFrame(left);
    myFolder->setObjectName(QStringLiteral("frameMyCloudFolder"));
    myFolder->setFixedHeight(30);
    auto *myRow = new QHBoxLayout(myFolder);
    myRow->setContentsMargins(12, 0, 12, 0);
    m_myFiles = new QLabel(myFolder);
    m_myFiles->setObjectName(QStringLiteral("labelCloudFileTitle"));
    m_usedTitle = new QLabel(myFolder);
    m_usedTitle->setObjectName(QStringLiteral("labelUsedStateTitle"));
    m_usedState = new QLabel(QStringLiteral("50.0G/50.0G"), myFolder);
    m_usedState->setObjectName(QStringLiteral("labelUsedState"));
    myRow->addWidget(m_myFiles);
    myRow->addStretch();
    myRow->addWidget(m_usedTitle);
    myRow->addWidget(m_usedState);
    leftColumn->addWidget(myFolder);
    m_tree = new QTreeWidget(left);
    m_tree->setObjectName(QStringLiteral("treeWidgetCloudNode"));
    m_tree->setColumnCount(1);
    m_tree->header()->setVisible(false);
    leftColumn->addWidget(m_tree);
    panes->addWidget(left);

    auto *right = new QWidget(body);
    right->setObjectName(QStringLiteral("widgetFileList"));
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(20, 20, 20, 0);
    rightColumn->setSpacing(0);
    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(10);
    filterRow->setContentsMargins(0, 0, 0, 12);
    m_timeSearch = new TimeSearchWidget(right);
    m_timeSearch->setObjectName(QStringLiteral("widgetTimeSearch"));
    m_timeSearch->setFixedSize(233, 24);
    m_deviceType = new QLineEdit(right);
    m_deviceType->setObjectName(QStringLiteral("lineEditFilterByDeviceType"));
    m_deviceType->setFixedSize(163, 24);
    m_search = cloudButton(right, "btnSearch", 60);
    filterRow->addWidget(m_timeSearch);
    filterRow->addWidget(m_deviceType);
    filterRow->addStretch();
    filterRow->addWidget(m_search);
    rightColumn->addLayout(filterRow);
    auto *fileControl = new QWidget(right);
    fileControl->setObjectName(QStringLiteral("widgetCloudFileControl"));
    fileControl->setFixedHeight(38);
    auto *fileRow = new QHBoxLayout(fileControl);
    fileRow->setSpacing(10);
    fileRow->setContentsMargins(0, 0, 0, 0);
    m_folderName = new QLabel(fileControl);
    m_folderName->setObjectName(QStringLiteral("labelFolderName"));
    m_moveTo = cloudButton(fileControl, "btnMoveTo", 60);
    m_downloadFile = cloudButton(fileControl, "btnDownloadCloudFile", 60);
    m_deleteFile = cloudButton(fileControl, "btnDeleteCloudFile", 60);
    // The stretch of 1 gives the folder name all the width the buttons leave, which keeps them at
    // the right edge.
    fileRow->addWidget(m_folderName, 1);
    for (QPushButton *b : {m_moveTo, m_downloadFile, m_deleteFile})
        fileRow->addWidget(b);
    rightColumn->addWidget(fileControl);
    m_table = new QTableWidget(right);
    m_table->setObjectName(QStringLiteral("tableWidgetCloudFile"));
    rightColumn->addWidget(m_table);
    m_pager = new PageNavigator(right);
    m_pager->setObjectName(QStringLiteral("pageNavigator"));
    m_pager->setFixedHeight(76);
    rightColumn->addWidget(m_pager);
    panes->addWidget(right);
    root->addWidget(body);
}

void CloudFileManagerDialog::setTexts()
{
    m_title->setText(uiText(QStringLiteral("CLOUD_FILE_MANAGER")));
    setTextAndTip(m_newFolder, "FILE_MANAGER_NEW_FOLDER");
    setTextAndTip(m_newSubfolder, "FILE_MANAGER_NEW_SUB_FOLDER");
    setTextAndTip(m_downloadFolder, "PUBLIC_MODULE_DOWNLOAD");
    setTextAndTip(m_downloadFile, "PUBLIC_MODULE_DOWNLOAD");
    setTextAndTip(m_deleteFolder, "PUBLIC_MODULE_APP_CLEAR");
    setTextAndTip(m_deleteFile, "PUBLIC_MODULE_APP_CLEAR");
    m_myFiles->setText(uiText(QStringLiteral("CLOUD_MY_FILE")));
    // The order of the two words must match the numbers that loadSpaceInfo() writes beside them:
    // what is left first, then the total.
    m_usedTitle->setText(QStringLiteral("%1/%2").arg(uiText(QStringLiteral("CLOUD_SURPLUS")),
                                                     uiText(QStringLiteral("CLOUD_TOTAL"))));
    m_deviceType->setPlaceholderText(uiText(QStringLiteral("IMAGE_PARAM_DEVICE_TYPE")));
    setTextAndTip(m_search, "PUBLIC_SEARCH");
    setTextAndTip(m_moveTo, "CLOUD_FILE_MOVE_TO");
}

// Sets up the columns and the header once; fillFileTable() later changes rows only. Column 0 holds
// the check boxes, column 1 the name with the file id, column 6 the button of the row.
void CloudFileManagerDialog::prepareTable()
{
    static const char *const headers[ColumnCount] = {
        "", "SETTING_PAGE_REPORT_PIC_FILE_NAME", "CLOUD_FILE_SIZE", "CLOUD_FILE_TYPE",
        "IMAGE_PARAM_DEVICE_TYPE", "CLOUD_FILE_UPDATE_TIME", "CLOUD_FILE_HANDLE"};
    // The fixed columns take 40 + 70 + 68 + 70 + 138 + 78 = 464 pixels. The 0 of column 1 is not
    // used, since that column stretches over the rest.
    static const int widths[ColumnCount] = {40, 0, 70, 68, 70, 138, 78};
    m_table->setColumnCount(ColumnCount);
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem;
        // Column 0 gets an item without text: it only carries the check state and icon that
        // setHeaderCheck() writes.
        if (column > 0) {
            const QString text = uiText(QString::fromLatin1(headers[column]));
            item->setText(text);
            item->setToolTip(text);
        }
        m_table->setHorizontalHeaderItem(column, item);
        if (column == 1) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            m_table->setColumnWidth(column, widths[column]);
        }
    }
    header->setFixedHeight(30);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionsClickable(true);
    m_table->setShowGrid(true);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->setVisible(false);
    // The header item has to exist by now, because setHeaderCheck() stores the state and then
    // returns without drawing when it finds no item.
    QTableWidgetItem *checkItem = m_table->horizontalHeaderItem(0);
    checkItem->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    m_headerCheck = Check::All; // forces the first write
    setHeaderCheck(Check::None);
}

void CloudFileManagerDialog::loadSpaceInfo()
{
    double used = 0.0;
    double capacity = 0.0;
    if (QivraOss::instance()->getSpaceInfo(used, capacity) != 0)
        return;
    // Remaining space before the total, as the caption beside it reads.
    const double remaining = capacity > used ? capacity - used : 0.0;
    // Two divisions by 1024 turn the server's numbers into the G shown: used = 10485760 and
    // capacity = 52428800 leave 41943040 and give "40.0G/50.0G". When more is used than there is
    // capacity, the first number is 0.0 instead of negative.
    m_usedState->setText(QStringLiteral("%1G/%2G")
                             .arg(QString::number(remaining / 1024 / 1024, 'f', 1),
                                  QString::number(capacity / 1024 / 1024, 'f', 1)));
}

void CloudFileManagerDialog::connectSignals()
{
    connect(m_close, &QPushButton::clicked, this, &CloudFileManagerDialog::onCloseCloudManager);
    connect(m_head, &CustomMoveable::sglPositionChanged, this, &CloudFileManagerDialog::onPositionChanged);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CloudFileManagerDialog::onHeaderItemClicked);
    // The slot takes no index from the signal and reads the tree's current item instead.
    connect(m_tree, &QTreeWidget::clicked, this, &CloudFileManagerDialog::onTreeNodeClicked);
    // The column is dropped, since a double click acts on the row as a whole.
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { onFileDoubleClicked(row); });
    connect(m_newFolder, &QPushButton::clicked, this, &CloudFileManagerDialog::onNewFolder);
    connect(m_newSubfolder, &QPushButton::clicked, this, &CloudFileManagerDialog::onNewSubfolder);
    connect(m_downloadFolder, &QPushButton::clicked, this, &CloudFileManagerDialog::onDownloadCloudFolder);
    connect(m_deleteFolder, &QPushButton::clicked, this, &CloudFileManagerDialog::onDeleteCloudFolder);
    connect(m_pager, &PageNavigator::sig_current_page_changed, this,
            &CloudFileManagerDialog::onCurrentPageChanged);
    connect(m_pager, &PageNavigator::sigPageMaxNum, this, &CloudFileManagerDialog::onPageMaxNumChanged);
    connect(m_search, &QPushButton::clicked, this, &CloudFileManagerDialog::onSearch);
    connect(m_moveTo, &QPushButton::clicked, this, &CloudFileManagerDialog::onMoveTo);
    connect(m_deleteFile, &QPushButton::clicked, this, &CloudFileManagerDialog::onDeleteCloudFile);
    connect(m_downloadFile, &QPushButton::clicked, this, &CloudFileManagerDialog::onDownloadCloudFile);
}

// A failed request leaves the old tree standing, because the clearing happens inside fill(). A
// successful one rebuilds all items, so the checks and the current folder are lost and item
// pointers taken earlier must not be used.
void CloudFileManagerDialog::loadFolderTree()
{
    QList<CloudFileNode> folders;
    if (QivraOss::instance()->getFolderTree(1000, folders) != 0)
        return;
    CloudFolderTree::fill(m_tree, folders, true);
}

// Ends an earlier busy box first, so m_busy never loses track of one that is still open. Each path
// that calls this must reach stopBusy().
void CloudFileManagerDialog::startBusy()
{
    stopBusy();
    m_busy = new CustomLoadBox(this);
    m_busy->startLoading();
}

// May be called at any time, also twice in a row: the pointer is set to null here and tested on
// entry.
void CloudFileManagerDialog::stopBusy()
{
    if (!m_busy)
        return;
    m_busy->onCloseTimeOut();
    m_busy->deleteLater();
    m_busy = nullptr;
}

void CloudFileManagerDialog::onCloseCloudManager()
{
    reject();
}

void CloudFileManagerDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Every listing of files for the table passes through here. When no folder is current or the
// request fails, the table, m_files and the pager stay as they were.
bool CloudFileManagerDialog::listPage(int page, const QString &deviceType, const QString &start,
                                      const QString &end)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return false;
    const qint64 folderId = current->data(0, IdRole).toLongLong();
    // The page list changes only when a new list arrived, so the rows shown
    // always have their records.
    QList<CloudFileInfo> files;
    int total = 0;
    if (QivraOss::instance()->getFolderFiles(page, m_rowsPerPage, folderId, deviceType, start, end, total,
                                             files)
        != 0)
        return false;
    // Stored before the table is filled, since fillFileTable() takes its rows from m_files. It
    // also empties m_checkedFiles, so checks do not carry over from one page to the next.
    m_files = files;
    fillFileTable();
    m_pager->setMaxPage(total / m_rowsPerPage + 1);
    m_pager->setTotalCount(total);
    m_pager->setCurrentPage(page, false);
    return true;
}

// Lists page 1 of the current folder with the filters in the fields. It also serves as the refresh
// after files were deleted or moved and after the page size changed.
void CloudFileManagerDialog::onSearch()
{
    // Without a current folder there is nothing to ask the server for, so the rows of an earlier
    // folder are removed.
    if (!m_tree->currentItem()) {
        clearTable();
        return;
    }
    QString start;
    QString end;
    // When the widget gives no valid range, both ends are emptied, so that half a range cannot
    // reach the request.
    if (!m_timeSearch->getDateText(start, end)) {
        start.clear();
        end.clear();
    }
    listPage(1, m_deviceType->text(), start, end);
}

// Keeps the filters while paging by reading them from the fields again, just as onSearch() does,
// but for the page asked for.
void CloudFileManagerDialog::onCurrentPageChanged(int page)
{
    QString start;
    QString end;
    if (!m_timeSearch->getDateText(start, end)) {
        start.clear();
        end.clear();
    }
    listPage(page, m_deviceType->text(), start, end);
}

void CloudFileManagerDialog::onPageMaxNumChanged(int num)
{
    // listPage() divides by m_rowsPerPage, so 0 and negative values are ignored and the former
    // size stays. The list is fetched again either way.
    if (num > 0)
        m_rowsPerPage = num;
    onSearch();
}

void CloudFileManagerDialog::onTreeNodeClicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    startBusy();
    // A newly chosen folder is listed without filters. The filter fields and the folder name
    // change only after that worked, so on failure they still describe the rows on show.
    if (listPage(1, QString(), QString(), QString())) {
        m_folderName->setText(current->text(0));
        m_timeSearch->clearDateText();
        m_deviceType->clear();
    }
    stopBusy();
}

// Empties the view and the checked ids but leaves m_files alone; without checked ids
// onDownloadCloudFile() returns before it looks there.
void CloudFileManagerDialog::clearTable()
{
    setHeaderCheck(Check::None);
    m_table->clearContents();
    m_table->setRowCount(0);
    m_checkedFiles.clear();
}

// Builds one row per record, so row r shows m_files.at(r). The checks start empty, and the header
// and m_checkedFiles are reset to agree with that.
void CloudFileManagerDialog::fillFileTable()
{
    setHeaderCheck(Check::None);
    m_table->clearContents();
    m_table->setRowCount(m_files.size());
    m_checkedFiles.clear();
    for (int row = 0; row < m_files.size(); ++row) {
        const CloudFileInfo &file = m_files.at(row);
        // The box is built with its row number, and the slot gets a row to work on. That number
        // holds because the rows are not reordered and each new list builds new boxes.
        auto *check = new HeaderCheckBox(row, m_table);
        connect(check, &HeaderCheckBox::signalClicked, this, &CloudFileManagerDialog::onFileCheckBoxChange);
        m_table->setCellWidget(row, 0, check);
        // One text for each of the columns 1 to 5, hence the index column - 1 below. The size is
        // divided by 1024 once: 1536 becomes "1.50M". The type is decided by the second part
        // alone: with a size above 0 it reads "IR+VL".
        const QString texts[] = {
            file.irFileName,
            QStringLiteral("%1M").arg(QString::number(static_cast<double>(file.size / 1024.0f), 'f', 2)),
            file.vlFileSize > 0 ? QStringLiteral("IR+VL") : QStringLiteral("IR"),
            file.deviceType,
            file.upTime,
        };
        for (int column = 1; column <= 5; ++column) {
            auto *item = new QTableWidgetItem(texts[column - 1]);
            item->setTextAlignment(Qt::AlignCenter);
            // The id lives in the name cell only. Delete, check and select-all read it from column
            // 1, so it has to move together with them.
            if (column == 1)
                item->setData(IdRole, file.id);
            m_table->setItem(row, column, item);
        }
        auto *remove = new HandleButton(row, m_table);
        connect(remove, &HandleButton::signalClicked, this, &CloudFileManagerDialog::onFileHandleButtonClicked);
        m_table->setCellWidget(row, 6, remove);
    }
}

// Does nothing for a state already set, which is why prepareTable() starts from a different one to
// get the first icon drawn. It changes the header alone; the row boxes and m_checkedFiles are the
// caller's work.
void CloudFileManagerDialog::setHeaderCheck(Check state)
{
    if (state == m_headerCheck)
        return;
    m_headerCheck = state;
    QTableWidgetItem *item = m_table->horizontalHeaderItem(0);
    if (!item)
        return;
    // Same order as Check and kCheckIcons: None is 0, Some is 1, All is 2.
    static const Qt::CheckState states[] = {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    const int index = static_cast<int>(state);
    item->setCheckState(states[index]);
    item->setIcon(QIcon(QString::fromLatin1(kCheckIcons[index])));
}

void CloudFileManagerDialog::onHeaderItemClicked(int column_index)
{
    if (column_index != 0)
        return;
    // Only a fully checked header unchecks. From Some a click checks the remaining rows, and a
    // second click then clears them all.
    if (m_headerCheck == Check::All) {
        setHeaderCheck(Check::None);
        setAllFilesChecked(false);
    } else {
        setHeaderCheck(Check::All);
        setAllFilesChecked(true);
    }
}

// Rebuilds m_checkedFiles from the rows instead of adding to it, so no id can be listed twice for
// a row. The header state is set by the caller.
void CloudFileManagerDialog::setAllFilesChecked(bool checked)
{
    m_checkedFiles.clear();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto *box = qobject_cast<HeaderCheckBox *>(m_table->cellWidget(row, 0));
        if (!box)
            continue;
        box->setChecked(checked);
        if (checked && m_table->item(row, 1))
            m_checkedFiles.append(m_table->item(row, 1)->data(IdRole).toLongLong());
    }
}

// Brings m_checkedFiles and the header in line with the row boxes after one of them changed. The
// row matters only with toggle set, as for a double click, where the box has to be flipped here; a
// click on the box itself passes false.
void CloudFileManagerDialog::refreshCheckedFiles(int row, bool toggle)
{
    if (toggle) {
        if (auto *box = qobject_cast<HeaderCheckBox *>(m_table->cellWidget(row, 0)))
            box->setChecked(!box->isChecked());
    }
    m_checkedFiles.clear();
    int rows = 0;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto *box = qobject_cast<HeaderCheckBox *>(m_table->cellWidget(r, 0));
        if (!box)
            continue;
        ++rows;
        if (box->isChecked() && m_table->item(r, 1))
            m_checkedFiles.append(m_table->item(r, 1)->data(IdRole).toLongLong());
    }
    // The empty case is tested first: with no rows at all, 0 checked of 0 rows would otherwise
    // count as All. With 20 rows, 3 checked give Some and 20 give All.
    if (m_checkedFiles.isEmpty())
        setHeaderCheck(Check::None);
    else if (m_checkedFiles.size() == rows)
        setHeaderCheck(Check::All);
    else
        setHeaderCheck(Check::Some);
}

void CloudFileManagerDialog::onFileCheckBoxChange(int row)
{
    refreshCheckedFiles(row, false);
}

void CloudFileManagerDialog::onFileDoubleClicked(int row)
{
    refreshCheckedFiles(row, true);
}

// Deletes the one file of this row, whatever is checked elsewhere. The table is listed again only
// if the server accepted the delete.
void CloudFileManagerDialog::onFileHandleButtonClicked(int row)
{
    QTableWidgetItem *item = m_table->item(row, 1);
    if (!item)
        return;
    if (QivraOss::instance()->deleteFiles({item->data(IdRole).toLongLong()}) == 0)
        onSearch();
}

void CloudFileManagerDialog::onDeleteCloudFile()
{
    if (m_checkedFiles.isEmpty())
        return;
    // On success the new listing also empties m_checkedFiles, so ids of deleted files do not
    // linger. On failure rows and checks stay for another try.
    if (QivraOss::instance()->deleteFiles(m_checkedFiles) == 0)
        onSearch();
}

// Walks the whole tree, nested and collapsed folders included, in the order of the tree. Each
// folder counts by its own box, so a checked parent does not add its children's ids here.
QList<qint64> CloudFileManagerDialog::checkedFolderIds() const
{
    QList<qint64> ids;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            ids.append((*it)->data(0, IdRole).toLongLong());
    }
    return ids;
}

void CloudFileManagerDialog::onDeleteCloudFolder()
{
    const QList<qint64> ids = checkedFolderIds();
    if (ids.isEmpty())
        return;
    if (QivraOss::instance()->deleteFolders(ids) != 0)
        return;
    // The reload leaves no current folder, so everything that described the old one goes too:
    // rows, filters and folder name, with the pager back at the values the constructor gives it.
    loadFolderTree();
    clearTable();
    m_timeSearch->clearDateText();
    m_deviceType->clear();
    m_folderName->clear();
    m_pager->setCurrentPage(0, false);
    m_pager->setMaxPage(0);
}

void CloudFileManagerDialog::onMoveTo()
{
    if (m_checkedFiles.isEmpty())
        return;
    CloudParentFolderSelectedDialog dialog(false, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The target is read after Accepted, since the dialog stores the chosen id just before it
    // closes that way.
    if (QivraOss::instance()->moveFiles(dialog.selectedFolderId(), m_checkedFiles) == 0)
        onSearch();
}

// A parent id of 0 asks for a folder that is not a sub-folder. Accepted means the server has
// already created it, so the tree only needs reloading.
void CloudFileManagerDialog::onNewFolder()
{
    NewFileNodeNameDialog dialog(0, this);
    if (dialog.exec() == QDialog::Accepted)
        loadFolderTree();
}

// Two dialogs in a row: the first yields the parent, the second the name. Cancelling either one
// ends the action with nothing created and the tree untouched.
void CloudFileManagerDialog::onNewSubfolder()
{
    CloudParentFolderSelectedDialog select(true, this);
    if (select.exec() != QDialog::Accepted)
        return;
    NewFileNodeNameDialog dialog(select.selectedFolderId(), this);
    if (dialog.exec() == QDialog::Accepted)
        loadFolderTree();
}
