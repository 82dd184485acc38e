/*
 * Puts a name field above the inherited settings form and writes edits into the dialog's own copy
 * of the record, which setAnalyseParam must fill first.
 */
#include "UI/ImageAnalyse/ianalyseobjectedit.h"

#include "UI/Common/uiresources.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

IAnalyseObjectEdit::IAnalyseObjectEdit(QWidget *parent)
    : AnalyseObjectDialog("IMAGE_ANALYSE_ANALYSE_OBJECT", 440, parent)
{
    setObjectName(QStringLiteral("IAnalyseObjectEdit"));
    resize(460, 500);
    setMaximumSize(509, 507);

    m_labelName = new QLabel(this);
    m_labelName->setObjectName(QStringLiteral("labelAOEName"));
    m_labelName->setFixedWidth(140);
    m_editName = new QLineEdit(this);
    m_editName->setObjectName(QStringLiteral("editAOEName"));
    m_editName->setFixedSize(120, 24);
    m_editName->setMaxLength(10);
    m_editName->setContextMenuPolicy(Qt::NoContextMenu);
    QFormLayout *form = settingsLayout();
    // Row 0 places the name above the settings rows the base class has already added.
    form->insertRow(0, m_labelName, m_editName);
    form->setContentsMargins(10, 16, 10, 26);
    bodyLayout()->addLayout(form);

    updateWidgetsText();
    connect(m_editName, &QLineEdit::editingFinished, this, &IAnalyseObjectEdit::onNameChanged);
    connectSettingHandlers();
}

IAnalyseObjectEdit::~IAnalyseObjectEdit()
{
    // A line edit can still emit editingFinished while the child widgets are being destroyed; the
    // slot must not run on a partly destroyed dialog.
    m_editName->disconnect(this);
}

void IAnalyseObjectEdit::updateWidgetsText()
{
    m_labelName->setText(uiText(QStringLiteral("VIDEO_ANALYSE_OBJECT_NAME")));
}

void IAnalyseObjectEdit::setAnalyseParam(Analyser_T param)
{
    record() = std::move(param);
    // setText also clears the modified flag, so loading a name does not count as an edit.
    m_editName->setText(record().name);
    showSettings();
}

void IAnalyseObjectEdit::onNameChanged()
{
    // A name the edit cuts to 10 characters stays whole until the user edits it.
    if (!m_editName->isModified())
        return;
    // Return and loss of focus both emit editingFinished; clearing the flag makes the second one
    // do nothing.
    m_editName->setModified(false);
    record().name = m_editName->text();
}
