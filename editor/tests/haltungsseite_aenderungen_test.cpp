// The section page's own edits through the document: what each reaches, and
// that none of them tells anything itself (the page's handler marks the
// project modified and recalculates, or only shows the page again).
#include "editor/Abmessungen.h"
#include "editor/Haltungsseite_Aenderungen.h"
#include "project/Projektdatei.h"
#include "editor/tests/seite_fixture.h"

#include <memory>
#include <vector>

namespace haltungsseite_aenderungen_test {

namespace {

// Counts the document's Modified_Changed signals; a silent edit leaves it at 0.
struct Gezählt {
    int markiert = 0;
};

}  // namespace

class Haltungsseite_Änderungen_Test : public Seite_Fixture {
protected:
    // The base set-up has to run first: it fills the records that modell loads from manhole 2, and
    // connecting after it keeps its own writes out of the count.
    void SetUp() override
    {
        Seite_Fixture::SetUp();
        QObject::connect(&dokument, &Projekt_Dokument::Modified_Changed, [this] { ++zähler.markiert; });
        modell.Laden(M(2));
    }
    Gezählt zähler;
    Abmessungen_Modell modell;
};

TEST_F(Haltungsseite_Änderungen_Test, EachWritesWhatItSaysAndTellsNothing)
{
    using Vorgabe = Schacht_Vorgabe_Art;
    struct Fall {
        const char* name;
        // A factory instead of a finished edit, because the document takes ownership of what it is
        // given. Each edit is thus built only when its turn comes, on the records the cases before
        // it have left.
        std::function<std::unique_ptr<Projekt_Änderung>()> änderung;
    };
    const std::vector<Fall> fälle = {
        {"line", [&] { return std::make_unique<Strangwahl>(2); }},
        {"description",
         [&] {
             return std::make_unique<Haltungsbeschreibung>(Haltung_Ort{1, 2}, QStringLiteral(" x "));
         }},
        {"depth",
         [&] {
             return std::make_unique<Schacht_Eingabe>(Schacht_Platz{1, 1}, Schacht_Seite::Ab,
                                                      Schacht_Eingabe_Art::Schachttiefe, 2.0f);
         }},
        {"invert",
         [&] {
             return std::make_unique<Schacht_Eingabe>(Schacht_Platz{1, 4}, Schacht_Seite::An,
                                                      Schacht_Eingabe_Art::Sohlhöhe, 95.0f);
         }},
        {"switch",
         [&] {
             return std::make_unique<Schacht_Schalter>(Schacht_Platz{1, 2}, Schacht_Schalter_Art::V_Check, 0);
         }},
        {"dimension defaults",
         [&] {
             return std::make_unique<Schacht_Vorgabe>(Schacht_Platz{1, 3}, Vorgabe::Abmessungen);
         }},
        {"shoring default",
         [&] {
             return std::make_unique<Schacht_Vorgabe>(Schacht_Platz{2, 1}, Vorgabe::Verbaudicke);
         }},
        {"round length",
         [&] {
             return std::make_unique<Schacht_Vorgabe>(Schacht_Platz{2, 2}, Vorgabe::Runde_Länge);
         }},
        {"dimensions",
         [&] {
             return std::make_unique<Abmessungen_Speichern>(Schacht_Platz{1, 2}, modell);
         }},
        {"insert", [&] { return std::make_unique<Schachtkette_Änderung>(1, 2, Einfügen_Art::E_neu_vor); }},
        {"delete", [&] { return std::make_unique<Schachtkette_Änderung>(1, 2, Lösch_Seite::Ende); }},
        // A manhole beside the records.
        {"no such line",
         [&] {
             return std::make_unique<Schacht_Vorgabe>(Schacht_Platz{3, 1}, Vorgabe::Verbaudicke);
         }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Projekt_Änderung> änderung = f.änderung();
        // Has to be asked before the move below, which leaves the pointer empty.
        EXPECT_EQ(änderung->Meldung(), Änderungs_Meldung::Still);
        dokument.Ändern(std::move(änderung));
        EXPECT_FALSE(dokument.Save_Enabled());
    }
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_EQ(zähler.markiert, 0);
    // They did write: the line, the description as typed, the insert and
    // the delete (3 + 1 - 1 sections).
    EXPECT_EQ(projekt.Current_Strang, 2);
    // This is no longer the record the description was typed into. The insert at section 2 puts a
    // copy behind it, which keeps the description, and the delete then removes section 2 itself,
    // so the copy moves up into its place. The blanks are still there because this edit does not
    // trim, unlike the page transfer.
    EXPECT_EQ(H(2).Beschreibung, QStringLiteral(" x "));
    EXPECT_EQ(L1().Anzahl_Haltung, 3);
}

TEST_F(Haltungsseite_Änderungen_Test, PlacesOutsideTheRecordsChangeNothing)
{
    projekt.Massen_Datei = QStringLiteral("/tmp/Test.Massen");
    // Comparing the whole project as file text notices a stray write to any value the file
    // carries, without listing fields. Both texts need the same view and version arguments, or
    // they would differ by themselves.
    const QByteArray vorher = Projektdatei_Text(projekt, Projektdatei_Ansicht{}, QStringLiteral("2018.0"));
    dokument.Ändern(Strangwahl(0));
    dokument.Ändern(Strangwahl(3));
    dokument.Ändern(Haltungsbeschreibung({1, 4}, QStringLiteral("x")));
    dokument.Ändern(Haltungsbeschreibung({1, 0}, QStringLiteral("x")));
    dokument.Ändern(Schacht_Schalter({1, 5}, Schacht_Schalter_Art::Abmessungen_Check, 1));
    dokument.Ändern(Schacht_Eingabe({1, 0}, Schacht_Seite::Ab, Schacht_Eingabe_Art::Schachttiefe, 2.0f));
    dokument.Ändern(Abmessungen_Speichern({5, 1}, modell));
    EXPECT_EQ(dokument.Ändern(Schachtkette_Änderung(1, 4, Einfügen_Art::A_neu_vor)), Ketten_Ergebnis::Ungültig);
    EXPECT_EQ(dokument.Ändern(Schachtkette_Änderung(3, 1, Lösch_Seite::Anfang)), Ketten_Ergebnis::Ungültig);
    EXPECT_EQ(Projektdatei_Text(projekt, Projektdatei_Ansicht{}, QStringLiteral("2018.0")), vorher);
    // Checked separately, so the test does not rely on the file text carrying the current line.
    EXPECT_EQ(projekt.Current_Strang, 1);
}

}  // namespace haltungsseite_aenderungen_test
