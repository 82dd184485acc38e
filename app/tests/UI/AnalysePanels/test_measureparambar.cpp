// The measured temperature bar: bounds of the measuring range widened by the
// margins, the ">" and "<" marks, a new bar's values per precision setting,
// unit and precision changes announced from a worker thread, and clearing.

#include "attributetestsupport.h"
#include "editionscope.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/AnalysePanels/panelbar.h"
#include "UI/Common/uiresources.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

#include <cfloat>
#include <limits>
#include <memory>

namespace {

const char *const kValues[] = {"mpb_labelMaxTemperValue", "mpb_labelMinTemperValue",
                               "mpb_labelAvgTemperValue", "mpb_labelCenterTemperValue"};
const char *const kUnits[] = {"mpb_labelCentigrade", "mpb_labelCentigrade2", "mpb_labelCentigrade3",
                              "mpb_labelCentigrade4"};

class TempBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        unit = std::make_unique<HeldSetting>("temperature_unit", 0);
        precision = std::make_unique<HeldSetting>("precision_level", 1);
        bar = std::make_unique<MeasureParamBar>();
        bar->show();
    }
    void TearDown() override
    {
        bar.reset();
        announceUnits(0, -1, 1);
    }

    QStringList values() const
    {
        QStringList shown;
        for (const char *name : kValues)
            shown << child<QLabel>(bar.get(), name)->text();
        return shown;
    }

    std::unique_ptr<HeldSetting> unit;
    std::unique_ptr<HeldSetting> precision;
    std::unique_ptr<MeasureParamBar> bar;
};

TEST_F(TempBar, MarksBeyondTheWidenedRange)
{
    if (!MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType()))
        GTEST_SKIP() << "this edition marks nothing";
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float maximum, minimum;
        int mode;
        float upper, lower;
        IMAGE_MEASURE_TEMP_PARAM temps;
        const char *shown; // maximum|minimum|average|centre
    } cases[] = {
        // 20 - 2 is below 0.98 x 20; 1.02 x 150 is above 150 + 2.
        {150.0f, 20.0f, 0, 153.0f, 18.0f, tempRecord(160.0f, 18.0f, 100.0f, 17.5f),
         ">153.0|18.0|100.0|<18.0"},
        // The smaller of -22 and -20.4.
        {50.0f, -20.0f, 0, 52.0f, -22.0f, tempRecord(52.5f, -22.5f, 52.0f, -22.0f),
         ">52.0|<-22.0|52.0|-22.0"},
        // Camera modules: 0.7 either side.
        {150.0f, 20.0f, 1, 150.7f, 19.3f, tempRecord(150.8f, 19.2f, 150.6f, 19.4f),
         ">150.7|<19.3|150.6|19.4"},
        // The unset range of the float-block kind.
        {FLT_MAX, FLT_MIN, 0, inf, -2.0f, tempRecord(3000.0f, -2.5f, -1.5f, 0.0f), "3000.0|<-2.0|-1.5|0.0"},
        // A range at 0.
        {0.0f, 0.0f, 0, 2.0f, -2.0f, tempRecord(2.5f, -2.5f, 1.0f, -1.0f), ">2.0|<-2.0|1.0|-1.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " mode " << c.mode);
        bar->setMeasureRange(c.maximum, c.minimum, c.mode);
        EXPECT_FLOAT_EQ(bar->upperBound(), c.upper);
        EXPECT_FLOAT_EQ(bar->lowerBound(), c.lower);
        bar->setMeasureTemp(c.temps);
        EXPECT_EQ(values().join(QLatin1Char('|')), QLatin1String(c.shown));
    }
}

// Edition 17 shows every value as measured; the others mark what passed the range.
TEST_F(TempBar, MarksByEdition)
{
    bar->setMeasureRange(150.0f, 20.0f, 0);
    for (int edition : {17, 1, 16}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        bar->setMeasureTemp(tempRecord(160.0f, 18.0f, 100.0f, 17.5f));
        EXPECT_EQ(values().join(QLatin1Char('|')),
                  edition == 17 ? QStringLiteral("160.0|18.0|100.0|17.5") : QStringLiteral(">153.0|18.0|100.0|<18.0"));
    }
}

TEST_F(TempBar, BeforeAnyRangeBothBoundsAreZero)
{
    EXPECT_EQ(bar->upperBound(), 0.0f);
    EXPECT_EQ(bar->lowerBound(), 0.0f);
    bar->setMeasureTemp(tempRecord(25.0f, -3.0f, 0.0f, 0.1f));
    if (MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType())) {
        EXPECT_EQ(values(), (QStringList {">0.0", "<0.0", "0.0", ">0.0"}));
    }
}

// Nothing measured yet: no figure and no bare unit in any precision, until the first
// temperatures come.
TEST_F(TempBar, NewBarsStayEmptyUntilTheFirstTemperatures)
{
    bar.reset();
    HeldSetting fahrenheit("temperature_unit", 2);
    for (int precision : {0, 1, 2}) {
        HeldSetting held("precision_level", precision);
        MeasureParamBar fresh;
        for (const char *name : kValues)
            EXPECT_TRUE(child<QLabel>(&fresh, name)->text().isEmpty()) << name << " " << precision;
        for (const char *name : kUnits)
            EXPECT_TRUE(child<QLabel>(&fresh, name)->text().isEmpty()) << name << " " << precision;
        fresh.setMeasureTemp(tempRecord(25.0f, 20.0f, 22.0f, 23.0f));
        for (const char *name : kUnits)
            EXPECT_EQ(child<QLabel>(&fresh, name)->text(), QStringLiteral("℉")) << name;
    }
}

TEST_F(TempBar, UnitAndPrecisionChangesFromTheSettingsWorker)
{
    if (!MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType()))
        GTEST_SKIP() << "this edition marks nothing";
    bar->setMeasureRange(150.0f, 20.0f, 0);
    bar->setMeasureTemp(tempRecord(160.0f, 25.0f, 36.6f, 30.26f));
    EXPECT_EQ(values(), (QStringList {">153.0", "25.0", "36.6", "30.3"}));
    for (const char *name : kUnits)
        EXPECT_EQ(child<QLabel>(bar.get(), name)->text(), QStringLiteral("℃"));

    announceUnits(2, -1, -1);
    EXPECT_EQ(values(), (QStringList {">307.4", "77.0", "97.9", "86.5"}));
    for (const char *name : kUnits)
        EXPECT_EQ(child<QLabel>(bar.get(), name)->text(), QStringLiteral("℉"));
    announceUnits(1, -1, 2);
    EXPECT_EQ(values(), (QStringList {">426.15", "298.15", "309.75", "303.41"}));
    announceUnits(0, -1, 0);
    EXPECT_EQ(values(), (QStringList {">153", "25", "37", "30"}));
}

TEST_F(TempBar, ClearedValuesStayEmptyUntilTheNextTemperatures)
{
    if (!MeasureParamBar::marksOutOfRange(ConfigInfo::getVersionType()))
        GTEST_SKIP() << "this edition marks nothing";
    bar->setMeasureRange(150.0f, 20.0f, 0);
    bar->setMeasureTemp(tempRecord(160.0f, 25.0f, 36.6f, 30.26f));
    bar->clearTemps();
    EXPECT_EQ(values(), (QStringList {"", "", "", ""}));

    // Neither a unit nor a precision change brings the previous image back.
    announceUnits(2, -1, -1);
    EXPECT_EQ(values(), (QStringList {"", "", "", ""}));
    announceUnits(-1, -1, 2);
    EXPECT_EQ(values(), (QStringList {"", "", "", ""}));

    // The next image shows in the unit and precision changed meanwhile, with the bounds kept.
    bar->setMeasureTemp(tempRecord(100.0f, 0.0f, 50.0f, 20.0f));
    EXPECT_EQ(values(), (QStringList {"212.00", "<64.40", "122.00", "68.00"}));
}

TEST_F(TempBar, TitleCaptionsAndFold)
{
    EXPECT_TRUE(
        showsElided(child<QLabel>(bar.get(), "mpb_labelTitle"), QStringLiteral("Temperature measurement")));
    EXPECT_EQ(child<QLabel>(bar.get(), "mpb_labelTitle")->width(), 180);
    EXPECT_EQ(child<QLabel>(bar.get(), "mpb_labelMaxTemper")->text(), QStringLiteral("Max temp."));
    EXPECT_EQ(child<QLabel>(bar.get(), "mpb_labelCenterTemper")->toolTip(), QStringLiteral("Center temp."));
    auto *fold = child<QPushButton>(bar.get(), "btnFold");
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_TRUE(bar->isFolded());
    EXPECT_TRUE(fold->isChecked());
    EXPECT_FALSE(child(bar.get(), "mpb_FunctionFrame")->isVisible());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_FALSE(bar->isFolded());
    EXPECT_TRUE(child(bar.get(), "mpb_FunctionFrame")->isVisible());
}

// The program's style sheet on the application, with its font family substituted as the
// main window does; cleared again at the end.
class ProgramStyle
{
public:
    ProgramStyle()
    {
        if (QFont::substitutes(QStringLiteral("Source Han Sans CN")).isEmpty())
            QFont::insertSubstitutions(QStringLiteral("Source Han Sans CN"),
                                       {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
        initUiResources();
        QFile sheet(QStringLiteral(":/qss/stylesheet.qss"));
        loaded = sheet.open(QIODevice::ReadOnly);
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    ~ProgramStyle() { qApp->setStyleSheet(QString()); }
    bool loaded = false;
};

// The title's 180 px hold the whole title in every language, measured with the font it is
// drawn in: in a bar made while the language is in force (its title set before the bar is
// first polished) and in a bar that lives through the language change.
TEST_F(TempBar, TitleWholeInItsFixedWidthInEveryLanguage)
{
    ProgramStyle style;
    ASSERT_TRUE(style.loaded);
    for (const char *language : {"english", "schinese", "italian", "polish", "russian", "spanish", "turkish",
                                 "hungarian", "korean", "japanese", "tchinese", "french", "german", "portuguese"}) {
        SCOPED_TRACE(language);
        Translator::instance()->changeLanguage(QLatin1String(language));
        QCoreApplication::sendPostedEvents();
        MeasureParamBar made;
        made.show();
        const QString whole = Translator::getText("MEASURE_PARAM_BAR_TITLE");
        for (MeasureParamBar *shown : {&made, bar.get()}) {
            auto *title = child<QLabel>(shown, "mpb_labelTitle");
            EXPECT_EQ(title->text(), whole) << "not cut";
            EXPECT_EQ(title->toolTip(), whole);
            EXPECT_EQ(title->width(), 180);
            EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->contentsRect().width());
            EXPECT_LE(title->sizeHint().width(), title->width());
        }
    }
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// A text longer than a fixed width takes a smaller font while one holds it, down to the
// least size given; beyond that it is cut with "…" in that size and shown whole by its tool
// tip. A short text afterwards (a language change) is drawn in the style's size again.
TEST(PanelBarTitle, FittedTextTakesASmallerFontBeforeItIsCut)
{
    QWidget holder;
    holder.setStyleSheet(QStringLiteral("QLabel { font-size: 14px; }"));
    auto *layout = new QVBoxLayout(&holder);
    auto *label = new QLabel(&holder);
    label->setFixedWidth(180);
    layout->addWidget(label);
    holder.show();
    label->ensurePolished();
    QFont base = label->font();
    base.setPixelSize(14);
    const QFontMetrics at14(base);
    // A text of about the given width at 14 px.
    const auto textOf = [&](int width) {
        QString text = QStringLiteral("Messergebnisse der Temperatur");
        while (at14.horizontalAdvance(text) < width)
            text += QLatin1Char('n');
        return text;
    };
    const struct
    {
        const char *what;
        QString text;
        bool smaller;
        bool cut;
    } cases[] = {
        {"fits at 14 px", QStringLiteral("Messergebnisse"), false, false},
        {"a little too wide", textOf(190), true, false},
        {"too wide for 11 px", textOf(320), true, true},
        {"short again", QStringLiteral("Wyniki pomiaru"), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(at14.horizontalAdvance(c.text) > 180, c.smaller) << "the case's own text";
        setFittedText(label, c.text, 11);
        const int size = QFontInfo(label->font()).pixelSize();
        if (c.smaller) {
            EXPECT_LT(size, 14);
            EXPECT_GE(size, 11);
        } else {
            EXPECT_EQ(size, 14);
        }
        EXPECT_EQ(label->toolTip(), c.text);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), 180);
        if (c.cut) {
            EXPECT_EQ(size, 11);
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
            EXPECT_TRUE(c.text.startsWith(label->text().chopped(1)));
        } else {
            EXPECT_EQ(label->text(), c.text);
        }
    }
}

} // namespace
