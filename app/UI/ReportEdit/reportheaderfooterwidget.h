/*
 * Declares the shared page line and its header and footer variants; the base constructor is
 * protected, so a line is created through a derived class.
 */
#pragma once

#include <QWidget>

class QHBoxLayout;
class QLineEdit;

// One editable line of a page: the page header or the page footer text.
class ReportPageLineWidget : public QWidget
{
    Q_OBJECT

public:
    QString text() const;
    void setText(const QString &text);
    void setScale(float scale);
    QLineEdit *lineEdit() const { return m_line; }

signals:
    void sigTextChanged(QString text);

protected:
    ReportPageLineWidget(QWidget *parent, const char *lineName, const char *placeholderId, const QSize &designSize);

private:
    void updatePlaceholder();

    QHBoxLayout *m_layout;
    QLineEdit *m_line;
    // Only the pointer is kept and it is read again on language changes, so the string must
    // outlive the widget, as a literal does.
    const char *m_placeholderId;
};

class ReportHeaderWidget : public ReportPageLineWidget
{
    Q_OBJECT

public:
    explicit ReportHeaderWidget(QWidget *parent = nullptr);
};

class ReportFooterWidget : public ReportPageLineWidget
{
    Q_OBJECT

public:
    explicit ReportFooterWidget(QWidget *parent = nullptr);
};
