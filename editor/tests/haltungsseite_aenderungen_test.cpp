// The section page's own edits through the document: what each reaches, and
// that none of them tells anything itself (the page's handler marks the
// project modified and recalculates, or only shows the page again).
#include "editor/Abmessungen.h"
#include "editor/Haltungsseite_Aenderungen.h"
#include "project/Projektdatei.h"
#include "seite_fixture.h"

#include <memory>
#include <vector>

namespace haltungsseite_aenderungen_test {

namespace {

struct Gezählt {
    int markiert = 0;
};

}  // namespace

class Haltungsseite_Aenderungen_Test : public Seite_Fixture {
protected:
    void SetUp() override
    {
        Seite_Fixture::SetUp();
        QObject::connect(&dokument, &Projekt_Dokument::Modified_Changed, [this] { ++zähler.markiert; });
        modell.Laden(M(2));
    }
    Gezählt zähler;
    Abmessungen_Modell modell;
};

TEST_F(Haltungsseite_Aenderungen_Test, EachWritesWhatItSaysAndTellsNothing)
{
    using Vorgabe = Schacht_Vorgabe_Art;
    struct Fall {
        const char* name;
        std::shared_ptr<Projekt_Änderung> änderung;
    };
    const std::vector<Fall> fälle = {
        {"line", std::make_shared<Strangwahl>(2)},
        {"description", std::make_shared<Haltungsbeschreibung>(Haltung_Ort{1, 2}, QStringLiteral(" x "))},
        {"depth", std::make_shared<Schacht_Eingabe>(Schacht_Platz{1, 1}, Schacht_Seite::Ab,
                                                    Schacht_Eingabe_Art::Schachttiefe, 2.0f)},
        {"invert", std::make_shared<Schacht_Eingabe>(Schacht_Platz{1, 4}, Schacht_Seite::An,
                                                     Schacht_Eingabe_Art::Sohlhöhe, 95.0f)},
        {"switch", std::make_shared<Schacht_Schalter>(Schacht_Platz{1, 2}, Schacht_Schalter_Art::V_Check, 0)},
        {"dimension defaults", std::make_shared<Schacht_Vorgabe>(Schacht_Platz{1, 3}, Vorgabe::Abmessungen)},
        {"shoring default", std::make_shared<Schacht_Vorgabe>(Schacht_Platz{2, 1}, Vorgabe::Verbaudicke)},
        {"round length", std::make_shared<Schacht_Vorgabe>(Schacht_Platz{2, 2}, Vorgabe::Runde_Länge)},
        {"dimensions", std::make_shared<Abmessungen_Speichern>(Schacht_Platz{1, 2}, modell)},
        {"insert", std::make_shared<Schachtkette_Änderung>(1, 2, Einfügen_Art::E_neu_vor)},
        {"delete", std::make_shared<Schachtkette_Änderung>(1, 2, Lösch_Seite::Ende)},
        // A manhole beside the records.
        {"no such line", std::make_shared<Schacht_Vorgabe>(Schacht_Platz{3, 1}, Vorgabe::Verbaudicke)},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        dokument.Ändern(*f.änderung);
        EXPECT_EQ(f.änderung->Meldung(), Änderungs_Meldung::Still);
    }
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_EQ(zähler.markiert, 0);
    // They did write: the line, the description as typed, the insert and
    // the delete (3 + 1 - 1 sections).
    EXPECT_EQ(projekt.Current_Strang, 2);
    EXPECT_EQ(H(2).Beschreibung, QStringLiteral(" x "));
    EXPECT_EQ(L1().Anzahl_Haltung, 3);
}

TEST_F(Haltungsseite_Aenderungen_Test, PlacesOutsideTheRecordsChangeNothing)
{
    projekt.Massen_Datei = QStringLiteral("/tmp/Test.Massen");
    const QByteArray vorher = Projektdatei_Text(projekt, Projektdatei_Ansicht{}, QStringLiteral("2018.0"));
    Strangwahl strang_0(0), strang_3(3);
    Haltungsbeschreibung haltung_4({1, 4}, QStringLiteral("x")), haltung_0({1, 0}, QStringLiteral("x"));
    Schacht_Schalter schacht_5({1, 5}, Schacht_Schalter_Art::Abmessungen_Check, 1);
    Schacht_Eingabe schacht_0({1, 0}, Schacht_Seite::Ab, Schacht_Eingabe_Art::Schachttiefe, 2.0f);
    Abmessungen_Speichern strang_5({5, 1}, modell);
    Schachtkette_Änderung einfügung(1, 4, Einfügen_Art::A_neu_vor);
    Schachtkette_Änderung löschung(3, 1, Lösch_Seite::Anfang);
    for (Projekt_Änderung* ä : std::vector<Projekt_Änderung*>{&strang_0, &strang_3, &haltung_4, &haltung_0, &schacht_5,
                                                              &schacht_0, &strang_5, &einfügung, &löschung})
        dokument.Ändern(*ä);
    EXPECT_EQ(Projektdatei_Text(projekt, Projektdatei_Ansicht{}, QStringLiteral("2018.0")), vorher);
    EXPECT_EQ(projekt.Current_Strang, 1);
    EXPECT_EQ(einfügung.Ergebnis(), Ketten_Ergebnis::Ungültig);
    EXPECT_EQ(löschung.Ergebnis(), Ketten_Ergebnis::Ungültig);
}

}  // namespace haltungsseite_aenderungen_test
