#pragma once

#include <QObject>

class QTimer;

// A repeating tick of the video page's counters.
class VideoAnalyseTimer : public QObject
{
    Q_OBJECT

public:
    explicit VideoAnalyseTimer(QObject *parent = nullptr);
    ~VideoAnalyseTimer() override;

    // Milliseconds; 0 or less is ignored.
    void setInterval(int ms);
    // Starts again from now, also while running.
    void start();
    void stop();
    bool isActive() const;
    int interval() const;

signals:
    void sglVideoAnalyseTimeout();

private:
    QTimer *m_timer = nullptr;
};
