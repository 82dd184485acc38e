#pragma once

#include <QColor>
#include <QWidget>

class QCheckBox;
class QLabel;

// One row naming a curve: an optional check box, a colour swatch and the
// object's name. The legend of the curve window uses it with a check box, the
// data-watch box without.
class AnalyseShowItem : public QWidget
{
    Q_OBJECT

public:
    AnalyseShowItem(bool hasCheckBox, const QColor &color, QWidget *parent = nullptr);

    QString getName() const;
    void setName(const QString &name);
    // No effect without a check box; emits nothing.
    void setChecked(bool checked);
    bool isChecked() const;
    QCheckBox *checkBox() const { return m_checkBox; }
    QColor color() const { return m_color; }

signals:
    void sglCheckBoxClicked();

private:
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_nameLabel = nullptr;
    QColor m_color;
};
