// Saving images back into the kind of their file: the float-block picture,
// the protobuf-record picture and the radiometric JPEG of QFileAnalysis.

#include "imagetestsupport.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/floatblockjson.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "Database/databaseconnection.h"
#include "Database/tablecommonsetting.h"
#include "testdata/imagekindscene.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>

using QivraProto::QivraIrImageData;

namespace {

// The settings database in the test's own data folder.
class SettingsEnvironment : public ::testing::Environment
{
public:
    // Runs once before the first test of the program. Googletest takes ownership of the
    // environment registered below, so it must not be deleted. When the database does not open,
    // only the settings cache is prepared and the tests run without the tables.
    void SetUp() override
    {
        if (DatabaseConnection::open())
            DatabaseConnection::initTables();
        else
            TableCommonSetting::initCache();
    }
    // Runs once after the last test, when no SettingGuard is alive any more, so a guard can still
    // write its old value back before the connections close.
    void TearDown() override { DatabaseConnection::closeAll(); }
};
::testing::Environment *const s_settings = ::testing::AddGlobalTestEnvironment(new SettingsEnvironment);

// Sets a common setting for the lifetime of the guard.
class SettingGuard
{
public:
    // Guards on the same key may be nested: destructors run in reverse order, so each one restores
    // what it found and the outermost brings back the first value.
    SettingGuard(const char *key, const QVariant &value) : m_key(QLatin1String(key))
    {
        // The old value must be read before the new one is written; in the other order the
        // destructor would put the guard's own value back.
        m_old = TableCommonSetting().getSettingValue(m_key);
        TableCommonSetting().setSettingValue(m_key, value);
    }
    // Restores the setting even when a failed ASSERT_ leaves the test early, because the return
    // still unwinds the scope. Without this a changed setting would reach the tests that run
    // later.
    ~SettingGuard() { TableCommonSetting().setSettingValue(m_key, m_old); }

private:
    // Kept for the destructor, which has to write to the same key the constructor read.
    QString m_key;
    QVariant m_old;
};

// A file that cannot be opened gives an empty array, just as an empty file does. Tests that
// compare a file before and after a save read it once up front and once at the end.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates an existing file, so a shorter content leaves no old bytes behind it. A short write
// counts as failure. The QFile closes when it goes out of scope, which flushes the bytes before
// the caller reads the file again.
bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Every name in a folder, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are included so that a temporary file left by a save shows up in
    // the exact lists the tests compare with. The order is by name with upper case first, which is
    // why "IRI_0001.jpg" stands before "copy.jpg" in those lists.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Reads four bytes from any position, aligned or not, on a host of either byte order: 2C 01 00 00
// gives 300. The caller must make sure that at is not negative and that at + 4 does not pass the
// end, as nothing is checked here.
qint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(bytes.constData()) + at);
}

// One flat colour survives JPEG coding almost unchanged, so a test can tell from a single pixel
// which picture a save has stored. The format has no alpha channel.
QImage solid(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Integer division picks the pixel: a 40 x 30 picture gives (20, 15). The image must not be null,
// since a null image has no pixel to read.
QColor centreOf(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Compares each channel on its own, because JPEG is lossy and exact colours do not come back. With
// the default of 24, (220, 200, 0) and (200, 180, 20) are near, while a gap of 25 in a single
// channel is enough to fail.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Mean absolute difference of the colour channels of two pictures in a rectangle.
double difference(const QImage &a, const QImage &b, const QRect &area)
{
    // The area must lie inside both pictures, as pixels are read from each at the same position.
    double sum = 0.0;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. QRect(20, 16, 44, 32) covers columns 20 to 63 and rows 16 to 47.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            // Counting channels instead of pixels keeps the result on the 0 to 255 scale of one
            // channel: a single pixel that differs by 30, 0 and 60 gives 90 / 3 = 30.
            count += 3;
        }
    // An empty rectangle leaves count at 0 and gives 0.0 instead of a division by zero.
    return count > 0 ? sum / count : 0.0;
}

// Builds a measuring object whose emissivity, distance, humidity, reflected temperature and three
// alarm limits all differ, so two fields swapped on the way to the file would be noticed. The
// first four also differ from what applyChanges sets on the image, which shows when a save writes
// the image's parameters in place of the object's.
Analyser_T object(const QString &name, int type, const QList<QPoint> &points)
{
    Analyser_T a;
    a.name = name;
    a.analyser_type = type;
    a.show_type = 2;
    a.emiss = 91;
    a.emiss_type = 1;
    a.distance = 30;
    a.humidity = 45;
    a.reflect_temp = 210;
    a.mark_type = 2;
    a.alarm_type = 3;
    a.alarm_maxt = 600;
    a.alarm_avg = 400;
    a.alarm_min = 100;
    a.point = points;
    return a;
}

// Thirty two-byte characters: cut to 59 bytes they keep 29.
const QString kLongName = QString(30, QChar(0x00FC));
// The two escapes are the UTF-8 bytes of U+00FC. A note that is encoded one way and decoded
// another on its way through the file no longer compares equal.
const QString kNote = QString::fromUtf8("Schaltschrank \xC3\xBC Feld 3");

// One object of each shape, with two, three and one points. QMap sorts by key, so values() gives
// R1, L1 and the long name in that order, and the tests rely on it when they compare by index. The
// largest point is (6, 5), which still lies inside the 8 x 6 frames used with these objects.
QMap<qint64, Analyser_T> threeObjects()
{
    QMap<qint64, Analyser_T> map;
    map.insert(101, object(QStringLiteral("R1"), AnalyserRect, {QPoint(1, 1), QPoint(5, 4)}));
    map.insert(205, object(QStringLiteral("L1"), AnalyserPolyline, {QPoint(0, 0), QPoint(3, 2), QPoint(6, 5)}));
    map.insert(300, object(kLongName, AnalyserPoint, {QPoint(4, 3)}));
    return map;
}

// Shared by applyChanges and by tests that need an isotherm set. The checks elsewhere repeat these
// numbers as literals, so a change here has to be made there as well.
IMAGE_ISO_PARAM changedIsotherm()
{
    IMAGE_ISO_PARAM iso;
    iso.iso_type = 4;
    // 30.3 is not exact in binary: truncating its tenths would save 30.2.
    iso.iso_hightemperature = 30.3f;
    // A negative limit, to see the sign survive the conversion to tenths, where it becomes -15.
    iso.iso_lowtemperature = -1.5f;
    // Six different channel values in the two colours, so a swapped channel or a swapped colour
    // cannot pass. In the float-block JSON this one is packed as 0xFFC8140A: C8 is 200, 14 is 20
    // and 0A is 10.
    iso.iso_color = {200, 20, 10};
    iso.iso_othercolor = {5, 6, 250};
    return iso;
}

// The changes a user makes before saving, the same for every kind.
void applyChanges(InfraredImage &image)
{
    // Starts from the image's current parameters, so fields not named here keep their values. The
    // numbers are scaled integers: emissivity 88 stands for 0.88, distance 55 for 5.5 on models
    // that store tenths, and reflected temperature 215 for 21.5.
    IMAGE_MEASURE_PARAM m = image.getMeasureParam();
    m.emiss = 88;
    m.emiss_type = 2;
    m.distance = 55;
    m.humidity = 40;
    m.reflect_temp = 215;
    m.ambient_temp = 180;
    image.setMeasureParam(m);
    // An ASSERT_ that fails here returns from this helper only; the calling test goes on and
    // reports its later mismatches too.
    ASSERT_TRUE(image.setPaletteIndex(4));
    ASSERT_TRUE(image.setIsothermParam(changedIsotherm()));
    ASSERT_TRUE(image.setTextNote(kNote));
    // Switches the mark to whichever state the image does not have, so the save has a real change
    // to write. The resulting level therefore depends on the image, and callers read it back
    // instead of assuming a number.
    image.setImportantLevel(image.getDisplayParam().important_level == 0);
    ASSERT_TRUE(image.setAnalysers(threeObjects()));
}

// The expected name is passed apart from the object because the radiometric JPEG stores a
// shortened one. The checks are EXPECT_, so one run lists each field that differs. emiss_type is
// set by object() but not compared here.
void expectSameObject(const Analyser_T &read, const Analyser_T &written, const QString &name)
{
    EXPECT_EQ(read.name, name);
    EXPECT_EQ(read.analyser_type, written.analyser_type);
    EXPECT_EQ(read.show_type, written.show_type);
    EXPECT_EQ(read.emiss, written.emiss);
    EXPECT_EQ(read.distance, written.distance);
    EXPECT_EQ(read.humidity, written.humidity);
    EXPECT_EQ(read.reflect_temp, written.reflect_temp);
    EXPECT_EQ(read.mark_type, written.mark_type);
    EXPECT_EQ(read.alarm_type, written.alarm_type);
    EXPECT_EQ(read.alarm_maxt, written.alarm_maxt);
    EXPECT_EQ(read.alarm_avg, written.alarm_avg);
    EXPECT_EQ(read.alarm_min, written.alarm_min);
    EXPECT_EQ(read.point, written.point);
}

// Calls that walk the image's buffers by its width and height; run after a
// save changed the size, they must stay within the buffers (the sanitizer
// reports any read beyond them). The save goes to a folder that does not exist.
void exerciseBuffers(InfraredImage &image, const QString &missingFolder)
{
    // The return values in this function are ignored on purpose: a call may refuse, but it must
    // not read beyond the buffers.
    image.refreshStatistics();
    (void)image.getImageWithCursors(QImage());
    (void)image.getInfraredImage();
    // The last valid index, 11 for a 4 x 3 image. A temperature buffer that does not match the
    // image's size shows up at this end.
    const int n = image.getWidth() * image.getHeight();
    (void)image.getPixelTemperature(n - 1);
    image.setPaletteIndex(2);
    image.setIsothermParam(changedIsotherm());
    image.setMeasureParam(image.getMeasureParam());
    QMap<qint64, Analyser_T> map;
    // The corner is inclusive, (3, 2) for a 4 x 3 image, so measuring the rectangle touches each
    // pixel up to the last one.
    const QPoint corner(image.getWidth() - 1, image.getHeight() - 1);
    map.insert(1, object(QStringLiteral("R"), AnalyserRect, {QPoint(0, 0), corner}));
    image.setAnalysers(map);
    // Measuring must come before the rotation below, which swaps width and height and with them
    // the meaning of corner.
    RegionTempStats stats{};
    (void)image.measureAnalyser(1, &stats);
    (void)image.rotatePicture(4);
    (void)image.savePictureAs(missingFolder + QStringLiteral("/x.jpg"));
}

// --- Float-block files ---

QJsonObject documentOf(const FloatBlock &block)
{
    // JSON that does not parse gives an empty object, and each value looked up in it is then a
    // default. Positive checks on the contents fail in that case without a crash.
    return QJsonDocument::fromJson(block.json).object();
}

// What makeFloatBlockImage wrote to disk, kept so that a test can compare a later save with the
// original camera fields and temperatures.
struct FloatBlockSource
{
    FloatBlock block;
    // The same values as block.temperatures, as a std::vector that compares directly with the
    // vectors the tests build.
    std::vector<float> temperatures;
};

// A float-block file at path and an image holding its frame (kind 1, fully
// loaded, no secondary parameters) whose stored path is that file.
FloatBlockSource makeFloatBlockImage(InfraredImage &image, const QString &path, int width, int height,
                                     const QString &model = QStringLiteral("FV-640"))
{
    // The image is filled through the test access and not by openPicture, so these save tests do
    // not depend on the loader. The round-trip tests at the end cover both together.
    FloatBlockSource source;
    source.block = ImageKindScene::floatBlock(width, height);
    // Must be set before the file is written. The same text goes into the image below, so file and
    // image agree on the model, which decides the scale of the stored distance.
    source.block.deviceName = model.toUtf8();
    // EXPECT_ and not ASSERT_, because googletest's ASSERT_ macros need a function that returns
    // void.
    EXPECT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(width, height), source.block));
    source.temperatures.assign(source.block.temperatures.begin(), source.block.temperatures.end());
    InfraredImageTestAccess::loadTemperatureFrame(image, width, height, source.temperatures, model);
    // A save reads the old file from this path to take over the camera's fields, also when it
    // writes to another path. savePicture writes back to it too.
    EXPECT_TRUE(image.setFilePath(path));
    return source;
}

// The written file: block, its JSON and the picture part.
struct WrittenFloatBlock
{
    FloatBlock block;
    // Length of the picture part, which is also the offset at which the block starts. It stays -1
    // until parse has set it.
    qint32 jpegSize = -1;
    QJsonObject json;
    QImage picture;
};

// Reads a saved file back through the block parser alone, without an InfraredImage, so a test sees
// what is in the file and not what the loader makes of it.
WrittenFloatBlock readFloatBlock(const QString &path)
{
    WrittenFloatBlock out;
    const QByteArray content = readAll(path);
    EXPECT_TRUE(out.block.parse(content, &out.jpegSize));
    // The file ends with a 20-byte trailer: a four-byte little-endian offset, then this 16-byte
    // tag.
    EXPECT_EQ(content.right(16), ImageFileKinds::floatBlockTag());
    out.json = documentOf(out.block);
    // The JPEG comes first in the file, so its own bytes are cut out before decoding; the block
    // and trailer behind it are not image data.
    out.picture = QImage::fromData(content.left(out.jpegSize));
    return out;
}

// --- Protobuf-record files ---

QByteArray qivraTrailer(qint32 offset)
{
    // Builds the 21 bytes that end such a file: the offset of the message in four little-endian
    // bytes, one byte 0x01 and the 16-byte tag. An offset of 300 gives 2C 01 00 00 01 and then the
    // tag. Used both to make source files and to check the end of written ones.
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(offset, reinterpret_cast<uchar *>(out.data()));
    out.append(char(0x01));
    out.append(ImageFileKinds::qivraTag());
    return out;
}

// Unpacks the raw frame from the record's byte buffer into a std::vector, so frames can be
// compared value by value with those the tests build. A record without a usable frame is reported
// as a failure here.
std::vector<int16_t> frameOf(const QivraIrImageData &record)
{
    QVector<qint16> frame;
    EXPECT_TRUE(QivraRecordFile::frameFromRecord(record, frame));
    return std::vector<int16_t>(frame.begin(), frame.end());
}

// A protobuf-record file (with an unknown field in its message) and an image
// holding its frame (kind 0, model "TEST-0") whose stored path is that file.
QivraIrImageData makeRecordImage(InfraredImage &image, const QString &path, int width, int height,
                                 const QString &deviceName)
{
    // deviceName goes into the file only, while the image is loaded as "TEST-0". Tests can thus
    // tell whether a value follows the model named in the file or the one held by the image.
    const QivraIrImageData record = ImageKindScene::qivraRecord(width, height, deviceName);
    const QByteArray jpeg = ImageKindScene::pictureJpeg(width, height);
    // The extra field is added to the serialized bytes because the generated class has no setter
    // for a field it does not know. A save that rebuilt the record from known fields alone would
    // lose it.
    const QByteArray message =
        ImageKindScene::withUnknownField(QByteArray::fromStdString(record.SerializeAsString()));
    // The message starts right behind the picture, so the picture's length is its offset.
    EXPECT_TRUE(writeAll(path, jpeg + message + qivraTrailer(jpeg.size())));
    InfraredImageTestAccess::loadCurveFrame(image, width, height, frameOf(record));
    // Takes nothing but the image, so the frame has to be loaded before it is coloured.
    InfraredImageTestAccess::colourFrame(image);
    EXPECT_TRUE(image.setFilePath(path));
    return record;
}

// A written record file taken apart. Tests check the typed fields through record and the picture
// part and trailer through content.
struct WrittenRecord
{
    QivraIrImageData record;
    // Offset of the message, equal to the length of the picture part; -1 until parseContent sets
    // it.
    int jpegSize = -1;
    QByteArray content;
};

// Goes through the record parser directly, without opening an InfraredImage, so the loader's own
// conversions cannot hide what was written.
WrittenRecord readRecord(const QString &path)
{
    WrittenRecord out;
    out.content = readAll(path);
    EXPECT_TRUE(QivraRecordFile::parseContent(out.content, out.record, &out.jpegSize));
    return out;
}

// Computes the expected result of rotatePicture(4) independently of the image class. width and
// height are those of the frame before the turn; the result has rows of the old height.
std::vector<int16_t> rotatedQuarter(const std::vector<int16_t> &frame, int width, int height)
{
    // A quarter turn clockwise: new (x, y) = (height - 1 - y, x).
    std::vector<int16_t> out(frame.size());
    // Pixel (3, 1) of an 8 x 6 frame has index 1 * 8 + 3 = 11. It moves to (6 - 1 - 1, 3) = (4, 3)
    // in rows of 6, which is index 3 * 6 + 4 = 22.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[size_t(x) * size_t(height) + size_t(height - 1 - y)] = frame[size_t(y) * size_t(width) + size_t(x)];
    return out;
}

// --- Radiometric JPEG files ---

imagetest::RadiometricSpec radiometricScene()
{
    // Size, model and capture time stay at the spec's defaults; the frame is 64 x 48, as the tests
    // below expect. Position, voice note and one object are added so that there is something a
    // save has to keep, remove or turn.
    imagetest::RadiometricSpec spec;
    spec.gps = true;
    spec.audio = QByteArray("voice-note-bytes");
    imagetest::ObjectRecord r;
    r.points = {{2, 2}, {12, 10}};
    spec.objects.push_back(r);
    return spec;
}

// Appends a float-block tail (block, offset, tag) as the Exif-variant files carry it.
QByteArray appendFloatBlockTail(const QString &path)
{
    // Has to run before the image opens the file, so that the loader sees the tail and keeps it.
    QByteArray content = readAll(path);
    // The block is 64 bytes of filler, as the tests using it compare bytes and do not parse it.
    // With the offset and the tag the whole tail is 64 + 4 + 16 = 84 bytes long.
    QByteArray tail(64, 'B');
    QByteArray trailer(4, '\0');
    // The offset is the length of the file before the tail is added. A save that changes the
    // length of the front part has to rewrite it, so callers compare the returned tail without
    // these four bytes.
    qToLittleEndian<qint32>(content.size(), reinterpret_cast<uchar *>(trailer.data()));
    tail += trailer + ImageFileKinds::floatBlockTag();
    EXPECT_TRUE(writeAll(path, content + tail));
    return tail;
}

// getY16Data copies through a bare pointer with no length, so the vector must have its full size
// before the call.
std::vector<int16_t> y16Of(const InfraredImage &image)
{
    std::vector<int16_t> out(InfraredImageTestAccess::y16Count(image));
    EXPECT_TRUE(image.getY16Data(out.data()));
    return out;
}

// Sized from the image's own buffer for the same reason as in y16Of. These are the temperatures
// the image holds now, which after a change of parameters can differ from those in its file.
std::vector<float> temperaturesOf(const InfraredImage &image)
{
    std::vector<float> out(InfraredImageTestAccess::temperatureCount(image));
    EXPECT_TRUE(image.getTemperatureData(out.data()));
    return out;
}

} // namespace

// ===================== Shared rules =====================

using SaveRules = ImageTest;

// The path is set but openPicture is not called. Each of the four save calls must then refuse, and
// neither change the source nor create a file.
TEST_F(SaveRules, NothingIsWrittenUnlessFullyLoaded)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    const QByteArray before = readAll(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    // The buffers match the 4 x 4 size given below, so the refusal can come only from the missing
    // load and not from bad arguments.
    const std::vector<int16_t> y16(16, 100);
    const std::vector<float> temps(16, 20.0f);
    EXPECT_FALSE(image.savePicture());
    EXPECT_FALSE(image.savePictureAs(pathOf("as.jpg")));
    EXPECT_FALSE(image.saveProcessedPicture(pathOf("p.jpg"), 4, 4, y16.data(), temps.data(), solid(4, 4, Qt::red)));
    EXPECT_FALSE(image.saveWithImage(solid(4, 4, Qt::red), pathOf("w.jpg")));
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList{QStringLiteral("IRI_0001.jpg")});
}

// Tries each missing or empty input on an image of each kind. A refusal must come before anything
// is written and before the image takes over the new size.
TEST_F(SaveRules, ProcessedSaveNeedsItsReplacementData)
{
    // Twelve values for the 4 x 3 size, so each case is wrong in exactly one respect.
    const std::vector<int16_t> y16(12, 100);
    const std::vector<float> temps(12, 20.0f);
    const QImage picture = solid(4, 3, Qt::red);
    // The three flags say whether the raw frame, the temperatures and the picture are passed;
    // false means a null pointer or a null image.
    struct Case
    {
        const char *what;
        bool y16;
        bool temps;
        int width;
        int height;
        bool picture;
    };
    const Case cases[] = {
        {"no raw frame", false, true, 4, 3, true}, {"no temperatures", true, false, 4, 3, true},
        {"width 0", true, true, 0, 3, true},       {"height 0", true, true, 4, 0, true},
        {"no picture", true, true, 4, 3, false},
    };

    // One image of each kind: float block (1), protobuf record (0) and radiometric JPEG (2). Each
    // needs a different minimum of data for a processed save.
    InfraredImage floatBlock;
    makeFloatBlockImage(floatBlock, pathOf("fb.jpg"), 8, 6);
    InfraredImage record;
    makeRecordImage(record, pathOf("rec.jpg"), 8, 6, QStringLiteral("FV-384"));
    InfraredImage radiometric;
    ASSERT_TRUE(imagetest::writeRadiometric(pathOf("IRI_2.jpg"), radiometricScene()));
    ASSERT_TRUE(radiometric.setFilePath(pathOf("IRI_2.jpg")));
    ASSERT_TRUE(radiometric.openPicture());
    // Taken after the three sources exist, so any later difference comes from the refused saves.
    const QStringList before = entriesOf(m_dir.path());

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const short *frame = c.y16 ? y16.data() : nullptr;
        const float *matrix = c.temps ? temps.data() : nullptr;
        const QImage p = c.picture ? picture : QImage();
        // The conditions that hold for all kinds: a size of at least 1 x 1 and a picture.
        const bool sized = c.width >= 1 && c.height >= 1 && c.picture;
        // Kind 1 needs temperatures, kinds 0 and 2 a raw frame.
        if (!sized || !c.temps) {
            EXPECT_FALSE(floatBlock.saveProcessedPicture(pathOf("out.jpg"), c.width, c.height, frame, matrix, p));
        }
        // A missing matrix is not tried on these two kinds, nor a missing raw frame on the float
        // block: such a save is allowed and would create out.jpg, which the list compared below
        // does not expect.
        if (!sized || !c.y16) {
            EXPECT_FALSE(record.saveProcessedPicture(pathOf("out.jpg"), c.width, c.height, frame, matrix, p));
            EXPECT_FALSE(radiometric.saveProcessedPicture(pathOf("out.jpg"), c.width, c.height, frame, matrix, p));
        }
    }
    EXPECT_EQ(entriesOf(m_dir.path()), before);
    // A refused save must leave the old size in place. Had one taken over the arguments, the width
    // would now be 4 or 0.
    EXPECT_EQ(floatBlock.getWidth(), 8);
    EXPECT_EQ(record.getWidth(), 8);
    EXPECT_EQ(radiometric.getWidth(), 64);
}

// Saves the same image with and without the bar and compares each file with the plain coloured
// frame, once where the bar stands and once well away from it.
TEST_F(SaveRules, PaletteBarFollowsTheSetting)
{
    // A 160 x 120 frame, so the bar (20 pixels at the right edge) is clear of the labels.
    imagetest::RadiometricSpec spec;
    spec.width = 160;
    spec.height = 120;
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, spec));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    image.createPaletteImages();
    // The reference, taken in memory before any save, so it contains neither a bar nor JPEG loss.
    const QImage plain = image.getImageWithCursors(QImage());
    ASSERT_FALSE(plain.isNull());
    // Columns 140 to 159. The bar runs over the middle 60 percent of the height, rows 24 to 95;
    // leaving out two rows at each end gives rows 26 to 93, so blurred JPEG edges do not count.
    const QRect bar(160 - 20, int(0.2 * 120) + 2, 20, int(0.6 * 120) - 4);
    // Columns 0 to 99, which leaves a gap of 40 columns to the bar.
    const QRect rest(0, 0, 100, 120);

    {
        // The value 1 turns the bar off and 0 turns it on. The extra scope restores the setting
        // before the next guard reads it.
        SettingGuard noBar("palette_save", 1);
        ASSERT_TRUE(image.savePictureAs(pathOf("without.jpg")));
    }
    {
        SettingGuard withBar("palette_save", 0);
        ASSERT_TRUE(image.savePictureAs(pathOf("with.jpg")));
    }
    // Read back as ordinary JPEG files, since only the picture part matters here.
    const QImage without(pathOf("without.jpg"));
    const QImage with(pathOf("with.jpg"));
    ASSERT_EQ(without.size(), QSize(160, 120));
    ASSERT_EQ(with.size(), QSize(160, 120));
    // Without the bar the picture part is the coloured frame with its cursors.
    EXPECT_LT(difference(without, plain, bar), 8.0);
    // A mean below 8 per channel allows for JPEG loss, while a drawn bar must exceed 20 in its own
    // area. The gap between the limits keeps the two cases apart.
    EXPECT_LT(difference(without, plain, rest), 8.0);
    EXPECT_GT(difference(with, plain, bar), 20.0);
    EXPECT_LT(difference(with, plain, rest), 8.0);

    // The isotherm band is drawn over the bar only with the bar.
    IMAGE_ISO_PARAM iso;
    iso.iso_type = 1;
    // With the limit at the lowest temperature of the frame, the band is expected to reach the
    // middle of the bar, where the pixel is checked below.
    iso.iso_hightemperature = image.getTemperatureStatistics().min_temp;
    iso.iso_color = {0, 255, 0};
    ASSERT_TRUE(image.setIsothermParam(iso));
    {
        SettingGuard withBar("palette_save", 0);
        ASSERT_TRUE(image.savePictureAs(pathOf("iso.jpg")));
    }
    const QImage banded(pathOf("iso.jpg"));
    // The middle of the bar: column 150 of 140 to 159, row 60 of 24 to 95. The tolerance is wider
    // than the default because a strong green next to other colours suffers more from JPEG coding.
    EXPECT_TRUE(near(banded.pixelColor(150, 60), QColor(0, 255, 0), 40));
}

// Uses three clearly different pictures: the file's own, a green overlay and a blue replacement.
// The centre pixel of the written picture part then tells which one was used.
TEST_F(SaveRules, RenderedPictureBecomesThePicturePart)
{
    InfraredImage image;
    makeFloatBlockImage(image, pathOf("fb.jpg"), 40, 30);
    // On a picture this small a palette bar could reach the centre pixel that is checked. The
    // guard covers both saves.
    SettingGuard noBar("palette_save", 1);
    ASSERT_TRUE(image.setOverlayImage(solid(40, 30, QColor(0, 200, 0))));
    ASSERT_TRUE(image.savePictureAs(pathOf("rendered.jpg")));
    EXPECT_TRUE(near(centreOf(readFloatBlock(pathOf("rendered.jpg")).picture), QColor(0, 200, 0)));

    // A processed save takes its replacement picture, never the rendered one.
    const std::vector<float> temps(24 * 18, 30.0f);
    // The overlay from above is still set here, so a blue centre proves that the replacement has
    // precedence. A null raw frame is accepted because this kind needs temperatures only.
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("processed.jpg"), 24, 18, nullptr, temps.data(),
                                           solid(24, 18, QColor(0, 0, 220))));
    EXPECT_TRUE(near(centreOf(readFloatBlock(pathOf("processed.jpg")).picture), QColor(0, 0, 220)));
}

// ===================== Kind 1: float-block picture =====================

using SaveFloatBlock = ImageTest;

// Fills the image with a distinct value in nearly each field, saves a copy and reads the file back
// piece by piece. The block holds physical values, while the JSON holds the image's scaled
// integers, so the same parameter is checked in both forms.
TEST_F(SaveFloatBlock, SaveAsWritesTheImageValuesAndKeepsTheCameraFields)
{
    const QString path = pathOf("IRI_0001.jpg");
    InfraredImage image;
    const FloatBlockSource source = makeFloatBlockImage(image, path, 8, 6);
    const QByteArray original = readAll(path);

    // Scaled integers as the image stores them: 88 becomes 0.88 in the block, 215 becomes 21.5 and
    // 193 becomes 19.3. The negative coefficients check that signs survive.
    IMAGE_MEASURE_PARAM m;
    m.emiss = 88;
    m.emiss_type = 2;
    m.ambient_temp = 215;
    m.distance = 25;
    m.humidity = 47;
    m.reflect_temp = 193;
    m.atmospheric_transmittance = 80;
    m.optical_transmittance = 90;
    m.first_shutter_temp = 5;
    m.window_temp = 120;
    m.gears = 1;
    m.k3 = -4;
    m.b2 = 7;
    m.distance_a0 = 10;
    m.distance_a5 = -15;
    InfraredImageTestAccess::setMeasureParam(image, m);
    ASSERT_TRUE(image.setIsothermParam(changedIsotherm()));
    IMAGE_MAPPING_PARAM mapping;
    mapping.manual_mapping = true;
    // More digits than the file keeps: 42.34 in tenths is 423.4 and is written as 423.
    mapping.tmax_mapping = 42.34f;
    mapping.tmin_mapping = 12.0f;
    InfraredImageTestAccess::setMappingRecord(image, mapping);
    ASSERT_TRUE(image.setPaletteIndex(5));
    ASSERT_TRUE(image.setTextNote(kNote));
    // The call returns the new level, and the same 5 is expected in the file's mark_param.
    EXPECT_EQ(image.setImportantLevel(true), 5);
    InfraredImageTestAccess::setAudio(image, QByteArray("voice"));
    ASSERT_TRUE(image.setAnalysers(threeObjects()));
    // One value for each pixel of the 8 x 6 frame, running from -300 to 875, so both signs pass
    // through the byte conversion.
    std::vector<int16_t> raw(48);
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = int16_t(-300 + int(i) * 25);
    InfraredImageTestAccess::setRawFrame(image, raw);
    // Five different texts, because the pieces end up under separate JSON keys: cfg in
    // tcoreConfig, curve in curveBase64, measure in tcoreMtParamBase64, reverse in reverseBase64
    // and head in y16HeadData. A mix-up would show.
    InfraredImageTestAccess::setBlobs(image, "cfg", "curve", "measure", "reverse", "head");

    const QString out = pathOf("copy.jpg");
    ASSERT_TRUE(image.savePictureAs(out));
    // Saving under another name must leave the source's bytes alone, keep the image's path on the
    // source and leave no temporary file in the folder.
    EXPECT_EQ(readAll(path), original);
    EXPECT_EQ(image.getFilePath(), path);
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("copy.jpg")}));

    const WrittenFloatBlock w = readFloatBlock(out);
    const FloatBlock &b = w.block;
    EXPECT_EQ(w.picture.size(), QSize(8, 6));
    EXPECT_EQ(b.width, 8);
    EXPECT_EQ(b.height, 6);
    // Compared exactly: the temperatures go into the block as floats and must not be rounded on
    // the way.
    EXPECT_EQ(std::vector<float>(b.temperatures.begin(), b.temperatures.end()), source.temperatures);
    EXPECT_FLOAT_EQ(b.emissivity, 0.88f);
    EXPECT_FLOAT_EQ(b.ambient, 21.5f);
    EXPECT_EQ(b.distance, 3); // 2.5 rounded half away from zero
    EXPECT_EQ(b.humidity, 47);
    EXPECT_FLOAT_EQ(b.reflected, 19.3f);
    // Copied from the old block.
    EXPECT_EQ(b.leadingWord, source.block.leadingWord);
    EXPECT_EQ(b.captureTime, source.block.captureTime);
    EXPECT_EQ(b.lensAngle, source.block.lensAngle);
    EXPECT_EQ(b.manufacturer, source.block.manufacturer);
    EXPECT_EQ(b.deviceName, source.block.deviceName);
    EXPECT_EQ(b.serialNumber, source.block.serialNumber);
    EXPECT_EQ(b.longitude, source.block.longitude);
    EXPECT_EQ(b.latitude, source.block.latitude);
    EXPECT_EQ(b.altitude, source.block.altitude);

    const QJsonObject measure = w.json.value("measure_param").toObject();
    // The JSON keeps the stored 25, so the half that the whole-numbered block distance loses to
    // rounding is not lost to the file.
    EXPECT_EQ(measure.value("distance").toInt(), 25);
    EXPECT_EQ(measure.value("emiss_type").toInt(), 2);
    EXPECT_EQ(measure.value("atmospheric_transmittance").toInt(), 80);
    EXPECT_EQ(measure.value("optical_transmittance").toInt(), 90);
    EXPECT_EQ(measure.value("window_temp").toInt(), 120);
    EXPECT_EQ(measure.value("k3").toInt(), -4);
    EXPECT_EQ(measure.value("distance_a5").toInt(), -15);
    EXPECT_FALSE(measure.contains("temp_max"));
    // Binary pieces are stored as Base64 text, since JSON has no byte type.
    EXPECT_EQ(measure.value("curveBase64").toString(), QString::fromLatin1(QByteArray("curve").toBase64()));
    EXPECT_EQ(measure.value("tcoreMtParamBase64").toString(), QString::fromLatin1(QByteArray("measure").toBase64()));
    EXPECT_EQ(measure.value("reverseBase64").toString(), QString::fromLatin1(QByteArray("reverse").toBase64()));

    const QJsonObject iso = w.json.value("iso_param").toObject();
    EXPECT_EQ(iso.value("iso_type").toInt(), 4);
    // Tenths, rounded: 30.3 becomes 303, and -1.5 becomes -15.
    EXPECT_EQ(iso.value("iso_hightemperature").toInt(), 303);
    EXPECT_EQ(iso.value("iso_lowtemperature").toInt(), -15);
    // The colour is packed as FF, red, green, blue. With the top byte at FF the number is negative
    // as a signed int, which is how toInt() returns it; the cast brings back the unsigned pattern.
    EXPECT_EQ(quint32(iso.value("iso_color").toInt()), 0xFFC8140Au);
    const QJsonObject map = w.json.value("mapping_param").toObject();
    EXPECT_EQ(map.value("manual_mapping").toInt(), 1);
    EXPECT_EQ(map.value("tmax_mapping").toInt(), 423);
    EXPECT_EQ(map.value("tmin_mapping").toInt(), 120);
    EXPECT_EQ(w.json.value("palette_param").toObject().value("palette_index").toInt(), 5);

    const QJsonObject mark = w.json.value("mark_param").toObject();
    EXPECT_EQ(mark.value("important_level").toInt(), 5);
    EXPECT_EQ(mark.value("file_note").toString(), kNote);
    // Decoded before comparing, so the check is on the audio bytes and not on their text form.
    EXPECT_EQ(QByteArray::fromBase64(mark.value("audio_data").toString().toLatin1()), QByteArray("voice"));
    EXPECT_FALSE(mark.contains("vl_mark"));

    const QJsonArray objects = w.json.value("analyser_param").toArray();
    ASSERT_EQ(objects.size(), 3);
    const QList<Analyser_T> read = FloatBlockJson::analysersFromJson(objects, m);
    // Objects are written in key order, the order of values(), so index i means the same object in
    // both lists.
    const QList<Analyser_T> written = threeObjects().values();
    for (int i = 0; i < 3; ++i)
        expectSameObject(read.at(i), written.at(i), written.at(i).name);

    // The image has no secondary parameters, so the key has to be missing altogether and not just
    // empty.
    EXPECT_FALSE(w.json.contains("secondary_measure_param"));
    EXPECT_EQ(w.json.value("otherInfos").toObject().value("tcoreConfig").toString(),
              QString::fromLatin1(QByteArray("cfg").toBase64()));
    // The expected bytes are built as little-endian pairs by hand, so the check does not depend on
    // the host's byte order. The first value, -300, is FED4 in hex and is stored as D4 FE.
    QByteArray rawBytes(int(raw.size() * 2), '\0');
    for (size_t i = 0; i < raw.size(); ++i)
        qToLittleEndian<qint16>(raw[i], reinterpret_cast<uchar *>(rawBytes.data()) + i * 2);
    EXPECT_EQ(QByteArray::fromBase64(w.json.value("y16Data").toString().toLatin1()), rawBytes);
    EXPECT_EQ(QByteArray::fromBase64(w.json.value("y16HeadData").toString().toLatin1()), QByteArray("head"));
}

// Saves twice over the same file. The second save reads what the first one wrote, so the camera's
// fields have to survive being copied two times.
TEST_F(SaveFloatBlock, InPlaceSaveReplacesTheFile)
{
    const QString path = pathOf("IRI_0001.jpg");
    InfraredImage image;
    const FloatBlockSource source = makeFloatBlockImage(image, path, 8, 6);
    ASSERT_TRUE(image.setTextNote(QStringLiteral("first")));
    ASSERT_TRUE(image.savePicture());
    ASSERT_TRUE(image.setTextNote(QStringLiteral("second")));
    // The file manager saves a note without a canvas: the objects survive.
    ASSERT_TRUE(image.setAnalysers(threeObjects()));
    ASSERT_TRUE(image.savePicture());
    // Exactly one entry: the file was replaced and no temporary file or backup stayed behind.
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList{QStringLiteral("IRI_0001.jpg")});

    const WrittenFloatBlock w = readFloatBlock(path);
    EXPECT_EQ(w.json.value("mark_param").toObject().value("file_note").toString(), "second");
    EXPECT_EQ(w.json.value("analyser_param").toArray().size(), 3);
    EXPECT_EQ(w.block.serialNumber, source.block.serialNumber);
    EXPECT_EQ(w.block.captureTime, source.block.captureTime);
    const QByteArray content = readAll(path);
    // The offset stands 20 bytes before the end, ahead of the 16-byte tag. It must point to the
    // end of the new picture part, whose length may differ from the old one.
    EXPECT_EQ(le32(content, content.size() - 20), w.jpegSize);
}

// The image stores the distance in tenths or hundredths depending on the model, while the block
// takes a rounded whole number.
TEST_F(SaveFloatBlock, DistanceUsesTheModelsStoreScale)
{
    struct Case
    {
        const char *model;
        int stored;
        qint32 block;
    };
    // For FV-640, tenths: 25 is 2.5 and rounds up to 3, 24 is 2.4 and rounds to 2. For KAW663 and
    // SV652, hundredths: 250 is 2.5 and gives 3, 1234 is 12.34 and gives 12.
    const Case cases[] = {{"FV-640", 25, 3}, {"FV-640", 24, 2}, {"KAW663", 250, 3}, {"SV652", 1234, 12}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        InfraredImage image;
        // A file of its own for each case, so no case starts from a block an earlier one has
        // written.
        const QString path = pathOf(QStringLiteral("d%1.jpg").arg(n++));
        makeFloatBlockImage(image, path, 4, 3, QLatin1String(c.model));
        IMAGE_MEASURE_PARAM m = image.getMeasureParam();
        m.distance = c.stored;
        InfraredImageTestAccess::setMeasureParam(image, m);
        ASSERT_TRUE(image.savePicture());
        const WrittenFloatBlock w = readFloatBlock(path);
        EXPECT_EQ(w.block.distance, c.block);
        // The JSON carries the stored integer unchanged, whatever the scale, so nothing is lost to
        // the rounding in the block.
        EXPECT_EQ(w.json.value("measure_param").toObject().value("distance").toInt(), c.stored);
    }
}

// The fusion type decides whether a picture is stored in vl_mark and under which key. Types 2 and
// 9 use image_data, 3 uses mark_data, and 0 and 4 store none.
TEST_F(SaveFloatBlock, FusionTypeSelectsTheStoredPicture)
{
    struct Case
    {
        int fusion;
        const char *key; // nullptr: no "vl_mark"
    };
    // The order matters, because each case saves over the file of the one before: type 4 comes
    // right after 3, so a vl_mark carried over from the old file would be caught.
    const Case cases[] = {{0, nullptr}, {2, "image_data"}, {3, "mark_data"}, {4, nullptr}, {9, "image_data"}};
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    makeFloatBlockImage(image, path, 8, 6);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fusion);
        InfraredImageTestAccess::setFusionType(image, c.fusion);
        ASSERT_TRUE(image.savePicture());
        const QJsonObject mark = readFloatBlock(path).json.value("mark_param").toObject();
        EXPECT_EQ(readFloatBlock(path).json.value("measure_param").toObject().value("fusion_type").toInt(), c.fusion);
        if (!c.key) {
            EXPECT_FALSE(mark.contains("vl_mark"));
            // Without a stored picture there is nothing left to decode, so the remaining checks
            // are skipped.
            continue;
        }
        const QJsonArray marks = mark.value("vl_mark").toArray();
        ASSERT_EQ(marks.size(), 1);
        // The stored picture is an encoded image file in Base64; it is decoded fully to show that
        // it is readable and has the size of the frame.
        const QImage picture =
            QImage::fromData(QByteArray::fromBase64(marks.at(0).toObject().value(c.key).toString().toLatin1()));
        EXPECT_EQ(picture.size(), QSize(8, 6));
    }
}

// The image can carry a second set of measuring parameters. The block and measure_param must keep
// the first set, while the second goes under its own key.
TEST_F(SaveFloatBlock, SecondaryParametersAndOtherInfos)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    // A model whose temperatures the secondary parameters correct.
    const FloatBlockSource source = makeFloatBlockImage(image, path, 8, 6, QStringLiteral("KAW864"));
    IMAGE_MEASURE_PARAM primary = image.getMeasureParam();
    primary.emiss = 95;
    primary.distance = 20;
    primary.reflect_temp = 210;
    // Stored while no secondary state is set, so these are the values the file must still show as
    // primary at the end.
    InfraredImageTestAccess::setMeasureParam(image, primary);
    ImageOtherInfos infos;
    infos.lensID = 3;
    InfraredImageTestAccess::setOtherInfos(image, infos);
    ASSERT_TRUE(image.savePicture());
    // The lens id alone is not written.
    EXPECT_FALSE(readFloatBlock(path).json.contains("otherInfos"));

    // With a diagnosis and advice the section is written, and the lens id then goes with it.
    infos.diagnose_type = 2;
    infos.advise = QStringLiteral("tighten");
    InfraredImageTestAccess::setOtherInfos(image, infos);
    // From state 1 on, setMeasureParam changes the secondary set instead of the primary one. The
    // state it leaves behind is 2, checked below before the save.
    InfraredImageTestAccess::setSecondaryState(image, 1);
    IMAGE_MEASURE_PARAM changed = image.getMeasureParam();
    changed.emiss = 70;
    changed.distance = 80;
    changed.reflect_temp = 300;
    image.setMeasureParam(changed);
    ASSERT_EQ(image.getImageParam().secondary_param.state, 2);
    ASSERT_TRUE(image.savePicture());
    const WrittenFloatBlock w = readFloatBlock(path);
    const QJsonObject other = w.json.value("otherInfos").toObject();
    EXPECT_EQ(other.value("lensID").toInt(), 3);
    EXPECT_EQ(other.value("advise").toString(), "tighten");
    const QJsonObject secondary = w.json.value("secondary_measure_param").toObject();
    EXPECT_EQ(secondary.value("emiss").toInt(), 70);
    EXPECT_EQ(secondary.value("distance").toInt(), 80);
    EXPECT_EQ(secondary.value("reflect_temp").toInt(), 300);
    // The block keeps the primary parameters and the file temperatures, not
    // those the secondary parameters gave.
    ASSERT_NE(temperaturesOf(image), source.temperatures);
    EXPECT_EQ(std::vector<float>(w.block.temperatures.begin(), w.block.temperatures.end()), source.temperatures);
    // Emissivity 95 and distance 20 are the primary values; 70 and 80 here would mean that the
    // secondary set had overwritten them.
    EXPECT_FLOAT_EQ(w.block.emissivity, 0.95f);
    EXPECT_EQ(w.json.value("measure_param").toObject().value("distance").toInt(), 20);
}

// The new frame is 12 x 10 against the old 8 x 6, so no part of the old size can pass for the new
// one.
TEST_F(SaveFloatBlock, ProcessedSaveWritesTheReplacement)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    makeFloatBlockImage(image, path, 8, 6);
    // Isotherm, objects and raw frame belong to the old picture. They are set here so the test can
    // see them dropped or replaced.
    ASSERT_TRUE(image.setIsothermParam(changedIsotherm()));
    ASSERT_TRUE(image.setAnalysers(threeObjects()));
    InfraredImageTestAccess::setRawFrame(image, std::vector<int16_t>(48, 7));
    const QByteArray original = readAll(path);

    const int w2 = 12;
    const int h2 = 10;
    std::vector<float> temps(size_t(w2 * h2));
    std::vector<int16_t> raw(temps.size());
    for (size_t i = 0; i < temps.size(); ++i) {
        // Steps of 0.25 are exact in binary, so the values read back can be compared without a
        // tolerance.
        temps[i] = 15.0f + float(i) * 0.25f;
        raw[i] = int16_t(1000 + int(i));
    }
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("p.jpg"), w2, h2, raw.data(), temps.data(),
                                           solid(w2, h2, QColor(0, 0, 220))));
    EXPECT_EQ(readAll(path), original);
    // After a successful processed save the image takes the size of the replacement, while the
    // file at its own path stays as it was.
    EXPECT_EQ(image.getWidth(), w2);
    EXPECT_EQ(image.getHeight(), h2);

    const WrittenFloatBlock w = readFloatBlock(pathOf("p.jpg"));
    EXPECT_EQ(w.block.width, w2);
    EXPECT_EQ(w.block.height, h2);
    EXPECT_EQ(std::vector<float>(w.block.temperatures.begin(), w.block.temperatures.end()), temps);
    EXPECT_EQ(w.picture.size(), QSize(w2, h2));
    // The old isotherm is reset to type 0 and the object list is empty.
    EXPECT_EQ(w.json.value("iso_param").toObject().value("iso_type").toInt(), 0);
    EXPECT_TRUE(w.json.value("analyser_param").toArray().isEmpty());
    const QByteArray y16 = QByteArray::fromBase64(w.json.value("y16Data").toString().toLatin1());
    // Two bytes for each pixel: 12 * 10 * 2 = 240. The size is asserted first, because the next
    // line reads at a fixed position.
    ASSERT_EQ(y16.size(), w2 * h2 * 2);
    // The eighth value begins at byte 14 and was set to 1000 + 7. Checking a value away from the
    // start also shows that the byte order is right.
    EXPECT_EQ(qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(y16.constData()) + 2 * 7), 1007);

    // Without a replacement frame the old frame, of the old size, is not written.
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("p2.jpg"), 4, 3, nullptr, temps.data(),
                                           solid(4, 3, QColor(0, 0, 220))));
    // The temps passed to this save hold 120 values, of which a 4 x 3 picture uses the first 12.
    EXPECT_FALSE(readFloatBlock(pathOf("p2.jpg")).json.contains("y16Data"));
    exerciseBuffers(image, pathOf("missing"));

    // Buffers sized by the new, smaller frame are not overrun by the getters.
    std::vector<float> temperatures(4 * 3);
    std::vector<short> frame(4 * 3);
    std::vector<uchar> y8(4 * 3);
    // Four bytes for each pixel, against one for y8.
    std::vector<uchar> rgb(4 * 3 * 4);
    EXPECT_TRUE(image.getTemperatureData(temperatures.data()));
    // Whether a raw frame is available is not asserted here; the call matters because it must stay
    // within twelve values.
    image.getY16Data(frame.data());
    EXPECT_TRUE(image.getY8Data(y8.data()));
    EXPECT_TRUE(image.getRgbData(rgb.data()));
}

// Stores a picture supplied by the caller with the image's unchanged temperatures, and checks both
// places where it ends up: the vl_mark entry and the picture part.
TEST_F(SaveFloatBlock, SaveWithImageStoresTheSuppliedPicture)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    const FloatBlockSource source = makeFloatBlockImage(image, path, 16, 12);
    ASSERT_TRUE(image.setIsothermParam(changedIsotherm()));
    ASSERT_TRUE(image.setAnalysers(threeObjects()));
    // The bar is switched on, so its absence from the picture part must come from this kind of
    // save and not from the setting.
    SettingGuard bar("palette_save", 0);
    // Larger than the frame: the cursors sit at frame positions, top left.
    const QImage fused = solid(64, 48, QColor(220, 200, 0));
    ASSERT_TRUE(image.saveWithImage(fused, pathOf("fused.jpg")));

    const WrittenFloatBlock w = readFloatBlock(pathOf("fused.jpg"));
    // The save sets fusion type 9 itself, and with it the picture goes under image_data.
    EXPECT_EQ(w.json.value("measure_param").toObject().value("fusion_type").toInt(), 9);
    EXPECT_EQ(w.json.value("iso_param").toObject().value("iso_type").toInt(), 0);
    EXPECT_TRUE(w.json.value("analyser_param").toArray().isEmpty());
    const QJsonArray marks = w.json.value("mark_param").toObject().value("vl_mark").toArray();
    ASSERT_EQ(marks.size(), 1);
    const QImage stored =
        QImage::fromData(QByteArray::fromBase64(marks.at(0).toObject().value("image_data").toString().toLatin1()));
    EXPECT_TRUE(near(centreOf(stored), QColor(220, 200, 0)));
    // The picture part is the supplied picture without a palette bar.
    ASSERT_EQ(w.picture.size(), QSize(64, 48));
    // Columns 20 to 63 and rows 16 to 47, which lie outside the 16 x 12 corner where the cursors
    // can be drawn. What remains is the flat colour with JPEG loss.
    EXPECT_LT(difference(w.picture, fused, QRect(20, 16, 44, 32)), 6.0);
    EXPECT_EQ(std::vector<float>(w.block.temperatures.begin(), w.block.temperatures.end()), source.temperatures);
    // Without a picture there is nothing to store, so the save refuses and creates no file.
    EXPECT_FALSE(image.saveWithImage(QImage(), pathOf("none.jpg")));
    EXPECT_FALSE(QFile::exists(pathOf("none.jpg")));
}

// Turns an image in memory and checks that frame, picture part and object points all go to the
// file in the turned position.
TEST_F(SaveFloatBlock, RotatedImageSavesItsRotation)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    const FloatBlockSource source = makeFloatBlockImage(image, path, 8, 6);
    QMap<qint64, Analyser_T> map;
    map.insert(1, object(QStringLiteral("P"), AnalyserPoint, {QPoint(2, 1)}));
    ASSERT_TRUE(image.setAnalysers(map));
    // Mode 4 is a quarter turn clockwise, which makes the 8 x 6 frame 6 x 8.
    ASSERT_TRUE(image.rotatePicture(4));
    ASSERT_TRUE(image.savePictureAs(pathOf("turned.jpg")));
    const WrittenFloatBlock w = readFloatBlock(pathOf("turned.jpg"));
    EXPECT_EQ(w.block.width, 6);
    EXPECT_EQ(w.block.height, 8);
    // Pixel (x, y) of the 8 x 6 frame is (5 - y, x) of the turned one.
    EXPECT_EQ(w.block.temperatures.at(3 * 6 + (5 - 1)), source.temperatures.at(1 * 8 + 3));
    EXPECT_EQ(w.picture.size(), QSize(6, 8));
    const QJsonArray points = w.json.value("analyser_param").toArray().at(0).toObject().value("point").toArray();
    ASSERT_EQ(points.size(), 1);
    // The point (2, 1) moves by the same rule as the pixels: (5 - 1, 2) = (4, 2).
    EXPECT_EQ(points.at(0).toObject().value("x").toInt(), 5 - 1);
    EXPECT_EQ(points.at(0).toObject().value("y").toInt(), 2);
}

// Covers two groups of failures: targets that cannot be written, and an old file whose camera
// fields cannot be read. Neither may change the source, the image's size or the folder.
TEST_F(SaveFloatBlock, FailuresLeaveTheOriginalUnchanged)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    makeFloatBlockImage(image, path, 8, 6);
    // A path below a regular file cannot be created whatever rights the user has, so the failure
    // does not depend on permissions.
    ASSERT_TRUE(writeAll(pathOf("plain.txt"), "not a folder"));
    const QByteArray original = readAll(path);

    // A target whose folder is a regular file.
    EXPECT_FALSE(image.savePictureAs(pathOf("plain.txt/out.jpg")));
    EXPECT_FALSE(image.savePictureAs(QString()));
    const std::vector<float> temps(20, 25.0f);
    EXPECT_FALSE(image.saveProcessedPicture(pathOf("plain.txt/p.jpg"), 5, 4, nullptr, temps.data(), solid(5, 4, Qt::red)));
    // The new size may be taken over only after the file is written; this save failed, so the
    // width is still 8.
    EXPECT_EQ(image.getWidth(), 8);

    // An old block whose offset points outside the file.
    QByteArray corrupt = original;
    // The offset stands 20 bytes before the end, in front of the 16-byte tag. The tag is left
    // intact, so the file is still recognised and the failure comes from the offset.
    qToLittleEndian<qint32>(corrupt.size() + 100, reinterpret_cast<uchar *>(corrupt.data()) + corrupt.size() - 20);
    ASSERT_TRUE(writeAll(path, corrupt));
    EXPECT_FALSE(image.savePicture());
    // Saving to a new path fails as well, because the camera's fields come from the old block in
    // either case.
    EXPECT_FALSE(image.savePictureAs(pathOf("copy.jpg")));
    EXPECT_EQ(readAll(path), corrupt);
    // A file shorter than its trailer.
    ASSERT_TRUE(writeAll(path, QByteArray(19, 'x')));
    // Nineteen bytes are one less than the 20 of the trailer, so reading it unchecked would start
    // before the beginning of the file.
    EXPECT_FALSE(image.savePicture());
    EXPECT_EQ(readAll(path), QByteArray(19, 'x'));

    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("plain.txt")}));
    EXPECT_EQ(image.getWidth(), 8);
}

// ===================== Kind 0: protobuf-record picture =====================

using SaveRecord = ImageTest;

// The counterpart of the float-block test for record files. Fields the image knows are replaced,
// and each field it does not know must come through the rewrite as it was.
TEST_F(SaveRecord, SaveAsSetsTheImageFieldsAndKeepsTheRest)
{
    const QString path = pathOf("IRI_0001.jpg");
    InfraredImage image;
    // Palette family 15 numbers palette 4 as 12 in its files; the image's own
    // model text maps nothing.
    const QivraIrImageData source = makeRecordImage(image, path, 8, 6, QStringLiteral("KAW864"));
    const QByteArray original = readAll(path);
    applyChanges(image);
    IMAGE_MAPPING_PARAM mapping;
    mapping.manual_mapping = true;
    mapping.tmax_mapping = 44.5f;
    mapping.tmin_mapping = 11.5f;
    InfraredImageTestAccess::setMappingRecord(image, mapping);
    // Fusion type 3 differs from the type 0 that a plain image has, so the value found in the file
    // must come from the image.
    InfraredImageTestAccess::setFusionType(image, 3);

    ASSERT_TRUE(image.savePictureAs(pathOf("copy.jpg")));
    EXPECT_EQ(readAll(path), original);
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("copy.jpg")}));

    const WrittenRecord w = readRecord(pathOf("copy.jpg"));
    // The last 21 bytes must equal a trailer built for the new picture length, which checks
    // offset, marker byte and tag at once.
    EXPECT_EQ(w.content.right(21), qivraTrailer(w.jpegSize));
    EXPECT_EQ(QImage::fromData(w.content.left(w.jpegSize)).size(), QSize(8, 6));
    const auto &b = w.record.imagebaseinfo();
    EXPECT_EQ(b.irwidth(), 8);
    EXPECT_EQ(b.irheight(), 6);
    EXPECT_EQ(QString::fromStdString(b.textnotes()), kNote);
    // The record stores physical values as floats: 88 becomes 0.88, ambient 180 becomes 18.0,
    // distance 55 becomes 5.5 and reflected 215 becomes 21.5.
    EXPECT_FLOAT_EQ(b.emiss(), 0.88f);
    EXPECT_FLOAT_EQ(b.emisstype(), 2.0f);
    EXPECT_FLOAT_EQ(b.ambienttemp(), 18.0f);
    EXPECT_FLOAT_EQ(b.distance(), 5.5f);
    EXPECT_EQ(b.humidity(), 40);
    EXPECT_FLOAT_EQ(b.reflecttemp(), 21.5f);
    EXPECT_EQ(b.paletteindex(), 12);
    EXPECT_EQ(b.starlevel(), 5);
    EXPECT_EQ(b.dimmingmode(), 1);
    EXPECT_FLOAT_EQ(b.dimmingmaunalmaxtemp(), 44.5f);
    EXPECT_FLOAT_EQ(b.dimmingmaunalmintemp(), 11.5f);
    EXPECT_EQ(b.isotype(), 4);
    // The limits are stored as floats here, so the isotherm does not pass through tenths as it
    // does in the float-block JSON.
    EXPECT_FLOAT_EQ(b.isotmax(), 30.3f);
    EXPECT_FLOAT_EQ(b.isotmin(), -1.5f);
    // Each colour channel is a one-byte string. char(200) may be negative as a number, but the
    // byte compared is the same C8.
    EXPECT_EQ(b.isocolor_r(), std::string(1, char(200)));
    EXPECT_EQ(b.isoothercolor_b(), std::string(1, char(250)));
    EXPECT_EQ(b.fusiontype(), 3);
    ASSERT_EQ(b.analyserlist_size(), 3);
    const QList<Analyser_T> read =
        QivraRecordFile::analysersFromRecord(w.record, false, image.getMeasureParam());
    const QList<Analyser_T> written = threeObjects().values();
    // Names are compared in full: this kind does not cut the long one.
    for (int i = 0; i < 3; ++i)
        expectSameObject(read.at(i), written.at(i), written.at(i).name);
    // Measured results are not carried along with the object; the field is written as 0.
    EXPECT_EQ(b.analyserlist(0).analysermaxtemp(), 0.0f);

    // What the camera wrote stays.
    const auto &s = source.imagebaseinfo();
    EXPECT_EQ(b.devicename(), s.devicename());
    EXPECT_EQ(b.devicesn(), s.devicesn());
    EXPECT_EQ(b.photocreatetime(), s.photocreatetime());
    EXPECT_EQ(b.photomodifytime(), s.photomodifytime());
    EXPECT_EQ(b.vispicturedata(), s.vispicturedata());
    EXPECT_EQ(b.armversion(), s.armversion());
    EXPECT_EQ(b.fpgaversion(), s.fpgaversion());
    EXPECT_EQ(b.maxtemp(), s.maxtemp());
    EXPECT_EQ(b.fusionwidth(), s.fusionwidth());
    EXPECT_EQ(b.fusionirzoomx(), s.fusionirzoomx());
    EXPECT_EQ(b.latitude(), s.latitude());
    EXPECT_EQ(b.temprangemax(), s.temprangemax());
    const auto &m = w.record.imagemeasuredata();
    EXPECT_EQ(m.curvearray(), source.imagemeasuredata().curvearray());
    EXPECT_EQ(m.distancelength(), 3);
    EXPECT_EQ(m.bufferarray(), source.imagemeasuredata().bufferarray());
    // A length in bytes, not in pixels: 8 * 6 pixels of two bytes give 96.
    EXPECT_EQ(m.bufferlen(), 8 * 6 * 2);
    // The field added by withUnknownField must still be there after parsing, changing and writing
    // the message.
    EXPECT_EQ(w.record.GetReflection()->GetUnknownFields(w.record).field_count(), 1);

    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(m.measuretempparamjsonstring())).object();
    // The same parameters are repeated in a JSON text inside the record. The values were floats
    // before they were widened, so the expected ones are widened the same way: double(0.88f) is
    // not the double 0.88.
    EXPECT_DOUBLE_EQ(json.value("fEmissivity").toDouble(), double(0.88f));
    EXPECT_DOUBLE_EQ(json.value("fRealDistance").toDouble(), double(5.5f));
    EXPECT_DOUBLE_EQ(json.value("fReflectivity").toDouble(), double(21.5f));
    EXPECT_EQ(json.value("ucMtVersion").toInt(), 3);
}

// With the isotherm off and the mapping automatic, only the two mode fields are written as 0.
// Limits and colours already in the file stay, so they are there again when the mode is switched
// on later.
TEST_F(SaveRecord, UnsetIsothermAndAutomaticMappingKeepTheParsedValues)
{
    const QString path = pathOf("IRI_0001.jpg");
    InfraredImage image;
    const QivraIrImageData source = makeRecordImage(image, path, 8, 6, QStringLiteral("FV-384"));
    ASSERT_TRUE(image.setIsothermParam(IMAGE_ISO_PARAM{}));
    InfraredImageTestAccess::setMappingRecord(image, IMAGE_MAPPING_PARAM{});
    ASSERT_TRUE(image.savePicture());
    const WrittenRecord w = readRecord(path);
    const auto &b = w.record.imagebaseinfo();
    EXPECT_EQ(b.isotype(), 0);
    EXPECT_FLOAT_EQ(b.isotmax(), source.imagebaseinfo().isotmax());
    EXPECT_EQ(b.isocolor_r(), source.imagebaseinfo().isocolor_r());
    EXPECT_EQ(b.dimmingmode(), 0);
    // 40 and 10 are the limits the source record came with.
    EXPECT_FLOAT_EQ(b.dimmingmaunalmaxtemp(), 40.0f);
    EXPECT_FLOAT_EQ(b.dimmingmaunalmintemp(), 10.0f);
    // An object map of none writes none.
    EXPECT_EQ(b.analyserlist_size(), 0);
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList{QStringLiteral("IRI_0001.jpg")});
}

// 250 hundredths must become 2.5 in both places of the record, the typed field and the JSON text.
TEST_F(SaveRecord, DistanceOfModelsWithHundredths)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    makeRecordImage(image, path, 4, 3, QStringLiteral("KAW663"));
    // makeRecordImage loads the image as "TEST-0", so the model has to be set on the image as well
    // as in the file.
    InfraredImageTestAccess::setModel(image, QStringLiteral("KAW663"));
    IMAGE_MEASURE_PARAM m = image.getMeasureParam();
    m.distance = 250;
    InfraredImageTestAccess::setMeasureParam(image, m);
    ASSERT_TRUE(image.savePicture());
    const WrittenRecord w = readRecord(path);
    EXPECT_FLOAT_EQ(w.record.imagebaseinfo().distance(), 2.5f);
    const QJsonObject json = QJsonDocument::fromJson(
        QByteArray::fromStdString(w.record.imagemeasuredata().measuretempparamjsonstring())).object();
    // 2.5 is exact in binary, so no float cast is needed for the comparison.
    EXPECT_DOUBLE_EQ(json.value("fRealDistance").toDouble(), 2.5);
}

// A small frame may be shown enlarged three times. The file must get the small frame back, with
// object points scaled down to match it.
TEST_F(SaveRecord, UpscaledImageWritesItsSmallFrame)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    const QivraIrImageData source = ImageKindScene::qivraRecord(120, 90, QStringLiteral("HU132"));
    const QByteArray jpeg = ImageKindScene::pictureJpeg(120, 90);
    ASSERT_TRUE(QivraRecordFile::writeFile(path, jpeg, source));
    const std::vector<int16_t> small = frameOf(source);
    // Each small pixel is repeated in a 3 x 3 square, which makes 360 x 270 from 120 x 90. Pixel
    // (100, 50) takes its value from (33, 16).
    std::vector<int16_t> large(size_t(360 * 270));
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 360; ++x)
            large[size_t(y) * 360 + size_t(x)] = small[size_t(y / 3) * 120 + size_t(x / 3)];
    InfraredImageTestAccess::loadCurveFrame(image, 360, 270, large);
    InfraredImageTestAccess::colourFrame(image);
    // The original frame is kept beside the enlarged one; this is what the save is expected to
    // write.
    InfraredImageTestAccess::setSmallFrame(image, small);
    ASSERT_TRUE(image.setFilePath(path));
    QMap<qint64, Analyser_T> map;
    map.insert(7, object(QStringLiteral("P"), AnalyserPoint, {QPoint(100, 50)}));
    ASSERT_TRUE(image.setAnalysers(map));

    ASSERT_TRUE(image.savePicture());
    const WrittenRecord w = readRecord(path);
    EXPECT_EQ(w.record.imagebaseinfo().irwidth(), 120);
    EXPECT_EQ(w.record.imagebaseinfo().irheight(), 90);
    EXPECT_EQ(w.record.imagemeasuredata().bufferarray(), source.imagemeasuredata().bufferarray());
    ASSERT_EQ(w.record.imagebaseinfo().analyserlist_size(), 1);
    const auto &point = w.record.imagebaseinfo().analyserlist(0).anapoints(0);
    // 100 / 3 is 33.3 and 50 / 3 is 16.7, so (33, 16) shows that the points are cut and not
    // rounded; rounding would give 17.
    EXPECT_EQ(point.pointx(), 33);
    EXPECT_EQ(point.pointy(), 16);
    // The picture part has the displayed size.
    EXPECT_EQ(QImage::fromData(w.content.left(w.jpegSize)).size(), QSize(360, 270));
}

// This kind stores the raw frame, so temperatures may be left out. The record takes the new size
// and frame and loses its objects.
TEST_F(SaveRecord, ProcessedSaveWritesTheReplacementFrame)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    makeRecordImage(image, path, 8, 6, QStringLiteral("FV-384"));
    ASSERT_TRUE(image.setAnalysers(threeObjects()));
    const QByteArray original = readAll(path);
    // 14 * 9 = 126 values from 9000 to 9125, each different, so a shifted or shortened frame
    // cannot compare equal.
    std::vector<int16_t> raw(size_t(14 * 9));
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = int16_t(9000 + int(i));
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("p.jpg"), 14, 9, raw.data(), nullptr, solid(14, 9, Qt::blue)));
    EXPECT_EQ(readAll(path), original);
    EXPECT_EQ(image.getWidth(), 14);
    EXPECT_EQ(image.getHeight(), 9);
    const WrittenRecord w = readRecord(pathOf("p.jpg"));
    EXPECT_EQ(w.record.imagebaseinfo().irwidth(), 14);
    EXPECT_EQ(w.record.imagebaseinfo().irheight(), 9);
    EXPECT_EQ(w.record.imagebaseinfo().analyserlist_size(), 0);
    EXPECT_EQ(frameOf(w.record), raw);
    EXPECT_EQ(QImage::fromData(w.content.left(w.jpegSize)).size(), QSize(14, 9));

    // Smaller than the frame the image holds.
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("p2.jpg"), 3, 2, raw.data(), nullptr, solid(3, 2, Qt::blue)));
    // The image now counts 3 x 2 pixels while it was loaded with 8 x 6, so the buffer walk covers
    // a shrunken image.
    exerciseBuffers(image, pathOf("missing"));
}

// The expected frame comes from rotatedQuarter, applied to the source record. The comparison is
// exact because turning moves raw values without computing new ones.
TEST_F(SaveRecord, RotatedImageSavesItsRotation)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    const QivraIrImageData source = makeRecordImage(image, path, 8, 6, QStringLiteral("FV-384"));
    ASSERT_TRUE(image.rotatePicture(4));
    ASSERT_TRUE(image.savePictureAs(pathOf("turned.jpg")));
    const WrittenRecord w = readRecord(pathOf("turned.jpg"));
    EXPECT_EQ(w.record.imagebaseinfo().irwidth(), 6);
    EXPECT_EQ(w.record.imagebaseinfo().irheight(), 8);
    EXPECT_EQ(frameOf(w.record), rotatedQuarter(frameOf(source), 8, 6));
}

// Besides unwritable targets and a damaged old file, this covers saveWithImage, which record files
// refuse.
TEST_F(SaveRecord, FailuresLeaveTheOriginalUnchanged)
{
    InfraredImage image;
    const QString path = pathOf("IRI_0001.jpg");
    makeRecordImage(image, path, 8, 6, QStringLiteral("FV-384"));
    ASSERT_TRUE(writeAll(pathOf("plain.txt"), "not a folder"));
    EXPECT_FALSE(image.saveWithImage(solid(8, 6, Qt::red), pathOf("fused.jpg")));
    EXPECT_FALSE(image.savePictureAs(pathOf("plain.txt/out.jpg")));
    // Twenty values for the 5 x 4 size, so the arguments are complete and the failure comes from
    // the target path.
    const std::vector<int16_t> raw(20, 9000);
    EXPECT_FALSE(image.saveProcessedPicture(pathOf("plain.txt/p.jpg"), 5, 4, raw.data(), nullptr, solid(5, 4, Qt::red)));
    EXPECT_EQ(image.getWidth(), 8);

    // A message that does not parse, and an offset outside the file.
    QByteArray broken = readAll(path);
    // The trailer is 21 bytes long, so the offset of the message is found that far before the end.
    const int offset = le32(broken, broken.size() - 21);
    // The low three bits of a field's first byte are its protobuf wire type. 0xFF gives 7, which
    // protobuf does not define, so parsing stops at the first field.
    broken[offset] = char(0xFF);
    broken[offset + 1] = char(0xFF);
    ASSERT_TRUE(writeAll(path, broken));
    EXPECT_FALSE(image.savePicture());
    EXPECT_EQ(readAll(path), broken);
    QByteArray outside = broken;
    // An offset equal to the file's size is the first value that points past the last byte, the
    // edge of the range check.
    qToLittleEndian<qint32>(outside.size(), reinterpret_cast<uchar *>(outside.data()) + outside.size() - 21);
    ASSERT_TRUE(writeAll(path, outside));
    EXPECT_FALSE(image.savePicture());
    EXPECT_FALSE(image.savePictureAs(pathOf("copy.jpg")));
    EXPECT_EQ(readAll(path), outside);
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("plain.txt")}));
}

// ===================== Kind 2: through QFileAnalysis =====================

using SaveFileAnalysis = ImageTest;

// Saves a changed image to a copy and then in place, and reopens both files in a fresh image, so
// that each checked value comes from the file.
TEST_F(SaveFileAnalysis, ChangesSurviveSaveAsAndInPlace)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    const QByteArray original = readAll(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    // Taken before the changes. Parameters, palette and notes must not alter the raw frame, so the
    // files have to give back exactly these values.
    const std::vector<int16_t> frame = y16Of(image);
    applyChanges(image);

    const QString copyPath = pathOf("copy.jpg");
    ASSERT_TRUE(image.savePictureAs(copyPath));
    EXPECT_EQ(readAll(path), original);
    EXPECT_EQ(image.getFilePath(), path);
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("copy.jpg")}));

    // An ASSERT_ that fails in here leaves only the lambda, so the other file is still checked.
    // The trace names the file in each message.
    auto expectChanged = [&](const QString &file, const QString &note, int importance) {
        SCOPED_TRACE(file.toStdString());
        InfraredImage copy;
        ASSERT_TRUE(copy.setFilePath(file));
        ASSERT_TRUE(copy.openPicture());
        const IMAGE_PARAMETERS p = copy.getImageParam();
        EXPECT_EQ(p.measure_param.emiss, 88);
        EXPECT_EQ(p.measure_param.emiss_type, 2);
        EXPECT_EQ(p.measure_param.distance, 55);
        EXPECT_EQ(p.measure_param.humidity, 40);
        EXPECT_EQ(p.measure_param.reflect_temp, 215);
        EXPECT_EQ(p.display_param.palette_index, 4);
        EXPECT_EQ(p.display_param.text_note, note);
        EXPECT_EQ(p.display_param.important_level, importance);
        EXPECT_EQ(p.iso_param.iso_type, 4);
        EXPECT_FLOAT_EQ(p.iso_param.iso_hightemperature, 30.3f);
        EXPECT_FLOAT_EQ(p.iso_param.iso_lowtemperature, -1.5f);
        EXPECT_EQ(p.iso_param.iso_color.red, 200);
        EXPECT_EQ(p.iso_param.iso_othercolor.blue, 250);
        // Kept: model, capture time, GPS, voice note, raw frame.
        EXPECT_EQ(p.image_info.camera_model, QStringLiteral("384*288-D"));
        EXPECT_EQ(p.image_info.year, 2024);
        EXPECT_EQ(p.image_info.second, 7);
        EXPECT_EQ(p.image_info.has_gps, 1);
        // 47 degrees, 22 minutes and 31.5 seconds are 47.37542 degrees. The tolerance of 1e-4
        // allows for the rounding of the stored values.
        EXPECT_NEAR(p.image_info.latitude, 47.0 + 22.0 / 60.0 + 31.5 / 3600.0, 1e-4);
        // The buffer must have its length first, because getAudioData fills it through a bare
        // pointer.
        QByteArray voice(copy.getAudioDataLength(), '\0');
        EXPECT_TRUE(copy.getAudioData(voice.data()));
        EXPECT_EQ(voice, QByteArray("voice-note-bytes"));
        EXPECT_EQ(y16Of(copy), frame);
        const QList<Analyser_T> read = copy.getAnalysers().values();
        const QList<Analyser_T> written = threeObjects().values();
        ASSERT_EQ(read.size(), 3);
        expectSameObject(read.at(0), written.at(0), written.at(0).name);
        expectSameObject(read.at(1), written.at(1), written.at(1).name);
        // The long name is cut to 59 bytes, on a character boundary.
        expectSameObject(read.at(2), written.at(2), QString(29, QChar(0x00FC)));
    };
    // Read after applyChanges, which switches the level depending on the image's former state.
    const int importance = image.getDisplayParam().important_level;
    expectChanged(copyPath, kNote, importance);

    // The library now holds the copy's file; the in-place save takes its own back.
    ASSERT_TRUE(image.setTextNote(QStringLiteral("second")));
    ASSERT_TRUE(image.savePicture());
    // Two saves in one folder still leave two files and nothing temporary.
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("copy.jpg")}));
    expectChanged(path, QStringLiteral("second"), importance);
}

TEST_F(SaveFileAnalysis, LongNoteIsCutOnACharacterBoundary)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    // 'a' then 600 two-byte characters: 1201 bytes, cut to 999 (the 1000th
    // byte would split a character).
    ASSERT_TRUE(image.setTextNote(QStringLiteral("a") + QString(600, QChar(0x00E9))));
    ASSERT_TRUE(image.savePicture());
    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(path));
    ASSERT_TRUE(copy.openPicture());
    // One byte for the 'a' and 2 * 499 for the accented characters make 999 bytes.
    EXPECT_EQ(copy.getDisplayParam().text_note, QStringLiteral("a") + QString(499, QChar(0x00E9)));
}

// Such a file is a radiometric JPEG with a float-block tail behind it. The save rewrites the
// front, so the tail must be put back with an offset that fits the new length.
TEST_F(SaveFileAnalysis, ExifVariantKeepsItsTailWithTheNewOffset)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    const QByteArray tail = appendFloatBlockTail(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    // A changed note gives the save something to write in the front part, while the tail's block
    // must stay untouched.
    ASSERT_TRUE(image.setTextNote(QStringLiteral("kept tail")));

    // The copy is written first and the source second, so the in-place save also proves that the
    // kept tail was not used up or altered by the first one.
    ASSERT_TRUE(image.savePictureAs(pathOf("copy.jpg")));
    ASSERT_TRUE(image.savePicture());
    for (const QString &file : {pathOf("copy.jpg"), path}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray content = readAll(file);
        int kind = -1;
        // The kind is found from the file alone; the result shows that the file is still
        // recognised as the variant with a tail.
        ASSERT_TRUE(InfraredImage::getPictureType(file, kind));
        EXPECT_EQ(kind, ImageFileKinds::KindExifFloatBlock);
        const QByteArray written = content.right(tail.size());
        // The first 84 - 20 = 64 bytes are the block. They are compared without the trailer, whose
        // offset may differ from the old one.
        EXPECT_EQ(written.left(tail.size() - 20), tail.left(tail.size() - 20));
        EXPECT_EQ(written.right(16), ImageFileKinds::floatBlockTag());
        // The offset must point to where the tail begins, which is the file's length less the 84
        // bytes of the tail.
        EXPECT_EQ(le32(written, tail.size() - 20), content.size() - tail.size());

        InfraredImage copy;
        ASSERT_TRUE(copy.setFilePath(file));
        ASSERT_TRUE(copy.openPicture());
        EXPECT_EQ(copy.getDisplayParam().text_note, QStringLiteral("kept tail"));
        // On reopening, the image keeps the tail as it now stands in the file, with the new
        // offset, ready for another save.
        EXPECT_EQ(InfraredImageTestAccess::keptTail(copy), written);
    }
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("copy.jpg")}));
}

// Writes an enlarged and then a very small replacement from the same image and reopens both, so
// the frame sizes are checked in either direction.
TEST_F(SaveFileAnalysis, ProcessedSaveReplacesFrameAndRemovesObjects)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    const QByteArray original = readAll(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    // The scene must start with an object, or the empty list expected at the end would prove
    // nothing.
    ASSERT_FALSE(image.getAnalysers().isEmpty());

    const int w2 = 96;
    const int h2 = 72;
    std::vector<uint16_t> wide = imagetest::gradientFrame(w2, h2);
    // The generator gives unsigned values, while the save takes signed 16-bit ones; the copy
    // converts each value.
    const std::vector<int16_t> raw(wide.begin(), wide.end());
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("SRIR_0001.jpg"), w2, h2, raw.data(), nullptr,
                                           solid(w2, h2, QColor(0, 0, 220))));
    EXPECT_EQ(readAll(path), original);
    EXPECT_EQ(image.getWidth(), w2);
    EXPECT_EQ(image.getHeight(), h2);
    // Smaller than the frame the image holds.
    ASSERT_TRUE(image.saveProcessedPicture(pathOf("SRIR_0002.jpg"), 10, 8, raw.data(), nullptr,
                                           solid(10, 8, QColor(0, 0, 220))));
    EXPECT_EQ(image.getWidth(), 10);
    // The image's frame no longer has its size: an ordinary save refuses.
    EXPECT_FALSE(image.savePictureAs(pathOf("after.jpg")));
    EXPECT_FALSE(QFile::exists(pathOf("after.jpg")));
    exerciseBuffers(image, pathOf("missing"));

    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(pathOf("SRIR_0001.jpg")));
    ASSERT_TRUE(copy.openPicture());
    EXPECT_EQ(copy.getWidth(), w2);
    EXPECT_EQ(copy.getHeight(), h2);
    EXPECT_EQ(y16Of(copy), raw);
    EXPECT_TRUE(copy.getAnalysers().isEmpty());
    ASSERT_TRUE(copy.setFilePath(pathOf("SRIR_0002.jpg")));
    // The same image is used for the second file, so the first picture is closed before the new
    // path is opened.
    copy.closePicture();
    ASSERT_TRUE(copy.openPicture());
    EXPECT_EQ(copy.getWidth(), 10);
    EXPECT_EQ(copy.getHeight(), 8);
    // The save was given the longer array and must have taken the first 10 * 8 = 80 values.
    EXPECT_EQ(y16Of(copy), std::vector<int16_t>(raw.begin(), raw.begin() + 80));
}

// The fused picture replaces the colours, not the measurements: the type becomes 9 and the objects
// are dropped.
TEST_F(SaveFileAnalysis, SaveWithImageStoresTheFusedPicture)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    // The same size as the frame, 64 x 48, and a colour that stands out when the picture is read
    // back.
    const QImage fused = solid(64, 48, QColor(220, 40, 30));
    ASSERT_TRUE(image.saveWithImage(fused, pathOf("fused.jpg")));
    // A missing picture and a missing path are both refused; the folder list at the end shows that
    // neither left a file.
    EXPECT_FALSE(image.saveWithImage(QImage(), pathOf("none.jpg")));
    EXPECT_FALSE(image.saveWithImage(fused, QString()));

    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(pathOf("fused.jpg")));
    ASSERT_TRUE(copy.openPicture());
    EXPECT_EQ(copy.getDisplayParam().fusion_type, 9);
    EXPECT_TRUE(copy.getAnalysers().isEmpty());
    // The stored picture colours the reopened image.
    EXPECT_TRUE(near(centreOf(copy.getInfraredImage()), QColor(220, 40, 30), 30));
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("fused.jpg")}));
}

// Checks the turn in the reopened file three ways: the raw frame by one pixel, the temperatures as
// a whole and the object's points.
TEST_F(SaveFileAnalysis, RotatedImageSavesItsRotation)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    const std::vector<int16_t> before = y16Of(image);
    ASSERT_TRUE(image.rotatePicture(5));
    // Temperatures and objects are taken from the turned image before the save, as the values the
    // file must reproduce.
    const std::vector<float> turnedTemps = temperaturesOf(image);
    const QList<Analyser_T> turnedObjects = image.getAnalysers().values();
    ASSERT_TRUE(image.savePictureAs(pathOf("turned.jpg")));

    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(pathOf("turned.jpg")));
    ASSERT_TRUE(copy.openPicture());
    EXPECT_EQ(copy.getWidth(), 48);
    EXPECT_EQ(copy.getHeight(), 64);
    // A quarter turn counter-clockwise: pixel (x, y) of the 64 x 48 frame is (y, 63 - x).
    const std::vector<int16_t> after = y16Of(copy);
    ASSERT_EQ(after.size(), before.size());
    // Pixel (10, 5) has index 5 * 64 + 10 = 330. It moves to (5, 53) in rows of 48, which is index
    // 53 * 48 + 5 = 2549.
    EXPECT_EQ(after[size_t(63 - 10) * 48 + 5], before[size_t(5) * 64 + 10]);
    const std::vector<float> temps = temperaturesOf(copy);
    ASSERT_EQ(temps.size(), turnedTemps.size());
    // ASSERT_ stops at the first differing pixel, so a wrong frame gives one message and not
    // thousands; the index is printed with it.
    for (size_t i = 0; i < temps.size(); ++i)
        ASSERT_NEAR(temps[i], turnedTemps[i], 1e-3) << i;
    ASSERT_EQ(copy.getAnalysers().size(), 1);
    EXPECT_EQ(copy.getAnalysers().first().point, turnedObjects.first().point);
}

// Also covers a target whose format cannot carry the radiometric data and an in-place save whose
// target has become a folder.
TEST_F(SaveFileAnalysis, FailuresLeaveNoFileBehind)
{
    const QString path = pathOf("IRI_0001.jpg");
    ASSERT_TRUE(imagetest::writeRadiometric(path, radiometricScene()));
    ASSERT_TRUE(writeAll(pathOf("plain.txt"), "not a folder"));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());

    EXPECT_FALSE(image.savePictureAs(pathOf("plain.txt/out.jpg")));
    EXPECT_FALSE(image.saveWithImage(solid(64, 48, Qt::red), pathOf("plain.txt/out.jpg")));
    const std::vector<int16_t> raw(20, 1500);
    EXPECT_FALSE(image.saveProcessedPicture(pathOf("plain.txt/p.jpg"), 5, 4, raw.data(), nullptr, solid(5, 4, Qt::red)));
    // The failed processed save must not have taken over its 5 x 4 size.
    EXPECT_EQ(image.getWidth(), 64);
    // A picture part that is no JPEG takes no radiometric sections.
    EXPECT_FALSE(image.savePictureAs(pathOf("out.png")));
    EXPECT_FALSE(image.savePictureAs(QString()));
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("plain.txt")}));

    // In place over something that cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("IRI_0001.jpg")));
    EXPECT_FALSE(image.savePicture());
    // The folder must still be there and no temporary file beside it; the list shows the folder
    // under its name like any other entry.
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("plain.txt")}));
}

// ===================== Round trips through the loaders =====================

using SaveRoundTrip = ImageTest;

namespace {

// Opens file into image and checks the values applyChanges set.
void expectReopened(const QString &file, const QString &note, int importance, bool namesCut)
{
    // The helper is called for several files in one test, so the trace tells which of them a
    // message belongs to.
    SCOPED_TRACE(file.toStdString());
    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(file));
    ASSERT_TRUE(copy.openPicture());
    const IMAGE_PARAMETERS p = copy.getImageParam();
    EXPECT_EQ(p.measure_param.emiss, 88);
    EXPECT_EQ(p.measure_param.emiss_type, 2);
    EXPECT_EQ(p.measure_param.distance, 55);
    EXPECT_EQ(p.measure_param.humidity, 40);
    EXPECT_EQ(p.measure_param.reflect_temp, 215);
    // Checked here but not in the radiometric test, which leaves the ambient temperature out of
    // its comparison.
    EXPECT_EQ(p.measure_param.ambient_temp, 180);
    EXPECT_EQ(p.display_param.text_note, note);
    EXPECT_EQ(p.display_param.important_level, importance);
    EXPECT_EQ(p.iso_param.iso_type, 4);
    EXPECT_FLOAT_EQ(p.iso_param.iso_hightemperature, 30.3f);
    EXPECT_FLOAT_EQ(p.iso_param.iso_lowtemperature, -1.5f);
    EXPECT_EQ(p.iso_param.iso_color.red, 200);
    EXPECT_EQ(p.iso_param.iso_othercolor.blue, 250);
    const QList<Analyser_T> read = copy.getAnalysers().values();
    const QList<Analyser_T> written = threeObjects().values();
    ASSERT_EQ(read.size(), 3);
    // The third object is the one with the long name. Where a kind cuts names, 59 bytes hold 29 of
    // its two-byte characters.
    for (int i = 0; i < 3; ++i)
        expectSameObject(read.at(i), written.at(i),
                         namesCut && i == 2 ? QString(29, QChar(0x00FC)) : written.at(i).name);
}

} // namespace

// Here the image comes from openPicture and not from the test access, so writer and loader must
// agree on the format in both directions.
TEST_F(SaveRoundTrip, FloatBlockReopensWithItsChanges)
{
    const QString path = pathOf("IRI_0001.jpg");
    const FloatBlock block = ImageKindScene::floatBlock(16, 12);
    ASSERT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(16, 12), block));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    ASSERT_EQ(image.getPictureKind(), 1);
    applyChanges(image);
    const int importance = image.getDisplayParam().important_level;
    InfraredImageTestAccess::setAudio(image, QByteArray("voice"));

    ASSERT_TRUE(image.savePictureAs(pathOf("copy.jpg")));
    expectReopened(pathOf("copy.jpg"), kNote, importance, false);
    ASSERT_TRUE(image.setTextNote(QStringLiteral("second")));
    // Follows a save to another path, so it also shows that the copy did not draw the image away
    // from its own file.
    ASSERT_TRUE(image.savePicture());
    expectReopened(path, QStringLiteral("second"), importance, false);

    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(path));
    ASSERT_TRUE(copy.openPicture());
    EXPECT_EQ(copy.getDisplayParam().palette_index, 4);
    EXPECT_EQ(copy.getImageInfo().serial_number, QString::fromUtf8(block.serialNumber));
    EXPECT_EQ(copy.getImageInfo().year, 2024);
    EXPECT_EQ(copy.getImageInfo().second, 12);
    // The voice note was added by the image and is not in the source block, so it can come only
    // from the save.
    QByteArray voice(copy.getAudioDataLength(), '\0');
    EXPECT_TRUE(copy.getAudioData(voice.data()));
    EXPECT_EQ(voice, QByteArray("voice"));
    // The comparison is exact: two saves and a reload must not change a single float.
    EXPECT_EQ(temperaturesOf(copy), std::vector<float>(block.temperatures.begin(), block.temperatures.end()));
    EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{QStringLiteral("IRI_0001.jpg"), QStringLiteral("copy.jpg")}));
}

// A palette made by the user has no number the file could refer to, so its colours themselves have
// to be stored.
TEST_F(SaveRoundTrip, FloatBlockCustomPaletteAndRotation)
{
    const QString path = pathOf("IRI_0001.jpg");
    const FloatBlock block = ImageKindScene::floatBlock(16, 12);
    ASSERT_TRUE(FloatBlockFile::writeFile(path, ImageKindScene::pictureJpeg(16, 12), block));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    QList<PaletteColor> colours;
    for (int i = 0; i < 4; ++i) {
        PaletteColor c;
        // Red rises and green falls by 60 at each step, giving four distinct colours. The third,
        // checked at the end, is 60 * 2 = 120 red and 255 - 120 = 135 green.
        c.red = uchar(60 * i);
        c.green = uchar(255 - 60 * i);
        c.blue = 17;
        c.alpha = 255;
        colours.append(c);
    }
    ASSERT_TRUE(image.setCustomPalette(colours));
    ASSERT_TRUE(image.rotatePicture(4));
    // Taken after the turn, so the reopened file is compared with the 12 x 16 frame and not with
    // the original.
    const std::vector<float> turned = temperaturesOf(image);
    ASSERT_TRUE(image.savePictureAs(pathOf("turned.jpg")));

    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(pathOf("turned.jpg")));
    ASSERT_TRUE(copy.openPicture());
    EXPECT_EQ(copy.getWidth(), 12);
    EXPECT_EQ(copy.getHeight(), 16);
    EXPECT_EQ(temperaturesOf(copy), turned);
    const InfraredImageDisplayParam d = copy.getDisplayParam();
    EXPECT_TRUE(d.custom_palette);
    ASSERT_EQ(d.custom_colors.size(), 4);
    EXPECT_EQ(d.custom_colors.at(2).red, 120);
    EXPECT_EQ(d.custom_colors.at(2).green, 135);
}

// The first save is made before any change and checks the frame bytes; the later ones check the
// changed values and what the camera wrote.
TEST_F(SaveRoundTrip, RecordReopensWithItsChanges)
{
    const QString path = pathOf("IRI_0001.jpg");
    const QivraIrImageData record = ImageKindScene::qivraRecord(16, 12, QStringLiteral("FV-384"));
    ASSERT_TRUE(QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(16, 12), record));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    ASSERT_EQ(image.getPictureKind(), 0);

    // Unchanged, the raw frame is written as it was read.
    ASSERT_TRUE(image.savePictureAs(pathOf("same.jpg")));
    EXPECT_EQ(readRecord(pathOf("same.jpg")).record.imagemeasuredata().bufferarray(),
              record.imagemeasuredata().bufferarray());

    applyChanges(image);
    // The image's own level after the switch in applyChanges; both files must carry it.
    const int importance = image.getDisplayParam().important_level;
    ASSERT_TRUE(image.savePictureAs(pathOf("copy.jpg")));
    expectReopened(pathOf("copy.jpg"), kNote, importance, false);
    ASSERT_TRUE(image.setTextNote(QStringLiteral("second")));
    ASSERT_TRUE(image.savePicture());
    expectReopened(path, QStringLiteral("second"), importance, false);

    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(path));
    ASSERT_TRUE(copy.openPicture());
    // The image's number 4 must come back as 4, whatever number the file uses for that palette.
    EXPECT_EQ(copy.getDisplayParam().palette_index, 4);
    EXPECT_EQ(copy.getImageInfo().serial_number, QStringLiteral("QSN-7781"));
    EXPECT_EQ(copy.getImageInfo().minute, 30);
    // The camera's visible picture has its own size, 8 x 6, apart from the 16 x 12 frame, and must
    // survive both saves.
    EXPECT_EQ(copy.getVisibleImage().size(), QSize(8, 6));
    EXPECT_EQ(y16Of(copy), frameOf(record));
    EXPECT_EQ(readRecord(path).record.imagebaseinfo().armversion(), "arm-1.2.3");
}

// Two independent cases: a turned frame, and one that is enlarged on loading.
TEST_F(SaveRoundTrip, RecordRotationAndEnlargement)
{
    const QString path = pathOf("IRI_0001.jpg");
    const QivraIrImageData record = ImageKindScene::qivraRecord(16, 12, QStringLiteral("FV-384"));
    ASSERT_TRUE(QivraRecordFile::writeFile(path, ImageKindScene::pictureJpeg(16, 12), record));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path));
    ASSERT_TRUE(image.openPicture());
    ASSERT_TRUE(image.rotatePicture(5));
    const std::vector<float> turned = temperaturesOf(image);
    ASSERT_TRUE(image.savePictureAs(pathOf("turned.jpg")));
    {
        // A scope of its own, so the turned copy is released before the second case begins.
        InfraredImage copy;
        ASSERT_TRUE(copy.setFilePath(pathOf("turned.jpg")));
        ASSERT_TRUE(copy.openPicture());
        EXPECT_EQ(copy.getWidth(), 12);
        EXPECT_EQ(copy.getHeight(), 16);
        const std::vector<float> temps = temperaturesOf(copy);
        ASSERT_EQ(temps.size(), turned.size());
        for (size_t i = 0; i < temps.size(); ++i)
            ASSERT_NEAR(temps[i], turned[i], 1e-3) << i;
    }

    // A picture enlarged three times on loading saves its small frame and
    // loads again at the enlarged size.
    const QString small = pathOf("IRI_0002.jpg");
    const QivraIrImageData smallRecord = ImageKindScene::qivraRecord(120, 90, QStringLiteral("HU132"));
    ASSERT_TRUE(QivraRecordFile::writeFile(small, ImageKindScene::pictureJpeg(120, 90), smallRecord));
    InfraredImage enlarged;
    ASSERT_TRUE(enlarged.setFilePath(small));
    ASSERT_TRUE(enlarged.openPicture());
    // 120 * 3 = 360. If the picture were not enlarged on loading, the checks below would no longer
    // test the way back to the small frame.
    ASSERT_EQ(enlarged.getWidth(), 360);
    const std::vector<float> before = temperaturesOf(enlarged);
    ASSERT_TRUE(enlarged.savePicture());
    // The file must get back the same small frame. Writing the enlarged one would make the picture
    // grow with each save.
    EXPECT_EQ(readRecord(small).record.imagemeasuredata().bufferarray(),
              smallRecord.imagemeasuredata().bufferarray());
    InfraredImage again;
    ASSERT_TRUE(again.setFilePath(small));
    ASSERT_TRUE(again.openPicture());
    EXPECT_EQ(again.getWidth(), 360);
    EXPECT_EQ(again.getHeight(), 270);
    // Exact equality is expected because both loads start from the same small frame and enlarge it
    // the same way.
    EXPECT_EQ(temperaturesOf(again), before);
}
