// The drawing window keeps showing the chain, the grid and the origin's mark
// behind every dialog and message box a file command brings up: what the
// window shows while the box is up is, pixel for pixel, what it showed before
// the command.
#include "app_fixture.h"

#include "app/tendine.h"
#include "editor/fin_principale.h"

#include <QAction>
#include <QImage>

namespace {

fin_principale& principale() { return fin_principale::instance(); }

struct Strada {
    const char* nome;
    // Sets up the answers and runs the command.
    void (*esegui)(testsupport::DialogScript& dialogs, const QString& cartella);
    int finestre; // how many dialogs, questions or messages come up
};

void voce(const char* nome) { Tendine::instance().item(QString::fromLatin1(nome))->trigger(); }

const Strada kStrade[] = {
    {"failed_save_as",
     [](testsupport::DialogScript& d, const QString& c) {
         d.saveAnswers = {c + "/manca/doc.mdn"};
         voce("FileSaveas");
     },
     2},
    {"save_question_before_new",
     [](testsupport::DialogScript& d, const QString&) {
         d.saveChangesAnswers = {platform::SaveAnswer::Cancel};
         voce("FileNew");
     },
     1},
    {"open_dialog_after_dont_save",
     [](testsupport::DialogScript& d, const QString&) {
         d.saveChangesAnswers = {platform::SaveAnswer::DontSave};
         d.openAnswers = {QString()};
         voce("FileOpen");
     },
     2},
    {"failed_open",
     [](testsupport::DialogScript& d, const QString& c) {
         d.saveChangesAnswers = {platform::SaveAnswer::DontSave};
         d.openAnswers = {c + "/manca.mdn"};
         voce("FileOpen");
     },
     3},
    {"save_question_before_quit",
     [](testsupport::DialogScript& d, const QString&) {
         d.saveChangesAnswers = {platform::SaveAnswer::Cancel};
         voce("FileQuit");
     },
     1},
};

void PrintTo(const Strada& s, std::ostream* os) { *os << s.nome; }

class DrawingBehindDialogs : public AppTest, public ::testing::WithParamInterface<Strada> {};

TEST_P(DrawingBehindDialogs, TheWindowShowsWhatItShowedBefore)
{
    avvia();
    disegna();
    Geometria::disegna_griglia();
    testsupport::processEvents();
    const QImage prima = principale().grab().toImage();
    // The chain is there to be lost: the window is more than its grid.
    ASSERT_NE(prima.pixel(Geometria::origx, Geometria::origy), qRgb(255, 255, 255));

    testsupport::DialogScript dialogs;
    std::vector<QImage> durante;
    dialogs.whileShown = [&] { durante.push_back(principale().grab().toImage()); };
    GetParam().esegui(dialogs, percorso(QString()));

    ASSERT_EQ(durante.size(), static_cast<std::size_t>(GetParam().finestre));
    for (std::size_t i = 0; i < durante.size(); ++i)
        EXPECT_EQ(durante[i], prima) << "behind window " << i;
}

INSTANTIATE_TEST_SUITE_P(Roads, DrawingBehindDialogs, ::testing::ValuesIn(kStrade),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
