// A process that leaves with images open ends cleanly: the registry is torn down before
// static destruction, and a registry torn down late does no harm either.

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"
#include "testdata/radiometricjpeg.h"
#include "testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Writes two pictures of each kind into folder; false when a writer fails.
bool writePictures(const QDir &folder)
{
    bool ok = true;
    for (const char *suffix : {"a", "b"}) {
        const QString s = QString::fromLatin1(suffix);
        ok &= RadiometricJpeg::write(
                  QFile::encodeName(folder.filePath("radiometric_" + s + ".jpg")).toStdString(),
                  RadiometricJpeg::Spec())
                  .empty();
        ok &= FloatBlockFile::writeFile(folder.filePath("floatblock_" + s + ".jpg"),
                                        ImageKindScene::pictureJpeg(32, 24),
                                        ImageKindScene::floatBlock(32, 24));
        ok &= QivraRecordFile::writeFile(folder.filePath("record_" + s + ".jpg"),
                                         ImageKindScene::pictureJpeg(32, 24),
                                         ImageKindScene::qivraCurveRecord(32, 24, QStringLiteral("FV-384")));
        ok &= ImageKindScene::writeExifFloatBlock(folder.filePath("exif_" + s + ".jpg"),
                                                  RadiometricJpeg::Spec())
                  .empty();
    }
    return ok;
}

// Child: opens every picture of the folder through the registry, saves a copy of the first
// radiometric one, opens that copy too, and returns from main with all of them open. With
// "--early" the registry is torn down first, as the program does.
int openAndLeave(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 3;
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!writePictures(folder))
        return 4;
    int opened = 0;
    for (const QString &name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        InfraredImage *image = ImageManagement::instance()->openImage(folder.filePath(name));
        opened += image && image->openPicture() ? 1 : 0;
    }
    InfraredImage *first = ImageManagement::instance()->openImage(folder.filePath("radiometric_a.jpg"));
    const QString copy = folder.filePath(QStringLiteral("copy.jpg"));
    if (!first->savePictureAs(copy))
        return 5;
    InfraredImage *reopened = ImageManagement::instance()->openImage(copy);
    if (!reopened || !reopened->openPicture())
        return 6;
    std::printf("opened %d\n", opened + 1);
    if (argc > 3 && QByteArray(argv[3]) == "--early")
        ImageManagement::shutdown();
    return 0;
}

const bool s_exitMode = fervistatest::addChildMode("open-and-leave", &openAndLeave);

} // namespace

TEST(RegistryExit, LeavingWithImagesOpenEndsCleanly)
{
    for (const char *how : {"", "--early"}) {
        SCOPED_TRACE(*how ? how : "torn down at exit");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess child;
        QStringList arguments {QStringLiteral("--open-and-leave"), dir.path()};
        if (*how)
            arguments << QString::fromLatin1(how);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << errors.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("opened 9"))) << out.toStdString();
        for (const char *word :
             {"double free", "corruption", "AddressSanitizer", "LeakSanitizer", "runtime error"})
            EXPECT_FALSE(errors.contains(QLatin1String(word))) << errors.toStdString();
    }
}
