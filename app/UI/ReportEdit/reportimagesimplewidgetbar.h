#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ReportImageSimpleWidgetBar;
}

class ReportElementImage;

// A picture element (a picture file, visible light, histogram, profile or the
// logo) with its title below, fitted and centred in the bar.
class ReportImageSimpleWidgetBar : public QWidget
{
    Q_OBJECT

public:
    explicit ReportImageSimpleWidgetBar(QWidget *parent = nullptr);
    ~ReportImageSimpleWidgetBar() override;

    // Not owned; the caller clears it before the element goes.
    void setReportElement(ReportElementImage *element) { m_element = element; }
    ReportElementImage *reportElement() const { return m_element; }
    void setScale(float scale);
    float scale() const { return m_scale; }
    void updateContents();
    void updateLayout();

private:
    std::unique_ptr<Ui::ReportImageSimpleWidgetBar> ui;
    ReportElementImage *m_element = nullptr;
    float m_scale = 1.0f;
};
