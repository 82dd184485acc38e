// The window sweep: the main window in each of the program's fourteen languages at 1280 x 720
// and in English, Simplified Chinese and German also at 1920 x 1080, every page and every
// dialog, pop-up and message box of the table in sweepwindows.cpp opened in turn, each checked
// widget by widget on its rendered pixels (windowsweep.h), its texts judged against the
// language's catalogue (no text ID, no English text the language translates, none of Qt's
// English texts), and written as a PNG file to look at. The PNG folder is the argument
// --png-dir=FOLDER, else FERVISTA_SWEEP_PNG_DIR, else a folder in the temp folder. Each case
// also writes what it found to findings/ in that folder; run with --judge-known-findings after
// all cases (ctest does, after its shares), the program fails on a row of the known findings
// that no language and size finds any more.

#include "sweepwindows.h"
#include "../../Common/Core/cataloguesource.h"
#include "waitfor.h"
#include "windowsweep.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "UI/Common/customloadbox.h"
#include "UI/MainWindow/mainwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QSet>
#include <QTableWidget>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <set>

#ifndef FERVISTA_APP_SOURCE_DIR
#error "FERVISTA_APP_SOURCE_DIR must name the program's source folder"
#endif
#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

namespace {

struct SweepCase
{
    const char *language;
    QSize size;
    size_t window;
};

void PrintTo(const SweepCase &c, std::ostream *os)
{
    *os << c.language << ' ' << c.size.width() << 'x' << c.size.height() << ' ' << sweepWindows()[c.window].name;
}

// The languages and sizes swept: every language at 1280 x 720, English, Chinese and German
// also at 1920 x 1080.
std::vector<std::pair<const char *, QSize>> sweptPairs()
{
    std::vector<std::pair<const char *, QSize>> pairs;
    for (const char *language : {"english", "schinese", "italian", "polish", "russian", "spanish", "turkish",
                                 "hungarian", "korean", "japanese", "tchinese", "french", "german", "portuguese"})
        pairs.emplace_back(language, QSize(1280, 720));
    for (const char *language : {"english", "schinese", "german"})
        pairs.emplace_back(language, QSize(1920, 1080));
    return pairs;
}

std::vector<SweepCase> allCases()
{
    std::vector<SweepCase> cases;
    // Window by window, the pairs of language and size in turn: GoogleTest's shards take every
    // n-th case, so with as many shards as pairs (or a multiple) each shard keeps one main window.
    for (size_t i = 0; i < sweepWindows().size(); ++i)
        for (const auto &pair : sweptPairs())
            cases.push_back({pair.first, pair.second, i});
    return cases;
}

QString pngFolder()
{
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1String("--png-dir=")))
            return arguments[i].mid(10);
        if (arguments[i] == QLatin1String("--png-dir") && i + 1 < arguments.size())
            return arguments[i + 1];
    }
    const QString fromEnvironment = qEnvironmentVariable("FERVISTA_SWEEP_PNG_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir::temp().filePath(QStringLiteral("fervista-window-sweep"));
}

bool hasArgument(const char *name)
{
    return QCoreApplication::arguments().mid(1).contains(QLatin1String(name));
}

// What each case found, one file per case: a line per finding, its widget, check and detail
// apart by tabs.
QString recordsFolder()
{
    return QDir(pngFolder()).filePath(QStringLiteral("findings"));
}

QString caseName(const QString &language, QSize size, const char *window)
{
    return QStringLiteral("%1-%2x%3-%4").arg(language).arg(size.width()).arg(size.height()).arg(QLatin1String(window));
}

bool writeRecord(const QString &name, const QList<SweepFinding> &findings)
{
    QDir().mkpath(recordsFolder());
    QSaveFile file(QDir(recordsFolder()).filePath(name + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const SweepFinding &finding : findings)
        file.write((finding.widget + QLatin1Char('\t') + finding.check + QLatin1Char('\t')
                    + QString(finding.detail).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n'))
                       .toUtf8());
    return file.commit();
}

bool isKnown(const SweepFinding &finding)
{
    for (const KnownFinding &known : knownFindings()) {
        if ((QLatin1String(known.window) == QLatin1String("*") || finding.window == QLatin1String(known.window))
            && finding.widget == QLatin1String(known.widget) && finding.check == QLatin1String(known.check))
            return true;
    }
    return false;
}

// Qt's own texts of the dialogs swept (the file and input dialogs) that every language of the
// program writes otherwise: shown in another language, Qt's translations are missing.
const QSet<QString> &qtEnglishTexts()
{
    static const QSet<QString> texts = {
        QStringLiteral("Look in:"),      QStringLiteral("File name:"),       QStringLiteral("Files of type:"),
        QStringLiteral("Cancel"),        QStringLiteral("Open"),             QStringLiteral("Save"),
        QStringLiteral("Back"),          QStringLiteral("Forward"),          QStringLiteral("Parent Directory"),
        QStringLiteral("Create New Folder"), QStringLiteral("List View"),    QStringLiteral("Detail View"),
        QStringLiteral("Size"),          QStringLiteral("Date Modified"),    QStringLiteral("All Files (*)"),
        QStringLiteral("Choose"),        QStringLiteral("Directory:"),       QStringLiteral("My Computer"),
        QStringLiteral("Computer"),      QStringLiteral("Recent Places"),
    };
    return texts;
}

// What a text shown in a language is, when it is not that language: a text ID, an English text
// of the catalogue whose translation differs, or one of Qt's English texts.
class LanguageJudge
{
public:
    explicit LanguageJudge(const QString &language) : m_language(language)
    {
        m_english = readCatalogueSource(QStringLiteral("english"));
        m_own = readCatalogueSource(language);
        for (auto it = m_english.constBegin(); it != m_english.constEnd(); ++it)
            m_idsOf[it.value().trimmed()].append(it.key());
    }

    QString operator()(const QString &text) const
    {
        static const QRegularExpression id(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
        if (id.match(text).hasMatch() && m_english.contains(text))
            return QStringLiteral("a text ID");
        if (m_language == QLatin1String("english"))
            return QString();
        const auto ids = m_idsOf.constFind(text);
        if (ids != m_idsOf.constEnd()) {
            // Untranslated only when no text of the same English words is the same here.
            bool differs = true;
            for (const QString &key : *ids) {
                const QString own = m_own.value(key).trimmed();
                differs = differs && !own.isEmpty() && own != text;
            }
            if (differs)
                return QStringLiteral("English (%1)").arg(ids->first());
        }
        if (qtEnglishTexts().contains(text))
            return QStringLiteral("Qt's English");
        return QString();
    }

private:
    QString m_language;
    QMap<QString, QString> m_english;
    QMap<QString, QString> m_own;
    QHash<QString, QStringList> m_idsOf;
};

// One main window per language and size, kept while the cases of that pair run.
struct Session
{
    QString language;
    QSize size;
    QTemporaryDir folder;
    QString picture;
    std::unique_ptr<LanguageJudge> judge;
    std::unique_ptr<MainWindow> window;
};

std::unique_ptr<Session> &session()
{
    static std::unique_ptr<Session> current;
    return current;
}

void endSession()
{
    session().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ImageManagement::shutdown();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// No busy box but the one swept.
bool noBusyBox(const QWidget *shown)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<CustomLoadBox *>(top) && top->isVisible() && top != shown)
            return false;
    return true;
}

class WindowSweep : public ::testing::TestWithParam<SweepCase>
{
protected:
    static void TearDownTestSuite() { endSession(); }

    Session *open(const SweepCase &c)
    {
        const QString language = QString::fromLatin1(c.language);
        std::unique_ptr<Session> &s = session();
        if (s && s->language == language && s->size == c.size)
            return s.get();
        endSession();
        s = std::make_unique<Session>();
        s->language = language;
        s->size = c.size;
        s->picture = s->folder.filePath(QStringLiteral("IRI_sweep.jpg"));
        QProcess writer;
        writer.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                     {QStringLiteral("--size"), QStringLiteral("160x120"), QStringLiteral("--low"), QStringLiteral("20"),
                      QStringLiteral("--high"), QStringLiteral("35"), QStringLiteral("--hot"), QStringLiteral("65"),
                      s->picture});
        if (!writer.waitForFinished(60000) || writer.exitCode() != 0) {
            ADD_FAILURE() << "make_radiometric_jpeg: " << writer.readAllStandardError().toStdString();
            return nullptr;
        }
        ConfigInfo::instance()->setLanguage(language);
        Translator::instance()->loadLanguage(language);
        s->judge = std::make_unique<LanguageJudge>(language);
        ConfigInfo::instance()->setGeometry(c.size);
        s->window = std::make_unique<MainWindow>();
        s->window->show();
        if (!QTest::qWaitForWindowExposed(s->window.get()))
            return nullptr;
        // The offscreen screen is smaller than the sizes swept.
        s->window->setGeometry(QRect(QPoint(0, 0), c.size));
        settle();
        return s.get();
    }
};

TEST_P(WindowSweep, EveryWidgetReadableAndNamed)
{
    const SweepCase &c = GetParam();
    const SweepWindow &entry = sweepWindows()[c.window];
    Session *s = open(c);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->window->size(), c.size);

    SweepContext context;
    context.window = s->window.get();
    context.picture = s->picture;
    context.folder = s->folder.path();
    QWidget *shown = entry.open(context);
    ASSERT_NE(shown, nullptr) << entry.name << " did not open";
    if (shown != s->window.get() && !qobject_cast<QMenu *>(shown)) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    EXPECT_TRUE(fervistatest::becomesTrue([shown] { return noBusyBox(shown); }));
    settle();

    const QString folder = pngFolder();
    QDir().mkpath(folder);
    const QString png = QDir(folder).filePath(caseName(s->language, c.size, entry.name) + QStringLiteral(".png"));
    EXPECT_TRUE(shown->grab().save(png)) << png.toStdString();

    int known = 0;
    const LanguageJudge &judge = *s->judge;
    const QList<SweepFinding> findings = windowsweep::checkWindow(
        shown, QLatin1String(entry.name), [&judge](const QString &text) { return judge(text); });
    EXPECT_TRUE(writeRecord(caseName(s->language, c.size, entry.name), findings)) << recordsFolder().toStdString();
    for (const SweepFinding &finding : findings) {
        if (isKnown(finding)) {
            ++known;
            continue;
        }
        ADD_FAILURE() << finding.window.toStdString() << ": " << finding.widget.toStdString() << ": "
                      << finding.check.toStdString() << ": " << finding.detail.toStdString();
    }
    if (known > 0)
        std::cout << entry.name << ": " << known << " known open findings\n";

    if (shown != s->window.get())
        shown->hide();
    for (const QPointer<QWidget> &made : context.made)
        delete made.data();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSweep, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<SweepCase> &info) {
                             const SweepCase &c = info.param;
                             return std::string(c.language) + "_" + std::to_string(c.size.width()) + "x"
                                    + std::to_string(c.size.height()) + "_" + sweepWindows()[c.window].name;
                         });

// The rows of the known findings against the records of the cases: a row whose windows were
// swept in every language and size and whose finding none of them found any more is stale.
// Rows with a window not swept whole are left out (a share of the cases run alone).
struct RowJudgement
{
    QStringList stale;
    int judged = 0;
    QStringList unswept;
};

RowJudgement judgeKnownFindings(const QString &folder, const std::vector<KnownFinding> &rows)
{
    RowJudgement judgement;
    std::map<QString, QSet<QString>> foundIn; // window -> "widget<tab>check" of all its cases
    QSet<QString> swept;
    const std::vector<SweepCase> cases = allCases();
    std::map<QString, int> recorded;
    for (const SweepCase &c : cases) {
        const char *window = sweepWindows()[c.window].name;
        QFile file(QDir(folder).filePath(caseName(QLatin1String(c.language), c.size, window) + QStringLiteral(".txt")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++recorded[QLatin1String(window)];
        QSet<QString> &found = foundIn[QLatin1String(window)];
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() >= 2)
                found.insert(QString::fromUtf8(fields[0] + '\t' + fields[1]));
        }
    }
    const int perWindow = static_cast<int>(cases.size() / sweepWindows().size());
    for (const auto &entry : recorded)
        if (entry.second == perWindow)
            swept.insert(entry.first);
    for (const KnownFinding &known : rows) {
        QStringList windows;
        if (QLatin1String(known.window) == QLatin1String("*")) {
            for (const SweepWindow &window : sweepWindows())
                windows << QLatin1String(window.name);
        } else {
            windows << QLatin1String(known.window);
        }
        const QString row = QStringLiteral("{\"%1\", \"%2\", \"%3\"}")
                                .arg(QLatin1String(known.window), QLatin1String(known.widget), QLatin1String(known.check));
        bool whole = true;
        bool found = false;
        const QString key = QLatin1String(known.widget) + QLatin1Char('\t') + QLatin1String(known.check);
        for (const QString &window : windows) {
            whole = whole && swept.contains(window);
            found = found || foundIn[window].contains(key);
        }
        if (!whole) {
            judgement.unswept << row;
            continue;
        }
        ++judgement.judged;
        if (!found)
            judgement.stale << row;
    }
    return judgement;
}

TEST(WindowSweepKnownFindings, EveryRowStillOccurs)
{
    if (!hasArgument("--judge-known-findings"))
        GTEST_SKIP() << "judged with --judge-known-findings once every case has run";
    const RowJudgement judgement = judgeKnownFindings(recordsFolder(), knownFindings());
    if (judgement.judged == 0)
        GTEST_SKIP() << "no window of the known findings was swept in every language and size ("
                     << recordsFolder().toStdString() << ")";
    for (const QString &row : judgement.stale)
        ADD_FAILURE() << "stale known finding " << row.toStdString()
                      << ": no language and size finds it any more; remove its row from knownFindings() in "
                         "sweepwindows.cpp";
    if (!judgement.unswept.isEmpty())
        std::cout << judgement.unswept.size() << " rows not judged: their windows were not swept whole\n";
}

// The judgement itself, on records written here: a row found in one case only stays, a row
// found nowhere is stale, and a row whose window lacks a case is not judged.
TEST(WindowSweepKnownFindings, RowFoundNowhereIsStale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const char *window = sweepWindows().front().name;
    const std::vector<KnownFinding> rows = {{window, "labelOne", "elided"}, {"*", "labelTwo", "contrast"}};
    const auto record = [&](const char *findingLanguage) {
        for (const SweepCase &c : allCases()) {
            const char *name = sweepWindows()[c.window].name;
            QFile file(QDir(folder.path()).filePath(caseName(QLatin1String(c.language), c.size, name) + QStringLiteral(".txt")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("someWidget\tcontrast\n");
            if (qstrcmp(name, window) == 0 && qstrcmp(c.language, findingLanguage) == 0 && c.size == QSize(1280, 720))
                file.write("labelOne\telided\nlabelTwo\tcontrast\n");
        }
    };
    const QString one = QStringLiteral("\"labelOne\"");
    const QString two = QStringLiteral("\"labelTwo\"");

    RowJudgement judgement = judgeKnownFindings(folder.path(), rows);
    EXPECT_EQ(judgement.judged, 0) << "nothing swept, nothing judged";
    EXPECT_TRUE(judgement.stale.isEmpty());

    record("german");
    judgement = judgeKnownFindings(folder.path(), rows);
    EXPECT_EQ(judgement.judged, 2);
    EXPECT_TRUE(judgement.stale.isEmpty()) << judgement.stale.join(QLatin1Char(' ')).toStdString();

    record("none");
    judgement = judgeKnownFindings(folder.path(), rows);
    ASSERT_EQ(judgement.stale.size(), 2);
    EXPECT_TRUE(judgement.stale[0].contains(one));
    EXPECT_TRUE(judgement.stale[1].contains(two));

    // One case of the window missing: neither row is judged.
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(
        caseName(QStringLiteral("english"), QSize(1920, 1080), window) + QStringLiteral(".txt"))));
    judgement = judgeKnownFindings(folder.path(), rows);
    EXPECT_EQ(judgement.judged, 0);
    EXPECT_TRUE(judgement.stale.isEmpty());
    EXPECT_EQ(judgement.unswept.size(), 2);
}

// The dialog classes of the sources: every class that derives (through any of the
// program's classes) from one of Qt's dialogs, and every Qt dialog the sources use.
std::set<std::string> dialogClassesOfTheSources()
{
    const QString app = QStringLiteral(FERVISTA_APP_SOURCE_DIR);
    const QRegularExpression declaration(
        QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*(?:public|protected|private)\s+(\w+))"));
    const QRegularExpression qtDialogUse(
        QStringLiteral(R"(\b(QMessageBox|QInputDialog|QColorDialog|QFontDialog|QProgressDialog|QErrorMessage|QWizard)\b)"));
    std::map<std::string, std::string> baseOf;
    std::set<std::string> found;
    QDirIterator it(app, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(app + QStringLiteral("/tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = declaration.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            baseOf[match.captured(1).toStdString()] = match.captured(2).toStdString();
        }
        for (auto m = qtDialogUse.globalMatch(text); m.hasNext();)
            found.insert(m.next().captured(1).toStdString());
        if (text.contains(QLatin1String("QFileDialog::get")))
            found.insert("QFileDialog");
        if (text.contains(QLatin1String("QInputDialog::get")))
            found.insert("QInputDialog");
    }
    const std::set<std::string> qtDialogs = {"QDialog", "QMessageBox", "QFileDialog", "QInputDialog",
                                             "QColorDialog", "QFontDialog", "QProgressDialog", "QWizard"};
    for (const auto &entry : baseOf) {
        std::string base = entry.second;
        for (int depth = 0; depth < 10 && !base.empty(); ++depth) {
            if (qtDialogs.count(base)) {
                found.insert(entry.first);
                break;
            }
            const auto next = baseOf.find(base);
            base = next == baseOf.end() ? std::string() : next->second;
        }
    }
    return found;
}

TEST(WindowSweepTable, EveryDialogTheProgramCanShowIsSwept)
{
    std::set<std::string> swept;
    for (const SweepWindow &entry : sweepWindows())
        if (entry.dialogClass)
            swept.insert(entry.dialogClass);
    for (const SweepBaseClass &base : sweepBaseClasses())
        swept.insert(base.dialogClass);
    const std::set<std::string> inSources = dialogClassesOfTheSources();
    ASSERT_GT(inSources.size(), 30u) << "the scan of " << FERVISTA_APP_SOURCE_DIR << " found too little";
    for (const std::string &name : inSources)
        EXPECT_TRUE(swept.count(name)) << name << " can be shown but is not in the sweep's table";
    for (const std::string &name : swept)
        EXPECT_TRUE(inSources.count(name)) << name << " is in the table but not in the sources";
}

// The measures themselves, on drawn pictures of known colours.
TEST(WindowSweepMeasures, ContrastOfKnownColours)
{
    EXPECT_NEAR(windowsweep::contrastRatio(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21.0, 0.01);
    EXPECT_NEAR(windowsweep::contrastRatio(qRgb(118, 118, 118), qRgb(255, 255, 255)), 4.54, 0.01);

    QImage without(40, 20, QImage::Format_RGB32);
    without.fill(qRgb(240, 240, 240));
    QImage with = without;
    for (int x = 5; x < 30; ++x)
        for (int y = 8; y < 11; ++y)
            with.setPixel(x, y, qRgb(255, 255, 255));
    EXPECT_LT(windowsweep::textContrast(with, without), 1.2) << "white on light grey";
    for (int x = 5; x < 30; ++x)
        for (int y = 8; y < 11; ++y)
            with.setPixel(x, y, qRgb(20, 20, 20));
    EXPECT_GT(windowsweep::textContrast(with, without), 15.0);
    EXPECT_DOUBLE_EQ(windowsweep::textContrast(without, without), 1.0) << "text of the background's colour";

    EXPECT_GT(windowsweep::dominantContrast(with), 15.0);
    EXPECT_DOUBLE_EQ(windowsweep::dominantContrast(without), 1.0);
    EXPECT_TRUE(windowsweep::showsPicture(with));
    EXPECT_FALSE(windowsweep::showsPicture(without));
}


// What the sweep calls cut, on small windows built here: contents a scroll area cannot scroll
// to, and a value cut in a row of a fixed panel: a cut passes only where the row has no room
// left, cut with "…" and shown whole by a hover (a width fixed beside room, a panel that could
// widen or a text clipped without "…" fail), or a path in a field that takes all its row.
TEST(WindowSweepMeasures, CutTextsAndContents)
{
    struct Row
    {
        const char *name;
        bool fixedPanel;
        int gap;      // width of the gap's size hint; -1 none
        bool tip;
        bool ellipsis; // the value cut with "…" by the program, else clipped by the label
        bool fixedValue; // the value's own width fixed
        bool found;
    };
    const Row rows[] = {
        {"cut, no tip", true, -1, false, true, false, true},
        {"cut with an ellipsis in a fixed row, tip", true, -1, true, true, false, false},
        {"clipped in a fixed row, tip", true, -1, true, false, false, true},
        {"cut while the gap keeps room, tip", true, 19, true, true, false, true},
        {"cut beside a gap without room of its own, tip", true, 0, true, true, false, false},
        {"cut in a panel that could widen, tip", false, -1, true, true, false, true},
        {"a fixed width cut beside a gap with room, tip", true, 19, true, true, true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QWidget window;
        auto *outer = new QHBoxLayout(&window);
        auto *panel = new QFrame(&window);
        if (r.fixedPanel)
            panel->setFixedWidth(200);
        else
            panel->resize(200, 40);
        outer->addWidget(panel);
        outer->addStretch();
        auto *row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *caption = new QLabel(QStringLiteral("Time"), panel);
        caption->setFixedWidth(100);
        // A little wider than the 100 px beside the caption: a gap that keeps room shrinks
        // only part of the way.
        auto *value = new QLabel(panel);
        value->setObjectName(QStringLiteral("value"));
        value->ensurePolished();
        QString longText = QStringLiteral("2026-12-18");
        while (value->fontMetrics().horizontalAdvance(longText) < 106)
            longText += QLatin1Char('0');
        value->setText(longText);
        value->setMinimumWidth(1);
        if (r.fixedValue)
            value->setFixedWidth(70);
        if (r.tip)
            value->setToolTip(longText);
        row->addWidget(caption);
        if (r.gap >= 0)
            row->addSpacerItem(new QSpacerItem(r.gap, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(value);
        window.resize(r.fixedPanel ? 220 : 210, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_LT(value->width(), value->sizeHint().width()) << "the value is cut";
        if (r.ellipsis)
            value->setText(value->fontMetrics().elidedText(longText, Qt::ElideRight, value->width()));
        bool found = false;
        for (const SweepFinding &f : windowsweep::checkWindow(&window, QStringLiteral("test")))
            found = found || (f.widget == QLatin1String("value") && f.check == QLatin1String("elided"));
        EXPECT_EQ(found, r.found);
    }

    // Qt's file dialog's folder field takes all its row: a path cut there needs only a tip.
    for (const bool tip : {false, true}) {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *field = new QComboBox(&window);
        field->setObjectName(QStringLiteral("field"));
        field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        const QString path = QDir::temp().filePath(QStringLiteral("Thermografie Inspektion Umspannwerk Nord/Feld 12"));
        field->addItem(path);
        if (tip)
            field->setToolTip(path);
        row->addWidget(field);
        window.resize(160, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bool found = false;
        for (const SweepFinding &f : windowsweep::checkWindow(&window, QStringLiteral("test")))
            found = found || (f.widget == QLatin1String("field") && f.check == QLatin1String("elided"));
        EXPECT_EQ(found, !tip) << "tip " << tip;
    }

    // A frameless table that neither scrolls nor shows a header (the report page's tables): its
    // view is all viewport, and its cells are judged as captions. A cell its text does not fit
    // is found unless it is cut with "…" and its tool tip holds the whole text.
    for (const bool tip : {false, true}) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *table = new QTableWidget(2, 2, &window);
        table->setObjectName(QStringLiteral("table"));
        table->setFrameShape(QFrame::NoFrame);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        for (int c = 0; c < 2; ++c)
            table->setColumnWidth(c, 60);
        const QString longText = QStringLiteral("Atmosphärische Transmission");
        auto *cut = new QTableWidgetItem(longText);
        if (tip)
            cut->setToolTip(longText);
        table->setItem(0, 0, cut);
        table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0.5")));
        layout->addWidget(table);
        window.resize(200, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bool found = false;
        for (const SweepFinding &f : windowsweep::checkWindow(&window, QStringLiteral("test")))
            found = found || (f.widget == QLatin1String("table") && f.check == QLatin1String("elided")
                              && f.detail.contains(longText));
        EXPECT_EQ(found, !tip) << "tip " << tip;
    }

    // A scroll area without a horizontal scroll bar: a part of its contents wider than its
    // view is cut, an empty margin around the parts is not.
    for (const int partWidth : {150, 300}) {
        for (const int margin : {0, 40}) {
            QWidget window;
            auto *layout = new QVBoxLayout(&window);
            auto *area = new QScrollArea(&window);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setWidgetResizable(true);
            auto *contents = new QWidget;
            auto *parts = new QHBoxLayout(contents);
            parts->setContentsMargins(margin, 0, margin, 0);
            auto *part = new QLabel(QStringLiteral("Contents"), contents);
            part->setObjectName(QStringLiteral("part"));
            part->setMinimumWidth(partWidth);
            parts->addWidget(part);
            area->setWidget(contents);
            layout->addWidget(area);
            window.setFixedSize(220, 120);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            bool found = false;
            for (const SweepFinding &f : windowsweep::checkWindow(&window, QStringLiteral("test")))
                found = found || (f.widget == QLatin1String("part") && f.check == QLatin1String("clipped"));
            EXPECT_EQ(found, partWidth + margin > area->viewport()->width()) << partWidth << " " << margin;
        }
    }
}

} // namespace
