// The checks of the window sweep: every visible widget of a window that shows text is
// measured on its rendered pixels (contrast of the text against what it is drawn on),
// its text against the room it has (elided or clipped), what a scroll area shows against
// what it can scroll to, and every push and tool button for a picture or text and a name.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

struct SweepFinding
{
    QString window; // the name in the table of windows
    QString widget; // windowsweep::widgetKey()
    QString check;  // "contrast", "elided", "clipped", "blank button", "unnamed button", "look",
                    // "untranslated"
    QString detail;
};

namespace windowsweep {

constexpr double kMinContrast = 4.5;

double contrastRatio(QRgb a, QRgb b);
// The contrast of the text of two renderings of one area, with and without the text:
// the pixels the text changes against what they show without it (the third strongest,
// so a stray pixel decides nothing). 1 when the text changes nothing.
double textContrast(const QImage &withText, const QImage &withoutText);
// The contrast of the strongest colour that covers a share of the area against the
// area's dominant colour (its background). 1 when the area shows one colour only.
double dominantContrast(const QImage &area);
// True when the area inside its border shows more than its dominant colour.
bool showsPicture(const QImage &area);

// The widget's object name, or its nearest named ancestor's with its class.
QString widgetKey(const QWidget *widget);

// Judges a text a window shows: empty when it is in the language swept, else why it is not.
using TextJudge = std::function<QString(const QString &text)>;

// Runs every check over the visible widgets of top (a window); with a judge, also the texts
// they show (captions, button and tab texts, headings, place holders, the window's title).
QList<SweepFinding> checkWindow(QWidget *top, const QString &windowName, const TextJudge &judge = TextJudge());

} // namespace windowsweep
