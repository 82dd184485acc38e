/*
 * Checks the conversions between the image structs and the JSON objects of a float block. Most
 * tests fill a struct, write it to JSON, read it into a second struct and compare fields, while
 * others give the readers hand-made objects with missing, odd or older keys. The tests share no
 * state, so they can run in any order. Inside a test, though, a struct is often read into twice,
 * and its old content then shows whether a reader keeps, resets or replaces a field.
 */
#include "Common/ImageFiles/floatblockjson.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace FloatBlockJson;

TEST(FloatBlockJson, ReadIntTakesOnlyIntegralNumbers)
{
    // JSON has a single number type, so 5, 2.5 and 1e12 all reach the reader as numbers, and it
    // has to tell them apart by value.
    const QJsonObject o = QJsonDocument::fromJson(
        R"({"a": 5, "b": 2.5, "c": "7", "d": -3, "e": 1e12})").object();
    struct Case
    {
        const char *key;
        int expected;
    };
    // The fallback 9 occurs in none of the inputs, so a 9 means the value was refused: 2.5 has a
    // fraction, "7" is a string, 1e12 is above the int limit of 2147483647, and the last key is
    // absent.
    const Case cases[] = {{"a", 5}, {"b", 9}, {"c", 9}, {"d", -3}, {"e", 9}, {"missing", 9}};
    for (const Case &c : cases)
        EXPECT_EQ(readInt(o, c.key, 9), c.expected) << c.key;
}

TEST(FloatBlockJson, AnalysersSurviveWriteAndRead)
{
    // These values stand in for what an analyser lacks. The loop sets no humidity on an analyser,
    // so the 50 expected later can be traced to this struct.
    IMAGE_MEASURE_PARAM image;
    image.emiss = 95;
    image.distance = 20;
    image.humidity = 50;
    QJsonArray array;
    // The array gets 40 entries but only 35 come back, so the limit is applied on reading.
    for (int i = 0; i < 40; ++i) {
        Analyser_T a;
        a.name = QString::fromUtf8("Punkt \xC3\xA4%1").arg(i);
        a.analyser_type = i == 1 ? 4 : 2;
        // A show type of 9 is not accepted by the reader, which then picks one from the analyser
        // type: entry 0 with type 2 gets 1, entry 1 with type 4 gets 0. The 3 of the later entries
        // is kept.
        a.show_type = i < 2 ? 9 : 3;
        // An emissivity of 0 counts as unset and is replaced by the image's 95, while 80 stays.
        a.emiss = i == 0 ? 0 : 80;
        a.distance = 35;
        a.alarm_maxt = 700;
        a.alarm_avg = 450;
        a.alarm_min = -120;
        a.point = {QPoint(1, 2), QPoint(30, 40)};
        array.append(analyserToJson(a));
    }
    const QList<Analyser_T> read = analysersFromJson(array, image);
    // The assertion ends the test on a wrong size, so the indexing below cannot run past the list.
    ASSERT_EQ(read.size(), 35);
    EXPECT_EQ(read[0].show_type, 1); // type 2
    EXPECT_EQ(read[1].show_type, 0); // type 4
    EXPECT_EQ(read[2].show_type, 3);
    EXPECT_EQ(read[0].emiss, 95);
    EXPECT_EQ(read[2].emiss, 80);
    EXPECT_EQ(read[2].humidity, 50);
    EXPECT_EQ(read[2].distance, 35);
    // The literal is split because a hex escape takes every hex digit that follows, and the 2
    // would become part of \xA4.
    EXPECT_EQ(read[2].name, QString::fromUtf8("Punkt \xC3\xA4" "2"));
    EXPECT_EQ(read[2].alarm_maxt, 700);
    EXPECT_EQ(read[2].alarm_avg, 450);
    EXPECT_EQ(read[2].alarm_min, -120);
    EXPECT_EQ(read[2].point, (QList<QPoint>{QPoint(1, 2), QPoint(30, 40)}));

    // The older reader keys win when present.
    QJsonObject older = analyserToJson(read[2]);
    // The object was written from an analyser with 450 and -120, so reading 11 and 12 shows that
    // the inserted values were taken.
    older.insert("alarm_avgt", 11);
    older.insert("alarm_mint", 12);
    const QList<Analyser_T> one = analysersFromJson(QJsonArray{older}, image);
    // value(0) gives a default analyser for an empty list, so a refused entry fails the comparison
    // instead of crashing.
    EXPECT_EQ(one.value(0).alarm_avg, 11);
    EXPECT_EQ(one.value(0).alarm_min, 12);
}

TEST(FloatBlockJson, IsothermColoursAndMapping)
{
    IMAGE_ISO_PARAM iso;
    iso.iso_type = 4;
    // Temperatures travel as whole tenths of a degree, so 55.5 is written as 555 and divided again
    // on reading.
    iso.iso_hightemperature = 55.5f;
    iso.iso_lowtemperature = -10.2f;
    iso.iso_color = {200, 10, 30};
    iso.iso_othercolor = {0, 255, 1};
    const QJsonObject json = isoToJson(iso);
    // A negative number means that the top bit of the 32-bit colour is set.
    EXPECT_LT(json.value("iso_color").toInt(), 0);
    EXPECT_EQ(json.value("iso_hightemperature").toInt(), 555);
    IMAGE_ISO_PARAM read;
    isoFromJson(json, read);
    EXPECT_EQ(read.iso_type, 4);
    EXPECT_FLOAT_EQ(read.iso_hightemperature, 55.5f);
    EXPECT_FLOAT_EQ(read.iso_lowtemperature, -10.2f);
    EXPECT_EQ(read.iso_color.red, 200);
    EXPECT_EQ(read.iso_color.blue, 30);
    EXPECT_EQ(read.iso_othercolor.green, 255);

    IMAGE_MAPPING_PARAM mapping;
    mapping.manual_mapping = true;
    mapping.tmax_mapping = 42.34f;
    mapping.tmin_mapping = 12.0f;
    IMAGE_MAPPING_PARAM back;
    mappingFromJson(mappingToJson(mapping), back);
    EXPECT_TRUE(back.manual_mapping);
    // One decimal survives the trip: 42.34 comes back as 42.3, and 12.0 is unchanged.
    EXPECT_FLOAT_EQ(back.tmax_mapping, 42.3f);
    EXPECT_FLOAT_EQ(back.tmin_mapping, 12.0f);
}

TEST(FloatBlockJson, LensIdIsWrittenAndRead)
{
    ImageOtherInfos infos;
    // With nothing set and no configuration the object has no keys, so a caller can tell from
    // isEmpty() that there is nothing to store.
    EXPECT_TRUE(otherInfosToJson(infos, QByteArray()).isEmpty());
    infos.lensID = 3;
    const QJsonObject json = otherInfosToJson(infos, QByteArray());
    EXPECT_EQ(json.value("lensID").toInt(), 3);
    EXPECT_FALSE(json.contains("stitchType"));
    ImageOtherInfos read;
    // The second argument is the stitch type to use when the object has no "stitchType" key, as
    // here.
    otherInfosFromJson(json, -1, read);
    EXPECT_EQ(read.lensID, 3);
    EXPECT_EQ(read.stitchType, -1);
    // The struct still holds lens 3 from the call before, so the -1 shows that a missing key
    // resets the lens instead of keeping the old one.
    otherInfosFromJson(QJsonObject(), 0, read);
    EXPECT_EQ(read.lensID, -1);
    EXPECT_EQ(read.stitchType, 0);

    infos.diagnose_type = 2;
    infos.advise = QStringLiteral("check");
    const QJsonObject diag = otherInfosToJson(infos, "cfg");
    EXPECT_EQ(diag.value("advise").toString(), "check");
    // The configuration is raw bytes, which JSON text cannot hold, hence base64: "cfg" becomes
    // "Y2Zn".
    EXPECT_EQ(diag.value("tcoreConfig").toString(), QString::fromLatin1(QByteArray("cfg").toBase64()));
}

TEST(FloatBlockJson, MeasureParamRoundTripAndOlderKeys)
{
    IMAGE_MEASURE_PARAM p;
    p.emiss_type = 3;
    p.distance = 45;
    p.atmospheric_transmittance = 90;
    p.optical_transmittance = 80;
    p.k3 = -7;
    p.distance_a5 = 12;
    InfraredImageInfo info; // range unset: not written
    QJsonObject json = measureToJson(p, info, 9);
    EXPECT_FALSE(json.contains("temp_max"));
    IMAGE_MEASURE_PARAM read;
    InfraredImageInfo readInfo;
    // Starts at a value other than the written 9, so the comparison below shows that the reader
    // set it.
    int fusion = 0;
    measureFromJson(json, read, readInfo, fusion);
    EXPECT_EQ(read.emiss_type, 3);
    EXPECT_EQ(read.distance, 45);
    EXPECT_EQ(read.atmospheric_transmittance, 90);
    EXPECT_EQ(read.optical_transmittance, 80);
    EXPECT_EQ(read.k3, -7);
    EXPECT_EQ(read.distance_a5, 12);
    EXPECT_EQ(fusion, 9);
    EXPECT_EQ(readInfo.temp_range_max, FLT_MAX);

    info.temp_range_max = 150.0f;
    info.temp_range_min = -20.0f;
    json = measureToJson(p, info, 0);
    // The object now holds both the 90 that was just written and this older key, and the older key
    // wins.
    json.insert("atmosphericT", 70);
    json.remove("distance");
    IMAGE_MEASURE_PARAM older;
    older.distance = 33;
    measureFromJson(json, older, readInfo, fusion);
    EXPECT_EQ(older.atmospheric_transmittance, 70);
    EXPECT_EQ(older.distance, 33); // absent: block distance kept
    EXPECT_FLOAT_EQ(readInfo.temp_range_max, 150.0f);
    EXPECT_FLOAT_EQ(readInfo.temp_range_min, -20.0f);
}

TEST(FloatBlockJson, NotesAndSecondaryParameters)
{
    // A missing note leaves the caller's text alone, so the start value must still be there after
    // the first call.
    QString note = QStringLiteral("before");
    noteFromJson(QJsonObject(), note);
    EXPECT_EQ(note, "before");
    noteFromJson(QJsonObject{{"file_note", "plain"}}, note);
    EXPECT_EQ(note, "plain");
    const QJsonArray timed{QJsonObject{{"file_time", "t1"}, {"file_note", "n1"}},
                           QJsonObject{{"file_time", "t2"}, {"file_note", "n2"}}};
    // A list of timed notes takes precedence over the single note. Each entry adds its time, a
    // colon and a line break, then its text and another line break.
    noteFromJson(QJsonObject{{"file_note", "ignored"}, {"file_notes", timed}}, note);
    EXPECT_EQ(note, "t1:\nn1\nt2:\nn2\n");

    IMAGE_MEASURE_PARAM primary;
    primary.emiss = 95;
    primary.distance = 20;
    primary.humidity = 50;
    primary.reflect_temp = 210;
    SecondaryMeasureParam s;
    // A value that the absent object must not overwrite; only the state is set, to 0.
    s.emiss = 77;
    secondaryFromJson(QJsonObject(), primary, s);
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.emiss, 77);
    // The same four values as the primary set give state 1. Changing the humidity from 50 to 60 is
    // enough for state 2.
    QJsonObject same{{"emiss", 95}, {"distance", 20}, {"humidity", 50}, {"reflect_temp", 210}};
    secondaryFromJson(QJsonObject{{"secondary_measure_param", same}}, primary, s);
    EXPECT_EQ(s.state, 1);
    same.insert("humidity", 60);
    secondaryFromJson(QJsonObject{{"secondary_measure_param", same}}, primary, s);
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.humidity, 60);
}

TEST(FloatBlockJson, PaletteListsAndNumbers)
{
    InfraredImageDisplayParam display;
    display.custom_palette = true;
    // The values are in the order red, green, blue, alpha, as the reads below confirm with 250,
    // 128 and 255 for the second colour.
    display.custom_colors = {PaletteColor{1, 2, 3, 4}, PaletteColor{250, 0, 128, 255}};
    display.custom_key_colors = {PaletteColor{9, 8, 7, 6}};
    const QJsonObject written = paletteToJson(display, 12);
    EXPECT_EQ(written.value("palette_index").toInt(), 12);
    EXPECT_EQ(written.value("is_custom_palette").toInt(), 1);
    // The first byte of a colour is the lowest of its number; a fourth byte of 255 makes it negative.
    EXPECT_EQ(written.value("palette_arr").toArray().at(0).toInt(), 0x04030201);
    // The bytes 250, 0, 128, 255 form 0xFF8000FA, which is -8388358 as a signed 32-bit number.
    EXPECT_LT(written.value("palette_arr").toArray().at(1).toInt(), 0);

    // Through JSON text, as a file holds it.
    const QJsonObject reread = QJsonDocument::fromJson(QJsonDocument(written).toJson()).object();
    InfraredImageDisplayParam back;
    EXPECT_EQ(paletteFromJson(reread, back), 12);
    EXPECT_TRUE(back.custom_palette);
    ASSERT_EQ(back.custom_colors.size(), 2);
    EXPECT_EQ(back.custom_colors.at(1).red, 250);
    EXPECT_EQ(back.custom_colors.at(1).blue, 128);
    EXPECT_EQ(back.custom_colors.at(1).alpha, 255);
    ASSERT_EQ(back.custom_key_colors.size(), 1);
    EXPECT_EQ(back.custom_key_colors.at(0).green, 8);

    // The standard number wins over the plain one; absent lists empty the old ones.
    const QJsonObject both = QJsonDocument::fromJson(
        R"({"palette_index": 3, "palette_standar_index": 7})").object();
    // The struct still holds the palette read above, so the empty lists below show that it was
    // cleared.
    EXPECT_EQ(paletteFromJson(both, back), 7);
    EXPECT_FALSE(back.custom_palette);
    EXPECT_TRUE(back.custom_colors.isEmpty());
    EXPECT_TRUE(back.custom_key_colors.isEmpty());
    EXPECT_EQ(paletteFromJson(QJsonObject(), back), 0);
}

TEST(FloatBlockJson, MarkParamVoiceAndStoredPicture)
{
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    const QByteArray voice("\x00\x01RIFF voice", 12);
    const QByteArray jpeg("\xFF\xD8 picture \xFF\xD9", 13);
    struct Case
    {
        int fusion;
        const char *key; // nullptr: no "vl_mark"
    };
    // The fusion type decides under which key the picture is stored: 2 and 9 use one key, 3 the
    // other, and 0 and 4 store no picture.
    const Case cases[] = {{0, nullptr}, {2, "image_data"}, {9, "image_data"}, {3, "mark_data"}, {4, nullptr}};
    for (const Case &c : cases) {
        const QJsonObject mark = markToJson(5, QStringLiteral("Note"), voice, c.fusion, jpeg);
        EXPECT_EQ(mark.value("important_level").toInt(), 5);
        EXPECT_EQ(mark.value("file_note").toString(), QStringLiteral("Note"));
        EXPECT_EQ(audioFromJson(mark), voice);
        if (!c.key) {
            EXPECT_FALSE(mark.contains("vl_mark")) << c.fusion;
            continue;
        }
        const QJsonArray marks = mark.value("vl_mark").toArray();
        ASSERT_EQ(marks.size(), 1) << c.fusion;
        EXPECT_EQ(QByteArray::fromBase64(marks.at(0).toObject().value(c.key).toString().toLatin1()), jpeg);
    }
    // No voice note: an empty string, read back as nothing.
    const QJsonObject silent = markToJson(0, QString(), QByteArray(), 0, QByteArray());
    EXPECT_EQ(silent.value("audio_data").toString(), QString(""));
    // A missing key would also compare equal to an empty string, so the type is checked to prove
    // that the key was written.
    EXPECT_TRUE(silent.value("audio_data").isString());
    EXPECT_TRUE(audioFromJson(silent).isEmpty());
    // None of these characters belongs to the base64 alphabet, so nothing is left to decode.
    EXPECT_TRUE(audioFromJson(QJsonObject{{"audio_data", "!!!"}}).isEmpty());
}

TEST(FloatBlockJson, BlobsOnlyWhenPresent)
{
    QJsonObject o;
    putBlob(o, "curveBase64", QByteArray());
    EXPECT_FALSE(o.contains("curveBase64"));
    // Holds a zero byte and bytes that are not valid UTF-8, which come back unchanged only if the
    // blob is encoded as text. The length keeps the leading zero.
    const QByteArray blob("\x00\xFF\x10 blob", 8);
    putBlob(o, "curveBase64", blob);
    EXPECT_EQ(blobFromJson(o, "curveBase64"), blob);
    EXPECT_TRUE(blobFromJson(o, "reverseBase64").isEmpty());
    // A number under the key is treated like a missing blob.
    EXPECT_TRUE(blobFromJson(QJsonObject{{"reverseBase64", 5}}, "reverseBase64").isEmpty());
}
