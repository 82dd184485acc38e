#pragma once

// A document with one empty content page shown by a page widget at a scale,
// and mouse helpers that go through the widget's window like real input.

#include "artefacts.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementbase.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QDir>
#include <QProcess>
#include <QtTest/QTest>

#include <memory>

struct PageFixture
{
    explicit PageFixture(float scale = 1.0f)
        : document(new QivraReportDocument)
    {
        page = document->addEmptyPage();
        widget.reset(new ReportPageWidget);
        widget->setScale(scale);
        widget->setReportPage(page);
        widget->onRefreshPageContents();
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    }
    ~PageFixture()
    {
        // The widget goes before the elements it shows.
        widget.reset();
    }

    // An element of the code at a rectangle in points, shown by a new widget.
    ReportElementBase *addElement(int code, const QRectF &rect)
    {
        ReportElementBase *element = page->createReportElement(code);
        element->setGeometry(rect);
        return element;
    }
    // Shows the page's elements again after the model changed.
    void reshow()
    {
        widget->setReportPage(nullptr);
        widget->setReportPage(page);
        widget->onRefreshPageContents();
    }

    QWindow *window() const { return widget->windowHandle(); }
    void press(const QPoint &p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(window(), b, {}, p); }
    void release(const QPoint &p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(window(), b, {}, p); }
    void move(const QPoint &p) { QTest::mouseMove(window(), p); }
    // A hover runs first, as the pointer comes from elsewhere.
    void drag(const QPoint &from, const QPoint &to)
    {
        move(from + QPoint(1, 1));
        move(from);
        press(from);
        move(to);
        release(to);
    }

    std::unique_ptr<QivraReportDocument> document;
    ReportPage *page = nullptr;
    std::unique_ptr<ReportPageWidget> widget;
};

inline bool runRadiometricJpeg(const QStringList &arguments, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG), QStringList(arguments) << path);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}
