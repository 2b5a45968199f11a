// The page on screen over the sample project: the controls show the model,
// a typed value commits when the focus leaves its field, focus moves of
// window activation neither commit nor renew the kept text of the field
// being typed in, a value beyond a field's limit takes the focus without
// committing anything.
#include "testing/Dokument_Zugang.h"
#include "calc/Berechnung.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Umgebung.h"
#include "common/Message.h"
#include "common/widgets/Zahl_Label.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/Switch_Control.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "hosting/Control_Site.h"
#include "project/Projekt_Dokument.h"
#include "testing/Fenster_Zeigen.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace haltungsseite_widget_test {

using F = Feld;

class Widget_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mitgelieferten_Katalog_Laden(Bearbeiten(dokument));
        Demo_Projekt_Erzeugen(Bearbeiten(dokument));
        kontext.stand = nullptr;
        kontext.Protokolle_Auf_Abruf = false;
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = timers;
        env.Messages = &messages;
        widget = std::make_unique<Haltungsseite_Widget>(
            dokument, seite, protokoll, rechnung, [this] { rechnung.Set_Values(); }, env);
        rechnung.Bei_Anzeige([this] { widget->Anzeigen(); });
        rechnung.Neu_Berechnen(false, false);
        dokument.set_Save(false);
        widget->Strang_in_List();
        widget->show();
        widget->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { widget.reset(); }

    UVO_2013_Text_* Text(Feld f) { return static_cast<UVO_2013_Text_*>(widget->Control(f)); }
    void Fokus(Feld f, Qt::FocusReason grund = Qt::TabFocusReason)
    {
        widget->Control(f)->Extender()->SetFocus();
        if (grund != Qt::TabFocusReason) QApplication::focusWidget()->setFocus(grund);
        QApplication::processEvents();
    }

    Scripted_Messages messages;
    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    // The section page recalculates through a session, which runs here as
    // a bare context did: the whole recalculation, protocols in the records.
    Umgebung umgebung;
    Projekt_Sitzung sitzung{umgebung, messages, QStringLiteral("TEST")};
    Projekt_Dokument& dokument = sitzung.Dokument();
    Berechnung_Kontext& kontext = sitzung.Kontext();
    Haltungsseite_Modell seite;
    Haltungsseite_Rechnung rechnung{sitzung, seite};
    Feld_Protokoll protokoll{rechnung};
    std::unique_ptr<Haltungsseite_Widget> widget;
};

TEST_F(Widget_Test, ControlsShowTheModel)
{
    EXPECT_EQ(Text(F::A_Schacht_Text)->Text(), seite[F::A_Schacht_Text].Text);
    EXPECT_FALSE(seite[F::A_Schacht_Text].Text.isEmpty());
    EXPECT_EQ(Text(F::Länge_Text)->Text(), seite[F::Länge_Text].Text);
    EXPECT_EQ(Text(F::Länge_Text)->Text_BackColor(), seite[F::Länge_Text].Farbe);
    EXPECT_EQ(widget->Ergebnis_Label(F::GA_Text)->text(), seite[F::GA_Text].Text);
    EXPECT_EQ(widget->Label_(15)->text(), seite.Label_(15).Caption);
    EXPECT_FALSE(widget->Control(F::Anfang_Button)->isEnabled());
    // Nothing changed: nothing is written again.
    widget->Anzeigen();
    EXPECT_EQ(widget->Letzte_Schreibvorgänge(), 0);
}

TEST_F(Widget_Test, TypedValueCommitsWhenTheFocusLeaves)
{
    Fokus(F::Länge_Text);
    Text(F::Länge_Text)->Let_Text(QStringLiteral("17.25"));
    Fokus(F::Oberfläche_Aushub_Text);
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    EXPECT_FLOAT_EQ(s.Haltungen(static_cast<std::size_t>(s.Current_Index)).Länge, 17.25f);
    EXPECT_TRUE(dokument.Save_Enabled());
    EXPECT_EQ(Text(F::Länge_Text)->Text(), QStringLiteral("17.250"));
    EXPECT_EQ(protokoll.Edit_Control_Name(), QStringLiteral("Oberfläche_Aushub_Text"));
}

TEST_F(Widget_Test, WindowActivationNeitherCommitsNorRenewsTheKeptText)
{
    Fokus(F::A_AR_Text);
    const QString vorher = protokoll.Tag(QStringLiteral("A_AR_Text"));
    Text(F::A_AR_Text)->Let_Text(QStringLiteral("1.5"));
    // Another window of the program is activated, then this one again.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QApplication::processEvents();
    ASSERT_NE(QApplication::activeWindow(), widget.get());
    widget->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(widget->Active_Control(), QStringLiteral("A_AR_Text"));
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_EQ(protokoll.Tag(QStringLiteral("A_AR_Text")), vorher);
    // Leaving the field now commits what was typed before.
    Fokus(F::A_Add_B_Text);
    EXPECT_TRUE(dokument.Save_Enabled());
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    EXPECT_FLOAT_EQ(s.Schächte(static_cast<std::size_t>(s.Current_Index)).AR, 1.5f);
}

// A command commits the field being typed in by moving the focus to the
// page itself; when the focus comes back to the field as the command's
// window closes (an activation), the field is entered anew: its kept text
// is the one taken, and leaving it later is no change.
TEST_F(Widget_Test, AFieldACommandCommittedIsEnteredAnewWhenTheFocusComesBack)
{
    Fokus(F::A_AR_Text);
    QWidget* feld = QApplication::focusWidget();
    Text(F::A_AR_Text)->Let_Text(QStringLiteral("1.5"));
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(dokument.Save_Enabled());
    dokument.set_Save(false);  // as the save that followed
    feld->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(protokoll.Tag(QStringLiteral("A_AR_Text")), QStringLiteral("1.500"));
    Fokus(F::A_Add_B_Text);
    EXPECT_FALSE(dokument.Save_Enabled());
}

TEST_F(Widget_Test, ValueBeyondItsLimitTakesTheFocusWithoutACommit)
{
    {
        const Bearbeitung p(dokument);
        Strang_Daten& s = p->Strang(p->Current_Strang);
        s.Schächte(static_cast<std::size_t>(s.Current_Index)).AR = 95;
    }
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    Fokus(F::Länge_Text);
    int rechnungen = 0;
    QObject::connect(&dokument, &Projekt_Dokument::Recalculated, [&] { ++rechnungen; });
    rechnung.Set_Values();
    EXPECT_EQ(Text(F::A_AR_Text)->Text(), QStringLiteral("90.000"));
    EXPECT_EQ(widget->Active_Control(), QStringLiteral("A_AR_Text"));
    EXPECT_EQ(rechnungen, 0);
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_FLOAT_EQ(s.Schächte(static_cast<std::size_t>(s.Current_Index)).AR, 95.0f);
}

TEST_F(Widget_Test, NavigationButtonsAndSectionChooser)
{
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    ASSERT_GT(s.Anzahl_Haltung, 2);
    widget->Steuerung().Vor_Click();
    EXPECT_EQ(s.Current_Index, 2);
    EXPECT_TRUE(widget->Control(F::Anfang_Button)->isEnabled());
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("%1_2").arg(dokument.Daten().Current_Strang));
    auto* liste = static_cast<UVO_2013_List_*>(widget->Control(F::Haltungsliste_Text));
    emit liste->OpenList();
    EXPECT_EQ(liste->ListCount(), s.Anzahl_Haltung);
}

TEST_F(Widget_Test, RendersTheSampleProjectsFirstSection)
{
    QTemporaryDir eigener;  // another user's picture may stand in /tmp
    const QString ordner = qEnvironmentVariable("KORVAT_BILDER", eigener.path());
    EXPECT_TRUE(widget->grab().save(ordner + QStringLiteral("/haltungsseite_demo.png")));
}

TEST_F(Widget_Test, RendersASectionShowingEveryHintColour)
{
    {
        const Bearbeitung p(dokument);
        Strang_Daten& s = p->Strang(p->Current_Strang);
        s.Current_Index = 1;
        Haltung_Daten& h = s.Haltungen(1);
        Schacht_Daten& a = s.Schächte(1);
        Schacht_Daten& e = s.Schächte(2);
        a.Schacht_Beschreibung.clear();  // missing: error
        a.Straßenaufbau = 0.05f;         // thin: warning
        a.Schachttiefe_ab = 0;           // no depth: error, invert error
        a.AR = 0.2f;                     // warning
        a.BW = 30;                       // warning
        a.max_Schachttiefe = 0;          // highlighted result
        a.AT = 0;
        e.Schachttiefe_an = 6.5f;  // deep: warning
        e.Add_B = 4;               // warning
        h.GB = 0.2f;               // narrower than the pipe: alert
        h.OD = 540;
        h.Länge = 1.5f;        // short: warning
        h.AD = 0.05f;          // warning
        h.SA = 0.9f;           // beyond max_SA: error
        h.Nennweite = 0;       // error
        h.DN = 0;              // error
        h.m_Schachttiefe = 0;  // highlighted result
    }
    rechnung.Set_Values();
    QApplication::processEvents();
    EXPECT_EQ(Text(F::A_Schacht_Text)->Text_BackColor(), Error_Color);
    EXPECT_EQ(Text(F::GB_Text)->Text_BackColor(), Alert_Color);
    EXPECT_EQ(Text(F::A_AR_Text)->Text_BackColor(), Warning_Color);
    EXPECT_TRUE(widget->Ergebnis_Label(F::A_max_ST_Text)->autoFillBackground());
    QTemporaryDir eigener;  // another user's picture may stand in /tmp
    const QString ordner = qEnvironmentVariable("KORVAT_BILDER", eigener.path());
    EXPECT_TRUE(widget->grab().save(ordner + QStringLiteral("/haltungsseite_hinweise.png")));
}

TEST_F(Widget_Test, EnterWalksTheFieldsInTabOrder)
{
    Fokus(F::A_Deckelhöhe_Text);
    std::vector<QString> weg;
    for (int k = 0; k < 6; ++k) {
        emit Text(Feld_Von_Name(widget->Active_Control()))->ReturnPress();
        QApplication::processEvents();
        weg.push_back(widget->Active_Control());
    }
    // Shoring on in the sample's first manhole: the slope is disabled and skipped.
    EXPECT_EQ(weg, (std::vector<QString>{QStringLiteral("A_Geländehöhe_Text"), QStringLiteral("A_Straßenaufbau_Text"),
                                         QStringLiteral("A_Sohlhöhe_Text"), QStringLiteral("A_Schachttiefe_Text"),
                                         QStringLiteral("A_AR_Text"), QStringLiteral("A_Add_B_Text")}));
}

TEST_F(Widget_Test, CodeWritesRaiseNoHandler)
{
    int klicks = 0;
    for (Feld f : {F::A_Check, F::Verbau_Check, F::GB_Check, F::O_Aushub_Check})
        QObject::connect(static_cast<Switch_Control*>(widget->Control(f)), &Switch_Control::Click, [&] { ++klicks; });
    {
        const Bearbeitung p(dokument);
        Strang_Daten& s = p->Strang(p->Current_Strang);
        Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(s.Current_Index));
        h.Verbau = h.Verbau ? 0 : 1;
        h.GB_Check = h.GB_Check ? 0 : 1;
        h.O_Aushub_Check = h.O_Aushub_Check ? 0 : 1;
    }
    rechnung.Set_Values();
    EXPECT_GT(widget->Letzte_Schreibvorgänge(), 2);
    EXPECT_EQ(klicks, 0);
    EXPECT_FALSE(dokument.Save_Enabled());
}

TEST_F(Widget_Test, PendingEditIsCommittedBeforeACommand)
{
    Fokus(F::Abdeckung_Text);
    Text(F::Abdeckung_Text)->Let_Text(QStringLiteral("0.45"));
    widget->Offene_Eingabe_Übernehmen();
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    EXPECT_FLOAT_EQ(s.Haltungen(static_cast<std::size_t>(s.Current_Index)).AD, 0.45f);
    EXPECT_TRUE(dokument.Save_Enabled());
    // The field keeps the focus and its new text as the kept one.
    EXPECT_EQ(widget->Active_Control(), QStringLiteral("Abdeckung_Text"));
    EXPECT_EQ(protokoll.Tag(QStringLiteral("Abdeckung_Text")), QStringLiteral("0.450"));
}

// The page as the main window holds it: a form inside another window, which
// knows none of the page's controls.
class Im_Hauptfenster : public Widget_Test {
protected:
    void SetUp() override
    {
        Widget_Test::SetUp();
        hauptfenster.resize(widget->size());
        widget->setParent(&hauptfenster);
        widget->show();
        ASSERT_TRUE(Aktiv_Gezeigt(hauptfenster));
    }
    void TearDown() override
    {
        widget.reset();
        Widget_Test::TearDown();
    }
    // Types text over what the field shows and presses Enter, as a user does.
    void Eintippen_Und_Enter(Feld f, const QString& text)
    {
        Fokus(f);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
        QApplication::processEvents();
    }

    QWidget hauptfenster;
};

TEST_F(Im_Hauptfenster, EnterCommitsEveryFieldAndMovesOn)
{
    int geprüft = 0;
    for (Feld f : Tab_Reihenfolge()) {
        const Feld_Entwurf& e = Entwurf(f);
        if (e.art != Feld_Art::Text || e.Locked || !widget->Control(f)->isEnabled()) continue;
        const QString name = Feld_Name(f);
        SCOPED_TRACE(name.toStdString());
        dokument.set_Save(false);
        QString neu;
        if (e.Round)
            neu = seite.Wert(f) == 1 ? QStringLiteral("2") : QStringLiteral("1");
        else if (f == F::Bauteil || f == F::Blattnummer)
            neu = seite[f].Text == QStringLiteral("7") ? QStringLiteral("8") : QStringLiteral("7");
        else
            neu = QStringLiteral("Neu ") + name;
        Eintippen_Und_Enter(f, neu);
        EXPECT_NE(widget->Active_Control().toStdString(), name.toStdString());
        EXPECT_TRUE(dokument.Save_Enabled());
        ++geprüft;
    }
    EXPECT_GT(geprüft, 30);
}

// Enter walks the page's fields in the page's order: the start manhole, the
// section, the end manhole, component and sheet number, and from the sheet
// number back to the start manhole's name; fields that are off are passed.
TEST_F(Im_Hauptfenster, EnterWalksTheWholePageInItsOrder)
{
    const char* const reihenfolge[] = {"A_Schacht_Text",
                                       "A_Deckelhöhe_Text",
                                       "A_Geländehöhe_Text",
                                       "A_Straßenaufbau_Text",
                                       "A_Sohlhöhe_Text",
                                       "A_Schachttiefe_Text",
                                       "A_AR_Text",
                                       "A_Add_B_Text",
                                       "A_Sauber_Text",
                                       "A_Frost_Text",
                                       "A_VD_Text",
                                       "A_BW_Text",
                                       "Haltungsliste_Text",
                                       "Beschreibung_Text",
                                       "Material_Text",
                                       "Nennweite_Text",
                                       "DN_Text",
                                       "Länge_Text",
                                       "Oberfläche_Aushub_Text",
                                       "Oberfläche_Verfüllung_Text",
                                       "Abdeckung_Text",
                                       "uB_Text",
                                       "Additionsbreite_Text",
                                       "Bodenverbesserung_Text",
                                       "Verbaudicke_Text",
                                       "Böschungswinkel_Text",
                                       "GB_Text",
                                       "E_Schacht_Text",
                                       "E_Deckelhöhe_Text",
                                       "E_Geländehöhe_Text",
                                       "E_Straßenaufbau_Text",
                                       "E_Sohlhöhe_Text",
                                       "E_Schachttiefe_Text",
                                       "E_AR_Text",
                                       "E_Add_B_Text",
                                       "E_Sauber_Text",
                                       "E_Frost_Text",
                                       "E_VD_Text",
                                       "E_BW_Text",
                                       "Bauteil",
                                       "Blattnummer"};
    std::vector<std::string> erwartet;
    for (const char* n : reihenfolge) {
        const Feld f = Feld_Von_Name(QString::fromUtf8(n));
        ASSERT_NE(f, F::Anzahl) << n;
        if (widget->Control(f)->isEnabled() && widget->Control(f)->isVisible()) erwartet.emplace_back(n);
    }
    ASSERT_GT(erwartet.size(), 35u);
    erwartet.emplace_back("A_Schacht_Text");
    Fokus(F::A_Schacht_Text);
    std::vector<std::string> gesehen{widget->Active_Control().toStdString()};
    for (std::size_t k = 1; k < erwartet.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        gesehen.push_back(widget->Active_Control().toStdString());
    }
    EXPECT_EQ(gesehen, erwartet);
    EXPECT_FALSE(dokument.Save_Enabled());
}

// The page's lists only choose: typed keys leave their text as it was, and
// they draw it in the colour of a locked list.
TEST_F(Im_Hauptfenster, ListsTakeNoTypedText)
{
    for (Feld f : {F::aktueller_Strang, F::Haltungsliste_Text, F::Material_Text, F::Nennweite_Text}) {
        SCOPED_TRACE(Feld_Name(f).toStdString());
        auto* l = static_cast<UVO_2013_List_*>(widget->Control(f));
        const QString vorher = l->Text();
        Fokus(f);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pvXY"));
        QApplication::processEvents();
        EXPECT_EQ(l->Text(), vorher);
        EXPECT_EQ(l->XP_Text()->palette().color(QPalette::Active, QPalette::Text), QColor(77, 97, 133));
    }
}

// The description is stored as typed, blanks included, until the next
// transfer of the page trims it.
TEST_F(Im_Hauptfenster, DescriptionIsStoredAsTyped)
{
    Eintippen_Und_Enter(F::Beschreibung_Text, QStringLiteral("  Wiesenstraße "));
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    EXPECT_EQ(s.Haltungen(static_cast<std::size_t>(s.Current_Index)).Beschreibung, QStringLiteral("  Wiesenstraße "));
    EXPECT_TRUE(dokument.Save_Enabled());
    // What a save does first: the field with the focus commits.
    widget->Offene_Eingabe_Übernehmen();
    EXPECT_EQ(s.Haltungen(static_cast<std::size_t>(s.Current_Index)).Beschreibung, QStringLiteral("  Wiesenstraße "));
}

TEST_F(Im_Hauptfenster, EnterInTheLengthCommitsItAndLeadsOn)
{
    const Strang_Daten& s = dokument.Daten().Strang(dokument.Daten().Current_Strang);
    const Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(s.Current_Index));
    const double aushub = h.V_Aushub_Haltung;
    ASSERT_GT(seite.Wert(F::E_Schachttiefe_Text), 0);
    Eintippen_Und_Enter(F::Länge_Text, QStringLiteral("50"));
    EXPECT_FLOAT_EQ(h.Länge, 50.0f);
    EXPECT_NE(h.V_Aushub_Haltung, aushub);
    EXPECT_TRUE(dokument.Save_Enabled());
    EXPECT_EQ(Text(F::Länge_Text)->Text(), QStringLiteral("50.000"));
    // A named end manhole with a depth: on to the next field in tab order.
    EXPECT_EQ(widget->Active_Control(), QStringLiteral("Oberfläche_Aushub_Text"));
}

TEST_F(Im_Hauptfenster, InsertedManholeTakesLengthAndNameByKeyboard)
{
    const Projekt& p = dokument.Daten();
    const int32_t n = p.Strang(p.Current_Strang).Anzahl_Haltung;
    // Clicked where the user clicks: on the caption in its middle.
    QWidget* knopf = widget->Control(F::E_neu_nach);
    const QPoint mitte(knopf->width() / 2, knopf->height() / 2);
    QWidget* unter = knopf->childAt(mitte) ? knopf->childAt(mitte) : knopf;
    QTest::mouseClick(unter, Qt::LeftButton, {}, unter->mapFrom(knopf, mitte));
    QApplication::processEvents();
    const Strang_Daten& s = p.Strang(p.Current_Strang);
    ASSERT_EQ(s.Anzahl_Haltung, n + 1);
    EXPECT_EQ(s.Current_Index, 2);
    ASSERT_EQ(widget->Active_Control(), QStringLiteral("Länge_Text"));
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(w, QStringLiteral("12.5"));
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(s.Haltungen(2).Länge, 12.5f);
    // The new end manhole has no name yet: Enter leads there.
    ASSERT_EQ(widget->Active_Control(), QStringLiteral("E_Schacht_Text"));
    w = QApplication::focusWidget();
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(w, QStringLiteral("SW 150"));
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(s.Schächte(3).Schacht_Beschreibung, QStringLiteral("SW 150"));
    EXPECT_EQ(widget->Active_Control(), QStringLiteral("E_Deckelhöhe_Text"));
    EXPECT_TRUE(dokument.Save_Enabled());
}

// The largest values: a section of 99,999,999 m and manholes 999.999 m deep.
// No result is cut into another number: each shows whole (smaller, where
// it must) or ends with "…" and has the whole text in its tooltip.
TEST_F(Widget_Test, ResultsOfTheLargestValuesShowWholeOrVisiblyCut)
{
    {
        const Bearbeitung p(dokument);
        p->Haltung(1, 1).Länge = 99999999.0f;
        for (int32_t m : {1, 2}) {
            p->Schacht(1, m).Schachttiefe_an = 999.999f;
            p->Schacht(1, m).Schachttiefe_ab = 999.999f;
        }
    }
    rechnung.Neu_Berechnen(false, false);
    QApplication::processEvents();
    int ergebnisse = 0, kleiner = 0, gekürzt = 0;
    for (int k = 0; k < Feld_Anzahl; ++k) {
        const Feld f = static_cast<Feld>(k);
        if (Entwurf(f).art != Feld_Art::Ergebnis) continue;
        auto* l = qobject_cast<Zahl_Label*>(widget->Ergebnis_Label(f));
        ASSERT_NE(l, nullptr) << Feld_Name(f).toStdString();
        ++ergebnisse;
        const Zahl_Label::Einpassung e = l->Einpassen();
        const int platz = l->contentsRect().width();
        EXPECT_LE(QFontMetrics(e.Font).horizontalAdvance(e.Text), platz) << Feld_Name(f).toStdString();
        if (e.Gekürzt) {
            ++gekürzt;
            EXPECT_TRUE(e.Text.endsWith(QChar(0x2026))) << e.Text.toStdString();
            EXPECT_TRUE(l->Gezeigter_Tooltip().startsWith(l->text())) << Feld_Name(f).toStdString();
        } else {
            EXPECT_EQ(e.Text, l->text());
            if (e.Font != l->font()) ++kleiner;
        }
    }
    EXPECT_GT(ergebnisse, 20);
    // The excavation of 99,999,999 m does not fit at the label's own size.
    EXPECT_GT(kleiner + gekürzt, 0);
    EXPECT_FALSE(widget->Ergebnis_Label(F::GA_Text)->text().isEmpty());
}

}  // namespace haltungsseite_widget_test
