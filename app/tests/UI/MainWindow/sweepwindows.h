// The table of the window sweep: every page of the main window and every dialog, pop-up
// and message box a user can reach, how the sweep opens it, and the findings still open.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class MainWindow;
class QWidget;

struct SweepContext
{
    MainWindow *window = nullptr;
    // A radiometric picture of known temperatures and its folder.
    QString picture;
    QString folder;
    // Widgets the opening made; deleted after the check.
    std::vector<QPointer<QWidget>> made;

    template <typename T> T *own(T *widget)
    {
        made.emplace_back(widget);
        return widget;
    }
};

struct SweepWindow
{
    const char *name; // the PNG's name and the key of known findings
    // The dialog class it shows (as the sources name it); null for a page or a menu.
    const char *dialogClass;
    // Opens the window and returns what to check: the main window for a page, else the
    // shown dialog or menu.
    std::function<QWidget *(SweepContext &)> open;
};

const std::vector<SweepWindow> &sweepWindows();

// Dialog classes the program never shows by themselves, only through a subclass.
struct SweepBaseClass
{
    const char *dialogClass;
    const char *shownAs;
};
const std::vector<SweepBaseClass> &sweepBaseClasses();

// Findings known and still open, each with the widget and the check ("*" for any window).
struct KnownFinding
{
    const char *window;
    const char *widget;
    const char *check;
};
const std::vector<KnownFinding> &knownFindings();
