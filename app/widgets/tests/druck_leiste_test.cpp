// The print toolbar in the main window: the protocol window and the print
// dialog opened by their tools, the busy state around them, page titles
// taken back, and a real print of the input sheet to "KORVAT PDF".
#include "testing/Dokument_Zugang.h"
#include "testing/Fenster_Zeigen.h"
#include "app/widgets/Druck_Leiste.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "print/widgets/Berechnung_Form.h"
#include "print/widgets/Druck_Dialog.h"
#include "print/widgets/Qt_Druck_Dialog_Dienst.h"
#include "print/widgets/Schichten_Form.h"
#include "project/Projekt.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QFontMetricsF>
#include <algorithm>
#include <gtest/gtest.h>

namespace druck_leiste_test {

namespace {

class Skript_Dialog final : public Druck_Dialog_Dienst {
public:
    std::vector<Druck_Auftrag> aufträge;
    int32_t zeilen = -1;
    void Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& a) override
    {
        aufträge.push_back(a);
        zeilen = a.liste ? a.liste->Zeilen() : -1;
        z.Druck_Kopf_Dialog.Text4 = QStringLiteral("Neu im Dialog");
    }
    void Seiten_Drucken(Druck_Zustand&) override {}
};

class DruckLeiste : public Hauptfenster_Fixture {
protected:
    void SetUp() override
    {
        Beispiel_Mit_Allen_Daten(false);
        if (HasFatalFailure()) return;
        Fenster_Öffnen(projekt);
        QApplication::processEvents();
    }
    Druck_Leiste& Leiste() { return Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster); }
};

}  // namespace

TEST_F(DruckLeiste, BerechnungsprotokollZeigtDieHaltungImProtokollfenster)
{
    fenster->set_Tab_Index(3);
    bool gezeigt = false, gesperrt = false, wache_an = true;
    QString titel, erste_zeile;
    Leiste().Bei_Fenster = [&](QWidget& w) {
        auto& form = dynamic_cast<Berechnung_Form&>(w);
        gezeigt = true;
        gesperrt = !fenster->isEnabled();
        wache_an = Hauptfenster_Zugang::Mat_Timer(*fenster).Enabled();
        titel = form.Modell().Titel();
        erste_zeile = form.Modell().Ansicht().Zeilen_Text(0);
        QTimer::singleShot(0, &w, [&w] { w.hide(); });
    };
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("H_Drucken"));
    ASSERT_TRUE(gezeigt);
    // The command went to the section page first; the window was disabled
    // and the catalogue watch paused meanwhile.
    EXPECT_EQ(fenster->get_Tab_Index(), 2);
    EXPECT_TRUE(gesperrt);
    EXPECT_FALSE(wache_an);
    EXPECT_TRUE(fenster->isEnabled());
    EXPECT_TRUE(Hauptfenster_Zugang::Mat_Timer(*fenster).Enabled());
    EXPECT_TRUE(titel.startsWith(QStringLiteral("Berechnungsprotokoll von '")));
    EXPECT_TRUE(erste_zeile.startsWith(QStringLiteral("Schacht '"))) << erste_zeile.toStdString();
}

// The protocol window's toolbar keeps every tool on the bar in a window
// narrower than its design, each text whole on its button, and ends short
// of the window's right edge.
TEST_F(DruckLeiste, DieWerkzeugeDesProtokollfenstersStehenAlleAufDerLeiste)
{
    QStringList fehler;
    int werkzeuge = 0;
    Leiste().Bei_Fenster = [&](QWidget& w) {
        auto* leiste = w.findChild<QToolBar*>(QStringLiteral("Ausgabe_Leiste"));
        ASSERT_NE(leiste, nullptr);
        w.show();
        QApplication::processEvents();
        for (QToolButton* ext : leiste->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            if (ext->isVisible()) fehler.push_back(QStringLiteral("Überlauf"));
        for (QAction* a : leiste->actions()) {
            QWidget* t = leiste->widgetForAction(a);
            if (!t || !t->isVisible()) {
                fehler.push_back(QStringLiteral("unsichtbar: ") + a->objectName());
                continue;
            }
            ++werkzeuge;
            const int rechts = t->mapTo(&w, QPoint(t->width(), 0)).x();
            if (rechts > w.width() - 8) fehler.push_back(QStringLiteral("am Rand: ") + a->objectName());
            if (auto* knopf = qobject_cast<QToolButton*>(t))
                if (QFontMetricsF(knopf->font()).horizontalAdvance(a->text().trimmed()) + 8 > knopf->width())
                    fehler.push_back(QStringLiteral("Text zu breit: ") + a->objectName());
        }
        QTimer::singleShot(0, &w, [&w] { w.hide(); });
    };
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("H_Drucken"));
    EXPECT_EQ(werkzeuge, 10);
    EXPECT_EQ(fehler, QStringList());
}

TEST_F(DruckLeiste, ErgebnislisteBautDieListeUndÜbernimmtGeänderteTitel)
{
    Skript_Dialog dialog;
    Leiste().Dialog_Dienst = &dialog;
    fenster->set_Tab_Index(1);
    fenster->Dokument().set_Save(false);
    ASSERT_FALSE(Coolbar_Get_Enabled(Hauptfenster_Zugang::Leiste(*fenster), QStringLiteral("Save_Button")));
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
    ASSERT_EQ(dialog.aufträge.size(), 1u);
    EXPECT_EQ(dialog.aufträge[0].Druck_Art, 5);
    // The list was built for the command: the sample's sections, subtotals and total.
    EXPECT_GT(dialog.zeilen, 2);
    EXPECT_EQ(fenster->Dokument().Daten().Druck_Kopf.Text4, QStringLiteral("Neu im Dialog"));
    EXPECT_TRUE(Coolbar_Get_Enabled(Hauptfenster_Zugang::Leiste(*fenster), QStringLiteral("Save_Button")));
    EXPECT_TRUE(fenster->isEnabled());
}

TEST_F(DruckLeiste, EingabewerteAlsPdfGedruckt)
{
    const QString pdf = inst.tmp.filePath(QStringLiteral("Eingabe.pdf"));
    dialoge.antwort = pdf;
    Leiste().Druck_Dialog();
    auto* dienst = dynamic_cast<Qt_Druck_Dialog_Dienst*>(&Leiste().Druck_Dialog());
    ASSERT_NE(dienst, nullptr);
    int32_t seiten = 0;
    dienst->Bei_Anzeige = [&](QWidget& w) {
        auto& d = static_cast<Druck_Dialog&>(w);
        d.Modell().Warten_Auf_Ende();
        // The dialog offers the computer's default printer (a CUPS queue
        // where there is one); the user chooses "KORVAT PDF" in its list.
        const std::vector<Listen_Eintrag> liste = d.Modell().Drucker_OpenList();
        const auto pdf_drucker = std::find_if(liste.begin(), liste.end(), [](const Listen_Eintrag& e) {
            return e.first.startsWith(KORVAT_PDF_Name + QStringLiteral(" ("));
        });
        if (pdf_drucker == liste.end()) {
            ADD_FAILURE() << "KORVAT PDF fehlt in der Druckerliste";
            QTimer::singleShot(0, &d, [&d] { d.close(); });
            return;
        }
        d.Modell().Drucker_Click(pdf_drucker->second, int32_t(pdf_drucker - liste.begin()));
        d.Modell().Warten_Auf_Ende();
        seiten = d.Modell().Zustand().Anzahl_Seiten;
        QTimer::singleShot(0, &d, [&d] {
            d.Modell().Drucken_Click();
            d.Anzeige_Zeigen();
        });
    };
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Ein_Drucken"));
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(Leiste().Zustand().Print_Device_Name, KORVAT_PDF_Name);
    const QByteArray daten = Datei_Inhalt(pdf);
    EXPECT_TRUE(daten.startsWith("%PDF")) << daten.left(20).toStdString();
    for (const auto& m : messages.Log()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    // No page set is left in the temporary folder.
    EXPECT_TRUE(QDir(inst.env.Path_Temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A user's first result list opens across the sheet: the dialog makes its
// definition from the one the installation's shared folder holds for it.
TEST_F(DruckLeiste, ErgebnislisteZuerstImQuerformat)
{
    auto* dienst = dynamic_cast<Qt_Druck_Dialog_Dienst*>(&Leiste().Druck_Dialog());
    ASSERT_NE(dienst, nullptr);
    int dialoge_gezeigt = 0;
    int16_t ausrichtung = -1;
    dienst->Bei_Anzeige = [&](QWidget& w) {
        auto& d = static_cast<Druck_Dialog&>(w);
        ++dialoge_gezeigt;
        ausrichtung = d.Modell().Anzeige.Orientierung;
        QTimer::singleShot(0, &d, [&d] { d.close(); });
    };
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
    EXPECT_EQ(dialoge_gezeigt, 1);
    EXPECT_EQ(ausrichtung, 1);  // "Querformat"
    for (const auto& m : messages.Log()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
}

TEST_F(DruckLeiste, SchichtenFensterInBeidenModi)
{
    QStringList titel;
    std::vector<bool> druckbar;
    Leiste().Bei_Fenster = [&](QWidget& w) {
        auto& form = dynamic_cast<Schichten_Form&>(w);
        titel << form.windowTitle();
        druckbar.push_back(form.Steuerelement(QStringLiteral("Drucken"))->isEnabled());
        QTimer::singleShot(0, &w, [&w] { w.hide(); });
    };
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Show_Schichten"));
    EXPECT_EQ(Leiste().Zustand().Druck_Art, 2);
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Show_Haltung"));
    EXPECT_EQ(Leiste().Zustand().Druck_Art, 1);
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Schichten-Aufbau"), QStringLiteral("Haltungsbezeichnungen")}));
    EXPECT_EQ(druckbar, (std::vector<bool>{true, true}));
    EXPECT_EQ(Leiste().Zustand().DD_Orientierung, 1);
}

TEST_F(DruckLeiste, AufDenSeitenEinsUndZweiDieListeDerSitzungEinmalGebaut)
{
    Skript_Dialog dialog;
    Leiste().Dialog_Dienst = &dialog;
    auto& seite = fenster->Mengenseite();
    for (const int32_t s : {1, 2}) {
        fenster->set_Tab_Index(s);
        dialog.aufträge.clear();
        const int32_t aufbauten = seite.Modell().Aufbauten();
        // Written into the records without a signal, as the list page's cells write them.
        Bearbeiten(fenster->Dokument())->Haltung(1, 1).aktiv = s == 1 ? 0 : 1;
        Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
        ASSERT_EQ(dialog.aufträge.size(), 1u);
        // The page's grid was not filled for the print; the list built from the records holds the change.
        EXPECT_EQ(seite.Modell().Aufbauten(), aufbauten);
        const Druck_Liste& liste = *dialog.aufträge[0].liste;
        EXPECT_EQ(liste.Aktiv(liste.Zeile_Mit_Schlüssel(QStringLiteral("1_1"))), s != 1);
        EXPECT_EQ(liste.Zeilen(), static_cast<int32_t>(fenster->Sitzung().Liste().Zeilen.size()));
    }
}

// In the list's DA11 edit mode the printed result list carries the sections'
// position numbers from every page, as the list page shows them; without
// the mode the cells stay empty, and so they do in the list as the batch run
// and the exports ask for it (Liste).
TEST_F(DruckLeiste, DieErgebnislisteTrägtImDA11ModusDieOrdnungszahlenVonJederSeite)
{
    Skript_Dialog dialog;
    Leiste().Dialog_Dienst = &dialog;
    auto& liste_seite = fenster->Mengenseite();
    Bearbeiten(fenster->Dokument())->Haltung(1, 1).OZ(1) = QStringLiteral("01.02.003");
    struct Fall {
        int32_t seite;
        bool da11;
        const char* oz;
    };
    for (const Fall& fall : {Fall{1, false, ""}, Fall{3, false, ""}, Fall{1, true, "01.02.003"},
                             Fall{2, true, "01.02.003"}, Fall{3, true, "01.02.003"}}) {
        SCOPED_TRACE(testing::Message() << "Seite " << fall.seite << (fall.da11 ? " mit" : " ohne") << " DA11");
        liste_seite.Modell().DA11_Werkzeug_Setzen(fall.da11);
        fenster->set_Tab_Index(fall.seite);
        dialog.aufträge.clear();
        Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
        ASSERT_EQ(dialog.aufträge.size(), 1u);
        const Druck_Liste& liste = *dialog.aufträge[0].liste;
        EXPECT_EQ(liste.Zelle(liste.Zeile_Mit_Schlüssel(QStringLiteral("1_1")), Spalte::Erster_OZ),
                  QString::fromLatin1(fall.oz));
    }
    // The list asked for so afterwards is built without them.
    for (const Mengen_Zeile& z : fenster->Sitzung().Liste().Zeilen) EXPECT_EQ(z.Zelle(Spalte::Erster_OZ), QString());
}

// A result list printed on page 1 builds the session's list anew from the
// records (here with fewer rows) while page 3 still shows the rows it was
// filled with. The DA11 export, which then switches into the list's DA11
// edit mode on the hidden page, takes none of those rows for the list's
// and shows the list on page 3 as it stands, its numbers beside the grid's.
TEST_F(DruckLeiste, DerDA11ExportNachDerErgebnislisteAufSeiteEinsZeigtDieListeWieSieSteht)
{
    Skript_Dialog dialog;
    Leiste().Dialog_Dienst = &dialog;
    auto& seite = fenster->Mengenseite();
    fenster->set_Tab_Index(3);
    const std::size_t gezeigt = static_cast<std::size_t>(seite.DN().Row_Count());
    fenster->set_Tab_Index(1);
    // Page 1 leaves line 1 with one section and a sheet number the checks refuse.
    {
        const Bearbeitung p(fenster->Dokument());
        ASSERT_GT(Haltungen_Im_Strang(p->Strang(1)), 1);
        p->Strang(1).Anzahl_Haltung = 1;
        p->Strang(1).Current_Index = 1;
        ASSERT_NE(p->Strang(1).aktiv, 0);
        ASSERT_NE(p->Haltung(1, 1).aktiv, 0);
        p->Haltung(1, 1).Blattnummer_Fehler = QStringLiteral("Blattnummer fehlt");
        p->Haltung(1, 1).OZ(1) = QStringLiteral("01.02.003");
    }
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
    ASSERT_LT(fenster->Sitzung().Gebaute_Liste().Zeilen.size(), gezeigt);
    messages.Clear_Log();
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("DA11"));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Blattnummern"));
    EXPECT_EQ(fenster->get_Tab_Index(), 3);
    EXPECT_TRUE(seite.Modell().DA11_Bearbeitung());
    const Mengen_Liste& liste = fenster->Sitzung().Gebaute_Liste();
    ASSERT_EQ(seite.DN().Row_Count(), static_cast<int32_t>(liste.Zeilen.size()));
    for (int32_t r = 1; r <= seite.DN().Row_Count(); ++r)
        EXPECT_EQ(seite.DN().Row_Key(r), liste.Zeilen[static_cast<std::size_t>(r - 1)].Schlüssel) << r;
    const int32_t r = seite.DN().Find_Row(QStringLiteral("1_1"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(seite.DN().Cell_Text(r, Spalte::Erster_OZ), QStringLiteral("01.02.003"));
    EXPECT_EQ(liste.Zeilen[static_cast<std::size_t>(r - 1)].Zelle(Spalte::Erster_OZ), QStringLiteral("01.02.003"));
}

// The print toolbar by the keys: Shift+Tab from the page tabs past the
// toolbar at the top reaches it on its first tool (the headings passed
// over), the arrows go down to the result list and Return prints it; the
// keys stay on the tool.
TEST_F(DruckLeiste, ReturnOnAToolReachedByTheKeysRunsItsCommand)
{
    Skript_Dialog dialog;
    Leiste().Dialog_Dienst = &dialog;
    ASSERT_TRUE(Aktiv_Gezeigt(*fenster));
    fenster->set_Tab_Index(1);
    timers->Advance(250);
    auto* leiste = fenster->findChild<Coolbar_Widget*>(QStringLiteral("Print_Leiste"));
    ASSERT_NE(leiste, nullptr);
    fenster->xp_TabStrip()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), leiste);
    QStringList weg{leiste->Fokus_Werkzeug()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(leiste, Qt::Key_Down);
        weg << leiste->Fokus_Werkzeug();
    }
    EXPECT_EQ(weg,
              (QStringList{"Ein_Drucken", "Ein_Gesamt_Drucken", "H_Drucken", "Print_button", "Haltung_Liste_Druck"}));
    QTest::keyClick(leiste, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(dialog.aufträge.size(), 1u);
    EXPECT_EQ(dialog.aufträge[0].Druck_Art, 5);
    EXPECT_EQ(QApplication::focusWidget(), leiste);
    EXPECT_EQ(leiste->Fokus_Werkzeug(), QStringLiteral("Haltung_Liste_Druck"));
    QTest::keyClick(leiste, Qt::Key_End);
    EXPECT_EQ(leiste->Fokus_Werkzeug(), QStringLiteral("DA11"));
}

}  // namespace druck_leiste_test
