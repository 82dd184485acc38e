// The list view: folders, paging in both modes, stale pictures, clicks and
// double clicks, the notes and position signals, the attribute thumbnail,
// search and sort, clearing, language, refreshed thumbnails and a screenshot.

#include "fileviewtest.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/imagefacts.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <iostream>

#ifndef FERVISTA_FILEMANAGE_ARTEFACT_DIR
#error "FERVISTA_FILEMANAGE_ARTEFACT_DIR must name the screenshot folder"
#endif

namespace {

// Takes the pattern from the translator at each call, so the expected line follows the language
// set at that moment. The first arg() fills the lower-numbered marker with the files, the second
// the next one with the selected rows.
QString labelText(int files, int selected)
{
    return Translator::getText("FILE_MANAGER_LABEL").arg(files).arg(selected);
}

} // namespace

TEST_F(FileViewTest, AnEmptyFolderShowsNothingAndCountsNought)
{
    QTemporaryDir empty;
    ASSERT_TRUE(openFolder(empty.path(), QStringLiteral("Albums/Empty")));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(countLine(), labelText(0, 0));
    // The folder's name is passed with a slash between its levels and must be shown with " > " in
    // its place.
    EXPECT_EQ(child<QLabel>(view.get(), "table")->text(), QStringLiteral("Albums > Empty"));
    EXPECT_FALSE(busy->isShowing());
}

// With 85 files the first page holds 80 thumbnails and the second the remaining 5. Reaching the
// bottom is what asks for a page, so a further arrival with nothing left must leave the list as it
// is.
TEST_F(FileViewTest, ThumbnailsComeEightyFirstThenTheRestAtTheBottom)
{
    TreeCopy tree(QStringLiteral("folder"), 85, QStringLiteral("160x120"));
    ASSERT_TRUE(openFolder(tree.path()));
    EXPECT_EQ(list->count(), 80);
    // The count line tells the folder's files, not the rows: 85 while only 80 rows exist.
    EXPECT_EQ(countLine(), labelText(85, 0));
    EXPECT_FALSE(list->item(0)->icon().isNull());
    // The thumbnail is a square of 120 pixels, so the hint leaves another 30 in height.
    EXPECT_EQ(list->item(0)->sizeHint(), QSize(120, 150));
    EXPECT_EQ(list->item(0)->toolTip(), tree.file(list->item(0)->text()));
    scrollToBottom();
    EXPECT_EQ(list->count(), 85);
    scrollToBottom();
    EXPECT_EQ(list->count(), 85);
    const QStringList names = rowNames();
    // The set drops equal names. 85 distinct ones show that the second page neither repeats a row
    // of the first nor skips a file.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 85);
    // The number kept in each row runs on across the pages: the first row of the second page must
    // hold 80, not start again at 0.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->data(Qt::UserRole).toInt(), i);
}

TEST_F(FileViewTest, RowsComeAHundredFirstThenTwentyAtATime)
{
    TreeCopy tree(QStringLiteral("folder"), 130, QStringLiteral("96x96"));
    ASSERT_TRUE(openFolder(tree.path()));
    QTest::mouseClick(button("listButton"), Qt::LeftButton);
    EXPECT_TRUE(button("listButton")->isChecked());
    EXPECT_FALSE(button("thumbnailButton")->isChecked());
    EXPECT_EQ(list->count(), 100);
    EXPECT_TRUE(list->item(0)->icon().isNull());
    // From 100 rows, one page gives 120. The next is cut short at the folder's 130 files, and the
    // last arrival finds nothing to add.
    for (int expected : {120, 130, 130}) {
        scrollToBottom();
        EXPECT_EQ(list->count(), expected);
    }
}

// The folder opens in thumbnail mode and is switched to rows while its pictures are still being
// made. Pictures meant for the first listing must then be dropped, since a row in list mode has no
// icon.
TEST_F(FileViewTest, PicturesOfAnOlderRefreshNeverReachTheRows)
{
    TreeCopy tree(QStringLiteral("folder"), 130, QStringLiteral("96x96"));
    // Right after the scan's refresh has started its worker, the user switches to rows.
    QMetaObject::Connection switcher = QObject::connect(
        ImageListManager::instance(), &ImageListManager::sigFinished, view.get(),
        [this] { QTest::mouseClick(button("listButton"), Qt::LeftButton); }, Qt::QueuedConnection);
    view->onItemClicked(tree.path(), QStringLiteral("Site"));
    ASSERT_TRUE(waitForScans());
    QObject::disconnect(switcher);
    // The order matters: once the workers are joined, what they have queued for this thread is
    // delivered by the next line. Only then does a missing icon show that a late picture was
    // refused and not merely still on its way.
    FileManagerTestAccess::joinWorkers(*view);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list->count(), 100);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_TRUE(list->item(i)->icon().isNull()) << i;
    EXPECT_FALSE(busy->isShowing());
    // One connection to the bottom of the list: one page per arrival.
    scrollToBottom();
    // If the switch had connected the scroll bar a second time, one arrival would load two pages
    // and end at all 130 files.
    EXPECT_EQ(list->count(), 120);
}

TEST_F(FileViewTest, DeletedRowsDoNotComeBackWithTheNextPage)
{
    TreeCopy tree(QStringLiteral("folder"), 85, QStringLiteral("160x120"));
    ASSERT_TRUE(openFolder(tree.path()));
    clickRow(list->item(3)->text());
    clickRow(list->item(5)->text(), Qt::ControlModifier);
    // The names are copied before the key press, as the two rows no longer exist after it.
    const QStringList gone = {list->item(3)->text(), list->item(5)->text()};
    QTest::keyClick(list, Qt::Key_Delete);
    // 80 rows less 2: deleting does not fill the page up again.
    EXPECT_EQ(list->count(), 78);
    scrollToBottom();
    const QStringList names = rowNames();
    // 78 rows and the 5 not yet shown. A page counted from 80 in the shortened list would skip two
    // files and end at 81 rows; one counted from 78 in a list still holding the deleted files
    // would repeat two and end at 85.
    EXPECT_EQ(names.size(), 83);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 83);
    for (const QString &name : gone)
        EXPECT_FALSE(names.contains(name));
    // The link to the disk is off: the files stay.
    for (const QString &name : gone)
        EXPECT_TRUE(QFileInfo::exists(tree.file(name)));
}

TEST_F(FileViewTest, AClickSendsTheImageAfterTheDelayAndADoubleClickAsksForAnalysis)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    // Both signals write into one list, because two separate spies could not tell which signal
    // came first.
    QStringList order;
    QObject::connect(view.get(), &FileManager::sigClearImageInfo, [&order] { order << "clear"; });
    QObject::connect(view.get(), &FileManager::sigSendNotes, [&order](bool t, bool v, bool p) {
        // Each flag becomes a digit, 1 for true and 0 for false, so three set flags read "notes
        // 111".
        order << QStringLiteral("notes %1%2%3").arg(t).arg(v).arg(p);
    });
    QSignalSpy clicked(view.get(), &FileManager::sigImageItemClicked);
    QSignalSpy position(view.get(), &FileManager::sigSendPos);

    // IRI_a: a VX412 picture with a voice note and a position 47 deg 22' 31.5" N, 8 deg 32' 29.25" E, 408.5
    // m.
    const QString path = tree.file(QStringLiteral("IRI_a.jpg"));
    clickRow(QStringLiteral("IRI_a.jpg"));
    // The click itself only starts the timer; the image is sent after it runs out, which leaves
    // time for a double click to take its place.
    EXPECT_TRUE(child<QTimer>(view.get(), "clickTimer")->isActive());
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_TRUE(clicked.wait(30000));
    EXPECT_EQ(order, QStringList({"clear", "notes 111"}));
    // Taking the record out sets the spy back to nought, which the later counts of this test rely
    // on.
    const QList<QVariant> sent = clicked.takeFirst();
    const IMAGE_PARAMETERS param = sent.at(0).value<IMAGE_PARAMETERS>();
    const IMAGE_MEASURE_TEMP_PARAM temp = sent.at(1).value<IMAGE_MEASURE_TEMP_PARAM>();
    EXPECT_EQ(param.image_info.camera_model, QStringLiteral("VX412"));
    EXPECT_EQ(param.display_param.text_note, QStringLiteral("first note"));
    // The hot spot of the written scene is 65 degrees on a background from 20 to 35.
    EXPECT_NEAR(temp.max_temp, 65.0, 0.5);
    // The coldest point lies somewhere on the background, so only its range is checked, with half
    // a degree of room below 20.
    EXPECT_GE(temp.min_temp, 19.5);
    EXPECT_LE(temp.min_temp, 35.0);
    EXPECT_EQ(sent.at(2).toString(), path);
    ASSERT_EQ(position.count(), 1);
    // Stored in single precision: within 1e-5 degrees, about a metre.
    EXPECT_NEAR(position.at(0).at(0).toDouble(), 8.0 + 32.0 / 60 + 29.25 / 3600, 1e-5);
    // The signal gives longitude, latitude and height in this order, the angles in decimal
    // degrees: 47 + 22/60 + 31.5/3600 is about 47.37542, and the longitude before it about
    // 8.54146.
    EXPECT_NEAR(position.at(0).at(1).toDouble(), 47.0 + 22.0 / 60 + 31.5 / 3600, 1e-5);
    EXPECT_NEAR(position.at(0).at(2).toDouble(), 408.5, 1e-6);
    // Loaded for the click and closed again.
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    EXPECT_FALSE(image->isOpened());

    QSignalSpy analysis(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
    doubleClickRow(QStringLiteral("IRI_a.jpg"));
    // The timer must be stopped by the double click, or the same image would also be sent as a
    // single click while its analysis is being opened.
    EXPECT_FALSE(child<QTimer>(view.get(), "clickTimer")->isActive());
    ASSERT_EQ(analysis.count(), 1);
    // The analysis is asked for by the image's identifier, not by its path as in the click signal.
    EXPECT_EQ(analysis.at(0).at(0).toString(), image->getUid());
    EXPECT_FALSE(analysis.at(0).at(1).toBool());
    EXPECT_EQ(clicked.count(), 0);

    // A picture without notes or position, then one that cannot be read.
    order.clear();
    clickRow(QStringLiteral("IRI_b.jpg"));
    ASSERT_TRUE(clicked.wait(30000));
    EXPECT_EQ(order, QStringList({"clear", "notes 100"}));
    order.clear();
    clickRow(QStringLiteral("IRI_broken.jpg"));
    // An unreadable picture sends no image, so waiting for the click signal would only run into
    // the time limit. The two entries in the list show that its handling is over.
    EXPECT_TRUE(QTest::qWaitFor([&order] { return order.size() == 2; }, 30000));
    EXPECT_EQ(order, QStringList({"clear", "notes 000"}));
    // The one record left is that of IRI_b.jpg; the broken picture added none.
    EXPECT_EQ(clicked.count(), 1);

    // Two rows: no notes; none: the information goes.
    order.clear();
    // The broken picture is still selected, so the control key makes this the second selected row.
    // The information is not cleared then, only the notes are reset.
    clickRow(QStringLiteral("IRI_b.jpg"), Qt::ControlModifier);
    EXPECT_EQ(order, QStringList({"notes 000"}));
    order.clear();
    list->clearSelection();
    EXPECT_EQ(order, QStringList({"clear", "notes 000"}));
    EXPECT_EQ(countLine(), labelText(5, 0));
    // The image registry is shared by the whole process, so the images of this folder are taken
    // out before its temporary copy goes away.
    ImageManagement::instance()->removeImagesUnderPath(tree.path());
}

// Pictures copied from a camera or a Windows computer keep their endings in capitals or mixed
// case: each is listed under its own name, with its companion, and a click opens it.
TEST_F(FileViewTest, EndingsInCapitalsAndMixedCaseAreListedAndOpened)
{
    TreeCopy source(QStringLiteral("pictures"));
    QTemporaryDir folder;
    // Each entry gives the name in the new folder and the picture it is copied from. The VIS_
    // entry is a companion and must not get a row of its own.
    const struct
    {
        const char *name;
        const char *from;
    } files[] = {
        {"IRI_UP.JPG", "IRI_a.jpg"}, {"IRI_Mix.JpG", "IRI_a.jpg"}, {"VIS_Mix.JpG", "VIS_a.jpg"},
        {"IRI_low.jpg", "IRI_a.jpg"},
    };
    for (const auto &f : files)
        ASSERT_TRUE(QFile::copy(source.file(QLatin1String(f.from)), folder.filePath(QLatin1String(f.name)))) << f.name;
    ASSERT_TRUE(openFolder(folder.path()));
    QStringList names = rowNames();
    // Sorted here by character code, so that the check does not depend on the order shown:
    // capitals come before small letters, which puts "IRI_UP" before "IRI_low".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, QStringList({"IRI_Mix.JpG", "IRI_UP.JPG", "IRI_low.jpg"}));
    QSignalSpy clicked(view.get(), &FileManager::sigImageItemClicked);
    for (const QString &name : {QStringLiteral("IRI_UP.JPG"), QStringLiteral("IRI_Mix.JpG"), QStringLiteral("IRI_low.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        clickRow(name);
        ASSERT_TRUE(clicked.wait(30000));
        const QList<QVariant> sent = clicked.takeFirst();
        // The scene written into IRI_a: a hot spot of 65 degrees.
        EXPECT_NEAR(sent.at(1).value<IMAGE_MEASURE_TEMP_PARAM>().max_temp, 65.0, 0.5);
        EXPECT_EQ(sent.at(2).toString(), folder.filePath(name));
    }
    // The companion in mixed case is found beside its picture.
    QString companion;
    // A row does not show its companion, so the folder is scanned directly and the path read from
    // the record.
    for (const FileSort &r : ImageListManager::scanFolder(folder.path())) {
        if (r.file_name == QLatin1String("IRI_Mix.JpG"))
            companion = r.vis_path;
    }
    EXPECT_EQ(companion, folder.filePath(QStringLiteral("VIS_Mix.JpG")));
    ImageManagement::instance()->removeImagesUnderPath(folder.path());
}

TEST_F(FileViewTest, TheAttributeThumbnailAlternatesBetweenCompanionAndImage)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    QSignalSpy shown(view.get(), &FileManager::sigThumbnailImageClicked);
    QSignalSpy clicked(view.get(), &FileManager::sigImageItemClicked);
    clickRow(QStringLiteral("IRI_a.jpg"));
    ASSERT_TRUE(clicked.wait(30000));
    // Each call changes sides, beginning with the companion, so three calls show one full round
    // and the start of the next.
    for (int i = 0; i < 3; ++i)
        view->onThumbnailClicked();
    ASSERT_EQ(shown.count(), 3);
    EXPECT_EQ(shown.at(0).at(0).toString(), tree.file(QStringLiteral("VIS_a.jpg")));
    EXPECT_EQ(shown.at(1).at(0).toString(), tree.file(QStringLiteral("IRI_a.jpg")));
    EXPECT_EQ(shown.at(2).at(0).toString(), tree.file(QStringLiteral("VIS_a.jpg")));
    // A new click starts with the companion again; a row without one sends nothing.
    clickRow(QStringLiteral("IRI_a.jpg"));
    ASSERT_TRUE(clicked.wait(30000));
    view->onThumbnailClicked();
    // The third call gave the companion, so without a new start this fourth one would give the
    // picture itself.
    EXPECT_EQ(shown.last().at(0).toString(), tree.file(QStringLiteral("VIS_a.jpg")));
    clickRow(QStringLiteral("IRI_b.jpg"));
    ASSERT_TRUE(clicked.wait(30000));
    view->onThumbnailClicked();
    // Three calls and one after the second click; the call for IRI_b.jpg, which has no companion,
    // added nothing.
    EXPECT_EQ(shown.count(), 4);
    ImageManagement::instance()->removeImagesUnderPath(tree.path());
}

TEST_F(FileViewTest, AFolderChosenDuringAScanIsDropped)
{
    TreeCopy first(QStringLiteral("pictures"));
    TreeCopy second(QStringLiteral("scan"));
    view->onItemClicked(first.path(), QStringLiteral("First"));
    // Called straight after the first, without a return to the event loop. The second choice is
    // neither queued nor does it replace the first, and the title must stay with the folder that
    // is listed.
    view->onItemClicked(second.path(), QStringLiteral("Second"));
    ASSERT_TRUE(waitUntilShown());
    EXPECT_EQ(child<QLabel>(view.get(), "table")->text(), QStringLiteral("First"));
    EXPECT_EQ(list->count(), 5);
    // Tool tips hold full paths, so they tell which of the two trees the rows come from.
    EXPECT_TRUE(list->item(0)->toolTip().startsWith(first.path()));
}

TEST_F(FileViewTest, SearchAndSortWorkOnTheShownFolderOnly)
{
    // Nothing shown: neither a search nor a sort starts.
    view->onSortIndexChanged(4);
    EXPECT_FALSE(busy->isShowing());
    QTest::keyClick(child<QLineEdit>(view.get(), "SearchEdit"), Qt::Key_Return);
    EXPECT_FALSE(busy->isShowing());

    TreeCopy tree(QStringLiteral("pictures"));
    // Sorting by model reads facts from the files, and these are kept for the whole process;
    // emptying the store makes this test read its own copies.
    ImageFactsReader::clearCache();
    ASSERT_TRUE(openFolder(tree.path()));
    // The last mode chosen (4, by model) stays for the next search.
    auto *edit = child<QLineEdit>(view.get(), "SearchEdit");
    QTest::keyClicks(edit, QStringLiteral("IRI_"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(waitUntilShown());
    // By model: 384*288-D, KAE412, VX412, WN412, and last the broken file, whose placeholder
    // ZZZZZZZZ sorts behind them. The folder's first listing would be by name, so this order shows
    // that mode 4 was kept.
    EXPECT_EQ(rowNames(),
              QStringList({"IRI_b.jpg", "IRI_c.jpg", "IRI_a.jpg", "IRI_d.jpg", "IRI_broken.jpg"}));
    EXPECT_EQ(countLine(), labelText(5, 0));

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("_b"));
    QTest::mouseClick(child<QPushButton>(view.get(), "searchButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntilShown());
    // "_b" is found in "IRI_b" and "IRI_broken" alone.
    EXPECT_EQ(rowNames(), QStringList({"IRI_b.jpg", "IRI_broken.jpg"}));

    view->onSortIndexChanged(0);
    ASSERT_TRUE(waitUntilShown());
    // Name order gives the same two rows as model order. What counts is that there are still two:
    // a new sort keeps the text searched for and does not bring back all five files.
    EXPECT_EQ(rowNames(), QStringList({"IRI_b.jpg", "IRI_broken.jpg"}));
}

// A folder's first listing is in name order, numbers by value, as the page's sort box then
// shows, whatever order the folder hands its files out in; the mode chosen last stays for
// the next search.
TEST_F(FileViewTest, AFoldersFirstListingIsInNameOrder)
{
    // One written picture serves as the source of all the copies below.
    TreeCopy source(QStringLiteral("folder"), 1, QStringLiteral("96x96"));
    const QString picture = source.file(QStringLiteral("IRI_0000.jpg"));
    ASSERT_TRUE(QFileInfo::exists(picture));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name : {"IRI_1.jpg", "IRI_10.jpg", "IRI_2.jpg", "IRI_b.jpg", "IRI_a.jpg"})
        ASSERT_TRUE(QFile::copy(picture, folder.filePath(QString::fromLatin1(name))));
    // Mode 1 sorts by size, and copies of one picture are all equal in size, so this mode could
    // not bring about the order expected below.
    view->onSortIndexChanged(1);
    ASSERT_TRUE(openFolder(folder.path()));
    // Compared as plain text, "IRI_10" would come before "IRI_2"; by value 2 comes before 10.
    EXPECT_EQ(rowNames(), QStringList({"IRI_1.jpg", "IRI_2.jpg", "IRI_10.jpg", "IRI_a.jpg", "IRI_b.jpg"}));
}

TEST_F(FileViewTest, ClearingEmptiesTheViewAndTheCountLine)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    view->onClearFileInfo();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(child<QLabel>(view.get(), "table")->text().isEmpty());
    // Cleared means no text at all, unlike an empty folder, whose line counts 0 files.
    EXPECT_TRUE(countLine().isEmpty());
    // A search without a folder does nothing.
    view->onSortIndexChanged(0);
    EXPECT_FALSE(busy->isShowing());
}

TEST_F(FileViewTest, ALanguageChangeSetsTheCountLineAndTipsAgain)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    EXPECT_EQ(countLine(), Translator::getText("FILE_MANAGER_LABEL").arg(5).arg(0));
    // The check before this one takes its text from the same translator and would also hold if the
    // language had not changed. Differing from the English line rules that out.
    EXPECT_NE(countLine(), QStringLiteral("5 files in total, 0 selected"));
    EXPECT_EQ(button("thumbnailButton")->toolTip(), Translator::getText("FILE_MANAGER_SHOW_THUMB"));
    EXPECT_EQ(button("listButton")->toolTip(), Translator::getText("FILE_MANAGER_SHOW_LIST"));
    // The translator is shared by the whole process, so English is set again for the tests that
    // follow. Going back also shows that the view follows more than one change.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(countLine(), QStringLiteral("5 files in total, 0 selected"));
    EXPECT_EQ(button("listButton")->toolTip(), QStringLiteral("Display as a list"));
}

TEST_F(FileViewTest, ASavedImageGetsANewThumbnailWhereItIsSelected)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    clickRow(QStringLiteral("IRI_a.jpg"));
    // An icon's cache key changes when another icon is set, so comparing keys tells whether a row
    // was given a new thumbnail, even if the picture looks the same.
    const qint64 selectedKey = row(QStringLiteral("IRI_a.jpg"))->icon().cacheKey();
    const qint64 otherKey = row(QStringLiteral("IRI_b.jpg"))->icon().cacheKey();
    // The signal is sent by hand in place of a real save. It names both files, but only the
    // selected row may be drawn again.
    emit ImageListManager::instance()->sigUpdateThumbImg(
        {tree.file(QStringLiteral("IRI_a.jpg")), tree.file(QStringLiteral("IRI_b.jpg"))});
    // Delivers what the signal has queued before the icons are compared.
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(row(QStringLiteral("IRI_a.jpg"))->icon().cacheKey(), selectedKey);
    EXPECT_EQ(row(QStringLiteral("IRI_b.jpg"))->icon().cacheKey(), otherKey);
    ImageManagement::instance()->removeImagesUnderPath(tree.path());
}

TEST_F(FileViewTest, Screenshot)
{
    TreeCopy plain(QStringLiteral("plain"));
    TreeCopy pictures(QStringLiteral("pictures"));
    // Both trees in one folder.
    QProcess copy;
    copy.start(QStringLiteral("cp"),
               {QStringLiteral("-a"), pictures.path(), plain.file(QStringLiteral("pictures"))});
    // waitForFinished() is also false when cp could not be started, so the exit code is only read
    // after a run that ended.
    ASSERT_TRUE(copy.waitForFinished() && copy.exitCode() == 0);
    ASSERT_TRUE(openFolder(plain.path(), QStringLiteral("Albums/Plant 3")));
    clickRow(QStringLiteral("IRI_w230.jpg"));
    // Saving a picture does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR));
    // The folder is joined to the file name at compile time, so the macro has to be a string
    // literal.
    const QString shot = QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR "/filelist_thumbnails.png");
    // The picture is not compared with a reference; the test fails only if it cannot be written.
    // Its path is printed for whoever wants to look at it.
    ASSERT_TRUE(view->grab().save(shot));
    std::cout << "screenshot: " << shot.toStdString() << std::endl;
}
