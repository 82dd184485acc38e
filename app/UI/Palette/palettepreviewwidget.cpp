/*
 * Fills a scrolling grid with palette tiles, keeps one of them chosen and sends the checked ones
 * to a camera. slotSetPaletteInfo only stores the entries; showEvent builds the tiles from them,
 * so new entries appear at the next show. A press on a tile arrives in slotSelectPalette, which
 * clears the others, moves the name forwarding and passes the choice on. Synchronizing runs from
 * onPaletteSyncTo, which asks for the address, to syncTo, which does the request. Both wait in
 * calls during which the chooser can be destroyed, so they check a QPointer to it afterwards.
 */
#include "UI/Palette/palettepreviewwidget.h"

#include "Common/Core/translator.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Palette/palettecheckwidget.h"
#include "UI/Common/wholetext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString &cameraPortSetting()
{
    // One value shared by all choosers, created at first use and so independent of the order in
    // which globals are initialized.
    static QString port = QStringLiteral("23021");
    return port;
}

} // namespace

PalettePreviewWidget::PalettePreviewWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    updateWidgetsText();
    m_messageBox = new CustomWarningBox(this);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &PalettePreviewWidget::updateWidgetsText);
    connect(m_syncButton, &QPushButton::clicked, this, &PalettePreviewWidget::onPaletteSyncTo);
}

PalettePreviewWidget::~PalettePreviewWidget() = default;

QString PalettePreviewWidget::cameraPort()
{
    return cameraPortSetting();
}

void PalettePreviewWidget::setCameraPort(const QString &port)
{
    cameraPortSetting() = port;
}

void PalettePreviewWidget::buildForm()
{
    setObjectName(QStringLiteral("PalettePreviewWidget"));
    resize(386, 265);
    setMinimumSize(376, 265);
    setMouseTracking(true);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(12, 6, 12, 12);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    row->addWidget(m_title);
    row->addStretch();
    m_syncButton = new QPushButton(this);
    m_syncButton->setObjectName(QStringLiteral("btnPaletteSyncTo"));
    m_syncButton->setFixedWidth(60);
    row->addWidget(m_syncButton);
    column->addLayout(row);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFixedSize(362, 217);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_paletteWidget = new QWidget;
    m_paletteWidget->setObjectName(QStringLiteral("paletteWidget"));
    // Four tiles of 88 pixels; the scroll area is 10 wider.
    m_paletteWidget->setFixedWidth(352);
    m_grid = new QGridLayout(m_paletteWidget);
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollArea->setWidget(m_paletteWidget);
    column->addWidget(m_scrollArea);
}

void PalettePreviewWidget::updateWidgetsText()
{
    m_title->setText(Translator::getText("IMAGE_ANALYSE_SELECT_PALETTE"));
    // The whole text: the title row has room beside it.
    showWholeText(m_syncButton, Translator::getText("PALETTE_SYNC_TO_DEVICE"));
}

void PalettePreviewWidget::slotSetPaletteInfo(QVariant variant, int index)
{
    // The current index changes at once, but the tiles on screen stay as they are until the next
    // showEvent.
    m_entries = recordFromVariant<QList<PaletteImageItem>>(variant);
    m_currentIndex = index;
}

void PalettePreviewWidget::showEvent(QShowEvent *event)
{
    rebuildGrid();
    QWidget::showEvent(event);
}

PaletteCheckWidget *PalettePreviewWidget::tileAt(int index) const
{
    // Goes by the tile's own index, which is its entry's position and not its place in m_tiles.
    for (PaletteCheckWidget *tile : m_tiles) {
        if (tile->index() == index)
            return tile;
    }
    return nullptr;
}

void PalettePreviewWidget::rebuildGrid()
{
    // Deleting the tiles also drops their connections, so nothing from the previous grid can still
    // signal.
    while (!m_tiles.isEmpty()) {
        PaletteCheckWidget *tile = m_tiles.takeFirst();
        m_grid->removeWidget(tile);
        delete tile;
    }
    const int n = m_entries.size();
    // Rounds up to whole rows of 68 pixels: 5 entries give (5 + 3) / 4 = 2 rows, 136 high, and
    // none give 0.
    m_paletteWidget->setFixedHeight((n + 3) / 4 * 68);
    for (const PaletteImageItem &entry : m_entries) {
        auto *tile = new PaletteCheckWidget(entry, m_paletteWidget);
        tile->setSelected(false);
        connect(tile, &PaletteCheckWidget::sigSelectPalette, this, &PalettePreviewWidget::slotSelectPalette);
        // Position 6 goes to row 1, column 2. The height above is worked out from the number of
        // entries, so it fits positions that run from 0 without gaps.
        m_grid->addWidget(tile, entry.position / 4, entry.position % 4);
        tile->show();
        m_tiles.append(tile);
    }
    // No tile is selected when the index is -1 or belongs to no entry.
    if (PaletteCheckWidget *current = tileAt(m_currentIndex)) {
        current->setSelected(true);
        // Only the chosen tile's name is passed on. A tile has already emitted its first name in
        // its constructor, so a rebuild reports none; the next language change does.
        connect(current, &PaletteCheckWidget::sigUpdateName, this, &PalettePreviewWidget::sigUpdateName);
    }
}

void PalettePreviewWidget::slotSelectPalette(bool custom_state, int index)
{
    for (PaletteCheckWidget *tile : m_tiles) {
        // Taken off every tile first, the chosen one included. Choosing the same tile twice would
        // otherwise connect it twice and report each name change twice.
        disconnect(tile, &PaletteCheckWidget::sigUpdateName, this, &PalettePreviewWidget::sigUpdateName);
        if (tile->index() != index)
            tile->setSelected(false);
    }
    if (PaletteCheckWidget *chosen = tileAt(index)) {
        chosen->setSelected(true);
        connect(chosen, &PaletteCheckWidget::sigUpdateName, this, &PalettePreviewWidget::sigUpdateName);
    }
    m_currentIndex = index;
    // Comes last, so receivers find the tiles and currentIndex() up to date. After a press the
    // tile is still inside its event(), so a receiver must not delete it or have the grid rebuilt
    // directly from this signal.
    emit sigPaletteChange(custom_state, index);
}

void PalettePreviewWidget::onPaletteSyncTo()
{
    QPointer<PalettePreviewWidget> self(this);
    // A child of the chooser, so it is destroyed along with it, even while exec() is running.
    QPointer<SelectConnectType> dialog = new SelectConnectType(this);
    bool chosen = false;
    QString address;
    // The lambda writes to locals of this method. With the dialog as context the connection ends
    // with the dialog, and exec() keeps the locals alive until then.
    connect(dialog, &SelectConnectType::sglSelectConfirm, dialog, [&chosen, &address](QString host) {
        chosen = true;
        address = host;
    });
    dialog->exec();
    if (!self)
        return; // the dialog went with the chooser
    delete dialog;
    // Closing the dialog without confirming leaves chosen false, and nothing is sent.
    if (chosen)
        syncTo(address);
}

void PalettePreviewWidget::syncTo(const QString &address)
{
    // Collected before the request, since the tiles may be gone after it. The palettes keep the
    // order of the tiles.
    QList<QList<sRGB>> palettes;
    for (PaletteCheckWidget *tile : m_tiles) {
        if (tile->hasCheckBox() && tile->isChecked())
            palettes.append(tile->keyColors());
    }

    QPointer<PalettePreviewWidget> self(this);
    QPointer<CustomLoadBox> busy = new CustomLoadBox(this);
    busy->startLoading();
    // Not parented to the chooser: it must outlive a chooser destroyed during the wait.
    HttpInterface camera(address, cameraPort());
    const int result = camera.setCustomPaletteId(palettes);
    // The busy box is a child of the chooser and has gone with it, so there is nothing left to
    // clean up or to show.
    if (!self)
        return;
    // The box can also have been destroyed on its own during the wait, which clears this pointer.
    if (busy) {
        busy->onCloseTimeOut();
        delete busy;
    }

    if (result == 0) {
        for (PaletteCheckWidget *tile : m_tiles) {
            if (tile->hasCheckBox() && tile->isChecked())
                tile->setSelected(false);
        }
    }
    m_messageBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_messageBox->setText(result == 0 ? QStringLiteral("PALETTE_SYNC_SUCCESS") : QStringLiteral("PALETTE_SYNC_FAIL"));
    // If the box is still open from an earlier attempt, it just shows the new text; a second
    // exec() would start another event loop inside the first.
    if (!m_messageBox->isVisible())
        m_messageBox->exec();
}
