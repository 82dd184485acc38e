#pragma once

#include "UI/ReportEdit/attributepanelparts.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

class CustomWarningBox;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class ReportDocumentWidget;

// The page settings of the current report: margins, logo shown or not, the
// logo picture and its place in the header, header and footer texts and page
// numbers. Loading sends nothing; each change goes at once to the document widget.
class PageAttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PageAttributesWidget(QWidget *parent = nullptr);
    ~PageAttributesWidget() override;

    void setCurrentEditDocument(ReportDocumentWidget *widget);
    ReportDocumentWidget *currentEditDocument() const { return m_document; }

signals:
    void sigPageHorizonMarginChanged(int margin);
    void sigPageVerticalMarginChanged(int margin);
    void sigPageHeaderTextChanged(QString text);
    void sigPageFooterTextChanged(QString text);
    void sigLogoImageChanged(QImage image);
    void sigHeaderLogoPositionChanged(int position);
    void sigShowPageNumber(bool show);
    void sigEnableLogo(bool enable);

private slots:
    void onEnableLogo(bool checked);
    void onOpenLogoImage();
    void onDefaultLogoImage();
    void updatePageAttributes();
    void updateWidgetsText();

protected:
    // The logo file dialog; tests answer it without a window.
    virtual QString askLogoPath(const QString &caption, const QString &filter);
private:
    void warnUnreadableLogo();
    void showLogo(const QImage &image);
    void connectDocument(bool on);
    void arrangeForCaptions();

    AttributePanelFrame m_frame;
    QLabel *m_marginLabel = nullptr;
    QLabel *m_horizonLabel = nullptr;
    QLabel *m_verticalLabel = nullptr;
    QSlider *m_horizon = nullptr;
    QSlider *m_vertical = nullptr;
    QCheckBox *m_enableLogo = nullptr;
    QWidget *m_logoDetails = nullptr;
    QLabel *m_logoPreview = nullptr;
    QPushButton *m_openLogo = nullptr;
    QPushButton *m_defaultLogo = nullptr;
    QLabel *m_logoPosLabel = nullptr;
    QRadioButton *m_left = nullptr;
    QRadioButton *m_center = nullptr;
    QRadioButton *m_right = nullptr;
    QButtonGroup *m_positions = nullptr;
    QBoxLayout *m_logoImageLayout = nullptr;
    QBoxLayout *m_logoButtonsLayout = nullptr;
    QBoxLayout *m_positionsLayout = nullptr;
    QLabel *m_headerLabel = nullptr;
    QLineEdit *m_header = nullptr;
    QLabel *m_footerLabel = nullptr;
    QLineEdit *m_footer = nullptr;
    QCheckBox *m_pageNumber = nullptr;
    QPixmap m_placeholder;
    CustomWarningBox *m_warningBox = nullptr;
    WatchedWidget<ReportDocumentWidget> m_document;
    QList<QMetaObject::Connection> m_documentConnections;
};
