/*
 * Runs FTP commands on a worker thread and reports them on the QFtp object's thread. The public
 * commands go through enqueue() into the queue in Shared; Worker::run() takes them one by one, and
 * perform() drives libcurl for whatever needs a transfer. Results return as closures through
 * post() and deliver(), and finish() closes the command. Each job carries the session number
 * current when it was queued; abort() and the destructor raise that number, which both stops the
 * running job and makes its late events worthless. The object's own counters and state belong to
 * its thread.
 */
#include "qftp.h"

#include "ftpgreeting.h"
#include "ftplisting.h"

#include <QIODevice>
#include <QMetaObject>
#include <QPointer>

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Atomic because setTimeouts() may change them while the workers of existing clients read them.
std::atomic<int> s_connectTimeout {10000};
std::atomic<int> s_inactivityTimeout {30000};
constexpr int kReplyTimeout = 15000;
// Replies a login on a new connection waits for: the greeting, USER, PASS, PWD and a spare.
constexpr int kLoginReplies = 5;

// A download waits for its reader beyond this many buffered bytes.
constexpr int kMaxBuffered = 16 * 1024 * 1024;

// Several clients may be constructed at the same moment on different threads; call_once makes the
// later ones wait until the global setup is complete.
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A host that may go into a URL: no spaces, controls or URL delimiters.
bool isPlainHost(const QString &host)
{
    // 253 characters is the longest DNS name in text form. A colon passes the checks below, so
    // that IPv6 literals are accepted; connectToHost() puts those in brackets.
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (const QChar c : host) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
        if (QStringLiteral("/\\@?#%[]\"'<>`{}|^").contains(c))
            return false;
    }
    return true;
}

// A path as URL text: its UTF-8 bytes, every byte but [A-Za-z0-9-._~/] escaped.
// Repeated slashes collapse to one, except a leading one (an absolute path).
std::string encodePath(const QString &path)
{
    // "/a//b c" becomes "/a/b%20c". perform() puts its own '/' in front, so an absolute path
    // yields a double slash after the port, which libcurl reads as starting at the root and not at
    // the login folder.
    const QByteArray bytes = path.toUtf8();
    std::string out;
    // The worst case is three characters for each byte.
    out.reserve(static_cast<std::size_t>(bytes.size()) * 3);
    static const char hex[] = "0123456789ABCDEF";
    char previous = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (c == '/' && previous == '/' && i > 0)
            continue;
        previous = static_cast<char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace

// What the two threads share. The mutex guards the queue, the id counter and the buffer; the
// atomics can be read without it, which lets libcurl's callbacks check for an abort cheaply.
struct QFtp::Shared
{
    // The use of a and b depends on the command: host; user and password; folder; or file. The
    // session is the one current when the command was queued, not when it runs.
    struct Job
    {
        int id = 0;
        Command command = None;
        QString a;
        QString b;
        quint16 port = 0;
        QIODevice *device = nullptr; // written on the owner's thread
        TransferType type = Binary;
        quint64 session = 0;
    };

    std::mutex mutex;
    // Serves two waits: run() waiting for a command and writeData() waiting for room in the
    // buffer. Whoever changes either condition has to notify.
    std::condition_variable wake;
    std::deque<Job> queue;
    bool stop = false;
    bool running = false; // a job is being run
    // A command failed: the worker waits until the owner's thread has dropped
    // the commands queued behind it, its handlers' ones included.
    bool halted = false;
    int nextId = 1;
    std::atomic<quint64> session {1};
    std::atomic<int> inactivityMs {0}; // 0: the common limit
    std::atomic<int> connectMs {0};    // 0: the common limit
    std::atomic<int> replyMs {0};      // 0: kReplyTimeout
    QByteArray buffer; // downloaded bytes not yet read (no device)
};

// Runs the queued commands on its own thread with one libcurl session.
class QFtp::Worker
{
public:
    // The thread starts in the body, after all members have their initial values, because run()
    // uses them at once.
    Worker(QFtp *owner, std::shared_ptr<Shared> shared)
        : m_owner(owner)
        , m_shared(std::move(shared))
    {
        initCurlOnce();
        m_thread = std::thread([this] { run(); });
    }

    // stop makes cancelled() true, so a running transfer ends early and join() returns. The
    // libcurl handles are closed only after that, when no other thread can be using them.
    ~Worker()
    {
        {
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->stop = true;
        }
        m_shared->wake.notify_all();
        m_thread.join();
        closeSession();
    }

private:
    using Job = Shared::Job;

    // The default value means success; fail() builds the others.
    struct Outcome
    {
        bool error = false;
        Error code = NoError;
        QString text;
    };

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_shared->mutex);
                // A halted worker sleeps even with commands in the queue, until finish() or
                // abort() lifts the halt. stop goes before both.
                m_shared->wake.wait(lock, [this] {
                    return m_shared->stop || (!m_shared->halted && !m_shared->queue.empty());
                });
                if (m_shared->stop)
                    return;
                job = m_shared->queue.front();
                m_shared->queue.pop_front();
                m_shared->running = true;
            }
            // Set before the first post(), which takes the session number from m_job.
            m_job = job;
            const int id = job.id;
            const Command command = job.command;
            post([id, command](QFtp *q) {
                q->m_currentId = id;
                q->m_currentCommand = command;
                emit q->commandStarted(id);
            });
            const Outcome outcome = execute(job);
            {
                // halted must be set before finish() is posted. In the other order the owner could
                // clear it first, and the worker would then halt with nobody left to wake it.
                std::lock_guard<std::mutex> lock(m_shared->mutex);
                m_shared->running = false;
                // An aborted command belongs to no batch any more.
                if (outcome.error && job.session == m_shared->session.load())
                    m_shared->halted = true;
            }
            const bool failed = outcome.error;
            const Error code = outcome.code;
            const QString text = outcome.text;
            post([id, failed, code, text](QFtp *q) { q->finish(id, failed, code, text); });
        }
    }

    // Hands an event to the owner's thread; dropped there when the client was
    // aborted or destroyed since the command was queued.
    void post(std::function<void(QFtp *)> event)
    {
        // The session is taken now, on the worker's thread, and compared in deliver() on the
        // owner's. With the owner as context object Qt also drops the call once the owner is
        // destroyed. The owner's thread has to run an event loop for events to arrive.
        const quint64 session = m_job.session;
        QFtp *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, session, event]() { owner->deliver(session, [owner, event]() { event(owner); }); },
            Qt::QueuedConnection);
    }

    // Asked between the steps of a transfer, in libcurl's callbacks and by the greeting probe, so
    // that a stop or an abort is noticed wherever the worker is waiting.
    bool cancelled() const
    {
        return m_shared->stop || m_job.session != m_shared->session.load();
    }

    // The worker decides by its own m_state and does not read the owner's copy, which follows
    // later through the posted event. An unchanged state gives no signal.
    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        post([state](QFtp *q) {
            q->m_state = state;
            emit q->stateChanged(state);
        });
    }

    Outcome fail(Error code, const QString &text)
    {
        Outcome outcome;
        outcome.error = true;
        outcome.code = code;
        outcome.text = text;
        return outcome;
    }

    Outcome execute(const Job &job)
    {
        // Catches a job that was taken from the queue just before abort() and has not begun.
        if (cancelled())
            return fail(UnknownError, QStringLiteral("aborted"));
        switch (job.command) {
        case ConnectToHost:
            return connectToHost(job);
        case Login:
            return login(job);
        case List:
            return list(job);
        case Get:
            return get(job);
        case Close:
            closeSession();
            setState(Unconnected);
            return Outcome();
        case None:
            break;
        }
        return fail(UnknownError, QStringLiteral("unknown command"));
    }

    Outcome connectToHost(const Job &job)
    {
        // The old session goes first, so a failed attempt leaves no former connection behind for a
        // later login.
        closeSession();
        if (!isPlainHost(job.a) || job.port == 0) {
            setState(Unconnected);
            return fail(HostNotFound, QStringLiteral("invalid host"));
        }
        // Both states are announced up front, because probe() does lookup and connection in a
        // single call.
        setState(HostLookup);
        setState(Connecting);
        std::string message;
        // The probe's connection is closed again. Connected therefore means that the host greeted
        // and its address is stored; libcurl opens the connection that is kept in login().
        const ftpgreeting::Result result = ftpgreeting::probe(
            job.a.toStdString(), job.port, connectLimit(), replyLimit(), [this] { return cancelled(); }, &message);
        if (result != ftpgreeting::Result::Ready) {
            setState(Unconnected);
            const Error code = result == ftpgreeting::Result::HostNotFound ? HostNotFound
                : result == ftpgreeting::Result::TimedOut                  ? TimedOut
                                                                           : ConnectionRefused;
            return fail(code, QString::fromStdString(message));
        }
        // "::1" becomes "[::1]", since the port follows after a colon in the URL.
        m_host = job.a.contains(QLatin1Char(':')) ? QLatin1Char('[') + job.a + QLatin1Char(']') : job.a;
        m_port = job.port;
        setState(Connected);
        return Outcome();
    }

    Outcome login(const Job &job)
    {
        if (m_state != Connected && m_state != LoggedIn)
            return fail(NotConnected, QStringLiteral("not connected"));
        // libcurl would otherwise have the cached connection at hand, logged in under the former
        // user. Dropping it makes the new credentials take effect.
        closeCurl();
        m_user = job.a.isEmpty() ? QStringLiteral("anonymous") : job.a;
        // The anonymous password is filled in only if both values are empty; a named user with an
        // empty password is sent as such.
        m_password = job.a.isEmpty() && job.b.isEmpty() ? QStringLiteral("anonymous@") : job.b;
        // An empty path with no body makes libcurl connect and log in without transferring
        // anything.
        Outcome outcome = perform(QString(), /*nobody=*/true, nullptr, false);
        if (!outcome.error)
            setState(LoggedIn);
        return outcome;
    }

    Outcome list(const Job &job)
    {
        if (m_state != LoggedIn)
            return fail(NotConnected, QStringLiteral("not logged in"));
        QString dir = job.a;
        // The trailing slash tells libcurl to list a folder and not to fetch a file: "pub" becomes
        // "pub/". An empty name stays empty and lists the login folder.
        if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        QByteArray text;
        Outcome outcome = perform(dir, false, &text, true, "MLSD");
        bool mlsd = true;
        // These codes say that the server does not know or support the command, so plain LIST is
        // tried. Other failures, such as a missing folder, would fail again and are reported as
        // they are.
        if (outcome.error && !cancelled() && outcome.code != TimedOut
            && (m_responseCode == 500 || m_responseCode == 501 || m_responseCode == 502
                || m_responseCode == 504)) {
            // Whatever the first attempt delivered must not be mixed with the second, which is
            // read in another format.
            text.clear();
            mlsd = false;
            outcome = perform(dir, false, &text, true, nullptr);
        }
        if (outcome.error)
            return outcome;
        const ftplisting::Listing listing = ftplisting::parseListing(text, mlsd, QDate::currentDate());
        if (!listing.ok()) {
            // A folder we cannot read is an error, never an empty folder.
            QString line = QString::fromUtf8(listing.badLine.left(120));
            for (QChar &c : line) {
                if (!c.isPrint())
                    c = QLatin1Char('?');
            }
            return fail(UnknownError, QStringLiteral("listing line in an unknown format: %1").arg(line));
        }
        // Posted only after the whole reply has been read, so a failed listing reports no entries
        // at all.
        for (const FtpUrlInfo &info : listing.entries)
            post([info](QFtp *q) { emit q->listInfo(info); });
        return outcome;
    }

    Outcome get(const Job &job)
    {
        if (m_state != LoggedIn)
            return fail(NotConnected, QStringLiteral("not logged in"));
        // Set before perform(), whose write callback uses it to choose between the device and the
        // shared buffer.
        m_device = job.device;
        m_received = 0;
        return perform(job.a, false, nullptr, job.type == Ascii);
    }

    // One transfer on the session's connection.
    Outcome perform(const QString &path, bool nobody, QByteArray *collect, bool ascii,
                    const char *customRequest = nullptr)
    {
        // The handles outlive a single command, because the control connection and its login are
        // cached with them. The multi interface is used so that the loop below regains control
        // between steps and can check for aborts and limits.
        if (!m_multi)
            m_multi = curl_multi_init();
        if (!m_easy)
            m_easy = curl_easy_init();
        if (!m_multi || !m_easy)
            return fail(UnknownError, QStringLiteral("libcurl unavailable"));
        CURL *e = m_easy;
        // Clears the options of the previous command, such as a custom request, but leaves the
        // live connections alone.
        curl_easy_reset(e);
        const std::string url = "ftp://" + m_host.toStdString() + ':' + std::to_string(m_port) + '/'
            + encodePath(path);
        const QByteArray user = m_user.toUtf8();
        const QByteArray password = m_password.toUtf8();
        // Lives on the stack while m_easy outlives this call, so the option is taken back after
        // the transfer.
        char errorBuffer[CURL_ERROR_SIZE] = {0};
        m_collect = collect;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(e, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, password.constData());
        // Keeps libcurl from using signals for its time-outs, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_NOBODY, nobody ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, ascii ? 1L : 0L);
        // libcurl's connect phase holds the greeting and the login's replies too; the loop
        // below gives each of them its own limit, this one only stops what it forgot.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(connectLimit()) + kLoginReplies * static_cast<long>(replyLimit()));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(e, CURLOPT_FTP_USE_EPSV, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::writeData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
        // libcurl calls the progress function only when this is switched off.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Worker::progress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
        // Replies on the control connection count as activity too.
        curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &Worker::debug);
        curl_easy_setopt(e, CURLOPT_DEBUGDATA, this);
        // Without it libcurl sends its usual command, LIST for a folder. The text "MLSD" takes
        // that command's place.
        if (customRequest)
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, customRequest);

        m_lastActivity = Clock::now();
        m_lastDone = -1;
        m_responseCode = 0;
        // A new connection's greeting comes first: the connection's limit and a reply's.
        m_awaitingReply = true;
        m_awaitedSince = m_lastActivity;
        // 25000 ms with the defaults. On a connection that is reused, the first command sent
        // replaces this by the plain reply limit, see debug().
        m_replyWait = std::chrono::milliseconds(connectLimit() + replyLimit());
        curl_multi_add_handle(m_multi, e);
        CURLcode result = CURLE_OK;
        bool finished = false;
        bool timedOut = false;
        bool noReply = false;
        bool aborted = false;
        // Read once per transfer, so a changed limit counts from the next one on.
        const int own = m_shared->inactivityMs.load();
        const auto inactivity = std::chrono::milliseconds(own > 0 ? own : s_inactivityTimeout.load());
        // libcurl may move to its next step (the data connection after PASV)
        // without a socket event to wake the poll: poll briefly after activity
        // and back off while nothing happens.
        int wait = 1;
        for (;;) {
            int running = 0;
            curl_multi_perform(m_multi, &running);
            int left = 0;
            // Completion is checked ahead of aborts and limits, so a transfer that has just ended
            // is not reported as timed out.
            while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == e) {
                    result = message->data.result;
                    finished = true;
                }
            }
            if (finished)
                break;
            if (cancelled()) {
                aborted = true;
                break;
            }
            const Clock::time_point now = Clock::now();
            // Two separate limits: this one covers silence of the whole transfer, the next a reply
            // that is overdue although data may still be moving.
            if (now - m_lastActivity > inactivity) {
                timedOut = true;
                break;
            }
            if (m_awaitingReply && now - m_awaitedSince > m_replyWait) {
                timedOut = true;
                noReply = true;
                break;
            }
            int ready = 0;
            curl_multi_poll(m_multi, nullptr, 0, wait, &ready);
            // While nothing happens the waits grow 1, 2, 4, 8, 16, 32 and then stay at 50 ms,
            // which is also about the longest an abort goes unnoticed here. Activity brings them
            // back to 1.
            wait = ready > 0 ? 1 : qMin(wait * 2, 50);
        }
        long code = 0;
        // Kept for list(), which decides by it whether to fall back from MLSD. It is 0 if no reply
        // came.
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
        m_responseCode = code;
        curl_multi_remove_handle(m_multi, e);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, nullptr);
        m_collect = nullptr;
        if (aborted)
            return fail(UnknownError, QStringLiteral("aborted"));
        if (timedOut) {
            // The connection may be half way through a reply: start afresh.
            closeCurl();
            return fail(TimedOut, noReply ? QStringLiteral("the server did not reply in time") : QStringLiteral("timed out"));
        }
        if (result != CURLE_OK) {
            // The buffer holds the more specific text, often the server's own; the general wording
            // serves when it is empty.
            const QString text = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
            Error error = UnknownError;
            if (result == CURLE_COULDNT_RESOLVE_HOST)
                error = HostNotFound;
            else if (result == CURLE_COULDNT_CONNECT)
                error = ConnectionRefused;
            else if (result == CURLE_OPERATION_TIMEDOUT)
                error = TimedOut;
            return fail(error, text);
        }
        return Outcome();
    }

    // Called by libcurl on the worker's thread from inside curl_multi_perform(). Returning less
    // than total makes libcurl end the transfer with an error, which is how an abort takes effect
    // here.
    static size_t writeData(char *data, size_t size, size_t count, void *user)
    {
        auto *self = static_cast<Worker *>(user);
        const size_t total = size * count;
        self->m_lastActivity = Clock::now();
        if (self->cancelled())
            return 0;
        // A copy of its own, because libcurl's memory is valid only during this call and the
        // posted write runs later.
        const QByteArray bytes(data, static_cast<int>(total));
        if (self->m_collect) {
            if (self->m_collect->size() + bytes.size() > 64 * 1024 * 1024)
                return 0; // a listing this large is not a listing
            self->m_collect->append(bytes);
            return total;
        }
        self->m_received += static_cast<qint64>(total);
        if (QIODevice *device = self->m_device) {
            // Writes and the final finish() travel through the same event queue, so the device has
            // received everything before commandFinished.
            self->post([device, bytes](QFtp *) { device->write(bytes); });
        } else {
            bool wasEmpty = false;
            {
                // Waiting releases the mutex, which read() needs to make room. The check comes
                // before the append, so the buffer may exceed the limit by one block. The 50 ms
                // slices let the loop notice an abort even without a wake-up.
                std::unique_lock<std::mutex> lock(self->m_shared->mutex);
                // Waits for the reader while it lags far behind.
                while (self->m_shared->buffer.size() > kMaxBuffered && !self->cancelled())
                    self->m_shared->wake.wait_for(lock, std::chrono::milliseconds(50));
                if (self->cancelled())
                    return 0;
                // readyRead is sent only when the buffer goes from empty to filled. A reader that
                // leaves bytes behind gets no new signal until it has emptied the buffer.
                wasEmpty = self->m_shared->buffer.isEmpty();
                self->m_shared->buffer.append(bytes);
            }
            // Time spent waiting for a slow reader must not count as silence of the server.
            self->m_lastActivity = Clock::now();
            if (wasEmpty)
                self->post([](QFtp *q) { emit q->readyRead(); });
        }
        return total;
    }

    // libcurl calls this also while no data flows, so an abort is noticed then too; a non-zero
    // return ends the transfer.
    static int progress(void *user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
    {
        auto *self = static_cast<Worker *>(user);
        if (self->cancelled())
            return 1;
        const qint64 done = static_cast<qint64>(dlnow + ulnow);
        // Only a changed count is activity. Without this test the regular calls alone would keep a
        // dead transfer alive.
        if (done != self->m_lastDone) {
            self->m_lastDone = done;
            self->m_lastActivity = Clock::now();
            if (!self->m_collect && self->m_job.command == Get && done > 0) {
                // 0 when libcurl does not know the size.
                const qint64 total = static_cast<qint64>(dltotal);
                self->post([done, total](QFtp *q) { emit q->dataTransferProgress(done, total); });
            }
        }
        return 0;
    }

    static int debug(CURL *, curl_infotype type, char *, size_t, void *user)
    {
        // The first line of a reply ends the wait for it; what follows falls under the inactivity
        // limit. The text itself is not looked at.
        auto *self = static_cast<Worker *>(user);
        if (type == CURLINFO_HEADER_IN || type == CURLINFO_DATA_IN) {
            self->m_lastActivity = Clock::now();
            if (type == CURLINFO_HEADER_IN)
                self->m_awaitingReply = false;
        } else if (type == CURLINFO_HEADER_OUT) {
            // A command went out: its reply has a limit of its own.
            self->m_awaitingReply = true;
            self->m_awaitedSince = Clock::now();
            self->m_replyWait = std::chrono::milliseconds(self->replyLimit());
        }
        return 0;
    }

    // This client's value if it is positive, otherwise the common one. Asked at the time of use,
    // so a change takes effect without a new connection.
    int connectLimit() const
    {
        const int own = m_shared->connectMs.load();
        return own > 0 ? own : s_connectTimeout.load();
    }

    int replyLimit() const
    {
        const int own = m_shared->replyMs.load();
        return own > 0 ? own : kReplyTimeout;
    }

    // May be called at any time between transfers, also twice; perform() creates new handles when
    // it needs them. The easy handle goes first, having been removed from the multi handle by
    // perform().
    void closeCurl()
    {
        if (m_easy) {
            curl_easy_cleanup(m_easy);
            m_easy = nullptr;
        }
        if (m_multi) {
            // Ends the cached control connection with QUIT.
            curl_multi_cleanup(m_multi);
            m_multi = nullptr;
        }
    }

    // Leaves m_state alone: callers that have someone to tell follow it with setState().
    void closeSession()
    {
        closeCurl();
        m_host.clear();
        m_port = 0;
    }

    // Used only to post events to; its members are touched inside those events, on its own thread.
    QFtp *m_owner;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    // The command being run. post() and cancelled() depend on its session number.
    Job m_job;
    State m_state = Unconnected;
    QString m_host;
    quint16 m_port = 0;
    QString m_user;
    QString m_password;
    CURLM *m_multi = nullptr;
    CURL *m_easy = nullptr;
    QByteArray *m_collect = nullptr;
    QIODevice *m_device = nullptr;
    qint64 m_received = 0;
    qint64 m_lastDone = -1;
    long m_responseCode = 0;
    Clock::time_point m_lastActivity;
    // A command (or a new connection's greeting) waits for its reply since m_awaitedSince.
    bool m_awaitingReply = false;
    Clock::time_point m_awaitedSince;
    std::chrono::milliseconds m_replyWait {kReplyTimeout};
};

QFtp::QFtp(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    // Queued signal connections can carry an FtpUrlInfo argument only if the type is registered.
    qRegisterMetaType<FtpUrlInfo>();
    // Comes last, as the worker's thread starts at once and uses m_shared.
    m_worker = std::make_unique<Worker>(this, m_shared);
}

QFtp::~QFtp()
{
    // Raised before the worker is destroyed, so the running command already counts as cancelled.
    // reset() then blocks until the thread has ended.
    m_shared->session.fetch_add(1);
    m_worker.reset();
}

void QFtp::setTimeouts(int connectMs, int inactivityMs)
{
    // Zero or a negative value restores the default.
    s_connectTimeout.store(connectMs > 0 ? connectMs : 10000);
    s_inactivityTimeout.store(inactivityMs > 0 ? inactivityMs : 30000);
}

void QFtp::setInactivityTimeout(int ms)
{
    // A transfer that is already running keeps the limit it started with.
    m_shared->inactivityMs.store(ms > 0 ? ms : 0);
}

void QFtp::setStepTimeouts(int connectMs, int replyMs)
{
    // Stored as 0 when not positive, which connectLimit() and replyLimit() take as "no value of
    // its own".
    m_shared->connectMs.store(connectMs > 0 ? connectMs : 0);
    m_shared->replyMs.store(replyMs > 0 ? replyMs : 0);
}

int QFtp::connectTimeout()
{
    return s_connectTimeout.load();
}

int QFtp::inactivityTimeout()
{
    return s_inactivityTimeout.load();
}

int QFtp::enqueue(Command command, const QString &a, const QString &b, quint16 port, QIODevice *dev,
                  TransferType type)
{
    int id = 0;
    {
        // The session is read under the same lock in which abort() raises it and clears the queue,
        // so a job is either dropped by an abort or belongs to the new session.
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        id = m_shared->nextId++;
        Shared::Job job;
        job.id = id;
        job.command = command;
        job.a = a;
        job.b = b;
        job.port = port;
        job.device = dev;
        job.type = type;
        job.session = m_shared->session.load();
        m_shared->queue.push_back(job);
    }
    // Not guarded by the mutex: commands have to be queued from the object's own thread, where
    // finish() changes the same counter.
    ++m_outstanding;
    m_shared->wake.notify_all();
    return id;
}

void QFtp::deliver(quint64 session, const std::function<void()> &event)
{
    // Catches events that were already waiting in the event loop when abort() was called.
    if (session != m_shared->session.load())
        return;
    event();
}

void QFtp::finish(int id, bool failed, Error code, const QString &text)
{
    // The counter falls before the handlers run, so what they queue is counted on top of it.
    --m_outstanding;
    if (failed) {
        m_error = code;
        m_errorString = text;
        // A failed command takes the ones queued behind it along.
        {
            // Done ahead of commandFinished: commands queued by its handlers are not swept away,
            // while those queued earlier, even by listInfo handlers, are. Lifting the halt lets
            // the worker go on with the new ones.
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->queue.clear();
            m_shared->halted = false;
        }
        m_outstanding = 0;
        m_shared->wake.notify_all();
    }
    // Remembered because a handler may call abort(), after which neither the resets nor done may
    // follow.
    const quint64 session = m_shared->session.load();
    emit commandFinished(id, failed);
    if (session != m_shared->session.load())
        return; // aborted by a handler
    m_currentId = 0;
    m_currentCommand = None;
    // Decided after the handlers ran: what they queued comes before done.
    if (failed || m_outstanding == 0)
        emit done(failed);
}

int QFtp::connectToHost(const QString &host, quint16 port)
{
    return enqueue(ConnectToHost, host, QString(), port, nullptr, Binary);
}

int QFtp::login(const QString &user, const QString &password)
{
    return enqueue(Login, user, password, 0, nullptr, Binary);
}

int QFtp::close()
{
    return enqueue(Close, QString(), QString(), 0, nullptr, Binary);
}

int QFtp::list(const QString &dir)
{
    return enqueue(List, dir, QString(), 0, nullptr, Binary);
}

int QFtp::get(const QString &file, QIODevice *dev, TransferType type)
{
    return enqueue(Get, file, QString(), 0, dev, type);
}

qint64 QFtp::bytesAvailable() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->buffer.size();
}

qint64 QFtp::read(char *data, qint64 maxlen)
{
    qint64 n = 0;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        // An empty buffer gives 0, whether the download has ended or is only waiting for data;
        // commandFinished tells the two apart.
        n = qMin<qint64>(maxlen, m_shared->buffer.size());
        if (n <= 0)
            return 0;
        memcpy(data, m_shared->buffer.constData(), static_cast<size_t>(n));
        m_shared->buffer.remove(0, static_cast<int>(n));
    }
    // Wakes writeData() if it waits for room in the buffer.
    m_shared->wake.notify_all();
    return n;
}

QByteArray QFtp::readAll()
{
    QByteArray out;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        // Swapping hands over the whole buffer without copying it while the lock is held.
        out.swap(m_shared->buffer);
    }
    m_shared->wake.notify_all();
    return out;
}

int QFtp::currentId() const
{
    return m_currentId;
}

QFtp::Command QFtp::currentCommand() const
{
    return m_currentCommand;
}

QFtp::State QFtp::state() const
{
    return m_state;
}

QFtp::Error QFtp::error() const
{
    return m_error;
}

QString QFtp::errorString() const
{
    return m_errorString;
}

bool QFtp::hasPendingCommands() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    // The running command is no longer in the queue and does not count here.
    return !m_shared->queue.empty();
}

void QFtp::clearPendingCommands()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    // Only the queued commands leave the count. With one running and two queued it falls from 3 to
    // 1, and the running command still brings done when it finishes.
    m_outstanding -= static_cast<int>(m_shared->queue.size());
    m_shared->queue.clear();
}

void QFtp::abort()
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        // The new number cancels the running job and outdates its events. The call does not wait
        // for the worker; commands queued afterwards carry the new number and run once the old job
        // has given up.
        m_shared->session.fetch_add(1);
        m_shared->queue.clear();
        // The aborted command's finish() will be dropped, so nobody else would lift a halt it left
        // behind.
        m_shared->halted = false;
        m_shared->buffer.clear();
    }
    // Wakes a writeData() that is waiting for room, so that it sees the abort at once.
    m_shared->wake.notify_all();
    m_outstanding = 0;
    m_currentId = 0;
    m_currentCommand = None;
}
