#pragma once

#include <QtGlobal>

#include <mutex>

// QFileAnalysis holds one open file for the whole process. This session lends
// that file to one client (an image) at a time:
//  - every call into QFileAnalysis that relies on the open file is made with
//    the session lock held, from the first call of a sequence to the last;
//  - holder() names the client whose file the library holds (0: none, or not
//    known to be anyone's);
//  - a client that needs its file while another holds it takes it over: the
//    library's file is closed and the other client reopens its own file the
//    next time it needs it. No client ever works on another client's file.
// Lock order: a client's own lock first, then the session lock, never the
// reverse. Code outside the image model that opens a file of its own in
// QFileAnalysis takes the lock and calls takeOver(0) first.
class FileAnalysisSession
{
public:
    using Lock = std::unique_lock<std::recursive_mutex>;

    static Lock lock();
    // A new client id (never 0).
    static quint64 newClientId();

    // The following need the lock.
    static quint64 holder();
    static void setHolder(quint64 client);
    // Closes whatever the library holds and records client as the new holder
    // to be (0 for none).
    static void takeOver(quint64 client);
    // When client holds the library's file: stopMeasure (if asked), closeFile,
    // no holder. Otherwise nothing.
    static void release(quint64 client, bool stopMeasureFirst);
};
