#pragma once

#include <QDateTime>
#include <QPoint>
#include <QPair>
#include <QPointer>
#include <QStackedWidget>
#include <QVector>
#include <QWidget>

#include <functional>

class CheckUpdateDialog;
class HelpPage;
class LoginDialog;
class MenuWindow;
class SettingPage;

// The stack of the work pages. A page not built yet holds its place with a plain widget of
// its name; asking the stack for the page builds it.
class WorkPageStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit WorkPageStack(QWidget *parent = nullptr);
    void setPageBuilder(std::function<void(int)> builder) { m_builder = std::move(builder); }
    // The page at the index, built first when it is not yet.
    QWidget *widget(int index) const;
    QWidget *currentWidget() const { return widget(currentIndex()); }

private:
    std::function<void(int)> m_builder;
};

// Fills the main window: the menu bar above the stack of the six work pages
// (0 file manager, 1 image analysis, 2 video analysis, 3 report editor,
// 4 image algorithms, 5 tasks and ledgers). Decides when the page may change
// and when the window may close, and turns drags on the menu bar into moves of
// the frameless main window.
//
// The pages are reached through these methods of theirs, invoked by name
// (declare them as slots or Q_INVOKABLE): bool canLeavePage(), bool
// closeImages(), void reloadImage() (image analysis); bool
// hasModifiedReports(), int confirmSaveReports(), void updateFileImages()
// (report editor). A page that lacks a method it should offer never lets unsaved
// work go; a plain QWidget put in a page's place holds no work.
//
// The file manager is built with the window; the other pages when first shown or asked for
// (the task page at the first login at the latest; see builtAtStart).
// A signal of another part meant for a page not yet built builds it and is then delivered
// in the place the page's own connection would have had; the last hotkey switch reaches it.
//
// Owns the help page, the login dialog, the settings page and the update
// dialog; the settings page is built on its first use (it reads the stored
// settings whenever it is shown). Once the window
// has been shown, the automatic update check (when switched on) and the
// automatic login start from the event loop; neither runs during construction.
class CoreWindow : public QWidget
{
    Q_OBJECT

public:
    enum PageIndex {
        FileManagerPageIndex = 0,
        ImageAnalysePageIndex = 1,
        VideoAnalysePageIndex = 2,
        ReportEditPageIndex = 3,
        ImageAlgorithmPageIndex = 4,
        TaskAccountPageIndex = 5,
        PageCount = 6
    };

    explicit CoreWindow(QWidget *parent = nullptr);
    ~CoreWindow() override;

    void setMaxButtonChecked(bool checked);
    // The close guard: true when the pages agreed and sglCloseMainWindow was emitted.
    bool requestClose();

    // Dialogs are shown modal but without a nested event loop: hiding them
    // ends the modal state.
    void showHelpPage(bool show);
    void showLoginDialog();
    void showSettingPage(bool show);
    void showCheckUpdateDialog(bool show);
    void raiseCheckUpdateDialog();

    int currentPage() const { return m_currentPage; }
    MenuWindow *menuWindow() const { return m_menuWindow; }
    WorkPageStack *workWindow() const { return m_workWindow; }
    // True once the page at the index has been built.
    bool isPageBuilt(int index) const;
    HelpPage *helpPage() const { return m_helpPage; }
    LoginDialog *loginDialog() const { return m_loginDialog; }
    // Built on the first call.
    SettingPage *settingPage() const;
    CheckUpdateDialog *checkUpdateDialog() const { return m_updateDialog; }

signals:
    void sglShowMinMainWindow();
    void sglShowMaxMainWindow();
    void sglCloseMainWindow();
    void sglEnterCoreWindow();
    void sglMoveMainWindow(QPoint point);
    void sglDClickMenuWindow();

public slots:
    void onCurrentIndexChanged(int index, bool flag = false);
    void onToImageAnalyse();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void buildPage(int index);
    void relayToPage(int index, const std::function<void(QWidget *)> &deliver);
    void initWindow();
    void initDialogConnections();
    void runStartupTasks();
    void centreOverMainWindow(QWidget *dialog) const;
    void showCentredModal(QWidget *dialog) const;
    bool inMenuBar(const QPoint &pos) const;

    bool pageBool(int index, const char *method, bool plainAnswer, bool missingAnswer) const;
    int pageInt(int index, const char *method, int plainAnswer, int missingAnswer) const;
    void pageCall(int index, const char *method) const;

    QPoint m_pressPos;
    QPoint m_currentPos;
    bool m_dragging = false;
    int m_currentPage = 0;
    MenuWindow *m_menuWindow = nullptr;
    WorkPageStack *m_workWindow = nullptr;
    // The places of the pages not built yet.
    QPointer<QWidget> m_placeholders[PageCount];
    // The pages built after the start.
    QPointer<QWidget> m_builtPages[PageCount];
    bool m_shortcutsEnabled = true;
    // When the video page would have been built with the window, the precision, temperature
    // unit and distance unit it would have read then, and their changes (kind, value) since.
    QDateTime m_videoPageDue;
    static constexpr int UnitKinds = 3;
    int m_unitsAtStart[UnitKinds] = {};
    QVector<QPair<int, int>> m_unitChanges;
    HelpPage *m_helpPage = nullptr;
    LoginDialog *m_loginDialog = nullptr;
    SettingPage *m_settingPage = nullptr;
    CheckUpdateDialog *m_updateDialog = nullptr;
    bool m_startupTasksQueued = false;
};
