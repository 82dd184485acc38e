#include "UI/TaskAccount/taskdetailmanager.h"

#include "Common/Core/leftoverfiles.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/reportwizardlauncher.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/nodeimages.h"
#include "UI/TaskAccount/taskaccountpictures.h"
#include "UI/TaskAccount/taskimagewidget.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QDir>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

constexpr int kLevelCount = 5;

// Per level: layout, check box, icon label, count label, text ID of the name.
const char *const kLevelNames[kLevelCount][5] = {
    {"horizontalLayout_3", "checkBoxUnknow", "imageUnknow", "labelUnknow", "PUBLIC_UNKNOW"},
    {"horizontalLayout_4", "checkBoxNormal", "imageNormal", "labelNormal", "INTELLIGENT_ANALYSIS_FAULT_NORMAL"},
    {"horizontalLayout_5", "checkBoxGeneral", "imageGeneral", "labelGeneral", "INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW"},
    {"horizontalLayout_6", "checkBoxSerious", "imageSerious", "labelSerious", "INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID"},
    {"horizontalLayout_7", "checkBoxUrgent", "imageUrgent", "labelUrgent", "INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH"},
};

QString &taskPortSetting()
{
    static QString port = QStringLiteral("23021");
    return port;
}

QString csvField(const QString &name)
{
    if (!name.contains(QLatin1Char(',')) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r')))
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

TaskDetailManager::TaskDetailManager(QWidget *parent) : NodeDetailView(parent)
{
    initTaskAccountPictures();
    buildForm();
    initWidgets();
    initConnections();
}

TaskDetailManager::~TaskDetailManager() = default;

QString TaskDetailManager::cameraPort()
{
    return taskPortSetting();
}

void TaskDetailManager::setCameraPort(const QString &port)
{
    taskPortSetting() = port;
}

void TaskDetailManager::buildForm()
{
    setObjectName(QStringLiteral("TaskDetailManager"));
    setAttribute(Qt::WA_StyledBackground);
    resize(1165, 670);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    widgetTaskInfo = namedWidget<QWidget>(this, "widgetTaskInfo");
    widgetTaskInfo->setMinimumWidth(72);
    widgetTaskInfo->setMaximumHeight(72);
    auto *info = new QVBoxLayout(widgetTaskInfo);
    info->setObjectName(QStringLiteral("verticalLayout"));
    info->setSpacing(12);
    info->setContentsMargins(0, 6, 0, 0);
    auto *nameRow = new QHBoxLayout();
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(30, 0, 0, 0);
    labelTaskName = namedWidget<QLabel>(widgetTaskInfo, "labelTaskName");
    labelTaskName->setMinimumHeight(17);
    nameRow->addWidget(labelTaskName);
    nameRow->addItem(horizontalStretch());
    info->addLayout(nameRow);
    auto *factsRow = new QHBoxLayout();
    factsRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    factsRow->setSpacing(0);
    factsRow->setContentsMargins(30, 0, 0, 0);
    labelTaskTime = namedWidget<QLabel>(widgetTaskInfo, "labelTaskTime");
    labelTaskTimeText = namedWidget<QLabel>(widgetTaskInfo, "labelTaskTimeText");
    labelTaskAddr = namedWidget<QLabel>(widgetTaskInfo, "labelTaskAddr");
    labelTaskAddrText = namedWidget<QLabel>(widgetTaskInfo, "labelTaskAddrText");
    labelUserName = namedWidget<QLabel>(widgetTaskInfo, "labelUserName");
    labelUserNameText = namedWidget<QLabel>(widgetTaskInfo, "labelUserNameText");
    factsRow->addWidget(labelTaskTime);
    factsRow->addWidget(labelTaskTimeText);
    factsRow->addItem(fixedGap(24));
    factsRow->addWidget(labelTaskAddr);
    factsRow->addWidget(labelTaskAddrText);
    factsRow->addItem(fixedGap(24));
    factsRow->addWidget(labelUserName);
    factsRow->addWidget(labelUserNameText);
    factsRow->addItem(horizontalStretch());
    info->addLayout(factsRow);
    info->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addWidget(widgetTaskInfo);

    auto *detail = namedWidget<QWidget>(this, "widgetTaskDetailManager");
    auto *columns = new QHBoxLayout(detail);
    columns->setObjectName(QStringLiteral("horizontalLayout_10"));
    columns->setSpacing(0);
    columns->setContentsMargins(30, 30, 30, 30);
    treeWidgetTask = namedWidget<MyTreeWidget>(detail, "treeWidgetTask");
    columns->addWidget(treeWidgetTask);
    auto *imagePart = namedWidget<QWidget>(detail, "widgetTaskimage");
    imagePart->setFixedWidth(724);
    auto *imageLayout = new QVBoxLayout(imagePart);
    imageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    imageLayout->setContentsMargins(28, 0, 0, 0);
    auto *levels = new QHBoxLayout();
    levels->setObjectName(QStringLiteral("horizontalLayout_9"));
    auto *allGroup = new QHBoxLayout();
    allGroup->setObjectName(QStringLiteral("horizontalLayout_8"));
    checkBoxAll = namedWidget<QCheckBox>(imagePart, "checkBoxAll");
    checkBoxAll->setFixedSize(18, 18);
    labelAll = namedWidget<QLabel>(imagePart, "labelAll");
    allGroup->addWidget(checkBoxAll);
    allGroup->addWidget(labelAll);
    levels->addLayout(allGroup);
    for (int level = 0; level < kLevelCount; ++level) {
        auto *group = new QHBoxLayout();
        group->setObjectName(QLatin1String(kLevelNames[level][0]));
        group->setSpacing(0);
        levelBoxes[level] = namedWidget<QCheckBox>(imagePart, kLevelNames[level][1]);
        levelBoxes[level]->setFixedSize(18, 18);
        levelImages[level] = namedWidget<QLabel>(imagePart, kLevelNames[level][2]);
        levelImages[level]->setFixedSize(30, 30);
        levelLabels[level] = namedWidget<QLabel>(imagePart, kLevelNames[level][3]);
        group->addWidget(levelBoxes[level]);
        group->addWidget(levelImages[level]);
        group->addWidget(levelLabels[level]);
        levels->addLayout(group);
    }
    imageLayout->addLayout(levels);
    scrollArea = namedWidget<QScrollArea>(imagePart, "scrollArea");
    scrollArea->setFixedWidth(696);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = namedWidget<QWidget>(scrollArea, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 694, 423);
    scrollArea->setWidget(scrollAreaWidgetContents);
    imageLayout->addWidget(scrollArea);
    columns->addWidget(imagePart);
    outer->addWidget(detail);

    auto *control = namedWidget<QWidget>(this, "widgetTaskDetailControl");
    auto *controlLayout = new QVBoxLayout(control);
    controlLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    controlLayout->setSpacing(0);
    controlLayout->setContentsMargins(30, 0, 30, 0);
    line = namedWidget<QFrame>(control, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    controlLayout->addWidget(line);
    auto *buttonRow = namedWidget<QWidget>(control, "widgetControl");
    buttonRow->setMinimumHeight(5);
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->setObjectName(QStringLiteral("horizontalLayout_11"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 20, 0, 20);
    buttons->addItem(horizontalStretch());
    const struct
    {
        QPushButton **button;
        const char *name;
        int width;
    } specs[] = {{&btnDirUpload, "btnDirUpload", 120},
                 {&btnDirSyn, "btnDirSyn", 120},
                 {&btnTaskExportReportWizard, "btnTaskExportReportWizard", 120},
                 {&btnTaskExportReport, "btnTaskExportReport", 90},
                 {&btnExportTask, "btnExportTask", 90}};
    for (const auto &spec : specs) {
        *spec.button = namedWidget<QPushButton>(buttonRow, spec.name);
        (*spec.button)->setFixedSize(spec.width, 30);
        buttons->addWidget(*spec.button);
    }
    controlLayout->addWidget(buttonRow);
    outer->addWidget(control);
}

void TaskDetailManager::initWidgets()
{
    updateWidgetsText();
    treeWidgetTask->setTreeMode(MyTreeWidget::ViewMode);
    checkBoxAll->setChecked(true);
    for (QCheckBox *box : levelBoxes)
        box->setChecked(true);
    selectedLevels = {0, 1, 2, 3, 4};
    warningBox = new CustomWarningBox(this);
    m_loader = new NodeImageLoader(this);
}

void TaskDetailManager::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &TaskDetailManager::updateWidgetsText);
    connect(treeWidgetTask, &MyTreeWidget::sglTreeNodeSelected, this, &TaskDetailManager::onTreeNodeSelected);
    connect(checkBoxAll, &QCheckBox::clicked, this, &TaskDetailManager::onAllClicked);
    connect(levelBoxes[0], &QCheckBox::clicked, this, &TaskDetailManager::onUnknowClicked);
    connect(levelBoxes[1], &QCheckBox::clicked, this, &TaskDetailManager::onNormalClicked);
    connect(levelBoxes[2], &QCheckBox::clicked, this, &TaskDetailManager::onGeneralClicked);
    connect(levelBoxes[3], &QCheckBox::clicked, this, &TaskDetailManager::onSeriousClicked);
    connect(levelBoxes[4], &QCheckBox::clicked, this, &TaskDetailManager::onUrgentClicked);
    connect(btnDirUpload, &QPushButton::clicked, this, &TaskDetailManager::onDirUpload);
    connect(btnDirSyn, &QPushButton::clicked, this, &TaskDetailManager::onDirSyn);
    connect(btnTaskExportReportWizard, &QPushButton::clicked, this, &TaskDetailManager::onExportReportWizard);
    connect(btnTaskExportReport, &QPushButton::clicked, this, &TaskDetailManager::onExportReport);
    connect(btnExportTask, &QPushButton::clicked, this, &TaskDetailManager::onExportTask);
    connect(m_loader, &NodeImageLoader::finished, this,
            [this](const QList<TaskImageRecord> &records, const QList<int> &) { onImagesRead(records); });
}

void TaskDetailManager::updateWidgetsText()
{
    const struct
    {
        QWidget *widget;
        const char *id;
    } texts[] = {{labelTaskTime, "TASK_TIME"},
                 {labelTaskAddr, "TASK_ADDRESS"},
                 {labelUserName, "TASK_PATROL_PERSON"},
                 {labelAll, "PUBLIC_ALL"},
                 {levelLabels[0], kLevelNames[0][4]},
                 {levelLabels[1], kLevelNames[1][4]},
                 {levelLabels[2], kLevelNames[2][4]},
                 {levelLabels[3], kLevelNames[3][4]},
                 {levelLabels[4], kLevelNames[4][4]},
                 {btnDirUpload, "CATALOG_UPLOAD_CLOUD"},
                 {btnDirSyn, "CATALOG_SYNC_TO_DEVICE"},
                 {btnTaskExportReportWizard, "FILE_MANAGER_QUICK_REPORT"},
                 {btnTaskExportReport, "IMAGE_ANALYSE_EXPORT_REPORT"},
                 {btnExportTask, "TASK_EXPORT"}};
    for (const auto &entry : texts) {
        const QString text = Translator::getText(entry.id);
        if (auto *label = qobject_cast<QLabel *>(entry.widget))
            label->setText(text);
        else
            static_cast<QPushButton *>(entry.widget)->setText(text);
        entry.widget->setToolTip(text);
    }
}

void TaskDetailManager::setTaskJson(const QString &taskJson)
{
    if (keepWhileBusy(taskJson))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(taskJson.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && !document.isNull()) {
        const TaskWithSVSeries parsed = jsonToTask(document.object());
        labelTaskName->setText(parsed.taskName);
        labelTaskAddrText->setText(parsed.taskAddress);
        labelTaskTimeText->setText(
            QDateTime::fromMSecsSinceEpoch(parsed.taskTime, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd")));
        labelUserNameText->setText(parsed.userName);
        if (!parsed.childEntities.isEmpty())
            treeWidgetTask->setStandingNode(parsed.childEntities.first());
        else
            treeWidgetTask->treeWidget()->clear();
        task = parsed;
    }
    checkBoxAll->setChecked(true);
    for (QCheckBox *box : levelBoxes)
        box->setChecked(true);
    selectedLevels = {0, 1, 2, 3, 4};
    m_loader->cancel();
    imageList.clear();
    clearImageArea();
}

void TaskDetailManager::onTreeNodeSelected(QStringList pathList)
{
    m_loader->start(NodeImages::taskFiles(pathList, task.taskTime));
}

void TaskDetailManager::onImagesRead(const QList<TaskImageRecord> &records)
{
    imageList = records;
    for (int &count : levelCounts)
        count = 0;
    for (const TaskImageRecord &record : imageList)
        if (record.level >= 0 && record.level < kLevelCount)
            ++levelCounts[record.level];
    clearImageArea();
    updateLevelCounts();
    showImages(imageList);
    emit sglImagesShown();
}

void TaskDetailManager::clearImageArea()
{
    qDeleteAll(scrollAreaWidgetContents->findChildren<TaskImageWidget *>());
    qDeleteAll(scrollAreaWidgetContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    delete scrollAreaWidgetContents->layout();
}

void TaskDetailManager::updateLevelCounts()
{
    for (int level = 0; level < kLevelCount; ++level)
        levelLabels[level]->setText(QStringLiteral("%0:%1")
                                        .arg(Translator::getText(kLevelNames[level][4]))
                                        .arg(levelCounts[level]));
}

void TaskDetailManager::showImages(const QList<TaskImageRecord> &records)
{
    auto *layout = new QVBoxLayout(scrollAreaWidgetContents);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(scrollAreaWidgetContents);
    const int count = records.size();
    container->setFixedHeight(tileRowCount(count) * kTileHeight);
    QGridLayout *grid = nullptr;
    QHBoxLayout *row = nullptr;
    if (count > kTilesPerRow) {
        grid = new QGridLayout(container);
        grid->setSpacing(4);
        grid->setContentsMargins(0, 0, 0, 0);
    } else {
        row = new QHBoxLayout(container);
        row->setSpacing(4);
        row->setContentsMargins(0, 0, 0, 0);
    }
    for (int i = 0; i < count; ++i) {
        const TaskImageRecord &record = records.at(i);
        auto *tile = new TaskImageWidget(container);
        tile->setFixedSize(96, kTileHeight);
        tile->setImage(record.image);
        tile->setImageLevel(record.level);
        tile->setImageName(record.fileName);
        tile->setImagePath(record.filePath);
        if (grid)
            grid->addWidget(tile, i / kTilesPerRow, i % kTilesPerRow);
        else
            row->addWidget(tile);
    }
    if (row)
        row->addStretch();
    layout->addWidget(container);
    layout->addStretch();
}

void TaskDetailManager::onAllClicked()
{
    if (checkBoxAll->checkState() == Qt::Checked) {
        selectedLevels = {0, 1, 2, 3, 4};
        for (QCheckBox *box : levelBoxes)
            box->setChecked(true);
    } else {
        selectedLevels.clear();
        for (QCheckBox *box : levelBoxes)
            box->setChecked(false);
        checkBoxAll->setTristate(false);
    }
    applyLevelFilter();
}

void TaskDetailManager::onUnknowClicked()
{
    onLevelClicked(0);
}

void TaskDetailManager::onNormalClicked()
{
    onLevelClicked(1);
}

void TaskDetailManager::onGeneralClicked()
{
    onLevelClicked(2);
}

void TaskDetailManager::onSeriousClicked()
{
    onLevelClicked(3);
}

void TaskDetailManager::onUrgentClicked()
{
    onLevelClicked(4);
}

void TaskDetailManager::onLevelClicked(int level)
{
    if (levelBoxes[level]->checkState() == Qt::Checked) {
        selectedLevels.append(level);
        checkBoxAll->setCheckState(selectedLevels.size() == kLevelCount ? Qt::Checked : Qt::PartiallyChecked);
    } else {
        selectedLevels.removeOne(level);
        if (selectedLevels.isEmpty()) {
            checkBoxAll->setCheckState(Qt::Unchecked);
            checkBoxAll->setTristate(false);
        } else {
            checkBoxAll->setCheckState(Qt::PartiallyChecked);
        }
    }
    applyLevelFilter();
}

void TaskDetailManager::applyLevelFilter()
{
    for (int &count : levelCounts)
        count = 0;
    QList<TaskImageRecord> shown;
    for (const TaskImageRecord &record : qAsConst(imageList)) {
        if (!selectedLevels.contains(record.level))
            continue;
        ++levelCounts[record.level];
        shown.append(record);
    }
    clearImageArea();
    updateLevelCounts();
    showImages(shown);
}

QStringList TaskDetailManager::selectedUids() const
{
    QStringList uids;
    for (TaskImageWidget *tile : scrollAreaWidgetContents->findChildren<TaskImageWidget *>()) {
        if (!tile->isSelected())
            continue;
        if (InfraredImage *image = ImageManagement::instance()->openImage(tile->getImagePath()))
            uids.append(image->getUid());
    }
    return uids;
}

void TaskDetailManager::onExportReport()
{
    const QStringList uids = selectedUids();
    if (uids.isEmpty()) {
        showMessage("NO_PICTURE_SELECTED");
        return;
    }
    emit ImageManagement::instance()->sigImageReport(uids);
}

void TaskDetailManager::onExportReportWizard()
{
    const QStringList uids = selectedUids();
    if (uids.isEmpty()) {
        showMessage("NO_PICTURE_SELECTED");
        return;
    }
    if (!ReportWizardLauncher::isAvailable()) {
        qWarning() << "the quick report wizard is not installed";
        return;
    }
    QString cover = coverTemplateId;
    QString content = contentTemplateId;
    if (ReportWizardLauncher::run(uids, cover, content, this) == QDialog::Accepted) {
        coverTemplateId = cover;
        contentTemplateId = content;
    }
}

QStringList TaskDetailManager::buildCsvRows(const QList<StandingNode> &nodes)
{
    QStringList result;
    for (const StandingNode &node : nodes) {
        const QString name = csvField(node.name);
        const QStringList sub = buildCsvRows(node.childEntities);
        if (sub.isEmpty()) {
            result.append(name);
            continue;
        }
        for (const QString &s : sub)
            result.append(name + QLatin1Char(',') + s);
    }
    return result;
}

QByteArray TaskDetailManager::csvBytes(const QList<StandingNode> &nodes)
{
    QString text;
    for (const QString &row : buildCsvRows(nodes))
        text += row + QLatin1Char('\n');
    return text.toLocal8Bit();
}

void TaskDetailManager::onExportTask()
{
    const QString fileName = StartFolder::withSuffix(
        QFileDialog::getSaveFileName(this, Translator::getText("PUBLIC_MODULE_APP_SAVE"), QString(),
                                     QStringLiteral("(*.csv)")),
        QStringLiteral("(*.csv)"));
    if (fileName.isEmpty())
        return;
    // Through a temporary file beside it: a failed write leaves the old file.
    RecordedSaveFile file(fileName);
    const QByteArray bytes = csvBytes(task.childEntities);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (written && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        written = false;
    }
    written = written && file.commit();
    // Told once: a brief note, or a warning that says in which folder.
    if (!written) {
        qWarning() << "cannot write the task file" << fileName << file.errorString();
        warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        warningBox->setTextArg(QStringLiteral("TASK_EXPORT_WRITE_FAIL"),
                               QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
        if (warningBox->isHidden())
            warningBox->exec();
        return;
    }
    if (!noteBox)
        noteBox = new CustomMessageBox(this);
    noteBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    noteBox->showMessage();
}

void TaskDetailManager::setActionsEnabled(bool enabled)
{
    for (QPushButton *button :
         {btnDirUpload, btnDirSyn, btnTaskExportReportWizard, btnTaskExportReport, btnExportTask})
        button->setEnabled(enabled);
}

void TaskDetailManager::onDirUpload()
{
    QivraOss *cloud = QivraOss::instance();
    if (!cloud->isLogin()) {
        emit cloud->sigShowLoginDialog();
        return;
    }
    StandingNode node;
    if (!treeWidgetTask->getStandingNode(node))
        return;
    task.childEntities = {node};
    setBusy(true);
    const int result = cloud->addTask(task);
    showMessage(result == 0 ? "LEDGER_TASK_UPLOAD_SUCCESS_TIPS" : "LEDGER_TASK_UPLOAD_FAIL_TIPS");
    setBusy(false);
}

void TaskDetailManager::onDirSyn()
{
    askCameraAndPush();
}

void TaskDetailManager::pushTaskToDevice(QString fileUrl)
{
    StandingNode node;
    if (treeWidgetTask->getStandingNode(node)) {
        task.taskName = labelTaskName->text();
        task.childEntities = {node};
    }
    setBusy(true);
    auto *http = new HttpInterface(fileUrl, cameraPort(), this);
    const int result = http->setTaskListWithNodes({task});
    delete http;
    showMessage(result == 0 ? "TASK_CATALOG_SYNC_SUCCESS" : "TASK_CATALOG_SYNC_FAIL");
    setBusy(false);
}
