#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

// A transient note: showMessage() shows it on top, without modality, and it
// hides itself 2000 ms after the last showMessage().
class CustomMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit CustomMessageBox(QWidget *parent = nullptr);

    void setText(const QString &textId);
    void showMessage();
    void updateWidgetsText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_textId;
    QTimer *m_hideTimer = nullptr;
    QLabel *m_labelTitle = nullptr;
    QLabel *m_labelText = nullptr;
};
