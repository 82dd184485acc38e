#pragma once

#include "ReportDocument/reportsetups.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QWidget>

class ReportElementBase;
class ReportPageWidget;

// Pixels per point at a page scale: both factors single precision, widened.
inline double reportPixelsPerPoint(float scale)
{
    return double(scale * 1.3333334f);
}

// Between an element's area and its widget.
inline QMargins reportFrameMargins()
{
    return QMargins(3, 3, 3, 3);
}

// Element rectangle (points) to widget rectangle (pixels) and back.
QRect reportElementToWidgetRect(const QRectF &element, double d);
QRectF reportWidgetToElementRect(const QRect &widget, double d);

// One element shown on a page widget: keeps widget and element geometry in step,
// paints the selection frame and handles and proposes moves and resizes.
class ReportElementBaseWidget : public QWidget
{
    Q_OBJECT

public:
    ReportElementBaseWidget(ReportElementBase *element, QWidget *page);
    ~ReportElementBaseWidget() override;

    virtual int elementType() const;

    ReportElementBase *reportElement() const { return m_element; }
    ReportPageWidget *pageWidget() const { return m_pageWidget; }
    ReportFontSetup fontSetup() const;
    QString relatedKeyElementId() const;
    QString relatedAnalyzeObject() const;
    bool isSelected() const { return m_selected; }
    int handleIndex() const { return m_handleIndex; }
    int dragMode() const { return m_dragMode; }
    bool isPressed() const { return m_pressed; }
    // Pixels per point of the page widget (scale 1.0 without one).
    double pixelsPerPoint() const;
    float pageScale() const;
    // Forgets the element (and anything below that points to it) before it goes.
    virtual void releaseElement();
    // True while the widget runs work that pumps events.
    bool isBusy() const { return m_busy; }
    // deleteLater, postponed while the widget is busy.
    void requestDelete();

    // The handle squares of a rectangle, in index order.
    static QRect handleRect(const QRect &r, int index);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sigElementContentChanged(ReportElementBaseWidget *m_pThis);
    void sigElementSelected(ReportElementBaseWidget *m_pThis);
    void sigElementChanged(ReportElementBaseWidget *pThis, QRect newRect, int type);
    void sigElementRelease(ReportElementBaseWidget *m_pThis);

public slots:
    virtual void setReportElement(ReportElementBase *element);
    void setFontSetup(ReportFontSetup setup);
    void setFontFamily(QString family);
    void setFontSize(int size);
    void setFontColor(QColor color);
    void setHighLightColor(QColor color);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrike(bool on);
    void setElementAlignment(ReportElementAlignment alignment);
    virtual void setRelatedKeyElementId(QString id);
    void setRelatedAnalyzeObject(QString id);
    virtual void setWidgetGeometry(QRect rect);
    virtual void updateWidget();
    virtual void setSelectState(bool selected);
    void setSelectState() { setSelectState(true); }

public:
    virtual void updateElement() {}

protected:
    virtual void onSelectStateChanged() { update(); }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void applyBaseGeometry();
    void setBusy(bool busy) { m_busy = busy; }
    // Ends busy work; false when the widget was given up meanwhile (it is then deleted later).
    bool endBusy();

private:
    template <typename Change>
    void changeFontSetup(Change change);
    void hover(const QPoint &pos);

    ReportPageWidget *m_pageWidget;
    ReportElementBase *m_element;
    bool m_selected = false;
    bool m_pressed = false;
    int m_handleIndex = -1;
    int m_dragMode = -1;
    QPoint m_pressPos;
    bool m_busy = false;
    bool m_deleteRequested = false;
};
