/*
 * Builds the panel that lists the pictures of recently imported folders and keeps their thumbnails
 * loaded only around the visible cells. An import, a folder change, a mode change or a search
 * starts a listing loader; its finish signal returns to the GUI thread, where the list is filled
 * again. Scrolling, resizing and finished listings schedule a pass that drops thumbnails out of
 * view and starts a second loader for missing ones. The thumbnail loader is stopped before a
 * listing starts, and no thumbnail run starts while a listing is under way. m_folderMap holds the
 * paths of each folder, while m_recentFolders and the combo box hold the same folders in the same
 * order.
 */
#include "UI/ImageAlgorithm/imagemanagewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAlgorithm/algorithmpictures.h"
#include "UI/ImageAlgorithm/filelistloader.h"
#include "UI/Common/mydragfilewidget.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

// Plain pointers to the widgets made in buildForm(). The struct owns none of them: each has a Qt
// parent inside the panel.
struct ImageManageWidget::Form
{
    QWidget *rightShowWidget = nullptr;
    QFrame *imgManageHeader = nullptr;
    QLabel *lbTitleImageManager = nullptr;
    QPushButton *btnLeftHide = nullptr;
    QFrame *imgManagerCenter = nullptr;
    QWidget *imgFolderManage = nullptr;
    QLabel *lbFolderIcon = nullptr;
    CustomComboBox *cbFolderName = nullptr;
    MyDragFileWidget *fileListWidget = nullptr;
    QWidget *imgManageBottom = nullptr;
    QPushButton *btnThumbnail = nullptr;
    QPushButton *btnList = nullptr;
    QLineEdit *lineEditSearch = nullptr;
};

namespace {

// List settings of a view mode: icon size, spacing, the box thumbnails are
// scaled into and the size of an entry.
struct ListModeSettings
{
    QSize iconSize;
    int spacing;
    QSize thumbnailBox;
    QSize entrySize;
};

// Both the loaders and the list take their sizes from here, so thumbnails are made for the mode
// the list is in when a loader starts.
ListModeSettings listModeSettings(QListView::ViewMode mode)
{
    if (mode == QListView::ListMode)
        return {QSize(20, 20), 0, QSize(20, 20), QSize(20, 20)};
    return {QSize(120, 110), 6, QSize(118, 90), QSize(120, 110)};
}

template <typename T> T *withName(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QHBoxLayout *rowLayout(QWidget *parent, const char *name, int spacing, const QMargins &margins)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

// Auto-exclusive buttons exclude each other only under a common parent, so both mode buttons must
// be created with the same one.
QPushButton *modeButton(QWidget *parent, const char *name)
{
    auto *button = withName(new QPushButton(parent), name);
    button->setFixedSize(22, 22);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    return button;
}

// Width the header leaves its title: the panel less the left margin and the hide button.
constexpr int kTitleWidth = 300 - 10 - 22;

} // namespace

ImageManageWidget::ImageManageWidget(QWidget *parent) : QWidget(parent)
{
    initAlgorithmPictures();
    // The registry of open images lives on the thread that first asks for it;
    // ask here, so the loader threads never make it theirs.
    ImageManagement::instance();
    buildForm();

    // setChecked() does not emit clicked(), so the matching icon mode is set on the list by hand
    // in the lines below.
    m_form->btnThumbnail->setChecked(true);
    MyDragFileWidget *list = m_form->fileListWidget;
    list->setViewMode(QListView::IconMode);
    const ListModeSettings icons = listModeSettings(QListView::IconMode);
    list->setIconSize(icons.iconSize);
    list->setSpacing(icons.spacing);
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFocusPolicy(Qt::NoFocus);

    m_searchButton = withName(new QPushButton(this), "btnSearch");
    m_searchButton->setCursor(Qt::ArrowCursor);
    m_searchButton->setMaximumSize(18, 18);
    setButtonTip(m_searchButton, "PUBLIC_SEARCH");
    // The layout is installed on the line edit itself: the stretch pushes the button to its right
    // end, and adding the button moves it from the panel into the line edit.
    auto *searchLayout = rowLayout(m_form->lineEditSearch, "searchLayout", 0, QMargins());
    searchLayout->addStretch();
    searchLayout->addWidget(m_searchButton);
    m_searchButton->setStyleSheet(
        ConfigInfo::getVersionType() == ConfigInfo::SardelEdition
            ? QStringLiteral("QPushButton{border-image: url(:/image_sardel/manager/bot_search_n.png);}")
            : QStringLiteral("QPushButton{border-image: url(:/image/manager/bot_search_n.png);}"));
    m_form->rightShowWidget->show();
    m_warningBox = new CustomWarningBox(this);
    updateWidgetsText();

    qRegisterMetaType<QVector<int>>("QVector<int>");
    // A queued signal copies its arguments through the meta type system, so the type must be
    // registered before a loader reports for the first time.
    qRegisterMetaType<updateFileType>("updateFileType");
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ImageManageWidget::updateWidgetsText);
    connect(m_form->btnLeftHide, &QPushButton::clicked, this, [this] { emit sigWidgetHide(); });
    connect(m_searchButton, &QPushButton::clicked, this, &ImageManageWidget::onSearchButtonClicked);
    connect(m_form->btnThumbnail, &QPushButton::clicked, this, &ImageManageWidget::onThumbnailButtonClicked);
    connect(m_form->btnList, &QPushButton::clicked, this, &ImageManageWidget::onListButtonClicked);
    connectFolderChange();
    // Queued: the loader emits it from its own thread.
    connect(this, &ImageManageWidget::sigUpdateFileThreadFinished, this,
            &ImageManageWidget::onUpdateFileThreadFinished);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageManageWidget::scheduleVisibleThumbnails);
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageManageWidget::scheduleVisibleThumbnails);
    // Resizing or first showing the list can reveal cells without moving a scroll bar;
    // eventFilter() catches these cases.
    list->viewport()->installEventFilter(this);
}

ImageManageWidget::~ImageManageWidget()
{
    // Waits for running loaders; their results and notifications are dropped.
    m_thumbnailLoader.reset();
    // Both loaders hold callbacks that capture this, so they have to end before the form and the
    // panel go.
    m_loader.reset();
    closeLoadBox();
    // Frees only the struct of pointers; the widgets are deleted as children by the QWidget
    // destructor.
    delete m_form;
}

void ImageManageWidget::buildForm()
{
    m_form = new Form;
    Form &f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageManageWidget"));
    resize(314, 500);
    auto *outer = rowLayout(this, "horizontalLayout_3", 0, QMargins());

    f.rightShowWidget = withName(new QWidget(this), "rightShowWidget");
    f.rightShowWidget->setFixedWidth(300);
    auto *column = new QVBoxLayout(f.rightShowWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    f.imgManageHeader = withName(new QFrame(f.rightShowWidget), "imgManageHeader");
    f.imgManageHeader->setFixedHeight(24);
    auto *header = rowLayout(f.imgManageHeader, "horizontalLayout", 0, QMargins(10, 0, 0, 0));
    f.lbTitleImageManager = withName(new QLabel(f.imgManageHeader), "lbTitleImageManager");
    header->addWidget(f.lbTitleImageManager);
    header->addItem(new QSpacerItem(147, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.btnLeftHide = withName(new QPushButton(f.imgManageHeader), "btnLeftHide");
    f.btnLeftHide->setFixedSize(22, 22);
    setHideTip(f.btnLeftHide);
    header->addWidget(f.btnLeftHide);
    column->addWidget(f.imgManageHeader);

    f.imgManagerCenter = withName(new QFrame(f.rightShowWidget), "imgManagerCenter");
    auto *center = new QVBoxLayout(f.imgManagerCenter);
    center->setObjectName(QStringLiteral("verticalLayout_3"));
    center->setSpacing(6);
    center->setContentsMargins(0, 6, 0, 0);

    f.imgFolderManage = withName(new QWidget(f.imgManagerCenter), "imgFolderManage");
    f.imgFolderManage->setFixedHeight(24);
    auto *folderRow = rowLayout(f.imgFolderManage, "horizontalLayout_4", 6, QMargins(10, 0, 10, 0));
    f.lbFolderIcon = withName(new QLabel(f.imgFolderManage), "lbFolderIcon");
    f.lbFolderIcon->setFixedSize(12, 10);
    f.lbFolderIcon->setAlignment(Qt::AlignCenter);
    folderRow->addWidget(f.lbFolderIcon);
    f.cbFolderName = withName(new CustomComboBox(f.imgFolderManage), "cbFolderName");
    folderRow->addWidget(f.cbFolderName);
    center->addWidget(f.imgFolderManage);

    f.fileListWidget = withName(new MyDragFileWidget(f.imgManagerCenter), "fileListWidget");
    f.fileListWidget->setPictureSource([this](const QString &path) {
        // The thumbnail loader would hold the file open: it stops and starts again later.
        if (m_thumbnailLoader) {
            stopThumbnailLoader();
            // This only posts a pass to the event loop, so the read below is over before a new
            // loader can open files.
            scheduleVisibleThumbnails();
        }
        QImage picture;
        if (!FileListLoader::loadPicture(path, picture))
            return QPixmap();
        return QPixmap::fromImage(std::move(picture));
    });
    center->addWidget(f.fileListWidget);

    f.imgManageBottom = withName(new QWidget(f.imgManagerCenter), "imgManageBottom");
    f.imgManageBottom->setFixedHeight(24);
    auto *bottom = rowLayout(f.imgManageBottom, "horizontalLayout_2", 10, QMargins(10, 0, 2, 0));
    f.btnThumbnail = modeButton(f.imgManageBottom, "btnThumbnail");
    f.btnList = modeButton(f.imgManageBottom, "btnList");
    bottom->addWidget(f.btnThumbnail);
    bottom->addWidget(f.btnList);
    bottom->addItem(new QSpacerItem(78, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.lineEditSearch = withName(new QLineEdit(f.imgManageBottom), "lineEditSearch");
    f.lineEditSearch->setFixedWidth(130);
    bottom->addWidget(f.lineEditSearch);
    center->addWidget(f.imgManageBottom);
    column->addWidget(f.imgManagerCenter);

    outer->addWidget(f.rightShowWidget);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Runs once from the constructor and again on each language change. The title is cut to the 268
// pixels of kTitleWidth, and the tool tip carries it in full.
void ImageManageWidget::updateWidgetsText()
{
    const QString title = Translator::getText("IMAGE_ALGORITHM_RECENT_FILE_INPUT");
    m_form->lbTitleImageManager->setText(
        CommonFunction::getElidedText(m_form->lbTitleImageManager->font(), title, kTitleWidth));
    m_form->lbTitleImageManager->setToolTip(title);
    m_form->btnThumbnail->setToolTip(Translator::getText("FILE_MANAGER_SHOW_THUMB"));
    m_form->btnList->setToolTip(Translator::getText("FILE_MANAGER_SHOW_LIST"));
}

// Takes a text key, not a finished text. If the box is already open it only gets the new text,
// because running it again would nest a second modal loop in the first.
void ImageManageWidget::showWarning(const char *textId)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(QString::fromLatin1(textId));
    if (!m_warningBox->isVisible())
        m_warningBox->exec();
}

// The connection is kept so that code changing the combo box can cut it for a moment. Otherwise
// each such change would run onFolderChanged() and start a listing nobody asked for. Each
// disconnectFolderChange() needs a connectFolderChange() after it, or choosing a folder stops
// working.
void ImageManageWidget::connectFolderChange()
{
    m_folderConnection = connect(m_form->cbFolderName, &QComboBox::currentTextChanged, this,
                                 &ImageManageWidget::onFolderChanged);
}

void ImageManageWidget::disconnectFolderChange()
{
    disconnect(m_folderConnection);
}

// The folder of the first path stands for the whole import. A new folder loads just the given
// paths; a known one loads its stored paths and the new ones together, since the listing replaces
// what the list shows. A folder already at kMaxFolderFiles is refused even if the paths are in it.
void ImageManageWidget::importFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const QString folder = FileListLoader::folderOf(paths.first());
    if (folder.isEmpty())
        return;
    if (paths.size() > kMaxImportFiles) {
        showWarning("IMAGE_ALGORITHM_FILE_INPUT_ERROR1");
        return;
    }
    QStringList working = paths;
    const int known = m_recentFolders.indexOf(folder);
    if (known >= 0) {
        // This is a copy: m_folderMap changes only in showPictures(), once it is known which files
        // loaded.
        working = m_folderMap.value(folder);
        if (working.size() >= kMaxFolderFiles) {
            showWarning("IMAGE_ALGORITHM_FILE_INPUT_ERROR2");
            return;
        }
        mergeFileList(working, paths);
    } else if (m_form->cbFolderName->count() >= kMaxRecentFolders) {
        // The oldest folder goes before anything is read, also when nothing loads.
        removeRecentFolder(0);
    }
    startUpdateFileThread(ImportFiles, working);
    m_form->lineEditSearch->clear();
}

// Appends in the given order, skips paths already there and stops without a message at
// kMaxFolderFiles. With room for two more, the first two new paths go in and the rest are left
// out.
void ImageManageWidget::mergeFileList(QStringList &folderList, const QStringList &paths) const
{
    for (const QString &path : paths) {
        if (folderList.size() >= kMaxFolderFiles)
            break;
        if (!folderList.contains(path))
            folderList.append(path);
    }
}

// The same index must fit m_recentFolders and the combo box, so both lose their entry together
// with the stored paths. An index out of range changes nothing. The signal is cut because removing
// the current entry makes the combo box select another.
void ImageManageWidget::removeRecentFolder(int index)
{
    if (index < 0 || index >= m_recentFolders.size())
        return;
    disconnectFolderChange();
    m_folderMap.remove(m_recentFolders.at(index));
    m_recentFolders.removeAt(index);
    m_form->cbFolderName->removeItem(index);
    connectFolderChange();
}

// New folders go to the end, which keeps the oldest at index 0, where importFiles() removes it. A
// known folder keeps its place and is only selected. The signal stays cut because the pictures of
// this folder are already in the list.
void ImageManageWidget::addRecentFolder(const QString &folder)
{
    disconnectFolderChange();
    CustomComboBox *combo = m_form->cbFolderName;
    if (!m_recentFolders.contains(folder)) {
        m_recentFolders.append(folder);
        combo->addItem(QIcon(), folder);
    }
    combo->setCurrentText(folder);
    combo->setToolTip(combo->currentText());
    m_currentFolder = folder;
    connectFolderChange();
}

void ImageManageWidget::startUpdateFileThread(updateFileType type, const QStringList &paths)
{
    // Both loaders open pictures through the registry, which refuses a picture open elsewhere:
    // never two at a time.
    stopThumbnailLoader();
    if (m_loader) {
        // A listing started while another runs replaces it; the old result is dropped.
        m_loader.reset();
        // The replaced loader's finish signal may still be waiting in the event queue, ahead of
        // the new one's, so it is counted and skipped on arrival. After two replacements the count
        // is 2: the first two finishes bring it back to 0 and the third is used. This relies on
        // each loader reporting exactly once.
        ++m_staleFinishes;
        closeLoadBox();
    }
    m_loadBox = new CustomLoadBox(this);
    m_loadBox->startLoading();
    const QSize box = listModeSettings(m_form->fileListWidget->viewMode()).thumbnailBox;
    // The callback runs on the loader's thread, so it touches no widget and only emits the signal.
    // The size and cell count are read here, on the GUI thread, before the loader starts.
    m_loader = std::make_unique<FileListLoader>(
        paths, box,
        [this, type](bool loaded, const QString &folder) { emit sigUpdateFileThreadFinished(type, loaded, folder); },
        cellsOnScreen());
}

// Estimates how many entries fit the viewport, with two spare rows for those cut off at the top
// and bottom. In icon mode a cell is 120 + 2 * 6 = 132 by 110 + 2 * 6 = 122, so a viewport of 300
// by 400 gives 2 columns and 3 + 2 rows, which is 10. List mode has one column of cells 20 high:
// 20 + 2 = 22.
int ImageManageWidget::cellsOnScreen() const
{
    const MyDragFileWidget *list = m_form->fileListWidget;
    const ListModeSettings settings = listModeSettings(list->viewMode());
    const QSize view = list->viewport()->size().expandedTo(QSize(1, 1));
    const int cellWidth = settings.entrySize.width() + 2 * settings.spacing;
    const int cellHeight = settings.entrySize.height() + 2 * settings.spacing;
    const int columns = list->viewMode() == QListView::IconMode ? qMax(1, view.width() / cellWidth) : 1;
    const int rows = view.height() / cellHeight + 2;
    return columns * rows;
}

// Only looks at the event and passes it on, so the viewport still handles its own resize and show.
bool ImageManageWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->fileListWidget->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        scheduleVisibleThumbnails();
    return QWidget::eventFilter(watched, event);
}

// Many requests, such as those of one scroll movement, melt into a single pass once control is
// back in the event loop. The pass clears the flag first, so a request made during it leads to
// another pass.
void ImageManageWidget::scheduleVisibleThumbnails()
{
    if (m_thumbnailsScheduled)
        return;
    m_thumbnailsScheduled = true;
    QTimer::singleShot(0, this, &ImageManageWidget::updateVisibleThumbnails);
}

// Raising the run number makes a notification already queued by the stopped loader stale: if run 5
// is stopped the number becomes 6, and takeThumbnails(5) returns at once.
void ImageManageWidget::stopThumbnailLoader()
{
    if (!m_thumbnailLoader)
        return;
    m_thumbnailLoader.reset();
    ++m_thumbnailRun;
}

// Cells off screen drop their thumbnails; those on screen without one get it from a loader.
void ImageManageWidget::updateVisibleThumbnails()
{
    m_thumbnailsScheduled = false;
    // A listing under way builds the list afresh and looks again when it is done.
    if (m_loader)
        return;
    // A run under way looks again when it is done.
    if (m_thumbnailLoader)
        return;
    MyDragFileWidget *list = m_form->fileListWidget;
    const QRect view = list->viewport()->rect();
    QStringList wanted;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const bool onScreen = !item->isHidden() && list->visualItemRect(item).intersects(view);
        // The thumbnail role, not the icon, tells whether a cell has its picture; the two are set
        // and cleared together.
        const bool held = !item->data(MyDragFileWidget::ThumbnailRole).value<QPixmap>().isNull();
        if (onScreen && !held) {
            // Files that failed before are not asked for again. Each finished run schedules
            // another pass, so an unreadable file on screen would otherwise keep loaders starting
            // without end.
            if (!m_thumbnailsFailed.contains(item->data(MyDragFileWidget::PathRole).toString()))
                wanted.append(item->data(MyDragFileWidget::PathRole).toString());
        } else if (!onScreen && held) {
            item->setIcon(QIcon());
            item->setData(MyDragFileWidget::ThumbnailRole, QPixmap());
        }
    }
    if (wanted.isEmpty())
        return;
    // The callback keeps this number, which ties its notification to this loader and no later one.
    const quint64 run = ++m_thumbnailRun;
    m_thumbnailPaths = wanted;
    const QSize box = listModeSettings(list->viewMode()).thumbnailBox;
    // The result is handed to the GUI thread by a queued call, because takeThumbnails() changes
    // the list and destroys the loader, and destroying it waits for its thread.
    m_thumbnailLoader = std::make_unique<FileListLoader>(wanted, box, [this, run](bool, const QString &) {
        QMetaObject::invokeMethod(this, [this, run] { takeThumbnails(run); }, Qt::QueuedConnection);
    });
}

// Gives the finished thumbnails to their cells. They are matched by path, not by row, since a
// search may have cleared the list while the loader ran; pictures without a cell are then dropped.
void ImageManageWidget::takeThumbnails(quint64 run)
{
    if (run != m_thumbnailRun || !m_thumbnailLoader)
        return;
    QVector<LoadedPicture> pictures = m_thumbnailLoader->takePictures();
    m_thumbnailLoader.reset();
    MyDragFileWidget *list = m_form->fileListWidget;
    QHash<QString, QListWidgetItem *> items;
    for (int row = 0; row < list->count(); ++row)
        items.insert(list->item(row)->data(MyDragFileWidget::PathRole).toString(), list->item(row));
    const QSize expected = listModeSettings(list->viewMode()).thumbnailBox;
    // Starts with all requested paths and loses each one that was delivered, so what remains are
    // the files that could not be read. They stay marked until the next listing clears the set.
    QSet<QString> unread(m_thumbnailPaths.begin(), m_thumbnailPaths.end());
    for (LoadedPicture &picture : pictures) {
        unread.remove(picture.path);
        QListWidgetItem *item = items.value(picture.path);
        // A picture of a list in the other mode is of the wrong size: the next pass makes it again.
        if (!item || picture.thumbnail.isNull() || picture.thumbnail.width() > expected.width()
            || picture.thumbnail.height() > expected.height())
            continue;
        const QPixmap thumbnail = QPixmap::fromImage(std::move(picture.thumbnail));
        item->setIcon(QIcon(thumbnail));
        item->setData(MyDragFileWidget::ThumbnailRole, thumbnail);
    }
    // A file that no longer reads keeps its empty cell; cells scrolled meanwhile are looked at again.
    m_thumbnailsFailed.unite(unread);
    scheduleVisibleThumbnails();
}

// Can be called with no box open, and clearing the pointer makes a second call do nothing.
// deleteLater() leaves the deletion to the event loop, in case the box still has events to handle.
void ImageManageWidget::closeLoadBox()
{
    if (!m_loadBox)
        return;
    m_loadBox->onCloseTimeOut();
    m_loadBox->deleteLater();
    m_loadBox = nullptr;
}

// Ends a listing on the GUI thread: stale finishes are dropped, then the pictures are shown and
// the load box closes. A refresh stops there whatever its result. An import that worked adds and
// selects its folder, after showPictures() has stored the paths.
void ImageManageWidget::onUpdateFileThreadFinished(updateFileType type, bool result, QString folderPath)
{
    if (m_staleFinishes > 0) {
        --m_staleFinishes;
        return;
    }
    if (m_loader) {
        QVector<LoadedPicture> pictures = m_loader->takePictures();
        m_loader.reset();
        showPictures(std::move(pictures), type, folderPath);
    }
    closeLoadBox();
    if (type == RefreshFiles)
        return;
    if (result) {
        addRecentFolder(folderPath);
        return;
    }
    // The failed import has already emptied the list, so the folder shown before is listed again.
    // If that folder was removed to make room for the import, onFolderChanged() finds it gone and
    // does nothing.
    if (!m_currentFolder.isEmpty())
        onFolderChanged(m_currentFolder);
    showWarning("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR");
}

void ImageManageWidget::showPictures(QVector<LoadedPicture> pictures, updateFileType type,
                                     const QString &folder)
{
    m_form->fileListWidget->clear();
    m_thumbnailsFailed.clear();
    // Only an import writes these paths back. A refresh must not, because it may hold just the
    // matches of a search and would cut the folder down to them. If 5 stored and 3 new files are
    // read and one fails, the folder keeps 7; if none loads, the stored list stays as it was.
    QStringList loaded;
    for (LoadedPicture &picture : pictures) {
        if (addFileItem(picture))
            loaded.append(picture.path);
    }
    // Files that failed to load leave the folder.
    if (type == ImportFiles && !loaded.isEmpty())
        m_folderMap.insert(folder, loaded);
    scheduleVisibleThumbnails();
}

bool ImageManageWidget::addFileItem(LoadedPicture &picture)
{
    // The thumbnail moves into the pixmap: no copy on the GUI thread. The entry keeps no
    // full-size picture; a drag reads it from the file. An entry beyond the screen has no
    // thumbnail until it comes into view.
    const QSize entry = listModeSettings(m_form->fileListWidget->viewMode()).entrySize;
    // Must be read before the move below empties the image. It separates an entry whose thumbnail
    // comes later, which is added, from one whose image could not become a pixmap, which is
    // refused.
    const bool later = picture.thumbnail.isNull();
    const QPixmap thumbnail = QPixmap::fromImage(std::move(picture.thumbnail));
    if (thumbnail.isNull() && !later)
        return false;
    m_form->fileListWidget->addImageItem(picture.path, thumbnail, QPixmap(), entry);
    return true;
}

// Called by the combo box and directly after a failed import. A folder missing from the recent
// list or the map is ignored. m_currentFolder changes as soon as the listing starts, without
// waiting for its result.
void ImageManageWidget::onFolderChanged(QString path)
{
    if (m_recentFolders.isEmpty() || m_folderMap.isEmpty() || !m_recentFolders.contains(path))
        return;
    m_form->cbFolderName->setToolTip(m_form->cbFolderName->currentText());
    if (m_folderMap.contains(path)) {
        startUpdateFileThread(RefreshFiles, m_folderMap.value(path));
        m_currentFolder = path;
    }
}

void ImageManageWidget::onThumbnailButtonClicked()
{
    setListMode(QListView::IconMode);
}

void ImageManageWidget::onListButtonClicked()
{
    setListMode(QListView::ListMode);
}

// Choosing the mode already shown does nothing, which saves a reload. The view mode has to be set
// before the listing starts, since the loader's thumbnail size is taken from it. The entries are
// rebuilt because their sizes belong to the old mode, and the whole folder is listed, even if a
// search had narrowed it.
void ImageManageWidget::setListMode(QListView::ViewMode mode)
{
    MyDragFileWidget *list = m_form->fileListWidget;
    if (list->viewMode() == mode)
        return;
    const ListModeSettings settings = listModeSettings(mode);
    list->setViewMode(mode);
    list->setIconSize(settings.iconSize);
    list->setSpacing(settings.spacing);
    if (m_folderMap.isEmpty())
        return;
    const QStringList paths = m_folderMap.value(m_form->cbFolderName->currentText());
    if (!paths.isEmpty())
        startUpdateFileThread(RefreshFiles, paths);
}

// Filters the stored paths of the chosen folder, not the entries shown, so a second search does
// not narrow the first. Only the file name counts, and case matters: "Gel" finds "Gel01.jpg" but
// not "gel02.jpg". An empty text lists the whole folder again; without a match no loader is
// started.
void ImageManageWidget::onSearchButtonClicked()
{
    if (m_folderMap.isEmpty())
        return;
    const QStringList paths = m_folderMap.value(m_form->cbFolderName->currentText());
    if (paths.isEmpty())
        return;
    m_form->fileListWidget->clear();
    const QString text = m_form->lineEditSearch->text();
    if (text.isEmpty()) {
        startUpdateFileThread(RefreshFiles, paths);
        return;
    }
    QStringList matches;
    for (const QString &path : paths) {
        if (QFileInfo(path).fileName().contains(text, Qt::CaseSensitive))
            matches.append(path);
    }
    if (!matches.isEmpty())
        startUpdateFileThread(RefreshFiles, matches);
}
