/*
 * Provides a one-line text field that fills its widget, with the header and footer differing only
 * in object name, placeholder and design size. Finished edits leave through sigTextChanged, while
 * the owner sets text and scale directly. The placeholder is fetched again on each language
 * change.
 */
#include "UI/ReportEdit/reportheaderfooterwidget.h"

#include "Common/Core/translator.h"

#include <QHBoxLayout>
#include <QLineEdit>

ReportPageLineWidget::ReportPageLineWidget(QWidget *parent, const char *lineName, const char *placeholderId,
                                           const QSize &designSize)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_line(new QLineEdit(this))
    , m_placeholderId(placeholderId)
{
    resize(designSize);
    setWindowTitle(QStringLiteral("Form"));
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_line->setObjectName(QLatin1String(lineName));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    m_line->setSizePolicy(policy);
    m_line->setContextMenuPolicy(Qt::NoContextMenu);
    // Longer input is cut to 36 characters, and this holds for setText as well as for typing.
    m_line->setMaxLength(36);
    m_line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_line->setClearButtonEnabled(false);
    m_layout->addWidget(m_line);
    updatePlaceholder();
    // editingFinished comes on Enter or loss of focus, not on setText, so loading a text does not
    // report it back as an edit.
    connect(m_line, &QLineEdit::editingFinished, this, [this] { emit sigTextChanged(m_line->text()); });
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportPageLineWidget::updatePlaceholder);
}

void ReportPageLineWidget::updatePlaceholder()
{
    m_line->setPlaceholderText(Translator::getText(m_placeholderId));
}

QString ReportPageLineWidget::text() const
{
    return m_line->text();
}

void ReportPageLineWidget::setText(const QString &text)
{
    m_line->setText(text);
}

void ReportPageLineWidget::setScale(float scale)
{
    QFont font = m_line->font();
    // The base size is 9 points: a scale of 1.5 gives 13.5. The scale must be above 0, as QFont
    // rejects other sizes.
    font.setPointSizeF(double(scale * 9.0f));
    m_line->setFont(font);
}

ReportHeaderWidget::ReportHeaderWidget(QWidget *parent)
    : ReportPageLineWidget(parent, "lineEditPageHeader", "REPORT_PAGE_HEADER_ADD", QSize(563, 18))
{
}

ReportFooterWidget::ReportFooterWidget(QWidget *parent)
    : ReportPageLineWidget(parent, "lineEditPageFooter", "REPORT_PAGE_FOOTER_ADD", QSize(604, 18))
{
}
