/*
 * Shows and edits the page settings of a report document: margins, logo, header, footer and page
 * number. User changes leave as signals, which connectDocument ties to the current document
 * widget, and the document's own change signal makes the panel reload. Loading must not send
 * anything back, so the sliders are blocked meanwhile, while the other controls report through
 * signals that only user actions raise. The layout also adapts to the language: after the captions
 * are set, arrangeForCaptions turns rows into columns where they would be too wide.
 */
#include "UI/ReportEdit/pageattributeswidget.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "ReportDocument/reportbuilder.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/wholetext.h"
#include "UI/ReportEdit/reportdocumentwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A group without side margins of its own: the panel's content margins alone
// keep the rows off the column's edges.
QWidget *group(QWidget *parent, const char *name, QBoxLayout *layout)
{
    // `parent` must already have a layout, to which the group is appended. The new widget owns
    // `layout`.
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setLayout(layout);
    // Read only after setLayout: margins not set explicitly come from the style of the layout's
    // widget, and a layout without one reports 0. The top and bottom values, such as the 9 above
    // the logo details, are kept.
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(0, m.top(), 0, m.bottom());
    parent->layout()->addWidget(w);
    return w;
}

// Creates a widget and appends it to the parent's layout, so the order of the calls is the order
// on screen.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    parent->layout()->addWidget(w);
    return w;
}

// Returns the slider and hands the label out through `label`, because updateWidgetsText needs it
// later for the caption.
QSlider *marginRow(QWidget *parent, const char *rowName, QLabel *&label, const char *labelName,
                   const char *sliderName, int low, int high, int value)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    QWidget *row = group(parent, rowName, layout);
    label = named<QLabel>(row, labelName);
    label->setFixedWidth(60);
    auto *slider = named<QSlider>(row, sliderName);
    slider->setOrientation(Qt::Horizontal);
    // Narrower while the column shows its scroll bar, or beside a long word of its caption.
    slider->setMinimumWidth(80);
    slider->setMaximumWidth(150);
    // The range comes before the value, since setValue clamps to the range in force, which is 0 to
    // 99 for a new slider.
    slider->setRange(low, high);
    slider->setValue(value);
    // Without tracking, valueChanged comes when the handle is released and not at each step of a
    // drag, so the document is changed once per drag.
    slider->setTracking(false);
    return slider;
}

// The width of the panel's rows: the editor's attribute column (244) less its scroll bar
// (14), the margins of its scrolled contents (4 + 4) and of this panel (6 + 10).
constexpr int kColumnRoom = 206;

// Tells by edition number which caption the default logo button gets. It has no effect on the
// image that the button loads.
bool dummyLogoEdition(int edition)
{
    switch (edition) {
    case 2: case 5: case 6: case 7: case 9: case 17: case 20:
        return true;
    default:
        return false;
    }
}

} // namespace

// Builds the groups from top to bottom, sets the captions and connects the signals last. No
// document is attached yet; setCurrentEditDocument does that.
PageAttributesWidget::PageAttributesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageAttributesWidget"));
    m_frame = buildAttributePanelFrame(this, QMargins(6, 6, 10, 6));
    QWidget *content = m_frame.content;
    const bool sardel = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition;
    m_placeholder = QPixmap(sardel ? QStringLiteral(":/image_sardel/report/preview_n.png")
                                   : QStringLiteral(":/image/report/preview_n.png"));

    QWidget *margins = group(content, "widget_page_margin", new QVBoxLayout);
    m_marginLabel = named<QLabel>(margins, "label_page_margin");
    m_horizon = marginRow(margins, "widget_horizon_margin", m_horizonLabel, "label_horizon_margin",
                          "slider_horizon_margin", 45, 120, 90);
    m_vertical = marginRow(margins, "widget_vertical_margin", m_verticalLabel, "label_vertical_margin",
                           "slider_vertical_margin", 60, 120, 72);

    auto *logoLayout = new QVBoxLayout;
    logoLayout->setSpacing(0);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *logo = group(content, "widget_logo", logoLayout);
    m_enableLogo = named<QCheckBox>(logo, "checkBox_enable_logo");
    auto *detailsLayout = new QVBoxLayout;
    detailsLayout->setContentsMargins(0, 9, 0, 0);
    m_logoDetails = group(logo, "widget_logo_2", detailsLayout);
    // The direction is only a starting value; arrangeForCaptions sets it again after each change
    // of the captions.
    auto *imageLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    // Room in the 230 px column for the logo buttons' whole captions.
    imageLayout->setSpacing(6);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *image = group(m_logoDetails, "widget_logo_image", imageLayout);
    m_logoImageLayout = imageLayout;
    m_logoPreview = named<QLabel>(image, "label_logo_image");
    // The fixed 120 by 60 is both the box that showLogo scales into and the width that
    // arrangeForCaptions counts with.
    m_logoPreview->setFixedSize(120, 60);
    m_logoPreview->setFrameShape(QFrame::Box);
    m_logoPreview->setAlignment(Qt::AlignCenter);
    auto *buttonsLayout = new QBoxLayout(QBoxLayout::TopToBottom);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *buttons = group(image, "widget_logo_buttons", buttonsLayout);
    m_logoButtonsLayout = buttonsLayout;
    m_openLogo = named<QPushButton>(buttons, "btn_open_logo");
    m_defaultLogo = named<QPushButton>(buttons, "btn_default_logo");
    // Their captions are shown whole (updateWidgetsText).
    for (QPushButton *b : {m_openLogo, m_defaultLogo})
        b->setMinimumWidth(70);
    buttonsLayout->addStretch(1);
    imageLayout->addStretch(1);
    QWidget *position = group(m_logoDetails, "widget_logo_pos", new QVBoxLayout);
    // Repeated after group(), which clears the side margins but keeps the style's top and bottom
    // ones.
    position->layout()->setContentsMargins(0, 0, 0, 0);
    m_logoPosLabel = named<QLabel>(position, "label_logo_pos");
    m_logoPosLabel->setFixedWidth(200);
    auto *posLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    posLayout->setContentsMargins(0, 0, 0, 0);
    posLayout->setSpacing(0);
    QWidget *positions = group(position, "widget_logo_pos_2", posLayout);
    m_positionsLayout = posLayout;
    m_left = named<QRadioButton>(positions, "btn_left");
    m_center = named<QRadioButton>(positions, "btn_center");
    m_right = named<QRadioButton>(positions, "btn_right");
    m_positions = new QButtonGroup(this);
    // The ids 0, 1 and 2 follow the order left, centre, right, the same numbers that
    // sigHeaderLogoPositionChanged carries.
    int id = 0;
    // Equal thirds of the row where the whole captions fit, else one under the other.
    for (QRadioButton *b : {m_left, m_center, m_right}) {
        b->setMinimumWidth(60);
        // Takes effect only for a widget already in the layout; named() has put the buttons there.
        posLayout->setStretchFactor(b, 1);
        m_positions->addButton(b, id++);
    }

    QWidget *header = group(content, "widget_page_header", new QVBoxLayout);
    m_headerLabel = named<QLabel>(header, "label_page_header");
    m_header = named<QLineEdit>(header, "lineEdit_page_header");
    QWidget *footer = group(content, "widget_page_footer", new QVBoxLayout);
    m_footerLabel = named<QLabel>(footer, "label_page_footer");
    m_footer = named<QLineEdit>(footer, "lineEdit_page_footer");
    for (QLineEdit *e : {m_header, m_footer}) {
        // The limit holds for setText as well, so a longer text from a document is shown cut to
        // its first 36 characters.
        e->setMaxLength(36);
        e->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_pageNumber = named<QCheckBox>(content, "checkBox_page_number");

    // All labels and buttons must exist by now, since the call sets and measures them.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &PageAttributesWidget::updateWidgetsText);
    // valueChanged also fires when code moves the slider, hence the blockers in
    // updatePageAttributes.
    connect(m_horizon, &QSlider::valueChanged, this, &PageAttributesWidget::sigPageHorizonMarginChanged);
    connect(m_vertical, &QSlider::valueChanged, this, &PageAttributesWidget::sigPageVerticalMarginChanged);
    // editingFinished comes on Return or when the field loses focus, so the document does not
    // change with each key. setText does not raise it.
    connect(m_header, &QLineEdit::editingFinished, this, [this] { emit sigPageHeaderTextChanged(m_header->text()); });
    connect(m_footer, &QLineEdit::editingFinished, this, [this] { emit sigPageFooterTextChanged(m_footer->text()); });
    connect(m_openLogo, &QPushButton::clicked, this, &PageAttributesWidget::onOpenLogoImage);
    connect(m_defaultLogo, &QPushButton::clicked, this, &PageAttributesWidget::onDefaultLogoImage);
    // clicked is raised by the user and not by setChecked, so loading a position sends nothing.
    // The same holds for the two check boxes below.
    connect(m_left, &QRadioButton::clicked, this, [this](bool on) { if (on) emit sigHeaderLogoPositionChanged(0); });
    connect(m_center, &QRadioButton::clicked, this, [this](bool on) { if (on) emit sigHeaderLogoPositionChanged(1); });
    connect(m_right, &QRadioButton::clicked, this, [this](bool on) { if (on) emit sigHeaderLogoPositionChanged(2); });
    connect(m_pageNumber, &QCheckBox::clicked, this, &PageAttributesWidget::sigShowPageNumber);
    connect(m_enableLogo, &QCheckBox::clicked, this, &PageAttributesWidget::onEnableLogo);
}

PageAttributesWidget::~PageAttributesWidget() = default;

// Runs at construction and on each language change. The texts are fetched anew each time, so no
// earlier shortened or wrapped caption is reused.
void PageAttributesWidget::updateWidgetsText()
{
    m_frame.labelTitle->setText(Translator::getText("REPORT_ATTRIBUTES_PAGE_PARAMS"));
    m_marginLabel->setText(Translator::getText("REPORT_ATTRIBUTES_PAGE_MARGIN"));
    // The margin captions are shown whole, on two lines beside their sliders.
    showWrappedText(m_horizonLabel, Translator::getText("REPORT_ATTRIBUTES_HORIZEN_MARGIN"));
    showWrappedText(m_verticalLabel, Translator::getText("REPORT_ATTRIBUTES_VERTICAL_MARGIN"));
    showWrappedText(m_headerLabel, Translator::getText("REPORT_ATTRIBUTES_ADD_PAGE_HEADER"));
    showWrappedText(m_footerLabel, Translator::getText("REPORT_ATTRIBUTES_ADD_PAGE_FOOTER"));
    showWrappedButtonText(m_enableLogo, Translator::getText("SETTING_PAGE_REPORT_DEFAULT_LOGO"), kColumnRoom);
    showWholeText(m_openLogo, Translator::getText("REPORT_ATTRIBUTES_INSERT_LOGO"));
    setElidedCaption(m_logoPosLabel, Translator::getText("REPORT_ATTRIBUTES_LOGO_POSITION"));
    showWholeText(m_left, Translator::getText("REPORT_ATTRIBUTES_ALIGNMENT_LEFT"));
    showWholeText(m_center, Translator::getText("REPORT_ATTRIBUTES_ALIGNMENT_CENTRE"));
    showWholeText(m_right, Translator::getText("REPORT_ATTRIBUTES_ALIGNMENT_RIGHT"));
    showWrappedButtonText(m_pageNumber, Translator::getText("REPORT_ATTRIBUTES_ADD_PAGE_NUMBER"), kColumnRoom);
    showWholeText(m_defaultLogo, Translator::getText(dummyLogoEdition(ConfigInfo::getVersionType())
                                                         ? "REPORT_ATTRIBUTES_LOGO_DUMMY"
                                                         : "REPORT_ATTRIBUTES_LOGO_DEFAULT"));
    // Has to stay last, because it measures the buttons whose captions were just set.
    arrangeForCaptions();
}

// The rows keep their captions whole within the column: the logo buttons go under the
// preview, side by side or one under the other, and the positions one under the other,
// where a row is too narrow for them.
void PageAttributesWidget::arrangeForCaptions()
{
    const int spacing = m_logoImageLayout->spacing();
    const int open = m_openLogo->minimumWidth();
    const int standard = m_defaultLogo->minimumWidth();
    // Beside the preview the buttons stand one above the other, so the wider one decides.
    const int buttons = std::max(open, standard);
    // With both buttons at their least width of 70 the row needs 120 + 6 + 70 = 196 and fits the
    // 206. The wider button may take up to 80 before the buttons move under the preview.
    const bool beside = m_logoPreview->width() + spacing + buttons <= kColumnRoom;
    m_logoImageLayout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Under the preview, widths of 90 and 100 need 90 + 6 + 100 = 196 and stay side by side; 110
    // and 100 need 216 and are stacked.
    const bool inRow = !beside && open + spacing + standard <= kColumnRoom;
    m_logoButtonsLayout->setDirection(inRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // In a vertical layout a widget of fixed size would be centred in the column; AlignLeft keeps
    // it at the edge. Beside the buttons the alignment is reset, as an earlier language may have
    // set it.
    m_logoImageLayout->setAlignment(m_logoPreview, beside ? Qt::Alignment() : Qt::AlignLeft);

    int positions = 0;
    for (QRadioButton *b : {m_left, m_center, m_right})
        positions += std::max(b->minimumWidth(), b->sizeHint().width());
    // Three buttons of 60 need 180 and stay in a row. If one of them needs 90 the sum is 210, and
    // they go one under the other.
    m_positionsLayout->setDirection(positions <= kColumnRoom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Always drops the old connections first, so a repeated call cannot double them. With `on` false
// or no document it stops there.
void PageAttributesWidget::connectDocument(bool on)
{
    // Dropped by their handles: the old widget may be half destroyed by now.
    for (const QMetaObject::Connection &c : qAsConst(m_documentConnections))
        disconnect(c);
    m_documentConnections.clear();
    ReportDocumentWidget *d = m_document;
    if (!on || !d)
        return;
    // Eight connections carry the panel's changes to the document. The last runs the other way and
    // reloads the panel when the document reports changed attributes.
    m_documentConnections = {
        connect(this, &PageAttributesWidget::sigPageHorizonMarginChanged, d, &ReportDocumentWidget::setPageHorizonMargin),
        connect(this, &PageAttributesWidget::sigPageVerticalMarginChanged, d, &ReportDocumentWidget::setPageVerticalMargin),
        connect(this, &PageAttributesWidget::sigPageHeaderTextChanged, d, &ReportDocumentWidget::setPageHeaderText),
        connect(this, &PageAttributesWidget::sigPageFooterTextChanged, d, &ReportDocumentWidget::setPageFooterText),
        connect(this, &PageAttributesWidget::sigLogoImageChanged, d, &ReportDocumentWidget::setLogoImage),
        connect(this, &PageAttributesWidget::sigHeaderLogoPositionChanged, d, &ReportDocumentWidget::setHeaderLogoPosition),
        connect(this, &PageAttributesWidget::sigShowPageNumber, d, &ReportDocumentWidget::setShowPageNumber),
        connect(this, &PageAttributesWidget::sigEnableLogo, d, &ReportDocumentWidget::setEnableLogo),
        connect(d, &ReportDocumentWidget::sigPageAttributesChanged, this, &PageAttributesWidget::updatePageAttributes),
    };
}

// Passing the document already shown does nothing, not even a reload. Null detaches the panel,
// which is then emptied and disabled.
void PageAttributesWidget::setCurrentEditDocument(ReportDocumentWidget *widget)
{
    if (widget == m_document)
        return;
    // Done before m_document changes, so the previous document no longer receives what the panel
    // sends.
    connectDocument(false);
    // A closed document widget: the panel then shows none.
    m_document.set(widget, this, [this] {
        connectDocument(false);
        updatePageAttributes();
    });
    // Loads before connecting, so nothing set here can reach the new document.
    updatePageAttributes();
    if (m_document) {
        connectDocument(true);
        m_frame.content->setEnabled(true);
    }
}

// Changes the preview only and sends nothing. The picture keeps its proportions: 300 by 100 is
// shown as 120 by 40, and 100 by 100 as 60 by 60. A null image brings the placeholder.
void PageAttributesWidget::showLogo(const QImage &image)
{
    if (image.isNull())
        m_logoPreview->setPixmap(m_placeholder.scaled(m_logoPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_logoPreview->setPixmap(
            QPixmap::fromImage(image).scaled(m_logoPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PageAttributesWidget::updatePageAttributes()
{
    if (!m_document) {
        showLogo(QImage());
        m_header->clear();
        m_footer->clear();
        // An exclusive group refuses to uncheck its checked button, so the rule is lifted while
        // all three are cleared and then restored.
        m_positions->setExclusive(false);
        for (QRadioButton *b : {m_left, m_center, m_right})
            b->setChecked(false);
        m_positions->setExclusive(true);
        m_pageNumber->setChecked(false);
        m_frame.content->setEnabled(false);
        return;
    }
    ReportDocumentWidget *d = m_document;
    // valueChanged of the sliders is connected: loading must not send the clamped value back.
    {
        const QSignalBlocker h(m_horizon);
        const QSignalBlocker v(m_vertical);
        // The slider clamps to its range: a margin of 30 shows as 45, while the document keeps its
        // 30 until the user moves the slider.
        m_horizon->setValue(d->pageHorizonMargin());
        m_vertical->setValue(d->pageVerticalMargin());
    }
    // From here on no blockers are needed, because setText and setChecked do not raise
    // editingFinished or clicked.
    m_header->setText(d->pageHeaderText());
    m_footer->setText(d->pageFooterText());
    m_pageNumber->setChecked(d->isShowPageNumber());
    m_enableLogo->setChecked(d->isLogoEnabled());
    m_logoDetails->setEnabled(d->isLogoEnabled());
    // Values other than 1 and 2 show as left.
    const int position = d->headerLogoPosition();
    (position == 1 ? m_center : position == 2 ? m_right : m_left)->setChecked(true);
    showLogo(d->logoImage());
}

// Follows the user's click; a load sets the same enabled state itself in updatePageAttributes.
void PageAttributesWidget::onEnableLogo(bool checked)
{
    m_logoDetails->setEnabled(checked);
    emit sigEnableLogo(checked);
}

// Returns an empty string when the user cancels, which onOpenLogoImage takes as no change.
QString PageAttributesWidget::askLogoPath(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

void PageAttributesWidget::warnUnreadableLogo()
{
    // Made on first use and kept as a child of the panel, so later warnings use the same box.
    if (!m_warningBox)
        m_warningBox = new CustomWarningBox(this);
    m_warningBox->setText(QStringLiteral("IMAGE_ANALYSE_OPEN_FAIL"));
    // Blocks until the user closes the box.
    m_warningBox->exec();
}

// The image is loaded and checked before anything changes, so cancelling or a bad file leaves both
// preview and document as they were.
void PageAttributesWidget::onOpenLogoImage()
{
    const QString path = askLogoPath(Translator::getText("REPORT_ATTRIBUTES_SELECT_LOGO_PATH"),
                                     QStringLiteral("Images (*.png *.jpg)"));
    if (path.isEmpty())
        return;
    const QImage image(path);
    if (image.isNull()) {
        // The old logo stays; the user learns why nothing changed.
        warnUnreadableLogo();
        return;
    }
    // The preview is set directly and does not wait for the document to report the change.
    showLogo(image);
    emit sigLogoImageChanged(image);
}

// Takes the same way as a logo from a file, so the document receives an ordinary image and is not
// told that it is the default one.
void PageAttributesWidget::onDefaultLogoImage()
{
    const QImage image = ReportBuilder::defaultLogoImage();
    showLogo(image);
    emit sigLogoImageChanged(image);
}
