#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
class imageAlogorithmPaintWidget;

// What the splice and rebuild pages share of their form and their steps: the title strip,
// the result view, the buttons, the tips, the load box and the save through a folder dialog.
namespace AlgorithmToolForm {

// A 24-pixel strip with the title label at its left; layoutName names its layout when given.
QWidget *titleStrip(QWidget *parent, const QString &stripName, QLabel *&label, const QString &labelName,
                    const QString &layoutName = QString());

// The result view inside page: a resizable scroll area whose widget holds the paint widget
// centred. The names are the area's, its widget's and the paint widget's.
struct ResultView
{
    QScrollArea *area = nullptr;
    QWidget *scrollWidget = nullptr;
    imageAlogorithmPaintWidget *paint = nullptr;
};
ResultView resultView(QWidget *page, const QString &areaName, const QString &scrollWidgetName,
                      const QString &paintName);

// A 120 x 30 push button.
QPushButton *toolButton(QWidget *parent, const QString &name);

// Each button's translated text, elided to its width, with the whole text as its tool tip.
void setButtonTexts(std::initializer_list<std::pair<QPushButton *, const char *>> buttons);

// The tip textId in the warning box, unless it is showing already.
void warn(CustomWarningBox *box, const QString &textId);

// Closes and releases the load box, if any; with whenShowing only a showing box is closed.
void closeLoadBox(CustomLoadBox *&box, bool whenShowing = false);

// The side margin that centres the 4:3 cells of a page of width x height with a title and
// buttons of the given heights; -1 when the cells do not fit the width.
int cellMargin(int width, int height, int titleHeight, int buttonHeight);

// Asks for a folder (starting in startFolder), saves there through save (the path written,
// or an empty text; its flag set when the write itself failed) and tells the outcome:
// failTextId, or the failed write with the folder, in the warning box, or the save note.
void saveToChosenFolder(QWidget *page, const QString &startFolder, CustomWarningBox *warning,
                        CustomMessageBox *message, const QString &failTextId,
                        const std::function<QString(const QString &folder, bool *writeFailed)> &save);

} // namespace AlgorithmToolForm
