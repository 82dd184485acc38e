/*
 * Drives the settings dialog from one key table: m_controls holds the widget of each row of
 * SettingKeys::all() at the same index, so i selects both a row's form and its control.
 * Construction resolves the controls, connects them and loads the stored values, and each show
 * event loads them again. A confirm copies the control values on the GUI thread and hands them to
 * a worker, which writes and announces the changes and then emits sglConfirmFinished. The queued
 * slot joins the worker, removes the busy box and, after a successful write, applies the language
 * and asks for the page to be hidden.
 */
#include "UI/SettingsPage/settingpage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/SettingsPage/hotkeylineedit.h"
#include "UI/SettingsPage/settingeditionrules.h"
#include "UI/SettingsPage/settingkeys.h"
#include "UI/SettingsPage/settingssave.h"

#include "ui_settingpage.h"

#include <QCoreApplication>
#include <QListView>
#include <QThread>

namespace {

// Index of Japanese among the five languages, and of Fahrenheit among the units.
constexpr int kFiveLanguagesJapanese = 3;
constexpr int kFahrenheit = 2;
constexpr int kCelsius = 0;

// The position in the returned list is the colour index that is stored, so the order of the
// buttons inside the container matters: with the third button checked, the value is 2.
// findChildren also searches nested widgets, so an unrelated push button put in the container
// would shift the indexes.
QList<QPushButton *> colourButtons(const QWidget *container)
{
    return container->findChildren<QPushButton *>();
}

// The names of the analysis objects' colours, in the order of objectColorTable and of
// the colour buttons.
const char *const kColourNames[] = {"PUBLIC_COLOUR_ORANGE", "PUBLIC_COLOUR_YELLOW", "PUBLIC_COLOUR_GREEN",
                                    "PUBLIC_COLOUR_CYAN",   "PUBLIC_COLOUR_BLUE",   "PUBLIC_COLOUR_VIOLET",
                                    "PUBLIC_COLOUR_BLACK",  "PUBLIC_COLOUR_WHITE"};

} // namespace

SettingPage::SettingPage(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::SettingPage>())
{
    // The report parameter maps travel to other threads' receivers.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    // Before the tree is built: changing a window's flags restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The order of these calls matters: initWidgets creates the message boxes and fills
    // m_controls, and initConnections uses both. Loading comes after connecting, so combo box
    // changes made by loading already enable the confirm button; showEvent disables it again.
    initWidgets();
    initConnections();
    loadSettings();
}

SettingPage::~SettingPage()
{
    // The worker runs a method of this object and writes m_saveSucceeded, so it has to end before
    // any member is destroyed.
    waitForSave();
    // A field losing the focus while the page goes reaches the page no more.
    for (HotKeyLineEdit *field : findChildren<HotKeyLineEdit *>())
        field->disconnect(this);
    // Still set when the page goes before onConfirmFinished has run. The box was constructed with
    // the main window, not with this page, so it is released here.
    if (m_loadBox) {
        m_loadBox->deleteLater();
        m_loadBox = nullptr;
    }
}

void SettingPage::initWidgets()
{
    if (!windowFlags().testFlag(Qt::FramelessWindowHint))
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    setCloseTip(ui->btnCloseSetting);
    // Object names count from 1 and the colour table from 0: n = 2 gives btnCurousColor3 and
    // btnFontColor3 the tip PUBLIC_COLOUR_GREEN.
    for (int n = 0; n < 8; ++n) {
        for (const char *row : {"btnCurousColor", "btnFontColor"}) {
            const QString name = QLatin1String(row) + QString::number(n + 1);
            setButtonTip(findChild<QPushButton *>(name), kColourNames[n]);
        }
    }
    // No folder chosen yet: the dialogs start in the user's documents folder.
    m_importFolder.clear();
    m_exportFolder.clear();

    ui->checkBDeactiveHkey->setChecked(false);
    ui->settingPageStackedWidget->setCurrentIndex(0);
    ui->cbModuleNameHkey->setCurrentIndex(0);
    ui->cbModuleNameHkey->setToolTip(ui->cbModuleNameHkey->currentText());
    ui->hotkeyStackedWidget->setCurrentIndex(0);
    ui->btnCustomSetting->setChecked(true);
    ui->checkBObjAtmosphericTrans->hide();
    ui->checkBObjOpticalTrans->hide();

    if (!m_commonSetting)
        m_commonSetting = std::make_unique<TableCommonSetting>();
    if (!m_reportSetting)
        m_reportSetting = std::make_unique<TableReportSetting>();
    if (!m_shortcutsSetting)
        m_shortcutsSetting = std::make_unique<TableShortcutsSetting>();

    // Has to come before loadSettings, because setControlValue checks an index against the number
    // of items; in a box without items, each stored index would be replaced by the default.
    fillComboBoxes();
    const SettingEditionRules rules = settingEditionRules(ConfigInfo::getVersionType());
    ui->lbHkeyVideoAnalyze->setVisible(rules.videoHotkeys);
    ui->lineHkeyVideoAnalyze->setVisible(rules.videoHotkeys);
    ui->reportAutoLoadInfoWidget->setVisible(rules.reportAutoLoad);

    m_closeTipsBox = new CustomTipsBox(this);
    m_factoryResetBox = new CustomTipsBox(this);
    m_messageBox = new CustomMessageBox(this);
    m_saveFailBox = new CustomWarningBox(this);
    ui->lbPaletteSaveShow->show();
    ui->cbPaletteSaveShow->show();
    resolveControls();
}

// Looks up each control by object name and appends it in table order, which gives m_controls.at(i)
// and SettingKeys::all().at(i) their common index. Both lists are cleared first, so a repeated
// call does not shift that pairing.
void SettingPage::resolveControls()
{
    m_controls.clear();
    for (const SettingKey &key : SettingKeys::all()) {
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(key.control));
        // Catches a name in the key table that no widget of the form carries; renaming a widget in
        // the form means changing its table row as well.
        Q_ASSERT(control);
        m_controls.append(control);
    }
    m_fixedFields.clear();
    for (const FixedHotkey &key : SettingKeys::fixedHotkeys())
        m_fixedFields.append(findChild<HotKeyLineEdit *>(QString::fromLatin1(key.control)));
}

// Lists the fixed shortcuts first, then the changeable ones in row order: 5 fixed fields and rows
// 45 to 73 make 34. The cast relies on each Hotkey row naming a HotKeyLineEdit.
QVector<HotKeyLineEdit *> SettingPage::allHotkeyFields() const
{
    QVector<HotKeyLineEdit *> fields = m_fixedFields;
    const QVector<SettingKey> &keys = SettingKeys::all();
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i).form == SettingForm::Hotkey)
            fields.append(static_cast<HotKeyLineEdit *>(m_controls.at(i)));
    }
    return fields;
}

// Meant to run once, after initWidgets: a second run would connect each signal again and its slots
// would be called twice.
void SettingPage::initConnections()
{
    connect(ui->settingHeadWidget, &CustomMoveable::sglPositionChanged, this,
            &SettingPage::onPositionChanged);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &SettingPage::updateWidgetsText);
    // The common path for edits: the controls emit sglWidgetValueChanged, and this connection
    // turns it into an enabled confirm button, which onClose later reads as a sign of unsaved
    // changes.
    connect(this, &SettingPage::sglWidgetValueChanged, this, &SettingPage::onConfirmButtonEnable);
    connect(ui->btnCloseSetting, &QPushButton::clicked, this, &SettingPage::onClose);
    connect(ui->btnCustomSetting, &QPushButton::clicked, this,
            [this]() { ui->settingPageStackedWidget->setCurrentIndex(0); });
    connect(ui->btnReportSetting, &QPushButton::clicked, this,
            [this]() { ui->settingPageStackedWidget->setCurrentIndex(1); });
    connect(ui->btnHotkeySetting, &QPushButton::clicked, this,
            [this]() { ui->settingPageStackedWidget->setCurrentIndex(2); });
    connect(ui->btnConfirmSetting, &QPushButton::clicked, this, &SettingPage::onConfirm);
    connect(ui->btnCancelSetting, &QPushButton::clicked, this, &SettingPage::onCancel);
    connect(ui->cbLanguageSetting, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingPage::onChangeLanguage);
    connectChangeTracking();
    connect(ui->btnImportSpecialSetting, &QPushButton::clicked, this, &SettingPage::onImportSpecialSetting);
    connect(ui->btnExportSpecialSetting, &QPushButton::clicked, this, &SettingPage::onExportSpecialSetting);
    connect(ui->btnRecoverFactorySetting, &QPushButton::clicked, this, &SettingPage::onRecoverFactorySetting);
    connect(ui->cbModuleNameHkey, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingPage::onChangeHkeyModule);
    connectHotkeyFields();
    connect(ui->btnClearHkey, &QPushButton::clicked, this, &SettingPage::onClearCurrentHotkey);
    connect(ui->btnRecoverHkey, &QPushButton::clicked, this, &SettingPage::onRecoverCurrentHotkey);
    connect(ui->btnRecoverDefaultHkey, &QPushButton::clicked, this, &SettingPage::onRecoverFactoryHotkey);
    connect(ui->checkBDeactiveHkey, &QCheckBox::clicked, this, &SettingPage::sglWidgetValueChanged);
    connect(m_closeTipsBox, &CustomTipsBox::sglSelectConfirm, this, &SettingPage::onConfirm);
    connect(m_closeTipsBox, &CustomTipsBox::sglSelectCancel, this, &SettingPage::onCancel);
    connect(m_factoryResetBox, &CustomTipsBox::sglSelectConfirm, this, &SettingPage::onRecoverFactoryConfirm);
    connect(m_factoryResetBox, &CustomTipsBox::sglSelectCancel, this, &SettingPage::onRecoverFactoryCancel);
    // Emitted on the worker thread: the call is queued to this thread.
    connect(this, &SettingPage::sglConfirmFinished, this, &SettingPage::onConfirmFinished);
    // The worker never outlives the event loop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SettingPage::waitForSave);
}

// A combo box's change (also one made by the program) and a click on a check
// box or colour button enable the confirm button.
void SettingPage::connectChangeTracking()
{
    const QVector<SettingKey> &keys = SettingKeys::all();
    for (int i = 0; i < keys.size(); ++i) {
        QWidget *control = m_controls.at(i);
        switch (keys.at(i).form) {
        case SettingForm::Index: {
            auto *combo = static_cast<QComboBox *>(control);
            connect(combo, &QComboBox::currentTextChanged, this, [this, combo]() {
                emit sglWidgetValueChanged();
                combo->setToolTip(combo->currentText());
            });
            break;
        }
        // The clicked signal comes from the user and not from setChecked, so loading values into
        // colour buttons and check boxes does not count as an edit.
        case SettingForm::ColourIndex:
            for (QPushButton *button : colourButtons(control))
                connect(button, &QPushButton::clicked, this, &SettingPage::sglWidgetValueChanged);
            break;
        case SettingForm::Check:
        case SettingForm::CheckText:
            connect(static_cast<QCheckBox *>(control), &QCheckBox::clicked, this,
                    &SettingPage::sglWidgetValueChanged);
            break;
        // Connected in connectHotkeyFields instead, together with the fixed fields, which have no
        // row in the key table.
        case SettingForm::Hotkey:
            break;
        }
    }
}

void SettingPage::connectHotkeyFields()
{
    const QVector<HotKeyLineEdit *> fields = allHotkeyFields();
    for (HotKeyLineEdit *field : fields)
        connect(field, &HotKeyLineEdit::sigLineEditDoubleClicked, this, &SettingPage::onGetCurrentHotKey);
    for (HotKeyLineEdit *field : fields)
        connect(field, &HotKeyLineEdit::sigEditFinished, this, &SettingPage::onJudgetTextValid);
    for (HotKeyLineEdit *field : fields)
        connect(field, &HotKeyLineEdit::sigLostFocus, this, &SettingPage::onHotKeyLostFocus);
}

void SettingPage::setLanguageIndex(int index)
{
    ui->cbLanguageSetting->setCurrentIndex(index);
    // currentIndexChanged is not emitted when the index is already the current one, so the tool
    // tip is set here too.
    ui->cbLanguageSetting->setToolTip(ui->cbLanguageSetting->currentText());
}

// Shows a stored value in the control of row i and is the counterpart of controlValue. An invalid
// value converts to 0 or an empty text, so a missing row shows index 0, the first colour, a
// cleared check box or an empty hotkey.
void SettingPage::setControlValue(int i, const QVariant &value)
{
    const SettingKey &key = SettingKeys::all().at(i);
    QWidget *control = m_controls.at(i);
    switch (key.form) {
    case SettingForm::Index: {
        auto *combo = static_cast<QComboBox *>(control);
        int index = value.toInt();
        // A number no item stands for would leave the box empty.
        if (index < 0 || index >= combo->count())
            index = SettingKeys::defaultValue(key).toInt();
        combo->setCurrentIndex(index);
        combo->setToolTip(combo->currentText());
        break;
    }
    case SettingForm::ColourIndex: {
        const QList<QPushButton *> buttons = colourButtons(control);
        const int index = value.toInt();
        // An index without a button falls back to the first one. With eight buttons, a stored 8,
        // which controlValue gives when none is checked, fails 8 < 8 and selects button 0.
        if (!buttons.isEmpty())
            buttons.at(index >= 0 && index < buttons.size() ? index : 0)->setChecked(true);
        break;
    }
    case SettingForm::Check:
    case SettingForm::CheckText:
        static_cast<QCheckBox *>(control)->setChecked(value.toInt() != 0);
        break;
    case SettingForm::Hotkey:
        static_cast<HotKeyLineEdit *>(control)->setHotKey(value.toString(), QString::fromLatin1(key.key));
        break;
    }
}

// Returns an int, a bool or a text depending on the row's form, the types
// SettingKeys::writtenValue and equalsStored take as a control value.
QVariant SettingPage::controlValue(int i) const
{
    QWidget *control = m_controls.at(i);
    switch (SettingKeys::all().at(i).form) {
    case SettingForm::Index:
        return static_cast<QComboBox *>(control)->currentIndex();
    case SettingForm::ColourIndex: {
        const QList<QPushButton *> buttons = colourButtons(control);
        for (int b = 0; b < buttons.size(); ++b) {
            if (buttons.at(b)->isChecked())
                return b;
        }
        // No button is checked: the result is one past the last index, so 8 for eight buttons.
        return buttons.size();
    }
    case SettingForm::Check:
    case SettingForm::CheckText:
        return static_cast<QCheckBox *>(control)->isChecked();
    case SettingForm::Hotkey:
        return static_cast<HotKeyLineEdit *>(control)->hotKeyText();
    }
    return QVariant();
}

// Takes a snapshot in key-table order, so position i in the result belongs to row i. It reads
// widgets and therefore has to run on the GUI thread. The box that deactivates the hotkeys travels
// in a field of its own.
SettingValues SettingPage::currentValues() const
{
    SettingValues values;
    for (int i = 0; i < m_controls.size(); ++i)
        values.values.append(controlValue(i));
    values.hotkeysDeactivated = ui->checkBDeactiveHkey->isChecked();
    return values;
}

void SettingPage::loadSettings()
{
    // Set before the rows, because a changed language index runs onChangeLanguage, which may move
    // the temperature unit; the values put in by the loop below then come last.
    setLanguageIndex(CommonFunction::getLanguageIndex(ConfigInfo::instance()->getLanguage()));
    const SettingEditionRules rules = settingEditionRules(ConfigInfo::getVersionType());
    const QVector<SettingKey> &keys = SettingKeys::all();
    for (int i = 0; i < keys.size(); ++i) {
        // Where the edition has no device type box, its stored value is skipped and the box stays
        // hidden and unchecked.
        if (m_controls.at(i) == ui->checkBPicDevType && !rules.deviceTypeBox) {
            ui->checkBPicDevType->setChecked(false);
            ui->checkBPicDevType->hide();
            continue;
        }
        setControlValue(i, SettingKeys::storedValue(keys.at(i)));
    }
    ui->cbModuleNameHkey->setToolTip(ui->cbModuleNameHkey->currentText());
    const QVector<FixedHotkey> &fixed = SettingKeys::fixedHotkeys();
    for (int i = 0; i < fixed.size(); ++i) {
        const QString name = QString::fromLatin1(fixed.at(i).key);
        m_fixedFields.at(i)->setHotKey(m_shortcutsSetting->getSettingValue(name).toString(), name);
    }
    // Rebuilt from the table on each load, so entries from an earlier showing of the page do not
    // linger.
    m_hotKeyTexts.clear();
    for (const ShortcutSettingData &row : m_shortcutsSetting->getAllSettings())
        m_hotKeyTexts.insert(row.setting_name, row.setting_value.toString());
}

void SettingPage::showEvent(QShowEvent *event)
{
    // Loading comes before the button is disabled: a combo box that changes during the load emits
    // sglWidgetValueChanged and would otherwise leave the confirm button enabled with nothing
    // edited. Reloading also drops edits left in the controls by a cancel.
    loadSettings();
    ui->btnConfirmSetting->setEnabled(false);
    QDialog::showEvent(event);
}

void SettingPage::onConfirmButtonEnable()
{
    ui->btnConfirmSetting->setEnabled(true);
}

void SettingPage::onConfirm()
{
    // One save at a time; the busy box covers the page meanwhile.
    if (m_saveThread)
        return;
    // From here until onConfirmFinished clears the pointer, isSaving returns true.
    m_loadBox = new CustomLoadBox(GlobalAttribute::instance()->getMainWindow());
    m_loadBox->startLoading();
    // Copied before the thread starts and captured by value, since widgets may not be read from
    // the worker.
    const SettingValues values = currentValues();
    m_saveThread.reset(QThread::create([this, values]() { saveChangedSettings(values); }));
    m_saveThread->start();
}

// Runs on the worker, so it works on the passed copy and touches no widget. Changes are announced
// after a successful write, so receivers do not hear of values that were not stored.
void SettingPage::saveChangedSettings(const SettingValues &values)
{
    const QVector<SettingChange> changes = SettingsSave::changedRows(values, ConfigInfo::getVersionType());
    const bool written = SettingsSave::writeChanges(changes);
    if (written)
        SettingsSave::announceChanges(changes, values.hotkeysDeactivated);
    // Set before the signal, because onConfirmFinished reads it to choose between closing the page
    // and showing the warning.
    m_saveSucceeded = written;
    emit sglConfirmFinished();
}

// Blocks the caller until the worker has ended, then deletes the thread object; a QThread must not
// be destroyed while it runs. The reset also lets onConfirm start the next save. A later call
// finds no thread and returns, as when quitting has joined the worker before the queued finish
// arrives.
void SettingPage::waitForSave()
{
    if (!m_saveThread)
        return;
    m_saveThread->wait();
    m_saveThread.reset();
}

// Handles the language apart from the key table, since it is kept in the configuration. An
// unchanged index does nothing, and an index without a table entry yields an empty name and leaves
// the language as it is.
void SettingPage::applyLanguage()
{
    const int index = ui->cbLanguageSetting->currentIndex();
    if (index == CommonFunction::getLanguageIndex(ConfigInfo::instance()->getLanguage()))
        return;
    const bool five = settingEditionRules(ConfigInfo::getVersionType()).fiveLanguages;
    const QString name = (five ? languageTableEdition8 : languageTable).value(index);
    if (name.isEmpty())
        return;
    ConfigInfo::instance()->setLanguage(name);
    Translator::instance()->changeLanguage(name);
}

void SettingPage::onConfirmFinished()
{
    // The signal is emitted from inside the worker, which may still be returning from its
    // function, so it is joined before anything else.
    waitForSave();
    if (m_loadBox) {
        m_loadBox->hide();
        m_loadBox->deleteLater();
        m_loadBox = nullptr;
    }
    if (!m_saveSucceeded) {
        // Nothing was stored or announced; the changes stay on the page.
        m_saveFailBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_saveFailBox->setText(QStringLiteral("SETTING_PAGE_TIPS_SAVE_FAIL"));
        if (m_saveFailBox->isHidden())
            m_saveFailBox->open();
        // Returning here also skips applyLanguage, so a failed save leaves the language unchanged
        // too. The confirm button stays enabled for another try.
        return;
    }
    applyLanguage();
    m_currentHotKeyEdit = nullptr;
    emit sglDoHideSettingPage();
}

// Leaves the edited controls as they are; the next showEvent replaces their contents with the
// stored values.
void SettingPage::onCancel()
{
    m_currentHotKeyEdit = nullptr;
    emit sglDoHideSettingPage();
}

void SettingPage::onClose()
{
    // A disabled confirm button means nothing was edited since the page was shown, so it is hidden
    // without asking. Otherwise the box decides: its confirm runs onConfirm, its cancel runs
    // onCancel and gives up the edits.
    if (!ui->btnConfirmSetting->isEnabled()) {
        m_currentHotKeyEdit = nullptr;
        emit sglDoHideSettingPage();
        return;
    }
    m_closeTipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_closeTipsBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_SAVING"));
    m_closeTipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_closeTipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    m_closeTipsBox->exec();
}

// In the five-language edition, Japanese removes Fahrenheit from the unit list. With index 3 and
// unit 2 selected, the unit first moves to 0 and row 2 is then hidden; any other language shows
// the row again. The move is needed because hiding a row in the view does not change the box's
// current index.
void SettingPage::onChangeLanguage(int index)
{
    if (settingEditionRules(ConfigInfo::getVersionType()).fiveLanguages) {
        const bool japanese = index == kFiveLanguagesJapanese;
        if (japanese && ui->cbTempUnitSetting->currentIndex() == kFahrenheit)
            ui->cbTempUnitSetting->setCurrentIndex(kCelsius);
        if (auto *view = qobject_cast<QListView *>(ui->cbTempUnitSetting->view()))
            view->setRowHidden(kFahrenheit, japanese);
    }
    emit sglWidgetValueChanged();
    ui->cbLanguageSetting->setToolTip(ui->cbLanguageSetting->currentText());
}

void SettingPage::onPositionChanged(QPoint delta)
{
    // The delta is relative to the present position: a page at (100, 50) moved by (5, -3) goes to
    // (105, 47).
    move(pos() + delta);
}
