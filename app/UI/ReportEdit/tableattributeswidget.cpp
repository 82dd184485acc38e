/*
 * Edits the table selected on a report page: its type, related image, size, font and, for
 * comparison tables, the temperatures and objects compared. setCurrentReportElement() copies the
 * table's values into the controls with their signals cut, then connectSignals() lets later
 * changes go through the slots to m_widget. m_widget can be null, so the slots test it before they
 * use it. m_loading marks values set by code rather than by the user. The position in the type
 * list links kTypeIds, typeItem() and the switch in setTableType(), so the three must keep the
 * same order.
 */
#include "UI/ReportEdit/tableattributeswidget.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "UI/Common/customcombobox.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportirimagescombobox.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

MyObjectCheckBox::MyObjectCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, &MyObjectCheckBox::onChecked);
}

void MyObjectCheckBox::onChecked(bool checked)
{
    emit sigObjectChecked(m_objectId, checked);
}

namespace {

// The first four entries are offered in every edition, the other five only where
// hasJudgmentTables() is true.
const char *const kTypeIds[] = {
    "REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL",   "REPORT_ATTRIBUTES_TABLE_TYPE_PARAM",
    "REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT",   "REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE",
    "REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE",  "REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE",
    "REPORT_TABLE_TITLE_DETECT_THERMAL",     "REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE",
    "REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE",
};

// The position in this list is handed to the table as its check device part and read back from it.
// Moving an entry would give tables that already hold a number another target.
const char *const kTargetIds[] = {
    "CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT",
    "CONNECT_JOINT_METAL_PART_METAL_PARTS",
    "METAL_INSULATED_WIRE_OR_RUBBER_CABLE",
    "FUSE",
    "MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE",
    "MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE",
    "MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE",
    "MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE",
    "MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE",
};

// Appends a named widget with the given layout to the parent's layout. The parent must already
// have a layout, and the order of the calls is the order on the panel.
QWidget *boxRow(QWidget *parent, const char *name, QBoxLayout *layout)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(w);
    return w;
}

} // namespace

// The edition decides whether nine table types are offered instead of four, and whether the list
// of detection targets is filled and connected.
bool TableAttributesWidget::hasJudgmentTables(int edition)
{
    return edition == 6 || edition == 16 || edition == 20;
}

// Gives the element code and starting size for a position in the type list; position 3, for
// example, is ReportObjectCompare with 4 and 5. An index outside the list, such as -1 for no
// selection, gives zero rows, which setTableType() takes as leaving the size alone.
TableAttributesWidget::TypeItem TableAttributesWidget::typeItem(int index)
{
    static const TypeItem items[] = {
        {ReportTable, 8, 2},          {ReportImageArguments, 8, 2},     {ReportObjectData, 4, 5},
        {ReportObjectCompare, 4, 5},  {ReportSurfaceTemperature, 6, 2}, {ReportRelativeTemperature, 6, 2},
        {ReportDetectThermal, 2, 4},  {ReportComprehensive, 1, 4},      {ReportTemperatureRise, 2, 5},
    };
    if (index < 0 || index >= int(sizeof(items) / sizeof(items[0])))
        return {ReportTable, 0, 0};
    return items[index];
}

TableAttributesWidget::TableAttributesWidget(QWidget *parent, int edition)
    : QWidget(parent)
    , m_edition(edition < 0 ? ConfigInfo::getVersionType() : edition)
{
    setObjectName(QStringLiteral("TableAttributesWidget"));
    m_frame = buildAttributePanelFrame(this, QMargins(6, 6, 12, 9));
    QWidget *content = m_frame.content;

    m_tableType = new CustomComboBox;
    m_tableType->setObjectName(QStringLiteral("comboBox_table_type"));
    m_tableType->setFixedWidth(120);
    m_typeLabel = new QLabel;
    m_typeLabel->setObjectName(QStringLiteral("label_table_type"));
    addAttributeRow(content, "widget_table_type", m_typeLabel, 84, m_tableType);

    m_relatedImage = new ReportIrImagesComboBox;
    m_relatedImage->setObjectName(QStringLiteral("comboBox_related_image"));
    m_relatedImage->setFixedWidth(120);
    m_relatedLabel = new QLabel;
    m_relatedLabel->setObjectName(QStringLiteral("label_related_image"));
    m_relatedRow = addAttributeRow(content, "widget_related_image", m_relatedLabel, 84, m_relatedImage);

    m_target = new QComboBox;
    m_target->setObjectName(QStringLiteral("comboBox_related_detecTarget"));
    m_target->setFixedWidth(120);
    auto *targetView = new QListView(m_target);
    targetView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_target->setView(targetView);
    m_target->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_targetLabel = new QLabel;
    m_targetLabel->setObjectName(QStringLiteral("label_related_detecTarget"));
    m_targetRow = addAttributeRow(content, "widget_related_detecTarget", m_targetLabel, 84, m_target);

    auto *sizeLayout = new QHBoxLayout;
    sizeLayout->setSpacing(0);
    m_sizeRow = boxRow(content, "widget_table_size", sizeLayout);
    m_sizeRow->setMinimumHeight(36);
    m_rowsLabel = new QLabel(m_sizeRow);
    m_rowsLabel->setObjectName(QStringLiteral("label_table_rows"));
    m_rowsLabel->setFixedWidth(46);
    m_rows = new QSpinBox(m_sizeRow);
    m_rows->setObjectName(QStringLiteral("spinBox_table_rows"));
    m_rows->setRange(1, 32);
    m_colsLabel = new QLabel(m_sizeRow);
    m_colsLabel->setObjectName(QStringLiteral("label_table_cols"));
    m_colsLabel->setFixedWidth(46);
    m_cols = new QSpinBox(m_sizeRow);
    m_cols->setObjectName(QStringLiteral("spinBox_table_cols"));
    m_cols->setRange(2, 12);
    for (QSpinBox *s : {m_rows, m_cols}) {
        s->setFixedWidth(50);
        s->setContextMenuPolicy(Qt::NoContextMenu);
    }
    sizeLayout->addWidget(m_rowsLabel);
    sizeLayout->addWidget(m_rows);
    sizeLayout->addStretch(1);
    sizeLayout->addWidget(m_colsLabel);
    sizeLayout->addWidget(m_cols);

    auto *cellLayout = new QVBoxLayout;
    QWidget *cell = boxRow(content, "widget_cell_attributes", cellLayout);
    cell->setMinimumHeight(84);
    m_cellLabel = new QLabel(cell);
    m_cellLabel->setObjectName(QStringLiteral("label_cell_attributes"));
    cellLayout->addWidget(m_cellLabel);
    m_font.build(cell);

    // The caption over the three boxes: beside them it would not fit the column.
    auto *typesLayout = new QVBoxLayout;
    m_compareTypes = boxRow(content, "widget_compare_types", typesLayout);
    m_compareTypeLabel = new QLabel(m_compareTypes);
    m_compareTypeLabel->setObjectName(QStringLiteral("label_compare_type"));
    typesLayout->addWidget(m_compareTypeLabel);
    auto *boxesLayout = new QHBoxLayout;
    QWidget *boxes = boxRow(m_compareTypes, "widget_compare_types_2", boxesLayout);
    m_compareMax = new QCheckBox(QStringLiteral("Tmax"), boxes);
    m_compareMax->setObjectName(QStringLiteral("checkBox_compare_max_temp"));
    m_compareMin = new QCheckBox(QStringLiteral("Tmin"), boxes);
    m_compareMin->setObjectName(QStringLiteral("checkBox_compare_min_temp"));
    m_compareAvg = new QCheckBox(QStringLiteral("Tavg"), boxes);
    m_compareAvg->setObjectName(QStringLiteral("checkBox_compare_avg_temp"));
    for (QCheckBox *c : {m_compareMax, m_compareMin, m_compareAvg})
        boxesLayout->addWidget(c);
    boxesLayout->addStretch(1);

    auto *objectsLayout = new QVBoxLayout;
    m_compareObjects = boxRow(content, "widget_compare_objects", objectsLayout);
    m_compareObjectsLabel = new QLabel(m_compareObjects);
    m_compareObjectsLabel->setObjectName(QStringLiteral("label_compare_objects"));
    m_compareObjectsLabel->setMinimumHeight(20);
    objectsLayout->addWidget(m_compareObjectsLabel);
    m_compareObjects2 = new QWidget(m_compareObjects);
    m_compareObjects2->setObjectName(QStringLiteral("widget_compare_objects_2"));
    m_compareObjectsLayout = new QVBoxLayout(m_compareObjects2);
    m_compareObjectsLayout->setObjectName(QStringLiteral("layout_compare_objects_2"));
    m_compareObjectsLayout->setSpacing(0);
    m_compareObjectsLayout->setContentsMargins(0, 0, 0, 0);
    objectsLayout->addWidget(m_compareObjects2, 1);

    m_targetRow->hide();
    m_compareTypes->hide();
    m_compareObjects->hide();
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &TableAttributesWidget::updateWidgetsText);
    watchCheckTarget(true);
}

TableAttributesWidget::~TableAttributesWidget() = default;

// Disconnects first in any case, so calling it twice with true leaves one connection. In editions
// without judgment tables the list stays empty and is never connected.
void TableAttributesWidget::watchCheckTarget(bool on)
{
    disconnect(m_target, &QComboBox::currentTextChanged, this, &TableAttributesWidget::setTableTypeByName);
    if (on && hasJudgmentTables(m_edition))
        connect(m_target, &QComboBox::currentTextChanged, this, &TableAttributesWidget::setTableTypeByName);
}

void TableAttributesWidget::updateWidgetsText()
{
    m_frame.labelTitle->setText(Translator::getText("REPORT_ATTRIBUTES_TABLE_PARAMS"));
    setElidedCaption(m_typeLabel, Translator::getText("REPORT_ATTRIBUTES_TABLE_TYPE"));
    setElidedCaption(m_relatedLabel, Translator::getText("REPORT_ATTRIBUTES_RELATED_IMAGE"));
    setElidedCaption(m_rowsLabel, Translator::getText("REPORT_ATTRIBUTES_TABLE_ROWS"));
    setElidedCaption(m_colsLabel, Translator::getText("REPORT_ATTRIBUTES_TABLE_COLUMNS"));
    m_cellLabel->setText(Translator::getText("REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES"));
    m_compareTypeLabel->setText(Translator::getText("REPORT_ATTRIBUTES_TEMP_TYPE"));
    m_compareObjectsLabel->setText(Translator::getText("REPORT_ATTRIBUTES_COMPARED_OBJECTS"));
    m_targetLabel->setText(Translator::getText("REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET"));

    // Items take their new texts in place: the selection stays and nothing is sent.
    const bool loading = m_loading;
    m_loading = true;
    const int types = hasJudgmentTables(m_edition) ? 9 : 4;
    if (m_tableType->count() == 0) {
        // The first item added to an empty combo box becomes the current one and sends a signal.
        // The blocker holds it back, and setting -1 returns the list to no selection.
        const QSignalBlocker block(m_tableType);
        for (int i = 0; i < types; ++i)
            m_tableType->addItem(QString());
        m_tableType->setCurrentIndex(-1);
    }
    for (int i = 0; i < types; ++i)
        m_tableType->setItemText(i, Translator::getText(kTypeIds[i]));
    if (hasJudgmentTables(m_edition)) {
        // Renaming the current item makes a combo box report a changed text, which would reach
        // setTableTypeByName(); the blocker stops that. After the first filling item 0 is current,
        // until loadCheckTarget() selects another.
        const QSignalBlocker block(m_target);
        if (m_target->count() == 0) {
            for (size_t i = 0; i < sizeof(kTargetIds) / sizeof(kTargetIds[0]); ++i)
                m_target->addItem(QString());
        }
        int widest = 0;
        const QFontMetrics metrics(m_target->view()->font());
        for (int i = 0; i < m_target->count(); ++i) {
            m_target->setItemText(i, Translator::getText(kTargetIds[i]));
            widest = std::max(widest, metrics.horizontalAdvance(m_target->itemText(i)));
        }
        m_target->view()->setMinimumWidth(widest + 10);
        m_target->setToolTip(m_target->currentText());
    }
    m_loading = loading;
    m_tableType->setToolTip(m_tableType->currentText());
}

// UniqueConnection makes a repeated call harmless. Combo and spin boxes also report values set by
// code, which is why a table is loaded while they are disconnected. The target list is handled
// apart, in watchCheckTarget().
void TableAttributesWidget::connectSignals()
{
    const auto unique = Qt::UniqueConnection;
    connect(m_font.font, &QFontComboBox::currentFontChanged, this, &TableAttributesWidget::setFont, unique);
    connect(m_font.fontSize, &QComboBox::currentTextChanged, this, &TableAttributesWidget::setFontSize, unique);
    connect(m_font.bold, &QPushButton::clicked, this, &TableAttributesWidget::setBold, unique);
    connect(m_font.italic, &QPushButton::clicked, this, &TableAttributesWidget::setItalic, unique);
    connect(m_font.underline, &QPushButton::clicked, this, &TableAttributesWidget::setUnderline, unique);
    connect(m_font.left, &QPushButton::clicked, this, &TableAttributesWidget::setAlignLeft, unique);
    connect(m_font.center, &QPushButton::clicked, this, &TableAttributesWidget::setAlignCenter, unique);
    connect(m_font.right, &QPushButton::clicked, this, &TableAttributesWidget::setAlignRight, unique);
    connect(m_rows, QOverload<int>::of(&QSpinBox::valueChanged), this, &TableAttributesWidget::setTableRows, unique);
    connect(m_cols, QOverload<int>::of(&QSpinBox::valueChanged), this, &TableAttributesWidget::setTableColumns, unique);
    connect(m_tableType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TableAttributesWidget::setTableType, unique);
    connect(m_relatedImage, &ReportIrImagesComboBox::sigElementSelected, this,
            &TableAttributesWidget::setRelatedElementId, unique);
    for (QCheckBox *c : {m_compareMax, m_compareMin, m_compareAvg})
        connect(c, &QCheckBox::stateChanged, this, &TableAttributesWidget::tempTypeCheckStateChanged, unique);
}

// The null signal and slot are wildcards: each connection from these controls to this panel goes,
// while their other connections stay. A control added to connectSignals() has to be added here
// too, or loading a table could write values back to it.
void TableAttributesWidget::disconnectSignals()
{
    for (QObject *o : std::initializer_list<QObject *>{m_font.font, m_font.fontSize, m_font.bold, m_font.italic,
                                                       m_font.underline, m_font.left, m_font.center, m_font.right,
                                                       m_rows, m_cols, m_tableType, m_relatedImage, m_compareMax,
                                                       m_compareMin, m_compareAvg})
        disconnect(o, nullptr, this, nullptr);
}

void TableAttributesWidget::showRows(bool related, bool compare)
{
    m_relatedRow->setVisible(related);
    m_compareTypes->setVisible(compare);
    m_compareObjects->setVisible(compare);
}

// Fills the panel from a table, or empties and disables it for null. The order matters: signals
// off, values in, signals on. With the signals left on, selecting the type would run
// setTableType() and give the newly selected table the starting size of its type.
void TableAttributesWidget::setCurrentReportElement(ReportElementTableWidget *widget)
{
    disconnectSignals();
    m_loading = true;
    // The function passed here runs this same method with null, which leaves the panel empty and
    // disabled.
    m_widget.set(widget, this, [this] { setCurrentReportElement(nullptr); });
    if (!m_widget) {
        m_tableType->setCurrentIndex(-1);
        m_tableType->setToolTip(QString());
        m_relatedImage->clear();
        m_rows->clear();
        m_cols->clear();
        m_frame.content->setEnabled(false);
    } else {
        m_font.load(m_widget->fontSetup());
        const int code = m_widget->elementType();
        int index = 0;
        bool related = false;
        bool compare = false;
        bool target = false;
        switch (code) {
        case ReportImageArguments:
        case ReportObjectData:
            // The difference has to match the position in typeItem(): 1 for ReportImageArguments
            // and 2 for ReportObjectData. Reordering the element codes would break this.
            index = code - ReportTable;
            related = true;
            break;
        case ReportDetectThermal:
        case ReportTemperatureRise:
            index = code - 21;
            related = true;
            break;
        case ReportObjectCompare:
            index = 3;
            related = compare = true;
            break;
        case ReportSurfaceTemperature:
        case ReportRelativeTemperature:
        case ReportComprehensive:
            // Subtracting 21 has to give the position in typeItem(): 4 for
            // ReportSurfaceTemperature, 5 for ReportRelativeTemperature and 7 for
            // ReportComprehensive.
            index = code - 21;
            related = target = true;
            loadCheckTarget();
            break;
        default:
            break;
        }
        // The table can have a type this edition does not offer. Position 6 with a list of four
        // gives -1, so no type is shown as chosen and the table itself is left alone.
        m_tableType->setCurrentIndex(index < m_tableType->count() ? index : -1);
        m_tableType->setToolTip(m_tableType->currentText());
        showRows(related, compare);
        m_targetRow->setVisible(target);
        ReportPageWidget *page = m_widget->pageWidget();
        m_relatedImage->setCurrentPage(page ? page->reportPage() : nullptr, m_widget->relatedKeyElementId());
        m_rows->setValue(m_widget->tableRows());
        m_cols->setValue(m_widget->tableColumns());
        m_frame.content->setEnabled(true);
        if (code == ReportObjectCompare)
            loadObjectCompareConfig();
    }
    m_loading = false;
    connectSignals();
}

void TableAttributesWidget::setFont(QFont f)
{
    m_font.font->setToolTip(m_font.font->currentText());
    if (m_widget)
        m_widget->setFontFamily(f.family());
}

void TableAttributesWidget::setFontSize(QString s)
{
    if (m_widget)
        m_widget->setFontSize(s.toInt());
}

void TableAttributesWidget::setBold(bool checked)
{
    if (m_widget)
        m_widget->setBold(checked);
}

void TableAttributesWidget::setItalic(bool checked)
{
    if (m_widget)
        m_widget->setItalic(checked);
}

void TableAttributesWidget::setUnderline(bool checked)
{
    if (m_widget)
        m_widget->setUnderline(checked);
}

void TableAttributesWidget::setAlignment(int alignment)
{
    if (m_widget)
        m_widget->setElementAlignment(ReportElementAlignment(alignment));
}

void TableAttributesWidget::setAlignLeft()
{
    setAlignment(AlignLeft);
}

void TableAttributesWidget::setAlignCenter()
{
    setAlignment(AlignCenter);
}

void TableAttributesWidget::setAlignRight()
{
    setAlignment(AlignRight);
}

// Runs on a change by the user and also when setTableType() sets the spin box. The size row is
// disabled while the table works, which takes the focus from the spin box, so the focus is given
// back afterwards.
void TableAttributesWidget::setTableRows(int value)
{
    if (!m_widget)
        return;
    m_sizeRow->setEnabled(false);
    m_widget->setTableRows(value);
    m_sizeRow->setEnabled(true);
    m_rows->setFocus(Qt::OtherFocusReason);
}

void TableAttributesWidget::setTableColumns(int value)
{
    if (!m_widget)
        return;
    m_sizeRow->setEnabled(false);
    m_widget->setTableColumns(value);
    m_sizeRow->setEnabled(true);
    m_cols->setFocus(Qt::OtherFocusReason);
}

// Changes the table in a fixed order: size, target, type, and for a comparison the check boxes
// last. Choosing position 3 sets 4 and 5 in the size boxes, shows the related image and both
// comparison rows, passes ReportObjectCompare to the table and calls loadObjectCompareConfig().
void TableAttributesWidget::setTableType(int index)
{
    if (!m_widget)
        return;
    m_tableType->setToolTip(m_tableType->currentText());
    const TypeItem item = typeItem(index);
    if (item.rows > 0) {
        // Setting a spin box to a new value calls setTableRows() or setTableColumns() at once, so
        // the table is resized before its type changes. An equal value sends nothing.
        m_rows->setValue(item.rows);
        m_cols->setValue(item.columns);
    }
    if (!m_widget)
        return;
    const bool judgment = hasJudgmentTables(m_edition);
    bool storeTarget = false;
    switch (index) {
    case 0:
        showRows(false, false);
        break;
    case 1:
    case 2:
        showRows(true, false);
        break;
    case 3:
        showRows(true, true);
        break;
    case 4:
    case 5:
    case 7:
        m_targetRow->setVisible(judgment);
        showRows(true, false);
        storeTarget = true;
        break;
    case 6:
        m_targetRow->setVisible(judgment);
        showRows(true, false);
        break;
    case 8:
        showRows(true, false);
        storeTarget = true;
        break;
    default:
        showRows(false, false);
        break;
    }
    // The target is in place before setTableType() runs. In editions without judgment tables the
    // list is empty, its index is -1 and nothing is stored.
    if (storeTarget && m_target->currentIndex() >= 0)
        m_widget->setCheckDevicePart(m_target->currentIndex());
    m_widget->setTableType(item.code);
    if (index == 3)
        loadObjectCompareConfig();
}

// Works with the position in the list, not with the translated name, so the choice does not depend
// on the language. m_loading keeps out changes made while texts or values are being loaded.
void TableAttributesWidget::setTableTypeByName(QString name)
{
    Q_UNUSED(name)
    m_target->setToolTip(m_target->currentText());
    if (!m_widget || m_loading || m_target->currentIndex() < 0)
        return;
    // The target goes to the table itself; its type, rows and columns stay.
    m_widget->changeCheckDevicePart(m_target->currentIndex());
}

void TableAttributesWidget::setRelatedElementId(QString element_id)
{
    if (!m_widget)
        return;
    m_widget->setRelatedKeyElementId(element_id);
    // A comparison table lists the objects of its related image, so another image needs the check
    // boxes built anew. m_widget is tested again because it may have been emptied during the call
    // before.
    if (m_widget && m_widget->elementType() == ReportObjectCompare)
        loadObjectCompareConfig();
}

// Sends all three states together. If the user clears the last one, the table gets false three
// times, and the next loadObjectCompareConfig() turns all three on again.
void TableAttributesWidget::tempTypeCheckStateChanged()
{
    if (!m_widget)
        return;
    m_compareTypes->setEnabled(false);
    m_compareObjects2->setEnabled(false);
    m_widget->setCompareTemperatures(m_compareMax->isChecked(), m_compareMin->isChecked(), m_compareAvg->isChecked());
    m_compareTypes->setEnabled(true);
    m_compareObjects2->setEnabled(true);
}

// Ignores which box changed and collects the whole list again from the layout, in the order shown.
// With boxes 0, 1 and 2 and only 1 cleared, the table gets 0 and 2.
void TableAttributesWidget::objectCheckStateChanged(qlonglong object_id, bool checked)
{
    Q_UNUSED(object_id)
    Q_UNUSED(checked)
    m_compareTypes->setEnabled(false);
    m_compareObjects2->setEnabled(false);
    if (m_widget) {
        QList<qint64> ids;
        for (int i = 0; i < m_compareObjectsLayout->count(); ++i) {
            auto *box = qobject_cast<MyObjectCheckBox *>(m_compareObjectsLayout->itemAt(i)->widget());
            if (box && box->isChecked())
                ids.append(box->objectId());
        }
        m_widget->setComparedObjects(ids);
    }
    m_compareTypes->setEnabled(true);
    m_compareObjects2->setEnabled(true);
}

// Fills the temperature and object boxes of a comparison table. Called during a load, it leaves
// the temperature boxes unconnected for connectSignals(); called later, it connects them again
// itself. It can also write defaults to the table, so it is more than a read.
void TableAttributesWidget::loadObjectCompareConfig()
{
    if (!m_widget)
        return;
    const bool inLoad = m_loading;
    // Without this the first setChecked() could run tempTypeCheckStateChanged() while the other
    // two boxes still hold old states, and that mix would be written to the table.
    for (QCheckBox *c : {m_compareMax, m_compareMin, m_compareAvg})
        disconnect(c, nullptr, this, nullptr);
    bool max = m_widget->compareMaxTemp();
    bool min = m_widget->compareMinTemp();
    bool avg = m_widget->compareAvgTemp();
    if (!max && !min && !avg) {
        m_widget->setCompareTemperatures(true, true, true);
        max = min = avg = true;
    }
    m_compareMax->setChecked(max);
    m_compareMin->setChecked(min);
    m_compareAvg->setChecked(avg);
    if (!inLoad) {
        for (QCheckBox *c : {m_compareMax, m_compareMin, m_compareAvg})
            connect(c, &QCheckBox::stateChanged, this, &TableAttributesWidget::tempTypeCheckStateChanged,
                    Qt::UniqueConnection);
    }

    // Deleting a layout item does not delete its widget, so both are deleted. The boxes go at
    // once, so this must not be reached from a signal sent by one of them;
    // objectCheckStateChanged() does not call this method.
    while (QLayoutItem *item = m_compareObjectsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    ReportPageWidget *pageWidget = m_widget->pageWidget();
    ReportPage *page = pageWidget ? pageWidget->reportPage() : nullptr;
    const QString id = m_widget->relatedKeyElementId();
    auto *image = page && !id.isEmpty() ? dynamic_cast<ReportElementImage *>(page->findReportElement(id)) : nullptr;
    if (!image || image->elementType() != ReportIrImage || image->imagePath().isEmpty())
        return;
    const QString path = image->imagePath();
    ImageManagement *registry = ImageManagement::instance();
    // The header is asked for before irImageInfo() is read. If that fails, the path is taken out
    // of the registry again and the list stays empty.
    if (!registry->borrow(registry->openImage(path)->getUid(), ImageManagement::Header)) {
        registry->removeImage(path);
        return;
    }
    const QList<ReportIrImageObject> objects = image->irImageInfo().objects;
    QList<qint64> compared = m_widget->comparedObjects();
    // With nothing chosen yet and at least two objects, the first two are preset and written to
    // the table. A single object gets a box without a tick.
    if (compared.isEmpty() && objects.size() >= 2) {
        compared = {0, 1};
        m_widget->setComparedObjects(compared);
    }
    for (int i = 0; i < objects.size(); ++i) {
        auto *box = new MyObjectCheckBox(objects.at(i).analyser.name, m_compareObjects2);
        box->setObjectId(i);
        box->setFixedHeight(30);
        // Id and tick are set before the connection is made. The other way round, the first tick
        // would call objectCheckStateChanged() with the list half built, and the table would lose
        // the objects whose boxes are not there yet.
        box->setChecked(compared.contains(i));
        connect(box, &MyObjectCheckBox::sigObjectChecked, this, &TableAttributesWidget::objectCheckStateChanged);
        m_compareObjectsLayout->addWidget(box);
    }
}

// Shows the table's target in the list without sending it back as a change. m_loading returns to
// its former value, so inside setCurrentReportElement() it stays true. A number outside the list
// selects nothing.
void TableAttributesWidget::loadCheckTarget()
{
    if (!m_widget)
        return;
    const bool loading = m_loading;
    m_loading = true;
    watchCheckTarget(false);
    m_target->setCurrentIndex(m_widget->checkDevicePart());
    m_target->setToolTip(m_target->currentText());
    watchCheckTarget(true);
    m_loading = loading;
}
