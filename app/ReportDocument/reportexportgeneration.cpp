/*
 * Keeps one shared counter that goes up by one on each change of temperature unit, precision or
 * language. The signals are connected when instance() or current() is first called, so changes
 * before that call are not counted.
 */
#include "ReportDocument/reportexportgeneration.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"

ReportExportGeneration::ReportExportGeneration()
{
    GlobalAttribute *global = GlobalAttribute::instance();
    connect(global, &GlobalAttribute::sglUpdateTempUnit, this, &ReportExportGeneration::advance);
    connect(global, &GlobalAttribute::sglUpdatePrecisionUnit, this, &ReportExportGeneration::advance);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportExportGeneration::advance);
}

ReportExportGeneration *ReportExportGeneration::instance()
{
    static ReportExportGeneration generation;
    return &generation;
}

quint64 ReportExportGeneration::current()
{
    return instance()->m_generation;
}

void ReportExportGeneration::advance()
{
    ++m_generation;
}
