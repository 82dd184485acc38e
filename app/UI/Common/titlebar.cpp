/*
 * Builds the bar from left to right in one row and returns pointers to its parts, so that the
 * caller can set the title text and connect the close button.
 */
#include "UI/Common/titlebar.h"

#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/namedwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TitleBar addTitleBar(QWidget *owner, QBoxLayout *outer, const TitleBarSpec &spec)
{
    TitleBar t;
    t.bar = namedWidget<CustomMoveable>(owner, spec.bar);
    t.bar->setFixedHeight(30);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    if (spec.styledBackground)
        t.bar->setAttribute(Qt::WA_StyledBackground);
    t.layout = new QHBoxLayout(t.bar);
    if (spec.layout)
        t.layout->setObjectName(QString::fromLatin1(spec.layout));
    t.layout->setContentsMargins(spec.leftMargin, 0, 0, 0);
    t.layout->setSpacing(0);
    t.title = namedWidget<QLabel>(t.bar, spec.title);
    t.layout->addWidget(t.title);
    t.layout->addStretch();
    t.close = namedWidget<QPushButton>(t.bar, spec.close);
    setCloseTip(t.close);
    t.close->setFixedSize(30, 30);
    if (!spec.closeTakesFocus)
        t.close->setFocusPolicy(Qt::NoFocus);
    t.layout->addWidget(t.close);
    // Without an outer layout the caller has to place the bar.
    if (outer)
        outer->addWidget(t.bar);
    return t;
}
