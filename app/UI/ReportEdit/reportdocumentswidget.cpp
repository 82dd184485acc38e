/*
 * Keeps the open reports in tabs and carries commands, signals and messages between them and the
 * rest of the report page. The document list and the tabs run in parallel: document i sits in tab
 * i, and one extra tab at the end creates a report when selected. A report enters through
 * addDocument() and makeCurrent(), or takes the place of an untouched new one through
 * replaceUntouched(), and leaves through removeDocument(). While the code itself changes tabs it
 * sets m_switching, so that onTabChanged() reacts only to the user. Dialogs and saves let events
 * through, so the code checks that a widget is still listed before using it again afterwards.
 */
#include "UI/ReportEdit/reportdocumentswidget.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportsetups.h"
#include "UI/Common/customclosebox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reporthistorymanagewidget.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/reportelementbasewidget.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Numbers the documents that have no report path yet.
int g_newDocumentCounter = 1;

// The save question, naming the report where the language's text has a place for it.
QString saveQuestion(const QString &title)
{
    // The place is looked for first because QString::arg() logs a warning when the text has no
    // marker to fill.
    const QString text = Translator::getText("REPORT_SAVE_DOCUMENT_TIP");
    return text.contains(QLatin1String("%1")) ? text.arg(title) : text;
}

} // namespace

// Builds the tab widget with only the new-report tab in it. The first report follows later through
// createFirstDocument().
ReportDocumentsWidget::ReportDocumentsWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registered by name so that queued signals and QVariant can carry these pointers.
    qRegisterMetaType<ReportDocumentWidget *>("ReportDocumentWidget*");
    qRegisterMetaType<ReportPageWidget *>("ReportPageWidget*");
    setObjectName(QStringLiteral("ReportDocumentsWidget"));
    resize(979, 580);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("ReportDocumentsWidget2"));
    auto *innerLayout = new QHBoxLayout(inner);
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(inner);
    m_tabs->setObjectName(QStringLiteral("ReportDocumentsTabWidget"));
    m_tabs->setTabShape(QTabWidget::Rounded);
    m_tabs->setElideMode(Qt::ElideRight);
    innerLayout->addWidget(m_tabs);
    layout->addWidget(inner);

    m_warningBox = new CustomWarningBox(this);
    m_closeBox = new CustomCloseBox(this);
    m_loadBox = new CustomLoadBox(this);
    m_history = new ReportHistoryManageWidget(this);

    // Added before currentChanged is connected, so that selecting this first tab does not reach
    // onTabChanged().
    m_newTab = new QWidget();
    m_tabs->addTab(m_newTab, QString());
    m_tabs->setTabsClosable(true);
    // The new-report tab has no close button: the one the bar made goes (the bar would only
    // hide it, in the language of the moment).
    for (QTabBar::ButtonPosition side : {QTabBar::RightSide, QTabBar::LeftSide}) {
        // The style decides on which side the close button sits, so both sides are tried. The bar
        // lets go of the button before it is deleted, and deleting a null pointer does nothing.
        QWidget *button = m_tabs->tabBar()->tabButton(0, side);
        m_tabs->tabBar()->setTabButton(0, side, nullptr);
        delete button;
    }
    m_tabs->tabBar()->installEventFilter(this);

    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportDocumentsWidget::retitleNewDocuments);
    // Queued because closing deletes the tab together with the button that sent the request; the
    // click has to finish first.
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &ReportDocumentsWidget::closeReportDocument,
            Qt::QueuedConnection);
    connect(m_tabs, &QTabWidget::currentChanged, this, &ReportDocumentsWidget::onTabChanged);
    connect(m_history, &ReportHistoryManageWidget::signalLoadHistoryReport, this,
            &ReportDocumentsWidget::onLoadHistoryReport);
    connect(m_history, &ReportHistoryManageWidget::signalLoadReportImage, this,
            &ReportDocumentsWidget::onLoadReportImage);

    // One of several triggers; whichever comes first creates the report and the others then do
    // nothing.
    QTimer::singleShot(100, this, &ReportDocumentsWidget::createFirstDocument);
}

ReportDocumentsWidget::~ReportDocumentsWidget()
{
    // Deleting the pages makes the tab widget change its current tab, which must not reach
    // onTabChanged() any more.
    disconnect(m_tabs, nullptr, this, nullptr);
    // The members are emptied before anything is deleted, so a call arriving during the deletions
    // finds no document.
    const QList<ReportDocumentWidget *> documents = m_documents;
    m_documents.clear();
    m_current = nullptr;
    for (ReportDocumentWidget *widget : documents) {
        // The widget does not delete its document, so the pointer is fetched first. The widget
        // goes before the document it shows.
        QivraReportDocument *document = widget->reportDocument();
        delete widget;
        delete document;
    }
    m_warningBox->deleteLater();
    m_loadBox->deleteLater();
}

// Created without a parent; inserting it as a tab gives it one.
ReportDocumentWidget *ReportDocumentsWidget::newDocumentWidget()
{
    return new ReportDocumentWidget();
}

// ---- tabs -----------------------------------------------------------------------------------

QString ReportDocumentsWidget::numberedTitle(int number) const
{
    // The number is kept in the widget and the text is translated on each call, so a title can be
    // rebuilt in another language.
    return QStringLiteral("%1_%2").arg(Translator::getText("REPORT_EDIT_NEW_REPORT")).arg(number);
}

// The list position serves as the tab index. A widget no longer in the list is ignored, which lets
// callers use this after a dialog or a save.
void ReportDocumentsWidget::retitle(ReportDocumentWidget *widget)
{
    const int index = m_documents.indexOf(widget);
    if (index < 0)
        return;
    const QString name = widget->reportName();
    if (name.isEmpty()) {
        const QString title = numberedTitle(widget->newDocumentNumber());
        m_tabs->setTabText(index, title);
        m_tabs->setTabToolTip(index, title);
    } else {
        m_tabs->setTabText(index, name);
        m_tabs->setTabToolTip(index, widget->reportPath());
    }
}

// Only reports without a name have a translated title; the others show their file's name in every
// language.
void ReportDocumentsWidget::retitleNewDocuments()
{
    for (ReportDocumentWidget *widget : qAsConst(m_documents))
        if (widget->reportName().isEmpty())
            retitle(widget);
}

// Wires a widget to this class, inserts its tab and gives it the document. It does not select the
// tab; callers do that with makeCurrent(). Returns null only for a null document.
ReportDocumentWidget *ReportDocumentsWidget::addDocument(QivraReportDocument *document)
{
    if (!document)
        return nullptr;
    ReportDocumentWidget *widget = newDocumentWidget();
    connect(widget, &ReportDocumentWidget::sigSelectedPageChanged, this, &ReportDocumentsWidget::sigSelectedPageChanged);
    connect(widget, &ReportDocumentWidget::sigSelectedPageItemChanged, this,
            &ReportDocumentsWidget::sigSelectedPageItemChanged);
    connect(widget, &ReportDocumentWidget::sigAddReportElement, this, &ReportDocumentsWidget::sigAddReportElement);
    connect(widget, &ReportDocumentWidget::sigAddReportTemplatePage, this,
            &ReportDocumentsWidget::sigAddReportTemplatePage);
    connect(widget, &ReportDocumentWidget::sigStopAddReportElement, this,
            &ReportDocumentsWidget::sigStopAddReportElement);
    connect(widget, &ReportDocumentWidget::sigSaveReportFinished, this, &ReportDocumentsWidget::onSaveReportFinished);
    connect(widget, &ReportDocumentWidget::sigSaveReportError, this, &ReportDocumentsWidget::onSaveReportError);
    connect(widget, &ReportDocumentWidget::sigIrImageDoubleClicked, this,
            &ReportDocumentsWidget::onIrImageDoubleClicked);

    QString name = document->reportName();
    QString tip = document->reportPath();
    if (name.isEmpty()) {
        // Numbering starts again once no report is open. With 1 and 2 open the next is 3; after
        // all are closed it is 1, and the counter moves to 2.
        const int number = m_documents.isEmpty() ? 1 : g_newDocumentCounter;
        g_newDocumentCounter = number + 1;
        widget->setNewDocumentNumber(number);
        name = numberedTitle(number);
        tip = name;
    }
    // Appending here and inserting just before the last tab keep the list and the tab indexes
    // equal.
    m_documents.append(widget);
    // Inserting a tab moves the new-report tab up by one. If that tab is current its index
    // changes, and onTabChanged() would take this for a click.
    m_switching = true;
    const int index = m_tabs->insertTab(m_tabs->count() - 1, widget, name);
    m_switching = false;
    m_tabs->setTabToolTip(index, tip);
    if (QWidget *button = m_tabs->tabBar()->tabButton(index, QTabBar::RightSide))
        button->setToolTip(QString());
    widget->setReportDocument(document);
    return widget;
}

// Makes a widget current in the member, in the tabs and for listeners. The signal goes out even if
// the widget was current already. With resetPrevious the page state of the report being left is
// reset.
void ReportDocumentsWidget::makeCurrent(ReportDocumentWidget *widget, bool resetPrevious)
{
    if (resetPrevious && m_current && m_current != widget)
        m_current->resetPageState();
    m_current = widget;
    if (widget) {
        m_switching = true;
        m_tabs->setCurrentWidget(widget);
        m_switching = false;
    }
    emit sigCurrentReportDocumentChanged(widget);
}

// Handles tab changes made by the user; those made by the code return at the first check.
void ReportDocumentsWidget::onTabChanged(int index)
{
    if (m_switching)
        return;
    const int currentIndex = m_current ? m_documents.indexOf(m_current) : -1;
    if (currentIndex == index)
        return;
    // The last tab creates a report only while another one is current. When the last report has
    // gone, createReportDocumentOnAllClose() makes the new one instead, so two are not created.
    if (index == m_tabs->count() - 1 && m_current) {
        createEmptyReportDocument();
        return;
    }
    if (m_current)
        m_current->resetPageState();
    // The new-report tab has no list entry, so its index gives null here.
    m_current = index >= 0 && index < m_documents.size() ? m_documents.at(index) : nullptr;
    emit sigCurrentReportDocumentChanged(m_current);
}

bool ReportDocumentsWidget::event(QEvent *event)
{
    // Shown within its first 100 ms (a page built when first shown): laid out with its
    // first report as after them.
    if (event->type() == QEvent::Polish)
        createFirstDocument();
    return QWidget::event(event);
}

// Drops wheel events on the tab bar. Scrolling would switch reports, and reaching the last tab
// would create one.
bool ReportDocumentsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabs->tabBar() && event->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(watched, event);
}

void ReportDocumentsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set when an image was sent to analysis; coming back to this page reloads it once. The
    // guarded pointer turns null if the element was deleted meanwhile.
    if (m_analysedElement) {
        m_analysedElement->reloadImage();
    }
    m_analysedElement = nullptr;
}

ReportPageWidget *ReportDocumentsWidget::currentPageWidget() const
{
    return m_current ? m_current->currentPageWidget() : nullptr;
}

// ---- creating and opening -----------------------------------------------------------------

void ReportDocumentsWidget::createReportDocumentOnAllClose()
{
    // Runs from a timer, so a report may have been opened since the last one closed; in that case
    // nothing is created.
    if (m_documents.isEmpty())
        createEmptyReportDocument();
}

void ReportDocumentsWidget::createFirstDocument()
{
    if (!m_firstDocumentDue)
        return;
    // Cleared before the report is made, so a nested call cannot create a second one.
    m_firstDocumentDue = false;
    createEmptyReportDocument();
}

void ReportDocumentsWidget::createEmptyReportDocument()
{
    ReportDocumentWidget *widget = addDocument(QivraReportDocument::createEmptyReport());
    if (widget)
        makeCurrent(widget, true);
}

// Puts a document into the current tab instead of adding a tab. Needs a current widget and a
// document that is not null; both callers check this.
void ReportDocumentsWidget::replaceUntouched(QivraReportDocument *document)
{
    QivraReportDocument *old = m_current->reportDocument();
    // The widget gets the new document before the old one is deleted, so it never holds a deleted
    // pointer.
    m_current->setReportDocument(document);
    delete old;
    // A report without a name keeps the number already shown on the tab.
    if (!document->reportName().isEmpty())
        retitle(m_current);
    emit sigCurrentReportDocumentChanged(m_current);
}

void ReportDocumentsWidget::createNewReportDocument(QStringList ir_images, QString content_template_id,
                                                    QString cover_template_id)
{
    // A report asked for at once takes the first empty report's place, as later.
    createFirstDocument();
    QivraReportDocument *document =
        QivraReportDocument::createReport(ir_images, content_template_id, cover_template_id);
    if (!document) {
        qWarning() << "fail to create new report";
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_CREATE_REPORT_WARNING"));
        m_warningBox->exec();
        return;
    }
    // A new report that is being saved or printed still needs its document, so a busy one is left
    // alone and a tab is added.
    if (m_current && m_current->isNewDocument() && !m_current->isBusy()) {
        replaceUntouched(document);
        return;
    }
    makeCurrent(addDocument(document), true);
}

void ReportDocumentsWidget::createNewReportDocument(QStringList ir_images, QString content_template_id)
{
    createNewReportDocument(ir_images, content_template_id, QString());
}

// Brings the report's tab to the front if it is open already, and otherwise loads it. This keeps
// one file from being edited in two tabs.
void ReportDocumentsWidget::openReportDocument(QString report_path, QString cache_path)
{
    createFirstDocument();
    for (ReportDocumentWidget *widget : qAsConst(m_documents)) {
        // Exact string comparison: a different spelling of the same path counts as another report.
        if (widget->reportPath() == report_path) {
            if (widget != m_current)
                makeCurrent(widget, true);
            return;
        }
    }
    QivraReportDocument *document = QivraReportDocument::loadHistoryReport(report_path, cache_path);
    if (!document) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_IMPORT_HISTORY_WARNING"));
        m_warningBox->exec();
        return;
    }
    if (m_current && m_current->isNewDocument() && !m_current->isBusy()) {
        replaceUntouched(document);
        return;
    }
    makeCurrent(addDocument(document), true);
}

void ReportDocumentsWidget::onLoadHistoryReport(QString report_path, QString cache_path)
{
    // An entry without a cache path cannot be opened for editing, so it is ignored before the
    // loading box appears.
    if (report_path.isEmpty() || cache_path.isEmpty())
        return;
    m_loadBox->startLoading();
    openReportDocument(report_path, cache_path);
    m_loadBox->onCloseTimeOut();
}

// Opens the history dialog. Reports already open are handed over as excluded first, and what the
// user picks comes back through onLoadHistoryReport() or onLoadReportImage().
void ReportDocumentsWidget::importImage()
{
    QStringList open;
    for (ReportDocumentWidget *widget : qAsConst(m_documents))
        if (!widget->reportPath().isEmpty())
            open.append(widget->reportPath());
    m_history->setExcludedReports(open);
    m_history->exec();
}

void ReportDocumentsWidget::onLoadReportImage(QStringList imageList)
{
    if (m_current)
        m_current->importImage(imageList);
}

// ---- closing --------------------------------------------------------------------------------

void ReportDocumentsWidget::removeDocument(ReportDocumentWidget *widget)
{
    const int index = m_documents.indexOf(widget);
    if (index < 0)
        return;
    if (widget == m_current) {
        ReportDocumentWidget *next = nullptr;
        // The right neighbour takes over, or the left one for the last report. Of three reports,
        // closing index 2 selects 1, and closing 0 selects the former 1.
        if (m_documents.size() > 1)
            next = index == m_documents.size() - 1 ? m_documents.at(index - 1) : m_documents.at(index + 1);
        m_current = next;
        if (next) {
            m_switching = true;
            // Selected before the tab is removed, since the tab widget would otherwise choose by
            // itself, possibly the new-report tab.
            m_tabs->setCurrentWidget(next);
            m_switching = false;
        }
        // Sent while the closing widget still exists, so that listeners can let go of it before it
        // is deleted.
        emit sigCurrentReportDocumentChanged(next);
    }
    m_documents.removeAt(index);
    m_switching = true;
    m_tabs->removeTab(index);
    m_switching = false;
    QivraReportDocument *document = widget->reportDocument();
    delete widget;
    delete document;
    // Deferred to the event loop, so the replacement report is created only after this close has
    // finished.
    if (m_documents.isEmpty())
        QTimer::singleShot(0, this, &ReportDocumentsWidget::createReportDocumentOnAllClose);
}

// Closes one report, asking first if it has unsaved edits. Cancelling the question or failing to
// save leaves it open. The new-report tab and indexes out of range are ignored.
void ReportDocumentsWidget::closeReportDocument(int report_document_index)
{
    if (m_documents.isEmpty() || report_document_index < 0 || report_document_index >= m_tabs->count() - 1
        || report_document_index >= m_documents.size())
        return;
    ReportDocumentWidget *widget = m_documents.at(report_document_index);
    // A running save or print lets events through and still uses the widget, so deleting it now
    // would pull it away from under that job.
    if (widget->isBusy()) {
        qWarning() << "the report is being saved or printed; it stays open";
        return;
    }
    if (widget == m_current)
        widget->resetPageState();
    if (widget->isModified()) {
        // Shows the report that the question is about.
        makeCurrent(widget, true);
        m_closeBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_closeBox->setText(saveQuestion(m_tabs->tabText(m_documents.indexOf(widget))));
        m_closeBox->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
        m_closeBox->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
        m_closeBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
        const int answer = m_closeBox->exec();
        // The list may have changed while the box was open.
        if (!m_documents.contains(widget))
            return;
        if (answer == CustomCloseBox::Save) {
            const bool saved = widget->save();
            // Saving can give the report its first name, and it runs an event loop, so the widget
            // is looked up again before and after the title is updated.
            if (m_documents.contains(widget))
                retitle(widget);
            if (!saved || !m_documents.contains(widget))
                return;
        } else if (answer != CustomCloseBox::UnSave) {
            return;
        }
    }
    removeDocument(widget);
}

bool ReportDocumentsWidget::hasModifiedReports() const
{
    for (ReportDocumentWidget *widget : m_documents)
        if (widget->isModified())
            return true;
    return false;
}

// Goes through the reports in tab order and stops at the first refusal. Returns 1 when closing may
// go on. Reports saved before a refusal stay saved, and none is closed here.
int ReportDocumentsWidget::confirmSaveReports()
{
    if (m_documents.isEmpty())
        return 1;
    // Works on a copy, because the list may change while a box is open.
    const QList<ReportDocumentWidget *> documents = m_documents;
    for (ReportDocumentWidget *widget : documents) {
        if (!m_documents.contains(widget))
            continue;
        // A report still being saved or printed keeps the application open without a question.
        if (widget->isBusy())
            return 0;
        if (!widget->isModified())
            continue;
        // makeCurrent() resets only a different report that is being left, so the current one is
        // reset directly.
        if (widget == m_current)
            widget->resetPageState();
        else
            makeCurrent(widget, true);
        m_closeBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_closeBox->setText(saveQuestion(m_tabs->tabText(m_documents.indexOf(widget))));
        m_closeBox->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
        m_closeBox->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
        m_closeBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
        const int answer = m_closeBox->exec();
        if (answer == CustomCloseBox::Save) {
            // A cancelled file dialog makes save() return false, and the application then stays
            // open.
            if (!m_documents.contains(widget) || !widget->save())
                return 0;
            retitle(widget);
        } else if (answer != CustomCloseBox::UnSave) {
            return 0;
        }
    }
    return 1;
}

// ---- saving and printing --------------------------------------------------------------------

void ReportDocumentsWidget::saveCurrentReport()
{
    if (!m_current)
        return;
    // Kept in a local because m_current may change while the save lets events through.
    ReportDocumentWidget *widget = m_current;
    widget->save();
    // The name is still empty after a cancelled first save, and the numbered title then stays.
    if (m_documents.contains(widget) && !widget->reportName().isEmpty())
        retitle(widget);
}

void ReportDocumentsWidget::saveCurrentReportAs()
{
    if (!m_current)
        return;
    ReportDocumentWidget *widget = m_current;
    widget->saveAs();
    if (m_documents.contains(widget) && !widget->reportName().isEmpty())
        retitle(widget);
}

// Saves the modified reports one after another. A failed or cancelled one does not stop the rest,
// and the last one handled stays current.
void ReportDocumentsWidget::saveAllReports()
{
    const QList<ReportDocumentWidget *> documents = m_documents;
    for (ReportDocumentWidget *widget : documents) {
        if (!m_documents.contains(widget) || !widget->isModified())
            continue;
        // Selected so that a file dialog or message appears over its own report. False leaves the
        // page state of the previous report as it is.
        makeCurrent(widget, false);
        widget->save();
        if (m_documents.contains(widget) && !widget->reportName().isEmpty())
            retitle(widget);
    }
}

void ReportDocumentsWidget::printReportDocument(int report_document_index)
{
    // Checked against the list, so the index of the new-report tab is ignored.
    if (report_document_index < 0 || report_document_index >= m_documents.size())
        return;
    m_documents.at(report_document_index)->print();
}

void ReportDocumentsWidget::printCurrentReportDocument()
{
    if (m_current)
        m_current->print();
}

// Returns only when the message is dismissed, and the save that sent the signal waits for that.
void ReportDocumentsWidget::onSaveReportFinished()
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(QStringLiteral("REPORT_SAVE_DOCUMENT_TIP2"));
    m_warningBox->exec();
}

// Codes 1 and 2 have their own messages and are tested first, so the folder given with a 2 is not
// shown. For other codes the folder is named if there is one: -1 with a folder gives the
// write-fail text.
void ReportDocumentsWidget::onSaveReportError(int error_code, const QString &folder)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    if (error_code == 1)
        m_warningBox->setText(QStringLiteral("REPORT_SAVE_DOCUMENT_TIP4"));
    else if (error_code == 2)
        m_warningBox->setText(QStringLiteral("REPORT_SAVE_DOCUMENT_TIP5"));
    else if (!folder.isEmpty())
        m_warningBox->setTextArg(QStringLiteral("REPORT_SAVE_DOCUMENT_WRITE_FAIL"), QDir::toNativeSeparators(folder));
    else
        m_warningBox->setText(QStringLiteral("REPORT_SAVE_DOCUMENT_TIP3"));
    m_warningBox->exec();
}

// ---- element commands and image analysis ----------------------------------------------------

void ReportDocumentsWidget::startAddReportElement(int report_element_type)
{
    if (m_current)
        m_current->startAddReportElement(report_element_type);
}

void ReportDocumentsWidget::cancelAddReportElement()
{
    if (m_current)
        m_current->cancelAddReportElement();
}

void ReportDocumentsWidget::deleteSelectedElement()
{
    if (m_current)
        m_current->deleteSelectedElement();
}

void ReportDocumentsWidget::onIrImageDoubleClicked(ReportElementImageWidget *widget)
{
    // Only infrared images can be analysed; other image elements ignore the double click.
    if (!widget || widget->elementType() != ReportIrImage)
        return;
    const QString path = widget->imagePath();
    if (!QFileInfo::exists(path)) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_IMPORT_IMAGE_WARNING3"));
        m_warningBox->exec();
        return;
    }
    // Remembered so that showEvent() can reload this element when the page is shown again.
    m_analysedElement = widget;
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    emit ImageManagement::instance()->sigImageSingleAnalysis(image->getUid(), false);
}
