/*
 * Watches the whole application for file dialogs being shown and keeps the folder field's tool tip
 * equal to its current text. One event filter on qApp finds the dialogs; signal connections made
 * once per field do the rest.
 */
#include "UI/Common/filedialogtips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QPointer>

namespace {

const char kFollowed[] = "fervistaFolderTip";

void followFolderField(QFileDialog *dialog)
{
    auto *field = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    if (!field || field->property(kFollowed).toBool())
        return;
    // A dialog can be shown repeatedly; the mark prevents a second set of connections.
    field->setProperty(kFollowed, true);
    // The field is also the context object of the connections, so they end with it and the
    // captured pointer does not outlive it.
    const auto update = [field] { field->setToolTip(field->currentText()); };
    // The dialog refills the field's model on every change of folder.
    QObject::connect(field, &QComboBox::currentTextChanged, field, update);
    QObject::connect(field->model(), &QAbstractItemModel::dataChanged, field, update);
    QObject::connect(field->model(), &QAbstractItemModel::modelReset, field, update);
    QObject::connect(dialog, &QFileDialog::directoryEntered, field, update);
    update();
}

class FileDialogWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(watched))
                followFolderField(dialog);
        }
        return false;
    }
};

} // namespace

void installFileDialogTips()
{
    // Turns null when qApp deletes the watcher, so a later application object can get a new one.
    static QPointer<FileDialogWatcher> watcher;
    if (watcher || !qApp)
        return;
    watcher = new FileDialogWatcher(qApp);
    qApp->installEventFilter(watcher);
}
