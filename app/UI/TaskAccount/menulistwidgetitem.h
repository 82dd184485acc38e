#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One entry of the pop-up menus of the task and ledger page: an icon and a
// text in a row. The kind (0 to 11) chooses the icon, which has an enabled and
// a disabled look; the caller sets the translated text.
class MenuListWidgetItem : public QWidget
{
    Q_OBJECT

public:
    explicit MenuListWidgetItem(QWidget *parent = nullptr);
    ~MenuListWidgetItem() override;

    // Stores the kind and shows its enabled icon.
    void setType(const int &type);
    int getType() const { return type; }
    // Text and tool tip of the entry.
    void setText(const QString &text);
    // Enabled or disabled icon and text; the widget itself stays enabled.
    void setItemEnabled(const bool &enabled);

    // The picture of a kind in one look; empty for a kind outside 0 to 11.
    static QString iconPath(int type, bool enabled);

private:
    void updateIcon(const bool &enabled);

    int type = 0;
    QLabel *imageMenuItem = nullptr;
    QLabel *labelMenuItem = nullptr;
};
