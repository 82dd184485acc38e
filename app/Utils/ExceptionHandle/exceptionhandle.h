#pragma once

#include <csignal>

// Crash reports. installExceptionHandler makes unhandledExceptionFilter the
// handler of the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT). On a
// crash it writes a report (signal, code, address, thread, version, backtrace)
// to "dump/<yyyy-MM-dd_hh-mm-ss>/<application>_V.dmp" in the data folder, mode
// 0600, and lets the signal end the process. Everything the handler needs is
// prepared at installation; the handler itself uses async-signal-safe calls
// only and never the logger.

// Prepares the report target and installs the handler. Call once, after the
// application object exists.
void installExceptionHandler();

// The signal handler.
void unhandledExceptionFilter(int signalNumber, siginfo_t *info, void *context);

// Writes the exception record of a signal to fd.
void logExceptionInfos(int fd, int signalNumber, const siginfo_t *info);

// Writes the crash report; false when its file cannot be created.
bool doMemoryDump(int signalNumber, const siginfo_t *info);
