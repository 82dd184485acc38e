#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

namespace QtDataVisualization {
class Q3DSurface;
class QSurface3DSeries;
class QHeightMapSurfaceDataProxy;
} // namespace QtDataVisualization

class QFrame;

// The temperature matrix of one image as a coloured 3-D surface: a point per
// pixel, its height the temperature in the user's unit, coloured through the
// image's palette. The right mouse button turns the view, the wheel zooms, a
// left click shows a point's row, column and temperature; the view can be
// reset and saved as a picture.
class ThreeDimenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ThreeDimenDialog(QWidget *parent = nullptr);
    ~ThreeDimenDialog() override;

    // Makes a new graph and its container; false when that fails, also when
    // no OpenGL context can be made for it.
    bool initSurface();
    void setImage(const QImage &image);
    // 256 entries of 4 bytes: blue, green, red, unused. Not owned.
    void setPaletteData(const uchar *palette);
    // Row-major, Celsius; read only by the next updateSurface.
    void setTempMatrix(const float *temperatures, int width, int height, float maximum, float minimum);
    void setSavePath(const QString &folder);
    // Reads the unit settings, builds the surface, sets the camera and shows
    // the graph in place of an earlier one.
    void updateSurface();

    QtDataVisualization::Q3DSurface *graph() const { return m_graph; }
    QString savePath() const { return m_savePath; }

signals:
    void sglDoHide3D();
    void sglFileSavePath(QString filePath);

public slots:
    void onSave3DImage();
    void onResetPerspective();
    void onPositionChanged(QPoint delta);
    void updateWidgetsText();

private:
    struct Form;

    void fillSurface();
    void resetCamera();
    QImage grabSurface() const;
    // Writes the picture beside the target and renames it over.
    // A write that fails once the file is open (a full disk) is told with its folder.
    enum SaveOutcome { Saved, SaveFailed, WriteFailed };
    static SaveOutcome writePicture(const QImage &picture, const QString &fileName);

    Form *m_form = nullptr;
    QtDataVisualization::Q3DSurface *m_graph = nullptr;
    QWidget *m_container = nullptr;
    QImage m_image;
    const uchar *m_palette = nullptr;
    const float *m_temperatures = nullptr;
    int m_width = 0;
    int m_height = 0;
    float m_maxTemp = 0.0f;
    float m_minTemp = 0.0f;
    int m_unit = 0;
    int m_precision = 0;
    QString m_savePath;
};
