#pragma once

#include "UI/ImageAlgorithm/rebuildjob.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

#include <thread>

class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class MyDragFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class imageAlogorithmPaintWidget;

// The resolution rebuild tool of the algorithm page: the picture dropped into the page's cell
// is enlarged twice in width and height by imgops on a worker, shown coloured with its palette
// and saved as a new radiometric picture "SRIR_<date>_<time>.jpg" of its kind.
//
// The page owns its worker: it waits for it when destroyed, and a result that arrives for a
// page that is gone is dropped with the page's queued events.
class ImageResolutionRebuildPage : public QWidget
{
    Q_OBJECT

public:
    explicit ImageResolutionRebuildPage(QWidget *parent = nullptr);
    ~ImageResolutionRebuildPage() override;

    Q_INVOKABLE void savePicture();
    Q_INVOKABLE void updateFrameMargins();

    const rebuildImageInfo &rebuildResult() const { return rebuildInfo; }
    // Writes the result into folder; the path written, or an empty text when nothing was.
    QString saveRebuildImage(const QString &folder, bool *writeFailed = nullptr);

signals:
    void sigRebuildFinished();

private slots:
    void onImageRebuild();
    void onReturnRebuild();
    void onRebuildFinished();
    void onDeleteImage(QString path);
    void onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                        QList<QVector<QPoint>> contours);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void initWidgets();
    void initConnect();
    void updateWidgetsText();
    void updateButtonsText();
    void resetRebuildData();
    void warn(const QString &textId);
    void runRebuild();

    QLabel *lbImageRebuildTitle = nullptr;
    QStackedWidget *rebuildStackedWidget = nullptr;
    QWidget *originalPage = nullptr;
    MyDragFrame *originalImageFrame = nullptr;
    QWidget *resultPage = nullptr;
    QScrollArea *imageRebuildScrollArea = nullptr;
    QWidget *imageRebuildScrollWidget = nullptr;
    imageAlogorithmPaintWidget *imageZoomWidget = nullptr;
    QPushButton *btnRebuild = nullptr;
    QPushButton *btnReturn = nullptr;

    rebuildImageInfo rebuildInfo;
    QString currentPath;
    CustomLoadBox *loadBox = nullptr;
    CustomWarningBox *warningBox = nullptr;
    CustomMessageBox *messageBox = nullptr;

    std::thread worker;
    QImage workerImage; // written by the worker before it signals
};
