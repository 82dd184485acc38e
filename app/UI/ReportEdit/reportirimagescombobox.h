#pragma once

#include "UI/Common/customcombobox.h"

class ReportPage;

// The infrared image elements of one report page by file name (or a
// generated name when the element has no picture), each with its element id.
// Filling selects without emitting; a choice of the user emits the element id.
class ReportIrImagesComboBox : public CustomComboBox
{
    Q_OBJECT

public:
    explicit ReportIrImagesComboBox(QWidget *parent = nullptr);

    // Lists the page's infrared image elements and selects the one of the id (none when absent).
    void setCurrentPage(ReportPage *page, const QString &element_id);
    ReportPage *currentPage() const { return m_page; }

signals:
    void sigElementSelected(QString element_id);

public slots:
    void clear();

private slots:
    void onComboBoxIndexChanged(int index);
    void onLanguageChanged();

private:
    void fill();
    void watchIndex(bool on);

    ReportPage *m_page = nullptr;
};
