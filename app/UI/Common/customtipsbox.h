#pragma once

#include "UI/Common/boxform_p.h"

#include <QDialog>
#include <QPoint>
#include <QString>

// Frameless confirm / cancel question. exec() gives 1 for confirm, 0 for
// cancel (and Escape), -1 for the title bar's close button; each button's
// signal is emitted while the box is still open.
class CustomTipsBox : public QDialog
{
    Q_OBJECT

public:
    explicit CustomTipsBox(QWidget *parent = nullptr);
    ~CustomTipsBox() override;

    void setTitle(const QString &titleId);
    void setText(const QString &textId);
    // The message with %1 filled from argument, now and on every later show.
    void setTextArg(const QString &textId, const QString &argument);
    void setConfirmText(const QString &textId);
    void setCancelText(const QString &textId);
    void updateWidgetsText();
    int exec() override;

signals:
    void sglSelectConfirm();
    void sglSelectCancel();
    void sglSelectClose();

public slots:
    void onPositionChanged(QPoint delta);
    void onSelectConfirm();
    void onSelectCancel();
    void onSelectClose();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_titleId;
    QString m_textId;
    QString m_textArgument;
    bool m_hasArgument = false;
    QString m_confirmTextId;
    QString m_cancelTextId;
    BoxForm *m_form = nullptr;
};
