// Export, import and factory reset of the settings. The import and the reset
// change only the controls; the store is written when the page is confirmed.
#include "UI/SettingsPage/settingpage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Database/databaseconnection.h"
#include "Database/hotkeyrules.h"
#include "Database/settingsimport.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/SettingsPage/hotkeylineedit.h"
#include "UI/SettingsPage/settingkeys.h"

#include "ui_settingpage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>

namespace {

const QString kFileFilter = QStringLiteral("DB File(*.db)");

// setting_name to value; a later row of the same name wins.
template <typename Row> QMap<QString, QVariant> valuesByName(const QList<Row> &rows)
{
    QMap<QString, QVariant> values;
    for (const Row &row : rows)
        values.insert(row.setting_name, row.setting_value);
    return values;
}

} // namespace

void SettingPage::onExportSpecialSetting()
{
    // Titled with the button that opened it: the dialog saves, it opens nothing.
    const QString path = QFileDialog::getSaveFileName(this, Translator::getText("SETTING_PAGE_CUSTOM_EXPORT_FILE"),
                                                      StartFolder::choose(StartFolder::Documents, m_exportFolder),
                                                      kFileFilter);
    if (path.isEmpty())
        return;
    if (exportSettingsFile(path)) {
        m_messageBox->setText(QStringLiteral("SETTING_PAGE_TIPS_EXPORT_SUCCESS"));
        m_messageBox->showMessage();
        return;
    }
    // A failed export is never silent: the user learns where it was meant to go.
    m_saveFailBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    m_saveFailBox->setTextArg(QStringLiteral("SETTING_PAGE_TIPS_EXPORT_FAIL"), QDir::toNativeSeparators(path));
    if (m_saveFailBox->isHidden())
        m_saveFailBox->open();
}

bool SettingPage::exportSettingsFile(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!CommonFunction::createDirectory(folder))
        return false;
    m_exportFolder = folder;
    return DatabaseConnection::exportDatabaseFile(path);
}

void SettingPage::onImportSpecialSetting()
{
    const QString path = QFileDialog::getOpenFileName(this, Translator::getText("PUBLIC_MODULE_APP_OPEN"),
                                                      StartFolder::choose(StartFolder::Documents, m_importFolder),
                                                      kFileFilter);
    if (path.isEmpty())
        return;
    importSettingsFile(path);
}

void SettingPage::importSettingsFile(const QString &path)
{
    m_importFolder = QFileInfo(path).absolutePath();
    ImportedSettings settings;
    QList<ShortcutSettingData> shortcuts;
    // Nothing changes unless all three tables could be read.
    if (SettingsImport::readSettingsFile(path, &settings)
        && SettingsImport::readShortcutSettings(path, &shortcuts)) {
        const QMap<QString, QVariant> common = valuesByName(settings.commonSettings);
        const QMap<QString, QVariant> report = valuesByName(settings.reportSettings);
        const QMap<QString, QVariant> hotkeys = valuesByName(shortcuts);
        const QVector<SettingKey> &keys = SettingKeys::all();
        for (int i = 0; i < keys.size(); ++i) {
            const SettingKey &key = keys.at(i);
            if (!key.imported)
                continue;
            const QString name = QString::fromLatin1(key.key);
            switch (key.table) {
            case SettingTable::Common:
                setControlValue(i, common.value(name));
                break;
            case SettingTable::Report:
                setControlValue(i, report.value(name));
                break;
            case SettingTable::Shortcuts:
                takeImportedHotkey(static_cast<HotKeyLineEdit *>(m_controls.at(i)), name,
                                   hotkeys.value(name).toString());
                break;
            }
        }
    }
    emit sglWidgetValueChanged();
}

// An imported key is judged like a captured one, in import order: a key the
// field could not capture (other than the shortcut's own factory key), a
// reserved key or one another shortcut holds is not taken.
void SettingPage::takeImportedHotkey(HotKeyLineEdit *field, const QString &name, const QString &text)
{
    if (!text.isEmpty()) {
        const bool refused =
            HotkeyRules::isRefused(text) && text != m_shortcutsSetting->getDefaultValue(name).toString();
        if (refused || HotkeyRules::checkConflict(name, text, m_hotKeyTexts) != HotkeyRules::Conflict::None)
            return;
    }
    field->setHotKey(text, name);
    m_hotKeyTexts.insert(name, text);
}

void SettingPage::onRecoverFactorySetting()
{
    m_factoryResetBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_factoryResetBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY"));
    m_factoryResetBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_factoryResetBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    m_factoryResetBox->exec();
}

void SettingPage::onRecoverFactoryConfirm()
{
    // Undoes an unconfirmed language choice; the language itself stays.
    setLanguageIndex(CommonFunction::getLanguageIndex(ConfigInfo::instance()->getLanguage()));
    const QVector<SettingKey> &keys = SettingKeys::all();
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i).form != SettingForm::Hotkey)
            setControlValue(i, SettingKeys::defaultValue(keys.at(i)));
    }
    onRecoverFactoryHotkey();
    m_messageBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS"));
    m_messageBox->showMessage();
}

void SettingPage::onRecoverFactoryCancel()
{
}
