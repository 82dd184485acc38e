/*
 * Declares a QWidget that keeps a pointer to one ReportPage, a list of element widgets and the
 * state of an insertion or arrow drawing in progress. Other code drives it through the setters and
 * public slots, while mouse, hover and paint events come in through the overridden handlers, and
 * signals carry changes outward. The getters hand out the stored pointers themselves, and these
 * start as null, so a caller tests reportPage() before using it, as the template dialog does
 * before it calls toPageTemplate().
 */
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Forward declarations are enough because this header uses these types through pointers alone; a
// source file that calls into them needs their own headers.
class ElementPlaceHolderWidget;
class QLabel;
class QivraReportPageTemplate;
class ReportElementArrowWidget;
class ReportElementBase;
class ReportElementBaseWidget;
class ReportElementImageWidget;
class ReportFooterWidget;
class ReportHeaderWidget;
class ReportPage;

// One report page as an A4 sheet at a zoom: its element widgets, the header
// and footer lines, the logo and the page number; elements are inserted,
// selected, moved, resized and deleted on it.
class ReportPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPageWidget(QWidget *parent = nullptr);
    ~ReportPageWidget() override;

    void setScale(float scale);
    float scale() const { return m_scale; }
    double pixelsPerPoint() const;
    void setReportPage(ReportPage *page);
    ReportPage *reportPage() const { return m_page; }
    ReportElementBaseWidget *currentElementWidget() const { return m_currentWidget; }
    // Returned by value: changing the returned list leaves the page's own list alone, but the
    // pointers in it are the live widgets.
    QList<ReportElementBaseWidget *> elementWidgets() const { return m_elementWidgets; }
    QList<ReportElementArrowWidget *> arrowWidgets() const;
    QRect contentRect() const;
    QImage printImage();
    QPixmap pageThumbnail();
    // The template dialog takes null to mean that there is nothing to add; otherwise it sets type,
    // id and name on the result and passes it to the template manager.
    QivraReportPageTemplate *toPageTemplate();
    // Writes a text being edited into its element (before printing, saving or leaving the page).
    void flushTextEdits();
    void clearSelection();
    bool isGeometryRejected(ReportElementBaseWidget *widget, const QRect &rect, int type) const;
    bool updatePlaceholderConflicts();

    int state() const { return m_state; }
    int insertType() const { return m_insertType; }
    bool isPlaceholderBlocked() const { return m_placeholderBlocked; }
    ElementPlaceHolderWidget *placeholder() const { return m_placeholder; }
    ReportElementArrowWidget *rubberBand() const { return m_rubberBand; }
    ReportHeaderWidget *headerWidget() const { return m_headerWidget; }
    ReportFooterWidget *footerWidget() const { return m_footerWidget; }
    QLabel *pageNumberLabel() const { return m_pageNumberLabel; }
    QLabel *logoLabel() const { return m_logoLabel; }

signals:
    void sigAddReportElement(ReportElementBaseWidget *widget);
    void sigStopAddReportElement();
    void sigCurrentElementWidgetChanged(ReportElementBaseWidget *widget);
    void sigPageSizeScaleChanged(float scale);
    void sigPageContentsChanged();
    void sigPageContentsRefreshed();
    void sigIrImageLoadError();
    void sigRefreshPageContents();
    void sigIrImageDoubleClicked(ReportElementImageWidget *widget);
    void sigPageHeaderTextChanged(QString text);
    void sigPageFooterTextChanged(QString text);

public slots:
    void startAddReportElement(int report_element_type);
    void cancelAddReportElement();
    void deleteSelectedElement();
    void onElementSelected(ReportElementBaseWidget *widget);
    void onElementContentChanged(ReportElementBaseWidget *widget);
    void onChangeElementGeometry(ReportElementBaseWidget *widget, QRect new_geometry, int type);
    void onChangeElementGeometryFinished(ReportElementBaseWidget *widget);
    void resetPageState();
    void refreshPageContents();
    void updatePageNumber();
    void updateLogoImage();
    void updateReportElements();
    void onIrImageLoaded(ReportElementImageWidget *widget, QString path);
    void onIrImageLoadError(ReportElementImageWidget *widget, QString path);
    void onRefreshPageContents();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Takes a QEvent *, as in Qt 5; Qt 6 passes a QEnterEvent *, so there the override would not
    // compile.
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ReportElementBaseWidget *createElementWidget(ReportElementBase *element);
    void stackWidget(QWidget *widget);
    void cancelInsert(bool notify);
    void cancelArrowInsert();
    void setElementWidgetsEnabled(bool on);
    void placeElement();
    void finishArrow(const QPoint &pos);
    QPoint clampToContent(const QPoint &pos) const;
    void centrePlaceholder(const QPoint &pos);
    ReportElementBaseWidget *elementWidgetAt(const QPoint &pos) const;
    void forward(QWidget *receiver, QMouseEvent *event);
    void onHeaderText(const QString &text);
    void onFooterText(const QString &text);
    void onImageDoubleClicked(ReportElementImageWidget *widget);
    int horizonMargin() const;
    int verticalMargin() const;

    float m_scale = 1.0f;
    int m_state = 0;
    int m_insertType = 0;
    bool m_placeholderBlocked = false;
    bool m_printing = false;
    // Starts just outside the widget, whose own coordinates begin at (0, 0); a default QPoint
    // would be (0, 0), which is a real position.
    QPoint m_arrowStart = QPoint(-1, -1);
    QPoint m_arrowEnd = QPoint(-1, -1);
    bool m_drawingArrow = false;
    ReportElementArrowWidget *m_rubberBand = nullptr;
    ReportPage *m_page = nullptr;
    // Holds plain pointers: taking an entry out does not delete the widget, and deleting a widget
    // does not take its entry out, so both steps belong together.
    QList<ReportElementBaseWidget *> m_elementWidgets;
    ReportHeaderWidget *m_headerWidget = nullptr;
    ReportFooterWidget *m_footerWidget = nullptr;
    QLabel *m_pageNumberLabel = nullptr;
    QLabel *m_logoLabel = nullptr;
    // A plain pointer, not a QPointer, so it is not reset when the widget it points to is deleted;
    // whoever deletes that widget must also clear or replace this.
    ReportElementBaseWidget *m_currentWidget = nullptr;
    ElementPlaceHolderWidget *m_placeholder = nullptr;
};
