/*
 * Hands a local file to the desktop and, if that fails, logs the path and blocks in a warning box
 * until the user closes it.
 */
#include "UI/Common/fileopener.h"

#include "UI/Common/customwarningbox.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QUrl>

bool openWithDesktop(QWidget *parent, const QString &path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    qWarning().noquote() << "no program opened" << path;
    CustomWarningBox box(parent);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    // A path is shown as it is, never as markup.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("labelCWBText")))
        label->setTextFormat(Qt::PlainText);
    // The path goes in only after the label's format is set.
    box.setTextArg(QStringLiteral("PUBLIC_MODULE_OPEN_FILE_FAILED"), QDir::toNativeSeparators(path));
    box.exec();
    return false;
}
