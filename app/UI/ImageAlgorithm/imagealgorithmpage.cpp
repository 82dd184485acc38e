/*
 * Builds the algorithm page: a tool bar on top, the file panel at the left and a stack with one
 * page per tool. The stack first gets placeholders that fix the indexes, then setToolPage swaps
 * the real pages in. Changes of tool go through showTool, which keeps the stack, the checked
 * button and the enabled buttons in step. Tool pages are called by method name through Qt's
 * meta-object system, so this class needs no common interface for them. The form must be built
 * before any other method runs, since they reach the widgets through it.
 */
#include "UI/ImageAlgorithm/imagealgorithmpage.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/ImageAlgorithm/algorithmpictures.h"
#include "UI/ImageAlgorithm/imagemanagewidget.h"
#include "UI/ImageAlgorithm/imageresolutionrebuildpage.h"
#include "UI/ImageAlgorithm/imagesplicepage.h"
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QMetaObject>
#include <QMetaType>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <QtDebug>

// Plain pointers to the widgets that are needed after building. The widgets belong to Qt's parent
// tree, so deleting a Form destroys none of them.
struct ImageAlgorithmPage::Form
{
    QFrame *functionalFrame = nullptr;
    QWidget *functionalArea = nullptr;
    QWidget *imageSaveWidget = nullptr;
    QPushButton *btnSavePic = nullptr;
    QWidget *fileInputWidget = nullptr;
    QPushButton *btnFileInput = nullptr;
    QWidget *imageSplicingWidget = nullptr;
    QPushButton *btnImageSplicing = nullptr;
    QWidget *superRebuildWidget = nullptr;
    QPushButton *btnSuperRebuild = nullptr;
    QWidget *trendAnalyseWidget = nullptr;
    QPushButton *btnTrendAnalyse = nullptr;
    QWidget *imageAlgorithmArea = nullptr;
    QFrame *leftShowFrame = nullptr;
    QPushButton *btnLeftShow = nullptr;
    ImageManageWidget *fileInfoWidget = nullptr;
    QFrame *algorithmWorkArea = nullptr;
    QStackedWidget *algorithmWorkStackedWidget = nullptr;
};

namespace {

// Editions whose tool bar hides the splice button and whose page opens on the rebuild tool.
constexpr int kEditionsWithoutSplicing[] = {15, 19};

QFrame *separator(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFixedSize(1, 14);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    return line;
}

// A container of one tool-bar button and its separator, so auto-exclusive
// buttons of different groups do not couple.
QPushButton *buttonGroup(QHBoxLayout *bar, QWidget *&group, const char *groupName, const char *layoutName,
                         const char *buttonName, const char *lineName)
{
    // The bar must already be installed on a widget, because that widget becomes the group's
    // parent.
    group = new QWidget(bar->parentWidget());
    group->setObjectName(QString::fromLatin1(groupName));
    auto *layout = new QHBoxLayout(group);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(group);
    button->setObjectName(QString::fromLatin1(buttonName));
    layout->addWidget(button);
    layout->addWidget(separator(group, lineName));
    bar->addWidget(group);
    return button;
}

// Auto-exclusive buttons couple with siblings under the same parent. Each tool button is alone in
// its group, so Qt lets it be unchecked, and showTool does the exclusion across the groups.
void toolButton(QPushButton *button, int minimumWidth)
{
    button->setMinimumSize(minimumWidth, 30);
    button->setFixedHeight(30);
    button->setCheckable(true);
    button->setAutoExclusive(true);
}

// An empty widget holding a tool page's index until setToolPage puts the page there.
QWidget *placeholderPage(const char *name)
{
    // It has to stay a plain QWidget: hasToolPage recognises a placeholder by exactly that class.
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

} // namespace

ImageAlgorithmPage::ImageAlgorithmPage(QWidget *parent)
    : ImageAlgorithmPage(ConfigInfo::getVersionType(), parent)
{
}

// The order matters: the pictures are registered before widgets that may use them exist, the form
// comes before the tool pages that need its stack, and the first tool is shown once the real pages
// are in, as showTool enables buttons by what the stack holds.
ImageAlgorithmPage::ImageAlgorithmPage(int edition, QWidget *parent) : QWidget(parent)
{
    initAlgorithmPictures();
    buildForm();
    // Built in the stack: a tree is restyled whole when it gets a parent.
    QStackedWidget *tools = m_form->algorithmWorkStackedWidget;
    // These calls leave the current index as buildForm set it; the choice of the first tool
    // follows further down.
    setToolPage(SpliceTool, new ImageSplicePage(tools));
    setToolPage(RebuildTool, new ImageResolutionRebuildPage(tools));
    setToolPage(TrendTool, new ImageTrendAnalyzePage(tools));
    // type() gives 0 for an unknown name. Once registered, a QItemSelection can travel as an
    // argument of a queued signal.
    if (!QMetaType::type("QItemSelection"))
        qRegisterMetaType<QItemSelection>("QItemSelection");

    Form &f = *m_form;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ImageAlgorithmPage::updateWidgetsText);
    connect(f.btnFileInput, &QPushButton::clicked, this, &ImageAlgorithmPage::onImportFile);
    connect(f.fileInfoWidget, &ImageManageWidget::sigWidgetHide, this,
            &ImageAlgorithmPage::onSetFileWidgetHide);
    connect(f.btnLeftShow, &QPushButton::clicked, this, &ImageAlgorithmPage::onSetFileWidgetVisible);
    connect(f.btnImageSplicing, &QPushButton::clicked, this, &ImageAlgorithmPage::onImageSplice);
    connect(f.btnSuperRebuild, &QPushButton::clicked, this, &ImageAlgorithmPage::onImageRebuild);
    connect(f.btnTrendAnalyse, &QPushButton::clicked, this, &ImageAlgorithmPage::onTrendAnalyse);
    connect(f.btnSavePic, &QPushButton::clicked, this, &ImageAlgorithmPage::onSavePic);

    // The panel and the narrow strip that brings it back take turns: one is shown while the other
    // is hidden, starting with the panel.
    f.leftShowFrame->hide();
    f.fileInfoWidget->show();

    // An edition without splicing still has the splice page in the stack, so the indexes are the
    // same everywhere; just its button group is hidden.
    if (editionOffersSplicing(edition)) {
        f.imageSplicingWidget->show();
        showTool(SpliceTool);
    } else {
        f.imageSplicingWidget->hide();
        showTool(RebuildTool);
    }
    // The tool buttons have had no text until here; later calls come from a change of language.
    updateWidgetsText();
}

ImageAlgorithmPage::~ImageAlgorithmPage()
{
    // Frees the pointer struct alone; the QWidget destructor destroys the child widgets
    // afterwards.
    delete m_form;
}

// Works by exclusion: 15 and 19 give false, and any other number, even one unknown here, offers
// splicing.
bool ImageAlgorithmPage::editionOffersSplicing(int edition)
{
    for (int without : kEditionsWithoutSplicing) {
        if (edition == without)
            return false;
    }
    return true;
}

// Called once, by the constructor, and creates m_form. The object names are what style sheets
// select by, so renaming a widget can cost it its look.
void ImageAlgorithmPage::buildForm()
{
    m_form = new Form;
    Form &f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageAlgorithmPage"));
    resize(1073, 612);
    auto *page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout_2"));
    page->setSpacing(2);
    page->setContentsMargins(0, 0, 0, 0);

    f.functionalFrame = new QFrame(this);
    f.functionalFrame->setObjectName(QStringLiteral("functionalFrame"));
    f.functionalFrame->setMinimumSize(0, 34);
    // 16777215 is Qt's largest widget size, so the width stays free while the height is held at
    // 34.
    f.functionalFrame->setMaximumSize(16777215, 34);
    f.functionalFrame->setFrameShape(QFrame::StyledPanel);
    f.functionalFrame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(f.functionalFrame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    f.functionalArea = new QWidget(f.functionalFrame);
    f.functionalArea->setObjectName(QStringLiteral("functionalArea"));
    auto *bar = new QHBoxLayout(f.functionalArea);
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);

    // The order of these calls is the order of the buttons from left to right.
    f.btnSavePic = buttonGroup(bar, f.imageSaveWidget, "imageSaveWidget", "horizontalLayout_7", "btnSavePic",
                               "lineImageSave");
    f.btnSavePic->setFixedSize(30, 30);
    f.btnFileInput = buttonGroup(bar, f.fileInputWidget, "fileInputWidget", "horizontalLayout_2",
                                 "btnFileInput", "lineFileInput");
    f.btnFileInput->setMinimumSize(70, 30);
    f.btnFileInput->setFixedHeight(30);
    f.btnImageSplicing = buttonGroup(bar, f.imageSplicingWidget, "imageSplicingWidget", "horizontalLayout_4",
                                     "btnImageSplicing", "lineImageSplicing");
    toolButton(f.btnImageSplicing, 70);
    f.btnSuperRebuild = buttonGroup(bar, f.superRebuildWidget, "superRebuildWidget", "horizontalLayout_5",
                                    "btnSuperRebuild", "lineSuperRebuild");
    toolButton(f.btnSuperRebuild, 80);
    f.btnTrendAnalyse = buttonGroup(bar, f.trendAnalyseWidget, "trendAnalyseWidget", "horizontalLayout_6",
                                    "btnTrendAnalyse", "lineTrendAnalyse");
    toolButton(f.btnTrendAnalyse, 80);
    // Takes the spare width, so the button groups stay packed at the left.
    bar->addItem(new QSpacerItem(308, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frameLayout->addWidget(f.functionalArea);
    page->addWidget(f.functionalFrame);

    f.imageAlgorithmArea = new QWidget(this);
    f.imageAlgorithmArea->setObjectName(QStringLiteral("imageAlgorithmArea"));
    auto *area = new QHBoxLayout(f.imageAlgorithmArea);
    area->setObjectName(QStringLiteral("horizontalLayout_9"));
    area->setSpacing(3);
    area->setContentsMargins(0, 0, 0, 0);

    f.leftShowFrame = new QFrame(f.imageAlgorithmArea);
    f.leftShowFrame->setObjectName(QStringLiteral("leftShowFrame"));
    // The button's 12 pixels and the right margin of 2 add up to these 14.
    f.leftShowFrame->setFixedWidth(14);
    auto *strip = new QVBoxLayout(f.leftShowFrame);
    strip->setObjectName(QStringLiteral("verticalLayout_3"));
    strip->setSpacing(0);
    strip->setContentsMargins(0, 0, 2, 0);
    // This spacer and the one below the button both expand, which keeps the button near the middle
    // of the strip's height.
    strip->addItem(new QSpacerItem(9, 96, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.btnLeftShow = new QPushButton(f.leftShowFrame);
    f.btnLeftShow->setObjectName(QStringLiteral("btnLeftShow"));
    f.btnLeftShow->setFixedSize(12, 100);
    strip->addWidget(f.btnLeftShow);
    strip->addItem(new QSpacerItem(9, 98, QSizePolicy::Minimum, QSizePolicy::Expanding));
    area->addWidget(f.leftShowFrame);

    f.fileInfoWidget = new ImageManageWidget(f.imageAlgorithmArea);
    f.fileInfoWidget->setObjectName(QStringLiteral("fileInfoWidget"));
    // With the panel's width fixed, the work area gets all the width that remains when the window
    // grows.
    f.fileInfoWidget->setFixedWidth(300);
    area->addWidget(f.fileInfoWidget);

    f.algorithmWorkArea = new QFrame(f.imageAlgorithmArea);
    f.algorithmWorkArea->setObjectName(QStringLiteral("algorithmWorkArea"));
    f.algorithmWorkArea->setFrameShape(QFrame::StyledPanel);
    f.algorithmWorkArea->setFrameShadow(QFrame::Raised);
    auto *work = new QVBoxLayout(f.algorithmWorkArea);
    work->setObjectName(QStringLiteral("verticalLayout"));
    work->setSpacing(0);
    work->setContentsMargins(0, 0, 0, 0);
    f.algorithmWorkStackedWidget = new QStackedWidget(f.algorithmWorkArea);
    f.algorithmWorkStackedWidget->setObjectName(QStringLiteral("algorithmWorkStackedWidget"));
    f.algorithmWorkStackedWidget->setStyleSheet(QString());
    // Empty widgets hold the indexes of the splice, rebuild and trend pages; the constructor puts the pages in.
    for (const char *name : {"imageSplicePage", "imageRebuildpage", "imageTrendPage"})
        f.algorithmWorkStackedWidget->addWidget(placeholderPage(name));
    // A starting value for the placeholders; the constructor selects the edition's first tool
    // after the real pages are in.
    f.algorithmWorkStackedWidget->setCurrentIndex(TrendTool);
    work->addWidget(f.algorithmWorkStackedWidget);
    area->addWidget(f.algorithmWorkArea);
    page->addWidget(f.imageAlgorithmArea);
}

void ImageAlgorithmPage::updateWidgetsText()
{
    Form &f = *m_form;
    // The save button gets a tool tip and no text, unlike the buttons in the table below.
    f.btnSavePic->setToolTip(Translator::getText("IMAGE_ANALYSE_IMAGE_SAVEAS"));
    const struct
    {
        QPushButton *button;
        const char *id;
    } texts[] = {
        {f.btnFileInput, "IMAGE_ANALYSE_IMAGE_INPUT"},
        {f.btnImageSplicing, "IMAGE_ALGORITHM_IMAGE_SPLIT"},
        {f.btnSuperRebuild, "IMAGE_ALGORITHM_SUPER_REBUILD"},
        {f.btnTrendAnalyse, "IMAGE_ALGORITHM_TREND_ANALYSE"},
    };
    for (const auto &t : texts) {
        const QString text = Translator::getText(t.id);
        t.button->setText(text);
        t.button->setToolTip(text);
    }
}

// Replaces the page at an index and deletes the old one. A null page, an index the stack does not
// have or the page already there changes nothing, and a refused page stays with the caller. An
// accepted page belongs to the stack from then on.
void ImageAlgorithmPage::setToolPage(ToolIndex index, QWidget *page)
{
    QStackedWidget *stack = m_form->algorithmWorkStackedWidget;
    QWidget *old = stack->widget(index);
    if (!page || !old || old == page)
        return;
    // Noted before the removal, because taking out the current page makes the stack choose another
    // one.
    const int shown = stack->currentIndex();
    // Read from the old page before it is deleted; the new page inherits the name that style rules
    // refer to.
    page->setObjectName(old->objectName());
    // The style sheet names the page: a page that took its style already takes it anew.
    if (page->testAttribute(Qt::WA_WState_Polished)) {
        page->style()->unpolish(page);
        page->style()->polish(page);
    }
    stack->removeWidget(old);
    // removeWidget takes the page out of the stack without destroying it.
    delete old;
    // Going in at the same index puts the pages behind it back on their old indexes.
    stack->insertWidget(index, page);
    // Restores the tool that was shown and also refreshes the enabled buttons, since this index
    // may now hold a real page.
    showTool(shown);
}

bool ImageAlgorithmPage::hasToolPage(int index) const
{
    const QWidget *page = m_form->algorithmWorkStackedWidget->widget(index);
    // A class with its own Q_OBJECT has its own meta-object, a placeholder has QWidget's. A page
    // class without Q_OBJECT would therefore count as missing. An index outside the stack gives a
    // null page and so false.
    return page && page->metaObject() != &QWidget::staticMetaObject;
}

// Runs a method without arguments on a tool page, found by name at run time. The name goes without
// parentheses, and the method must be a slot or marked Q_INVOKABLE. Renaming it in the page still
// compiles here, and the failure shows up as a warning in the log.
void ImageAlgorithmPage::callToolPage(int index, const char *method) const
{
    if (!hasToolPage(index))
        return;
    QWidget *page = m_form->algorithmWorkStackedWidget->widget(index);
    // The direct connection runs the method before this call returns.
    if (!QMetaObject::invokeMethod(page, method, Qt::DirectConnection))
        qWarning().noquote() << page->metaObject()->className() << "offers no" << method;
}

void ImageAlgorithmPage::showTool(int index)
{
    Form &f = *m_form;
    f.algorithmWorkStackedWidget->setCurrentIndex(index);
    // Each tool checks its own button and unchecks the others, so a click on
    // the checked button leaves it checked.
    f.btnImageSplicing->setChecked(index == SpliceTool);
    // The button's state follows the index, not the click, so calls from code and from the tool
    // bar end in the same state.
    f.btnSuperRebuild->setChecked(index == RebuildTool);
    f.btnTrendAnalyse->setChecked(index == TrendTool);
    f.btnImageSplicing->setEnabled(hasToolPage(SpliceTool));
    f.btnSuperRebuild->setEnabled(hasToolPage(RebuildTool));
    f.btnTrendAnalyse->setEnabled(hasToolPage(TrendTool));
    // The trend tool has no picture to save through this button, so it is off there and also for a
    // placeholder.
    f.btnSavePic->setEnabled(index != TrendTool && hasToolPage(index));
}

void ImageAlgorithmPage::onImageSplice()
{
    // The page becomes current first, so the margins are worked out for the page as it is shown.
    showTool(SpliceTool);
    callToolPage(SpliceTool, "updateFrameMargins");
}

void ImageAlgorithmPage::onImageRebuild()
{
    showTool(RebuildTool);
}

void ImageAlgorithmPage::onTrendAnalyse()
{
    showTool(TrendTool);
}

// Adjusts the splice page whichever tool is showing; with a placeholder at its index nothing
// happens.
void ImageAlgorithmPage::onSpliceWidgetSizeChange()
{
    callToolPage(SpliceTool, "updateFrameMargins");
}

void ImageAlgorithmPage::onSavePic()
{
    const int index = m_form->algorithmWorkStackedWidget->currentIndex();
    // Names the two tools that can save, matching the enabling in showTool; the page runs its own
    // folder dialog and messages.
    if (index == SpliceTool || index == RebuildTool)
        callToolPage(index, "savePicture");
}

void ImageAlgorithmPage::onImportFile()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, Translator::getText("PUBLIC_MODULE_APP_OPEN"), QString(), QStringLiteral("(*.jpg)"));
    // Cancelling the dialog gives an empty list, and the panel keeps what it has.
    if (paths.isEmpty())
        return;
    m_form->fileInfoWidget->importFiles(paths);
}

// Answers the panel's own hide signal; the strip appears in its place, as its button is the way to
// get the panel back.
void ImageAlgorithmPage::onSetFileWidgetHide()
{
    m_form->fileInfoWidget->hide();
    m_form->leftShowFrame->show();
}

// The reverse of onSetFileWidgetHide. Changing one without the other could leave both visible, or
// neither.
void ImageAlgorithmPage::onSetFileWidgetVisible()
{
    m_form->fileInfoWidget->show();
    m_form->leftShowFrame->hide();
}
