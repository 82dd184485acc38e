#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>

struct BoxForm;
class QStackedWidget;

// The hint shown when the selected analysis object cannot give the chart the
// user asked for: a title, a message, the pictures of the object kinds that
// can (page 0 the histogram's, page 1 the profile's) and a confirm button.
// Fed with text IDs; both buttons hide it, so exec() returns 0.
class CustomAnalyserBox : public QDialog
{
    Q_OBJECT

public:
    enum Page { HistogramPage = 0, DiagramPage = 1 };

    explicit CustomAnalyserBox(QWidget *parent = nullptr);
    ~CustomAnalyserBox() override;

    void setTitle(const QString &titleId);
    void setMessage(const QString &messageId);
    void setConfirmText(const QString &confirmId);
    void setCurrentPage(int index);
    void updateWidgetsText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onPositionChanged(QPoint delta);
    void addPage(const QString &name, const QList<const char *> &pictures);

    BoxForm *m_form = nullptr;
    QStackedWidget *m_pages = nullptr;
    QString m_titleId;
    QString m_messageId;
    QString m_confirmId;
};
