#pragma once

#include "UI/Common/boxform_p.h"

#include <QDialog>
#include <QPoint>
#include <QString>

// Frameless save / don't save / cancel question before something is closed.
// exec() gives 1 save, 2 don't save, 3 cancel, 0 for the title bar's close
// button and for Escape. Only 1 and 2 are answers that allow closing.
class CustomCloseBox : public QDialog
{
    Q_OBJECT

public:
    enum Result { Rejected = 0, Save = 1, UnSave = 2, Cancel = 3 };

    explicit CustomCloseBox(QWidget *parent = nullptr);
    ~CustomCloseBox() override;

    void setTitle(const QString &titleId);
    void setText(const QString &textId);
    void setSaveText(const QString &textId);
    void setUnSaveText(const QString &textId);
    void setCancelText(const QString &textId);
    void updateWidgetsText();
    int exec() override;

public slots:
    void onPositionChanged(QPoint delta);
    void onSelectSave();
    void onSelectUnSave();
    void onSelectCancel();
    void onSelectReject();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_titleId;
    QString m_textId;
    QString m_saveTextId;
    QString m_unSaveTextId;
    QString m_cancelTextId;
    BoxForm *m_form = nullptr;
};
