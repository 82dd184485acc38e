// Saving a report document (the export, its cache file and the recent-report
// row) and printing its pages.

#include "UI/ReportEdit/reportdocumentwidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/filenames.h"
#include "Common/Core/translator.h"
#include "Database/tablerecentrecord.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportpage.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/fileopener.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <exception>

namespace {

// Saves and prints running in the process: the export's document builder is
// shared, and the export lets events through while it runs.
int g_running = 0;

// Marks a save or print as running for as long as it lives.
class BusyGuard
{
public:
    // The flag belongs to one widget and the counter to the whole process, so a running save or
    // print also holds off the other report widgets.
    explicit BusyGuard(bool &flag) : m_flag(flag)
    {
        m_flag = true;
        ++g_running;
    }
    ~BusyGuard()
    {
        // Runs on every way out of the scope, early returns and exceptions included, so no caller
        // resets the flag by hand.
        m_flag = false;
        --g_running;
    }
    // A copy would lower g_running a second time when destroyed.
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    bool &m_flag;
};

// Gives the format number stored in a recent-report row: 0 for a docx path, 1 for a path with any
// other suffix or none.
int reportFormatOf(const QString &path)
{
    return FileNames::hasSuffix(path, QLatin1String("docx")) ? 0 : 1;
}

// Reads the list from the table on each call and compares paths as exact strings, so two spellings
// of one file count as two reports.
bool hasRecentRow(const QString &reportPath)
{
    TableRecentRecord table;
    for (const ReportRecentData &row : table.getReportRecentList())
        if (row.local_path == reportPath)
            return true;
    return false;
}

} // namespace

// Derives the cache file from the report path alone, so saving to the same path again reuses the
// same cache file. Creates the folder if needed, and returns an empty string when there is no data
// folder, no report path or the folder cannot be made.
QString ReportDocumentWidget::reportCachePath(const QString &reportPath)
{
    const QString data = CommonFunction::getAppDataPath();
    if (data.isEmpty() || reportPath.isEmpty())
        return QString();
    const QString folder = data + QStringLiteral("/ReportCache");
    if (!QDir().mkpath(folder))
        return QString();
    // The digest turns a path of any length, separators included, into 32 hex digits that are
    // valid as a file name.
    const QString hex =
        QString::fromLatin1(QCryptographicHash::hash(reportPath.toUtf8(), QCryptographicHash::Md5).toHex());
    return QFileInfo(QDir(folder), QStringLiteral("%1%2").arg(hex, QStringLiteral(".qzc"))).absoluteFilePath();
}

// An empty result means the dialog was cancelled; save() and saveAs() then stop without an error
// signal.
QString ReportDocumentWidget::askSavePath(const QString &caption, const QString &start, const QString &filter)
{
    return QFileDialog::getSaveFileName(this, caption, start, filter);
}

// The dialog starts on the first filter listed, so a stored format of 1 offers PDF first and any
// other value offers Word first.
QString ReportDocumentWidget::formatFilter() const
{
    const int format = TableReportSetting().getSettingValue(QStringLiteral("reports_format")).toInt();
    return format == 1 ? QStringLiteral("PDF (*.pdf) ;; Word (*.docx)") : QStringLiteral("Word (*.docx) ;; PDF (*.pdf)");
}

// Goes through all pages, not just the current one, because the export and the printout cover
// pages the user has already left.
void ReportDocumentWidget::flushCurrentPage()
{
    for (ReportPageWidget *page : qAsConst(m_pages))
        page->flushTextEdits();
}

// Writes to the document's own path, and asks for one only when it has none yet. False covers a
// cancelled dialog as well as a failure.
bool ReportDocumentWidget::save()
{
    if (!m_document)
        return false;
    if (m_busy || g_running > 0) {
        qWarning() << "a save or print of a report is running already";
        return false;
    }
    QString path = m_document->reportPath();
    if (path.isEmpty()) {
        path = askSavePath(Translator::getText("PUBLIC_MODULE_APP_SAVE"), QString(), formatFilter());
        // The dialog runs its own event loop, so another save or print may have started since the
        // first check.
        if (path.isEmpty() || m_busy || g_running > 0)
            return false;
        // A space anywhere in the chosen path, folders included, is refused with code 1: "D:/My
        // Reports/a.docx" is not written.
        if (path.contains(QLatin1Char(' '))) {
            emit sigSaveReportError(1, QString());
            return false;
        }
    }
    return writeReport(path);
}

// Asks for a path even when the document has one, and proposes the current path with the current
// format first.
bool ReportDocumentWidget::saveAs()
{
    if (!m_document)
        return false;
    if (m_busy || g_running > 0) {
        qWarning() << "a save or print of a report is running already";
        return false;
    }
    const QString current = m_document->reportPath();
    QString start = current;
    QString filter = formatFilter();
    if (FileNames::hasSuffix(current, QLatin1String("docx"))) {
        // Cuts the five characters of ".docx", so "D:/r/a.docx" is proposed as "D:/r/a" and the
        // name does not contradict a PDF filter picked instead.
        start = current.left(current.size() - 5);
        filter = QStringLiteral("Word (*.docx) ;; PDF (*.pdf)");
    } else if (FileNames::hasSuffix(current, QLatin1String("pdf"))) {
        start = current.left(current.size() - 4);
        filter = QStringLiteral("PDF (*.pdf) ;; Word (*.docx)");
    }
    const QString path = askSavePath(Translator::getText("PUBLIC_MODULE_APP_SAVEAS"), start, filter);
    if (path.isEmpty() || m_busy || g_running > 0)
        return false;
    if (path.contains(QLatin1Char(' '))) {
        emit sigSaveReportError(1, QString());
        return false;
    }
    return writeReport(path);
}

// Exports the report, then writes its cache, then records it as recent. Both callers check for a
// document and a running job first. Returns true only when the report and its cache were both
// written.
bool ReportDocumentWidget::writeReport(const QString &reportPath)
{
    BusyGuard busy(m_busy);
    // Must come before the export, or text still held in the page editors would be missing from
    // the file.
    flushCurrentPage();
    // The cache always belongs to the path written now, never to an earlier one.
    const QString cachePath = reportCachePath(reportPath);
    m_loadBox->startLoading();
    int result = -1;
    try {
        result = m_document->saveDocument(reportPath);
    } catch (const std::exception &e) {
        qWarning() << "Word COM Application Error" << e.what();
        result = -1;
    }
    // Any code but 0 is a failure. It is passed on unchanged, since the receiver picks its message
    // by it.
    if (result != 0) {
        m_loadBox->onCloseTimeOut();
        emit sigSaveReportError(result, QFileInfo(reportPath).absolutePath());
        return false;
    }
    if (cachePath.isEmpty() || m_document->saveCache(cachePath) != 0) {
        qWarning() << "fail to write the report cache of" << reportPath;
        // The report file is written but cannot be reopened for editing: the edits stay unsaved.
        m_document->setModified(true);
        m_loadBox->onCloseTimeOut();
        emit sigSaveReportError(-1, QFileInfo(cachePath).absolutePath());
        return false;
    }
    // Set only now, so that the document never points to a cache that failed to be written.
    m_document->setCachePath(cachePath);
    // Saving to a known path adds no second row. The existing row's cache path still holds, since
    // it depends only on the report path.
    if (!hasRecentRow(reportPath)) {
        ReportRecentData row;
        row.report_format = reportFormatOf(reportPath);
        row.local_path = reportPath;
        row.actual_path = cachePath;
        row.save_time = QDateTime::currentMSecsSinceEpoch();
        TableRecentRecord().addReportRecent(row);
    }
    // The loading box closes before the signal, whose receiver opens a modal message. The busy
    // guard is still held meanwhile, and the desktop program starts after that message is
    // dismissed.
    m_loadBox->onCloseTimeOut();
    emit sigSaveReportFinished();
    if (TableReportSetting().getSettingValue(QStringLiteral("use_export_auto_save")).toBool())
        openWithDesktop(this, reportPath);
    return true;
}

// ---- printing -------------------------------------------------------------------------------

QImage ReportDocumentWidget::pagePrintView(int page_index)
{
    if (!m_document || !m_printPage || page_index < 0 || page_index >= m_pages.size()) {
        qWarning() << "page_index is out of range:" << page_index << m_pages.size();
        return QImage();
    }
    // One print page widget serves all pages: it is given the page's data, refreshed and then
    // rendered, in that order, so each call replaces the content of the one before.
    m_printPage->setReportPage(m_pages.at(page_index)->reportPage());
    m_printPage->onRefreshPageContents();
    return m_printPage->printImage();
}

// Draws each page as an image on a sheet of its own. Returns true when at least one page was
// drawn.
bool ReportDocumentWidget::printPages(QPrinter *printer)
{
    if (!m_document || !printer)
        return false;
    int from = 0;
    int to = m_pages.size() - 1;
    // The print dialog counts pages from 1; the pages are positions from 0.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        // With three pages and a range of 2 to 4, from becomes 1 and to becomes min(2, 3) = 2, so
        // positions 1 and 2 are printed.
        from = printer->fromPage() - 1;
        to = qMin(to, printer->toPage() - 1);
    }
    flushCurrentPage();
    printer->setCollateCopies(true);
    QPainter painter;
    if (!painter.begin(printer)) {
        qWarning() << "fail to open the printer";
        return false;
    }
    bool first = true;
    for (int position = qMax(0, from); position <= to; ++position) {
        const QImage image = pagePrintView(position);
        if (image.isNull() || image.size().isEmpty())
            continue;
        // The painter starts on an open sheet, so a new one is needed only before the second and
        // later drawn pages. Skipped images leave no blank sheet.
        if (!first)
            printer->newPage();
        first = false;
        const QRect viewport = painter.viewport();
        QSize size = image.size();
        // Fits the image without distortion: 1000 x 1250 in a viewport of 2000 x 2000 becomes 1600
        // x 2000.
        size.scale(viewport.size(), Qt::KeepAspectRatio);
        painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
        // With the window set to the image's own pixels, drawing at 0, 0 fills exactly the scaled
        // viewport.
        painter.setWindow(image.rect());
        painter.drawImage(0, 0, image);
        // Without this the next page would be scaled into the reduced area of this one.
        painter.setViewport(viewport);
    }
    painter.end();
    return !first;
}

void ReportDocumentWidget::print()
{
    if (!m_document)
        return;
    if (m_busy || g_running > 0) {
        qWarning() << "a save or print of a report is running already";
        return;
    }
    // Taken before the dialog opens, so that no save can start while the user is choosing a
    // printer.
    BusyGuard busy(m_busy);
    QPrinter printer(QPrinter::PrinterResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    // The dialog counts from 1, and printPages() turns its range back into positions.
    dialog.setMinMax(1, m_pages.size());
    if (dialog.exec() != QDialog::Accepted)
        return;
    printPages(&printer);
}
