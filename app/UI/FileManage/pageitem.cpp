/*
 * Shows one report template as a tile that can be picked by its radio button or by pressing its
 * picture. setTemplate decides which of the two buttons is visible and fills in picture and name.
 * A press on the picture is turned into a click on that button, so both ways end in the same
 * signal carrying the template id. Tiles know nothing of each other: the receiver must untick the
 * others through the setters, which do not emit the click signals again.
 */
#include "UI/FileManage/pageitem.h"

#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/Common/templatepicturelauncher.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const int kTileWidth = 140;
} // namespace

PageItem::PageItem(QWidget *parent) : QFrame(parent)
{
    setFixedSize(kTileWidth, 236);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_labPage = new QLabel(this);
    m_labPage->setObjectName(QStringLiteral("lab_Page"));
    m_labPage->setFixedHeight(190);
    m_labPage->setAlignment(Qt::AlignCenter);
    // QLabel has no click signal, so presses on the picture are caught in eventFilter.
    m_labPage->installEventFilter(this);
    layout->addWidget(m_labPage);

    auto *nameRow = new QHBoxLayout;
    nameRow->addStretch();
    m_labName = new QLabel(this);
    m_labName->setObjectName(QStringLiteral("lab_Name"));
    m_labName->setFixedHeight(20);
    m_labName->setAlignment(Qt::AlignCenter);
    nameRow->addWidget(m_labName);
    nameRow->addStretch();
    layout->addLayout(nameRow);

    auto *radioRow = new QHBoxLayout;
    radioRow->addStretch();
    m_radioContent = new QRadioButton(this);
    m_radioContent->setObjectName(QStringLiteral("radio_ContentPage"));
    m_radioContent->setChecked(false);
    m_radioContent->setAutoRepeat(false);
    // Automatic exclusion works among buttons of one parent, while the rivals of this one sit in
    // other tiles.
    m_radioContent->setAutoExclusive(false);
    radioRow->addWidget(m_radioContent);
    m_radioCover = new QRadioButton(this);
    m_radioCover->setObjectName(QStringLiteral("radio_CoverPage"));
    // Alone in its tile, so a click on the checked button unchecks it.
    m_radioCover->setAutoExclusive(false);
    radioRow->addWidget(m_radioCover);
    radioRow->addStretch();
    layout->addLayout(radioRow);

    connect(m_radioCover, &QRadioButton::clicked, this, &PageItem::onCoverPageRadioClicked);
    connect(m_radioContent, &QRadioButton::clicked, this, &PageItem::onContentPageRadioClicked);
}

PageItem::~PageItem() = default;

void PageItem::setTemplate(const QString &id, int kind)
{
    m_kind = kind;
    m_radioContent->setVisible(kind == 1);
    m_radioCover->setVisible(kind == 0);
    m_id = id;
    m_template = ReportPageTemplateManager::instance()->findTemplate(id);
    // An unknown id leaves picture and name as they were, though the id and the visible button are
    // already set.
    if (!m_template)
        return;
    // A built-in template is drawn in the program's language, as template management draws it.
    QPixmap thumbnail = TemplatePictureLauncher::draw(id);
    if (thumbnail.isNull())
        thumbnail = m_template->thumbnail();
    if (!thumbnail.isNull())
        m_labPage->setPixmap(thumbnail.scaledToHeight(190, Qt::SmoothTransformation));
    // The tile widens for a name longer than its picture: the row scrolls.
    const QString name = m_template->templateName();
    m_labName->setText(name);
    m_labName->setToolTip(name);
    // Applies the style sheet first, so that the size hint is measured with the final font.
    m_labName->ensurePolished();
    // A name needing 180 pixels gives a tile of 180; one needing 90 leaves it at 140.
    setFixedWidth(std::max(kTileWidth, m_labName->sizeHint().width()));
}

void PageItem::setCoverChecked(bool checked)
{
    m_radioCover->setChecked(checked);
}

void PageItem::setContentChecked(bool checked)
{
    m_radioContent->setChecked(checked);
}

bool PageItem::eventFilter(QObject *object, QEvent *event)
{
    // Without a picture a press does nothing. The event is passed on in either case.
    if (object == m_labPage && event->type() == QEvent::MouseButtonPress
        && !m_labPage->pixmap(Qt::ReturnByValue).isNull()) {
        if (m_kind == 1)
            m_radioContent->click();
        else
            m_radioCover->click();
    }
    return QFrame::eventFilter(object, event);
}

void PageItem::onCoverPageRadioClicked()
{
    // A click that unticked the button sends an empty id, meaning no cover.
    emit sigCoverPageRadioClicked(m_radioCover->isChecked() ? m_id : QString());
}

void PageItem::onContentPageRadioClicked()
{
    // The id is sent even if the click unticked the button; the wizard answers by ticking it
    // again.
    emit sigContentPageRadioClicked(m_id);
}
