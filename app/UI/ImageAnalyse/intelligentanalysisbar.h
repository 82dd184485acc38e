#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QFrame>
#include <QMap>
#include <QString>

#include <thread>

class InfraredImage;
class QCheckBox;

// Judges one piece of electrical equipment in one image by the relative
// temperature-difference method: T1 (hot spot), T2 (normal corresponding
// point) and T0 (ambient reference) come from an automatic contour of the
// image, from ticked analysis objects, or from the user; the device type and
// part pick the rule. The result can be stored in the image.
//
// The automatic contour runs on a worker thread while the bar waits in a
// local event loop; the worker works on the registered image through its
// public calls (each holds the image's lock), writes only the bar's result
// values and ends before the bar: the bar joins it when the wait ends and
// again on destruction.
class IntelligentAnalysisBar : public QFrame
{
    Q_OBJECT

public:
    IntelligentAnalysisBar(const QString &path, QWidget *parent = nullptr);
    ~IntelligentAnalysisBar() override;

    float t0() const { return m_t0; }
    float t1() const { return m_t1; }
    float t2() const { return m_t2; }
    bool faultFound() const { return m_fault; }

public slots:
    void onSaveButtonClicked();

signals:
    void sigGetAnalysisTempFinished();

private slots:
    void onDeviceTypeIndexChanged(int index);
    void onDeviceIndexChanged(int index);
    void onModifyButtonClicked();
    void onTextModifyButtonClicked();
    void onTextLineT0Changed(QString str);
    void onTextLineT1Changed(QString str);
    void onTextLineT2Changed(QString str);
    void onRadioAnalyserButtonClicked();
    void onRadioAutoButtonClicked();
    void onAnalyserBoxButtonClicked();

private:
    struct Form;

    void buildForm();
    void updateWidgetsText();
    void updateJudgement();
    void getAnalysisTemp(InfraredImage *image);
    // Runs getAnalysisTemp on the worker and waits for it in a local loop.
    void runAutomaticContour();
    void onGetAnalysisTempFinished();
    void restoreAnalysis(const SmartAnalysisInfo &info);
    void setResultTexts(const QString &category, const QString &level, const QString &advice);
    void onTextLineChanged(int which, const QString &str);

    Form *m_form = nullptr;
    QString m_path;
    float m_t0 = 0.0f;
    float m_t1 = 0.0f;
    float m_t2 = 0.0f;
    float m_dT = 0.0f;
    float m_delta = 0.0f;
    bool m_fault = false;
    QMap<qint64, QCheckBox *> m_boxes;
    QMap<qint64, Analyser_T> m_analysers;
    std::thread m_worker;
};
