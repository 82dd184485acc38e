/*
 * Builds a small panel of three rows in code and switches the rows on and off. The constructor
 * makes every row through valueRow and keeps the widgets in Form, where setValue later finds the
 * row for a type. setValue shows its row but not the panel, so setShown(true) is needed as well.
 * After setShown(false) the rows come back one by one, each with its next value, so a line without
 * a new value stays away.
 */
#include "UI/ImageAlgorithm/tempchartvaluelabel.h"

#include "Common/Core/translator.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Holds pointers only. The widgets belong to their Qt parents, and the constructor fills in every
// field.
struct TempChartValueLabel::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *maxTWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lbColorMaxT = nullptr;
    QLabel *lbMaxT = nullptr;
    QWidget *minTWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lbColorMinT = nullptr;
    QLabel *lbMinT = nullptr;
    QWidget *avgTWidget = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lbColorAvgT = nullptr;
    QLabel *lbAvgT = nullptr;
};

namespace {

// Height of a row and also the side of its colour square, so the square fills the row from top to
// bottom.
constexpr int kRowHeight = 18;

// One row: the square of the line's colour and its text.
QWidget *valueRow(QWidget *owner, QVBoxLayout *column, const char *rowName, const char *layoutName,
                  const char *squareName, const char *colour, const char *labelName, QHBoxLayout *&layout,
                  QLabel *&square, QLabel *&label)
{
    auto *row = new QWidget(owner);
    row->setObjectName(QString::fromLatin1(rowName));
    row->setMinimumSize(0, kRowHeight);
    // 16777215 is Qt's largest widget size, so the width is unlimited while the height stays
    // fixed.
    row->setMaximumSize(16777215, kRowHeight);
    layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    square = new QLabel(row);
    square->setObjectName(QString::fromLatin1(squareName));
    square->setFixedSize(kRowHeight, kRowHeight);
    square->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
    layout->addWidget(square);
    label = new QLabel(row);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setMinimumSize(0, kRowHeight);
    label->setMaximumSize(16777215, kRowHeight);
    label->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255);\nbackground-color: rgba(255, 255, 255, 0);"));
    layout->addWidget(label);
    column->addWidget(row);
    return row;
}

} // namespace

TempChartValueLabel::TempChartValueLabel(QWidget *parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TempChartValueLabel"));
    // The height fits the content exactly: three rows of 18 plus two gaps of 10 make 74.
    resize(266, 74);
    setMinimumSize(0, 0);
    setMaximumSize(16777215, 16777215);
    setWindowTitle(QCoreApplication::translate("TempChartValueLabel", "Form"));
    Form &f = *ui;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(10);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);
    f.maxTWidget = valueRow(this, f.verticalLayout, "maxTWidget", "horizontalLayout", "lbColorMaxT",
                            "rgb(255, 0, 0)", "lbMaxT", f.horizontalLayout, f.lbColorMaxT, f.lbMaxT);
    f.minTWidget = valueRow(this, f.verticalLayout, "minTWidget", "horizontalLayout_2", "lbColorMinT",
                            "rgb(0, 0, 255)", "lbMinT", f.horizontalLayout_2, f.lbColorMinT, f.lbMinT);
    f.avgTWidget = valueRow(this, f.verticalLayout, "avgTWidget", "horizontalLayout_3", "lbColorAvgT",
                            "rgb(255, 255, 0)", "lbAvgT", f.horizontalLayout_3, f.lbColorAvgT, f.lbAvgT);
}

TempChartValueLabel::~TempChartValueLabel()
{
    // Frees the pointer struct alone; the rows are children of this widget and are deleted by the
    // QWidget destructor.
    delete ui;
}

void TempChartValueLabel::setValue(int type, const QString &value)
{
    QWidget *row = nullptr;
    QLabel *label = nullptr;
    const char *id = nullptr;
    switch (type) {
    case 0:
        row = ui->maxTWidget;
        label = ui->lbMaxT;
        id = "IMAGE_ANALYSE_SHOW_HIGH";
        break;
    case 1:
        row = ui->minTWidget;
        label = ui->lbMinT;
        id = "IMAGE_ANALYSE_SHOW_LOW";
        break;
    case 2:
        row = ui->avgTWidget;
        label = ui->lbAvgT;
        id = "IMAGE_ANALYSE_SHOW_AVERAGE";
        break;
    default:
        // An unknown type leaves before any row is shown or changed.
        return;
    }
    row->show();
    // Both parts are filled in by one arg call, so a percent sign in the first text cannot be
    // taken for a placeholder of the second.
    const QString text = QStringLiteral("%1:%2").arg(Translator::getText(id), value);
    // An unchanged text is not set again, which spares the label needless work when values repeat.
    if (label->text() != text)
        label->setText(text);
}

void TempChartValueLabel::setShown(bool on)
{
    // Shows the panel only; rows that were hidden before stay hidden until they get a value.
    if (on) {
        show();
        return;
    }
    hide();
    // Qt keeps an explicitly hidden child hidden when its parent is shown again. Without these
    // calls old values would reappear with the panel.
    ui->maxTWidget->hide();
    ui->minTWidget->hide();
    ui->avgTWidget->hide();
}
