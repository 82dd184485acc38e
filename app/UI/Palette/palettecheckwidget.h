#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;

// One tile of the palette chooser: the image shown with one palette, the
// palette's name and, for user palettes made of colour stops, a check box
// that marks it for sending to a camera. A press selects the tile.
class PaletteCheckWidget : public QWidget
{
    Q_OBJECT

public:
    enum BorderState { NotSelected, Selected, Hovered };

    explicit PaletteCheckWidget(const PaletteImageItem &entry, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    bool isChecked() const;
    bool hasCheckBox() const;
    int type() const { return m_type; }
    int index() const { return m_index; }
    QList<sRGB> keyColors() const { return m_keyColors; }

    // The frame's style sheet for a state in an edition.
    static QString borderStyle(BorderState state, int edition);

signals:
    void sigSelectPalette(bool custom_state, int index);
    void sigUpdateName(QString name);

public slots:
    void updateWidgetsText();

protected:
    bool event(QEvent *event) override;

private:
    void showName(const QString &name);
    void setBorder(BorderState state);

    int m_type = 0;
    int m_index = 0;
    const char *m_name = nullptr;
    QList<sRGB> m_keyColors;
    bool m_selected = false;
    bool m_hovered = false;
    QImage m_preview;

    QFrame *m_frame = nullptr;
    QCheckBox *m_check = nullptr;
    QLabel *m_label = nullptr;
};
