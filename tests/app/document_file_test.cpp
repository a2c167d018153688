// Documents written and read back: the layout line by line, every value
// restored exactly, malformed files refused without touching the program,
// and saves that fail.
#include "app_fixture.h"

#include "create3d/fin_3d.h"
#include "editor/fin_edita.h"
#include "platform/conversions.h"
#include "platform/held_events.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// A document's whole content as a test sets it: arc resolution, the drawing's grid and chain, the
// 21 3-D settings, then grid and chain of the profile and of the path; valori lists them in the
// order the file writes them.
struct Contenuto {
    const char* nome;
    int risoluzione, grx, gry;
    std::vector<ElementRow> catena;
    std::array<double, 21> dati;
    int sago_grx, sago_gry;
    std::vector<ElementRow> sagoma;
    int perc_grx, perc_gry;
    std::vector<ElementRow> percorso;
};

// Lets googletest name a case in failure messages and parameter listings by its nome rather than
// by its bytes.
void PrintTo(const Contenuto& c, std::ostream* os) { *os << c.nome; }

// Settings that differ slot by slot, so a value read into the wrong slot shows: slot 0 is -3.0,
// slot 10 is 9.5, slot 20 is 22.0.
std::array<double, 21> datiDiversi()
{
    std::array<double, 21> d{};
    for (int i = 0; i < 21; ++i)
        d[static_cast<std::size_t>(i)] = i * 1.25 - 3.0;
    return d;
}

// The extremes a double holds: the largest finite value, the smallest normal one and the smallest
// subnormal one; the "magnitudes" case writes each and expects it read back unchanged.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormale = std::numeric_limits<double>::min();
constexpr double kMinimo = std::numeric_limits<double>::denorm_min();

// Empty chains (written with a count of -1), one element, heights, fractions with no short decimal
// form, extreme magnitudes including -0.0, and all three chains filled, each with a grid of its
// own.
const Contenuto kContenuti[] = {
    {"empty", 8, 10, 10, {}, {}, 0, 0, {}, 0, 0, {}},
    {"one_element", 8, 10, 10, {{0, 0, 0, 10, 0, 0, 0}}, {}, 0, 0, {}, 0, 0, {}},
    {"heights",
     16,
     5,
     20,
     {{0, 0, 0, 10, 0, 0, 25}, {7, 10, 0, 0, 40, 25, -12.5}, {4, 10, 40, -20, 10, 12.5, 0}},
     datiDiversi(),
     5,
     20,
     {},
     0,
     0,
     {{0, 0, 0, 100, 0, 0, 50}}},
    {"fractions",
     3,
     1,
     2,
     {{2, 0.1, 1.0 / 3.0, -2.675, 1e-7, 0.30000000000000004, 2.0 / 3.0}},
     datiDiversi(),
     1,
     2,
     {{3, 0.5, -0.25, 0.125, 1.0 / 7.0, 0, 0}},
     1,
     2,
     {{1, 1.0 / 9.0, 0, 0.7, 0.01, 0, 0}}},
    {"magnitudes",
     1024,
     100000,
     0,
     {{11, 1e300, -1e300, kMax, -kMax, kMinNormale, kMinimo},
      {5, 123456789012345678.0, -9.87654321e-200, 4.9e-320, 1e22, -0.0, 1e-300}},
     datiDiversi(),
     100000,
     0,
     {{8, kMinimo, -kMinimo, 1e308, 0, 0, 0}},
     0,
     100000,
     {{9, -1e-310, 2e15 + 1, 9007199254740993.0, 6.02214076e23, 0, 0}}},
    {"all_three_chains",
     1,
     0,
     100,
     {{0, 0, 0, 10, 0, 0, 0}, {1, 10, 0, 10, 10, 0, 0}, {2, 20, 10, -5, 5, 0, 0}},
     datiDiversi(),
     25,
     30,
     {{0, 0, 0, 5, 0, 0, 0}, {6, 5, 0, 0, 5, 0, 0}},
     40,
     50,
     {{0, 0, 0, 1, 0, 0, 0}, {10, 1, 0, 1, 1, 0, 2}, {12, 2, 1, 3, 3, 2, 0}}},
};

class RoundTrip : public AppTest, public ::testing::WithParamInterface<Contenuto> {
protected:
    // Puts every part of a case into the globals that App::filesalva writes; poni also sets each
    // chain's count to its number of rows.
    static void carica(const Contenuto& c)
    {
        Forme::risoluzione = c.risoluzione;
        Geometria::grx = c.grx;
        Geometria::gry = c.gry;
        poni(Forme::polilinea, Forme::poli_q, c.catena);
        for (int i = 0; i < 21; ++i)
            esportazione::daticreatred[i] = c.dati[static_cast<std::size_t>(i)];
        esportazione::sago_grx = c.sago_grx;
        esportazione::sago_gry = c.sago_gry;
        poni(esportazione::sagoma, esportazione::sago_q, c.sagoma);
        esportazione::perc_grx = c.perc_grx;
        esportazione::perc_gry = c.perc_gry;
        poni(esportazione::percorso, esportazione::perc_q, c.percorso);
    }

    // The values in the order the file holds them.
    static std::vector<double> valori(const Contenuto& c)
    {
        // The chain's count is written as rows less one, so an empty chain gives -1 and three rows
        // give 2.
        std::vector<double> v = {double(c.risoluzione), double(c.grx), double(c.gry), double(c.catena.size()) - 1};
        // Appends each row's seven values in the order they stand in the row.
        auto righe = [&v](const std::vector<ElementRow>& rows) {
            for (const ElementRow& r : rows)
                v.insert(v.end(), r.begin(), r.end());
        };
        righe(c.catena);
        v.insert(v.end(), c.dati.begin(), c.dati.end());
        // The profile's grid and count, by the same rule as the drawing's.
        v.insert(v.end(), {double(c.sago_grx), double(c.sago_gry), double(c.sagoma.size()) - 1});
        righe(c.sagoma);
        v.insert(v.end(), {double(c.perc_grx), double(c.perc_gry), double(c.percorso.size()) - 1});
        righe(c.percorso);
        return v;
    }
};

// A case saved, checked line by line against valori, read back over different values, and saved a
// second time.
TEST_P(RoundTrip, WritesOneValueALineAndReadsEveryValueBack)
{
    const Contenuto& c = GetParam();
    avvia();
    carica(c);
    Globali::setModificato(true);
    const QString path = percorso(QStringLiteral("documento.mdn"));

    // A save names the file as current and clears the modified mark set just above.
    ASSERT_TRUE(App::filesalva(path));
    EXPECT_EQ(Globali::fileattuale, path);
    EXPECT_FALSE(Globali::filemodificato);

    // Line by line: carriage returns only, 31 + 7 x rows lines, each line a
    // plain decimal number that reads back to its value.
    const QByteArray bytes = leggi(path);
    EXPECT_FALSE(bytes.contains('\n'));
    ASSERT_TRUE(bytes.endsWith('\r'));
    // Dropping the final carriage return before splitting keeps an empty last item out of the
    // list.
    const QList<QByteArray> lines = bytes.chopped(1).split('\r');
    const std::size_t rows = c.catena.size() + c.sagoma.size() + c.percorso.size();
    // 31 lines are the 4 header lines, the 21 settings and 3 lines each for profile and path;
    // "one_element" thus gives 31 + 7 = 38 lines.
    ASSERT_EQ(static_cast<std::size_t>(lines.size()), 31 + 7 * rows);
    const std::vector<double> expected = valori(c);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines[i]);
        // No exponent and no sign but a leading minus: even 1e300 or the smallest subnormal double
        // must be written out in plain digits.
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"))))
            << "line " << i << ": " << line.toStdString();
        // Exact equality: each line must parse back to the very double that was written, not a
        // near one.
        EXPECT_EQ(platform::Val(line), expected[static_cast<std::size_t>(i)]) << "line " << i;
    }

    // Another document in memory, then the file opened again.
    Globali::azzeratutto();
    Forme::risoluzione = 5;
    Geometria::grx = Geometria::gry = 3;
    esportazione::sago_grx = esportazione::perc_gry = 77;
    for (double& d : esportazione::daticreatred)
        d = 42;
    Globali::setModificato(true);

    ASSERT_TRUE(Globali::apri_file(path));
    EXPECT_EQ(platform::beepCount(), 0);
    EXPECT_EQ(Globali::fileattuale, path);
    EXPECT_FALSE(Globali::filemodificato);
    EXPECT_EQ(Forme::risoluzione, c.risoluzione);
    EXPECT_EQ(Geometria::grx, c.grx);
    EXPECT_EQ(Geometria::gry, c.gry);
    EXPECT_EQ(righe(Forme::polilinea, Forme::poli_q), c.catena);
    // After the open the drawn count matches the stored one, and the table's upper bound is
    // exactly poli_q.
    EXPECT_EQ(Forme::poli_d, Forme::poli_q);
    EXPECT_EQ(Forme::polilinea.ubound(), Forme::poli_q);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(esportazione::daticreatred[i], c.dati[static_cast<std::size_t>(i)]) << "slot " << i;
    EXPECT_EQ(esportazione::sago_grx, c.sago_grx);
    EXPECT_EQ(esportazione::sago_gry, c.sago_gry);
    EXPECT_EQ(righe(esportazione::sagoma, esportazione::sago_q), c.sagoma);
    EXPECT_EQ(esportazione::perc_grx, c.perc_grx);
    EXPECT_EQ(esportazione::perc_gry, c.perc_gry);
    EXPECT_EQ(righe(esportazione::percorso, esportazione::perc_q), c.percorso);

    // Written again, the file is the same to the byte.
    const QString again = percorso(QStringLiteral("ancora.mdn"));
    // A second save of what was read must give the same bytes, so reading loses nothing the writer
    // puts out.
    ASSERT_TRUE(App::filesalva(again));
    EXPECT_EQ(leggi(again), bytes);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Documents, RoundTrip, ::testing::ValuesIn(kContenuti),
                         [](const auto& info) { return std::string(info.param.nome); });

// The exact bytes of a one-element document; the drawing grid is left as the program starts, which
// the file shows as 10 and 10.
TEST_F(AppTest, SmallDocumentHasExactlyTheseLines)
{
    avvia();
    Forme::risoluzione = 8;
    poni(Forme::polilinea, Forme::poli_q, {{2, 0, 0, 10, -5.5, 0, 2.25}});
    for (int i = 0; i < 21; ++i)
        esportazione::daticreatred[i] = i == 10 ? 180 : 0;
    esportazione::sago_grx = 5;
    esportazione::sago_gry = 6;
    esportazione::perc_grx = 0;
    esportazione::perc_gry = 0;
    const QString path = percorso(QStringLiteral("piccolo.mdn"));
    ASSERT_TRUE(App::filesalva(path));

    // Resolution, grid, a count of 0 for the one row, then that row's seven values.
    QStringList expected = {"8", "10", "10", "0", "2", "0", "0", "10", "-5.5", "0", "2.25"};
    for (int i = 0; i < 21; ++i)
        expected << (i == 10 ? "180" : "0");
    // An empty profile and an empty path: each its grid and a count of -1, with no rows after it.
    expected << "5"
             << "6"
             << "-1"
             << "0"
             << "0"
             << "-1";
    // A carriage return after every line, the last one included.
    EXPECT_EQ(leggi(path), (expected.join('\r') + '\r').toLatin1());
}

// --- The user goes on while a document is read.

// A click on the palette's "zoom in" and a digit typed into the x delta
// while File > Open reads a long document of curves: neither runs inside
// the reading, where the open would undo it; each runs once the document
// is open, and once only: the fitted view is zoomed in by two, and the digit
// begins a new delta in place of the one the open wrote.
TEST_F(AppTest, AClickAndAKeyDuringOpenRunAfterItOnceEach)
{
    avvia();
    documento::Document d;
    // 3000 curve rows, each starting 10 further along both axes, so that reading the file takes
    // long enough to yield to the event loop.
    for (int r = 0; r < 3000; ++r)
        d.drawing.chain.rows.push_back(ElementRow{r % 2 ? 3.0 : 2.0, 10.0 * r, 10.0 * r, 10, 10, 0, 0});
    const QString path = percorso(QStringLiteral("lungo.mdn"));
    scrivi(path, documento::documentBytes(d));
    // Opened once only to learn the zoom that fitting this document gives; the new document that
    // follows lets the timed open fit to it again.
    ASSERT_TRUE(Globali::apri_file(path));
    const double fitted = Geometria::zmfct;
    App::FileNew_Action();

    fin_edita& editor = fin_edita::instance();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    testsupport::processEvents(); // the focus change that comes with the activation
    QTest::mouseClick(editor.efxdelta, Qt::LeftButton);
    ASSERT_TRUE(editor.efxdelta->hasFocus());
    testsupport::DialogScript dialogs;
    dialogs.openAnswers = {path};

    // Both events are only posted; nothing delivers them until an event loop runs, and the one
    // running inside the open is the first to do so.
    testsupport::postClick(fin_forme::instance().bot_zoom(1));
    testsupport::postKey(editor.efxdelta, Qt::Key_5, QStringLiteral("5"));
    QThread::msleep(45); // the yield's interval is over: the reading's yields let events through
    App::FileOpen_Action();

    // Straight after the open: the events arrived during the reading and are held, so the zoom is
    // still the fitted one and ΔX shows the opened element.
    ASSERT_EQ(Globali::fileattuale, path);
    EXPECT_GT(platform::held::count(), 0);
    EXPECT_EQ(Geometria::zmfct, fitted);
    ASSERT_NE(editor.efxdelta->text(), "5"); // the open's current element

    // Two turns of the event loop; afterwards nothing is held and each event has run exactly once:
    // one zoom step doubles the fitted zoom and the digit starts a new delta.
    testsupport::processEvents();
    testsupport::processEvents();
    EXPECT_EQ(platform::held::count(), 0);
    EXPECT_EQ(Geometria::zmfct, 2 * fitted);
    EXPECT_EQ(editor.efxdelta->text(), "5");
    EXPECT_EQ(Forme::dx, 5);
    // Running the held events did not disturb the document that was read.
    EXPECT_EQ(Forme::poli_q, 3000);
    EXPECT_EQ(platform::beepCount(), 0);
}

// --- Malformed documents.

// A valid document of 59 lines: drawing (lines 0-17, count on line 3, two
// rows), settings (18-38), profile (39-48, count on 41), path (49-58, count
// on 51).
QStringList documentoValido()
{
    QStringList l = {"8", "10", "10", "1"};
    l << "0"
      << "0"
      << "0"
      << "10"
      << "0"
      << "0"
      << "0";
    l << "1"
      << "10"
      << "0"
      << "0"
      << "20"
      << "0"
      << "0";
    for (int i = 0; i < 21; ++i)
        l << QString::number(i + 0.5);
    l << "5"
      << "5"
      << "0"
      << "0"
      << "0"
      << "0"
      << "30"
      << "0"
      << "0"
      << "0";
    l << "10"
      << "20"
      << "0"
      << "0"
      << "0"
      << "0"
      << "0"
      << "50"
      << "0"
      << "0";
    return l;
}

// A change made to documentoValido, the ending put after every line, whether apri_file accepts the
// result and, when it refuses it, the reason its message must end with.
struct Difetto {
    const char* nome;
    std::function<void(QStringList&)> cambia;
    const char* fine; // line ending
    bool accettato;
    const char* motivo = nullptr; // what the message of a refusal says
};

void PrintTo(const Difetto& d, std::ostream* os) { *os << d.nome; }

auto riga(int i, const char* testo)
{
    return [i, testo](QStringList& l) { l[i] = QString::fromLatin1(testo); };
}
// Keeps the first n lines only; tronca(0) leaves an empty file.
auto tronca(int n)
{
    return [n](QStringList& l) { l = l.mid(0, n); };
}
// Leaves the document as it is, for the cases that vary only the line ending.
void nulla(QStringList&) {}

const Difetto kDifetti[] = {
    // A chain cut short is found at its count, which announces more rows
    // than the rest of the file holds.
    {"truncated_in_drawing", tronca(10), "\r", false,
     "It is damaged: line 4 should hold the number of elements less one, "
     "a whole number from -1 up to what the rest of the file holds."},
    {"truncated_in_settings", tronca(25), "\r", false,
     "It is damaged: it ends before line 26, which should hold a 3-D setting, a decimal number."},
    {"truncated_in_profile", tronca(45), "\r", false,
     "It is damaged: line 42 should hold the number of elements less one, "
     "a whole number from -1 up to what the rest of the file holds."},
    {"truncated_in_path", tronca(58), "\r", false,
     "It is damaged: it ends before line 59, which should hold a value of an element, a decimal number."},
    {"empty_file", tronca(0), "\r", false, "It is not a Modanova document."},
    {"word_for_a_setting", riga(20, "abc"), "\r", false,
     "It is damaged: line 21 should hold a 3-D setting, a decimal number."},
    {"word_after_digits_in_a_row", riga(5, "1x"), "\r", false,
     "It is damaged: line 6 should hold a value of an element, a decimal number."},
    {"empty_line_for_a_value", riga(30, ""), "\r", false,
     "It is damaged: line 31 should hold a 3-D setting, a decimal number."},
    {"count_minus_two", riga(3, "-2"), "\r", false,
     "It is damaged: line 4 should hold the number of elements less one, "
     "a whole number from -1 up to what the rest of the file holds."},
    {"count_with_fraction", riga(41, "1.5"), "\r", false,
     "It is damaged: line 42 should hold the number of elements less one, "
     "a whole number from -1 up to what the rest of the file holds."},
    {"huge_count", riga(51, "99999999999999999999"), "\r", false,
     "It is damaged: line 52 should hold the number of elements less one, "
     "a whole number from -1 up to what the rest of the file holds."},
    {"count_past_the_end", riga(51, "8"), "\r", false,
     "It is damaged: line 52 should hold the number of elements less one, "
     "a whole number from -1 up to what the rest of the file holds."},
    {"nan", riga(20, "nan"), "\r", false, "It is damaged: line 21 should hold a 3-D setting, a decimal number."},
    {"infinity", riga(7, "inf"), "\r", false,
     "It is damaged: line 8 should hold a value of an element, a decimal number."},
    {"too_large_for_a_double", riga(7, "1e999"), "\r", false,
     "It is damaged: line 8 should hold a value of an element, a decimal number."},
    {"resolution_zero", riga(0, "0"), "\r", false,
     "It is damaged: line 1 should hold the arc resolution, a whole number from 1 to 1024."},
    {"resolution_above_1024", riga(0, "1025"), "\r", false,
     "It is damaged: line 1 should hold the arc resolution, a whole number from 1 to 1024."},
    {"negative_grid", riga(1, "-1"), "\r", false,
     "It is damaged: line 2 should hold a grid spacing, a whole number from 0 to 100000."},
    {"grid_above_100000", riga(50, "100001"), "\r", false,
     "It is damaged: line 51 should hold a grid spacing, a whole number from 0 to 100000."},
    {"a_word_for_the_first_line", riga(0, "Modanova"), "\r", false, "It is not a Modanova document."},
    {"binary_bytes", [](QStringList& l) { l = {QString::fromLatin1("\x89PNG\x1a\x01\x02")}; }, "\n", false,
     "It is not a Modanova document."},
    {"resolution_1024_and_grid_0",
     [](QStringList& l) {
         // Resolution and the drawing's vertical grid at the top and bottom of their ranges; both
         // are accepted.
         l[0] = "1024";
         l[2] = "0";
     },
     "\r", true},
    {"grid_100000", riga(39, "100000"), "\r", true},
    {"lf_line_ends", nulla, "\n", true},
    {"crlf_line_ends", nulla, "\r\n", true},
    {"blanks_around_values", riga(20, " 7.5 "), "\r", true},
    {"lines_after_the_last_value",
     [](QStringList& l) {
         // Lines after the path's last row are not read, whatever they hold, an empty one
         // included.
         l << "junk"
           << "1"
           << "";
     },
     "\r", true},
    {"empty_path_leaves_its_row_unread", riga(51, "-1"), "\r", true},
};

class Malformed : public AppTest, public ::testing::WithParamInterface<Difetto> {};

TEST_P(Malformed, IsRefusedWithOneBeepAndNothingChanged)
{
    const Difetto& d = GetParam();
    avvia();
    // Saved, then drawn again, so the program holds a modified document with a current file; a
    // refused open must keep both the name and the mark.
    disegna();
    const QString mine = percorso(QStringLiteral("mio.mdn"));
    ASSERT_TRUE(App::filesalva(mine));
    disegna(); // modified again, with a current file
    const Stato before = stato();

    QStringList lines = documentoValido();
    d.cambia(lines);
    QByteArray bytes;
    // Every line, the last one too, gets the case's ending.
    for (const QString& l : lines)
        bytes += l.toLatin1() + d.fine;
    const QString path = percorso(QStringLiteral("altro.mdn"));
    scrivi(path, bytes);

    platform::resetBeepCount();
    testsupport::DialogScript dialogs;
    // The DialogScript in scope collects the failure message in dialogs.failures.
    const bool opened = Globali::apri_file(path);

    EXPECT_EQ(opened, d.accettato);
    if (d.accettato) {
        EXPECT_TRUE(dialogs.failures.empty());
        EXPECT_EQ(platform::beepCount(), 0);
        EXPECT_EQ(Globali::fileattuale, path);
        EXPECT_FALSE(Globali::filemodificato);
        // documentoValido holds two drawing rows and one profile row.
        EXPECT_EQ(Forme::poli_q, 2);
        EXPECT_EQ(esportazione::sago_q, 1);
    } else {
        EXPECT_EQ(platform::beepCount(), 1);
        // Exactly one message: the quoted path, a blank line, then the case's reason.
        EXPECT_EQ(dialogs.failures,
                  std::vector<QString>{"\"" + path + "\" could not be opened.\n\n" + QString::fromUtf8(d.motivo)});
        // Nothing of the document changed: its bytes, the current file, the mark and poli_d.
        EXPECT_TRUE(stato() == before);
        EXPECT_EQ(Globali::fileattuale, mine);
        EXPECT_TRUE(Globali::filemodificato);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, Malformed, ::testing::ValuesIn(kDifetti),
                         [](const auto& info) { return std::string(info.param.nome); });

// The bytes this process has read from files so far; -1 where the system
// does not tell.
long long bytesRead()
{
    // The Linux per-process I/O counters; rchar counts the bytes passed through read calls from
    // any file, not only the document's.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// A count line set to -2, and how the file reaches the reader under test.
struct ContaNegativa {
    const char* nome;
    int riga; // the count line that holds -2
    std::function<void(const QString& path)> apri;
};

void PrintTo(const ContaNegativa& c, std::ostream* os) { *os << c.nome; }

// Opens path through a button of "Create 3D", shown first, with the open dialog answered by it.
void apriConDialogo(QAbstractButton* bottone, const QString& path)
{
    fin_3d::instance().mostra();
    testsupport::processEvents();
    testsupport::DialogScript dialogs;
    dialogs.openAnswers = {path};
    QTest::mouseClick(bottone, Qt::LeftButton);
    EXPECT_EQ(dialogs.opens, 1);
}

const ContaNegativa kConteNegative[] = {
    {"Drawing", 3, [](const QString& path) { Globali::apri_file(path); }},
    {"Profile", 41, [](const QString& path) { Globali::apri_file(path); }},
    {"Path", 51, [](const QString& path) { Globali::apri_file(path); }},
    {"OpenAsProfile", 3, [](const QString& path) { apriConDialogo(fin_3d::instance().bottone_s_o, path); }},
    {"OpenAsPath", 3, [](const QString& path) { apriConDialogo(fin_3d::instance().bottone_p_o, path); }},
};

class NegativeCount : public AppTest, public ::testing::WithParamInterface<ContaNegativa> {};

// A count below -1 is no count: the file is refused at that line, and what
// follows it is not read at all, however long it is (here 4 MB of values
// after the last one).
TEST_P(NegativeCount, IsRefusedAtItsOwnLine)
{
    const ContaNegativa& c = GetParam();
    avvia();
    disegna();
    QStringList lines = documentoValido();
    lines[c.riga] = QStringLiteral("-2");
    QByteArray bytes = lines.join('\r').toLatin1() + '\r';
    // 4 << 20 is 4194304 bytes, 4 MiB.
    constexpr qsizetype kCoda = 4 << 20;
    bytes.reserve(bytes.size() + kCoda);
    // Pads with "0\r" lines until the whole file reaches that size.
    while (bytes.size() < kCoda)
        bytes += "0\r";
    const QString path = percorso(QStringLiteral("negativa.mdn"));
    scrivi(path, bytes);
    const Stato before = stato();
    platform::resetBeepCount();

    const long long readBefore = bytesRead();
    // Skipped rather than failed where /proc/self/io cannot be opened.
    if (readBefore < 0)
        GTEST_SKIP() << "this system does not tell the bytes a process has read";
    testsupport::DialogScript dialogs; // answers the failure box
    c.apri(path);
    const long long read = bytesRead() - readBefore;

    EXPECT_EQ(platform::beepCount(), 1);
    EXPECT_TRUE(stato() == before);
    // The read stops at the bad count: less than a quarter of the file, 1 MiB, may pass through
    // read calls during the open, other reads included.
    EXPECT_LT(read, kCoda / 4);
}

INSTANTIATE_TEST_SUITE_P(Documents, NegativeCount, ::testing::ValuesIn(kConteNegative),
                         [](const auto& info) { return std::string(info.param.nome); });

// A line written as a number that the line cannot take is that line's
// fault, whether a Double holds the number (5000 as the arc resolution) or
// not (1e309, -1e309): the message names the line and what it should hold,
// on the first line as on any other, in both languages and by every reader
// of documents. Only a first line that holds no number at all makes a file
// "not a Modanova document" (the Malformed cases).
struct FuoriScala {
    const char* nome;
    int riga;              // its index in documentoValido()
    // When true, the line also goes to the two "Create 3D" openers.
    bool primaSezione;     // in the drawing section, which "Open as profile.." and "Open as path.." read too
    const char* rifiutato; // a number the line refuses that is no overflow
    const char* english;   // what the line should hold
    const char* italiano;
};

void PrintTo(const FuoriScala& c, std::ostream* os) { *os << c.nome; }

// Each of these pairs holds the English text first and the Italian second; the test picks by
// Globali::lingua.
const char* const kRisoluzione[] = {"the arc resolution, a whole number from 1 to 1024",
                                    "la risoluzione degli archi, un numero intero da 1 a 1024"};
const char* const kGriglia[] = {"a grid spacing, a whole number from 0 to 100000",
                                "un passo della griglia, un numero intero da 0 a 100000"};
const char* const kConteggio[] = {
    "the number of elements less one, a whole number from -1 up to what the rest of the file holds",
    "il numero degli elementi meno uno, un numero intero da -1 fino a quanti ne contiene il resto del file"};
const char* const kValore[] = {"a value of an element, a decimal number",
                               "un valore di un elemento, un numero decimale"};
const char* const kImpostazione[] = {"a 3-D setting, a decimal number", "un'impostazione 3D, un numero decimale"};

// A value or a setting may be any number a Double holds: what it refuses
// besides the overflows is a number too small to be told from zero.
const FuoriScala kFuoriScala[] = {
    {"FirstLine", 0, true, "5000", kRisoluzione[0], kRisoluzione[1]},
    {"DrawingGrid", 2, true, "100001", kGriglia[0], kGriglia[1]},
    {"DrawingCount", 3, true, "-2", kConteggio[0], kConteggio[1]},
    {"RowValue", 9, true, "1e-400", kValore[0], kValore[1]},
    {"Setting", 25, false, "-1e-400", kImpostazione[0], kImpostazione[1]},
    {"ProfileCount", 41, false, "1.5", kConteggio[0], kConteggio[1]},
    {"PathGrid", 50, false, "-1", kGriglia[0], kGriglia[1]},
};

class NumberOutOfRange : public AppTest, public ::testing::WithParamInterface<FuoriScala> {};

TEST_P(NumberOutOfRange, IsTheFaultOfItsLine)
{
    const FuoriScala& c = GetParam();
    avvia();
    disegna();
    // Each reader as the user reaches it; the open dialog answered with path.
    using Lettore = std::function<void(const QString& path, testsupport::DialogScript& dialogs)>;
    // Takes a function that finds the button, called only at click time after mostra(), so the
    // button clicked is the one the window then has.
    const auto conDialogo = [](QAbstractButton* (*bottone)()) -> Lettore {
        return [bottone](const QString& path, testsupport::DialogScript& dialogs) {
            fin_3d::instance().mostra();
            testsupport::processEvents();
            dialogs.openAnswers = {path};
            QTest::mouseClick(bottone(), Qt::LeftButton);
        };
    };
    // File > Open reads every section, the two openers only the drawing section, so they join only
    // for lines there.
    std::vector<std::pair<const char*, Lettore>> lettori = {
        {"File > Open..", [](const QString& path, testsupport::DialogScript&) { Globali::apri_file(path); }}};
    if (c.primaSezione) {
        lettori.push_back(
            {"Open as profile..", conDialogo([]() -> QAbstractButton* { return fin_3d::instance().bottone_s_o; })});
        lettori.push_back(
            {"Open as path..", conDialogo([]() -> QAbstractButton* { return fin_3d::instance().bottone_p_o; })});
    }
    const QString path = percorso(QStringLiteral("fuori.mdn"));
    for (const auto& [lettore, apri] : lettori) {
        // Two overflows and the case's own refused number, each through every reader in both
        // languages: "FirstLine" gives 3 x 3 x 2 = 18 opens.
        for (const char* numero : {"1e309", "-1e309", c.rifiutato}) {
            QStringList lines = documentoValido();
            lines[c.riga] = QString::fromLatin1(numero);
            scrivi(path, lines.join('\r').toLatin1() + '\r');
            for (const int lingua : {1, 2}) {
                SCOPED_TRACE(std::string(lettore) + " with " + numero + " in language " + std::to_string(lingua));
                // 1 is English and 2 Italian, as the expected message below picks them.
                Globali::lingua = lingua;
                // Taken afresh before each open, so each attempt is checked on its own.
                const Stato before = stato();
                platform::resetBeepCount();
                testsupport::DialogScript dialogs;
                apri(path, dialogs);
                const QString motivo =
                    lingua == 1
                        ? QStringLiteral("\"%1\" could not be opened.\n\nIt is damaged: line %2 should hold %3.")
                        : QStringLiteral("Impossibile aprire \"%1\".\n\nÈ danneggiato: la riga %2 dovrebbe "
                                         "contenere %3.");
                EXPECT_EQ(
                    dialogs.failures,
                    std::vector<QString>{
                        motivo.arg(path).arg(c.riga + 1).arg(QString::fromUtf8(lingua == 1 ? c.english : c.italiano))});
                EXPECT_EQ(platform::beepCount(), 1);
                EXPECT_TRUE(stato() == before);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, NumberOutOfRange, ::testing::ValuesIn(kFuoriScala),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AppTest, MissingFileIsRefusedAndAnEmptyNameDoesNothing)
{
    avvia();
    disegna();
    const Stato before = stato();
    testsupport::DialogScript dialogs;
    EXPECT_FALSE(Globali::apri_file(percorso(QStringLiteral("nessuno.mdn"))));
    EXPECT_EQ(platform::beepCount(), 1);
    // An empty name returns false with no beep and no message: both counts stay at one.
    EXPECT_FALSE(Globali::apri_file(QString()));
    EXPECT_EQ(platform::beepCount(), 1);
    EXPECT_EQ(dialogs.failures.size(), 1u);
    EXPECT_TRUE(stato() == before);
}

// --- Saves that fail. Tests may run as root, where permissions stop
// nothing, so each target is one no file can be made at.

struct Bersaglio {
    const char* nome;
    // Builds, under the temporary folder it is given, a path at which no file can be made, and
    // returns it.
    QString (*prepara)(const QString& dir);
};

void PrintTo(const Bersaglio& b, std::ostream* os) { *os << b.nome; }

const Bersaglio kBersagli[] = {
    {"folder_missing", [](const QString& dir) { return dir + "/manca/doc.mdn"; }},
    {"folder_is_a_file",
     [](const QString& dir) {
         // A plain file where the save would need a folder.
         QFile f(dir + "/file");
         f.open(QIODevice::WriteOnly);
         return dir + "/file/doc.mdn";
     }},
    {"target_is_a_folder",
     [](const QString& dir) {
         // A folder bearing the document's name.
         QDir(dir).mkdir("cartella.mdn");
         return dir + "/cartella.mdn";
     }},
};

class FailedSave : public AppTest, public ::testing::WithParamInterface<Bersaglio> {};

TEST_P(FailedSave, BeepsAndKeepsTheCurrentFileAndTheMark)
{
    avvia();
    disegna();
    const QString mine = percorso(QStringLiteral("mio.mdn"));
    ASSERT_TRUE(App::filesalva(mine));
    const QByteArray saved = leggi(mine);
    disegna();
    // The change differs from mio.mdn, so a save that reached that file would show.
    Forme::polilinea(0, kDX) = 99; // a change that is not in the saved file
    // percorso(QString()) is the test's temporary folder itself.
    const QString target = GetParam().prepara(percorso(QString()));

    testsupport::DialogScript dialogs;
    dialogs.saveAnswers = {target};
    platform::resetBeepCount();
    App::FileSaveas_Action();

    EXPECT_EQ(platform::beepCount(), 1);
    EXPECT_EQ(Globali::fileattuale, mine);
    EXPECT_TRUE(Globali::filemodificato);
    // mio.mdn still holds exactly what was saved before.
    EXPECT_EQ(leggi(mine), saved);
}

INSTANTIATE_TEST_SUITE_P(Documents, FailedSave, ::testing::ValuesIn(kBersagli),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AppTest, SaveOverAnExistingFileReplacesItAndLeavesNothingBeside)
{
    avvia();
    const QString path = percorso(QStringLiteral("doc.mdn"));
    // An existing file longer than any document written here: a save that wrote in place without
    // truncating would leave x bytes at its end.
    scrivi(path, QByteArray(5000, 'x'));
    disegna();

    testsupport::DialogScript dialogs;
    dialogs.saveAnswers = {path};
    App::FileSaveas_Action();

    EXPECT_EQ(leggi(path), documento::documentBytes(documento::currentDocument()));
    // Hidden files are listed too, so no temporary or backup file may stay in the folder.
    EXPECT_EQ(QDir(percorso(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.mdn"});
}

TEST_F(AppTest, SaveWhoseFolderHasGoneBeepsAndKeepsTheMark)
{
    avvia();
    QDir(percorso(QString())).mkdir("sub");
    const QString path = percorso(QStringLiteral("sub/doc.mdn"));
    disegna();
    ASSERT_TRUE(App::filesalva(path));
    disegna();
    // The folder goes after the save, so the next save to the same current file cannot be made.
    ASSERT_TRUE(QDir(percorso(QStringLiteral("sub"))).removeRecursively());
    platform::resetBeepCount();
    testsupport::DialogScript dialogs;

    App::FileSave_Action();

    EXPECT_EQ(platform::beepCount(), 1);
    // Exactly one message, naming the path and the missing folder.
    EXPECT_EQ(dialogs.failures,
              std::vector<QString>{"\"" + path + "\" could not be saved.\n\nThe folder does not exist."});
    EXPECT_EQ(Globali::fileattuale, path);
    EXPECT_TRUE(Globali::filemodificato);
}

} // namespace
