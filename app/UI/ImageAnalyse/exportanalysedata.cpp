/*
 * Builds the export dialog in code and keeps the user's choices consistent while they change. One
 * table, kFunctions, drives it: the selected row decides which objects are listed, which formats
 * are offered and how many objects must be ticked. A change in the function box goes through
 * showFunction(), which resets the list and the format. Folder and tick changes end in
 * updateConfirmButton(). Both the button state and onConfirm() rest on choiceComplete(), so the
 * dialog is accepted only with a folder and enough objects.
 */
#include "UI/ImageAnalyse/exportanalysedata.h"

#include "UI/AnalysePanels/dialogstyle.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/uiresources.h"
#include "UI/ImageAnalyse/analyserchecklist.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The data functions in the order of the function list.
struct ExportFunction
{
    // Translation key rather than display text; it goes through uiText() each time the box is
    // filled or relabelled.
    const char *textId;
    // The objects the function is offered for.
    bool (*offered)(const Analyser_T &);
    // Adds .PNG as the second entry of the format box, whose index 1 is the picture type reported
    // to the caller.
    bool picture;
    // Objects that must be ticked; 0: none are listed.
    int needed;
};

// This and the next four functions are filters which showFunction() hands to the check list, one
// object at a time deciding whether it gets a row.
bool notPoint(const Analyser_T &a)
{
    // Points have no area.
    return a.analyser_type != AnalyserPoint;
}

bool polyline(const Analyser_T &a)
{
    return a.analyser_type == AnalyserPolyline;
}

// Serves both object temperature functions, which differ in the number of objects they need and
// not in the kind.
bool anyObject(const Analyser_T &)
{
    return true;
}

bool rectangle(const Analyser_T &a)
{
    // Three-phase rectangle groups included.
    return a.analyser_type == AnalyserRect;
}

// The whole image matrix depends on no object, so this filter goes together with a needed count of
// 0.
bool noObject(const Analyser_T &)
{
    return false;
}

// The row index is also the index in the function box and the number getExportFunction() returns,
// so rows must not be reordered without changing the callers. Row 3, the comparison, offers every
// object but no picture and needs two ticks.
const ExportFunction kFunctions[] = {
    {"IMAGE_ANALYSE_DATA_HISTOGRAM", notPoint, true, 1},
    {"VIDEO_ANALYSE_TEMPER_CURVE", polyline, true, 1},
    {"VIDEO_ANALYSE_OBJECT_TEMPER", anyObject, false, 1},
    {"VIDEO_ANALYSE_CONTRAST_TEMPER", anyObject, false, 2},
    {"IMAGE_ANALYSE_RECT_TEMP_MATRIX", rectangle, false, 1},
    {"IMAGE_ANALYSE_FULL_TEMP_MATRIX", noObject, false, 0},
};
// Taken from the table, so the range checks and the relabelling loop follow when a row is added.
const int kFunctionCount = int(sizeof(kFunctions) / sizeof(kFunctions[0]));

// An index outside the table falls back to row 0. This covers the -1 which a combo box reports
// when nothing is selected.
const ExportFunction &exportFunction(int index)
{
    return kFunctions[index >= 0 && index < kFunctionCount ? index : 0];
}

// The folder button looks like the cancel button.
const char *const kExtraStyle = R"(
#btnEADPos { background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; }
#btnEADPos:hover { background-color: rgba(102, 102, 102, 1); }
)";

// Creates the layout without a parent; it gets its owner when it is set on a widget or added to
// another layout. The margins start at 0 because style defaults would otherwise apply, and callers
// that want margins set them afterwards.
template <typename L> L *namedLayout(const char *name, int spacing)
{
    auto *layout = new L;
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// Pointers to the widgets that are needed after construction. The struct owns none of them: they
// belong to their Qt parents, and only the struct itself is deleted by the destructor.
struct ExportAnalyseData::Form
{
    CustomMoveable *eadTitleWidget = nullptr;
    QLabel *labelEADTitle = nullptr;
    QPushButton *btnEADClose = nullptr;
    QLabel *labelEADFunction = nullptr;
    CustomComboBox *boxEADFunction = nullptr;
    QLabel *labelEADSelect = nullptr;
    QScrollArea *eadScrollArea = nullptr;
    QWidget *eadObjectWidget = nullptr;
    QLabel *labelEADType = nullptr;
    CustomComboBox *boxEADType = nullptr;
    QLabel *labelEADPos = nullptr;
    QLineEdit *editEADPos = nullptr;
    QPushButton *btnEADPos = nullptr;
    QPushButton *btnEADConfirm = nullptr;
    QPushButton *btnEADCancel = nullptr;
};

// The order matters: the widgets and the check list must exist before initWidgets() sets their
// texts, and the signals are connected last so that filling the boxes does not call the slots.
ExportAnalyseData::ExportAnalyseData(QWidget *parent) : QDialog(parent), m_form(new Form)
{
    initUiResources();
    setObjectName(QStringLiteral("ExportAnalyseData"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(600, 500);
    setStyleSheet(framelessDialogStyle({"ExportAnalyseData", "eadTitleWidget", "labelEADTitle", "btnEADClose",
                                        "btnEADConfirm", "btnEADCancel"})
                  + QLatin1String(kExtraStyle) + AnalyserCheckList::styleSheet());

    Form &f = *m_form;
    auto *verticalLayout_3 = namedLayout<QVBoxLayout>("verticalLayout_3", 0);
    setLayout(verticalLayout_3);

    const TitleBar titleBar =
        addTitleBar(this, verticalLayout_3,
                    {"eadTitleWidget", "labelEADTitle", "btnEADClose", 8, false, true, "horizontalLayout_4"});
    f.eadTitleWidget = titleBar.bar;
    f.labelEADTitle = titleBar.title;
    f.btnEADClose = titleBar.close;

    auto *eadWorkWidget = namedWidget<QWidget>(this, "eadWorkWidget");
    auto *verticalLayout_4 = namedLayout<QVBoxLayout>("verticalLayout_4", 40);
    verticalLayout_4->setContentsMargins(20, 0, 20, 0);
    eadWorkWidget->setLayout(verticalLayout_4);
    auto *horizontalLayout_6 = namedLayout<QHBoxLayout>("horizontalLayout_6", 0);
    horizontalLayout_6->setContentsMargins(40, 0, 0, 0);
    auto *verticalLayout_2 = namedLayout<QVBoxLayout>("verticalLayout_2", 40);
    verticalLayout_2->setContentsMargins(0, 20, 0, 0);
    horizontalLayout_6->addLayout(verticalLayout_2);
    // Takes the spare width on the right, so the form column stays at the left edge.
    horizontalLayout_6->addStretch();
    verticalLayout_4->addLayout(horizontalLayout_6, 1);
    auto *horizontalLine = namedWidget<QFrame>(eadWorkWidget, "horizontalLine");
    // 560 is the dialog width of 600 less the two side margins of 20.
    horizontalLine->setFixedSize(560, 1);
    horizontalLine->setFrameShape(QFrame::HLine);
    horizontalLine->setFrameShadow(QFrame::Sunken);
    horizontalLine->setStyleSheet(QStringLiteral("background-color:rgba(52, 52, 52, 1);"));
    verticalLayout_4->addWidget(horizontalLine);
    verticalLayout_3->addWidget(eadWorkWidget, 1);

    auto *horizontalLayout_5 = namedLayout<QHBoxLayout>("horizontalLayout_5", 20);
    f.labelEADFunction = namedWidget<QLabel>(this, "labelEADFunction");
    f.boxEADFunction = namedWidget<CustomComboBox>(this, "boxEADFunction");
    f.boxEADFunction->setFixedSize(200, 24);
    horizontalLayout_5->addWidget(f.labelEADFunction);
    horizontalLayout_5->addWidget(f.boxEADFunction);
    horizontalLayout_5->addStretch();
    verticalLayout_2->addLayout(horizontalLayout_5);

    auto *verticalLayout = namedLayout<QVBoxLayout>("verticalLayout", 10);
    f.labelEADSelect = namedWidget<QLabel>(this, "labelEADSelect");
    auto *horizontalLayout = namedLayout<QHBoxLayout>("horizontalLayout", 6);
    horizontalLayout->addWidget(f.labelEADSelect);
    horizontalLayout->addStretch();
    verticalLayout->addLayout(horizontalLayout);
    f.eadScrollArea = namedWidget<QScrollArea>(this, "eadScrollArea");
    f.eadScrollArea->setFixedWidth(440);
    // The list widget is fitted to the viewport and the horizontal bar is off, so a long list
    // scrolls only vertically.
    f.eadScrollArea->setWidgetResizable(true);
    f.eadScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.eadObjectWidget = namedWidget<QWidget>(f.eadScrollArea, "eadObjectWidget");
    f.eadScrollArea->setWidget(f.eadObjectWidget);
    // Needed before the next layout is filled, because the list supplies the select-all box placed
    // there.
    m_objects = new AnalyserCheckList(f.eadObjectWidget, this, this);
    auto *horizontalLayout_2 = namedLayout<QHBoxLayout>("horizontalLayout_2", 6);
    horizontalLayout_2->addWidget(m_objects->selectAllBox());
    horizontalLayout_2->addStretch();
    verticalLayout->addLayout(horizontalLayout_2);
    verticalLayout->addWidget(f.eadScrollArea, 1);
    verticalLayout_2->addLayout(verticalLayout, 1);

    auto *gridLayout = namedLayout<QGridLayout>("gridLayout", 6);
    gridLayout->setHorizontalSpacing(20);
    gridLayout->setVerticalSpacing(20);
    f.labelEADType = namedWidget<QLabel>(this, "labelEADType");
    f.boxEADType = namedWidget<CustomComboBox>(this, "boxEADType");
    f.boxEADType->setFixedSize(200, 24);
    f.labelEADPos = namedWidget<QLabel>(this, "labelEADPos");
    f.editEADPos = namedWidget<QLineEdit>(this, "editEADPos");
    f.editEADPos->setFixedSize(200, 24);
    // The folder can be changed only through the button, so the shown text and m_exportPath stay
    // equal.
    f.editEADPos->setReadOnly(true);
    f.btnEADPos = namedWidget<QPushButton>(this, "btnEADPos");
    f.btnEADPos->setMinimumSize(90, 24);
    gridLayout->addWidget(f.labelEADType, 0, 0);
    gridLayout->addWidget(f.boxEADType, 0, 1);
    gridLayout->addWidget(f.labelEADPos, 1, 0);
    gridLayout->addWidget(f.editEADPos, 1, 1);
    gridLayout->addWidget(f.btnEADPos, 1, 2);
    // Column 3 holds no widget; it absorbs the spare width and keeps the three used columns
    // together on the left.
    gridLayout->setColumnStretch(3, 1);
    verticalLayout_2->addLayout(gridLayout);

    auto *horizontalLayout_3 = namedLayout<QHBoxLayout>("horizontalLayout_3", 10);
    horizontalLayout_3->setContentsMargins(0, 20, 20, 20);
    f.btnEADConfirm = namedWidget<QPushButton>(this, "btnEADConfirm");
    f.btnEADCancel = namedWidget<QPushButton>(this, "btnEADCancel");
    horizontalLayout_3->addStretch();
    for (QPushButton *button : {f.btnEADConfirm, f.btnEADCancel}) {
        button->setMinimumSize(90, 30);
        horizontalLayout_3->addWidget(button);
    }
    verticalLayout_3->addLayout(horizontalLayout_3);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could click one of
    // them.
    for (QPushButton *button : {f.btnEADClose, f.btnEADPos, f.btnEADConfirm, f.btnEADCancel})
        button->setAutoDefault(false);

    initWidgets();
    initConnections();
}

// The form struct is not a QObject and has no parent to delete it; the widgets go later with the
// base class.
ExportAnalyseData::~ExportAnalyseData()
{
    delete m_form;
}

// Brings the boxes into the state of function 0, which offers both formats. The confirm button
// starts disabled because no folder has been chosen yet.
void ExportAnalyseData::initWidgets()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    Form &f = *m_form;
    for (const ExportFunction &function : kFunctions)
        f.boxEADFunction->addItem(uiText(QLatin1String(function.textId)));
    f.boxEADType->addItem(QStringLiteral(".CSV"));
    f.boxEADType->addItem(QStringLiteral(".PNG"));
    updateWidgetsText();
    f.btnEADConfirm->setEnabled(false);
}

void ExportAnalyseData::initConnections()
{
    Form &f = *m_form;
    // Picks the int overload of the signal, since some Qt versions also have one with a QString.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(f.eadTitleWidget, &CustomMoveable::sglPositionChanged, this,
            &ExportAnalyseData::onPositionChanged);
    connect(f.boxEADFunction, indexChanged, this, &ExportAnalyseData::onFunctionChanged);
    connect(f.boxEADType, indexChanged, this, &ExportAnalyseData::onExportTypeChanged);
    connect(f.btnEADPos, &QPushButton::clicked, this, &ExportAnalyseData::onSelectExportPath);
    connect(f.btnEADConfirm, &QPushButton::clicked, this, &ExportAnalyseData::onConfirm);
    connect(f.btnEADCancel, &QPushButton::clicked, this, &ExportAnalyseData::onCancel);
    // Closing a visible QDialog rejects it, so the title bar button has the same result as cancel.
    connect(f.btnEADClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_objects, &AnalyserCheckList::sglSelectionChanged, this,
            &ExportAnalyseData::updateConfirmButton);
}

// Replaces the item texts in place instead of refilling the box, which keeps the selected
// function.
void ExportAnalyseData::updateWidgetsText()
{
    Form &f = *m_form;
    f.labelEADTitle->setText(uiText(QStringLiteral("IMAGE_ANALYSE_EXPORT_DATA")));
    f.labelEADFunction->setText(uiText(QStringLiteral("VIDEO_ANALYSE_DATA_FUNCTION")));
    f.labelEADSelect->setText(uiText(QStringLiteral("VIDEO_ANALYSE_DATA_OBJECT_SELECT")));
    m_objects->selectAllBox()->setText(uiText(QStringLiteral("VIDEO_ANALYSE_SELECT_ALL_OBJECT")));
    f.labelEADType->setText(uiText(QStringLiteral("VIDEO_ANALYSE_EXPORT_TYPE")));
    f.labelEADPos->setText(uiText(QStringLiteral("VIDEO_ANALYSE_EXPORT_POS")));
    f.btnEADPos->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_SELECT")));
    f.btnEADConfirm->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    f.btnEADCancel->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL")));
    for (int i = 0; i < f.boxEADFunction->count() && i < kFunctionCount; ++i)
        f.boxEADFunction->setItemText(i, uiText(QLatin1String(kFunctions[i].textId)));
    f.boxEADFunction->setToolTip(f.boxEADFunction->currentText());
}

// The new objects must pass the filter of the function already selected, so the function is shown
// again. As a side effect the format returns to CSV.
void ExportAnalyseData::setAnalysers(const QMap<qint64, Analyser_T> &analysers)
{
    m_objects->setAnalysers(analysers);
    showFunction(m_form->boxEADFunction->currentIndex());
}

QList<qint64> ExportAnalyseData::getSelectedAnalysers() const
{
    return m_objects->checkedIds();
}

// Applies one table row to the whole form. It runs when the function changes and when new objects
// arrive.
void ExportAnalyseData::showFunction(int index)
{
    Form &f = *m_form;
    const ExportFunction &function = exportFunction(index);
    // Stores the same fallback that exportFunction() uses, so the member is a valid row index at
    // all times.
    m_exportFunction = index >= 0 && index < kFunctionCount ? index : 0;
    m_objects->showRows(function.offered);
    // The whole image matrix needs 0 objects, so the caption and the select-all box are hidden for
    // it.
    const bool listed = function.needed > 0;
    f.labelEADSelect->setVisible(listed);
    m_objects->selectAllBox()->setVisible(listed);
    // Clearing emits index -1, which onExportTypeChanged() stores as 1; adding .CSV then selects
    // index 0. The explicit reset below makes the result independent of these signals.
    f.boxEADType->clear();
    f.boxEADType->addItem(QStringLiteral(".CSV"));
    if (function.picture)
        f.boxEADType->addItem(QStringLiteral(".PNG"));
    m_exportType = 0;
    // Comes last because the listed rows and the number of ticks required have both changed by
    // now.
    updateConfirmButton();
}

// Reads the index from the box because the slot drops the signal's argument. The tooltip repeats
// the selected text, which may be too long for the 200 px box.
void ExportAnalyseData::onFunctionChanged()
{
    showFunction(m_form->boxEADFunction->currentIndex());
    m_form->boxEADFunction->setToolTip(m_form->boxEADFunction->currentText());
}

void ExportAnalyseData::onExportTypeChanged()
{
    m_exportType = m_form->boxEADType->currentIndex() == 0 ? 0 : 1;
}

// A cancelled folder dialog returns an empty string; the folder chosen earlier is then kept.
void ExportAnalyseData::onSelectExportPath()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, uiText(QStringLiteral("PUBLIC_MODULE_APP_OPEN")), QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) {
        m_form->editEADPos->setText(folder);
        m_exportPath = folder;
    }
    updateConfirmButton();
}

// For the comparison one ticked object fails, as 1 >= 2 is false. For the whole image matrix 0 >=
// 0 holds, so a folder alone is enough.
bool ExportAnalyseData::choiceComplete() const
{
    return !m_exportPath.isEmpty() && m_objects->checkedCount() >= exportFunction(m_exportFunction).needed;
}

void ExportAnalyseData::updateConfirmButton()
{
    m_form->btnEADConfirm->setEnabled(choiceComplete());
}

// Tests the choice again rather than relying on the button state, so exec() cannot return 1 with
// an incomplete choice.
void ExportAnalyseData::onConfirm()
{
    if (choiceComplete())
        accept();
}

void ExportAnalyseData::onCancel()
{
    reject();
}

// The title bar reports a distance and not a position, so it is added to the current window
// position.
void ExportAnalyseData::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}
