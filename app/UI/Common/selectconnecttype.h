#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class CustomMoveable;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The small frameless dialog in which the user chooses how a camera is
// reached: USB, the camera's own access point, or a typed network address
// (remembered in the configuration). Confirming hides the dialog and hands the
// address out through sglSelectConfirm; the dialog neither probes nor checks it.
class SelectConnectType : public QDialog
{
    Q_OBJECT

public:
    explicit SelectConnectType(QWidget *parent = nullptr);
    ~SelectConnectType() override;

    // The camera's address over USB and as an access point (settings; tests
    // may change them).
    static QString usbCameraAddress();
    static QString apCameraAddress();
    static void setCameraAddresses(const QString &usb, const QString &accessPoint);

    void updateWidgetsText();

signals:
    void sglSelectConfirm(QString fileUrl);

public slots:
    void onPositionChanged(QPoint delta);
    void onClickConfirmButton();
    void onSelectTypeChanged();

private:
    void buildForm();

    QString m_address;
    CustomMoveable *m_title = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_close = nullptr;
    QRadioButton *m_usb = nullptr;
    QRadioButton *m_ap = nullptr;
    QRadioButton *m_lan = nullptr;
    QLineEdit *m_lanEdit = nullptr;
    QPushButton *m_confirm = nullptr;
};
