#pragma once

#include "UI/Common/boxform_p.h"

#include <QDialog>
#include <QPoint>
#include <QString>

// Frameless warning with one confirm button. Fed with text IDs, translated
// again on every show; exec() always returns 0.
class CustomWarningBox : public QDialog
{
    Q_OBJECT

public:
    explicit CustomWarningBox(QWidget *parent = nullptr);
    ~CustomWarningBox() override;

    void setTitle(const QString &titleId);
    void setText(const QString &textId);
    // The message with %1 and %2 filled from the two integers, now and on every later show.
    void setTextArgs(const QString &textId, int first, int second);
    // The message with %1 filled from the text, now and on every later show.
    void setTextArg(const QString &textId, const QString &argument);
    // A line of plain text (a cause reported by a library) below the message set last, now
    // and on every later show; setting a message clears it.
    void setDetail(const QString &detail);
    void updateWidgetsText();
    void onPositionChanged(QPoint delta);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString messageText() const;

    QString m_titleId;
    QString m_textId;
    bool m_argumentMode = false;
    int m_firstArg = 0;
    int m_secondArg = 0;
    QString m_textArg;
    bool m_textArgMode = false;
    QString m_detail;
    BoxForm *m_form = nullptr;
};
