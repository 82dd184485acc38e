/*
 * Shows a batch of pictures in a fixed pool of cells that are built once and reused. m_uidList and
 * m_openCells run in parallel: index i in one belongs to index i in the other, and changes have to
 * keep them in step. A click travels from a cell to the selection code, which prepares the new
 * load, saves the old cell and moves the signal relay across. Page commands go the other way: they
 * look up the cell of m_selectedUid and do nothing when there is none.
 */
#include "UI/ImageAnalyse/imageanalyseview.h"

#include "Common/Image/imagemanagement.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

ImageAnalyseView::ImageAnalyseView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageAnalyseView"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout;
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(5);
    const QMargins defaults = m_grid->contentsMargins();
    m_grid->setContentsMargins(0, defaults.top(), defaults.right(), defaults.bottom());
    column->addLayout(m_grid);
    column->addItem(new QSpacerItem(20, 295, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // These two override the common spacing of 5 set above, so the effective gaps are 2 across and
    // 3 down.
    m_grid->setHorizontalSpacing(2);
    m_grid->setVerticalSpacing(3);

    for (int i = 0; i < CellCount; ++i) {
        auto *cell = new ImageAnalyseWidget(this);
        cell->setObjectName(QStringLiteral("imageAnalyseCell%1").arg(i));
        // This connection is permanent and not part of m_forwarding, because a cell that is not
        // selected must still be able to ask for the selection.
        connect(cell, &ImageAnalyseWidget::sglWidgetClicked, this, &ImageAnalyseView::onSelectAnalyseWidget);
        m_grid->addWidget(cell, i / 3, i % 3);
        m_cells.append(cell);
    }
    for (int r = 0; r < 2; ++r)
        m_grid->setRowStretch(r, 1);
    for (int c = 0; c < 3; ++c)
        m_grid->setColumnStretch(c, 1);
}

// Waits while the view's members still exist; the cells are child widgets and are deleted later,
// by the QWidget destructor.
ImageAnalyseView::~ImageAnalyseView()
{
    finishJobs();
}

void ImageAnalyseView::finishJobs()
{
    for (ImageAnalyseWidget *cell : m_cells)
        cell->finishJobs();
}

// Gives the position of uid in both lists, or -1. The size check counts while the lists differ in
// length, as in returnFromSingleView, where a cell is out of m_openCells but its uid stays listed.
int ImageAnalyseView::openIndex(const QString &uid) const
{
    const int i = m_uidList.indexOf(uid);
    return (i >= 0 && i < m_openCells.size()) ? i : -1;
}

ImageAnalyseWidget *ImageAnalyseView::cellOf(const QString &uid) const
{
    const int i = openIndex(uid);
    return i < 0 ? nullptr : m_openCells.at(i);
}

ImageAnalyseWidget *ImageAnalyseView::selectedCell() const
{
    return m_selectedUid.isEmpty() ? nullptr : cellOf(m_selectedUid);
}

// Ties the cell's reports to the view's signals and keeps the handles per cell, so that exactly
// these can be cut later. Dropping the old set first keeps a repeated call from delivering reports
// twice.
void ImageAnalyseView::connectForwarding(ImageAnalyseWidget *cell)
{
    disconnectForwarding(cell);
    using W = ImageAnalyseWidget;
    using V = ImageAnalyseView;
    QList<QMetaObject::Connection> &c = m_forwarding[cell];
    c << connect(cell, &W::sglWidgetClose, this, &V::onWidgetClose)
      << connect(cell, &W::sglWidgetDblClicked, this, &V::onWidgetDblClicked)
      << connect(cell, &W::sglImageOpenSuccess, this, &V::sglImageOpenSuccess)
      << connect(cell, &W::sglSetAttribute, this, &V::sglSetAttribute)
      << connect(cell, &W::sglSetAttributeWithIRImage, this, &V::sglSetAttributeWithIRImage)
      << connect(cell, &W::sglUpdateAttribute, this, &V::sglUpdateAttribute)
      << connect(cell, &W::sglCloseImage, this, &V::sglCloseImage)
      << connect(cell, &W::sglResetGraphicsTool, this, &V::sglResetGraphicsTool)
      << connect(cell, &W::sglClearImageInfo, this, &V::sglClearImageInfo)
      << connect(cell, &W::sglSetThumbnailIrImage, this, &V::sglSetThumbnailIrImage)
      << connect(cell, &W::sglThumbnailClicked, this, &V::sglThumbnailClicked)
      << connect(cell, &W::sglDiagramInfo, this, &V::sglDiagramInfo)
      << connect(cell, &W::sglHistogramInfo, this, &V::sglHistogramInfo)
      << connect(cell, &W::sglSetImportantLevel, this, &V::sglSetImportantLevel)
      << connect(cell, &W::sglUpdateMappingSliderValue, this, &V::sglUpdateMappingSliderValue)
      << connect(cell, &W::sglUpdateMappingSliderRange, this, &V::sglUpdateMappingSliderRange)
      << connect(cell, &W::sglUpdatePaletteColor, this, &V::sglUpdatePaletteColor)
      << connect(cell, &W::sglCreatePaletteWidget, this, &V::sglCreatePaletteWidget)
      << connect(cell, &W::sglSetIsoDoubleSlider, this, &V::sglSetIsoDoubleSlider)
      << connect(cell, &W::sglSetIsoAvgValue, this, &V::sglSetIsoAvgValue)
      << connect(cell, &W::sglUpdateBtnVoiceNotes, this, &V::sglUpdateBtnVoiceNotes)
      << connect(cell, &W::sglUpdateBtnHistogram, this, &V::sglUpdateBtnHistogram)
      << connect(cell, &W::sglUpdateBtnDiagram, this, &V::sglUpdateBtnDiagram)
      << connect(cell, &W::sglUpdateBtnObjectData, this, &V::sglUpdateBtnObjectData)
      << connect(cell, &W::sglUpdateImageChart, this, &V::sglUpdateImageChart)
      << connect(cell, &W::sglUpdateImageInfo, this, &V::sglUpdateImageInfo);
}

void ImageAnalyseView::disconnectForwarding(ImageAnalyseWidget *cell)
{
    for (const QMetaObject::Connection &c : m_forwarding.take(cell))
        disconnect(c);
}

// A running load is waited for first, so that the save does not start on a half-loaded picture. On
// a false result callers also ask isModified, to tell a failed save, which must keep the cell,
// from a cell with nothing to lose.
bool ImageAnalyseView::leaveCell(ImageAnalyseWidget *cell)
{
    if (cell->isLoading())
        cell->finishJobs();
    return cell->onSavePic();
}

// Replaces the whole batch. Uids beyond CellCount are ignored: of eight, the last two get no cell.
// An empty list leaves the present batch alone.
void ImageAnalyseView::openImages(const QStringList &uid_list)
{
    if (uid_list.isEmpty())
        return;
    // The cell in front must not lose unsaved changes to the new batch.
    if (ImageAnalyseWidget *previous = selectedCell()) {
        if (!leaveCell(previous) && previous->isModified())
            return;
    }
    // The relays are cut before the lists are emptied, since the cells to cut are found through
    // m_openCells.
    for (ImageAnalyseWidget *cell : m_openCells)
        disconnectForwarding(cell);
    m_uidList.clear();
    m_openCells.clear();
    m_selectedUid.clear();
    for (int i = 0; i < CellCount; ++i) {
        ImageAnalyseWidget *cell = m_cells.at(i);
        if (i < uid_list.size()) {
            cell->show();
            cell->openImageByUidNow(uid_list.at(i));
            cell->setSelected(false);
            cell->releaseImage();
            m_openCells.append(cell);
            m_uidList.append(uid_list.at(i));
        } else {
            cell->onCloseWidget();
        }
    }
    // m_selectedUid is empty at this point, so the selection code finds no old cell to save and
    // just opens the first picture.
    onSelectAnalyseWidget(uid_list.first());
}

// Moves the selection in an order that matters: prepare the new load, save the old cell, connect
// and open the new one, then let go of the old one. A click on the selected cell returns at once.
void ImageAnalyseView::onSelectAnalyseWidget(QString id)
{
    if (id == m_selectedUid)
        return;
    // The new cell's load follows the old cell's save: its thread starts now.
    if (const int next = openIndex(id); next >= 0)
        m_openCells.at(next)->prepareLoad();
    // The old cell, saved, lets its picture go; its frame and connections
    // follow once the new load is under way.
    ImageAnalyseWidget *saved = nullptr;
    const int previous = openIndex(m_selectedUid);
    if (previous >= 0) {
        ImageAnalyseWidget *p = m_openCells.at(previous);
        if (leaveCell(p)) {
            p->releaseImage();
            saved = p;
        } else if (p->isModified()) {
            // The save failed: the picture and its changes stay in front.
            return;
        } else {
            p->onCloseWidget();
            disconnectForwarding(p);
        }
    }
    auto letGo = [this, saved] {
        if (!saved)
            return;
        saved->setSelected(false);
        disconnectForwarding(saved);
    };
    // Looked up again, because a sglWidgetClose from the old cell would have shortened the lists:
    // with A, B and C open and A removed, C moves from index 2 to 1.
    const int i = openIndex(id);
    if (i < 0) {
        letGo();
        m_selectedUid = id;
        return;
    }
    ImageAnalyseWidget *c = m_openCells.at(i);
    // Connected before the open, so that reports sent during the load already reach the page.
    connectForwarding(c);
    const bool opened = c->openImageByUid(id);
    letGo();
    m_selectedUid = id;
    if (opened) {
        c->setSelected(true);
    } else {
        c->onCloseWidget();
        onWidgetClose(id);
        m_selectedUid.clear();
    }
}

// Removes the pair at the same index from both lists; the cell itself stays in m_cells for a later
// batch. Changing m_selectedUid is left to the caller.
void ImageAnalyseView::onWidgetClose(QString id)
{
    const int i = openIndex(id);
    if (i < 0)
        return;
    m_uidList.removeAt(i);
    disconnectForwarding(m_openCells.at(i));
    m_openCells.removeAt(i);
}

// m_selectedUid is kept when the picture goes to the single view, because returnFromSingleView may
// need it to find the cell to refill.
void ImageAnalyseView::onWidgetDblClicked(QString id)
{
    const int i = openIndex(id);
    if (i < 0)
        return;
    ImageAnalyseWidget *c = m_openCells.at(i);
    if (leaveCell(c)) {
        c->releaseImage();
        c->setSelected(false);
        emit sglImageDblClicked(id, m_uidList);
    } else if (!c->isModified()) {
        c->onCloseWidget();
        m_selectedUid.clear();
    }
    // A failed save of a changed picture keeps it in the grid, changes and all.
}

// If the grid holds id, its cell is reopened. Otherwise id replaces the selected picture in place:
// with A, B, C open, B selected and X returned, the grid becomes A, X, C.
void ImageAnalyseView::returnFromSingleView(const QString &id)
{
    const int i = openIndex(id);
    if (i >= 0) {
        ImageAnalyseWidget *c = m_openCells.at(i);
        c->openImageByUid(id);
        c->setSelected(true);
        return;
    }
    const int j = openIndex(m_selectedUid);
    if (j < 0)
        return;
    m_uidList[j] = id;
    ImageAnalyseWidget *c = m_openCells.takeAt(j);
    c->openImageByUid(id);
    c->setSelected(true);
    m_openCells.insert(j, c);
    m_selectedUid = id;
}

void ImageAnalyseView::closeSelected()
{
    const int i = openIndex(m_selectedUid);
    if (i >= 0) {
        m_openCells.at(i)->onCloseWidget();
        onWidgetClose(m_selectedUid);
    }
    m_selectedUid.clear();
}

bool ImageAnalyseView::canClose()
{
    ImageAnalyseWidget *c = selectedCell();
    return !c || c->requestClose();
}

bool ImageAnalyseView::closeAll()
{
    if (ImageAnalyseWidget *c = selectedCell()) {
        c->onCloseWidget();
        // Cancelled at the save question, or the save failed: the changes stay.
        if (cellOf(m_selectedUid) == c && c->isModified())
            return false;
    }
    for (int i = 0; i < m_uidList.size() && i < m_openCells.size(); ++i) {
        ImageAnalyseWidget *c = m_openCells.at(i);
        // Cutting the relay first stops a sglWidgetClose from removing entries during the loop,
        // which would shift the lists and skip a cell.
        disconnectForwarding(c);
        c->openImageByUidNow(m_uidList.at(i));
        c->onCloseWidget();
        c->setSelected(false);
    }
    m_uidList.clear();
    m_openCells.clear();
    m_selectedUid.clear();
    return true;
}

// Goes to every cell of the pool, open or not, unlike the commands below.
void ImageAnalyseView::slotShowScaleChanged(int index)
{
    for (ImageAnalyseWidget *cell : m_cells)
        cell->onShowScaleChanged(index);
}

void ImageAnalyseView::slotExportReport()
{
    emit ImageManagement::instance()->sigImageReport(QStringList(m_uidList));
}

// Defines a slot that passes its arguments to the selected cell, or does nothing without one.
// Return values are dropped, so the result of onSavePic does not reach the sender.
#define FORWARD(slot, call)                                                                                        \
    void ImageAnalyseView::slot                                                                                    \
    {                                                                                                              \
        if (ImageAnalyseWidget *c = selectedCell())                                                                \
            c->call;                                                                                               \
    }

FORWARD(slotGraphicsToolChanged(int toolType), onGraphicsToolChanged(toolType))
FORWARD(slotSavePic(), onSavePic())
FORWARD(slotSaveAsPic(), onSaveAsPic())
FORWARD(slotExportData(), onExportData())
FORWARD(slotSmartAnalyse(), onSmartAnalyse())
FORWARD(slotPaletteChanged(bool custom_state, int index), onPaletteChanged(custom_state, index))
FORWARD(slotFakeColor(), onFakeColor())
FORWARD(slotHistogram(), onHistogram())
FORWARD(slotDiagram(), onDiagram())
FORWARD(slotObjectData(), onObjectData())
FORWARD(slotImageFusion(), onImageFusion())
FORWARD(slotThreeDimen(), onThreeDimen())
FORWARD(slotTextNotes(), onTextNotes())
FORWARD(slotVoiceNotes(), onVoiceNotes())
FORWARD(slotPosNotes(), onPosNotes())
FORWARD(slotAnalyseObject(), onAnalyseObject())
FORWARD(slotAnalyseBatch(), onAnalyseBatch())
FORWARD(slotIsothermSet(), onIsothermSet())
FORWARD(slotManualMapping(float lowValue, float highValue), onManualMapping(lowValue, highValue))
FORWARD(slotIsoChange(float lowValue, float highValue), onIsoChange(lowValue, highValue))
FORWARD(slotAutoMapping(), onAutoMapping())
FORWARD(slotThumbnailClicked(), onThumbnailClicked())
FORWARD(slotMeasureParamChange(QVariant param), onMeasureParamChange(param))

#undef FORWARD
