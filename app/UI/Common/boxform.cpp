/*
 * Builds the widget tree of a message dialog from a spec that supplies object names, the button
 * list and part of the spacing, and returns pointers to the widgets a caller has to reach. The
 * widgets all hang below the dialog, so Qt deletes them with it and the returned form only borrows
 * them. Label and button texts and the click connections are left to the caller.
 */
#include "UI/Common/boxform_p.h"

#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

BoxForm buildBoxForm(QDialog *dialog, const BoxFormSpec &spec)
{
    BoxForm form;
    const int defaultMargin = dialog->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);

    // The dialog must arrive without a layout, since a widget accepts only one and Qt refuses a
    // second.
    auto *outer = new QVBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    form.titleWidget = new CustomMoveable(dialog);
    form.titleWidget->setObjectName(spec.titleWidget);
    form.titleWidget->setFixedHeight(30);
    auto *titleLayout = new QHBoxLayout(form.titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(defaultMargin, 0, 0, 0);
    form.labelTitle = new QLabel(form.titleWidget);
    form.labelTitle->setObjectName(spec.labelTitle);
    titleLayout->addWidget(form.labelTitle);
    // The expanding spacer takes the spare width and so pushes the close button to the right edge.
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    form.btnClose = new QPushButton(form.titleWidget);
    form.btnClose->setObjectName(spec.btnClose);
    setCloseTip(form.btnClose);
    form.btnClose->setFixedSize(30, 30);
    titleLayout->addWidget(form.btnClose);
    outer->addWidget(form.titleWidget);

    // Created without a parent; addLayout at the end hands it to the outer layout.
    auto *body = new QVBoxLayout;
    body->setSpacing(0);
    // Any negative bottom margin selects the style's value, while 0 is a real margin of no height.
    body->setContentsMargins(20, defaultMargin, 20,
                             spec.bodyBottomMargin < 0 ? defaultMargin : spec.bodyBottomMargin);

    auto *message = new QVBoxLayout;
    message->setSpacing(spec.messageSpacing);
    message->setContentsMargins(0, spec.messageSpacing, 0, 0);
    form.labelText = new QLabel(dialog);
    form.labelText->setObjectName(spec.labelText);
    form.labelText->setFixedHeight(200);
    form.labelText->setAlignment(Qt::AlignCenter);
    form.labelText->setWordWrap(true);
    message->addWidget(form.labelText);
    form.lineSpacer = new QFrame(dialog);
    form.lineSpacer->setObjectName(spec.lineSpacer);
    form.lineSpacer->setFrameShape(QFrame::HLine);
    form.lineSpacer->setFrameShadow(QFrame::Sunken);
    form.lineSpacer->setFixedHeight(1);
    form.lineSpacer->setStyleSheet(QStringLiteral("background-color: rgba(51, 51, 51, 1);"));
    message->addWidget(form.lineSpacer);
    body->addLayout(message);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(spec.buttonSpacing);
    buttons->setContentsMargins(0, 20, 0, 20);
    // This spacer and its twin after the loop share the spare width, which keeps the row centred.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // form.buttons keeps the order of spec.buttons, and callers pick buttons by that index, so
    // reordering the names changes which button a caller gets.
    for (const QString &name : spec.buttons) {
        auto *button = new QPushButton(dialog);
        button->setObjectName(name);
        button->setMinimumWidth(90);
        button->setFixedHeight(30);
        buttons->addWidget(button);
        form.buttons.append(button);
    }
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    body->addLayout(buttons);
    outer->addLayout(body);

    dialog->setWindowTitle(QStringLiteral("Dialog"));
    return form;
}
