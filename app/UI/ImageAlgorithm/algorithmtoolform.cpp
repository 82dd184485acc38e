/*
 * Builds the form parts that the tool pages share and runs their common dialogs. The builders hand
 * their widgets to Qt's parent tree, so callers keep plain pointers and delete nothing. The dialog
 * helpers work on boxes that the page supplies; saving asks for a folder, calls the page's own
 * save function and picks the message from its path and flag.
 */
#include "UI/ImageAlgorithm/algorithmtoolform.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include "UI/Common/wholetext.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace AlgorithmToolForm {

QWidget *titleStrip(QWidget *parent, const QString &stripName, QLabel *&label, const QString &labelName,
                    const QString &layoutName)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(stripName);
    strip->setFixedHeight(24);
    auto *row = new QHBoxLayout(strip);
    if (!layoutName.isEmpty())
        row->setObjectName(layoutName);
    row->setSpacing(0);
    row->setContentsMargins(8, 0, 0, 0);
    label = new QLabel(strip);
    label->setObjectName(labelName);
    row->addWidget(label);
    // The expanding spacer takes the spare width and so keeps the label at the left.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return strip;
}

ResultView resultView(QWidget *page, const QString &areaName, const QString &scrollWidgetName,
                      const QString &paintName)
{
    ResultView view;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    view.area = new QScrollArea(page);
    view.area->setObjectName(areaName);
    view.area->setWidgetResizable(true);
    // Made without a parent, because setWidget below hands it to the scroll area.
    view.scrollWidget = new QWidget;
    view.scrollWidget->setObjectName(scrollWidgetName);
    view.paint = new imageAlogorithmPaintWidget(view.scrollWidget);
    view.paint->setObjectName(paintName);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // Equal expanding spacers above and below, and left and right further down, share the spare
    // room and keep the paint widget centred.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(view.paint);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout(view.scrollWidget);
    row->setSpacing(0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addLayout(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Comes after the layout is complete: QScrollArea wants the widget's layout in place before it
    // takes the widget.
    view.area->setWidget(view.scrollWidget);
    layout->addWidget(view.area);
    return view;
}

QPushButton *toolButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(120, 30);
    return button;
}

void setButtonTexts(std::initializer_list<std::pair<QPushButton *, const char *>> buttons)
{
    for (const auto &b : buttons) {
        // The whole text: the tool rows have room for it.
        showWholeText(b.first, Translator::getText(b.second));
    }
}

void warn(CustomWarningBox *box, const QString &textId)
{
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(textId);
    // A box already on screen just takes the new text; a second exec would nest another modal loop
    // on it.
    if (!box->isVisible())
        box->exec();
}

void closeLoadBox(CustomLoadBox *&box, bool whenShowing)
{
    if (!box)
        return;
    if (!whenShowing || box->isShowing())
        box->onCloseTimeOut();
    // A box that was not closed above is released too. deleteLater lets events in progress finish
    // with it, and the cleared pointer makes a second call do nothing.
    box->deleteLater();
    box = nullptr;
}

int cellMargin(int width, int height, int titleHeight, int buttonHeight)
{
    // Dividing before multiplying keeps the cells' width a multiple of four. Height 800, title 24
    // and buttons 30 leave 646, so 215 * 4 = 860: a width of 1000 gives margins of 70, a width of
    // 800 gives -1.
    const int cells = ((height - 100 - titleHeight - buttonHeight) / 3) * 4;
    return cells > width ? -1 : (width - cells) / 2;
}

void saveToChosenFolder(QWidget *page, const QString &startFolder, CustomWarningBox *warning,
                        CustomMessageBox *message, const QString &failTextId,
                        const std::function<QString(const QString &folder, bool *writeFailed)> &save)
{
    const QString folder = QFileDialog::getExistingDirectory(page, Translator::getText("PUBLIC_MODULE_APP_SAVEAS"),
                                                             startFolder, QFileDialog::ShowDirsOnly);
    // An empty folder means the dialog was cancelled, so nothing is saved or reported.
    if (folder.isEmpty())
        return;
    bool writeFailed = false;
    if (save(folder, &writeFailed).isEmpty()) {
        // Without the flag the save failed before writing, so the tool's own text is shown; a
        // failed write names the folder instead.
        if (!writeFailed) {
            warn(warning, failTextId);
            return;
        }
        warning->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        warning->setTextArg(QStringLiteral("IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL"), QDir::toNativeSeparators(folder));
        if (!warning->isVisible())
            warning->exec();
        return;
    }
    message->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    message->showMessage();
}

} // namespace AlgorithmToolForm
