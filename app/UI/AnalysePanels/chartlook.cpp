/*
 * Gives temperature charts a common appearance and supplies their axis titles and converted
 * values. The functions keep no state and change only the object passed in, which must not be
 * null. View and axes are styled separately, so a chart needs applyViewLook() once and styleAxis()
 * for each of its axes.
 */
#include "UI/AnalysePanels/chartlook.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globaltables.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/uiresources.h"

#include <QAbstractAxis>
#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPainter>

QT_CHARTS_USE_NAMESPACE

namespace ChartLook {

QFont axisFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

void applyViewLook(QChartView *view)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(QBrush(chartDarkGrey));
    QChart *chart = view->chart();
    chart->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    chart->setBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->hide();
}

void styleAxis(QAbstractAxis *axis)
{
    axis->setLabelsFont(axisFont());
    axis->setLabelsColor(chartLightGrey);
    axis->setTitleFont(axisFont());
    axis->setTitleBrush(QBrush(chartLightGrey));
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
}

void removeAxis(QChart *chart, QAbstractAxis *axis)
{
    axis->hide();
    // QChart::removeAxis() hands ownership back to the caller, which is why the delete follows it.
    // The caller's pointer is invalid afterwards.
    chart->removeAxis(axis);
    delete axis;
}

QString temperatureTitle(int unit)
{
    return uiText(QStringLiteral("PUBLIC_MODULE_Temp")) + QLatin1Char('(')
        + uiText(QLatin1String(ParamEntry::temperatureUnitTextId(unit))) + QLatin1Char(')');
}

float toUnit(int unit, float celsius)
{
    // A precision level outside 0 to 2 converts without rounding.
    const int unrounded = -1;
    return CommonFunction::convertTemperature(unit, unrounded, celsius);
}

} // namespace ChartLook
