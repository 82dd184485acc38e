// Where the report tests write what they render, to be looked at.
#pragma once

#include <QDir>
#include <QString>

// The path of name in the artefact folder, which is made when missing.
inline QString artefactPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(FERVISTA_REPORTEDIT_ARTEFACT_DIR));
    return QStringLiteral(FERVISTA_REPORTEDIT_ARTEFACT_DIR) + QLatin1Char('/') + name;
}
