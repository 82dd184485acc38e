// A start of the program (or of a program built from its main()) as a child process with
// folders of its own: a temporary folder, where the single-instance guard keeps its socket,
// a data folder and a configuration folder. Another job's instance under the same user is
// then never found, and a second start of the same run finds the first.
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fervistatest {

class ProgramRun
{
public:
    explicit ProgramRun(const QString &program)
        : m_program(program)
    {
        for (const QString &name : {QStringLiteral("tmp"), QStringLiteral("data"), QStringLiteral("config")})
            QDir().mkpath(dir.filePath(name));
        dataHome = dir.filePath(QStringLiteral("data"));
        tempFolder = dir.filePath(QStringLiteral("tmp"));
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // The program's data folder under the data home, as the default edition names it.
    QString dataFolder() const { return dataHome + QStringLiteral("/Fervista"); }
    const QString &program() const { return m_program; }

    // The caller's environment with the folders of this run; "NAME=value" pairs of `extra`
    // are added on top.
    QProcessEnvironment environment(const QStringList &extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tempFolder);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &pair : extra)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        return env;
    }

    void start(QProcess &process, const QStringList &extraEnv = {}, const QStringList &arguments = {}) const
    {
        process.setProcessEnvironment(environment(extraEnv));
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(m_program, arguments);
    }

    QTemporaryDir dir;
    QString dataHome;   // XDG_DATA_HOME; the data folder is made in it
    QString tempFolder; // TMPDIR

private:
    QString m_program;
};

} // namespace fervistatest
