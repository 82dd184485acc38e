#pragma once

#include "Common/Palette/custompaletteinfo.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class CustomMoveable;
class CustomWarningBox;
class ICustomPaletteWidget;
class QLabel;
class QPushButton;

// The modal dialog in which the user keeps up to five palettes of their own:
// one button per stored palette with a preview, an add button for the next
// free slot, and the editor of the slot last clicked. The list is a working
// copy: only Confirm writes it, as one JSON text, into the configuration.
// Previews are computed on copies, so the palette store's current palette is
// the same after the dialog as before, whatever the user did.
class ICustomPaletteDialog : public QDialog
{
    Q_OBJECT

public:
    static const int kSlotCount = 5;

    explicit ICustomPaletteDialog(QWidget *parent = nullptr);

    QList<CustomPaletteInfo> paletteList() const { return m_palettes; }
    int currentSlot() const { return m_currentSlot; }
    // The stored text of a list: empty for no records, else an indented JSON
    // array with sorted keys.
    static QString paletteListJson(const QList<CustomPaletteInfo> &palettes);

    void updateWidgetsText();

private slots:
    void onPositionChanged(QPoint delta);
    void slotSelectedPalette0();
    void slotSelectedPalette1();
    void slotSelectedPalette2();
    void slotSelectedPalette3();
    void slotSelectedPalette4();
    void slotDisableControl();
    void slotEnableControl();
    void slotSavePaletteByMode0(QList<sRGB> colorList);
    void slotSavePaletteByMode1(int index, int h, int s, int v);
    void slotDeletePalette();
    void slotConfirm();
    void slotCancel();

private:
    void buildForm();
    void loadPalettes();
    void refreshPaletteButtons();
    void openSlot(int slot);
    void hideEditor();
    void setSlotButtonsEnabled(bool enabled);

    QList<CustomPaletteInfo> m_palettes;
    int m_currentSlot = 0;

    CustomMoveable *m_titleBar = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_subtitle = nullptr;
    QPushButton *m_slots[kSlotCount] = {};
    QWidget *m_pointerRow = nullptr;
    QLabel *m_pointer = nullptr;
    ICustomPaletteWidget *m_editor = nullptr;
    QPushButton *m_confirm = nullptr;
    CustomWarningBox *m_saveFailBox = nullptr;
    QPushButton *m_cancel = nullptr;
};
