// The draggable file list: entries, the signed 5-pixel rule that starts a drag
// and the payload the drag carries, and drops that change nothing. Real mouse
// events on the list's viewport; the offscreen platform ends every drag at once
// without a target, so the drag object is read before its deferred delete runs.

#include "algorithmtestsupport.h"

#include "Common/Core/dragdata.h"
#include "UI/Common/mydragfilewidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

#include <memory>

namespace {

// Each test gets a fresh list of three entries whose colours encode the row: the small picture's
// red and the original's green are both row * 40. A payload can thus be traced to its entry and to
// which of the two pictures it holds.
class FileListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list = std::make_unique<MyDragFileWidget>();
        list->setViewMode(QListView::ListMode);
        list->resize(300, 400);
        for (int i = 0; i < 3; ++i) {
            // The one arg() call replaces both %1 marks, so i = 1 gives "/pictures/site
            // 1/IR_1.jpg".
            const QString path = QStringLiteral("/pictures/site %1/IR_%1.jpg").arg(i);
            list->addImageItem(path, filled(QSize(20, 15), QColor(i * 40, 10, 10)),
                               filled(QSize(640, 480), QColor(10, i * 40, 10)), QSize(300, 20));
        }
        list->show();
        // The item rectangles used for mouse positions need a shown, laid out list. A failure here
        // skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    void TearDown() override
    {
        // The list goes first, then the deferred deletes are flushed by naming their event type,
        // since no event loop runs between tests to do it.
        list.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An item view gets its mouse and drag events on the viewport, and visualItemRect and itemAt
    // use the viewport's coordinates too.
    QWidget *viewport() const { return list->viewport(); }

    // Whether the list started a drag since the last call; its payload read
    // into payload. The drag object goes at once (its pending deferred delete with it).
    bool takeDrag(FileItemDragData *payload = nullptr, QStringList *formats = nullptr)
    {
        // Finds the drag only if the list itself is its parent. One parented to the viewport would
        // count as no drag.
        QDrag *drag = list->findChild<QDrag *>(QString(), Qt::FindDirectChildrenOnly);
        if (!drag)
            return false;
        // The outputs stay untouched when there is no drag or no mime data, so callers assert the
        // result before they read them.
        if (payload && drag->mimeData())
            *payload = FileItemDragData::fromMimeData(drag->mimeData());
        if (formats && drag->mimeData())
            *formats = drag->mimeData()->formats();
        // The drag owns its mime data, so the reads above must come first. Deleting it also keeps
        // the next call from finding the same drag again.
        delete drag;
        return true;
    }

    // The whole distance comes in a single move. That event names no button of its own, but
    // reports the left one as held.
    void pressAndMove(const QPoint &from, const QPoint &to)
    {
        sendMouse(viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The row must exist, as item() returns null outside 0 to count() - 1.
    QPoint centreOf(int row) const { return list->visualItemRect(list->item(row)).center(); }

    std::unique_ptr<MyDragFileWidget> list;
};

TEST_F(FileListTest, EntriesShowTheFileNameAndKeepPathAndPictures)
{
    ASSERT_EQ(list->count(), 3);
    const QListWidgetItem *item = list->item(1);
    EXPECT_EQ(item->text(), QStringLiteral("IR_1.jpg"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("/pictures/site 1/IR_1.jpg"));
    EXPECT_EQ(item->sizeHint(), QSize(300, 20));
    EXPECT_EQ(item->data(Qt::UserRole).toString(), QStringLiteral("/pictures/site 1/IR_1.jpg"));
    // The path is under UserRole, the small picture under the next role and the original under the
    // one after.
    EXPECT_EQ(item->data(Qt::UserRole + 1).value<QPixmap>().size(), QSize(20, 15));
    EXPECT_EQ(item->data(Qt::UserRole + 2).value<QPixmap>().size(), QSize(640, 480));
    EXPECT_FALSE(item->icon().isNull());

    // Both pictures are valid here, so the refusal can only come from the path.
    list->addImageItem(QString(), filled(QSize(4, 4), Qt::red), filled(QSize(4, 4), Qt::red), QSize(20, 20));
    EXPECT_EQ(list->count(), 3) << "an empty path adds nothing";
}

TEST_F(FileListTest, ADragStartsFivePixelsRightOrDownOnly)
{
    const QPoint p = centreOf(0);
    // The axes are judged one by one: 4 right and 4 down add up to 8 yet start nothing, while 5
    // down is enough even with 30 to the left.
    const struct
    {
        const char *what;
        QPoint move;
        bool drag;
    } cases[] = {
        {"5 right", QPoint(5, 0), true},
        {"5 down", QPoint(0, 5), true},
        {"4 right and 4 down", QPoint(4, 4), false},
        {"30 left", QPoint(-30, 0), false},
        {"30 up", QPoint(0, -30), false},
        {"30 left and 5 down", QPoint(-30, 5), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        pressAndMove(p, p + c.move);
        EXPECT_EQ(takeDrag(), c.drag);
        EXPECT_EQ(list->count(), 3) << "the entry stays in the list";
    }
}

TEST_F(FileListTest, TheDragCarriesTheEntryUnderThePointer)
{
    // Pressed on the first entry, moved onto the third: the third is dragged.
    pressAndMove(centreOf(0), centreOf(2));
    FileItemDragData payload;
    QStringList formats;
    ASSERT_TRUE(takeDrag(&payload, &formats));
    EXPECT_TRUE(formats.contains(QStringLiteral("image/file_item_drag")));
    EXPECT_EQ(payload.path, QStringLiteral("/pictures/site 2/IR_2.jpg"));
    EXPECT_EQ(payload.image.size(), QSize(20, 15));
    EXPECT_EQ(payload.originalImage.size(), QSize(640, 480));
    // Row 2 gives 2 * 40 = 80, in green for the original and in red for the small picture, so
    // swapped pictures would fail here.
    EXPECT_EQ(payload.originalImage.toImage().pixelColor(3, 3), QColor(10, 80, 10));
    EXPECT_EQ(payload.image.toImage().pixelColor(3, 3), QColor(80, 10, 10));
    EXPECT_EQ(list->currentRow(), 0) << "the press made the pressed entry current";

    // Over empty space below the entries nothing is dragged.
    const QPoint empty(150, 300);
    // Three rows of 20 pixels end far above y = 300, and the check confirms it before the press
    // relies on it.
    ASSERT_EQ(list->itemAt(empty), nullptr);
    // 10 pixels on both axes exceed the distance that starts a drag, so only the lack of an entry
    // can prevent one.
    pressAndMove(empty, empty + QPoint(10, 10));
    EXPECT_FALSE(takeDrag());
    EXPECT_EQ(list->currentRow(), -1) << "a press over empty space leaves no entry current";
}

TEST_F(FileListTest, DropsChangeNothing)
{
    EXPECT_FALSE(list->acceptDrops());
    FileItemDragData payload;
    payload.path = QStringLiteral("/elsewhere/IR_9.jpg");
    payload.image = filled(QSize(20, 15), Qt::white);
    payload.originalImage = filled(QSize(64, 48), Qt::white);
    // The three events keep a bare pointer to this data, so it has to outlive them.
    const std::unique_ptr<QMimeData> data(payload.toMimeData());
    const QPoint at = centreOf(1);

    // Qt normally sends no move or drop after a refused enter. Sending the events directly lets
    // each refusal be checked by itself.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->item(i)->text(), QStringLiteral("IR_%1.jpg").arg(i));
}

} // namespace
