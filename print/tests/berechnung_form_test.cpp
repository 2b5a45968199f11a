// The protocol window without widgets: the line view over the markup, the
// search, saving and copying, the layer window's fitting.
#include "testing/Test_Ausgabe.h"
#include "common/Codepage.h"
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "platform/Shell_Start.h"
#include "print/Berechnung_Form_Modell.h"
#include "print/Protokoll_Ansicht.h"
#include "print/Schichten_Modell.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace berechnung_form_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Every character 10 pixels wide, one more in bold.
class Fest_Messer final : public Text_Messer {
public:
    double Breite(const Fenster_Schrift& s, QStringView text) override
    {
        return double(text.size()) * (10 + (s.fett ? 1 : 0));
    }
};

RTF_Einstellungen Einstellungen()
{
    RTF_Einstellungen e;
    e.Print_NP_Row = 2;
    return e;
}

// Shown: "Schacht A", "" (its rule line), "V<TAB>1.5", "——", "", "", "Haltung", "Länge<TAB>12.00"
const QString Protokoll = QStringLiteral("{BU}  Schacht A  ") + CRLF + QString(5, QChar(0xAF)) + CRLF +
                          QStringLiteral("{TAB_INIT}Länge<TAB>12.00") + CRLF + QStringLiteral("V<TAB>1.5  ") + CRLF +
                          QStringLiteral("ÅÅ") + CRLF + QStringLiteral("<NP>") + CRLF + QStringLiteral("{RB}Haltung") +
                          CRLF + QStringLiteral("Länge<TAB>12.00");

class Skript_Dialoge final : public Datei_Dialog_Anzeige {
public:
    std::optional<QString> antwort;
    Datei_Dialog_Anfrage gefragt;
    int anzahl = 0;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& r) override
    {
        gefragt = r;
        ++anzahl;
        return antwort;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

class Skript_Shell final : public Shell_Start {
public:
    QStringList geöffnet;
    int32_t Open_Document(const QString&, const QString& file, const QString&, int64_t&, Öffner_Fehlschlag) override
    {
        geöffnet << file;
        return 42;
    }
    int32_t Start_Program(const QString&, const QStringList&, const QString&, int64_t&) override { return 0; }
};

class BerechnungForm : public ::testing::Test {
protected:
    Fest_Messer messer;
    Protokoll_Ansicht ansicht{Protokoll, Einstellungen(), messer};
    Scripted_Messages messages;
    Skript_Dialoge dialoge;
    Skript_Shell shell;
    QString suchbegriff;
    QString kopiert_text;
    QByteArray kopiert_rtf;
    QTemporaryDir dir;
    std::unique_ptr<Berechnung_Form_Modell> m;

    void SetUp() override
    {
        Berechnung_Umfeld u;
        u.messages = &messages;
        u.dialoge = &dialoge;
        u.shell = &shell;
        u.Suchbegriff = &suchbegriff;
        u.Text_Kopieren = [this](const QString& t) { kopiert_text = t; };
        u.RTF_Kopieren = [this](const QByteArray& r, const QString& t) {
            kopiert_rtf = r;
            kopiert_text = t;
        };
        u.Massen_Datei = dir.filePath(QStringLiteral("Kanal.Massen"));
        m = std::make_unique<Berechnung_Form_Modell>(ansicht, Protokoll,
                                                     QStringLiteral("Berechnungsprotokoll von 'A/1' nach 'B:2'"), u);
    }
    QByteArray Lesen(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
};

}  // namespace

TEST_F(BerechnungForm, DieZeilenWieSieGezeigtWerden)
{
    const QStringList erwartet = {QStringLiteral("Schacht A"),
                                  QString(),
                                  QStringLiteral("V\t1.5"),
                                  QStringLiteral("——"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("Haltung"),
                                  QStringLiteral("Länge\t12.00")};
    ASSERT_EQ(ansicht.Zeilen(), erwartet.size());
    int64_t pos = 0;
    for (int n = 0; n < erwartet.size(); ++n) {
        EXPECT_EQ(ansicht.Zeilen_Text(n), erwartet[n]) << n;
        EXPECT_EQ(ansicht.Zeilen_Anfang(n), pos) << n;
        EXPECT_EQ(ansicht.Zeile_Bei(pos), n) << n;
        pos += erwartet[n].size() + 1;
    }
    EXPECT_EQ(ansicht.Länge(), pos);
    // The heading bold underlined, the red line red; the tab stop puts the
    // value's end at the reference: 5 * 10 + 50 + 5 * 10 = 150, minus the
    // value as written, "1.5  " with its blanks, 50.
    EXPECT_TRUE(ansicht.Zeile(0).fett);
    EXPECT_TRUE(ansicht.Zeile(0).unterstrichen);
    EXPECT_EQ(ansicht.Zeile(6).farbe, 255);
    EXPECT_EQ(ansicht.Zeile(2).tab_stop, 100);
    EXPECT_EQ(ansicht.Zeile(7).tab_stop, 100);
    // The same lines as the RTF of the whole protocol.
    EXPECT_EQ(ansicht.Ganzes_RTF(), Protokoll_RTF(Protokoll, Einstellungen(), messer));
}

TEST_F(BerechnungForm, TextTeileMitCrLfZwischenDenZeilen)
{
    EXPECT_EQ(ansicht.Text(0, 9), QStringLiteral("Schacht A"));
    EXPECT_EQ(ansicht.Text(8, 5), QStringLiteral("A") + CRLF + CRLF + QStringLiteral("V\t"));
    EXPECT_EQ(ansicht.Ganzer_Text().count(CRLF), 7);
    // A selection's RTF holds its part of each line.
    const QByteArray rtf = ansicht.RTF(8, 5);
    EXPECT_TRUE(rtf.contains("\\ul\\cf1 A\\par"));
    EXPECT_TRUE(rtf.contains("\\pard\\tx1500\\plain\\f0\\fs24\\cf1 V\\tab \\par"));
}

TEST_F(BerechnungForm, SuchenAbDerAuswahlDannVonVorn)
{
    struct Fall {
        int64_t sel;
        const char* begriff;
        int64_t treffer;  // -1: message
    };
    // "Länge" occurs only in the last line (position 30); "schacht" at position 0.
    const std::vector<Fall> fälle = {
        {0, "schacht", 0},                      // found again from the start after the first pass fails
        {0, "HALTUNG", 22},                     // letter case ignored
        {25, "länge", 30},  {30, "länge", 30},  // only before the selection: found from the start
        {0, "fehlt", -1},
    };
    for (const Fall& f : fälle) {
        messages.Clear_Log();
        m->Auswahl_Setzen(f.sel, 0);
        suchbegriff = QString::fromUtf8(f.begriff);
        m->Suche_Text();
        if (f.treffer < 0) {
            ASSERT_EQ(messages.Log().size(), 1u);
            EXPECT_EQ(messages.Log()[0].prompt,
                      QStringLiteral("Der Suchbegriff 'fehlt' konnte nicht gefunden werden!"));
            EXPECT_EQ(m->SelStart, f.sel);
        } else {
            EXPECT_TRUE(messages.Log().empty()) << f.begriff;
            EXPECT_EQ(m->SelStart, f.treffer) << f.begriff;
            EXPECT_EQ(m->SelLength, suchbegriff.size());
        }
    }
}

TEST_F(BerechnungForm, GesuchtWirdNurWasDieZeilenZeigen)
{
    // The marks, the template, the page break and the emptied rule line are
    // in the protocol but not on screen; the tab and the dash only on screen.
    struct Fall {
        QString begriff;
        int64_t treffer;
    };
    const std::vector<Fall> fälle = {
        {QStringLiteral("12.00"), 36},                                       // the last line, not the template
        {QStringLiteral("{RB}"), -1},                                        // a mark
        {QStringLiteral("TAB"), -1},                                         // "<TAB>" is shown as a tab
        {QStringLiteral("<NP>"), -1},                                        // the page break shows empty lines
        {QString(5, QChar(0xAF)), -1},                                       // the rule line is shown empty
        {QStringLiteral("Å"), -1},                                           // the separators are dashes
        {QStringLiteral("—"), 17},     {QStringLiteral("v	1.5"), 11},  // across the tab
        {QStringLiteral("a  "), -1},                                         // the blanks after "Schacht A" are trimmed
        {QStringLiteral("ÄNGE"), 31},                                        // letter case ignored beyond ASCII
    };
    for (const Fall& f : fälle) EXPECT_EQ(ansicht.Suchen(f.begriff, 0), f.treffer) << f.begriff.toStdString();
    // From a position inside a line and past the last hit.
    EXPECT_EQ(ansicht.Suchen(QStringLiteral("a"), 1), 3);
    EXPECT_EQ(ansicht.Suchen(QStringLiteral("12.00"), 37), -1);
}

TEST_F(BerechnungForm, ZeilenMitLfOhneIhreLf)
{
    // LF characters are taken out of a line before it is read.
    const Protokoll_Ansicht mit_lf(QStringLiteral("{B}A\nB<T\nAB>x") + CRLF + QStringLiteral("C\nD"), Einstellungen(),
                                   messer);
    ASSERT_EQ(mit_lf.Zeilen(), 2);
    EXPECT_EQ(mit_lf.Zeilen_Text(0), QStringLiteral("AB\tx"));
    EXPECT_TRUE(mit_lf.Zeile(0).fett);
    EXPECT_EQ(mit_lf.Zeile(1).text, QStringLiteral("CD"));
    EXPECT_EQ(mit_lf.Suchen(QStringLiteral("cd"), 0), 5);
    EXPECT_EQ(mit_lf.Ganzer_Text(), QStringLiteral("AB\tx") + CRLF + QStringLiteral("CD"));
}

TEST_F(BerechnungForm, GroßeProtokolleInBlöckenGespeichert)
{
    // Over a megabyte of text: the file is written in several blocks.
    QString groß;
    for (int i = 0; i < 40000; ++i)
        groß += QStringLiteral("{TAB_INIT}Anteil<TAB>%1 m³").arg(i) + CRLF + QStringLiteral("{B}Zeile %1 äöü").arg(i) +
                CRLF + QStringLiteral("Wert<TAB>%1.5").arg(i) + CRLF + QStringLiteral("<NP>") + CRLF;
    const Protokoll_Ansicht a(groß, Einstellungen(), messer);
    Berechnung_Umfeld u;
    u.messages = &messages;
    u.dialoge = &dialoge;
    Berechnung_Form_Modell gm(a, groß, QStringLiteral("Gross"), u);
    for (const bool rtf : {false, true}) {
        dialoge.antwort = dir.filePath(rtf ? QStringLiteral("g.rtf") : QStringLiteral("g.txt"));
        gm.Speichern(rtf);
        const QByteArray erwartet = rtf ? a.Ganzes_RTF() + "\r\n" : Ansi_Encode(a.Ganzer_Text() + CRLF);
        ASSERT_GT(erwartet.size(), 1 << 20);
        EXPECT_TRUE(Lesen(*dialoge.antwort) == erwartet) << rtf;
    }
    // Its last line is empty: the whole RTF holds it too.
    EXPECT_EQ(Protokoll_RTF(groß, Einstellungen(), messer), a.Ganzes_RTF());
}

TEST_F(BerechnungForm, F3OhneBegriffÖffnetDenDialogAbbrechenSuchtNichts)
{
    int dialog = 0;
    Berechnung_Umfeld u;
    u.messages = &messages;
    u.Suchbegriff = &suchbegriff;
    u.Suchen_Dialog = [&](QString& b) {
        ++dialog;
        b = QStringLiteral("Haltung");
        return dialog > 1;
    };
    Berechnung_Form_Modell f3(ansicht, Protokoll, QString(), u);
    EXPECT_TRUE(f3.Taste_Unten(114));
    EXPECT_EQ(dialog, 1);
    EXPECT_TRUE(suchbegriff.isEmpty());
    EXPECT_FALSE(f3.F3_Timer_Starten());
    EXPECT_TRUE(f3.Taste_Unten(114));  // OK this time: the term is kept and searched
    EXPECT_EQ(suchbegriff, QStringLiteral("Haltung"));
    EXPECT_EQ(f3.SelStart, 22);
    // Held: the timer searches on; released: it stops.
    EXPECT_TRUE(f3.Taste_Unten(114));
    EXPECT_TRUE(f3.F3_Timer_Starten());
    EXPECT_TRUE(f3.such_Timer());
    f3.Taste_Oben();
    EXPECT_FALSE(f3.such_Timer());
    EXPECT_FALSE(f3.Taste_Unten(65));
}

TEST_F(BerechnungForm, SpeichernAlsTextUndRtfMitAuswahlfrage)
{
    struct Fall {
        bool rtf;
        int64_t sel_länge;
        QString antwort;
        bool nur_auswahl;
    };
    const std::vector<Fall> fälle = {{false, 0, QString(), false},
                                     {false, 9, Antwort::Ja, true},
                                     {false, 9, Antwort::Nein, false},
                                     {true, 0, QString(), false},
                                     {true, 9, Antwort::Ja, true}};
    const QString datei = dir.filePath(QStringLiteral("p.txt"));
    for (const Fall& f : fälle) {
        messages.Clear_Log();
        dialoge.antwort = datei;
        m->Auswahl_Setzen(0, f.sel_länge);
        if (f.sel_länge > 0) messages.Queue_Answer(f.antwort);
        m->Speichern(f.rtf);
        const QByteArray erwartet =
            f.rtf ? (f.nur_auswahl ? ansicht.RTF(0, 9) : ansicht.Ganzes_RTF()) + "\r\n"
                  : Ansi_Encode((f.nur_auswahl ? QStringLiteral("Schacht A") : ansicht.Ganzer_Text()) + CRLF);
        EXPECT_EQ(Lesen(datei), erwartet) << f.rtf << " " << f.sel_länge;
        // The selection question only with a selection, then the follow-up (default "Nein").
        const size_t fragen = f.sel_länge > 0 ? 2u : 1u;
        ASSERT_EQ(messages.Log().size(), fragen);
        EXPECT_EQ(messages.Log().back().title, QStringLiteral("Bearbeiten"));
        EXPECT_EQ(messages.Log().back().answer, Antwort::Nein);
    }
    EXPECT_TRUE(shell.geöffnet.isEmpty());
    // Windows-1252 for the umlaut of "Länge".
    m->Auswahl_Setzen(0, 0);
    m->Speichern(false);
    EXPECT_TRUE(Lesen(datei).contains("L\xE4nge"));
    // The proposal: "/" to "_", ":" to "=", in the project's folder.
    EXPECT_EQ(dialoge.gefragt.Proposed_Name, QStringLiteral("Berechnungsprotokoll von 'A_1' nach 'B=2'"));
    EXPECT_EQ(dialoge.gefragt.Start_Folder, dir.path());
    // "Ja" to the follow-up hands our file to its application.
    m->Auswahl_Setzen(0, 0);
    messages.Queue_Answer(Antwort::Ja);
    m->Speichern(false);
    EXPECT_EQ(shell.geöffnet, QStringList{datei});
}

// A protocol saved beside the project is the project's group's: its group
// and other bits are the project file's (rw-rw-r--), not what the user's
// umask (077) leaves.
TEST_F(BerechnungForm, TextBeimProjektMitDessenGruppenrechten)
{
    {
        QFile projekt(dir.filePath(QStringLiteral("Kanal.Massen")));
        ASSERT_TRUE(projekt.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("Kanal.Massen"))).constData(), 0664), 0);
    const QString datei = dir.filePath(QStringLiteral("Protokoll_B.TXT"));
    dialoge.antwort = datei;
    const mode_t alt = ::umask(077);
    m->Speichern(false);
    ::umask(alt);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

TEST_F(BerechnungForm, AbgebrochenerDialogSchreibtNichts)
{
    dialoge.antwort.reset();
    m->Speichern(false);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(BerechnungForm, EinFehlgeschlagenesSchreibenLässtDieAlteDateiGanz)
{
    const QString ordner = dir.filePath(QStringLiteral("nur_lesen"));
    QDir().mkpath(ordner);
    const QString datei = ordner + QStringLiteral("/alt.txt");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alter Inhalt");
    f.close();
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    Run_Unprivileged(dir.path(), [&] {
        dialoge.antwort = datei;
        messages.Clear_Log();
        m->Speichern(false);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Löschen"));
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Ausgabe-Datei '") + datei + QStringLiteral("' konnte nicht gelöscht werden!"));
        EXPECT_EQ(Lesen(datei), QByteArray("alter Inhalt"));
        // A new file in that folder: the reason is told, nothing half is left.
        const QString neu = ordner + QStringLiteral("/neu.txt");
        dialoge.antwort = neu;
        messages.Clear_Log();
        m->Speichern(false);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_TRUE(messages.Log()[0].prompt.startsWith(QStringLiteral("Die Ausgabe-Datei '") + neu +
                                                        QStringLiteral("' konnte nicht geschrieben werden!")));
        EXPECT_FALSE(QFile::exists(neu));
    });
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(BerechnungForm, KopierenGanzOderDieAuswahl)
{
    m->Kopieren(false);
    EXPECT_EQ(kopiert_text, ansicht.Ganzer_Text());
    EXPECT_TRUE(messages.Log().empty());
    m->Auswahl_Setzen(0, 9);
    messages.Queue_Answer(Antwort::Nein);
    m->Kopieren(false);
    EXPECT_EQ(kopiert_text, ansicht.Ganzer_Text());
    EXPECT_EQ(messages.Log().back().prompt,
              QStringLiteral("Möchten Sie nur den markierten Text in die Zwischenablage kopieren?"));
    messages.Queue_Answer(Antwort::Ja);
    m->Kopieren(true);
    EXPECT_EQ(kopiert_rtf, ansicht.RTF(0, 9));
    EXPECT_EQ(kopiert_text, QStringLiteral("Schacht A"));
    EXPECT_EQ(messages.Log().back().prompt,
              QStringLiteral("Möchten Sie nur den markierten Text als RTF in die Zwischenablage kopieren?"));
}

TEST(SchichtenModell, ModiUndEinpassen)
{
    EXPECT_EQ(Schichten_Art_Von(true).Caption, QStringLiteral("Schichten-Aufbau"));
    EXPECT_EQ(Schichten_Art_Von(true).Druck_Art, 2);
    EXPECT_EQ(Schichten_Art_Von(false).Caption, QStringLiteral("Haltungsbezeichnungen"));
    EXPECT_EQ(Schichten_Art_Von(false).Druck_Art, 1);
    struct Fall {
        QSize bild;
        int32_t bw, bh;
        bool da;
        int32_t w, h, schmaler, kürzer;
    };
    const std::vector<Fall> fälle = {
        // 800 x 600 in 1000 x 600: 750 is too high, so 800 x 600; 200 narrower.
        {QSize(800, 600), 1000, 600, true, 800, 600, 200, 0},
        // 400 x 800: h = 2000 too high, w = 300.
        {QSize(400, 800), 1000, 600, true, 300, 600, 700, 0},
        // 2000 x 500: h = 250, the window 350 shorter.
        {QSize(2000, 500), 1000, 600, true, 1000, 250, 0, 350},
        // A picture without a size counts as none.
        {QSize(0, 0), 1000, 600, false, 0, 0, 0, 0},
        {QSize(100, 0), 1000, 600, false, 0, 0, 0, 0},
    };
    for (const Fall& f : fälle) {
        const Schichten_Einpassung e = Schichten_Einpassen(f.bild, f.bw, f.bh);
        EXPECT_EQ(e.Bild, f.da);
        if (!f.da) continue;
        EXPECT_EQ(e.W, f.w);
        EXPECT_EQ(e.H, f.h);
        EXPECT_EQ(e.Box_W, f.w - 2);
        EXPECT_EQ(e.Box_H, f.h - 3);
        EXPECT_EQ(e.Schmaler, f.schmaler);
        EXPECT_EQ(e.Kürzer, f.kürzer);
    }
}

}  // namespace berechnung_form_test
