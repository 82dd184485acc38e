#pragma once

#include <QString>
#include <QtGlobal>

// Qt message handler of the program. Debug, information, warning and critical
// messages become one line "[function line] text  " each on the Poco loggers
// "debug", "information", "warning" and "critical"; the logging channels come
// from "log_conf.properties" beside the program, whose channel "trace" is
// pointed at "logs/KX17B.log" of the data folder. Fatal messages are not written.
class QzMessageLogger
{
public:
    // init, then installs messageHandler as Qt's message handler.
    static void install();
    // Configures Poco logging from the property file beside the program; a
    // missing file ends the process. False when the file cannot be applied or
    // the data folder is unavailable (nothing is written then).
    static bool init();
    // Configures Poco logging from the given property file; false when it is
    // missing, cannot be applied, or the data folder is unavailable.
    static bool configure(const QString &propertyFile);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);

    // Function name out of a function signature: the text between the last
    // blank before the first "(" and that "(", or the whole signature.
    static QString functionName(const char *signature);
    // "[" + function name + " " + line + "] " + text + two blanks.
    static QString formatLine(const QMessageLogContext &context, const QString &message);
    // The log file in the data folder; empty when the data folder is unavailable.
    static QString logFilePath();
    // "log_conf.properties" in the program folder.
    static QString propertyFilePath();
};
