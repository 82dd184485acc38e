#pragma once

#include <QMap>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

class CoreWindow;
class CustomMessageBox;

// The one top-level window: frameless, with a 2-pixel border to resize it,
// moved and maximised through the menu bar, remembering its size, and taking
// one dropped picture or video.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The fonts delivered in the program folder, and the families the style
    // sheet names mapped to the closest fonts the system has.
    static void loadFonts();
    // The application style sheet of the edition.
    static void loadStyleSheet();
    // The palette under the style sheet: its dark greys and white text.
    static QPalette darkPalette();
    // The fixed window title of an edition.
    static QString windowTitleForEdition(int edition);

    CoreWindow *coreWindow() const { return m_coreWindow; }
    bool isMaximised() const { return m_maximised; }
    QRect normalGeometry() const { return m_normalGeometry; }

signals:
    void sglDragTooMuchFile();
    void sglDragInvalidFile();
    // The window closed: the program leaves (main() quits on it).
    void sglClosed();

public slots:
    // A later start handed over to this instance: the window comes back from minimised
    // or hidden, in front, with the focus.
    void showAgain();
    void onShowMinMainWindow();
    void onShowMaxMainWindow();
    void onCloseMainWindow();
    void onEnterCoreWindow();
    void onMoveMainWindow(QPoint point);
    void onDragTooMuchFile();
    void onDragInvalidFile();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void initWindow();
    void hitTestEdge(const QPoint &pos);
    void showDropMessage(const QString &textId);

    int m_resizeRegion = 0;
    bool m_resizing = false;
    bool m_maximised = true;
    QRect m_normalGeometry;
    QMap<int, QRect> m_screenAreas;
    CustomMessageBox *m_messageBox = nullptr;
    CoreWindow *m_coreWindow = nullptr;
    // Set while the close guard's agreement is carried out.
    bool m_closeAgreed = false;
};
