/*
 * Builds the file management page: a strip of buttons on top and, below it, the folder panel, the
 * file list or the first-start panel, and the image details. The page does little work itself; it
 * wires the strip to slots of the folder and file widgets and uses their signals to enable, check,
 * show or hide its own widgets. Construction runs in a fixed order: pictures, widget tree, texts
 * and visibility, connections. Captions shrink to fit whenever the page is shown, resized or
 * relabelled. The map address is shared by the process and guarded by a mutex.
 */
#include "UI/FileManage/filemanagerpage.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/imageattribute.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/filemanager.h"
#include "UI/FileManage/filemanagerpagepictures.h"
#include "UI/FileManage/firstsetupdlg.h"
#include "UI/FileManage/foldermanager.h"
#include "UI/Common/imagelistmanager.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Guards s_mapServiceBase, which is not tied to one page object. Reads and writes go through
// mapServiceBase() and setMapServiceBase(), which take the lock.
QMutex s_mapMutex;
QString s_mapServiceBase = QStringLiteral("https://api.map.baidu.com");

// The position of an id is the index of its entry in the sort box, and that index is handed to the
// file list as the sort mode. Reordering the ids therefore changes what each entry does; index 0,
// by name, is the one a finished scan returns to.
const char *const kSortIds[] = {"FILE_MANAGER_SORT_NAME",  "FILE_MANAGER_SORT_SIZE",   "FILE_MANAGER_SORT_CTIME",
                                "FILE_MANAGER_SORT_PTIME", "FILE_MANAGER_SORT_DEVICE", "FILE_MANAGER_SORT_COLLECT"};

// The rules work by object name, so the names given in buildForm() have to match. The sheet that
// fitToolStrip() puts on single buttons sets only a font size and leaves these rules in force.
const char *const kPageStyle = R"(
#fileManagerArea { background-color: rgba(51, 51, 51, 1); }
#FirstSetupDlg { background-color: rgba(51, 51, 51, 1); border: none; }
#lab_tip { color: rgba(220, 220, 220, 1); font-size: 14px; }
#btn_import { background-color: rgba(0, 98, 214, 1); color: rgba(255, 255, 255, 1); border: none; border-radius: 2px; }
#btn_import:hover { background-color: rgba(0, 86, 190, 1); }
#btnRename { image: url(:/image/manager/page/rename.png); }
#btnTextNotes { image: url(:/image/manager/page/note_text.png); }
#btnVoiceNotes { image: url(:/image/manager/page/note_voice.png); }
#btnPosNotes { image: url(:/image/manager/page/note_pos.png); }
#functionalArea QPushButton:disabled { color: rgba(110, 110, 110, 1); }
#btnRename:disabled, #btnTextNotes:disabled, #btnVoiceNotes:disabled, #btnPosNotes:disabled { background-color: rgba(60, 60, 60, 1); }
#lab_ToolSort { image: url(:/image/manager/page/sort.png); }
#FolderShowButton { border: none; background-color: rgba(23, 23, 23, 1); image: url(:/image/manager/page/show_right.png); }
#ImageShowButton { border: none; background-color: rgba(23, 23, 23, 1); image: url(:/image/manager/page/show_left.png); }
)";

// The line that ends a group. It is a child of the group's widget and disappears with it, so a
// hidden group leaves no stray line in the strip.
QFrame *separator(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(1, 14);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    return line;
}

} // namespace

// Plain pointers into the widget tree. Qt parents own the widgets, so the destructor's delete
// frees the struct alone.
struct FileManagerPage::Form
{
    // The strip's buttons with a caption.
    QList<QPushButton *> textButtons() const;

    QFrame *functionalFrame = nullptr;
    QWidget *functionalArea = nullptr;
    QWidget *fileInputWidget = nullptr;
    QWidget *analyseWidget = nullptr;
    QWidget *exportReportWidget = nullptr;
    QWidget *renameWidget = nullptr;
    QWidget *fileNotesWidget = nullptr;
    QWidget *fileSortWidget = nullptr;
    QWidget *taskWidget = nullptr;
    QPushButton *btnInputDir = nullptr;
    QPushButton *btnCloudInput = nullptr;
    QPushButton *btnSpaceInput = nullptr;
    QPushButton *btnSmartAnalyse = nullptr;
    QPushButton *btnBatchAnalyse = nullptr;
    QPushButton *btnReport = nullptr;
    QPushButton *btnExportReport = nullptr;
    QPushButton *btnRename = nullptr;
    QPushButton *btnTextNotes = nullptr;
    QPushButton *btnVoiceNotes = nullptr;
    QPushButton *btnPosNotes = nullptr;
    QLabel *lab_ToolSort = nullptr;
    CustomComboBox *boxFileSort = nullptr;
    QPushButton *btnTask = nullptr;
    QWidget *fileManagerArea = nullptr;
    FolderManager *folderManagement = nullptr;
    QPushButton *FolderShowButton = nullptr;
    FirstSetupDlg *firstSetup = nullptr;
    FileManager *fileManagement = nullptr;
    QPushButton *ImageShowButton = nullptr;
    ImageAttribute *fileImageAttribute = nullptr;
};

QString FileManagerPage::mapServiceBase()
{
    // The lock is held until the return value has been copied, so a writer on another thread
    // cannot change the string halfway through.
    QMutexLocker lock(&s_mapMutex);
    return s_mapServiceBase;
}

void FileManagerPage::setMapServiceBase(const QString &base)
{
    QMutexLocker lock(&s_mapMutex);
    s_mapServiceBase = base;
}

// Writes an angle with at most six decimals and no trailing zeros: 31.230000 becomes 31.23,
// 120.000000 becomes 120, and 0.1234567 is rounded to 0.123457.
QString FileManagerPage::coordinateText(double degrees)
{
    // The 'f' format rules out an exponent, and QString::number() writes a point whatever the
    // locale. A decimal comma would clash with the comma that separates the two coordinates in the
    // address.
    QString text = QString::number(degrees, 'f', 6);
    // Zeros are cut only from text that has a point, so the zeros of a whole number cannot be
    // lost. Once the decimals are gone the bare point goes too.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative angle such as -0.0000001 rounds to -0.000000 and is trimmed to "-0"; the
    // sign is dropped here.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QUrl FileManagerPage::positionPageUrl(double latitude, double longitude)
{
    QUrl url(mapServiceBase());
    // setPath() and setQuery() replace whatever path and query the base had, so only its scheme,
    // host and port have an effect.
    url.setPath(QStringLiteral("/geocoder"));
    QUrlQuery query;
    // Latitude comes first: 39.9 and 116.4 give 39.9,116.4. onSendPos() receives the two the other
    // way round.
    query.addQueryItem(QStringLiteral("location"),
                       coordinateText(latitude) + QLatin1Char(',') + coordinateText(longitude));
    // Names the coordinate system of the numbers, so that the service does not have to assume one.
    query.addQueryItem(QStringLiteral("coord_type"), QStringLiteral("wgs84"));
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("html"));
    url.setQuery(query);
    return url;
}

FileManagerPage::FileManagerPage(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    initFileManagerPagePictures();
    buildForm();
    initWidgets();
    // Connections come last, because filling the sort box in initWidgets() already changes its
    // index and would otherwise call the slots during setup.
    initConnections();
}

FileManagerPage::~FileManagerPage()
{
    delete m_form;
}

void FileManagerPage::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("FileManagerPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1425, 486);
    // Before the tree is built: a style sheet set on a widget restyles all it holds.
    setStyleSheet(QLatin1String(kPageStyle));
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setSpacing(2);
    root->setContentsMargins(0, 0, 0, 0);

    f.functionalFrame = new QFrame(this);
    f.functionalFrame->setObjectName(QStringLiteral("functionalFrame"));
    f.functionalFrame->setFrameShape(QFrame::StyledPanel);
    f.functionalFrame->setFrameShadow(QFrame::Raised);
    f.functionalFrame->setFixedHeight(34);
    auto *frameLayout = new QHBoxLayout(f.functionalFrame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    f.functionalArea = new QWidget(f.functionalFrame);
    f.functionalArea->setObjectName(QStringLiteral("functionalArea"));
    auto *area = new QHBoxLayout(f.functionalArea);
    area->setObjectName(QStringLiteral("horizontalLayout_7"));
    area->setSpacing(0);
    area->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(f.functionalArea);

    // Appends a group to the strip and returns its row layout for the buttons. Each group is a
    // widget of its own, so it can be hidden as a whole by edition, and toolStripWidth() can leave
    // it out of the sum.
    auto group = [&](QWidget **widget, const char *name, const char *layoutName) {
        *widget = new QWidget(f.functionalArea);
        (*widget)->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(*widget);
        layout->setObjectName(QLatin1String(layoutName));
        layout->setSpacing(8);
        // Half the spacing at each side: the gap between a group's line and the next group's
        // first button is the spacing too, and the captions keep that width for their text.
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(4, margins.top(), 4, margins.bottom());
        area->addWidget(*widget);
        return layout;
    };
    // For a button with a caption w is the least width, and the button may grow with its text.
    // With fixed set w is the exact width, as the picture buttons need. The height is held to 30
    // in both cases.
    auto button = [](QWidget *parent, QHBoxLayout *layout, const char *name, int w, bool fixed) {
        auto *b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        if (fixed) {
            b->setFixedSize(w, 30);
        } else {
            b->setMinimumSize(w, 30);
            b->setMaximumHeight(30);
        }
        layout->addWidget(b);
        return b;
    };

    // l is reused from group to group, so the buttons and the closing line of one group have to be
    // added before the next group() call.
    QHBoxLayout *l = group(&f.fileInputWidget, "fileInputWidget", "horizontalLayout_4");
    f.btnInputDir = button(f.fileInputWidget, l, "btnInputDir", 80, false);
    f.btnCloudInput = button(f.fileInputWidget, l, "btnCloudInput", 80, false);
    f.btnSpaceInput = button(f.fileInputWidget, l, "btnSpaceInput", 70, false);
    l->addWidget(separator(f.fileInputWidget, "lineFileInput"));

    l = group(&f.analyseWidget, "analyseWidget", "horizontalLayout");
    f.btnSmartAnalyse = button(f.analyseWidget, l, "btnSmartAnalyse", 70, false);
    f.btnBatchAnalyse = button(f.analyseWidget, l, "btnBatchAnalyse", 80, false);
    l->addWidget(separator(f.analyseWidget, "lineAnalyse"));

    l = group(&f.exportReportWidget, "exportReportWidget", "horizontalLayout_3");
    f.btnReport = button(f.exportReportWidget, l, "btnReport", 100, false);
    f.btnExportReport = button(f.exportReportWidget, l, "btnExportReport", 70, false);
    l->addWidget(separator(f.exportReportWidget, "lineExportReport"));

    l = group(&f.renameWidget, "renameWidget", "horizontalLayout_2");
    f.btnRename = button(f.renameWidget, l, "btnRename", 30, true);
    l->addWidget(separator(f.renameWidget, "lineRename"));

    l = group(&f.fileNotesWidget, "fileNotesWidget", "horizontalLayout_5");
    f.btnTextNotes = button(f.fileNotesWidget, l, "btnTextNotes", 30, true);
    f.btnVoiceNotes = button(f.fileNotesWidget, l, "btnVoiceNotes", 30, true);
    // The checked state shows that a note is playing. A click toggles it by itself, and
    // onVoiceNotesButtonChecked() then sets it to match the player.
    f.btnVoiceNotes->setCheckable(true);
    f.btnPosNotes = button(f.fileNotesWidget, l, "btnPosNotes", 30, true);
    l->addWidget(separator(f.fileNotesWidget, "lineFileNotes"));

    l = group(&f.fileSortWidget, "fileSortWidget", "horizontalLayout_6");
    // Only the left margin changes, from 4 to 8; the other three are read back from the layout and
    // set again.
    l->setContentsMargins(8, l->contentsMargins().top(), l->contentsMargins().right(),
                          l->contentsMargins().bottom());
    f.lab_ToolSort = new QLabel(f.fileSortWidget);
    f.lab_ToolSort->setObjectName(QStringLiteral("lab_ToolSort"));
    f.lab_ToolSort->setFixedSize(30, 30);
    l->addWidget(f.lab_ToolSort);
    f.boxFileSort = new CustomComboBox(f.fileSortWidget);
    f.boxFileSort->setObjectName(QStringLiteral("boxFileSort"));
    f.boxFileSort->setMinimumSize(140, 24);
    f.boxFileSort->setFixedHeight(24);
    l->addWidget(f.boxFileSort);
    l->addWidget(separator(f.fileSortWidget, "lineFileSort"));

    l = group(&f.taskWidget, "taskWidget", "horizontalLayout_9");
    f.btnTask = button(f.taskWidget, l, "btnTask", 70, false);
    l->addWidget(separator(f.taskWidget, "lineTask"));
    // The stretch takes the spare width, so the groups stay at the left. It is a layout item
    // without a widget, which toolStripWidth() passes over.
    area->addStretch();
    root->addWidget(f.functionalFrame);

    f.fileManagerArea = new QWidget(this);
    f.fileManagerArea->setObjectName(QStringLiteral("fileManagerArea"));
    auto *work = new QHBoxLayout(f.fileManagerArea);
    work->setObjectName(QStringLiteral("horizontalLayout_12"));
    work->setSpacing(3);
    work->setContentsMargins(0, 0, 0, 0);
    f.folderManagement = new FolderManager(f.fileManagerArea);
    f.folderManagement->setObjectName(QStringLiteral("folderManagement"));
    // The folder panel and the image details have fixed widths, so the middle of the page takes up
    // every change of the window's width.
    f.folderManagement->setFixedWidth(200);
    work->addWidget(f.folderManagement);
    f.FolderShowButton = new QPushButton(f.fileManagerArea);
    f.FolderShowButton->setObjectName(QStringLiteral("FolderShowButton"));
    f.FolderShowButton->setMaximumSize(12, 100);
    work->addWidget(f.FolderShowButton);
    // This panel and the file list share the middle of the page. initWidgets() shows one of them
    // and hides the other.
    f.firstSetup = new FirstSetupDlg(f.fileManagerArea);
    f.firstSetup->setObjectName(QStringLiteral("firstSetup"));
    work->addWidget(f.firstSetup);
    f.fileManagement = new FileManager(f.fileManagerArea);
    f.fileManagement->setObjectName(QStringLiteral("fileManagement"));
    work->addWidget(f.fileManagement);
    f.ImageShowButton = new QPushButton(f.fileManagerArea);
    f.ImageShowButton->setObjectName(QStringLiteral("ImageShowButton"));
    f.ImageShowButton->setMaximumSize(12, 100);
    work->addWidget(f.ImageShowButton);
    f.fileImageAttribute = new ImageAttribute(f.fileManagerArea);
    f.fileImageAttribute->setObjectName(QStringLiteral("fileImageAttribute"));
    f.fileImageAttribute->setFixedWidth(244);
    work->addWidget(f.fileImageAttribute);
    root->addWidget(f.fileManagerArea);
}

void FileManagerPage::initWidgets()
{
    Form &f = *m_form;
    // The empty entries only set the count. updateWidgetsText() fills in the captions by index, so
    // it has to run after this loop.
    for (const char *id : kSortIds) {
        Q_UNUSED(id)
        f.boxFileSort->addItem(QString());
    }
    updateWidgetsText();
    // Both side panels start out visible, so the buttons that bring them back start hidden. The
    // hide and show slots keep it that way: a button is shown exactly while its panel is hidden.
    f.FolderShowButton->hide();
    f.ImageShowButton->hide();
    // The note buttons stay off until onSendNotes() says which of them apply.
    f.btnTextNotes->setEnabled(false);
    f.btnVoiceNotes->setEnabled(false);
    f.btnPosNotes->setEnabled(false);
    f.btnPosNotes->setVisible(true);

    const int edition = ConfigInfo::getVersionType();
    // The task group is shown only for listed editions, while the cloud and smart analysis buttons
    // are shown unless listed. Edition 1 is in none of the lists and gets both buttons but no task
    // group; 10 loses the cloud button only; 8 has none of the three.
    const QList<int> taskEditions {3, 4, 5, 7, 11};
    const QList<int> noCloud {8, 10, 14, 15, 16, 19};
    const QList<int> noSmart {8, 14, 15, 19};
    f.taskWidget->setVisible(taskEditions.contains(edition));
    f.btnCloudInput->setVisible(!noCloud.contains(edition));
    f.btnSmartAnalyse->setVisible(!noSmart.contains(edition));

    // A stored value of 0 means the first setup is still to be done; the first-start panel then
    // stands in for the file list until onFirstSetup().
    const bool firstStart = ConfigInfo::instance()->getFirstSetup() == 0;
    f.fileManagement->setVisible(!firstStart);
    f.firstSetup->setVisible(firstStart);
}

void FileManagerPage::initConnections()
{
    Form &f = *m_form;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &FileManagerPage::updateWidgetsText);
    connect(f.btnInputDir, &QPushButton::clicked, f.folderManagement, &FolderManager::onInputDirButtonClicked);
    connect(f.folderManagement, &FolderManager::sigItemClicked, f.fileManagement, &FileManager::onItemClicked);
    connect(f.folderManagement, &FolderManager::sigFolderHideButtonClicked, this,
            &FileManagerPage::onFolderHideButtonClicked);
    connect(f.FolderShowButton, &QPushButton::clicked, this, &FileManagerPage::onFolderShowButtonClicked);
    connect(f.fileImageAttribute, &ImageAttribute::sglClickHideButton, this, &FileManagerPage::onImageHideButtonClicked);
    connect(f.ImageShowButton, &QPushButton::clicked, this, &FileManagerPage::onImageShowButtonClicked);
    connect(f.btnRename, &QPushButton::clicked, f.fileManagement, &FileManager::onRenameButtonClicked);
    connect(f.btnTextNotes, &QPushButton::clicked, f.fileManagement, &FileManager::onTextNotesButtonClicked);
    connect(f.btnReport, &QPushButton::clicked, f.fileManagement, &FileManager::onFastReportButtonClicked);
    connect(f.btnExportReport, &QPushButton::clicked, f.fileManagement, &FileManager::onExportReportButtonClicked);
    connect(f.btnSpaceInput, &QPushButton::clicked, f.folderManagement, &FolderManager::onSpaceInputButtonClicked);
    connect(f.fileManagement, &FileManager::sigImageItemClicked, f.fileImageAttribute,
            &ImageAttribute::onImageItemClicked);
    connect(f.btnCloudInput, &QPushButton::clicked, f.folderManagement, &FolderManager::onCloudImport);
    connect(f.btnSmartAnalyse, &QPushButton::clicked, f.fileManagement, &FileManager::onSmartAnalyseButtonClicked);
    connect(f.folderManagement, &FolderManager::sigClearImageInfo, f.fileImageAttribute,
            &ImageAttribute::onClearImageInfo);
    connect(f.folderManagement, &FolderManager::sigClearFileInfo, f.fileManagement, &FileManager::onClearFileInfo);
    // This follows every change of the index, by the user or by code, so that the tip names the
    // current entry.
    connect(f.boxFileSort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { m_form->boxFileSort->setToolTip(m_form->boxFileSort->currentText()); });
    // activated comes only from a choice by the user. The reset to index 0 in
    // onSetFolderPathFinished() therefore does not call onSortIndexChanged().
    connect(f.boxFileSort, QOverload<int>::of(&QComboBox::activated), f.fileManagement,
            &FileManager::onSortIndexChanged);
    connect(f.btnBatchAnalyse, &QPushButton::clicked, f.fileManagement, &FileManager::onBatchAnalyse);
    connect(f.fileManagement, &FileManager::sigClearImageInfo, f.fileImageAttribute, &ImageAttribute::onClearImageInfo);
    connect(f.fileImageAttribute, &ImageAttribute::sglImageClicked, f.fileManagement, &FileManager::onThumbnailClicked);
    connect(f.fileManagement, &FileManager::sigSendNotes, this, &FileManagerPage::onSendNotes);
    connect(f.btnVoiceNotes, &QPushButton::clicked, f.fileManagement, &FileManager::onVoiceNotesButtonCliked);
    connect(f.fileManagement, &FileManager::sigThumbnailImageClicked, f.fileImageAttribute,
            &ImageAttribute::onSendImage);
    connect(f.fileManagement, &FileManager::sigVoiceNotesButtonChecked, this,
            &FileManagerPage::onVoiceNotesButtonChecked);
    connect(f.fileManagement, &FileManager::sigSendPos, this, &FileManagerPage::onSendPos);
    // This click goes to the page and not to the file list, because the page keeps the last
    // position it was sent.
    connect(f.btnPosNotes, &QPushButton::clicked, this, &FileManagerPage::onPosNotesButtonClicked);
    connect(f.btnTask, &QPushButton::clicked, f.folderManagement, &FolderManager::onTaskButtonClicked);
    connect(f.firstSetup, &FirstSetupDlg::sigImportFolder, this, &FileManagerPage::onImportFolder);
    connect(f.folderManagement, &FolderManager::sigFirstSetup, this, &FileManagerPage::onFirstSetup);
    // The list manager is a single shared object, so the slot runs for a finished scan whoever
    // started it.
    connect(ImageListManager::instance(), &ImageListManager::sigFinished, this,
            &FileManagerPage::onSetFolderPathFinished);
}

void FileManagerPage::updateWidgetsText()
{
    Form &f = *m_form;
    // These buttons carry their caption as a tip as well. The picture buttons further down get a
    // tip only.
    const QList<QPair<QPushButton *, const char *>> labelled {
        {f.btnInputDir, "FILE_MANAGER_FOLDER_INPUT"},     {f.btnCloudInput, "FILE_MANAGER_CLOUD_INPUT"},
        {f.btnSpaceInput, "FILE_MANAGER_SPACE_INPUT"},    {f.btnSmartAnalyse, "FILE_MANAGER_SMART_ANALYSE"},
        {f.btnBatchAnalyse, "FILE_MANAGER_BATCH_ANALYSE"}, {f.btnReport, "FILE_MANAGER_QUICK_REPORT"},
        {f.btnExportReport, "IMAGE_ANALYSE_EXPORT_REPORT"}, {f.btnTask, "LEDGER_TITLE"}};
    for (const auto &entry : labelled) {
        const QString text = uiText(QLatin1String(entry.second));
        entry.first->setText(text);
        entry.first->setToolTip(text);
    }
    const QList<QPair<QPushButton *, const char *>> tipped {{f.btnRename, "FILE_MANAGER_FILE_RENAME"},
                                                            {f.btnTextNotes, "IMAGE_ANALYSE_TEXT_NOTES"},
                                                            {f.btnVoiceNotes, "IMAGE_ANALYSE_AUDIO_NOTES"},
                                                            {f.btnPosNotes, "IMAGE_ANALYSE_POS_NOTES"}};
    for (const auto &entry : tipped)
        entry.first->setToolTip(uiText(QLatin1String(entry.second)));
    // initWidgets() added one entry for each id, which keeps i within kSortIds.
    for (int i = 0; i < f.boxFileSort->count(); ++i)
        f.boxFileSort->setItemText(i, uiText(QLatin1String(kSortIds[i])));
    // Changing an entry's text leaves the index alone, so currentIndexChanged is not emitted and
    // the tip has to be renewed by hand.
    f.boxFileSort->setToolTip(f.boxFileSort->currentText());
    // Captions in another language may need another size. A hidden page can wait, since
    // showEvent() fits the strip as well.
    if (isVisible())
        fitToolStrip();
}

namespace {

// The least size the strip's captions take before they would be cut.
const int StripLeastPx = 10;

} // namespace

// Both the measuring and the resizing go by this list. A caption button missing from it would be
// counted at its current size and would never shrink.
QList<QPushButton *> FileManagerPage::Form::textButtons() const
{
    return {btnInputDir, btnCloudInput, btnSpaceInput, btnSmartAnalyse, btnBatchAnalyse, btnReport,
            btnExportReport, btnTask};
}

// The width the strip's visible groups ask for with their captions in pixelSize.
int FileManagerPage::toolStripWidth(int pixelSize) const
{
    const Form &f = *m_form;
    const QList<QPushButton *> texts = f.textButtons();
    QLayout *strip = f.functionalArea->layout();
    int total = 0;
    for (int i = 0; i < strip->count(); ++i) {
        // Items without a widget, such as the stretch at the end, add nothing to the sum.
        QWidget *group = strip->itemAt(i)->widget();
        // isHidden() asks about the group itself and not its parents, so the groups are also
        // counted correctly while the page is not on screen.
        if (!group || group->isHidden() || !group->layout())
            continue;
        auto *row = qobject_cast<QBoxLayout *>(group->layout());
        const QMargins margins = row->contentsMargins();
        int width = margins.left() + margins.right();
        int shown = 0;
        for (int j = 0; j < row->count(); ++j) {
            QWidget *w = row->itemAt(j)->widget();
            if (!w || w->isHidden())
                continue;
            ++shown;
            auto *button = qobject_cast<QPushButton *>(w);
            if (button && texts.contains(button)) {
                // The size is tried on a copy of the font, so measuring leaves the button as it is
                // and several sizes can be compared before one is applied.
                QFont font = button->font();
                font.setPixelSize(pixelSize);
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                option.fontMetrics = QFontMetrics(font);
                const QSize text(option.fontMetrics.horizontalAdvance(option.text), option.fontMetrics.height());
                // The style adds its frame and padding to the bare text size, which gives the
                // width the button would ask for in this font.
                const int asked =
                    button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
                // The minimum width is the floor: with a minimum of 80, a caption asking for 62
                // counts as 80 and one asking for 96 counts as 96.
                width += qMax(button->minimumWidth(), asked);
            } else if (w->minimumWidth() == w->maximumWidth()) {
                // Equal limits mean a fixed width, as with the separators and picture buttons; a
                // size hint would have no say there.
                width += w->minimumWidth();
            } else {
                width += qMax(w->minimumWidth(), w->sizeHint().width());
            }
        }
        // Gaps count only between widgets that are shown. The input group without its cloud
        // button, captions at their minimum, takes 80 + 70 + 1 for the widgets, 8 for the margins
        // and 2 gaps of 8, 175 in all. qMax() keeps a group with nothing shown from subtracting a
        // gap.
        total += width + qMax(0, shown - 1) * row->spacing();
    }
    return total;
}

void FileManagerPage::fitToolStrip()
{
    Form &f = *m_form;
    const QList<QPushButton *> texts = f.textButtons();
    // The style's own size is read once, before a button gets a sheet of its own; later the font
    // could be the shrunk one. ensurePolished() makes sure that the style sheet has been applied
    // to the font first.
    if (m_stripStylePx == 0) {
        f.btnInputDir->ensurePolished();
        m_stripStylePx = QFontInfo(f.btnInputDir->font()).pixelSize();
        m_stripPx = m_stripStylePx;
    }
    const int available = f.functionalArea->width();
    // Each fit starts from the style's size again, so the captions grow back when the strip gets
    // wider. The size drops one pixel at a time: from 14, if 13 is too wide and 12 fits, the
    // result is 12. At StripLeastPx the loop ends even if the strip is still too wide.
    int size = m_stripStylePx;
    while (size > StripLeastPx && toolStripWidth(size) > available)
        --size;
    // Setting a style sheet makes Qt restyle the button, so an unchanged size ends here. This
    // method runs on every resize.
    if (size == m_stripPx)
        return;
    m_stripPx = size;
    // At full size the sheet is empty, which hands the font back to the page's style.
    const QString sheet = size == m_stripStylePx ? QString() : QStringLiteral("font-size: %1px;").arg(size);
    for (QPushButton *button : texts)
        button->setStyleSheet(sheet);
}

void FileManagerPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToolStrip();
}

void FileManagerPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Captions changed while the page was hidden were not fitted by updateWidgetsText(), so that
    // is made up for here.
    fitToolStrip();
}

void FileManagerPage::onFolderHideButtonClicked()
{
    m_form->folderManagement->hide();
    m_form->FolderShowButton->show();
}

void FileManagerPage::onFolderShowButtonClicked()
{
    m_form->folderManagement->show();
    m_form->FolderShowButton->hide();
}

void FileManagerPage::onImageHideButtonClicked()
{
    m_form->fileImageAttribute->hide();
    m_form->ImageShowButton->show();
}

void FileManagerPage::onImageShowButtonClicked()
{
    m_form->fileImageAttribute->show();
    m_form->ImageShowButton->hide();
}

void FileManagerPage::onSendNotes(bool text, bool voice, bool place)
{
    m_form->btnTextNotes->setEnabled(text);
    m_form->btnVoiceNotes->setEnabled(voice);
    m_form->btnPosNotes->setEnabled(place);
}

void FileManagerPage::onVoiceNotesButtonChecked(bool check)
{
    // setChecked() does not emit clicked, so following the player's state does not start or stop a
    // note again.
    m_form->btnVoiceNotes->setChecked(check);
}

void FileManagerPage::onSendPos(double longitude, double latitude, double altitude)
{
    Q_UNUSED(altitude)
    m_longitude = longitude;
    m_latitude = latitude;
}

void FileManagerPage::onPosNotesButtonClicked()
{
    // The address is put together at the click, from the last position received and the map base
    // set at that moment. openUrl() hands it to the desktop's handler for web addresses.
    QDesktopServices::openUrl(positionPageUrl(m_latitude, m_longitude));
}

void FileManagerPage::onImportFolder()
{
    // Takes the same way as the import button of the strip. The first-start panel stays until the
    // folder panel emits sigFirstSetup.
    m_form->folderManagement->onInputDirButtonClicked();
}

void FileManagerPage::onFirstSetup()
{
    m_form->fileManagement->show();
    m_form->firstSetup->hide();
}

void FileManagerPage::onSetFolderPathFinished()
{
    // After a scan the box goes back to sorting by name. Since this does not emit activated, the
    // file list has to be told its mode separately below.
    m_form->boxFileSort->setCurrentIndex(0);
    // Searches sort as the box now shows until another entry is chosen.
    m_form->fileManagement->setSortMode(0);
}
