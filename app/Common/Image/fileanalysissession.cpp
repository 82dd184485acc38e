/*
 * Records which client's file QFileAnalysis has open, behind one recursive lock for the process.
 * Both takeOver and release close the file before they change the record.
 */
#include "Common/Image/fileanalysissession.h"

#include <QFileAnalysis.h>

#include <atomic>

namespace {

// Never destroyed: images may be deleted during static destruction.
std::recursive_mutex &sessionMutex()
{
    static std::recursive_mutex *mutex = new std::recursive_mutex;
    return *mutex;
}

// A plain integer: the session lock is its only protection.
quint64 s_holder = 0;

} // namespace

FileAnalysisSession::Lock FileAnalysisSession::lock()
{
    return Lock(sessionMutex());
}

quint64 FileAnalysisSession::newClientId()
{
    static std::atomic<quint64> next{1};
    return next.fetch_add(1);
}

quint64 FileAnalysisSession::holder()
{
    return s_holder;
}

void FileAnalysisSession::setHolder(quint64 client)
{
    s_holder = client;
}

void FileAnalysisSession::takeOver(quint64 client)
{
    closeFile();
    s_holder = client;
}

void FileAnalysisSession::release(quint64 client, bool stopMeasureFirst)
{
    // A client that has lost the file to another must not close the other's.
    if (client == 0 || s_holder != client)
        return;
    if (stopMeasureFirst)
        stopMeasure();
    closeFile();
    s_holder = 0;
}
