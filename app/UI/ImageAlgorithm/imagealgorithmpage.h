#pragma once

#include <QWidget>

// The image algorithm page (index 4 of the core window's stack): a tool bar,
// the collapsible image folder panel on the left and the stack of the three
// tool pages on the right (0 panorama splice, 1 resolution rebuild, 2 trend
// analysis). The page shows one tool page, imports JPEG files into the panel,
// hides and shows the panel, and hands the save command to the tool page on
// show. Pictures reach the tool pages only by drag and drop from the panel.
//
// The form fills the stack with empty widgets, which the constructor replaces
// with the three tool pages (setToolPage); a tool button stays disabled and
// nothing can be saved while its index holds an empty widget. A
// tool page offers its methods by name (slots or Q_INVOKABLE): void
// savePicture() on the splice and rebuild pages, void updateFrameMargins() on
// the splice page.
class ImageAlgorithmPage : public QWidget
{
    Q_OBJECT

public:
    enum ToolIndex { SpliceTool = 0, RebuildTool = 1, TrendTool = 2 };

    explicit ImageAlgorithmPage(QWidget *parent = nullptr);
    // The page as an edition builds it.
    ImageAlgorithmPage(int edition, QWidget *parent);
    ~ImageAlgorithmPage() override;

    // Editions 15 and 19 offer no panorama splicing.
    static bool editionOffersSplicing(int edition);

    void updateWidgetsText();

    // Puts a tool page at its index of the stack in place of the one there
    // (deleted); the tool bar follows: a button is enabled once its page exists.
    void setToolPage(ToolIndex index, QWidget *page);

private slots:
    void onSetFileWidgetHide();
    void onSetFileWidgetVisible();
    void onImportFile();
    void onImageSplice();
    void onImageRebuild();
    void onTrendAnalyse();
    void onSpliceWidgetSizeChange();
    void onSavePic();

private:
    struct Form;

    void buildForm();
    void showTool(int index);
    bool hasToolPage(int index) const;
    void callToolPage(int index, const char *method) const;

    Form *m_form = nullptr;
};
