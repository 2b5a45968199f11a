// A value committed through the page and saved gives the same file as the
// same value set in the records and recalculated. The records come as a file
// gives them (the sample project): every number the nearest single to its
// text, as the page reads it back.
#include "testing/Dokument_Zugang.h"
#include "calc/Berechnung.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Message.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "editor/Haltungsseite_Steuerung.h"
#include "hosting/Control_Environment.h"
#include "project/Projekt_Dokument.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"

#include <gtest/gtest.h>

namespace speichern_test {

namespace {

using F = Feld;

// A window with no widgets behind it: each focus request succeeds, each field counts as visible
// and no control is named as active, so the page's handlers run without any real focus. Only
// Set_Values does work, by passing on to the Haltungsseite_Rechnung it was given, which must
// outlive it.
class Ohne_Fokus : public Haltungsseite_Fenster {
public:
    explicit Ohne_Fokus(Haltungsseite_Rechnung& r) : rechnung(r) {}
    void Set_Values() override { rechnung.Set_Values(); }
    bool Set_Focus_Safe(Feld) override { return true; }
    void Next_Focus() override {}
    QString Active_Control() const override { return QString(); }
    bool Is_Visible(Feld) const override { return true; }
    void Focus_Later(Feld) override {}
    Haltungsseite_Rechnung& rechnung;
};

// Members are built in the order they stand here, and that order matters: dokument and kontext
// refer into sitzung, protokoll and fenster take rechnung, and steuerung takes nearly all the
// others. A member moved above one it uses would be handed something not yet built.
struct Sitzung {
    Scripted_Messages messages;
    Manual_Timers timers;
    // The section page recalculates through a session, which runs here as
    // a bare context did: the whole recalculation, protocols in the records.
    Umgebung umgebung;
    Projekt_Sitzung sitzung{umgebung, messages, QStringLiteral("TEST")};
    Projekt_Dokument& dokument = sitzung.Dokument();
    Berechnung_Kontext& kontext = sitzung.Kontext();
    Haltungsseite_Modell seite;
    Haltungsseite_Rechnung rechnung{sitzung, seite};
    Feld_Protokoll protokoll{rechnung};
    Ohne_Fokus fenster{rechnung};
    Haltungsseite_Steuerung steuerung{dokument, seite, protokoll, rechnung, fenster, messages, timers};

    // Loads the catalogue, fills the document with the demo project or a generated one, then
    // recalculates once, so both sessions of a comparison start from calculated records.
    explicit Sitzung(bool demo)
    {
        // Set before the first recalculation below, so that it runs under the same settings as the
        // later ones.
        kontext.stand = nullptr;
        kontext.Protokolle_Auf_Abruf = false;
        Mitgelieferten_Katalog_Laden(Bearbeiten(dokument));
        if (demo) {
            Demo_Projekt_Erzeugen(Bearbeiten(dokument));
        } else {
            Generator_Optionen o;
            o.Stränge = 3;
            o.Haltungen = 60;
            Projekt_Erzeugen(Bearbeiten(dokument), o);
        }
        rechnung.Neu_Berechnen(false, false);
    }
    // Path, view settings and version text are fixed, so two sessions can differ only through
    // their records.
    QByteArray Datei()
    {
        Bearbeiten(dokument)->Massen_Datei = QStringLiteral("/tmp/Test.Massen");
        return Projektdatei_Text(Bearbeiten(dokument), Projektdatei_Ansicht{}, QStringLiteral("2018.0"));
    }
};

}  // namespace

TEST(Haltungsseite_Speichern, CommitThroughThePageSavesTheSameFileAsTheDirectRecalculation)
{
    // Each row sets one of the two member pointers and leaves the other null. A section n runs
    // from manhole n to manhole n + 1, so schacht_versatz picks the end: the E_AR_Text row has
    // section 2 and offset 1 and writes manhole 3, while A_Sauber_Text has section 1 and offset 0
    // and writes manhole 1.
    struct Fall {
        bool demo;
        int32_t strang, haltung;
        Feld feld;
        const char* text;
        float Haltung_Daten::*haltung_feld;
        float Schacht_Daten::*schacht_feld;
        int schacht_versatz;
    };
    const std::vector<Fall> fälle = {
        {true, 1, 1, F::Länge_Text, "17.25", &Haltung_Daten::Länge, nullptr, 0},
        {true, 2, 2, F::Abdeckung_Text, "0.35", &Haltung_Daten::AD, nullptr, 0},
        {true, 1, 2, F::E_AR_Text, "0.6", nullptr, &Schacht_Daten::AR, 1},
        {true, 2, 3, F::Oberfläche_Aushub_Text, "0.43", &Haltung_Daten::SA, nullptr, 0},
        {true, 3, 1, F::A_Sauber_Text, "0.17", nullptr, &Schacht_Daten::Sauber, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(Feld_Name(f.feld).toStdString());
        // New sessions for each row, so no earlier value carries over.
        Sitzung seite(f.demo), direkt(f.demo);

        {
            // The block ends this edit before the page reads the records.
            const Bearbeitung p(seite.dokument);
            p->Current_Strang = f.strang;
            p->Strang(f.strang).Current_Index = f.haltung;
        }
        seite.rechnung.Set_Values();
        seite.steuerung.Fokus_Eintritt(f.feld);
        seite.seite[f.feld].Text = QString::fromUtf8(f.text);
        seite.steuerung.Fokus_Austritt(f.feld, QString());
        // The leave must have counted as a change before the files are worth comparing.
        ASSERT_TRUE(seite.dokument.Save_Enabled());

        {
            const Bearbeitung q(direkt.dokument);
            q->Current_Strang = f.strang;
            q->Strang(f.strang).Current_Index = f.haltung;
            // 0.35 has no exact binary form, so the narrowing to a single has to round just as the
            // page's own reading does.
            const float wert = static_cast<float>(Str_Val(QString::fromUtf8(f.text)));
            if (f.haltung_feld) q->Haltung(f.strang, f.haltung).*f.haltung_feld = wert;
            if (f.schacht_feld) q->Schacht(f.strang, f.haltung + f.schacht_versatz).*f.schacht_feld = wert;
        }
        // The second false leaves the page's fields out; the value set in the records above is
        // what gets calculated.
        direkt.rechnung.Neu_Berechnen(false, false);

        const QByteArray a = seite.Datei(), b = direkt.Datei();
        // Two empty files would compare equal.
        ASSERT_FALSE(a.isEmpty());
        if (a != b) {
            const QList<QByteArray> za = a.split('\n'), zb = b.split('\n');
            // Reports each differing line, counted from 0, up to the end of the shorter file; a
            // mere difference in length is left to the check below.
            for (qsizetype k = 0; k < std::min(za.size(), zb.size()); ++k)
                if (za[k] != zb[k])
                    ADD_FAILURE() << "line " << k << ": " << za[k].toStdString() << " | " << zb[k].toStdString();
        }
        // A plain truth check keeps a failure from printing both whole files.
        EXPECT_TRUE(a == b);
    }
}

// A commit on the page recalculates through the session: under its busy
// guard, told once, and the page shows the section again when it is told.
TEST(Haltungsseite_Rechnung, ACommitRecalculatesThroughTheSessionUnderItsBusyGuard)
{
    Sitzung s(true);
    {
        const Bearbeitung p(s.dokument);
        p->Current_Strang = 1;
        p->Strang(1).Current_Index = 1;
    }
    s.rechnung.Set_Values();
    QStringList folge;
    // Connected after the set-up, so the recalculation in the constructor leaves no entry in
    // folge.
    QObject::connect(&s.sitzung, &Projekt_Sitzung::Busy_Changed,
                     [&](bool an) { folge << (an ? QStringLiteral("an") : QStringLiteral("aus")); });
    QObject::connect(&s.dokument, &Projekt_Dokument::Recalculated, [&] {
        folge << (s.seite.Schlüssel.isEmpty() ? QStringLiteral("berechnet") : QStringLiteral("berechnet, gezeigt"));
    });
    s.steuerung.Fokus_Eintritt(F::Länge_Text);
    s.seite[F::Länge_Text].Text = QStringLiteral("17.25");
    s.steuerung.Fokus_Austritt(F::Länge_Text, QString());
    // The guard is released before Recalculated arrives, so whoever is told finds the session
    // idle. One commit gives one entry of each kind.
    EXPECT_EQ(folge, (QStringList{QStringLiteral("an"), QStringLiteral("aus"), QStringLiteral("berechnet, gezeigt")}));
    EXPECT_FLOAT_EQ(s.dokument.Daten().Haltung(1, 1).Länge, 17.25f);
    EXPECT_FALSE(s.sitzung.Beschäftigt());
}

}  // namespace speichern_test
