// Colour display and the per-image extras: palette, isotherm, mapping and
// measurement parameters read back from the image; notes, favourite, voice
// note, map page, fusion and 3-D view.
#include "fulldisk.h"
#include "imagewidgettestsupport.h"

#include "Common/Core/translator.h"
#include "UI/ImageAnalyse/intelligentanalysisbar.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrlQuery>

using DisplayTest = ImageWidgetFixture;

// Goes to manual limits first and back to automatic second, checking at each step that the slider
// signal and the mapping parameters stored in the picture agree.
TEST_F(DisplayTest, ManualAndAutomaticMappingAreReadBack)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_map.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    QSignalSpy slider(widget.get(), &ImageAnalyseWidget::sglUpdateMappingSliderValue);
    // Taken before the manual limits are set. QImage compares by pixel content, so the later
    // inequality shows that the colours really changed and not just the stored parameters.
    const QImage automatic = opened->getInfraredImage();
    widget->onManualMapping(25.0f, 40.0f);
    ASSERT_EQ(slider.count(), 1);
    // The signal carries the lower limit, the upper limit and a flag that is true for automatic
    // mapping. Manual mapping therefore sends 25, 40 and false.
    EXPECT_EQ(slider.first(), (QList<QVariant>{25.0f, 40.0f, false}));
    EXPECT_TRUE(opened->getMappingParam().manual_mapping);
    EXPECT_NE(opened->getInfraredImage(), automatic) << "recoloured";
    EXPECT_TRUE(widget->isModified());

    widget->onAutoMapping();
    ASSERT_EQ(slider.count(), 2);
    EXPECT_TRUE(slider.last().at(2).toBool());
    EXPECT_FALSE(opened->getMappingParam().manual_mapping);
    // The automatic limits depend on the scene, so they are read back from the picture after the
    // call and compared with the slider values instead of being fixed here.
    const IMAGE_MAPPING_PARAM now = opened->getMappingParam();
    EXPECT_FLOAT_EQ(slider.last().at(0).toFloat(), now.tmin_mapping);
    EXPECT_FLOAT_EQ(slider.last().at(1).toFloat(), now.tmax_mapping);
}

// Changes the palette through the widget and then the isotherm thresholds. Each spy is set up just
// before the call it watches, so the counts of one belong to that call alone.
TEST_F(DisplayTest, PaletteAndIsothermChanges)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_pal.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    QSignalSpy list(widget.get(), &ImageAnalyseWidget::sglCreatePaletteWidget);
    QSignalSpy colour(widget.get(), &ImageAnalyseWidget::sglUpdatePaletteColor);
    const QImage before = opened->getInfraredImage();
    const QList<PaletteImageItem> palettes = opened->getPaletteImages();
    // Position 3 is used below, so the list needs at least four entries; QList::at must not be
    // called with an index beyond the end.
    ASSERT_GT(palettes.size(), 3);
    widget->onPaletteChanged(false, 3);
    // The argument of onPaletteChanged is a position in the list, while the picture stores the
    // entry's own index. The two may differ, hence the lookup through the list.
    EXPECT_EQ(opened->getImageParam().display_param.palette_index, palettes.at(3).index);
    EXPECT_NE(opened->getInfraredImage(), before);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.first().at(0).value<QList<PaletteImageItem>>().size(), palettes.size())
        << "all entries for a model that is no colour-image model";
    ASSERT_EQ(colour.count(), 1);

    // The isotherm slider keeps type and colours and changes only the thresholds.
    IMAGE_ISO_PARAM iso;
    // Type, upper threshold and colour are given values that the slider call could disturb. The
    // upper one starts at 50, so finding 40 afterwards shows that the new threshold was taken.
    iso.iso_type = 1;
    iso.iso_hightemperature = 50.0f;
    iso.iso_color = IsoColor{255, 0, 255};
    // Set on the picture directly and before the spy exists, so the one signal counted below can
    // only come from onIsoChange.
    ASSERT_TRUE(opened->setIsothermParam(iso));
    QSignalSpy isoSlider(widget.get(), &ImageAnalyseWidget::sglSetIsoDoubleSlider);
    widget->onIsoChange(22.0f, 40.0f);
    const IMAGE_ISO_PARAM now = opened->getIsothermParam();
    EXPECT_EQ(now.iso_type, 1);
    EXPECT_FLOAT_EQ(now.iso_hightemperature, 40.0f);
    // onIsoChange takes the lower threshold first and the upper one second: 22 and 40 must not end
    // up swapped.
    EXPECT_FLOAT_EQ(now.iso_lowtemperature, 22.0f);
    EXPECT_EQ(now.iso_color.red, 255);
    EXPECT_EQ(now.iso_color.blue, 255);
    ASSERT_EQ(isoSlider.count(), 1);
    // The spot above 40 degrees is a known share of the frame.
    EXPECT_GT(isoSlider.first().at(5).toFloat(), 0.0f);
    // The sixth argument is only bounded, above 0 and below 20. An isotherm covering nothing or
    // most of the frame would fall outside.
    EXPECT_LT(isoSlider.first().at(5).toFloat(), 20.0f);
}

// The previews are mapped in parts on threads of their own: each must still be
// the picture under its own palette, in the list's order.
TEST_F(DisplayTest, EachPalettePreviewIsThePictureUnderThatPalette)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_previews.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    const QList<PaletteImageItem> palettes = opened->getPaletteImages();
    ASSERT_GT(palettes.size(), 3);
    // Counts the entries whose pixels were compared. Without it the test would pass with no
    // comparison made if each entry were skipped by its kind.
    int compared = 0;
    for (int i = 0; i < palettes.size(); ++i) {
        const PaletteImageItem &item = palettes.at(i);
        EXPECT_EQ(item.position, i) << "the palette widget lists them by position";
        // Only entries of kind 0 are compared with a fresh rendering. The position check above
        // still covers the other kinds.
        if (item.kind != 0)
            continue;
        // Rendering goes by the palette's index, not by its position in the list. A preview mapped
        // with a neighbour's palette, or with a part left out, would differ from this picture.
        const QImage expected = opened->renderWithPalette(item.index);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(item.image, expected) << qPrintable(item.name) << " at " << item.position;
        ++compared;
    }
    EXPECT_GT(compared, 3) << "the built-in palettes are in the list";
}

// Lowers the emissivity of an opened picture and follows the effects: the stored parameter, the
// recomputed statistics, the mapping mode and the two signals that refresh the display.
TEST_F(DisplayTest, MeasurementParametersRecomputeAndSwitchToAutomaticMapping)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_param.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    // Manual mapping is switched on first. Otherwise the later check for automatic mapping would
    // hold without the parameter change having done anything.
    widget->onManualMapping(25.0f, 40.0f);
    const float hottest = opened->getTemperatureStatistics().max_temp;
    // The parameters are copied from the picture and only the emissivity is altered, so the
    // temperature rise checked below has a single cause.
    IMAGE_MEASURE_PARAM param = opened->getMeasureParam();
    param.emiss = 50;
    QSignalSpy attribute(widget.get(), &ImageAnalyseWidget::sglUpdateAttribute);
    QSignalSpy range(widget.get(), &ImageAnalyseWidget::sglUpdateMappingSliderRange);
    widget->onMeasureParamChange(QVariant::fromValue(param));
    EXPECT_EQ(opened->getMeasureParam().emiss, 50);
    // A surface that emits less must be hotter to give the same radiation. The margin of one
    // degree keeps a mere rounding difference from passing as a recomputation.
    EXPECT_GT(opened->getTemperatureStatistics().max_temp, hottest + 1.0f)
        << "a lower emissivity reads a hot object hotter";
    EXPECT_FALSE(opened->getMappingParam().manual_mapping);
    ASSERT_EQ(attribute.count(), 1);
    ASSERT_EQ(range.count(), 1);
}

// Covers two settings stored in the display parameters: the text note, edited through a replaced
// editor, and the importance level, toggled by a tool number.
TEST_F(DisplayTest, TextNoteAndFavourite)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_note.jpg"),
                                        hotspotOptions({QStringLiteral("--note"), QStringLiteral("old note")}));
    ASSERT_NE(opened, nullptr);
    QString seen;
    // Stands in for the note dialog. The text comes in holding the stored note and goes out
    // holding the new one; returning true accepts the edit.
    ImageAnalyseWidget::setTextNoteEditor([&seen](QWidget *, QString &text) {
        seen = text;
        text = QStringLiteral("new note");
        return true;
    });
    widget->onTextNotes();
    // The editor is set for the whole class, not for this widget, and the lambda holds a reference
    // to a local variable. It has to be removed before the test ends, or a later call would write
    // through a dangling reference.
    ImageAnalyseWidget::setTextNoteEditor(nullptr);
    EXPECT_EQ(seen, QStringLiteral("old note"));
    EXPECT_EQ(opened->getImageParam().display_param.text_note, QStringLiteral("new note"));
    EXPECT_TRUE(widget->isModified());

    QSignalSpy level(widget.get(), &ImageAnalyseWidget::sglSetImportantLevel);
    // Tool 18 is a toggle: the first call raises the level from 0 to 5 and the second takes it
    // back to 0. The signal reports the two states as true and then false.
    widget->onGraphicsToolChanged(18);
    EXPECT_EQ(opened->getImageParam().display_param.important_level, 5);
    widget->onGraphicsToolChanged(18);
    EXPECT_EQ(opened->getImageParam().display_param.important_level, 0);
    ASSERT_EQ(level.count(), 2);
    EXPECT_TRUE(level.at(0).at(0).toBool());
    EXPECT_FALSE(level.at(1).at(0).toBool());
}

// Follows a voice note from the picture into a file on disk and checks that the file is gone once
// playing has ended.
TEST_F(DisplayTest, VoiceNotePlaysFromAPrivateFileRemovedWhenStopped)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_voice.jpg"), hotspotOptions({QStringLiteral("--extras")}));
    ASSERT_NE(opened, nullptr);
    ASSERT_GT(opened->getAudioDataLength(), 0);
    QSignalSpy button(widget.get(), &ImageAnalyseWidget::sglUpdateBtnVoiceNotes);
    widget->onVoiceNotes();
    // The path is kept in a local variable because the file must still be looked up by name after
    // the widget has finished with it.
    const QString path = widget->voiceNotePath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), opened->getAudioDataLength()) << "the note's bytes unchanged";
    ASSERT_GE(button.count(), 1);
    EXPECT_TRUE(button.first().at(0).toBool());
    // Whether the offscreen player plays or stops at once, the note ends and the file goes.
    widget->onVoiceNotes();
    widget->handleSoundPlay();
    // Removal may need the event loop to run, so the test keeps processing events for up to 30
    // seconds instead of checking once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(path); }, 30000));
    EXPECT_FALSE(button.last().at(0).toBool());
}

// The temporary folder on a full disk (a tmpfs of the test's own as TMPDIR): nothing is
// played, the button stays off, the warning names the folder in the user's language and
// nothing of the note is left there.
TEST_F(DisplayTest, VoiceNoteOntoAFullDiskIsNotPlayedAndSaysWhere)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_voice.jpg"), hotspotOptions({QStringLiteral("--extras")}));
    ASSERT_NE(opened, nullptr);
    ASSERT_GT(opened->getAudioDataLength(), 0);
    // The size 1 << 20 is 1048576. Where such a disk cannot be set up, the test is skipped with
    // the reason and does not fail.
    FullDiskFolder disk(1 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    ASSERT_TRUE(disk.fill(0));
    // TMPDIR is changed only after the picture has been opened, so that opening it does not depend
    // on the full disk. On Unix, Qt takes its temporary folder from this variable.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    QSignalSpy button(widget.get(), &ImageAnalyseWidget::sglUpdateBtnVoiceNotes);
    // Messages shown earlier are dropped, so the count of one below refers to the voice note
    // alone.
    closer->shown.clear();
    widget->onVoiceNotes();
    // The environment belongs to the whole process, so it is restored before the first check; a
    // failing ASSERT returns at once and would skip it. An empty previous value means the variable
    // is removed again, since qgetenv gives the same result for unset and empty.
    if (previous.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);

    // The sentence is written out in full and also compared with the translator's text further
    // down. A comparison with the translator alone would not notice a wrong or untranslated entry.
    const QString expected = QStringLiteral("The voice note could not be written in %1 and is not played. Check that the disk "
                                            "has room and the folder can be written.")
                                 .arg(disk.path());
    ASSERT_EQ(closer->shown.size(), 1);
    EXPECT_TRUE(closer->shown.first().contains(expected)) << closer->shown.first().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Translator::getText("IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL").arg(disk.path()), expected);
    ASSERT_EQ(button.count(), 1);
    EXPECT_FALSE(button.first().at(0).toBool());
    EXPECT_TRUE(widget->voiceNotePath().isEmpty());
    // The Hidden filter is needed because names starting with a dot are otherwise left out of the
    // listing. The single entry allowed is the file that fills the disk.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral(".ballast")});
}

// Takes the address apart and compares it with the position stored in the picture. Only the
// address is built and examined; the test opens no page.
TEST_F(DisplayTest, MapPageOfThePosition)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_gps.jpg"), hotspotOptions({QStringLiteral("--gps")}));
    ASSERT_NE(opened, nullptr);
    const InfraredImageInfo info = opened->getImageInfo();
    const QUrl url = widget->positionUrl();
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(url.path(), QStringLiteral("/geocoder"));
    const QUrlQuery query(url);
    // The position is one query value of the form latitude,longitude, so the order of the two
    // halves matters for the checks below.
    const QStringList location = query.queryItemValue(QStringLiteral("location")).split(QLatin1Char(','));
    ASSERT_EQ(location.size(), 2);
    // Up to six decimals, no trailing zero: within a metre of the stored position.
    for (const QString &part : location) {
        // A trailing zero counts only after a decimal point: 120 is allowed, 31.50 is not.
        EXPECT_FALSE(part.endsWith(QLatin1Char('0')) && part.contains(QLatin1Char('.'))) << part.toStdString();
        // Looks at the text after the point, which is 5 for 31.5 and empty for a whole number.
        EXPECT_LE(part.section(QLatin1Char('.'), 1).size(), 6);
    }
    // Rounding to six decimals moves a value by at most half a millionth of a degree, so 1e-6 is
    // enough. One millionth of a degree of latitude is about 11 centimetres.
    EXPECT_NEAR(location.at(0).toDouble(), info.latitude, 1e-6);
    EXPECT_NEAR(location.at(1).toDouble(), info.longitude, 1e-6);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("coord_type")), QStringLiteral("wgs84"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("output")), QStringLiteral("html"));
}

// Both requests are refused with a message, and neither refusal marks the picture as modified.
TEST_F(DisplayTest, FusionNeedsAVisiblePictureAndThreeDNeedsASurface)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_plain.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    widget->onImageFusion();
    // The text is looked up by its translation key, so the check does not depend on the wording.
    EXPECT_TRUE(closer->sawText("IMAGE_FUSION_IMAGE_TIP"));

    // Offscreen there is no OpenGL surface: the 3-D view says so and is not kept.
    closer->shown.clear();
    widget->onThreeDimen();
    EXPECT_TRUE(closer->sawText("THREE_DIMEN_FAIL_TIP"));
    EXPECT_FALSE(widget->isModified());
}

// Swaps the visible-light picture into the main view and back again, with a manual mapping made in
// between.
TEST_F(DisplayTest, VisiblePictureSwapsWithTheThumbnail)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_vis.jpg"), hotspotOptions({QStringLiteral("--visible")}));
    ASSERT_NE(opened, nullptr);
    ASSERT_GT(opened->getVisibleImageSize(), 0);
    QSignalSpy thumb(widget.get(), &ImageAnalyseWidget::sglThumbnailClicked);
    widget->onThumbnailClicked();
    EXPECT_TRUE(widget->isVisibleInMainView());
    // Set while the visible picture is in the main view, so that the return to the infrared view
    // has a manual mapping to undo.
    widget->onManualMapping(22.0f, 35.0f);
    widget->onThumbnailClicked();
    EXPECT_FALSE(widget->isVisibleInMainView());
    EXPECT_FALSE(opened->getMappingParam().manual_mapping) << "back to the IR view is automatic";
    ASSERT_EQ(thumb.count(), 2);
    // The signal's argument is false when the visible picture goes into the main view and true
    // when the infrared picture is back.
    EXPECT_FALSE(thumb.at(0).at(0).toBool());
    EXPECT_TRUE(thumb.at(1).at(0).toBool());
}

// Compares a picture that may be fused with pictures that are already fused. For the latter the
// slider still follows the temperatures, while the pixels must not change.
TEST_F(DisplayTest, FusedPicturesKeepTheirColoursAndRefuseFusion)
{
    // A plain picture with a visible-light picture may be fused.
    QSignalSpy success(widget.get(), &ImageAnalyseWidget::sglImageOpenSuccess);
    ASSERT_NE(openPicture(QStringLiteral("IRI_fusable.jpg"), hotspotOptions({QStringLiteral("--visible")})), nullptr);
    ASSERT_EQ(success.count(), 1);
    EXPECT_TRUE(success.last().at(1).toBool());

    // The fusion types are kept as text because they are passed on as an option value, serve in
    // the file name and label the trace; they become numbers only for the comparisons.
    for (const char *kind : {"2", "9"}) {
        SCOPED_TRACE(kind);
        QSignalSpy slider(widget.get(), &ImageAnalyseWidget::sglUpdateMappingSliderValue);
        InfraredImage *opened = openPicture(QStringLiteral("IRI_fused%1.jpg").arg(kind),
                                            hotspotOptions({QStringLiteral("--visible"), QStringLiteral("--fusion"),
                                                     QString::fromLatin1(kind)}));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->getImageParam().display_param.fusion_type, QString::fromLatin1(kind).toInt());
        // This spy lives outside the loop and keeps collecting, so the last entry is the one for
        // the picture just opened. Its second argument tells whether fusion is possible.
        EXPECT_FALSE(success.last().at(1).toBool()) << "no fusion for a fused picture";
        EXPECT_EQ(success.last().at(2).value<IMAGE_ADDITIONAL_PARAMETERS>().fusion_type,
                  QString::fromLatin1(kind).toInt());
        const IMAGE_MEASURE_TEMP_PARAM stats = opened->getTemperatureStatistics();
        ASSERT_GE(slider.count(), 1);
        // For a fused picture the slider gets the measured minimum and maximum with the automatic
        // flag false.
        EXPECT_EQ(slider.last(), (QList<QVariant>{stats.min_temp, stats.max_temp, false}));

        // Cleared for each type; otherwise the message from the first pass would satisfy the check
        // in the second.
        closer->shown.clear();
        widget->onImageFusion();
        EXPECT_TRUE(closer->sawText("IMAGE_FUSION_IMAGE_TIP"));

        // New parameters: the slider takes the new range, the mapping is not redone.
        const QImage before = opened->getInfraredImage();
        IMAGE_MEASURE_PARAM param = opened->getMeasureParam();
        param.emiss = 60;
        widget->onMeasureParamChange(QVariant::fromValue(param));
        const IMAGE_MEASURE_TEMP_PARAM now = opened->getTemperatureStatistics();
        EXPECT_EQ(slider.last(), (QList<QVariant>{now.min_temp, now.max_temp, false}));
        widget->onPaletteChanged(false, 2);
        // One comparison covers both steps, since the picture was taken before the emissivity and
        // the palette were changed.
        EXPECT_EQ(opened->getInfraredImage(), before) << "the colours of a fused picture stay";
    }
}

// Makes a judgement in the analysis dialog and saves it. The choice must reach the picture's
// analysis data while the picture stays unmodified.
TEST_F(DisplayTest, TheFaultJudgementStaysWithTheImageWithoutMarkingItChanged)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_fault.jpg"),
                                        hotspotOptions({QStringLiteral("--object"), QStringLiteral("2:R1:20,14;44,34")}));
    ASSERT_NE(opened, nullptr);
    bool stored = false;
    closer->answer = [&stored](QDialog *dialog) {
        auto *bar = dialog->findChild<IntelligentAnalysisBar *>();
        auto *type = dialog->findChild<QComboBox *>(QStringLiteral("DeviceTypeBox"));
        // If a control is not found, the flag stays false and the ASSERT after the call reports
        // it, so the checks never run on a dialog that was not filled in.
        if (!bar || !type)
            return;
        type->setCurrentIndex(1);
        // The slot is called by name through the meta-object system, which returns false if no
        // such slot exists. Within one thread the call is direct, so saving is complete before the
        // dialog is accepted.
        stored = QMetaObject::invokeMethod(bar, "onSaveButtonClicked");
        dialog->accept();
    };
    widget->onSmartAnalyseWithoutBox();
    ASSERT_TRUE(stored);
    EXPECT_EQ(opened->getSmartAnalysisInfo().list_index1, 1);
    EXPECT_FALSE(widget->isModified());
}

TEST_F(DisplayTest, TheCustomPaletteEditorOffersTheWholeListWhenAccepted)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_fake.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    QSignalSpy list(widget.get(), &ImageAnalyseWidget::sglCreatePaletteWidget);
    // Remembered before the editor opens, because accepting it must send back the palette that was
    // current until then.
    const int index = opened->getCurrentPaletteIndex();

    // Cancelled: nothing is sent.
    QWidget *parent = nullptr;
    // This answer only notes the parent and presses nothing, so the dialog ends without being
    // accepted.
    closer->answer = [&parent](QDialog *dialog) { parent = dialog->parentWidget(); };
    widget->onFakeColor();
    EXPECT_EQ(parent, widget.get()) << "the editor runs over the widget";
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(widget->isModified());

    // Accepted: the whole list again, with the current palette.
    closer->answer = [](QDialog *dialog) {
        // The confirm button is found by its translated label. Were it not found, nothing would be
        // clicked and the signal count below would stay at 0.
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == Translator::getText("PUBLIC_MODULE_APP_CONFIRM"))
                QTest::mouseClick(b, Qt::LeftButton);
    };
    widget->onFakeColor();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.first().at(0).value<QList<PaletteImageItem>>().size(), opened->getPaletteImages().size());
    EXPECT_EQ(list.first().at(1).toInt(), index);
    EXPECT_FALSE(widget->isModified());
}
