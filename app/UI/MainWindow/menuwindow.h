#pragma once

#include "Database/tableshortcutssetting.h"
#include "Database/tableuserinfo.h"

#include <QString>
#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// The 36-pixel strip at the top of the page stack: logo and title, the six
// page buttons, the login area, help and settings, and the window buttons of
// the frameless main window.
class MenuWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MenuWindow(QWidget *parent = nullptr);
    ~MenuWindow() override;

    void updateWidgetsText();
    void updateAppLogo();
    void setMaxButtonChecked(bool checked);
    void checkImageAnalyseButton();
    void performLogout();
    // Logs in with the remembered account when it asks for that; only in
    // editions with a login. Waits for the answer in a local event loop, so
    // the page stack runs it once the window is shown.
    void autoLogin();
    static bool editionHasLogin(int edition);

signals:
    void sglCurrentIndexChanged(int index, bool flag = false);
    void sglShowMinMainWindow();
    void sglShowMaxMainWindow();
    void sglCloseMainWindow();
    void sglDoShowHelpPage();
    void sglDoShowSettingDialog();
    void sglDoShowLoginDialog();

public slots:
    void onLoginSuccess(QString name);
    void onLogoutSuccess();
    void onDragJPGFileInApp(QString fileName);
    void onDragMP4FileInApp(QString fileName);
    void onDragIRQZFileInApp(QString fileName);
    void onUpdateShortcutMenuFileManage(QString shortcut);
    void onUpdateShortcutMenuPicAnalyze(QString shortcut);
    void onUpdateShortcutMenuVideoAnalyze(QString shortcut);
    void onUpdateShortcutMenuReportEdit(QString shortcut);
    void onUpdateShortcutMenuImgAlgorithm(QString shortcut);
    void onUpdateShortcutMenuSetting(QString shortcut);
    void onUpdateShortcutMenuHelp(QString shortcut);
    void onUpdateShortcutEnable(bool shortcutEnable);
    void onImageSingleAnalysis(QString uid, bool isanalysis = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Form;
    struct HotkeyButton
    {
        QPushButton *button;
        const char *row;
        const char *textId;
    };

    void buildForm();
    void initWindow();
    QList<HotkeyButton> hotkeyButtons() const;
    void applyShortcut(QPushButton *button, const char *textId, const QString &shortcut);
    QString loginIconPath(const char *name) const;

    Form *m_form = nullptr;
    TableUserInfo m_userInfo;
    QAction *m_switchAccountAction = nullptr;
    QAction *m_logoutAction = nullptr;
    TableShortcutsSetting m_shortcuts;
};
