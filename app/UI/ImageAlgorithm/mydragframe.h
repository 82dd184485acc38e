#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// One picture cell of the algorithm tools. A picture arrives by dropping a file
// dragged from the folder panel's list (the page decides through
// sigJudgeDropEnable whether it may) or by dragging it from another cell; the
// cell paints it fitted to its size, marks itself when selected, drops its
// picture on Delete and, where double clicks are enabled, draws the picture's
// contours and reports double clicks. Every signal goes straight to the page
// (sigJudgeDropEnable needs a direct connection: the page answers through the
// reference).
class MyDragFrame : public QFrame
{
    Q_OBJECT

public:
    explicit MyDragFrame(QWidget *parent = nullptr);

    QString getPath() const { return path; }
    int getId() const { return id; }
    void setId(int cellId) { id = cellId; }
    bool hasImage() const { return !image.isNull() && !originalImage.isNull(); }
    bool isChecked() const { return checked; }
    void setChecked(bool state);
    void setDoubleClickEnabled(bool enabled);
    void setImage(const QString &imagePath, const QPixmap &original, const QPixmap &second,
                  const QList<QVector<QPoint>> &imageContours);
    void setContours(const QList<QVector<QPoint>> &imageContours);

    // The cell's own rectangle for any point inside it.
    QRect cellRectAt(const QPoint &point) const;
    // The border of the selected cell in an edition.
    static QColor checkedBorderColor(int edition);

signals:
    void sigCheckedState(int id, bool state);
    void sigDoubleClick(MyDragFrame *dragFrame, QPixmap image, QList<QVector<QPoint>> contours);
    void sigJudgeDropEnable(QString path, bool &dragEnable);
    void sigDeleteImage(QString path);
    void sigSendReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                             QList<QVector<QPoint>> contours);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void select();
    void clearPicture();

    QRect dropRect;
    QString path;
    QPixmap originalImage;
    QPixmap image;
    QPoint pressPos;
    bool checked = false;
    int id = 0;
    bool doubleClickEnabled = false;
    QList<QVector<QPoint>> contours;
};
