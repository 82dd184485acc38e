// What the cloud file manager and task dialog tests share: the loopback peer
// as the cloud gallery (logged in through the program's client) and as the
// camera, answering modal dialogs, and clicks on the dialogs' widgets.
#pragma once

#include "filemanagetestsupport.h"
#include "peertest.h"

#include "Common/Net/cloudgalleryclient.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"

#include <QAbstractButton>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QJsonArray>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>

const QString kCloudUser = QStringLiteral("inspector@example.com");
const QString kCloudPassword = QStringLiteral("p&ss=w+rd %1");

inline QString text(const char *id)
{
    return uiText(QString::fromLatin1(id));
}

inline void clickOn(QWidget *parent, const char *name)
{
    auto *button = child<QAbstractButton>(parent, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Types text key by key; also characters that have no key of their own.
inline void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// A real double click: press, release, double click, release.
inline void doubleClickAt(QWidget *target, const QPoint &pos)
{
    sendMouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    sendMouse(target, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// The item of a tree whose text is name (depth first); null when none.
inline QTreeWidgetItem *treeItem(QTreeWidget *tree, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A real click on a tree item's text, or on its check box.
inline void clickItem(QTreeWidget *tree, QTreeWidgetItem *item, bool onCheckBox = false, bool twice = false)
{
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // The check box sits at the start of the text column, after the indentation.
    const QPoint pos = onCheckBox ? QPoint(rect.left() + 10, rect.center().y()) : rect.center();
    if (twice)
        doubleClickAt(tree->viewport(), pos);
    else
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

// The texts of the next warning box's labels, then the box is closed.
class NextWarning
{
public:
    NextWarning()
        : m_answer([this](CustomWarningBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            box->done(0);
        })
    {
    }
    bool says(const QString &message) const { return texts.contains(message); }
    int seen() const { return m_answer.seen; }
    QStringList texts;

private:
    ModalAnswer<CustomWarningBox> m_answer;
};

// The peer as the cloud gallery that keeps its folders and files, logged in.
class CloudPeerTest : public PeerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        ASSERT_TRUE(peer().setState(QJsonObject {
            {"cloud_strict", true},
            // 50 GiB in KiB, 1.5 GiB used.
            {"user", QJsonObject {{"id", "42"}, {"used", 1572864.0}, {"capacity", 52428800.0}}}}));
        QivraOss::setRequestTimeouts(3000, 30000);
        QivraOss::instance()->setServer(peer().address());
        ASSERT_EQ(QivraOss::instance()->login(kCloudUser, kCloudPassword), 0);
    }
    void TearDown() override { QivraOss::setRequestTimeouts(3000, 30000); }
};
