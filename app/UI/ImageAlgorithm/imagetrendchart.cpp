// The trend page's chart: its set-up, the lines shown, the value panel under
// the mouse and the export as PNG or CSV.

#include "Common/Core/leftoverfiles.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Core/startfolder.h"
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"

#include "Common/Core/filenames.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAlgorithm/imagetrendform_p.h"
#include "UI/ImageAlgorithm/tempchartvaluelabel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// One row block for each of the 25 cells, enough even if all pictures share one abscissa.
constexpr int kValueRows = 25;

const QColor &lineColour(int type)
{
    static const QColor colours[3] = {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::yellow)};
    // The type is clamped, so a value outside LineType still gets a colour: 5 gives that of the
    // mean line.
    return colours[qBound(0, type, 2)];
}

const char *lineTextId(int type)
{
    static const char *const ids[3] = {"IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW",
                                       "IMAGE_ANALYSE_SHOW_AVERAGE"};
    return ids[qBound(0, type, 2)];
}

// The legend's key of a line: a short stroke of its colour.
QIcon colourKey(const QColor &colour)
{
    QPixmap key(16, 16);
    key.fill(Qt::transparent);
    QPainter painter(&key);
    // The stroke is centred in the 16 x 16 key: 1 + 14 + 1 across and 6 + 4 + 6 down.
    painter.fillRect(QRect(1, 6, 14, 4), colour);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(key);
}

QString timeText(qint64 ms)
{
    // Shown in the computer's local time zone.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// Any type other than MinLine and AvgLine yields the maximum list, so the reference is always to a
// member. Its contents change with the next onImageTrendCalFinished.
const QList<TrendValuePoint> &ImageTrendAnalyzePage::trendPoints(int lineType) const
{
    if (lineType == MinLine)
        return minPoints;
    if (lineType == AvgLine)
        return avgPoints;
    return maxPoints;
}

void ImageTrendAnalyzePage::initTrendChart()
{
    CustomChartWidget *chart = ui->tempChartView;
    chart->setChartMode(0);
    chart->setAxisXRange(CustomChartWidget::ValueAxis, 1, 25);
    chart->setAxisXTickCount(25);
    chart->setAxisYTemperUnit(tempUnit);
    chart->setBackgroundColor(QColor(51, 51, 51, 255));
    // addLineSeries gives the index by which the chart knows the line from then on; the points
    // come later from onImageTrendCalFinished.
    for (int type : {MaxLine, MinLine, AvgLine})
        seriesMap[type] = TrendSeries {chart->addLineSeries(lineColour(type)), {}};
    // Each line's box is its key in the legend.
    QCheckBox *const keys[3] = {ui->checkBMaxT, ui->checkBMinT, ui->checkBAvgT};
    for (int type : {MaxLine, MinLine, AvgLine})
        keys[type]->setIcon(colourKey(lineColour(type)));

    valuePanel = new QWidget(ui->imageTrendCenterWidget);
    // The style sheet selects by this name, so the translucent background applies to the panel and
    // not to the labels in it.
    valuePanel->setObjectName(QStringLiteral("myValueWidget"));
    valuePanel->setAttribute(Qt::WA_StyledBackground);
    valuePanel->setStyleSheet(QStringLiteral("QWidget#myValueWidget{background-color:rgba(0,0,0,0.5);}"));
    auto *layout = new QVBoxLayout(valuePanel);
    layout->addStretch();
    layout->setContentsMargins(10, 0, 0, 10);
    layout->setSpacing(10);
    auto *title = new QLabel(valuePanel);
    title->setStyleSheet(QStringLiteral("QLabel{color: rgb(255, 255, 255);background-color:rgba(0,0,0,0);}"));
    // As high as a value row, so the panel's height formula leaves no row cut.
    title->setFixedHeight(18);
    layout->addWidget(title);
    valueTitle = title;
    // The rows are made once and later only shown or hidden. Adding them to the layout makes them
    // children of the panel, although they are created with the page as parent.
    for (int i = 0; i < kValueRows; ++i) {
        auto *row = new TempChartValueLabel(this);
        layout->addWidget(row);
        valueRows.append(row);
        row->setShown(false);
    }
    valuePanel->setFixedWidth(200);
    valuePanel->hide();
}

void ImageTrendAnalyzePage::refreshTrendChart()
{
    CustomChartWidget *chart = ui->tempChartView;
    // All lines are hidden first and the selected ones shown at the end, so a line just deselected
    // disappears. With nothing selected the axes keep their last range.
    for (const TrendSeries &series : qAsConst(seriesMap))
        chart->setSeriesVisible(series.seriesIndex, false);
    if (lineTypes.isEmpty())
        return;
    // The maximum line supplies the count and the abscissas even when it is not shown, since the
    // three lines have the same length and the same x values.
    const QList<QPointF> &first = seriesMap.value(MaxLine).points;
    const int n = first.size();

    bool any = false;
    double low = 0.0;
    double high = 0.0;
    for (int type : qAsConst(lineTypes)) {
        for (const QPointF &p : seriesMap.value(type).points) {
            if (!any) {
                low = high = p.y();
                any = true;
            }
            low = qMin(low, p.y());
            high = qMax(high, p.y());
        }
    }
    // A nearly flat chart is widened so that the axis does not collapse. Values from 20.0 to 20.2
    // become 19.5 to 20.7, and the quarter added below at each end gives 19.2 to 21.0.
    if (std::abs(high - low) < 0.5) {
        low -= 0.5;
        high += 0.5;
    }
    const float d = float((high - low) / 4.0);
    chart->setAxisYRange(float(low - d), float(high + d));
    chart->setAxisXTickCount(n);
    if (dateSort == 1 && n > 0) {
        // The first and last points serve as the ends of the axis, which holds because the points
        // arrive sorted by capture time. The test n > 0 keeps first() and last() off an empty
        // list.
        chart->setAxisXRange(CustomChartWidget::DateTimeAxis, quint64(qint64(first.first().x())),
                             quint64(qint64(first.last().x())));
        chart->setAxisXLabelsAngle(90);
    } else {
        chart->setAxisXLabelsAngle(0);
        chart->setAxisXRange(CustomChartWidget::ValueAxis, 1, quint64(qMax(n, 1)));
    }
    // Hidden lines need no new data now, because each change of selection comes through here
    // again.
    for (int type : qAsConst(lineTypes)) {
        const TrendSeries &series = seriesMap[type];
        chart->setSeriesVisible(series.seriesIndex, true);
        chart->replaceSeriesData(series.seriesIndex, series.points);
    }
}

void ImageTrendAnalyzePage::onSelectLineType(bool)
{
    Form &f = *ui;
    lineTypes.clear();
    const QCheckBox *boxes[3] = {f.checkBMaxT, f.checkBMinT, f.checkBAvgT};
    // Collecting in ascending order keeps lineTypes in the order of LineType; the CSV header
    // follows this list while its rows run from 0 to 2, so the columns match.
    for (int type = 0; type < 3; ++type) {
        if (boxes[type]->isChecked())
            lineTypes.append(type);
    }
    if (lineTypes.size() == 3)
        f.cbAllSelectLineType->setCheckState(Qt::Checked);
    else if (lineTypes.isEmpty())
        f.cbAllSelectLineType->setCheckState(Qt::Unchecked);
    else
        f.cbAllSelectLineType->setCheckState(Qt::PartiallyChecked);
    refreshTrendChart();
}

void ImageTrendAnalyzePage::onSelectAllLineType(bool checked)
{
    Form &f = *ui;
    for (QCheckBox *box : {f.checkBMaxT, f.checkBMinT, f.checkBAvgT})
        box->setChecked(checked);
    lineTypes.clear();
    if (checked) {
        // Once set to partly checked, the box is tristate and a click can land on the partial
        // state, which also arrives as checked. Setting it explicitly makes it full.
        f.cbAllSelectLineType->setCheckState(Qt::Checked);
        lineTypes = {MaxLine, MinLine, AvgLine};
    } else {
        f.cbAllSelectLineType->setCheckState(Qt::Unchecked);
    }
    refreshTrendChart();
}

QString ImageTrendAnalyzePage::unitText() const
{
    switch (tempUnit) {
    case 0:
        return Translator::getText("PUBLIC_TEMP_UNIT_CELSIUS");
    case 1:
        return Translator::getText("PUBLIC_TEMP_UNIT_KELVIN");
    case 2:
        return Translator::getText("PUBLIC_TEMP_UNIT_FAHRENHEIT");
    // An unknown unit gives an empty text, so values then appear without one.
    default:
        return QString();
    }
}

void ImageTrendAnalyzePage::onUpdateDataWatch(int data_index, QPoint current_mouse_pos)
{
    if (maxPoints.isEmpty() && minPoints.isEmpty() && avgPoints.isEmpty())
        return;
    // Testing against the maximum list is enough, as the three lists have equal length.
    if (data_index < 0 || data_index >= maxPoints.size())
        return;
    const QList<TempChartValueLabel *> &rows = valueRows;
    QList<int> indexes {data_index};
    // On a time axis, later points with the same abscissa lie under the mouse too and are listed
    // with it: for times 10, 20, 20, 30 and index 1, the panel shows 1 and 2.
    if (dateSort == 1) {
        for (int i = data_index + 1; i < maxPoints.size(); ++i) {
            if (maxPoints[i].point.x() == maxPoints[data_index].point.x())
                indexes.append(i);
        }
    }
    while (indexes.size() > rows.size())
        indexes.removeLast();
    // Every row ends hidden but for the blocks listed, each with the rows of the
    // lines shown. Blocks already showing the same lines are left as they are:
    // hiding and showing widgets costs a layout pass each.
    const bool sameTypes = shownValueTypes == lineTypes;
    // If three blocks were showing and one is listed now for the same lines, block 0 is left alone
    // and blocks 1 and 2 are hidden. If the lines changed, block 0 is hidden and shown afresh.
    for (int k = 0; k < rows.size(); ++k) {
        const bool wasShown = k < shownValueRows;
        const bool listed = k < indexes.size();
        if (wasShown && (!listed || !sameTypes))
            rows[k]->setShown(false);
        if (listed && !(wasShown && sameTypes)) {
            rows[k]->setShown(false);
            rows[k]->setShown(true);
        }
    }
    // The next call compares with these two, so they must describe exactly what was left showing.
    shownValueRows = indexes.size();
    shownValueTypes = lineTypes;

    valueTitle->setText(QStringLiteral("%1:%2").arg(Translator::getText("PUBLIC_MODULE_Time"),
                                                    timeText(maxPoints[data_index].captureTime)));
    const QString unit = unitText();
    for (int type : qAsConst(lineTypes)) {
        // These points are already in the display unit; only the number of decimals, held between
        // 0 and 2, is applied below.
        const QList<QPointF> &points = seriesMap[type].points;
        for (int k = 0; k < indexes.size(); ++k) {
            if (indexes[k] >= points.size())
                continue;
            const QString text = QStringLiteral("%1%2").arg(
                QString::number(float(points[indexes[k]].y()), 'f', qBound(0, precisionLevel, 2)), unit);
            rows[k]->setShown(true);
            rows[k]->setValue(type, text);
        }
    }
    // One cell is one line of one picture, and the height comes to 28 for each cell plus 28 for
    // the title and bottom margin. Three lines of two pictures make 6 cells and 2 * (54 + 14) + 60
    // = 196.
    const int cells = lineTypes.size() * indexes.size();
    valuePanel->setFixedHeight(2 * (9 * cells + 14) + cells * 10);

    const QWidget *parent = valuePanel->parentWidget();
    const int W = parent->width();
    const int H = parent->height();
    const int w = valuePanel->width();
    const int h = valuePanel->height();
    const int C = ui->tempChartView->height();
    const int x = current_mouse_pos.x();
    const int y = current_mouse_pos.y();
    // The panel flips to the left of the mouse where it would pass the right edge: at x 900 in a
    // width of 1000, a panel 200 wide goes to 700. The mouse position is relative to the chart, so
    // H - C is added as the chart's top offset, and subtracting h puts the panel's lower edge at
    // the mouse.
    valuePanel->move(x + w <= W ? x : x - w, H + y - C - h);
    valuePanel->show();
    valuePanel->raise();
}

void ImageTrendAnalyzePage::onStopDataWatch()
{
    // The row state is kept, so hovering again with the same lines reuses the rows without another
    // layout pass.
    valuePanel->hide();
}

bool ImageTrendAnalyzePage::writeCsv(const QString &fileName) const
{
    QString text = QStringLiteral("%1,%2").arg(Translator::getText("PUBLIC_MODULE_SERIAL_NUMBER"),
                                               Translator::getText("PUBLIC_MODULE_GENERATE_TIME"));
    for (int type : lineTypes)
        text += QLatin1Char(',') + Translator::getText(lineTextId(type));
    // The unit stands once in the header, because the rows carry bare numbers.
    text += QStringLiteral(",%1").arg(unitText()) + QLatin1Char('\n');

    const int rows = lineTypes.isEmpty() ? 0 : seriesMap.value(lineTypes.first()).points.size();
    const QList<TrendValuePoint> *lists[3] = {&maxPoints, &minPoints, &avgPoints};
    for (int i = 0; i < rows; ++i) {
        text += QStringLiteral("%1,%2").arg(i + 1).arg(i < maxPoints.size() ? timeText(maxPoints[i].captureTime)
                                                                             : QString());
        for (int type = 0; type < 3; ++type) {
            if (!lineTypes.contains(type) || i >= lists[type]->size())
                continue;
            // Six significant digits are written, whatever precision the panel uses: 1234.567
            // becomes 1234.57.
            text += QStringLiteral(",%1").arg(QString::number(lists[type]->at(i).point.y(), 'g', 6));
        }
        text += QLatin1Char('\n');
    }
    RecordedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The text is written in the system's local encoding, so characters it lacks are lost.
    file.write(text.toLocal8Bit());
    // Success is reported only if the commit succeeds as well.
    return file.commit();
}

bool ImageTrendAnalyzePage::writePng(const QString &fileName) const
{
    QWidget *area = ui->imageTrendCenterWidget;
    QPixmap pixmap(area->size());
    // Black shows through wherever the rendered widgets do not paint their own background.
    pixmap.fill(Qt::black);
    area->render(&pixmap);
    // Encoded in memory, then written beside the old file and renamed over it when whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The file name's suffix chooses the picture format. If it has no encoder, the save fails
    // here, before anything on disk is touched.
    if (!buffer.open(QIODevice::WriteOnly)
        || !pixmap.save(&buffer, QFileInfo(fileName).suffix().toLatin1().constData()))
        return false;
    return ImageFileKinds::writeFileAtomically(fileName, bytes);
}

void ImageTrendAnalyzePage::onExportTrendData()
{
    // Without a selected line there is nothing to export, so this is checked before the file
    // dialog opens.
    if (lineTypes.isEmpty()) {
        showWarning("IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR");
        return;
    }
    QString selectedFilter;
    QString fileName = QFileDialog::getSaveFileName(this, Translator::getText("PUBLIC_MODULE_APP_SAVE"), QString(),
                                                    QStringLiteral("(*.png);;(*.csv)"), &selectedFilter);
    // An empty name means the dialog was cancelled, which needs no message.
    if (fileName.isEmpty())
        return;
    fileName = StartFolder::withSuffix(fileName, QStringLiteral("(*.png);;(*.csv)"), selectedFilter);
    // A name ending in ".csv", in any case, receives the data; any other name the picture.
    const QString suffix = QFileInfo(fileName).suffix();
    const bool csv = FileNames::hasSuffix(fileName, QLatin1String("csv"));
    const bool written = csv ? writeCsv(fileName) : writePng(fileName);
    // The format list is consulted only after a failure, to tell an unsupported picture kind from
    // a disk error. Its entries are lower case, hence toLower.
    if (!written && !csv && !QImageWriter::supportedImageFormats().contains(suffix.toLower().toLatin1())) {
        showWarning("IMAGE_ALGORITHM_TIPS_TREND_EXPORT_FAIL"); // no picture of that kind
        return;
    }
    if (!written) {
        qWarning() << "the temperature trend could not be written to" << fileName;
        warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        // The user is shown the folder, with the platform's separators, as that is where writing
        // failed; the full name goes to the log.
        warningBox->setTextArg(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL"),
                               QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
        if (!warningBox->isVisible())
            warningBox->exec();
        return;
    }
    messageBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    messageBox->showMessage();
}
