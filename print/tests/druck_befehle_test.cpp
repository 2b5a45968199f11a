// The print toolbar's commands over a scripted main window: the dispatch
// with its pauses, the kinds, definition files and orientation requests of
// the commands, the page titles taken back, the page sets, the protocols;
// the result list's orientation as the dialog's model shows it over the
// shipped printer definitions.
#include "common/Message.h"
#include "common/Umgebung.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Berechnung_Form_Modell.h"
#include "print/Druck_Befehle.h"
#include "print/Druck_Dialog_Modell.h"
#include "print/Protokoll_Ansicht.h"
#include "print/Seiten_Satz.h"
#include "project/Projekt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace druck_befehle_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A list of rows with keys and aktiv boxes only.
class Kleine_Liste final : public Druck_Liste {
public:
    struct Zeile {
        QString schlüssel;
        bool gesperrt;
        bool aktiv;
    };
    std::vector<Zeile> zeilen;
    int32_t Zeilen() const override { return int32_t(zeilen.size()); }
    QString Schlüssel(int32_t r) const override { return zeilen[size_t(r - 1)].schlüssel; }
    bool Aktiv_Gesperrt(int32_t r) const override { return zeilen[size_t(r - 1)].gesperrt; }
    bool Aktiv(int32_t r) const override { return zeilen[size_t(r - 1)].aktiv; }
    int32_t Zeile_Mit_Schlüssel(const QString&) const override { return 0; }
};

// Line "L1" with manholes S1..S3 and two sections.
Projekt Zwei_Haltungen()
{
    Projekt p;
    p.Strang_Array.resize(1);
    Strang_Dimensionieren(p.Strang(1), 2);
    p.Strang(1).Bezeichnung = QStringLiteral("L1");
    for (int i = 1; i <= 3; ++i) {
        p.Schacht(1, i).Schacht_Beschreibung = QStringLiteral("S%1").arg(i);
        p.Schacht(1, i).Berechnungsprotokoll = QStringLiteral("s%1").arg(i) + CRLF;
    }
    for (int i = 1; i <= 2; ++i) p.Haltung(1, i).Berechnungsprotokoll = QStringLiteral("h%1").arg(i) + CRLF + CRLF;
    p.Current_Strang = 1;
    p.Strang(1).Current_Index = 2;
    p.Druck_Kopf.Text1 = QStringLiteral("Kanal Nord");
    p.Druck_Kopf.Text1_Flag = 1;
    return p;
}

// The dialog as a script: what it saw, what the user does in it.
class Skript_Dialog final : public Druck_Dialog_Dienst {
public:
    std::vector<Druck_Auftrag> aufträge;
    std::vector<int16_t> orientierungen;
    std::vector<QString> dateien;
    std::function<void(Druck_Zustand&, const Druck_Auftrag&)> benutzer;
    int gedruckt = 0;
    bool seiten_da = false;

    void Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& a) override
    {
        aufträge.push_back(a);
        orientierungen.push_back(z.DD_Orientierung);
        dateien.push_back(z.DD_Datei);
        // The dialog composes into the job's folder.
        QFile f(Seiten_Datei_Name(a.Path_Temp, a.Prozess_Id, 1));
        seiten_da = f.open(QIODevice::WriteOnly);
        f.close();
        if (benutzer) benutzer(z, a);
    }
    // While the chosen pages print.
    std::function<void()> beim_drucken;
    void Seiten_Drucken(Druck_Zustand&) override
    {
        ++gedruckt;
        if (beim_drucken) beim_drucken();
    }
};

// The print dialog's model over the printer "KORVAT PDF" and the form
// standards the installation ships in its shared definition folder: the
// orientation each dialog shows when it opens, and what the user does then.
class Modell_Dialog final : public Druck_Dialog_Dienst {
public:
    Beschriebene_Drucker drucker{{KORVAT_PDF_Drucker()}};
    Scripted_Messages messages;
    std::vector<int16_t> ausrichtungen;  // 0 "Hochformat", 1 "Querformat"
    std::function<void(Druck_Dialog_Modell&)> benutzer;

    void Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& a) override
    {
        Druck_Dialog_Modell m(z, drucker, messages, QStringLiteral(KORVAT_SOURCE_DIR "/data/Users/DDUVO"));
        m.Auftrag = [a] { return a; };
        m.Load();
        ausrichtungen.push_back(m.Anzeige.Orientierung);
        if (benutzer) benutzer(m);
        m.Unload();
    }
    void Seiten_Drucken(Druck_Zustand&) override {}
};

class Skript_Fenster final : public Druck_Fenster {
public:
    Umgebung env;
    Scripted_Messages messages;
    Skript_Dialog dialog;
    Druck_Dialog_Dienst* druck_dialog = &dialog;
    // The layer window's print button; none: the window is only logged.
    std::function<void(Druck_Zustand&)> schichten_drucken;
    Projekt projekt = Zwei_Haltungen();
    Kleine_Liste liste;
    int32_t tab = 1;
    QStringList log;
    bool katalog_geändert = false;
    int beschäftigt = 0;

    const Umgebung& Env() override { return env; }
    Message_Service& Messages() override { return messages; }
    Druck_Dialog_Dienst& Druck_Dialog() override { return *druck_dialog; }
    const Projekt& Daten() override { return projekt; }
    void Eingaben_Übernehmen() override { log << QStringLiteral("übernehmen"); }
    void Druck_Kopf_Setzen(const Druck_Kopf_Daten& k) override
    {
        projekt.Druck_Kopf = k;
        log << QStringLiteral("set_Save");
    }
    int32_t get_Tab_Index() override { return tab; }
    void set_Tab_Index(int32_t s) override
    {
        tab = s;
        log << QStringLiteral("tab%1").arg(s);
    }
    void BeginUpdate() override { log << QStringLiteral("begin"); }
    void EndUpdate() override { log << QStringLiteral("end"); }
    void Load_DN() override { log << QStringLiteral("Load_DN"); }
    const Druck_Liste* Liste() override { return &liste; }
    // The status line as it reads.
    QString status;
    void Beschäftigt(const QString& text, bool an) override
    {
        beschäftigt += an ? 1 : -1;
        status = text;
        log << (an ? QStringLiteral("beschäftigt ") + text : QStringLiteral("frei"));
    }
    void Status_Text(const QString& text) override { status = text; }
    QString protokoll, titel;
    void Protokoll_Zeigen(const QString& text, const QString& t, Druck_Zustand& z) override
    {
        protokoll = text;
        titel = t;
        log << QStringLiteral("Protokoll %1").arg(z.Druck_Art);
    }
    void Schichten_Zeigen(bool modus, Druck_Zustand& z) override
    {
        log << QStringLiteral("Schichten %1 %2").arg(int(modus)).arg(z.Druck_Art);
        if (schichten_drucken) schichten_drucken(z);
    }
    bool Rohrtypen_Zeigen() override
    {
        log << QStringLiteral("Rohrtypen");
        return katalog_geändert;
    }
    void Übernehmen_Und_Berechnen() override { log << QStringLiteral("Berechnung"); }
    void Demo_Lageplan_Open() override { log << QStringLiteral("Lageplan"); }
    void DA11_Export() override { log << QStringLiteral("DA11"); }
    void DN_Fokus() override { log << QStringLiteral("DN"); }
};

class DruckBefehle : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Skript_Fenster f;
    Druck_Zustand z;
    std::unique_ptr<Druck_Befehle> b;
    void SetUp() override
    {
        f.env.Path_Temp = dir.filePath(QStringLiteral("Temp"));
        f.env.Path_DDUVO = dir.filePath(QStringLiteral("DDUVO"));
        f.env.Path_Program = dir.path();
        b = std::make_unique<Druck_Befehle>(f, z);
    }
    // Folders left below the temporary folder.
    QStringList Reste() const { return QDir(f.env.Path_Temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

}  // namespace

TEST_F(DruckBefehle, DispatchWechseltDieSeiteOderBautDieListeNeuUndPausiertImmer)
{
    struct Fall {
        const char* key;
        int32_t tab;
        QStringList erwartet;  // between the pauses and the commit and the end of the pauses
    };
    const std::vector<Fall> fälle = {
        {"Ein_Drucken", 3, {"tab2", "beschäftigt Druckvorschau wird erzeugt. Bitte warten ...", "frei"}},
        {"Ein_Drucken", 2, {"beschäftigt Druckvorschau wird erzeugt. Bitte warten ...", "frei"}},
        {"Ein_Gesamt_Drucken", 1, {"Load_DN", "beschäftigt Druckvorschau wird erzeugt. Bitte warten ...", "frei"}},
        {"Ein_Gesamt_Drucken", 3, {"beschäftigt Druckvorschau wird erzeugt. Bitte warten ...", "frei"}},
        {"H_Drucken", 1, {"tab2", "beschäftigt Vorschau wird erzeugt. Bitte warten ...", "Protokoll 3", "frei"}},
        {"Print_button", 2, {"Load_DN", "beschäftigt Vorschau wird erzeugt. Bitte warten ...", "Protokoll 4", "frei"}},
        {"Haltung_Liste_Druck",
         1,
         {"Load_DN", "beschäftigt Druckvorschau wird erzeugt. Bitte warten ...", "frei", "DN"}},
        {"Haltung_Liste_Druck", 3, {"beschäftigt Druckvorschau wird erzeugt. Bitte warten ...", "frei", "DN"}},
        {"Show_Haltung", 1, {"Schichten 0 1"}},
        {"Show_Schichten", 1, {"Schichten 1 2"}},
        {"Rohrtypen", 1, {"Rohrtypen"}},
        {"Lageplan", 1, {"Lageplan"}},
        {"DA11", 1, {"DA11"}},
        {"Unbekannt", 1, {}},
    };
    for (const Fall& fall : fälle) {
        f.log.clear();
        f.tab = fall.tab;
        b->Print_Leiste_Click(QString::fromUtf8(fall.key));
        QStringList erwartet = {"begin", "übernehmen"};
        erwartet += fall.erwartet;
        erwartet << QStringLiteral("end");
        EXPECT_EQ(f.log, erwartet) << fall.key << " auf Seite " << fall.tab;
        EXPECT_EQ(f.beschäftigt, 0) << fall.key;
    }
}

TEST_F(DruckBefehle, ArtDefinitionsdateiUndAusrichtungDerDialogDrucke)
{
    struct Fall {
        const char* key;
        int16_t art;
        const char* datei;
        int16_t orientierung;
    };
    // The result list asks for no orientation: the 2 left by the input sheets stands.
    z.DD_Orientierung = 1;
    const std::vector<Fall> fälle = {
        {"Ein_Drucken", 7, "Eingabe.DDUVO", 2},
        {"Ein_Gesamt_Drucken", 8, "Eingabe.DDUVO", 2},
        {"Haltung_Liste_Druck", 5, "Quer.DDUVO", 2},
    };
    for (const Fall& fall : fälle) {
        f.dialog.aufträge.clear();
        f.dialog.orientierungen.clear();
        f.dialog.dateien.clear();
        b->Print_Leiste_Click(QString::fromUtf8(fall.key));
        ASSERT_EQ(f.dialog.aufträge.size(), 1u) << fall.key;
        EXPECT_EQ(f.dialog.aufträge[0].Druck_Art, fall.art) << fall.key;
        EXPECT_EQ(z.Druck_Art, fall.art) << fall.key;
        EXPECT_EQ(f.dialog.dateien[0], f.env.Path_DDUVO + QStringLiteral("/") + QString::fromUtf8(fall.datei));
        EXPECT_EQ(f.dialog.orientierungen[0], fall.orientierung) << fall.key;
        // The job brings the project, its list and its titles.
        EXPECT_EQ(f.dialog.aufträge[0].projekt, &f.projekt);
        EXPECT_EQ(f.dialog.aufträge[0].liste, &f.liste);
        EXPECT_EQ(z.Druck_Kopf_Dialog.Text1, QStringLiteral("Kanal Nord"));
    }
}

TEST_F(DruckBefehle, ErgebnislisteNeuQuerGespeichertWieGewählt)
{
    Modell_Dialog dialog;
    f.druck_dialog = &dialog;
    f.env.Path_UVO_INI = dir.filePath(QStringLiteral("UVO.INI"));
    f.schichten_drucken = [&](Druck_Zustand& zz) {
        // What the layer window asks for when it prints: its file, upright.
        zz.DD_Datei = f.env.Path_DDUVO + QStringLiteral("/Schichten.DDUVO");
        zz.DD_Orientierung = 1;
        Schichten_Drucken(zz, dialog, Druck_Quelle{&f.projekt, &f.env, &f.messages, nullptr});
    };
    // The commands of the run before the result list, and the orientation
    // every dialog of the run shows (the result list's last): in a user's
    // first run, and in the next run, after the user had turned the result
    // list upright in the first. The result list asks for no orientation;
    // a new definition of it comes from the landscape standard, a stored
    // one is taken as stored.
    struct Fall {
        const char* name;
        QStringList vorher;
        std::vector<int16_t> erster_lauf, zweiter_lauf;
    };
    const std::vector<Fall> fälle = {
        {"als erster Druck", {}, {1}, {0}},
        // The layer picture asks for portrait.
        {"nach dem Haltungsbild", {"Show_Haltung"}, {0, 1}, {0, 0}},
        // The protocol window leaves its request for landscape.
        {"nach dem Protokoll", {"H_Drucken"}, {1}, {0}},
        // The input sheet asks for landscape on its new definition; on its
        // stored one it leaves no request.
        {"nach zwei Eingabeblättern", {"Ein_Drucken", "Ein_Drucken"}, {1, 1, 1}, {1, 1, 0}},
    };
    int n = 0;
    for (const Fall& fall : fälle) {
        // A user who has never printed.
        f.env.Path_DDUVO = dir.filePath(QStringLiteral("DDUVO%1").arg(++n));
        for (const bool zweiter : {false, true}) {
            Druck_Zustand zustand;
            Druck_Befehle befehle(f, zustand);
            dialog.ausrichtungen.clear();
            dialog.benutzer = nullptr;
            for (const QString& key : fall.vorher) befehle.Print_Leiste_Click(key);
            if (!zweiter) dialog.benutzer = [](Druck_Dialog_Modell& m) { m.Orientierung_Click(0); };
            befehle.Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
            EXPECT_EQ(dialog.ausrichtungen, zweiter ? fall.zweiter_lauf : fall.erster_lauf)
                << fall.name << (zweiter ? ", zweiter Lauf" : ", erster Lauf");
        }
    }
    EXPECT_TRUE(dialog.messages.Log().empty());
}

TEST_F(DruckBefehle, SeitentitelGeändertWerdenÜbernommenAuchOhneDrucken)
{
    f.dialog.benutzer = [](Druck_Zustand& z, const Druck_Auftrag&) { z.Druck_Kopf_Dialog.Line_Flag = 1; };
    b->Print_Eingabe();
    EXPECT_EQ(f.projekt.Druck_Kopf.Line_Flag, 1);
    EXPECT_TRUE(f.log.contains(QStringLiteral("set_Save")));
    EXPECT_EQ(f.dialog.gedruckt, 0);

    // Unchanged: the modified flag is left alone.
    f.log.clear();
    f.dialog.benutzer = nullptr;
    b->Print_Eingabe();
    EXPECT_FALSE(f.log.contains(QStringLiteral("set_Save")));
}

TEST_F(DruckBefehle, DruckenDrücktUndDieSeitenDiesesAuftragsGehen)
{
    // A page file of another instance lies in the temporary folder.
    QDir().mkpath(f.env.Path_Temp);
    const QString fremd = Seiten_Datei_Name(f.env.Path_Temp, 999999, 1);
    QFile(fremd).open(QIODevice::WriteOnly);
    QString ordner;
    f.dialog.benutzer = [&](Druck_Zustand& z, const Druck_Auftrag& a) {
        ordner = a.Path_Temp;
        z.Dialog_Result = QStringLiteral("drucken");
    };
    b->Print_Eingabe_Gesamt();
    EXPECT_TRUE(f.dialog.seiten_da);
    EXPECT_EQ(f.dialog.gedruckt, 1);
    EXPECT_TRUE(z.Dialog_Result.isEmpty());
    EXPECT_TRUE(ordner.startsWith(f.env.Path_Temp + QStringLiteral("/")));
    EXPECT_FALSE(QFileInfo::exists(ordner));
    EXPECT_TRUE(QFileInfo::exists(fremd));
    EXPECT_EQ(Reste(), QStringList{QFileInfo(fremd).fileName()});
}

// Once the preview is done the status line no longer says it is being
// made: the chosen pages print (and ask for the file's name) with the
// window still busy, and it is free afterwards; in the main window and in
// the protocol window.
TEST_F(DruckBefehle, NachDerVorschauSagtDieStatuszeileNichtsMehrVonIhr)
{
    class Messer final : public Text_Messer {
    public:
        double Breite(const Fenster_Schrift&, QStringView text) override { return 10.0 * double(text.size()); }
    } messer;
    const QString protokoll = QStringLiteral("Haltung");
    const Protokoll_Ansicht ansicht(protokoll, RTF_Einstellungen{}, messer);
    Berechnung_Umfeld u;
    u.messages = &f.messages;
    u.zustand = &z;
    u.druck = &f.dialog;
    u.quelle.projekt = &f.projekt;
    u.quelle.env = &f.env;
    u.quelle.messages = &f.messages;
    Berechnung_Form_Modell protokollfenster(ansicht, protokoll, QStringLiteral("Protokoll"), u);
    QString status;
    int beschäftigt = 0;
    protokollfenster.Beschäftigt = [&](const QString& text, bool an) {
        status = text;
        beschäftigt += an ? 1 : -1;
    };
    protokollfenster.Status_Text = [&](const QString& text) { status = text; };

    struct Fall {
        const char* name;
        std::function<void()> drucken;
        const QString* status;
        const int* beschäftigt;
        QString wartetext;
    } const fälle[] = {
        {"Hauptfenster", [&] { b->Print_Eingabe_Gesamt(); }, &f.status, &f.beschäftigt,
         QStringLiteral("Druckvorschau wird erzeugt. Bitte warten ...")},
        {"Protokollfenster", [&] { protokollfenster.Drucken(); }, &status, &beschäftigt,
         QStringLiteral("Die Druck-Vorschau wird erzeugt. Bitte warten...")},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        QString in_der_vorschau, beim_drucken = QStringLiteral("<nicht gedruckt>");
        int beschäftigt_beim_drucken = 0;
        f.dialog.benutzer = [&](Druck_Zustand& zustand, const Druck_Auftrag&) {
            in_der_vorschau = *fall.status;
            zustand.Dialog_Result = QStringLiteral("drucken");
        };
        f.dialog.beim_drucken = [&] {
            beim_drucken = *fall.status;
            beschäftigt_beim_drucken = *fall.beschäftigt;
        };
        fall.drucken();
        EXPECT_EQ(in_der_vorschau, fall.wartetext);
        EXPECT_EQ(beim_drucken, QString());
        EXPECT_EQ(beschäftigt_beim_drucken, 1);
        EXPECT_EQ(*fall.status, QString());
        EXPECT_EQ(*fall.beschäftigt, 0);
    }
}

TEST_F(DruckBefehle, ZweiAufträgeTeilenKeineSeitendateien)
{
    const Seiten_Satz a(f.env.Path_Temp), b2(f.env.Path_Temp);
    ASSERT_TRUE(a.Gültig());
    ASSERT_TRUE(b2.Gültig());
    EXPECT_NE(a.Ordner(), b2.Ordner());
    EXPECT_NE(a.Datei(1), b2.Datei(1));
    QFile(a.Datei(1)).open(QIODevice::WriteOnly);
    a.Leeren();
    EXPECT_FALSE(QFileInfo::exists(a.Datei(1)));
    EXPECT_TRUE(QFileInfo::exists(a.Ordner()));
}

TEST_F(DruckBefehle, OhneSeitenordnerDieDruckerMeldungUndAllesFrei)
{
    // The temporary folder is a file: no page set can be made.
    QFile(dir.filePath(QStringLiteral("Datei"))).open(QIODevice::WriteOnly);
    f.env.Path_Temp = dir.filePath(QStringLiteral("Datei"));
    b->Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
    EXPECT_TRUE(f.dialog.aufträge.empty());
    ASSERT_EQ(f.messages.Log().size(), 1u);
    EXPECT_EQ(f.messages.Log()[0].title, QStringLiteral("Drucker"));
    EXPECT_EQ(f.messages.Log()[0].prompt, QString::fromUtf16(Drucker_Fehler_Text));
    EXPECT_EQ(f.beschäftigt, 0);
    EXPECT_EQ(f.log.mid(f.log.size() - 3), (QStringList{"frei", "DN", "end"}));
}

TEST_F(DruckBefehle, ProtokollDerAktuellenHaltung)
{
    b->Print_Protokoll();
    // Section 2 of line L1 runs from S2 to S3.
    EXPECT_EQ(f.titel, QStringLiteral("Berechnungsprotokoll von 'S2' nach 'S3', Strang: 'L1'"));
    EXPECT_TRUE(f.protokoll.startsWith(QStringLiteral("s2") + CRLF));
    EXPECT_TRUE(f.protokoll.endsWith(QStringLiteral("h2")));
    EXPECT_EQ(z.Druck_Art, 3);
    EXPECT_EQ(z.DD_Orientierung, 2);
    EXPECT_EQ(z.DD_Datei, f.env.Path_DDUVO + QStringLiteral("/Protokoll.DDUVO"));
    // The text lives only while the window shows.
    EXPECT_TRUE(b->Protokoll_Text().isEmpty());
}

TEST_F(DruckBefehle, GesamtprotokollDerAktivenZeilen)
{
    f.liste.zeilen = {{"1_1", false, true}, {"1_2", true, true},  // an inactive line's section: locked
                      {"ZS1", true, false}, {"1_2", false, false}, {"x_2", false, true}, {"1_2", false, true}};
    b->Print_Liste();
    EXPECT_EQ(f.titel, QStringLiteral("Gesamt-Berechnungsprotokoll"));
    EXPECT_EQ(z.Druck_Art, 4);
    // Sections 1 and 2, the shared manhole S2 in both blocks, "<NP>" between them.
    EXPECT_EQ(f.protokoll.count(QStringLiteral("<NP>")), 1);
    EXPECT_EQ(f.protokoll.count(QStringLiteral("s2")), 2);
    EXPECT_TRUE(f.protokoll.startsWith(QStringLiteral("s1")));
    EXPECT_TRUE(f.protokoll.endsWith(QStringLiteral("h2")));

    // No row qualifies: an empty window, no failure.
    f.liste.zeilen = {{"GS", true, false}};
    b->Print_Liste();
    EXPECT_TRUE(f.protokoll.isEmpty());
    EXPECT_EQ(f.beschäftigt, 0);
}

TEST_F(DruckBefehle, RohrtypenRechnetNurNachEinerÄnderung)
{
    b->Show_Rohrtypen();
    EXPECT_EQ(f.log, QStringList{"Rohrtypen"});
    f.log.clear();
    f.katalog_geändert = true;
    b->Show_Rohrtypen();
    EXPECT_EQ(f.log, (QStringList{"Rohrtypen", "Berechnung"}));
}

TEST(DruckAuftragFür, DerAuftragAusDemProjektUndDerListe)
{
    QTemporaryDir dir;
    Umgebung env;
    env.Path_Temp = dir.path();
    env.Path_Program = QStringLiteral("/opt/korvat");
    env.Path_Data = dir.path();
    env.Path_UVO_INI = dir.filePath(QStringLiteral("UVO.INI"));
    QFile ini(env.Path_UVO_INI);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Schichten-Aufbau]\r\nDatei=Schichten-Aufbau.svg\r\n");
    ini.close();
    const Projekt p = Zwei_Haltungen();
    Kleine_Liste liste;
    liste.zeilen = {{"1_1", false, true}};
    Scripted_Messages m;
    const Seiten_Satz satz(env.Path_Temp);
    Druck_Quelle q{&p, &env, &m, &liste};
    const Druck_Auftrag a3 = Druck_Auftrag_Für(q, 3, satz);
    EXPECT_EQ(a3.Path_Temp, satz.Ordner());
    EXPECT_EQ(a3.Print_Ini, QStringLiteral("/opt/korvat/Print.ini"));
    EXPECT_EQ(a3.Current_Strang, 1);
    EXPECT_EQ(a3.Current_Index, 2);
    EXPECT_TRUE(a3.Protokoll_Text.startsWith(QStringLiteral("s2")));
    EXPECT_EQ(a3.Schichten_Aufbau_Datei, dir.path() + QStringLiteral("/Schichten-Aufbau.svg"));
    EXPECT_TRUE(a3.Haltungs_Aufbau_Datei.isEmpty());
    EXPECT_EQ(a3.Druck_Kopf_Dialog.Text1, QStringLiteral("Kanal Nord"));
    const Druck_Auftrag a4 = Druck_Auftrag_Für(q, 4, satz);
    EXPECT_TRUE(a4.Protokoll_Text.startsWith(QStringLiteral("s1")));
    EXPECT_TRUE(a4.Protokoll_Text.endsWith(QStringLiteral("h1")));
    const Druck_Auftrag a5 = Druck_Auftrag_Für(q, 5, satz);
    EXPECT_TRUE(a5.Protokoll_Text.isEmpty());
    EXPECT_EQ(a5.liste, &liste);
}

}  // namespace druck_befehle_test
