// Automatic contour: a stroke over a warm disc becomes a contour object named
// with the smallest free number; the input of the search and the choice among
// outlines.
#include "imagewidgettestsupport.h"

#include "Database/tablecommonsetting.h"
#include "UI/Common/customloadbox.h"
#include "UI/ImageAnalyse/imagecontour.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace {
// Builds a record with a single point, enough for the numbering, which looks at type and name.
Analyser_T named(int type, const QString &name, QPoint at = QPoint(2, 2))
{
    Analyser_T rec;
    rec.name = name;
    rec.analyser_type = type;
    rec.point = {at};
    return rec;
}

// Assigns ids from 100 upwards in list order, so none of them is 0, the value used below for "not
// found".
QMap<qint64, Analyser_T> mapOf(const QList<Analyser_T> &records)
{
    QMap<qint64, Analyser_T> map;
    for (int i = 0; i < records.size(); ++i)
        map.insert(100 + i, records[i]);
    return map;
}

// A disc of 60 degrees, radius 8, at (24, 20) on 20 degrees.
float disc(int x, int y)
{
    // The edge counts as inside: a pixel exactly 8 away, such as (32, 20), is still 60 degrees.
    return std::hypot(x - 24, y - 20) <= 8 ? 60.0f : 20.0f;
}

// The busy box is searched among the application's top-level windows, and one that exists but is
// hidden does not count.
bool busyBoxShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<CustomLoadBox *>(w) && w->isVisible())
            return true;
    return false;
}

class ContourTest : public ImageWidgetFixture
{
protected:
    // Returns null when the picture cannot be written or opened, so callers assert on the result
    // before stroking.
    InfraredImage *openDisc(const QList<Analyser_T> &objects)
    {
        if (!writeFloatBlockPicture(picturePath(QStringLiteral("IRI_disc.jpg")), 64, 40, disc))
            return nullptr;
        InfraredImage *opened = openWritten(QStringLiteral("IRI_disc.jpg"));
        if (opened && !objects.isEmpty())
            opened->setAnalysers(mapOf(objects));
        return opened;
    }

    // Strokes the rectangle with the mouse and waits for the worker's end.
    void stroke(const QPointF &from, const QPointF &to)
    {
        // Both spies are attached before the drag, since a signal sent earlier would be missed.
        // The search may also end before the wait begins, which is why the count is looked at
        // first; waiting alone would then run into the 30 seconds.
        QSignalSpy hidden(widget.get(), &ImageAnalyseWidget::sglLoadBoxHide);
        QSignalSpy stroked(view(), &GraphicsView::sglGraphicsSceneStroke);
        widget->onGraphicsToolChanged(8);
        drag(from, to);
        // A failed assertion leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(stroked.count(), 1);
        ASSERT_TRUE(hidden.count() > 0 || hidden.wait(30000));
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST(ContourNumbers, SmallestFreeNumberAmongObjectsOfTheType)
{
    // Takes the numbers 1 to 998. The last case expects 0 for this list, not 999, so 0 stands for
    // no free number.
    QList<Analyser_T> all;
    for (int i = 1; i <= 998; ++i)
        all << named(7, QStringLiteral("O%1").arg(i));
    // A gap is filled first: O1, O2 and O4 give 3. Names without a number, such as Ohot, and
    // objects of another type, such as P2, take no number away.
    const struct
    {
        QList<Analyser_T> records;
        int type;
        int next;
    } cases[] = {
        {{}, 7, 1},
        {{named(7, "O1"), named(7, "O2"), named(7, "O4")}, 7, 3},
        {{named(7, "O1"), named(1, "P2")}, 7, 2},
        {{named(7, "Ohot"), named(7, "O1")}, 7, 2},
        {{named(1, "P3"), named(1, "P1")}, 1, 2},
        {{named(2, "R1"), named(2, "R2")}, 2, 3},
        {all, 7, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageAnalyseWidget::nextObjectNumber(mapOf(c.records), c.type), c.next) << c.records.size();
}

TEST(ContourChoice, TheRecordWithTheGreatestFirstField)
{
    // Only maxInside is set and the other fields stay zero, so the choice can rest on nothing
    // else.
    auto records = [](std::initializer_list<int> firsts) {
        std::vector<ContourRegionStats> out;
        for (int v : firsts) {
            ContourRegionStats s{};
            s.maxInside = int16_t(v);
            out.push_back(s);
        }
        return out;
    };
    // The second argument is the number of outlines. Index 1 wins here with the first of two
    // nines, but in the last case the 7 at index 1 is passed over because there is only one
    // outline, index 0.
    EXPECT_EQ(ImageContour::chooseOutline(records({5, 9, 9, 3}), 4), 1u) << "a tie keeps the earlier";
    EXPECT_EQ(ImageContour::chooseOutline(records({-32768, -32768}), 2), 0u);
    EXPECT_EQ(ImageContour::chooseOutline(records({1, 2, 3}), 3), 2u);
    EXPECT_EQ(ImageContour::chooseOutline(records({}), 1), 0u);
    EXPECT_EQ(ImageContour::chooseOutline(records({1, 7}), 1), 0u) << "no outline of that index";
}

TEST_F(ContourTest, TemperaturesReachTheSearchTimesOneHundredAndSaturated)
{
    auto degrees = [](int x, int y) {
        // The picture is 4 pixels wide, so x stays within the four values of this row.
        const float row[] = {36.75f, -0.5f, 400.0f, -400.0f};
        return y == 0 ? row[x] : 20.0f;
    };
    ASSERT_TRUE(writeFloatBlockPicture(picturePath(QStringLiteral("IRI_values.jpg")), 4, 2, degrees));
    InfraredImage *opened = openWritten(QStringLiteral("IRI_values.jpg"));
    ASSERT_NE(opened, nullptr);
    std::vector<int16_t> frame;
    ASSERT_TRUE(ImageContour::frameOf(opened, frame));
    ASSERT_GE(frame.size(), 8u);
    // Hundredths of a degree: 36.75 becomes 3675 and -0.5 becomes -50. -400 would be -40000 and is
    // held at the lower 16-bit limit. Index 4 is the first pixel of the second row, so rows follow
    // each other without a gap.
    EXPECT_EQ(frame[0], 3675);
    EXPECT_EQ(frame[1], -50);
    EXPECT_EQ(frame[2], 32767) << "hotter than 327.67 saturates instead of wrapping";
    EXPECT_EQ(frame[3], -32768);
    EXPECT_EQ(frame[4], 2000);
}

TEST_F(ContourTest, AStrokeOverTheDiscAddsTheNextContour)
{
    const QString placeKey = QStringLiteral("analyzeobj_curous_pos_default");
    const QVariant oldPlace = TableCommonSetting::settingValue(placeKey);
    TableCommonSetting().restoreCachedValue(placeKey, 2);
    // O1, O2 and O4 leave 3 as the smallest free number. P3 is of another type and does not occupy
    // it.
    InfraredImage *opened =
        openDisc({named(7, "O1", {2, 2}), named(7, "O2", {3, 3}), named(7, "O4", {4, 4}), named(1, "P3", {5, 5})});
    ASSERT_NE(opened, nullptr);
    QSignalSpy changed(widget.get(), &ImageAnalyseWidget::sglSelectedAnalyserChanged);
    stroke(QPointF(12, 8), QPointF(36, 32));
    // Puts the setting back as soon as the stroke has ended; the new object already carries place
    // 2, as checked below.
    TableCommonSetting().restoreCachedValue(placeKey, oldPlace);

    EXPECT_TRUE(QTest::qWaitFor([] { return !busyBoxShown(); }, 30000));
    const QMap<qint64, Analyser_T> map = opened->getAnalysers();
    // The id of the new object is not known in advance, so it is looked up by its expected name.
    qint64 id = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value().name == QLatin1String("O3"))
            id = it.key();
    ASSERT_NE(id, 0) << "the new contour is O3";
    const Analyser_T rec = map.value(id);
    EXPECT_EQ(rec.analyser_type, 7);
    EXPECT_EQ(rec.show_type, 2) << "the label place follows the setting";
    EXPECT_EQ(view()->getTemperScalePlace(id), 2);
    EXPECT_EQ(rec.emiss, opened->getMeasureParam().emiss);
    // In tenths of a degree: 600 is the 60 degrees of the disc.
    EXPECT_EQ(rec.max_temp, 600) << "the disc is inside the outline";
    // The outline runs round the disc (radius 8 around (24, 20)), inside the stroke.
    ASSERT_FALSE(rec.point.isEmpty());
    for (const QPoint &p : rec.point) {
        // Allows the outline to run up to 1.5 pixels inside the radius of 8.
        EXPECT_GE(std::hypot(p.x() - 24, p.y() - 20), 6.5) << p.x() << "," << p.y();
        // QRect(12, 8, 25, 25) covers x from 12 to 36 and y from 8 to 32, both ends included,
        // which are the corners of the stroke.
        EXPECT_TRUE(QRect(12, 8, 25, 25).contains(p)) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(widget->isModified());
    EXPECT_GE(changed.count(), 2);
}

TEST_F(ContourTest, AUniformAreaAddsNothingAndTheBusyBoxGoes)
{
    // The stroke below starts 16 pixels to the right of the disc's centre, so it meets only the 20
    // degree background. A search without a result must still end the busy state and must not mark
    // the picture as modified.
    InfraredImage *opened = openDisc({});
    ASSERT_NE(opened, nullptr);
    // A strip of two rows: too small for an outline of the 30 points the search asks for.
    stroke(QPointF(40, 6), QPointF(50, 8));
    EXPECT_TRUE(opened->getAnalysers().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return !busyBoxShown(); }, 30000));
    EXPECT_FALSE(widget->isModified());
}
