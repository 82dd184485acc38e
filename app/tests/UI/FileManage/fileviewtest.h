// A shown file list on the offscreen screen, and the steps the view and
// action tests take on it with real mouse and key events.
#pragma once

#include "filemanagetestsupport.h"

#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/FileManage/imagelistwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

class FileViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = std::make_unique<FileManager>();
        view->resize(972, 550);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        list = child<ImageListWidget>(view.get(), "FileListWidget");
        busy = view->findChild<CustomLoadBox *>();
        ASSERT_TRUE(list && busy);
    }
    void TearDown() override
    {
        view.reset();
        waitForScans();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Chooses the folder as the folder tree does and waits until it is shown.
    bool openFolder(const QString &path, const QString &display = QStringLiteral("Albums/Site"))
    {
        view->onItemClicked(path, display);
        return waitUntilShown();
    }
    // Waits for the end of a refresh: the busy box closes.
    bool waitUntilShown()
    {
        const bool done = QTest::qWaitFor([this] { return !busy->isShowing(); }, 120000);
        QCoreApplication::sendPostedEvents();
        return done;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        return names;
    }
    QListWidgetItem *row(const QString &name) const
    {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == name)
                return list->item(i);
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    QPoint centreOf(const QString &name) const
    {
        QListWidgetItem *item = row(name);
        // The view lays its items out late; the click must find them where they are drawn.
        list->doItemsLayout();
        list->scrollToItem(item);
        QCoreApplication::sendPostedEvents();
        return list->visualItemRect(item).center();
    }
    void clickRow(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(name));
    }
    // Press, release, the double click and its release, as the window system sends them.
    void doubleClickRow(const QString &name)
    {
        const QPoint at = centreOf(name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Scrolls to the end of the list as the user does.
    void scrollToBottom()
    {
        list->doItemsLayout();
        QScrollBar *bar = list->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    QString countLine() const { return child<QLabel>(view.get(), "label")->text(); }
    QPushButton *button(const char *name) const { return child<QPushButton>(view.get(), name); }

    std::unique_ptr<FileManager> view;
    ImageListWidget *list = nullptr;
    CustomLoadBox *busy = nullptr;
};

// The message of the warning box that answer() saw.
inline QString warningText(CustomWarningBox *box)
{
    return child<QLabel>(box, "labelCWBText")->text();
}
