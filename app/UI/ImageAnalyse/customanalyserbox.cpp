/*
 * Builds a frameless message box with a stack of picture pages between its text and its separator,
 * and fills it from text IDs. The constructor makes the form first, because the pages are placed
 * relative to the form's message label. The setters store an ID and show its text at once, and
 * each showing looks up the title and button texts again, with defaults for empty IDs.
 */
#include "UI/ImageAnalyse/customanalyserbox.h"

#include "UI/AnalysePanels/panelpictures.h"
#include "UI/Common/boxform_p.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/uiresources.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The drawing-tool pictures of the object kinds, by label name.
const char *const kBoxStyle = R"(
#CustomAnalyserBox { background-color: rgba(38, 38, 38, 1); border: 1px solid rgba(0, 0, 0, 1); }
#labelImageSLine, #labelImageLine { border-image: url(:/image/analyse/edit3_line_n.png); }
#labelImageDLine { border-image: url(:/image/analyse/edit4_temp_line_n.png); }
#labelImageRect { border-image: url(:/image/analyse/edit5_rectangle_n.png); }
#labelImageEllipse { border-image: url(:/image/analyse/edit6_circle_n.png); }
#labelImagePolygon { border-image: url(:/image/analyse/edit7_polygon_n.png); }
#labelImageStroke { border-image: url(:/image/analyse/edit8_outline_n.png); }
#labelImageThreePhase { border-image: url(:/image/analyse/edit9_n.png); }
)";

// The layout that holds widget, searched from root down.
QBoxLayout *layoutHolding(QLayout *root, QWidget *widget)
{
    // itemAt(i)->layout() is null for widgets and spacers, so the recursion ends here for them.
    if (!root)
        return nullptr;
    // indexOf sees only the direct items of a layout, hence the descent below. If the holder is
    // not a box layout the cast gives null, and the constructor then inserts no pages.
    if (root->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout *>(root);
    for (int i = 0; i < root->count(); ++i) {
        if (QBoxLayout *found = layoutHolding(root->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

} // namespace

CustomAnalyserBox::CustomAnalyserBox(QWidget *parent) : QDialog(parent)
{
    initPanelPictures();
    initUiResources();
    setObjectName(QStringLiteral("CustomAnalyserBox"));
    setFixedSize(600, 320);
    setStyleSheet(QLatin1String(kBoxStyle));
    m_form = new BoxForm(buildBoxForm(this,
                                      {QStringLiteral("cwbTitleWidget"),
                                       QStringLiteral("labelCWBTitle"),
                                       QStringLiteral("btnCWBClose"),
                                       QStringLiteral("labelCWBText"),
                                       QStringLiteral("lineCWBSpacer"),
                                       {QStringLiteral("btnCWBConfirm")},
                                       0,
                                       18,
                                       20}));
    m_form->labelText->setFixedHeight(60);

    // addPage appends, so the order of the two calls below must match the Page enum: histogram 0,
    // diagram 1.
    m_pages = namedWidget<QStackedWidget>(this, "stackedWidget");
    // Histograms: line, difference line, rectangle, ellipse, polygon, stroke outline, three-phase group.
    addPage(QStringLiteral("histogramWidget"),
            {"labelImageSLine", "labelImageDLine", "labelImageRect", "labelImageEllipse", "labelImagePolygon",
             "labelImageStroke", "labelImageThreePhase"});
    // Profiles: line.
    addPage(QStringLiteral("diagramWidget"), {"labelImageLine"});
    // The pages sit between the message and the separator.
    if (QBoxLayout *message = layoutHolding(layout(), m_form->labelText))
        message->insertWidget(message->indexOf(m_form->labelText) + 1, m_pages);
    // The profile page is the one shown until setCurrentPage picks another.
    m_pages->setCurrentIndex(DiagramPage);

    // Without the native frame the box can only be dragged by its own title widget, connected
    // below.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    connect(m_form->titleWidget, &CustomMoveable::sglPositionChanged, this,
            &CustomAnalyserBox::onPositionChanged);
    // Hiding ends exec() but keeps the object, so its texts and page are still there at the next
    // showing.
    connect(m_form->btnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_form->buttons.at(0), &QPushButton::clicked, this, &QWidget::hide);
}

CustomAnalyserBox::~CustomAnalyserBox()
{
    // The form was made with new in the constructor and is owned here.
    delete m_form;
}

// The names in pictures must match the #label selectors in kBoxStyle, which give each label its
// image; a name without a rule would show nothing. The stretches at both ends centre the row:
// seven pictures take 7 * 28 + 6 * 15 = 286 of the 600 pixels.
void CustomAnalyserBox::addPage(const QString &name, const QList<const char *> &pictures)
{
    auto *page = namedWidget<QWidget>(m_pages, name);
    auto *row = new QHBoxLayout(page);
    row->setSpacing(15);
    row->setContentsMargins(0, 0, 0, 50);
    row->addStretch();
    for (const char *picture : pictures) {
        auto *label = namedWidget<QLabel>(page, picture);
        label->setFixedSize(28, 28);
        row->addWidget(label);
    }
    row->addStretch();
    m_pages->addWidget(page);
}

void CustomAnalyserBox::setTitle(const QString &titleId)
{
    // The ID is stored even when empty. The old title then stays until updateWidgetsText, which
    // runs at each showing, puts the default warning title in its place.
    m_titleId = titleId;
    if (titleId.isEmpty())
        return;
    const QString text = uiText(titleId);
    setWindowTitle(text);
    m_form->labelTitle->setText(text);
}

void CustomAnalyserBox::setMessage(const QString &messageId)
{
    m_messageId = messageId;
    // An empty ID leaves the previous message standing; unlike the title and the button, the
    // message has no default.
    if (!messageId.isEmpty())
        m_form->labelText->setText(uiText(messageId));
}

void CustomAnalyserBox::setConfirmText(const QString &confirmId)
{
    // An empty ID works as in setTitle: the default confirm text comes with the next
    // updateWidgetsText.
    m_confirmId = confirmId;
    if (!confirmId.isEmpty())
        m_form->buttons.at(0)->setText(uiText(confirmId));
}

void CustomAnalyserBox::setCurrentPage(int index)
{
    m_pages->setCurrentIndex(index);
}

void CustomAnalyserBox::updateWidgetsText()
{
    m_form->labelTitle->setText(
        uiText(m_titleId.isEmpty() ? QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN") : m_titleId));
    m_form->buttons.at(0)->setText(
        uiText(m_confirmId.isEmpty() ? QStringLiteral("PUBLIC_MODULE_APP_CONFIRM") : m_confirmId));
}

void CustomAnalyserBox::onPositionChanged(QPoint delta)
{
    // delta is a step from the current position, not a screen position.
    move(pos() + delta);
}

void CustomAnalyserBox::showEvent(QShowEvent *event)
{
    // The texts are refreshed before the base class handles the event, so a box that was kept
    // hidden does not appear with stale ones.
    updateWidgetsText();
    QDialog::showEvent(event);
}
