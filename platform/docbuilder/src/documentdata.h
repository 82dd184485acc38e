// What an Application and its documents hold: the models, the objects handed out, the
// selection, and the call log of the recording back end.
#pragma once

#include "docbuilder.h"
#include "model.h"

#include <memory>
#include <vector>

namespace DocBuilder::detail {

// The recording back end's log, shared by a CallRecorder and the applications it records.
struct RecordLog {
    struct Failure {
        QString call;
        int remaining;
    };
    QVector<DocCall> entries;
    QVector<Failure> failures;
    bool active = true;

    // Appends the call; false when it is one that was made to fail.
    bool append(DocCall call);
};

// Formatting of recorded arguments.
QString argumentText(int value);
QString argumentText(double value);
QString argumentText(bool value);
QString argumentText(const QString &value);
QString argumentText(const QImage &value);
QString argumentText(const char *objectClass, const void *object);

struct PageSetupData {
    double leftMargin = 90;
    double rightMargin = 90;
    double topMargin = 72;
    double bottomMargin = 72;
    double headerDistance = 36;
    double footerDistance = 36;
    double width = 595;
    double height = 842;

    double textWidth() const { return width - leftMargin - rightMargin; }
};

struct ApplicationData;

struct DocumentData {
    DocumentData(ApplicationData *app, Document *api);
    ~DocumentData();

    ApplicationData *app;
    Document *api;
    bool closed = false;
    QString savedPath;

    PageSetupData page;
    StoryData body;
    StoryData header;
    StoryData footer;
    RangeSpec selection;

    // Model nodes live until the document closes, so that a stale range never points into
    // freed memory; a range checks that its nodes are still in their story.
    std::vector<std::unique_ptr<Paragraph>> paragraphNodes;
    std::vector<std::unique_ptr<TableData>> tableNodes;
    std::vector<std::unique_ptr<CellData>> cellNodes;
    std::vector<std::unique_ptr<Picture>> pictureNodes;
    std::vector<std::unique_ptr<LineShape>> lineNodes;
    // Objects handed out to the caller.
    std::vector<std::unique_ptr<DocObject>> objects;

    Paragraph *newParagraph(const Paragraph *formatFrom = nullptr);
    TableData *newTable(StoryData *owner, int rows, int columns, double width);
    Picture *newPicture(const QImage &image);
    LineShape *newLine();
    void resetStory(StoryData &story, StoryData::Kind kind);

    // Records the call; false when the call must not go on (closed document, or made to fail).
    bool call(const char *object, const char *member, DocCall::Kind kind, QStringList arguments = {});

    // A property read: recorded, then the value.
    template <class T>
    T read(const char *object, const char *member, T value)
    {
        call(object, member, DocCall::Get);
        return value;
    }

    template <class T, class... A>
    T *hand(A &&...arguments)
    {
        T *object = new T(this, std::forward<A>(arguments)...);
        objects.emplace_back(object);
        return object;
    }

    // The editing steps; see model.cpp.
    bool isValid(const RangeSpec &range) const;
    RangeSpec collapsed(const RangeSpec &range, int direction) const;
    RangeSpec insertText(const RangeSpec &at, const QString &text);
    RangeSpec insertParagraphBreak(const RangeSpec &at);
    RangeSpec insertPageBreak(const RangeSpec &at);
    RangeSpec insertPicture(const RangeSpec &at, const QImage &image, Picture **inserted = nullptr);
    TableData *insertTable(const RangeSpec &at, int rows, int columns);
    RangeSpec clearRange(const RangeSpec &range);  // empties a story range; the point left
    std::vector<Paragraph *> paragraphsOf(const RangeSpec &range) const;
    std::vector<Picture *> picturesOf(const RangeSpec &range) const;
    bool locatePicture(const Picture *picture, RangeSpec &found) const;
    QString textOf(const RangeSpec &range) const;
    bool mergeCells(CellData *first, CellData *last);

    void close();  // frees the contents and the objects handed out
};

struct ApplicationData {
    explicit ApplicationData(Application *api);
    ~ApplicationData();

    Application *api;
    std::shared_ptr<RecordLog> log;
    bool started = true;
    bool quit = false;
    bool visible = false;
    int displayAlerts = -1;  // wdAlertsAll
    std::unique_ptr<DocBuilder::Documents> documents;
    std::vector<std::unique_ptr<Document>> documentObjects;
    std::vector<std::unique_ptr<DocumentData>> documentData;
    DocumentData *active = nullptr;

    bool call(const char *object, const char *member, DocCall::Kind kind, QStringList arguments = {});
    Document *addDocument();
    void quitAll();

    static std::shared_ptr<RecordLog> currentLog();
};

} // namespace DocBuilder::detail
