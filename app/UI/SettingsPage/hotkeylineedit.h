#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// Inner editor of a hotkey field: read-only until a left double click, then
// each key press becomes the field's text, read as on the US English layout
// (HotkeyRules). A refused combination brings back the last text; Backspace or
// Delete alone empty the field. Losing the focus ends the editing.
class DoubleClickLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DoubleClickLineEdit(QWidget *parent = nullptr);

    // Shows text as the field's key and binds the editor to a shortcut key.
    void setHotKey(const QString &text, const QString &hotKeyName);
    QString hotKeyName() const { return m_hotKeyName; }
    bool isEditing() const { return m_editing; }

signals:
    void sigDoubleClicked(QString &hotKeyName);
    void sigEditFinished(QString text);
    void sigLostFoucus();
    void sigErrorInput(QLineEdit *obj);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_editing = false;
    QString m_hotKeyName;
    QString m_lastText;
};

// One shortcut on the settings page: the editor and its conflict marker.
class HotKeyLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit HotKeyLineEdit(QWidget *parent = nullptr);
    ~HotKeyLineEdit() override;

    void setHotKey(const QString &text, const QString &hotKeyName);
    QString hotKeyText() const;
    QString hotKeyName() const;
    bool isWarningShown() const;
    void setWarningShown(bool shown);
    DoubleClickLineEdit *editor() const { return lineHotkey; }

signals:
    void sigLineEditDoubleClicked(HotKeyLineEdit *obj, QString hotKeyName);
    void sigEditFinished(HotKeyLineEdit *obj, QString text, QString hotKeyName);
    void sigLostFocus(HotKeyLineEdit *obj, QString hotKeyName);

protected:
    // Mouse moves over a field end here.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setupUi();

    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    DoubleClickLineEdit *lineHotkey = nullptr;
    QWidget *warnWidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbHkeyWarn = nullptr;
};
