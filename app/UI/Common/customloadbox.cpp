/*
 * Shows a frameless modal box while work runs and brings in its animation only after a delay.
 * startLoading() shows the box without its animation and starts one timer for the animation and,
 * with a positive time-out, a second one that ends the wait. onCloseTimeOut(), run by that second
 * timer or called from outside, is the one place that clears the flag isShowing() reads. Both
 * timers repeat until it stops them.
 */
#include "UI/Common/customloadbox.h"

#include "Common/Core/configinfo.h"
#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int ShowAfterMs = 1000;
}

CustomLoadBox::CustomLoadBox(QWidget *parent)
    : QDialog(parent)
{
    initUiResources();
    setObjectName(QStringLiteral("CustomLoadBox"));
    resize(200, 200);

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameGif"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addItem(new QSpacerItem(85, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_labelGif = new QLabel(frame);
    m_labelGif->setObjectName(QStringLiteral("LabelGif"));
    m_labelGif->setAlignment(Qt::AlignCenter);
    column->addWidget(m_labelGif);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    frameLayout->addLayout(column);
    frameLayout->addItem(new QSpacerItem(85, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(frame);

    // A translucent background needs a frameless window on some platforms, so the two are set
    // together.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    const QString gif = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition
                            ? QStringLiteral(":/image_sardel/public/loading.gif")
                            : QStringLiteral(":/image/public/loading.gif");
    // Has no parent, and QLabel does not take ownership, so the destructor deletes it.
    m_movie = new QMovie(gif);
    m_movie->setScaledSize(QSize(120, 120));
    m_labelGif->setMovie(m_movie);
    // An explicitly hidden child stays hidden when the box is shown, so only onTimeOut() reveals
    // it.
    m_labelGif->hide();

    m_showTimer = new QTimer(this);
    m_closeTimer = new QTimer(this);
    connect(m_showTimer, &QTimer::timeout, this, &CustomLoadBox::onTimeOut);
    connect(m_closeTimer, &QTimer::timeout, this, &CustomLoadBox::onCloseTimeOut);
}

CustomLoadBox::~CustomLoadBox()
{
    // Deleted at once rather than deferred: a box destroyed after the event
    // loop has ended would otherwise never free its movie.
    m_labelGif->setMovie(nullptr);
    m_movie->stop();
    delete m_movie;
}

void CustomLoadBox::setCloseTimeout(int ms)
{
    // Read by the next startLoading(); zero or less starts no close timer.
    m_closeTimeout = ms;
}

void CustomLoadBox::startLoading()
{
    m_showing = true;
    show();
    // show() returns at once, unlike exec(), so the caller goes on; the timers fire only while the
    // event loop runs.
    m_showTimer->start(ShowAfterMs);
    if (m_closeTimeout > 0)
        m_closeTimer->start(m_closeTimeout);
}

bool CustomLoadBox::isShowing() const
{
    return m_showing;
}

void CustomLoadBox::onTimeOut()
{
    m_labelGif->setVisible(true);
    m_movie->start();
}

void CustomLoadBox::onCloseTimeOut()
{
    // Left running, the show timer would reveal the label and start the movie again in the hidden
    // box.
    if (m_showTimer->isActive())
        m_showTimer->stop();
    if (m_closeTimer->isActive())
        m_closeTimer->stop();
    m_movie->stop();
    m_labelGif->setVisible(false);
    hide();
    m_showing = false;
}
