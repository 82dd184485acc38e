/*
 * Builds one menu entry as a row of fixed height with an icon and a text. The stored kind is an
 * index into the table of picture names; setType and setItemEnabled both go through updateIcon,
 * which gets the picture from iconPath. The constructor calls initTaskAccountPictures before an
 * icon is loaded.
 */
#include "UI/TaskAccount/menulistwidgetitem.h"

#include "UI/TaskAccount/taskaccountpictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

// Picture base names by kind; the enabled look ends "_n.png", the disabled one "_d.png".
const char *const kIconNames[] = {
    "Add_ledger_list_pop1_Add_after",   "Add_ledger_list_pop1_Child_node",
    "Add_ledge_listr_pop1_Move_Up",     "Add_ledge_listr_pop1_Move_down",
    "Add_ledge_listr_pop1_delete",      "Add_ledge_listr_pop1_rename",
    "Add_ledge_form_pop2_Right_Insert", "Add_ledge_form_pop2_Left_Insert",
    "Add_ledge_form_pop2_Delete_Column", "Add_ledge_form_pop2_Insert_Up",
    "Add_ledge_form_pop2_Insert_down",  "Add_ledge_form_pop2_Delete_Row",
};
// Counted from the table, so the range that iconPath accepts follows when names are added at the
// end.
constexpr int kKindCount = int(sizeof(kIconNames) / sizeof(kIconNames[0]));

} // namespace

MenuListWidgetItem::MenuListWidgetItem(QWidget *parent) : QWidget(parent)
{
    initTaskAccountPictures();
    setObjectName(QStringLiteral("MenuListWidgetItem"));
    setWindowTitle(QStringLiteral("Form"));
    resize(116, 28);
    setMinimumSize(116, 28);
    setMaximumSize(126, 28);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(8, 0, 13, 0);
    imageMenuItem = new QLabel(this);
    imageMenuItem->setObjectName(QStringLiteral("imageMenuItem"));
    imageMenuItem->setFixedSize(24, 24);
    layout->addWidget(imageMenuItem);
    labelMenuItem = new QLabel(this);
    labelMenuItem->setObjectName(QStringLiteral("labelMenuItem"));
    // The widths add up to the limits of the row: 8 + 24 + 10 + 61 + 13 = 116 and 8 + 24 + 10 + 71
    // + 13 = 126. Change them together.
    labelMenuItem->setMinimumWidth(61);
    labelMenuItem->setMaximumWidth(71);
    layout->addWidget(labelMenuItem);
}

MenuListWidgetItem::~MenuListWidgetItem() = default;

// Kind 0 disabled gives ":/image/task/Add_ledger_list_pop1_Add_after_d.png"; -1 and 12 lie outside
// the table and give an empty string.
QString MenuListWidgetItem::iconPath(int type, bool enabled)
{
    if (type < 0 || type >= kKindCount)
        return QString();
    return QStringLiteral(":/image/task/%1%2")
        .arg(QLatin1String(kIconNames[type]), enabled ? QLatin1String("_n.png") : QLatin1String("_d.png"));
}

void MenuListWidgetItem::setType(const int &newType)
{
    type = newType;
    updateIcon(true);
}

void MenuListWidgetItem::setText(const QString &text)
{
    labelMenuItem->setText(text);
    labelMenuItem->setToolTip(text);
}

// Call it after setType: the icon depends on the stored kind, and setType goes back to the enabled
// icon without touching the label.
void MenuListWidgetItem::setItemEnabled(const bool &enabled)
{
    updateIcon(enabled);
    labelMenuItem->setEnabled(enabled);
}

void MenuListWidgetItem::updateIcon(const bool &enabled)
{
    const QString path = iconPath(type, enabled);
    if (path.isEmpty())
        return; // an unknown kind keeps the icon it showed
    imageMenuItem->setPixmap(QPixmap(path));
}
