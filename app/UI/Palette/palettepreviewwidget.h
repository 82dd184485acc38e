#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class CustomWarningBox;
class PaletteCheckWidget;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// The palette chooser of the image analysis page: one tile per palette the
// open image can be shown with, four per row, rebuilt whenever the widget is
// shown. Clicking a tile chooses its palette; "Synchronize to the device"
// sends the checked user palettes to a camera.
//
// The camera request waits up to the request time-out behind a modal busy box;
// the chooser may be destroyed meanwhile (its pop-up closed with the image), so
// nothing of it is touched after the wait unless it still exists.
class PalettePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PalettePreviewWidget(QWidget *parent = nullptr);
    ~PalettePreviewWidget() override;

    // The camera's HTTP port (a setting, "23021"; tests change it).
    static QString cameraPort();
    static void setCameraPort(const QString &port);

    QList<PaletteImageItem> entries() const { return m_entries; }
    int currentIndex() const { return m_currentIndex; }
    QList<PaletteCheckWidget *> tiles() const { return m_tiles; }

signals:
    void sigPaletteChange(bool custom_state, int index);
    void sigUpdateName(QString name);

public slots:
    void slotSetPaletteInfo(QVariant variant, int index);
    void slotSelectPalette(bool custom_state, int index);
    void onPaletteSyncTo();
    void updateWidgetsText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void rebuildGrid();
    // Sends the checked palettes to the camera at address and shows the outcome.
    void syncTo(const QString &address);
    PaletteCheckWidget *tileAt(int index) const;

    QList<PaletteImageItem> m_entries;
    int m_currentIndex = -1;
    QGridLayout *m_grid = nullptr;
    QList<PaletteCheckWidget *> m_tiles;
    CustomWarningBox *m_messageBox = nullptr;

    QLabel *m_title = nullptr;
    QPushButton *m_syncButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_paletteWidget = nullptr;
};
