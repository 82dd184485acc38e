#pragma once

#include "UI/FileManage/titledragdialog.h"

#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

// Shows and edits an image's text note, always as plain text: markup in a note
// is shown as typed. exec() gives Accepted with the editor's text in text(),
// Rejected for Cancel and Close.
class AnnotationDlg : public TitleDragDialog
{
    Q_OBJECT

public:
    explicit AnnotationDlg(QWidget *parent = nullptr);
    ~AnnotationDlg() override;

    void setText(const QString &text);
    QString text() const { return m_text; }

public slots:
    void updateWidgetsText();

private slots:
    void onConfirmButtonClicked();

private:
    void initConnections();

    QString m_text;
    QLabel *m_title = nullptr;
    QTextEdit *m_editor = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
};
