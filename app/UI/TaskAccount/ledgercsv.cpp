#include "UI/TaskAccount/ledgercsv.h"

#include "Common/Core/leftoverfiles.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/TaskAccount/mytreewidget.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

namespace LedgerCsv {

bool readRows(const QString &path, QList<QStringList> *rows)
{
    QFile file(path);
    // Binary: a text-mode read would drop carriage-return bytes inside UTF-16 text.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    // The local 8-bit encoding here is UTF-8; a byte-order mark still wins.
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    stream.setAutoDetectUnicode(true);
    rows->clear();
    QString line;
    while (stream.readLineInto(&line)) {
        // Byte-order marks inside the text (files joined together) are no part of a name, and the
        // stored ledger's JSON would drop them: a name would change after a restart.
        line.remove(QChar(0xFEFF));
        if (line.isEmpty())
            continue;
        rows->append(line.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive));
    }
    return true;
}

ReadResult askAndRead(QWidget *parent, QList<QStringList> *rows, QString *path)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, Translator::getText("PUBLIC_MODULE_APP_OPEN"),
                                                        QString(), QStringLiteral("Csv (*.csv)"));
    if (chosen.isEmpty())
        return ReadResult::Cancelled;
    QList<QStringList> read;
    if (!readRows(chosen, &read))
        return ReadResult::Unreadable;
    if (!MyTreeWidget::checkPathList(read))
        return ReadResult::Invalid;
    *rows = read;
    if (path)
        *path = chosen;
    return ReadResult::Ok;
}

StandingWithSVSeries ledgerFromRows(const QList<QStringList> &rows, const QString &path)
{
    // A tree built for the conversion only, never shown; edit mode takes every node.
    MyTreeWidget tree;
    tree.setTreeMode(MyTreeWidget::EditMode);
    tree.setPathList(rows);
    StandingWithSVSeries standing;
    StandingNode root;
    if (tree.getStandingNode(root))
        standing.childEntities.append(root);
    standing.date = QDateTime::currentMSecsSinceEpoch();
    standing.name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    standing.standingId = QString::number(QDateTime::currentMSecsSinceEpoch());
    return standing;
}

QString templateText()
{
    const auto t = [](const char *id) { return Translator::getText(id); };
    const QString city = t("TEMPLATE_CITY");
    const QString station = t("TEMPLATE_SUBSTATION");
    const QString transformer = t("TEMPLATE_MAIN_TRANSFORMER");
    QString text;
    for (const char *part : {"TEMPLATE_HV_TRANSFORMER", "TEMPLATE_MV_BUSHING", "TEMPLATE_HV_BUSHING",
                             "TEMPLATE_CONSERVATOR", "TEMPLATE_RADIATOR"})
        text += QStringLiteral("%1,%2,%3,%4\n").arg(city, station, transformer, t(part));
    text += QStringLiteral("%1,%2,%3\n").arg(city, station, t("TEMPLATE_CIRCUIT_BREAKER"));
    text += QStringLiteral("%1,%2,%3").arg(city, station, t("TEMPLATE_DISCONNECTOR"));
    return text;
}

bool writeTemplate(const QString &folder)
{
    // Written beside the old file and renamed over it when complete, so a
    // failed write leaves an existing template as it was.
    RecordedSaveFile file(folder + QStringLiteral("/template.csv"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = templateText().toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void askAndWriteTemplate(QWidget *parent)
{
    const QString folder = QFileDialog::getExistingDirectory(
        parent, Translator::getText("PUBLIC_MODULE_APP_SAVEAS"),
        StartFolder::userFolder(StartFolder::Documents), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // Told once: a brief note, or a warning that says in which folder.
    if (!writeTemplate(folder)) {
        qWarning() << "the ledger template could not be written in" << folder;
        CustomWarningBox box(parent);
        box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box.setTextArg(QStringLiteral("LEDGER_TEMPLATE_WRITE_FAIL"), QDir::toNativeSeparators(folder));
        box.exec();
        return;
    }
    const QString noteName = QStringLiteral("ledgerTemplateNote");
    auto *note = parent ? parent->findChild<CustomMessageBox *>(noteName) : nullptr;
    if (!note) {
        note = new CustomMessageBox(parent);
        note->setObjectName(noteName);
    }
    note->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    note->showMessage();
}

} // namespace LedgerCsv
