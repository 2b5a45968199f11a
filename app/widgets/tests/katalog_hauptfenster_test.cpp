// A project whose folder holds its own pipe catalogue, in the main window:
// computed with that catalogue from its first calculation, however it comes
// into the window (the open dialog, the command line, the last project at
// the start, a new project saved into that folder); the catalogue watch
// finds nothing changed afterwards and still tells a real change.
#include "app/Hauptfenster_Regeln.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Ini.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace katalog_hauptfenster_test {

namespace {

// The site's own pipes: the sample's "SB" sections become "EIGEN", a
// material the data root's catalogue does not know, and "SB" DN 300, the
// pipe a new line starts with, has a wall of its own here (the only "SB"
// of this catalogue).
const QByteArray Eigene_Rohre =
    "\r\n* Baustelle Lindenstrasse\r\n"
    "EIGEN   400   50   1.10   400\r\n"
    "EIGEN   500   55   1.20   500\r\n"
    "EIGEN   600   60   1.30   600\r\n"
    "SB      300   65   1.00   300\r\n";

enum class Weg { Dialog, Kommandozeile, Letztes, Neu_Gespeichert };

class Katalog_Hauptfenster : public Hauptfenster_Fixture {
protected:
    QString ordner, eigen, katalog;
    QByteArray eigene_liste;

    void SetUp() override
    {
        Beispiel_Anlegen();
        ordner = inst.tmp.filePath(QStringLiteral("Baustelle"));
        eigen = ordner + QStringLiteral("/Lindenstrasse.Massen");
        katalog = ordner + QStringLiteral("/Material.txt");
        QByteArray massen = Datei_Inhalt(projekt);
        ASSERT_TRUE(massen.contains("Material=SB\r\n"));
        massen.replace("Material=SB\r\n", "Material=EIGEN\r\n");
        ASSERT_TRUE(Datei_Schreiben(eigen, massen));
        ASSERT_TRUE(Datei_Schreiben(ordner + QStringLiteral("/Lindenstrasse.Def"),
                                    Datei_Inhalt(inst.Daten(QStringLiteral("Projekte/Demo.Def")))));
        QByteArray rohre;
        for (const QByteArray& zeile : Datei_Inhalt(inst.Daten(QStringLiteral("Material.txt"))).split('\n'))
            if (!zeile.startsWith("SB ")) rohre += zeile + '\n';
        rohre += Eigene_Rohre;
        ASSERT_TRUE(Datei_Schreiben(katalog, rohre));
        eigene_liste = rohre;
        // An open without its question: nothing is saved on the way.
        messages.Set_Rule(QStringLiteral("Speichern"), QStringLiteral("Nein"));
    }

    const Projekt& Offen() { return fenster->Sitzung().Daten(); }

    // What a save of the project writes, inputs and results, under one name.
    QByteArray Geschrieben(const Projekt& offen) const
    {
        Projekt p = offen;
        p.Massen_Datei = ordner + QStringLiteral("/gleich.Massen");
        return Projektdatei_Text(p, {}, QStringLiteral("2018.0"));
    }

    // The project as the batch run computes it: a session of its own, given
    // the file as the command line gives it, without a window.
    QByteArray Wie_Im_Batch_Lauf()
    {
        Scripted_Messages still;
        Projekt_Sitzung sitzung(inst.env, still, inst.env.User_Name, eigen, false);
        QString datei = eigen;
        EXPECT_EQ(sitzung.Öffnen(datei, false), Öffnen_Ergebnis::Geöffnet);
        return Geschrieben(sitzung.Daten());
    }

    int Katalog_Meldungen() const
    {
        int n = 0;
        for (const auto& m : messages.Log()) n += m.title == QStringLiteral("Rohr-Material-Liste");
        return n;
    }

    DIN_EN_1610& Auf_Weg(Weg weg)
    {
        switch (weg) {
        case Weg::Dialog: {
            DIN_EN_1610& f = Fenster_Öffnen(projekt, false);
            dialoge.antwort = eigen;
            Hauptfenster_Zugang::Open_Dialog(f);
            return f;
        }
        case Weg::Kommandozeile: return Fenster_Öffnen(eigen, false);
        case Weg::Letztes: {
            const QString ini = Programm_Ini(inst.env);
            EXPECT_TRUE(Ini_Write(QStringLiteral("File"), QStringLiteral("Demo"), ini, QStringLiteral("1")));
            EXPECT_TRUE(Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), ini, eigen));
            return Fenster_Öffnen(QString(), false);
        }
        case Weg::Neu_Gespeichert: {
            DIN_EN_1610& f = Fenster_Öffnen(projekt, false);
            Hauptfenster_Zugang::New_Project(f);
            // The new line's pipe, "SB" DN 300, as the data root's catalogue
            // has it: a wall of 60 mm, 300 + 2 * 60 = 420 mm outside.
            EXPECT_FLOAT_EQ(Offen().Haltung(1, 1).WD, 60.0f);
            EXPECT_FLOAT_EQ(Offen().Haltung(1, 1).OD, 420.0f);
            dialoge.antwort = ordner + QStringLiteral("/Neu.Massen");
            Hauptfenster_Zugang::Speichern_Unter(f);
            EXPECT_EQ(Offen().Massen_Datei, *dialoge.antwort);
            return f;
        }
        }
        return *fenster;
    }
};

}  // namespace

// The window's first figures are those of the site's own catalogue: the
// sections of "EIGEN" take its pipes (DN 400, wall 50 mm: 400 + 2 * 50 =
// 500 mm outside; DN 500, wall 55: 610 mm), and the whole project, results
// included, is what the batch run computes from the file; a new project
// saved into the folder computes its "SB" DN 300 with the site's wall
// (300 + 2 * 65 = 430 mm). Afterwards the watch ticks without a word or a
// recalculation, and a real change of the file is told and computed once.
TEST_F(Katalog_Hauptfenster, AProjectsOwnCatalogueIsTheOneOfItsFirstCalculation)
{
    const QByteArray batch = Wie_Im_Batch_Lauf();
    struct Fall {
        const char* name;
        Weg weg;
    };
    const Fall fälle[] = {
        {"Öffnen-Dialog", Weg::Dialog},
        {"Kommandozeile", Weg::Kommandozeile},
        {"letztes Projekt beim Start", Weg::Letztes},
        {"neues Projekt in den Ordner gespeichert", Weg::Neu_Gespeichert},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(Datei_Schreiben(katalog, eigene_liste));
        messages.Clear_Log();
        DIN_EN_1610& f = Auf_Weg(fall.weg);
        QApplication::processEvents();
        EXPECT_EQ(Offen().Katalog.Material_Datei, QFileInfo(katalog).absoluteFilePath());
        EXPECT_EQ(Katalog_Meldungen(), 0);
        if (fall.weg == Weg::Neu_Gespeichert) {
            EXPECT_FLOAT_EQ(Offen().Haltung(1, 1).WD, 65.0f);
            EXPECT_FLOAT_EQ(Offen().Haltung(1, 1).OD, 430.0f);
            EXPECT_EQ(Offen().Haltung(1, 1).DN_Exist, -1);
        } else {
            const Haltung_Daten& h = Offen().Haltung(1, 1);
            EXPECT_EQ(h.Material, QStringLiteral("EIGEN"));
            EXPECT_EQ(h.DN_Exist, -1);
            EXPECT_EQ(h.DN, 400);
            EXPECT_FLOAT_EQ(h.WD, 50.0f);
            EXPECT_FLOAT_EQ(h.OD, 500.0f);
            int gesehen = 0;
            for (const Strang_Daten& s : Offen().Strang_Array)
                for (const Haltung_Daten& x : s.Haltungen) {
                    if (x.Material != QStringLiteral("EIGEN")) continue;
                    EXPECT_EQ(x.DN_Exist, -1);
                    if (x.Nennweite == 500) {
                        EXPECT_FLOAT_EQ(x.OD, 610.0f);
                    }
                    ++gesehen;
                }
            EXPECT_EQ(gesehen, 5);
            EXPECT_EQ(Geschrieben(Offen()), batch);
        }

        QSignalSpy rechnungen(&f.Dokument(), &Projekt_Dokument::Recalculated);
        timers->Advance(15000);
        timers->Advance(15000);
        EXPECT_EQ(rechnungen.count(), 0);
        EXPECT_EQ(Katalog_Meldungen(), 0);

        ASSERT_TRUE(Datei_Schreiben(katalog, Datei_Inhalt(katalog) + "* Wand der EIGEN 400 geprueft\r\n"));
        timers->Advance(15000);
        EXPECT_EQ(rechnungen.count(), 1);
        ASSERT_EQ(Katalog_Meldungen(), 1);
        EXPECT_TRUE(
            messages.Log().back().prompt.contains(QStringLiteral("wurde geändert und wird nun neu eingelesen!")));
        EXPECT_TRUE(messages.Log().back().prompt.contains(QDir::toNativeSeparators(katalog)));
        fenster.reset();
    }
}

}  // namespace katalog_hauptfenster_test
