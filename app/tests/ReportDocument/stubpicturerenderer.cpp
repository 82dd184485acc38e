// Set-up step of the report model's test programs: a stand-in for the page's renderer of
// image element pictures, drawn with QtGui alone. The infrared picture is the false-colour
// picture with each object's outline on it, a chart a white picture of its size; the page's
// own drawing is tested with the page (tests/UI/ReportEdit).
#include "testmain.h"

#include "Common/ImageFiles/infraredimagerecords.h"
#include "ReportDocument/reportpicturerenderer.h"

#include <QPainter>
#include <QPen>
#include <QVector>

namespace {

QImage outlinedPicture(const ReportInfraredScene &scene)
{
    if (scene.picture.isNull())
        return QImage();
    QImage picture = scene.picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(255, 0, 255), 1));
    for (const ReportInfraredScene::Object &o : scene.objects) {
        const QList<QPoint> &p = o.object.analyser.point;
        if (p.isEmpty())
            continue;
        switch (o.object.analyser.analyser_type) {
        case AnalyserPoint:
            painter.drawEllipse(p.first(), 3, 3);
            break;
        case AnalyserRect:
            if (p.size() >= 2)
                painter.drawRect(QRect(p.at(0), p.at(1)));
            break;
        case AnalyserEllipse:
            if (p.size() >= 2)
                painter.drawEllipse(QRect(p.at(0), p.at(1)));
            break;
        default: {
            const QVector<QPoint> line = p.toVector();
            painter.drawPolyline(line.constData(), line.size());
            break;
        }
        }
    }
    return picture;
}

QImage chartPicture(const ReportChartData &chart)
{
    QImage picture(chart.size.isEmpty() ? QSize(200, 150) : chart.size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    return picture;
}

bool installStubRenderer()
{
    ReportBuilder::PictureRenderer renderer;
    renderer.infrared = &outlinedPicture;
    renderer.histogram = &chartPicture;
    renderer.profile = &chartPicture;
    ReportBuilder::setPictureRenderer(renderer);
    return true;
}

const bool s_added = fervistatest::addStep(fervistatest::ReportPicturesStep, &installStubRenderer);

} // namespace
