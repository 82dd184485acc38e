#pragma once

#include "UI/ImageAlgorithm/splicejob.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <thread>

class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class MyDragFrame;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class imageAlogorithmPaintWidget;

// The panorama splice tool of the algorithm page: two to nine overlapping pictures dropped into
// a 3 x 3 grid of cells are stitched on a worker into one panorama, shown coloured with the
// first picture's palette and saved as a new radiometric picture "SPIR_<date>_<time>.jpg" of the
// first picture's kind.
//
// The page owns its worker: it waits for it when destroyed, and a result that arrives for a
// page that is gone is dropped with the page's queued events.
class ImageSplicePage : public QWidget
{
    Q_OBJECT

public:
    explicit ImageSplicePage(QWidget *parent = nullptr);
    ~ImageSplicePage() override;

    Q_INVOKABLE void savePicture();
    Q_INVOKABLE void updateFrameMargins();

    // The current result (read by tests and the save).
    const spliceImageInfo &spliceResult() const { return spliceInfo; }
    // Writes the result into folder; the path written, or an empty text when nothing was.
    QString saveSpliceImage(const QString &folder, bool *writeFailed = nullptr);

signals:
    void sigImageSpliceFinished(int judgetRes, QString errorText, int spliceRes);

private slots:
    void onSetCheckState(int id, bool state);
    void onImageSplice();
    void onReturnImageSplice();
    void onImageSpliceFinished(int judgetRes, QString errorText, int spliceRes);
    void onJudgeDropEnable(QString path, bool &dragEnable);
    void onDeleteImage(QString path);
    void onCutImage(bool checked);
    void onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                        QList<QVector<QPoint>> contours);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void initWidgets();
    void initConnect();
    void updateWidgetsText();
    void resetSpliceResult();
    void warn(const QString &textId);
    void runSplice(QStringList paths, bool cut);
    QList<MyDragFrame *> frames() const;

    // Form.
    QWidget *imageSpliceTitleWidget = nullptr;
    QLabel *lbImageSpliceTitle = nullptr;
    QStackedWidget *imageSpliceStackWidget = nullptr;
    QWidget *imageSpliceWidget = nullptr;
    QFrame *imageFrameManage = nullptr;
    QWidget *splicePanoramaWidget = nullptr;
    QScrollArea *imageSpliceScrollArea = nullptr;
    imageAlogorithmPaintWidget *imagePaintWidget = nullptr;
    QWidget *imageSpliceBottom = nullptr;
    QLabel *lbSpliceTips = nullptr;
    QWidget *autoCutWidget = nullptr;
    QCheckBox *checkBCut = nullptr;
    QPushButton *btnImageSplice = nullptr;
    QPushButton *btnReturn = nullptr;

    CustomWarningBox *warningBox = nullptr;
    CustomMessageBox *messageBox = nullptr;
    CustomLoadBox *loadBox = nullptr;
    spliceImageInfo spliceInfo;
    bool autoCut = false;
    QStringList droppedPaths;

    std::thread worker;
    SpliceOutcome workerOutcome; // written by the worker before it signals
};
