/*
 * Lets the user edit a list of palettes through five slot buttons and one embedded editor.
 * openSlot() loads a record into the editor and notes its index in m_currentSlot; the editor's
 * save and delete signals then change m_palettes at that index, hide the editor and redraw the
 * buttons. While the editor's colour picker is open the slot buttons are disabled, so the index
 * cannot change during picking. slotConfirm() closes the dialog only after the configuration has
 * taken the list, while slotCancel() closes it without writing.
 */
#include "UI/Palette/icustompalettedialog.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/hsvsliderrow.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/titlebar.h"
#include "UI/Palette/icustompalettewidget.h"
#include "UI/Palette/palettepictures.h"
#include "UI/Palette/palettestyle.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kSlotSize(48, 24);

// The preview of a record as a slot icon; null when it has none.
QImage slotPicture(const CustomPaletteInfo &info)
{
    // Mode 0 is a gradient drawn from its own stops; another mode is a built-in palette, drawn
    // from its index and percentages.
    const QImage bar = info.palette_mode == 0
                           ? colorStopPicture(info.info_list)
                           : builtInPalettePicture(info.palette_index, info.h_value, info.s_value, info.v_value);
    // Qt warns when a null image is scaled, so it is passed on as it is and
    // refreshPaletteButtons() tests for it.
    if (bar.isNull())
        return bar;
    return bar.scaled(kSlotSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ICustomPaletteDialog::ICustomPaletteDialog(QWidget *parent)
    : QDialog(parent)
{
    initPaletteWidgets();
    // The form comes before the calls below, which use its widgets, and loadPalettes() before
    // refreshPaletteButtons(), which reads the list.
    buildForm();
    // Without a system frame the window can be dragged by its own title bar, whose movements
    // arrive in onPositionChanged().
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_editor->hide();
    loadPalettes();
    refreshPaletteButtons();
    updateWidgetsText();
    m_pointer->setPixmap(QPixmap(palettePicturePath("pop_additional.png")));
    m_pointerRow->hide();

    connect(m_titleBar, &CustomMoveable::sglPositionChanged, this, &ICustomPaletteDialog::onPositionChanged);
    // The place in this table is the slot number, so the order matters: button i must reach the
    // slot function that passes i to openSlot().
    void (ICustomPaletteDialog::*const openers[kSlotCount])() = {
        &ICustomPaletteDialog::slotSelectedPalette0, &ICustomPaletteDialog::slotSelectedPalette1,
        &ICustomPaletteDialog::slotSelectedPalette2, &ICustomPaletteDialog::slotSelectedPalette3,
        &ICustomPaletteDialog::slotSelectedPalette4};
    for (int i = 0; i < kSlotCount; ++i)
        connect(m_slots[i], &QPushButton::clicked, this, openers[i]);
    connect(m_editor, &ICustomPaletteWidget::sigDisableControl, this, &ICustomPaletteDialog::slotDisableControl);
    connect(m_editor, &ICustomPaletteWidget::sigEnableControl, this, &ICustomPaletteDialog::slotEnableControl);
    connect(m_editor, &ICustomPaletteWidget::sigPaletteInfoByMode0, this,
            &ICustomPaletteDialog::slotSavePaletteByMode0);
    connect(m_editor, &ICustomPaletteWidget::sigPaletteInfoByMode1, this,
            &ICustomPaletteDialog::slotSavePaletteByMode1);
    connect(m_editor, &ICustomPaletteWidget::sigDeletePalette, this, &ICustomPaletteDialog::slotDeletePalette);
    connect(m_confirm, &QPushButton::clicked, this, &ICustomPaletteDialog::slotConfirm);
    connect(m_cancel, &QPushButton::clicked, this, &ICustomPaletteDialog::slotCancel);
    // The close button of the title bar counts as cancel and does not store the list.
    connect(m_close, &QPushButton::clicked, this, &ICustomPaletteDialog::slotCancel);
}

void ICustomPaletteDialog::buildForm()
{
    setObjectName(QStringLiteral("ICustomPaletteDialog"));
    setMinimumSize(490, 240);
    setMaximumSize(490, 638);
    resize(490, 638);
    setStyleSheet(paletteDialogStyle());
    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    // The window is held at the layout's size hint, so it grows when openSlot() shows the editor
    // and shrinks when hideEditor() hides it.
    root->setSizeConstraint(QLayout::SetFixedSize);

    const TitleBar titleBar =
        addTitleBar(this, root, {"aoeTitleWidget", "labelAOETitle", "btnAOEClose", 8, true, false});
    m_titleBar = titleBar.bar;
    m_title = titleBar.title;
    m_close = titleBar.close;

    m_body = namedWidget<QWidget>(this, "icpdWidget");
    m_body->setFixedWidth(490);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(50, 40, 50, 40);
    body->setSpacing(0);
    auto *subtitleRow = new QHBoxLayout;
    m_subtitle = namedWidget<QLabel>(m_body, "labelTitle");
    subtitleRow->addWidget(m_subtitle);
    subtitleRow->addStretch();
    body->addLayout(subtitleRow);
    body->addSpacing(12);
    auto *slotRow = new QHBoxLayout;
    slotRow->setSpacing(20);
    for (int i = 0; i < kSlotCount; ++i) {
        m_slots[i] = new QPushButton(m_body);
        m_slots[i]->setObjectName(QStringLiteral("btnPalette%1").arg(i));
        m_slots[i]->setFixedSize(kSlotSize);
        m_slots[i]->setIconSize(kSlotSize);
        slotRow->addWidget(m_slots[i]);
    }
    slotRow->addStretch();
    body->addLayout(slotRow);
    // The pointer sits under the open slot's button; its row keeps the space.
    m_pointerRow = new QWidget(m_body);
    m_pointerRow->setFixedHeight(12);
    // No layout manages the pointer inside its row, which lets openSlot() place it by move().
    m_pointer = namedWidget<QLabel>(m_pointerRow, "labelAdditional");
    m_pointer->setFixedSize(24, 12);
    body->addWidget(m_pointerRow);
    m_editor = new ICustomPaletteWidget(m_body);
    m_editor->setObjectName(QStringLiteral("customPaletteWidget"));
    body->addWidget(m_editor);
    root->addWidget(m_body);

    auto *bottom = namedWidget<QWidget>(this, "icpdBottomWidget");
    bottom->setMaximumHeight(66);
    auto *bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(30, 0, 30, 20);
    bottomColumn->setSpacing(0);
    auto *line = namedWidget<QFrame>(bottom, "horizontalLine");
    line->setFixedSize(430, 1);
    line->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    bottomColumn->addWidget(line);
    bottomColumn->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    m_confirm = namedWidget<QPushButton>(bottom, "btnConfirm");
    m_cancel = namedWidget<QPushButton>(bottom, "btnCancel");
    for (QPushButton *button : {m_confirm, m_cancel}) {
        button->setFixedSize(90, 30);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    bottomColumn->addLayout(buttons);
    bottom->setFixedHeight(66);
    root->addWidget(bottom);
}

void ICustomPaletteDialog::updateWidgetsText()
{
    m_title->setText(Translator::getText("IMAGE_ANALYSE_DEFINE_TYPE"));
    m_subtitle->setText(Translator::getText("IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE"));
    m_confirm->setText(Translator::getText("PUBLIC_MODULE_APP_CONFIRM"));
    m_cancel->setText(Translator::getText("PUBLIC_MODULE_APP_CANCEL"));
}

void ICustomPaletteDialog::onPositionChanged(QPoint delta)
{
    // The title bar reports a distance, not a target, so it is added to the current position.
    move(pos() + delta);
}

void ICustomPaletteDialog::loadPalettes()
{
    // With nothing stored the list stays empty, and refreshPaletteButtons() then shows slot 0
    // alone, as the add button.
    m_palettes.clear();
    const QList<CustomPaletteInfo> stored = LoadPaletteData::loadCustomPalettes();
    if (!stored.isEmpty())
        m_palettes = stored;
}

// Gives each stored record its preview and shows one button more for adding. With 2 records, slots
// 0 to 2 are visible, slot 2 carries the add picture, and slots 3 and 4 are hidden. With 5 records
// all buttons are visible and none adds.
void ICustomPaletteDialog::refreshPaletteButtons()
{
    const int n = m_palettes.size();
    for (int i = 0; i < n && i < kSlotCount; ++i) {
        // A record without a preview gets an empty button, never another slot's picture.
        const QImage picture = slotPicture(m_palettes.at(i));
        m_slots[i]->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
        // One text key per slot: a larger kSlotCount needs more entries here and in the
        // constructor's table, or names[i] reads past the end.
        static const char *const names[] = {"IMAGE_ANALYSE_CUSTOM_PALETTE_ONE", "IMAGE_ANALYSE_CUSTOM_PALETTE_TWO",
                                            "IMAGE_ANALYSE_CUSTOM_PALETTE_THREE", "IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR",
                                            "IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE"};
        setButtonTip(m_slots[i], names[i]);
    }
    // A stored list may be longer than the row of buttons. The records beyond the fifth get no
    // button but stay in m_palettes, and slotConfirm() writes them with the others.
    if (n > kSlotCount)
        return;
    for (int i = 0; i < kSlotCount; ++i)
        m_slots[i]->setVisible(i <= n);
    // With five records there is no free slot, and m_slots[n] would lie past the end of the array.
    if (n < kSlotCount) {
        m_slots[n]->setIcon(QIcon(QPixmap(palettePicturePath("Ribbon_add_n.png"))));
        setButtonTip(m_slots[n], "IMAGE_ANALYSE_CUSTOM_NEW_PALETTE");
    }
}

void ICustomPaletteDialog::hideEditor()
{
    m_editor->hide();
    m_pointerRow->hide();
}

void ICustomPaletteDialog::openSlot(int slot)
{
    // A second click on the button of the open slot closes the editor. The comparison needs the
    // old m_currentSlot, so the new one is stored only further down.
    if (m_editor->isVisible() && m_currentSlot == slot) {
        hideEditor();
        return;
    }
    // The visible buttons reach no further than the first free slot, so the appended record lands
    // at index slot. It joins the list before it is edited because the save functions overwrite an
    // existing record and ignore an index past the end.
    if (m_palettes.size() < slot + 1) {
        CustomPaletteInfo info;
        info.palette_mode = 0;
        // A new palette starts as a gradient of two stops, from black to white.
        info.info_list = {sRGB{0, 0, 0, 0}, sRGB{255, 255, 255, 255}};
        m_palettes.append(info);
        m_editor->setPaletteInfoByMode0(info.info_list);
    } else {
        const CustomPaletteInfo &info = m_palettes.at(slot);
        if (info.palette_mode != 0)
            m_editor->setPaletteInfoByMode1(info.palette_index, info.h_value, info.s_value, info.v_value);
        else
            m_editor->setPaletteInfoByMode0(info.info_list);
    }
    m_currentSlot = slot;
    m_editor->setDeleteEnabled(true);
    m_editor->show();
    m_pointerRow->show();
    // Showing the row only schedules a new layout; activating it now makes the x() values below
    // current.
    m_body->layout()->activate();
    // The pointer is 24 wide and the button 48, so 12 centres it. Button positions count from
    // m_body but the pointer's from its row, hence the subtraction: slot 1 at x = 118 and the row
    // at x = 50 give 80.
    m_pointer->move(m_slots[slot]->x() + 12 - m_pointerRow->x(), 0);
}

void ICustomPaletteDialog::slotSelectedPalette0() { openSlot(0); }
void ICustomPaletteDialog::slotSelectedPalette1() { openSlot(1); }
void ICustomPaletteDialog::slotSelectedPalette2() { openSlot(2); }
void ICustomPaletteDialog::slotSelectedPalette3() { openSlot(3); }
void ICustomPaletteDialog::slotSelectedPalette4() { openSlot(4); }

void ICustomPaletteDialog::setSlotButtonsEnabled(bool enabled)
{
    for (QPushButton *button : m_slots)
        button->setEnabled(enabled);
}

// Runs when the editor opens its colour picker. With the slot buttons locked, no other record can
// be loaded in the middle of a choice.
void ICustomPaletteDialog::slotDisableControl()
{
    setSlotButtonsEnabled(false);
}

void ICustomPaletteDialog::slotEnableControl()
{
    setSlotButtonsEnabled(true);
}

void ICustomPaletteDialog::slotSavePaletteByMode0(QList<sRGB> colorList)
{
    // The index needs a check because m_currentSlot starts at 0 even for an empty list and is not
    // adjusted after a delete: once the last of three records is removed, it is still 2 with two
    // records left.
    if (m_currentSlot >= 0 && m_currentSlot < m_palettes.size()) {
        CustomPaletteInfo &info = m_palettes[m_currentSlot];
        // A record that held a built-in palette becomes a gradient here. Its old index and
        // percentages stay in place but have no effect on the preview, which goes by the mode.
        info.palette_mode = 0;
        info.info_list = colorList;
    }
    hideEditor();
    refreshPaletteButtons();
}

void ICustomPaletteDialog::slotSavePaletteByMode1(int index, int h, int s, int v)
{
    if (m_currentSlot >= 0 && m_currentSlot < m_palettes.size()) {
        CustomPaletteInfo &info = m_palettes[m_currentSlot];
        // The mode must change together with the numbers: openSlot() and slotPicture() read it to
        // decide which fields count. The old stops remain in info_list.
        info.palette_mode = 1;
        info.palette_index = index;
        info.h_value = h;
        info.s_value = s;
        info.v_value = v;
    }
    hideEditor();
    refreshPaletteButtons();
}

// Later records move down by one: of three records, deleting slot 0 puts the others in slots 0 and
// 1, and slot 2 becomes the add button. That is why all buttons are redrawn, not just one.
void ICustomPaletteDialog::slotDeletePalette()
{
    if (m_currentSlot >= 0 && m_currentSlot < m_palettes.size())
        m_palettes.removeAt(m_currentSlot);
    hideEditor();
    refreshPaletteButtons();
}

QString ICustomPaletteDialog::paletteListJson(const QList<CustomPaletteInfo> &palettes)
{
    if (palettes.isEmpty())
        return QString();
    QJsonArray array;
    for (const CustomPaletteInfo &info : palettes)
        array.append(info.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

void ICustomPaletteDialog::slotConfirm()
{
    if (ConfigInfo::instance()->setPaletteJson(paletteListJson(m_palettes))) {
        accept();
        return;
    }
    // Nothing is lost: the palettes stay in the window, to confirm again or cancel.
    if (!m_saveFailBox)
        m_saveFailBox = new CustomWarningBox(this);
    // The box is created at the first failure, owned by the dialog and used again, so title and
    // text are set on each failure.
    m_saveFailBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    // The message names the folder of the configuration file, written with the platform's own
    // separators.
    m_saveFailBox->setTextArg(QStringLiteral("IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL"),
                              QDir::toNativeSeparators(QFileInfo(ConfigInfo::configFilePath()).absolutePath()));
    // exec() runs its own event loop, so a box already on screen is not started a second time.
    if (!m_saveFailBox->isVisible())
        m_saveFailBox->exec();
}

void ICustomPaletteDialog::slotCancel()
{
    // paletteList() still returns the edited list after this; the dialog's result code tells
    // whether it was confirmed.
    reject();
}
