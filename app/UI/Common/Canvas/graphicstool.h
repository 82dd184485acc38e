#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "Database/tableshortcutssetting.h"

class QFrame;
class QLabel;
class QPushButton;

// The vertical drawing tool bar beside the canvas. Each button stands for one
// tool id (1 to 19); a click reports the id and shows a drawing tool checked.
// The buttons take their pictures from the application style sheet by name.
class GraphicsTool : public QWidget
{
    Q_OBJECT

public:
    explicit GraphicsTool(QWidget *parent = nullptr);

    void uncheckAllTools();
    void resetTool();
    void setToolEnabled(bool enabled);
    void setImageToolsEnabled(bool enabled);
    void setToolsDisabled(bool disabled);
    void hideImageOnlyTools(bool hide);
    void applyShortcuts(bool enable);

signals:
    void sglClickHideButton();
    void sglGraphicsToolChanged(int type);

public slots:
    void updateToolTips();
    void onUpdateShortcutPicChooseCurous(QString shortcut);
    void onUpdateShortcutPicPaintPoint(QString shortcut);
    void onUpdateShortcutPicPaintLine(QString shortcut);
    void onUpdateShortcutPicPaintDiffT(QString shortcut);
    void onUpdateShortcutPicPaintRect(QString shortcut);
    void onUpdateShortcutPicPaintRound(QString shortcut);
    void onUpdateShortcutPicPaintPolygon(QString shortcut);
    void onUpdateShortcutPicStrokeTool(QString shortcut);
    void onUpdateShortcutPicMark(QString shortcut);
    void onUpdateShortcutCustomDelete(QString shortcut);
    void onUpdateShortcutPicRecoverSize(QString shortcut);
    void onUpdateShortcutEnable(bool enable);

private:
    struct ToolButton
    {
        int tool;
        QPushButton *button;
        const char *tipId;
        const char *shortcutKey; // null: no hotkey
    };

    void buildForm();
    QPushButton *makeButton(const char *name, bool checkable);
    QLabel *makeDivider(const char *name);
    void onToolClicked(int tool);
    const ToolButton *entry(int tool) const;
    void applyHotkey(int tool, const QString &shortcut);
    static QString toolTipText(const char *tipId, const QString &shortcut);

    TableShortcutsSetting m_shortcuts;
    QList<ToolButton> m_tools;
    QPushButton *m_btnLeftHide = nullptr;
    QWidget *m_toolItemWidget = nullptr;
    QLabel *m_labelDividingLine3 = nullptr;
};
