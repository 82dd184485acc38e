// The file list's view: the form, the folder scan and the search, paging,
// thumbnails, selection and clicks.

#include "UI/FileManage/filemanager.h"
#include "UI/FileManage/filemanager_p.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/filemanagepictures.h"
#include "UI/Common/filenaming.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/imagelistsearch.h"
#include "UI/FileManage/imagelistwidget.h"
#include "UI/FileManage/thumbnailrenderer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>

namespace {

// Runs during static initialisation, so the batch type is known by name before a view is built;
// the int exists only to carry the call.
const int s_registered = [] {
    qRegisterMetaType<ThumbnailBatch>("ThumbnailBatch");
    return 0;
}();

const QSize kThumbnailIcon(120, 120);
// 30 higher than the icon, which leaves room for the file name below it.
const QSize kThumbnailRow(120, 150);
const QSize kListIcon(20, 20);

} // namespace

FileManager::FileManager(QWidget *parent) : QWidget(parent)
{
    Q_UNUSED(s_registered)
    initUiResources();
    initFileManagePictures();
    // The order matters: initWidgets() fills the form made here, and initConnections() connects
    // the search button and the search object that initWidgets() creates.
    initForm();
    initWidgets();
    initConnections();
}

FileManager::~FileManager()
{
    // Workers first: none may deliver to a view that is going.
    ++m_refreshGeneration;
    // The thumbnail workers run on this object, so they must end before its members go. The new
    // generation number makes loadThumbnails() return at its next check, so the wait is about one
    // picture long, not a whole page.
    m_thumbnailThreads.joinAll();
    // Deleted by hand although it is a child of this widget: the base class would delete it only
    // after the members of this class are gone.
    delete m_search;
    m_search = nullptr;
    stopVoiceNote();
    delete m_form;
}

QImage FileManager::createThumbnail(const FileSort &record)
{
    return ThumbnailRenderer::createThumbnail(record);
}

void FileManager::initWidgets()
{
    ImageListWidget *list = m_form->fileListWidget;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(kThumbnailIcon);
    list->setSpacing(20);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_form->label->setText(uiText(QStringLiteral("FILE_MANAGER_LABEL")).arg(0).arg(0));

    m_searchButton = new QPushButton(this);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    // The layout sits on the line edit itself, so the button lies inside the field, pushed to the
    // right edge by the stretch.
    auto *searchLayout = new QHBoxLayout(m_form->searchEdit);
    searchLayout->addStretch();
    searchLayout->addWidget(m_searchButton);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    // Without its own cursor the button would show the text cursor of the line edit around it.
    m_searchButton->setCursor(Qt::ArrowCursor);
    m_searchButton->setMaximumSize(18, 18);
    // Room for a file name of about 24 characters beside the magnifier, which the text
    // never runs under.
    m_form->searchEdit->setTextMargins(0, 0, 20, 0);
    // Applies the style sheet's font now; otherwise the width below would be measured with the
    // default font.
    m_form->searchEdit->ensurePolished();
    // 20 is the text margin set above and 8 is spare. With an average character 6 wide this gives
    // 24 * 6 + 28 = 172; the lower limit of 80 counts only for very small fonts.
    m_form->searchEdit->setFixedWidth(
        std::max(80, m_form->searchEdit->fontMetrics().averageCharWidth() * 24 + 20 + 8));
    m_searchButton->setStyleSheet(
        ConfigInfo::getVersionType() == ConfigInfo::SardelEdition
            ? QStringLiteral("border-image: url(:/image_sardel/manager/bot_search_n.png);")
            : QStringLiteral("border-image: url(:/image/manager/bot_search_n.png);"));

    m_form->thumbnailButton->setChecked(true);
    m_form->listButton->setChecked(false);

    m_search = new ImageListSearch(this);
    m_loadBox = new CustomLoadBox(this);
    // Read once here; later changes arrive through onUpdateDeleteFileLinkLocal().
    m_deleteFileLinkLocal =
        TableCommonSetting().getSetting(QStringLiteral("file_delete_link")).setting_value.toBool();

    updateWidgetsText();
    m_clickTimer = new QTimer(this);
    m_clickTimer->setObjectName(QStringLiteral("clickTimer"));
    // Single shot, so one click, or a quick run of clicks that restarts the timer, loads the image
    // once.
    m_clickTimer->setSingleShot(true);
    connect(m_clickTimer, &QTimer::timeout, this, &FileManager::onListWidgetItemSignalClicked);
}

void FileManager::initConnections()
{
    ImageListWidget *list = m_form->fileListWidget;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &FileManager::updateWidgetsText);
    connect(list, &QListWidget::itemSelectionChanged, this, &FileManager::onItemSelectionChanged);
    connect(list, &QListWidget::clicked, this, &FileManager::onListWidgetItemClicked);
    connect(list, &QListWidget::doubleClicked, this, &FileManager::onListWidgetItemDoubleClicked);
    connect(list, &ImageListWidget::sigKeyBoardDelete, this, &FileManager::onKeyBoardDelete);
    connect(m_form->thumbnailButton, &QPushButton::clicked, this, &FileManager::onThumbnailButtonClicked);
    connect(m_form->listButton, &QPushButton::clicked, this, &FileManager::onListButtonClicked);
    connect(m_searchButton, &QPushButton::clicked, this, &FileManager::onSearchButtonClicked);
    connect(m_form->searchEdit, &QLineEdit::returnPressed, this, &FileManager::onSearchButtonClicked);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateDeleteFileLinkLocal, this,
            &FileManager::onUpdateDeleteFileLinkLocal);
    // The manager is a shared instance, so a finished scan is reported here whatever folder it was
    // for; onSetFolderPathFinished() compares the paths for that reason.
    ImageListManager *manager = ImageListManager::instance();
    connect(manager, &ImageListManager::sigFinished, this, &FileManager::onSetFolderPathFinished);
    connect(manager, &ImageListManager::sigUpdateThumbImg, this, &FileManager::onImageUpdate);
    connect(m_search, &ImageListSearch::sigSearchFinished, this, &FileManager::onSearchFinished);
    // Connected to the view itself on purpose: loadThumbnails() emits from a worker thread, so Qt
    // queues the call and onSendItem() runs on the GUI thread, where widgets may be touched.
    connect(this, &FileManager::sigSendItem, this, &FileManager::onSendItem);
    connectReachedBottom();
}

void FileManager::updateWidgetsText()
{
    setCountLine();
    m_form->thumbnailButton->setToolTip(uiText(QStringLiteral("FILE_MANAGER_SHOW_THUMB")));
    m_form->listButton->setToolTip(uiText(QStringLiteral("FILE_MANAGER_SHOW_LIST")));
}

void FileManager::setCountLine()
{
    // Keeps late selection changes and language changes from writing counts into a line that
    // onClearFileInfo() has emptied.
    if (m_countLineCleared)
        return; // stays empty until the next refresh
    m_form->label->setText(uiText(QStringLiteral("FILE_MANAGER_LABEL"))
                               .arg(m_fileList.size())
                               .arg(m_form->fileListWidget->selectedItems().size()));
}

void FileManager::startBusy()
{
    m_loadBox->startLoading();
}

void FileManager::endBusy()
{
    m_loadBox->onCloseTimeOut();
}

bool FileManager::iconMode() const
{
    return m_form->fileListWidget->viewMode() == QListView::IconMode;
}

// Called after each filling of the list. The unique connection keeps a second call from adding a
// second one, which would append two pages for each scroll to the bottom.
void FileManager::connectReachedBottom()
{
    connect(m_form->fileListWidget, &ImageListWidget::sigReachedBottom, this, &FileManager::onReachedBottom,
            Qt::UniqueConnection);
}

// ---- Folder, search and sort ----------------------------------------------

void FileManager::onItemClicked(QString path, QString tableName)
{
    // A folder chosen during a scan is ignored, so m_folderPath keeps naming the folder being
    // scanned until onSetFolderPathFinished() lowers the flag.
    if (m_isScanning)
        return;
    m_isScanning = true;
    startBusy();
    m_folderPath = path;
    // Turns a display path such as "a/b" into "a > b"; tableName is the slot's own copy, so
    // changing it in place does not reach the sender.
    m_form->table->setText(tableName.replace(QLatin1Char('/'), QStringLiteral(" > ")));
    ImageListManager::instance()->startScan(path);
}

void FileManager::onSetFolderPathFinished()
{
    // Lowered before the path check, so that a scan whose result is dropped still lets the next
    // folder be chosen.
    m_isScanning = false;
    ImageListManager *manager = ImageListManager::instance();
    if (m_folderPath.isEmpty() || manager->folderPath() != m_folderPath) {
        // The view was cleared, or shows another folder, since this scan began.
        endBusy();
        return;
    }
    // The page puts its sort box back to its first entry, the name: the new folder is listed in
    // that order, not in the scan's (the folder's iteration order).
    m_fileList = ImageListSearch::searchAndSort(manager->fileList(), QString(), ImageListSearch::ByName);
    refreshFileList();
}

void FileManager::startSearch()
{
    // The busy box stays up past this call: it closes when the found records are shown, or in
    // onSearchFinished() when the folder was cleared meanwhile.
    startBusy();
    m_search->startSearch(m_sortMode, m_form->searchEdit->text());
}

void FileManager::onSearchButtonClicked()
{
    if (m_folderPath.isEmpty())
        return;
    startSearch();
}

void FileManager::setSortMode(int mode)
{
    m_sortMode = mode;
}

void FileManager::onSortIndexChanged(int index)
{
    // Kept even when no folder is open, so the next search uses the chosen order.
    m_sortMode = index;
    if (m_folderPath.isEmpty())
        return;
    // An index outside the known modes, such as the -1 of an empty combo box, starts no search.
    if (index >= ImageListSearch::ByName && index <= ImageListSearch::ByImportance)
        startSearch();
}

void FileManager::onSearchFinished()
{
    // The folder may have been cleared while the search ran; its result must not fill the emptied
    // view again.
    if (m_folderPath.isEmpty()) {
        endBusy();
        return;
    }
    m_fileList = m_search->fileList();
    refreshFileList();
}

// Empties the view and cuts off work under way. The raised generation drops pictures still to
// come, and the empty folder path makes onSetFolderPathFinished() and onSearchFinished() discard
// their results. A running scan is not stopped, so m_isScanning stays set until it reports.
void FileManager::onClearFileInfo()
{
    ++m_refreshGeneration;
    m_folderPath.clear();
    m_fileList.clear();
    m_nextPosition = 0;
    m_form->table->clear();
    m_form->fileListWidget->clear();
    // Emptied after the list: clearing a list with a selection reports a selection change, and
    // that writes the count line again.
    m_form->label->clear();
    m_countLineCleared = true;
    endBusy();
}

// ---- Showing the records ----------------------------------------------------

void FileManager::onThumbnailButtonClicked()
{
    ImageListWidget *list = m_form->fileListWidget;
    // Must come before refreshFileList(), which asks iconMode() whether to build thumbnails or
    // plain rows.
    list->setViewMode(QListView::IconMode);
    list->setIconSize(kThumbnailIcon);
    list->setSpacing(20);
    refreshFileList();
    m_form->thumbnailButton->setChecked(true);
    m_form->listButton->setChecked(false);
}

void FileManager::onListButtonClicked()
{
    ImageListWidget *list = m_form->fileListWidget;
    list->setViewMode(QListView::ListMode);
    list->setIconSize(kListIcon);
    list->setSpacing(0);
    refreshFileList();
    m_form->thumbnailButton->setChecked(false);
    m_form->listButton->setChecked(true);
}

// Shows m_fileList from its start. In list mode the first rows are built right here; in icon mode
// a worker makes the pictures and onSendItem() finishes the job, including the count line, the
// paging and the busy box.
void FileManager::refreshFileList()
{
    ImageListWidget *list = m_form->fileListWidget;
    // While the worker runs, the old rows are still shown but m_fileList is already the new one; a
    // scroll to the bottom would append new records to old rows.
    disconnect(list, &ImageListWidget::sigReachedBottom, this, &FileManager::onReachedBottom);
    // From here on, workers and queued batches with a smaller number are stale.
    const quint64 generation = ++m_refreshGeneration;
    if (iconMode()) {
        // The rows shown stay until the worker's pictures arrive.
        const QList<FileSort> records = m_fileList.mid(0, FirstThumbnails);
        // The lambda holds its own copy of the records, so the GUI thread may change m_fileList
        // while the worker reads. The captured this stays valid because the destructor joins the
        // workers.
        m_thumbnailThreads.start(
            [this, records, generation] { loadThumbnails(records, 0, FirstThumbnails, generation); });
        return;
    }
    list->clear();
    int position = 0;
    for (; position < m_fileList.size() && position < FirstRows; ++position)
        appendRow(position, nullptr);
    // The first record not shown yet. With 250 records this is 100, and onReachedBottom() moves it
    // to 120, 140 and so on up to 250.
    m_nextPosition = position;
    m_countLineCleared = false;
    setCountLine();
    connectReachedBottom();
    endBusy();
}

// Runs on a worker thread and touches no widget. It stops at num pictures or at the end of the
// records, whichever comes first: 30 records with num 80 give a batch of 30.
void FileManager::loadThumbnails(QList<FileSort> records, int begin, int num, quint64 generation)
{
    ThumbnailBatch batch;
    batch.generation = generation;
    for (int position = begin; position < begin + num && position < records.size(); ++position) {
        // Checked before each picture, as making one is the slow part; an outdated worker leaves
        // without emitting.
        if (m_refreshGeneration.load() != generation)
            return; // a newer refresh delivers instead
        batch.images.append(createThumbnail(records.at(position)));
    }
    emit sigSendItem(QVariant::fromValue(batch), begin, num);
}

void FileManager::onSendItem(QVariant var, int begin, int num)
{
    const ThumbnailBatch batch = var.value<ThumbnailBatch>();
    // Needed besides the check in the worker: a newer refresh can start after the batch was
    // emitted but before this queued call runs.
    if (batch.generation != m_refreshGeneration.load())
        return; // pictures of an older refresh
    // Only the first page replaces the rows shown; a batch with a later start would add to them.
    if (begin == 0)
        m_form->fileListWidget->clear();
    int position = begin;
    // The shortest of the requested count, the record list and the batch ends the loop, so neither
    // list is read past its end. Picture 0 of the batch belongs to the record at begin.
    for (; position < begin + num && position < m_fileList.size() && position - begin < batch.images.size();
         ++position)
        appendRow(position, &batch.images.at(position - begin));
    m_nextPosition = position;
    m_countLineCleared = false;
    setCountLine();
    connectReachedBottom();
    endBusy();
}

void FileManager::appendRow(int position, const QImage *thumbnail)
{
    const FileSort &record = m_fileList.at(position);
    auto *item = new QListWidgetItem;
    item->setText(record.file_name);
    item->setData(PositionRole, position);
    item->setData(PathRole, record.file_path);
    // Null in list mode, where the row then keeps its natural height and has no icon.
    if (thumbnail) {
        item->setIcon(QIcon(QPixmap::fromImage(*thumbnail)));
        item->setSizeHint(kThumbnailRow);
    }
    m_form->fileListWidget->addItem(item);
    item->setToolTip(record.file_path);
}

QString FileManager::pathOf(const QListWidgetItem *item)
{
    return item->data(PathRole).toString();
}

// Adds the next page on the GUI thread, thumbnails included, which is why a page is small. With
// 110 records in icon mode the position goes from 80 to 100, then to 110; after that the loop has
// nothing left to do.
void FileManager::onReachedBottom()
{
    const bool icons = iconMode();
    const int end = qMin(m_fileList.size(), m_nextPosition + PageRows);
    for (; m_nextPosition < end; ++m_nextPosition) {
        if (icons) {
            const QImage thumbnail = createThumbnail(m_fileList.at(m_nextPosition));
            appendRow(m_nextPosition, &thumbnail);
        } else {
            appendRow(m_nextPosition, nullptr);
        }
    }
}

// Builds a record from the path alone, so it does not depend on the row's place in m_fileList;
// fields not set here keep their defaults.
void FileManager::updateItemThumbnail(QListWidgetItem *item)
{
    FileSort record;
    record.file_path = pathOf(item);
    record.file_name = QFileInfo(record.file_path).fileName();
    record.vis_path = FileNaming::companionPath(record.file_path);
    item->setIcon(QIcon(QPixmap::fromImage(createThumbnail(record))));
}

void FileManager::onImageUpdate(QStringList path_list)
{
    // Rows in list mode have no pictures to renew.
    if (!iconMode())
        return;
    const QList<QListWidgetItem *> selected = m_form->fileListWidget->selectedItems();
    for (const QString &path : qAsConst(path_list)) {
        for (QListWidgetItem *item : selected) {
            if (pathOf(item) == path)
                updateItemThumbnail(item);
        }
    }
}

// ---- Selection and clicks -----------------------------------------------------

void FileManager::onItemSelectionChanged()
{
    setCountLine();
    const int selected = m_form->fileListWidget->selectedItems().size();
    // Several files switch the notes off but leave the image information shown; an empty selection
    // clears both. For exactly one file nothing is sent here, as the click handler reports its
    // notes once the image is read.
    if (selected > 1) {
        emit sigSendNotes(false, false, false);
    } else if (selected == 0) {
        emit sigClearImageInfo();
        emit sigSendNotes(false, false, false);
    }
}

void FileManager::onListWidgetItemClicked()
{
    m_clickTimer->start(ClickDelayMs);
}

// Shows the current file after the click delay: it clears the old information, reads the image
// through the registry and sends copies of its parameters and temperatures. When the file is
// missing or cannot be borrowed, the notes are switched off and no image is announced.
void FileManager::onListWidgetItemSignalClicked()
{
    m_clickTimer->stop();
    emit sigClearImageInfo();
    // A newly clicked file starts with its infrared image, so the next onThumbnailClicked()
    // switches to the companion picture.
    m_irImageShown = true;
    // Can be null, since the list may have been emptied during the delay.
    QListWidgetItem *item = m_form->fileListWidget->currentItem();
    const QString path = item ? pathOf(item) : QString();
    // A file that is gone is not put into the registry.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        emit sigSendNotes(false, false, false);
        return;
    }
    ImageManagement *registry = ImageManagement::instance();
    ImageBorrow image = registry->borrow(registry->openImage(path)->getUid(), ImageManagement::Frame);
    if (!image) {
        emit sigSendNotes(false, false, false);
        return;
    }
    const IMAGE_PARAMETERS param = image->getImageParam();
    // With several files selected the current one is still shown, but without notes, in line with
    // onItemSelectionChanged().
    if (m_form->fileListWidget->selectedItems().size() == 1) {
        const InfraredImageInfo &info = param.image_info;
        const bool place = info.has_gps != 0;
        emit sigSendNotes(true, image->getAudioDataLength() > 0, place);
        if (place)
            emit sigSendPos(info.longitude, info.latitude, info.altitude);
    } else {
        emit sigSendNotes(false, false, false);
    }
    const IMAGE_MEASURE_TEMP_PARAM temp = image->getTemperatureStatistics();
    // Given back before the signal goes out, so listeners do not run while the image is borrowed;
    // param and temp are copies and stay valid.
    image.release();
    emit sigImageItemClicked(QVariant::fromValue(param), QVariant::fromValue(temp), path);
}

// Switches between a file's infrared image and its companion. The first click after loading sends
// vis_path and lowers the flag, the second sends file_path and raises it again. A record without a
// companion sends nothing and leaves the flag alone.
void FileManager::onThumbnailClicked()
{
    QListWidgetItem *item = m_form->fileListWidget->currentItem();
    if (!item)
        return;
    const QString path = pathOf(item);
    // Looked up by path, the same key the row carries; the first match ends the search.
    for (const FileSort &record : qAsConst(m_fileList)) {
        if (record.file_path != path)
            continue;
        if (record.vis_path.isEmpty())
            return;
        emit sigThumbnailImageClicked(m_irImageShown ? record.vis_path : record.file_path);
        m_irImageShown = !m_irImageShown;
        return;
    }
}

void FileManager::onUpdateDeleteFileLinkLocal(bool isLinked)
{
    m_deleteFileLinkLocal = isLinked;
}
