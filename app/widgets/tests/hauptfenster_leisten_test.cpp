// The main window's toolbars by the keyboard: where they stand in the tab
// order of each page, and page 3's list toolbar and grouping list used by
// the keys alone.
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/widgets/Fokus.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/widgets/List_Popup.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "mengenseite/Mengen_Seite_Modell.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "project/Projekt_Dokument.h"
#include "testing/Fenster_Zeigen.h"

#include <QApplication>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace hauptfenster_leisten_test {

namespace {

class Leisten_Tasten : public Hauptfenster_Fixture {
protected:
    void SetUp() override { Beispiel_Anlegen(); }

    DIN_EN_1610& Aktiv()
    {
        Fenster_Öffnen(projekt);
        EXPECT_TRUE(Aktiv_Gezeigt(*fenster));
        return *fenster;
    }
    void Seite_Zeigen(int32_t n)
    {
        fenster->set_Tab_Index(n);
        timers->Advance(250);
        QApplication::processEvents();
    }
    // The control the keys go to: a toolbar, a grid, the strip or a
    // control of the suite (by the name its site gives it).
    QWidget* Station() const
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (qobject_cast<QToolBar*>(w) || qobject_cast<Grid_Control*>(w) || qobject_cast<Ole_Control*>(w)) return w;
        return nullptr;
    }
    static QString Name(QWidget* w)
    {
        auto* c = qobject_cast<Ole_Control*>(w);
        if (c && c->Extender() && !c->Extender()->Name().isEmpty()) return c->Extender()->Name();
        return w ? w->objectName() : QString();
    }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = {})
    {
        QTest::keyClick(QApplication::focusWidget(), taste, mit);
        timers->Advance(250);
        QApplication::processEvents();
    }
    // Tab from the page tabs round to them again: the controls passed.
    QStringList Runde(Qt::Key taste, Qt::KeyboardModifiers mit = {})
    {
        fenster->xp_TabStrip()->setFocus(Qt::TabFocusReason);
        QStringList weg;
        stationen.clear();
        for (int i = 0; i < 200; ++i) {
            Taste(taste, mit);
            stationen.push_back(Station());
            weg << Name(stationen.back());
            if (weg.back() == QStringLiteral("xp_TabStrip")) break;
        }
        return weg;
    }
    std::vector<QWidget*> stationen;
};

}  // namespace

// On every page Tab goes from the page tabs through the page to the print
// toolbar on the right and on to the toolbar at the top, each one stop, and
// Shift+Tab back the same way.
TEST_F(Leisten_Tasten, TheToolbarsStandAroundThePageInTheTabOrder)
{
    DIN_EN_1610& f = Aktiv();
    for (int32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Seite_Zeigen(n);
        QStringList weg = Runde(Qt::Key_Tab);
        ASSERT_GE(weg.size(), 4);
        EXPECT_EQ(weg.mid(weg.size() - 3), (QStringList{"Print_Leiste", "Leiste", "xp_TabStrip"}));
        // Before them only controls of the page shown.
        for (std::size_t i = 0; i + 3 < stationen.size(); ++i)
            EXPECT_TRUE(Hauptfenster_Zugang::Tab_Pic(f, n)->isAncestorOf(stationen[i])) << qPrintable(weg[int(i)]);
        weg.removeLast();
        QStringList zurück = Runde(Qt::Key_Backtab, Qt::ShiftModifier);
        zurück.removeLast();
        std::reverse(zurück.begin(), zurück.end());
        EXPECT_EQ(zurück, weg);
    }
    // Page 3 as the eye reads it, its toolbar one stop also where it stands on two rows.
    const QStringList seite3 = {"DN_Sel_All",   "DN_Liste_Leiste", "Gruppierung", "DN",
                                "Print_Leiste", "Leiste",          "xp_TabStrip"};
    EXPECT_EQ(Runde(Qt::Key_Tab), seite3);
    f.setFixedSize(900, 640);
    Seite_Zeigen(1);
    Seite_Zeigen(3);
    ASSERT_GE(f.Mengenseite().Seite_Widget()->Leisten_Zeilen(), 2);
    EXPECT_EQ(Runde(Qt::Key_Tab), seite3);
}

// Page 3 by the keys alone: the list toolbar's DA11 edit mode on and off,
// then a grouping picked in the grouping list.
TEST_F(Leisten_Tasten, Page3sToolsAndGroupingByTheKeys)
{
    DIN_EN_1610& f = Aktiv();
    Seite_Zeigen(3);
    Mengen_Seite_Modell& modell = f.Mengenseite().Modell();
    auto* leiste = f.findChild<Coolbar_Widget*>(QStringLiteral("DN_Liste_Leiste"));
    ASSERT_NE(leiste, nullptr);
    // From the page tabs past the switch button to the toolbar.
    const auto zur_leiste = [&] {
        f.xp_TabStrip()->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        return QApplication::focusWidget() == leiste;
    };
    ASSERT_TRUE(zur_leiste());
    EXPECT_EQ(leiste->Fokus_Werkzeug(), QStringLiteral("DN_Spalten"));
    Taste(Qt::Key_End);
    EXPECT_EQ(leiste->Fokus_Werkzeug(), QStringLiteral("DA11-Bearbeitung"));
    Taste(Qt::Key_Space);
    EXPECT_TRUE(modell.DA11_Bearbeitung());
    QToolButton* knopf = leiste->findChild<QToolButton*>(QStringLiteral("DA11-Bearbeitung"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isChecked());
    // Entered again, the keys stand on the tool last used.
    ASSERT_TRUE(zur_leiste());
    EXPECT_EQ(leiste->Fokus_Werkzeug(), QStringLiteral("DA11-Bearbeitung"));
    Taste(Qt::Key_Return);
    EXPECT_FALSE(modell.DA11_Bearbeitung());
    EXPECT_FALSE(knopf->isChecked());

    // The grouping list: Down opens it, Down five times to "DN+RM", Return.
    leiste->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Tab);
    UVO_2013_List_* gruppierung = f.Mengenseite().Seite_Widget()->Gruppierung();
    ASSERT_TRUE(gruppierung->isAncestorOf(QApplication::focusWidget()));
    Taste(Qt::Key_Down);
    ASSERT_TRUE(gruppierung->IsDropped());
    for (int i = 0; i < 5; ++i) QTest::keyClick(gruppierung->Popup()->View(), Qt::Key_Down);
    QTest::keyClick(gruppierung->Popup()->View(), Qt::Key_Return);
    timers->Advance(250);
    QApplication::processEvents();
    EXPECT_FALSE(gruppierung->IsDropped());
    EXPECT_EQ(gruppierung->Text(), QStringLiteral("DN+RM"));
    EXPECT_EQ(modell.Gruppierung(), 5);
    EXPECT_EQ(f.Dokument().Ansicht().Current_Gruppierung, 5);
}

// The grouping list only chooses, as the program's other lists do: what
// is typed into it changes neither what it shows nor the grouping, Return
// goes on to the list as Tab does, and Alt+Down or Down with the arrows
// choose; it shows the grouping in effect throughout.
TEST_F(Leisten_Tasten, TheGroupingListOnlyChoosesAndReturnGoesOnToTheList)
{
    DIN_EN_1610& f = Aktiv();
    Seite_Zeigen(3);
    Mengen_Seite_Modell& modell = f.Mengenseite().Modell();
    UVO_2013_List_* gruppierung = f.Mengenseite().Seite_Widget()->Gruppierung();
    auto* dn = f.Mengenseite().Seite_Widget()->findChild<Grid_Control*>(QStringLiteral("DN"));
    ASSERT_NE(dn, nullptr);
    ASSERT_EQ(modell.Gruppierung(), 0);
    const auto hinein = [&] {
        Set_Focus_Safe(gruppierung);
        QApplication::processEvents();
        return gruppierung->isAncestorOf(QApplication::focusWidget());
    };
    const auto tippen = [&](const QString& text) {
        for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        timers->Advance(250);
        QApplication::processEvents();
    };
    const struct {
        const char* was;
        std::function<void()> tasten;
        QString text;  // what the list shows after it, the grouping in effect
        int32_t index;
        bool in_der_liste;  // the keys went on to the list
    } fälle[] = {
        {"Space", [&] { Taste(Qt::Key_Space); }, QStringLiteral("Keine"), 0, false},
        {"Backspace", [&] { Taste(Qt::Key_Backspace); }, QStringLiteral("Keine"), 0, false},
        {"Strang getippt, Return",
         [&] {
             tippen(QStringLiteral("Strang"));
             Taste(Qt::Key_Return);
         },
         QStringLiteral("Keine"), 0, true},
        // Alt+Down opens it; Down goes to the entry after "Keine".
        {"Alt+Down, Down, Return",
         [&] {
             Taste(Qt::Key_Down, Qt::AltModifier);
             ASSERT_TRUE(gruppierung->IsDropped());
             QTest::keyClick(gruppierung->Popup()->View(), Qt::Key_Down);
             QTest::keyClick(gruppierung->Popup()->View(), Qt::Key_Return);
             timers->Advance(250);
             QApplication::processEvents();
         },
         QStringLiteral("Strang"), 1, false},
        {"DN getippt, Return, on a grouping",
         [&] {
             tippen(QStringLiteral("DN"));
             Taste(Qt::Key_Return);
         },
         QStringLiteral("Strang"), 1, true},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        ASSERT_TRUE(hinein());
        fall.tasten();
        EXPECT_FALSE(gruppierung->IsDropped());
        EXPECT_EQ(gruppierung->Text(), fall.text);
        EXPECT_EQ(gruppierung->Listindex(), fall.index);
        EXPECT_EQ(modell.Gruppierung(), fall.index);
        EXPECT_EQ(f.Dokument().Ansicht().Current_Gruppierung, fall.index);
        if (fall.in_der_liste)
            EXPECT_TRUE(dn->isAncestorOf(QApplication::focusWidget()));
        else
            EXPECT_TRUE(gruppierung->isAncestorOf(QApplication::focusWidget()));
    }
}

}  // namespace hauptfenster_leisten_test
