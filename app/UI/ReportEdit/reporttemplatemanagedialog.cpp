/*
 * Builds and runs a frameless dialog that shows the template manager's cover and content templates
 * as two scrolling rows of tiles. The tiles are rebuilt on each show, and each is given a template
 * id, by which later actions find the template again in the manager. Tiles report a selection to
 * onPageItemSelected, which keeps m_selected as the one selection across both rows and updates the
 * buttons. Adding, deleting, importing and setting a default change the manager first and the
 * tiles afterwards. m_mode decides which controls are visible and what has to be chosen before
 * they are enabled.
 */
#include "UI/ReportEdit/reporttemplatemanagedialog.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportsetups.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/wholetext.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/reporttemplatepageitem.h"
#include "UI/ReportEdit/reporttoolicons.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// Numbers of new template names; they count over the whole run of the program.
int g_coverNameCounter = 1;
// Both counters are shared by all instances of the dialog and only go up, so a number given to a
// template that is later deleted does not come back during the same run.
int g_contentNameCounter = 1;

// Takes counter values in turn until the label with that number matches no name in the list. If
// the list holds Cover_1 and Cover_2 and the counter is at 1, the loop passes over both, returns
// Cover_3 and leaves the counter at 4. The label is the translated text, so after a language
// change the numbers go on under another word.
QString nextName(int *counter, const char *textId, const QList<QivraReportPageTemplate *> &templates)
{
    for (;;) {
        const int n = (*counter)++;
        const QString candidate = QStringLiteral("%1_%2").arg(Translator::getText(textId)).arg(n);
        bool taken = false;
        for (const QivraReportPageTemplate *t : templates)
            taken = taken || t->templateName() == candidate;
        if (!taken)
            return candidate;
    }
}

// Whole numbers up to the top; a larger number cannot be typed at all
// (QIntValidator lets it through as intermediate input).
class PageCountValidator : public QIntValidator
{
public:
    PageCountValidator(int bottom, int top, QObject *parent) : QIntValidator(bottom, top, parent) {}
    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        // With a top of 1000, 5000 is Intermediate to the base class because it has no more digits
        // than the top; here it becomes Invalid and the line edit refuses the keystroke. An empty
        // field or 0 stays Intermediate and can be left standing, so addPageQuantity() has to cope
        // with both.
        return state == Intermediate && ok && value > top() ? Invalid : state;
    }
};

// The parent owns the button. The object name is what a style sheet selector can match, so
// renaming one here also affects the style rules written for it.
QPushButton *fixedButton(QWidget *parent, const char *name, int width, int height)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(width, height);
    return button;
}

// The row's tiles: everything between the add tile and the closing stretch.
QList<ReportTemplatePageItem *> rowItems(QHBoxLayout *row)
{
    // A copy in layout order, so a caller may remove tiles from the row while walking through it.
    // The stretch has no widget and the add tile is a plain QWidget; the cast yields null for
    // both, and they drop out.
    QList<ReportTemplatePageItem *> items;
    for (int i = 0; i < row->count(); ++i)
        if (auto *item = qobject_cast<ReportTemplatePageItem *>(row->itemAt(i)->widget()))
            items.append(item);
    return items;
}

} // namespace

ReportTemplateManageDialog::ReportTemplateManageDialog(QWidget *parent) : QDialog(parent)
{
    // Has to come first: the rest of the constructor sets up and connects the widgets created
    // there.
    buildForm();
    // Adds to the existing flags, so the window remains a dialog. Without a title bar it has
    // nothing to be dragged by, which is why the header's position signal is connected to
    // onPositionChanged below.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_warningBox = new CustomWarningBox(this);
    m_tipsBox = new CustomTipsBox(this);
    // Set before textChanged is connected, so the starting value does not run onQuantityChange.
    m_quantity->setText(QStringLiteral("20"));
    m_quantity->setValidator(new PageCountValidator(1, 1000, m_quantity));
    updateWidgetsText();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportTemplateManageDialog::updateWidgetsText);
    connect(m_header, &CustomMoveable::sglPositionChanged, this, &ReportTemplateManageDialog::onPositionChanged);
    // Close and confirm only end the dialog as rejected or accepted; the choice itself is read
    // through selectedTemplateId() and addPageQuantity().
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_addCoverButton, &QPushButton::clicked, this, &ReportTemplateManageDialog::onAddCoverTemplate);
    connect(m_addContentButton, &QPushButton::clicked, this, &ReportTemplateManageDialog::onAddContentTemplate);
    connect(m_delete, &QPushButton::clicked, this, &ReportTemplateManageDialog::onDeleteSelectedTemplate);
    connect(m_default, &QPushButton::clicked, this, &ReportTemplateManageDialog::onSetDefaultTemplate);
    connect(m_import, &QPushButton::clicked, this, &ReportTemplateManageDialog::onImportTemplate);
    connect(m_export, &QPushButton::clicked, this, &ReportTemplateManageDialog::onExportTemplate);
    connect(m_quantity, &QLineEdit::textChanged, this, &ReportTemplateManageDialog::onQuantityChange);
}

ReportTemplateManageDialog::~ReportTemplateManageDialog()
{
    m_warningBox->deleteLater();
    m_tipsBox->deleteLater();
}

void ReportTemplateManageDialog::buildForm()
{
    setObjectName(QStringLiteral("ReportTemplateManageDialog"));
    // The fixed sizes depend on each other. The width of 1200 less two side margins of 30 leaves
    // the 1140 of the scroll areas. The height of 680 less 30 for the header and at most 73 for
    // the bottom bar leaves 577, and the content needs 572: a top margin of 14, two labels of 20,
    // two areas of 250 and three gaps of 6.
    setFixedSize(1200, 680);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomMoveable(this);
    m_header->setObjectName(QStringLiteral("templateHeaderWidget"));
    m_header->setFixedHeight(30);
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(10, 0, 0, 0);
    m_title = new QLabel(m_header);
    m_title->setObjectName(QStringLiteral("lbTitleTemplateManage"));
    m_close = fixedButton(m_header, "btn_template_close", 30, 30);
    m_close->setIcon(ReportToolIcons::icon(ReportToolIcons::Close));
    setCloseTip(m_close);
    headerLayout->addWidget(m_title);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_close);
    layout->addWidget(m_header);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("templateContentWidget"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(30, 14, 30, 0);
    contentLayout->setSpacing(6);

    // Builds one labelled row; both rows go through it so that they cannot drift apart. The
    // strings become object names, and the pointer-to-pointer arguments are the addresses of the
    // members that receive the new widgets.
    auto makeRow = [&](const char *labelName, const char *areaName, const char *widgetName,
                       const char *rowName, const char *addName, const char *addButtonName,
                       const char *addLabelName, QLabel **label, QScrollArea **area, QHBoxLayout **row,
                       QWidget **add, QPushButton **addButton, QLabel **addLabel) {
        *label = new QLabel(content);
        (*label)->setObjectName(QString::fromLatin1(labelName));
        (*label)->setFixedHeight(20);
        contentLayout->addWidget(*label);
        *area = new QScrollArea(content);
        (*area)->setObjectName(QString::fromLatin1(areaName));
        (*area)->setFixedSize(1140, 250);
        (*area)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        (*area)->setContextMenuPolicy(Qt::NoContextMenu);
        (*area)->setWidgetResizable(true);
        // The widget that scrolls inside the area. Its layout holds the tiles, and the right
        // margin of -1 leaves that side to the style's default.
        auto *inner = new QWidget(*area);
        inner->setObjectName(QString::fromLatin1(widgetName));
        *row = new QHBoxLayout(inner);
        (*row)->setObjectName(QString::fromLatin1(rowName));
        (*row)->setSpacing(20);
        (*row)->setContentsMargins(25, 3, -1, 3);
        *add = new QWidget(inner);
        (*add)->setObjectName(QString::fromLatin1(addName));
        auto *addLayout = new QVBoxLayout(*add);
        addLayout->setContentsMargins(0, 0, 0, 0);
        *addButton = fixedButton(*add, addButtonName, 150, 190);
        // Large enough to read as the card's picture, not a speck on it.
        (*addButton)->setIcon(ReportToolIcons::icon(ReportToolIcons::Plus, 72));
        (*addButton)->setIconSize(QSize(72, 72));
        *addLabel = new QLabel(*add);
        (*addLabel)->setObjectName(QString::fromLatin1(addLabelName));
        (*addLabel)->setAlignment(Qt::AlignCenter);
        // As wide as the button above it; a longer caption takes a second line.
        (*addLabel)->setFixedWidth(150);
        addLayout->addWidget(*addButton);
        addLayout->addWidget(*addLabel);
        // Keeps the button and caption at the top of the tile whether the caption takes one line
        // or two.
        addLayout->addStretch(1);
        (*row)->addWidget(*add);
        (*row)->addStretch(1);
        (*area)->setWidget(inner);
        contentLayout->addWidget(*area);
    };
    // After this call the row holds two entries, the add tile and a stretch. insertItem counts on
    // the stretch being last, so nothing may be appended behind it.
    makeRow("label_cover_page", "coverScrollArea", "scrollAreaWidgetCoverTemplates", "layout_cover_pages",
            "widget_add_cover_template", "btn_add_cover_template", "label_add_cover_template", &m_coverLabel,
            &m_coverArea, &m_coverRow, &m_addCover, &m_addCoverButton, &m_addCoverLabel);
    makeRow("label_content_page", "contentScrollArea", "scrollAreaWidgetContentTemplates",
            "layout_content_pages", "widget_add_content_template", "btn_add_content_template",
            "label_add_content_template", &m_contentLabel, &m_contentArea, &m_contentRow, &m_addContent,
            &m_addContentButton, &m_addContentLabel);
    layout->addWidget(content, 1);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("templateBottomWidget"));
    bottom->setMaximumHeight(73);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(30, 20, 30, 20);
    bottomLayout->setSpacing(10);
    m_export = fixedButton(bottom, "btn_template_export", 90, 30);
    m_import = fixedButton(bottom, "btn_template_import", 90, 30);
    m_quantityLabel = new QLabel(bottom);
    m_quantityLabel->setObjectName(QStringLiteral("label_add_page_quantity"));
    m_quantity = new QLineEdit(bottom);
    m_quantity->setObjectName(QStringLiteral("lineEdit_add_page_quantity"));
    // Repeats the bounds given to PageCountValidator in the constructor; the two have to change
    // together.
    m_quantityTips = new QLabel(QStringLiteral("(1~1000)"), bottom);
    m_quantityTips->setObjectName(QStringLiteral("label_add_page_tips"));
    m_default = fixedButton(bottom, "btn_template_default", 90, 30);
    m_delete = fixedButton(bottom, "btn_template_delete", 90, 30);
    m_confirm = fixedButton(bottom, "btn_template_confirm", 90, 30);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget *w : {static_cast<QWidget *>(m_export), static_cast<QWidget *>(m_import),
                       static_cast<QWidget *>(m_quantityLabel), static_cast<QWidget *>(m_quantity),
                       static_cast<QWidget *>(m_quantityTips)})
        bottomLayout->addWidget(w);
    // Pushes the next three buttons to the right edge. Hidden widgets take no room in the layout,
    // so both modes can share this one bar.
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(m_default);
    bottomLayout->addWidget(m_delete);
    bottomLayout->addWidget(m_confirm);
    layout->addWidget(bottom);
}

void ReportTemplateManageDialog::setMode(int mode)
{
    m_mode = mode;
    applyMode();
    // applyMode has just disabled the confirm button for select mode; this enables it again if a
    // tile is still selected and the count is valid.
    if (mode == SelectMode)
        updateActionButtons();
}

QString ReportTemplateManageDialog::selectedTemplateId() const
{
    // Stays readable after the dialog is closed, because closing leaves the tiles and m_selected
    // alone; the next rebuild of the list clears them.
    return m_selected ? m_selected->templateId() : QString();
}

int ReportTemplateManageDialog::addPageQuantity() const
{
    bool ok = false;
    // Converts the text without checking the range, which is the validator's part. "20" gives 20
    // and an empty field gives 0, and the callers here treat 0 as no valid count.
    const int quantity = m_quantity->text().toInt(&ok, 10);
    return ok ? quantity : 0;
}

QList<ReportTemplatePageItem *> ReportTemplateManageDialog::coverItems() const
{
    return rowItems(m_coverRow);
}

QList<ReportTemplatePageItem *> ReportTemplateManageDialog::contentItems() const
{
    return rowItems(m_contentRow);
}

void ReportTemplateManageDialog::updateWidgetsText()
{
    m_coverLabel->setText(Translator::getText("REPORT_TEMPLATE_COVER_PAGE"));
    m_contentLabel->setText(Translator::getText("REPORT_TEMPLATE_CONTENT_PAGE"));
    m_delete->setText(Translator::getText("REPORT_TEMPLATE_DELETE_PAGE"));
    m_confirm->setText(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"));
    m_quantityLabel->setText(Translator::getText("REPORT_TEMPLATE_ADD_PAGE_QUANTITY"));
    const QString importText = Translator::getText("REPORT_TEMPLATE_IMPORT");
    const QString exportText = Translator::getText("REPORT_TEMPLATE_EXPORT");
    const QString defaultText = Translator::getText("REPORT_TEMPLATE_SET_DEFAULT");
    const QString addCover = Translator::getText("REPORT_TEMPLATE_ADD_COVER");
    const QString addContent = Translator::getText("REPORT_TEMPLATE_ADD_CONTENT");
    // The whole texts: the row beside them has room.
    showWholeText(m_import, importText);
    showWholeText(m_export, exportText);
    showWholeText(m_default, defaultText);
    showWrappedText(m_addCoverLabel, addCover);
    showWrappedText(m_addContentLabel, addContent);
    // These two buttons get plain setText above, so the tooltip can be read back from the button;
    // the others reuse the string that was passed to the caption helper.
    m_delete->setToolTip(m_delete->text());
    m_confirm->setToolTip(m_confirm->text());
    m_import->setToolTip(importText);
    m_export->setToolTip(exportText);
    m_default->setToolTip(defaultText);
    m_addCoverButton->setToolTip(addCover);
    m_addContentButton->setToolTip(addContent);
}

void ReportTemplateManageDialog::clearTemplateList()
{
    // rowItems returns a copy, so removing entries from the layout does not upset the loop.
    for (QHBoxLayout *row : {m_coverRow, m_contentRow})
        for (ReportTemplatePageItem *item : rowItems(row)) {
            row->removeWidget(item);
            // Deleted at once, not through deleteLater, so this must not be called from within a
            // signal of one of these tiles: the sender would be gone when the call returns.
            delete item;
        }
    // Would otherwise point to a deleted tile, and onPageItemSelected would call setSelected on
    // it.
    m_selected = nullptr;
    update();
}

ReportTemplatePageItem *ReportTemplateManageDialog::insertItem(QHBoxLayout *row, const QString &id,
                                                               bool removable, bool isDefault)
{
    // The row's parent widget is the one inside the scroll area, so the tile scrolls with the row
    // and is owned by it.
    auto *item = new ReportTemplatePageItem(row->parentWidget());
    connect(item, &ReportTemplatePageItem::sigPageItemSelected, this,
            &ReportTemplateManageDialog::onPageItemSelected);
    item->setTemplateId(id);
    // A template that cannot be removed gets 0, the value of SelectMode, even in manage mode. The
    // tile keeps the mode in force when it is made; setMode does not touch existing tiles, so a
    // new mode reaches them at the next rebuild.
    item->setEditMode(removable ? m_mode : 0);
    item->setDefault(isDefault);
    // The last entry is the stretch, and the tile goes in front of it. With the add tile, two
    // tiles and the stretch, count() is 4, so the new tile lands at index 3 and the stretch moves
    // to 4.
    row->insertWidget(row->count() - 1, item);
    return item;
}

// Rebuilds both rows from the manager. The selection is lost, so a caller that needs the selected
// template has to use it before this call.
void ReportTemplateManageDialog::updateTemplateList()
{
    clearTemplateList();
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    // Compared by address with each template in the loop; if the manager has no default and
    // returns null, no tile is marked.
    const QivraReportPageTemplate *defaultCover = manager->defaultCoverTemplate();
    for (QivraReportPageTemplate *t : manager->coverTemplates())
        insertItem(m_coverRow, t->templateId(), t->isRemovable(), t == defaultCover);
    const QivraReportPageTemplate *defaultContent = manager->defaultContentTemplate();
    for (QivraReportPageTemplate *t : manager->contentTemplates())
        insertItem(m_contentRow, t->templateId(), t->isRemovable(), t == defaultContent);
    // Comes last, when m_selected is already null, so the buttons that need a selection end up
    // disabled.
    applyMode();
}

void ReportTemplateManageDialog::applyMode()
{
    // A value outside the enum is still stored by setMode, but leaves the title, visibility and
    // buttons as they were.
    if (m_mode != ManageMode && m_mode != SelectMode)
        return;
    const bool manage = m_mode == ManageMode;
    m_title->setText(Translator::getText(manage ? "REPORT_TEMPLATE_MANAGE" : "REPORT_TEMPLATE_SELECT"));
    for (QWidget *w : {static_cast<QWidget *>(m_default), static_cast<QWidget *>(m_delete),
                       static_cast<QWidget *>(m_import), static_cast<QWidget *>(m_export), m_addCover,
                       m_addContent})
        w->setVisible(manage);
    for (QWidget *w : {static_cast<QWidget *>(m_quantityLabel), static_cast<QWidget *>(m_quantity),
                       static_cast<QWidget *>(m_quantityTips)})
        w->setVisible(!manage);
    if (manage) {
        // The pointer converts to bool: enabled exactly when a tile is selected.
        m_default->setEnabled(m_selected);
        m_delete->setEnabled(m_selected);
        m_export->setEnabled(m_selected);
    } else {
        // Disabled whatever the selection is; the tile and count are checked in
        // updateActionButtons and onQuantityChange.
        m_confirm->setEnabled(false);
    }
}

void ReportTemplateManageDialog::updateActionButtons()
{
    const bool selected = m_selected != nullptr;
    if (m_mode == ManageMode) {
        m_export->setEnabled(selected);
        m_delete->setEnabled(selected);
        m_default->setEnabled(selected);
    } else if (m_mode == SelectMode) {
        // Needs both a tile and a count of at least 1. With a tile selected and "20" in the field
        // the button is enabled; once the field is emptied the count reads 0 and it is disabled
        // again.
        m_confirm->setEnabled(selected && addPageQuantity() > 0);
    }
}

void ReportTemplateManageDialog::onPageItemSelected(ReportTemplatePageItem *page_item)
{
    // Selecting the same tile again changes nothing; it does not toggle the selection off.
    if (page_item == m_selected)
        return;
    // The old tile is unmarked before m_selected moves on. As both rows report here, picking a
    // content tile also clears a selected cover.
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = page_item;
    if (m_selected)
        m_selected->setSelected(true);
    updateActionButtons();
}

void ReportTemplateManageDialog::onQuantityChange()
{
    // Tests the same condition as updateActionButtons, so a change to one belongs in the other.
    // The count field is hidden in manage mode, where the text does not matter.
    if (m_mode == SelectMode)
        m_confirm->setEnabled(m_selected && addPageQuantity() > 0);
}

QString ReportTemplateManageDialog::nextCoverTemplateName()
{
    return nextName(&g_coverNameCounter, "REPORT_TEMPLATE_COVER_PAGE",
                    ReportPageTemplateManager::instance()->coverTemplates());
}

QString ReportTemplateManageDialog::nextContentTemplateName()
{
    // Numbered apart from the covers and compared with content names only, so both rows can start
    // at 1.
    return nextName(&g_contentNameCounter, "REPORT_TEMPLATE_CONTENT_PAGE",
                    ReportPageTemplateManager::instance()->contentTemplates());
}

void ReportTemplateManageDialog::onAddCoverTemplate()
{
    addTemplateFromPage(QivraReportPageTemplate::CoverTemplate);
}

void ReportTemplateManageDialog::onAddContentTemplate()
{
    addTemplateFromPage(QivraReportPageTemplate::ContentTemplate);
}

// Turns the page in the editor into a new template: checks it, names it, stores it through the
// manager, then adds a selected tile to the matching row without rebuilding the list.
void ReportTemplateManageDialog::addTemplateFromPage(int type)
{
    if (!m_pageWidget || !m_pageWidget->reportPage())
        return;
    const bool cover = type == QivraReportPageTemplate::CoverTemplate;
    // Decides which kind the page can become. With no ReportIrImage element it can only be a
    // cover, with one or more only a content page; the wrong choice gets a warning and nothing is
    // created.
    const int irImages = m_pageWidget->reportPage()->imageElements(ReportIrImage).size();
    if (cover && irImages > 0) {
        showWarning("REPORT_TEMPLATE_WARNING1");
        return;
    }
    if (!cover && irImages == 0) {
        showWarning("REPORT_TEMPLATE_WARNING2");
        return;
    }
    // Called only after the image checks, so a refused page leaves no template object behind.
    QivraReportPageTemplate *pageTemplate = m_pageWidget->toPageTemplate();
    if (!pageTemplate)
        return;
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    pageTemplate->setTemplateType(type);
    pageTemplate->setTemplateId(ReportPageTemplateManager::newTemplateId());
    // The name is chosen before addTemplate, so the search for a free name does not meet the new
    // template itself. Type and id are also set by then, ready for the manager to store and save.
    pageTemplate->setTemplateName(cover ? nextCoverTemplateName() : nextContentTemplateName());
    manager->addTemplate(pageTemplate);
    manager->saveTemplateFile(pageTemplate);

    QHBoxLayout *row = cover ? m_coverRow : m_contentRow;
    // A template just made from a page is removable and not yet the default, hence the fixed true
    // and false.
    ReportTemplatePageItem *item = insertItem(row, pageTemplate->templateId(), true, false);
    item->setEditMode(m_mode);
    onPageItemSelected(item);
    update();
    // Lets the pending layout work run, so that the new tile has its final place;
    // ensureWidgetVisible scrolls by the widget's geometry and would otherwise go by a stale one.
    QApplication::processEvents();
    (cover ? m_coverArea : m_contentArea)->ensureWidgetVisible(item, 50, 50);
    // Comes last, when the tile is laid out, selected and scrolled into view.
    item->onEditTemplatePageName();
}

bool ReportTemplateManageDialog::confirmDelete()
{
    m_tipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_tipsBox->setText(QStringLiteral("REPORT_TEMPLATE_DELETE_QUESTION"));
    // Any result other than 1 counts as no and keeps the template.
    return m_tipsBox->exec() == 1;
}

void ReportTemplateManageDialog::onDeleteSelectedTemplate()
{
    if (!m_selected)
        return;
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    // Looked up again by id, since the tile holds no pointer that this dialog could use; null
    // means the manager no longer has it.
    QivraReportPageTemplate *pageTemplate = manager->findTemplate(m_selected->templateId());
    if (!pageTemplate)
        return;
    // The delete button is enabled for any selected tile, so templates that must stay are stopped
    // here, before the question is asked.
    if (!pageTemplate->isRemovable()) {
        showWarning("REPORT_TEMPLATE_WARNING3");
        return;
    }
    if (!confirmDelete())
        return;
    // pageTemplate is not used after this call, as its template has now been taken out of the
    // manager.
    manager->removeTemplate(pageTemplate->templateId());
    ReportTemplatePageItem *item = m_selected;
    // Cleared before the tile is deleted, so that at no point does m_selected refer to a deleted
    // tile. The rebuild that follows also asks the manager afresh for the defaults.
    m_selected = nullptr;
    delete item;
    updateTemplateList();
}

void ReportTemplateManageDialog::onPositionChanged(QPoint delta)
{
    // The signal carries a distance, not a position: at (100, 80) a delta of (5, -3) moves the
    // dialog to (105, 77).
    move(pos() + delta);
}

void ReportTemplateManageDialog::onSetDefaultTemplate()
{
    if (!m_selected)
        return;
    ReportPageTemplateManager::instance()->setDefaultTemplate(m_selected->templateId());
    // Needed to move the default mark from the old tile to the new one. It also drops the
    // selection, so the user has to pick a tile again for the next action.
    updateTemplateList();
}

QString ReportTemplateManageDialog::askExportPath(const QString &proposedName)
{
    // Returns an empty string when the user cancels, which onExportTemplate takes as a reason to
    // stop without a warning.
    return QFileDialog::getSaveFileName(this, Translator::getText("REPORT_TEMPLATE_EXPORT"), proposedName,
                                        QStringLiteral("Template file(*.qzm)"));
}

QString ReportTemplateManageDialog::askImportPath()
{
    return QFileDialog::getOpenFileName(this, Translator::getText("REPORT_TEMPLATE_IMPORT"), QString(),
                                        QStringLiteral("Template file(*.qzm)"));
}

void ReportTemplateManageDialog::onExportTemplate()
{
    if (!m_selected)
        return;
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    QivraReportPageTemplate *pageTemplate = manager->findTemplate(m_selected->templateId());
    if (!pageTemplate)
        return;
    // A template named Cover_3 is proposed as Cover_3.qzm.
    const QString path = askExportPath(pageTemplate->templateName() + QStringLiteral(".qzm"));
    if (path.isEmpty())
        return;
    // Only a negative result is a failure. Exporting leaves the templates as they are, so the list
    // is not rebuilt.
    if (manager->exportTemplate(pageTemplate->templateId(), path) < 0)
        showWarning("REPORT_TEMPLATE_EXPORT_WARNING");
}

void ReportTemplateManageDialog::onImportTemplate()
{
    const QString path = askImportPath();
    if (path.isEmpty())
        return;
    // Import has three outcomes: a negative result is a failure, a result of zero or more with
    // this still false means a duplicate, and with it true the list is rebuilt to show the new
    // tile.
    bool added = false;
    if (ReportPageTemplateManager::instance()->importTemplate(path, &added) < 0) {
        showWarning("REPORT_TEMPLATE_IMPORT_WARNING");
        return;
    }
    if (!added) {
        // The file holds a template that is already here: nothing was added.
        showWarning("REPORT_TEMPLATE_IMPORT_EXISTS", "PUBLIC_MODULE_MESSAGE_TIPS");
        return;
    }
    updateTemplateList();
}

void ReportTemplateManageDialog::showWarning(const char *textId, const char *titleId)
{
    // The one box serves every warning, so title and text are both set each time; otherwise the
    // previous title would remain.
    m_warningBox->setTitle(QString::fromLatin1(titleId));
    m_warningBox->setText(QString::fromLatin1(textId));
    m_warningBox->exec();
}

void ReportTemplateManageDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would answer Enter by clicking a default button, which could end the dialog while a
    // page count is being typed. Other keys go on to QDialog, so Escape still rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReportTemplateManageDialog::paintEvent(QPaintEvent *event)
{
    // Has the style draw the dialog's background from the state that initFrom collects, so that
    // style sheet rules for the dialog take effect.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}

void ReportTemplateManageDialog::showEvent(QShowEvent *event)
{
    // Picks up changes made in the manager since the last show. Each show therefore begins without
    // a selection, and in select mode with the confirm button disabled.
    updateTemplateList();
    QDialog::showEvent(event);
}
