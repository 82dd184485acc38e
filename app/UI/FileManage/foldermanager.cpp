/*
 * Shows the imported root folders and their subfolders as a tree, with m_folderPaths holding the
 * root paths in the order of the top-level items and the folder table as their stored copy. Items
 * carry only a folder name, so getItemPath rebuilds the disk path from an item's ancestors and the
 * root path at the same index. A new root from an import goes through addRootFolder, created and
 * renamed folders go through startEdit and end in onItemChanged, and removals end in
 * deleteCurrentFolder. Code that fills the tree blocks its signals, because itemChanged means a
 * finished edit while m_isEditing is set.
 */
#include "UI/FileManage/foldermanager.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Net/httpinterface.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablefolderpath.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/fileopener.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/filemanagerpagepictures.h"
#include "UI/FileManage/cloudfilemanagerdialog.h"
#include "UI/FileManage/ftpimportdlg.h"
#include "UI/FileManage/ledgerdlg.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The selectors are the object names given in buildForm, so a name changed there loses its style
// or picture here. The pictures come from the resource that the constructor registers first.
const char *const kFolderStyle = R"(
#FolderFrame { background-color: rgba(38, 38, 38, 1); border: none; }
#FolderTitle { background-color: rgba(23, 23, 23, 1); border: none; }
#attributeTitleText { color: rgba(220, 220, 220, 1); }
#FolderTreeWidget { background-color: rgba(38, 38, 38, 1); color: rgba(220, 220, 220, 1); border: none; }
#Frame { background-color: rgba(23, 23, 23, 1); border: none; }
#btnFolderSwitch { border: none; image: url(:/image/manager/page/fold.png); }
#OpenFolderButton { border: none; image: url(:/image/manager/page/folder_open.png); }
#AddFolderButton { border: none; image: url(:/image/manager/page/folder_new.png); }
#AddSubFolderButton { border: none; image: url(:/image/manager/page/folder_new_sub.png); }
#RenameFolderButton { border: none; image: url(:/image/manager/page/folder_rename.png); }
#DeleteFolderButton { border: none; image: url(:/image/manager/page/folder_delete.png); }
#Frame QPushButton:hover, #btnFolderSwitch:hover { background-color: rgba(0, 118, 255, 0.5); }
)";

// Compares plain text, without resolving links or "..". The closing "/" is what keeps siblings
// apart: "/data/ab" starts with "/data/a" but not with "/data/a/". A folder that already ends in
// "/", such as the file system root, gets no second one.
bool sameOrBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

// The order matters: the pictures must be registered before the style sheet names them, the
// widgets must exist before they are filled, and the signals are connected last so that the first
// filling reaches no slot.
FolderManager::FolderManager(QWidget *parent)
    : QWidget(parent)
{
    initFileManagerPagePictures();
    buildForm();
    initWidgets();
    initConnections();
}

FolderManager::~FolderManager() = default;

void FolderManager::buildForm()
{
    setObjectName(QStringLiteral("FolderManager"));
    setWindowTitle(QStringLiteral("Form"));
    resize(279, 533);
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    m_folderFrame = new QFrame(this);
    m_folderFrame->setObjectName(QStringLiteral("FolderFrame"));
    auto *frameLayout = new QVBoxLayout(m_folderFrame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(1, 1, 1, 1);

    m_titleFrame = new QFrame(m_folderFrame);
    m_titleFrame->setObjectName(QStringLiteral("FolderTitle"));
    m_titleFrame->setFixedHeight(24);
    m_titleFrame->setFrameShape(QFrame::StyledPanel);
    m_titleFrame->setFrameShadow(QFrame::Raised);
    auto *titleLayout = new QHBoxLayout(m_titleFrame);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(9, 0, 0, 0);
    m_title = new QLabel(m_titleFrame);
    m_title->setObjectName(QStringLiteral("attributeTitleText"));
    titleLayout->addWidget(m_title);
    titleLayout->addStretch();
    m_switch = new QPushButton(m_titleFrame);
    m_switch->setObjectName(QStringLiteral("btnFolderSwitch"));
    m_switch->setFixedSize(22, 22);
    setHideTip(m_switch);
    titleLayout->addWidget(m_switch);
    frameLayout->addWidget(m_titleFrame);

    m_tree = new QTreeWidget(m_folderFrame);
    m_tree->setObjectName(QStringLiteral("FolderTreeWidget"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabels({QString()});
    m_tree->setHeaderHidden(true);
    frameLayout->addWidget(m_tree);

    auto *bottom = new QFrame(m_folderFrame);
    bottom->setObjectName(QStringLiteral("Frame"));
    bottom->setMaximumHeight(22);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout"));
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(9, 1, 9, 1);
    bottomLayout->addStretch();
    // Pairs the address of each button member with its object name, so the loop can create the
    // button and store it in the member. The list order is the order on the bar.
    const QList<QPair<QPushButton **, const char *>> buttons {{&m_open, "OpenFolderButton"},
                                                              {&m_add, "AddFolderButton"},
                                                              {&m_addSub, "AddSubFolderButton"},
                                                              {&m_rename, "RenameFolderButton"},
                                                              {&m_delete, "DeleteFolderButton"}};
    for (const auto &button : buttons) {
        *button.first = new QPushButton(bottom);
        (*button.first)->setObjectName(QLatin1String(button.second));
        (*button.first)->setFixedSize(20, 20);
        bottomLayout->addWidget(*button.first);
    }
    frameLayout->addWidget(bottom);
    root->addWidget(m_folderFrame);
    setStyleSheet(QLatin1String(kFolderStyle));
}

// Restores the roots from the folder table, builds the tree from them and reads the setting that
// decides whether removing a folder also deletes it from disk.
void FolderManager::initWidgets()
{
    setAcceptDrops(true);
    for (const FolderPathData &row : tablefolderpath::getFolderPaths()) {
        // A row whose folder is gone is deleted from the table. A repeated row for an existing
        // folder is left in the table but not listed twice.
        if (QDir(row.folder_path).exists() && !m_folderPaths.contains(row.folder_path))
            m_folderPaths.append(row.folder_path);
        else if (!QDir(row.folder_path).exists())
            tablefolderpath::deleteFolderPath(row.folder_path);
    }
    refreshFolderTree();
    // The hidden header still governs the column width. Sizing it to the contents, with no
    // stretching, lets the tree scroll sideways to deep or long names instead of cutting them off.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    // Only the starting value; onUpdateDeleteFileLinkLocal keeps it current afterwards.
    m_deleteFileLinkLocal =
        TableCommonSetting().getSetting(QStringLiteral("file_delete_link")).setting_value.toBool();
    updateWidgetsText();
}

void FolderManager::initConnections()
{
    connect(m_tree, &QTreeWidget::itemClicked, this, &FolderManager::onItemClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &FolderManager::onItemChanged);
    connect(m_switch, &QPushButton::clicked, this, &FolderManager::onFolderSwitchClicked);
    connect(m_open, &QPushButton::clicked, this, &FolderManager::onOpenFolderButtonClicked);
    connect(m_add, &QPushButton::clicked, this, &FolderManager::onAddFolderButtonClicked);
    connect(m_addSub, &QPushButton::clicked, this, &FolderManager::onAddSubFolderButtonClicked);
    connect(m_rename, &QPushButton::clicked, this, &FolderManager::onRenameFolderButtonClicked);
    connect(m_delete, &QPushButton::clicked, this, &FolderManager::onDeleteFolderButtonClicked);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &FolderManager::updateWidgetsText);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateDeleteFileLinkLocal, this,
            &FolderManager::onUpdateDeleteFileLinkLocal);
}

void FolderManager::updateWidgetsText()
{
    m_title->setText(uiText(QStringLiteral("FILE_MANAGER_FOLDER_MANAGER")));
    m_open->setToolTip(uiText(QStringLiteral("FILE_MANAGER_OPEN_FOLDER")));
    m_add->setToolTip(uiText(QStringLiteral("FILE_MANAGER_NEW_FOLDER")));
    m_addSub->setToolTip(uiText(QStringLiteral("FILE_MANAGER_NEW_SUB_FOLDER")));
    m_rename->setToolTip(uiText(QStringLiteral("FILE_MANAGER_RENAME_FOLDER")));
    m_delete->setToolTip(uiText(QStringLiteral("FILE_MANAGER_DELETE_FOLDER")));
}

// Picks the folder icon by edition. addFolderItem uses it for subfolders as well as for roots.
QString FolderManager::rootIconPath() const
{
    return ConfigInfo::getVersionType() == ConfigInfo::SardelEdition
        ? QStringLiteral(":/image_sardel/manager/file.png")
        : QStringLiteral(":/image/manager/file.png");
}

// Gives the last non-empty part of a path: "/data/pics" and "/data/pics/" both give "pics". "/"
// has no such part and is returned as it is, which getItemPath relies on when it joins names below
// that root.
QString FolderManager::segmentText(const QString &path)
{
    if (path == QLatin1String("/"))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    if (!parts.last().isEmpty())
        return parts.last();
    for (int i = parts.size() - 1; i >= 0; --i) {
        if (!parts.at(i).isEmpty())
            return parts.at(i);
    }
    return path;
}

// Rebuilds the whole tree from disk. The old items are destroyed, so pointers to them become
// invalid, and neither the selection nor the expanded state is carried over.
void FolderManager::refreshFolderTree()
{
    const bool blocked = m_tree->blockSignals(true);
    m_tree->clear();
    QStringList kept;
    for (const QString &root : m_folderPaths) {
        // A missing root is dropped from the list together with its item, which keeps list index
        // and top-level index equal. Its table row stays until initWidgets runs again.
        if (!QDir(root).exists())
            continue;
        kept.append(root);
        // The item limit counts per root, so a large root does not use up the share of the next
        // one.
        m_itemCount = 0;
        addFolderItem(root, nullptr);
    }
    m_folderPaths = kept;
    m_tree->blockSignals(blocked);
}

// Adds the folder and then, depth first, everything below it. The caller sets m_itemCount to 0
// before each root.
void FolderManager::addFolderItem(const QString &path, QTreeWidgetItem *parentItem)
{
    // Stops at MaxItemsPerRoot items, counting the root. Dirs also lists links to folders, so a
    // link pointing to one of its own parents would lead round in circles; the limit ends that
    // recursion too.
    if (m_itemCount > MaxItemsPerRoot - 1)
        return;
    auto *item = new QTreeWidgetItem;
    item->setIcon(0, QIcon(rootIconPath()));
    item->setText(0, segmentText(path));
    if (parentItem)
        parentItem->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    ++m_itemCount;
    // Hidden folders are left out, as QDir::Hidden is not requested.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
        addFolderItem(entry.absoluteFilePath(), item);
}

// Works out the disk path and the path to display, either of which may be null if not wanted. The
// item must not be null. With root "/data/pics" and the items pics, 2024, a, the display path is
// "pics/2024/a" and the full path is "/data/" plus that.
void FolderManager::getItemPath(QTreeWidgetItem *item, QString *fullPath, QString *displayPath) const
{
    QStringList texts;
    QTreeWidgetItem *root = item;
    for (QTreeWidgetItem *i = item; i; i = i->parent()) {
        texts.prepend(i->text(0));
        root = i;
    }
    // Depends on m_folderPaths and the top-level items having the same order.
    const QString rootPath = m_folderPaths.value(m_tree->indexOfTopLevelItem(root));
    const QStringList below = texts.mid(1);
    const QString rootText = texts.first();
    QString display = rootText;
    // A root shown as "/" already brings the separator, so "usr" below it is displayed as "/usr"
    // and not "//usr".
    if (!below.isEmpty())
        display += (rootText.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + below.join(QLatin1Char('/'));
    QString full;
    if (rootPath.endsWith(QLatin1Char('/'))) {
        // "/" and other roots given with a closing "/": the root path itself, then the folders below.
        full = below.isEmpty() ? rootPath : rootPath + below.join(QLatin1Char('/'));
    } else {
        // The root's last segment comes from the item's text, not from the stored path. After an
        // edit of root "/data/a" to "b" this therefore gives "/data/b", which is how onItemChanged
        // learns the new path.
        full = rootPath.left(rootPath.lastIndexOf(QLatin1Char('/')) + 1) + display;
    }
    if (fullPath)
        *fullPath = full;
    if (displayPath)
        *displayPath = display;
}

// Adds an existing folder as a root to the list, the table and the tree. A path already listed, or
// one beyond MaxRoots, is ignored without a message.
void FolderManager::addRootFolder(const QString &path)
{
    if (m_folderPaths.size() >= MaxRoots || m_folderPaths.contains(path))
        return;
    m_folderPaths.append(path);
    tablefolderpath::addFolderPath(path);
    if (!QDir(path).exists()) {
        // Takes back both entries made above, so a path that is not a folder leaves no trace.
        m_folderPaths.removeLast();
        tablefolderpath::deleteFolderPath(path);
        return;
    }
    ConfigInfo *config = ConfigInfo::instance();
    // The signal goes out only for the first root ever added; the stored flag is set right after
    // it, so later imports skip this block.
    if (config->getFirstSetup() == 0) {
        emit sigFirstSetup();
        config->setFirstSetup(1);
    }
    m_itemCount = 0;
    // The new item goes to the end, matching the append to m_folderPaths above.
    const bool blocked = m_tree->blockSignals(true);
    addFolderItem(path, nullptr);
    m_tree->blockSignals(blocked);
    m_tree->expandAll();
}

// Creates a folder under a free name and returns the name alone, or an empty string on failure. If
// "New" and "New(1)" are taken, the result is "New(2)". The parent must exist, because mkdir
// creates just the last segment.
QString FolderManager::createNewFolder(const QString &parentPath)
{
    const QString base = uiText(QStringLiteral("FILE_MANAGER_NEW_FOLDER"));
    for (int n = 0; n < 10000; ++n) {
        const QString name = n == 0 ? base : base + QStringLiteral("(%1)").arg(n);
        const QString path = parentPath + QLatin1Char('/') + name;
        // exists() follows links and is false for a link whose target is gone, yet such a link
        // still occupies the name; isSymLink catches it.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        // A failed mkdir ends the search at once, since a missing parent or missing rights would
        // fail for the next number as well.
        return QDir().mkdir(path) ? name : QString();
    }
    return QString();
}

// Opens the editor on an item whose old path the caller has put in m_editPath.
void FolderManager::startEdit(QTreeWidgetItem *item)
{
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_tree->setCurrentItem(item);
    m_tree->editItem(item, 0);
    // Set last, because setFlags above emits itemChanged itself. The callers clear the flag
    // beforehand, so onItemChanged ignores that signal and waits for the real edit.
    m_isEditing = true;
}

void FolderManager::showFolderWarning()
{
    CustomWarningBox box(this);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setText(QStringLiteral("FOLDER_MANAGER_TIPS"));
    box.exec();
}

void FolderManager::onAddFolderButtonClicked()
{
    m_isEditing = false;
    const QString data = CommonFunction::getAppDataPath();
    if (data.isEmpty())
        return;
    // New roots are created in the application's data folder, and this parent has to be there
    // before createNewFolder can work in it.
    const QString parent = data + QStringLiteral("/folder");
    CommonFunction::createDirectory(parent);
    const QString name = createNewFolder(parent);
    if (name.isEmpty())
        return;
    const bool blocked = m_tree->blockSignals(true);
    auto *item = new QTreeWidgetItem;
    item->setIcon(0, QIcon(rootIconPath()));
    item->setText(0, name);
    m_tree->addTopLevelItem(item);
    m_tree->blockSignals(blocked);
    // Marks the folder's present path, from which onItemChanged renames it if the user types
    // another name. The folder already exists on disk at this point.
    m_editPath = parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
    m_folderPaths.append(m_editPath);
    // Kept also when the user keeps the offered name.
    tablefolderpath::addFolderPath(m_editPath);
    startEdit(item);
}

void FolderManager::onAddSubFolderButtonClicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current) {
        showFolderWarning();
        return;
    }
    // Unlike a new root, a subfolder is not entered in m_folderPaths or the table; the tree finds
    // it on disk at the next rebuild.
    m_isEditing = false;
    QString parent;
    getItemPath(current, &parent, nullptr);
    const QString name = createNewFolder(parent);
    if (name.isEmpty())
        return;
    const bool blocked = m_tree->blockSignals(true);
    auto *item = new QTreeWidgetItem;
    item->setIcon(0, QIcon(QStringLiteral(":/image/manager/file.png")));
    item->setText(0, name);
    current->addChild(item);
    // Opened so that the new item is visible when its editor appears.
    current->setExpanded(true);
    m_tree->blockSignals(blocked);
    m_editPath = parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
    startEdit(item);
}

void FolderManager::onRenameFolderButtonClicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current) {
        showFolderWarning();
        return;
    }
    m_isEditing = false;
    getItemPath(current, &m_editPath, nullptr);
    startEdit(current);
}

void FolderManager::onItemChanged(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!m_isEditing)
        return;
    // Cleared before anything else, because putting the old name back with setText emits
    // itemChanged again and would otherwise enter this slot as a second edit.
    m_isEditing = false;
    const QString oldName = segmentText(m_editPath);
    const QString newName = item->text(0);
    QString newPath;
    getItemPath(item, &newPath, nullptr);
    // An unchanged name needs no work, as the folder already exists under it.
    if (newPath == m_editPath)
        return;
    // A name is one segment: no separators, no "." or "..".
    const bool plainName = !newName.isEmpty() && !newName.contains(QLatin1Char('/'))
        && !newName.contains(QLatin1Char('\\')) && newName != QLatin1String(".") && newName != QLatin1String("..");
    // Refuses a name that is not plain or is already taken, even by a link without a target, and
    // shows the old name again.
    if (!plainName || QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()) {
        item->setText(0, oldName);
        if (m_folderPaths.contains(m_editPath)) {
            tablefolderpath::deleteFolderPath(m_editPath);
            tablefolderpath::addFolderPath(m_editPath);
        }
        return;
    }
    // The disk comes first: image paths, roots and table rows change only after the rename has
    // succeeded.
    if (!QDir().rename(m_editPath, newPath)) {
        item->setText(0, oldName);
        return;
    }
    // Open images inside the folder follow it.
    const QString oldPrefix = m_editPath + QLatin1Char('/');
    const QMap<QString, InfraredImage *> images = ImageManagement::instance()->getImageMap();
    for (InfraredImage *image : images) {
        // The old prefix ends in "/", so renaming "/data/a" leaves "/data/ab/x.jpg" alone, while
        // "/data/a/x.jpg" becomes "/data/b" plus "/x.jpg".
        const QString path = image->getFilePath();
        if (path.startsWith(oldPrefix))
            image->setFilePath(newPath + path.mid(m_editPath.size()));
    }
    // Roots at the folder or inside it follow as well.
    for (QString &root : m_folderPaths) {
        if (!sameOrBelow(root, m_editPath))
            continue;
        // For the renamed root itself the remainder is empty and the result is newPath; a root at
        // "/data/a/sub" becomes "/data/b/sub". Writing through the reference keeps its place in
        // the list.
        const QString moved = newPath + root.mid(m_editPath.size());
        tablefolderpath::deleteFolderPath(root);
        tablefolderpath::addFolderPath(moved);
        root = moved;
    }
    // The tree is rebuilt once the edited item is left alone.
    QTimer::singleShot(0, this, &FolderManager::refreshFolderTree);
}

// Tells whether deleting the path would take the file system root, the home folder or the
// application's data folder with it. Being inside one of them is no obstacle: with home at
// "/home/u", "/home" is protected and "/home/u/pics" is not.
bool FolderManager::isProtectedFolder(const QString &path)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QStringList guarded {QStringLiteral("/"), QDir::homePath(), CommonFunction::getAppDataPath()};
    // Walks a copy, since the loop appends the link-free form of each entry to the list it would
    // otherwise be iterating over.
    for (const QString &g : QStringList(guarded)) {
        const QString real = QFileInfo(g).canonicalFilePath();
        if (!real.isEmpty())
            guarded.append(real);
    }
    for (const QString &g : guarded) {
        if (g.isEmpty())
            continue;
        const QString clean = QDir::cleanPath(g);
        // Checks the path as written and with its links resolved, so a link that leads to a
        // guarded folder counts as well. The resolved form is empty for a path that does not exist
        // and is then skipped.
        for (const QString &candidate : {target, canonical}) {
            // The arguments are deliberately this way round: the guarded folder is looked for at
            // or below the candidate.
            if (!candidate.isEmpty() && sameOrBelow(clean, candidate))
                return true;
        }
    }
    return false;
}

void FolderManager::onDeleteFolderButtonClicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current) {
        showFolderWarning();
        return;
    }
    // Without the link to the disk only the tree entry goes, so no question is asked.
    if (!m_deleteFileLinkLocal) {
        deleteCurrentFolder();
        return;
    }
    QString path;
    getItemPath(current, &path, nullptr);
    if (isProtectedFolder(path)) {
        CustomWarningBox box(this);
        box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box.setTextArg(QStringLiteral("FOLDER_MANAGER_DELETE_REFUSED"), QDir::toNativeSeparators(path));
        box.exec();
        return;
    }
    CustomTipsBox box(this);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setTextArg(QStringLiteral("FOLDER_MANAGER_DELETE_PATH_TIPS"), QDir::toNativeSeparators(path));
    connect(&box, &CustomTipsBox::sglSelectConfirm, this, &FolderManager::deleteCurrentFolder);
    box.exec();
    // Runs after confirming and after cancelling. It reads the disk again, so a subfolder that
    // could not be deleted reappears.
    refreshFolderTree();
}

// Removes the current item, its open images and, when linked, its folder on disk. It is called
// directly or by the confirm signal of the question box, so it looks up the current item itself.
void FolderManager::deleteCurrentFolder()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    QString path;
    // Read while the item is still in the tree, since the path depends on its ancestors.
    getItemPath(item, &path, nullptr);
    if (m_deleteFileLinkLocal && QFileInfo(path).isDir() && !isProtectedFolder(path)) {
        // The trash where the system has one; for good otherwise.
        if (!QFile::moveToTrash(path))
            QDir(path).removeRecursively();
    }
    // Done in both modes: images below the folder are dropped even when the files stay on disk.
    ImageManagement::instance()->removeImagesUnderPath(path);
    const int k = m_tree->indexOfTopLevelItem(item);
    if (k >= 0) {
        // The table row is deleted by the listed path, so this has to come before removeAt shifts
        // the indexes.
        tablefolderpath::deleteFolderPath(m_folderPaths.value(k));
        m_folderPaths.removeAt(k);
        // takeTopLevelItem hands over ownership, as removeChild does below, so the item must be
        // deleted here; its children go with it.
        delete m_tree->takeTopLevelItem(k);
    } else if (QTreeWidgetItem *parent = item->parent()) {
        parent->removeChild(item);
        delete item;
    }
    emit sigClearFileInfo();
    emit sigClearImageInfo();
}

void FolderManager::onOpenFolderButtonClicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current) {
        showFolderWarning();
        return;
    }
    QString path;
    getItemPath(current, &path, nullptr);
    // The folder may have disappeared since the tree was built; then nothing is opened.
    if (QDir(path).exists())
        openWithDesktop(this, path);
}

// Announces the clicked folder with its disk path and its display path, after asking for the
// previous image's information to be cleared.
void FolderManager::onItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    QString full;
    QString display;
    getItemPath(item, &full, &display);
    emit sigClearImageInfo();
    emit sigItemClicked(full, display);
}

void FolderManager::onFolderSwitchClicked()
{
    emit sigFolderHideButtonClicked();
}

void FolderManager::onUpdateDeleteFileLinkLocal(bool isLinked)
{
    m_deleteFileLinkLocal = isLinked;
}

void FolderManager::onInputDirButtonClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, uiText(QStringLiteral("PUBLIC_MODULE_APP_OPEN")), QString(), QFileDialog::ShowDirsOnly);
    // The path is empty when the user cancels the selection.
    if (!folder.isEmpty())
        addRootFolder(folder);
}

void FolderManager::onSpaceInputButtonClicked()
{
    SelectConnectType dialog(this);
    // The address arrives as the argument of openFtpImport; the result of exec() is not used.
    connect(&dialog, &SelectConnectType::sglSelectConfirm, this, &FolderManager::openFtpImport);
    dialog.exec();
}

// An import dialog downloads into the folder selected in the tree; with none selected, the
// folder it chose becomes a new root of the tree.
template <typename ImportDialog>
void FolderManager::runImportDialog(ImportDialog &dialog)
{
    // Works with any dialog that has setLocalFolder, localFolder and exec. A selected folder
    // already belongs to the tree, so this branch adds no root.
    if (QTreeWidgetItem *current = m_tree->currentItem()) {
        QString path;
        getItemPath(current, &path, nullptr);
        dialog.setLocalFolder(path);
        dialog.exec();
        return;
    }
    dialog.exec();
    // A folder chosen in the dialog is enough, whatever exec() returned; addRootFolder sorts out
    // duplicates and missing folders.
    if (!dialog.localFolder().isEmpty())
        addRootFolder(dialog.localFolder());
}

void FolderManager::openFtpImport(const QString &address)
{
    // The address is checked before the import dialog is created with it.
    if (!HttpInterface::isValidHost(address)) {
        CustomWarningBox box(this);
        box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box.setText(QStringLiteral("VIDEO_ANALYSE_INVALID_ADDRESS"));
        box.exec();
        return;
    }
    FtpImportDlg dialog(address, this);
    runImportDialog(dialog);
}

void FolderManager::onCloudImport()
{
    QivraOss *cloud = QivraOss::instance();
    // Without a login this call only requests the login dialog and ends; the import has to be
    // started again afterwards.
    if (!cloud->isLogin()) {
        emit cloud->sigShowLoginDialog();
        return;
    }
    CloudFileManagerDialog dialog(this);
    runImportDialog(dialog);
}

void FolderManager::onTaskButtonClicked()
{
    SelectConnectType dialog(this);
    connect(&dialog, &SelectConnectType::sglSelectConfirm, this, &FolderManager::openLedger);
    dialog.exec();
}

// Opens the ledger for the confirmed address and leaves the tree as it is.
void FolderManager::openLedger(const QString &address)
{
    LedgerDlg dialog(address, this);
    dialog.exec();
}

void FolderManager::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted here without a look at its contents; dropEvent decides what is used.
    event->acceptProposedAction();
}

void FolderManager::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    // Only the first dropped entry counts. A URL that is not a local file gives an empty path, and
    // that is ignored like a dropped plain file.
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty() && QFileInfo(path).isDir())
        addRootFolder(path);
}
