// What the file list tests share: the folder trees of tools/make_file_tree
// (made once per program, copied for each test), answering modal dialogs
// while the code under test waits in them, and waiting for the workers.
#pragma once

#include "uitestsupport.h"

#include "UI/FileManage/filemanager.h"
#include "UI/Common/imagelistmanager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#ifndef FERVISTA_MAKE_FILE_TREE
#error "FERVISTA_MAKE_FILE_TREE must name tools/make_file_tree/make_file_tree.py"
#endif

// Reaches into the view: its workers.
struct FileManagerTestAccess
{
    static void joinWorkers(FileManager &view) { view.m_thumbnailThreads.joinAll(); }
    static int runningWorkers(FileManager &view) { return view.m_thumbnailThreads.running(); }
};

// The tree KIND of make_file_tree.py, made on first use into a folder kept for
// the program's run; "" when the script failed.
inline QString masterTree(const QString &kind, int count = 0, const QString &size = QString())
{
    static QTemporaryDir trees; // removed when the program ends
    static QMap<QString, QString> made;
    const QString key = kind + QLatin1Char('-') + QString::number(count) + QLatin1Char('-') + size;
    if (made.contains(key))
        return made.value(key);
    const QString out = trees.filePath(key);
    QStringList arguments {QStringLiteral(FERVISTA_MAKE_FILE_TREE), QStringLiteral("--tools"),
                           QStringLiteral(FERVISTA_TOOLS_DIR)};
    if (count > 0)
        arguments << QStringLiteral("--count") << QString::number(count);
    if (!size.isEmpty())
        arguments << QStringLiteral("--size") << size;
    arguments << kind << out;
    QProcess process;
    process.start(QStringLiteral(FERVISTA_PYTHON), arguments);
    const bool ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!ok) {
        ADD_FAILURE() << "make_file_tree.py " << kind.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return QString();
    }
    made.insert(key, out);
    return out;
}

// A private copy of a tree (links kept as links), removed with the object.
class TreeCopy
{
public:
    explicit TreeCopy(const QString &kind, int count = 0, const QString &size = QString())
    {
        const QString master = masterTree(kind, count, size);
        m_path = m_dir.filePath(QStringLiteral("tree"));
        if (master.isEmpty())
            return;
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), master, m_path});
        EXPECT_TRUE(copy.waitForFinished(600000) && copy.exitCode() == 0);
    }
    QString path() const { return m_path; }
    QString file(const QString &name) const { return m_path + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Waits until the scans of the process have ended and their signals arrived.
inline bool waitForScans()
{
    const bool done =
        QTest::qWaitFor([] { return ImageListManager::instance()->runningScans() == 0; }, 60000);
    QCoreApplication::sendPostedEvents();
    return done;
}
