#pragma once

#include <QLabel>
#include <QList>
#include <QRect>

// The square that follows the pointer while an element is inserted; it shows
// where it would collide in light red.
class ElementPlaceHolderWidget : public QLabel
{
    Q_OBJECT

public:
    explicit ElementPlaceHolderWidget(QWidget *parent = nullptr);

    // A rectangle in the parent's coordinates.
    void addConflictRect(const QRect &rect);
    void clearConflictRects();
    QList<QRect> conflictRects() const { return m_conflicts; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRect> m_conflicts;
};
