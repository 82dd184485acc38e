// The records the panels receive inside a QVariant: their defaults, their
// registered names, and unwrapping of empty, foreign and real values.

#include "panelstestsupport.h"

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QMetaType>

#include <cfloat>

namespace {

// Walks the record as an array of ints starting at distance. This relies on distance being the
// first member and on 23 fields of equal size without gaps; the size check in
// RegisteredUnderTheirOwnNames fails if a field is added or padding appears.
void expectDefaultMeasureParam(const IMAGE_MEASURE_PARAM &p)
{
    // Every field 0 except the atmospheric temperature (-1: none) and the optics (100 %).
    const int *fields = &p.distance;
    for (int i = 0; i < 23; ++i) {
        // Index 6 is atmospheric_transmittance and index 7 is optical_transmittance, counted from
        // 0. The failure message counts from 1, so it calls them fields 7 and 8.
        const int expected = i == 6 ? -1 : (i == 7 ? 100 : 0);
        EXPECT_EQ(fields[i], expected) << "field " << i + 1;
    }
    // Checking the same two fields by name ties the positions in the loop to the members, so
    // reordering them in the record is noticed.
    EXPECT_EQ(p.atmospheric_transmittance, -1);
    EXPECT_EQ(p.optical_transmittance, 100);
}

// Goes through the nested records one by one. Several defaults are not 0, so a zero-filled record
// would not pass as a default one.
void expectDefaultParameters(const IMAGE_PARAMETERS &p)
{
    expectDefaultMeasureParam(p.measure_param);
    const InfraredImageInfo &info = p.image_info;
    for (int value : {info.fov, info.year, info.month, info.day, info.hour, info.minute, info.second,
                      info.ir_width, info.ir_height, info.vl_width, info.vl_height, info.vl_size,
                      info.has_visible, info.audio_length, info.has_audio})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(info.tcore_type, 9);
    EXPECT_TRUE(info.camera_model.isEmpty());
    EXPECT_TRUE(info.serial_number.isEmpty());
    EXPECT_TRUE(info.manufacturer.isEmpty());
    EXPECT_EQ(info.has_gps, 0);
    EXPECT_EQ(info.latitude, 0.0);
    // The image model marks a range the file does not give with the float
    // block's unset pair; its writer leaves such ends out.
    EXPECT_EQ(info.temp_range_max, FLT_MAX);
    // FLT_MIN is the smallest positive normal float, about 1.2e-38, not the most negative one. An
    // unset lower end is therefore just above 0 and must be recognised by comparing with FLT_MIN.
    EXPECT_EQ(info.temp_range_min, FLT_MIN);

    EXPECT_EQ(p.display_param.important_level, 0);
    EXPECT_EQ(p.display_param.palette_index, 2);
    EXPECT_FALSE(p.display_param.custom_palette);
    EXPECT_TRUE(p.display_param.custom_colors.isEmpty());
    EXPECT_TRUE(p.display_param.custom_key_colors.isEmpty());
    EXPECT_TRUE(p.display_param.text_note.isEmpty());
    EXPECT_EQ(p.display_param.analyser_count, 0);
    EXPECT_EQ(p.display_param.fusion_type, 0);

    EXPECT_EQ(p.iso_param.iso_type, 0);
    EXPECT_EQ(p.iso_param.iso_hightemperature, 0.0f);
    EXPECT_EQ(p.iso_param.iso_lowtemperature, 0.0f);
    // With channels that cannot be negative, a sum of 0 means that all three are 0, which is
    // black.
    EXPECT_EQ(p.iso_param.iso_color.red + p.iso_param.iso_color.green + p.iso_param.iso_color.blue, 0);
    EXPECT_EQ(p.iso_param.iso_othercolor.red + p.iso_param.iso_othercolor.green
                  + p.iso_param.iso_othercolor.blue,
              0);

    EXPECT_FALSE(p.mapping_param.manual_mapping);
    EXPECT_EQ(p.mapping_param.tmax_mapping, 0.0f);
    EXPECT_EQ(p.mapping_param.tmin_mapping, 0.0f);

    EXPECT_EQ(p.secondary_param.state, 0);
    EXPECT_EQ(p.secondary_param.emiss, 0);
    EXPECT_EQ(p.secondary_param.distance, 0);
    EXPECT_EQ(p.secondary_param.optical_transmittance, 100);

    // These three start at -1, while diagnose_type and defects below start at 0.
    EXPECT_EQ(p.other_infos.lensID, -1);
    EXPECT_EQ(p.other_infos.stitchType, -1);
    EXPECT_EQ(p.other_infos.stitchIndex, -1);
    EXPECT_EQ(p.other_infos.diagnose_type, 0);
    EXPECT_EQ(p.other_infos.defects, 0);
    EXPECT_TRUE(p.other_infos.stitchGroup.isEmpty());
    EXPECT_TRUE(p.other_infos.characteristic.isEmpty());
    EXPECT_TRUE(p.other_infos.advise.isEmpty());
}

// Exact comparison suits these floats because the defaults are set, not calculated.
void expectDefaultTemps(const IMAGE_MEASURE_TEMP_PARAM &t)
{
    EXPECT_EQ(t.max_x + t.max_y + t.min_x + t.min_y, 0);
    EXPECT_EQ(t.max_temp, 0.0f);
    EXPECT_EQ(t.min_temp, 0.0f);
    EXPECT_EQ(t.avg_temp, 0.0f);
    EXPECT_EQ(t.center_temp, 0.0f);
}

// QVariants that hold no record of the asked kind.
QList<QVariant> foreignValues()
{
    // A genuine record of another type, filled with values other than the defaults, so that
    // reading its bytes as the wrong record would show up.
    IMAGE_ISO_PARAM iso;
    iso.iso_type = 3;
    iso.iso_hightemperature = 80.0f;
    // The string spells a record's type name but holds no record. The 64 bytes are fewer than the
    // 92 of a measurement record, and four of them read as an int would give 2139062143, which no
    // default equals.
    return {QVariant(), QVariant(5), QVariant(QStringLiteral("IMAGE_PARAMETERS")), QVariant::fromValue(iso),
            QVariant(QByteArray(64, '\x7f'))};
}

// Qt looks types up by these names, for instance when a queued connection copies its arguments, so
// the registered name has to match the one used in signal signatures.
TEST(PanelRecords, RegisteredUnderTheirOwnNames)
{
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<IMAGE_PARAMETERS>()), "IMAGE_PARAMETERS");
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<IMAGE_MEASURE_PARAM>()), "IMAGE_MEASURE_PARAM");
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<IMAGE_MEASURE_TEMP_PARAM>()), "IMAGE_MEASURE_TEMP_PARAM");
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<IMAGE_ISO_PARAM>()), "IMAGE_ISO_PARAM");
    // 23 fields of 4 bytes make 92 bytes, which leaves no room for padding.
    EXPECT_EQ(sizeof(IMAGE_MEASURE_PARAM), 23 * sizeof(qint32));
}

// Also the baseline for the next test: it shows that the helpers accept freshly built records
// before they judge unwrapped ones.
TEST(PanelRecords, DefaultConstructedRecords)
{
    expectDefaultParameters(IMAGE_PARAMETERS());
    expectDefaultMeasureParam(IMAGE_MEASURE_PARAM());
    expectDefaultTemps(IMAGE_MEASURE_TEMP_PARAM());
}

TEST(PanelRecords, EmptyOrForeignVariantsUnwrapToDefaults)
{
    for (const QVariant &value : foreignValues()) {
        // An invalid QVariant has no type name, so the trace supplies a word of its own.
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        expectDefaultParameters(recordFromVariant<IMAGE_PARAMETERS>(value));
        expectDefaultMeasureParam(recordFromVariant<IMAGE_MEASURE_PARAM>(value));
        expectDefaultTemps(recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(value));
    }
}

// Sets fields in several nested records to values that differ from their defaults, so a part lost
// on the way through the variant would come back as its default and fail.
TEST(PanelRecords, HeldRecordsUnwrapAsCopies)
{
    IMAGE_PARAMETERS p;
    p.measure_param.distance = 1250;
    p.measure_param.emiss = 95;
    p.measure_param.atmospheric_transmittance = 255;
    p.image_info.camera_model = QStringLiteral("KAW663");
    p.image_info.temp_range_min = -20.0f;
    p.image_info.temp_range_max = 150.0f;
    p.display_param.text_note = QStringLiteral("note");
    p.iso_param.iso_type = 4;
    p.secondary_param.state = 2;
    p.other_infos.advise = QStringLiteral("check");
    const IMAGE_PARAMETERS back = recordFromVariant<IMAGE_PARAMETERS>(QVariant::fromValue(p));
    EXPECT_EQ(back.measure_param.distance, 1250);
    EXPECT_EQ(back.measure_param.emiss, 95);
    EXPECT_EQ(back.measure_param.atmospheric_transmittance, 255);
    EXPECT_EQ(back.image_info.camera_model, QStringLiteral("KAW663"));
    // Values such as -20, 150 and 81.5 have exact float forms, and copying does not alter them, so
    // plain equality is enough.
    EXPECT_EQ(back.image_info.temp_range_min, -20.0f);
    EXPECT_EQ(back.image_info.temp_range_max, 150.0f);
    EXPECT_EQ(back.display_param.text_note, QStringLiteral("note"));
    EXPECT_EQ(back.iso_param.iso_type, 4);
    EXPECT_EQ(back.secondary_param.state, 2);
    EXPECT_EQ(back.other_infos.advise, QStringLiteral("check"));

    // The temperature record travels in a variant of its own, since it is not among the parts of
    // IMAGE_PARAMETERS checked above.
    IMAGE_MEASURE_TEMP_PARAM t;
    t.max_x = 3;
    t.max_temp = 81.5f;
    const IMAGE_MEASURE_TEMP_PARAM tBack =
        recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(QVariant::fromValue(t));
    EXPECT_EQ(tBack.max_x, 3);
    EXPECT_EQ(tBack.max_temp, 81.5f);
}

} // namespace
