#pragma once

#include <QColor>
#include <QWidget>

class IColorSquare;
class IGradientSlider;
class QLineEdit;
class QPushButton;

// The colour picker panel of the palette editor: a saturation and value
// square, a hue strip, seven preset colours and a hex field. Only Confirm
// reports a colour (and hides the panel); everything else changes the
// current colour.
class IColorDialog : public QWidget
{
    Q_OBJECT

public:
    explicit IColorDialog(QWidget *parent = nullptr);

    // The current colour, shown on the square, the hue strip and the field; emits nothing.
    void setColor(QColor color);
    QColor color() const { return m_color; }

    // "#rrggbb" in lower-case hex.
    static QString hexText(const QColor &color);
    // Reads "#rrggbb" (hex digits only); false for anything else.
    static bool parseHexText(const QString &text, QColor *color);

    void updateWidgetsText();

signals:
    void sigSelectedColor(QColor color);

private slots:
    void onSelectColor(QColor color);
    void onHValueChange(int value);
    void onSelectRed();
    void onSelectOrange();
    void onSelectYellow();
    void onSelectGreen();
    void onSelectCyanBlue();
    void onSelectBlue();
    void onSelectPurple();
    void onEditChange();
    void onConfirm();

private:
    void buildForm();
    void selectPreset(const QColor &color, int hue);

    QColor m_color{255, 0, 0};
    IColorSquare *m_square = nullptr;
    IGradientSlider *m_hueSlider = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_confirm = nullptr;
};
