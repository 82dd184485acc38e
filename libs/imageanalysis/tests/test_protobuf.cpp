// Protobuf images: reading the message and its measure-state text, the fields a save
// writes back, created images, and messages that do not fit their file.
#include "PLRX_IMAGE.pb.h"
#include "QivraImageAnalysis.h"
#include "file_helpers.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

namespace {

using QivraProto::QivraIrImageData;

// Builds the valid message that the tests below start from and then alter in one place. Emissivity
// is deliberately different in the two parts, 0.9 in the base info and 0.95 in the measure-state
// text, so a test can tell which one was used.
QivraIrImageData baseMessage()
{
    QivraIrImageData msg;
    auto* b = msg.mutable_imagebaseinfo();
    b->set_irwidth(2);
    b->set_irheight(1);
    b->set_devicename("KA132");
    b->set_photocreatetime("2021-03-04 05:06:07");
    b->set_emiss(0.9f);
    b->set_distance(2.5f);
    b->set_reflecttemp(21.5f);
    b->set_humidity(45);
    // Each colour channel is a string of one raw byte. Three different values make swapped
    // channels visible.
    b->set_isocolor_r(std::string(1, '\x12'));
    b->set_isocolor_g(std::string(1, '\x34'));
    b->set_isocolor_b(std::string(1, '\x56'));
    b->set_isotmax(44.5f);
    auto* m = msg.mutable_imagemeasuredata();
    const uint16_t frame[2] = {1000, 2000};
    m->set_bufferarray(std::string(reinterpret_cast<const char*>(frame), 4));
    // The length counts bytes, not pixels: 2 x 1 pixels of two bytes each give 4. A change to the
    // size or the frame has to keep these in step, or the open refuses the file.
    m->set_bufferlen(4);
    m->set_measuretempparamjsonstring(R"({"fEmissivity":0.95,"fMaxTemp":36.57,"fRealDistance":2.5,"ucFocusGear":3})");
    return msg;
}

// Lays out a complete file: the lead picture, the message, a four-byte offset to the message, one
// byte with the value 1 and the 16-byte tag. The last three make up the 21-byte trailer that the
// other helpers count back from.
Bytes fileOf(const QivraIrImageData& msg, const Bytes& lead = leadPicture())
{
    Bytes b = lead;
    const std::string m = msg.SerializeAsString();
    b.insert(b.end(), m.begin(), m.end());
    // The message starts right behind the lead picture, so the length of that picture is the
    // offset.
    const int32_t offset = int32_t(lead.size());
    const uint8_t* o = reinterpret_cast<const uint8_t*>(&offset);
    b.insert(b.end(), o, o + 4);
    b.push_back(1);
    b.insert(b.end(), tagB().begin(), tagB().end());
    return b;
}

QivraIrImageData messageOf(const Bytes& file)
{
    QivraIrImageData msg;
    const int32_t offset = int32_t(le32(file, file.size() - 21));
    // The message runs from the offset to the start of the trailer, so its length is the file size
    // minus 21 minus the offset. EXPECT is used because a fatal ASSERT cannot stand in a function
    // that returns a value.
    EXPECT_TRUE(msg.ParseFromArray(file.data() + offset, int(file.size() - 21 - size_t(offset))));
    return msg;
}

// Writes the bytes and opens them at once. Calls that keep the default name overwrite the same
// file, so a test that compares two files passes a second name.
ImageHandle openBytes(const ScratchDir& dir, const Bytes& bytes, const std::string& name = "record.jpg")
{
    writeFile(dir.path(name), bytes);
    return OpenInfraredImage(dir.path(name).c_str());
}

TEST(ProtobufOpen, FillsTheRecordAndLetsTheMeasureStateWin)
{
    ScratchDir dir;
    const ImageHandle h = openBytes(dir, fileOf(baseMessage()));
    ASSERT_NE(h, 0u);
    ImageAttributeParam a{};
    ImageMeasureParam m{};
    ImageISOParam iso{};
    GetImageAttributeParam(h, &a);
    GetImageMeasureParam(h, &m);
    GetImageISOParam(h, &iso);
    EXPECT_EQ(std::vector<int>({a.width, a.height, a.year, a.month, a.day, a.hour, a.minute, a.second}),
              std::vector<int>({2, 1, 2021, 3, 4, 5, 6, 7}));
    EXPECT_STREQ(a.cameraModel, "KA132");
    EXPECT_EQ(m.emissivity, 95) << "0.95 rounds to 95 hundredths";
    // The 36.57 in the state text is stored in tenths: 365.7 rounds to 366, where truncation would
    // give 365.
    EXPECT_EQ(m.rangeMax, 366);
    EXPECT_EQ(m.distance, 25);
    EXPECT_EQ(m.reflectedTemperature, 215) << "a key missing from the text leaves the field";
    // The bytes 0x12, 0x34 and 0x56 land in red, green and blue order below an alpha of 0xFF,
    // which the message does not carry.
    EXPECT_EQ(iso.color, 0xFF123456u);
    EXPECT_EQ(iso.upperTemperature, 445);
    int count = 0;
    const unsigned short* y16 = GetImageY16Data(h, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(y16[1], 2000);
    DestroyInfraredImage(h);
}

struct StateCase
{
    const char* name;
    std::string text;
    int emissivity;  // hundredths after the open (base info gives 90)
    int reflected;   // tenths (base info gives 215)
    // True when the message about invalid text must be printed. Even then the open succeeds and
    // gives a handle, because the base info alone is enough to fill the record.
    bool invalid;
};

TEST(ProtobufOpen, MeasureStateText)
{
    // The expected numbers show which source won: 90 and 215 come from the base info, anything
    // else from the text. In the row with 70000, which does not fit 16 bits, emissivity stays at
    // 90 and does not become 50, so values read before the failure point must not be assumed
    // complete.
    const StateCase cases[] = {
        {"empty object changes nothing", "{}", 90, 215, false},
        {"empty text", "", 90, 215, false},
        {"rounded", R"({"fEmissivity":0.95,"fReflectivity":-0.25})", 95, -3, false},
        {"null keeps", R"({"fEmissivity":null})", 90, 215, false},
        {"i16 out of range stops", R"({"sLastShutterValue":70000,"fEmissivity":0.5})", 90, 215, true},
        {"not json", "{", 90, 215, true},
        {"text number", R"({"fEmissivity":"0.5"})", 50, 215, false},
    };
    ScratchDir dir;
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        QivraIrImageData msg = baseMessage();
        msg.mutable_imagemeasuredata()->set_measuretempparamjsonstring(c.text);
        testing::internal::CaptureStdout();
        const ImageHandle h = openBytes(dir, fileOf(msg));
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(h, 0u);
        // The comparison works in both directions: the exact message must appear for the invalid
        // rows and must not appear for the others, including the empty text.
        EXPECT_EQ(out == "It's invalid json string (protobuff)\n", c.invalid) << out;
        ImageMeasureParam m{};
        GetImageMeasureParam(h, &m);
        EXPECT_EQ(m.emissivity, c.emissivity);
        EXPECT_EQ(m.reflectedTemperature, c.reflected);
        DestroyInfraredImage(h);
    }
}

struct CaptureCase
{
    const char* text;
    int year;
};

TEST(ProtobufOpen, CaptureTimeNeedsFourteenDigits)
{
    // "2021-3-4 5:6:7" has only nine digits, so it is not taken apart and the record keeps its
    // default year 2000, just as with an empty text.
    const CaptureCase cases[] = {{"2021-03-04 05:06:07", 2021}, {"2021-3-4 5:6:7", 2000}, {"", 2000}};
    ScratchDir dir;
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.text);
        QivraIrImageData msg = baseMessage();
        msg.mutable_imagebaseinfo()->set_photocreatetime(c.text);
        const ImageHandle h = openBytes(dir, fileOf(msg));
        ImageAttributeParam a{};
        GetImageAttributeParam(h, &a);
        EXPECT_EQ(a.year, c.year);
        DestroyInfraredImage(h);
    }
}

// Pairs a file that must be refused with the exact output expected, where an empty text means that
// the refusal is silent.
struct BrokenCase
{
    const char* name;
    Bytes bytes;
    const char* message;
};

TEST(ProtobufOpen, RefusesRecordsThatDoNotFit)
{
    QivraIrImageData noWidth = baseMessage();
    noWidth.mutable_imagebaseinfo()->set_irwidth(0);
    QivraIrImageData longBuffer = baseMessage();
    // Claims 400 bytes while the array holds 4. Trusting the length field would read far beyond
    // the data.
    longBuffer.mutable_imagemeasuredata()->set_bufferlen(400);
    QivraIrImageData longCurve = baseMessage();
    // Each factor is modest, but 100 x 100 asks for 10000 values, so the product has to be checked
    // against the array and not the two numbers alone.
    longCurve.mutable_imagemeasuredata()->set_curvelength(100);
    longCurve.mutable_imagemeasuredata()->set_curvecount(100);
    Bytes badOffset = fileOf(baseMessage());
    // An offset equal to the file size points behind the trailer, which would make the message
    // length negative. It is written 21 bytes before the end, where the trailer starts.
    const int32_t past = int32_t(badOffset.size());
    std::memcpy(badOffset.data() + badOffset.size() - 21, &past, 4);
    Bytes twenty(tagB().begin(), tagB().end());
    // Four bytes in front of the 16-byte tag make 20, one short of a full trailer. The tag is
    // recognisable, but there is no room for the offset and the byte after it.
    twenty.insert(twenty.begin(), 4, 0);
    const BrokenCase cases[] = {
        {"width 0", fileOf(noWidth), "File measure data read failed!\n"},
        {"bufferLen past the array", fileOf(longBuffer), ""},
        {"curve past the array", fileOf(longCurve), ""},
        {"offset past the trailer", badOffset, ""},
        {"20 bytes", twenty, ""},
    };
    ScratchDir dir;
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        EXPECT_EQ(openBytes(dir, c.bytes), 0u);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    }
}

TEST(ProtobufSave, WritesTheOwnedFieldsAndKeepsTheRest)
{
    ScratchDir dir;
    QivraIrImageData original = baseMessage();
    // No setter in this test touches this field. Finding it again after the save shows that the
    // original message is updated and not rebuilt from the record.
    original.mutable_imagebaseinfo()->set_appversion("app 1.2");
    const ImageHandle h = openBytes(dir, fileOf(original));
    ASSERT_NE(h, 0u);
    ImageMappingParam mapping{1, 355, -50};
    SetImageMappingParam(h, &mapping);
    ImageISOParam iso{};
    GetImageISOParam(h, &iso);
    // The type must not be 0 here, since a save with type 0 leaves the isothermal fields as they
    // were and the colour checks below would then fail.
    iso.type = 1;
    iso.color = 0xFFABCDEF;
    SetImageISOParam(h, &iso);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    m.emissivity = 80;
    m.distance = 42;
    m.reflectedTemperature = -35;
    SetImageMeasureParam(h, &m);
    // The frame is replaced with 7, 7 so that the later comparison means something: the saved
    // bytes must still be the original 1000, 2000, because the model is KA132.
    unsigned short frame[2] = {7, 7};
    ImageMeasureData d{};
    d.y16 = {2, frame};
    SetImageMeasureData(h, &d);

    // The save gets a lead picture of its own, so the offset has to be computed from the picture
    // being written and not taken over from the file that was opened.
    const Bytes lead = leadPicture(50);
    const Bytes saved = saveToBytes(h, dir, lead);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(le32(saved, saved.size() - 21), lead.size());
    // Seventeen bytes from the end is the single byte between the offset and the 16-byte tag.
    EXPECT_EQ(saved[saved.size() - 17], 1);
    const QivraIrImageData msg = messageOf(saved);
    const auto& b = msg.imagebaseinfo();
    EXPECT_EQ(b.dimmingmode(), 1);
    // 355 tenths are written as 35.5, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(b.dimmingmaunalmaxtemp(), 35.5f);
    EXPECT_EQ(b.isocolor_r(), "\xAB");
    EXPECT_EQ(b.isocolor_b(), "\xEF");
    EXPECT_EQ(b.appversion(), "app 1.2");
    EXPECT_EQ(msg.imagemeasuredata().bufferarray(), original.imagemeasuredata().bufferarray())
        << "only HU132 models write the frame back";
    Json::Value state;
    std::istringstream(msg.imagemeasuredata().measuretempparamjsonstring()) >> state;
    // The integers are scaled back for the text: 80 / 100 is 0.8, 42 / 10 is 4.2 and -35 / 10 is
    // -3.5. They pass through decimal text, so the comparison allows a rounding difference in the
    // last places.
    EXPECT_FLOAT_EQ(state["fEmissivity"].asFloat(), 0.8f);
    EXPECT_FLOAT_EQ(state["fRealDistance"].asFloat(), 4.2f);
    EXPECT_FLOAT_EQ(state["fReflectivity"].asFloat(), -3.5f);
    // The focus gear came with the original text and was never changed, so the save has to edit
    // the existing JSON object rather than write a new one with only its own keys.
    EXPECT_EQ(state["ucFocusGear"].asInt(), 3);

    // The saved file is opened under a second name while the first image is still alive. The state
    // text wins on opening, so an emissivity saved only to the base info would come back as the
    // old 95.
    const ImageHandle again = openBytes(dir, saved, "again.jpg");
    ASSERT_NE(again, 0u);
    GetImageMeasureParam(again, &m);
    EXPECT_EQ(m.emissivity, 80) << "a changed emissivity survives save and open";
    EXPECT_EQ(m.reflectedTemperature, -35);
    DestroyInfraredImage(again);
    DestroyInfraredImage(h);
}

TEST(ProtobufSave, IsothermTypeZeroLeavesTheIsothermFields)
{
    ScratchDir dir;
    const ImageHandle h = openBytes(dir, fileOf(baseMessage()));
    ImageISOParam iso{};
    GetImageISOParam(h, &iso);
    iso.type = 0;
    // 999 would be written as 99.9. With type 0 the stored 44.5 must remain instead, so the edit
    // in the record does not reach the file.
    iso.upperTemperature = 999;
    SetImageISOParam(h, &iso);
    const QivraIrImageData msg = messageOf(saveToBytes(h, dir));
    EXPECT_EQ(msg.imagebaseinfo().isotmax(), 44.5f);
    EXPECT_EQ(msg.imagebaseinfo().isocolor_g(), "\x34");
    DestroyInfraredImage(h);
}

TEST(ProtobufSave, CreatedImagesReopen)
{
    ScratchDir dir;
    // A created image has no message from an opened file behind it, so the save has to build one
    // that is complete enough to pass the checks of the open, size and frame length included.
    const ImageHandle h = CreateInfraredImage(3, "HU132");
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    a.width = 2;
    a.height = 2;
    // The name passed to the create call is not kept in the record, so it is set here as well. It
    // also decides the outcome: the frame is written back for HU132 models, and without it the
    // reopened image would lack these pixels.
    std::strcpy(a.cameraModel, "HU132");
    SetImageAttributeParam(h, &a);
    unsigned short frame[4] = {1, 2, 3, 4};
    ImageMeasureData d{};
    // Four values match the 2 x 2 size set above.
    d.y16 = {4, frame};
    SetImageMeasureData(h, &d);
    const Bytes saved = saveToBytes(h, dir);
    const ImageHandle again = openBytes(dir, saved, "again.jpg");
    ASSERT_NE(again, 0u);
    ImageAttributeParam b{};
    GetImageAttributeParam(again, &b);
    EXPECT_EQ(b.width, 2);
    EXPECT_EQ(b.height, 2);
    EXPECT_STREQ(b.cameraModel, "HU132");
    EXPECT_EQ(b.year, 2000);
    int count = 0;
    const unsigned short* y16 = GetImageY16Data(again, &count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(y16[3], 4);
    DestroyInfraredImage(again);
    DestroyInfraredImage(h);
}

} // namespace
