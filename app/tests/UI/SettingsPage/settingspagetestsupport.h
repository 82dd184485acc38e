// What the tests of the settings page share: the documented key table of the
// settings (key, table, control, default, signal) as the truth the page is
// checked against, a log of every signal a sender emits, and a fixture with a
// fresh settings store and one settings page.
#pragma once

#include "storefixture.h"
#include "uitestsupport.h"

#include "UI/SettingsPage/settingpage.h"

#include <QMetaMethod>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <memory>

// One documented settings key.
struct DocumentedKey
{
    int row;
    const char *table; // "CommonSetting", "ReportSetting" or "ShortcutsSetting"
    const char *key;
    const char *control; // object name; colour rows name the buttons' container
    char form; // 'i' index, 'c' colour index, 'b' check, 't' check as text, 'h' hotkey
    QVariant factory; // the default in the store
    const char *signal; // GlobalAttribute signal; null for the report contents (a map)
};

const QVector<DocumentedKey> &documentedKeys();
// The five fixed shortcuts: key, field, factory key.
struct DocumentedFixedKey
{
    const char *key;
    const char *control;
    const char *factory;
};
const QVector<DocumentedFixedKey> &documentedFixedKeys();

// Every signal of a sender whose name starts with prefix, in emission order,
// with its arguments and the thread it was emitted on.
class SignalLog : public QObject
{
public:
    struct Entry
    {
        QString name;
        QVariantList args;
        QThread *thread;
    };

    explicit SignalLog(QObject *sender, const QByteArray &prefix = "sgl");
    int qt_metacall(QMetaObject::Call call, int id, void **args) override;

    QVector<Entry> entries() const;
    QStringList names() const;
    void clear();

private:
    QVector<QMetaMethod> m_signals;
    mutable QMutex m_mutex;
    QVector<Entry> m_entries;
};

// Counts the rows written to the three settings tables of a database file by
// any connection, through triggers of its own.
class WriteCounter
{
public:
    explicit WriteCounter(const QString &databaseFile);
    int count() const;

private:
    QString m_file;
};

// A fresh settings store and one settings page, English texts.
class SettingPageTest : public StoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename T = QWidget> T *w(const char *name) const
    {
        T *widget = child<T>(page.get(), name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Shows the page as the core window does and waits until it is there.
    void showPage();
    // Shows the tab of a check box or button and clicks it as a user would.
    void clickOn(const char *name);
    // Clicks confirm and waits until the save has finished.
    void confirm();
    // The value a control shows, in the documented form.
    QVariant shown(const DocumentedKey &key) const;
    QVariant storedValue(const DocumentedKey &key) const;
    // The value as read from the file itself.
    QVariant fileValue(const DocumentedKey &key) const;

    std::unique_ptr<SettingPage> page;
};
