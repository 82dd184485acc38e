#pragma once

// Document widgets whose file dialogs answer from a queue, a script that
// answers the message boxes as they open, and access to the recent-report
// table and the report page templates.

#include "artefacts.h"
#include "uitestsupport.h"

#include "Database/tablerecentrecord.h"
#include "Database/tablereportsetting.h"
#include "Database/databaseconnection.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "UI/ReportEdit/reportdocumentswidget.h"
#include "UI/ReportEdit/reportdocumentwidget.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

// What the save dialogs were asked and what they answer.
struct SaveDialogScript
{
    QStringList answers;  // taken from the front; empty: the dialog is cancelled
    QStringList captions;
    QStringList starts;
    QStringList filters;
};

class ScriptedDocumentWidget : public ReportDocumentWidget
{
public:
    explicit ScriptedDocumentWidget(SaveDialogScript *script) : m_script(script) {}

protected:
    QString askSavePath(const QString &caption, const QString &start, const QString &filter) override
    {
        m_script->captions.append(caption);
        m_script->starts.append(start);
        m_script->filters.append(filter);
        return m_script->answers.isEmpty() ? QString() : m_script->answers.takeFirst();
    }

private:
    SaveDialogScript *m_script;
};

class ScriptedDocumentsWidget : public ReportDocumentsWidget
{
public:
    SaveDialogScript script;

protected:
    ReportDocumentWidget *newDocumentWidget() override { return new ScriptedDocumentWidget(&script); }
};

// Answers each message box that opens modally by clicking the next named
// button, and notes "<object name>|<message>" of each box. Polls until it is destroyed.
class BoxScript : public QObject
{
public:
    explicit BoxScript(QStringList buttons = {}) : m_buttons(std::move(buttons)) { poll(); }
    void add(const QString &button) { m_buttons.append(button); }
    QStringList seen;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (dialog && dialog->isVisible() && !m_buttons.isEmpty()
            && !dialog->inherits("QFileDialog") && !dialog->inherits("CustomLoadBox")) {
            QString text;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->objectName().contains(QLatin1String("Text")))
                    text = label->text();
            seen.append(dialog->objectName() + QLatin1Char('|') + text);
            const QString name = m_buttons.takeFirst();
            auto *button = dialog->findChild<QPushButton *>(name);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                dialog->reject();
        }
        QTimer::singleShot(5, this, [this] { poll(); });
    }
    QStringList m_buttons;
};

inline void clearRecentReports()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    query.exec(QStringLiteral("DELETE FROM ReportRecentRecord"));
}

inline QList<ReportRecentData> recentReports()
{
    return TableRecentRecord().getReportRecentList();
}

inline void quietSaves()
{
    TableReportSetting().setSettingValue(QStringLiteral("use_export_auto_save"), 0);
    TableReportSetting().setSettingValue(QStringLiteral("reports_format"), 1);
}

inline bool loadPageTemplates()
{
    ReportPageTemplateManager::instance()->loadTemplates();
    return ReportPageTemplateManager::instance()->defaultContentTemplate() != nullptr;
}

inline bool makeRadiometricJpeg(const QStringList &arguments, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG), QStringList(arguments) << path);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Runs the loop until the condition holds (or 10 s have passed).
inline bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 30000);
}
