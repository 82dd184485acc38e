// Drawing tool bar: nineteen tool buttons, hotkeys from the shortcut settings
// and tooltips from text IDs.

#include "UI/Common/Canvas/graphicstool.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initCanvasResources()
{
    // Registers the compiled-in resource collection named canvas. If the collection is linked from
    // a static library, the linker may drop it unless something calls this macro; repeated calls
    // do no harm.
    Q_INIT_RESOURCE(canvas);
}

namespace {

// Two expanding spacers of equal weight share the spare width, which keeps the widget in the
// middle at its own size. The returned row has no parent yet, so the caller must add it to a
// layout, which then owns it.
QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(widget);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// Same centring for a nested layout. addLayout makes the row the parent of the inner layout, so
// the whole group is released together with the row.
QHBoxLayout *centredRow(QLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addLayout(layout);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// Builds a parentless column for a group of buttons; centredRow takes it over. The gap of 8 pixels
// applies inside a group, while buildForm puts 6 pixels between the groups.
QVBoxLayout *column(const char *name)
{
    auto *layout = new QVBoxLayout;
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return layout;
}

} // namespace

// The order of the first calls matters. The resources come before the widgets that may show them,
// and buildForm must fill m_tools and m_btnLeftHide before updateToolTips and applyShortcuts walk
// over them.
GraphicsTool::GraphicsTool(QWidget *parent) : QWidget(parent)
{
    initCanvasResources();
    buildForm();
    updateToolTips();
    applyShortcuts(true);

    connect(m_btnLeftHide, &QPushButton::clicked, this, &GraphicsTool::sglClickHideButton);
    // One lambda serves every row of m_tools. The id is copied into the lambda by value, because
    // the loop reference is gone by the time a click arrives.
    for (const ToolButton &tool : qAsConst(m_tools)) {
        const int id = tool.tool;
        connect(tool.button, &QPushButton::clicked, this, [this, id] { onToolClicked(id); });
    }
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &GraphicsTool::updateToolTips);

    // One signal exists per tool that has a shortcut key: ids 1 to 10 and 17. A new row with a key
    // needs its own signal and slot here, otherwise a changed key shows up only when
    // applyShortcuts and updateToolTips next read the settings.
    GlobalAttribute *global = GlobalAttribute::instance();
    connect(global, &GlobalAttribute::sglUpdateShortcutPicChooseCurous, this,
            &GraphicsTool::onUpdateShortcutPicChooseCurous);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicPaintPoint, this,
            &GraphicsTool::onUpdateShortcutPicPaintPoint);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicPaintLine, this,
            &GraphicsTool::onUpdateShortcutPicPaintLine);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicPaintDiffT, this,
            &GraphicsTool::onUpdateShortcutPicPaintDiffT);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicPaintRect, this,
            &GraphicsTool::onUpdateShortcutPicPaintRect);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicPaintRound, this,
            &GraphicsTool::onUpdateShortcutPicPaintRound);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicPaintPolygon, this,
            &GraphicsTool::onUpdateShortcutPicPaintPolygon);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicStrokeTool, this,
            &GraphicsTool::onUpdateShortcutPicStrokeTool);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicMark, this, &GraphicsTool::onUpdateShortcutPicMark);
    connect(global, &GlobalAttribute::sglUpdateShortcutPicRecoverSize, this,
            &GraphicsTool::onUpdateShortcutPicRecoverSize);
    connect(global, &GlobalAttribute::sglUpdateShortcutCustomDelete, this,
            &GraphicsTool::onUpdateShortcutCustomDelete);
    connect(global, &GlobalAttribute::sglUpdateShortcutEnable, this, &GraphicsTool::onUpdateShortcutEnable);
}

// Needs m_toolItemWidget to exist already, since it becomes the parent. That parentage is what
// lets setToolEnabled switch the whole group through one widget.
QPushButton *GraphicsTool::makeButton(const char *name, bool checkable)
{
    auto *button = new QPushButton(m_toolItemWidget);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(24, 24);
    button->setMaximumSize(28, 28);
    button->setCheckable(checkable);
    button->setText(QString());
    // A click must not take the keyboard focus away from the widget that holds it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A divider is an empty label of fixed size. It has no look of its own here; the object name is
// the handle by which a style sheet can reach it.
QLabel *GraphicsTool::makeDivider(const char *name)
{
    auto *label = new QLabel(m_toolItemWidget);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(32, 4);
    label->setText(QString());
    return label;
}

// Works in three stages: the frame with the hide button, then all tool buttons from the table,
// then their placement in groups from top to bottom. The placement looks buttons up by id, so the
// table must have been processed first.
void GraphicsTool::buildForm()
{
    setObjectName(QStringLiteral("GraphicsTool"));
    resize(36, 816);

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_11"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("graphicsToolFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);

    auto *main = new QVBoxLayout(frame);
    main->setObjectName(QStringLiteral("verticalLayout_6"));
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(8);

    // The hide button sits in its own frame outside m_toolItemWidget, so it stays usable while
    // setToolEnabled(false) greys out the tools.
    auto *switchFrame = new QFrame(frame);
    switchFrame->setObjectName(QStringLiteral("toolSwitchFrame"));
    switchFrame->setFrameShape(QFrame::StyledPanel);
    switchFrame->setFixedHeight(24);
    auto *switchLayout = new QHBoxLayout(switchFrame);
    switchLayout->setObjectName(QStringLiteral("horizontalLayout"));
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->addItem(new QSpacerItem(27, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnLeftHide = new QPushButton(switchFrame);
    m_btnLeftHide->setObjectName(QStringLiteral("btnLeftHide"));
    m_btnLeftHide->setFixedSize(22, 22);
    m_btnLeftHide->setFocusPolicy(Qt::NoFocus);
    switchLayout->addWidget(m_btnLeftHide);
    main->addWidget(switchFrame);

    m_toolItemWidget = new QWidget(frame);
    m_toolItemWidget->setObjectName(QStringLiteral("toolItemWidget"));
    auto *items = new QVBoxLayout(m_toolItemWidget);
    items->setObjectName(QStringLiteral("verticalLayout_5"));
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(6);
    main->addWidget(m_toolItemWidget);
    // Takes up the spare height below the tools, so they stay packed at the top when the bar is
    // taller than its content.
    main->addItem(new QSpacerItem(20, 170, QSizePolicy::Minimum, QSizePolicy::Expanding));

    struct Spec
    {
        int tool;
        const char *name;
        bool checkable;
        const char *tipId;
        const char *shortcutKey;
    };
    // This table ties each id to its button, tooltip text and settings key. Ids must be unique, as
    // entry returns the first match. Checkable rows are 1 to 9, the same range that onToolClicked
    // and uncheckAllTools have written into them. m_tools keeps the bare string pointers, which is
    // sound because literals live as long as the program.
    static const Spec specs[] = {
        {1, "btnToolSelect", true, "GRAPHICS_TOOL_ITEM_SELECT", "shortcut_pic_toolbar_choose_curous"},
        {2, "btnToolPoint", true, "GRAPHICS_TOOL_DRAW_POINT", "shortcut_pic_toolbar_paint_point"},
        {3, "btnToolSLine", true, "GRAPHICS_TOOL_DRAW_SLINE", "shortcut_pic_toolbar_paint_line"},
        {4, "btnToolDLine", true, "GRAPHICS_TOOL_DRAW_DLINE", "shortcut_pic_toolbar_paint__tdiff_line"},
        {5, "btnToolRect", true, "GRAPHICS_TOOL_DRAW_RECT", "shortcut_pic_toolbar_paint_rect"},
        {6, "btnToolEllipse", true, "GRAPHICS_TOOL_DRAW_ELLIPSE", "shortcut_pic_toolbar_paint_round"},
        {7, "btnToolPolygon", true, "GRAPHICS_TOOL_DRAW_POLYGON", "shortcut_pic_toolbar_paint_polygon"},
        {8, "btnToolStroke", true, "GRAPHICS_TOOL_STROKE_TOOL", "shortcut_pic_toolbar_stroke_tool"},
        {9, "btnThreePhase", true, "GRAPHICS_TOOL_THREE_PHASE", "shortcut_pic_toolbar_mark_tool"},
        {10, "btnDeleteChoice", false, "GRAPHICS_TOOL_DELETE_SELECT", "shortcut_custom_delete"},
        {11, "btnDeleteAll", false, "GRAPHICS_TOOL_DELETE_ALL", nullptr},
        {12, "btnLeftRotation", false, "GRAPHICS_TOOL_TURN_LEFT", nullptr},
        {13, "btnRightRotation", false, "GRAPHICS_TOOL_TURN_RIGHT", nullptr},
        {14, "btnToolHImage", false, "GRAPHICS_TOOL_FLIP_HORIZONTAL", nullptr},
        {15, "btnToolVImage", false, "GRAPHICS_TOOL_FLIP_VERTICALLY", nullptr},
        {16, "btnToolHVImage", false, "GRAPHICS_TOOL_FLIP_DIAGONAL", nullptr},
        {17, "btnResetSize", false, "GRAPHICS_TOOL_RESET_SIZE", "shortcut_pic_toolbar_recover_size"},
        {18, "btnCollection", false, "GRAPHICS_TOOL_ITEM_COLLECT", nullptr},
        {19, "btnDimming", false, "GRAPHICS_TOOL_AREA_DIMMING", nullptr},
    };
    for (const Spec &spec : specs) {
        QPushButton *button = makeButton(spec.name, spec.checkable);
        m_tools.append({spec.tool, button, spec.tipId, spec.shortcutKey});
    }
    // Dereferences the result of entry without a check, so the ids used below must have a row in
    // the table.
    auto button = [this](int tool) { return entry(tool)->button; };

    items->addLayout(centredRow(button(1)));
    items->addLayout(centredRow(makeDivider("labelDividingLine1")));

    QVBoxLayout *drawTools = column("verticalLayout");
    // The id order is also the order on screen, so renumbering the table would move the buttons.
    for (int tool = 2; tool <= 9; ++tool)
        drawTools->addWidget(button(tool));
    items->addLayout(centredRow(drawTools));

    auto *drawToolLine = new QFrame(m_toolItemWidget);
    drawToolLine->setObjectName(QStringLiteral("drawToolLine"));
    drawToolLine->setFrameShape(QFrame::HLine);
    drawToolLine->setFixedSize(30, 1);
    drawToolLine->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    items->addLayout(centredRow(drawToolLine));

    QVBoxLayout *deleteTools = column("verticalLayout_2");
    deleteTools->addWidget(button(10));
    deleteTools->addWidget(button(11));
    items->addLayout(centredRow(deleteTools));
    items->addLayout(centredRow(makeDivider("labelDividingLine2")));

    QVBoxLayout *imageTools = column("verticalLayout_3");
    for (int tool = 12; tool <= 17; ++tool)
        imageTools->addWidget(button(tool));
    items->addLayout(centredRow(imageTools));
    // Kept in a member, unlike the other two dividers, because hideImageOnlyTools has to hide it
    // together with the buttons below it.
    m_labelDividingLine3 = makeDivider("labelDividingLine3");
    items->addLayout(centredRow(m_labelDividingLine3));

    QVBoxLayout *markTools = column("verticalLayout_4");
    markTools->addWidget(button(18));
    markTools->addWidget(button(19));
    items->addLayout(centredRow(markTools));
}

// Returns a pointer into m_tools, which stays valid because the list is filled once in buildForm
// and not changed afterwards. An unknown id gives null; the callers in this class pass ids from
// the table and do not test for it.
const GraphicsTool::ToolButton *GraphicsTool::entry(int tool) const
{
    for (const ToolButton &t : m_tools) {
        if (t.tool == tool)
            return &t;
    }
    return nullptr;
}

// Qt has already toggled a checkable button when clicked arrives. With tool 3 active, a second
// click on it switches it off; clearing 1 to 9 and checking 3 again leaves it on. Ids 10 to 19 are
// actions, so they leave no drawing tool checked. setChecked does not emit clicked, so this cannot
// call itself.
void GraphicsTool::onToolClicked(int tool)
{
    uncheckAllTools();
    if (tool >= 1 && tool <= 9)
        entry(tool)->button->setChecked(true);
    emit sglGraphicsToolChanged(tool);
}

// The buttons are not in an exclusive group, so showing a single checked tool depends on this loop
// running before a button is checked. It emits no tool change; a caller that needs one must send
// it, as resetTool does.
void GraphicsTool::uncheckAllTools()
{
    for (int tool = 1; tool <= 9; ++tool)
        entry(tool)->button->setChecked(false);
}

// Goes back to the select tool and announces it even if it was already checked, so receivers get
// id 1 after each call.
void GraphicsTool::resetTool()
{
    uncheckAllTools();
    entry(1)->button->setChecked(true);
    emit sglGraphicsToolChanged(1);
}

// Disables the parent rather than the buttons. Qt remembers which children were disabled one by
// one, so enabling the parent again does not switch on a button that setImageToolsEnabled or
// setToolsDisabled turned off.
void GraphicsTool::setToolEnabled(bool enabled)
{
    m_toolItemWidget->setEnabled(enabled);
}

// Covers rotation, flips and dimming; size reset (17) and collection (18) are left alone. It
// writes the same per-button flag as setToolsDisabled, so for these ids the later of the two calls
// wins.
void GraphicsTool::setImageToolsEnabled(bool enabled)
{
    for (int tool : {12, 13, 14, 15, 16, 19})
        entry(tool)->button->setEnabled(enabled);
}

// Button 18 is passed over in both directions: it is neither disabled with the others nor enabled
// again with them.
void GraphicsTool::setToolsDisabled(bool disabled)
{
    for (const ToolButton &t : qAsConst(m_tools)) {
        if (t.tool != 18)
            t.button->setEnabled(!disabled);
    }
}

// Works one way: false returns at once and does not bring hidden buttons back.
void GraphicsTool::hideImageOnlyTools(bool hide)
{
    if (!hide)
        return;
    // Of the image group only 17 stays visible. The group below it, 18 and 19, disappears
    // completely, so the divider between the two has nothing left to separate and goes too.
    for (int tool : {8, 9, 12, 13, 14, 15, 16, 18, 19})
        entry(tool)->button->hide();
    m_labelDividingLine3->hide();
}

// Enabling reads the stored keys again, so a key changed while hotkeys were off is picked up here.
// Disabling clears the buttons' key sequences but leaves settings and tooltips as they are.
void GraphicsTool::applyShortcuts(bool enable)
{
    for (const ToolButton &t : qAsConst(m_tools)) {
        if (!t.shortcutKey)
            continue;
        if (enable) {
            const QString text = m_shortcuts.getSettingValue(QLatin1String(t.shortcutKey)).toString();
            // NativeText must match the form in which the setting was saved. An empty setting
            // gives an empty sequence, which means no hotkey.
            t.button->setShortcut(QKeySequence(text, QKeySequence::NativeText));
        } else {
            t.button->setShortcut(QKeySequence());
        }
    }
}

// With the text Rect and the shortcut R the result is Rect(R); with an empty shortcut it is plain
// Rect, without empty brackets.
QString GraphicsTool::toolTipText(const char *tipId, const QString &shortcut)
{
    QString tip = Translator::getText(tipId);
    if (!shortcut.isEmpty())
        tip += QStringLiteral("(") + shortcut + QStringLiteral(")");
    return tip;
}

// Takes the shortcut from the settings and not from the button, so the tooltip still names the key
// after applyShortcuts(false) has cleared it from the button.
void GraphicsTool::updateToolTips()
{
    for (const ToolButton &t : qAsConst(m_tools)) {
        const QString shortcut =
            t.shortcutKey ? m_shortcuts.getSettingValue(QLatin1String(t.shortcutKey)).toString() : QString();
        t.button->setToolTip(toolTipText(t.tipId, shortcut));
    }
    // The hide button is not a row of m_tools, so the loop above does not reach it.
    m_btnLeftHide->setToolTip(Translator::getText("PUBLIC_MODULE_APP_HIDE"));
}

// Uses the text delivered by the signal instead of reading the settings, so it does not depend on
// whether the new value has been stored yet. Key and tooltip change together; an empty text
// removes both the hotkey and the brackets.
void GraphicsTool::applyHotkey(int tool, const QString &shortcut)
{
    const ToolButton *t = entry(tool);
    t->button->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
    t->button->setToolTip(toolTipText(t->tipId, shortcut));
}

// This slot and the ones below differ only in a fixed id, which must agree with the row in
// buildForm that holds the matching settings key.
void GraphicsTool::onUpdateShortcutPicChooseCurous(QString shortcut)
{
    applyHotkey(1, shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintPoint(QString shortcut)
{
    applyHotkey(2, shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintLine(QString shortcut)
{
    applyHotkey(3, shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintDiffT(QString shortcut)
{
    applyHotkey(4, shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintRect(QString shortcut)
{
    applyHotkey(5, shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintRound(QString shortcut)
{
    applyHotkey(6, shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintPolygon(QString shortcut)
{
    applyHotkey(7, shortcut);
}

void GraphicsTool::onUpdateShortcutPicStrokeTool(QString shortcut)
{
    applyHotkey(8, shortcut);
}

// Goes to tool 9, btnThreePhase, whose settings key is the mark tool one.
void GraphicsTool::onUpdateShortcutPicMark(QString shortcut)
{
    applyHotkey(9, shortcut);
}

void GraphicsTool::onUpdateShortcutCustomDelete(QString shortcut)
{
    applyHotkey(10, shortcut);
}

void GraphicsTool::onUpdateShortcutPicRecoverSize(QString shortcut)
{
    applyHotkey(17, shortcut);
}

// Acts on the keys alone; the buttons themselves stay clickable in either state.
void GraphicsTool::onUpdateShortcutEnable(bool enable)
{
    applyShortcuts(enable);
}
