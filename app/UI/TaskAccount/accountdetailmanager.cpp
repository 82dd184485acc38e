/*
 * Shows one ledger as an editable tree beside the pictures of the node that was clicked.
 * setStandingJson fills the tree and the standing member. A click on a node collects file paths
 * and, in m_loadDays, their days; the loader reads the files and onImagesRead groups the results
 * in dateImageMap. The date and level filters work on copies of that map, so changing them needs
 * no new read. Tree edits flow back into standing, which is what gets stored, uploaded, pushed to
 * a camera or handed to the task dialog.
 */
#include "UI/TaskAccount/accountdetailmanager.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpinterface.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/imagetrendlauncher.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/addtaskdialog.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/nodeimages.h"
#include "UI/TaskAccount/selectlevelwidget.h"
#include "UI/TaskAccount/taskdatewidget.h"
#include "UI/TaskAccount/taskimagewidget.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// One value for the whole process, shared by all views. pushStandingToDevice reads it at each
// push, so a new port counts from the next push on.
QString &accountPortSetting()
{
    static QString port = QStringLiteral("23021");
    return port;
}

} // namespace

AccountDetailManager::AccountDetailManager(QWidget *parent) : NodeDetailView(parent)
{
    // The order matters: initWidgets works on the widgets that buildForm makes, and
    // initConnections also connects the loader that initWidgets makes.
    buildForm();
    initWidgets();
    initConnections();
}

AccountDetailManager::~AccountDetailManager() = default;

QString AccountDetailManager::cameraPort()
{
    return accountPortSetting();
}

void AccountDetailManager::setCameraPort(const QString &port)
{
    accountPortSetting() = port;
}

void AccountDetailManager::buildForm()
{
    setObjectName(QStringLiteral("AccountDetailManager"));
    // A subclass of QWidget paints a style sheet's background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    resize(1011, 1008);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    widgetAccountName = namedWidget<QWidget>(this, "widgetAccountName");
    widgetAccountName->setFixedHeight(44);
    auto *nameRow = new QHBoxLayout(widgetAccountName);
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    nameRow->setContentsMargins(30, 0, 0, 0);
    labelAccountName = namedWidget<QLabel>(widgetAccountName, "labelAccountName");
    nameRow->addWidget(labelAccountName);
    nameRow->addItem(horizontalStretch());
    outer->addWidget(widgetAccountName);

    auto *detail = namedWidget<QWidget>(this, "widgetAccountDetaiManager");
    auto *columns = new QHBoxLayout(detail);
    columns->setObjectName(QStringLiteral("horizontalLayout_5"));
    columns->setSpacing(30);
    columns->setContentsMargins(0, 20, 30, 0);

    auto *left = new QVBoxLayout();
    left->setObjectName(QStringLiteral("verticalLayout_2"));
    left->setSpacing(16);
    left->setContentsMargins(30, 0, 0, 30);
    auto *searchRow = namedWidget<QWidget>(detail, "widget");
    searchRow->setFixedHeight(30);
    auto *searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    lineEditSearchAccount = namedWidget<QLineEdit>(searchRow, "lineEditSearchAccount");
    lineEditSearchAccount->setFixedSize(304, 28);
    lineEditSearchAccount->setContextMenuPolicy(Qt::NoContextMenu);
    searchLayout->addWidget(lineEditSearchAccount);
    searchLayout->addItem(horizontalStretch());
    left->addWidget(searchRow);
    treeWidgetAccount = namedWidget<MyTreeWidget>(detail, "treeWidgetAccount");
    treeWidgetAccount->setMaximumWidth(944);
    left->addWidget(treeWidgetAccount);
    columns->addLayout(left);

    auto *right = new QVBoxLayout();
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    right->setContentsMargins(0, 0, 0, 30);
    auto *filterRow = namedWidget<QWidget>(detail, "widget1");
    filterRow->setFixedSize(596, 30);
    auto *filterLayout = new QHBoxLayout(filterRow);
    filterLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    filterLayout->setSpacing(8);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    widgetTimeSearch = namedWidget<TimeSearchWidget>(filterRow, "widgetTimeSearch");
    widgetTimeSearch->setFixedSize(233, 24);
    filterLayout->addWidget(widgetTimeSearch);
    btnFilter = namedWidget<QPushButton>(filterRow, "btnFilter");
    btnFilter->setFixedSize(24, 24);
    btnFilter->setCheckable(true);
    filterLayout->addWidget(btnFilter);
    filterLayout->addItem(horizontalStretch());
    right->addWidget(filterRow);
    scrollArea = namedWidget<QScrollArea>(detail, "scrollArea");
    scrollArea->setFixedWidth(596);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // The contents widget follows the size of the viewport from here on, so the geometry given
    // below is only a starting value.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = namedWidget<QWidget>(scrollArea, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 594, 800);
    scrollArea->setWidget(scrollAreaWidgetContents);
    right->addWidget(scrollArea);
    columns->addLayout(right);
    outer->addWidget(detail);

    auto *control = namedWidget<QWidget>(this, "widgetAccountDetailControl");
    auto *controlLayout = new QVBoxLayout(control);
    controlLayout->setObjectName(QStringLiteral("verticalLayout"));
    controlLayout->setSpacing(20);
    controlLayout->setContentsMargins(30, 0, 30, 0);
    line = namedWidget<QFrame>(control, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    controlLayout->addWidget(line);
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, 0, 20);
    btnAddTask = namedWidget<QPushButton>(control, "btnAddTask");
    btnAddTask->setFixedSize(90, 30);
    buttons->addWidget(btnAddTask);
    buttons->addItem(new QSpacerItem(384, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnDirUpload = namedWidget<QPushButton>(control, "btnDirUpload");
    btnDirUpload->setFixedSize(120, 30);
    buttons->addWidget(btnDirUpload);
    btnDirSyn = namedWidget<QPushButton>(control, "btnDirSyn");
    btnDirSyn->setFixedSize(120, 30);
    buttons->addWidget(btnDirSyn);
    btnTempTrend = namedWidget<QPushButton>(control, "btnTempTrend");
    btnTempTrend->setFixedHeight(30);
    buttons->addWidget(btnTempTrend);
    controlLayout->addLayout(buttons);
    outer->addWidget(control);
}

void AccountDetailManager::initWidgets()
{
    updateWidgetsText();
    treeWidgetAccount->setTreeMode(MyTreeWidget::EditMode);
    widgetTimeSearch->setDateMode(0);
    // A child of this view rather than a window of its own, so onFilter can place it in this
    // view's coordinates.
    levelWidget = new SelectLevelWidget(this);
    levelWidget->hide();
    warningBox = new CustomWarningBox(this);
    m_loader = new NodeImageLoader(this);
    // Taken over now so that showFiltered has a valid level list even if the pop-up is never
    // opened.
    selectedLevels = levelWidget->getSelectedLevels();
}

void AccountDetailManager::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &AccountDetailManager::updateWidgetsText);
    connect(lineEditSearchAccount, &QLineEdit::textChanged, this, &AccountDetailManager::onSearchTextChanged);
    connect(treeWidgetAccount, &MyTreeWidget::sglTreeNodeSelected, this, &AccountDetailManager::onTreeNodeSelected);
    connect(treeWidgetAccount, &MyTreeWidget::sglTreeChanged, this, &AccountDetailManager::onTreeChanged);
    connect(widgetTimeSearch, &TimeSearchWidget::sigDateSelected, this, &AccountDetailManager::onDateSelected);
    connect(widgetTimeSearch, &TimeSearchWidget::sigClearDate, this, &AccountDetailManager::onClearDate);
    connect(btnFilter, &QPushButton::clicked, this, &AccountDetailManager::onFilter);
    connect(btnDirUpload, &QPushButton::clicked, this, &AccountDetailManager::onDirUpload);
    connect(btnDirSyn, &QPushButton::clicked, this, &AccountDetailManager::onDirSyn);
    connect(btnAddTask, &QPushButton::clicked, this, &AccountDetailManager::onAddTask);
    connect(btnTempTrend, &QPushButton::clicked, this, &AccountDetailManager::onTempTrend);
    connect(m_loader, &NodeImageLoader::finished, this, &AccountDetailManager::onImagesRead);
}

// Runs once during set-up and again whenever the language changes. Each button repeats its text as
// a tooltip, since a long translation may not fit a button of fixed width.
void AccountDetailManager::updateWidgetsText()
{
    const struct
    {
        QPushButton *button;
        const char *id;
    } buttons[] = {{btnAddTask, "STANDING_CREATE_TASK"},
                   {btnDirUpload, "CATALOG_UPLOAD_CLOUD"},
                   {btnDirSyn, "CATALOG_SYNC_TO_DEVICE"},
                   {btnTempTrend, "IMAGE_TEMP_TREND"}};
    for (const auto &entry : buttons) {
        const QString text = Translator::getText(entry.id);
        entry.button->setText(text);
        entry.button->setToolTip(text);
    }
    lineEditSearchAccount->setPlaceholderText(Translator::getText("STANDING_CHECK_NAME"));
}

// Takes over a ledger, unless keepWhileBusy holds it back during a running request. Text that does
// not parse leaves the name, the tree and standing as they were, while the search text, the
// filters and the pictures are reset all the same.
void AccountDetailManager::setStandingJson(const QString &standingJson)
{
    if (keepWhileBusy(standingJson))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(standingJson.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && !document.isNull()) {
        const StandingWithSVSeries parsed = jsonToStanding(document.object());
        labelAccountName->setText(parsed.name);
        // Only the first child entity goes into the tree, as its root. A ledger without child
        // entities gets an empty tree.
        if (!parsed.childEntities.isEmpty())
            treeWidgetAccount->setStandingNode(parsed.childEntities.first());
        else
            treeWidgetAccount->treeWidget()->clear();
        standing = parsed;
    }
    // If there was a search text, this emits textChanged, but onSearchTextChanged ignores an empty
    // key, so the tree is left alone.
    lineEditSearchAccount->clear();
    resetFilters();
    // Pictures still being read belong to a node of the former ledger, so the read is cancelled
    // before the map and the tiles are emptied.
    m_loader->cancel();
    dateImageMap.clear();
    clearImageArea();
}

// Goes back to no date range and all levels. It does not rebuild the tiles itself: setStandingJson
// clears the area afterwards, and onTreeNodeSelected starts a read that refills it.
void AccountDetailManager::resetFilters()
{
    btnFilter->setChecked(false);
    levelWidget->selectAllLevels();
    dateSelected = false;
    widgetTimeSearch->clearDateText();
    selectedLevels = levelWidget->getSelectedLevels();
}

void AccountDetailManager::onSearchTextChanged(QString key)
{
    // Blank input starts no search and leaves the tree as it stands.
    const QString trimmed = key.trimmed();
    if (!trimmed.isEmpty())
        treeWidgetAccount->searchNode(trimmed);
}

// Gathers the files of the capture folders found for the node's path and notes the day of each
// file at the same position in m_loadDays. A capture with two files and a later one with a single
// file give three paths and the days d1, d1, d2.
void AccountDetailManager::onTreeNodeSelected(QStringList pathList)
{
    resetFilters();
    QStringList files;
    m_loadDays.clear();
    for (const NodeImages::CaptureFolder &capture : NodeImages::captureFolders(pathList)) {
        const QDate day = NodeImages::captureDay(capture.time);
        for (const QString &file : capture.files) {
            files.append(file);
            m_loadDays.append(day);
        }
    }
    // m_loadDays has to be complete before the read starts, because onImagesRead looks up the days
    // in it.
    m_loader->start(files);
}

// Receives the pictures that were read, with the position of each in the file list passed to the
// loader. The day is looked up by that position and not by the record's own: with indexes 0 and 2,
// the second record belongs to m_loadDays.at(2).
void AccountDetailManager::onImagesRead(const QList<TaskImageRecord> &records, const QList<int> &indexes)
{
    dateImageMap.clear();
    // The operator creates the entry, so a day from which no picture could be read is still in the
    // map, with an empty list. showImages passes over such days.
    for (const QDate &day : qAsConst(m_loadDays))
        dateImageMap[day];
    for (int i = 0; i < records.size(); ++i)
        dateImageMap[m_loadDays.at(indexes.at(i))].append(records.at(i));
    clearImageArea();
    showImages(dateImageMap);
    emit sglImagesShown();
}

AccountDetailManager::DayMap AccountDetailManager::filterByDate(const DayMap &map, const QDate &start,
                                                                const QDate &end)
{
    // Local starts of days, also where summer time begins at midnight.
    const QDateTime lower = start.startOfDay();
    // The range is half open, which makes the end day count in full: from 1 to 3 March, upper is
    // the start of 4 March and the keys 1, 2 and 3 March are kept.
    const QDateTime upper = end.addDays(1).startOfDay();
    DayMap kept;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QDateTime dayStart = it.key().startOfDay();
        if (dayStart >= lower && dayStart < upper)
            kept.insert(it.key(), it.value());
    }
    return kept;
}

AccountDetailManager::DayMap AccountDetailManager::filterByLevels(const DayMap &map, const QList<int> &levels)
{
    DayMap kept;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QList<TaskImageRecord> records;
        for (const TaskImageRecord &record : it.value())
            if (levels.contains(record.level))
                records.append(record);
        // A day whose records all drop out stays in the map with an empty list and gets no heading
        // in showImages.
        kept.insert(it.key(), records);
    }
    return kept;
}

void AccountDetailManager::onDateSelected(QDate start_time, QDate end_time)
{
    dateSelected = true;
    startDate = start_time;
    endDate = end_time;
    showFiltered();
}

void AccountDetailManager::onClearDate()
{
    // startDate and endDate keep their old values; dateSelected alone decides whether they are
    // applied.
    dateSelected = false;
    showFiltered();
}

// Serves both halves of the pop-up's use: a click while it is hidden opens it, and a click while
// it is shown hides it and applies the levels chosen.
void AccountDetailManager::onFilter()
{
    if (levelWidget->isHidden()) {
        // The button stays as it was until the pop-up is applied.
        btnFilter->setChecked(!btnFilter->isChecked());
        // The button's position is relative to its own parent, but the pop-up is a child of this
        // view. The loop adds up the offsets of the widgets in between, and the pop-up then opens
        // to the left of the button, 10 pixels below it.
        QPoint pos = btnFilter->pos();
        for (QWidget *w = btnFilter->parentWidget(); w && w != this; w = w->parentWidget())
            pos = w->mapToParent(pos);
        levelWidget->move(pos.x() - levelWidget->width(), pos.y() + btnFilter->height() + 10);
        levelWidget->raise();
        levelWidget->show();
        levelWidget->setFocus();
        return;
    }
    levelWidget->hide();
    selectedLevels = levelWidget->getSelectedLevels();
    // Five selected levels count as no filter, so the button stays checked only for another
    // number.
    btnFilter->setChecked(selectedLevels.size() != 5);
    showFiltered();
}

// Starts from the full dateImageMap each time, so widening a filter brings back pictures that an
// earlier one had dropped. Both filters apply together.
void AccountDetailManager::showFiltered()
{
    DayMap map = dateImageMap;
    if (dateSelected)
        map = filterByDate(map, startDate, endDate);
    map = filterByLevels(map, selectedLevels);
    clearImageArea();
    showImages(map);
}

// Needs an image area without a layout, because Qt does not replace a layout that a widget already
// has. Callers therefore run clearImageArea first. Days appear in ascending order, the key order
// of the map.
void AccountDetailManager::showImages(const DayMap &map)
{
    auto *layout = new QVBoxLayout();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QList<TaskImageRecord> &records = it.value();
        if (records.isEmpty())
            continue;
        auto *heading = new TaskDateWidget(scrollAreaWidgetContents);
        heading->setDateAndCount(it.key().toString(QStringLiteral("yyyy-MM-dd")), records.size());
        layout->addWidget(heading);
        auto *container = new QWidget(scrollAreaWidgetContents);
        container->setFixedHeight(tileRowCount(records.size()) * kTileHeight);
        QGridLayout *grid = nullptr;
        QHBoxLayout *row = nullptr;
        // Less than one full row goes into a horizontal layout whose closing stretch keeps the
        // tiles at the left; in a grid they would be spread over the width.
        if (records.size() < kTilesPerRow) {
            row = new QHBoxLayout(container);
            row->setSpacing(4);
            row->setContentsMargins(0, 0, 0, 0);
        } else {
            grid = new QGridLayout(container);
            grid->setSpacing(4);
            grid->setContentsMargins(0, 0, 0, 0);
        }
        for (int n = 0; n < records.size(); ++n) {
            const TaskImageRecord &record = records.at(n);
            auto *tile = new TaskImageWidget(container);
            tile->setFixedSize(96, kTileHeight);
            tile->setImage(record.image);
            tile->setImageLevel(record.level);
            tile->setImageName(record.fileName);
            tile->setImagePath(record.filePath);
            // Tiles fill the grid row by row: the tile with n equal to kTilesPerRow is the first
            // of the second row, at row 1, column 0.
            if (grid)
                grid->addWidget(tile, n / kTilesPerRow, n % kTilesPerRow);
            else
                row->addWidget(tile);
        }
        if (row)
            row->addStretch();
        layout->addWidget(container);
    }
    // Takes up the spare height, so a few pictures stay at the top of the area.
    layout->addStretch();
    scrollAreaWidgetContents->setLayout(layout);
}

// Deletes at once and not through deleteLater, since showImages sets a new layout in the same
// call. Headings and tiles go first, then the containers that held the tiles.
void AccountDetailManager::clearImageArea()
{
    qDeleteAll(scrollAreaWidgetContents->findChildren<TaskDateWidget *>());
    qDeleteAll(scrollAreaWidgetContents->findChildren<TaskImageWidget *>());
    // Direct children only: each takes its own descendants along.
    qDeleteAll(scrollAreaWidgetContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    // Before the first build there is no layout, and deleting a null pointer does nothing.
    delete scrollAreaWidgetContents->layout();
}

// Brings the edited tree back into standing and writes the ledger under its existing id. If the
// tree yields no root, the former child entities are kept and the row is still written. The signal
// comes after the write, so a listener that reads the table finds the call already made.
void AccountDetailManager::onTreeChanged()
{
    StandingNode root;
    if (treeWidgetAccount->getStandingNode(root))
        standing.childEntities = {root};
    StandingDataWithSVSeries row;
    row.standingId = standing.standingId;
    row.standingJson = standingToJsonText(standing);
    TableStandingWithSVSeries::addStandingData({row});
    emit sglStandChanged();
}

// The dialog gets the ledger as edited so far, in JSON form. Unless it is accepted nothing is
// stored.
void AccountDetailManager::onAddTask()
{
    AddTaskDialog dialog;
    dialog.setModal(true);
    dialog.setStandingJson(standingToJsonText(standing));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TaskWithSVSeries task = dialog.getTask();
    TaskDataWithSVSeries row;
    row.taskId = QString::number(task.taskId);
    row.taskJson = taskToJsonText(task);
    TableTaskWithSVSeries::addTaskData({row});
}

// The tree is switched off along with the actions because onTreeChanged would alter standing
// during a request. Search and filters stay usable. The casts are needed because the elements of a
// braced list in a range loop must share one type.
void AccountDetailManager::setActionsEnabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(btnAddTask), static_cast<QWidget *>(btnDirUpload),
                            static_cast<QWidget *>(btnDirSyn), static_cast<QWidget *>(btnTempTrend),
                            static_cast<QWidget *>(treeWidgetAccount)})
        widget->setEnabled(enabled);
}

// Without a login this only asks for the login dialog and ends; the upload does not resume
// afterwards, so the user has to click again.
void AccountDetailManager::onDirUpload()
{
    QivraOss *cloud = QivraOss::instance();
    if (!cloud->isLogin()) {
        emit cloud->sigShowLoginDialog();
        return;
    }
    setBusy(true);
    const int result = cloud->addStanding(standing);
    // The message comes before the busy state ends, so a ledger given in the meantime still waits
    // while the result of this one is shown.
    showMessage(result == 0 ? "LEDGER_TASK_UPLOAD_SUCCESS_TIPS" : "LEDGER_TASK_UPLOAD_FAIL_TIPS");
    setBusy(false);
}

void AccountDetailManager::onDirSyn()
{
    askCameraAndPush();
}

void AccountDetailManager::pushStandingToDevice(QString fileUrl)
{
    setBusy(true);
    // Deleted right after the call, because otherwise each push would leave an object behind until
    // this view, its parent, is destroyed.
    auto *http = new HttpInterface(fileUrl, cameraPort(), this);
    const int result = http->setStandingList({standing});
    delete http;
    showMessage(result == 0 ? "STAND_CATALOG_SYNC_SUCCESS" : "STAND_CATALOG_SYNC_FAIL");
    setBusy(false);
}

// Looks at the tiles on display, so pictures hidden by a filter do not take part. Since each
// filter change builds new tiles, a selection does not outlive it.
void AccountDetailManager::onTempTrend()
{
    QStringList paths;
    for (TaskImageWidget *tile : scrollAreaWidgetContents->findChildren<TaskImageWidget *>()) {
        if (!tile->isSelected())
            continue;
        // A picture that cannot be opened is left out, and the list can end up empty although
        // tiles were selected.
        if (InfraredImage *image = ImageManagement::instance()->openImage(tile->getImagePath()))
            paths.append(image->getFilePath());
    }
    if (paths.isEmpty()) {
        showMessage("NO_PICTURE_SELECTED");
        return;
    }
    ImageTrendLauncher::run(paths);
}
