/*
 * Makes album pictures with known defect levels, finds and clicks the tiles that show them, and
 * answers the modal windows a view opens. A modal window holds up the code that opened it but
 * still runs an event loop, so the answers come from a timer polling inside that loop. A test
 * therefore sets the address, file name and callback before it triggers the window.
 */
#include "detailtestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/TaskAccount/taskimagewidget.h"
#include "testdata/imagekindscene.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace album {

QString folder(const QString &nodePath, const QString &folderName)
{
    return CommonFunction::getAppDataPath() + QStringLiteral("/AlbumSourceImage/task/") + nodePath
           + QLatin1Char('/') + folderName;
}

bool writePicture(const QString &path, int level, int width, int height)
{
    FloatBlock block = ImageKindScene::floatBlock(width, height);
    QJsonObject document = QJsonDocument::fromJson(block.json).object();
    // Replaces a whole otherInfos object if the scene's JSON has one; the other keys stay as they
    // were.
    document.insert(QStringLiteral("otherInfos"), QJsonObject{{"defects", level}, {"diagnose_type", 1}});
    block.json = QJsonDocument(document).toJson(QJsonDocument::Compact);
    // The folder must exist before the file is written; if it cannot be made, no write is tried.
    return QDir().mkpath(QFileInfo(path).path())
           && FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(width, height), block);
}

QStringList writePictures(const QString &nodePath, const QString &folderName, int count, const QString &prefix,
                          const QList<int> &levels)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Prefix "a" and i = 3 give IRI_a_03.jpg. Two digits keep name order equal to writing
        // order for up to 100 pictures.
        const QString path = folder(nodePath, folderName)
                             + QStringLiteral("/IRI_%1_%2.jpg").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
        // Levels wrap round: with three of them, picture 3 takes the first again. The list must
        // not be empty, because its size is the divisor. On failure the pictures already written
        // stay on disk.
        if (!writePicture(path, levels.at(i % levels.size())))
            return {};
        paths.append(path);
    }
    return paths;
}

bool writePlainJpeg(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    const QByteArray bytes = ImageKindScene::pictureJpeg(160, 120);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace album

QList<TaskImageWidget *> tilesOf(QWidget *area)
{
    return area->findChildren<TaskImageWidget *>();
}

QStringList tileNames(QWidget *area)
{
    QStringList names;
    for (TaskImageWidget *tile : tilesOf(area))
        names.append(QFileInfo(tile->getImagePath()).fileName());
    return names;
}

void selectTile(TaskImageWidget *tile)
{
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
}

ModalAnswers::ModalAnswers()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::tick);
    m_timer.start();
}

ModalAnswers::~ModalAnswers() = default;

void ModalAnswers::tick()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Guards the time between queueing the confirm click and the dialog's end, so that the address
    // is not typed twice.
    if (modal && modal == m_handled)
        return; // its answer is on the way
    m_handled = nullptr;
    if (!modal) {
        // Lets a test act while a request is running, when no modal window is up.
        if (duringRequest)
            duringRequest();
        return;
    }
    if (auto *box = qobject_cast<CustomWarningBox *>(modal)) {
        // The text is noted before the click, as the click may close the box.
        messages.append(child<QLabel>(box, "labelCWBText")->text());
        QTest::mouseClick(child<QPushButton>(box, "btnCWBConfirm"), Qt::LeftButton);
    } else if (auto *connect = qobject_cast<SelectConnectType *>(modal)) {
        if (cameraAddress.isEmpty()) {
            QTest::mouseClick(child<QPushButton>(connect, "btnSCTClose"), Qt::LeftButton);
            return;
        }
        QTest::mouseClick(child<QRadioButton>(connect, "btnSCTTypeLAN"), Qt::LeftButton);
        auto *edit = child<QLineEdit>(connect, "editSCTTypeLAN");
        edit->clear();
        QTest::keyClicks(edit, cameraAddress);
        // Confirming runs the push: from a timer of its own, so this one stays free.
        auto *confirm = child<QPushButton>(connect, "btnSCTConfirm");
        // While a timer's handler is running, the timer does not fire again. Clicking right here
        // would keep tick() on the stack for the whole push, and windows opened by it would go
        // unanswered.
        m_handled = connect;
        QTimer::singleShot(0, confirm, [confirm]() { QTest::mouseClick(confirm, Qt::LeftButton); });
    } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        if (saveFileName.isEmpty()) {
            files->reject();
            return;
        }
        files->selectFile(saveFileName);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog *>(files)->accept();
    }
}
