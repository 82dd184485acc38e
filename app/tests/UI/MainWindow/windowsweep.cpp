/*
 * Sweeps a live widget tree for what a user would see as wrong: weak contrast, cut texts, bare
 * buttons, unreachable scroll contents, colours off the dark look, and texts that the caller's
 * judge objects to. checkWindow() builds a Sweep, whose constructor grabs the top widget into an
 * image; run() then takes the visible widgets through the checks, which append to one list of
 * findings. Checks of items, buttons and look read that grab. The contrast check of single widgets
 * instead renders twice, with the text and without it, so it alters a widget for a moment and must
 * put it back. The pixel measures are free functions that work on plain images.
 */
#include "windowsweep.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace windowsweep {
namespace {

// A single character, so three full stops in a text do not count as a cut.
const QChar kEllipsis(0x2026);

// Undoes the sRGB curve for one channel of 0 to 255; very dark values take the straight part of
// the curve. For example 128 gives 0.502 and then about 0.216.
double linear(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// Sum of the channel differences, from 0 to 765. It is a quick "is this pixel different" measure;
// legibility is judged by contrastRatio() instead.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

QString hex(QRgb c)
{
    return QColor(c).name();
}

// The most frequent colour (in steps of 8 per channel) and its mean.
QRgb dominantColour(const QImage &image)
{
    // Each bin holds its pixel count and the sums of the exact channel values, from which the mean
    // is taken at the end.
    std::map<QRgb, std::pair<int, std::array<qint64, 3>>> bins;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Clearing the low three bits puts 24 to 31 in one bin, while 32 starts the next. The
            // sums below take the unmasked values, so the result is not rounded down to the step.
            auto &bin = bins[qRgb(qRed(c) & 0xf8, qGreen(c) & 0xf8, qBlue(c) & 0xf8)];
            ++bin.first;
            bin.second[0] += qRed(c);
            bin.second[1] += qGreen(c);
            bin.second[2] += qBlue(c);
        }
    }
    // On a tie the first bin in map order wins, which keeps the result the same from run to run.
    const auto top = std::max_element(bins.begin(), bins.end(), [](const auto &a, const auto &b) {
        return a.second.first < b.second.first;
    });
    // An image without pixels has no bins, and top must not be read then.
    if (top == bins.end())
        return qRgb(0, 0, 0);
    // A bin comes into being with its first pixel, so n is at least 1.
    const int n = top->second.first;
    return qRgb(int(top->second.second[0] / n), int(top->second.second[1] / n), int(top->second.second[2] / n));
}

// Cuts a margin off all four sides, but returns an area whole when at most 2 px would be left in a
// direction. With a margin of 1, a width of 4 stays 4 and a width of 5 becomes 3.
QImage inner(const QImage &area, int margin)
{
    if (area.width() <= 2 * margin + 2 || area.height() <= 2 * margin + 2)
        return area;
    return area.copy(margin, margin, area.width() - 2 * margin, area.height() - 2 * margin);
}

QImage renderArea(QWidget *top, const QRect &rect)
{
    QImage image(rect.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Filling it gives places that nothing paints the same
    // value in both renderings that checkContrast() compares.
    image.fill(Qt::black);
    top->render(&image, QPoint(), QRegion(rect));
    return image;
}

// The part of widget that is on the screen, in the coordinates of top.
QRect shownRect(const QWidget *widget, const QWidget *top)
{
    // visibleRegion() is already clipped by the ancestors, so a widget scrolled out of its page
    // comes out empty. The null rectangle returned for it fails run()'s size test.
    const QRect visible = widget->visibleRegion().boundingRect();
    if (visible.isEmpty())
        return QRect();
    return QRect(widget->mapTo(top, visible.topLeft()), visible.size()).intersected(top->rect());
}

QString withoutMnemonic(QString text)
{
    // Doubled ampersands stand for a real one and are set aside before the single ones go. "Save
    // && &Close" thus becomes "Save & Close"; in another order the real ampersand would be lost.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool fixedWidth(const QWidget *w)
{
    return w->minimumWidth() == w->maximumWidth() || w->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
}

// A width that something fixed decides, not the text: within a window part of fixed width
// (a side panel), every other item of the widget's row is down to its least width.
bool rowGivesNoMore(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    // Only the parent's own layout is looked at. Without a horizontal box there, the answer is no,
    // and judgeRoom() then holds the text to the stricter rule.
    auto *row = parent ? qobject_cast<QBoxLayout *>(parent->layout()) : nullptr;
    if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
        return false;
    bool fixedAncestor = false;
    // Stops before the window itself: a window of fixed width does not count as a fixed part
    // within it.
    for (const QWidget *p = parent; p && !p->isWindow(); p = p->parentWidget())
        fixedAncestor = fixedAncestor || p->minimumWidth() == p->maximumWidth();
    if (!fixedAncestor)
        return false;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        // Spacers report themselves as empty too, yet a stretched spacer is room the text could
        // have had, so they stay in the comparison.
        if (item->widget() == w || (item->isEmpty() && !item->spacerItem()))
            continue;
        // An item 80 px wide with a least width of 60 could still give up 20 px, so the row is not
        // exhausted.
        if (item->geometry().width() > item->minimumSize().width())
            return false;
    }
    return true;
}

// A path has no width that holds every path: a field that takes all the room of its row
// may cut it.
bool pathInExpandingField(const QWidget *w, const QString &text)
{
    // The two flags cover the policies Expanding, MinimumExpanding and Ignored, the ones that
    // claim spare room whatever the size hint says.
    const int policy = w->sizePolicy().horizontalPolicy();
    return QDir::isAbsolutePath(text) && (policy & (QSizePolicy::ExpandFlag | QSizePolicy::IgnoreFlag));
}

// The tool tip a hover over the widget shows.
QString hoverTip(QWidget *w)
{
    // A real help event is sent, in place of reading toolTip(), so that tips made by an event
    // handler or an event filter count as well. sendEvent() returns after delivery, so the tip can
    // be read directly afterwards.
    const QPoint centre = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, w->mapToGlobal(centre));
    QCoreApplication::sendEvent(w, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// Takes the text off a widget for one rendering and puts it back; null for widgets whose
// text this sweep does not take off.
std::function<void()> hideText(QWidget *w)
{
    // The returned function captures the raw widget pointer and must be called while the widget
    // still exists. A null result tells checkContrast() to skip the widget.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // A label has one kind of content at a time. setText() would drop a movie or pixmap, and
        // the restoring function could not bring it back.
        if (label->text().isEmpty() || label->movie() || !label->pixmap(Qt::ReturnByValue).isNull())
            return nullptr;
        const QString text = label->text();
        label->setText(QString());
        return [label, text] { label->setText(text); };
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().trimmed().isEmpty())
            return nullptr;
        const QString text = button->text();
        // QAbstractButton::setText() replaces the shortcut with the one from the text's mnemonic.
        // The shortcut is therefore saved here and set again after the text.
        const QKeySequence shortcut = button->shortcut();
        // Keeps listeners from reacting to the brief change. The earlier state is kept, so a
        // button that was already blocked stays blocked afterwards.
        const bool blocked = button->blockSignals(true);
        button->setText(QString());
        return [button, text, shortcut, blocked] {
            button->setText(text);
            button->setShortcut(shortcut);
            button->blockSignals(blocked);
        };
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return nullptr;
        const QString text = edit->text();
        const QString placeholder = edit->placeholderText();
        const bool blocked = edit->blockSignals(true);
        // Without this the emptied field would paint its placeholder, and the second rendering
        // would not show the bare background.
        edit->setPlaceholderText(QString());
        edit->setText(QString());
        return [edit, text, placeholder, blocked] {
            edit->setText(text);
            edit->setPlaceholderText(placeholder);
            edit->blockSignals(blocked);
        };
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // An editable combo box shows its text through a line edit of its own, which changing the
        // item's text is not meant to cover.
        if (combo->isEditable() || combo->currentIndex() < 0 || combo->currentText().isEmpty())
            return nullptr;
        const int index = combo->currentIndex();
        const QString text = combo->itemText(index);
        const bool blocked = combo->blockSignals(true);
        // Blanks the current entry and leaves the index alone, so the selection does not move and
        // the text goes back to the same place.
        combo->setItemText(index, QString());
        return [combo, index, text, blocked] {
            combo->setItemText(index, text);
            combo->blockSignals(blocked);
        };
    }
    return nullptr;
}

// One sweep over one top widget, which it does not own and which must outlive it. It is meant for
// a single run(), since the findings and the grab belong to the state at construction.
class Sweep
{
public:
    Sweep(QWidget *top, const QString &window, const TextJudge &judge) : m_top(top), m_window(window), m_judge(judge)
    {
        // The grab comes before any check touches a widget. RGB32 gives the pixel loops opaque
        // colours.
        m_full = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QList<SweepFinding> run()
    {
        // findChildren() goes through all levels but leaves out the widget it is called on, hence
        // the prepend.
        QList<QWidget *> widgets = m_top->findChildren<QWidget *>();
        widgets.prepend(m_top);
        for (QWidget *w : widgets) {
            // Children that are windows of their own, such as dialogs and popups, are not painted
            // into this grab and need their own checkWindow() call.
            if (!w->isVisible() || w->window() != m_top)
                continue;
            QRect rect = shownRect(w, m_top);
            // A view without a frame is all viewport, which hides the view itself from
            // visibleRegion(): what it shows is its viewport's part.
            if (auto *view = qobject_cast<QAbstractItemView *>(w); view && rect.isEmpty())
                rect = shownRect(view->viewport(), m_top);
            if (rect.width() < 2 || rect.height() < 2)
                continue;
            checkContrast(w, rect);
            checkRoom(w);
            checkButton(w, rect);
            checkItems(w);
            checkCanvas(w, rect);
            checkScrollArea(w);
            checkLanguage(w);
        }
        // The title belongs to no child widget, so it is judged once here, after the loop.
        if (m_judge && m_top->isWindow() && !m_top->windowTitle().isEmpty())
            judgeText(m_top, m_top->windowTitle());
        checkLook();
        return m_findings;
    }

private:
    // Stores names, not pointers, so a finding can still be read after the widgets are gone.
    void add(const QWidget *w, const char *check, const QString &detail)
    {
        m_findings.append({m_window, widgetKey(w), QString::fromLatin1(check), detail});
    }

    QImage crop(const QRect &rect) const { return m_full.copy(rect); }

    // Compares the widget's area with and without its text. At least 60 percent of the height must
    // be shown: of a 20 px field, 12 px is enough and 11 px is skipped.
    void checkContrast(QWidget *w, const QRect &rect)
    {
        // Disabled controls and their greyed texts are exempt; so is a widget mostly cut
        // off by the window's edge or a scroll area, whose text may lie outside.
        if (!w->isEnabled() || rect.height() * 10 < w->height() * 6)
            return;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (qobject_cast<QComboBox *>(edit->parentWidget()))
                return; // the combo box's own field
        }
        // Rendered anew, not cropped from the grab, so that both pictures come about the same way
        // and differ by the text alone. It must come before hideText(), which blanks the widget at
        // once.
        const QImage with = renderArea(m_top, rect);
        const std::function<void()> restore = hideText(w);
        if (!restore)
            return;
        const QImage without = renderArea(m_top, rect);
        // Restores before anything is measured or reported, so the later steps, shownText() among
        // them, see the real text.
        restore();
        const double ratio = textContrast(with, without);
        if (ratio < kMinContrast) {
            // The colours of the strongest pixel, for the message.
            QRgb text = 0, back = 0;
            // A ratio is at least 1, so the first pixel already replaces the zeros. textContrast()
            // reports the third strongest pixel, so the colours named here can be a little
            // stronger than the ratio beside them.
            double best = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x) {
                    const double r = contrastRatio(with.pixel(x, y), without.pixel(x, y));
                    if (r > best) {
                        best = r;
                        text = with.pixel(x, y);
                        back = without.pixel(x, y);
                    }
                }
            add(w, "contrast",
                QStringLiteral("text %1:1 (%2 on %3) \"%4\"")
                    .arg(ratio, 0, 'f', 2)
                    .arg(hex(text), hex(back), shownText(w)));
        }
    }

    // Covers the same kinds of widget as hideText(), the only ones that reach the contrast
    // message.
    static QString shownText(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return button->text();
        if (auto *edit = qobject_cast<const QLineEdit *>(w))
            return edit->text();
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            return combo->currentText();
        return QString();
    }

    // A text that needs more than the widget has, or was cut with an ellipsis, fails unless its
    // window has no room for it: its row in a fixed panel has none left (every other item of the
    // row down to its least width), or it is a path in a field that takes all its row. Even
    // there the text must be cut with "…" (not clipped) and a hover must show it whole. A width
    // fixed beside empty space, or in a window that could grow, leaves the text room.
    void judgeRoom(QWidget *w, const QString &text, int needed, int available)
    {
        const bool elided = text.contains(kEllipsis);
        // One pixel of tolerance for rounding: with 100 px available, a need of 101 passes and 102
        // is clipped.
        const bool clipped = needed > available + 1;
        if (!elided && !clipped)
            return;
        // The part before the cut is what the tip must contain: "Long na…" is looked up as "Long
        // na". What follows a cut in the middle is not compared.
        const QString head = elided ? text.left(text.indexOf(kEllipsis)).trimmed() : text;
        const bool path = pathInExpandingField(w, text);
        const bool noRoom = rowGivesNoMore(w) || path;
        // The hover is played out only where a tip can excuse the cut. Otherwise the tip merely
        // goes into the message, and the plain property will do.
        const QString tip = noRoom ? hoverTip(w) : w->toolTip();
        // A path in an expanding field passes this test without an ellipsis, but the tip must
        // still show it.
        const bool cutWell = elided || path;
        if (noRoom && cutWell && !tip.isEmpty() && !tip.contains(kEllipsis) && tip.contains(head))
            return;
        QString why;
        // If neither branch applies, the text was cut well and the tip was at fault; the message
        // then shows that tip, or none.
        if (!noRoom)
            why = fixedWidth(w) ? QStringLiteral(", a fixed width where the window has room")
                                : QStringLiteral(", where the window has room");
        else if (!cutWell)
            why = QStringLiteral(", clipped without \"\u2026\"");
        add(w, "elided",
            QStringLiteral("\"%1\" needs %2 px, has %3 px%4%5")
                .arg(text)
                .arg(needed)
                .arg(available)
                .arg(why)
                .arg(tip.isEmpty() ? QString() : QStringLiteral(", tool tip \"%1\"").arg(tip)));
    }

    // Each kind of widget gets its own measure of need and room, and judgeRoom() decides. The two
    // numbers must cover the same thing: a size hint goes with the whole width, a bare text width
    // with the area inside the frame.
    void checkRoom(QWidget *w)
    {
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->movie() || !label->pixmap(Qt::ReturnByValue).isNull())
                return;
            // A wrapping label adapts to its width, so what can run short is the height.
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + 1)
                    add(w, "elided",
                        QStringLiteral("\"%1\" needs %2 px high, has %3 px")
                            .arg(label->text())
                            .arg(needed)
                            .arg(label->height()));
                // A need of 0 cannot count as clipped, so this call judges the ellipsis alone.
                if (label->text().contains(kEllipsis))
                    judgeRoom(w, label->text(), 0, label->width());
                return;
            }
            judgeRoom(w, label->text(), label->sizeHint().width(), label->width());
            return;
        }
        if (auto *push = qobject_cast<QPushButton *>(w)) {
            const QString text = withoutMnemonic(push->text());
            if (text.trimmed().isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
            // The style works out the inner rectangle, so its frame and padding are taken off the
            // room for the text.
            const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            int needed = push->fontMetrics().horizontalAdvance(text);
            // An icon takes its width plus 4 px: 50 px of text with a 16 px icon needs 70.
            if (!push->icon().isNull())
                needed += push->iconSize().width() + 4;
            judgeRoom(w, text, needed, contents.width());
            return;
        }
        if (auto *tool = qobject_cast<QToolButton *>(w)) {
            // An icon-only button may carry a text that it does not show, so there is nothing to
            // be cut.
            if (tool->text().trimmed().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            judgeRoom(w, withoutMnemonic(tool->text()), tool->sizeHint().width(), tool->width());
            return;
        }
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *button = static_cast<QAbstractButton *>(w);
            if (button->text().trimmed().isEmpty())
                return;
            judgeRoom(w, withoutMnemonic(button->text()), button->sizeHint().width(), button->width());
            return;
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->isEditable() || combo->currentText().isEmpty())
                return;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            option.frame = combo->hasFrame();
            option.currentText = combo->currentText();
            option.currentIcon = combo->itemIcon(combo->currentIndex());
            option.iconSize = combo->iconSize();
            // The edit field leaves out the arrow. The entry shown now is measured, not the
            // longest in the list.
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
            if (!option.currentIcon.isNull())
                needed += option.iconSize.width() + 4;
            judgeRoom(w, combo->currentText(), needed, field.width());
        }
    }

    void checkButton(QWidget *w, const QRect &rect)
    {
        if (!qobject_cast<QPushButton *>(w) && !qobject_cast<QToolButton *>(w))
            return;
        // Names starting with "qt_" mark Qt's own inner widgets, and buttons directly in a tab bar
        // belong to the bar. The window's author names neither.
        if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar *>(w->parentWidget()))
            return;
        if (rect.width() < 4 || rect.height() < 4)
            return;
        auto *button = static_cast<QAbstractButton *>(w);
        if (!button->text().trimmed().isEmpty())
            return;
        // Independent of the tip test below: a button with no picture and no tip gets two
        // findings.
        if (!showsPicture(crop(rect)))
            add(w, "blank button", QStringLiteral("no text, no picture"));
        if (button->toolTip().trimmed().isEmpty())
            add(w, "unnamed button", QStringLiteral("a picture only and no tool tip"));
    }

    void checkItems(QWidget *w)
    {
        // A QHeaderView is also a QAbstractItemView, so this branch has to come before the general
        // one.
        if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (!header->model())
                return;
            // Bounds the work on long headers: sections from logical index 20 on are not looked
            // at.
            const int count = std::min(header->count(), 20);
            for (int i = 0; i < count; ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) < 4)
                    continue;
                const QString text = header->model()->headerData(i, header->orientation()).toString();
                if (text.isEmpty())
                    continue;
                // Can be negative or past the edge in a scrolled header; checkArea() clips the
                // section to what is shown.
                const int position = header->sectionViewportPosition(i);
                const QRect section = header->orientation() == Qt::Horizontal
                                          ? QRect(position, 0, header->sectionSize(i), header->height())
                                          : QRect(0, position, header->width(), header->sectionSize(i));
                checkArea(header, header->viewport(), section, text);
            }
            return;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            QAbstractItemModel *model = view->model();
            if (!model)
                return;
            const QModelIndex root = view->rootIndex();
            // Rows directly under the root are visited, at most 30 by 12 cells. Children of
            // expanded tree rows are not.
            const int rows = std::min(model->rowCount(root), 30);
            const int columns = std::min(model->columnCount(root), 12);
            const bool fixedCells = cellsFixed(view);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const QModelIndex index = model->index(r, c, root);
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.trimmed().isEmpty())
                        continue;
                    checkArea(view, view->viewport(), view->visualRect(index), text);
                    if (fixedCells)
                        checkCell(view, index, text);
                }
            return;
        }
        QWidget *viewport = nullptr;
        bool empty = true;
        if (auto *edit = qobject_cast<QTextEdit *>(w)) {
            viewport = edit->viewport();
            // An empty document paints one plain colour and would look like text without contrast.
            empty = edit->document()->isEmpty();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            viewport = plain->viewport();
            empty = plain->document()->isEmpty();
        }
        if (viewport && !empty)
            checkArea(w, viewport, viewport->rect(), QStringLiteral("(document)"));
    }

    // A view that neither scrolls nor lets its columns be widened (no header shown): its cells
    // show what they show, as the captions of a form do.
    static bool cellsFixed(const QAbstractItemView *view)
    {
        // A view that may scroll either way, or whose header is visible, is left to checkArea()
        // alone.
        if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
            || view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            return false;
        for (const QHeaderView *header : view->findChildren<QHeaderView *>())
            if (header->isVisible())
                return false;
        return true;
    }

    // A shown cell's text against its cell: the width it needs on one line, or where the view
    // breaks lines, the height of its lines and its longest word at the cell's width. Cut, it
    // passes only with "…" and the whole text as the cell's tool tip.
    void checkCell(QAbstractItemView *view, const QModelIndex &index, const QString &text)
    {
        const QRect cell = view->visualRect(index);
        if (cell.width() < 6 || cell.height() < 6 || !view->viewport()->visibleRegion().intersects(cell))
            return;
        // Filled in by hand for the delegate. With WrapText set, the hint's height depends on the
        // width in option.rect, so the cell must be entered before sizeHint() is asked.
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.rect = cell;
        option.textElideMode = view->textElideMode();
        option.decorationSize = view->iconSize();
        const auto *table = qobject_cast<const QTableView *>(view);
        const bool wraps = table && table->wordWrap();
        if (wraps)
            option.features |= QStyleOptionViewItem::WrapText;
        const QSize need = view->itemDelegate(index)->sizeHint(option, index);
        // The margins the style keeps each side of a cell's text.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // An item may bring its own font, which then replaces the view's for measuring words.
        QFont font = view->font();
        if (const QVariant own = index.data(Qt::FontRole); own.isValid())
            font = own.value<QFont>();
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        // Height alone misses a word that is too long to break: a 58 px word with 6 px of margins
        // needs 64 and is cut in a 60 px cell, even if the lines fit.
        const bool cut = wraps ? need.height() > cell.height() + 1 || widest + margins > cell.width() + 1
                               : need.width() > cell.width() + 1;
        // The cell's width is the view's, not the text's: a cut passes where the view cuts with
        // "…" and a hover shows the whole text.
        const QString tip = index.data(Qt::ToolTipRole).toString();
        // The tip must hold the entire text, not just its head as in judgeRoom(), because the
        // model still gives the uncut text here.
        if (cut && view->textElideMode() != Qt::ElideNone && tip.contains(text))
            return;
        if (cut)
            add(view, "elided",
                QStringLiteral("cell (%1, %2) \"%3\" needs %4 x %5 px, has %6 x %7 px")
                    .arg(index.row())
                    .arg(index.column())
                    .arg(text)
                    .arg(wraps ? widest + margins : need.width())
                    .arg(need.height())
                    .arg(cell.width())
                    .arg(cell.height()));
    }

    // One look for all windows: the dark neutral greys of the style sheet.
    static bool darkGrey(QRgb c)
    {
        // Bounds the brightness on both sides and the tint. (48, 48, 52) passes; black is too
        // dark, and (40, 40, 60) is too blue with a spread of 20.
        const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
        const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
        return low >= 20 && high <= 90 && high - low <= 12;
    }

    void checkLook()
    {
        if (qobject_cast<QDialog *>(m_top) && !m_top->testAttribute(Qt::WA_TranslucentBackground) && m_full.width() > 40 && m_full.height() > 40) {
            // grab() leaves out the window system's frame, so this is the dialog's own top strip.
            // Starting 2 px in avoids its border, and taking the most frequent colour disregards
            // the title's letters.
            const QRgb title = dominantColour(m_full.copy(2, 2, m_full.width() - 4, 20));
            if (!darkGrey(title))
                add(m_top, "look", QStringLiteral("title bar %1, not a dark grey of the style sheet").arg(hex(title)));
        }
        if (auto *work = m_top->findChild<QWidget *>(QStringLiteral("workWindow"))) {
            const QRect rect = shownRect(work, m_top);
            if (rect.isEmpty())
                return;
            const QRgb page = dominantColour(m_full.copy(rect));
            if (!darkGrey(page))
                add(work, "look", QStringLiteral("page background %1, not a dark grey of the style sheet").arg(hex(page)));
        }
    }

    // A drawing area (canvas, chart view) shows the page's dark grey around what it draws.
    void checkCanvas(QWidget *w, const QRect &rect)
    {
        if (!qobject_cast<QGraphicsView *>(w) || rect.width() < 200 || rect.height() < 150)
            return;
        int light = 0;
        QRgb seen = 0;
        // Squares of 4 x 4 px, each 3 px in from the edges. The offset of -6 allows for right()
        // and bottom() naming the last pixel inside.
        for (const QPoint corner : {rect.topLeft() + QPoint(3, 3), rect.topRight() + QPoint(-6, 3),
                                    rect.bottomLeft() + QPoint(3, -6), rect.bottomRight() + QPoint(-6, -6)}) {
            const QRgb c = dominantColour(m_full.copy(QRect(corner, QSize(4, 4))));
            if (!darkGrey(c)) {
                ++light;
                seen = c;
            }
        }
        // A drawing may reach into one or two corners, so three of the four must be off. The
        // message names the last such colour.
        if (light >= 3)
            add(w, "look", QStringLiteral("canvas background %1, not a dark grey of the style sheet").arg(hex(seen)));
    }

    // What a scroll area shows and cannot scroll to lies inside its viewport: the parts of its
    // contents (an empty margin of the contents may be cut).
    void checkScrollArea(QWidget *w)
    {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || area->widget()->isHidden())
            return;
        const QRect view = area->viewport()->rect();
        // A direction counts only if its scroll bar is switched off; otherwise the user can scroll
        // to the part.
        const bool fixedX = area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        const bool fixedY = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        for (QWidget *part : area->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (part->isHidden())
                continue;
            // In viewport coordinates, so the present scroll position is already included.
            const QRect shown(part->mapTo(area->viewport(), QPoint(0, 0)), part->size());
            // A part at x 90 with a width of 20 ends at 109, past the last pixel 99 of a 100 px
            // view, and is cut.
            const bool cutX = fixedX && (shown.left() < view.left() || shown.right() > view.right());
            const bool cutY = fixedY && (shown.top() < view.top() || shown.bottom() > view.bottom());
            if (cutX || cutY)
                add(part, "clipped",
                    QStringLiteral("%1 x %2 px at %3, %4 of a view of %5 x %6 px that has no scroll bar there")
                        .arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y())
                        .arg(view.width()).arg(view.height()));
        }
    }

    // Measures contrast within one picture, since item texts cannot be taken off as hideText()
    // does for widgets. local is in viewport coordinates and may lie partly or wholly outside the
    // viewport.
    void checkArea(QWidget *owner, QWidget *viewport, const QRect &local, const QString &text)
    {
        // What the viewport shows of it: a view in a scrolled page may be cut by the page.
        const QRect area = local.intersected(viewport->visibleRegion().boundingRect());
        if (area.width() < 6 || area.height() < 6)
            return;
        const QRect shown = QRect(viewport->mapTo(m_top, area.topLeft()), area.size()).intersected(m_top->rect());
        if (shown.width() < 6 || shown.height() < 6)
            return;
        // Trimming 1 px keeps grid lines and borders at the rim from passing for text.
        const double ratio = dominantContrast(inner(crop(shown), 1));
        if (ratio < kMinContrast)
            add(owner, "contrast", QStringLiteral("item %1:1 \"%2\"").arg(ratio, 0, 'f', 2).arg(text));
    }

    void judgeText(const QWidget *w, const QString &shown)
    {
        QString text = shown;
        // Rich text is reduced first: its tags are not words to judge, and entities such as &amp;
        // need their ampersand until they are decoded.
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text = withoutMnemonic(text).trimmed();
        if (text.isEmpty())
            return;
        // An empty answer from the judge means the text is accepted; otherwise it is the reason to
        // report.
        const QString why = m_judge(text);
        if (!why.isEmpty())
            add(w, "untranslated", QStringLiteral("\"%1\": %2").arg(text, why));
    }

    // The texts the widget shows, judged by the language swept.
    void checkLanguage(QWidget *w)
    {
        // The judge is optional, and without one the sweep leaves language alone.
        if (!m_judge)
            return;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            judgeText(w, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            judgeText(w, button->text());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // What stands in a field is content, so the placeholder is judged in its place.
            judgeText(w, edit->placeholderText());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->isEditable())
                judgeText(w, combo->currentText());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                judgeText(w, tabs->tabText(i));
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (!header->model())
                return;
            for (int i = 0; i < std::min(header->count(), 20); ++i)
                if (!header->isSectionHidden(i))
                    judgeText(w, header->model()->headerData(i, header->orientation()).toString());
        }
    }

    QWidget *m_top;
    QString m_window;
    TextJudge m_judge;
    // Read through crop() and by the look checks. Being taken once, it is not affected by texts
    // that hideText() takes off later.
    QImage m_full;
    QList<SweepFinding> m_findings;
};

} // namespace

// The WCAG contrast ratio, the same whichever colour comes first. It runs from 1 for equal colours
// to 1.05 / 0.05 = 21 for black and white; the 0.05 also keeps the divisor above zero.
double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Treats the pixels that change when the text goes as the text. Both images must have the same
// size, as they are read at the same coordinates.
double textContrast(const QImage &withText, const QImage &withoutText)
{
    std::vector<double> ratios;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            const QRgb a = withText.pixel(x, y);
            const QRgb b = withoutText.pixel(x, y);
            // Faint changes are ignored: 8 in each channel adds up to 24 and does not count yet.
            if (distance(a, b) > 24)
                ratios.push_back(contrastRatio(a, b));
        }
    }
    // Too few changed pixels give the lowest possible ratio, so a text that leaves no mark is
    // rated as having no contrast. The check also ensures that index 2 exists below.
    if (ratios.size() < 3)
        return 1.0;
    // Picks the third strongest ratio, so that two stray pixels cannot decide: 9.1, 7.0, 4.2 and
    // 3.0 give 4.2.
    std::nth_element(ratios.begin(), ratios.begin() + 2, ratios.end(), std::greater<double>());
    return ratios[2];
}

double dominantContrast(const QImage &area)
{
    const QRgb background = dominantColour(area);
    const int total = area.width() * area.height();
    // About 0.2 percent of the area, but at least 3 pixels: 100 x 20 px asks for 4, and 60 x 20 px
    // for 3.
    const int least = std::max(3, total / 500);
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb c = area.pixel(x, y);
            // Steps of 16 per channel, coarser than in dominantColour(), so slightly varying
            // shades of a text add up. The lookup in the second loop must build its key the same
            // way.
            ++counts[qRgb(qRed(c) & 0xf0, qGreen(c) & 0xf0, qBlue(c) & 0xf0) | 0xff000000];
        }
    // The strongest colour that covers enough pixels; its pixels' strongest member.
    double best = 1.0;
    // A second pass, because whether a colour is frequent enough is known only after the whole
    // area is counted. If nothing stands out, the result stays near 1.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb c = area.pixel(x, y);
            if (counts[qRgb(qRed(c) & 0xf0, qGreen(c) & 0xf0, qBlue(c) & 0xf0) | 0xff000000] < least)
                continue;
            best = std::max(best, contrastRatio(c, background));
        }
    return best;
}

bool showsPicture(const QImage &area)
{
    // Leaves out 2 px at the rim, so a button's frame does not pass for a picture.
    const QImage core = inner(area, 2);
    const QRgb background = dominantColour(core);
    int differing = 0;
    for (int y = 0; y < core.height(); ++y)
        for (int x = 0; x < core.width(); ++x)
            if (distance(core.pixel(x, y), background) > 60)
                ++differing;
    // One percent of the pixels, but at least 4: a core of 16 x 16 px asks for 4, and one of 26 x
    // 26 px for 6.
    return differing >= std::max(4, core.width() * core.height() / 100);
}

// Uses the widget's own object name, or else the nearest named ancestor and the class: an unnamed
// QLabel inside "panel" becomes "panel/QLabel". Unnamed siblings of one class share a key.
QString widgetKey(const QWidget *widget)
{
    auto named = [](const QWidget *w) {
        // Qt gives its inner widgets names with this prefix; they are passed over as if unnamed.
        const QString name = w->objectName();
        return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
    };
    if (named(widget))
        return widget->objectName();
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (named(p))
            return p->objectName() + QLatin1Char('/') + className;
    }
    return className;
}

// The window must be shown beforehand, since run() skips widgets that are not visible and would
// find next to nothing.
QList<SweepFinding> checkWindow(QWidget *top, const QString &windowName, const TextJudge &judge)
{
    return Sweep(top, windowName, judge).run();
}

} // namespace windowsweep
