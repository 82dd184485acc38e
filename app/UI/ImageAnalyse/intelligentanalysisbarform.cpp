// The form of the intelligent analysis bar.

#include "UI/ImageAnalyse/intelligentanalysisbar_p.h"

#include "UI/Common/customcombobox.h"
#include "UI/Common/namedwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Colours of the bar's own parts; the title frame's colour follows the verdict.
const char *const kBarStyle = R"(
#WorkFrame { background-color: rgba(38, 38, 38, 1); }
#WorkFrame QLabel { color: rgba(220, 220, 220, 1); }
#text_FaultCateGory, #text_DamegeMultiolier { color: rgba(255, 255, 255, 1); }
#text_ReferenceProposal, #text_T0, #text_T1, #text_T2 {
    background-color: rgba(51, 51, 51, 1);
    border: 1px solid rgba(102, 102, 102, 1);
    color: rgba(220, 220, 220, 1);
}
#ModifyButton, #text_ModifyButton {
    background-color: rgba(77, 77, 77, 1);
    border: 1px solid rgba(153, 153, 153, 1);
    border-radius: 2px;
}
#ModifyButton:hover, #text_ModifyButton:hover { background-color: rgba(0, 98, 214, 1); }
)";

// Sets the object name as well as the text, since the style sheet selects by name. A label made
// without text stays blank until other code fills it.
QLabel *label(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = namedWidget<QLabel>(parent, name);
    l->setText(text);
    return l;
}

// A formula piece shown as it stands.
QLabel *piece(QWidget *parent, const char *text)
{
    // The text is decoded as UTF-8 because the first formula piece contains δ, which Latin-1
    // cannot hold. All pieces share one object name, so no single piece can be looked up by it.
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QStringLiteral("formulaPiece"));
    return l;
}

QLineEdit *valueEdit(QWidget *parent, const char *name)
{
    auto *e = namedWidget<QLineEdit>(parent, name);
    // The fixed size keeps the formula from shifting as digits are typed.
    e->setFixedSize(50, 18);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QPushButton *pencil(QWidget *parent, const char *name)
{
    auto *b = namedWidget<QPushButton>(parent, name);
    b->setFixedSize(18, 18);
    // The pencil is a text glyph, not an icon, so how it looks depends on the font in use.
    b->setText(QStringLiteral("✎"));
    return b;
}

QHBoxLayout *addRow(QVBoxLayout *parent)
{
    // Made without a parent; addLayout below hands ownership to the column, so callers never
    // delete the row.
    auto *r = new QHBoxLayout();
    r->setSpacing(6);
    parent->addLayout(r);
    return r;
}

} // namespace

// Creates every widget of the form and stores it in m_form, which must already be allocated. It
// must run only once per bar, because Qt refuses a second top-level layout on the same widget. No
// signal is connected and no temperature is computed here; the texts set are only starting values.
void IntelligentAnalysisBar::buildForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("IntelligentAnalysisBar"));
    resize(950, 320);
    setMinimumHeight(320);
    // fromLatin1 is enough as long as the style text stays plain ASCII. The selectors in it are
    // the object names given below, so renaming a widget here without changing the sheet drops its
    // colours.
    setStyleSheet(QString::fromLatin1(kBarStyle));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    f.TitleFrame = namedWidget<QFrame>(this, "TitleFrame");
    // Equal maximum and minimum pin the title at 30 pixels, so extra height goes to the work
    // frame.
    f.TitleFrame->setMaximumHeight(30);
    f.TitleFrame->setMinimumHeight(30);
    auto *title = new QHBoxLayout(f.TitleFrame);
    title->setContentsMargins(9, 1, 9, 1);
    f.TitleText = label(f.TitleFrame, "TitleText");
    title->addWidget(f.TitleText);
    outer->addWidget(f.TitleFrame);

    f.WorkFrame = namedWidget<QFrame>(this, "WorkFrame");
    auto *work = new QVBoxLayout(f.WorkFrame);
    work->setContentsMargins(12, 8, 12, 8);
    work->setSpacing(8);
    outer->addWidget(f.WorkFrame);

    QHBoxLayout *source = addRow(work);
    f.lab_Analyser = label(f.WorkFrame, "lab_Analyser");
    // Both radio buttons share one parent, which makes them exclusive in Qt without a button
    // group: ticking one clears the other. Giving them different parents would break that. Neither
    // is ticked here.
    f.radio_Auto = namedWidget<QRadioButton>(f.WorkFrame, "radio_Auto");
    f.radio_Analyser = namedWidget<QRadioButton>(f.WorkFrame, "radio_Analyser");
    source->addWidget(f.lab_Analyser);
    source->addWidget(f.radio_Auto);
    source->addWidget(f.radio_Analyser);
    source->addStretch();

    f.AnalyserScrollArea = namedWidget<QScrollArea>(f.WorkFrame, "AnalyserScrollArea");
    f.AnalyserScrollArea->setMaximumHeight(35);
    // The contents follow the size of the viewport, so the size of 926 by 33 set below is only a
    // starting value.
    f.AnalyserScrollArea->setWidgetResizable(true);
    f.AnalyserScrollArea->setFrameShape(QFrame::NoFrame);
    // Has no parent yet; the scroll area takes ownership in setWidget below.
    f.AnalyserScrollAreaWidgetContents = namedWidget<QWidget>(nullptr, "AnalyserScrollAreaWidgetContents");
    f.AnalyserScrollAreaWidgetContents->resize(926, 33);
    // A style without a selector also reaches the children, so whatever is added to this strip
    // gets the transparent, borderless look too.
    f.AnalyserScrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("background-color:transparent;border:none;"));
    f.analyserLayout = new QHBoxLayout(f.AnalyserScrollAreaWidgetContents);
    f.analyserLayout->setContentsMargins(1, 1, 1, 1);
    f.analyserLayout->setSpacing(6);
    // Boxes have to be inserted before this stretch to line up from the left; one appended after
    // it would be pushed to the right edge.
    f.analyserLayout->addStretch();
    // Comes after the layout is set, as Qt requires: a layout added to the contents after
    // setWidget may leave them invisible.
    f.AnalyserScrollArea->setWidget(f.AnalyserScrollAreaWidgetContents);
    work->addWidget(f.AnalyserScrollArea);

    QHBoxLayout *device = addRow(work);
    f.lab_DeviceName = label(f.WorkFrame, "lab_DeviceName");
    f.DeviceTypeBox = namedWidget<CustomComboBox>(f.WorkFrame, "DeviceTypeBox");
    f.DeviceTypeBox->setFixedWidth(500);
    f.DeviceBox = namedWidget<CustomComboBox>(f.WorkFrame, "DeviceBox");
    f.DeviceBox->setFixedWidth(250);
    device->addWidget(f.lab_DeviceName);
    device->addWidget(f.DeviceTypeBox);
    device->addWidget(f.DeviceBox);
    device->addStretch();

    QHBoxLayout *data = addRow(work);
    f.lab_DataAnalysis = label(f.WorkFrame, "lab_DataAnalysis");
    // Aligned to the top so that the caption stands beside the first of the two formula rows, not
    // between them.
    data->addWidget(f.lab_DataAnalysis, 0, Qt::AlignTop);
    auto *formulas = new QVBoxLayout();
    formulas->setSpacing(6);
    data->addLayout(formulas);
    data->addStretch();

    auto *first = new QHBoxLayout();
    first->setSpacing(2);
    // Created in the order T1, T2, T0 because Qt's default tab order follows creation, and this is
    // the order in which the fields stand in the formula.
    f.text_T1 = valueEdit(f.WorkFrame, "text_T1");
    f.text_T2 = valueEdit(f.WorkFrame, "text_T2");
    f.text_T0 = valueEdit(f.WorkFrame, "text_T0");
    f.lab_T1_1 = label(f.WorkFrame, "lab_T1_1", QStringLiteral("0.00"));
    f.lab_Result1 = label(f.WorkFrame, "lab_Result1", QStringLiteral("0%"));
    f.ModifyButton = pencil(f.WorkFrame, "ModifyButton");
    // The first row shows the relative difference. With T1 = 60, T2 = 40 and T0 = 20 it reads (60
    // - 40) / (60 - 20) * 100% = 50%. T1 in the denominator is a label, so it has to be updated
    // whenever text_T1 changes.
    first->addWidget(piece(f.WorkFrame, "δ = ( T1 - T2 ) / ( T1 - T0 ) * 100% = ("));
    first->addWidget(f.text_T1);
    first->addWidget(piece(f.WorkFrame, "-"));
    first->addWidget(f.text_T2);
    first->addWidget(piece(f.WorkFrame, ") / ( "));
    first->addWidget(f.lab_T1_1);
    first->addWidget(piece(f.WorkFrame, " - "));
    first->addWidget(f.text_T0);
    first->addWidget(piece(f.WorkFrame, ") * 100% = "));
    first->addWidget(f.lab_Result1);
    first->addSpacing(8);
    first->addWidget(f.ModifyButton);
    first->addStretch();
    formulas->addLayout(first);

    auto *second = new QHBoxLayout();
    second->setSpacing(2);
    // The second row shows the plain difference, 60 - 40 = 20K for the same values. Both operands
    // are labels here, so this row is never typed into and must follow the edits of the first.
    f.lab_T1_2 = label(f.WorkFrame, "lab_T1_2", QStringLiteral("0.00"));
    f.lab_T2_2 = label(f.WorkFrame, "lab_T2_2", QStringLiteral("0.00"));
    f.lab_Result2 = label(f.WorkFrame, "lab_Result2", QStringLiteral("0K"));
    second->addWidget(piece(f.WorkFrame, "T1 - T2 = "));
    second->addWidget(f.lab_T1_2);
    second->addWidget(piece(f.WorkFrame, " - "));
    second->addWidget(f.lab_T2_2);
    second->addWidget(piece(f.WorkFrame, " = "));
    second->addWidget(f.lab_Result2);
    second->addStretch();
    formulas->addLayout(second);

    QHBoxLayout *category = addRow(work);
    f.lab_FaultCateGory = label(f.WorkFrame, "lab_FaultCateGory");
    f.text_FaultCateGory = label(f.WorkFrame, "text_FaultCateGory");
    category->addWidget(f.lab_FaultCateGory);
    // The stretch factor of 1 gives the text all the width the caption leaves, so the row needs no
    // trailing stretch.
    category->addWidget(f.text_FaultCateGory, 1);

    QHBoxLayout *level = addRow(work);
    f.lab_DamegeMultiolier = label(f.WorkFrame, "lab_DamegeMultiolier");
    f.text_DamegeMultiolier = label(f.WorkFrame, "text_DamegeMultiolier");
    level->addWidget(f.lab_DamegeMultiolier);
    level->addWidget(f.text_DamegeMultiolier, 1);

    QHBoxLayout *advice = addRow(work);
    f.lab_ReferenceProposal = label(f.WorkFrame, "lab_ReferenceProposal");
    f.text_ReferenceProposal = namedWidget<QTextEdit>(f.WorkFrame, "text_ReferenceProposal");
    // Limits the advice to a few lines; longer text scrolls inside the field instead of making the
    // bar taller.
    f.text_ReferenceProposal->setMaximumHeight(60);
    f.text_ModifyButton = pencil(f.WorkFrame, "text_ModifyButton");
    advice->addWidget(f.lab_ReferenceProposal, 0, Qt::AlignTop);
    advice->addWidget(f.text_ReferenceProposal, 1);
    advice->addWidget(f.text_ModifyButton, 0, Qt::AlignTop);
}
