// What the panel tests share: typing into edits with key events, leaving an
// edit, unit changes announced from a worker thread as the settings page does,
// settings held for one test, and the folder of the rendered pictures.
#pragma once

#include "uitestsupport.h"

#include "Common/Core/globalattribute.h"
#include "Database/tablecommonsetting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVariant>

#include <ostream>
#include <thread>

#ifndef FERVISTA_PANELS_ARTEFACT_DIR
#error "FERVISTA_PANELS_ARTEFACT_DIR must name the folder of the rendered pictures"
#endif

inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

// Replaces the edit's text by typing it (select all, then the keys).
inline void typeText(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Types the text and presses Return.
inline void enterText(QLineEdit *edit, const QString &text)
{
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The edit loses the keyboard focus, as when the user tabs on.
inline void leaveEdit(QLineEdit *edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

// Emits the unit signals from a worker thread, as the settings page's save
// worker does, then delivers the queued calls.
inline void announceUnits(int temperatureUnit, int distanceUnit, int precision)
{
    std::thread worker([=] {
        GlobalAttribute *global = GlobalAttribute::instance();
        if (temperatureUnit >= 0)
            emit global->sglUpdateTempUnit(temperatureUnit);
        if (distanceUnit >= 0)
            emit global->sglUpdateDistanceUnit(distanceUnit);
        if (precision >= 0)
            emit global->sglUpdatePrecisionUnit(precision);
    });
    worker.join();
    QCoreApplication::sendPostedEvents();
}

// Holds a common setting for the lifetime of the guard.
class HeldSetting
{
public:
    HeldSetting(const char *name, const QVariant &value)
        : m_name(QLatin1String(name)), m_previous(TableCommonSetting().getSettingValue(m_name))
    {
        TableCommonSetting().setSettingValue(m_name, value);
    }
    ~HeldSetting() { TableCommonSetting().setSettingValue(m_name, m_previous); }

private:
    QString m_name;
    QVariant m_previous;
};

inline QString artefactPath(const char *name)
{
    QDir().mkpath(QStringLiteral(FERVISTA_PANELS_ARTEFACT_DIR));
    return QStringLiteral(FERVISTA_PANELS_ARTEFACT_DIR "/") + QLatin1String(name);
}

// The widget painted into a picture of its own size.
inline QImage renderWidget(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(QColor(38, 38, 38));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline bool sameColour(QRgb pixel, const QColor &colour, int tolerance = 2)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}
