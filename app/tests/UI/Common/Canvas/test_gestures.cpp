// Creating objects with the mouse: thresholds, border, cap, names, multi-click
// tools and leaving the picture.

#include "canvastestsupport.h"

#include "Common/Core/translator.h"

#include <QSignalSpy>

namespace {

using Points = QList<QPoint>;

// Drives the canvas with simulated mouse input and checks the outcome through the view's signals
// and getters. Most tests choose a tool by number, attach signal spies, perform clicks or drags in
// picture coordinates, and then compare the reported kind, name and points. Spies are attached
// after the setup whose signals should not count, so that order matters. Tool 11 clears the canvas
// and tool 10 removes the selection as soon as they are set, without a click. The last test uses a
// view of its own to cover the time before, between and after scenes.
class Gestures : public CanvasFixture
{
};

// One row of the drag table. Rows that create nothing leave the loop before kind and name are
// compared, so those two values only matter when creates is true.
struct DragCase
{
    int tool;
    QPointF delta;
    bool creates;
    int kind;
    const char *name;
};

TEST_F(Gestures, DragToolsCreateOnlyBeyondEightPixels)
{
    // The rows sit on both sides of the threshold: (8, 8) is too small although both axes moved,
    // while 9 on a single axis is enough. Negative deltas show that the distance counts, not the
    // direction. Tool 2 has no threshold and creates its point from a plain click.
    const DragCase cases[] = {
        {5, {8, 8}, false, 4, ""},     {5, {9, 0}, true, 4, "R1"},    {5, {0, 9}, true, 4, "R1"},
        {5, {-9, -2}, true, 4, "R1"},  {6, {8, 0}, false, 5, ""},     {6, {9, 9}, true, 5, "C1"},
        {4, {8, -8}, false, 3, ""},    {4, {0, -9}, true, 3, "D1"},   {9, {7, 8}, false, 8, ""},
        {8, {8, 8}, false, 0, ""},     {2, {0, 0}, true, 1, "P1"},    {2, {30, 5}, true, 1, "P1"},
    };
    const QPointF start(100, 100);
    for (const DragCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("tool %1 delta %2,%3").arg(c.tool).arg(c.delta.x()).arg(c.delta.y()).toStdString());
        // Clears what the previous row created, so names start at number 1 again and the item
        // count is 0 or 1. The spies come afterwards and see only this row.
        view->setGraphicsTool(11);
        view->setGraphicsTool(c.tool);
        QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
        QSignalSpy stroke(view, &GraphicsView::sglGraphicsSceneStroke);
        if (c.delta.isNull())
            click(start);
        else
            drag(start, start + c.delta);
        ASSERT_EQ(created.count(), c.creates ? 1 : 0);
        EXPECT_EQ(stroke.count(), 0);
        EXPECT_EQ(view->getGraphicsItemCount(), c.creates ? 1 : 0);
        if (!c.creates)
            continue;
        const QList<QVariant> args = created.takeFirst();
        EXPECT_EQ(args.at(1).toInt(), c.kind);
        EXPECT_EQ(args.at(2).toString(), QLatin1String(c.name));
        const Points points = args.at(3).value<Points>();
        if (c.kind == 1) {
            // A point stays where the button went down.
            EXPECT_EQ(points, Points({QPoint(100, 100)}));
        } else {
            // Kind 3 keeps its points in drag order, so a delta of (0, -9) gives (100, 100) and
            // (100, 91). The other dragged kinds report top left and bottom right, so (-9, -2)
            // gives (91, 98) and (100, 100).
            const QPoint end = (start + c.delta).toPoint();
            const QPoint topLeft(std::min(100, end.x()), std::min(100, end.y()));
            const QPoint bottomRight(std::max(100, end.x()), std::max(100, end.y()));
            if (c.kind == 3) {
                EXPECT_EQ(points, Points({QPoint(100, 100), end}));
            } else {
                EXPECT_EQ(points, Points({topLeft, bottomRight}));
            }
        }
        EXPECT_EQ(view->getSelectedItemId(), args.at(0).toLongLong()) << "the new object is selected";
    }
}

TEST_F(Gestures, StrokeReportsItsAreaAndCreatesNothing)
{
    view->setGraphicsTool(8);
    QSignalSpy stroke(view, &GraphicsView::sglGraphicsSceneStroke);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    drag(QPointF(150, 120), QPointF(60, 40));
    ASSERT_EQ(stroke.count(), 1);
    // The drag runs up and to the left, yet the rectangle comes out normalised: its corner is (60,
    // 40) and its size is the plain difference, 150 - 60 = 90 by 120 - 40 = 80.
    EXPECT_EQ(stroke.first().at(0).toRect(), QRect(60, 40, 90, 80));
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(view->getGraphicsItemCount(), 0);
}

TEST_F(Gestures, PressesWithinFourPixelsOfTheBorderStartNothing)
{
    view->setGraphicsTool(5);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    // Every drag is far longer than the creation threshold, so only the starting point decides. On
    // the 320 x 240 picture, x = 317 and y = 237 lie 3 pixels from the far edges and y = 235 lies
    // 5 away.
    const struct
    {
        QPointF from;
        QPointF to;
        bool creates;
    } cases[] = {
        {{3, 50}, {60, 90}, false},
        {{50, 3}, {90, 60}, false},
        {{317, 100}, {250, 150}, false},
        {{100, 237}, {150, 180}, false},
        {{5, 50}, {60, 90}, true},
        {{100, 235}, {150, 180}, true},
    };
    // The spy is not reset between rows, so the expected count is a running total.
    int expected = 0;
    for (const auto &c : cases) {
        drag(c.from, c.to);
        expected += c.creates ? 1 : 0;
        EXPECT_EQ(created.count(), expected) << c.from.x() << "," << c.from.y();
    }
}

TEST_F(Gestures, FullCanvasSignalsOncePerPressOfAnyButton)
{
    // Fills the canvas to its cap of 35 before the spies exist. The points are 8 pixels apart
    // along y = 20, away from the places pressed below.
    for (int i = 0; i < 35; ++i)
        view->createGraphicsItem(1000 + i, 1, QStringLiteral("P%1").arg(i + 1), {QPoint(10 + 8 * i, 20)});
    ASSERT_EQ(view->getGraphicsItemCount(), 35);

    view->setGraphicsTool(5);
    QSignalSpy full(view, &GraphicsView::sglGraphicsItemFull);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    drag(QPointF(100, 100), QPointF(160, 160));
    // A drag consists of a press, moves and a release, but reports the full canvas just once.
    EXPECT_EQ(full.count(), 1);
    click(QPointF(100, 150), Qt::RightButton);
    EXPECT_EQ(full.count(), 2);
    click(QPointF(100, 150), Qt::MiddleButton);
    EXPECT_EQ(full.count(), 3);
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(view->getGraphicsItemCount(), 35);

    view->setGraphicsTool(1);
    click(QPointF(100, 150));
    EXPECT_EQ(full.count(), 3) << "the select tool never reports a full canvas";

    // Pasting onto a full canvas fails with id 0 and emits the same signal as a press, whatever
    // tool is active.
    EXPECT_EQ(view->pasteGraphicsItem(4, QStringLiteral("R9"), {QPoint(50, 50), QPoint(90, 90)}), 0);
    EXPECT_EQ(full.count(), 4);
}

TEST_F(Gestures, LimitedModeCapsAtFifteenAndOnlyForTheNextScene)
{
    delete view;
    makeView(true);
    // Fourteen objects leave one free place under the cap of fifteen: the first paste gets an id,
    // the second returns 0 and signals.
    for (int i = 0; i < 14; ++i)
        view->createGraphicsItem(2000 + i, 1, QString(), {QPoint(10 + 8 * i, 20)});
    QSignalSpy full(view, &GraphicsView::sglGraphicsItemFull);
    EXPECT_NE(view->pasteGraphicsItem(1, QStringLiteral("P15"), {QPoint(150, 150)}), 0);
    EXPECT_EQ(full.count(), 0);
    EXPECT_EQ(view->pasteGraphicsItem(1, QStringLiteral("P16"), {QPoint(160, 150)}), 0);
    EXPECT_EQ(full.count(), 1);

    // Switching the mode off leaves this scene limited.
    view->setItemLimitMode(false);
    EXPECT_EQ(view->pasteGraphicsItem(1, QStringLiteral("P16"), {QPoint(160, 150)}), 0);
    // Dropping the scene and setting a picture builds a new scene, which follows the mode as it is
    // now: twenty objects fit, five more than the old cap.
    view->clearScene();
    flushDeletes();
    view->setImage(testPicture(kImageWidth, kImageHeight));
    for (int i = 0; i < 20; ++i)
        view->createGraphicsItem(3000 + i, 1, QString(), {QPoint(10 + 8 * i, 20)});
    EXPECT_EQ(view->getGraphicsItemCount(), 20);
}

TEST_F(Gestures, NewNamesTakeTheSmallestFreeNumberOfTheirKind)
{
    // Numbers 1 and 3 are taken among the rectangles, so the two drags below get 2 and then 4. The
    // third object is of another kind and carries R2 on purpose.
    view->createGraphicsItem(501, 4, QStringLiteral("R1"), {QPoint(20, 20), QPoint(60, 60)});
    view->createGraphicsItem(502, 4, QStringLiteral("R3"), {QPoint(70, 20), QPoint(110, 60)});
    view->createGraphicsItem(503, 5, QStringLiteral("R2"), {QPoint(120, 20), QPoint(160, 60)});
    view->setGraphicsTool(5);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    drag(QPointF(20, 100), QPointF(60, 140));
    drag(QPointF(70, 100), QPointF(110, 140));
    ASSERT_EQ(created.count(), 2);
    EXPECT_EQ(created.at(0).at(2).toString(), QStringLiteral("R2")) << "an ellipse named R2 blocks nothing";
    EXPECT_EQ(created.at(1).at(2).toString(), QStringLiteral("R4"));

    // A name whose tail is not a number frees its number.
    view->setGraphicsItemName(501, QStringLiteral("Rtop"));
    drag(QPointF(120, 100), QPointF(160, 140));
    EXPECT_EQ(created.at(2).at(2).toString(), QStringLiteral("R1"));

    view->setGraphicsTool(7);
    // Three left clicks set the corners and the right click completes the object. Its kind has no
    // other objects yet, so its number is 1.
    click(QPointF(200, 100));
    click(QPointF(240, 110));
    click(QPointF(220, 150));
    click(QPointF(220, 150), Qt::RightButton);
    ASSERT_EQ(created.count(), 4);
    EXPECT_EQ(created.at(3).at(2).toString(), QStringLiteral("S1"));
}

TEST_F(Gestures, ThreePhaseNamesCycleAndCarryOverToTheNextScene)
{
    // The expected names come from the translator because the canvas shows translated text. The
    // check on the first one makes sure that real texts are loaded and not three equal or empty
    // strings.
    const QString a = Translator::getText("GRAPHICS_TOOL_THREE_PHASE_A");
    const QString b = Translator::getText("GRAPHICS_TOOL_THREE_PHASE_B");
    const QString c = Translator::getText("GRAPHICS_TOOL_THREE_PHASE_C");
    ASSERT_EQ(a, QStringLiteral("Phase A"));

    view->setGraphicsTool(9);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    for (int i = 0; i < 4; ++i)
        drag(QPointF(20 + 60 * i, 40), QPointF(60 + 60 * i, 100));
    ASSERT_EQ(created.count(), 4);
    const QStringList names = {created.at(0).at(2).toString(), created.at(1).at(2).toString(),
                               created.at(2).at(2).toString(), created.at(3).at(2).toString()};
    EXPECT_EQ(names, QStringList({a, b, c, a}));
    EXPECT_EQ(created.at(0).at(1).toInt(), 8);

    view->clearScene();
    flushDeletes();
    view->setImage(testPicture(kImageWidth, kImageHeight));
    view->setGraphicsTool(9);
    // The fourth drag above took phase A again, so the fifth must take B. Clearing the scene does
    // not restart the cycle, unlike the numbered names, which depend on the objects present.
    drag(QPointF(20, 150), QPointF(60, 200));
    ASSERT_EQ(created.count(), 5);
    EXPECT_EQ(created.at(4).at(2).toString(), b);
}

struct MultiClickCase
{
    int tool;
    QList<QPointF> clicks;
    bool creates;
};

TEST_F(Gestures, MultiClickToolsFinishOnTheRightRelease)
{
    // With two points, tool 3 needs more than 8 pixels between them: 5 is refused and 9 accepted.
    // A third point lifts that condition, even with all three close together. Tool 7 needs at
    // least three points.
    const MultiClickCase cases[] = {
        {3, {{50, 50}, {55, 50}}, false},
        {3, {{50, 50}, {59, 50}}, true},
        {3, {{50, 50}, {55, 50}, {52, 54}}, true},
        {3, {{50, 50}}, false},
        {7, {{50, 50}, {90, 50}}, false},
        {7, {{50, 50}, {90, 50}, {70, 90}}, true},
    };
    for (const MultiClickCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("tool %1, %2 clicks").arg(c.tool).arg(c.clicks.size()).toStdString());
        view->setGraphicsTool(11);
        view->setGraphicsTool(c.tool);
        QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
        for (const QPointF &p : c.clicks) {
            click(p);
            // Moves the pointer off the clicked spot, so that a point following the pointer would
            // show up in the result. The right click below is also offset by one pixel, and
            // neither position may appear among the reported points.
            move(p + QPointF(1, 1));
        }
        EXPECT_EQ(created.count(), 0) << "left releases never end the gesture";
        click(c.clicks.last() + QPointF(1, 1), Qt::RightButton);
        ASSERT_EQ(created.count(), c.creates ? 1 : 0);
        if (!c.creates)
            continue;
        Points expected;
        for (const QPointF &p : c.clicks)
            expected << p.toPoint();
        // Tool and kind numbers differ: tool 3 creates kind 2 and tool 7 creates kind 6.
        EXPECT_EQ(created.first().at(1).toInt(), c.tool == 3 ? 2 : 6);
        EXPECT_EQ(created.first().at(3).value<Points>(), expected);
    }
}

TEST_F(Gestures, LeavingThePictureFinishesTheDragAtTheLastInsidePosition)
{
    view->setGraphicsTool(5);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    press(QPointF(250, 150));
    move(QPointF(300, 200));
    // The picture is 320 wide, so x = 330 is outside. The object ends at (300, 200), the last
    // position inside, and not at a point clipped to the edge.
    move(QPointF(330, 210)); // beyond the picture: the gesture ends here
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.first().at(3).value<Points>(), Points({QPoint(250, 150), QPoint(300, 200)}));
    release(QPointF(330, 210));
    EXPECT_EQ(created.count(), 1) << "the release after leaving does nothing";

    // A multi-click polygon is completed the same way.
    view->setGraphicsTool(7);
    click(QPointF(50, 50));
    click(QPointF(90, 50));
    click(QPointF(70, 90));
    // The three corners are already enough for a polygon, so leaving on the left side completes it
    // without a right click.
    move(QPointF(-20, 90));
    EXPECT_EQ(created.count(), 2);
}

TEST_F(Gestures, PastedPointsAreClampedIntoTheInnerRectangle)
{
    // The right limit is 320 - 4 = 316 and the lower one 240 - 4 = 236, so (500, 100) becomes
    // (316, 100) and (318, 2) becomes (316, 4). The order of the points is kept.
    const qint64 id = view->pasteGraphicsItem(2, QStringLiteral("L1"),
                                              {QPoint(500, 100), QPoint(2, 260), QPoint(100, 100), QPoint(318, 2)});
    ASSERT_NE(id, 0);
    EXPECT_EQ(view->getGraphicsItemPoints(id),
              Points({QPoint(316, 100), QPoint(2, 236), QPoint(100, 100), QPoint(316, 4)}));
    EXPECT_EQ(view->getSelectedItemId(), id);

    // Wrong point counts leave the object without geometry, but it is still added.
    const qint64 empty = view->pasteGraphicsItem(4, QStringLiteral("R1"), {QPoint(10, 10)});
    ASSERT_NE(empty, 0);
    EXPECT_TRUE(view->getGraphicsItemPoints(empty).isEmpty());
    EXPECT_EQ(view->getGraphicsItemCount(), 2);
}

TEST_F(Gestures, SelectionRemovalAndClearing)
{
    view->createGraphicsItem(11, 4, QStringLiteral("R1"), {QPoint(20, 20), QPoint(60, 60)});
    view->createGraphicsItem(12, 1, QStringLiteral("P1"), {QPoint(200, 100)});
    // Objects added with createGraphicsItem() are not selected, in contrast to drawn and pasted
    // ones.
    EXPECT_EQ(view->getSelectedItemId(), 0);
    EXPECT_EQ(view->getSelectedItemCount(), 0);

    view->setGraphicsTool(1);
    QSignalSpy selected(view, &GraphicsView::sglGraphicsItemSelected);
    QSignalSpy unselected(view, &GraphicsView::sglGraphicsItemUnselected);
    click(QPointF(40, 20)); // on the rectangle's edge
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().at(0).toLongLong(), 11);
    click(QPointF(200, 100));
    EXPECT_EQ(view->getSelectedItemCount(), 1) << "one object stays selected";
    EXPECT_EQ(view->getSelectedItemId(), 12);
    // Nothing lies at this spot, so the click only drops the selection.
    click(QPointF(150, 200));
    EXPECT_EQ(view->getSelectedItemCount(), 0);
    EXPECT_GE(unselected.count(), 1);

    // Selects the point again, because tool 10 acts on the current selection. The spies are
    // created after this click so that they record the removal alone.
    click(QPointF(200, 100));
    QSignalSpy removed(view, &GraphicsView::sglGraphicsItemRemoved);
    QSignalSpy area(view, &GraphicsView::sglGraphicsItemAreaParam);
    view->setGraphicsTool(10);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().at(0).toLongLong(), 12);
    ASSERT_GE(area.count(), 1);
    using AreaMap = QMap<qint64, QVariant>;
    EXPECT_TRUE(area.first().at(0).value<AreaMap>().contains(12))
        << "the map sent for a removal still holds the leaving object";
    EXPECT_EQ(view->getGraphicsItemCount(), 1);

    QSignalSpy cleared(view, &GraphicsView::sglGraphicsItemCleared);
    // The first call removes the remaining rectangle and emits the signal; the second finds
    // nothing to clear.
    view->setGraphicsTool(11);
    view->setGraphicsTool(11);
    EXPECT_EQ(cleared.count(), 1) << "clearing an empty canvas emits nothing";
    EXPECT_EQ(view->getGraphicsItemCount(), 0);
}

TEST(CanvasView, GettersAreEmptyWithoutAScene)
{
    GraphicsView view;
    QSignalSpy exist(&view, &GraphicsView::sglGraphicsSceneExist);
    // Runs before the first picture and again after clearScene(), so both states without a scene
    // must answer alike. The map goes in with one entry, which shows that the returned 0 is not
    // simply the size of an empty argument.
    auto expectEmpty = [&view] {
        QMap<qint64, QString> names{{1, QStringLiteral("x")}};
        EXPECT_EQ(view.getGraphicsItemCount(), 0);
        EXPECT_EQ(view.getSelectedItemCount(), 0);
        EXPECT_EQ(view.getSelectedItemId(), 0);
        EXPECT_EQ(view.getTemperScalePlace(1), 0);
        EXPECT_TRUE(view.getGraphicsItemPoints(1).isEmpty());
        EXPECT_EQ(view.getGraphicsItemNames(names), 0);
        EXPECT_TRUE(view.grabSceneImage().isNull());
        EXPECT_EQ(view.pasteGraphicsItem(1, QStringLiteral("P1"), {QPoint(5, 5)}), 0);
    };
    expectEmpty();
    view.setImage(QImage());
    EXPECT_EQ(exist.count(), 0) << "a null picture makes no scene";

    view.setImage(testPicture(100, 80));
    ASSERT_EQ(exist.count(), 1);
    EXPECT_TRUE(exist.at(0).at(0).toBool());
    view.createGraphicsItem(7, 1, QStringLiteral("P1"), {QPoint(50, 40)});
    EXPECT_EQ(view.getGraphicsItemCount(), 1);

    // A second picture of another size keeps the scene and its rectangle.
    view.setImage(testPicture(200, 150));
    // The scene takes its size from the first picture only. A picture of another size needs
    // clearScene() first, as the 200 x 150 one shows at the end.
    EXPECT_EQ(view.scene()->sceneRect(), QRectF(0, 0, 100, 80));

    view.clearScene();
    ASSERT_EQ(exist.count(), 2);
    // The same signal reports both changes, with true when a scene appears and false when it goes.
    // The second setImage() above added no emission, since the scene stayed.
    EXPECT_FALSE(exist.at(1).at(0).toBool());
    expectEmpty();
    view.setImage(testPicture(200, 150));
    EXPECT_EQ(view.scene()->sceneRect(), QRectF(0, 0, 200, 150));
    flushDeletes();
}

} // namespace
