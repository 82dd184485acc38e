#pragma once

#include <QObject>

// Counts the changes that make rendered export pictures stale: the
// temperature unit, the precision and the language. An element keeps the
// count its export picture was made under and drops the picture when the
// count has moved on.
class ReportExportGeneration : public QObject
{
    Q_OBJECT

public:
    static ReportExportGeneration *instance();
    static quint64 current();

public slots:
    void advance();

private:
    ReportExportGeneration();
    quint64 m_generation = 0;
};
