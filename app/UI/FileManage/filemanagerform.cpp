// The form of the file list.

#include "UI/FileManage/filemanager.h"
#include "UI/FileManage/filemanager_p.h"

#include "UI/FileManage/imagelistwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Pictures and colours of the list by object name.
const char *const kStyle = R"(
#FileFrame { background-color: rgba(38, 38, 38, 1); border: none; }
#headwidget, #toolFrame { background-color: rgba(30, 30, 30, 1); border: none; }
#workFrame, #labelwidget, #buttonwidget { border: none; }
#table, #label { color: rgba(179, 179, 179, 1); font-size: 12px; }
#FileListWidget { background-color: rgba(38, 38, 38, 1); border: none; color: rgba(220, 220, 220, 1); }
#FileListWidget::item:selected { background-color: rgba(0, 118, 255, 0.35); }
#thumbnailButton { border: none; border-image: url(:/image/manager/bot_thumbnail_n.png); }
#thumbnailButton:checked, #thumbnailButton:hover { border-image: url(:/image/manager/bot_thumbnail_s.png); }
#listButton { border: none; border-image: url(:/image/manager/bot_list_n.png); }
#listButton:checked, #listButton:hover { border-image: url(:/image/manager/bot_list_s.png); }
#SearchEdit { background-color: rgba(51, 51, 51, 1); border: 1px solid rgba(102, 102, 102, 1);
    border-radius: 2px; padding: 0px 18px 0px 4px; font-size: 12px; }
#searchButton { border: none; }
)";

// The object name is what ties a frame to its rules in kStyle.
QFrame *raisedFrame(const char *name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// Constructing a layout with its owner installs it on that widget, so a widget may be passed here
// only once. A spacing of -1 makes Qt take the spacing from the widget style, as the layout of
// headwidget does.
template <typename Layout>
Layout *layoutOf(QWidget *owner, const char *name, int spacing, const QMargins &margins)
{
    auto *layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

// The button is checkable so that the :checked picture can mark the view in use. Nothing here
// makes the two view buttons exclude each other.
QPushButton *viewButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    button->setCheckable(true);
    return button;
}

} // namespace

// Builds the tree from the outside in, since each widget needs its parent first: the work frame
// with the breadcrumb and the list on top, the tool frame with the count line, view buttons and
// search field below. The order of the addWidget() calls is the order on screen.
void FileManager::initForm()
{
    // A name that was set beforehand is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileManager"));
    setWindowTitle(QStringLiteral("Form"));
    resize(972, 550);
    // The rules reach the children through their object names, so a widget whose name changes
    // loses its look unless kStyle changes too.
    setStyleSheet(QLatin1String(kStyle));
    // The struct holds plain pointers. The widgets belong to their Qt parents, so freeing the
    // struct frees none of them.
    m_form = new Form;
    Form &f = *m_form;

    auto *outer = layoutOf<QVBoxLayout>(this, "verticalLayout", 0, QMargins(0, 0, 0, 0));
    f.fileFrame = raisedFrame("FileFrame", this);
    auto *fileLayout = layoutOf<QVBoxLayout>(f.fileFrame, "verticalLayout_2", 0, QMargins(1, 1, 1, 1));
    outer->addWidget(f.fileFrame);

    f.workFrame = raisedFrame("workFrame", f.fileFrame);
    auto *workLayout = layoutOf<QVBoxLayout>(f.workFrame, "verticalLayout_3", 0, QMargins(0, 0, 0, 0));
    f.headwidget = raisedFrame("headwidget", f.workFrame);
    auto *headLayout = layoutOf<QVBoxLayout>(f.headwidget, "verticalLayout_4", -1, QMargins(9, 0, 9, 0));
    f.table = new QLabel(f.headwidget);
    f.table->setObjectName(QStringLiteral("table"));
    f.table->setMinimumHeight(24);
    headLayout->addWidget(f.table);
    workLayout->addWidget(f.headwidget);
    f.fileListWidget = new ImageListWidget(f.workFrame);
    f.fileListWidget->setObjectName(QStringLiteral("FileListWidget"));
    workLayout->addWidget(f.fileListWidget);
    fileLayout->addWidget(f.workFrame);

    f.toolFrame = raisedFrame("toolFrame", f.fileFrame);
    f.toolFrame->setMinimumSize(0, 0);
    // The cap of 22 less the layout's margin of 1 above and below leaves 20, the fixed height of
    // the view buttons.
    f.toolFrame->setMaximumHeight(22);
    auto *toolLayout = layoutOf<QHBoxLayout>(f.toolFrame, "horizontalLayout_13", 0, QMargins(0, 1, 0, 1));
    f.labelwidget = raisedFrame("labelwidget", f.toolFrame);
    auto *labelLayout = layoutOf<QHBoxLayout>(f.labelwidget, "horizontalLayout_10", 0, QMargins(0, 0, 0, 0));
    f.label = new QLabel(f.labelwidget);
    f.label->setObjectName(QStringLiteral("label"));
    labelLayout->addWidget(f.label);
    toolLayout->addWidget(f.labelwidget);
    // The expanding spacer keeps the count line at the left and the buttons at the right. 749 is
    // only its preferred width, and it gives way when the form gets narrower.
    toolLayout->addItem(new QSpacerItem(749, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.buttonwidget = raisedFrame("buttonwidget", f.toolFrame);
    auto *buttonLayout =
        layoutOf<QHBoxLayout>(f.buttonwidget, "horizontalLayout_11", 6, QMargins(0, 0, 0, 0));
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.thumbnailButton = viewButton("thumbnailButton", f.buttonwidget);
    buttonLayout->addWidget(f.thumbnailButton);
    f.listButton = viewButton("listButton", f.buttonwidget);
    buttonLayout->addWidget(f.listButton);
    f.searchEdit = new QLineEdit(f.buttonwidget);
    f.searchEdit->setObjectName(QStringLiteral("SearchEdit"));
    // The style sheet pads the field by 18 on the right and 4 on the left, so typed text gets less
    // than the 80 set here.
    f.searchEdit->setFixedWidth(80);
    buttonLayout->addWidget(f.searchEdit);
    toolLayout->addWidget(f.buttonwidget);
    fileLayout->addWidget(f.toolFrame);
}
