#pragma once

#include <QDialog>

class QLabel;
class QMovie;
class QTimer;

// Busy indicator shown while a worker runs: a translucent modal box whose
// animation appears only once the work has taken 1000 ms. An optional close
// time-out ends the busy state by itself.
class CustomLoadBox : public QDialog
{
    Q_OBJECT

public:
    explicit CustomLoadBox(QWidget *parent = nullptr);
    ~CustomLoadBox() override;

    void setCloseTimeout(int ms);
    void startLoading();
    bool isShowing() const;

public slots:
    void onTimeOut();
    void onCloseTimeOut();

private:
    QLabel *m_labelGif = nullptr;
    QMovie *m_movie = nullptr;
    QTimer *m_showTimer = nullptr;
    QTimer *m_closeTimer = nullptr;
    int m_closeTimeout = 0;
    bool m_showing = false;
};
