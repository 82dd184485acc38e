// Hotkey editing on the settings page: judging captured keys against the
// other shortcuts and the reserved combinations, clear, restore one, restore
// all, and the module switch. Only the fields and the hotkey index change here.
#include "UI/SettingsPage/settingpage.h"

#include "Database/hotkeyrules.h"
#include "Database/tableshortcutssetting.h"
#include "UI/SettingsPage/hotkeylineedit.h"

#include "ui_settingpage.h"

#include <QApplication>
#include <QPushButton>
#include <QtDebug>

void SettingPage::onChangeHkeyModule(int index)
{
    ui->hotkeyStackedWidget->setCurrentIndex(index);
    ui->cbModuleNameHkey->setToolTip(ui->cbModuleNameHkey->currentText());
}

void SettingPage::onGetCurrentHotKey(HotKeyLineEdit *obj, QString hotKeyName)
{
    if (obj) {
        m_currentHotKeyEdit = obj;
        m_currentHotKeyName = hotKeyName;
    }
    emit sglWidgetValueChanged();
}

void SettingPage::onJudgetTextValid(HotKeyLineEdit *obj, QString text, QString hotKeyName)
{
    // The field that sent the text is the one double-clicked last.
    HotKeyLineEdit *field = obj ? obj : m_currentHotKeyEdit;
    const HotkeyRules::Conflict conflict = HotkeyRules::checkConflict(hotKeyName, text, m_hotKeyTexts);
    if (conflict != HotkeyRules::Conflict::None) {
        if (field)
            field->setWarningShown(true);
        return;
    }
    if (field)
        field->setWarningShown(false);
    m_hotKeyTexts.insert(hotKeyName, text);
}

void SettingPage::onHotKeyLostFocus(HotKeyLineEdit *obj, QString hotKeyName)
{
    if (obj->isWarningShown()) {
        // Back to the last text that was valid.
        obj->setHotKey(m_hotKeyTexts[hotKeyName], hotKeyName);
        obj->setWarningShown(false);
    } else {
        m_hotKeyTexts.insert(hotKeyName, obj->hotKeyText());
    }
    // The clear and restore buttons act on the field that lost the focus to them.
    if (!qobject_cast<QPushButton *>(QApplication::focusWidget()))
        m_currentHotKeyEdit = nullptr;
}

void SettingPage::onClearCurrentHotkey()
{
    if (!m_currentHotKeyEdit)
        return;
    m_currentHotKeyEdit->setHotKey(QString(), m_currentHotKeyName);
    onJudgetTextValid(m_currentHotKeyEdit, QString(), m_currentHotKeyName);
    m_currentHotKeyEdit = nullptr;
    emit sglWidgetValueChanged();
}

void SettingPage::onRecoverCurrentHotkey()
{
    if (!m_currentHotKeyEdit)
        return;
    const QString factory = m_shortcutsSetting->getDefaultValue(m_currentHotKeyName).toString();
    // A factory key another shortcut holds now is not taken.
    if (HotkeyRules::checkConflict(m_currentHotKeyName, factory, m_hotKeyTexts)
        == HotkeyRules::Conflict::Duplicate) {
        m_currentHotKeyEdit->setHotKey(m_hotKeyTexts.value(m_currentHotKeyName), m_currentHotKeyName);
    } else {
        m_currentHotKeyEdit->setHotKey(factory, m_currentHotKeyName);
        m_hotKeyTexts.insert(m_currentHotKeyName, factory);
    }
    emit sglWidgetValueChanged();
}

void SettingPage::onHotKeyError(QLineEdit *)
{
    qDebug() << "error";
}

void SettingPage::onRecoverFactoryHotkey()
{
    // The fixed keys, then menu, picture tool bar, video tool bar and report edit bar.
    const QVector<HotKeyLineEdit *> fields = allHotkeyFields();
    for (HotKeyLineEdit *field : fields) {
        const QString name = field->hotKeyName();
        const QString factory = m_shortcutsSetting->getDefaultValue(name).toString();
        field->setHotKey(factory, name);
        m_hotKeyTexts.insert(name, factory);
    }
    for (HotKeyLineEdit *field : fields)
        field->setWarningShown(false);
    emit sglWidgetValueChanged();
}
