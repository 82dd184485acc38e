// libFuzzer target: arbitrary bytes as a raw HTTP reply through the exchange's
// reply parsing alone (status, headers, framing, gzip and deflate), with the
// JSON limit and with none.
#include "fuzzsupport.h"
#include "replyseeds.h"

#include "Common/Net/httpexchange.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&fuzz::replySeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::input(data, size);
    QByteArray body;
    HttpExchange::parseReply(reply, HttpExchange::kMaxJsonReply, [&body](const QByteArray &piece) {
        body.append(piece);
        return true;
    });
    qint64 total = 0;
    HttpExchange::parseReply(reply, -1, [&total](const QByteArray &piece) {
        total += piece.size();
        return total < (qint64(1) << 30);
    });
    return 0;
}
