/*
 * Lets the user choose a cover template, a content template and up to kMaxImages pictures, and
 * writes them as one report or as one report per picture. The constructor builds the form, drops
 * template ids that do not fit and falls back to the defaults. After that m_coverId, m_contentId
 * and m_imageIds hold the choice: the click handlers change them and bring the tiles into line.
 * Both exports check these values, ask for a path and go through exportReport. The cover may be
 * empty, but pictures and a content template are required.
 */
#include "UI/FileManage/reportwizarddlg.h"

#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/fileopener.h"
#include "UI/FileManage/imageitem.h"
#include "UI/FileManage/pageitem.h"

#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

// The folder of the last report saved through the wizard in this run.
QString s_lastSaveFolder;

QString text(const char *id)
{
    return Translator::getText(id);
}

// The object name matters beyond styling: buildForm finds the arrow buttons by it when connecting
// them.
QPushButton *wizardButton(QWidget *parent, const QString &name, const QString &label = QString())
{
    auto *b = new QPushButton(label, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

ReportWizardDlg::ReportWizardDlg(const QStringList &imageIds, const QString &coverTemplateId,
                                 const QString &contentTemplateId, QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    // Pictures beyond kMaxImages are dropped without a message.
    m_imageIds = imageIds.mid(0, kMaxImages);
    m_coverId = coverTemplateId;
    m_contentId = contentTemplateId;

    // The tiles are created once and reused; a slot without a picture is cleared, not removed.
    // Inserting at i keeps them in order ahead of the row's closing stretch.
    for (int i = 0; i < kMaxImages; ++i) {
        auto *item = new ImageItem(m_imageArea->widget());
        // The tiles share this cache by pointer, so they must be gone before it is destroyed; the
        // destructor sees to that.
        item->setPictureCache(&m_pictures);
        connect(item, &ImageItem::sigDeleteButtonClicked, this, &ReportWizardDlg::onImageDelete);
        m_imageRow->insertWidget(i, item);
        m_imageItems[size_t(i)] = item;
    }
    // Needs the whole set of tiles, because it writes to each slot.
    updateImageItems();

    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    // Empties an id that is unknown or belongs to the other type of template, which lets the
    // default step in below.
    auto check = [manager](QString &id, int type) {
        const QivraReportPageTemplate *t = id.isEmpty() ? nullptr : manager->findTemplate(id);
        if (!t || t->templateType() != type)
            id.clear();
    };
    // Template types run opposite to tile kinds: here 1 is a cover and 0 a content page, while
    // PageItem::setTemplate takes 0 for a cover and 1 for a content page.
    check(m_coverId, 1);
    check(m_contentId, 0);

    m_coverTemplates = manager->coverTemplates();
    const QivraReportPageTemplate *defaultCover = manager->defaultCoverTemplate();
    for (QivraReportPageTemplate *t : m_coverTemplates) {
        auto *item = new PageItem(m_coverArea->widget());
        // The last item of the row is the stretch, so count() - 1 puts the tile just before it and
        // keeps the tiles packed to the left.
        m_coverRow->insertWidget(m_coverRow->count() - 1, item);
        item->setTemplate(t->templateId(), 0);
        m_coverItems.insert(t->templateId(), item);
        if (t->templateId() == m_coverId) {
            item->setCoverChecked(true);
        } else if (m_coverId.isEmpty() && t == defaultCover) {
            // Reached only when no fitting id was given. Setting the id here makes the choice
            // visible to getTemplateIds and the exports, not just to the tile.
            m_coverId = t->templateId();
            item->setCoverChecked(true);
        }
        connect(item, &PageItem::sigCoverPageRadioClicked, this, &ReportWizardDlg::onCoverPageRadioClicked);
    }
    m_contentTemplates = manager->contentTemplates();
    const QivraReportPageTemplate *defaultContent = manager->defaultContentTemplate();
    for (QivraReportPageTemplate *t : m_contentTemplates) {
        auto *item = new PageItem(m_contentArea->widget());
        m_contentRow->insertWidget(m_contentRow->count() - 1, item);
        item->setTemplate(t->templateId(), 1);
        m_contentItems.insert(t->templateId(), item);
        // The same choice as for covers. If no tile matches the default, m_contentId stays empty
        // and the exports ask for a template.
        if (t->templateId() == m_contentId) {
            item->setContentChecked(true);
        } else if (m_contentId.isEmpty() && t == defaultContent) {
            m_contentId = t->templateId();
            item->setContentChecked(true);
        }
        connect(item, &PageItem::sigContentPageRadioClicked, this, &ReportWizardDlg::onContentPageRadioClicked);
    }

    m_loadBox = new CustomLoadBox(this);
    TableReportSetting settings;
    // Read once, so a change of the settings while the dialog is open has no effect on it. Despite
    // its key, this value decides whether a finished report is opened.
    m_openAfterExport = settings.getSettingValue(QStringLiteral("use_export_auto_save")).toBool();
    m_formatPreference = settings.getSettingValue(QStringLiteral("reports_format")).toInt();
    updateWidgetsText();
}

// Deletes the picture tiles while m_pictures still exists. Left to the base class they would be
// destroyed after the members, holding a pointer to a cache already gone.
ReportWizardDlg::~ReportWizardDlg()
{
    for (ImageItem *&item : m_imageItems) {
        delete item;
        item = nullptr;
    }
}

// Builds a row of left arrow, scroll area and right arrow. It returns the scroll area, whose
// parentWidget() is the row itself, and hands back through tiles the layout that receives the
// tiles.
QScrollArea *ReportWizardDlg::addRow(QWidget *parent, const QString &name, const QString &leftName,
                                     const QString &rightName, int height, int margin, int spacing,
                                     QHBoxLayout **tiles)
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    row->setFixedHeight(height);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *left = wizardButton(row, leftName, QStringLiteral("<"));
    left->setMaximumSize(12, 66);
    layout->addWidget(left);
    auto *area = new QScrollArea(row);
    // The area is named after the row; a row name other than the two tested here gets the image
    // area's name.
    const QString areaName = name == QLatin1String("CoverPageWidget") ? QStringLiteral("CoverPageScrollArea")
        : name == QLatin1String("ContentPageWidget")                 ? QStringLiteral("ContentPageScrollArea")
                                                                      : QStringLiteral("ImageScrollArea");
    area->setObjectName(areaName);
    // Hidden scroll bars still hold the position: the arrow buttons move the row through their
    // value.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(areaName + QStringLiteral("WidgetContents"));
    contents->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    *tiles = new QHBoxLayout(contents);
    (*tiles)->setContentsMargins(margin, margin, margin, margin);
    (*tiles)->setSpacing(spacing);
    (*tiles)->addStretch();
    // The scroll area takes ownership of the contents, which were created without a parent.
    area->setWidget(contents);
    layout->addWidget(area);
    QPushButton *right = wizardButton(row, rightName, QStringLiteral(">"));
    right->setMaximumSize(12, 66);
    layout->addWidget(right);
    return area;
}

void ReportWizardDlg::buildForm()
{
    resize(1200, 700);
    setMaximumHeight(700);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_headWidget = new QWidget(this);
    m_headWidget->setObjectName(QStringLiteral("HeadWidget"));
    m_headWidget->setFixedHeight(25);
    auto *head = new QHBoxLayout(m_headWidget);
    head->setContentsMargins(8, 0, 0, 0);
    m_lbTitle = new QLabel(m_headWidget);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    head->addWidget(m_lbTitle);
    head->addStretch();
    QPushButton *close = wizardButton(m_headWidget, QStringLiteral("btnClose"), QStringLiteral("×"));
    close->setFixedSize(25, 25);
    head->addWidget(close);
    outer->addWidget(m_headWidget);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *scrollContents = new QWidget;
    scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *scrollLayout = new QVBoxLayout(scrollContents);
    auto *workFrame = new QFrame(scrollContents);
    workFrame->setObjectName(QStringLiteral("WorkFrame"));
    scrollLayout->addWidget(workFrame);
    auto *frameLayout = new QVBoxLayout(workFrame);
    auto *work = new QFrame(workFrame);
    work->setObjectName(QStringLiteral("workframe"));
    frameLayout->addWidget(work);
    auto *sections = new QVBoxLayout(work);

    m_labCover = new QLabel(work);
    m_labCover->setObjectName(QStringLiteral("lab_CoverPage"));
    sections->addWidget(m_labCover);
    m_coverArea = addRow(work, QStringLiteral("CoverPageWidget"), QStringLiteral("btnCoverLeft"),
                         QStringLiteral("btnCoverRight"), 250, 9, 16, &m_coverRow);
    // The row is what goes into the column, not the scroll area, which already sits in the row's
    // own layout.
    sections->addWidget(m_coverArea->parentWidget());
    m_labContent = new QLabel(work);
    m_labContent->setObjectName(QStringLiteral("lab_ContentPage"));
    sections->addWidget(m_labContent);
    m_contentArea = addRow(work, QStringLiteral("ContentPageWidget"), QStringLiteral("btnContentLeft"),
                           QStringLiteral("btnContentRight"), 250, 9, 16, &m_contentRow);
    sections->addWidget(m_contentArea->parentWidget());

    auto *imageHead = new QHBoxLayout;
    m_labSelectImage = new QLabel(work);
    m_labSelectImage->setObjectName(QStringLiteral("lab_SelectImage"));
    imageHead->addWidget(m_labSelectImage);
    imageHead->addStretch();
    m_btnImageImport = wizardButton(work, QStringLiteral("btnImageImport"));
    m_btnImageImport->setMinimumSize(80, 25);
    imageHead->addWidget(m_btnImageImport);
    sections->addLayout(imageHead);
    m_imageArea = addRow(work, QStringLiteral("ImageWidget"), QStringLiteral("btnImageLeft"),
                         QStringLiteral("btnImageRight"), 95, 1, 6, &m_imageRow);
    QPushButton *deleteAll =
        wizardButton(m_imageArea->parentWidget(), QStringLiteral("btnDeleteAll"), QStringLiteral("×"));
    deleteAll->setFixedSize(22, 22);
    // Added after addRow has finished, so the button stands to the right of the right arrow.
    m_imageArea->parentWidget()->layout()->addWidget(deleteAll);
    sections->addWidget(m_imageArea->parentWidget());
    scroll->setWidget(scrollContents);
    outer->addWidget(scroll);

    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("boxframe"));
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->addStretch();
    m_btnExport = wizardButton(box, QStringLiteral("btnExport"));
    m_btnExport->setMinimumSize(80, 25);
    boxLayout->addWidget(m_btnExport);
    m_btnExportMore = wizardButton(box, QStringLiteral("btnExportMore"));
    m_btnExportMore->setMinimumSize(80, 25);
    boxLayout->addWidget(m_btnExportMore);
    outer->addWidget(box);

    // Looks up the buttons that addRow created and did not return. The names must match those
    // passed to addRow, or the lookup gives null and the button stays unconnected.
    auto find = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    connect(close, &QPushButton::clicked, this, &ReportWizardDlg::onCloseButtonClicked);
    connect(find("btnImageLeft"), &QPushButton::clicked, this, &ReportWizardDlg::onImageLeftButtonClicked);
    connect(find("btnImageRight"), &QPushButton::clicked, this, &ReportWizardDlg::onImageRightButtonClicked);
    connect(find("btnCoverLeft"), &QPushButton::clicked, this, &ReportWizardDlg::onCoverPageLeftButtonClicked);
    connect(find("btnCoverRight"), &QPushButton::clicked, this, &ReportWizardDlg::onCoverPageRightButtonClicked);
    connect(find("btnContentLeft"), &QPushButton::clicked, this, &ReportWizardDlg::onContentPageLeftButtonClicked);
    connect(find("btnContentRight"), &QPushButton::clicked, this, &ReportWizardDlg::onContentPageRightButtonClicked);
    connect(m_btnImageImport, &QPushButton::clicked, this, &ReportWizardDlg::onImportImageButtonClicked);
    connect(deleteAll, &QPushButton::clicked, this, &ReportWizardDlg::onDeleteAllButtonClicked);
    connect(m_btnExport, &QPushButton::clicked, this, &ReportWizardDlg::onExportButtonClicked);
    connect(m_btnExportMore, &QPushButton::clicked, this, &ReportWizardDlg::onExportMoreButtonClicked);
}

// Gives the present choice, whether or not a report was written. The cover id is empty when the
// user has unticked the cover.
void ReportWizardDlg::getTemplateIds(QString &coverTemplateId, QString &contentTemplateId) const
{
    coverTemplateId = m_coverId;
    contentTemplateId = m_contentId;
}

void ReportWizardDlg::updateWidgetsText()
{
    m_lbTitle->setText(text("FILE_MANAGER_QUICK_REPORT"));
    m_labCover->setText(text("REPORT_WIZARD_COVER_PAGE"));
    m_labContent->setText(text("REPORT_WIZARD_CONTENT_PAGE"));
    m_labSelectImage->setText(text("REPORT_WIZARD_CONTENT_IMAGE"));
    m_btnImageImport->setText(text("IMAGE_ANALYSE_IMAGE_INPUT"));
    m_btnImageImport->setToolTip(text("IMAGE_ANALYSE_IMAGE_INPUT"));
    m_btnExport->setText(text("IMAGE_ANALYSE_EXPORT_REPORT"));
    m_btnExport->setToolTip(text("IMAGE_ANALYSE_EXPORT_REPORT"));
    m_btnExportMore->setText(text("REPORT_WIZARD_EXPORT_MORE"));
    m_btnExportMore->setToolTip(text("REPORT_WIZARD_EXPORT_MORE"));
}

// Must run after each change of m_imageIds: slot i shows picture i and the slots beyond the list
// are cleared. With three pictures, slots 0 to 2 are filled.
void ReportWizardDlg::updateImageItems()
{
    for (int i = 0; i < kMaxImages; ++i) {
        if (i < m_imageIds.size())
            m_imageItems[size_t(i)]->setImageId(m_imageIds.at(i));
        else
            m_imageItems[size_t(i)]->clearImage();
    }
    // Pictures of ids no longer listed are dropped.
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (m_imageIds.contains(it.key()))
            ++it;
        else
            it = m_pictures.erase(it);
    }
}

void ReportWizardDlg::onCloseButtonClicked()
{
    close();
}

// The scroll bar limits the value to its range, so a step past either end simply stops there.
void ReportWizardDlg::scrollBy(QScrollArea *area, int dx)
{
    QScrollBar *bar = area->horizontalScrollBar();
    bar->setValue(bar->value() + dx);
}

void ReportWizardDlg::onImageLeftButtonClicked()
{
    if (m_imageStep <= 0)
        return;
    scrollBy(m_imageArea, -112);
    --m_imageStep;
}

// Counts steps so that the row is not moved beyond the last picture: with three pictures the count
// runs from 0 to 2 and a further click does nothing.
void ReportWizardDlg::onImageRightButtonClicked()
{
    if (m_imageStep >= m_imageIds.size() - 1)
        return;
    scrollBy(m_imageArea, 112);
    ++m_imageStep;
}

// The template rows keep no step count and rely on the scroll bar to stop at the ends.
void ReportWizardDlg::onCoverPageLeftButtonClicked()
{
    scrollBy(m_coverArea, -200);
}

void ReportWizardDlg::onCoverPageRightButtonClicked()
{
    scrollBy(m_coverArea, 200);
}

void ReportWizardDlg::onContentPageLeftButtonClicked()
{
    scrollBy(m_contentArea, -200);
}

void ReportWizardDlg::onContentPageRightButtonClicked()
{
    scrollBy(m_contentArea, 200);
}

// The clicked tile is left alone, as its button already has the right state. An empty id matches
// no tile, so the others are unticked and the report gets no cover.
void ReportWizardDlg::onCoverPageRadioClicked(QString id)
{
    for (auto it = m_coverItems.cbegin(); it != m_coverItems.cend(); ++it)
        if (it.key() != id)
            it.value()->setCoverChecked(false);
    m_coverId = id;
}

// Sets the clicked tile too. Clicking the ticked button unticks it first and this ticks it again,
// so a content template cannot be deselected.
void ReportWizardDlg::onContentPageRadioClicked(QString id)
{
    for (auto it = m_contentItems.cbegin(); it != m_contentItems.cend(); ++it)
        it.value()->setContentChecked(it.key() == id);
    m_contentId = id;
}

// Removes one entry per click; if a picture is listed twice, the first of the two goes.
void ReportWizardDlg::onImageDelete(QString id)
{
    m_imageIds.removeOne(id);
    updateImageItems();
}

void ReportWizardDlg::onDeleteAllButtonClicked()
{
    m_imageIds.clear();
    updateImageItems();
}

void ReportWizardDlg::onImportImageButtonClicked()
{
    for (const QString &path : askOpenFileNames()) {
        InfraredImage *image = ImageManagement::instance()->openImage(path);
        // Files that cannot be opened and files past the limit are skipped without a message, and
        // the loop goes on with the next path.
        if (!image || m_imageIds.size() >= kMaxImages)
            continue;
        // The header stays read for the report made of these pictures.
        if (ImageManagement::instance()->borrow(image->getUid(), ImageManagement::Header))
            m_imageIds.append(image->getUid());
    }
    updateImageItems();
}

// The preferred format comes first because the save dialog starts with the first filter.
QString ReportWizardDlg::saveFilter() const
{
    return m_formatPreference == 0 ? QStringLiteral("Word (*.docx) ;; PDF (*.pdf)")
                                   : QStringLiteral("PDF (*.pdf) ;; Word (*.docx)");
}

// Returns 0 on success and otherwise the code of saveDocument, or -1 when no document could be
// made or an exception was thrown. The unique_ptr frees the document in either case.
int ReportWizardDlg::exportReport(const QStringList &ids, const QString &path)
{
    int result = -1;
    try {
        std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(ids, m_contentId, m_coverId));
        if (document)
            result = document->saveDocument(path);
    } catch (const std::exception &) {
        qWarning() << "Word COM Application Error";
        result = -1;
    }
    return result;
}

void ReportWizardDlg::onExportButtonClicked()
{
    if (m_imageIds.isEmpty()) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"), QStringLiteral("FAST_REPORT_SELECT_IMAGE_TIPS"));
        return;
    }
    if (m_contentId.isEmpty()) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"), QStringLiteral("FAST_REPORT_SELECT_CONTENT_TIPS"));
        return;
    }
    const QString path = askSaveFileName(saveFilter(), QFileDialog::Options());
    if (path.isEmpty())
        return;
    // The whole path is tested, folders included: C:/My Reports/a.docx is refused for the space in
    // its folder.
    if (path.contains(QLatin1Char(' '))) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"), QStringLiteral("REPORT_SAVE_DOCUMENT_TIP4"));
        return;
    }
    m_loadBox->startLoading();
    const int result = exportReport(m_imageIds, path);
    m_loadBox->onCloseTimeOut();
    if (result == 0) {
        // When the report is opened, that takes the place of the finished message.
        if (m_openAfterExport) {
            if (QFileInfo::exists(path))
                openExportedFile(path);
        } else {
            showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"), QStringLiteral("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
        }
        accept();
        return;
    }
    // The dialog stays open after a failure, so the user can try again with the same choice. Code
    // 2 has a text of its own.
    showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"),
            result == 2 ? QStringLiteral("REPORT_SAVE_DOCUMENT_TIP5") : QStringLiteral("REPORT_SAVE_DOCUMENT_TIP3"));
}

// Writes one report per picture, numbering the chosen file name. The target names are worked out
// and checked before anything is written, so a refusal up to that point leaves the disk and the
// dialog as they were.
void ReportWizardDlg::onExportMoreButtonClicked()
{
    if (m_imageIds.isEmpty()) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"), QStringLiteral("FAST_REPORT_SELECT_IMAGE_TIPS"));
        return;
    }
    if (m_contentId.isEmpty()) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"), QStringLiteral("FAST_REPORT_SELECT_CONTENT_TIPS"));
        return;
    }
    // The dialog's own overwrite question is turned off because the chosen name is not written
    // itself; the numbered names are checked further down.
    const QString path = askSaveFileName(saveFilter(), QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    if (path.contains(QLatin1Char(' '))) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"), QStringLiteral("REPORT_SAVE_DOCUMENT_TIP4"));
        return;
    }
    // Split at the last full stop of the file name; a name without one takes
    // the preferred format's suffix.
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    QString base = path;
    QString extension = m_formatPreference == 0 ? QStringLiteral("docx") : QStringLiteral("pdf");
    // A full stop in a folder name does not count. In C:/v1.2/report it is at 5 and the name
    // starts at 8, so the whole path is the base and the preferred suffix is used.
    if (dot >= nameStart) {
        base = path.left(dot);
        extension = path.mid(dot + 1);
    }
    QStringList targets;
    QStringList existing;
    for (int i = 0; i < m_imageIds.size(); ++i) {
        // C:/out/day.pdf with two pictures gives day-1.pdf and day-2.pdf. arg is applied to the
        // literal alone, so a percent sign in the path is not taken for a placeholder.
        targets.append(base + QStringLiteral("-%1.").arg(i + 1) + extension);
        if (QFileInfo::exists(targets.last()))
            existing.append(QFileInfo(targets.last()).fileName());
    }
    // One question covers the files that already exist; refusing it ends the export before Word is
    // started.
    if (!existing.isEmpty() && !askOverwrite(existing))
        return;

    // Word is started once for the whole batch and released after the loop, so a return added in
    // between would have to release it too.
    if (!QivraReportDocument::initWordApplication()) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"), QStringLiteral("REPORT_SAVE_DOCUMENT_TIP3"));
        accept();
        return;
    }
    m_loadBox->startLoading();
    QStringList failed;
    // ids and targets share the index. exportReport turns a standard exception into -1, so one
    // failed picture is noted and the rest still go through.
    for (int i = 0; i < m_imageIds.size(); ++i) {
        if (exportReport({m_imageIds.at(i)}, targets.at(i)) != 0)
            failed.append(QFileInfo(targets.at(i)).fileName());
    }
    m_loadBox->onCloseTimeOut();
    QivraReportDocument::releaseWordApplication();
    if (failed.isEmpty()) {
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"), QStringLiteral("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
    } else {
        // Keeps the box at a readable height: with 25 failures it names 20 and adds an ellipsis
        // line.
        QStringList lines = failed.mid(0, 20);
        if (failed.size() > 20)
            lines.append(QStringLiteral("…"));
        // The first number is the reports written, the second the reports wanted: 25 failures out
        // of 30 give 5 and 30.
        showBox(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"),
                text("REPORT_WIZARD_EXPORT_MORE_RESULT")
                        .arg(targets.size() - failed.size())
                        .arg(targets.size())
                    + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
    accept();
}

// Returns an empty list on cancel, so the import loop then does nothing. The pattern also accepts
// names with more text after .jpg.
QStringList ReportWizardDlg::askOpenFileNames()
{
    return QFileDialog::getOpenFileNames(this, text("PUBLIC_MODULE_APP_OPEN"), QString(), QStringLiteral("(*.jpg*)"));
}

QString ReportWizardDlg::askSaveFileName(const QString &filter, QFileDialog::Options options)
{
    // The user's documents folder at first, not the program's working folder; then the folder
    // of the last report saved.
    const QString path = QFileDialog::getSaveFileName(this, text("PUBLIC_MODULE_APP_SAVE"),
                                                      StartFolder::choose(StartFolder::Documents, s_lastSaveFolder),
                                                      filter, nullptr, options);
    // The folder is remembered as soon as a path is chosen, even if the export is then refused or
    // fails. A cancelled dialog leaves it unchanged.
    if (!path.isEmpty())
        s_lastSaveFolder = QFileInfo(path).absolutePath();
    return path;
}

// Callers pass text ids as well as finished texts. The box is a child of the wizard, so it is
// deleted after use; otherwise the boxes would pile up until the wizard closes.
void ReportWizardDlg::showBox(const QString &titleId, const QString &textOrId)
{
    auto *box = new CustomWarningBox(this);
    box->setTitle(titleId);
    // Texts with file names are shown as they are, never as markup.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("labelCWBText")))
        label->setTextFormat(Qt::PlainText);
    box->setText(textOrId);
    box->exec();
    box->deleteLater();
}

// Only the answer 1 allows overwriting; any other result counts as a refusal. At most 20 names are
// listed.
bool ReportWizardDlg::askOverwrite(const QStringList &names)
{
    auto *box = new CustomTipsBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    QStringList lines = names.mid(0, 20);
    if (names.size() > 20)
        lines.append(QStringLiteral("…"));
    box->setText(text("REPORT_WIZARD_EXPORT_MORE_OVERWRITE") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    const int answer = box->exec();
    box->deleteLater();
    return answer == 1;
}

void ReportWizardDlg::openExportedFile(const QString &path)
{
    openWithDesktop(this, path);
}

// The window has no frame, so the head bar serves as its handle. Its geometry is in the dialog's
// coordinates, as is the event position, so the two can be compared directly.
void ReportWizardDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_headWidget->geometry().contains(event->pos())) {
        m_pressPoint = event->pos();
        m_dragging = true;
    }
    QDialog::mousePressEvent(event);
}

void ReportWizardDlg::mouseMoveEvent(QMouseEvent *event)
{
    // Moves the window by the pointer's distance from the press point. Pressed at (30, 10) and now
    // at (35, 12), a window at (100, 100) goes to (105, 102). That brings the pointer back to the
    // same spot in the window, so m_pressPoint needs no update.
    if (m_dragging)
        move(pos() + event->pos() - m_pressPoint);
    QDialog::mouseMoveEvent(event);
}

void ReportWizardDlg::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button during the drag does not end it.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
