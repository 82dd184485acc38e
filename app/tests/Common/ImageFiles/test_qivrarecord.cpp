/*
 * Checks the file format that puts a protobuf record and a 21-byte trailer behind a JPEG, and the
 * mapping between that record and the program's own image values. The container tests build and
 * parse byte arrays, including damaged ones that need a repair before protobuf accepts them. The
 * save tests apply an ImageValues set to a sample record and look at what changed and what stayed
 * as it was. The read tests go the other way, from a record to parameters, analysers and the
 * temperature frame. Units and the factor 3 between stored and shown coordinates matter in both
 * directions.
 */
#include "filebytes.h"

#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

using QivraProto::QivraIrImageData;

namespace {

// Builds the trailer by hand, apart from the code under test: 4 bytes of little-endian offset, the
// byte 0x01 and the 16-byte tag, 21 bytes together. The offset is where the message starts, which
// equals the size of the picture before it.
QByteArray trailer(qint32 offset)
{
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(offset, reinterpret_cast<uchar *>(out.data()));
    out.append(char(0x01));
    out.append(ImageFileKinds::qivraTag());
    return out;
}

// Gives the save tests a common set of values in the program's whole-number units: emissivity in
// hundredths, temperatures and distance in tenths. So 90 is stored as 0.9, 251 as 25.1 and 35 as
// 3.5, while humidity is stored as it is.
QivraRecordFile::ImageValues valuesOf(int width, int height)
{
    QivraRecordFile::ImageValues v;
    v.width = width;
    v.height = height;
    v.textNote = QString::fromUtf8("Schaltschrank \xC3\xBC");
    v.emissivity = 90;
    v.emissivityType = 4;
    v.ambient = 251;
    v.distance = 35;
    v.humidity = 60;
    v.reflected = 195;
    v.paletteNumber = 3;
    v.starLevel = 1;
    v.fusionType = 2;
    return v;
}

} // namespace

TEST(QivraRecordFile, ContainerRoundTripKeepsPictureAndRecord)
{
    const QByteArray jpeg = ImageKindScene::pictureJpeg(32, 24);
    const QivraIrImageData record = ImageKindScene::qivraRecord(32, 24, "FV-384");
    const QByteArray content = QivraRecordFile::buildContent(jpeg, record);
    ASSERT_EQ(content.right(21), trailer(jpeg.size()));

    QivraIrImageData read;
    int jpegSize = -1;
    // Starts as true so that the false expected below must have been written by the parser.
    bool repaired = true;
    ASSERT_TRUE(QivraRecordFile::parseContent(content, read, &jpegSize, &repaired));
    EXPECT_EQ(jpegSize, jpeg.size());
    EXPECT_FALSE(repaired);
    // Comparing the serialised bytes covers every field at once, so a field added to the sample
    // record is checked without a new line here.
    EXPECT_EQ(read.SerializeAsString(), record.SerializeAsString());
    EXPECT_TRUE(QivraRecordFile::arraysConsistent(read));
}

TEST(QivraRecordFile, RefusedContainers)
{
    const QByteArray message = ImageKindScene::qivraRecord(4, 3, "FV-384").SerializeAsString().c_str();
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    // The first case is one byte short of a trailer. With "abc" in front the message region ends
    // at 3, so an offset of 4 is one too far, and 0x7FFFFFFF would overflow if a length were added
    // to it. In the last case the offset is valid, but four 0xFF bytes are an unfinished varint.
    const Case cases[] = {
        {"20 bytes", QByteArray(20, '\0')},
        {"negative offset", QByteArray("abc") + trailer(-1)},
        {"offset past the message", QByteArray("abc") + trailer(4)},
        {"offset far beyond the file", QByteArray("abc") + trailer(0x7FFFFFFF)},
        {"message that is not protobuf", QByteArray("\xFF\xFF\xFF\xFF", 4) + trailer(0)},
    };
    for (const Case &c : cases) {
        QivraIrImageData record;
        EXPECT_FALSE(QivraRecordFile::parseContent(c.content, record)) << c.name;
    }
}

TEST(QivraRecordFile, TwentyOneBytesHoldAnEmptyMessage)
{
    QivraIrImageData record;
    // Offset 0 and no bytes before the trailer leave a message of length 0, which protobuf accepts
    // as a record with default values. Parsing alone therefore does not prove that there is an
    // image.
    ASSERT_TRUE(QivraRecordFile::parseContent(trailer(0), record));
    EXPECT_EQ(record.imagebaseinfo().irwidth(), 0);
    // A record of defaults has no frame: the array check refuses it.
    EXPECT_FALSE(QivraRecordFile::arraysConsistent(record));
}

TEST(QivraRecordFile, RepairOfDamagedRx04Record)
{
    const QByteArray content = ImageKindScene::damagedRx04File(8, 6);
    // The offset is the first field of the trailer, 21 bytes before the end of the file.
    const int offset = qFromLittleEndian<qint32>(
        reinterpret_cast<const uchar *>(content.constData()) + content.size() - 21);

    QivraIrImageData plain;
    const int length = content.size() - 21 - offset;
    // Shows that the sample really is damaged: protobuf alone refuses the same bytes that
    // parseContent accepts below.
    EXPECT_FALSE(plain.ParseFromArray(content.constData() + offset, length));

    QivraIrImageData record;
    bool repaired = false;
    ASSERT_TRUE(QivraRecordFile::parseContent(content, record, nullptr, &repaired));
    EXPECT_TRUE(repaired);
    // The name has 13 visible characters and 5 zero bytes, 18 in all. The count is passed to keep
    // those zeros, which a plain C string would lose.
    EXPECT_EQ(record.imagebaseinfo().devicename(), std::string("RX04-A1B2C3D4\0\0\0\0\0", 18));
    EXPECT_EQ(record.imagebaseinfo().irwidth(), 8);
    EXPECT_TRUE(QivraRecordFile::arraysConsistent(record));

    // A hyphenless "RX04" is not repaired.
    QByteArray noHyphen = content;
    // Replaces the hyphen, the fifth byte of the name, without changing a length, so the missing
    // repair is what makes the parse fail.
    noHyphen[noHyphen.indexOf("RX04-") + 4] = '_';
    EXPECT_FALSE(QivraRecordFile::parseContent(noHyphen, record));
}

TEST(QivraRecordFile, RepairNeedsEighteenBytesAfterTheName)
{
    // "RX04-" too close to the end of the region: nothing is changed.
    QByteArray content = QByteArray("\xFF\xFF", 2) + QByteArray("RX04-") + QByteArray(2, 'a');
    content += trailer(0);
    QivraIrImageData record;
    // Calls the repair directly with the message at offset 0. The region has 9 bytes, and from the
    // R of the name to its end there are only 7, fewer than the 18 that the repair needs.
    EXPECT_FALSE(QivraRecordFile::parseRepairedRecord(record, content, 0));
}

TEST(QivraRecordFile, ArrayChecksAgainstTheirLengths)
{
    struct Case
    {
        const char *name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(QivraProto::QivraIrMeasureData &);
    };
    // Each case breaks one length and leaves the arrays alone, as a damaged file might. The frame
    // length must be even because its values take two bytes each.
    const Case cases[] = {
        {"bufferLen beyond the array", [](QivraProto::QivraIrMeasureData &m) { m.set_bufferlen(m.bufferlen() + 2); }},
        {"odd bufferLen", [](QivraProto::QivraIrMeasureData &m) { m.set_bufferlen(m.bufferlen() - 1); }},
        {"zero bufferLen", [](QivraProto::QivraIrMeasureData &m) { m.set_bufferlen(0); }},
        {"curve longer than its array", [](QivraProto::QivraIrMeasureData &m) { m.set_curvecount(2); }},
        {"negative curve length", [](QivraProto::QivraIrMeasureData &m) { m.set_curvelength(-2); }},
        {"distanceLength beyond the array", [](QivraProto::QivraIrMeasureData &m) { m.set_distancelength(4); }},
        {"focusLength beyond the array", [](QivraProto::QivraIrMeasureData &m) { m.set_focuslength(11); }},
    };
    for (const Case &c : cases) {
        // A new record for each case, so that one broken length cannot hide behind another.
        QivraIrImageData record = ImageKindScene::qivraRecord(6, 4, "FV-384");
        // The unspoilt record must pass first; otherwise the refusal below would prove nothing
        // about the changed field.
        ASSERT_TRUE(QivraRecordFile::arraysConsistent(record));
        c.spoil(*record.mutable_imagemeasuredata());
        EXPECT_FALSE(QivraRecordFile::arraysConsistent(record)) << c.name;
    }
}

// Saves a record over itself and then checks three groups of fields: those taken from ImageValues,
// those kept from the camera, and the JSON text inside the measure data, which is merged key by
// key.
TEST(QivraRecordFile, SaveSetsOwnedFieldsAndKeepsTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("record.jpg");
    const QivraIrImageData original = ImageKindScene::qivraRecord(32, 24, "FV-384");
    // An unknown field written by a newer camera must survive the save.
    const QByteArray message =
        ImageKindScene::withUnknownField(QByteArray::fromStdString(original.SerializeAsString()));
    const QByteArray jpeg = ImageKindScene::pictureJpeg(32, 24);
    // The container is put together from bytes, because the message already carries the unknown
    // field in serialised form.
    ASSERT_TRUE(ImageFileKinds::writeFileAtomically(path, jpeg + message + trailer(jpeg.size())));

    QivraRecordFile::ImageValues v = valuesOf(32, 24);
    v.isoType = 0;            // isotherm fields stay as parsed
    v.manualMapping = false;  // manual temperatures stay as parsed
    Analyser_T spot;
    spot.name = QStringLiteral("P1");
    spot.analyser_type = 1;
    spot.alarm_avg = 250;
    spot.alarm_min = 100;
    spot.point = {QPoint(5, 6)};
    // The map key 7 orders the analyser but is not its position: the saved list has one entry, at
    // index 0.
    v.analysers.insert(7, spot);
    // A cut picture of another size moves the message, so the offset in the trailer has to be
    // written anew. It also shows that the picture bytes are stored without being decoded.
    const QByteArray newPicture = ImageKindScene::pictureJpeg(32, 24).left(200);
    // Source and target are the same path, so the old record has to be read before the file is
    // replaced.
    ASSERT_TRUE(QivraRecordFile::saveRecord(path, path, newPicture, v));

    const QByteArray saved = readAll(path);
    EXPECT_TRUE(saved.startsWith(newPicture));
    QivraIrImageData record;
    ASSERT_TRUE(QivraRecordFile::parseContent(saved, record));
    const auto &base = record.imagebaseinfo();
    EXPECT_FLOAT_EQ(base.emiss(), 0.9f);
    EXPECT_FLOAT_EQ(base.emisstype(), 4.0f);
    EXPECT_FLOAT_EQ(base.ambienttemp(), 25.1f);
    EXPECT_FLOAT_EQ(base.distance(), 3.5f);
    EXPECT_FLOAT_EQ(base.reflecttemp(), 19.5f);
    EXPECT_EQ(base.humidity(), 60);
    EXPECT_EQ(base.paletteindex(), 3);
    EXPECT_EQ(base.starlevel(), 1);
    EXPECT_EQ(base.fusiontype(), 2);
    EXPECT_EQ(QString::fromStdString(base.textnotes()), v.textNote);
    // Kept as the camera wrote them.
    EXPECT_EQ(base.devicesn(), "QSN-7781");
    EXPECT_EQ(base.photocreatetime(), "2024-05-17 09:30:12");
    EXPECT_EQ(base.armversion(), "arm-1.2.3");
    EXPECT_EQ(base.vispicturedata(), original.imagebaseinfo().vispicturedata());
    EXPECT_FLOAT_EQ(base.latitude(), 41.9f);
    EXPECT_EQ(base.maxtemp(), 600);
    EXPECT_EQ(base.fusionwidth(), 640);
    EXPECT_EQ(base.isotype(), 0);
    EXPECT_FLOAT_EQ(base.isotmax(), 50.0f);
    // The sample's colour has two bytes, whereas a save with an isotherm writes one, so the two
    // bytes show that the field was not touched.
    EXPECT_EQ(base.isocolor_r(), std::string("\x10\x20", 2));
    EXPECT_EQ(base.dimmingmode(), 0);
    EXPECT_FLOAT_EQ(base.dimmingmaunalmaxtemp(), 40.0f);
    EXPECT_EQ(record.imagemeasuredata().bufferarray(), original.imagemeasuredata().bufferarray());
    // Protobuf keeps fields it does not know when it parses and writes them out again. This holds
    // only as long as the save changes the parsed record instead of building a new one.
    EXPECT_EQ(record.GetReflection()->GetUnknownFields(record).field_count(), 1);
    // Alarm thresholds go under the keys they are read with.
    ASSERT_EQ(base.analyserlist_size(), 1);
    EXPECT_EQ(base.analyserlist(0).alarmavgt(), 250);
    EXPECT_EQ(base.analyserlist(0).alarmmint(), 100);
    EXPECT_EQ(base.analyserlist(0).anapoints(0).pointx(), 5);

    const QJsonObject json = QJsonDocument::fromJson(
        QByteArray::fromStdString(record.imagemeasuredata().measuretempparamjsonstring())).object();
    // The save does not set this key; it is still there because the existing JSON object is
    // extended and not replaced.
    EXPECT_EQ(json.value("ucMtVersion").toInt(), 3);
    // The value passes through a float, so the number in the JSON is about 0.89999998. A
    // comparison with the double 0.9 would fail.
    EXPECT_DOUBLE_EQ(json.value("fEmissivity").toDouble(), double(0.9f));
    EXPECT_DOUBLE_EQ(json.value("fRealDistance").toDouble(), double(3.5f));
    EXPECT_DOUBLE_EQ(json.value("fReflectivity").toDouble(), double(19.5f));
}

TEST(QivraRecordFile, ManualMappingIsothermAndUpscaledFrame)
{
    QivraIrImageData record = ImageKindScene::qivraRecord(120, 90, "HU132");
    QivraRecordFile::ImageValues v = valuesOf(120, 90);
    v.manualMapping = true;
    v.mappingMax = 45.0f;
    v.mappingMin = 15.0f;
    v.isoType = 3;
    v.isoHigh = 55.0f;
    v.isoLow = 35.0f;
    v.isoColor[0] = 200;
    v.isoOtherColor[2] = 9;
    // Marks the analyser points as lying in an image three times as wide and high as the stored
    // frame, so they are divided by 3 on saving.
    v.upscaled = true;
    // The frame itself is given in the stored size, 120 x 90, and not in the enlarged one.
    v.frame = QVector<qint16>(120 * 90, 1234);
    for (int i = 0; i < 40; ++i) {
        Analyser_T a;
        a.analyser_type = 2;
        a.point = {QPoint(100, 50), QPoint(-100, 359)};
        v.analysers.insert(i, a);
    }
    // Text that does not parse as JSON must not stop the save. A new object takes its place, and
    // it holds just the three keys checked at the end.
    record.mutable_imagemeasuredata()->set_measuretempparamjsonstring("not json");
    QivraRecordFile::applyImageValues(record, v);

    const auto &base = record.imagebaseinfo();
    EXPECT_EQ(base.dimmingmode(), 1);
    EXPECT_FLOAT_EQ(base.dimmingmaunalmaxtemp(), 45.0f);
    EXPECT_FLOAT_EQ(base.dimmingmaunalmintemp(), 15.0f);
    EXPECT_EQ(base.isotype(), 3);
    EXPECT_FLOAT_EQ(base.isotmax(), 55.0f);
    // Each colour channel is stored as a string of one raw byte, so 200 becomes the single byte
    // 0xC8.
    EXPECT_EQ(base.isocolor_r(), std::string(1, char(200)));
    EXPECT_EQ(base.isoothercolor_b(), std::string(1, char(9)));
    EXPECT_EQ(base.analyserlist_size(), QivraRecordFile::kMaxObjects);
    // Integer division drops the remainder towards zero: 100 gives 33, 50 gives 16, -100 gives -33
    // and 359 gives 119.
    EXPECT_EQ(base.analyserlist(0).anapoints(0).pointx(), 33);
    EXPECT_EQ(base.analyserlist(0).anapoints(0).pointy(), 16);
    EXPECT_EQ(base.analyserlist(0).anapoints(1).pointx(), -33);
    EXPECT_EQ(base.analyserlist(0).anapoints(1).pointy(), 119);
    const auto &m = record.imagemeasuredata();
    EXPECT_EQ(m.bufferlen(), 120 * 90 * 2);
    EXPECT_EQ(qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(m.bufferarray().data())), 1234);
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(m.measuretempparamjsonstring())).object();
    // QJsonObject returns its keys sorted, so the expected list is in alphabetical order.
    EXPECT_EQ(json.keys(), (QStringList{"fEmissivity", "fRealDistance", "fReflectivity"}));
}

TEST(QivraRecordFile, DistanceUsesTheModelStoreScale)
{
    QivraIrImageData record = ImageKindScene::qivraRecord(4, 3, "KAW663");
    QivraRecordFile::ImageValues v = valuesOf(4, 3);
    v.distance = 350; // hundredths of a metre for this model
    // The default scale turns 35 into 3.5, a division by 10. With it, this 350 would be stored as
    // 35 metres.
    v.distanceScale = 100.0;
    QivraRecordFile::applyImageValues(record, v);
    EXPECT_FLOAT_EQ(record.imagebaseinfo().distance(), 3.5f);
}

TEST(QivraRecordFile, FailedSavesLeaveTheOriginalUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.jpg");
    const QString corrupt = dir.filePath("corrupt.jpg");
    const QByteArray jpeg = ImageKindScene::pictureJpeg(16, 12);
    ASSERT_TRUE(QivraRecordFile::writeFile(good, jpeg, ImageKindScene::qivraRecord(16, 12, "FV-384")));
    // The old tail points outside the file.
    const QByteArray corruptContent = jpeg + QByteArray("\x08\x01", 2) + trailer(jpeg.size() + 100);
    ASSERT_TRUE(ImageFileKinds::writeFileAtomically(corrupt, corruptContent));
    // Read before the failing saves, so the comparison at the end covers both attempts that name
    // this file.
    const QByteArray goodBefore = readAll(good);

    EXPECT_FALSE(QivraRecordFile::saveRecord(corrupt, corrupt, jpeg, valuesOf(16, 12)));
    EXPECT_EQ(readAll(corrupt), corruptContent);
    // Saving over a file whose folder cannot be written into.
    EXPECT_FALSE(QivraRecordFile::saveRecord(good, good + "/x.jpg", jpeg, valuesOf(16, 12)));
    // The target exists here but the source does not, so the save must fail before it opens the
    // target for replacement.
    EXPECT_FALSE(QivraRecordFile::saveRecord(dir.filePath("missing.jpg"), good, jpeg, valuesOf(16, 12)));
    EXPECT_EQ(readAll(good), goodBefore);
}

TEST(QivraRecordRead, ModelRules)
{
    struct Case
    {
        const char *model;
        int width;
        int height;
        bool upscaled;
        int family;
    };
    // Model names are compared with upper and lower case kept apart: "hu132" gets neither the
    // scaling nor the family of "HU132". Scaling also depends on the size, so HU132 is enlarged at
    // 120 x 90 but not at 160 x 120, while its curve family is 3 at both. A further letter can
    // change the family, as HU132C with 1 shows.
    const Case cases[] = {
        {"HU132", 120, 90, true, 3},       {"HU132", 160, 120, false, 3},
        {"HU132C", 120, 90, true, 1},      {"KA132X", 120, 120, true, 0},
        {"120*90-268", 120, 90, false, 1}, {"120*90-04Z", 120, 90, true, 2},
        {"RX04-A", 120, 90, false, 2},     {"RX05", 640, 480, false, 2},
        {"hu132", 120, 90, false, 1},      {"HU132V", 121, 90, false, 3},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QivraRecordFile::isUpscaledModel(c.model, c.width, c.height), c.upscaled) << c.model;
        EXPECT_EQ(QivraRecordFile::curveFamily(c.model), c.family) << c.model;
    }
}

TEST(QivraRecordRead, ParametersFromARecord)
{
    QivraIrImageData record = ImageKindScene::qivraRecord(120, 90, "HU132");
    auto *base = record.mutable_imagebaseinfo();
    base->set_isocolor_g(std::string());    // an empty colour leaves its byte
    base->set_dimmingmode(1);
    base->set_dimmingmaunalmaxtemp(20.0f);  // maximum below minimum: dropped
    base->set_dimmingmaunalmintemp(30.0f);
    IMAGE_PARAMETERS params;
    // Set beforehand, because the empty green string in the record must leave this value standing
    // while red is replaced.
    params.iso_param.iso_color.green = 77;
    bool upscaled = false;
    // The scale 100 turns the record's metres into the whole number used by the program: 200 is 2
    // metres, which a scale of 10 would give as 20.
    ASSERT_TRUE(QivraRecordFile::copyParameters(record, 100.0, params, upscaled));
    EXPECT_TRUE(upscaled);
    // The size is reported enlarged, 3 x 120 and 3 x 90, although the record keeps the smaller
    // frame.
    EXPECT_EQ(params.image_info.ir_width, 360);
    EXPECT_EQ(params.image_info.ir_height, 270);
    EXPECT_EQ(params.measure_param.ambient_temp, 235);
    EXPECT_EQ(params.measure_param.distance, 200);
    EXPECT_EQ(params.measure_param.emiss, 95);
    EXPECT_EQ(params.image_info.serial_number, "QSN-7781");
    EXPECT_EQ(params.image_info.year, 2024);
    EXPECT_EQ(params.image_info.second, 12);
    // The sample stores red as the two bytes 0x10 and 0x20, and only the first is used.
    EXPECT_EQ(params.iso_param.iso_color.red, 0x10);
    EXPECT_EQ(params.iso_param.iso_color.green, 77);
    EXPECT_FALSE(params.mapping_param.manual_mapping);

    QivraIrImageData empty;
    // A record with default values has no image to describe, so it is refused even though it is
    // valid protobuf.
    EXPECT_FALSE(QivraRecordFile::copyParameters(empty, 10.0, params, upscaled));
}

TEST(QivraRecordRead, AnalysersAndFrame)
{
    QivraIrImageData record = ImageKindScene::qivraRecord(120, 90, "HU132");
    for (int i = 0; i < 40; ++i) {
        auto *a = record.mutable_imagebaseinfo()->add_analyserlist();
        // Even entries get type 1 and odd ones type 7. The show type 9 is not accepted, so the
        // type decides its replacement: 1 for entry 0 and 0 for entry 1.
        a->set_analysertype(i % 2 ? 7 : 1);
        a->set_showtype(9);
        a->set_emiss(i == 0 ? 0 : 80);
        a->set_alarmavgt(300);
        auto *p = a->add_anapoints();
        p->set_pointx(33);
        p->set_pointy(16);
    }
    IMAGE_MEASURE_PARAM image;
    image.emiss = 95;
    // The flag true marks the record as upscaled, so stored points are multiplied by 3: (33, 16)
    // becomes (99, 48). A point saved from (100, 50) thus comes back up to two pixels lower.
    const QList<Analyser_T> list = QivraRecordFile::analysersFromRecord(record, true, image);
    ASSERT_EQ(list.size(), QivraRecordFile::kMaxObjects);
    EXPECT_EQ(list[0].show_type, 1);
    EXPECT_EQ(list[1].show_type, 0);
    // An emissivity of 0 means that the analyser has none of its own, and the image's 95 is used.
    EXPECT_EQ(list[0].emiss, 95);
    EXPECT_EQ(list[2].emiss, 80);
    EXPECT_EQ(list[0].alarm_avg, 300);
    EXPECT_EQ(list[0].point.value(0), QPoint(99, 48));

    QVector<qint16> frame;
    ASSERT_TRUE(QivraRecordFile::frameFromRecord(record, frame));
    EXPECT_EQ(frame.size(), 120 * 90);
    // The frame needs exactly 120 x 90 x 2 = 21600 bytes. One value less is refused, and so is one
    // value more, so a length that does not match the image size never yields a frame.
    record.mutable_imagemeasuredata()->set_bufferlen(120 * 90 * 2 - 2);
    EXPECT_FALSE(QivraRecordFile::frameFromRecord(record, frame));
    record.mutable_imagemeasuredata()->set_bufferlen(120 * 90 * 2 + 2);
    EXPECT_FALSE(QivraRecordFile::frameFromRecord(record, frame));
}
