// The application, its documents and the page set-up, header and footer objects.
#include "docxwriter.h"
#include "documentdata.h"
#include "pdfwriter.h"

#include <QDebug>

#include <cmath>

namespace DocBuilder {

using detail::argumentText;

// ---- ApplicationData ----------------------------------------------------------------------

namespace detail {

// The log is looked up once, here. A CallRecorder made after this Application has started
// therefore records nothing from it.
ApplicationData::ApplicationData(Application *a) : api(a), log(currentLog()) {}

ApplicationData::~ApplicationData()
{
    // The model data goes first, while the Document objects that its api pointers name still
    // exist. Those objects are then destroyed with a stale m_doc, so their destructor must not
    // read it.
    documentData.clear();
    documentObjects.clear();
}

// Gate that the object methods pass before they do any work. False means the caller must leave the
// model unchanged, either because the recorder made this call fail or because the application is
// not running.
bool ApplicationData::call(const char *object, const char *member, DocCall::Kind kind, QStringList arguments)
{
    DocCall entry;
    entry.object = QString::fromLatin1(object);
    entry.member = QString::fromLatin1(member);
    entry.kind = kind;
    entry.arguments = std::move(arguments);
    // The log is asked before the state is checked, so calls made after Quit are recorded too. A
    // call failed by the recorder returns here without a warning.
    if (log && !log->append(entry))
        return false;
    if (!started || quit) {
        qWarning("DocBuilder: %s.%s after the application quit", object, member);
        return false;
    }
    return true;
}

// DocumentData and Document point at each other, so they are linked in steps: the data is made
// with a null api, the Document is built on it, then api is filled in. Both are held through
// owning pointers, so the raw pointers in active and m_doc stay good when more documents are
// added.
Document *ApplicationData::addDocument()
{
    documentData.push_back(std::make_unique<DocumentData>(this, nullptr));
    DocumentData *data = documentData.back().get();
    documentObjects.emplace_back(new Document(data));
    data->api = documentObjects.back().get();
    active = data;
    return data->api;
}

void ApplicationData::quitAll()
{
    // Documents are closed but not removed from the list. Pointers that callers still hold stay
    // valid, and later calls on them are turned away by call().
    for (auto &data : documentData)
        if (!data->closed)
            data->close();
    active = nullptr;
    quit = true;
}

// ---- DocumentData -------------------------------------------------------------------------

DocumentData::DocumentData(ApplicationData *a, Document *document) : app(a), api(document)
{
    // The stories must be set up before the selection, which takes its paragraph from the first
    // block of the body. This relies on resetStory leaving a paragraph there.
    resetStory(body, StoryData::Body);
    resetStory(header, StoryData::Header);
    resetStory(footer, StoryData::Footer);
    selection.kind = RangeSpec::Point;
    selection.story = &body;
    selection.paragraph = body.blocks.front().paragraph;
}

DocumentData::~DocumentData() = default;

bool DocumentData::call(const char *object, const char *member, DocCall::Kind kind, QStringList arguments)
{
    // The application is asked first, so a call on a closed document is still recorded. After Quit
    // the warning names the quit, not the closed document.
    if (!app->call(object, member, kind, std::move(arguments)))
        return false;
    if (closed) {
        qWarning("DocBuilder: %s.%s on a closed document", object, member);
        return false;
    }
    return true;
}

} // namespace detail

// ---- Application --------------------------------------------------------------------------

Application::Application(QObject *parent) : QObject(parent), d(std::make_unique<detail::ApplicationData>(this))
{
    DocCall entry;
    entry.object = QStringLiteral("Application");
    entry.kind = DocCall::Create;
    // Creation is logged directly instead of through call(), because a refusal here has to mark
    // the application as not started. The Documents object is then never made, and isNull() gives
    // true.
    if (d->log && !d->log->append(entry))
        d->started = false;
    else
        d->documents.reset(new DocBuilder::Documents(d.get()));
}

Application::~Application() = default;

bool Application::isNull() const
{
    return !d->started;
}

bool Application::Visible() const
{
    // Getters of plain values ignore the result of call(): it serves to record and warn, and the
    // stored value is returned even after Quit.
    d->call("Application", "Visible", DocCall::Get);
    return d->visible;
}

void Application::SetVisible(bool visible)
{
    if (d->call("Application", "Visible", DocCall::Set, {argumentText(visible)}))
        d->visible = visible;
}

int Application::DisplayAlerts() const
{
    d->call("Application", "DisplayAlerts", DocCall::Get);
    return d->displayAlerts;
}

void Application::SetDisplayAlerts(int alerts)
{
    if (d->call("Application", "DisplayAlerts", DocCall::Set, {argumentText(alerts)}))
        d->displayAlerts = alerts;
}

Documents *Application::Documents()
{
    if (!d->call("Application", "Documents", DocCall::Get))
        return nullptr;
    return d->documents.get();
}

Selection *Application::Selection()
{
    if (!d->call("Application", "Selection", DocCall::Get))
        return nullptr;
    // There is no active document before the first Add, after the active one is closed, or until
    // Activate picks another.
    if (!d->active) {
        qWarning("DocBuilder: Application.Selection without an open document");
        return nullptr;
    }
    return d->active->hand<DocBuilder::Selection>();
}

void Application::Quit()
{
    // A second Quit is refused by call(), since quit is already set, so the documents are not
    // closed twice.
    if (d->call("Application", "Quit", DocCall::Invoke))
        d->quitAll();
}

DocObject::DocObject(detail::DocumentData *doc) : m_doc(doc) {}

DocObject::~DocObject() = default;

// ---- Documents ----------------------------------------------------------------------------

Documents::Documents(detail::ApplicationData *app) : m_app(app) {}

int Documents::Count()
{
    m_app->call("Documents", "Count", DocCall::Get);
    // Closed documents stay in documentData until the Application is destroyed, so they have to be
    // skipped here.
    int open = 0;
    for (const auto &data : m_app->documentData)
        open += data->closed ? 0 : 1;
    return open;
}

Document *Documents::Add()
{
    if (!m_app->call("Documents", "Add", DocCall::Invoke))
        return nullptr;
    return m_app->addDocument();
}

Document *Documents::Item(int index)
{
    if (!m_app->call("Documents", "Item", DocCall::Invoke, {argumentText(index)}))
        return nullptr;
    int n = 0;
    // The index counts open documents only, because ++n is not reached for a closed one. With
    // three documents of which the first is closed, Item(1) gives the second and Item(3) gives
    // nullptr. Zero and negative indexes match nothing, as n is at least 1 when compared.
    for (const auto &data : m_app->documentData)
        if (!data->closed && ++n == index)
            return data->api;
    qWarning("DocBuilder: Documents.Item(%d) does not exist", index);
    return nullptr;
}

// ---- Document -----------------------------------------------------------------------------

void Document::Activate()
{
    // A closed document fails call(), so it cannot become the active one again.
    if (m_doc->call("Document", "Activate", DocCall::Invoke))
        m_doc->app->active = m_doc;
}

Sections *Document::Sections()
{
    if (!m_doc->call("Document", "Sections", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::Sections>();
}

Tables *Document::Tables()
{
    if (!m_doc->call("Document", "Tables", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::Tables>();
}

Shapes *Document::Shapes()
{
    if (!m_doc->call("Document", "Shapes", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::Shapes>();
}

bool Document::SaveAs(const QString &fileName)
{
    if (!m_doc->call("Document", "SaveAs", DocCall::Invoke, {argumentText(fileName)}))
        return false;
    if (!detail::writeDocx(*m_doc, fileName))
        return false;
    // The path is remembered only after a successful write. A failed SaveAs leaves the earlier
    // path in place for Close(true).
    m_doc->savedPath = fileName;
    return true;
}

bool Document::ExportAsFixedFormat(const QString &outputFileName, int exportFormat)
{
    if (!m_doc->call("Document", "ExportAsFixedFormat", DocCall::Invoke,
                     {argumentText(outputFileName), argumentText(exportFormat)}))
        return false;
    if (exportFormat != wdExportFormatPDF) {
        qWarning("DocBuilder: export format %d is not supported", exportFormat);
        return false;
    }
    // An export leaves savedPath alone, so Close(true) still writes to the last .docx path.
    return detail::writePdf(*m_doc, outputFileName);
}

void Document::Close(bool saveChanges)
{
    if (!m_doc->call("Document", "Close", DocCall::Invoke, {argumentText(saveChanges)}))
        return;
    // Saving has to come before close(). Its result is not checked: the document closes even when
    // the write fails, and one that was never saved closes without writing anything.
    if (saveChanges && !m_doc->savedPath.isEmpty())
        detail::writeDocx(*m_doc, m_doc->savedPath);
    m_doc->close();
    // No other open document takes over. Application::Selection() gives nullptr until Activate or
    // Documents::Add sets a new active one.
    if (m_doc->app->active == m_doc)
        m_doc->app->active = nullptr;
}

// ---- Sections, Section, PageSetup ---------------------------------------------------------

int Sections::Count()
{
    m_doc->call("Sections", "Count", DocCall::Get);
    return 1;
}

Section *Sections::Item(int index)
{
    if (!m_doc->call("Sections", "Item", DocCall::Invoke, {argumentText(index)}))
        return nullptr;
    if (index != 1) {
        qWarning("DocBuilder: Sections.Item(%d) does not exist", index);
        return nullptr;
    }
    return m_doc->hand<DocBuilder::Section>();
}

PageSetup *Sections::PageSetup()
{
    if (!m_doc->call("Sections", "PageSetup", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::PageSetup>();
}

PageSetup *Section::PageSetup()
{
    if (!m_doc->call("Section", "PageSetup", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::PageSetup>();
}

HeadersFooters *Section::Headers()
{
    if (!m_doc->call("Section", "Headers", DocCall::Get))
        return nullptr;
    // Headers and footers share one class; the flag decides which story Item() hands out.
    return m_doc->hand<HeadersFooters>(false);
}

HeadersFooters *Section::Footers()
{
    if (!m_doc->call("Section", "Footers", DocCall::Get))
        return nullptr;
    return m_doc->hand<HeadersFooters>(true);
}

namespace {

// Stores a length in points; refuses what a page cannot have.
void setLength(detail::DocumentData *doc, const char *member, double points, double &target, bool negativeIsZero)
{
    // The call is recorded before the value is checked, so refused lengths appear in the log as
    // well.
    if (!doc->call("PageSetup", member, DocCall::Set, {argumentText(points)}))
        return;
    // The finite test is needed for NaN, which passes both comparisons and would end up as 0
    // below. The limit itself is allowed: 1584 is stored, 1584.5 is refused and the old value
    // kept.
    if (!std::isfinite(points) || (points < 0 && !negativeIsZero) || points > 1584) {
        qWarning("DocBuilder: PageSetup.%s %g refused", member, points);
        return;
    }
    // The clamp matters only when negativeIsZero is set: -12 is then stored as 0.
    target = std::max(0.0, points);
}

} // namespace

double PageSetup::LeftMargin() { return m_doc->read("PageSetup", "LeftMargin", m_doc->page.leftMargin); }
void PageSetup::SetLeftMargin(double v) { setLength(m_doc, "LeftMargin", v, m_doc->page.leftMargin, false); }
double PageSetup::RightMargin() { return m_doc->read("PageSetup", "RightMargin", m_doc->page.rightMargin); }
void PageSetup::SetRightMargin(double v) { setLength(m_doc, "RightMargin", v, m_doc->page.rightMargin, false); }
double PageSetup::TopMargin() { return m_doc->read("PageSetup", "TopMargin", m_doc->page.topMargin); }
void PageSetup::SetTopMargin(double v) { setLength(m_doc, "TopMargin", v, m_doc->page.topMargin, false); }
double PageSetup::BottomMargin() { return m_doc->read("PageSetup", "BottomMargin", m_doc->page.bottomMargin); }
void PageSetup::SetBottomMargin(double v) { setLength(m_doc, "BottomMargin", v, m_doc->page.bottomMargin, false); }
double PageSetup::HeaderDistance() { return m_doc->read("PageSetup", "HeaderDistance", m_doc->page.headerDistance); }
// The only setter that passes true, so a negative header distance becomes 0 instead of being
// refused.
void PageSetup::SetHeaderDistance(double v) { setLength(m_doc, "HeaderDistance", v, m_doc->page.headerDistance, true); }
double PageSetup::FooterDistance() { return m_doc->read("PageSetup", "FooterDistance", m_doc->page.footerDistance); }
void PageSetup::SetFooterDistance(double v) { setLength(m_doc, "FooterDistance", v, m_doc->page.footerDistance, false); }
double PageSetup::PageWidth() { return m_doc->read("PageSetup", "PageWidth", m_doc->page.width); }
double PageSetup::PageHeight() { return m_doc->read("PageSetup", "PageHeight", m_doc->page.height); }

// ---- Headers and footers ------------------------------------------------------------------

HeadersFooters::HeadersFooters(detail::DocumentData *doc, bool footers) : DocObject(doc), m_footers(footers) {}

HeaderFooter *HeadersFooters::Item(int index)
{
    if (!m_doc->call("HeadersFooters", "Item", DocCall::Invoke, {argumentText(index)}))
        return nullptr;
    if (index != wdHeaderFooterPrimary) {
        qWarning("DocBuilder: only the primary header and footer exist, not %d", index);
        return nullptr;
    }
    // The story belongs to the document data, so each HeaderFooter handed out for the same kind
    // works on the same content.
    return m_doc->hand<HeaderFooter>(m_footers ? &m_doc->footer : &m_doc->header);
}

HeaderFooter::HeaderFooter(detail::DocumentData *doc, detail::StoryData *story) : DocObject(doc), m_story(story) {}

Range *HeaderFooter::Range()
{
    if (!m_doc->call("HeaderFooter", "Range", DocCall::Get))
        return nullptr;
    detail::RangeSpec spec;
    // A Story range names no paragraph; it stands for the whole header or footer.
    spec.kind = detail::RangeSpec::Story;
    spec.story = m_story;
    return m_doc->hand<DocBuilder::Range>(spec);
}

PageNumbers *HeaderFooter::PageNumbers()
{
    if (!m_doc->call("HeaderFooter", "PageNumbers", DocCall::Get))
        return nullptr;
    return m_doc->hand<DocBuilder::PageNumbers>(m_story);
}

PageNumbers::PageNumbers(detail::DocumentData *doc, detail::StoryData *story) : DocObject(doc), m_story(story) {}

bool PageNumbers::Add(int pageNumberAlignment)
{
    if (!m_doc->call("PageNumbers", "Add", DocCall::Invoke, {argumentText(pageNumberAlignment)}))
        return false;
    // The check relies on the three alignment codes being consecutive, 0 to 2. Any other value
    // leaves an earlier page number as it was.
    if (pageNumberAlignment < wdAlignPageNumberLeft || pageNumberAlignment > wdAlignPageNumberRight) {
        qWarning("DocBuilder: page number alignment %d is not supported", pageNumberAlignment);
        return false;
    }
    // Only the alignment is stored, one per story, so a second Add replaces the first: Add(0)
    // followed by Add(2) leaves a single number on the right.
    m_story->pageNumberAlignment = pageNumberAlignment;
    return true;
}

} // namespace DocBuilder
