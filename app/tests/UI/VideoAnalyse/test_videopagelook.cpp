// How the video page looks with the program's style sheet: the pictures its rules name
// exist, the tool strip and side strips show them in their enabled and disabled looks,
// and the canvas is as dark as the rest of the program.
#include "videopagetestsupport.h"
#include "waitfor.h"

#include "Common/Core/translator.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/videoattribute.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QLayout>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// The program's work area grey (the page stack behind every page).
const QColor WorkAreaGrey(51, 51, 51);

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

int inkPixels(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    return ink;
}

QImage rendered(QWidget *widget)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class VideoPageLook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        page = std::make_unique<VideoAnalysePage>();
        page->resize(1223, 694);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }

    std::unique_ptr<VideoAnalysePage> page;
};

} // namespace

// Every rule of the style sheet that selects something on the page names widgets the page
// has and pictures that are resources with something drawn in them.
TEST_F(VideoPageLook, PicturesTheStyleSheetNamesExist)
{
    QString sheet = qApp->styleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    const QRegularExpression id(QStringLiteral("#(\\w+)"));
    QSet<QString> named;
    for (auto rules = rule.globalMatch(sheet); rules.hasNext();) {
        const QRegularExpressionMatch r = rules.next();
        const QString selector = r.captured(1).trimmed();
        if (!selector.startsWith(QStringLiteral("VideoAnalysePage")))
            continue;
        SCOPED_TRACE(selector.toStdString());
        for (auto ids = id.globalMatch(selector); ids.hasNext();) {
            const QString name = ids.next().captured(1);
            EXPECT_NE(page->findChild<QWidget *>(name), nullptr) << name.toStdString();
        }
        for (auto urls = url.globalMatch(r.captured(2)); urls.hasNext();) {
            const QString path = urls.next().captured(1).trimmed();
            const QImage picture(path);
            ASSERT_FALSE(picture.isNull()) << path.toStdString();
            EXPECT_GT(inkPixels(picture.convertToFormat(QImage::Format_ARGB32)), 20) << path.toStdString();
            for (auto owners = id.globalMatch(selector); owners.hasNext();)
                named.insert(owners.next().captured(1));
        }
    }
    for (const char *name : {"btnFakeColor", "btnCloudScreenshot", "btnDiagram", "btnAnalyseObject",
                             "btnPhotoScreenshot", "btnScreenshotSet", "labelShowScale", "btnLeftShow", "btnRightShow"})
        EXPECT_TRUE(named.contains(QLatin1String(name))) << name << " has no picture";
}

// The compiled-in pictures of the whole program, from the resource lists of the sources:
// ":/<prefix>/<alias or path>" to the file on disk.
QHash<QString, QString> resourcePictures()
{
    QHash<QString, QString> files;
    QDirIterator lists(QStringLiteral(FERVISTA_APP_SOURCE_DIR), {QStringLiteral("*.qrc")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        QFile list(lists.next());
        if (!list.open(QIODevice::ReadOnly))
            continue;
        const QDir folder = QFileInfo(list).dir();
        QXmlStreamReader xml(&list);
        QString prefix;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString path = xml.readElementText();
                QString key = prefix + QLatin1Char('/') + (alias.isEmpty() ? path : alias);
                key.replace(QRegularExpression(QStringLiteral("/+")), QStringLiteral("/"));
                files.insert(QStringLiteral(":") + key, folder.filePath(path));
            }
        }
    }
    return files;
}

// Every picture the program's style sheet names, on any page, is compiled in and has
// something drawn in it: a missing one leaves an empty white square on screen.
TEST_F(VideoPageLook, EveryPictureOfTheStyleSheetExists)
{
    QString sheet = qApp->styleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QSet<QString> paths;
    for (auto urls = url.globalMatch(sheet); urls.hasNext();)
        paths.insert(urls.next().captured(1).trimmed());
    ASSERT_FALSE(paths.isEmpty());
    const QHash<QString, QString> pictures = resourcePictures();
    for (const QString &path : qAsConst(paths)) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(pictures.contains(path));
        const QImage picture(pictures.value(path));
        ASSERT_FALSE(picture.isNull()) << pictures.value(path).toStdString();
        EXPECT_GT(inkPixels(picture.convertToFormat(QImage::Format_ARGB32)), 10);
    }
}

// The fold buttons of the attribute panel's bars show a chevron on the dark title row
// (not a white square), pointing the other way once the bar is folded.
TEST_F(VideoPageLook, FoldButtonsOfTheBarsShowTheirPictures)
{
    const QList<QPushButton *> folds = w("videoAttribute")->findChildren<QPushButton *>(QStringLiteral("btnFold"));
    ASSERT_EQ(folds.size(), 3);
    for (QPushButton *fold : folds) {
        SCOPED_TRACE(fold->parentWidget()->objectName().toStdString());
        ASSERT_TRUE(fold->isVisible());
        const QImage open = rendered(fold);
        int light = 0;
        for (int y = 0; y < open.height(); ++y)
            for (int x = 0; x < open.width(); ++x)
                light += qGray(open.pixel(x, y)) > 230 ? 1 : 0;
        EXPECT_LT(light, open.width() * open.height() / 10);
        EXPECT_GT(distinctColours(open), 4);
        QTest::mouseClick(fold, Qt::LeftButton);
        ASSERT_TRUE(fold->isChecked());
        QTest::mouseMove(page.get(), QPoint(1, 1));
        const QImage folded = rendered(fold);
        EXPECT_GT(distinctColours(folded), 4);
        EXPECT_NE(open, folded);
        QTest::mouseClick(fold, Qt::LeftButton);
    }
    saveArtefact(w("videoAttribute"), QStringLiteral("videopage_attribute.png"));
}

// The icon buttons and marks show a picture, not an empty square, and look different
// when they are off.
TEST_F(VideoPageLook, ToolStripAndSideStripsShowTheirPictures)
{
    // The collapsed strips, as the panels' own hide buttons leave them.
    emit w<GraphicsTool>("graphicsTool")->sglClickHideButton();
    emit w<VideoAttribute>("videoAttribute")->sglClickHideButton();
    const struct
    {
        const char *name;
        bool hasOffLook;
    } rows[] = {
        {"btnFakeColor", true},       {"btnDiagram", true},         {"btnAnalyseObject", true},
        {"btnPhotoScreenshot", true}, {"btnScreenshotSet", true},   {"labelShowScale", true},
        {"btnLeftShow", false},       {"btnRightShow", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget *widget = w(row.name);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        widget->setEnabled(true);
        const QImage on = rendered(widget);
        EXPECT_GT(inkPixels(on), 20);
        EXPECT_GT(distinctColours(on), 4);
        if (!row.hasOffLook)
            continue;
        widget->setEnabled(false);
        const QImage off = rendered(widget);
        EXPECT_GT(inkPixels(off), 20);
        EXPECT_NE(on, off);
    }
    saveArtefact(w("functionalFrame"), QStringLiteral("videopage_toolstrip.png"));
}

// The canvas is the program's dark work area grey, beside a picture too.
TEST_F(VideoPageLook, CanvasIsDark)
{
    auto *view = w<GraphicsView>("graphicsView");
    const QImage empty = rendered(view->viewport());
    EXPECT_EQ(empty.pixelColor(empty.width() / 2, empty.height() / 2), WorkAreaGrey);
    EXPECT_EQ(empty.pixelColor(2, 2), WorkAreaGrey);

    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 30));
    view->setImage(picture);
    QCoreApplication::processEvents();
    const QImage shown = rendered(view->viewport());
    const QPoint middle = view->mapFromScene(QPointF(80, 60));
    EXPECT_EQ(shown.pixelColor(middle), QColor(200, 40, 30));
    // Beside the fitted picture: halfway between the view's edge and the picture's.
    const QPoint corner = view->mapFromScene(QPointF(0, 0));
    const QPoint outside = corner.x() > 4 ? QPoint(corner.x() / 2, middle.y()) : QPoint(middle.x(), corner.y() / 2);
    ASSERT_TRUE(shown.rect().contains(outside));
    ASSERT_GT(corner.x() + corner.y(), 4) << "the picture leaves no room beside it";
    EXPECT_EQ(shown.pixelColor(outside), WorkAreaGrey);
    EXPECT_EQ(shown.pixelColor(2, 2), WorkAreaGrey);
    saveArtefact(page.get(), QStringLiteral("videopage_look.png"));
}

// The tool strip's texts are whole on a page as narrow as the program's smallest window
// leaves it, in every complete language: the space the button, check box or list box gives its
// text holds the text as its own font draws it.
TEST_F(VideoPageLook, ToolStripTextsAreWhole)
{
    page->resize(1223, 694);
    for (const char *language : {"english", "schinese", "german", "french", "spanish", "italian", "portuguese",
                                 "polish", "russian", "turkish", "hungarian", "korean", "japanese", "tchinese"}) {
        SCOPED_TRACE(language);
        Translator::instance()->changeLanguage(QLatin1String(language));
        QCoreApplication::processEvents();
        page->layout()->activate();
        w("functionalArea")->layout()->activate();
        // A list box grown to its longest entry widens its group once the layouts above it
        // have run, one posted request per level.
        EXPECT_TRUE(fervistatest::becomesTrue([&] {
            for (const char *name : {"subFakeColorWidget", "fakeColorWidget", "subShowScaleWidget", "showScaleWidget"})
                if (w(name)->width() < w(name)->minimumSizeHint().width())
                    return false;
            return true;
        }));
        for (const char *name : {"btnConnectDevice", "btnOpenRecord"}) {
            auto *button = w<QPushButton>(name);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect space = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int need = button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_FALSE(button->text().isEmpty()) << name;
            EXPECT_LE(need, space.width()) << name << " " << button->text().toStdString() << " px "
                                           << button->font().pixelSize() << " pt " << button->font().pointSizeF();
        }
        auto *box = w<QCheckBox>("boxAutoCapture");
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect space = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), space.width()) << box->text().toStdString();
        // The palette list and the scale box show each of their entries whole, the longest too:
        // the strip's spacer gives up its room before the boxes do.
        for (const char *name : {"boxFakeColor", "boxShowScale"}) {
            auto *combo = w<QComboBox>(name);
            ASSERT_GT(combo->count(), 0) << name;
            for (int row = 0; row < combo->count(); ++row) {
                QStyleOptionComboBox field;
                field.initFrom(combo);
                field.editable = false;
                field.frame = combo->hasFrame();
                field.currentText = combo->itemText(row);
                const QRect space =
                    combo->style()->subControlRect(QStyle::CC_ComboBox, &field, QStyle::SC_ComboBoxEditField, combo);
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(field.currentText), space.width())
                    << name << " " << field.currentText.toStdString();
            }
        }
        // The strip's widgets, left to right, side by side: none squeezed over its neighbour.
        int right = 0;
        for (const char *name : {"btnConnectDevice", "btnOpenRecord", "labelFakeColor", "boxFakeColor", "btnFakeColor",
                                 "btnDiagram", "labelShowScale", "labelColon", "boxShowScale", "btnAnalyseObject",
                                 "btnPhotoScreenshot", "boxAutoCapture", "btnScreenshotSet"}) {
            const QWidget *widget = w(name);
            const int left = widget->mapTo(page.get(), QPoint(0, 0)).x();
            EXPECT_GE(left, right) << name;
            EXPECT_GE(widget->width(), widget->minimumWidth()) << name;
            right = left + widget->width();
        }
        // Nothing of the strip is pushed out of the page.
        const QWidget *last = w("autoCaptureWidget");
        EXPECT_LE(last->mapTo(page.get(), QPoint(last->width(), 0)).x(), page->width());
        if (QLatin1String(language) == QLatin1String("english") || QLatin1String(language) == QLatin1String("schinese"))
            saveArtefact(w("functionalFrame"), QStringLiteral("videopage_toolstrip_%1.png").arg(QLatin1String(language)));
    }
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}
