/*
 * Builds the frameless top-level window and does by hand what a window frame would do: resize from
 * the border, move, maximise and remember the size. Clicks in the menu bar arrive as CoreWindow
 * signals, while the border is handled by the mouse events: a move finds the edge, a press starts
 * the resize and the release stores the size. m_maximised and m_normalGeometry tie these paths
 * together, the first telling which state the window is in and the second where to return to.
 * Dropped files are sorted by suffix and passed on through GlobalAttribute, whose signals the menu
 * bar turns into a page change.
 */
#include "UI/MainWindow/mainwindow.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/filenames.h"
#include "Common/Core/globalattribute.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/filedialogtips.h"
#include "UI/Common/uiresources.h"
#include "UI/MainWindow/corewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QUrl>

namespace {

// Besides limiting a resize, the minimum is the size of the first normal geometry, and a stored
// size below it makes the window start maximised.
const int MinimumWidth = 1280;
const int MinimumHeight = 720;
// Used twice, and the two uses must agree: as the layout margin that leaves the border uncovered,
// and as the depth within which hitTestEdge finds an edge.
const int BorderWidth = 2;

// Families the style sheet names that Debian does not ship, and the closest
// free fonts it does (the CJK family first, then a Latin fall-back).
void addFontSubstitutions()
{
    const QStringList cjk = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
                             QStringLiteral("DejaVu Sans")};
    for (const char *family : {"Source Han Sans CN", "Microsoft YaHei"}) {
        const QString name = QString::fromLatin1(family);
        // A family that already has substitutes is left alone, so a second call adds nothing. Qt
        // turns to a substitute only when the named family is missing, so an installed one still
        // wins.
        if (QFont::substitutes(name).isEmpty())
            QFont::insertSubstitutions(name, cjk);
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    installFileDialogTips();
    // Before the tree is built: changing a window's flags restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Must come before initWindow and the connections, which all use m_coreWindow.
    buildForm();
    initWindow();

    connect(m_coreWindow, &CoreWindow::sglShowMinMainWindow, this, &MainWindow::onShowMinMainWindow);
    connect(m_coreWindow, &CoreWindow::sglShowMaxMainWindow, this, &MainWindow::onShowMaxMainWindow);
    connect(m_coreWindow, &CoreWindow::sglCloseMainWindow, this, &MainWindow::onCloseMainWindow);
    connect(m_coreWindow, &CoreWindow::sglEnterCoreWindow, this, &MainWindow::onEnterCoreWindow);
    connect(m_coreWindow, &CoreWindow::sglMoveMainWindow, this, &MainWindow::onMoveMainWindow);
    // A double click on the menu bar toggles just as the maximise button does.
    connect(m_coreWindow, &CoreWindow::sglDClickMenuWindow, this, &MainWindow::onShowMaxMainWindow);
    connect(this, &MainWindow::sglDragTooMuchFile, this, &MainWindow::onDragTooMuchFile);
    connect(this, &MainWindow::sglDragInvalidFile, this, &MainWindow::onDragInvalidFile);
}

// The comparison matters when another window has registered itself since: its registration must
// survive this destructor.
MainWindow::~MainWindow()
{
    // Dialogs centre themselves on the registered window: never on a destroyed one.
    if (GlobalAttribute::instance()->getMainWindow() == this)
        GlobalAttribute::instance()->setMainWindow(nullptr);
}

// Needs the application object, as the font database does. A font file that is missing is skipped,
// and text in its family then falls back on the substitutes added at the end.
void MainWindow::loadFonts()
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const char *file : {"/font/SourceHanSansCN-Regular.ttf", "/font/SourceHanSansCN-Bold.ttf",
                             "/font/SourceHanSansCN-Light.ttf"}) {
        const QString path = folder + QString::fromLatin1(file);
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    addFontSubstitutions();
}

void MainWindow::loadStyleSheet()
{
    initUiResources();
    QFile file(ConfigInfo::getVersionType() == ConfigInfo::SardelEdition ? QStringLiteral(":/qss/stylesheet_sardel.qss")
                                                 : QStringLiteral(":/qss/stylesheet.qss"));
    // If the sheet cannot be opened the palette is not set either, so the two change together or
    // not at all.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // What the style sheet leaves to the palette (dialog bodies, plain buttons and fields,
    // views, canvases) takes the style sheet's dark greys, so its white text stays readable.
    qApp->setPalette(darkPalette());
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}

QPalette MainWindow::darkPalette()
{
    QPalette palette;
    const QColor text(255, 255, 255);
    const QColor muted(128, 128, 128);
    palette.setColor(QPalette::Window, QColor(38, 38, 38));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(51, 51, 51));
    palette.setColor(QPalette::AlternateBase, QColor(58, 58, 58));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, QColor(153, 153, 153));
    palette.setColor(QPalette::Button, QColor(77, 77, 77));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, text);
    palette.setColor(QPalette::Highlight, QColor(0, 98, 214));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::ToolTipBase, QColor(51, 51, 51));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, QColor(102, 170, 255));
    palette.setColor(QPalette::Light, QColor(102, 102, 102));
    palette.setColor(QPalette::Midlight, QColor(83, 83, 83));
    palette.setColor(QPalette::Mid, QColor(64, 64, 64));
    palette.setColor(QPalette::Dark, QColor(23, 23, 23));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    // setColor without a group fills the active, inactive and disabled groups alike, so these
    // greys have to come last; set earlier, they would be overwritten with white.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, muted);
    return palette;
}

// Titles are fixed literals and do not follow the language. An edition without a case of its own
// gets the default title.
QString MainWindow::windowTitleForEdition(int edition)
{
    switch (edition) {
    case 8:
        return QStringLiteral("Sardel RX report");
    case 9:
        return QStringLiteral("MORVE Fervista");
    case 11:
        return QStringLiteral("Infrared Analysis");
    case 12:
        return QStringLiteral("Tavrel HeatReview 3");
    case 14:
        return QStringLiteral("DORVAN THERMAL");
    case 15:
        return QStringLiteral("ELA-V Heatbridge");
    case 18:
        return QStringLiteral("Calidex");
    case 19:
        return QStringLiteral("Heat Desk");
    default:
        return QStringLiteral("Fervista");
    }
}

void MainWindow::buildForm()
{
    // A name given by the creator is kept, since style sheet rules and lookups may go by it.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    // The margin keeps CoreWindow off the border; mouse moves there would otherwise go to the
    // child and no edge would be found.
    layout->setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    m_coreWindow = new CoreWindow(this);
    m_coreWindow->setObjectName(QStringLiteral("coreWindow"));
    layout->addWidget(m_coreWindow);
}

// Only the size is remembered, not the position, so a restored window is centred. The screen areas
// are read first because both the normal geometry and the check of the stored size are worked out
// from them.
void MainWindow::initWindow()
{
    setWindowTitle(windowTitleForEdition(ConfigInfo::getVersionType()));
    setMinimumSize(MinimumWidth, MinimumHeight);
    // Without tracking, moves arrive only while a button is down: the cursor would not change over
    // the border, and a press would find m_resizeRegion still 0.
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);

    // Stands in when no screen is reported, so that m_screenAreas has an entry 0 in either case;
    // onShowMaxMainWindow relies on it as its default target.
    QRect available(0, 0, 1920, 1080);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        m_screenAreas.insert(0, available);
    } else {
        available = screens.first()->availableGeometry();
        for (int i = 0; i < screens.size(); ++i)
            m_screenAreas.insert(i, screens.at(i)->availableGeometry());
    }

    // The place to return to if the window starts maximised. With 1920 x 1080 available it is 1280
    // x 720 at (320, 180).
    m_normalGeometry = QRect((available.width() - MinimumWidth) / 2,
                             (available.height() - MinimumHeight) / 2, MinimumWidth, MinimumHeight);
    const QSize stored = ConfigInfo::instance()->getGeometry();
    const int w = stored.width();
    const int h = stored.height();
    QRect geometry;
    // A size that is too small, too large or exactly the available one means maximised. With 1920
    // x 1040 available, 1600 x 900 is restored at (160, 70), while 1000 x 900 and 1920 x 1040 both
    // fill the screen. An empty stored size fails the minimum too and ends the same way.
    if (w < MinimumWidth || w > available.width() || h < MinimumHeight || h > available.height()
        || (w == available.width() && h == available.height())) {
        m_maximised = true;
        geometry = available;
    } else {
        geometry = QRect((available.width() - w) / 2, (available.height() - h) / 2, w, h);
        m_normalGeometry = geometry;
        m_maximised = false;
    }
    setGeometry(geometry);
    // Maximising is a plain setGeometry here and leaves Qt's own window state untouched, so the
    // button has to be told each time m_maximised changes.
    m_coreWindow->setMaxButtonChecked(m_maximised);
    // Written back at once, so an unusable stored size is replaced by the one really used.
    ConfigInfo::instance()->setGeometry(geometry.size());

    GlobalAttribute::instance()->setMainWindow(this);
    m_messageBox = new CustomMessageBox(this);
}

void MainWindow::showAgain()
{
    // The minimised bit is cleared before show(), which would otherwise bring the window back
    // still minimised. The other state bits are kept.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::onShowMinMainWindow()
{
    showMinimized();
}

// close() runs closeEvent before it returns, so the flag is still set when it is read there and
// the guard is not asked a second time. It is reset afterwards, so a later close from outside asks
// again.
void MainWindow::onCloseMainWindow()
{
    // The page stack's guard has agreed.
    m_closeAgreed = true;
    close();
    m_closeAgreed = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close from outside the menu bar (window manager, session end) goes
    // through the same guard as the close button.
    if (!m_closeAgreed && !m_coreWindow->requestClose()) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead; a refused close has returned above and sglClosed is
    // not sent.
    QWidget::closeEvent(event);
    emit sglClosed();
}

// Toggles between m_normalGeometry and a whole screen area. m_normalGeometry is not touched on the
// way up, which is what makes the way back possible.
void MainWindow::onShowMaxMainWindow()
{
    if (m_maximised) {
        setGeometry(m_normalGeometry);
        m_maximised = false;
    } else {
        const QRect g = geometry();
        const int count = m_screenAreas.size();
        int target = 0;
        for (int i = 0; i < count; ++i) {
            const QRect s = m_screenAreas.value(i);
            // The sum below is the distance from the window's left edge to the screen's right
            // edge. On a screen from 0 to 1920, a 1280-wide window at x = 1400 has 520 pixels
            // there, less than 640, so the next area in the list is taken; at x = 1200 it has 720
            // and stays. If no area holds the top-left corner, target remains 0.
            if (s.contains(g.topLeft())) {
                target = i;
                // Less than half of the window lies on that screen.
                if (s.x() - g.x() + s.width() < g.width() / 2 && i < count - 1)
                    target = i + 1;
                break;
            }
        }
        setGeometry(m_screenAreas.value(target));
        m_maximised = true;
    }
    m_coreWindow->setMaxButtonChecked(m_maximised);
    // On the first screen this stores the full available size, which initWindow reads back as
    // maximised at the next start.
    ConfigInfo::instance()->setGeometry(geometry().size());
}

// The point is an offset, not a position: (10, -5) takes a window at (100, 100) to (110, 95). The
// maximised flag has to go, because mouseMoveEvent does not resize while it is set.
void MainWindow::onMoveMainWindow(QPoint point)
{
    if (m_maximised) {
        m_maximised = false;
        m_coreWindow->setMaxButtonChecked(false);
    }
    move(pos() + point);
    // Without a frame, frameGeometry and geometry are the same rectangle, so this one can be
    // handed to setGeometry later.
    m_normalGeometry = frameGeometry();
}

// Once the pointer is over the child, this window gets no more moves that could reset the edge,
// and the resize cursor would remain over the content.
void MainWindow::onEnterCoreWindow()
{
    m_resizeRegion = 0;
    setCursor(Qt::ArrowCursor);
}

// The text is set even while the box is open, so a second bad drop changes the message shown and
// does not open the box again.
void MainWindow::showDropMessage(const QString &textId)
{
    m_messageBox->setText(textId);
    if (m_messageBox->isHidden())
        m_messageBox->showMessage();
}

void MainWindow::onDragTooMuchFile()
{
    showDropMessage(QStringLiteral("SYSTEM_MESSAGE_MORE_FILES"));
}

void MainWindow::onDragInvalidFile()
{
    showDropMessage(QStringLiteral("SYSTEM_MESSAGE_INVALID_FILE"));
}

// Numbers the edges for mouseMoveEvent, whose switch must match: corners 1 to 4 clockwise from the
// top left, then left 5, top 6, right 7 and bottom 8, with 0 for none. Corners are tested first
// because a point in a corner also passes the tests for both of its sides.
void MainWindow::hitTestEdge(const QPoint &p)
{
    const int w = width();
    const int h = height();
    // The point is in window coordinates and the limits are inclusive: at a width of 1280, x from
    // 0 to 2 is the left edge and x from 1278 up is the right one.
    const bool left = p.x() >= 0 && p.x() <= BorderWidth;
    const bool right = w - p.x() >= 0 && w - p.x() <= BorderWidth;
    const bool top = p.y() >= 0 && p.y() <= BorderWidth;
    const bool bottom = h - p.y() >= 0 && h - p.y() <= BorderWidth;

    Qt::CursorShape shape = Qt::ArrowCursor;
    if (left && top) {
        m_resizeRegion = 1;
        shape = Qt::SizeFDiagCursor;
    } else if (left && bottom) {
        m_resizeRegion = 4;
        shape = Qt::SizeBDiagCursor;
    } else if (right && top) {
        m_resizeRegion = 2;
        shape = Qt::SizeBDiagCursor;
    } else if (right && bottom) {
        m_resizeRegion = 3;
        shape = Qt::SizeFDiagCursor;
    } else if (left) {
        m_resizeRegion = 5;
        shape = Qt::SizeHorCursor;
    } else if (right) {
        m_resizeRegion = 7;
        shape = Qt::SizeHorCursor;
    } else if (top) {
        m_resizeRegion = 6;
        shape = Qt::SizeVerCursor;
    } else if (bottom) {
        m_resizeRegion = 8;
        shape = Qt::SizeVerCursor;
    } else {
        m_resizeRegion = 0;
    }
    setCursor(shape);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // The press does not look for the edge itself; it relies on the move before it having set
    // m_resizeRegion.
    if (event->button() == Qt::LeftButton && m_resizeRegion != 0)
        m_resizing = true;
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_maximised) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (m_resizing) {
        const QPoint g = event->globalPos();
        // Both this rectangle and the pointer are in screen coordinates, so they can be combined
        // without mapping.
        QRect r = frameGeometry();
        switch (m_resizeRegion) {
        // setLeft and setTop move one edge and keep the opposite one. With left 100 and width
        // 1400, a pointer at x = 150 gives left 150 and width 1350, and the right edge stays put.
        case 1:
            r.setLeft(g.x());
            r.setTop(g.y());
            break;
        // The right and bottom edges are moved through width and height, which keep the top-left
        // corner: left 100 and a pointer at x = 1500 give a width of 1400.
        case 2:
            r.setTop(g.y());
            r.setWidth(g.x() - r.x());
            break;
        case 3:
            r.setWidth(g.x() - r.x());
            r.setHeight(g.y() - r.y());
            break;
        case 4:
            r.setLeft(g.x());
            r.setHeight(g.y() - r.y());
            break;
        case 5:
            r.setLeft(g.x());
            break;
        case 6:
            r.setTop(g.y());
            break;
        case 7:
            r.setWidth(g.x() - r.x());
            break;
        case 8:
            r.setHeight(g.y() - r.y());
            break;
        default:
            break;
        }
        // Below the minimum in either direction the move is ignored, not clamped.
        if (r.width() >= MinimumWidth && r.height() >= MinimumHeight) {
            setGeometry(r);
            m_normalGeometry = r;
        }
    } else {
        hitTestEdge(event->pos());
    }
    QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The size is stored once, when the resize ends, and not at each move.
        if (m_resizing)
            ConfigInfo::instance()->setGeometry(m_normalGeometry.size());
        // With the edge forgotten, another move over the border is needed before a new resize can
        // start.
        m_resizeRegion = 0;
        m_resizing = false;
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        // The message comes as soon as the files are dragged in, and the drag is not accepted, so
        // no drop follows.
        if (urls.size() >= 2) {
            emit sglDragTooMuchFile();
        } else if (urls.size() == 1) {
            // Only the suffix of the name is looked at, not the content. Other suffixes leave the
            // drag unaccepted.
            const QString name = urls.first().fileName();
            if (FileNames::hasSuffix(name, QLatin1String("jpg")) || FileNames::hasSuffix(name, QLatin1String("mp4"))
                || FileNames::hasSuffix(name, QLatin1String("irqz")))
                event->acceptProposedAction();
        }
    }
    QWidget::dragEnterEvent(event);
}

// Passes the local path on by suffix; nothing is opened here. In the Sardel edition, where the
// menu bar hides the video button, only a jpg is passed on.
void MainWindow::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->urls().size() == 1) {
        const QString path = data->urls().first().toLocalFile();
        const bool sardel = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition;
        if (FileNames::hasSuffix(path, QLatin1String("jpg"))) {
            emit GlobalAttribute::instance()->sglDragJPGFileInApp(path);
        } else if (FileNames::hasSuffix(path, QLatin1String("mp4"))) {
            if (!sardel)
                emit GlobalAttribute::instance()->sglDragMP4FileInApp(path);
        } else if (FileNames::hasSuffix(path, QLatin1String("irqz"))) {
            if (!sardel)
                emit GlobalAttribute::instance()->sglDragIRQZFileInApp(path);
        } else {
            emit sglDragInvalidFile();
        }
    }
    QWidget::dropEvent(event);
}
