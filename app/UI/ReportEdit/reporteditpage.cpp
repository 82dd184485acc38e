/*
 * Builds the report editor and ties its parts together: a tool bar on top, and below it the file
 * list, the open reports and the attributes side by side. It keeps no report data: buttons call
 * the documents widget, whose signals feed the attributes panel and release the insert buttons.
 * The insert buttons share insertButtonClicked, which leaves at most one of them checked and
 * starts or cancels the placing of an element. Object names carry meaning, since slots are
 * connected by name and hotkey buttons are looked up by name, so buildForm has to run before the
 * rest of the constructor.
 */
#include "UI/ReportEdit/reporteditpage.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Database/tableshortcutssetting.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "ReportDocument/reportsetups.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ReportEdit/reportattributeswidget.h"
#include "UI/ReportEdit/reportdocumentswidget.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/reportfilemanager.h"
#include "UI/ReportEdit/reporttemplatemanagedialog.h"
#include "UI/ReportEdit/reporttoolicons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// The insert buttons with a hotkey, in the order they are read.
struct HotkeyButton
{
    // Object name of the button, as buildForm sets it. The result of findChild is used without a
    // test, so each name here must belong to an existing button.
    const char *button;
    const char *textId;
    // Key under which TableShortcutsSetting keeps the hotkey text.
    const char *setting;
};
const HotkeyButton kHotkeyButtons[] = {
    {"btnInsertImage", "REPORT_EDIT_INSERT_IMAGE", "shortcut_report_edit_insert_pic"},
    {"btnInsertText", "REPORT_EDIT_INSERT_TEXT", "shortcut_report_edit_insert_text"},
    {"btnInsertTable", "REPORT_EDIT_INSERT_TABLE", "shortcut_report_edit_insert_excel"},
    {"btnInsertArrow", "REPORT_EDIT_INSERT_ARROW", "shortcut_report_edit_insert_arrow"},
    {"btnHistogram", "IMAGE_ANALYSE_DATA_HISTOGRAM", "shortcut_report_edit_insert_histogram"},
    {"btnDiagram", "IMAGE_ANALYSE_DATA_DIAGRAM", "shortcut_report_edit_insert_graph"},
    {"btnObjectData", "IMAGE_ANALYSE_OBJECT_DATA", "shortcut_report_edit_insert_analyzeobj"},
};

// An insert button's tip: its text and its hotkey, "Text(Ctrl+1)".
QString hotkeyTip(const HotkeyButton &entry, const TableShortcutsSetting &settings)
{
    const QString keys = settings.getSettingValue(QString::fromLatin1(entry.setting)).toString();
    // Both values go in with one arg call, so a percent sign in the translated text is not taken
    // for a place marker. With no hotkey stored the brackets stay, empty.
    return QStringLiteral("%1(%2)").arg(Translator::getText(entry.textId), keys);
}

// The position is the index in the sort box, and that index is what the file manager receives as
// the sort choice. Changing the order changes the meaning; a new entry also needs the limit of 6
// in updateWidgetsText raised.
const char *const kSortTextIds[] = {"FILE_MANAGER_SORT_NAME",  "FILE_MANAGER_SORT_SIZE",
                                    "FILE_MANAGER_SORT_CTIME", "FILE_MANAGER_SORT_PTIME",
                                    "FILE_MANAGER_SORT_DEVICE", "FILE_MANAGER_SORT_COLLECT"};

// A tool bar group: its controls, then a 1 x 14 separator named line.
QWidget *toolGroup(QWidget *parent, QHBoxLayout *bar, const char *name, const char *lineName,
                   const QList<QWidget *> &controls)
{
    auto *group = new QWidget(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(group);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 0, 0, 0);
    // The buttons are made without a parent; from here on the group owns them. They stand from
    // left to right in list order.
    for (QWidget *control : controls) {
        control->setParent(group);
        layout->addWidget(control);
    }
    auto *line = new QFrame(group);
    line->setObjectName(QString::fromLatin1(lineName));
    line->setFixedSize(1, 14);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    layout->addWidget(line);
    bar->addWidget(group);
    // The separator belongs to the group, so hiding the returned widget removes both; the
    // constructor relies on this for the smart analyse group.
    return group;
}

// A checkable button stays down while its element waits to be placed; the others act once per
// click. The button has no parent until toolGroup takes it.
QPushButton *iconButton(const char *name, bool checkable)
{
    auto *button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(30, 30);
    button->setCheckable(checkable);
    return button;
}

// The width may grow beyond 70 with a longer translation, while the height stays at 30.
QPushButton *textButton(const char *name, bool checkable)
{
    auto *button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(70, 30);
    button->setFixedHeight(30);
    button->setCheckable(checkable);
    return button;
}

// The collapsed strip of a side panel: a 12 x 100 button between two stretches.
QWidget *sideStrip(QWidget *parent, const char *name, const char *buttonName, QPushButton **button)
{
    // Returns the strip and stores its button through the pointer, so the caller can connect it.
    // The strip is 14 wide, which leaves the button of 12 a small margin.
    auto *strip = new QWidget(parent);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setFixedWidth(14);
    auto *layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    *button = new QPushButton(strip);
    (*button)->setObjectName(QString::fromLatin1(buttonName));
    (*button)->setFixedSize(12, 100);
    layout->addWidget(*button);
    layout->addStretch(1);
    return strip;
}

} // namespace

// The documents widget may be null, and buildForm then makes one. One that is passed in becomes a
// child of this page and is deleted with it.
ReportEditPage::ReportEditPage(QWidget *parent, ReportDocumentsWidget *documents)
    : QWidget(parent), m_documents(documents)
{
    buildForm();

    m_saveMenu = new QMenu(btnSaveReport);
    m_saveMenu->setObjectName(QStringLiteral("saveReportMenu"));
    m_saveMenu->setToolTipsVisible(true);
    // The two actions start without text; updateWidgetsText fills them in here and again at each
    // change of language.
    m_saveAction = m_saveMenu->addAction(QString());
    m_saveAsAction = m_saveMenu->addAction(QString());
    m_saveAction->setShortcut(QKeySequence());
    m_saveAsAction->setShortcut(QKeySequence());
    btnSaveReport->setMenu(m_saveMenu);

    // Filled before initConnections: the first item added moves the index from -1 to 0, and that
    // change must not reach the file manager as a sort request.
    for (const char *id : kSortTextIds)
        boxFileSort->addItem(Translator::getText(id));

    updateWidgetsText();
    // Both side panels start open, so their strips start hidden. Later one of the two is shown on
    // each side.
    leftShowWidget->hide();
    rightShowWidget->hide();
    // These two buttons are built and connected like the others but are not offered.
    btnInsertLogo->hide();
    btnInsertNotes->hide();
    if (!m_loadBox)
        m_loadBox = new CustomLoadBox(this);
    m_warningBox = new CustomWarningBox(this);
    // For these version types the smart analyse button disappears together with its separator
    // line.
    if (QList<int>({8, 14, 15, 19}).contains(ConfigInfo::getVersionType()))
        smartAnalyseWidget->hide();

    initConnections();
    // Connects slots named on_, object name, _ and signal, such as on_btnInsertImage_clicked, to
    // the children made in buildForm. A button handled this way must not also be connected in
    // initConnections, or its slot would run twice.
    QMetaObject::connectSlotsByName(this);
    // Hotkeys are active from the start; later sglUpdateShortcutEnable switches them.
    updateShortcuts(true);
}

ReportEditPage::~ReportEditPage()
{
    // The busy box is a child and goes with the page.
    m_loadBox->onCloseTimeOut();
}

void ReportEditPage::buildForm()
{
    setObjectName(QStringLiteral("ReportEditPage"));
    resize(1057, 639);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *toolFrame = new QFrame(this);
    toolFrame->setObjectName(QStringLiteral("functionalFrame"));
    toolFrame->setFrameShape(QFrame::StyledPanel);
    toolFrame->setFrameShadow(QFrame::Raised);
    toolFrame->setFixedHeight(34);
    auto *frameLayout = new QHBoxLayout(toolFrame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QWidget(toolFrame);
    area->setObjectName(QStringLiteral("functionalArea"));
    frameLayout->addWidget(area);
    auto *bar = new QHBoxLayout(area);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);

    // The names given here must agree with the slot names further down and with kHotkeyButtons;
    // renaming a button in one place silently loses its slot.
    btnSaveReport = iconButton("btnSaveReport", false);
    btnFileInput = textButton("btnFileInput", false);
    btnPrintReport = textButton("btnPrintReport", false);
    boxFileSort = new CustomComboBox;
    boxFileSort->setObjectName(QStringLiteral("boxFileSort"));
    boxFileSort->setMinimumSize(120, 24);
    boxFileSort->setFixedHeight(24);
    // The box adapts to its longest entry but never falls below 120, so a change of language can
    // alter its width.
    boxFileSort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With a QListView as its popup, style sheets can shape the rows, for instance their height.
    boxFileSort->setView(new QListView(boxFileSort));
    btnSmartAnalyse = textButton("btnSmartAnalyse", true);
    btnInsertImage = iconButton("btnInsertImage", true);
    btnInsertLogo = iconButton("btnInsertLogo", true);
    btnInsertNotes = iconButton("btnInsertNotes", true);
    btnInsertText = iconButton("btnInsertText", true);
    btnInsertTable = iconButton("btnInsertTable", true);
    btnInsertArrow = iconButton("btnInsertArrow", true);
    btnHistogram = iconButton("btnHistogram", true);
    btnDiagram = iconButton("btnDiagram", true);
    btnObjectData = iconButton("btnObjectData", true);
    btnDeleteSelect = iconButton("btnDeleteSelect", false);
    btnAddTemplate = iconButton("btnAddTemplate", false);

    using namespace ReportToolIcons;
    // Pairs each icon button with its drawing. The text buttons for import, print and smart
    // analysis are left out and show only their label.
    const QList<QPair<QPushButton *, Kind>> icons = {
        {btnSaveReport, Save},      {btnInsertImage, Picture}, {btnInsertLogo, Logo},
        {btnInsertNotes, Notes},    {btnInsertText, Text},     {btnInsertTable, Table},
        {btnInsertArrow, Arrow},    {btnHistogram, Histogram}, {btnDiagram, Diagram},
        {btnObjectData, ObjectData}, {btnDeleteSelect, Delete}, {btnAddTemplate, AddTemplate}};
    for (const auto &entry : icons) {
        entry.first->setIcon(icon(entry.second));
        entry.first->setIconSize(QSize(20, 20));
    }

    // The order of these calls is the order of the groups on the bar.
    toolGroup(area, bar, "saveReportWidget", "lineSaveReport", {btnSaveReport});
    toolGroup(area, bar, "fileInputWidget", "lineFileInput", {btnFileInput});
    toolGroup(area, bar, "printReportWidget", "linePrintReport", {btnPrintReport});
    toolGroup(area, bar, "fileSortWidget", "lineFileSort", {boxFileSort});
    // The one group that is kept, because the constructor may hide it.
    smartAnalyseWidget = toolGroup(area, bar, "smartAnalyseWidget", "lineSmartAnalyse", {btnSmartAnalyse});
    toolGroup(area, bar, "insertDataWidget", "lineInsertData",
              {btnInsertImage, btnInsertLogo, btnInsertNotes, btnInsertText, btnInsertTable, btnInsertArrow});
    toolGroup(area, bar, "insertObjectWidget", "lineInsertObject", {btnHistogram, btnDiagram, btnObjectData});
    toolGroup(area, bar, "deleteSelectWidget", "lineDeleteSelect", {btnDeleteSelect});
    toolGroup(area, bar, "addTemplateWidget", "lineAddTemplate", {btnAddTemplate});
    // Takes up the free width, so the groups stay together on the left.
    bar->addStretch(1);
    layout->addWidget(toolFrame);

    auto *editArea = new QWidget(this);
    editArea->setObjectName(QStringLiteral("reportEditArea"));
    auto *columns = new QHBoxLayout(editArea);
    columns->setSpacing(4);
    columns->setContentsMargins(0, 0, 0, 0);
    leftShowWidget = sideStrip(editArea, "leftShowWidget", "btnLeftShow", &btnLeftShow);
    m_fileManager = new ReportFileManager(editArea);
    m_fileManager->setObjectName(QStringLiteral("fileInfoWidget"));
    m_fileManager->setFixedWidth(300);
    // Whether made here or passed in, the documents widget is moved under the edit area, which
    // then owns it.
    if (!m_documents)
        m_documents = new ReportDocumentsWidget;
    m_documents->setParent(editArea);
    m_documents->setObjectName(QStringLiteral("reportDocumentsWidget"));
    m_attributes = new ReportAttributesWidget(editArea);
    m_attributes->setObjectName(QStringLiteral("reportAttributesWidget"));
    m_attributes->setFixedWidth(244);
    rightShowWidget = sideStrip(editArea, "rightShowWidget", "btnRightShow", &btnRightShow);
    btnLeftShow->setIcon(ReportToolIcons::icon(ReportToolIcons::FoldRight));
    btnRightShow->setIcon(ReportToolIcons::icon(ReportToolIcons::FoldLeft));
    columns->addWidget(leftShowWidget);
    columns->addWidget(m_fileManager);
    // The only column with a stretch: the strips, the file list of 300 and the attributes of 244
    // keep their width, and the reports get all the rest, including the space of a folded panel.
    columns->addWidget(m_documents, 1);
    columns->addWidget(m_attributes);
    columns->addWidget(rightShowWidget);
    layout->addWidget(editArea, 1);
}

// Called once, after the form is complete. Translator, GlobalAttribute and ImageManagement are
// shared instances that do not belong to this page; with this page as the receiver, their
// connections end when it is destroyed.
void ReportEditPage::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportEditPage::updateWidgetsText);
    // The templates' names follow the language while the page lives.
    ReportPageTemplateManager::instance()->followLanguage(this);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateShortcutEnable, this,
            &ReportEditPage::updateShortcuts);
    // The four lambdas from here on swap a panel with its strip. Each hides one and shows the
    // other, so there is always a way to bring a folded panel back.
    connect(m_attributes, &ReportAttributesWidget::sigWidgetHide, this, [this]() {
        m_attributes->hide();
        rightShowWidget->show();
    });
    connect(m_fileManager, &ReportFileManager::sigWidgetHide, this, [this]() {
        m_fileManager->hide();
        leftShowWidget->show();
    });
    connect(btnLeftShow, &QPushButton::clicked, this, [this]() {
        leftShowWidget->hide();
        m_fileManager->show();
    });
    connect(btnRightShow, &QPushButton::clicked, this, [this]() {
        rightShowWidget->hide();
        m_attributes->show();
    });
    // QComboBox can have this signal in an int and a text form; QOverload picks the one with the
    // index.
    connect(boxFileSort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ReportEditPage::onFileSortIndexChanged);
    connect(btnFileInput, &QPushButton::clicked, m_documents, &ReportDocumentsWidget::importImage);
    connect(btnPrintReport, &QPushButton::clicked, m_documents, &ReportDocumentsWidget::printCurrentReportDocument);
    connect(m_saveAction, &QAction::triggered, m_documents, &ReportDocumentsWidget::saveCurrentReport);
    connect(m_saveAsAction, &QAction::triggered, m_documents, &ReportDocumentsWidget::saveCurrentReportAs);
    // Once an element is placed or the placing has stopped, the pressed button is released.
    // Without this it would stay down, and the next click on it would count as a cancel.
    connect(m_documents, &ReportDocumentsWidget::sigAddReportElement, this,
            &ReportEditPage::resetInsertButtonsCheckState);
    connect(m_documents, &ReportDocumentsWidget::sigAddReportTemplatePage, this,
            &ReportEditPage::onSelectTemplatePage);
    connect(m_documents, &ReportDocumentsWidget::sigStopAddReportElement, this,
            &ReportEditPage::resetInsertButtonsCheckState);
    // The attributes panel follows three levels of selection: the report, the page in it and the
    // element on that page.
    connect(m_documents, &ReportDocumentsWidget::sigCurrentReportDocumentChanged, m_attributes,
            &ReportAttributesWidget::setCurrentEditDocument);
    connect(m_documents, &ReportDocumentsWidget::sigSelectedPageChanged, m_attributes,
            &ReportAttributesWidget::setCurrentEditPage);
    connect(m_documents, &ReportDocumentsWidget::sigSelectedPageItemChanged, m_attributes,
            &ReportAttributesWidget::setCurrentReportElement);
    // Queued: the asking page finishes its own handling first.
    connect(ImageManagement::instance(), &ImageManagement::sigImageReport, this,
            &ReportEditPage::onCreateNewReports, Qt::QueuedConnection);
}

void ReportEditPage::updateWidgetsText()
{
    // Label and tip show the same text. QPushButton::setText also replaces a button's shortcut, so
    // this helper suits only buttons without a hotkey.
    auto both = [](QPushButton *button, const char *id) {
        button->setText(Translator::getText(id));
        button->setToolTip(button->text());
    };
    both(btnFileInput, "REPORT_EDIT_FILE_INPUT");
    both(btnPrintReport, "REPORT_EDIT_PRINT_REPORT");
    both(btnSmartAnalyse, "FILE_MANAGER_SMART_ANALYSE");
    m_saveAction->setText(Translator::getText("REPORT_EDIT_SAVE_REPORT"));
    m_saveAction->setToolTip(m_saveAction->text());
    m_saveAsAction->setText(Translator::getText("REPORT_EDIT_SAVEAS_REPORT"));
    m_saveAsAction->setToolTip(m_saveAsAction->text());
    btnAddTemplate->setToolTip(Translator::getText("REPORT_EDIT_ADD_TEMPLATE"));
    btnDeleteSelect->setToolTip(Translator::getText("REPORT_EDIT_DELETE_SELECT"));
    btnSaveReport->setToolTip(Translator::getText("REPORT_EDIT_SAVE_REPORT"));
    TableShortcutsSetting settings;
    // Only the tips of the hotkey buttons are set here, which leaves their shortcuts alone. The
    // keys are read from the settings again, so the tip shows what is stored now.
    for (const HotkeyButton &entry : kHotkeyButtons)
        findChild<QPushButton *>(QString::fromLatin1(entry.button))->setToolTip(hotkeyTip(entry, settings));
    // 6 is the length of kSortTextIds. Renaming the items keeps the current index, so the file
    // manager is not asked to sort again.
    for (int i = 0; i < boxFileSort->count() && i < 6; ++i)
        boxFileSort->setItemText(i, Translator::getText(kSortTextIds[i]));
    boxFileSort->setToolTip(boxFileSort->currentText());
}

// Reads the hotkeys again and sets or clears them. Clearing removes only the shortcut: the tip
// still names the keys and the button can still be clicked. Because the settings are read on each
// call, a changed hotkey takes effect with the next one.
void ReportEditPage::updateShortcuts(bool enable)
{
    TableShortcutsSetting settings;
    for (const HotkeyButton &entry : kHotkeyButtons) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(entry.button));
        const QString keys = settings.getSettingValue(QString::fromLatin1(entry.setting)).toString();
        button->setToolTip(hotkeyTip(entry, settings));
        // An empty sequence removes the shortcut, so the keys are free for other uses in the
        // window. An empty setting has the same result even when hotkeys are enabled.
        button->setShortcut(enable ? QKeySequence(keys, QKeySequence::NativeText) : QKeySequence());
    }
    // This key is fixed and has no entry in the settings or in kHotkeyButtons.
    btnDeleteSelect->setShortcut(enable ? QKeySequence(QStringLiteral("Delete")) : QKeySequence());
}

bool ReportEditPage::hasModifiedReports() const
{
    return m_documents->hasModifiedReports();
}

// Returns the answer of the documents widget unchanged.
int ReportEditPage::confirmSaveReports()
{
    return m_documents->confirmSaveReports();
}

void ReportEditPage::updateFileImages()
{
    m_fileManager->onUpdateImageItem();
}

// The index is the position in kSortTextIds and is passed on as it is. The tip is renewed because
// it repeats the chosen entry.
void ReportEditPage::onFileSortIndexChanged(int index)
{
    boxFileSort->setToolTip(boxFileSort->currentText());
    m_fileManager->onFileSortIndexChanged(index);
}

// Gives the box the text id itself, without Translator, unlike the labels of the tool bar. Returns
// after the box has been closed.
void ReportEditPage::showMessage(const char *textId)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(QString::fromLatin1(textId));
    m_warningBox->exec();
}

// Creates one report for each image, on the default content template: three uids give three
// documents with one image each. Comes through a queued connection, so it runs from the event
// loop. An empty list creates nothing.
void ReportEditPage::onCreateNewReports(QStringList ir_images)
{
    QivraReportPageTemplate *content = ReportPageTemplateManager::instance()->defaultContentTemplate();
    if (!content) {
        qWarning() << "can not find default page template";
        // The user asked for reports: say why none comes.
        showMessage("REPORT_EDIT_NO_DEFAULT_TEMPLATE");
        return;
    }
    // The id is copied once, so the loop no longer depends on the template object.
    const QString contentId = content->templateId();
    m_loadBox->startLoading();
    for (const QString &uid : ir_images)
        m_documents->createNewReportDocument(QStringList{uid}, contentId, QString());
    m_loadBox->onCloseTimeOut();
}

// Both template dialogs are run through this one method, and its return value decides whether a
// selection counts.
int ReportEditPage::runTemplateDialog(ReportTemplateManageDialog *dialog)
{
    return dialog->exec();
}

// Answers the page bar's request for a template page. Nothing happens without a current report,
// after a cancelled dialog or with an empty selection.
void ReportEditPage::onSelectTemplatePage()
{
    ReportDocumentWidget *document = m_documents->currentReportDocumentWidget();
    if (!document)
        return;
    // Made at the first request and kept, so the mode is set each time before it is shown.
    if (!m_selectTemplateDialog) {
        m_selectTemplateDialog = new ReportTemplateManageDialog(this);
    }
    m_selectTemplateDialog->setMode(ReportTemplateManageDialog::SelectMode);
    if (runTemplateDialog(m_selectTemplateDialog) != QDialog::Accepted)
        return;
    const QString id = m_selectTemplateDialog->selectedTemplateId();
    if (id.isEmpty())
        return;
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    QivraReportPageTemplate *pageTemplate = manager->findTemplate(id);
    // Anything but a content template is added once at most: addTemplatePage ignores an unknown id
    // and asks before it replaces a cover. The quantity and the last used template therefore
    // concern content pages only.
    if (!pageTemplate || pageTemplate->templateType() != QivraReportPageTemplate::ContentTemplate) {
        document->addTemplatePage(id);
        return;
    }
    const int quantity = m_selectTemplateDialog->addPageQuantity();
    m_loadBox->startLoading();
    // Each call appends a page and makes it current, so a quantity of 3 adds three pages and ends
    // with the third in view.
    for (int i = 0; i < quantity; ++i)
        document->addTemplatePage(id);
    m_loadBox->onCloseTimeOut();
    manager->setLastUsedTemplate(id);
}

// Needs a page to work from, so nothing happens without an open report or a current page.
void ReportEditPage::on_btnAddTemplate_clicked()
{
    ReportDocumentWidget *document = m_documents->currentReportDocumentWidget();
    if (!document || !document->currentPageWidget())
        return;
    // A dialog of its own, apart from the one that onSelectTemplatePage puts into SelectMode.
    if (!m_addTemplateDialog) {
        m_addTemplateDialog = new ReportTemplateManageDialog(this);
    }
    // Given anew each time, because another page or report may be current since the dialog was
    // last open. The result of the dialog is not used.
    m_addTemplateDialog->setCurrentPageWidget(document->currentPageWidget());
    runTemplateDialog(m_addTemplateDialog);
}

void ReportEditPage::on_btnDeleteSelect_clicked()
{
    m_documents->deleteSelectedElement();
}

// Keeps at most one insert button down. With the image button checked, a click on the text button
// releases the image button and remembers the text button; a second click on the text button finds
// it as the origin, leaves it alone and forgets it.
void ReportEditPage::resetCurrentButtonCheckState(bool checked)
{
    // In a slot started by a signal, sender() is the button. If the slot was called directly there
    // is no sender, and the button noted by insertButtonClicked is used.
    QObject *origin = sender() ? sender() : m_clickedButton.data();
    if (m_checkedButton && m_checkedButton != origin) {
        // setChecked would emit toggled; blocked, the release of the old button stays a purely
        // visual change.
        const QSignalBlocker blocker(m_checkedButton);
        m_checkedButton->setChecked(false);
    }
    auto *button = qobject_cast<QAbstractButton *>(origin);
    m_checkedButton = checked ? button : nullptr;
}

// Releases the button without calling cancelAddReportElement, since it reacts to documents that
// have already finished or stopped the placing.
void ReportEditPage::resetInsertButtonsCheckState()
{
    if (m_checkedButton) {
        const QSignalBlocker blocker(m_checkedButton);
        m_checkedButton->setChecked(false);
    }
    m_checkedButton = nullptr;
}

// The check state is settled first, then the documents are told. Changing from one button to
// another starts the new type directly, with no cancel in between; a cancel is sent only when the
// pressed button itself is released.
void ReportEditPage::insertButtonClicked(QPushButton *button, int elementType, bool checked)
{
    m_clickedButton = button;
    resetCurrentButtonCheckState(checked);
    // Valid during this call only, so a later direct call cannot pick up an old button.
    m_clickedButton = nullptr;
    if (checked)
        m_documents->startAddReportElement(elementType);
    else
        m_documents->cancelAddReportElement();
}

// Like the slots below, bound by its name and differing only in button and element type. checked
// is the state after the click: true starts placing, false cancels it.
void ReportEditPage::on_btnSmartAnalyse_clicked(bool checked)
{
    insertButtonClicked(btnSmartAnalyse, ReportSmartAnalyze, checked);
}

void ReportEditPage::on_btnInsertImage_clicked(bool checked)
{
    insertButtonClicked(btnInsertImage, ReportIrImage, checked);
}

void ReportEditPage::on_btnInsertLogo_clicked(bool checked)
{
    insertButtonClicked(btnInsertLogo, ReportLogo, checked);
}

void ReportEditPage::on_btnInsertNotes_clicked(bool checked)
{
    insertButtonClicked(btnInsertNotes, ReportNotes, checked);
}

void ReportEditPage::on_btnInsertText_clicked(bool checked)
{
    insertButtonClicked(btnInsertText, ReportText, checked);
}

void ReportEditPage::on_btnInsertTable_clicked(bool checked)
{
    insertButtonClicked(btnInsertTable, ReportTable, checked);
}

void ReportEditPage::on_btnInsertArrow_clicked(bool checked)
{
    insertButtonClicked(btnInsertArrow, ReportArrow, checked);
}

// The hotkey of a button triggers a click on it, so keyboard and mouse both arrive in these slots,
// and pressing the same hotkey twice starts and then cancels.
void ReportEditPage::on_btnHistogram_clicked(bool checked)
{
    insertButtonClicked(btnHistogram, ReportHistogram, checked);
}

void ReportEditPage::on_btnDiagram_clicked(bool checked)
{
    insertButtonClicked(btnDiagram, ReportDiagram, checked);
}

void ReportEditPage::on_btnObjectData_clicked(bool checked)
{
    insertButtonClicked(btnObjectData, ReportObjectData, checked);
}
