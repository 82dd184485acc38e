#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

// Zoom control under the page thumbnails: a slider over eleven steps from 50 %
// to 200 % with a button on each side and the current percentage.
class PageSizeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit PageSizeSlider(QWidget *parent = nullptr);

    // The percentages the slider positions stand for; position 5 is 100 %.
    static const int kSteps[11];

signals:
    void sigPageSizeScaleChanged(float scale);

public slots:
    void onSliderChanged(int index);
    void decrease();
    void increase();
    void updateUI();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_decrease = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_increase = nullptr;
    QLabel *m_label = nullptr;
};
