// The attribute panel in the column the report page gives it, with the
// program's fonts and style sheet: every section (page settings alone, text,
// table, object-compare table, image and diagram panels) fits the panel's
// visible width in English and in Chinese, the longest of the languages.
// The scrolled content of each case is grabbed to a PNG.

#include "documenttestsupport.h"
#include "pagetestsupport.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "UI/ReportEdit/reportattributeswidget.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The attribute column of the report page, and its height at the main
// window's smallest size (1280 x 720) below the title and tool bars.
constexpr int ColumnWidth = 244;
constexpr int ColumnHeight = 600;

ReportElementBaseWidget *widgetOf(PageFixture &f, ReportElementBase *element)
{
    for (ReportElementBaseWidget *w : f.widget->elementWidgets())
        if (w->reportElement() == element)
            return w;
    return nullptr;
}

// Visible widgets of the panel that reach past the visible width of the
// scroll area (or of the panel, for the title row), with their extents.
QStringList outside(ReportAttributesWidget *panel)
{
    QStringList found;
    auto *scroll = panel->findChild<QScrollArea *>(QStringLiteral("scrollAreaAttributesContents"));
    if (!scroll) {
        found.append(QStringLiteral("no scroll area"));
        return found;
    }
    QWidget *viewport = scroll->viewport();
    const auto check = [&found](QWidget *w, QWidget *frame, int width) {
        if (!w->isVisibleTo(frame))
            return;
        const QPoint at = w->mapTo(frame, QPoint(0, 0));
        if (at.x() < 0 || at.x() + w->width() > width)
            found.append(QStringLiteral("%1 (%2) x %3..%4 of %5")
                             .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                             .arg(at.x())
                             .arg(at.x() + w->width())
                             .arg(width));
    };
    for (QWidget *w : scroll->widget()->findChildren<QWidget *>())
        check(w, viewport, viewport->width());
    for (QWidget *w : panel->findChildren<QWidget *>(QStringLiteral("attributeTitle")).value(0)->findChildren<QWidget *>())
        check(w, panel, panel->width());
    return found;
}

class ReportPanelFit : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        ASSERT_TRUE(runRadiometricJpeg({"--size", "160x120", "--object", "2:R1:10,10;70,60", "--object",
                                        "4:L1:20,20;60,30;90,80", "--object", "1:P1:80,60", "--object",
                                        "3:E1:100,10;140,50"},
                                       file("IRI_0001.jpg")));
    }
    static void TearDownTestSuite()
    {
        ImageManagement::instance()->removeImage(file("IRI_0001.jpg"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        delete dir;
        dir = nullptr;
    }
    static QString file(const char *name) { return dir->path() + QLatin1Char('/') + QLatin1String(name); }

    static QTemporaryDir *dir;
};
QTemporaryDir *ReportPanelFit::dir = nullptr;

TEST_F(ReportPanelFit, EverySectionFitsTheColumn)
{
    PageFixture f;
    auto *ir = static_cast<ReportElementImage *>(f.addElement(ReportIrImage, QRectF(90, 80, 200, 150)));
    ir->setImagePath(file("IRI_0001.jpg"));
    auto *vl = static_cast<ReportElementImage *>(f.addElement(ReportVlImage, QRectF(300, 80, 200, 150)));
    vl->setRelatedKeyElementId(ir->elementId());
    auto *profile = static_cast<ReportElementImage *>(f.addElement(ReportDiagram, QRectF(90, 240, 150, 90)));
    profile->setRelatedKeyElementId(ir->elementId());
    profile->setRelatedAnalyzeObject(QStringLiteral("L1"));
    ReportElementBase *text = f.addElement(ReportSmartAnalyze, QRectF(250, 240, 150, 40));
    text->setRelatedKeyElementId(ir->elementId());
    auto *table = static_cast<ReportElementTable *>(f.addElement(ReportTable, QRectF(90, 340, 200, 100)));
    table->resizeTable(3, 3);
    auto *compare = static_cast<ReportElementTable *>(f.addElement(ReportObjectCompare, QRectF(300, 340, 200, 120)));
    compare->setRelatedKeyElementId(ir->elementId());
    f.reshow();

    QivraReportDocument document;
    document.addEmptyPage();
    ReportDocumentWidget dw;
    dw.setReportDocument(&document);

    const struct
    {
        const char *name;
        ReportElementBase *element; // null: the page settings alone
    } cases[] = {{"page", nullptr},     {"text", text},   {"table", table}, {"compare", compare},
                 {"ir_image", ir},      {"vl_image", vl}, {"diagram", profile}};
    for (const char *language : {"english", "schinese"}) {
        Translator::instance()->changeLanguage(QLatin1String(language));
        for (const auto &c : cases) {
            ReportAttributesWidget panel;
            panel.setFixedSize(ColumnWidth, ColumnHeight);
            panel.setCurrentEditDocument(&dw);
            panel.setCurrentEditPage(f.widget.get());
            panel.setCurrentReportElement(c.element ? widgetOf(f, c.element) : nullptr);
            panel.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
            QCoreApplication::processEvents();
            const QStringList past = outside(&panel);
            EXPECT_TRUE(past.isEmpty()) << language << " " << c.name << ":\n  "
                                        << past.join(QStringLiteral("\n  ")).toStdString();
            // The logo positions read in full.
            for (const char *name : {"btn_left", "btn_center", "btn_right"}) {
                auto *b = panel.findChild<QRadioButton *>(QLatin1String(name));
                ASSERT_NE(b, nullptr) << name;
                EXPECT_EQ(b->text(), b->toolTip()) << language << " " << name;
            }
            // The whole scrolled content, as wide as the column shows it.
            auto *scroll = panel.findChild<QScrollArea *>(QStringLiteral("scrollAreaAttributesContents"));
            ASSERT_NE(scroll, nullptr);
            EXPECT_TRUE(scroll->widget()->grab().save(
                artefactPath(QStringLiteral("fit_%1_%2.png").arg(QLatin1String(language), QLatin1String(c.name)))));
        }
    }
}

} // namespace
