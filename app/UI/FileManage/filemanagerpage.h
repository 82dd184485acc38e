#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class CustomComboBox;
class FileManager;
class FirstSetupDlg;
class FolderManager;
class ImageAttribute;
class QFrame;
class QLabel;
class QPushButton;

// The first work page: the tool bar over the folder tree, the first-setup
// frame (until a folder has been imported), the file list and the attribute
// panel, wired together. Keeps the position of the selected image for the
// position button.
class FileManagerPage : public QWidget
{
    Q_OBJECT

public:
    explicit FileManagerPage(QWidget *parent = nullptr);
    ~FileManagerPage() override;

    // Scheme and host of the online map's reverse-geocoding page (a setting).
    static QString mapServiceBase();
    static void setMapServiceBase(const QString &base);
    // The position page of a place: "/geocoder" with location, coord_type and output.
    static QUrl positionPageUrl(double latitude, double longitude);
    // A coordinate with at most 6 decimals and no trailing zeros.
    static QString coordinateText(double degrees);

    void updateWidgetsText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void onFolderHideButtonClicked();
    void onFolderShowButtonClicked();
    void onImageHideButtonClicked();
    void onImageShowButtonClicked();
    void onSendNotes(bool text, bool voice, bool place);
    void onVoiceNotesButtonChecked(bool check);
    void onSendPos(double longitude, double latitude, double altitude);
    void onPosNotesButtonClicked();
    void onImportFolder();
    void onFirstSetup();
    void onSetFolderPathFinished();

private:
    friend struct FileManagerPageTestAccess;
    struct Form;

    void buildForm();
    void initWidgets();
    void initConnections();
    // The strip's captions in the style's size where the strip holds them, else in the largest
    // smaller size that does (an edition with more buttons, a narrow window).
    void fitToolStrip();
    int toolStripWidth(int pixelSize) const;

    Form *m_form = nullptr;
    int m_stripStylePx = 0;
    int m_stripPx = 0;
    double m_longitude = 0.0;
    double m_latitude = 0.0;
};
