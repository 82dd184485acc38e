#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ReportImageWidgetBar;
}

class ReportElementImage;

// An infrared image element as shown on a page and in the export: the
// capture time above the picture, the colour scale beside it, the file name
// and camera below; the whole fitted and centred in the bar.
class ReportImageWidgetBar : public QWidget
{
    Q_OBJECT

public:
    explicit ReportImageWidgetBar(QWidget *parent = nullptr);
    ~ReportImageWidgetBar() override;

    bool eventFilter(QObject *object, QEvent *event) override;

    // Not owned; the caller clears it before the element goes.
    void setReportElement(ReportElementImage *element) { m_element = element; }
    ReportElementImage *reportElement() const { return m_element; }
    void setScale(float scale);
    float scale() const { return m_scale; }
    void updateContents();
    void updateLayout();

signals:
    void sigIrImageDoubleClicked();

public slots:
    void onChangeTempUnit(int tempUnit);
    void onChangePreciousUnit(int precisionUnit);

private:
    std::unique_ptr<Ui::ReportImageWidgetBar> ui;
    ReportElementImage *m_element = nullptr;
    float m_scale = 1.0f;
};
