// Moving and resizing objects with the select tool, undo and redo through the
// view's shortcuts with the depth from the settings, and the zoom limits.

#include "canvastestsupport.h"

#include "Common/Core/globalattribute.h"

#include <QKeySequence>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>

namespace {

class Editing : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // Keyboard shortcuts take effect in an active window, so undo and redo depend on this
        // wait. Tool 1 is the select tool.
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        view->setGraphicsTool(1);
    }

    // Selects the object under p with a click, then drags its body by delta.
    void moveBody(const QPointF &p, const QPointF &delta)
    {
        move(p);
        press(p);
        // Both moves belong to one press and are recorded as a single undo step, which the depth
        // tests below count on.
        move(p + delta / 2);
        move(p + delta);
        release(p + delta);
    }

    void select(const QPointF &p)
    {
        move(p);
        click(p);
    }

    void shortcut(QKeySequence::StandardKey key)
    {
        // The first binding of the platform holds key and modifiers in one int, for example
        // Ctrl+Z, and keyClick wants them apart.
        const int combined = QKeySequence(key)[0];
        QTest::keyClick(view, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }

    // An empty point list gives (0, 0) here and no crash, so an unknown id shows up as a wrong
    // coordinate.
    QPoint topLeft(qint64 id) const { return view->getGraphicsItemPoints(id).value(0); }
};

TEST_F(Editing, DraggingTheBodyMovesTheObjectAndReportsTheDelta)
{
    view->createGraphicsItem(101, 4, QStringLiteral("R1"), {QPoint(100, 60), QPoint(200, 140)});
    select(QPointF(150, 100));
    ASSERT_EQ(view->getSelectedItemId(), 101);

    QSignalSpy changed(view, &GraphicsView::sglGraphicsItemChanged);
    moveBody(QPointF(150, 101), QPointF(20, 15));
    EXPECT_EQ(view->getGraphicsItemPoints(101), QList<QPoint>({QPoint(120, 75), QPoint(220, 155)}));
    // Two moves in one drag, but a single change signal.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toLongLong(), 101);

    // A step that would take the bounds out of the picture is refused; the
    // next one is measured from the last accepted position.
    move(QPointF(150, 101));
    press(QPointF(150, 101));
    // A shift of 100 would put the right edge at 320 and the bounds, 4 wider, at 324, beyond the
    // picture. The next position is 90 from the press point and gives 310 and 314, which fits.
    move(QPointF(250, 101));
    EXPECT_EQ(topLeft(101).x(), 120);
    move(QPointF(240, 101));
    release(QPointF(240, 101));
    EXPECT_EQ(topLeft(101).x(), 210) << "bounds end at 314 of 320";
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Editing, HandleDragsStopAtTheMinimumSize)
{
    view->createGraphicsItem(102, 4, QStringLiteral("R1"), {QPoint(100, 60), QPoint(200, 140)});
    select(QPointF(150, 100));
    const QPointF handle(200, 100); // right edge midpoint
    move(QPointF(195, 100));
    move(handle);
    press(handle);
    move(QPointF(110, 100)); // width 10: accepted
    move(QPointF(105, 100)); // width 5: refused
    release(QPointF(105, 100));
    EXPECT_EQ(view->getGraphicsItemPoints(102), QList<QPoint>({QPoint(100, 60), QPoint(110, 140)}));

    // The recorded step is -90, from 200 to the accepted 110. Had it been taken from the release
    // at 105, undo would put the edge at 205.
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(view->getGraphicsItemPoints(102), QList<QPoint>({QPoint(100, 60), QPoint(200, 140)}))
        << "undo applies the delta of the last accepted position";
}

TEST_F(Editing, UndoDepthFollowsTheSetting)
{
    view->createGraphicsItem(103, 4, QStringLiteral("R1"), {QPoint(20, 60), QPoint(80, 120)});
    select(QPointF(50, 90));
    for (int i = 0; i < 6; ++i)
        moveBody(QPointF(50 + 10 * i, 90), QPointF(10, 0));
    // Every drag starts at the rectangle's current centre, 50 + 10 * i, and shifts it by 10: 20 +
    // 6 * 10 = 80.
    ASSERT_EQ(topLeft(103).x(), 80);

    // "action_redo_count" 1 keeps five steps: the first move stays.
    for (int i = 0; i < 6; ++i)
        shortcut(QKeySequence::Undo);
    // Five of the six steps can be undone, 80 - 5 * 10 = 30, and the sixth undo has no effect.
    EXPECT_EQ(topLeft(103).x(), 30);
    shortcut(QKeySequence::Redo);
    EXPECT_EQ(topLeft(103).x(), 40);
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(topLeft(103).x(), 30);

    // A new setting empties the stack.
    emit GlobalAttribute::instance()->sglUpdateRetractNum(2);
    shortcut(QKeySequence::Redo);
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(topLeft(103).x(), 30);

    // Depth 10 with setting 2.
    for (int i = 0; i < 12; ++i)
        moveBody(QPointF(60 + 10 * i, 90), QPointF(10, 0));
    // Twelve drags lead from 30 to 150. Ten of them can be taken back, which leaves 50.
    ASSERT_EQ(topLeft(103).x(), 150);
    for (int i = 0; i < 12; ++i)
        shortcut(QKeySequence::Undo);
    EXPECT_EQ(topLeft(103).x(), 50);

    // Any other value switches undo off.
    emit GlobalAttribute::instance()->sglUpdateRetractNum(0);
    moveBody(QPointF(80, 90), QPointF(10, 0));
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(topLeft(103).x(), 60);
    emit GlobalAttribute::instance()->sglUpdateRetractNum(1);
}

TEST_F(Editing, UndoDepthIsReadFromTheStoredSetting)
{
    // Maps the stored setting to the number of steps kept; setting 2, with ten steps, is covered
    // by the test above.
    const struct
    {
        int setting;
        int depth;
    } cases[] = {{3, 20}, {0, 0}, {1, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        SettingGuard guard("action_redo_count", c.setting);
        // The view from SetUp was built before the guard changed the setting, so it is replaced.
        // Activation and tool choice belong to Editing::SetUp and have to be repeated for the new
        // view.
        delete view;
        flushDeletes();
        makeView();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        view->setGraphicsTool(1);
        view->createGraphicsItem(104, 1, QStringLiteral("P1"), {QPoint(20, 100)});
        select(QPointF(20, 100));
        for (int i = 0; i < 22; ++i)
            moveBody(QPointF(20 + 10 * i, 100), QPointF(10, 0));
        // 22 drags exceed the greatest depth of 20, so even there two must remain: 240 - 200 = 40,
        // not the starting 20.
        ASSERT_EQ(topLeft(104).x(), 240);
        for (int i = 0; i < 22; ++i)
            shortcut(QKeySequence::Undo);
        EXPECT_EQ(topLeft(104).x(), 240 - 10 * c.depth);
    }
}

TEST_F(Editing, StepsForAnotherIdChangeNothing)
{
    view->createGraphicsItem(105, 4, QStringLiteral("R1"), {QPoint(20, 60), QPoint(80, 120)});
    // A second scene listens to the same application-wide signals. Scenes find their object by id,
    // so ids must differ between scenes or one step would change both.
    GraphicsScene other;
    other.setSceneRect(0, 0, 320, 240);
    other.createGraphicsItem(9105, 4, QStringLiteral("R1"), {QPoint(20, 60), QPoint(80, 120)});

    QSignalSpy changed(view, &GraphicsView::sglGraphicsItemChanged);
    emit GlobalAttribute::instance()->sglGraphicsItemMoved(9105, QPointF(30, 30));
    emit GlobalAttribute::instance()->sglGraphicsItemResize(9105, QPointF(30, 0), 3);
    EXPECT_EQ(view->getGraphicsItemPoints(105), QList<QPoint>({QPoint(20, 60), QPoint(80, 120)}));
    EXPECT_EQ(changed.count(), 0);
    // The move by (30, 30) gives (50, 90) and (110, 150); the resize with handle 3, the right
    // edge, then takes 110 to 140.
    EXPECT_EQ(other.getGraphicsItemPoints(9105), QList<QPoint>({QPoint(50, 90), QPoint(140, 150)}));

    // A refused resize step still reports a change.
    emit GlobalAttribute::instance()->sglGraphicsItemResize(105, QPointF(-60, 0), 3);
    // A shift of -60 would leave the rectangle with no width, so its points stay. Receivers of the
    // signal can't take it as proof that something moved.
    EXPECT_EQ(view->getGraphicsItemPoints(105), QList<QPoint>({QPoint(20, 60), QPoint(80, 120)}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Editing, StrokePolygonVerticesCannotBeDragged)
{
    // A closed outline of 100 points with radius 60 around the picture's centre, well inside the
    // 320 x 240 area.
    QList<QPoint> ring;
    for (int i = 0; i < 100; ++i) {
        const double a = 2 * M_PI * i / 100;
        ring << QPoint(160 + qRound(60 * std::cos(a)), 120 + qRound(60 * std::sin(a)));
    }
    const qint64 id = view->addContourItem(7, QStringLiteral("O1"), ring);
    ASSERT_NE(id, 0);
    QSignalSpy changed(view, &GraphicsView::sglGraphicsItemChanged);
    emit GlobalAttribute::instance()->sglGraphicsItemResize(id, QPointF(5, 5), 3);
    EXPECT_EQ(view->getGraphicsItemPoints(id), ring);
    // As with the refused rectangle step, the signal is sent although the points are unchanged.
    EXPECT_EQ(changed.count(), 1);

}

TEST_F(Editing, PointHitAreaIsACircleOfRadiusEight)
{
    view->createGraphicsItem(106, 1, QStringLiteral("P1"), {QPoint(150, 120)});
    // The diagonal points tell a circle from a square: (5, 5) away is 7.07 and hits, (6, 6) away
    // is 8.49 and misses although both offsets are under 8.
    const struct
    {
        QPointF at;
        bool hits;
    } cases[] = {{{157, 120}, true}, {{150, 113}, true}, {{155, 125}, true}, {{159, 120}, false}, {{156, 126}, false}};
    for (const auto &c : cases) {
        // Clears the result of the previous case, so a miss can't pass as a hit.
        view->unselectAllItems();
        select(c.at);
        EXPECT_EQ(view->getSelectedItemId() == 106, c.hits) << c.at.x() << "," << c.at.y();
    }
}

class Zoom : public CanvasFixture
{
protected:
    // Sends the event straight to the viewport, with the pointer over the centre of the picture. A
    // delta of 120 is one notch of a common wheel.
    void wheel(int delta)
    {
        const QPoint pos = view->mapFromScene(QPointF(160, 120));
        QWheelEvent event(QPointF(pos), QPointF(view->viewport()->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }

    double scale() const { return view->transform().m11(); }
};

TEST_F(Zoom, WheelStepsStayBetweenAQuarterAndFourTimes)
{
    for (int i = 0; i < 7; ++i)
        wheel(120);
    // Seven notches give 1.2^7 = 3.58. A step that would cross the limit is dropped as a whole, so
    // the zoom stays there and isn't set to 4.
    EXPECT_NEAR(scale(), std::pow(1.2, 7), 1e-9);
    wheel(120);
    EXPECT_NEAR(scale(), std::pow(1.2, 7), 1e-9) << "4.3 is refused";
    EXPECT_NEAR(view->transform().m22(), scale(), 1e-12);

    // Choosing tool 17 puts the zoom back to 1, which gives the next part a known start.
    view->setGraphicsTool(17);
    EXPECT_DOUBLE_EQ(scale(), 1.0);

    for (int i = 0; i < 10; ++i)
        wheel(-120);
    // 1 / 1.2^7 is 0.279, and an eighth step would give 0.233, so the last three notches do
    // nothing.
    EXPECT_NEAR(scale(), std::pow(1.0 / 1.2, 7), 1e-9) << "the last step at or above 0.25";

    view->setGraphicsTool(17);
    // A factor of 0 must be ignored: it would produce a transform that can't be inverted, and view
    // points could no longer be mapped to the scene.
    view->zoomBy(0.0f);
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    view->zoomBy(2.0f);
    view->zoomBy(2.0f);
    EXPECT_DOUBLE_EQ(scale(), 4.0) << "exactly four is allowed";
    view->zoomBy(1.01f);
    EXPECT_DOUBLE_EQ(scale(), 4.0);

    // Clearing resets the zoom, and without a picture the wheel has no effect.
    view->clearScene();
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    wheel(120);
    EXPECT_DOUBLE_EQ(scale(), 1.0);
}

} // namespace
