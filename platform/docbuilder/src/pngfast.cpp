/*
 * Turns a QImage into PNG bytes in memory: the pixels are brought to a 32-bit layout, packed to 3
 * or 4 bytes each, differenced against the row above and fed row by row into one deflate stream.
 * The two helpers then append the chunks around the finished stream. No chunk is written before
 * compression has ended well, so a failure gives an empty array and not a truncated picture.
 */
#include "pngfast.h"

#include <vector>
#include <zlib.h>

namespace DocBuilder::detail {

namespace {

// The shifts put the highest byte first whatever the byte order of the machine: 640 becomes 00 00
// 02 80.
void putBe32(QByteArray &out, quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void putChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    // The length counts the data alone, while the CRC below also covers the four type bytes.
    putBe32(out, quint32(data.size()));
    const int start = out.size();
    out.append(type, 4);
    out.append(data);
    // The pointer is taken after both appends, since an append may move the array's storage.
    const auto *typed = reinterpret_cast<const Bytef *>(out.constData() + start);
    putBe32(out, quint32(crc32(0L, typed, uInt(data.size() + 4))));
}

}  // namespace

QByteArray encodeFastPng(const QImage &picture)
{
    if (picture.isNull())
        return QByteArray();
    const bool alpha = picture.hasAlphaChannel();
    // ARGB32 holds colours not multiplied by alpha, as PNG stores them.
    const QImage image = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return QByteArray();
    const int width = image.width(), height = image.height();
    const int channels = alpha ? 4 : 3;
    const size_t rowBytes = size_t(width) * size_t(channels);

    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return QByteArray();
    QByteArray idat;
    idat.resize(int(deflateBound(&z, uLong((rowBytes + 1) * size_t(height)))));
    z.next_out = reinterpret_cast<Bytef *>(idat.data());
    z.avail_out = uInt(idat.size());

    // The row above the first counts as zeros, so row 0 passes through the filter unchanged.
    std::vector<unsigned char> previous(rowBytes, 0), current(rowBytes), filtered(rowBytes + 1);
    filtered[0] = 2;  // Up
    int status = Z_OK;
    for (int y = 0; y < height && status == Z_OK; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        unsigned char *c = current.data();
        for (int x = 0; x < width; ++x, c += channels) {
            const QRgb p = line[x];
            c[0] = uchar(qRed(p));
            c[1] = uchar(qGreen(p));
            c[2] = uchar(qBlue(p));
            if (alpha)
                c[3] = uchar(qAlpha(p));
        }
        // The difference wraps modulo 256: 3 below 250 is stored as 9, and a decoder gets 3 back
        // from 250 + 9.
        for (size_t i = 0; i < rowBytes; ++i)
            filtered[i + 1] = uchar(current[i] - previous[i]);
        // The row just packed becomes the row above; the old one's memory is reused for the next
        // row.
        previous.swap(current);
        z.next_in = filtered.data();
        z.avail_in = uInt(filtered.size());
        // The output has room for all (deflateBound): every call takes its whole row.
        status = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        if (z.avail_in != 0)
            status = Z_BUF_ERROR;
    }
    const uLong written = z.total_out;
    deflateEnd(&z);
    // Only the last row is sent with Z_FINISH, so Z_STREAM_END means that every row went in and
    // the stream was closed.
    if (status != Z_STREAM_END)
        return QByteArray();
    idat.resize(int(written));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    putBe32(header, quint32(width));
    putBe32(header, quint32(height));
    header.append(char(8));                // bits per sample
    header.append(char(alpha ? 6 : 2));    // RGBA or RGB
    header.append(3, char(0));             // deflate, adaptive filtering, no interlace
    putChunk(png, "IHDR", header);
    // The resolution chunk has to stand before IDAT.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray phys;
        putBe32(phys, quint32(image.dotsPerMeterX()));
        putBe32(phys, quint32(image.dotsPerMeterY()));
        phys.append(char(1));  // per metre
        putChunk(png, "pHYs", phys);
    }
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace DocBuilder::detail
