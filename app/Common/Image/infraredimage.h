#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/filepicture.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "Database/tablecommonsetting.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

class QPaintDevice;
struct FileParamInfo;
struct InfraredImageTestAccess;

// The palette previews of a picture as a job that needs no more of the
// picture: the entries without their pictures, the colour table of each and a
// copy of the 8-bit frame. render() may run on any thread. A job that is not
// mapped (a colour-image model renders its own palettes) renders nothing.
struct PalettePreviewJob
{
    QList<PaletteImageItem> entries;
    QList<CustomPaletteInfo> customs;
    std::vector<std::array<quint32, 256>> tables;
    QByteArray frame;
    QString customJson;
    int width = 0;
    int height = 0;
    bool mapped = false;

    // The entries with their pictures (null pictures when there is no frame).
    QList<PaletteImageItem> render() const;
    // The picture of entry index alone (null as above, or for no such entry).
    QImage renderEntry(int index) const;
};

// One opened infrared image file: its parameters, raw frame, temperatures,
// 8-bit and coloured pictures, visible-light picture, voice note and analysis
// objects.
//
// Locking rule: the image is reached from the GUI thread and from worker
// threads (loading, statistics, contours, thumbnails). Every public member
// function holds the image's own recursive mutex for its whole run, so calls on
// one image never overlap and each sees and leaves a whole image; results are
// handed out as copies, never as pointers into the image. The uid never
// changes and the file path has a small lock of its own, so the registry can
// read both without waiting for a long operation. Calls into
// QFileAnalysis are made with the FileAnalysisSession lock held as well, taken
// after the image's lock and never before it.
//
// State: 0 closed, 1 header read (the parameters only), 2 fully loaded. Kind: 0 protobuf-record picture, 1 float
// temperature block with JSON, 2 radiometric JPEG read through QFileAnalysis.
class InfraredImage : public QObject
{
    Q_OBJECT

public:
    explicit InfraredImage(QObject *parent = nullptr);
    ~InfraredImage() override;

    InfraredImage(const InfraredImage &) = delete;
    InfraredImage &operator=(const InfraredImage &) = delete;

    // A parameter-only load reads the header: the parameters are known, no frame is held.
    // A header once read stays until the picture is closed or its file rewritten.
    enum LoadState { Closed = 0, HeaderRead = 1, Loaded = 2 };

    // --- Identity, construction and release ---

    QString getUid() const;
    QString getFilePath() const;
    int getPictureKind() const;
    bool setFilePath(const QString &path);
    // Frees the loaded picture. While borrowers hold its frame (ImageManagement::borrow),
    // it is closed when the last of them lets go; opened again before then, it is read anew.
    void closePicture();
    void resetPicture();

    // --- Plain queries ---

    bool isOpened() const;
    LoadState loadState() const;
    int getWidth() const;
    int getHeight() const;
    IMAGE_PARAMETERS getImageParam() const;
    IMAGE_MEASURE_PARAM getMeasureParam() const;
    InfraredImageInfo getImageInfo() const;
    InfraredImageDisplayParam getDisplayParam() const;
    IMAGE_ISO_PARAM getIsothermParam() const;
    IMAGE_MAPPING_PARAM getMappingParam() const;
    ImageOtherInfos getOtherInfos() const;
    IMAGE_MEASURE_TEMP_PARAM getTemperatureStatistics() const;
    SmartAnalysisInfo getSmartAnalysisInfo() const;
    QMap<qint64, Analyser_T> getAnalysers() const;
    bool clearAnalysers();
    bool getAudioData(char *out) const;
    int getAudioDataLength() const;
    int getTcoreConfigType() const;
    bool getY8Data(uchar *out) const;
    bool getY16Data(short *out) const;
    bool getTemperatureData(float *out) const;
    float getPixelTemperature(int index) const;
    bool getRgbData(uchar *out) const;
    QImage getInfraredImage() const;
    // The file's own picture (see FilePicture) of the open picture, without reading the
    // file again: decoded on the first call from the bytes the load read, then kept
    // until the picture is closed. After a save over the file, the new file's picture.
    // Null while the picture is closed.
    FilePicture getFilePicture();
    QImage getVisibleImage() const;
    int getVisibleImageSize() const;
    // Copies of the previews (their pictures are shared, read-only data).
    QList<PaletteImageItem> getPaletteImages() const;
    int getCurrentPaletteIndex();
    bool getProfileSamples(QList<AnalysePointTemp> *out) const;
    float getIsothermHighAverage() const;
    float getIsothermLowAverage() const;
    float getIsothermHighPercent() const;
    float getIsothermLowPercent() const;
    float getIsothermMiddlePercent() const;
    float getCentreRatio() const;

    // --- Small setters ---

    bool setIsothermParam(IMAGE_ISO_PARAM param);
    bool setPaletteIndex(int index);
    bool setCustomPalette(QList<PaletteColor> colors);
    bool setTextNote(QString note);
    int setImportantLevel(bool important);
    bool setOverlayImage(QImage picture);
    bool setAnalysers(QMap<qint64, Analyser_T> analysers);
    bool updateAnalyser(qint64 id, Analyser_T analyser);
    bool setSmartAnalysisInfo(SmartAnalysisInfo info);

    // --- Mapping and measurement parameters ---

    void setMappingParam(IMAGE_MAPPING_PARAM mapping);
    void setMeasureParam(IMAGE_MEASURE_PARAM param);
    void updateSecondaryTemperatures();
    void getModelFeatures(TemperatureCorrectionParam &record);

    // --- Frame statistics and temperatures of analysis objects ---

    void refreshStatistics();
    void updateStatistics(int margin);
    // -1.0 on failure; ok (when given) tells a failure from a temperature of -1.0.
    float getY16Temperature(quint16 raw, Analyser_T analyser, bool *ok = nullptr);
    float getPointTemperature(int index, Analyser_T analyser, bool *ok = nullptr);
    bool measureAnalyser(qint64 id, RegionTempStats *result);
    bool getAnalyserPixels(qint64 id, QList<AnalysePointTemp> &points);
    bool getDiagram(qint64 id, bool full, QList<QPointF> &points);
    bool getAnalyserTemperatureList(qint64 id, bool full, QList<QPointF> &points);

    // --- Drawing on a saved picture ---

    QImage getImageWithCursors(const QImage &base) const;
    void drawColorBar(QPaintDevice *device);
    void drawIsothermBar(QPaintDevice *device) const;

    // --- Rotation, renderings, display picture, model lists ---

    bool isColorImageModel() const;
    bool isLensGroupAModel() const;
    bool isLensGroupBModel() const;
    bool rotatePicture(int type);
    QImage renderWithPalette(int index);
    QImage renderWithColorList(const QList<PaletteColor> &colors) const;
    QImage renderWithCustomPalette(const CustomPaletteInfo &palette) const;
    void decodeMarkImage(int fusionType, const QJsonArray &marks, QImage *out) const;
    void createPaletteImages();
    // createPaletteImages in steps, so that the mapping can run without the
    // image's lock: take the job, render it anywhere, store its result. The
    // result is kept when the picture still maps to the same previews;
    // otherwise the previews are rendered again from the picture.
    PalettePreviewJob paletteImagesJob();
    void storePaletteImages(const PalettePreviewJob &job, const QList<PaletteImageItem> &items);

    // Matrices of rows x columns elements, turned in place (types 1 to 5);
    // outSize receives the new (rows, columns).
    static void rotateInt32Matrix(void *data, QPair<int, int> size, QPair<int, int> &outSize,
                                  int type);
    static void rotateInt16Matrix(qint16 *data, QPair<int, int> size, QPair<int, int> &outSize,
                                  int type);

    // --- Opening by file kind (defined with the image-file kinds) ---

    static bool getPictureType(const QString &path, int &kind);
    static bool isExifPicture(const QByteArray &content);
    bool openPicture();
    // openPicture, the file's own picture decoded from what the load read on a thread of
    // its own beside the load, so that getFilePicture then has it without decoding.
    bool openPictureDecodingFilePicture();
    bool openPictureWithoutAnalyser();
    bool openPictureStaticParam();
    bool openPictureWithEletric(const QString &path);
    bool openEletricPictureWithoutAnalyser(const QString &path);
    bool openPictureWithEletricStaticParam(const QString &path);
    bool openPictureWithQivra(const QString &path);
    bool openQivraPictureWithoutAnalyser(const QString &path);
    bool openPictureWithQivraStaticParam(const QString &path);

    // --- Saving in the image's own kind ---

    bool savePicture();
    bool savePictureAs(const QString &path);
    bool saveProcessedPicture(const QString &path, int width, int height, const short *y16,
                              const float *temperatures, const QImage &picture);
    bool saveWithImage(const QImage &picture, const QString &path);
    bool savePictureWithEletric(bool saveAs, const QString &path, const short *y16,
                                const float *temperatures, int width, int height, bool processed,
                                const QImage &picture);
    bool saveEletricPictureWithImage(bool saveAs, const QString &path, const QImage &picture);
    bool savePictureWithQivra(bool saveAs, const QString &path, const short *y16, int width,
                              int height, bool processed, const QImage &picture);
    bool savePictureWithFileAnalysis(bool saveAs, const QString &path, const short *y16, int width,
                                     int height, bool processed, const QImage &picture);
    bool saveFileAnalysisPictureWithImage(bool saveAs, const QString &path, const QImage &picture);

    // --- Loading through QFileAnalysis ---

    bool openPictureWithFileAnalysis(const QString &path);
    bool openFileAnalysisPictureWithoutAnalyser(const QString &path);
    bool openPictureWithFileAnalysisStaticParam(const QString &path);
    void keepExifTail(const QString &path);
    // False only when a kept tail was due and could not be appended whole.
    bool appendKeptTail(const QString &path);
    // The visible-light companion ("IRI_" -> "VIS_", "SRIR" -> "SRVI", "PIR" -> "PVI");
    // false when the file has no companion.
    bool loadVisibleCompanion(const QString &path);
    void readEmbeddedVisibleSize();

private:
    // The parameter-only loads of kinds 1 and 0 from an open file.
    bool eletricStaticParam(QIODevice &file);
    bool qivraStaticParam(QIODevice &file);
    // Whether the palette renderings map the 8-bit frame (else they give null pictures).
    bool mapsPreviewsFromY8() const;
    PalettePreviewJob makePaletteJob(bool copyFrame);
    friend struct InfraredImageTestAccess;

    template <typename T>
    struct Buffer
    {
        std::unique_ptr<T[]> data;
        quint32 count = 0;

        bool present() const { return data && count > 0; }
        void reset()
        {
            data.reset();
            count = 0;
        }
        // A new buffer of n elements, zeroed unless the caller fills every
        // element at once; false when it cannot be had.
        bool allocate(quint64 n, bool zeroed = true);
    };

    void freeBuffers();
    // Elements of a per-pixel buffer that a getter hands out: at most width x height x perPixel.
    quint64 frameElements(quint32 count, int perPixel) const;
    void clearPaletteState();
    bool colorModel() const;
    bool isTcoreModel() const;
    int statisticsMargin() const;
    void statisticsFromRaw(int margin, bool fileAnalysis);
    double distanceScale() const;

    // Analysis objects.
    bool objectArea(const Analyser_T &analyser, AnalyseParam &area) const;
    bool objectSamples(const Analyser_T &analyser, const AnalyseParam &area,
                       QList<AnalysePointTemp> &samples);
    bool objectDiffers(const Analyser_T &analyser) const;
    float correctedFileTemperature(float t, const Analyser_T &analyser);
    float y16Temperature(quint16 raw, const Analyser_T &analyser, bool *ok);

    // Curve functions of protobuf-record pictures.
    bool curveUsable() const;
    ParaConfig curveConfig(float emissivity, float reflected) const;
    float curveTemperature(quint16 raw, const ParaConfig &config,
                           const CameraMeasureParam &camera) const;
    void fillCurveTemperatures();
    TemperatureCorrectionParam correctionRecord();

    // Shared by the loaders of every kind: the voice note (false when memory is
    // not available), no visible picture, and the analysis objects read from a
    // file (contours retraced, each under a fresh id).
    bool storeVoiceNote(const QByteArray &voice);
    void clearVisiblePicture();
    void addLoadedAnalysers(const QList<Analyser_T> &analysers);

    // The analysis load (with the objects) or the full load, by the file's kind.
    bool openByKind(bool withAnalysers, bool decodeFilePicture = false);
    void closeNow();

    // Borrowing, counted by the image itself (see ImageBorrow). beginBorrow reads what the
    // part needs and is missing; opened tells whether it read anything. endBorrow closes the
    // frame when its last holder goes and a borrow opened it or its owner closed it meanwhile.
    friend class ImageBorrow;
    friend class ImageManagement;
    bool beginBorrow(int part, bool *opened);
    void endBorrow(int part);
    // Counted apart from the image lock, so the registry can ask without waiting for a load:
    // holds() adds one before beginBorrow, lets() takes it off after endBorrow and tells
    // whether the image was removed from the registry meanwhile and is free now; removed()
    // tells whether it may be deleted at once.
    void holds();
    bool lets();
    bool removed();
    // The file's content and kind for a load; the content is null when the file is too
    // large to keep and its loader reads it itself.
    static bool readForLoad(const QString &path, QByteArray &content, int &kind);
    // The content a load read, kept for getFilePicture.
    void keepFileContent(const QByteArray &content);
    // After a save to target: when that is the image's own file, its picture is read again.
    void fileRewritten(const QString &target);
    // Loading of the float-block and protobuf-record kinds from the file's content.
    bool loadEletric(const QString &path, const QByteArray &content, bool withAnalysers);
    bool loadQivra(const QString &path, const QByteArray &content, bool withAnalysers);
    // The 8-bit image of a protobuf-record picture from its Y16 frame and curve
    // with the current mapping; an automatic mapping stores the range it used.
    void mapCurveFrame();
    // The 8-bit (or, for colour-image models, colour) image of a float-block
    // picture by its route: temperature library, Y16 or temperatures.
    void mapFloatBlockFrame();

    // Saving: the picture part (replacement, rendered picture or the coloured
    // frame with its extreme marks) with the palette bar that "palette_save" asks for.
    QImage savedPicturePart(bool processed, const QImage &replacement);

    // QFileAnalysis.
    bool acquireFileAnalysis(bool pushState);
    void releaseFileAnalysis(bool stopFirst);
    float fileAnalysisTemperature(quint16 raw, float emissivity, float distance, int humidity,
                                  float reflected, bool *ok);
    // content: the file as the load read it, for the kept tail; null to read the tail from path.
    bool loadThroughFileAnalysis(const QString &path, bool withAnalysers, const QByteArray *content = nullptr);
    void keepExifTailOf(const QByteArray &content);
    void copyFileParams(const FileParamInfo &info, bool full);
    void paletteStep();

    mutable std::recursive_mutex m_mutex;
    // Guards m_filePath for readers without the image lock; writers hold both.
    mutable std::mutex m_pathMutex;
    const quint64 m_client;

    QString m_uid;
    QString m_filePath;
    // The file a kind-2 picture was read from, reopened when it is needed again.
    QString m_loadedPath;
    int m_kind = ImageFileKinds::KindQivraRecord; // an ImageFileKinds::Kind
    // A live screenshot of the program's own: its statistics scan the whole frame.
    bool m_liveScreenshot = false;
    IMAGE_PARAMETERS m_param;
    float m_isoHighAverage = 0.0f;
    float m_isoLowAverage = 0.0f;
    LoadState m_state = Closed;
    int m_headerHolders = 0;
    int m_frameHolders = 0;
    bool m_frameOpenedByBorrow = false;
    bool m_headerBeforeBorrow = false;
    bool m_closeWhenFree = false;
    std::mutex m_holdMutex;
    int m_holds = 0;
    bool m_removed = false;
    int m_paletteFamily = 0;
    QList<PaletteImageItem> m_paletteImages;
    QImage m_colorImage;

    Buffer<qint16> m_y16;
    Buffer<qint16> m_smallY16;
    Buffer<float> m_temperatures;
    Buffer<float> m_fileTemperatures;
    Buffer<uchar> m_y8;
    Buffer<uchar> m_rgb;
    quint32 m_visibleSize = 0;
    QImage m_visibleImage;

    Buffer<char> m_audio;
    QByteArray m_tcoreConfig;
    QByteArray m_tcoreCurve;
    QByteArray m_tcoreMeasure;
    QByteArray m_reverseTable;
    QByteArray m_y16Header;

    QMap<qint64, Analyser_T> m_analysers;
    IMAGE_MEASURE_TEMP_PARAM m_statistics;
    SmartAnalysisInfo m_smartAnalysis;
    CameraMeasureParam m_cameraParam{};
    CurveConfiguration m_curve;
    bool m_upscaled = false;
    QImage m_overlayImage;
    QList<AnalysePointTemp> m_profileSamples;
    int m_tcoreConfigType = -1;
    TableCommonSetting m_settings;
    bool m_exifVariant = false;
    QByteArray m_exifTail;
    // The content the load read, until getFilePicture decodes it; null when the picture
    // is to be read from the file.
    QByteArray m_fileContent;
    FilePicture m_filePicture;
    bool m_filePictureKept = false;
    // Moves on whenever the kept content or picture is dropped, so that a decode that ran
    // without the lock meanwhile is not kept.
    quint64 m_filePictureGeneration = 0;
    float m_isoLowPercent = -1.0f;
    float m_isoHighPercent = -1.0f;
    float m_isoMiddlePercent = -1.0f;
    float m_centreRatio = 0.0f;
};
