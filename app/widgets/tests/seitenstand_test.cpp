// Where page 2 stands when it is shown again, by every way back to it, in
// a window too low for the page: the page as the user left it or at its
// very top, never a few pixels down, and the columns' headings where that
// scroll position puts them (in their own place above the first row, or at
// the top of the page area once it is scrolled past them), over no field.
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/widgets/Fokus.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "editor/widgets/Haltungsseite.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "testing/Fenster_Zeigen.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace seitenstand_test {

namespace {

class Seitenstand : public Hauptfenster_Fixture {
protected:
    void SetUp() override { Beispiel_Anlegen(); }

    // The sample on page 2 in a window as low as one on 1366 x 768 at
    // 125 % (1093 x 614 of the window's pixels, less the desktop's panel).
    void Öffnen()
    {
        Fenster_Öffnen(projekt);
        fenster->setFixedSize(1093, 560);
        ASSERT_TRUE(Aktiv_Gezeigt(*fenster));
        Weiter();
        ASSERT_EQ(fenster->get_Tab_Index(), 2);
    }
    void Weiter()
    {
        timers->Advance(250);
        QApplication::processEvents();
    }
    QScrollBar* Bar() const { return fenster->xp_TabStrip()->VScroll(); }
    int Stand() const { return fenster->xp_TabStrip()->State().VScroll_Active ? Bar()->value() : 0; }
    QWidget* Seite() const { return Hauptfenster_Zugang::Tab_Pic(*fenster, 2); }
    QLabel* Kopf(const char* text) const
    {
        return Seite()->findChild<QLabel*>(QStringLiteral("Kopf_") + QString::fromUtf8(text));
    }
    // Its top on the page (the page's own pixels).
    int Oben(const QWidget* w) const { return w->mapTo(Seite(), QPoint(0, 0)).y(); }
};

const char* const Köpfe[] = {"Anfangsschacht", "Haltung", "Endschacht"};

// Ways back to page 2 after it was scrolled to its bottom, each with where
// the page stands after it: where the page gives the keys to the field of
// its first row ("Schachtbezeichnung"), which the area no longer shows, the
// field is shown with the row and the page stands at its top; where the
// keys stay on the page tabs, and where a window closed over the page gives
// the keys back where they were, the page stays where the user left it.
TEST_F(Seitenstand, TheHeadingsStandWhereThePageStandsByEveryWayBack)
{
    ASSERT_NO_FATAL_FAILURE(Öffnen());
    DIN_EN_1610& f = *fenster;
    UVO_2013_Tab_* reiter = f.xp_TabStrip();
    ASSERT_TRUE(reiter->State().VScroll_Active);
    ASSERT_EQ(Stand(), 0);
    // The headings' own places, above the first row of fields.
    int eigen[3];
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(Kopf(Köpfe[k]), nullptr) << Köpfe[k];
        eigen[k] = Oben(Kopf(Köpfe[k]));
    }
    Haltungsseite_Widget& seite2 = Seite2().Seite_Widget();
    QWidget* erste_reihe = seite2.Control(Feld::A_Schacht_Text);
    ASSERT_LT(eigen[0] + Kopf(Köpfe[0])->height(), Oben(erste_reihe) + 1);
    const auto seite = [&](int32_t n) {
        f.set_Tab_Index(n);
        Weiter();
    };
    const auto taste = [&](QWidget* w, Qt::Key k, Qt::KeyboardModifiers mit = {}) {
        QTest::keyClick(w, k, mit);
        Weiter();
    };
    const struct {
        const char* was;
        std::function<void()> weg;
        bool ganz_oben;  // else where the user left it
    } fälle[] = {
        {"Ctrl+Page Down, Ctrl+Page Up",
         [&] {
             taste(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
             taste(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
         },
         true},
        {"the page tabs by the keys, Right and Left",
         [&] {
             reiter->setFocus(Qt::TabFocusReason);
             taste(reiter, Qt::Key_Right);
             taste(reiter, Qt::Key_Left);
         },
         false},
        {"the program's page 3, then page 2",
         [&] {
             seite(3);
             seite(2);
         },
         true},
        {"a double-click on a row of the list",
         [&] {
             seite(3);
             auto* dn = f.Mengenseite().Seite_Widget()->findChild<Grid_Control*>(QStringLiteral("DN"));
             ASSERT_NE(dn, nullptr);
             QTableView* t = dn->Table();
             const QRect zelle = t->visualRect(t->model()->index(0, 2));
             // The second press of a double-click lands on the row the first chose.
             QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zelle.center());
             QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, zelle.center());
             Weiter();
         },
         true},
        {"page 1, then page 2",
         [&] {
             seite(1);
             seite(2);
         },
         true},
        {"a window closed over the page",
         [&] {
             Im_Fenster([&] { Hauptfenster_Zugang::Menu(f, QStringLiteral("Menü_Info"))->trigger(); },
                        [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
             Weiter();
         },
         false},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        seite(2);
        Set_Focus_Safe(erste_reihe);
        Weiter();
        // Scrolled by the wheel, the field with the keys left above.
        Bar()->setValue(Bar()->maximum());
        const int gelassen = Stand();
        ASSERT_GT(gelassen, Oben(erste_reihe) + erste_reihe->height());
        fall.weg();
        ASSERT_EQ(f.get_Tab_Index(), 2);
        EXPECT_EQ(Stand(), fall.ganz_oben ? 0 : gelassen);
        for (int k = 0; k < 3; ++k) {
            const QLabel* kopf = Kopf(Köpfe[k]);
            // Pinned at the area's top where that lies below its own place.
            EXPECT_EQ(Oben(kopf), std::max(eigen[k], Stand())) << Köpfe[k];
            EXPECT_TRUE(kopf->isVisibleTo(Seite())) << Köpfe[k];
        }
        // At its top, the first row's fields stand below the headings.
        if (Stand() == 0) EXPECT_GE(Oben(erste_reihe), eigen[0] + Kopf(Köpfe[0])->height());
    }
}

}  // namespace

}  // namespace seitenstand_test
