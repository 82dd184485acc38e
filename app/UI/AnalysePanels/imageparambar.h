#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QFrame>
#include <QString>

class PanelBarFold;
class QLabel;
class QPushButton;

// The image information bar, lowest in the attribute panel: model, serial
// number, lens, measuring range, resolutions, file size, capture and change
// time of the selected file, and its collect mark. The video page switches its
// own bar into a video layout and fills it with texts of its own. The range
// follows the user's temperature unit and precision as they change.
class ImageParamBar : public QFrame
{
    Q_OBJECT

public:
    explicit ImageParamBar(QWidget *parent = nullptr);

    // Fills every row from the record and the file at path.
    void setImageParam(const IMAGE_PARAMETERS &params, const QString &path);
    // Empties the values and unmarks; unit, precision and range stay.
    void clearInfo();
    void setImportantLevel(bool marked);

    // The video layout: no mark, serial number, lens, area or visible rows.
    void setVideoMode(bool on);
    void setVideoInfo(const QString &deviceName, const QString &fileSize, const QString &shootTime,
                      const QString &modifyTime, const QString &resolution, float rangeMin, float rangeMax);
    void setDeviceInfo(const QString &deviceName, const QString &fileSize, const QString &shootTime,
                       const QString &modifyTime, const QString &resolution);
    void setMeasureRange(float rangeMin, float rangeMax);
    void setMeasureRowsVisible(bool visible);
    // Only in the video layout.
    void setMeasureRangeRowVisible(bool visible);

    bool isVideoMode() const { return m_videoMode; }
    bool isFolded() const;

    // "min~max" in the unit and precision followed by the unit symbol; empty when
    // the range reaches below -40 or above 2000 degrees Celsius.
    static QString rangeText(float minimum, float maximum, int unit, int precision);
    // Style sheet of the collect indicator.
    static QString collectStyle(int edition, bool marked);

public slots:
    void updateWidgetsText();

private slots:
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

private:
    void buildForm();
    // A value on one line, cut with its whole text as tool tip, or broken into lines.
    enum ValueFit { ValueElides, ValueWraps };
    QFrame *addRow(const char *frame, const char *caption, const char *value, ValueFit fit = ValueElides);
    void showTitle();
    void showLens();
    void showDeviceTexts(const QString &model, const QString &fileSize, const QString &shootTime,
                         const QString &modifyTime, const QString &resolution);
    // Stores the range and shows it in the unit and precision of the settings.
    void storeRangeFromSettings(float rangeMin, float rangeMax);
    void updateMeasureRangeText(int unit);

    bool m_videoMode = false;
    int m_tempUnit = 0;
    int m_precision = 0;
    bool m_hasRange = false;
    float m_rangeMin = 0.0f;
    float m_rangeMax = 0.0f;
    int m_lensId = -1;

    PanelBarFold *m_fold = nullptr;
    QLabel *m_labelTitle = nullptr;
    QFrame *m_functionFrame = nullptr;
    QFrame *m_markFrame = nullptr;
    QLabel *m_labelMark = nullptr;
    QPushButton *m_btnMark = nullptr;
    QFrame *m_paramFrame = nullptr;
    QList<QLabel *> m_captions;
    QLabel *m_deviceType = nullptr;
    QLabel *m_deviceSN = nullptr;
    QLabel *m_lens = nullptr;
    QLabel *m_range = nullptr;
    QLabel *m_area = nullptr;
    QLabel *m_irSize = nullptr;
    QLabel *m_vlSize = nullptr;
    QLabel *m_fileSize = nullptr;
    QLabel *m_shootTime = nullptr;
    QLabel *m_modifyTime = nullptr;
    QLabel *m_note = nullptr;
};
