/*
 * Provides the fixture for tests of the curve window, which replaces the clock the curves read
 * with a time the test controls. Setup installs the clock and the temperature settings before it
 * creates the window, and teardown destroys the window before it removes the clock. A test starts
 * a run, moves m_now forward, feeds measurements and then reads the chart's axes and widgets. The
 * helpers reach the widgets by object name.
 */
#pragma once

#include "uitestsupport.h"

#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/VideoAnalyse/analyseshowitem.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// A shown curve window with the clock held at 2026-03-05 10:00:00.000 local
// time, Celsius with one decimal.
class CurveWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_now = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 0));
        // The source reads m_now on each call, so a test advances time by assigning to m_now.
        CurveClock::setSource([this]() { return m_now; });
        setUnit(0, 1);
        m_window = std::make_unique<VAnalyseObjectCurve>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void TearDown() override
    {
        // The window goes first, while the clock source, which captures this fixture, is still in
        // place.
        m_window.reset();
        CurveClock::setSource(nullptr);
        // Puts the default unit and precision back, so a test that changed them does not affect
        // the next one.
        setUnit(0, 1);
    }

    static void setUnit(int unit, int precision)
    {
        TableCommonSetting settings;
        settings.setSettingValue(QStringLiteral("temperature_unit"), unit);
        settings.setSettingValue(QStringLiteral("precision_level"), precision);
    }

    // 10:00:00 plus ms.
    QDateTime at(qint64 ms) const { return QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 0)).addMSecs(ms); }
    static qint64 ms(const QDateTime &time) { return time.toMSecsSinceEpoch(); }
    static QDateTime local(int h, int m, int s, int msec = 0)
    {
        return QDateTime(QDate(2026, 3, 5), QTime(h, m, s, msec));
    }

    template <typename T = QWidget>
    T *widget(const char *name) const
    {
        T *found = child<T>(m_window.get(), name);
        // A missing child fails the test without ending it, and the null pointer is still returned
        // to the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) const { QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton); }
    void clickLegend(int key) const
    {
        QCheckBox *box = m_window->curveSlot(key).legendItem->checkBox();
        // Aims 6 pixels from the left edge at mid-height, where the check indicator is; the centre
        // of a wide box may lie outside the area that reacts to clicks.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }

    CustomChartWidget *chart() const { return widget<CustomChartWidget>("customChartView"); }
    // The cast is unchecked and relies on the chart's x axis being a QDateTimeAxis.
    QDateTime axisMin() const { return static_cast<QtCharts::QDateTimeAxis *>(chart()->axisX())->min(); }
    QDateTime axisMax() const { return static_cast<QtCharts::QDateTimeAxis *>(chart()->axisX())->max(); }

    static QMap<qlonglong, QString> objects(std::initializer_list<std::pair<qlonglong, const char *>> list)
    {
        QMap<qlonglong, QString> map;
        for (const auto &entry : list)
            map.insert(entry.first, QString::fromUtf8(entry.second));
        return map;
    }

    // Starts a run and takes the first whole-frame measurement at 10:00:00.
    void startRun(const QMap<qlonglong, QString> &objects)
    {
        m_window->startAnalyseCurve(objects);
        // Falls at 10:00:00 only if the test has not moved m_now before this call.
        m_window->updateFrameMeasure(20.0f, 40.0f);
    }

    QDateTime m_now;
    std::unique_ptr<VAnalyseObjectCurve> m_window;
};
