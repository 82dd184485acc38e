// The folder field of Qt's own file dialog, which cuts long paths: its tool tip carries the
// whole path, in a dialog the program opens through Qt's static functions, and follows the
// folder the user goes to.

#include "UI/Common/filedialogtips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QFileDialog *shownFileDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Runs check on the file dialog once it shows, then closes it.
void whenShown(const std::function<void(QFileDialog *)> &check)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        QFileDialog *dialog = shownFileDialog();
        if (!dialog)
            return;
        poll->deleteLater();
        poll->stop();
        check(dialog);
        dialog->reject();
    });
    poll->start(10);
}

TEST(FileDialogTips, TheFolderFieldCarriesTheWholePath)
{
    installFileDialogTips();
    installFileDialogTips(); // once is enough; again changes nothing
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("Thermografie Inspektion Umspannwerk Nord/Schaltfeld 12"));
    const QString other = root.filePath(QStringLiteral("Trafostation Süd, Außenanlage"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(other));

    QString first, second, shown;
    int width = 0;
    whenShown([&](QFileDialog *dialog) {
        auto *field = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
        ASSERT_NE(field, nullptr);
        first = field->toolTip();
        shown = field->currentText();
        width = field->width();
        dialog->setDirectory(other);
        QCoreApplication::processEvents();
        second = field->toolTip();
    });
    QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Open"), folder,
                                      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);

    EXPECT_EQ(first, QDir::toNativeSeparators(folder));
    EXPECT_EQ(shown, first) << "the field's own text is the path";
    EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(first), width) << "a path the field cuts";
    EXPECT_EQ(second, QDir::toNativeSeparators(other)) << "the tip follows the folder";
}

} // namespace
