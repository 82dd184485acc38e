/*
 * Builds the capture settings dialog and keeps two sets of values: what the fields show and what
 * is in force in the members. Confirming checks the fields, moves the accepted ones into the
 * members, emits a signal without arguments and hides the dialog; listeners then read the getters.
 * Cancelling or closing goes the other way and refills the fields from the members. The dialog is
 * hidden and not destroyed, so the values last as long as the object.
 */
#include "UI/VideoAnalyse/automaticscreenshot.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/dialogstyle.h"
#include "UI/AnalysePanels/panelpictures.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/hsvsliderrow.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Common/wholetext.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// What the shared dialog style leaves out: time edits, radio buttons and the browse button.
const char kOwnStyle[] = R"(
QTimeEdit { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(153, 153, 153, 1);
    border-radius: 2px; padding: 0px 6px; }
QRadioButton::indicator { width: 14px; height: 14px; }
QRadioButton::indicator:unchecked { border: 1px solid rgba(153, 153, 153, 1); border-radius: 7px; }
QRadioButton::indicator:checked { border-image: url(:/image/public/radio-button_s.png); }
#btnASPath { background-color: rgba(77, 77, 77, 1); border: none; border-radius: 2px; }
#btnASPath:hover { background-color: rgba(102, 102, 102, 1); }
)";

QLineEdit *numberEdit(QWidget *parent, const char *name)
{
    auto *edit = namedWidget<QLineEdit>(parent, name);
    edit->setFixedSize(90, 24);
    return edit;
}

// The display is a 24-hour clock, so a field can hold 00:00:00 to 23:59:59. The step buttons are
// hidden, and editing starts in the hour section.
QTimeEdit *timeEdit(QWidget *parent, const char *name)
{
    auto *edit = namedWidget<QTimeEdit>(parent, name);
    edit->setFixedSize(90, 24);
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    return edit;
}

// For text that is not translated: it is set once here and updateWidgetsText leaves it alone.
QLabel *fixedLabel(QWidget *parent, const char *name, const char *text)
{
    auto *l = namedWidget<QLabel>(parent, name);
    l->setText(QLatin1String(text));
    return l;
}

// The whole text: the dialog has room for it.
template <typename W> void setElided(W *widget, const char *id)
{
    showWholeText(widget, Translator::getText(id));
}

} // namespace

// The form comes first because every later step uses its widgets. The save path must be set before
// showStoredValues, which copies it into its field, and the checked timed button matches the
// initial m_captureMode of false.
AutomaticScreenshot::AutomaticScreenshot(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_savePath = CommonFunction::getAppDataPath();
    m_btnASAutoType->setChecked(true);
    showStoredValues();
    updateWidgetsText();

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &AutomaticScreenshot::updateWidgetsText);
    // The dialog has no system frame to drag, so the title bar reports the movement and the dialog
    // moves itself.
    connect(m_asTitleWidget, &CustomMoveable::sglPositionChanged, this, &AutomaticScreenshot::onPositionChanged);
    connect(m_btnASClose, &QPushButton::clicked, this, &AutomaticScreenshot::onCancelChanged);
    connect(m_btnASCancel, &QPushButton::clicked, this, &AutomaticScreenshot::onCancelChanged);
    connect(m_btnASPath, &QPushButton::clicked, this, &AutomaticScreenshot::onSelectSavePath);
    connect(m_btnASConfirm, &QPushButton::clicked, this, &AutomaticScreenshot::onConfirmChanged);
}

AutomaticScreenshot::~AutomaticScreenshot() = default;

void AutomaticScreenshot::buildForm()
{
    // The style sheet below selects the dialog by this object name; the names of the child widgets
    // serve the same purpose, so a rename must be made in both places.
    setObjectName(QStringLiteral("AutomaticScreenshot"));
    setFixedSize(600, 414);
    initPanelPictures();
    setStyleSheet(framelessDialogStyle({"QDialog#AutomaticScreenshot", "asTitleWidget", "labelASTitle",
                                        "btnASClose", "btnASConfirm", "btnASCancel"})
                  + QLatin1String(kOwnStyle));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const TitleBar titleBar =
        addTitleBar(this, layout, {"asTitleWidget", "labelASTitle", "btnASClose", 10, true});
    m_asTitleWidget = titleBar.bar;
    m_labelASTitle = titleBar.title;
    m_btnASClose = titleBar.close;

    auto *body = new QVBoxLayout;
    body->setContentsMargins(40, 30, 20, 0);
    body->setSpacing(30);
    // Grid columns: 0 the mode button, 1 the label, 2 the field, 3 the unit, 4 the allowed range.
    // Rows 0 and 1 belong to the timed mode, rows 3 to 5 to the fixed-frame mode.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);

    m_btnASAutoType = namedWidget<QRadioButton>(this, "btnASAutoType");
    m_btnASAutoType->setFixedWidth(160);
    m_labelASSpaceTime = namedWidget<QLabel>(this, "labelASSpaceTime");
    m_labelASSpaceTime->setFixedWidth(140);
    m_editASSpaceTime = numberEdit(this, "editASSpaceTime");
    m_labelASUnitOne = namedWidget<QLabel>(this, "labelASUnitOne");
    grid->addWidget(m_btnASAutoType, 0, 0);
    grid->addWidget(m_labelASSpaceTime, 0, 1);
    grid->addWidget(m_editASSpaceTime, 0, 2);
    grid->addWidget(m_labelASUnitOne, 0, 3);
    // The range texts repeat kMinInterval to kMaxInterval and, in the next row, kMinCount to
    // kMaxCount as literals; a changed limit needs its text changed too.
    grid->addWidget(fixedLabel(this, "labelASUnitOneRange", "(3-1800s)"), 0, 4);

    m_labelASImageCount = namedWidget<QLabel>(this, "labelASImageCount");
    m_labelASImageCount->setFixedWidth(140);
    m_editASImageCount = numberEdit(this, "editASImageCount");
    m_labelASUnitTwo = namedWidget<QLabel>(this, "labelASUnitTwo");
    grid->addWidget(m_labelASImageCount, 1, 1);
    grid->addWidget(m_editASImageCount, 1, 2);
    grid->addWidget(m_labelASUnitTwo, 1, 3);
    grid->addWidget(fixedLabel(this, "labelASUnitTwoRange", "(1-10000)"), 1, 4);
    // Row 2 holds only this spacer, which sets the two modes apart.
    grid->addItem(new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);

    m_btnASFrameType = namedWidget<QRadioButton>(this, "btnASFrameType");
    m_btnASFrameType->setFixedWidth(160);
    m_labelASStartTime = namedWidget<QLabel>(this, "labelASStartTime");
    m_labelASStartTime->setFixedWidth(140);
    m_editASStartTime = timeEdit(this, "editASStartTime");
    grid->addWidget(m_btnASFrameType, 3, 0);
    grid->addWidget(m_labelASStartTime, 3, 1);
    grid->addWidget(m_editASStartTime, 3, 2);

    m_labelASStopTime = namedWidget<QLabel>(this, "labelASStopTime");
    m_labelASStopTime->setFixedWidth(140);
    m_editASStopTime = timeEdit(this, "editASStopTime");
    grid->addWidget(m_labelASStopTime, 4, 1);
    grid->addWidget(m_editASStopTime, 4, 2);

    m_labelASTimeSpace = namedWidget<QLabel>(this, "labelASTimeSpace");
    m_labelASTimeSpace->setFixedWidth(140);
    m_editASTimeSpace = numberEdit(this, "editASTimeSpace");
    m_labelASUnitThree = namedWidget<QLabel>(this, "labelASUnitThree");
    grid->addWidget(m_labelASTimeSpace, 5, 1);
    grid->addWidget(m_editASTimeSpace, 5, 2);
    grid->addWidget(m_labelASUnitThree, 5, 3);
    grid->addWidget(fixedLabel(this, "labelASUnitThreeRange", "(3-1800s)"), 5, 4);
    // The empty column 5 takes the spare width, so the others stay packed to the left.
    grid->setColumnStretch(5, 1);
    body->addLayout(grid);

    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(10);
    pathRow->setContentsMargins(0, 0, 20, 0);
    m_labelASPath = namedWidget<QLabel>(this, "labelASPath");
    m_editASPath = namedWidget<QLineEdit>(this, "editASPath");
    // The user cannot type a path; a new one comes from the folder picker in onSelectSavePath.
    m_editASPath->setReadOnly(true);
    m_editASPath->setFixedHeight(24);
    m_btnASPath = namedWidget<QPushButton>(this, "btnASPath");
    m_btnASPath->setFixedSize(70, 24);
    pathRow->addWidget(m_labelASPath);
    pathRow->addWidget(m_editASPath, 1);
    pathRow->addWidget(m_btnASPath);
    body->addLayout(pathRow);
    layout->addLayout(body);
    layout->addSpacing(40);

    auto *line = namedWidget<QFrame>(this, "lineASSpacer");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    layout->addWidget(line);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 20, 20, 20);
    buttons->addStretch();
    m_btnASConfirm = namedWidget<QPushButton>(this, "btnASConfirm");
    m_btnASConfirm->setMinimumSize(90, 30);
    m_btnASCancel = namedWidget<QPushButton>(this, "btnASCancel");
    m_btnASCancel->setMinimumSize(90, 30);
    buttons->addWidget(m_btnASConfirm);
    buttons->addWidget(m_btnASCancel);
    layout->addLayout(buttons);
    layout->addStretch();
}

// Overwrites whatever is typed in the fields. The mode buttons are not touched; onCancelChanged
// sets them itself.
void AutomaticScreenshot::showStoredValues()
{
    m_editASSpaceTime->setText(QString::number(m_spaceTime));
    m_editASImageCount->setText(QString::number(m_imageCount));
    m_editASTimeSpace->setText(QString::number(m_timeSpace));
    m_editASStartTime->setTime(m_startTime);
    m_editASStopTime->setTime(m_stopTime);
    m_editASPath->setText(m_savePath);
}

// Runs once from the constructor and again at each language change, so a new translated widget
// needs its line here.
void AutomaticScreenshot::updateWidgetsText()
{
    m_labelASTitle->setText(Translator::getText("VIDEO_ANALYSE_AUTO_SCREENSHOT"));
    // The modes keep their column of the fixed dialog: a second line where needed.
    showWrappedButtonText(m_btnASAutoType, Translator::getText("VIDEO_ANALYSE_AUTO_TYPE"), 160);
    setElided(m_labelASSpaceTime, "VIDEO_ANALYSE_SPACE_TIME");
    setElided(m_labelASImageCount, "VIDEO_ANALYSE_IMAGE_COUNT");
    m_labelASUnitOne->setText(Translator::getText("VIDEO_ANALYSE_UNIT_SECOND"));
    m_labelASUnitThree->setText(Translator::getText("VIDEO_ANALYSE_UNIT_SECOND"));
    m_labelASUnitTwo->setText(Translator::getText("VIDEO_ANALYSE_UNIT_SHEETS"));
    showWrappedButtonText(m_btnASFrameType, Translator::getText("VIDEO_ANALYSE_FRAME_TYPE"), 160);
    m_labelASStartTime->setText(Translator::getText("VIDEO_ANALYSE_START_TIME"));
    setElided(m_labelASStopTime, "VIDEO_ANALYSE_STOP_TIME");
    m_labelASTimeSpace->setText(Translator::getText("VIDEO_ANALYSE_TIME_SPACE"));
    m_labelASPath->setText(Translator::getText("VIDEO_ANALYSE_SCREENSHOT_PATH"));
    setElided(m_btnASPath, "VIDEO_ANALYSE_PATH_BROWSER");
    m_btnASConfirm->setText(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"));
    m_btnASCancel->setText(Translator::getText("PUBLIC_MODULE_APP_CANCEL"));
}

// The argument is a movement, not a target, hence the addition to the current position.
void AutomaticScreenshot::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

int AutomaticScreenshot::takeNumber(QLineEdit *edit, int stored, int low, int high)
{
    // Text too large for an int also reads as 0. Both lower limits in use are above 0, so such
    // input is refused like any number out of range.
    const int value = edit->text().toInt(); // no number reads as 0
    if (value >= low && value <= high)
        return value;
    // With 5 stored and limits 3 to 1800, an entry of 1801 puts 5 back in the field and returns 5,
    // leaving the caller's member as it was.
    edit->setText(QString::number(stored));
    return stored;
}

// The fields of both modes are checked and taken whichever mode is chosen, and one refused value
// does not hold back the others.
void AutomaticScreenshot::onConfirmChanged()
{
    m_captureMode = !m_btnASAutoType->isChecked();
    m_spaceTime = takeNumber(m_editASSpaceTime, m_spaceTime, kMinInterval, kMaxInterval);
    m_imageCount = takeNumber(m_editASImageCount, m_imageCount, kMinCount, kMaxCount);
    m_timeSpace = takeNumber(m_editASTimeSpace, m_timeSpace, kMinInterval, kMaxInterval);

    const QTime start = m_editASStartTime->time();
    const QTime stop = m_editASStopTime->time();
    // Uses the interval taken just above, so that step must come first. The span must hold at
    // least one interval: with 5 seconds, 00:00:10 to 00:00:12 is refused. A stop before the start
    // gives a negative span and is refused too, as there is no wrap past midnight.
    if (start.secsTo(stop) >= m_timeSpace) {
        m_startTime = start;
        m_stopTime = stop;
    } else {
        // Start and stop are accepted or put back as a pair.
        m_editASStartTime->setTime(m_startTime);
        m_editASStopTime->setTime(m_stopTime);
    }

    if (m_editASPath->text().isNull())
        m_editASPath->setText(m_savePath);
    else
        m_savePath = m_editASPath->text();

    // Emitted after all members are set, so a slot called directly reads the new values. It is
    // sent on every confirm, even when nothing changed.
    emit sglAutomaticScreenshotChanged();
    hide();
}

// Checking one button unchecks the other, since radio buttons with the same parent exclude each
// other.
void AutomaticScreenshot::onCancelChanged()
{
    (m_captureMode ? m_btnASFrameType : m_btnASAutoType)->setChecked(true);
    showStoredValues();
    hide();
}

void AutomaticScreenshot::onSelectSavePath()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, Translator::getText("PUBLIC_MODULE_APP_SAVE"), QString(),
                                          QFileDialog::ShowDirsOnly);
    // An empty result means the picker was cancelled; the present folder stays.
    if (folder.isEmpty())
        return;
    // Stored at once and not on confirm, so getSavePath returns the new folder as soon as the
    // picker closes.
    m_savePath = folder;
    m_editASPath->setText(folder);
}
