/*
 * Draws one row of the report history: a format icon beside the file name and folder. setRecord
 * fills the row and keeps both paths for the list's owner to read back, and setSelected changes
 * the look only. The row does not track selection itself; its owner has to switch the old and the
 * new row.
 */
#include "UI/ReportEdit/reporthistorylistwidget.h"

#include "Common/Core/configinfo.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const char *kUnselected = "QFrame#reportItemFrame{background-color:rgba(102, 102, 102, 1);"
                          "border-bottom: 1px solid rgba(153, 153, 153, 1);}";
// The border has the background's colour here, so the dividing line disappears on the selected
// row.
const char *kSelected = "QFrame#reportItemFrame{background-color:rgba(136, 136, 136, 1);"
                        "border-bottom: 1px solid rgba(136, 136, 136, 1);}";

// Loaded once a run for the edition's folder, shared by every row.
const QPixmap &formatIcon(bool word)
{
    // The first index is the edition, the second the format with Word at 0. The pixmaps are filled
    // on first use, and one that failed to load is tried again on the next call.
    static QPixmap icons[2][2];
    const bool sardel = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition;
    QPixmap &icon = icons[sardel ? 1 : 0][word ? 0 : 1];
    if (icon.isNull()) {
        const QString root = sardel ? QStringLiteral(":/image_sardel/report/") : QStringLiteral(":/image/report/");
        icon.load(root + (word ? QStringLiteral("pop_doc_word.png") : QStringLiteral("pop_doc_pdf.png")));
    }
    return icon;
}

} // namespace

ReportHistoryListWidget::ReportHistoryListWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportHistoryListWidget"));
    resize(1120, 80);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(32, 0, 45, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("reportItemFrame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    row->setSpacing(15);
    row->setContentsMargins(10, 0, 0, 0);
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("lbFileIcon"));
    m_icon->setFixedSize(30, 30);
    row->addWidget(m_icon);
    auto *texts = new QVBoxLayout();
    texts->setContentsMargins(0, 6, 0, 6);
    m_name = new QLabel(m_frame);
    m_name->setObjectName(QStringLiteral("lbFileName"));
    m_folder = new QLabel(m_frame);
    m_folder->setObjectName(QStringLiteral("lbFilePath"));
    texts->addWidget(m_name);
    texts->addWidget(m_folder);
    row->addLayout(texts, 1);
    setSelected(false);
}

void ReportHistoryListWidget::setRecord(int format, const QString &report_path, const QString &cache_path)
{
    m_icon->setPixmap(
        formatIcon(format == 0).scaled(m_icon->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Only the path is taken apart for display; the file is not opened.
    const QFileInfo info(report_path);
    m_name->setText(info.fileName());
    m_folder->setText(info.absolutePath());
    m_reportPath = report_path;
    m_cachePath = cache_path;
}

// The style is set on the frame and its selector names that frame, so the labels inside do not
// take on the background and border.
void ReportHistoryListWidget::setSelected(bool selected)
{
    m_frame->setStyleSheet(QString::fromLatin1(selected ? kSelected : kUnselected));
}
