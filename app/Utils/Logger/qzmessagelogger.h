#pragma once

#include <QString>
#include <QtGlobal>

// Qt message handler of the program: every debug, information, warning and
// critical message becomes one log line "[function line] text  " in the log
// file "logs/KX17B.log" of the data folder. Fatal messages are not written.
class QzMessageLogger
{
public:
    // init, then installs messageHandler as Qt's message handler.
    static void install();
    // Opens the log file (creating its folder); false when it cannot be opened.
    static bool init();
    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);

    // Function name out of a function signature: the text between the last
    // blank before the first "(" and that "(", or the whole signature.
    static QString functionName(const char *signature);
    // "[" + function name + " " + line + "] " + text + two blanks.
    static QString formatLine(const QMessageLogContext &context, const QString &message);
    // The log file in the data folder; empty when the data folder is unavailable.
    static QString logFilePath();
};
