/*
 * Lists the pictures of the current folder in a side panel, as thumbnails or as plain rows. A
 * folder change, a search or a new sort order starts the searcher; its result is copied to
 * m_files, and refreshFileItems fills the list from there. Rows are added at once, while
 * thumbnails are made on a worker thread and come back through a queued signal. Each thumbnail
 * refresh has its own number and cancel flag, so a batch whose number is not the latest is
 * ignored. The busy state is raised before the work starts and ends when the list is filled.
 */
#include "UI/ReportEdit/reportfilemanager.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/imagelistsearch.h"
#include "UI/Common/mydragfilewidget.h"
#include "UI/ReportEdit/reporttoolicons.h"

#include <QHBoxLayout>
#include <QImageIOHandler>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {

// A little above ThumbWidth, so createThumbnail only has to shrink the picture in its last step,
// which keeps it sharp.
constexpr int kReadWidth = 120;

// A picture read at (about) the given width: large JPEGs are decoded scaled
// down, never at full size. Null when it cannot be read.
QImage readScaled(const QString &path, int width, QImageIOHandler::Transformations *transformation = nullptr)
{
    QImageReader reader(path);
    // The format is taken from the file's content, so a misleading extension does not stop the
    // read.
    reader.setDecideFormatFromContent(true);
    // The orientation is only reported here. QImageReader does not apply it unless auto-transform
    // is switched on, so the caller has to turn the image.
    if (transformation)
        *transformation = reader.transformation();
    const QSize size = reader.size();
    // Decoding goes to twice the target width and the smooth scaling below does the rest. For
    // width 120, a 4000 x 3000 picture is decoded at 240 x 180 and ends at 120 x 90. A picture up
    // to 240 wide is decoded as it is. The lower bound of 1 matters for very flat pictures: 10000
    // x 10 would otherwise get a height of 0.
    if (size.isValid() && size.width() > width * 2)
        reader.setScaledSize(QSize(width * 2, qMax(1, size.height() * width * 2 / size.width())));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

} // namespace

ReportFileManager::ReportFileManager(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<ReportThumbnailBatch>();
    // Builds the child widgets that updateWidgetsText and the connections below use, so it has to
    // come first.
    buildForm();
    m_searcher = new ImageListSearch(this);
    m_loadBox = new CustomLoadBox(this);
    updateWidgetsText();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportFileManager::updateWidgetsText);
    connect(m_hideButton, &QPushButton::clicked, this, &ReportFileManager::sigWidgetHide);
    connect(m_searchButton, &QPushButton::clicked, this, &ReportFileManager::onSearchButtonClicked);
    connect(m_thumbButton, &QPushButton::clicked, this, &ReportFileManager::onThumbnailButtonClicked);
    connect(m_listButton, &QPushButton::clicked, this, &ReportFileManager::onListButtonClicked);
    connect(m_searcher, &ImageListSearch::sigSearchFinished, this, &ReportFileManager::onSearchFinished);
    // The signal is emitted on the worker thread. The queued connection moves onSendItem to the
    // panel's own thread, where widgets and pixmaps may be touched.
    connect(this, &ReportFileManager::sigSendItem, this, &ReportFileManager::onSendItem, Qt::QueuedConnection);
}

ReportFileManager::~ReportFileManager()
{
    // The worker goes first: it must not deliver to a panel that is going.
    stopThumbnailWorker();
    m_loadBox->onCloseTimeOut();
}

void ReportFileManager::buildForm()
{
    setObjectName(QStringLiteral("ReportFileManager"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("rightShowWidget"));
    column->setFixedWidth(300);
    outer->addWidget(column);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(column);
    header->setObjectName(QStringLiteral("imgManageHeader"));
    header->setFixedHeight(24);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(10, 0, 0, 0);
    m_title = new QLabel(header);
    m_title->setObjectName(QStringLiteral("lbTitleImageManager"));
    m_hideButton = new QPushButton(header);
    m_hideButton->setObjectName(QStringLiteral("btnLeftHide"));
    m_hideButton->setFixedSize(22, 22);
    setHideTip(m_hideButton);
    headerLayout->addWidget(m_title, 1);
    headerLayout->addWidget(m_hideButton);
    layout->addWidget(header);

    auto *center = new QWidget(column);
    center->setObjectName(QStringLiteral("imgManagerCenter"));
    auto *centerLayout = new QVBoxLayout(center);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    centerLayout->setSpacing(0);
    auto *folder = new QWidget(center);
    folder->setObjectName(QStringLiteral("imgFolderManage"));
    folder->setFixedHeight(24);
    auto *folderLayout = new QHBoxLayout(folder);
    folderLayout->setContentsMargins(10, 0, 0, 0);
    m_folderIcon = new QLabel(folder);
    m_folderIcon->setObjectName(QStringLiteral("lbFolderIcon"));
    m_folderIcon->setFixedSize(12, 10);
    m_folderIcon->hide();
    m_folderName = new QLabel(folder);
    m_folderName->setObjectName(QStringLiteral("lbFolderName"));
    folderLayout->addWidget(m_folderIcon);
    folderLayout->addWidget(m_folderName, 1);
    centerLayout->addWidget(folder);
    m_list = new MyDragFileWidget(center);
    m_list->setObjectName(QStringLiteral("fileListWidget"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(120, 110));
    m_list->setSpacing(6);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    centerLayout->addWidget(m_list, 1);
    layout->addWidget(center, 1);

    auto *bottom = new QWidget(column);
    bottom->setObjectName(QStringLiteral("imgManageBottom"));
    bottom->setFixedHeight(24);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 0, 4, 0);
    m_thumbButton = new QPushButton(bottom);
    m_thumbButton->setObjectName(QStringLiteral("btnThumbnail"));
    m_listButton = new QPushButton(bottom);
    m_listButton->setObjectName(QStringLiteral("btnList"));
    for (QPushButton *b : {m_thumbButton, m_listButton}) {
        b->setFixedSize(22, 22);
        b->setCheckable(true);
    }
    m_thumbButton->setIcon(ReportToolIcons::icon(ReportToolIcons::Thumbnails));
    m_listButton->setIcon(ReportToolIcons::icon(ReportToolIcons::List));
    m_hideButton->setIcon(ReportToolIcons::icon(ReportToolIcons::FoldLeft));
    m_thumbButton->setChecked(true);
    m_searchEdit = new QLineEdit(bottom);
    m_searchEdit->setObjectName(QStringLiteral("SearchEdit"));
    bottomLayout->addWidget(m_thumbButton);
    bottomLayout->addWidget(m_listButton);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(m_searchEdit, 4);
    bottomLayout->addStretch(1);
    layout->addWidget(bottom);

    // The button is a child of the line edit and sits at its right end through a layout inside the
    // edit. The arrow cursor set below keeps it from showing the edit's text cursor.
    m_searchButton = new QPushButton(m_searchEdit);
    m_searchButton->setObjectName(QStringLiteral("btnSearch"));
    m_searchButton->setMaximumSize(18, 18);
    setButtonTip(m_searchButton, "PUBLIC_SEARCH");
    m_searchButton->setCursor(Qt::ArrowCursor);
    m_searchButton->setStyleSheet(ConfigInfo::getVersionType() == 8
                                      ? QStringLiteral("border-image: url(:/image_sardel/manager/bot_search_n.png);")
                                      : QStringLiteral("border-image: url(:/image/manager/bot_search_n.png);"));
    auto *editLayout = new QHBoxLayout(m_searchEdit);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addStretch(1);
    editLayout->addWidget(m_searchButton);
    column->show();
}

void ReportFileManager::updateWidgetsText()
{
    m_title->setText(Translator::getText("IMAGE_ALGORITHM_RECENT_FILE_INPUT"));
    m_thumbButton->setToolTip(Translator::getText("FILE_MANAGER_SHOW_THUMB"));
    m_listButton->setToolTip(Translator::getText("FILE_MANAGER_SHOW_LIST"));
}

// Whoever calls this with true must lead to refreshFileItems or onSendItem, which end the busy
// state once the list is filled.
void ReportFileManager::setBusy(bool busy)
{
    m_busy = busy;
    if (busy)
        m_loadBox->startLoading();
    else
        m_loadBox->onCloseTimeOut();
}

// The folder label is refreshed on each call, but a search starts only when the manager's list
// version has changed. m_hasListVersion makes the first call search even if that version equals
// the initial 0.
void ReportFileManager::onUpdateImageItem()
{
    ImageListManager *manager = ImageListManager::instance();
    m_folderPath = manager->folderPath();
    m_folderName->setText(m_folderPath);
    m_folderName->setToolTip(m_folderPath);
    const int version = manager->listVersion();
    if (m_hasListVersion && version == m_listVersion)
        return;
    m_hasListVersion = true;
    m_listVersion = version;
    setBusy(true);
    startSearch();
}

void ReportFileManager::startSearch()
{
    m_searcher->startSearch(m_sortMode, m_searchEdit->text());
}

void ReportFileManager::onSearchButtonClicked()
{
    setBusy(true);
    startSearch();
}

void ReportFileManager::onFileSortIndexChanged(int index)
{
    // A sort index outside 0 to 5, or one chosen while the list is empty, is dropped and not
    // remembered; m_sortMode keeps its old value.
    if (m_list->count() == 0 || index < 0 || index > 5)
        return;
    m_sortMode = index;
    setBusy(true);
    startSearch();
}

void ReportFileManager::onSearchFinished()
{
    m_files = m_searcher->fileList();
    refreshFileItems();
}

// The flag is raised before joining. The worker tests it between pictures, so the wait lasts about
// one thumbnail; joining first would wait for a whole batch of up to 80. The worker's function
// holds a plain pointer to this panel, so it must have ended before the panel does.
void ReportFileManager::stopThumbnailWorker()
{
    if (m_cancel)
        m_cancel->store(true);
    m_workers.joinAll();
}

void ReportFileManager::refreshFileItems()
{
    m_list->clear();
    if (!m_thumbnailMode) {
        for (int i = 0; i < m_files.size() && i < MaxListRows; ++i)
            m_list->addImageItem(m_files.at(i).file_path, QPixmap(), QPixmap(), QSize(20, 20));
        setBusy(false);
        emit sigItemsShown();
        return;
    }
    // A newer refresh replaces the running worker; its result is dropped.
    if (m_cancel)
        m_cancel->store(true);
    // Each refresh gets a new flag. Setting the old one back to false would let the superseded
    // worker go on. The worker holds its own shared pointer, so its flag outlives the replacement
    // of m_cancel.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const quint64 refresh = ++m_refresh;
    // The worker gets its own list, so m_files can change on the GUI thread while thumbnails are
    // being made.
    const QList<FileSort> files = m_files.mid(0, MaxThumbnails);
    const int count = MaxThumbnails;
    std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    m_workers.start([this, files, count, refresh, cancel]() {
        ReportThumbnailBatch batch;
        batch.refresh = refresh;
        for (int i = 0; i < count && i < files.size(); ++i) {
            if (cancel->load())
                return;
            batch.images.append(createThumbnail(files.at(i).file_path, files.at(i).vis_path));
        }
        // A cancel can still arrive just after this test, which is why the batch also carries its
        // refresh number for onSendItem to compare.
        if (!cancel->load())
            emit sigSendItem(QVariant::fromValue(batch), 0, count);
    });
}

void ReportFileManager::onSendItem(QVariant var, int begin, int num)
{
    const ReportThumbnailBatch batch = var.value<ReportThumbnailBatch>();
    if (batch.refresh != m_refresh)
        return;
    // num is the upper limit of the batch, not its size: with 3 files, begin 0 and num 80, the
    // loop stops after index 2. A file without an image in the batch still gets an item, with an
    // empty icon.
    for (int i = begin; i < begin + num && i < m_files.size(); ++i) {
        const int at = i - begin;
        const QPixmap icon = at < batch.images.size() ? QPixmap::fromImage(batch.images.at(at)) : QPixmap();
        m_list->addImageItem(m_files.at(i).file_path, icon, QPixmap(), QSize(120, 110));
    }
    setBusy(false);
    emit sigItemsShown();
}

void ReportFileManager::onListButtonClicked()
{
    setBusy(true);
    // Must be set before refreshFileItems, which chooses between rows and thumbnails by it. The
    // files already found are shown again without a new search.
    m_thumbnailMode = false;
    m_list->setViewMode(QListView::ListMode);
    m_list->setIconSize(QSize(20, 20));
    m_list->setSpacing(0);
    refreshFileItems();
    m_thumbButton->setChecked(false);
    m_listButton->setChecked(true);
}

void ReportFileManager::onThumbnailButtonClicked()
{
    setBusy(true);
    m_thumbnailMode = true;
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(120, 110));
    m_list->setSpacing(10);
    refreshFileItems();
    m_thumbButton->setIcon(ReportToolIcons::icon(ReportToolIcons::Thumbnails));
    m_listButton->setIcon(ReportToolIcons::icon(ReportToolIcons::List));
    m_hideButton->setIcon(ReportToolIcons::icon(ReportToolIcons::FoldLeft));
    // Both buttons are set explicitly because a click toggles a checkable button by itself;
    // clicking the active view again would otherwise leave neither checked.
    m_thumbButton->setChecked(true);
    m_listButton->setChecked(false);
}

// Works with QImage alone and touches no member, so it can run on the worker thread. It returns a
// full-size canvas in every case; an unreadable picture leaves it transparent, and the companion
// is then not read.
QImage ReportFileManager::createThumbnail(const QString &path, const QString &companionPath)
{
    QImage picture;
    if (!path.isEmpty())
        picture = readScaled(path, kReadWidth);
    if (!picture.isNull() && !companionPath.isEmpty()) {
        QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
        QImage companion = readScaled(companionPath, picture.width(), &transformation);
        if (!companion.isNull()) {
            // Undoes the stored orientation for plain rotations. Mirrored orientations keep an
            // angle of 0 and are drawn as stored.
            int angle = 0;
            if (transformation == QImageIOHandler::TransformationRotate270)
                angle = -90;
            else if (transformation == QImageIOHandler::TransformationRotate90)
                angle = 90;
            else if (transformation == QImageIOHandler::TransformationRotate180)
                angle = 180;
            if (angle != 0)
                companion = companion.transformed(QTransform().rotate(angle));
            // A quarter turn swaps the sides, so the width is matched again: a 120 x 90 companion
            // becomes 90 x 120 and then 120 x 160.
            companion = companion.scaledToWidth(picture.width(), Qt::SmoothTransformation);
            // QPainter cannot draw on indexed images, so the picture is converted before the
            // companion is painted on it.
            picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&picture);
            // The companion covers the lower right quarter: on a 120 x 90 picture it starts at
            // (60, 45) and is 60 wide. Whatever reaches below the picture is cut off.
            painter.drawImage(QPoint(picture.width() / 2, picture.height() / 2),
                              companion.scaledToWidth(qMax(1, picture.width() / 2), Qt::SmoothTransformation));
        }
    }
    QImage thumbnail(ThumbWidth, ThumbHeight, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    if (!picture.isNull()) {
        // Landscape pictures are fitted by width, others by height, then centred across and
        // aligned to the top. A 120 x 240 picture becomes 45 x 90 and starts at x = (118 - 45) / 2
        // = 36.
        const QImage scaled = picture.width() > picture.height()
            ? picture.scaledToWidth(ThumbWidth, Qt::SmoothTransformation)
            : picture.scaledToHeight(ThumbHeight, Qt::SmoothTransformation);
        QPainter painter(&thumbnail);
        painter.drawImage(QPoint((ThumbWidth - scaled.width()) / 2, 0), scaled);
    }
    return thumbnail;
}
