// The print dialog without its window: printer settings kept per document
// kind, what the fields show, which change composes the pages anew, the
// page choice, the titles, and the composition on its worker.
#include "calc/Projekt_Sitzung.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "common/Str.h"
#include "print/Druck_Dialog_Modell.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Drucken.h"
#include "print/tests/druck_dialog_fixture.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Spalten.h"
#include "testing/Voller_Datentraeger.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace druck_dialog_modell_test {

namespace {

QByteArray Lesen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Drucker_Beschreibung Laser()
{
    Drucker_Beschreibung d;
    d.Name = QStringLiteral("Laser");
    d.Port = QStringLiteral("LPT1:");
    d.Treiber = QStringLiteral("Laser Treiber");
    d.Version = 3;
    d.Papiere = {Papier_Von(QPageSize::A4)};
    d.Quellen = {{15, QStringLiteral("Schacht 1")}};
    d.Max_Kopien = 1;
    d.Farbe = false;
    d.Rand_Links = d.Rand_Oben = d.Rand_Rechts = d.Rand_Unten = 4;
    return d;
}

class Dialog : public Druck_Dialog_Fixture {
protected:
    int plots = 0;

    QString Datei() const { return z.DD_Datei; }
    void Neu() { Modell_Machen(&plots); }
    void Laden()
    {
        Neu();
        m->Load();
        m->Warten_Auf_Ende();
    }
    int Seiten_Dateien() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("4711_Seite*") + QString::fromUtf16(Seiten_Endung)}).size();
    }
};

}  // namespace

TEST_F(Dialog, PdfDruckerAlleinZeigtSeineEinstellungen)
{
    Laden();
    const Druck_Anzeige& a = m->Anzeige;
    EXPECT_EQ(a.Drucker, KORVAT_PDF_Name);
    EXPECT_EQ(a.Port, QStringLiteral("FILE:"));
    EXPECT_EQ(a.Port_Tip, QStringLiteral("FILE:"));
    // The "FILE:" port ticks and locks "in eine Datei" and stores -1.
    EXPECT_FALSE(a.In_Datei_Enabled);
    EXPECT_EQ(a.In_Datei, 1);
    EXPECT_EQ(m->Definitionen().DD_Liste[0].Datei_Flag, -1);
    EXPECT_EQ(a.Paper, QStringLiteral("A4"));
    EXPECT_TRUE(a.Paper_Liste);
    EXPECT_EQ(a.Bin, QStringLiteral("keine Angaben"));
    EXPECT_FALSE(a.Bin_Liste);
    EXPECT_EQ(a.Qualität, QStringLiteral("600 dpi"));
    EXPECT_TRUE(a.Qualität_Liste);
    EXPECT_EQ(a.Color, 0);
    EXPECT_EQ(m->Farbmodi, (std::vector<int16_t>{1, 2}));
    // A file is one copy; the copies are made when it is printed.
    EXPECT_EQ(a.max_Copies, QStringLiteral("[1]"));
    EXPECT_FALSE(a.Copies_Enabled);
    EXPECT_EQ(a.Copies, 1);
    // The kind forces landscape: A4 across.
    EXPECT_EQ(a.Orientierung, 1);
    EXPECT_EQ(a.Ausgabegröße, QStringLiteral("Papiergröße: 297.0 x 210.0 mm"));
    // An office laser's border of 1/6 inch (4.233 mm) all round:
    // 297 - 8.467 = 288.53 and 210 - 8.467 = 201.53 mm are printable.
    EXPECT_EQ(a.akt_Druckbereich, QStringLiteral("akt. Druckbereich: 288.53 x 201.53"));
    // A3 is the largest sheet, turned with the page.
    EXPECT_EQ(a.max_Bereich, QStringLiteral("max. Druckbereich: 420.00 x 297.00"));
    // At margins of 0 the output area is what the border leaves.
    EXPECT_EQ(a.Ausgabebereich, QStringLiteral("Ausgabebereich: 288.53 x 201.53"));
    EXPECT_NEAR(z.Ausgabe_Links, 25.4 / 6, 1e-4);
    EXPECT_NEAR(z.Ausgabe_Oben, 25.4 / 6, 1e-4);
    EXPECT_EQ(a.Seitenanzahl, QStringLiteral("Seitenanzahl: 1"));
    EXPECT_EQ(z.Anzahl_Seiten, 1);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_GE(plots, 1);
}

// The preview reads its page: a page file taken away after it was written
// (another run's cleanup) is told with the page's message and its reason,
// once in a composition, and shows as no page; a page not written yet is
// no fault; a new composition writes it again.
TEST_F(Dialog, EineVerloreneSeiteSagtDieVorschau)
{
    Laden();
    ASSERT_EQ(z.Anzahl_Seiten, 1);
    EXPECT_FALSE(m->Vorschau_Seite(1).isEmpty());
    EXPECT_TRUE(m->Vorschau_Seite(2).isEmpty());
    EXPECT_TRUE(messages.Log().empty());
    ASSERT_TRUE(QFile::remove(Seiten_Datei_Name(dir.path(), 4711, 1)));
    EXPECT_TRUE(m->Vorschau_Seite(1).isEmpty());
    EXPECT_TRUE(m->Vorschau_Seite(1).isEmpty());
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucker"));
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Für den Drucker '") + KORVAT_PDF_Name +
                  QStringLiteral("'\r\nkonnte eine Seite nicht erstellt werden.\r\n\r\nDie Seite 1 kann nicht "
                                 "aus dem temporären Ordner gelesen werden: Die Datei oder das Verzeichnis wurde "
                                 "nicht gefunden."));
    m->Rand_LostFocus(0, 15);
    m->Warten_Auf_Ende();
    EXPECT_FALSE(m->Vorschau_Seite(1).isEmpty());
    ASSERT_TRUE(QFile::remove(Seiten_Datei_Name(dir.path(), 4711, 1)));
    EXPECT_TRUE(m->Vorschau_Seite(1).isEmpty());
    EXPECT_EQ(messages.Log().size(), 2u);
}

TEST_F(Dialog, EinstellungenBleibenJeArtÜberLäufeErhalten)
{
    Laden();
    m->Rand_LostFocus(0, 15);
    m->Aktives_Steuerelement = QStringLiteral("Color");
    m->Color_Click(1);
    m->Unload();
    m.reset();
    // A second run of the same kind; the forced orientation was taken over
    // by the stored definition.
    z.DD_Orientierung = 2;
    Laden();
    EXPECT_EQ(z.Druck_Rand_Links, 15.0f);
    EXPECT_EQ(m->Anzeige.R_links, QStringLiteral("15"));
    EXPECT_EQ(m->Anzeige.Color, 1);
    EXPECT_EQ(m->Anzeige.Orientierung, 1);
    EXPECT_EQ(z.DD_Orientierung, 0);
    // Another kind has its own file and starts from the driver's defaults.
    m->Unload();
    m.reset();
    z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Quer.DDUVO"));
    z.Druck_Art = Druck_Arten::Ergebnis_Liste;
    z.DD_Orientierung = 0;
    Laden();
    EXPECT_EQ(z.Druck_Rand_Links, 0.0f);
    EXPECT_EQ(m->Anzeige.Orientierung, 0);
    EXPECT_TRUE(QFile::exists(z.DD_Datei));
}

TEST_F(Dialog, UnveränderteEinstellungenLassenDieDateiStehenEineÄnderungWirdGeschrieben)
{
    // The first run creates the file; the second, with the same forced
    // orientation and nothing changed, must find nothing to write.
    Laden();
    m->Unload();
    m.reset();
    QFile f(Datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    f.close();
    struct stat s1 {};
    ASSERT_EQ(stat(QFile::encodeName(Datei()).constData(), &s1), 0);

    z.DD_Orientierung = 2;
    Laden();
    m->Unload();
    m.reset();
    struct stat s2 {};
    ASSERT_EQ(stat(QFile::encodeName(Datei()).constData(), &s2), 0);
    EXPECT_EQ(s1.st_ino, s2.st_ino);
    EXPECT_EQ(s1.st_mtim.tv_sec, s2.st_mtim.tv_sec);
    EXPECT_EQ(s1.st_mtim.tv_nsec, s2.st_mtim.tv_nsec);

    // A changed left margin is written at once: the same bytes but the
    // first record's left margin (count 4 + identifier 4 + names 512 +
    // driver version 4 = offset 524) as the float 12.
    Laden();
    m->Rand_LostFocus(0, 12);
    m->Warten_Auf_Ende();
    struct stat s3 {};
    ASSERT_EQ(stat(QFile::encodeName(Datei()).constData(), &s3), 0);
    EXPECT_NE(s1.st_ino, s3.st_ino);
    QByteArray erwartet = vorher;
    ASSERT_GE(erwartet.size(), 528);
    qToLittleEndian<uint32_t>(0x41400000u, erwartet.data() + 524);  // 12.0f
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), erwartet);
}

TEST_F(Dialog, HandlerAlsTabelleNeuKomponiertUndGespeichert)
{
    struct Fall {
        const char* name;
        std::function<void(Druck_Dialog_Modell&)> tun;
        int kompositionen;
        bool gespeichert;
        std::function<bool(const Druck_Dialog_Modell&)> prüfen;
    };
    const std::vector<Fall> fälle = {
        {"Papier A3", [](auto& d) { d.Paper_Click(0, 0); }, 1, true,
         [](const auto& d) { return d.Anzeige.Paper == QStringLiteral("A3") && d.DM_Aktuell.dmPaperSize() == 8; }},
        {"Hochformat", [](auto& d) { d.Orientierung_Click(0); }, 1, true,
         [](const auto& d) { return d.Anzeige.Orientierung == 0; }},
        // The PDF printer keeps the copies for the printer in its
        // definition, but writes one file.
        {"Kopien 3", [](auto& d) { d.Copies_LostFocus(3); }, 0, true,
         [](const auto& d) { return d.DM_Aktuell.dmCopies() == 3 && d.Anzeige.Copies == 1; }},
        {"Kopien 2,5 gerade gerundet", [](auto& d) { d.Copies_LostFocus(2.5); }, 0, true,
         [](const auto& d) { return d.DM_Aktuell.dmCopies() == 2; }},
        {"Kopien 1000 nicht angeboten", [](auto& d) { d.Copies_LostFocus(1000); }, 0, false,
         [](const auto& d) { return d.DM_Aktuell.dmCopies() == 1; }},
        {"Qualität 300", [](auto& d) { d.Qualität_Click(300, 0); }, 0, true,
         [](const auto& d) { return d.Anzeige.Qualität == QStringLiteral("300 dpi"); }},
        {"Schwarzweiß",
         [](auto& d) {
             d.Aktives_Steuerelement = QStringLiteral("Color");
             d.Color_Click(1);
         },
         1, true, [](const auto& d) { return d.Anzeige.Color == 1; }},
        {"Farbmodus ohne Fokus", [](auto& d) { d.Color_Click(1); }, 0, false,
         [](const auto& d) { return d.Anzeige.Color == 0; }},
        {"Rand unverändert", [](auto& d) { d.Rand_LostFocus(0, 0.0); }, 0, false, [](const auto&) { return true; }},
        {"Rand links 12,5", [](auto& d) { d.Rand_LostFocus(0, 12.5); }, 1, true,
         [](const auto& d) { return d.Anzeige.R_links == QStringLiteral("12.5"); }},
        {"in eine Datei",
         [](auto& d) {
             d.Aktives_Steuerelement = QStringLiteral("In_Datei");
             d.In_Datei_Click(0);
         },
         0, true, [](const auto&) { return true; }},
        {"Schacht ohne Angaben", [](auto& d) { d.Bin_Click(0, 0); }, 0, false, [](const auto&) { return true; }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QFile::remove(Datei());
        Laden();
        const QByteArray vorher = Lesen(Datei());
        const int k = m->Kompositionen();
        f.tun(*m);
        m->Warten_Auf_Ende();
        EXPECT_EQ(m->Kompositionen() - k, f.kompositionen);
        EXPECT_EQ(Lesen(Datei()) != vorher, f.gespeichert);
        EXPECT_TRUE(f.prüfen(*m));
        m.reset();
    }
}

TEST_F(Dialog, EinPapierEinSchachtEineKopieUndStandardqualitäten)
{
    drucker.Liste().insert(drucker.Liste().begin(), Laser());
    Laden();
    const Druck_Anzeige& a = m->Anzeige;
    EXPECT_EQ(a.Drucker, QStringLiteral("Laser"));
    EXPECT_EQ(a.Paper, QStringLiteral("A4"));
    EXPECT_FALSE(a.Paper_Liste);
    EXPECT_TRUE(m->Paper_OpenList().empty());
    EXPECT_EQ(a.Bin, QStringLiteral("Schacht 1"));
    EXPECT_FALSE(a.Bin_Liste);
    EXPECT_EQ(a.max_Copies, QStringLiteral("[1]"));
    EXPECT_FALSE(a.Copies_Enabled);
    EXPECT_EQ(m->Return_Ziel(QStringLiteral("Qualität")), QString());
    // No resolutions listed: the standard qualities the driver accepts.
    EXPECT_EQ(m->Auflösung_Anzahl, 4);
    EXPECT_EQ(a.Qualität, QStringLiteral("Mittlere Auflösung"));
    const auto q = m->Qualität_OpenList();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0], Listen_Eintrag(QStringLiteral("Entwurfsauflösung"), -1));
    EXPECT_EQ(q[3], Listen_Eintrag(QStringLiteral("Hohe Auflösung"), -4));
    // Grey only.
    EXPECT_EQ(a.Color, 1);
    EXPECT_TRUE(a.In_Datei_Enabled);
    // The unprintable borders of 4 mm narrow the output area (A4 across).
    EXPECT_EQ(a.Ausgabebereich, QStringLiteral("Ausgabebereich: 289.00 x 202.00"));
    EXPECT_EQ(a.akt_Druckbereich, QStringLiteral("akt. Druckbereich: 289.00 x 202.00"));
}

TEST_F(Dialog, DruckerDerNichtGeöffnetWerdenKannMeldetEinmal)
{
    Drucker_Beschreibung kaputt = Laser();
    kaputt.Öffnen_Möglich = false;
    drucker.Liste().insert(drucker.Liste().begin(), kaputt);
    drucker.Standard_Setzen(1);
    Laden();
    const auto liste = m->Drucker_OpenList();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0], Listen_Eintrag(QStringLiteral("Laser (LPT1:)"), 0));
    EXPECT_EQ(liste[1], Listen_Eintrag(QStringLiteral("KORVAT PDF (FILE:)"), 1));
    m->Drucker_Click(0, 0);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Der gewählte Drucker kann nicht geöffnet werden!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Druckerfehler"));
    EXPECT_EQ(m->Drucker_Name, KORVAT_PDF_Name);
    EXPECT_EQ(m->Anzeige.Drucker, KORVAT_PDF_Name);
}

TEST_F(Dialog, DruckerwechselNimmtDieGespeichertenEinstellungenWieder)
{
    drucker.Liste().push_back(Laser());
    drucker.Liste().back().Max_Kopien = 9;
    Laden();
    m->Rand_LostFocus(2, 20);
    m->Drucker_Click(1, 1);
    m->Warten_Auf_Ende();
    EXPECT_EQ(m->Anzeige.Drucker, QStringLiteral("Laser"));
    EXPECT_EQ(z.Druck_Rand_Oben, 0.0f);
    EXPECT_EQ(m->Anzeige.max_Copies, QStringLiteral("[1-9]"));
    // The default printer took the forced orientation, which still holds
    // for a printer never used before.
    EXPECT_EQ(m->Anzeige.Orientierung, 1);
    m->Drucker_Click(0, 0);
    m->Warten_Auf_Ende();
    EXPECT_EQ(m->Anzeige.Drucker, KORVAT_PDF_Name);
    EXPECT_EQ(z.Druck_Rand_Oben, 20.0f);
    EXPECT_EQ(m->Anzeige.Orientierung, 1);
    EXPECT_EQ(m->Definitionen().DD_Anzahl(), 2);
}

TEST_F(Dialog, AusgabeInEineDateiIstEineKopie)
{
    drucker.Liste().insert(drucker.Liste().begin(), Laser());
    drucker.Liste().front().Max_Kopien = 9;
    Laden();
    m->Copies_LostFocus(3);
    EXPECT_EQ(m->Anzeige.Copies, 3);
    EXPECT_EQ(z.Druck_DM.dmCopies(), 3);
    struct Fall {
        int16_t datei;
        const char* max;
        bool offen;
        int16_t kopien;
        const char* titel;
    };
    // Into a file: one copy shown, the field closed, the job one copy; the
    // printer's copies come back with the printer.
    for (const Fall& f :
         {Fall{1, "[1]", false, 1, "KORVAT, 1 Kopie, "}, Fall{0, "[1-9]", true, 3, "KORVAT, 3 Kopien, "}}) {
        SCOPED_TRACE(f.datei);
        m->Aktives_Steuerelement = QStringLiteral("In_Datei");
        m->In_Datei_Click(f.datei);
        EXPECT_EQ(m->Anzeige.max_Copies, QString::fromUtf8(f.max));
        EXPECT_EQ(m->Anzeige.Copies_Enabled, f.offen);
        EXPECT_EQ(m->Anzeige.Copies, f.kopien);
        EXPECT_EQ(z.Druck_DM.dmCopies(), f.kopien);
        EXPECT_EQ(m->DM_Aktuell.dmCopies(), 3);
        EXPECT_TRUE(Druck_Dokument_Name(z, QString(), dir.path(), false).startsWith(QString::fromUtf8(f.titel)));
    }
}

TEST_F(Dialog, RänderOhneAusgabebereichWerdenGemeldet)
{
    Laden();
    m->Rand_LostFocus(0, 150);
    m->Rand_LostFocus(1, 150);
    m->Warten_Auf_Ende();
    // Told over the preview, not in a box of its own.
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(m->Anzeige.Banner);
    EXPECT_EQ(m->Anzeige.Banner_Text, Druck_Anzeige::Kein_Platz_Text);
    EXPECT_EQ(z.Anzahl_Seiten, 0);
    EXPECT_EQ(Seiten_Dateien(), 0);
    EXPECT_EQ(m->Anzeige.Seitenanzahl, QStringLiteral("Seitenanzahl: 0"));
    // Room again: composed again.
    m->Rand_LostFocus(1, 10);
    m->Warten_Auf_Ende();
    EXPECT_EQ(z.Anzahl_Seiten, 1);
    EXPECT_FALSE(m->Anzeige.Banner);
    EXPECT_TRUE(messages.Log().empty());
}

// Pages composed into a temporary folder on a volume that refuses their
// bytes: the message names the printer, says that a page could not be made
// and gives the volume's reason; the preview offers no page and says so
// over the sheet, with no page total. "Drucken" tries once more, tells the
// same and prints nothing.
TEST_F(Dialog, SeitenAufVollemDatenträgerSagenWarumUndNichtsWirdGedruckt)
{
    const QString gesagt = QStringLiteral("Für den Drucker 'KORVAT PDF'\r\nkonnte eine Seite nicht erstellt werden.");
    for (const Voll_Art art : {Voll_Art::Dateigrenze, Voll_Art::Tmpfs}) {
        SCOPED_TRACE(Voll_Name(art));
        Auf_Vollem_Datenträger(
            art,
            // The printer's definition is stored before the volume is full.
            [&](const QString&) { Laden(); },
            [&](const QString& o) {
                Neu();
                const auto auftrag = m->Auftrag;
                m->Auftrag = [auftrag, o] {
                    Druck_Auftrag a = auftrag();
                    a.Path_Temp = o;
                    return a;
                };
                messages.Clear_Log();
                m->Load();
                m->Warten_Auf_Ende();
                ASSERT_EQ(messages.Log().size(), 1u);
                const auto meldung = messages.Log()[0];
                EXPECT_EQ(meldung.title, QStringLiteral("Drucker"));
                EXPECT_TRUE(meldung.prompt.startsWith(gesagt + QStringLiteral("\r\n\r\n")))
                    << meldung.prompt.toStdString();
                EXPECT_TRUE(meldung.prompt.contains(Voll_Grund(art))) << meldung.prompt.toStdString();
                // Pages count from 1, also where the page was laid out
                // for the count of pages first.
                EXPECT_TRUE(meldung.prompt.contains(
                    QStringLiteral("Die Seite 1 konnte nicht in den temporären Ordner geschrieben werden: ")))
                    << meldung.prompt.toStdString();
                EXPECT_EQ(z.Anzahl_Seiten, 0);
                EXPECT_TRUE(m->Anzeige.Banner);
                EXPECT_EQ(m->Anzeige.Banner_Text, QString(gesagt).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
                EXPECT_EQ(m->Anzeige.Seitenanzahl, QStringLiteral("Seitenanzahl:"));
                m->Drucken_Click();
                ASSERT_EQ(messages.Log().size(), 2u);
                EXPECT_EQ(messages.Log()[1].prompt, meldung.prompt);
                EXPECT_TRUE(z.Dialog_Result.isEmpty());
                EXPECT_FALSE(m->Anzeige.Verborgen);
                EXPECT_EQ(m->Anzeige.Seitenanzahl, QStringLiteral("Seitenanzahl:"));
                QStringList übrig = QDir(o).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                übrig.removeAll(QStringLiteral("Füllung"));
                EXPECT_EQ(übrig, QStringList());
            });
        if (IsSkipped()) return;
    }
}

TEST(Seitenwahl, GrenzenAlsTabelle)
{
    auto gewählt = [](const QString& text, int32_t anzahl) {
        const std::vector<uint8_t> s = Druck_Dialog_Modell::Seiten_Aus_Grenzen(text, anzahl);
        QStringList l;
        for (int32_t i = 1; i < int32_t(s.size()); ++i)
            if (s[size_t(i)]) l << QString::number(i);
        return l.join(u' ');
    };
    struct Fall {
        const char* text;
        int32_t anzahl;
        const char* seiten;
    } fälle[] = {
        {"0-999", 5, "1 2 3 4 5"},
        {"5-2", 5, "2 3 4 5"},
        {"3", 2, ""},
        {"2-9", 5, "2 3 4 5"},
        {"2,,5", 5, "2"},
        {"-3", 5, "1 2 3"},
        {"4-", 5, "4"},
        {"", 5, ""},
        {",3", 5, ""},
        {" 1 , 3 - 4 ", 5, "1 3 4"},
        {"1,5", 5, "1 5"},
        {"0", 5, ""},
        {"99999999999999999999999-4", 5, "4 5"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(gewählt(QString::fromUtf8(f.text), f.anzahl), QString::fromUtf8(f.seiten)) << f.text;
    // Over 32,767 pages: counted in 32 bits.
    const std::vector<uint8_t> viele = Druck_Dialog_Modell::Seiten_Aus_Grenzen(QStringLiteral("40000-2"), 40000);
    EXPECT_EQ(std::count(viele.begin(), viele.end(), uint8_t(1)), 39999);
    EXPECT_EQ(viele[40000], 1);
}

TEST(Seitenwahl, BereichsfeldLässtNurZiffernStrichKommaUndRücktasteDurch)
{
    for (const char c : std::string("0123456789-,\b")) {
        int16_t k = c;
        Druck_Dialog_Modell::Grenzen_KeyPress(k);
        EXPECT_EQ(k, c);
    }
    for (const char c : std::string("a ;.xZ")) {
        int16_t k = c;
        Druck_Dialog_Modell::Grenzen_KeyPress(k);
        EXPECT_EQ(k, 0);
    }
}

TEST_F(Dialog, SeitenwahlSchalterUndDrucken)
{
    protokoll = Zeilen(250);
    Laden();
    const int32_t n = z.Anzahl_Seiten;
    ASSERT_GE(n, 3);
    m->alle_Seiten_Click();
    EXPECT_EQ(m->Anzeige.alle_Seiten, 1);
    EXPECT_FALSE(m->Anzeige.Grenzen_Enabled);
    m->Grenzen_Seite_Click();
    EXPECT_EQ(m->Anzeige.alle_Seiten, 0);
    EXPECT_EQ(m->Anzeige.Grenzen_Seite, 1);
    EXPECT_TRUE(m->Anzeige.Grenzen_Enabled);
    EXPECT_EQ(m->Return_Ziel(QStringLiteral("Grenzen")), QStringLiteral("Drucken"));
    m->aktuelle_Seite_Click();
    m->Ende_Click();
    EXPECT_EQ(z.Akt_Seite, n);
    m->Drucken_Click();
    EXPECT_EQ(z.Dialog_Result, QStringLiteral("drucken"));
    EXPECT_TRUE(m->Anzeige.Verborgen);
    std::vector<uint8_t> nur_letzte(size_t(n) + 1, 0);
    nur_letzte.back() = 1;
    EXPECT_EQ(z.Druck_Seiten, nur_letzte);
}

TEST_F(Dialog, SchließenLässtErgebnisLeerUndBehältDieTitel)
{
    Laden();
    m->Text_GotFocus(1);
    m->Text_LostFocus(1, QStringLiteral("Neuer Titel"));
    m->Unload();
    EXPECT_EQ(z.Dialog_Result, QString());
    EXPECT_EQ(z.Druck_Kopf_Dialog.Text1, QStringLiteral("Neuer Titel"));
    EXPECT_TRUE(QFile::exists(Datei()));
}

TEST_F(Dialog, OhneDruckerEineMeldung)
{
    drucker.Liste().clear();
    Laden();
    EXPECT_TRUE(m->Kein_Drucker());
    m->Activate();
    m->Activate();
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Es ist kein Drucker installiert!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Fehlender Drucker"));
    EXPECT_TRUE(m->Anzeige.Verborgen);
    EXPECT_EQ(z.Dialog_Result, QString());
}

TEST_F(Dialog, TitelRegeln)
{
    z.Druck_Kopf_Dialog.Text2 = QStringLiteral("Alt  ");
    Laden();
    EXPECT_EQ(m->Anzeige.Text[1], QStringLiteral("Alt"));
    int k = m->Kompositionen();
    m->Text_GotFocus(2);
    EXPECT_EQ(m->Text_LostFocus(2, QStringLiteral("Titel   ")), QStringLiteral("Titel"));
    m->Warten_Auf_Ende();
    EXPECT_EQ(z.Druck_Kopf_Dialog.Text2, QStringLiteral("Titel"));
    EXPECT_EQ(m->Kompositionen() - k, 1);
    k = m->Kompositionen();
    m->Text_GotFocus(2);
    m->Text_LostFocus(2, QStringLiteral("Titel"));
    EXPECT_EQ(m->Kompositionen(), k);
    m->Text_GotFocus(2);
    m->Text_LostFocus(2, QStringLiteral("titel"));
    m->Warten_Auf_Ende();
    EXPECT_EQ(m->Kompositionen() - k, 1);

    // A title switch composes at the click; its LostFocus finds the job composed.
    k = m->Kompositionen();
    m->Aktives_Steuerelement = QStringLiteral("Text1_Flag");
    m->Flag_GotFocus(1, 0);
    m->Flag_Click(1, 1);
    m->Warten_Auf_Ende();
    m->Flag_LostFocus(1, 1);
    m->Warten_Auf_Ende();
    EXPECT_EQ(z.Druck_Kopf_Dialog.Text1_Flag, 1);
    EXPECT_EQ(m->Kompositionen() - k, 1);
    // A click while another control has the focus does nothing.
    m->Flag_Click(4, 1);
    EXPECT_EQ(z.Druck_Kopf_Dialog.Text4_Flag, 0);
    m->Aktives_Steuerelement = QStringLiteral("Line_Flag");
    m->Flag_Click(5, 1);
    m->Warten_Auf_Ende();
    EXPECT_EQ(z.Druck_Kopf_Dialog.Line_Flag, 1);
    EXPECT_EQ(m->Kompositionen() - k, 2);

    EXPECT_EQ(m->Return_Ziel(QStringLiteral("Text1")), QStringLiteral("Text2"));
    EXPECT_EQ(m->Return_Ziel(QStringLiteral("Text2")), QStringLiteral("Text3"));
    EXPECT_EQ(m->Return_Ziel(QStringLiteral("Text3")), QString());
    EXPECT_EQ(m->Return_Ziel(QStringLiteral("Text4")), QStringLiteral("Text1"));
    m->Überschriften_Click();
    EXPECT_EQ(m->Anzeige.Überschriften, 1);
    m->Überschriften_Click();
    EXPECT_EQ(m->Anzeige.Überschriften, 0);
    EXPECT_EQ(z.Druck_Kopf_Dialog.Text2, QStringLiteral("titel"));
}

TEST_F(Dialog, StrukturbilderHabenKeineTitel)
{
    z.Druck_Art = Druck_Arten::Schichten_Aufbau;
    z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Schichten.DDUVO"));
    z.DD_Orientierung = 1;
    Laden();
    EXPECT_FALSE(m->Anzeige.Überschriften_Enabled);
}

TEST_F(Dialog, SeiteEinsVorDemEndeUndRandwechselLässtNurDieNeuenDateien)
{
    protokoll = Zeilen(6000);
    Neu();
    std::promise<void> erste;
    std::atomic<bool> gemeldet{false}, vor_dem_ende{false};
    m->Bei_Fortschritt = [&] {
        if (m->Seiten_Geschrieben() >= 1 && m->Komponiert()) {
            vor_dem_ende = true;
            if (!gemeldet.exchange(true)) erste.set_value();
        }
    };
    m->Load();
    // The window stays live: the load returns while the pages are written.
    erste.get_future().wait();
    EXPECT_TRUE(vor_dem_ende.load());
    m->Fortschritt_Übernehmen();
    EXPECT_FALSE(m->Anzeige.Banner);
    m->Bei_Fortschritt = nullptr;
    m->Rand_LostFocus(0, 25);
    m->Warten_Auf_Ende();
    const int32_t n = z.Anzahl_Seiten;
    ASSERT_GT(n, 50);
    EXPECT_EQ(Seiten_Dateien(), n);
    QByteArray daten;
    ASSERT_TRUE(Seiten_Datei_Lesen(Seiten_Datei_Name(dir.path(), 4711, 1), daten));
    Seiten_Kopf kopf;
    ASSERT_TRUE(Seiten_Kopf_Lesen(daten, kopf));
    // The right margin of 0 gives way to the PDF printer's border of 1/6 inch.
    EXPECT_EQ(kopf.frame.width(), qRound((297 - 25 - 25.4 / 6) * 100));
    EXPECT_TRUE(messages.Log().empty());
    // The confirmation waits for the end.
    m->Rand_LostFocus(0, 10);
    m->Drucken_Click();
    EXPECT_GT(z.Anzahl_Seiten, n - 5);
    EXPECT_EQ(z.Druck_Seiten.size(), size_t(z.Anzahl_Seiten) + 1);
    EXPECT_EQ(Seiten_Dateien(), z.Anzahl_Seiten);
}

// The sample project's total protocol, as its print command hands it over.
TEST_F(Dialog, BeispielGesamtprotokollSeiteEinsVorDemEnde)
{
    const QString massen = dir.filePath(QStringLiteral("Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), massen));
    Umgebung_Start start;
    start.program_folder = QStringLiteral(KORVAT_SOURCE_DIR "/data");
    start.uvo_folder = dir.filePath(QStringLiteral("UVO"));
    start.user_name = QStringLiteral("TEST");
    Scripted_Messages still;
    const Umgebung env = Init_Environment(false, false, still, start);
    Projekt_Sitzung sitzung(env, still, QStringLiteral("TEST"), massen, true);
    ASSERT_EQ(sitzung.Öffnen(massen, true), Öffnen_Ergebnis::Geöffnet);
    sitzung.Neu_Berechnen();
    Mengen_Liste mengen;
    Load_DN(sitzung.Daten(), mengen, 0);
    const Mengen_Druck_Liste liste(mengen, Mengen_Spalten_Anfang(15));
    protokoll = Protokoll_Gesamt(sitzung.Daten(), liste.Protokoll_Zeilen());
    ASSERT_FALSE(protokoll.isEmpty());
    Neu();
    std::atomic<int32_t> vor_dem_ende{0};
    m->Bei_Fortschritt = [&] {
        if (m->Komponiert()) vor_dem_ende = std::max<int32_t>(vor_dem_ende, m->Seiten_Geschrieben());
    };
    m->Load();
    m->Warten_Auf_Ende();
    // The sample's 12 sections each begin a page: page 1 was there long
    // before the last.
    EXPECT_GE(z.Anzahl_Seiten, 12);
    EXPECT_GE(vor_dem_ende.load(), 1);
    EXPECT_LT(vor_dem_ende.load(), z.Anzahl_Seiten);
    EXPECT_EQ(Seiten_Dateien(), z.Anzahl_Seiten);
    EXPECT_TRUE(messages.Log().empty());
    sitzung.Dokument().Sperre_Lösen();
}

}  // namespace druck_dialog_modell_test
