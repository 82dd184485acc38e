#pragma once

#include "imagewidgettestsupport.h"

#include "UI/ImageAnalyse/imageanalysepage.h"
#include "UI/ImageAnalyse/imageanalyseview.h"

#include <QPushButton>

// A shown image analysis page at its form size and the folder of its pictures.
class PageFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a picture with the options and registers it; its uid, empty on failure.
    QString registerPicture(const QString &name, const QStringList &options);
    // Six (or n) registered pictures of the same scene.
    QStringList registerPictures(int n);
    // Waits until no holder of the page loads.
    bool waitIdle();
    InfraredImage *imageOf(const QString &uid) const;
    template <typename T = QWidget> T *child(const char *name) const
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    ImageAnalyseWidget *single() const { return page->singleWidget(); }
    ImageAnalyseView *grid() const { return page->gridView(); }
    // Double-clicks a holder (a grid cell or the single widget).
    static void doubleClick(ImageAnalyseWidget *holder);
    static void click(ImageAnalyseWidget *holder);

    QTemporaryDir folder;
    std::unique_ptr<ImageAnalysePage> page;
    std::unique_ptr<ModalCloser> closer;
};
