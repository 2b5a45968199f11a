// The commit protocol against the calls it makes, in their order.
#include "editor/Feld_Protokoll.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace feld_protokoll_test {

namespace {

// Records what the protocol asks of its target, with the flags spelled out. Each object keeps its
// own list, so a test with two targets can tell which one was called.
class Aufzeichnung : public Feld_Protokoll_Ziel {
public:
    void set_Save(bool g) override { calls.push_back(g ? "set_Save(True)" : "set_Save(False)"); }
    void Neu_Berechnen(bool s, bool g) override
    {
        calls.push_back(std::string("Neu_Berechnen(") + (s ? "True" : "False") + ", " + (g ? "True" : "False") + ")");
    }
    void Felder_Übernehmen() override { calls.push_back("Felder_Übernehmen"); }
    std::vector<std::string> calls;
};

// One visit to a field: alt is the text kept on entering, neu the text on leaving, and commit
// tells whether that has to count as a change.
struct Fall {
    bool is_text;
    bool must_calc;
    const char* alt;
    const char* neu;
    bool commit;
};

}  // namespace

TEST(Feld_Protokoll, CommitsOnlyARealChangeInTheRightOrder)
{
    // Numbers are compared by what they read as: an empty text equals 0, leading blanks do not
    // count, and "2abc" reads as 2. Texts differ by case and by a trailing blank as well.
    const std::vector<Fall> fälle = {
        // numeric: compared by value
        {false, true, "12.5", "12.500", false},
        {false, true, "", "0", false},
        {false, true, "0", "", false},
        {false, true, "1.5", "1.5", false},
        {false, true, "1.5", "1.6", true},
        {false, true, " 2", "2.000", false},
        {false, true, "2abc", "2", false},
        {false, false, "3", "4", true},
        // text: compared as it stands
        {true, false, "Wiesenstraße", "Wiesenstraße", false},
        {true, false, "Wiesenstraße", "wiesenstraße", true},
        {true, false, "Wiesenstraße", "Wiesenstraße ", true},
        {true, false, "", " ", true},
        {true, true, "40A", "40B", true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.alt) + " -> " + f.neu + (f.is_text ? " text" : " number") +
                     (f.must_calc ? " calc" : " transfer"));
        // A new target and protocol for each case, so no kept text or call carries over.
        Aufzeichnung ziel;
        Feld_Protokoll p(ziel);
        p.Text_Init(QStringLiteral("Feld"), QString::fromUtf8(f.alt));
        const bool r = p.Text_Change(QStringLiteral("Feld"), QString::fromUtf8(f.neu), f.is_text, f.must_calc);
        EXPECT_EQ(r, f.commit);
        std::vector<std::string> erwartet;
        if (f.commit) {
            // The project is marked first. Then comes either a recalculation that also takes the
            // fields, or the plain transfer when the field does not affect the calculation.
            erwartet.push_back("set_Save(True)");
            erwartet.push_back(f.must_calc ? "Neu_Berechnen(True, True)" : "Felder_Übernehmen");
        }
        EXPECT_EQ(ziel.calls, erwartet);
    }
}

TEST(Feld_Protokoll, KeptTextStaysAfterACommitSoASecondLeaveCommitsAgain)
{
    Aufzeichnung ziel;
    Feld_Protokoll p(ziel);
    p.Text_Init(QStringLiteral("A_AR_Text"), QStringLiteral("0.500"));
    EXPECT_TRUE(p.Text_Change(QStringLiteral("A_AR_Text"), QStringLiteral("0.6"), false, true));
    // A commit leaves the kept text alone; Text_Init renews it.
    EXPECT_EQ(p.Tag(QStringLiteral("A_AR_Text")), QStringLiteral("0.500"));
    // 0.600 equals the value just committed but is compared with the kept 0.500, so it commits
    // again. Two calls for each commit make four.
    EXPECT_TRUE(p.Text_Change(QStringLiteral("A_AR_Text"), QStringLiteral("0.600"), false, true));
    EXPECT_EQ(ziel.calls.size(), 4u);
    // Now the kept text is 0.600, so leaving the field unchanged adds no call.
    p.Text_Init(QStringLiteral("A_AR_Text"), QStringLiteral("0.600"));
    EXPECT_FALSE(p.Text_Change(QStringLiteral("A_AR_Text"), QStringLiteral("0.600"), false, true));
    EXPECT_EQ(ziel.calls.size(), 4u);
}

TEST(Feld_Protokoll, TheFieldThatLostTheFocusIsComparedWithItsOwnKeptText)
{
    // A entered, then B entered (the focus went to another window and back
    // does not renew anything): leaving A compares A, whatever came later.
    Aufzeichnung ziel;
    Feld_Protokoll p(ziel);
    p.Text_Init(QStringLiteral("A"), QStringLiteral("1"));
    p.Text_Init(QStringLiteral("B"), QStringLiteral("2"));
    // The name follows the last field entered, yet the texts of both fields are kept side by side.
    EXPECT_EQ(p.Edit_Control_Name(), QStringLiteral("B"));
    EXPECT_TRUE(p.Text_Change(QStringLiteral("A"), QStringLiteral("5"), false, true));
    // B is compared with its own 2, and 2.0 is the same number.
    EXPECT_FALSE(p.Text_Change(QStringLiteral("B"), QStringLiteral("2.0"), false, true));
}

TEST(Feld_Protokoll, AFieldNeverEnteredCommitsNothing)
{
    Aufzeichnung ziel;
    Feld_Protokoll p(ziel);
    // Without a kept text there is nothing to compare with, so even a new value is no change, and
    // the attempt does not create a kept text either.
    EXPECT_FALSE(p.Text_Change(QStringLiteral("X"), QStringLiteral("5"), false, true));
    EXPECT_TRUE(ziel.calls.empty());
    EXPECT_FALSE(p.Has_Tag(QStringLiteral("X")));
    EXPECT_TRUE(p.Tag(QStringLiteral("X")).isEmpty());
}

TEST(Feld_Protokoll, FocusMovesWhileTheWindowIsFilledCommitNothing)
{
    Aufzeichnung ziel;
    Feld_Protokoll p(ziel);
    p.Text_Init(QStringLiteral("A"), QStringLiteral("1"));
    {
        // Filling can be nested. The end of the inner guard must not end the outer one, so the
        // window still counts as being filled after the inner block.
        Feld_Protokoll::Füllen f(p);
        EXPECT_TRUE(p.Form_Filling());
        {
            Feld_Protokoll::Füllen g(p);
        }
        EXPECT_TRUE(p.Form_Filling());
        EXPECT_FALSE(p.Text_Change(QStringLiteral("A"), QStringLiteral("7"), false, true));
    }
    EXPECT_FALSE(p.Form_Filling());
    EXPECT_TRUE(ziel.calls.empty());
    // The kept 1 has outlasted the filling, so the same change that was ignored before commits
    // now.
    EXPECT_TRUE(p.Text_Change(QStringLiteral("A"), QStringLiteral("7"), false, true));
}

// One protocol serves the whole window: a page's fields named with its own
// target commit there, every other field into the window's.
TEST(Feld_Protokoll, AFieldNamedWithItsPagesTargetCommitsThere)
{
    // Two separate lists show where each commit went. Länge_Text is given its own target;
    // Vorgabe_SA_Text is not, and falls back to the target passed to the constructor.
    Aufzeichnung fenster, seite;
    Feld_Protokoll p(fenster);
    p.Ziel_Setzen(QStringLiteral("Länge_Text"), seite);
    p.Text_Init(QStringLiteral("Länge_Text"), QStringLiteral("40"));
    EXPECT_TRUE(p.Text_Change(QStringLiteral("Länge_Text"), QStringLiteral("41"), false, true));
    p.Text_Init(QStringLiteral("Vorgabe_SA_Text"), QStringLiteral("1"));
    // With must_calc false the window is asked for the transfer, while the page above was asked to
    // recalculate.
    EXPECT_TRUE(p.Text_Change(QStringLiteral("Vorgabe_SA_Text"), QStringLiteral("2"), false, false));
    EXPECT_EQ(seite.calls, (std::vector<std::string>{"set_Save(True)", "Neu_Berechnen(True, True)"}));
    EXPECT_EQ(fenster.calls, (std::vector<std::string>{"set_Save(True)", "Felder_Übernehmen"}));
}

// A change the user made, as one call: the edit, the mark and the
// recalculation in the order the handler's steps name.
TEST(Feld_Protokoll, AChangeIsEditedMarkedAndRecalculatedInTheHandlersOrder)
{
    // An edit that writes into the same list as the target, so its place among the mark and the
    // recalculation becomes visible. It holds that list by reference, which therefore has to
    // outlive it.
    class Eintrag final : public Projekt_Änderung {
    public:
        explicit Eintrag(std::vector<std::string>& calls) : calls_(calls) {}
        Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
        void Ausführen(Projekt& p, Dokument_Schlüssel) override
        {
            // A value to recognise the edit by in the document afterwards.
            p.Current_Strang = 7;
            calls_.push_back("Ändern");
        }

    private:
        std::vector<std::string>& calls_;
    };
    struct Fall {
        Markieren wann;
        bool mit_änderung;
        std::vector<std::string> calls;
    };
    // Both positions of the mark, each with and without an edit. The edit comes before the
    // recalculation in both orders, so the calculation works on the changed records; without one,
    // the other two calls keep their order.
    const std::vector<Fall> fälle = {
        {Markieren::Zuerst, true, {"set_Save(True)", "Ändern", "Neu_Berechnen(False, True)"}},
        {Markieren::Zuletzt, true, {"Ändern", "Neu_Berechnen(False, True)", "set_Save(True)"}},
        {Markieren::Zuerst, false, {"set_Save(True)", "Neu_Berechnen(False, True)"}},
        {Markieren::Zuletzt, false, {"Neu_Berechnen(False, True)", "set_Save(True)"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.wann == Markieren::Zuerst ? "zuerst" : "zuletzt") +
                     (f.mit_änderung ? " mit Änderung" : " ohne"));
        Aufzeichnung ziel;
        Projekt_Dokument dokument(QStringLiteral("TEST"));
        // The overload without an edit takes no document.
        if (f.mit_änderung)
            Ändern_Und_Berechnen(ziel, dokument, std::make_unique<Eintrag>(ziel.calls), f.wann, false, true);
        else
            Ändern_Und_Berechnen(ziel, f.wann, false, true);
        EXPECT_EQ(ziel.calls, f.calls);
        // The edit reached the records through the document.
        EXPECT_EQ(dokument.Daten().Current_Strang, f.mit_änderung ? 7 : Projekt{}.Current_Strang);
    }
}

}  // namespace feld_protokoll_test
