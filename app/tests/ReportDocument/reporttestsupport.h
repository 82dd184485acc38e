// What the report model tests share: pictures written by make_radiometric_jpeg,
// a document stand-in for pages, the artefacts folder and JSON helpers.
#pragma once

#include "testsupport.h"

#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpageowner.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

// Runs make_radiometric_jpeg with the arguments and the output path; false when it failed.
inline bool makeRadiometricJpeg(const QStringList &arguments, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG), QStringList(arguments) << path);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << "make_radiometric_jpeg: " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

inline QString artefactPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(FERVISTA_REPORT_ARTEFACT_DIR));
    return QStringLiteral(FERVISTA_REPORT_ARTEFACT_DIR) + QLatin1Char('/') + name;
}

inline QByteArray compact(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

inline QJsonObject parseObject(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A document as far as a page asks it: a page setup, a font setup, a logo, a
// page order with an optional cover, and header and footer segments.
class TestDocument : public ReportPageOwner
{
public:
    ReportPageSetup setup;
    ReportFontSetup font;
    QImage logo;
    QList<const ReportPage *> pages;
    std::unique_ptr<ReportElementTextSegment> header;
    std::unique_ptr<ReportElementTextSegment> footer;

    ReportPageSetup pageSetup() const override { return setup; }
    ReportFontSetup fontSetup() const override { return font; }
    QImage logoImage() const override { return logo; }
    int pageIndex(const ReportPage *page) const override { return pages.indexOf(page); }
    const ReportElementTextSegment *pageHeader() const override { return header.get(); }
    const ReportElementTextSegment *pageFooter() const override { return footer.get(); }
};
