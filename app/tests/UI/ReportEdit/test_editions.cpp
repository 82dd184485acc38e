// What the report editor draws by edition: edition 8 takes its pictures from
// its own folder and selects in amber, every other edition in blue; the
// default-logo button of the editions without a logo of their own clears the
// logo. The element widgets of each edition are written as PNGs to look at.

#include "editionscope.h"
#include "pagetestsupport.h"
#include "uitestsupport.h"

#include "Common/Core/translator.h"
#include "ReportDocument/reportbuilder.h"
#include "UI/ReportEdit/pageattributeswidget.h"
#include "ReportDocument/reportelementtable.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportfilemanager.h"
#include "UI/ReportEdit/reportimagewidgetbar.h"
#include "UI/ReportEdit/reportpagethumbwidget.h"
#include "UI/ReportEdit/reporttemplatepageitem.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

bool isSardel(int edition)
{
    return edition == 8;
}

QColor accentOf(int edition)
{
    return isSardel(edition) ? QColor(255, 204, 0) : QColor(0, 118, 255);
}

QImage shownPicture(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Edition 8, the standard edition and one that names nothing of its own here.
class ReportEditByEdition : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { m_scope.reset(new EditionScope(GetParam())); }
    void TearDown() override { m_scope.reset(); }
    std::unique_ptr<EditionScope> m_scope;
};

TEST_P(ReportEditByEdition, EveryPictureElementShowsThePlaceholderOfItsEdition)
{
    const int edition = GetParam();
    const QString folder = isSardel(edition) ? QStringLiteral(":/image_sardel/report/") : QStringLiteral(":/image/report/");
    const struct
    {
        int code;
        const char *picture;
    } codes[] = {
        {ReportImage, "main_placeholder_pic.png"},      {ReportIrImage, "main_placeholder_IR.png"},
        {ReportVlImage, "main_placeholder_visual.png"}, {ReportHistogram, "main_placeholder_hist.png"},
        {ReportDiagram, "main_placeholder_graph.png"},
    };
    PageFixture f;
    for (const auto &c : codes)
        f.addElement(c.code, QRectF(60 + (c.code - ReportImage) % 2 * 230, 60 + (c.code - ReportImage) / 2 * 150, 210, 140));
    f.reshow();
    int seen = 0;
    for (ReportElementBaseWidget *w : f.widget->elementWidgets()) {
        auto *image = qobject_cast<ReportElementImageWidget *>(w);
        ASSERT_TRUE(image);
        const auto *c = std::find_if(std::begin(codes), std::end(codes),
                                     [&](const auto &entry) { return entry.code == w->elementType(); });
        ASSERT_NE(c, std::end(codes)) << w->elementType();
        SCOPED_TRACE(c->picture);
        auto *label = child<QLabel>(image, "page_placeholder_image");
        ASSERT_EQ(image->currentPage(), label);
        const QPixmap resource(folder + QLatin1String(c->picture));
        ASSERT_FALSE(resource.isNull()) << (folder + QLatin1String(c->picture)).toStdString();
        const QImage shown = shownPicture(label);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, resource.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32));
        // Edition 8's placeholders stand on its dark ground, the others on a light one.
        const int ground = qGray(shown.pixel(2, 2));
        if (isSardel(edition)) {
            EXPECT_LT(ground, 80);
        } else if (c->code != ReportIrImage) {
            EXPECT_GT(ground, 200);
        }
        ++seen;
    }
    EXPECT_EQ(seen, 5);

    // The selected element is framed in the edition's accent.
    ReportElementBaseWidget *first = f.widget->elementWidgets().first();
    first->setSelectState(true);
    const QImage selected = first->grab().toImage();
    EXPECT_EQ(selected.pixelColor(selected.width() / 2, 0), accentOf(edition));
    f.widget->grab().save(artefactPath(QStringLiteral("report_placeholders_edition%1.png").arg(edition)));
}

TEST_P(ReportEditByEdition, InfraredCaptionBarPlaceholder)
{
    ReportImageWidgetBar bar;
    bar.resize(400, 300);
    bar.updateContents();
    const QImage shown = shownPicture(child<QLabel>(&bar, "labelImage"));
    ASSERT_FALSE(shown.isNull());
    // The corner of edition 8's picture is neutral dark grey, the others' dark blue.
    const QColor corner = shown.pixelColor(2, 2);
    if (isSardel(GetParam())) {
        EXPECT_LT(std::abs(corner.blue() - corner.red()), 20) << corner.name().toStdString();
    } else {
        EXPECT_GT(corner.blue(), corner.red() + 30) << corner.name().toStdString();
    }
}

TEST_P(ReportEditByEdition, ThumbAndTemplateSelectionFrames)
{
    const QColor accent = accentOf(GetParam());
    ReportPageThumbWidget thumb;
    thumb.resize(150, 200);
    thumb.setSelected(true);
    QImage picture = thumb.grab().toImage();
    // The top margin is the frame's alone.
    EXPECT_EQ(picture.pixelColor(75, 0), accent);

    ReportTemplatePageItem item;
    item.setSelected(true);
    picture = item.grab().toImage();
    // Around the picture: a pen of 4 (edition 8) or 5 pixels centred on its edge.
    const QRect image = child<QLabel>(&item, "label_image")->geometry();
    EXPECT_EQ(picture.pixelColor(image.left() - 1, image.center().y()), accent);
}

TEST_P(ReportEditByEdition, SearchButtonAndPagePanelPictures)
{
    ReportFileManager files;
    auto *search = child<QPushButton>(&files, "btnSearch");
    ASSERT_TRUE(search);
    const QString picture = isSardel(GetParam()) ? QStringLiteral(":/image_sardel/manager/bot_search_n.png")
                                                 : QStringLiteral(":/image/manager/bot_search_n.png");
    // (The pictures are those of the file manager's folder, which this program does not hold.)
    EXPECT_TRUE(search->styleSheet().contains(picture)) << search->styleSheet().toStdString();

    // The logo preview's placeholder of the edition: edition 8's on its dark ground.
    const QImage preview(isSardel(GetParam()) ? QStringLiteral(":/image_sardel/report/preview_n.png")
                                              : QStringLiteral(":/image/report/preview_n.png"));
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(qGray(preview.pixel(2, 2)) < 80, isSardel(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Editions, ReportEditByEdition, ::testing::Values(1, 8, 14),
                         EditionScope::name<::testing::TestParamInfo<int>>);

// Editions 2, 5, 6, 7, 9, 17 and 20 offer "Clear logo" where the others offer the default logo.
class PageLogoButtonByEdition : public ::testing::TestWithParam<int>
{
};

TEST_P(PageLogoButtonByEdition, CaptionOfTheDefaultLogoButton)
{
    EditionScope edition(GetParam());
    PageAttributesWidget page;
    const bool dummy = QList<int>({2, 5, 6, 7, 9, 17, 20}).contains(GetParam());
    EXPECT_EQ(child<QPushButton>(&page, "btn_default_logo")->toolTip(),
              Translator::getText(dummy ? "REPORT_ATTRIBUTES_LOGO_DUMMY" : "REPORT_ATTRIBUTES_LOGO_DEFAULT"));
}

INSTANTIATE_TEST_SUITE_P(Editions, PageLogoButtonByEdition, ::testing::Values(1, 2, 5, 6, 7, 9, 17, 20, 8),
                         EditionScope::name<::testing::TestParamInfo<int>>);

// In editions 6, 16 and 20 a table keeps the detection target its widget holds when its
// type changes; the other editions leave the table's own.
class TableTypeByEdition : public ::testing::TestWithParam<int>
{
};

TEST_P(TableTypeByEdition, DetectionTargetFollowsANewType)
{
    EditionScope edition(GetParam());
    PageFixture f;
    auto *table = static_cast<ReportElementTable *>(f.addElement(ReportSurfaceTemperature, QRectF(90, 100, 300, 60)));
    table->resizeTable(3, 3);
    f.reshow();
    auto *widget = qobject_cast<ReportElementTableWidget *>(f.widget->elementWidgets().value(0));
    ASSERT_TRUE(widget);
    widget->changeCheckDevicePart(6);
    table->setCheckDevicePart(2);
    widget->setTableType(ReportRelativeTemperature);
    EXPECT_EQ(table->elementType(), int(ReportRelativeTemperature));
    EXPECT_EQ(table->checkDevicePart(), QList<int>({6, 16, 20}).contains(GetParam()) ? 6 : 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, TableTypeByEdition, ::testing::Values(6, 16, 20, 1),
                         EditionScope::name<::testing::TestParamInfo<int>>);

} // namespace
