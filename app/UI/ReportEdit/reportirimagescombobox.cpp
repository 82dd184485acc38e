/*
 * Lists a page's infrared elements in a combo box and reports the user's choice by element id.
 * QComboBox emits currentIndexChanged while it is cleared, filled and selected, so each refill
 * disconnects the handler first and connects it again last. The page is kept as a plain pointer
 * and read again when the language changes, so clear() or another setCurrentPage has to come
 * before the page is deleted.
 */
#include "UI/ReportEdit/reportirimagescombobox.h"

#include "Common/Core/translator.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"

#include <QFileInfo>

ReportIrImagesComboBox::ReportIrImagesComboBox(QWidget *parent)
    : CustomComboBox(parent)
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportIrImagesComboBox::onLanguageChanged);
}

// Disconnecting first keeps the connection single, so switching on twice does not emit twice for
// one choice.
void ReportIrImagesComboBox::watchIndex(bool on)
{
    disconnect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ReportIrImagesComboBox::onComboBoxIndexChanged);
    if (on)
        connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ReportIrImagesComboBox::onComboBoxIndexChanged);
}

void ReportIrImagesComboBox::fill()
{
    const QList<ReportElementImage *> images = m_page->imageElements(ReportIrImage);
    for (int i = 0; i < images.size(); ++i) {
        const QString path = images.at(i)->imagePath();
        const QString name = path.isEmpty()
            ? QStringLiteral("%1_%2").arg(Translator::getText("REPORT_ATTRIBUTES_IMAGE_TYPE_IR")).arg(i + 1)
            : QFileInfo(path).fileName();
        addItem(name, images.at(i)->elementId());
    }
}

void ReportIrImagesComboBox::setCurrentPage(ReportPage *page, const QString &element_id)
{
    watchIndex(false);
    QComboBox::clear();
    m_page = page;
    if (!page)
        return;
    fill();
    // The first item added to an empty combo box becomes current by itself, so "none" has to be
    // set as -1. findData also returns -1 for an id that is not on the page.
    setCurrentIndex(element_id.isEmpty() ? -1 : findData(element_id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setToolTip(currentText());
    watchIndex(true);
}

void ReportIrImagesComboBox::clear()
{
    watchIndex(false);
    m_page = nullptr;
    QComboBox::clear();
    setToolTip(QString());
}

void ReportIrImagesComboBox::onComboBoxIndexChanged(int index)
{
    setToolTip(currentText());
    emit sigElementSelected(itemData(index).toString());
}

void ReportIrImagesComboBox::onLanguageChanged()
{
    watchIndex(false);
    // Read before the list is cleared. Only generated names depend on the language, so on an
    // unchanged page the same index means the same element.
    const int index = currentIndex();
    QComboBox::clear();
    if (!m_page)
        return;
    fill();
    setCurrentIndex(index);
    setToolTip(currentText());
    watchIndex(true);
}
