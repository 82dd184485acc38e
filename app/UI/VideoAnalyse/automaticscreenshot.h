#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTime>

class CustomMoveable;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

// The frameless dialog in which the user sets up the automatic capture of
// the video page: a timed capture (a picture every so many seconds, so many
// pictures) or a fixed-frame capture (pictures at an interval between a start
// and an end time of the video), and the folder for the pictures. It only
// holds and checks the values; a value out of range is dropped silently and
// the field shows the value in force again.
class AutomaticScreenshot : public QDialog
{
    Q_OBJECT

public:
    static const int kMinInterval = 3;
    static const int kMaxInterval = 1800;
    static const int kMinCount = 1;
    static const int kMaxCount = 10000;

    explicit AutomaticScreenshot(QWidget *parent = nullptr);
    ~AutomaticScreenshot() override;

    // 0 timed, 1 fixed-frame.
    int getCaptureMode() const { return m_captureMode ? 1 : 0; }
    int getSpaceTime() const { return m_spaceTime; }
    int getImageCount() const { return m_imageCount; }
    QTime getStartTime() const { return m_startTime; }
    QTime getStopTime() const { return m_stopTime; }
    int getTimeSpace() const { return m_timeSpace; }
    QString getSavePath() const { return m_savePath; }

signals:
    void sglAutomaticScreenshotChanged();

public slots:
    void updateWidgetsText();

private slots:
    void onPositionChanged(QPoint delta);
    void onConfirmChanged();
    void onCancelChanged();
    void onSelectSavePath();

private:
    void buildForm();
    void showStoredValues();
    // The edit's number when it lies in [low, high]; otherwise the edit shows stored again.
    static int takeNumber(QLineEdit *edit, int stored, int low, int high);

    bool m_captureMode = false;
    int m_spaceTime = 5;
    int m_imageCount = 10;
    int m_timeSpace = 5;
    QTime m_startTime{0, 0, 0};
    QTime m_stopTime{0, 0, 0};
    QString m_savePath;

    CustomMoveable *m_asTitleWidget = nullptr;
    QLabel *m_labelASTitle = nullptr;
    QPushButton *m_btnASClose = nullptr;
    QRadioButton *m_btnASAutoType = nullptr;
    QLabel *m_labelASSpaceTime = nullptr;
    QLineEdit *m_editASSpaceTime = nullptr;
    QLabel *m_labelASUnitOne = nullptr;
    QLabel *m_labelASImageCount = nullptr;
    QLineEdit *m_editASImageCount = nullptr;
    QLabel *m_labelASUnitTwo = nullptr;
    QRadioButton *m_btnASFrameType = nullptr;
    QLabel *m_labelASStartTime = nullptr;
    QTimeEdit *m_editASStartTime = nullptr;
    QLabel *m_labelASStopTime = nullptr;
    QTimeEdit *m_editASStopTime = nullptr;
    QLabel *m_labelASTimeSpace = nullptr;
    QLineEdit *m_editASTimeSpace = nullptr;
    QLabel *m_labelASUnitThree = nullptr;
    QLabel *m_labelASPath = nullptr;
    QLineEdit *m_editASPath = nullptr;
    QPushButton *m_btnASPath = nullptr;
    QPushButton *m_btnASConfirm = nullptr;
    QPushButton *m_btnASCancel = nullptr;
};
