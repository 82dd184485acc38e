/*
 * Judges the fault state of a device in one image from three temperatures, m_t0, m_t1 and m_t2,
 * and a chosen device type and part. The temperatures come from a stored analysis, a contour
 * search on a worker thread, the checked analysers or the user's typing. All these paths set the
 * members and end in updateJudgement(), which derives a difference and a ratio and asks FaultRules
 * for the verdict. The image gets the outcome back through onSaveButtonClicked().
 */
#include "UI/ImageAnalyse/intelligentanalysisbar.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/ImageAnalyse/contourtemperatures.h"
#include "UI/ImageAnalyse/faultrules.h"
#include "UI/ImageAnalyse/intelligentanalysisbar_p.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTextEdit>
#include <QtDebug>

#include <vector>

namespace {

// An integer part from -40 to 2000, then at most two decimals.
const char *const kTemperaturePattern =
    "^((-40|-[1-3][0-9]|-[0-9])|([0-9]|[1-9][0-9]|[1-9][0-9][0-9]|[1][0-9][0-9][0-9]|2000))(\\.[0-9]{0,2})?$";

const char *const kTitleFault = "background: rgba(255, 0, 0, 1)";
const char *const kTitleNormal = "background: rgba(52,52,52,1)";

QString twoDecimals(float v)
{
    return QString::number(double(v), 'f', 2);
}

} // namespace

IntelligentAnalysisBar::IntelligentAnalysisBar(const QString &path, QWidget *parent)
    : QFrame(parent), m_form(new Form), m_path(path)
{
    Form &f = *m_form;
    buildForm();
    updateWidgetsText();
    f.AnalyserScrollArea->hide();
    f.TitleText->setText(QFileInfo(path).fileName());
    f.DeviceTypeBox->setCurrentIndex(0);
    f.TitleFrame->setStyleSheet(QString::fromLatin1(kTitleNormal));

    InfraredImage *image = ImageManagement::instance()->openImage(path);
    m_analysers = image->getAnalysers();
    for (auto it = m_analysers.cbegin(); it != m_analysers.cend(); ++it) {
        auto *box = new QCheckBox(it.value().name, f.AnalyserScrollAreaWidgetContents);
        box->setObjectName(QStringLiteral("analyserBox_%1").arg(it.key()));
        // Inserts before the layout's last item, so the boxes keep the order of the analysers and
        // that item stays at the end.
        f.analyserLayout->insertWidget(f.analyserLayout->count() - 1, box);
        m_boxes.insert(it.key(), box);
    }

    const SmartAnalysisInfo stored = image->getSmartAnalysisInfo();
    // Index 0 is the blank entry, which onSaveButtonClicked() refuses to store, so a value above 0
    // means there is an analysis to restore. Otherwise the contour search supplies the first
    // temperatures.
    if (stored.list_index1 > 0) {
        restoreAnalysis(stored);
    } else {
        f.radio_Auto->setChecked(true);
        runAutomaticContour();
        onGetAnalysisTempFinished();
    }

    // The fields stay locked until onModifyButtonClicked(). The validator limits what the user
    // types but not setText(), so a measured value outside its range is still shown.
    for (QLineEdit *edit : {f.text_T0, f.text_T1, f.text_T2}) {
        edit->setReadOnly(true);
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString::fromLatin1(kTemperaturePattern)), edit));
    }
    f.text_ReferenceProposal->setReadOnly(true);

    // Connected after the fields have been filled, so the setup above does not trigger these
    // slots; that is why restoreAnalysis() calls onDeviceTypeIndexChanged() itself.
    connect(f.DeviceTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IntelligentAnalysisBar::onDeviceTypeIndexChanged);
    connect(f.DeviceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IntelligentAnalysisBar::onDeviceIndexChanged);
    connect(f.ModifyButton, &QPushButton::clicked, this, &IntelligentAnalysisBar::onModifyButtonClicked);
    connect(f.text_ModifyButton, &QPushButton::clicked, this,
            &IntelligentAnalysisBar::onTextModifyButtonClicked);
    // textChanged also fires for setText(), so values written by the program pass through these
    // slots as well.
    connect(f.text_T0, &QLineEdit::textChanged, this, &IntelligentAnalysisBar::onTextLineT0Changed);
    connect(f.text_T1, &QLineEdit::textChanged, this, &IntelligentAnalysisBar::onTextLineT1Changed);
    connect(f.text_T2, &QLineEdit::textChanged, this, &IntelligentAnalysisBar::onTextLineT2Changed);
    connect(f.radio_Analyser, &QRadioButton::clicked, this,
            &IntelligentAnalysisBar::onRadioAnalyserButtonClicked);
    connect(f.radio_Auto, &QRadioButton::clicked, this, &IntelligentAnalysisBar::onRadioAutoButtonClicked);
    for (QCheckBox *box : qAsConst(m_boxes))
        connect(box, &QCheckBox::clicked, this, &IntelligentAnalysisBar::onAnalyserBoxButtonClicked);
}

IntelligentAnalysisBar::~IntelligentAnalysisBar()
{
    // Destroying a std::thread that is still joinable ends the program, and the worker writes to
    // members of this object.
    if (m_worker.joinable())
        m_worker.join();
    delete m_form;
}

void IntelligentAnalysisBar::updateWidgetsText()
{
    Form &f = *m_form;
    f.DeviceTypeBox->clear();
    // The blank first entry stands for no device, so the types of FaultRules begin at index 1.
    f.DeviceTypeBox->addItem(QString());
    for (const char *id : FaultRules::deviceTypes())
        f.DeviceTypeBox->addItem(Translator::getText(id));
    f.lab_Analyser->setText(Translator::getText("REPORT_ATTRIBUTES_ANALYZE_OBJECT"));
    f.radio_Auto->setText(Translator::getText("LEDGER_AUTOTRACE"));
    f.radio_Analyser->setText(Translator::getText("LEDGER_ANALYSIS_OBJECTS_TWO_LEAST"));
    f.lab_DeviceName->setText(Translator::getText("INTELLIGENT_ANALYSIS_SELECT"));
    f.lab_DataAnalysis->setText(Translator::getText("INTELLIGENT_ANALYSIS_DATA_ANALYSIS"));
    f.lab_FaultCateGory->setText(Translator::getText("INTELLIGENT_ANALYSIS_FAULT_TYPE"));
    f.lab_DamegeMultiolier->setText(Translator::getText("INTELLIGENT_ANALYSIS_FAULT_LEVEL"));
    f.lab_ReferenceProposal->setText(Translator::getText("INTELLIGENT_ANALYSIS_FAULT_RESULT"));
}

void IntelligentAnalysisBar::restoreAnalysis(const SmartAnalysisInfo &info)
{
    Form &f = *m_form;
    if (info.mode != 0) {
        f.radio_Analyser->setChecked(true);
        f.AnalyserScrollArea->show();
    } else {
        f.radio_Auto->setChecked(true);
    }
    m_t0 = info.value1;
    m_t1 = info.value2;
    m_t2 = info.value3;
    f.text_T0->setText(twoDecimals(m_t0));
    f.text_T1->setText(twoDecimals(m_t1));
    f.text_T2->setText(twoDecimals(m_t2));
    f.DeviceTypeBox->setCurrentIndex(info.list_index1);
    // Fills the list of parts for the restored type; the part index set next would have no entry
    // to select without it.
    onDeviceTypeIndexChanged(f.DeviceTypeBox->currentIndex());
    f.DeviceBox->setCurrentIndex(info.list_index2);
    updateJudgement();
    // The user's own advice comes back as it was stored.
    f.text_ReferenceProposal->setPlainText(info.text);
}

void IntelligentAnalysisBar::runAutomaticContour()
{
    InfraredImage *image = ImageManagement::instance()->openImage(m_path);
    // Assigning to a std::thread that is still joinable would end the program.
    if (m_worker.joinable())
        m_worker.join();
    // The local loop keeps the interface responsive while this method waits. The queued connection
    // matters: if the worker finishes before exec() starts, the quit waits in the event queue and
    // is not lost.
    QEventLoop loop;
    connect(this, &IntelligentAnalysisBar::sigGetAnalysisTempFinished, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    m_worker = std::thread([this, image] {
        getAnalysisTemp(image);
        // Emitted after an early return of getAnalysisTemp() too, so the loop also ends when the
        // image could not be opened.
        emit sigGetAnalysisTempFinished();
    });
    loop.exec();
    m_worker.join();
}

// Runs on the worker thread, so it touches no widgets and just leaves its results in the members.
// If the image cannot be opened, has no size or yields no temperature data, the three values keep
// what they held before.
void IntelligentAnalysisBar::getAnalysisTemp(InfraredImage *picture)
{
    const ImageBorrow image = ImageManagement::instance()->borrow(picture->getUid(), ImageManagement::Full);
    if (!image) {
        qWarning() << "fault analysis: cannot open" << picture->getFilePath();
        return;
    }
    const int w = image->getWidth();
    const int h = image->getHeight();
    if (w > 0 && h > 0) {
        std::vector<float> temperatures(size_t(w) * size_t(h));
        if (image->getTemperatureData(temperatures.data())) {
            const ContourTemperatures found = contourTemperatures(temperatures.data(), w, h);
            if (found.saturated > 0)
                qInfo() << "fault analysis:" << found.saturated
                        << "pixels beyond -327.68 .. 327.67 degrees taken as those limits";
            m_t0 = found.t0;
            m_t1 = found.t1;
            m_t2 = found.t2;
        }
    }
}

void IntelligentAnalysisBar::onGetAnalysisTempFinished()
{
    Form &f = *m_form;
    // Once the slots are connected, setText() leads to onTextLineChanged(), which parses the shown
    // text back into the member. A changed value thus ends up with two decimals: 36.456 is shown
    // as 36.46 and stored as 36.46.
    const float t0 = m_t0, t1 = m_t1, t2 = m_t2;
    f.text_T0->setText(twoDecimals(t0));
    f.text_T1->setText(twoDecimals(t1));
    f.text_T2->setText(twoDecimals(t2));
    updateJudgement();
}

void IntelligentAnalysisBar::updateJudgement()
{
    Form &f = *m_form;
    // With m_t0 = 20, m_t1 = 80 and m_t2 = 50, the difference is 30 and the ratio 30 / (80 - 20) =
    // 0.5, shown as 30.00K and 50.0%. Equal m_t1 and m_t0 give a ratio of 0 instead of a division
    // by zero.
    m_dT = m_t1 - m_t2;
    m_delta = m_t1 == m_t0 ? 0.0f : m_dT / (m_t1 - m_t0);
    f.lab_T1_1->setText(twoDecimals(m_t1));
    f.lab_T1_2->setText(twoDecimals(m_t1));
    f.lab_T2_2->setText(twoDecimals(m_t2));
    f.lab_Result1->setText(QString::number(double(m_delta * 100.0f), 'f', 1) + QLatin1Char('%'));
    f.lab_Result2->setText(twoDecimals(m_dT) + QLatin1Char('K'));

    const int type = f.DeviceTypeBox->currentIndex();
    const int part = f.DeviceBox->currentIndex();
    // Index 0 has no rules and skips this block; onDeviceTypeIndexChanged() has then already
    // cleared the texts.
    if (type >= 1 && type <= 19) {
        const FaultRules::Verdict verdict = FaultRules::judge(type, part, m_t1, m_dT, m_delta);
        if (verdict.applied) {
            m_fault = verdict.fault;
            setResultTexts(Translator::getText(verdict.category), Translator::getText(verdict.level),
                           Translator::getText(verdict.advice));
        } else {
            // No rule holds: nothing of an earlier verdict may stay on show.
            m_fault = false;
            setResultTexts(QString(), QString(), QString());
        }
    }
    // m_fault may still hold the verdict of an earlier type when the blank entry is chosen, so the
    // type is tested as well.
    f.TitleFrame->setStyleSheet(QString::fromLatin1(m_fault && type > 0 ? kTitleFault : kTitleNormal));
}

void IntelligentAnalysisBar::setResultTexts(const QString &category, const QString &level,
                                            const QString &advice)
{
    Form &f = *m_form;
    f.text_FaultCateGory->setText(category);
    f.text_DamegeMultiolier->setText(level);
    f.text_ReferenceProposal->setText(advice);
}

void IntelligentAnalysisBar::onDeviceTypeIndexChanged(int index)
{
    Form &f = *m_form;
    // Once connected, clearing and refilling this box fires onDeviceIndexChanged(), so
    // FaultRules::judge() can be called with part -1 on the way. The call at the end of this
    // method settles the verdict for the final selection.
    f.DeviceBox->clear();
    if (index < 1) {
        // updateJudgement() leaves the texts alone for the blank entry, so they are emptied here.
        setResultTexts(QString(), QString(), QString());
    } else {
        for (const char *id : FaultRules::partsOf(index))
            f.DeviceBox->addItem(Translator::getText(id));
    }
    f.DeviceTypeBox->setToolTip(f.DeviceTypeBox->currentText());
    updateJudgement();
}

void IntelligentAnalysisBar::onDeviceIndexChanged(int index)
{
    Q_UNUSED(index);
    m_form->DeviceBox->setToolTip(m_form->DeviceBox->currentText());
    updateJudgement();
}

void IntelligentAnalysisBar::onModifyButtonClicked()
{
    // Nothing here locks the fields again, so they stay editable for the life of the bar.
    for (QLineEdit *edit : {m_form->text_T0, m_form->text_T1, m_form->text_T2})
        edit->setReadOnly(false);
}

void IntelligentAnalysisBar::onTextModifyButtonClicked()
{
    m_form->text_ReferenceProposal->setReadOnly(false);
}

void IntelligentAnalysisBar::onTextLineChanged(int which, const QString &str)
{
    QLineEdit *edits[] = {m_form->text_T0, m_form->text_T1, m_form->text_T2};
    if (str.isEmpty()) {
        // Setting the text calls this slot again with "0", which stores the value and updates the
        // verdict, so this pass can return.
        edits[which]->setText(QStringLiteral("0"));
        return;
    }
    // The order matches the edits above, so one index picks both the field and its value. A lone
    // "-" typed on the way to a negative number does not parse, and toFloat() gives 0 until a
    // digit follows.
    float *values[] = {&m_t0, &m_t1, &m_t2};
    *values[which] = str.toFloat();
    updateJudgement();
}

void IntelligentAnalysisBar::onTextLineT0Changed(QString str)
{
    onTextLineChanged(0, str);
}

void IntelligentAnalysisBar::onTextLineT1Changed(QString str)
{
    onTextLineChanged(1, str);
}

void IntelligentAnalysisBar::onTextLineT2Changed(QString str)
{
    onTextLineChanged(2, str);
}

void IntelligentAnalysisBar::onRadioAnalyserButtonClicked()
{
    // Showing the list changes no temperature; that happens when a box is clicked.
    m_form->AnalyserScrollArea->show();
}

void IntelligentAnalysisBar::onRadioAutoButtonClicked()
{
    m_form->AnalyserScrollArea->hide();
    // Created before the search so that it can be drawn while the event loop inside
    // runAutomaticContour() runs.
    auto *busy = new CustomLoadBox(this);
    busy->startLoading();
    runAutomaticContour();
    busy->onCloseTimeOut();
    busy->deleteLater();
    // The search just stores its results, so the fields and the verdict are brought up to date
    // here.
    onGetAnalysisTempFinished();
}

void IntelligentAnalysisBar::onAnalyserBoxButtonClicked()
{
    bool any = false;
    float hot = m_t1, cool = m_t2;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (!it.value()->isChecked())
            continue;
        const float max = float(m_analysers.value(it.key()).max_temp);
        if (!any) {
            // The first checked analyser sets both ends and later ones widen them. With a single
            // box checked the two are equal and the difference becomes 0.
            hot = cool = max;
            any = true;
        } else {
            hot = qMax(hot, max);
            cool = qMin(cool, max);
        }
    }
    if (any) {
        // The analysers hold tenths of a degree: maxima of 853 and 412 give m_t1 = 85.3 and m_t2 =
        // 41.2. With no box checked both values stay as they were.
        m_t1 = hot / 10.0f;
        m_t2 = cool / 10.0f;
    }
    const IMAGE_PARAMETERS param = ImageManagement::instance()->openImage(m_path)->getImageParam();
    // Taken from the image on each click, even with no box checked, and also in tenths: 250
    // becomes 25.0.
    m_t0 = float(param.measure_param.ambient_temp) / 10.0f;
    onGetAnalysisTempFinished();
}

void IntelligentAnalysisBar::onSaveButtonClicked()
{
    Form &f = *m_form;
    const int type = f.DeviceTypeBox->currentIndex();
    // Without a device type nothing is written, and what the image already stores stays.
    if (type == 0)
        return;
    SmartAnalysisInfo info;
    // 0 stands for the automatic search and 1 for the analysers, as restoreAnalysis() reads it.
    info.mode = f.radio_Auto->isChecked() ? 0 : (f.radio_Analyser->isChecked() ? 1 : 0);
    info.list_index1 = type;
    info.list_index2 = f.DeviceBox->currentIndex();
    // restoreAnalysis() reads the three values back in this same order.
    info.value1 = m_t0;
    info.value2 = m_t1;
    info.value3 = m_t2;
    info.line1 = f.text_FaultCateGory->text();
    info.line2 = f.text_DamegeMultiolier->text();
    // Stored as plain text, with any changes the user made, to match the setPlainText() that
    // restores it.
    info.text = f.text_ReferenceProposal->toPlainText();
    ImageManagement::instance()->openImage(m_path)->setSmartAnalysisInfo(info);
}
