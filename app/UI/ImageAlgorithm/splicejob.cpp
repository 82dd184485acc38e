/*
 * Stitches several infrared pictures into one panorama. runSpliceJob opens the pictures one after
 * another, and the first that opens fixes the route, the size and the facts the later ones are
 * checked against. Their samples are copied out, so each picture is closed again before stitching
 * starts. The collected planes then go to stitchIR or Y16PanoJoin, and takePanorama cuts the
 * result and puts it into the SpliceData. Errors in the pictures leave with a translated text,
 * while a stitcher's status leaves without one.
 */
#include "UI/ImageAlgorithm/splicejob.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/ImageAlgorithm/algorithmresult.h"

#include <PanoJoin.h>
#include <panostitch.h>

#include <QFileInfo>
#include <QMap>

#include <cstring>
#include <new>

namespace {

// Opens a picture of the registry for the worker and closes it again at the end of the scope.
class OpenedPicture
{
public:
    explicit OpenedPicture(const QString &path)
    {
        InfraredImage *picture = ImageManagement::instance()->openImage(path);
        // Kept only when opening succeeded, so the destructor closes nothing that this object did
        // not open, and get() returns null for the rest.
        if (picture && picture->openPicture())
            m_picture = picture;
    }
    ~OpenedPicture()
    {
        if (m_picture)
            m_picture->closePicture();
    }
    // A copy would close the same picture a second time.
    OpenedPicture(const OpenedPicture &) = delete;
    OpenedPicture &operator=(const OpenedPicture &) = delete;
    InfraredImage *get() const { return m_picture; }

private:
    InfraredImage *m_picture = nullptr;
};

// Takes the id of the text, not the text itself, and translates it here. Both result fields are
// -1, so no panorama is expected.
SpliceOutcome failed(const char *textId)
{
    SpliceOutcome out;
    out.judgetRes = -1;
    out.errorText = Translator::getText(textId);
    out.spliceRes = -1;
    return out;
}

// Leaves judgetRes at 0 and errorText empty: the caller learns the outcome from spliceRes alone.
SpliceOutcome finished(int status)
{
    SpliceOutcome out;
    out.spliceRes = status;
    return out;
}

// Called for the first opened picture only. Width and height are not set here because in
// SpliceData they describe the panorama, and takePanorama fills them in.
void takeFirstPicture(InfraredImage *picture, const QString &path, SpliceData &data)
{
    const IMAGE_PARAMETERS param = picture->getImageParam();
    data.path = path;
    data.imageKind = picture->getPictureKind();
    data.paletteType = LoadPaletteData::getModelPaletteType(param.image_info.camera_model);
    data.paletteIndex = picture->getDisplayParam().palette_index;
}

// The panorama planes into data, whole or cut to the rectangle PanoJoin finds on the 8-bit
// plane; false when a plane is short or the rectangle is empty or outside.
bool takePanorama(SpliceData &data, bool autoCut, int cols, int rows, const std::vector<qint16> *y16, std::size_t y16Count,
                  const std::vector<qint16> *temp, std::size_t tempCount, const std::vector<uchar> &y8, std::size_t y8Count)
{
    int x = 0, y = 0, width = cols, height = rows;
    // Must come before the copy below, which reads cols x rows samples from y8.
    if (cols < 1 || rows < 1 || y8Count < std::size_t(cols) * std::size_t(rows))
        return false;
    if (autoCut) {
        // Y8ImageCut gets a writable pointer, so it works on a copy and the plane that is cut
        // afterwards stays as the stitcher made it.
        std::vector<uchar> copy(y8.begin(), y8.begin() + std::ptrdiff_t(std::size_t(cols) * std::size_t(rows)));
        CutRect rect{0, 0, 0, 0};
        // Rows go before columns here, while cutPlane takes columns first.
        Y8ImageCut(copy.data(), &rect, rows, cols);
        x = rect.x;
        y = rect.y;
        width = rect.width;
        height = rect.height;
    }
    // The planes are collected in a copy and moved back at the end, so a failure at a later plane
    // leaves data unchanged.
    SpliceData cut = data;
    if (!AlgorithmResult::cutPlane(y8.data(), y8Count, cols, rows, x, y, width, height, cut.y8Data))
        return false;
    // A null pointer means the route has no such plane; its vector then stays empty and is no
    // error.
    if (y16 && !AlgorithmResult::cutPlane(y16->data(), y16Count, cols, rows, x, y, width, height, cut.y16Data))
        return false;
    if (temp && !AlgorithmResult::cutPlane(temp->data(), tempCount, cols, rows, x, y, width, height, cut.tempData))
        return false;
    cut.width = width;
    cut.height = height;
    data = std::move(cut);
    return true;
}

} // namespace

// The test is case sensitive: "A_PIR1.jpg" passes, "SPIR1.jpg" fails by its first letter and
// "a_pir1.jpg" lacks the capitals.
bool isSpliceName(const QString &fileName)
{
    return fileName.contains(QLatin1String("PIR")) && !fileName.startsWith(QLatin1Char('S'));
}

SpliceOutcome runSpliceJob(const QStringList &paths, bool autoCut)
{
    try {
        SpliceData data;
        int width = 0, height = 0;
        // Tells the first picture that opened from the later ones. The first path will not do,
        // since it may have been skipped.
        bool taken = false;
        bool groupRoute = false; // the first picture's route: stitchIR (true) or PanoJoin
        bool hasY16 = true;      // every group picture gave its Y16 plane
        QList<int> indices;
        // The maps are keyed by stitch index and QMap iterates in ascending key order, so the
        // order of the paths does not matter on this route. The planes of the other route stay in
        // path order.
        QMap<int, std::vector<qint16>> temps, y16s;
        QMap<int, std::vector<uchar>> y8s;
        std::vector<std::vector<qint16>> planes;

        for (const QString &path : paths) {
            OpenedPicture opened(path);
            InfraredImage *picture = opened.get();
            if (!picture)
                continue;
            const int fusion = picture->getDisplayParam().fusion_type;
            // One such picture ends the whole run. The returns inside this loop need no closing of
            // their own, since the destructor of opened does it.
            if (fusion == 2 || fusion == 9)
                return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5");
            const ImageOtherInfos others = picture->getOtherInfos();
            const bool group = others.stitchType != -1;
            // Pictures with and without a stitch type do not go together.
            if (taken && group != groupRoute)
                return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1");
            const int w = picture->getWidth();
            const int h = picture->getHeight();
            if (w < 1 || h < 1)
                return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3");
            const std::size_t n = std::size_t(w) * std::size_t(h);

            if (group) {
                // A picture with a stitch type also needs a group and an index, or it cannot be
                // given its place.
                if (others.stitchGroup.isEmpty() || others.stitchIndex == -1)
                    return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1");
                if (!taken) {
                    width = w;
                    height = h;
                    takeFirstPicture(picture, path, data);
                    data.stitchType = others.stitchType;
                    data.stitchGroup = others.stitchGroup;
                    data.stitchIndex = others.stitchIndex;
                } else {
                    // An index that occurs twice is refused; inserting it would replace the
                    // earlier picture's planes in the maps.
                    if (others.stitchGroup != data.stitchGroup || indices.contains(others.stitchIndex))
                        return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1");
                    if (w != width || h != height)
                        return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2");
                }
                indices.append(others.stitchIndex);
                std::vector<float> degrees(n);
                std::vector<uchar> y8(n);
                std::vector<qint16> y16(n);
                // Temperatures and the 8-bit plane are required here, unlike Y16, whose absence
                // only clears hasY16 further down.
                if (!picture->getTemperatureData(degrees.data()) || !picture->getY8Data(y8.data()))
                    return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3");
                std::vector<qint16> coded(n);
                for (std::size_t i = 0; i < n; ++i)
                    coded[i] = AlgorithmResult::spliceCode(degrees[i]);
                temps.insert(others.stitchIndex, std::move(coded));
                y8s.insert(others.stitchIndex, std::move(y8));
                if (picture->getY16Data(y16.data()))
                    y16s.insert(others.stitchIndex, std::move(y16));
                else
                    hasY16 = false;
            } else {
                const int kind = picture->getPictureKind();
                if (!taken) {
                    width = w;
                    height = h;
                    takeFirstPicture(picture, path, data);
                } else {
                    // Both mismatches are reported together: a picture of another kind and another
                    // size gives two lines joined by a line break.
                    QString error;
                    if (kind != data.imageKind)
                        error = Translator::getText("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1");
                    if (w != width || h != height) {
                        if (!error.isEmpty())
                            error += QLatin1Char('\n');
                        error += Translator::getText("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2");
                    }
                    if (!error.isEmpty()) {
                        SpliceOutcome out;
                        out.judgetRes = -1;
                        out.errorText = error;
                        return out;
                    }
                }
                std::vector<qint16> plane(n);
                // Kind 1 supplies its coded temperatures in place of Y16. The check above has
                // already made sure that all planes of a run are of the same sort.
                if (kind == 1) {
                    std::vector<float> degrees(n);
                    if (!picture->getTemperatureData(degrees.data()))
                        return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3");
                    for (std::size_t i = 0; i < n; ++i)
                        plane[i] = AlgorithmResult::spliceCode(degrees[i]);
                } else if (!picture->getY16Data(plane.data())) {
                    return failed("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4");
                }
                planes.push_back(std::move(plane));
            }
            // Set only after the picture passed its checks and its planes are stored, so the first
            // one is compared with nothing.
            taken = true;
            groupRoute = group;
        }
        if (!taken)
            return finished(-1);

        const std::size_t n = std::size_t(width) * std::size_t(height);
        if (groupRoute) {
            // Input planes in ascending stitch index; outputs of nine input areas.
            const int count = temps.size();
            // Y16 is composed for all pictures or not at all; a single missing plane leaves the
            // panorama with temperatures and the 8-bit image.
            const bool composeY16 = hasY16 && y16s.size() == count;
            std::vector<uchar> y8In(9 * n), y8Out(9 * n);
            std::vector<qint16> y16In(composeY16 ? 9 * n : 0), y16Out(composeY16 ? 9 * n : 0);
            std::vector<qint16> tempIn(9 * n), tempOut(9 * n);
            // k counts places, not stitch indices: indices 2, 5 and 7 fill places 0, 1 and 2. With
            // 320 x 240 pictures the third one starts at sample 2 x 76800 = 153600.
            int k = 0;
            for (auto it = temps.begin(); it != temps.end(); ++it, ++k) {
                const int index = it.key();
                std::copy(it.value().begin(), it.value().end(), tempIn.begin() + std::ptrdiff_t(std::size_t(k) * n));
                std::copy(y8s[index].begin(), y8s[index].end(), y8In.begin() + std::ptrdiff_t(std::size_t(k) * n));
                if (composeY16)
                    std::copy(y16s[index].begin(), y16s[index].end(), y16In.begin() + std::ptrdiff_t(std::size_t(k) * n));
                // Each source plane is freed once copied, which limits the memory held next to the
                // large buffers.
                it.value() = std::vector<qint16>();
                y8s[index] = std::vector<uchar>();
                y16s.remove(index);
            }
            int cols = 0, rows = 0;
            const int status = stitchIR(y8In.data(), composeY16 ? y16In.data() : nullptr, tempIn.data(), width, height,
                                        count, y8Out.data(), composeY16 ? y16Out.data() : nullptr, tempOut.data(), &cols,
                                        &rows, data.stitchType == 1 ? 1 : 0, composeY16, true);
            // The stitcher's own status is passed on unchanged; -1 below stands for a panorama
            // that could not be taken over.
            if (status != 0)
                return finished(status);
            if (!takePanorama(data, autoCut, cols, rows, composeY16 ? &y16Out : nullptr, y16Out.size(), &tempOut,
                              tempOut.size(), y8Out, y8Out.size()))
                return finished(-1);
        } else {
            // A single opened picture ends here with -1, as there is nothing to join it to.
            if (planes.size() < 2)
                return finished(-1);
            // These pointers lead into the vectors of planes, so planes must not change until
            // Y16PanoJoin has returned.
            std::vector<int16_t *> list;
            for (std::vector<qint16> &plane : planes)
                list.push_back(plane.data());
            StitchedPlanes stitched{};
            // Takes height before width, the reverse of stitchIR.
            const int status = Y16PanoJoin(list, &stitched, height, width);
            planes.clear();
            if (status != 0)
                return finished(status);
            // The joiner returns unsigned samples, while SpliceData holds signed ones, so they are
            // converted and the unsigned copy is freed.
            std::vector<qint16> y16(stitched.y16.begin(), stitched.y16.end());
            stitched.y16 = std::vector<uint16_t>();
            if (!takePanorama(data, autoCut, stitched.cols, stitched.rows, &y16, y16.size(), nullptr, 0, stitched.y8,
                              stitched.y8.size()))
                return finished(-1);
        }
        SpliceOutcome out = finished(0);
        out.data = std::move(data);
        return out;
    } catch (const std::bad_alloc &) {
        // Also reached from inside the reading loop; unwinding closes the picture that was open at
        // that moment.
        return finished(-1);
    }
}
