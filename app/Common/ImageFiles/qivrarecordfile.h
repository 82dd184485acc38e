#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include "PLRX_IMAGE.pb.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// The JPEG + protobuf-record image file: container, repair, record checks and
// the update of a parsed record from the image's own values.
namespace QivraRecordFile {

// Trailer: int32 LE offset of the message, one byte 0x01, the 16-byte tag.
constexpr int kTrailerSize = 21;

// Parses the message of a whole file's content; the "RX04-" repair is the
// second attempt. jpegSize receives the offset of the message.
bool parseContent(const QByteArray &content, QivraProto::QivraIrImageData &record,
                  int *jpegSize = nullptr, bool *repaired = nullptr);

// Clears the five bytes 13..17 after the first "RX04-" in bytes [from, end)
// of a copy of content and parses the message [from, content.size() - 21).
bool parseRepairedRecord(QivraProto::QivraIrImageData &record, const QByteArray &content,
                         int from);

bool readFile(const QString &path, QivraProto::QivraIrImageData &record, int *jpegSize = nullptr);

// Picture part, serialized message and trailer.
QByteArray buildContent(const QByteArray &picture, const QivraProto::QivraIrImageData &record);

// Writes the whole file through a temporary file beside it; the old file stays
// as it was on failure.
bool writeFile(const QString &path, const QByteArray &picture,
               const QivraProto::QivraIrImageData &record);

// The byte arrays agree with the lengths stored beside them: bufferArray holds
// bufferLen bytes (at least 1, even), curveArray curveCount x curveLength bytes,
// distanceArray at least distanceLength entries, focusLength within focusArray.
bool arraysConsistent(const QivraProto::QivraIrImageData &record);

// What the image owns in the record.
struct ImageValues
{
    int width = 0;  // of the stored frame (already divided for an upscaled image)
    int height = 0;
    QString textNote;
    int emissivity = 0;  // x 100
    int emissivityType = 0;
    int ambient = 0;     // x 10
    int distance = 0;    // in the image's store scale
    double distanceScale = 10.0;
    int humidity = 0;
    int reflected = 0;   // x 10
    int paletteNumber = 0; // already in the file's numbering
    // The image's palette index; when not negative it replaces paletteNumber,
    // mapped into the numbering of the record's own device name.
    int paletteIndex = -1;
    int starLevel = 0;
    bool manualMapping = false;
    float mappingMax = 0.0f;
    float mappingMin = 0.0f;
    int isoType = 0;
    float isoHigh = 0.0f;
    float isoLow = 0.0f;
    unsigned char isoColor[3] = {0, 0, 0};
    unsigned char isoOtherColor[3] = {0, 0, 0};
    int fusionType = 0;
    bool upscaled = false;
    QVector<qint16> frame; // replaces bufferArray when not empty
    bool writeAnalysers = true;
    QMap<qint64, Analyser_T> analysers;
};

// Overwrites the fields the image owns and keeps every other field (unknown
// fields included).
void applyImageValues(QivraProto::QivraIrImageData &record, const ImageValues &values);

// Reads the record of the file at sourcePath (with the repair), applies the
// image's values and writes picture + record + trailer to targetPath through a
// temporary file. Nothing is written when the source does not read.
bool saveRecord(const QString &sourcePath, const QString &targetPath, const QByteArray &picture,
                const ImageValues &values);

// At most this many analysis objects are read or written.
constexpr int kMaxObjects = 35;

// --- Reading a record into the image's records ---

// The record's frame is enlarged three times for the smallest sensors.
bool isUpscaledModel(const QString &model, int irWidth, int irHeight);
// Curve family 0 to 3 of the model.
int curveFamily(const QString &model);

// Fills the parameters that every load takes from the record (the rows of the
// parameter-only load): the measurement values, facts of the picture, display
// and mapping settings. distanceScale is the model's store scale.
// upscaled receives the enlargement rule's answer.
bool copyParameters(const QivraProto::QivraIrImageData &record, double distanceScale,
                    IMAGE_PARAMETERS &out, bool &upscaled);

// The record's analysis objects (at most kMaxObjects), points x 3 when
// upscaled, show types outside 0..4 replaced, and distance, emissivity and
// humidity below 1 taken from the image's parameters.
QList<Analyser_T> analysersFromRecord(const QivraProto::QivraIrImageData &record, bool upscaled,
                                      const IMAGE_MEASURE_PARAM &image);

// The Y16 frame of the record as stored (bufferLen / 2 values); false when the
// array is shorter than bufferLen or the count is not irWidth x irHeight.
bool frameFromRecord(const QivraProto::QivraIrImageData &record, QVector<qint16> &frame);

} // namespace QivraRecordFile
