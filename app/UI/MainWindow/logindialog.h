#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The cloud login dialog: account name and password, remember-password and
// automatic-login boxes. A successful login replaces the remembered account
// in the settings store (the password only in protected form). The dialog
// never hides itself: it asks its owner through sglDoHideLoginDialog.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    void updateWidgetsText();

signals:
    void sglDoHideLoginDialog();
    void sglLoginSuccess(QString name);

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void onLogin();

private:
    struct Form;

    void buildForm();
    void initDialog();
    void initConnections();
    void showWarning(const char *id);

    Form *m_form = nullptr;
};
