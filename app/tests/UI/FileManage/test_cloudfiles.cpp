// The cloud file manager and its folder dialogs against the loopback peer as
// the cloud gallery: the folder tree, paging, the file table with its check
// boxes, downloads (what lands on disk, under which names), moves, deletes,
// filters and new folders.

#include "cloudtestsupport.h"

#include "Common/Core/commonfunction.h"
#include "UI/Common/pagenavigator.h"
#include "UI/FileManage/cloudfilemanagerdialog.h"
#include "UI/FileManage/cloudfolderdialogs.h"
#include "UI/FileManage/foldermanager.h"
#include "UI/FileManage/ledgerdlg.h"
#include "UI/Common/selectconnecttype.h"
#include "Database/tablefolderpath.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include "Database/databaseconnection.h"

namespace {

// Builds one node in the shape of the peer's folder tree. A root has pid 0, and a node without
// children still carries an empty children array.
QJsonObject folder(qint64 id, const QString &name, qint64 pid, const QJsonArray &children = {})
{
    return QJsonObject {{"id", id}, {"name", name}, {"pid", pid}, {"children", children}};
}

// Plant A (1) > Hall 1 (2) > Bay 3 (3); Plant B (4).
QJsonArray folders()
{
    // Each child's pid repeats the id of the node it is nested in, so Hall 1 has 1 and Bay 3 has
    // 2. Keep both in step when changing the tree, since the tests look folders up by name but
    // compare the ids that are sent.
    return QJsonArray {folder(1, "Plant A", 0, {folder(2, "Hall 1", 1, {folder(3, "Bay 3", 2)})}),
                       folder(4, "Plant B", 0)};
}

// One row of the listing. The tests fill it by position, so the order of the fields matters, and
// new ones belong at the end with a default so that the shorter lists still compile.
struct CloudFile
{
    // Also picks the stored part names, the seconds of the upload time and the content of both
    // parts, so two files of one test need different ids.
    qint64 id;
    QString irName;
    qint64 node;
    // The three sizes are listing values and need not match the bytes served. The file table
    // divides size by 1024 to get its M figure, so 1536 shows as 1.50M.
    int irSize;
    // Zero stands for a file without a VL part. The dialog then shows the kind IR and downloads
    // the IR part alone.
    int vlSize;
    int size;
    QString device = QStringLiteral("QN-YR507");
    // When left empty, record() makes up VIS_<id>.jpg, which is the name the VL part has on disk
    // after a download.
    QString vlName = QString();
};

// The stored parts are "ir/F<id>.jpg" and "vl/V<id>.jpg"; the peer serves them
// from its files folder under their last part.
QJsonObject record(const CloudFile &f)
{
    // The id goes out as a string, while the sizes and nodeId go out as numbers. The seconds of
    // upTime are the id modulo 60 with two digits, so id 501 gives 09:00:21.
    return QJsonObject {{"id", QString::number(f.id)}, {"deviceType", f.device},
                        {"irFile", QStringLiteral("ir/F%1.jpg").arg(f.id)}, {"irFileName", f.irName},
                        {"irFileSize", f.irSize}, {"vlFile", QStringLiteral("vl/V%1.jpg").arg(f.id)},
                        {"vlFileName", f.vlName.isEmpty() ? QStringLiteral("VIS_%1.jpg").arg(f.id) : f.vlName},
                        {"vlFileSize", f.vlSize}, {"size", f.size},
                        {"upTime", QStringLiteral("2024-01-03 09:00:%1").arg(f.id % 60, 2, 10, QLatin1Char('0'))},
                        {"storageType", "local"}, {"nodeId", f.node}};
}

// The text holds the id, so a download that mixes up two files, or the IR and VL part of one file,
// fails the comparison of bytes.
QByteArray irBytes(qint64 id)
{
    return "IR part of file " + QByteArray::number(id) + QByteArray(300, char('a' + id % 26));
}

QByteArray vlBytes(qint64 id)
{
    return "VL part of file " + QByteArray::number(id) + QByteArray(200, char('A' + id % 26));
}

class CloudFilesTest : public CloudPeerTest
{
protected:
    // The base has to come first because it provides the peer. The no-fatal-failure wrapper is
    // needed since a failed assertion in the base would otherwise return from the base alone and
    // let this go on without a peer.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CloudPeerTest::SetUp());
        ASSERT_TRUE(peer().setState(QJsonObject {{"folders", folders()}, {"files", QJsonArray()}}));
    }

    // Replaces the peer's file list and keeps the given order, which becomes the row order of the
    // table. The state sent here has no folders key, and the tests rely on the folder tree staying
    // as SetUp() left it. It asserts, so callers wrap it to stop on failure.
    void setFiles(const QList<CloudFile> &files)
    {
        QJsonArray rows;
        for (const CloudFile &f : files) {
            rows.append(record(f));
            ASSERT_TRUE(writeFile(peer().files() + QStringLiteral("/F%1.jpg").arg(f.id), irBytes(f.id)));
            // The VL part is written even for files whose vlSize is 0. An absent VIS file after a
            // download therefore comes from the dialog not asking for it, not from the peer having
            // none.
            ASSERT_TRUE(writeFile(peer().files() + QStringLiteral("/V%1.jpg").arg(f.id), vlBytes(f.id)));
        }
        ASSERT_TRUE(peer().setState(QJsonObject {{"files", rows}}));
    }

    static QTreeWidget *tree(QWidget *d) { return child<QTreeWidget>(d, "treeWidgetCloudNode"); }
    static QTableWidget *table(QWidget *d) { return child<QTableWidget>(d, "tableWidgetCloudFile"); }
    static PageNavigator *pager(QWidget *d) { return child<PageNavigator>(d, "pageNavigator"); }

    // A cell without an item counts as an empty string, so the result has one entry per row and
    // its positions match the row numbers.
    static QStringList column(QWidget *d, int c)
    {
        QStringList out;
        for (int row = 0; row < table(d)->rowCount(); ++row)
            out << (table(d)->item(row, c) ? table(d)->item(row, c)->text() : QString());
        return out;
    }

    // The check box sits inside a cell widget in column 0 and is not an item state, so it has to
    // be searched for in that widget. A row without a cell widget gives null.
    static QCheckBox *rowBox(QWidget *d, int row)
    {
        QWidget *cell = table(d)->cellWidget(row, 0);
        return cell ? cell->findChild<QCheckBox *>() : nullptr;
    }

    static void clickRowBox(QWidget *d, int row)
    {
        QCheckBox *box = rowBox(d, row);
        ASSERT_NE(box, nullptr);
        // The click goes 8 pixels from the left edge, where the indicator is drawn. The box can be
        // wider than its indicator, and a click in its middle could then miss.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    // A header receives its mouse events on its viewport, so the position is worked out in
    // viewport coordinates from the middle of the section.
    static void clickHeader(QWidget *d, int section)
    {
        QHeaderView *header = table(d)->horizontalHeader();
        const QPoint pos(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                         header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }

    static Qt::CheckState headerState(QWidget *d)
    {
        return table(d)->horizontalHeaderItem(0)->checkState();
    }

    // Expects a box in each row. An empty table gives an empty list.
    static QList<bool> rowChecks(QWidget *d)
    {
        QList<bool> out;
        for (int row = 0; row < table(d)->rowCount(); ++row)
            out << rowBox(d, row)->isChecked();
        return out;
    }

    void openFolder(QWidget *d, const QString &name)
    {
        clickItem(tree(d), treeItem(tree(d), name));
    }

    // Reads the newest listing request the peer has recorded. The tests call it straight after a
    // click, so they count on the request being finished by the time the click helper returns.
    QList<QPair<QString, QString>> lastListing()
    {
        const QList<PeerRequest> list = peer().requests(QStringLiteral("/qz/file/listByNode"));
        return list.isEmpty() ? QList<QPair<QString, QString>>() : list.last().formFields();
    }

    // A missing field gives a marker text, which keeps it apart from a field sent with an empty
    // value. Comparing with an empty string thus proves that the field was sent.
    static QString field(const QList<QPair<QString, QString>> &fields, const QString &name)
    {
        for (const auto &f : fields) {
            if (f.first == name)
                return f.second;
        }
        return QStringLiteral("<absent>");
    }

    // The files of a folder, name -> bytes.
    static QMap<QString, QByteArray> filesIn(const QString &folderPath)
    {
        QMap<QString, QByteArray> out;
        // Hidden files are included so that a leftover with a dotted name would also show up in a
        // comparison of the whole folder.
        for (const QString &name : QDir(folderPath).entryList(QDir::Files | QDir::Hidden))
            out.insert(name, readFile(folderPath + QLatin1Char('/') + name));
        return out;
    }
};

TEST_F(CloudFilesTest, TreeAndSpaceComeFromTheAccount)
{
    CloudFileManagerDialog dialog;
    QTreeWidget *t = tree(&dialog);
    ASSERT_EQ(t->topLevelItemCount(), 2);
    EXPECT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("Plant A"));
    EXPECT_EQ(t->topLevelItem(1)->text(0), QStringLiteral("Plant B"));
    QTreeWidgetItem *bay = treeItem(t, QStringLiteral("Bay 3"));
    ASSERT_NE(bay, nullptr);
    EXPECT_EQ(bay->parent()->text(0), QStringLiteral("Hall 1"));
    EXPECT_EQ(bay->parent()->parent(), t->topLevelItem(0));
    // The tree keeps the folder id in the first role after UserRole of column 0, and the file
    // table uses the same role in its name column.
    EXPECT_EQ(bay->data(0, Qt::UserRole + 1).toLongLong(), 3);
    EXPECT_EQ(bay->checkState(0), Qt::Unchecked);
    // Remaining / total of 50 GiB with 1.5 GiB used.
    EXPECT_EQ(child<QLabel>(&dialog, "labelUsedState")->text(), QStringLiteral("48.5G/50.0G"));
    EXPECT_EQ(child<QLabel>(&dialog, "lbTitleCludeFileManager")->text(), text("CLOUD_FILE_MANAGER"));
    EXPECT_EQ(dialog.size(), QSize(1280, 720));
    EXPECT_EQ(table(&dialog)->columnCount(), 7);
    // The pager shows one page before a folder has been opened.
    EXPECT_EQ(pager(&dialog)->maxPage(), 1);
}

TEST_F(CloudFilesTest, ANodeClickListsPageOneAndPagesFollowTheTotal)
{
    struct Case
    {
        int files;
        int rows; // shown on page 1
        int pages;
    };
    // The page count is files / 20 + 1 in whole numbers: 21 files give 2 pages, and 40 give 3
    // although the third has nothing on it. An empty folder still has page 1.
    const Case cases[] = {{40, 20, 3}, {0, 0, 1}, {7, 7, 1}, {21, 20, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.files);
        QList<CloudFile> files;
        for (int i = 0; i < c.files; ++i)
            files.append({1000 + i, QStringLiteral("IRI_%1.jpg").arg(i), 2, 100, 0, 100});
        // A file of another folder is not listed.
        files.append({999, QStringLiteral("other.jpg"), 1, 100, 0, 100});
        ASSERT_NO_FATAL_FAILURE(setFiles(files));
        CloudFileManagerDialog dialog;
        dialog.show();
        openFolder(&dialog, QStringLiteral("Hall 1"));
        // Taken before any paging, so these are the fields of the request that the folder click
        // itself sent.
        const auto fields = lastListing();
        EXPECT_EQ(field(fields, "page"), QStringLiteral("1"));
        EXPECT_EQ(field(fields, "rows"), QStringLiteral("20"));
        EXPECT_EQ(field(fields, "nodeId"), QStringLiteral("2"));
        // The filter field is sent even when no filter is set, with an empty value.
        EXPECT_EQ(field(fields, "deviceType"), QString());
        EXPECT_EQ(table(&dialog)->rowCount(), c.rows);
        EXPECT_EQ(pager(&dialog)->maxPage(), c.pages);
        EXPECT_EQ(child<QLabel>(&dialog, "labelFolderName")->text(), QStringLiteral("Hall 1"));
        if (c.files == 40) {
            EXPECT_EQ(column(&dialog, 1).first(), QStringLiteral("IRI_0.jpg"));
            // The last page of an exact multiple is empty.
            pager(&dialog)->setCurrentPage(3, true);
            EXPECT_EQ(field(lastListing(), "page"), QStringLiteral("3"));
            EXPECT_EQ(table(&dialog)->rowCount(), 0);
            // Going back from page 3 to 2 has to fetch again. The first row is then the file with
            // index 20, as page 1 held 0 to 19.
            pager(&dialog)->setCurrentPage(2, true);
            EXPECT_EQ(column(&dialog, 1).first(), QStringLiteral("IRI_20.jpg"));
        }
    }
}

TEST_F(CloudFilesTest, ColumnsShowSizeKindModelAndTime)
{
    // The third file has an irSize of 0 and yet shows as IR+VL below, so the kind depends on the
    // VL size and not on the IR size. Its 300 / 1024 is 0.293, shown as 0.29M.
    ASSERT_NO_FATAL_FAILURE(setFiles({{501, "IRI_1.jpg", 1, 1024, 512, 1536, "QN-YR507"},
                                      {502, "IRI_2.jpg", 1, 1024, 0, 1024, "DS-2TD"},
                                      {503, "VIS_3.jpg", 1, 0, 300, 300, "KAY423"}}));
    CloudFileManagerDialog dialog;
    dialog.show();
    openFolder(&dialog, QStringLiteral("Plant A"));
    EXPECT_EQ(column(&dialog, 1), QStringList({"IRI_1.jpg", "IRI_2.jpg", "VIS_3.jpg"}));
    EXPECT_EQ(column(&dialog, 2), QStringList({"1.50M", "1.00M", "0.29M"}));
    EXPECT_EQ(column(&dialog, 3), QStringList({"IR+VL", "IR", "IR+VL"}));
    EXPECT_EQ(column(&dialog, 4), QStringList({"QN-YR507", "DS-2TD", "KAY423"}));
    EXPECT_EQ(column(&dialog, 5),
              QStringList({"2024-01-03 09:00:21", "2024-01-03 09:00:22", "2024-01-03 09:00:23"}));
    // The name cell carries the file id.
    EXPECT_EQ(table(&dialog)->item(0, 1)->data(Qt::UserRole + 1).toLongLong(), 501);
    EXPECT_EQ(table(&dialog)->item(1, 2)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(table(&dialog)->horizontalHeaderItem(2)->text(), text("CLOUD_FILE_SIZE"));
    // Clicking other header sections sorts nothing.
    clickHeader(&dialog, 1);
    clickHeader(&dialog, 5);
    EXPECT_EQ(column(&dialog, 1), QStringList({"IRI_1.jpg", "IRI_2.jpg", "VIS_3.jpg"}));
    // Clicks on the other sections must not change the check state either, as that belongs to
    // section 0.
    EXPECT_EQ(headerState(&dialog), Qt::Unchecked);
}

TEST_F(CloudFilesTest, HeaderAndRowCheckStatesFollowEachOther)
{
    CloudFileManagerDialog dialog;
    dialog.show();
    // On an empty table the header alone turns checked.
    clickHeader(&dialog, 0);
    EXPECT_EQ(headerState(&dialog), Qt::Checked);

    // The dialog is already open here. It learns of the new files through the folder click that
    // follows.
    ASSERT_NO_FATAL_FAILURE(setFiles({{11, "a.jpg", 4, 10, 0, 10}, {12, "b.jpg", 4, 10, 0, 10},
                                      {13, "c.jpg", 4, 10, 0, 10}}));
    openFolder(&dialog, QStringLiteral("Plant B"));
    // The header was checked on the empty table, so this shows that a new listing resets it.
    EXPECT_EQ(headerState(&dialog), Qt::Unchecked);
    EXPECT_EQ(rowChecks(&dialog), QList<bool>({false, false, false}));
    // The cloud table's boxes carry no row number.
    EXPECT_TRUE(rowBox(&dialog, 0)->text().isEmpty());

    // One action with the state expected after it. Each step starts from the state the previous
    // one left, so steps can't be reordered or removed without working out the later rows again.
    struct Step
    {
        const char *what;
        std::function<void()> act;
        QList<bool> rows;
        Qt::CheckState header;
    };
    // A header click on a partly checked table checks all rows, and it clears them when all are
    // checked already. The header is partly checked whenever some but not all of the three rows
    // are.
    const Step steps[] = {
        {"row 2", [&] { clickRowBox(&dialog, 1); }, {false, true, false}, Qt::PartiallyChecked},
        {"header from some", [&] { clickHeader(&dialog, 0); }, {true, true, true}, Qt::Checked},
        {"row 1 off", [&] { clickRowBox(&dialog, 0); }, {false, true, true}, Qt::PartiallyChecked},
        {"double click row 1",
         [&] {
             // The double click lands in the size column, away from the box, and still toggles the
             // box of its row. At this point row 1 is the one row that is off, so the header
             // becomes fully checked.
             QTableWidget *t = table(&dialog);
             const QRect cell = t->visualItemRect(t->item(0, 2));
             doubleClickAt(t->viewport(), cell.center());
         },
         {true, true, true}, Qt::Checked},
        {"header from all", [&] { clickHeader(&dialog, 0); }, {false, false, false}, Qt::Unchecked},
        {"row 3", [&] { clickRowBox(&dialog, 2); }, {false, false, true}, Qt::PartiallyChecked},
        {"search lists anew", [&] { clickOn(&dialog, "btnSearch"); }, {false, false, false}, Qt::Unchecked},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(rowChecks(&dialog), s.rows);
        EXPECT_EQ(headerState(&dialog), s.header);
    }
}

TEST_F(CloudFilesTest, DownloadedFilesLandWholeUnderTheirOwnNamesAndReplaceNothing)
{
    // The rows keep this order, and so do the downloads. Of the two files called IRI_7.jpg, 23
    // therefore gets the plain name and 24 the numbered one.
    ASSERT_NO_FATAL_FAILURE(setFiles({
        {21, "IRI_21.jpg", 1, 100, 50, 150},      // IR and VL
        {22, "IRI_22.jpg", 1, 100, 0, 100},       // IR only
        {23, "IRI_7.jpg", 1, 100, 0, 100},        // two files of one name
        {24, "IRI_7.jpg", 1, 100, 0, 100},
        {25, "IRI_8.jpg", 1, 100, 0, 100},        // a local file has that name
        {26, "../IRI_26.jpg", 1, 100, 0, 100},    // folder parts are dropped
        {27, "a/IRI_27.jpg", 1, 100, 0, 100},
        {28, "..", 1, 100, 0, 100},               // counted, not downloaded
        {29, QStringLiteral("bad\x01name.jpg"), 1, 100, 0, 100},
        {30, "skipped.jpg", 1, 100, 0, 100},      // not checked
    }));
    // The target is a folder inside the temporary one, so that a name with ../ in it would land in
    // the temporary folder, where the last check of this test finds it.
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("inbox"));
    ASSERT_TRUE(QDir().mkpath(target));
    // The content differs from what the peer serves, so an overwritten file would be noticed
    // below.
    ASSERT_TRUE(writeFile(target + QStringLiteral("/IRI_8.jpg"), "mine"));
    CloudFileManagerDialog dialog;
    dialog.setLocalFolder(target);
    dialog.show();
    openFolder(&dialog, QStringLiteral("Plant A"));
    ASSERT_EQ(table(&dialog)->rowCount(), 10);
    for (int row = 0; row < 9; ++row)
        clickRowBox(&dialog, row);
    // Has to exist before the click, because the closing message comes up while the click is still
    // being handled.
    NextWarning result;
    clickOn(&dialog, "btnDownloadCloudFile");
    EXPECT_EQ(result.seen(), 1);
    // 10 parts tried (file 21 has two), 8 written.
    EXPECT_TRUE(result.says(text("FILE_MANAGER_DOWNLOAD_FINISHED").arg(10).arg(8))) << result.texts.join('|').toStdString();

    // Nine files: the eight written parts and the local IRI_8.jpg with its old content. A taken
    // name gets " (2)" before the extension, whether the other file came from the same download or
    // was there before.
    const QMap<QString, QByteArray> expected {
        {"IRI_21.jpg", irBytes(21)}, {"VIS_21.jpg", vlBytes(21)}, {"IRI_22.jpg", irBytes(22)},
        {"IRI_7.jpg", irBytes(23)},  {"IRI_7 (2).jpg", irBytes(24)}, {"IRI_8.jpg", "mine"},
        {"IRI_8 (2).jpg", irBytes(25)}, {"IRI_26.jpg", irBytes(26)}, {"IRI_27.jpg", irBytes(27)},
    };
    EXPECT_EQ(filesIn(target), expected);
    // Nothing outside the folder.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList {"inbox"});
    // A folder set beforehand stays in use, and the dialog makes none of its own.
    EXPECT_EQ(dialog.localFolder(), target);
}

TEST_F(CloudFilesTest, FolderDownloadMakesOneFolderPerDialog)
{
    // One file for each of the three nodes of Plant A's branch, so that the file of the unchecked
    // Hall 1 shows whether subfolders are pulled in.
    ASSERT_NO_FATAL_FAILURE(setFiles({{41, "IRI_41.jpg", 1, 100, 50, 150}, {42, "IRI_42.jpg", 3, 100, 0, 100},
                                      {43, "IRI_43.jpg", 2, 100, 0, 100}}));
    const QString downloads = CommonFunction::getAppDataPath() + QStringLiteral("/folder");
    // This path is shared with other tests and outlives a run. It has to be cleared first, or the
    // count of folders made below would be wrong.
    QDir(downloads).removeRecursively();
    CloudFileManagerDialog dialog;
    dialog.show();
    // Plant A and Bay 3 checked: their own files; Hall 1 between them is not.
    clickItem(tree(&dialog), treeItem(tree(&dialog), QStringLiteral("Plant A")), true);
    // With true as the third argument the click changes the check state of the item instead of
    // just opening the folder.
    clickItem(tree(&dialog), treeItem(tree(&dialog), QStringLiteral("Bay 3")), true);
    ASSERT_EQ(treeItem(tree(&dialog), QStringLiteral("Bay 3"))->checkState(0), Qt::Checked);
    EXPECT_EQ(treeItem(tree(&dialog), QStringLiteral("Hall 1"))->checkState(0), Qt::Unchecked);
    {
        // The block ends the life of this helper before the next one is set up for the second
        // download.
        NextWarning result;
        clickOn(&dialog, "btnDownloadCloudFolder");
        // Three parts: the IR and VL part of file 41 and the IR part of file 42.
        EXPECT_TRUE(result.says(text("FILE_MANAGER_DOWNLOAD_FINISHED").arg(3).arg(3))) << result.texts.join('|').toStdString();
    }
    const QStringList made = QDir(downloads).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}$")).match(made.first()).hasMatch()) << made.first().toStdString();
    const QString folderPath = downloads + QLatin1Char('/') + made.first();
    // The dialog remembers the folder it made as its local folder, which is why the second
    // download goes to the same place.
    EXPECT_EQ(dialog.localFolder(), folderPath);
    // IRI_43.jpg is missing because Hall 1 is not checked, although its parent is. The map sorts
    // its keys, so this list has to be in sorted order too.
    EXPECT_EQ(filesIn(folderPath).keys(), QStringList({"IRI_41.jpg", "IRI_42.jpg", "VIS_41.jpg"}));
    EXPECT_EQ(filesIn(folderPath).value("IRI_42.jpg"), irBytes(42));

    // A second download reuses the folder; the same names come as copies.
    {
        NextWarning result;
        clickOn(&dialog, "btnDownloadCloudFolder");
        EXPECT_TRUE(result.says(text("FILE_MANAGER_DOWNLOAD_FINISHED").arg(3).arg(3)));
    }
    EXPECT_EQ(QDir(downloads).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    // The three files of the first download plus three numbered copies.
    EXPECT_EQ(filesIn(folderPath).size(), 6);
    EXPECT_EQ(filesIn(folderPath).value("IRI_42 (2).jpg"), irBytes(42));
    QDir(downloads).removeRecursively();
}

TEST_F(CloudFilesTest, ADownloadFolderThatCannotBeMadeEndsTheDownload)
{
    ASSERT_NO_FATAL_FAILURE(setFiles({{51, "IRI_51.jpg", 4, 100, 0, 100}}));
    // No local folder is set in this test, so the dialog has to make one below this path before it
    // can download.
    const QString downloads = CommonFunction::getAppDataPath() + QStringLiteral("/folder");
    QDir(downloads).removeRecursively();
    // A file where the downloads folder belongs.
    ASSERT_TRUE(writeFile(downloads, "not a folder"));
    CloudFileManagerDialog dialog;
    dialog.show();
    openFolder(&dialog, QStringLiteral("Plant B"));
    clickRowBox(&dialog, 0);
    NextWarning message;
    clickOn(&dialog, "btnDownloadCloudFile");
    EXPECT_EQ(message.seen(), 1);
    // One message appeared, and it has to be the one about the folder, not a closing message for a
    // download of 0 of 0.
    EXPECT_FALSE(message.says(text("FILE_MANAGER_DOWNLOAD_FINISHED").arg(0).arg(0)));
    EXPECT_TRUE(message.texts.join('|').contains(downloads)) << message.texts.join('|').toStdString();
    EXPECT_TRUE(dialog.localFolder().isEmpty());
    // The folder is needed before the first request, so the peer must not have been asked for a
    // file at all.
    EXPECT_TRUE(peer().requests(QStringLiteral("/files/download")).isEmpty());
    // While this file lies here no folder can be made at the path, so the other tests that
    // download there would fail.
    QFile::remove(downloads);
}

TEST_F(CloudFilesTest, AFailedListingKeepsTheShownFilesDownloadable)
{
    // Both ways for a listing to fail: an answer that reports an error and one that comes too
    // late.
    for (const char *fault : {"wrong_message", "slow"}) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(peer().reset());
        // The reset drops what the peer was told, so SetUp() runs again to give this round its
        // folders and an empty file list.
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(setFiles({{61, "IRI_61.jpg", 4, 100, 0, 100}, {62, "IRI_62.jpg", 4, 100, 0, 100}}));
        QTemporaryDir local;
        CloudFileManagerDialog dialog;
        dialog.setLocalFolder(local.path());
        dialog.show();
        openFolder(&dialog, QStringLiteral("Plant B"));
        // The second row is checked before the failing listing, so the checks below can tell
        // whether the rows and their states were kept or built anew.
        clickRowBox(&dialog, 1);
        // The shorter first limit makes the slow answer run out within the test. It is changed
        // after the folder was opened, so that the first listing still has its normal time.
        QivraOss::setRequestTimeouts(600, 30000);
        ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/file/listByNode"), QString::fromLatin1(fault)));
        clickOn(&dialog, "btnSearch");
        // The fault is lifted and the limits are put back before anything else runs. The limits
        // are set on the class and not on the dialog, so they would also hold for later requests.
        ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/file/listByNode"), QString()));
        QivraOss::setRequestTimeouts(3000, 30000);
        EXPECT_EQ(column(&dialog, 1), QStringList({"IRI_61.jpg", "IRI_62.jpg"}));
        EXPECT_EQ(rowChecks(&dialog), QList<bool>({false, true}));
        NextWarning result;
        clickOn(&dialog, "btnDownloadCloudFile");
        EXPECT_TRUE(result.says(text("FILE_MANAGER_DOWNLOAD_FINISHED").arg(1).arg(1))) << result.texts.join('|').toStdString();
        // The right bytes under the right name show that the row still belongs to its own file
        // record after the failure.
        EXPECT_EQ(readFile(local.filePath(QStringLiteral("IRI_62.jpg"))), irBytes(62));
    }
}

TEST_F(CloudFilesTest, FiltersAreSentAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(setFiles({{71, "IRI_71.jpg", 4, 100, 0, 100, "QN-YR507"},
                                      {72, "IRI_72.jpg", 4, 100, 0, 100, "DS-2TD"}}));
    CloudFileManagerDialog dialog;
    dialog.show();
    openFolder(&dialog, QStringLiteral("Plant B"));
    auto *device = child<QLineEdit>(&dialog, "lineEditFilterByDeviceType");
    // The edits are found by their place in the widget, the first being the start and the second
    // the end. The size check keeps the indexing below in range.
    QList<QLineEdit *> dates = child<QWidget>(&dialog, "widgetTimeSearch")->findChildren<QLineEdit *>();
    ASSERT_GE(dates.size(), 2);
    struct Case
    {
        QString device;
        QString start;
        QString end;
        QString sentStart;
        QString sentEnd;
        QStringList rows;
    };
    // The second case sends the spaces around the model as typed, and the peer then finds no
    // match, so the table is empty. In the third case a start without an end leaves both date
    // fields empty.
    const Case cases[] = {
        {"DS-2TD", "2024-01-01", "2024-02-01", "2024-01-01", "2024-02-01", {"IRI_72.jpg"}},
        {" DS-2TD ", "", "", "", "", {}},
        // One date alone sends no dates.
        {"", "2024-01-01", "", "", "", {"IRI_71.jpg", "IRI_72.jpg"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        // Key clicks add to the text already there, so the model of the previous case has to go
        // first.
        device->clear();
        QTest::keyClicks(device, c.device);
        dates[0]->setText(c.start);
        dates[1]->setText(c.end);
        clickOn(&dialog, "btnSearch");
        const auto fields = lastListing();
        EXPECT_EQ(field(fields, "page"), QStringLiteral("1"));
        EXPECT_EQ(field(fields, "deviceType"), c.device);
        EXPECT_EQ(field(fields, "startTime"), c.sentStart);
        EXPECT_EQ(field(fields, "endTime"), c.sentEnd);
        EXPECT_EQ(column(&dialog, 1), c.rows);
    }
    // A folder click lists without filters and clears them.
    openFolder(&dialog, QStringLiteral("Plant B"));
    // The field is sent, but empty.
    EXPECT_EQ(field(lastListing(), "deviceType"), QString());
    EXPECT_TRUE(device->text().isEmpty());
}

TEST_F(CloudFilesTest, MoveAndDeleteAskNothingAndListAnew)
{
    ASSERT_NO_FATAL_FAILURE(setFiles({{81, "IRI_81.jpg", 4, 100, 0, 100}, {82, "IRI_82.jpg", 4, 100, 0, 100},
                                      {83, "IRI_83.jpg", 4, 100, 0, 100}, {84, "IRI_84.jpg", 4, 100, 0, 100}}));
    CloudFileManagerDialog dialog;
    dialog.show();
    openFolder(&dialog, QStringLiteral("Plant B"));
    // Move 81 and 83 into Bay 3.
    clickRowBox(&dialog, 0);
    // Rows 0 and 2 hold files 81 and 83, which the move must send in row order.
    clickRowBox(&dialog, 2);
    {
        // The folder dialog is modal, so the click on the move button does not return until it is
        // closed. The answer has to be in place beforehand and runs while that click is still in
        // progress.
        ModalAnswer<CloudParentFolderSelectedDialog> pick([](CloudParentFolderSelectedDialog *d) {
            QTreeWidget *t = child<QTreeWidget>(d, "treeWidgetNode");
            clickItem(t, treeItem(t, QStringLiteral("Bay 3")));
            clickOn(d, "btnConfirm");
        });
        clickOn(&dialog, "btnMoveTo");
        EXPECT_EQ(pick.seen, 1);
    }
    // The ids go in one field, joined by commas. The node is the one picked in the dialog, and Bay
    // 3 has id 3.
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/node/move")).formFields(),
              (QList<QPair<QString, QString>> {{"nodeId", "3"}, {"fileIds", "81,83"}}));
    EXPECT_EQ(column(&dialog, 1), QStringList({"IRI_82.jpg", "IRI_84.jpg"}));

    // The row's delete button removes its file, without a question.
    QWidget *handle = table(&dialog)->cellWidget(0, 6);
    ASSERT_NE(handle, nullptr);
    auto *remove = handle->findChild<QPushButton *>();
    // The move has listed the folder anew, so row 0 is now file 82.
    QTest::mouseClick(remove, Qt::LeftButton, Qt::NoModifier, remove->rect().center());
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/file/delete")).formFields(),
              (QList<QPair<QString, QString>> {{"ids", "82"}}));
    EXPECT_EQ(column(&dialog, 1), QStringList({"IRI_84.jpg"}));
    // Delete with nothing checked sends nothing.
    clickOn(&dialog, "btnDeleteCloudFile");
    // Still the one request from the row button.
    EXPECT_EQ(peer().requests(QStringLiteral("/qz/file/delete")).size(), 1);
    clickHeader(&dialog, 0);
    clickOn(&dialog, "btnDeleteCloudFile");
    // The second delete request by now, so the last one is read. The header click has checked the
    // one remaining row.
    EXPECT_EQ(peer().requests(QStringLiteral("/qz/file/delete")).last().formFields(),
              (QList<QPair<QString, QString>> {{"ids", "84"}}));
    EXPECT_EQ(table(&dialog)->rowCount(), 0);

    // Deleting a checked folder reloads the tree and empties the table.
    openFolder(&dialog, QStringLiteral("Bay 3"));
    // Files 81 and 83, which proves that the peer carried out the move.
    EXPECT_EQ(table(&dialog)->rowCount(), 2);
    // Hall 1 gets checked while its child Bay 3 is the open folder, so the shown folder disappears
    // together with its parent.
    clickItem(tree(&dialog), treeItem(tree(&dialog), QStringLiteral("Hall 1")), true);
    clickOn(&dialog, "btnDeleteCloudFolder");
    // Just the checked folder is sent. Bay 3 is gone from the reloaded tree without being named in
    // the request.
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/node/delete")).formFields(),
              (QList<QPair<QString, QString>> {{"ids", "2"}}));
    EXPECT_EQ(treeItem(tree(&dialog), QStringLiteral("Hall 1")), nullptr);
    EXPECT_EQ(treeItem(tree(&dialog), QStringLiteral("Bay 3")), nullptr);
    EXPECT_NE(treeItem(tree(&dialog), QStringLiteral("Plant A")), nullptr);
    EXPECT_EQ(table(&dialog)->rowCount(), 0);
    EXPECT_TRUE(child<QLabel>(&dialog, "labelFolderName")->text().isEmpty());
}

TEST_F(CloudFilesTest, NewFolderNamesAreCheckedAndSentAsTyped)
{
    struct Case
    {
        QString typed;
        qint64 parent;
        bool sent;
        const char *error; // null: created and accepted
    };
    // Spaces alone count as an empty name and are stopped in the dialog, but spaces around a name
    // are kept. A name that exists is found out by the server, so that case sends a request and
    // still ends with an error.
    const Case cases[] = {
        {"   ", 0, false, "CLOUD_FILE_NAME_EMPTY"},
        {"", 1, false, "CLOUD_FILE_NAME_EMPTY"},
        {" Hall 9 ", 1, true, nullptr},
        {"Plant B", 0, true, "CLOUD_FILE_NAME_EXISTS"}, // refused by the server
        {"Plant C", 0, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The peer keeps its requests across the cases, so each case compares with the count
        // before it.
        const int before = peer().requests(QStringLiteral("/qz/node/add")).size();
        NewFileNodeNameDialog dialog(c.parent);
        dialog.show();
        EXPECT_EQ(child<QLabel>(&dialog, "lbTitleNewFolder")->text(),
                  text(c.parent == 0 ? "FILE_MANAGER_NEW_FOLDER" : "FILE_MANAGER_NEW_SUB_FOLDER"));
        QTest::keyClicks(child<QLineEdit>(&dialog, "lineEditFolderName"), c.typed);
        clickOn(&dialog, "btnConfirm");
        const QList<PeerRequest> adds = peer().requests(QStringLiteral("/qz/node/add"));
        ASSERT_EQ(adds.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(adds.last().formFields(),
                      (QList<QPair<QString, QString>> {
                          {"userId", "42"}, {"name", c.typed}, {"pid", QString::number(c.parent)}}));
        }
        // A refused name leaves the dialog open with the reason in its error label, so the user
        // can type another one.
        if (c.error) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(child<QLabel>(&dialog, "labelError")->text(), text(c.error));
        } else {
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        }
    }
    QList<CloudFileNode> nodes;
    // Asks the server for the tree, as the name dialogs themselves show no folders.
    ASSERT_EQ(QivraOss::instance()->getFolderTree(1000, nodes), 0);
    // Plant A, Plant B and Plant C: the refused second Plant B has added nothing.
    ASSERT_EQ(nodes.size(), 3);
    // The new folder has parent 1 and comes after Hall 1, with its spaces intact.
    EXPECT_EQ(nodes[0].children.last().name, QStringLiteral(" Hall 9 "));
    EXPECT_EQ(nodes[2].name, QStringLiteral("Plant C"));
}

TEST_F(CloudFilesTest, FolderPickerConfirmsOnlyAfterAClick)
{
    for (bool forSubfolder : {true, false}) {
        SCOPED_TRACE(forSubfolder);
        CloudParentFolderSelectedDialog dialog(forSubfolder);
        dialog.show();
        EXPECT_EQ(child<QLabel>(&dialog, "lbTitleSelectFolder")->text(),
                  text(forSubfolder ? "FILE_MANAGER_NEW_SUB_FOLDER" : "CLOUD_FILE_MOVE_TITLE"));
        auto *confirm = child<QPushButton>(&dialog, "btnConfirm");
        EXPECT_FALSE(confirm->isEnabled());
        QTreeWidget *t = child<QTreeWidget>(&dialog, "treeWidgetNode");
        // No check state at all, unlike the tree of the file manager, so the picker shows no check
        // boxes.
        EXPECT_EQ(t->topLevelItem(0)->data(0, Qt::CheckStateRole), QVariant());
        clickItem(t, treeItem(t, QStringLiteral("Bay 3")));
        ASSERT_TRUE(confirm->isEnabled());
        clickOn(&dialog, "btnConfirm");
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_EQ(dialog.selectedFolderId(), 3);
    }
    // A failed tree request leaves nothing to confirm.
    ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/node/list"), QStringLiteral("wrong_message")));
    // The fault is set before this line because the picker asks for the tree while it is being
    // built. It is never shown here.
    CloudParentFolderSelectedDialog dialog(false);
    EXPECT_EQ(child<QTreeWidget>(&dialog, "treeWidgetNode")->topLevelItemCount(), 0);
    EXPECT_FALSE(child<QPushButton>(&dialog, "btnConfirm")->isEnabled());
}

TEST_F(CloudFilesTest, NewSubfolderThroughBothDialogsShowsInTheTree)
{
    CloudFileManagerDialog dialog;
    dialog.show();
    // One click leads through both dialogs, so both answers are set up before it. Each answer
    // waits for its own dialog type: first the parent is picked, then the name is typed.
    ModalAnswer<CloudParentFolderSelectedDialog> pick([](CloudParentFolderSelectedDialog *d) {
        QTreeWidget *t = child<QTreeWidget>(d, "treeWidgetNode");
        clickItem(t, treeItem(t, QStringLiteral("Plant B")));
        clickOn(d, "btnConfirm");
    });
    ModalAnswer<NewFileNodeNameDialog> name([](NewFileNodeNameDialog *d) {
        QTest::keyClicks(child<QLineEdit>(d, "lineEditFolderName"), QStringLiteral("Cell 5"));
        clickOn(d, "btnConfirm");
    });
    clickOn(&dialog, "btnNewSubfolder");
    EXPECT_EQ(pick.seen, 1);
    EXPECT_EQ(name.seen, 1);
    // The tree of the open dialog has to show the new folder without being opened again.
    QTreeWidgetItem *cell = treeItem(tree(&dialog), QStringLiteral("Cell 5"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->parent()->text(0), QStringLiteral("Plant B"));
}

TEST_F(CloudFilesTest, DownloadNamesKeepOnlyTheLastPart)
{
    // Both kinds of slash split a name. An empty result means there is no usable name: nothing
    // after the last slash, a dot name, or a control character. A download counts such a file as
    // tried but writes nothing.
    const QPair<QString, QString> cases[] = {
        {"IRI_1.jpg", "IRI_1.jpg"}, {"../../etc/passwd", "passwd"}, {"a\\b\\c.jpg", "c.jpg"},
        {"dir/", ""}, {".", ""}, {"a/..", ""}, {QStringLiteral("x\ny.jpg"), ""}, {"热像_1.jpg", "热像_1.jpg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CloudDownloadNames::localName(c.first), c.second) << c.first.toStdString();
}

TEST_F(CloudFilesTest, CloudImportOfTheFolderPanelNeedsALogin)
{
    ASSERT_NO_FATAL_FAILURE(setFiles({{91, "IRI_91.jpg", 4, 100, 0, 100}}));
    // The table is emptied in the database and then loaded again, as the panel would otherwise
    // still show folders left by earlier tests. The same goes for the load after the new path is
    // added.
    QSqlQuery(DatabaseConnection::threadDatabase()).exec(QStringLiteral("DELETE FROM FolderPath"));
    ASSERT_TRUE(tablefolderpath::loadData());
    QTemporaryDir mine;
    ASSERT_TRUE(tablefolderpath::addFolderPath(mine.path()));
    ASSERT_TRUE(tablefolderpath::loadData());
    const QString downloads = CommonFunction::getAppDataPath() + QStringLiteral("/folder");
    QDir(downloads).removeRecursively();

    // The download through the dialog the panel opens: Plant B's one file.
    auto downloadOne = [](CloudFileManagerDialog *d) {
        QTreeWidget *t = child<QTreeWidget>(d, "treeWidgetCloudNode");
        clickItem(t, treeItem(t, QStringLiteral("Plant B")));
        QCheckBox *box = child<QTableWidget>(d, "tableWidgetCloudFile")->cellWidget(0, 0)->findChild<QCheckBox *>();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        // Takes the closing message of the download, so the click returns and the dialog can be
        // closed after it.
        NextWarning result;
        clickOn(d, "btnDownloadCloudFile");
        // The dialog is left through reject, and the panel is still expected to take over the
        // folder that was made, so this does not depend on the dialog's result.
        d->reject();
    };
    FolderManager panel;
    panel.show();
    auto *folders = child<QTreeWidget>(&panel, "FolderTreeWidget");
    // The one folder added above.
    ASSERT_EQ(folders->topLevelItemCount(), 1);

    // With a folder chosen in the panel the files land there.
    folders->setCurrentItem(folders->topLevelItem(0));
    {
        ModalAnswer<CloudFileManagerDialog> answer(downloadOne);
        panel.onCloudImport();
        EXPECT_EQ(answer.seen, 1);
    }
    EXPECT_EQ(readFile(mine.filePath(QStringLiteral("IRI_91.jpg"))), irBytes(91));
    // With a local folder given, the dialog must not make its own. The path was cleared at the
    // start, so anything there would come from this import.
    EXPECT_FALSE(QFileInfo::exists(downloads));

    // Without one the dialog's new folder becomes a root of the panel.
    folders->setCurrentItem(nullptr);
    {
        // The same steps again, now with no current folder in the panel. The dialog has to make a
        // folder itself.
        ModalAnswer<CloudFileManagerDialog> answer(downloadOne);
        panel.onCloudImport();
        EXPECT_EQ(answer.seen, 1);
    }
    const QStringList made = QDir(downloads).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Exactly one, as each opened dialog makes at most one folder and the first import made none.
    ASSERT_EQ(made.size(), 1);
    const QString added = downloads + QLatin1Char('/') + made.first();
    EXPECT_TRUE(panel.folderPaths().contains(added)) << panel.folderPaths().join('|').toStdString();
    EXPECT_EQ(readFile(added + QStringLiteral("/IRI_91.jpg")), irBytes(91));

    // Logged out: the login is asked for and no dialog opens.
    ASSERT_EQ(QivraOss::instance()->logout(), 0);
    // Created after the logout, so it counts just the signals of the import below.
    QSignalSpy login(QivraOss::instance(), &QivraOss::sigShowLoginDialog);
    // Expected to stay unused. If a dialog did open, this would close it and the test would fail
    // instead of hanging.
    ModalAnswer<CloudFileManagerDialog> none([](CloudFileManagerDialog *d) { d->reject(); });
    panel.onCloudImport();
    EXPECT_EQ(login.count(), 1);
    EXPECT_EQ(none.seen, 0);
    QDir(downloads).removeRecursively();
}

TEST_F(CloudFilesTest, TaskButtonOfTheFolderPanelOpensTheTaskDialogForTheAddress)
{
    FolderManager panel;
    panel.show();
    // The first of two modal dialogs that the button opens in turn. The edit is cleared before
    // typing because the key clicks would add to an address already in it.
    ModalAnswer<SelectConnectType> address([](SelectConnectType *d) {
        clickOn(d, "btnSCTTypeLAN");
        auto *edit = child<QLineEdit>(d, "editSCTTypeLAN");
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("127.0.0.1"));
        clickOn(d, "btnSCTConfirm");
    });
    // The address is copied out while the task dialog is open, and compared after it has closed.
    QString shown;
    ModalAnswer<LedgerDlg> tasks([&shown](LedgerDlg *d) {
        shown = child<QLineEdit>(d, "line_Ip")->text();
        clickOn(d, "btn_Cancel");
    });
    panel.onTaskButtonClicked();
    EXPECT_EQ(address.seen, 1);
    EXPECT_EQ(tasks.seen, 1);
    EXPECT_EQ(shown, QStringLiteral("127.0.0.1"));
}

TEST_F(CloudFilesTest, ScreenshotOfAListedFolder)
{
    QList<CloudFile> files;
    // Twelve files fit on one page of 20. Files with an index divisible by 3 have no VL part and
    // the models alternate, so the picture shows both kinds, both models and sizes from 1.50M to
    // 18M.
    for (int i = 0; i < 12; ++i)
        files.append({2000 + i, QStringLiteral("IRI_2024010%1_%2.jpg").arg(i % 9 + 1).arg(i), 2, 1024 * (i + 1),
                      i % 3 ? 512 : 0, 1536 * (i + 1), i % 2 ? "QN-YR507" : "DS-2TD"});
    ASSERT_NO_FATAL_FAILURE(setFiles(files));
    CloudFileManagerDialog dialog;
    dialog.show();
    openFolder(&dialog, QStringLiteral("Hall 1"));
    clickRowBox(&dialog, 1);
    clickRowBox(&dialog, 4);
    tree(&dialog)->expandAll();
    drainEvents(); // layouts settle before the picture
    // Saving a picture does not create missing folders, so the folder is made first. The path
    // comes from a macro holding a string literal, which is why the file name can be joined to it
    // below.
    QDir().mkpath(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR));
    const QString path = QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR "/cloud_file_manager.png");
    // The test checks that the picture could be written. It does not compare it with another one.
    ASSERT_TRUE(dialog.grab().save(path));
}

} // namespace
