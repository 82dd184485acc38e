/*
 * Shows one page template as a tile with a picture, a name that can be edited in place and a mark
 * for the default one. setTemplateId() looks the template up in ReportPageTemplateManager and
 * fills the tile, and onEditFinished() looks it up again by the stored id before it saves a new
 * name. A left press on an unselected tile, or a click on the rename button, sends
 * sigPageItemSelected. The tile never drops its own selection; that takes a call of
 * setSelected(false) from outside.
 */
#include "UI/ReportEdit/reporttemplatepageitem.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/reporttoolicons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>


// Renders off screen: a temporary page goes into a temporary ReportPageWidget at half scale and
// its thumbnail is taken. A failed step falls back to the template's stored thumbnail, and a null
// template gives a null pixmap.
QPixmap ReportTemplatePageItem::tilePicture(const QivraReportPageTemplate *pageTemplate)
{
    if (!pageTemplate)
        return QPixmap();
    // The picture stored with a built-in template has the language it was made in.
    if (pageTemplate->isRemovable())
        return pageTemplate->thumbnail();
    std::unique_ptr<ReportPage> page(pageTemplate->createPage());
    if (!page)
        return pageTemplate->thumbnail();
    ReportPageWidget sheet;
    sheet.setScale(0.5f);
    sheet.setReportPage(page.get());
    // Header, footer and logo in their places, as the editor shows the page.
    sheet.onRefreshPageContents();
    const QPixmap picture = sheet.pageThumbnail();
    // The widget lets go of the page before the two are destroyed. sheet is declared after page,
    // so it is destroyed first and page is still alive while that happens.
    sheet.setReportPage(nullptr);
    return picture.isNull() ? pageTemplate->thumbnail() : picture;
}

ReportTemplatePageItem::ReportTemplatePageItem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportTemplatePageItem"));
    setFixedSize(160, 234);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(5, 5, 5, 5);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("label_image"));
    m_image->setFixedSize(150, 190);
    layout->addWidget(m_image);

    auto *nameRow = new QWidget(this);
    nameRow->setObjectName(QStringLiteral("widget_name"));
    auto *rowLayout = new QHBoxLayout(nameRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    // The default mark on its own line across the top of the picture: beside the name it
    // would leave the name no room.
    m_defaultMark = new QLabel(m_image);
    m_defaultMark->setObjectName(QStringLiteral("label_default_template"));
    m_defaultMark->setAlignment(Qt::AlignCenter);
    m_defaultMark->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgba(30, 30, 30, 220); color: #ffffff; padding: 1px 4px; }"));
    m_name = new QLineEdit(nameRow);
    m_name->setObjectName(QStringLiteral("lineEdit_template_name"));
    m_name->setMaxLength(16);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setReadOnly(true);
    m_editButton = new QPushButton(nameRow);
    m_editButton->setObjectName(QStringLiteral("btn_edit_template_name"));
    m_editButton->setFixedSize(22, 22);
    m_editButton->setIcon(ReportToolIcons::icon(ReportToolIcons::Pen));
    rowLayout->addWidget(m_name, 1);
    rowLayout->addWidget(m_editButton);
    layout->addWidget(nameRow);
    layout->addStretch(1);

    m_defaultMark->hide();
    connect(m_editButton, &QPushButton::clicked, this, &ReportTemplatePageItem::onEditTemplatePageName);
    // editingFinished can come twice for one edit, on Enter and again when the field loses focus,
    // so onEditFinished() has to bear repeated calls.
    connect(m_name, &QLineEdit::editingFinished, this, &ReportTemplatePageItem::onEditFinished);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportTemplatePageItem::updateWidgetsText);
    updateWidgetsText();
}

void ReportTemplatePageItem::setTemplateId(const QString &id)
{
    if (id == m_templateId)
        return;
    QivraReportPageTemplate *pageTemplate = ReportPageTemplateManager::instance()->findTemplate(id);
    if (pageTemplate) {
        const QPixmap thumbnail = tilePicture(pageTemplate);
        // Stretched to exactly 150 by 190 without keeping the proportions. A null picture skips
        // the scaling, which would only bring a Qt warning.
        m_image->setPixmap(thumbnail.isNull() ? QPixmap()
                                              : thumbnail.scaled(m_image->size(), Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
        m_name->setText(pageTemplate->templateName());
        m_name->setCursorPosition(0);
        // Stored only when the template was found; the other branch clears it, so templateId() is
        // empty after an unknown id.
        m_templateId = id;
    } else {
        m_image->setPixmap(QPixmap());
        m_name->clear();
        m_templateId.clear();
    }
    update();
}

void ReportTemplatePageItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ReportTemplatePageItem::setDefault(bool isDefault)
{
    m_default = isDefault;
    m_defaultMark->setVisible(isDefault);
}

void ReportTemplatePageItem::setEditMode(int mode)
{
    if (mode == 0)
        m_editButton->hide();
    else if (mode == 1)
        m_editButton->show();
}

// Announces the tile first, then opens the name for typing with all of it selected. m_selected is
// not touched here, so the frame appears only if setSelected() is called elsewhere.
void ReportTemplatePageItem::onEditTemplatePageName()
{
    emit sigPageItemSelected(this);
    m_name->setReadOnly(false);
    m_name->selectAll();
    m_name->setFocus();
}

// Locks the field again whatever the outcome. An emptied field gets the stored name back, and the
// template file is written only when the name differs, so leaving the field unchanged costs no
// save.
void ReportTemplatePageItem::onEditFinished()
{
    m_name->setReadOnly(true);
    m_name->deselect();
    m_name->setCursorPosition(0);
    QivraReportPageTemplate *pageTemplate = ReportPageTemplateManager::instance()->findTemplate(m_templateId);
    if (!pageTemplate)
        return;
    const QString text = m_name->text();
    if (text.isEmpty()) {
        m_name->setText(pageTemplate->templateName());
        return;
    }
    if (text != pageTemplate->templateName()) {
        pageTemplate->setTemplateName(text);
        ReportPageTemplateManager::instance()->saveTemplateFile(pageTemplate);
    }
}

void ReportTemplatePageItem::updateWidgetsText()
{
    const QString mark = QStringLiteral("(%1)").arg(Translator::getText("REPORT_TEMPLATE_DEFAULT"));
    m_defaultMark->setText(mark);
    m_defaultMark->setToolTip(mark);
    // As wide as the picture; a second line where the words need it.
    m_defaultMark->setWordWrap(true);
    // The padding from the style sheet counts towards the height, so the label is polished before
    // heightForWidth() is asked. No layout places this child of the picture, hence the fixed size
    // and the move by hand.
    m_defaultMark->ensurePolished();
    m_defaultMark->setFixedWidth(m_image->width());
    m_defaultMark->setFixedHeight(m_defaultMark->heightForWidth(m_image->width()));
    m_defaultMark->move(0, 0);
}

void ReportTemplatePageItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_selected) {
        setSelected(true);
        emit sigPageItemSelected(this);
    }
}

void ReportTemplatePageItem::paintEvent(QPaintEvent *event)
{
    if (m_selected) {
        QPainter painter(this);
        const bool edition8 = ConfigInfo::getVersionType() == 8;
        QPen pen(edition8 ? QColor(255, 204, 0) : QColor(QStringLiteral("#0076FF")));
        pen.setWidth(edition8 ? 4 : 5);
        painter.setPen(pen);
        // The pen is centred on the picture's edge, so about half of its width lies in the margin
        // of 5 pixels. The label is a child and paints after this, so its picture covers the inner
        // half.
        painter.drawRect(m_image->geometry());
    }
    QWidget::paintEvent(event);
}
