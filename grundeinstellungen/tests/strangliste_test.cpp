// The line list: filling, the commands new, delete, up and down, the cell
// edits, the keys and the context menu.
#include "grundeinstellungen/tests/seite1_fixture.h"

#include "project/Projektdatei.h"

#include <gtest/gtest.h>

namespace strangliste_test {

namespace {

// Reads the state the page holds for a button, which is what a window would show.
bool Frei(Seite1& s, GF f) { return (*s)[f].Enabled; }

}  // namespace

TEST(Strangliste, FillsOneRowPerLineKeyedByItsNumber)
{
    Seite1 s;
    // Written straight into the records, blanks included: the trimming checked below is done when
    // the list is filled, not when a name is stored.
    s.ziel.projekt.Strang(2).Bezeichnung = QStringLiteral("  Hauptstraße ");
    s.ziel.projekt.Strang(3).aktiv = 0;
    s.ziel.projekt.Current_Strang = 0;
    s->Strang_in_List();
    Grid_Model& g = s->Strang_List();
    ASSERT_EQ(g.Row_Count(), 3);
    // Rows and columns of the grid count from 1. The key is the line's number as text, column 1
    // the tick and column 2 the name.
    EXPECT_EQ(g.Row_Key(2), QStringLiteral("2"));
    EXPECT_EQ(g.Cell_Text(2, 2), QStringLiteral("Hauptstraße"));
    EXPECT_TRUE(g.Cell_Checked(1, 1));
    EXPECT_FALSE(g.Cell_Checked(3, 1));
    // Current line 0 is taken as 1, and the refill leaves it alone.
    EXPECT_EQ(s.ziel.projekt.Current_Strang, 1);
    EXPECT_EQ(g.Current_Row(), 1);
    EXPECT_EQ(g.Column(2).Caption, QStringLiteral(" Bezeichnung"));
    EXPECT_EQ(g.Column(1).Width, 600);
    EXPECT_EQ(g.Column(1).Type, Grid_Type::Checkbox);
}

TEST(Strangliste, LaidOutForTheScreenWithTheNameCaptionLeft)
{
    Seite1 s;
    const Grid_Model& g = s->Strang_List();
    // The widths below are worked out for this scale, so with another one the test stops here
    // instead of failing on number after number.
    ASSERT_EQ(g.Twips_Per_Pixel, 15);
    // At 96 dpi (15 twips per pixel, scale 1.25): "aktiv" 600 twips = 40
    // pixels; the name round(1.25 * 2200) = 2750 twips, about 183 pixels.
    EXPECT_EQ(g.Column(1).Width, 600);
    EXPECT_EQ(g.Column(2).Width, 2750);
    // The tick's caption (none) centred, " Bezeichnung" left like its cells.
    EXPECT_EQ(g.Column(1).Header_Alignment, 2);
    EXPECT_EQ(g.Column(2).Alignment, 0);
    EXPECT_EQ(g.Column(2).Header_Alignment, 0);
    // Rows and captions round(1.25 * 23) = round(28.75) = 29 pixels high.
    EXPECT_EQ(g.Look().Row_Height, 29);
    EXPECT_EQ(g.Look().Header_Height, 29);
}

TEST(Strangliste, DeleteAsksAndMovesTheFollowingLinesUp)
{
    struct Fall {
        int zeile;
        const char* antwort;
        QStringList namen;
        int aktuell;
    };
    const std::vector<Fall> fälle = {
        {2, "Ja", {QStringLiteral("Strang_1"), QStringLiteral("Strang_3")}, 2},
        {3, "Ja", {QStringLiteral("Strang_1"), QStringLiteral("Strang_2")}, 2},
        {2, "Nein", {QStringLiteral("Strang_1"), QStringLiteral("Strang_2"), QStringLiteral("Strang_3")}, 2},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zeile);
        Seite1 s;
        // The arguments used here are the mouse button (1 left, 2 right) first and the row and
        // column last. The click makes the row current, and the deletion works on the current
        // line.
        s->Mouse_Down(1, 0, f.zeile, 2);
        // Queued before the click, because the question is asked and answered within it.
        s.messages.Queue_Answer(QString::fromUtf8(f.antwort));
        s->Strang_löschen_Click();
        ASSERT_EQ(s.messages.Log().size(), 1u);
        EXPECT_EQ(s.messages.Log()[0].prompt, QStringLiteral("Möchten Sie wirklich den Strang 'Strang_") +
                                                  QString::number(f.zeile) + QStringLiteral("' löschen?"));
        EXPECT_EQ(s.messages.Log()[0].title, QStringLiteral("Löschen"));
        EXPECT_EQ(s.Namen(), f.namen);
        EXPECT_EQ(s.ziel.projekt.Current_Strang, f.aktuell);
        EXPECT_EQ(s->Strang_List().Row_Count(), f.namen.size());
        EXPECT_EQ(s.ziel.geändert, QString::fromUtf8(f.antwort) == QStringLiteral("Ja"));
        // Removing a line does not recalculate, though the project is marked modified.
        EXPECT_EQ(s.ziel.berechnungen, 0);
    }
}

TEST(Strangliste, OneLineCannotBeDeletedOrMoved)
{
    Seite1 s(1);
    EXPECT_FALSE(Frei(s, GF::Strang_löschen));
    EXPECT_FALSE(Frei(s, GF::Up_Button));
    EXPECT_FALSE(Frei(s, GF::Down_Button));
    // The key does not pass through the button, so it has to respect the single line by itself:
    // not even the question may appear.
    s->Key_Down(46);
    EXPECT_TRUE(s.messages.Log().empty());
    EXPECT_EQ(s.ziel.projekt.Strang_Anzahl(), 1);
}

TEST(Strangliste, NewLineAfterDeletingTheFirstTakesTheNameOfTheSecondAgain)
{
    Seite1 s(2);
    s->Mouse_Down(1, 0, 1, 2);
    s.messages.Queue_Answer(Antwort::Ja);
    s->Strang_löschen_Click();
    // The name comes from the line count: one line is left, so the new one is number 2 and called
    // "Strang_2", like the one still there. Names are therefore not unique; only the number
    // identifies a line.
    s->Strang_neu_Click();
    EXPECT_EQ(s.Namen(), (QStringList{QStringLiteral("Strang_2"), QStringLiteral("Strang_2")}));
}

TEST(Strangliste, NewLineIsAppendedActiveCurrentAndItsNameInEdit)
{
    Seite1 s;
    s->Strang_neu_Click();
    Projekt& p = s.ziel.projekt;
    ASSERT_EQ(p.Strang_Anzahl(), 4);
    EXPECT_EQ(p.Strang(4).aktiv, 1);
    EXPECT_EQ(p.Strang(4).Bezeichnung, QStringLiteral("Strang_4"));
    // A new line is not empty: it starts with one section and a named start manhole.
    EXPECT_EQ(p.Strang(4).Anzahl_Haltung, 1);
    EXPECT_EQ(p.Strang(4).Schächte(1).Schacht_Beschreibung, QStringLiteral("neuer Schacht"));
    EXPECT_EQ(p.Current_Strang, 4);
    EXPECT_EQ(s->Strang_List().Current_Row(), 4);
    ASSERT_EQ(s.fenster.edits.size(), 1u);
    // Row 4, column 2: the name cell opens for editing, so the proposed name can be typed over at
    // once.
    EXPECT_EQ(s.fenster.edits[0], std::make_pair(4, 2));
    EXPECT_TRUE(s.ziel.geändert);
    EXPECT_EQ(s.ziel.berechnungen, 0);
    // The new line is current and last, so it can only move up.
    EXPECT_FALSE(Frei(s, GF::Down_Button));
    EXPECT_TRUE(Frei(s, GF::Up_Button));
}

TEST(Strangliste, NewLineBeyondWhatAFileCanCountIsRefused)
{
    Seite1 s(1);
    // The array is brought to the limit directly, without a refill of the list; one more line
    // would exceed it.
    s.ziel.projekt.Strang_Array.resize(Projektdatei_Max_Anzahl);
    s->Strang_neu_Click();
    EXPECT_EQ(s.ziel.projekt.Strang_Anzahl(), Projektdatei_Max_Anzahl);
    // The refusal is told in one message, and the project is neither enlarged nor marked.
    ASSERT_EQ(s.messages.Log().size(), 1u);
    EXPECT_EQ(s.messages.Log()[0].title, QStringLiteral("Neuer Strang"));
    EXPECT_FALSE(s.ziel.geändert);
}

TEST(Strangliste, MovingUpAndDownSwapsTheLinesAndKeepsTheMovedOneCurrent)
{
    Seite1 s;
    s->Mouse_Down(1, 0, 2, 2);
    s->Up_Button_Click();
    EXPECT_EQ(s.Namen(),
              (QStringList{QStringLiteral("Strang_2"), QStringLiteral("Strang_1"), QStringLiteral("Strang_3")}));
    // The current number follows the moved line, here from 2 to 1, so pressing the button
    // repeatedly keeps moving the same line.
    EXPECT_EQ(s.ziel.projekt.Current_Strang, 1);
    EXPECT_EQ(s->Strang_List().Current_Row(), 1);
    EXPECT_FALSE(Frei(s, GF::Up_Button));
    EXPECT_TRUE(Frei(s, GF::Down_Button));
    EXPECT_TRUE(s.ziel.geändert);
    // Called directly although the button is disabled: the method has to check the edge itself.
    s->Up_Button_Click();  // first row: nothing
    EXPECT_EQ(s.Namen()[0], QStringLiteral("Strang_2"));
    s->Mouse_Down(1, 0, 3, 2);
    s->Down_Button_Click();  // last row: nothing
    EXPECT_EQ(s.Namen()[2], QStringLiteral("Strang_3"));
    // Row 2 now holds Strang_1, so moving it down gives 2, 3, 1 with the current line at 3.
    s->Mouse_Down(1, 0, 2, 2);
    s->Down_Button_Click();
    EXPECT_EQ(s.Namen(),
              (QStringList{QStringLiteral("Strang_2"), QStringLiteral("Strang_3"), QStringLiteral("Strang_1")}));
    EXPECT_EQ(s.ziel.projekt.Current_Strang, 3);
    EXPECT_EQ(s.ziel.berechnungen, 0);
}

TEST(Strangliste, TheSectionPageGivesItsFieldsBackBeforeLinesAreRenumbered)
{
    // The section page shows line 2; deleting line 2 and then renaming
    // line 1 must not write that page into the former line 3.
    Seite1 s;
    s->Mouse_Down(1, 0, 2, 2);
    s.messages.Queue_Answer(Antwort::Ja);
    s->Strang_löschen_Click();
    ASSERT_EQ(s.ziel.übernommen_bei, std::vector<int>{3});
    const auto& c = s.ziel.calls;
    const auto übernehmen = std::find(c.begin(), c.end(), "Felder_Übernehmen_Und_Vergessen");
    const auto zeigen = std::find(c.begin(), c.end(), "Haltung_Melden");
    ASSERT_NE(übernehmen, c.end());
    ASSERT_NE(zeigen, c.end());
    // The log keeps the order of calls: the section page is told to show a section only after its
    // old fields were taken and forgotten.
    EXPECT_LT(übernehmen, zeigen);
    s.ziel.calls.clear();
    s->Mouse_Down(1, 0, 1, 2);
    s->Up_Button_Click();  // first row: nothing moves, nothing taken
    // übernommen_bei was not cleared, so the 1 is still the deletion's entry; the Up click on the
    // first row added none.
    EXPECT_EQ(s.ziel.übernommen_bei.size(), 1u);
    s->Down_Button_Click();
    EXPECT_EQ(s.ziel.übernommen_bei.size(), 2u);
}

TEST(Strangliste, CellEditsTakeTheTickAndTheTrimmedName)
{
    Seite1 s;
    Grid_Model& g = s->Strang_List();
    // The user clears the tick of line 2.
    g.setData(g.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(s.ziel.projekt.Strang(2).aktiv, 0);
    // The tick marks the project modified but starts no recalculation, unlike the renaming below.
    EXPECT_EQ(s.ziel.berechnungen, 0);
    EXPECT_TRUE(s.ziel.geändert);
    g.setData(g.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // Ticking stores -1, while new lines are created with 1, and both count as active. Code
    // reading aktiv should therefore test for not 0, never for 1.
    EXPECT_EQ(s.ziel.projekt.Strang(2).aktiv, -1);
    s.ziel.calls.clear();
    // Renaming with blanks: trimmed, the chooser of page 2 follows, recalculated.
    g.setData(g.index(2, 1), QStringLiteral("  Nebenstraße  "), Qt::EditRole);
    EXPECT_EQ(s.ziel.projekt.Strang(3).Bezeichnung, QStringLiteral("Nebenstraße"));
    // The list shows the name as stored at once, not as typed.
    EXPECT_EQ(g.Cell_Text(3, 2), QStringLiteral("Nebenstraße"));
    // The order is part of the check: lines reported, project recalculated, and the modified mark
    // last.
    EXPECT_EQ(s.ziel.calls,
              (std::vector<std::string>{"Stränge_Melden", "Neu_Berechnen(True, True)", "set_Save(True)"}));
}

TEST(Strangliste, InsertKeyStartsTheImportAndRightClickOffersEditOnTheNameOnly)
{
    Seite1 s;
    s->Key_Down(45);
    // The whole log is compared: Insert asks for the import and does nothing else, so the line
    // count stays at 3.
    EXPECT_EQ(s.ziel.calls, std::vector<std::string>{"Strang_Import"});
    EXPECT_EQ(s.ziel.projekt.Strang_Anzahl(), 3);
    s.fenster.menü_antwort = QStringLiteral("bearbeiten");
    // Column 1 holds the tick: the menu is still called, but without the edit entry, so the
    // prepared answer has no effect.
    s->Mouse_Down(2, 0, 2, 1);
    EXPECT_TRUE(s.fenster.edits.empty());
    s->Mouse_Down(2, 0, 3, 2);
    EXPECT_EQ(s.fenster.menü_bearbeiten, (std::vector<bool>{false, true}));
    ASSERT_EQ(s.fenster.edits.size(), 1u);
    EXPECT_EQ(s.fenster.edits[0], std::make_pair(3, 2));
    // The right click makes its row current too, just as the left one does.
    EXPECT_EQ(s.ziel.projekt.Current_Strang, 3);
    // A click beside the rows keeps the current line.
    s->Mouse_Down(1, 0, 0, 0);
    EXPECT_EQ(s.ziel.projekt.Current_Strang, 3);
}

}  // namespace strangliste_test
