#pragma once

#include <QLabel>

// A one-line label that never widens its row: given less room than its text
// needs, it shows the text elided on the right and offers the whole text as
// tool tip (unless a tool tip of its own is set). text() stays the whole text.
class FittingLabel : public QLabel
{
public:
    explicit FittingLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as painted in the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
