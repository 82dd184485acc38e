// Protobuf images: a JPEG picture, one serialised image message, the 21-byte trailer.
#pragma once

#include "image_record.h"

#include "PLRX_IMAGE.pb.h"

namespace ia {

class IRImageProtobuf : public IRImageBase
{
public:
    IRImageProtobuf() : IRImageBase(KindProtobuf) {}

    // Sets the message fields that the record owns; every other field keeps its value.
    void fillMessage();
    // Reads the measure-state text of the message into the extra and measurement groups.
    void parseMeasureStateText();
    // Rewrites "fEmissivity", "fRealDistance" and "fReflectivity" of the measure-state
    // text from the record (a text that is not a JSON object is left as it is).
    void updateMeasureStateText();

    const QivraProto::QivraIrImageData& message() const { return message_; }

protected:
    int readContent(const std::vector<uint8_t>& content) override;
    bool ownLeadingPicture(std::vector<uint8_t>& picture) const override;
    std::vector<uint8_t> buildFile(const std::vector<uint8_t>& picture) override;

private:
    void readMessage();

    QivraProto::QivraIrImageData message_;
};

} // namespace ia
