#pragma once

#include "ReportDocument/reportsetups.h"

#include <QMargins>
#include <QObject>

#include <functional>

class QAbstractButton;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The title row and the content of an attribute panel: `widget_title` with
// `label_title` and the checkable `btnFold`, which folds `widget_content`.
struct AttributePanelFrame
{
    QLabel *labelTitle = nullptr;
    QPushButton *btnFold = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *contentLayout = nullptr;
};
AttributePanelFrame buildAttributePanelFrame(QWidget *panel, const QMargins &contentMargins);

// A row `name` in `parent`'s layout: a caption label of a fixed width, a
// stretch and the control.
QWidget *addAttributeRow(QWidget *parent, const char *name, QLabel *label, int labelWidth, QWidget *control);

// Caption elided on the right to the control's width less `reduce`, the
// full text as tool tip when asked.
void setElidedCaption(QLabel *label, const QString &text, bool tip = true, int reduce = 0);
void setElidedCaption(QAbstractButton *button, const QString &text, bool tip = true, int reduce = 0);

// The font rows of the text and table panels: family, size, bold, italic,
// underline and the three alignment buttons.
struct AttributeFontControls
{
    QFontComboBox *font = nullptr;
    QComboBox *fontSize = nullptr;
    QPushButton *bold = nullptr;
    QPushButton *italic = nullptr;
    QPushButton *underline = nullptr;
    QPushButton *left = nullptr;
    QPushButton *center = nullptr;
    QPushButton *right = nullptr;

    // Adds `widget_font` and `widget_font_2` to the layout of `parent`.
    void build(QWidget *parent);
    // Shows a font setup; a size outside the list keeps the list's entry.
    void load(const ReportFontSetup &setup);
};

// A widget pointer that becomes null when the widget is destroyed, then runs
// `gone`. Nothing is called on or cast from the old widget meanwhile (a
// widget's destroyed signal comes while it is half destroyed).
template <typename T>
class WatchedWidget
{
public:
    WatchedWidget() = default;
    WatchedWidget(const WatchedWidget &) = delete;
    WatchedWidget &operator=(const WatchedWidget &) = delete;
    ~WatchedWidget() { QObject::disconnect(m_connection); }

    void set(T *widget, QObject *owner, std::function<void()> gone = {})
    {
        QObject::disconnect(m_connection);
        m_widget = widget;
        if (widget)
            m_connection = QObject::connect(widget, &QObject::destroyed, owner, [this, gone] {
                QObject::disconnect(m_connection);
                m_widget = nullptr;
                if (gone)
                    gone();
            });
    }
    T *get() const { return m_widget; }
    operator T *() const { return m_widget; }
    T *operator->() const { return m_widget; }

private:
    T *m_widget = nullptr;
    QMetaObject::Connection m_connection;
};
