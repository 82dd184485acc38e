#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

class CustomMoveable;
class ImageTrendAnalyzePage;
class QLabel;
class QPushButton;

// Frameless modal dialog that shows the temperature trend page for pictures
// chosen elsewhere (the ledger's detail view): a title bar that drags the
// dialog, a close button, and the page with its own title hidden.
class ImageTrendDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImageTrendDialog(QWidget *parent = nullptr);
    ~ImageTrendDialog() override;

    // Hands the paths to the page, which keeps the first 25.
    void setImageList(const QStringList &paths);

    ImageTrendAnalyzePage *trendPage() const { return widgetImageTrend; }

private slots:
    void onPositionChanged(QPoint delta);
    void onCloseTrend();

private:
    CustomMoveable *TrendHeadWidget = nullptr;
    QLabel *lbTitleTrend = nullptr;
    QPushButton *btnCloseTrend = nullptr;
    ImageTrendAnalyzePage *widgetImageTrend = nullptr;
};
