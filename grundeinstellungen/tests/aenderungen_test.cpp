// Page 1's typed edits (how each is told, a line that is not there) and the two texts of the file's view state the page hands on.
#include "grundeinstellungen/tests/seite1_fixture.h"

#include "grundeinstellungen/Grundeinstellungen_Aenderungen.h"

#include <gtest/gtest.h>

#include <functional>

namespace aenderungen_test {

// An edit is built by its case, run on the project through Dokument_Zugang::Ausführen and only
// then asked for its Meldung. Eight of the nine answer Still; only Frischer_Strang_Vorgabe answers
// Markiert.
TEST(Seite1_Änderungen, OnlyTheFreshLinesDefaultMarksItself)
{
    using M = Änderungs_Meldung;
    struct Fall {
        const char* name;
        // A function that makes the edit, not the edit itself: the vector copies its cases out of
        // the initializer list, and a unique_ptr member would forbid that.
        std::function<std::unique_ptr<Projekt_Änderung>()> machen;
        M meldung;
    };
    // The fixture's lines have one section each.
    const std::vector<Fall> fälle = {
        {"choice", [] { return std::make_unique<Strang_Listenwahl>(2); }, M::Still},
        {"tick", [] { return std::make_unique<Strang_Eintrag_Änderung>(2, false, std::nullopt); }, M::Still},
        {"name", [] { return std::make_unique<Strang_Eintrag_Änderung>(3, std::nullopt, QStringLiteral("Nord")); },
         M::Still},
        {"new", [] { return std::make_unique<Neuer_Strang>(); }, M::Still},
        {"remove", [] { return std::make_unique<Strang_Entfernen>(2); }, M::Still},
        {"move", [] { return std::make_unique<Strang_Verschieben>(2, 1); }, M::Still},
        {"parameter",
         [] {
             // The two member pointers lead to the value: the first picks the settings block in
             // the project, the second the field in that block.
             return std::make_unique<Einstellungs_Änderung<Parameter_Daten, int16_t>>(&Projekt::Parameter,
                                                                                      &Parameter_Daten::VOB, 0);
         },
         M::Still},
        {"soil disposal",
         [] {
             return std::make_unique<Einstellungs_Änderung<Deponie_Parameter, float>>(
                 &Projekt::Deponie, &Deponie_Parameter::GA_Prozent, 40.0f);
         },
         M::Still},
        {"fresh line", [] { return std::make_unique<Frischer_Strang_Vorgabe>(1, &Haltung_Daten::AD, nullptr, 0.5f); },
         M::Markiert},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // A new fixture for each case, since edits such as remove and move change the lines that
        // the next case would start from.
        Seite1 s;
        const std::unique_ptr<Projekt_Änderung> ä = f.machen();
        Dokument_Zugang::Ausführen(*ä, s.ziel.projekt);
        EXPECT_EQ(ä->Meldung(), f.meldung);
    }
}

TEST(Seite1_Änderungen, ALineThatIsNotThereChangesNothing)
{
    Seite1 s;
    s.ziel.projekt.Current_Strang = 2;
    Strang_Eintrag_Änderung tick(4, false, std::nullopt);
    Strang_Eintrag_Änderung name(0, std::nullopt, QStringLiteral("Nord"));
    Strang_Entfernen entfernen(4);
    // Here the source exists and only the target 4 is missing, so the target has to be checked as
    // well.
    Strang_Verschieben verschieben(3, 4);
    Frischer_Strang_Vorgabe vorgabe(4, &Haltung_Daten::AD, &Schacht_Daten::WD, 0.5f);
    // The list type is spelled out because the five addresses have different types, from which no
    // common one can be deduced. All five run on the same project, so the checks below cover them
    // together.
    for (Projekt_Änderung* ä :
         std::initializer_list<Projekt_Änderung*>{&tick, &name, &entfernen, &verschieben, &vorgabe})
        Dokument_Zugang::Ausführen(*ä, s.ziel.projekt);
    EXPECT_EQ(s.Namen(),
              (QStringList{QStringLiteral("Strang_1"), QStringLiteral("Strang_2"), QStringLiteral("Strang_3")}));
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(s.ziel.projekt.Strang(i).aktiv, 1);
    EXPECT_EQ(s.ziel.projekt.Current_Strang, 2);
}

TEST(Seite1_Ansicht, TheFolderAndReferenceTextsAreHandedOnEachTimeTheyChange)
{
    Seite1 s;
    ASSERT_TRUE(s.ziel.ingrada_texte.isEmpty());
    ASSERT_TRUE(s.ziel.d83_texte.isEmpty());
    s.ziel.projekt.Parameter.INGRADA_Dir = QStringLiteral("/daten/ingrada");
    s.ziel.projekt.Parameter.D83_Datei = QStringLiteral("/lv/ref.D83");
    s->Set_Parameter();
    s->Set_Parameter();  // the same texts again: nothing to hand on
    // One entry after two calls: a text is handed on only when it differs from the last one.
    EXPECT_EQ(s.ziel.ingrada_texte, QStringList{QStringLiteral("/daten/ingrada")});
    EXPECT_EQ(s.ziel.d83_texte, QStringList{QStringLiteral("/lv/ref.D83")});
    // The folder shown relative to the project's, as the page sets it.
    s->Set_INGRADA_Dir_Text(QStringLiteral(".\\ingrada"));
    EXPECT_EQ(s.ziel.ingrada_texte.last(), QStringLiteral(".\\ingrada"));
    // Whatever the field shows when the focus enters it is the text.
    s->Fokus_Eintritt(GF::D83_Datei, QStringLiteral("/lv/anders.D83"));
    EXPECT_EQ(s.ziel.d83_texte.last(), QStringLiteral("/lv/anders.D83"));
    s->Fokus_Eintritt(GF::D83_Datei, QStringLiteral("/lv/anders.D83"));
    // Two texts from three occasions: ref.D83 from Set_Parameter, anders.D83 from the first focus
    // entry, nothing from the second.
    EXPECT_EQ(s.ziel.d83_texte.size(), 2);
    EXPECT_EQ(s.ziel.ingrada_texte.size(), 2);
    // The view state marks nothing modified.
    EXPECT_TRUE(s.ziel.calls.empty());
}

}  // namespace aenderungen_test
