// The line-import and pipe-catalogue windows on screen (offscreen), with the
// whole import command driven through the entry function.
#include "testing/Dokument_Zugang.h"
#include "testing/Gekuerzte_Projekte.h"
#include "common/Codepage.h"
#include "common/Dateidialog.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "project/Katalog.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "strangimport/Import_Form_Modell.h"
#include "strangimport/Rohrtypen_Modell.h"
#include "strangimport/widgets/Import_Form.h"
#include "strangimport/widgets/Rohrtypen_Form.h"
#include "strangimport/widgets/Strang_Import_Fenster.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace fenster_test {

namespace {

// Writes a test file with Windows line ends in the ANSI code page. The text must come with bare
// \n, as an existing \r\n would turn into \r\r\n. A failing ASSERT leaves just this helper, and
// the calling test runs on.
void Schreiben(const QString& pfad, const QString& text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString t = text;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    f.write(Ansi_Encode(t));
}

// Stands in for the file dialog: every file question is answered with the path in datei, every
// folder question with no choice.
class Eine_Datei : public Datei_Dialog_Anzeige {
public:
    QString datei;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return datei; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

// Gives each test its own folder, services and document with one line, "Vorhanden". The members
// are initialised in the order they are declared, so messages, cache, env and host have to stay
// above the services and the registry that are built from them.
class Fenster_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Scripted_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    Fenster_Dienste dienste{cache, env, messages};
    Scripted_Grid_Host host;
    Grid_Registry grids{messages, cache, host};
    Datei_Dialog dlg;
    Eine_Datei dialoge;
    Scripted_Rückmeldung rückmeldung;
    Projekt_Dokument dokument{QStringLiteral("TESTER")};
    int hilfe = 0;

    void SetUp() override
    {
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        env.Path_Data = dir.path();
        env.Path_User = dir.path();
        // Reports an empty list of screens, so the windows are laid out without any monitor data.
        dienste.Screens = [] { return std::vector<Bildschirm>{}; };
        // The edit ends with SetUp. It does not count as a change to be saved: the cancel test
        // expects Save_Enabled() to be false afterwards.
        const Bearbeitung p(dokument);
        p->Strang_Array.resize(1);
        // Lines are numbered from 1, so the single element of the array is Strang(1).
        Strang_Dimensionieren(p->Strang(1), 1);
        p->Strang(1).Bezeichnung = QStringLiteral("Vorhanden");
        p->Current_Strang = 1;
    }
};

// Runs the ways out of the window against one model, first the close box, then the button and
// Escape, with F1 in between.
TEST_F(Fenster_Test, CloseBoxCountsAsAbbruchAndImportierenAsImport)
{
    dienste.Scale_X = dienste.Scale_Y = 1.25;
    Import_Form_Modell m(grids, 1.25, 1.25);
    m.init_Grid();
    // Read before a window exists, because the constructor of Import_Form may widen column 2. At
    // 1.25 the check-box column is 600 * 1.25 = 750 and the names are 2200 * 1.25 = 2750.
    EXPECT_EQ(m.Strang_List().Column(1).Width, 750);
    EXPECT_EQ(m.Strang_List().Column(2).Width, 2750);
    {
        Import_Form f(m, dienste, [this] { ++hilfe; });
        f.show();
        m.Dialog_Result.clear();
        QCloseEvent e;
        // Delivered straight to the window instead of through close(), so it is closeEvent's own
        // hide() that makes the window invisible.
        QCoreApplication::sendEvent(&f, &e);
        EXPECT_TRUE(m.Dialog_Result.isEmpty());
        EXPECT_FALSE(f.isVisible());
    }
    {
        // A second window over the same model; the first was destroyed at the end of its block.
        // The columns are still there, so init_Grid is not run again.
        Import_Form f(m, dienste, [this] { ++hilfe; });
        f.show();
        f.Strang_einfügen->Click();
        EXPECT_EQ(m.Dialog_Result, QStringLiteral("Import"));
        EXPECT_FALSE(f.isVisible());
        f.show();
        f.activateWindow();
        // The key goes to the table, not to the window, and reaches the help through the filter on
        // the children. Press and release together count once.
        QTest::keyClick(f.Strang_List->Table(), Qt::Key_F1);
        EXPECT_EQ(hilfe, 1);
        EXPECT_EQ(f.Strang_einfügen->Caption(), QStringLiteral("importieren"));
        EXPECT_EQ(f.Cancel->Caption(), QStringLiteral("Abbruch"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Import"));
        // Escape in the list presses "Abbruch": nothing to import.
        m.Dialog_Result.clear();
        // Lets the pending show and activation events arrive before the key is sent.
        QApplication::processEvents();
        QTest::keyClick(f.Strang_List->Table(), Qt::Key_Escape);
        EXPECT_TRUE(m.Dialog_Result.isEmpty());
        EXPECT_FALSE(f.isVisible());
    }
}

// Follows one import from the file to the document: three lines offered, one unticked, one locked,
// so exactly one is appended.
TEST_F(Fenster_Test, TheWholeImportAppendsTheChosenLinesInOneEditAndRecalculatesOnce)
{
    dialoge.datei = dir.filePath(QStringLiteral("andere.Massen"));
    // A line with n Haltungen lists n + 1 Schächte: 1 and 2 for the first, 2 and 3 for the second.
    // The third has a count of -1 and no sections, which makes it the locked row. The version
    // equals Program_Version, and the import runs through without a conversion being supplied.
    Schreiben(dialoge.datei, QStringLiteral("[File]\nVersion=2018.0\n\n[Allgemein]\nStrang_Anzahl=3\n"
                                            "[Strang_1]\nBezeichnung=Erster\nAnzahl_Haltung=1\n"
                                            "[Strang_1_Schacht 1]\n[Strang_1_Schacht 2]\n[Strang_1_Haltung 1]\n"
                                            "[Strang_2]\nBezeichnung=Zweiter\nAnzahl_Haltung=2\n"
                                            "[Strang_2_Schacht 1]\n[Strang_2_Schacht 2]\n[Strang_2_Schacht 3]\n"
                                            "[Strang_2_Haltung 1]\n[Strang_2_Haltung 2]\n"
                                            "[Strang_3]\nBezeichnung=Dritter\nAnzahl_Haltung=-1\n"));
    int nachher = 0;
    // Every edit runs inside the document's guard: so they are counted.
    struct Zähl_Wache : Projekt_Dokument::Wache {
        int änderungen = 0;
        void Beginnen() override { ++änderungen; }
        void Enden() override {}
    } wache;
    // Set after SetUp, so the edit that made "Vorhanden" is not counted.
    Dokument_Zugang::Wache_Setzen(dokument, &wache);
    Import_Fenster_Umfeld u{nullptr, dienste,     grids,    messages,           cache, env,     dlg,
                            dialoge, rückmeldung, dokument, [&] { ++nachher; }, {},    nullptr, {}};
    int gezeigt = 0;
    // Takes the place of the modal dialog and plays the user. A failing ASSERT in here leaves the
    // lambda only; the import goes on with the result still empty.
    u.Zeigen = [&](Import_Form& f) {
        ++gezeigt;
        Grid_Model& l = f.Strang_List->Model();
        ASSERT_EQ(l.Row_Count(), 3);
        EXPECT_TRUE(l.Cell_Locked(3, 1));
        // The user unticks the first line with Space and imports.
        f.show();
        // Space acts on the current row, so the row is chosen first; the window's filter then
        // passes 1 to Umschalten.
        l.Set_Current_Row(1);
        QTest::keyClick(f.Strang_List->Table(), Qt::Key_Space);
        f.Strang_einfügen_Click();
    };
    EXPECT_EQ(Strang_Import_Starten(u), Import_Ergebnis::Importiert);
    // The guard is a local while the document belongs to the fixture and lives longer, so it is
    // taken out before it disappears.
    Dokument_Zugang::Wache_Setzen(dokument, nullptr);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(wache.änderungen, 1);
    EXPECT_EQ(nachher, 1);
    EXPECT_TRUE(dokument.Save_Enabled());
    // One line was there and one was added: the first was unticked and the third locked. "Zweiter"
    // therefore becomes number 2, behind "Vorhanden".
    ASSERT_EQ(dokument.Daten().Strang_Anzahl(), 2);
    EXPECT_EQ(dokument.Daten().Strang(2).Bezeichnung, QStringLiteral("Zweiter"));
    EXPECT_EQ(dokument.Daten().Strang(2).Anzahl_Haltung, 2);
    EXPECT_TRUE(messages.Log().empty());
}

// Closes the window by its close box and expects neither an edit nor a call of Nach_Import,
// although the file itself could be imported.
TEST_F(Fenster_Test, CancellingTheWindowLeavesTheProjectUntouched)
{
    dialoge.datei = dir.filePath(QStringLiteral("andere.Massen"));
    Schreiben(dialoge.datei, QStringLiteral("[File]\nVersion=2018.0\n\n[Allgemein]\nStrang_Anzahl=1\n"
                                            "[Strang_1]\nAnzahl_Haltung=1\n"
                                            "[Strang_1_Schacht 1]\n[Strang_1_Schacht 2]\n[Strang_1_Haltung 1]\n"));
    int nachher = 0;
    Import_Fenster_Umfeld u{nullptr, dienste,     grids,    messages,           cache, env,     dlg,
                            dialoge, rückmeldung, dokument, [&] { ++nachher; }, {},    nullptr, {}};
    u.Zeigen = [](Import_Form& f) {
        f.show();
        // close() runs closeEvent, which tells the model of the cancel before the window is
        // hidden.
        f.close();
    };
    EXPECT_EQ(Strang_Import_Starten(u), Import_Ergebnis::Abgebrochen);
    EXPECT_EQ(nachher, 0);
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_EQ(dokument.Daten().Strang_Anzahl(), 1);
}

// A file cut short, random bytes, a lowered line count: no window shows,
// the import tells the file as damaged with its reason and takes nothing.
TEST_F(Fenster_Test, ADamagedFileShowsNoWindowAndTakesNothing)
{
    // The path is joined at compile time, so KORVAT_SOURCE_DIR has to be a string literal.
    QFile demo(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QByteArray ganz = demo.readAll();
    // Pairs of file content and the reason expected in the message. The cut needs a demo file
    // longer than 16800 bytes, since left() returns the whole content of a shorter one.
    std::vector<std::pair<QByteArray, QString>> fälle{
        {ganz.left(16800), QStringLiteral("Die Datei ist unvollständig: ")}};
    for (const Projekt_Fassung& f : Beschädigte_Projekte(ganz))
        if (f.Name == QStringLiteral("4000 Zufallsbytes") || f.Name == QStringLiteral("Strang_Anzahl gesenkt"))
            fälle.emplace_back(f.Inhalt, f.Grund);
    dialoge.datei = dir.filePath(QStringLiteral("kaputt.Massen"));
    for (const auto& [inhalt, grund] : fälle) {
        SCOPED_TRACE(grund.toStdString());
        {
            // Written as raw bytes, not with Schreiben, which would re-encode them and change the
            // line ends. The block closes the file before the import opens it.
            QFile f(dialoge.datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(inhalt);
        }
        // The log is shared by all cases, and each of them expects exactly one message.
        messages.Clear_Log();
        int nachher = 0, gezeigt = 0;
        Import_Fenster_Umfeld u{nullptr, dienste,     grids,    messages,           cache, env,     dlg,
                                dialoge, rückmeldung, dokument, [&] { ++nachher; }, {},    nullptr, {}};
        u.Zeigen = [&](Import_Form&) { ++gezeigt; };
        EXPECT_EQ(Strang_Import_Starten(u), Import_Ergebnis::Beschädigt);
        EXPECT_EQ(gezeigt, 0);
        EXPECT_EQ(nachher, 0);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Import"));
        EXPECT_TRUE(messages.Log()[0].prompt.contains(grund)) << messages.Log()[0].prompt.toStdString();
        // The document is not set up anew between the cases, so a line taken from one file would
        // show in every later case as well.
        EXPECT_EQ(dokument.Daten().Strang_Anzahl(), 1);
        EXPECT_FALSE(dokument.Save_Enabled());
        QFile f(dialoge.datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The damaged file is read back to show that the import left it byte for byte as it was.
        EXPECT_EQ(f.readAll(), inhalt);
    }
}

// During the conversion no input reaches the main window; Escape asks the
// run to end, and the import then says so.
TEST_F(Fenster_Test, DuringAConversionInputIsDroppedAndEscapeEndsTheRun)
{
    dialoge.datei = dir.filePath(QStringLiteral("alt.Massen"));
    // Version 2017.0 against the program's 2018.0 sends the import through the conversion.
    Schreiben(dialoge.datei, QStringLiteral("[File]\nVersion=2017.0\n\n[Allgemein]\nStrang_Anzahl=1\n"
                                            "[Strang_1]\nAnzahl_Haltung=1\n"
                                            "[Strang_1_Schacht 1]\n[Strang_1_Schacht 2]\n[Strang_1_Haltung 1]\n"));
    env.Path_Program = dir.path();
    env.Program_File = QStringLiteral("alt.Massen");  // any existing file: the run is scripted
    QWidget haupt;
    int klicks = 0;
    // Counts the mouse presses that reach the main window and lets them pass. A filter on the
    // application runs before one on a widget, so a press dropped by the lock is never counted.
    class Zähler : public QObject {
    public:
        int& n;
        explicit Zähler(int& z) : n(z) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) ++n;
            return false;
        }
    } zähler(klicks);
    haupt.installEventFilter(&zähler);
    haupt.show();
    class Lauf : public Import_Konvertierung {
    public:
        QWidget* haupt = nullptr;
        bool gesperrt = false, abgebrochen = false;
        // Called while the lock is on, with the lock itself as r. It clicks, presses Escape and
        // then asks for the cancel, just as a running conversion would.
        Konvertierung_Ergebnis Ausführen(const QString&, const QStringList&, int64_t, Rückmeldung& r) override
        {
            gesperrt = !haupt->isEnabled();
            QTest::mouseClick(haupt, Qt::LeftButton);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent works synchronously, so the Escape is already noted when the next line
            // asks for it.
            QCoreApplication::sendEvent(haupt, &esc);
            abgebrochen = r.Cancel_Requested();
            // Passes the cancel on as the third value; the import builds its message from this
            // result.
            return {true, false, abgebrochen, -1, {}};
        }
    } lauf;
    lauf.haupt = &haupt;
    // lauf replaces the real conversion. Zeigen may stay empty because the import ends before a
    // window is due.
    Import_Fenster_Umfeld u{&haupt,  dienste,     grids,    messages, cache, env,   dlg,
                            dialoge, rückmeldung, dokument, {},       {},    &lauf, {}};
    // Answers the first of the two messages; without it the conversion would not be started.
    messages.Queue_Answer(QStringLiteral("Ja"));
    EXPECT_EQ(Strang_Import_Starten(u), Import_Ergebnis::Konvertierung_Fehlgeschlagen);
    EXPECT_TRUE(lauf.gesperrt);
    EXPECT_TRUE(lauf.abgebrochen);
    EXPECT_EQ(klicks, 0);
    // Unlocking has to enable the owner again, also after a cancelled run.
    EXPECT_TRUE(haupt.isEnabled());
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_TRUE(messages.Log()[1].prompt.contains(QStringLiteral("Die Konvertierung wurde abgebrochen.")));
    // Afterwards input arrives again.
    QTest::mouseClick(&haupt, Qt::LeftButton);
    EXPECT_EQ(klicks, 1);
}

// Where a grid draws a row's check box, as the grid's own click tests it.
QRect Haken_Ort(QTableView* t, const QModelIndex& zelle)
{
    QStyleOptionViewItem o;
    o.initFrom(t->viewport());
    o.rect = t->visualRect(zelle);
    // Without this feature the style reserves no place for a check box and the rectangle would be
    // of no use.
    o.features = QStyleOptionViewItem::HasCheckIndicator;
    o.checkState = zelle.data(Qt::CheckStateRole).value<Qt::CheckState>();
    o.displayAlignment = zelle.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    // In viewport coordinates, since o.rect comes from visualRect; the click has to be sent to the
    // viewport as well.
    return t->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, t);
}

// The line-import and the pipe-catalogue windows opened again by the same
// program (the same window services and grid registry) lay out their lists
// as the first time, from the screen's scale: rows 23 x 1.25 = 28.75, 29
// pixels high; the import's check-box column 600 x 1.25 = 750 twips = 50
// pixels wide; the catalogue's captions 54 x 1.25 = 67.5, 68 pixels. A click
// on a row's check box ticks it off, each time.
TEST_F(Fenster_Test, AWindowOpenedAgainLaysOutItsListAsTheFirstTime)
{
    dialoge.datei = dir.filePath(QStringLiteral("andere.Massen"));
    Schreiben(dialoge.datei, QStringLiteral("[File]\nVersion=2018.0\n\n[Allgemein]\nStrang_Anzahl=2\n"
                                            "[Strang_1]\nBezeichnung=Erster\nAnzahl_Haltung=1\n"
                                            "[Strang_1_Schacht 1]\n[Strang_1_Schacht 2]\n[Strang_1_Haltung 1]\n"
                                            "[Strang_2]\nBezeichnung=Zweiter\nAnzahl_Haltung=1\n"
                                            "[Strang_2_Schacht 1]\n[Strang_2_Schacht 2]\n[Strang_2_Haltung 1]\n"));
    // The same struct serves both runs. Each run builds its own model, so what they share is the
    // services and the grid registry.
    Import_Fenster_Umfeld u{nullptr, dienste,     grids,    messages, cache, env,     dlg,
                            dialoge, rückmeldung, dokument, {},       {},    nullptr, {}};
    // What one opening of the window looked like; one entry per run is compared below.
    struct Anblick {
        int zeile = 0, haken_breite = 0, namen_links = 0;
        bool angeklickt = false;
    };
    std::vector<Anblick> gesehen;
    u.Zeigen = [&](Import_Form& f) {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        QTableView* t = f.Strang_List->Table();
        Anblick a;
        // The view counts from 0, so this is the second row.
        a.zeile = t->rowHeight(1);
        a.haken_breite = t->columnWidth(0);
        a.namen_links = t->columnViewportPosition(1);
        Grid_Model& l = f.Strang_List->Model();
        // Clicks the check box of the second row: index(1, 0) in the view is Cell_Checked(2, 1) in
        // the grid, which counts from 1. The first row has to keep its tick.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, Haken_Ort(t, l.index(1, 0)).center());
        a.angeklickt = !l.Cell_Checked(2, 1) && l.Cell_Checked(1, 1);
        gesehen.push_back(a);
        // Cancels, so the document stays the same and the second run starts from equal conditions.
        f.Cancel_Click();
    };
    EXPECT_EQ(Strang_Import_Starten(u), Import_Ergebnis::Abgebrochen);
    EXPECT_EQ(Strang_Import_Starten(u), Import_Ergebnis::Abgebrochen);
    // Makes sure the window was shown both times; otherwise the loop below would pass with too few
    // entries or none.
    ASSERT_EQ(gesehen.size(), 2u);
    for (const Anblick& a : gesehen) {
        EXPECT_EQ(a.zeile, 29);
        EXPECT_EQ(a.haken_breite, 50);
        // The names start where the check-box column ends: 750 twips / 15 = 50 pixels.
        EXPECT_EQ(a.namen_links, 50);
        EXPECT_TRUE(a.angeklickt);
    }

    Schreiben(dir.filePath(QStringLiteral("Material.txt")), QStringLiteral("STZ 300 30 1.1 300\nPVC 150 4.5 1 150\n"));
    Katalog_Umgebung k{env.Path_Data, QStringLiteral("TESTER"), &messages, {}};
    // Without a loaded catalogue the grid would have no row 0 to measure.
    ASSERT_TRUE(Load_Material_List(Bearbeiten(dokument), k, false, false));
    class Keine_Shell : public Shell_Start {
    public:
        // Opens nothing and returns a fixed number; the test never starts an editor.
        int32_t Open_Document(const QString&, const QString&, const QString&, int64_t&, Öffner_Fehlschlag) override
        {
            return 2;
        }
        int32_t Start_Program(const QString&, const QStringList&, const QString&, int64_t&) override { return 2; }
    } shell;
    // The catalogue window first in a run of its own.
    Fenster_Dienste frisch{cache, env, messages};
    frisch.Screens = [] { return std::vector<Bildschirm>{}; };
    Rohrtypen_Fenster_Umfeld r{nullptr, frisch, grids, messages, shell, env, dokument, {}, {}, {}};
    std::vector<std::vector<int>> maße;
    r.Zeigen = [&](Rohrtypen_Form& f) {
        f.show();
        QApplication::processEvents();
        QTableView* t = f.Mat->Table();
        // Row height and header height first, then the width of each column, so that one
        // comparison of the vectors covers the whole layout.
        std::vector<int> m{t->rowHeight(0), f.Mat->Model().Look().Header_Height};
        for (int c = 0; c < f.Mat->Model().Column_Count(); ++c) m.push_back(t->columnWidth(c));
        maße.push_back(m);
        f.Cancel_Click();
    };
    Rohrtypen_Zeigen(r);
    Rohrtypen_Zeigen(r);
    ASSERT_EQ(maße.size(), 2u);
    // Equality alone would also hold for two equally wrong layouts, hence the fixed numbers for
    // the first two entries.
    EXPECT_EQ(maße[0], maße[1]);
    EXPECT_EQ(maße[0][0], 29);
    EXPECT_EQ(maße[0][1], 68);
}

// Shows a loaded catalogue of two pipes and leaves the window by the button and by Escape. Neither
// touches the catalogue, so the entry function must return false.
TEST_F(Fenster_Test, CatalogueWindowShowsTheCatalogueAndTellsNoChangeWhenClosed)
{
    Schreiben(dir.filePath(QStringLiteral("Material.txt")), QStringLiteral("STZ 300 30 1.1 300\nPVC 150 4.5 1 150\n"));
    Katalog_Umgebung k{env.Path_Data, QStringLiteral("TESTER"), &messages, {}};
    ASSERT_TRUE(Load_Material_List(Bearbeiten(dokument), k, false, false));
    Shell_Start* keine = nullptr;
    (void)keine;
    class Keine_Shell : public Shell_Start {
    public:
        int32_t Open_Document(const QString&, const QString&, const QString&, int64_t&, Öffner_Fehlschlag) override
        {
            return 2;
        }
        int32_t Start_Program(const QString&, const QStringList&, const QString&, int64_t&) override { return 2; }
    } shell;
    Rohrtypen_Fenster_Umfeld u{nullptr, dienste, grids, messages, shell, env, dokument, {}, {}, {}};
    int gezeigt = 0;
    u.Zeigen = [&](Rohrtypen_Form& f) {
        ++gezeigt;
        // The caption is a blank followed by the name of the material file, not the title set
        // first in the constructor.
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" ") + dokument.Daten().Katalog.Material_Datei);
        EXPECT_EQ(f.Mat->Model().Row_Count(), 2);
        EXPECT_EQ(f.Cancel->Caption(), QStringLiteral("Schließen"));
        f.show();
        // Only hides the window, so the same form can be shown again for the Escape check.
        f.Cancel_Click();
        EXPECT_FALSE(f.isVisible());
        // Escape presses "Schließen".
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        QTest::keyClick(f.Mat->Table(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    };
    // Rohrtypen_Zeigen clears Material_Changed before showing the form, and nothing in the lambda
    // sets it.
    EXPECT_FALSE(Rohrtypen_Zeigen(u));
    EXPECT_EQ(gezeigt, 1);
}

}  // namespace

}  // namespace fenster_test
