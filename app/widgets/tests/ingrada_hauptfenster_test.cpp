// The pick lists in the main window over the sample project: a list hangs
// below its button, Enter takes the row into the page and the records, the
// focus leaving the list closes it.
#include "testing/Dokument_Zugang.h"
#include "app/Hauptfenster_Regeln.h"
#include "editor/widgets/Haltungsseite.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "links/widgets/INGRADA_Anschluss.h"
#include "testing/Ingrada_Tabellen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace ingrada_hauptfenster_test {

namespace {

struct INGRADA_Hauptfenster : Hauptfenster_Fixture {
    INGRADA_Tabellen tabellen;

    void SetUp() override
    {
        Beispiel_Mit_Allen_Daten(true);
        if (HasFatalFailure()) return;
        Fenster_Öffnen(projekt);
        fenster->show();
        fenster->set_Tab_Index(2);
        tabellen = Ingrada_Tabellen_Aus(fenster->Dokument().Daten());
        Anschluss().Listen().Tabellen_Quelle([this]() -> const INGRADA_Tabellen& { return tabellen; });
        Anschluss().INGRADA_Knöpfe(true);
        fenster->Dokument().set_Save(false);
    }
    Haltungsseite& Seite() { return Seite2(); }
    INGRADA_Anschluss& Anschluss() { return seiten->Platz2.INGRADA(); }
    const Projekt& P() { return fenster->Dokument().Daten(); }
};

}  // namespace

TEST_F(INGRADA_Hauptfenster, ManholeListTakesTheRowOnEnter)
{
    UVO_2013_Button_* knopf = Anschluss().Knopf(QStringLiteral("E_Schacht_INGRADA"));
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->isEnabled());
    // The end manhole of the first section is SW 102: its list offers it, current.
    Anschluss().E_Schacht_INGRADA_Click();
    ASSERT_TRUE(Anschluss().KSch_List()->isVisible());
    EXPECT_EQ(Anschluss().KSch_List()->Model().Row_Count(), 1);
    Anschluss().KSch_List()->hide();
    Seite().Modell()[Feld::E_Schacht_Text].Text = QStringLiteral("SW 10");
    Anschluss().E_Schacht_INGRADA_Click();
    Grid_Control* liste = Anschluss().KSch_List();
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->parentWidget(), fenster.get());
    const QPoint unter_knopf = knopf->mapTo(fenster.get(), QPoint(0, knopf->height()));
    EXPECT_EQ(liste->geometry().top(), unter_knopf.y());
    EXPECT_TRUE(liste->isAncestorOf(QApplication::focusWidget()));
    const int32_t r = liste->Model().Current_Row();
    ASSERT_GE(r, 1);
    EXPECT_EQ(r, 1);  // no manhole is called "SW 10": the first row of the sorted list
    EXPECT_EQ(liste->Model().Cell_Text(r, 1), QStringLiteral("SW 101"));

    // Another row: the manhole SW 104 into the end of the section on the page.
    liste->Model().Set_Current_Row(liste->Model().Find_Cell(1, QStringLiteral("SW 104")));
    ASSERT_GE(liste->Model().Current_Row(), 1);
    QTest::keyClick(liste->Table(), Qt::Key_Return);
    EXPECT_FALSE(liste->isVisible());
    const Strang_Daten& s = P().Strang(P().Current_Strang);
    // SW 104 is a manhole of the same line: the name is refused, nothing taken.
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Schachtbezeichnung"));
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index + 1)).Schacht_Beschreibung, QStringLiteral("SW 102"));
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

TEST_F(INGRADA_Hauptfenster, SectionTakenIntoThePageAndTheRecords)
{
    // A section of INGRADA whose names the line does not use yet.
    for (int32_t i = 1; i <= tabellen.KSch.Anzahl; ++i)
        tabellen.KSch.Array[size_t(i)].Ident = QStringLiteral("I-") + tabellen.KSch.Array[size_t(i)].Ident;
    for (int32_t i = 1; i <= tabellen.KHal.Anzahl; ++i) {
        auto& h = tabellen.KHal.Array[size_t(i)];
        h.ksch_o_Ident = tabellen.KSch.Array[size_t(h.ksch_o_Index)].Ident;
        h.ksch_u_Ident = tabellen.KSch.Array[size_t(h.ksch_u_Index)].Ident;
        h.Laengeh = 33.5;
    }
    Haltungsseite_Modell& m = Seite().Modell();
    m[Feld::A_Schacht_Text].Text.clear();
    m[Feld::E_Schacht_Text].Text.clear();
    Anschluss().Haltung_INGRADA_Click();
    Grid_Control* liste = Anschluss().KHal_List();
    ASSERT_TRUE(liste->isVisible());
    ASSERT_EQ(liste->Model().Current_Row(), 1);
    const QString ident = liste->Model().Cell_Text(1, 1);
    Anschluss().KHal_List_DblClick();
    EXPECT_FALSE(liste->isVisible());
    const Strang_Daten& s = P().Strang(P().Current_Strang);
    // From INGRADA's lower manhole to its upper one.
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index)).Schacht_Beschreibung + QStringLiteral(" - ") +
                  s.Schächte(size_t(s.Current_Index + 1)).Schacht_Beschreibung,
              ident);
    EXPECT_FLOAT_EQ(s.Haltungen(size_t(s.Current_Index)).Länge, 33.5f);
    EXPECT_TRUE(fenster->Dokument().Save_Enabled());
    EXPECT_EQ(m[Feld::A_Schacht_Text].Text, s.Schächte(size_t(s.Current_Index)).Schacht_Beschreibung);
}

TEST_F(INGRADA_Hauptfenster, FocusLeavingTheListClosesItAndItsShadow)
{
    Anschluss().A_Schacht_INGRADA_Click();
    Grid_Control* liste = Anschluss().KSch_List();
    ASSERT_TRUE(liste->isVisible());
    const auto schatten = [&] {
        int n = 0;
        for (QWidget* w : fenster->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->objectName().endsWith(QStringLiteral("_Shadow")) && w->isVisible()) ++n;
        return n;
    };
    EXPECT_EQ(schatten(), 1);
    Seite().Seite_Widget().Control(Feld::Beschreibung_Text)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(schatten(), 0);
    // Escape closes it too.
    Anschluss().A_Schacht_INGRADA_Click();
    ASSERT_TRUE(liste->isVisible());
    QTest::keyClick(liste->Table(), Qt::Key_Escape);
    EXPECT_FALSE(liste->isVisible());
}

TEST_F(INGRADA_Hauptfenster, PickButtonsFollowTheFolderAsInGradaWritesIt)
{
    // INGRADA names its data file "KSch.DAT"; the folder counts.
    QTemporaryDir ordner;
    QFile f(ordner.filePath(QStringLiteral("KSch.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(INGRADA_Knöpfe_Frei(ordner.path()));
    Bearbeiten(fenster->Dokument())->Parameter.INGRADA_Dir = ordner.path();
    fenster->set_Tab_Index(1);
    fenster->set_Tab_Index(2);
    for (const char* n :
         {"A_Schacht_INGRADA", "A_Schacht_GG", "Haltung_INGRADA", "Haltung_GG", "E_Schacht_INGRADA", "E_Schacht_GG"})
        EXPECT_TRUE(Anschluss().Knopf(QString::fromLatin1(n))->isEnabled()) << n;
    Bearbeiten(fenster->Dokument())->Parameter.INGRADA_Dir.clear();
    fenster->set_Tab_Index(1);
    fenster->set_Tab_Index(2);
    EXPECT_FALSE(Anschluss().Knopf(QStringLiteral("A_Schacht_INGRADA"))->isEnabled());
}

}  // namespace ingrada_hauptfenster_test
