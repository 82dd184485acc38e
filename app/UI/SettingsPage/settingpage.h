#pragma once

#include "UI/SettingsPage/settingvalues.h"

#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class CustomLoadBox;
class CustomMessageBox;
class CustomTipsBox;
class CustomWarningBox;
class HotKeyLineEdit;
class QComboBox;
class QLineEdit;
class QThread;
class TableCommonSetting;
class TableReportSetting;
class TableShortcutsSetting;

namespace Ui {
class SettingPage;
}

// The settings dialog: every user setting and hotkey on three tabs. The
// controls change only the page; confirming writes the changed rows on the
// page's own worker thread in one transaction and announces each change
// through GlobalAttribute; the language goes to the configuration file. A
// failed save leaves the store and the announcements as they were and keeps
// the page open with a warning. Export, import and factory reset of the
// settings sit on the first tab.
class SettingPage : public QDialog
{
    Q_OBJECT

public:
    explicit SettingPage(QWidget *parent = nullptr);
    ~SettingPage() override;

    void initWidgets();
    void initConnections();
    // Puts every stored setting into its control and rebuilds the hotkey index.
    void loadSettings();
    // The save of one confirm; runs on the worker thread.
    void saveChangedSettings(const SettingValues &values);

    // The control values a confirm would save.
    SettingValues currentValues() const;
    // Reads the settings of an exported file into the controls, as the import
    // button does once a file is chosen.
    void importSettingsFile(const QString &path);
    // Writes the settings to path, as the export button does once a file is chosen.
    bool exportSettingsFile(const QString &path);
    // Waits until a running save has finished; returns at once when none runs.
    void waitForSave();
    // True while a save started by a confirm has not been finished.
    bool isSaving() const { return m_loadBox != nullptr; }
    // The hotkey index: shortcut key to key text.
    const QMap<QString, QString> &hotKeyTexts() const { return m_hotKeyTexts; }
    HotKeyLineEdit *currentHotKeyEdit() const { return m_currentHotKeyEdit; }
    CustomWarningBox *saveFailBox() const { return m_saveFailBox; }

signals:
    void sglDoHideSettingPage();
    void sglWidgetValueChanged();
    void sglConfirmFinished();

public slots:
    void updateWidgetsText();
    void onConfirmButtonEnable();
    void onConfirm();
    void onCancel();
    void onClose();
    void onChangeLanguage(int index);
    void onConfirmFinished();
    void onPositionChanged(QPoint delta);

    void onChangeHkeyModule(int index);
    void onGetCurrentHotKey(HotKeyLineEdit *obj, QString hotKeyName);
    void onClearCurrentHotkey();
    void onRecoverCurrentHotkey();
    void onHotKeyError(QLineEdit *obj);
    void onRecoverFactoryHotkey();
    void onJudgetTextValid(HotKeyLineEdit *obj, QString text, QString hotKeyName);
    void onHotKeyLostFocus(HotKeyLineEdit *obj, QString hotKeyName);

    void onImportSpecialSetting();
    void onExportSpecialSetting();
    void onRecoverFactorySetting();
    void onRecoverFactoryConfirm();
    void onRecoverFactoryCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateElidedTexts();
    void makeRoomForCaptions();
    void fillComboBoxes();
    void resolveControls();
    void connectChangeTracking();
    void connectHotkeyFields();
    // The control of key-table row i shows value (index, colour, check or hotkey).
    void setControlValue(int i, const QVariant &value);
    QVariant controlValue(int i) const;
    void setLanguageIndex(int index);
    void applyLanguage();
    void takeImportedHotkey(HotKeyLineEdit *field, const QString &name, const QString &text);
    QVector<HotKeyLineEdit *> allHotkeyFields() const;

    std::unique_ptr<Ui::SettingPage> ui;
    std::unique_ptr<TableCommonSetting> m_commonSetting;
    std::unique_ptr<TableReportSetting> m_reportSetting;
    std::unique_ptr<TableShortcutsSetting> m_shortcutsSetting;
    HotKeyLineEdit *m_currentHotKeyEdit = nullptr;
    QString m_currentHotKeyName;
    QMap<QString, QString> m_hotKeyTexts;
    CustomTipsBox *m_closeTipsBox = nullptr;
    CustomTipsBox *m_factoryResetBox = nullptr;
    CustomMessageBox *m_messageBox = nullptr;
    CustomWarningBox *m_saveFailBox = nullptr;
    CustomLoadBox *m_loadBox = nullptr;
    // The folders last chosen in the import and export dialogs; empty until then.
    QString m_importFolder;
    QString m_exportFolder;

    // The control of each key-table row, and of each fixed hotkey.
    QVector<QWidget *> m_controls;
    QVector<HotKeyLineEdit *> m_fixedFields;

    // The worker of the save in progress; joined before a new save, when the
    // save has finished, when the application quits and with the page.
    std::unique_ptr<QThread> m_saveThread;
    std::atomic<bool> m_saveSucceeded {true};
};
