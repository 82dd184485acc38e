// libFuzzer target: arbitrary bytes opened through the IR image file library (every kind
// it detects), every getter and image read, the image saved to a scratch file and that
// file opened again.
#include "fuzzsupport.h"

#include <QivraImageAnalysis.h>

#include <QFile>

#include <vector>

namespace {

// Writes the input to a scratch file, opens it and reads all it can through the handle, then saves
// the image, opens the copy and reads that too. touch() adds up what it reads and the total ends
// in this volatile, so the compiler cannot remove the reads. Handles are destroyed and scratch
// files removed at the end of a run, so the next input starts without them.
volatile unsigned g_sink = 0;

// The largest frame whose images are made.
constexpr int64_t kMaxPixels = 1 << 20;

unsigned touch(ImageHandle h)
{
    unsigned sum = 0;
    // Zeroed, so a getter that fills nothing in leaves width and height at 0 and the image part
    // below is skipped.
    ImageAttributeParam a{};
    ImagePaletteParam p{};
    ImageMappingParam m{};
    ImageISOParam iso{};
    ImageGPSParam gps{};
    ImageMeasureParam measure{};
    sum += unsigned(GetImageAttributeParam(h, &a) + GetImagePaletteParam(h, &p) + GetImageMappingParam(h, &m) +
                    GetImageISOParam(h, &iso) + GetImageGPSParam(h, &gps) + GetImageMeasureParam(h, &measure));
    int n = 0;
    if (ImageAnalyser *list = GetImageAnalyserArray(h, &n)) {
        for (int i = 0; i < n; ++i) {
            for (uint32_t k = 0; k < list[i].pointCount; ++k)
                sum += unsigned(list[i].points[k].x);
            // The points of an entry are freed before the list, since the list holds the pointers
            // to them.
            FreeImageAnalysisBuffer(list[i].points);
        }
        FreeImageAnalysisBuffer(list);
    }
    if (unsigned char *note = GetImageTextNote(h, &n)) {
        // Reads the last byte of the reported length, where a buffer shorter than n would show
        // under a sanitizer. A non-null result is taken to have n of at least 1.
        sum += note[n - 1];
        FreeImageAnalysisBuffer(note);
    }
    // The audio and Y16 buffers are only read, not freed here, unlike the text note.
    if (const unsigned char *audio = GetImageAudioNote(h, &n))
        sum += audio[n - 1];
    if (const unsigned short *y16 = GetImageY16Data(h, &n))
        sum += y16[n - 1];
    // Widened before multiplying: 65536 x 65536 would not fit in 32 bits. A 1024 x 1024 frame is
    // exactly at the limit and still passes.
    const int64_t pixels = int64_t(a.width) * a.height;
    // Both signs are tested because two negative sizes would give a positive product.
    if (a.width > 0 && a.height > 0 && pixels <= kMaxPixels) {
        const size_t count = static_cast<size_t>(pixels);
        std::vector<float> temperatures(count);
        std::vector<unsigned char> gray(count);
        std::vector<uint32_t> bgra(count);
        sum += unsigned(GetImageTemperature(h, temperatures.data()));
        float high = 40.0f, low = 10.0f;
        sum += unsigned(GetImageGrayData(h, gray.data(), &high, &low, 0));
        sum += unsigned(ConvertGrayToBGRA(h, bgra.data(), gray.data(), 1));
        sum += unsigned(GetPointTemperature(h, a.width / 2, a.height / 2) > 0.0f);
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&fuzz::copySources);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchPath(QStringLiteral("-image.jpg"));
    if (!fuzz::writeBytes(path, fuzz::input(data, size)))
        return 0;
    const QByteArray name = path.toUtf8();
    const ImageHandle h = OpenInfraredImage(name.constData());
    unsigned sum = 0;
    if (h != 0) {
        sum += touch(h);
        // The file itself is the lead picture of a save; what is written opens again.
        const QByteArray lead = fuzz::scratchPath(QStringLiteral("-lead.jpg")).toUtf8();
        const QByteArray saved = fuzz::scratchPath(QStringLiteral("-saved.jpg")).toUtf8();
        // The second read happens only if the lead picture was written and the save returned 0.
        if (fuzz::writeBytes(QString::fromUtf8(lead), fuzz::input(data, size))
            && SaveAsInfraredImage(h, lead.constData(), saved.constData()) == 0) {
            const ImageHandle again = OpenInfraredImage(saved.constData());
            sum += touch(again);
            DestroyInfraredImage(again);
        }
        QFile::remove(QString::fromUtf8(lead));
        QFile::remove(QString::fromUtf8(saved));
        DestroyInfraredImage(h);
    }
    QFile::remove(path);
    g_sink = sum;
    return 0;
}
