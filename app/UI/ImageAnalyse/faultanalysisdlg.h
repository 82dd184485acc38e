#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

class IntelligentAnalysisBar;
class QLabel;
class QPushButton;
class QWidget;

// The frameless, movable dialog of the electrical fault judgement: one
// IntelligentAnalysisBar per image path, stacked in a scrolling area; the save
// button stores every bar's analysis in its image, in list order, and then
// accepts the dialog. The close button closes it without storing anything.
class FaultAnalysisDlg : public QDialog
{
    Q_OBJECT

public:
    FaultAnalysisDlg(const QStringList &paths, QWidget *parent = nullptr);
    ~FaultAnalysisDlg() override;

    QList<IntelligentAnalysisBar *> bars() const { return m_bars; }

public slots:
    void onCloseButtonClicked();
    void onConfirmButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Form;

    void buildForm();

    Form *m_form = nullptr;
    QStringList m_paths;
    QList<IntelligentAnalysisBar *> m_bars;
    QPoint m_pressPos;
    QPoint m_lastPos;
    bool m_dragging = false;
};
