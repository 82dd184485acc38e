#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// Groups of the JSON document of a float-block file.
namespace FloatBlockJson {

// A number key as an integer; a missing key or a value that is not an
// integral number gives def.
int readInt(const QJsonObject &object, const QString &key, int def);

// One "analyser_param" element. The alarm average and minimum are written as
// "alarm_avg" and "alarm_min".
QJsonObject analyserToJson(const Analyser_T &analyser);
// At most 35 objects; "alarm_avgt"/"alarm_mint" and else the written keys
// "alarm_avg"/"alarm_min"; emissivity, distance and humidity of 0 or less come
// from the image; show types outside 0..4 replaced. Contour points are left as
// the stored stroke.
QList<Analyser_T> analysersFromJson(const QJsonArray &array, const IMAGE_MEASURE_PARAM &image);

// Colours as 0xFFRRGGBB written as a signed number.
int packColor(const IsoColor &color);
IsoColor unpackColor(int value);

QJsonObject isoToJson(const IMAGE_ISO_PARAM &iso);
void isoFromJson(const QJsonObject &object, IMAGE_ISO_PARAM &iso);
QJsonObject mappingToJson(const IMAGE_MAPPING_PARAM &mapping);
void mappingFromJson(const QJsonObject &object, IMAGE_MAPPING_PARAM &mapping);

// "otherInfos": written when it holds a lens id, a stitch type, a diagnosis or
// a tcore configuration; an empty object means the group is left out.
QJsonObject otherInfosToJson(const ImageOtherInfos &infos, const QByteArray &tcoreConfig);
void otherInfosFromJson(const QJsonObject &object, int stitchDefault, ImageOtherInfos &infos);

// "measure_param" without the three blobs; the temperature range ends are
// written only when set and read as tenths.
QJsonObject measureToJson(const IMAGE_MEASURE_PARAM &param, const InfraredImageInfo &info,
                          int fusionType);
void measureFromJson(const QJsonObject &object, IMAGE_MEASURE_PARAM &param,
                     InfraredImageInfo &info, int &fusionType);

// The text note of "mark_param": the timed notes of "file_notes" when present,
// else "file_note", else note unchanged.
void noteFromJson(const QJsonObject &markParam, QString &note);

// "secondary_measure_param": state 1 when equal to the primary values, 2 when
// not; 0 when the group is absent (the other fields then stay).
void secondaryFromJson(const QJsonObject &document, const IMAGE_MEASURE_PARAM &primary,
                       SecondaryMeasureParam &secondary);
// "secondary_measure_param" as written: the five stored integers as they are.
QJsonObject secondaryToJson(const SecondaryMeasureParam &secondary);

// "palette_param": the palette number already in the file's numbering, the
// custom-palette flag and both colour lists, each colour's four bytes packed
// lowest first.
int packPaletteColor(const PaletteColor &color);
PaletteColor unpackPaletteColor(int value);
QJsonObject paletteToJson(const InfraredImageDisplayParam &display, int paletteNumber);
// Fills the custom flag and both lists; returns the palette number in the
// file's numbering ("palette_standar_index" before "palette_index", default 0).
int paletteFromJson(const QJsonObject &object, InfraredImageDisplayParam &display);

// "mark_param": importance level, note, voice note (Base64, an empty string
// when there is none) and "vl_mark": one {"image_data"} object for fusion types
// 2 and 9, one {"mark_data"} object for 3, none otherwise.
QJsonObject markToJson(int importantLevel, const QString &note, const QByteArray &audio,
                       int fusionType, const QByteArray &markJpeg);
// The decoded "audio_data"; empty when absent or not Base64 of anything.
QByteArray audioFromJson(const QJsonObject &markParam);

// Binary blobs stored as Base64 strings: written only when not empty; read as
// empty when absent or decoding to nothing.
void putBlob(QJsonObject &object, const QString &key, const QByteArray &blob);
QByteArray blobFromJson(const QJsonObject &object, const QString &key);

} // namespace FloatBlockJson
