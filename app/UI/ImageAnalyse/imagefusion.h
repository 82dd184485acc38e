#pragma once

#include <ImageBlend.h>

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

class InfraredImage;

// The two-page fusion dialog: the user sets three point pairs on the infrared
// and the visible picture of one open image (page 0), the visible detail is
// fused into the infrared picture by ImageBlend and shown at a blend level of
// 1 to 5 (page 1), and the result can be saved as a new image file. The
// points are cleared each time the dialog is shown; the blend level, the
// fused picture and the last save folder stay.
class ImageFusion : public QDialog
{
    Q_OBJECT

public:
    explicit ImageFusion(QWidget *parent = nullptr);
    ~ImageFusion() override;

    void setIrImageModel(InfraredImage *image);
    void setVisibleImage(QImage picture);
    // The infrared size is the picture's own; a width or height that differs
    // from it is refused (false): the dialog then holds no infrared picture.
    bool setInfraredImage(QImage picture, int width, int height);

    int blendLevel() const { return m_blendLevel; }
    QImage fusedImage() const { return m_fusedImage; }
    QString lastSaveFolder() const { return m_lastSaveFolder; }

signals:
    void sglDoHideImageFusion();

public slots:
    void updateWidgetsText();
    void refreshImages();
    void on_btnPoint1_clicked();
    void on_btnPoint2_clicked();
    void on_btnPoint3_clicked();
    void onFusion();
    void onFirstStep();
    void onSaveImage();
    void onSliderValueChanged();
    void onRegistrationPointChanged(int iPointId, QPoint point, int iImageTag);
    void onPositionChanged(QPoint delta);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Form;

    void buildForm();
    void choosePoint(int id);
    bool pointsAreValid() const;
    void showWarning(const char *textId);

    QImage m_visibleImage;
    QImage m_infraredImage;
    int m_visibleWidth = -1;
    int m_visibleHeight = -1;
    int m_infraredWidth = -1;
    int m_infraredHeight = -1;
    RegistrationPointSet m_visiblePoints {};
    RegistrationPointSet m_infraredPoints {};
    QImage m_fusedImage;
    int m_blendLevel = 4;
    InfraredImage *m_image = nullptr;
    QString m_lastSaveFolder;
    Form *m_form = nullptr;
};
