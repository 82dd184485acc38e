/*
 * Fills a combo box with the names of an image's analysis objects that suit a chart type, and
 * passes a later choice on as a signal. The connection to the combo box's own signal is cut before
 * the list changes and made again only after a complete listing, so filling stays silent.
 */
#include "UI/ReportEdit/reportanalyzeobjectcombobox.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/reportsetups.h"

#include <QDebug>

ReportAnalyzeObjectComboBox::ReportAnalyzeObjectComboBox(QWidget *parent)
    : CustomComboBox(parent)
{
}

bool ReportAnalyzeObjectComboBox::admits(int type, int analyser_type)
{
    // Type 4 is listed for both charts, types 2, 3 and 5 only for the histogram; any other chart
    // type lists nothing.
    if (type == 0)
        return true;
    if (type == ReportDiagram)
        return analyser_type == 4;
    if (type == ReportHistogram)
        return analyser_type >= 2 && analyser_type <= 5;
    return false;
}

void ReportAnalyzeObjectComboBox::watchIndex(bool on)
{
    // Cutting first keeps a repeated switch-on from connecting twice and emitting each choice
    // twice.
    disconnect(this, &QComboBox::currentTextChanged, this,
               &ReportAnalyzeObjectComboBox::onComboBoxIndexChanged);
    if (on)
        connect(this, &QComboBox::currentTextChanged, this,
                &ReportAnalyzeObjectComboBox::onComboBoxIndexChanged);
}

void ReportAnalyzeObjectComboBox::clear()
{
    watchIndex(false);
    QComboBox::clear();
}

void ReportAnalyzeObjectComboBox::setCurrentIrImage(const QString &path, int type)
{
    watchIndex(false);
    QComboBox::clear();
    ImageManagement *registry = ImageManagement::instance();
    const QString uid = registry->openImage(path)->getUid();
    // If the header cannot be borrowed, the image just opened is taken out of the registry again
    // and the list stays empty and unconnected.
    if (!registry->borrow(uid, ImageManagement::Header)) {
        registry->removeImage(path);
        return;
    }
    ImageBorrow held = registry->borrow(uid, ImageManagement::Full);
    if (!held) {
        qWarning() << "open infrared image failed";
        return;
    }
    const QMap<qint64, Analyser_T> analysers = held->getAnalysers();
    // The map is walked in ascending key order, which fixes the order of the entries.
    for (const Analyser_T &a : analysers) {
        if (admits(type, a.analyser_type))
            addItem(a.name);
    }
    held.release();
    // Only now, because the first added item becomes current and would otherwise be emitted as a
    // choice.
    watchIndex(true);
}

void ReportAnalyzeObjectComboBox::onComboBoxIndexChanged(QString object_id)
{
    emit sigAnalyzeObjectSelected(object_id);
}
