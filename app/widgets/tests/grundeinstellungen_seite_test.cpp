// Page 1 in the main window headless: what it shows of the sample project,
// a default typed and left reaching the saved file, Enter along the tab
// order, the mask field's rules for pasted text, the folder and reference
// texts reaching the document as they change, a new mask reaching the
// position picker, and a group's heading shown with a field Tab reaches.
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/Ini.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "mengenseite/widgets/D83_OZ_Form.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "project/Projekt.h"
#include "testing/D83_Gaeb90.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <gtest/gtest.h>

namespace grundeinstellungen_seite_test {

namespace {

class Seite1_Fenster : public Hauptfenster_Fixture {
protected:
    void SetUp() override { Beispiel_Anlegen(); }

    DIN_EN_1610& Laden()
    {
        Fenster_Öffnen(projekt);
        fenster->show();
        fenster->set_Tab_Index(1);
        QApplication::processEvents();
        return *fenster;
    }

    Grundeinstellungen_Seite& Seite() { return Seite1(); }
    // A folder INGRADA beside the project, which the project's file names
    // absolute: the open hands it to the page as the file has it.
    QString Ingrada_Ordner_Im_Projekt()
    {
        const QString ordner = QFileInfo(projekt).absolutePath() + QStringLiteral("/INGRADA");
        EXPECT_TRUE(QDir().mkpath(ordner));
        EXPECT_TRUE(Ini_Write(QStringLiteral("Allgemein"), QStringLiteral("INGRADA_Dir"), projekt, ordner));
        return ordner;
    }
    UVO_2013_Text_* Text(GF f) { return static_cast<UVO_2013_Text_*>(Seite().Control(f)); }
    QLineEdit* Edit(GF f) { return Seite().Control(f)->findChild<QLineEdit*>(); }

    void Fokus(GF f)
    {
        Edit(f)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The field entered, its text replaced by typing.
    void Tippen(GF f, const QString& text)
    {
        Fokus(f);
        Edit(f)->selectAll();
        QTest::keyClicks(Edit(f), text);
    }
    // The control that holds the focus, as the window names it.
    QString Im_Fokus() const
    {
        for (int k = 0; k <= GF_Anzahl; ++k) {
            QWidget* c = seiten->Platz1.Seite().Control(static_cast<GF>(k));
            QWidget* f = QApplication::focusWidget();
            if (c && f && (c == f || c->isAncestorOf(f)))
                return k == GF_Anzahl ? QStringLiteral("Strang_List") : GF_Name(static_cast<GF>(k));
        }
        return QString();
    }
    // A click on a switch, as the user gives it.
    void Klicken(GF f)
    {
        QWidget* c = Seite().Control(f);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(Seite1_Fenster, ShowsTheSampleProjectsLinesAndDefaults)
{
    Laden();
    EXPECT_EQ(Seite().Widget()->parentWidget(), Hauptfenster_Zugang::Tab_Pic(*fenster, 1));
    const Projekt& p = fenster->Dokument().Daten();
    Grid_Model& g = Seite().Modell().Strang_List();
    ASSERT_EQ(g.Row_Count(), p.Strang_Anzahl());
    EXPECT_EQ(g.Cell_Text(1, 2), p.Strang(1).Bezeichnung.trimmed());
    EXPECT_EQ(Text(GF::Vorgabe_AD_Text)->Text(), QStringLiteral("0.300"));
    EXPECT_EQ(static_cast<UVO_2013_Check_*>(Seite().Control(GF::uB_Check))->Value(),
              p.Parameter.Untere_Bettung ? 1 : 0);
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Seite1_Fenster, ADefaultTypedAndLeftIsSavedWithTheProject)
{
    Laden();
    Fokus(GF::Vorgabe_AD_Text);
    Edit(GF::Vorgabe_AD_Text)->setText(QStringLiteral("0.45"));
    Fokus(GF::Vorgabe_VD_Text);
    EXPECT_FLOAT_EQ(fenster->Dokument().Daten().Parameter.Abdeckung, 0.45f);
    EXPECT_TRUE(fenster->Dokument().Save_Enabled());
    // A field still being edited commits before the save.
    Edit(GF::Vorgabe_VD_Text)->setText(QStringLiteral("0.2"));
    Hauptfenster_Zugang::Speichern(*fenster);
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
    const QByteArray datei = Datei_Inhalt(projekt);
    EXPECT_TRUE(datei.contains("Abdeckung=.45\r\n"));
    EXPECT_TRUE(datei.contains("\r\nVerbaudicke=.2\r\n"));
}

TEST_F(Seite1_Fenster, EnterMovesAlongTheTabOrderAndTheFrostLayerGoesBackToTheTop)
{
    Laden();
    Fokus(GF::Vorgabe_SA_Text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(Edit(GF::Vorgabe_SA_Text), &enter);
    QApplication::processEvents();
    EXPECT_TRUE(Seite().Control(GF::Vorgabe_SA_Verfüllung_Text)->isAncestorOf(QApplication::focusWidget()));
    Fokus(GF::S_Frost_Text);
    QApplication::sendEvent(Edit(GF::S_Frost_Text), &enter);
    QApplication::processEvents();
    EXPECT_TRUE(Seite().Control(GF::Vorgabe_SA_Text)->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(Seite1_Fenster, PastedTextPassesTheMaskRules)
{
    Laden();
    Fokus(GF::DA11_OZ_Maske);
    QLineEdit* e = Edit(GF::DA11_OZ_Maske);
    e->setText(QStringLiteral("11"));
    e->setCursorPosition(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("2x9pPP"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(e, &paste);
    EXPECT_EQ(e->text(), QStringLiteral("112PPP"));
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(e, &taste);
    EXPECT_EQ(e->text(), QStringLiteral("112PPP"));
}

// A tender under the mask "11PPPP000" in a project of the default mask: the
// picker offers its position with the reason the project's mask gives. The
// user takes the tender's mask on this page (as "aus D83" gives it), and
// the next opening shows the position in the new mask, to be taken.
TEST_F(Seite1_Fenster, ThePickerOpenedAfterTheMaskChangedShowsItsNumbersAndReasons)
{
    Laden();
    const QString lv = QFileInfo(projekt).absolutePath() + QStringLiteral("/LV.D83");
    std::vector<D83_Satz> sätze = D83_Bereich("01", "Erdarbeiten");
    for (const D83_Satz& z : D83_Position("010010", "Boden ausheben")) sätze.push_back(z);
    ASSERT_TRUE(Datei_Schreiben(lv, D83_Gaeb90_Datei("11PPPP000", sätze)));
    dialoge.antwort = lv;
    Seite().Modell().D83_Datei_get_Click();
    Mengen_Seite& seite3 = fenster->Mengenseite();
    // Opens the picker, makes the node of the key current, checks the line
    // under the tree and presses Enter (Escape where the node is not taken).
    const auto wählen = [&](const QString& schlüssel, const QString& hinweis) {
        QString gewählt = QStringLiteral("nicht geöffnet");
        Im_Fenster([&] { gewählt = seite3.Position_Wählen(); },
                   [&](QWidget& w) {
                       D83_OZ_Form* picker = seite3.Picker_Fenster();
                       ASSERT_EQ(&w, picker);
                       const int32_t k = seite3.Picker().Baum().Suchen(schlüssel);
                       EXPECT_GE(k, 0) << schlüssel.toStdString();
                       picker->OZ_Tree()->setCurrentIndex(picker->Modell().Index_Von(k));
                       EXPECT_EQ(picker->Hinweis()->text(), hinweis);
                       QTest::keyClick(picker->OZ_Tree(), Qt::Key_Return);
                       if (picker->isVisible()) QTest::keyClick(picker->OZ_Tree(), Qt::Key_Escape);
                   });
        return gewählt;
    };
    EXPECT_EQ(wählen(QStringLiteral("_01.010"),
                     QStringLiteral("Die Ordnungszahl hat 1 Ebene, die 'Maske der Ordnungszahl' des Projekts "
                                    "('1122PPP') verlangt 2 Ebenen.")),
              QString());
    Fokus(GF::DA11_OZ_Maske);
    QLineEdit* e = Edit(GF::DA11_OZ_Maske);
    e->clear();
    QTest::keyClicks(e, QStringLiteral("11PPPP"));
    Fokus(GF::DA11_Auftrag);
    ASSERT_EQ(fenster->Dokument().Daten().Parameter.DA11_OZ_Maske, QStringLiteral("11PPPP"));
    EXPECT_EQ(wählen(QStringLiteral("_01.0010"), QString()), QStringLiteral("01.0010"));
}

TEST_F(Seite1_Fenster, ANewLinesNameIsTypedStraightAway)
{
    Laden();
    timers->Advance(300);
    QWidget* neu = Seite().Control(GF::Strang_neu);
    QTest::mouseClick(neu, Qt::LeftButton, {}, QPoint(neu->width() / 2, neu->height() / 2));
    QApplication::processEvents();
    timers->Advance(300);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f, QStringLiteral("Sammler Nord"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    const Projekt& p = fenster->Dokument().Daten();
    ASSERT_EQ(p.Strang_Anzahl(), 4);
    EXPECT_EQ(p.Strang(4).Bezeichnung, QStringLiteral("Sammler Nord"));
}

// A line renamed in the list and the rename ended by Down: the name is
// taken, the next line is current in the same column, and F2 renames that
// one; Up leads back to the first, whose name Escape leaves alone.
TEST_F(Seite1_Fenster, ARenameEndedByAnArrowKeyMovesToTheLineItNames)
{
    Laden();
    timers->Advance(300);
    QApplication::processEvents();
    auto* liste = static_cast<Grid_Control*>(Seite().Control(GF::Anzahl));
    QTableView* t = liste->Table();
    Grid_Model& m = Seite().Modell().Strang_List();
    t->setFocus(Qt::TabFocusReason);
    t->setCurrentIndex(m.index(0, 1));
    const auto umbenennen = [&](const QString& name, Qt::Key ende) {
        QTest::keyClick(t, Qt::Key_F2);
        // The open editor (a closed one lingers until it is deleted).
        QLineEdit* e = nullptr;
        for (QLineEdit* offen : t->findChildren<QLineEdit*>())
            if (offen->isVisible()) e = offen;
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, name);
        QTest::keyClick(e, ende);
        QApplication::processEvents();
    };
    const Projekt& p = fenster->Dokument().Daten();
    umbenennen(QStringLiteral("Sammler Nord"), Qt::Key_Down);
    EXPECT_EQ(p.Strang(1).Bezeichnung, QStringLiteral("Sammler Nord"));
    EXPECT_EQ(p.Current_Strang, 2);
    EXPECT_EQ(liste->Current_Column(), 2);
    umbenennen(QStringLiteral("Sammler Ost"), Qt::Key_Up);
    EXPECT_EQ(p.Strang(2).Bezeichnung, QStringLiteral("Sammler Ost"));
    EXPECT_EQ(p.Current_Strang, 1);
    umbenennen(QStringLiteral("verworfen"), Qt::Key_Escape);
    EXPECT_EQ(p.Strang(1).Bezeichnung, QStringLiteral("Sammler Nord"));
    EXPECT_EQ(p.Current_Strang, 1);
}

TEST_F(Seite1_Fenster, TheIngradaFolderIsShownRelativeAndKeptAbsolute)
{
    const QString ordner = Ingrada_Ordner_Im_Projekt();
    Laden();
    const QString gezeigt = Seite().INGRADA_Dir_Text();
    EXPECT_NE(gezeigt, ordner);
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("INGRADA")));
    EXPECT_TRUE((*&Seite().Modell())[GF::INGRADA_Dir_Delete].Enabled);
    // The records keep it absolute, as the file names it.
    EXPECT_EQ(QDir(fenster->Dokument().Daten().Parameter.INGRADA_Dir).canonicalPath(), QDir(ordner).canonicalPath());
}

// The section page's INGRADA import checks the folder an open names and
// shows on page 1's field what it found: a folder without the manholes' and
// sections' tables in red and bold, its button free to choose another.
TEST_F(Seite1_Fenster, AnOpenedIngradaFolderWithoutItsTablesIsShownSoOnTheField)
{
    Ingrada_Ordner_Im_Projekt();
    Laden();
    UVO_2013_Text_* feld = Text(GF::INGRADA_Dir_Text);
    EXPECT_EQ(feld->ForeColor(), 255u);
    EXPECT_TRUE(feld->font().bold());
    EXPECT_TRUE(Seite().Modell()[GF::INGRADA_Dir_Get].Enabled);
}

TEST_F(Seite1_Fenster, TheFolderAndReferenceTextsAreInTheDocumentAsSoonAsTheyChange)
{
    const QString ordner = Ingrada_Ordner_Im_Projekt();
    Laden();
    const QString d83 = QFileInfo(projekt).absolutePath() + QStringLiteral("/LV/ref.D83");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(d83).absolutePath()));
    ASSERT_TRUE(Datei_Schreiben(d83, "00\r\n"));
    dialoge.antwort = d83;
    Seite().Modell().D83_Datei_get_Click();
    // No save has run: the page handed each text on as it changed (the
    // open read the folder as the file names it, absolute).
    const Projektdatei_Ansicht& a = fenster->Dokument().Ansicht();
    EXPECT_NE(a.INGRADA_Dir_Text, ordner);
    EXPECT_EQ(a.INGRADA_Dir_Text, Seite().INGRADA_Dir_Text());
    EXPECT_EQ(a.D83_Datei_Text, d83);
    Hauptfenster_Zugang::Speichern(*fenster);
    EXPECT_TRUE(Datei_Inhalt(projekt).contains("\r\nD83_Datei=.\\LV\\ref.D83\r\n"));
}

TEST_F(Seite1_Fenster, AShareOverItsBoundLeftByTabOrByTheMouseIsStoredAsTheBound)
{
    Laden();
    // The sample holds 80 and 75.5.
    ASSERT_FLOAT_EQ(fenster->Dokument().Daten().Deponie.HV_Prozent, 80.0f);
    Tippen(GF::DP_HV_Prozent, QStringLiteral("150"));
    QTest::keyClick(Edit(GF::DP_HV_Prozent), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Text(GF::DP_HV_Prozent)->Text(), QStringLiteral("100.0"));
    EXPECT_FLOAT_EQ(fenster->Dokument().Daten().Deponie.HV_Prozent, 100.0f);
    EXPECT_TRUE(fenster->Dokument().Save_Enabled());
    // The field holds the focus; leaving it again changes nothing more.
    EXPECT_EQ(Im_Fokus(), QStringLiteral("DP_HV_Prozent"));
    // The mouse: a click into another field.
    Tippen(GF::DP_S_AS_Prozent, QStringLiteral("150"));
    QTest::mouseClick(Edit(GF::DP_LZ_Prozent), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Text(GF::DP_S_AS_Prozent)->Text(), QStringLiteral("100.0"));
    EXPECT_FLOAT_EQ(fenster->Dokument().Daten().Deponie.S_AS_Prozent, 100.0f);
    Hauptfenster_Zugang::Speichern(*fenster);
    const QByteArray datei = Datei_Inhalt(projekt);
    EXPECT_TRUE(datei.contains("\r\nHV_Prozent=100\r\n"));
    EXPECT_TRUE(datei.contains("\r\nS_AS_Prozent=100\r\n"));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Seite1_Fenster, EachSoilDisposalSwitchSendsTheFocusWhereItBelongs)
{
    Laden();
    // The sample calculates in part-volume mode.
    struct Schritt {
        GF schalter;
        const char* fokus;
    };
    const std::vector<Schritt> schritte = {
        {GF::DP_Berechnung, "DP_Berechnung"},  // off: stays
        {GF::DP_Berechnung, "DP_SA_Prozent"},  // on again
        {GF::DP_GA, "DP_GA_Prozent"},          // whole excavation
        {GF::DP_TM, "DP_SA_Prozent"},          // parts again
        {GF::DP_TM, "DP_GA_Prozent"},          // whole excavation
        {GF::DP_Berechnung, "DP_Berechnung"},  // off
        {GF::DP_Berechnung, "DP_GA_Prozent"},  // on: the parts' first share is disabled
        {GF::DP_GA, "DP_SA_Prozent"},          // parts
        {GF::DP_LZ, "DP_LZ_Prozent"},          // the zone on (the sample has it off)
        {GF::DP_LZ, "DP_LZ"},                  // and off: stays
    };
    for (const Schritt& s : schritte) {
        Klicken(s.schalter);
        EXPECT_EQ(Im_Fokus(), QString::fromUtf8(s.fokus)) << GF_Name(s.schalter).toStdString();
    }
    EXPECT_EQ(fenster->Dokument().Daten().Deponie.GA, 0);
    EXPECT_EQ(fenster->Dokument().Daten().Deponie.LZ, 0);
}

TEST_F(Seite1_Fenster, TheBeddingAngleListOpensOnTheAngleShownAndEnterKeepsIt)
{
    Laden();
    ASSERT_FLOAT_EQ(fenster->Dokument().Daten().Parameter.Auflagerwinkel, 120.0f);
    auto* liste = static_cast<UVO_2013_List_*>(Seite().Control(GF::Vorgabe_AW_Text));
    // Another item selected without a choice, as a previous project leaves it.
    liste->Set_ListIndex(1);
    liste->Let_Text(QStringLiteral("120"));
    Fokus(GF::Vorgabe_VD_Text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(Edit(GF::Vorgabe_VD_Text), &enter);
    QApplication::processEvents();
    ASSERT_EQ(Im_Fokus(), QStringLiteral("Vorgabe_AW_Text"));
    EXPECT_EQ(liste->Listindex(), 2);
    EXPECT_EQ(liste->Text(), QStringLiteral("120"));
    EXPECT_FLOAT_EQ(fenster->Dokument().Daten().Parameter.Auflagerwinkel, 120.0f);
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

TEST_F(Seite1_Fenster, AMaskCorrectedToTheDefaultIsShownAsTheProjectHoldsIt)
{
    Laden();
    // The sample holds the default mask.
    ASSERT_EQ(fenster->Dokument().Daten().Parameter.DA11_OZ_Maske, QStringLiteral("1122PPP"));
    Fokus(GF::DA11_OZ_Maske);
    QLineEdit* e = Edit(GF::DA11_OZ_Maske);
    e->end(false);
    QTest::keyClick(e, Qt::Key_Backspace);
    ASSERT_EQ(e->text(), QStringLiteral("1122PP"));
    Fokus(GF::DA11_Auftrag);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(fenster->Dokument().Daten().Parameter.DA11_OZ_Maske, QStringLiteral("1122PPP"));
    EXPECT_EQ(e->text(), QStringLiteral("1122PPP"));
}

TEST_F(Seite1_Fenster, EnterFollowsThePagesRoutesThroughEveryField)
{
    Laden();
    // Each route from its first field; the last entry is where Enter in the one before leads back.
    const std::vector<std::vector<GF>> wege = {
        {GF::Vorgabe_SA_Text, GF::Vorgabe_SA_Verfüllung_Text, GF::Vorgabe_AD_Text, GF::Vorgabe_BW_Text,
         GF::Vorgabe_VD_Text, GF::Vorgabe_AW_Text, GF::S_WD_Text, GF::S_AR_Text, GF::S_VD_Text, GF::S_zT_Text,
         GF::S_BW_Text, GF::S_Sauber_Text, GF::S_Frost_Text, GF::Vorgabe_SA_Text},
        {GF::DA11_Auftrag, GF::DA11_Überschrift, GF::DA11_OZ_Maske, GF::Vorgabe_SA_Text},
        // The sample calculates in part-volume mode.
        {GF::DP_SA_Prozent, GF::DP_HV_Prozent, GF::DP_LZ_Prozent, GF::DP_BV_Prozent, GF::DP_S_SA_Prozent,
         GF::DP_S_AS_Prozent, GF::DP_S_SS_Prozent, GF::DP_S_FS_Prozent, GF::DP_SA_Prozent},
    };
    for (const std::vector<GF>& weg : wege) {
        Seite().Control(weg.front())->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(Im_Fokus(), GF_Name(weg.front()));
        for (std::size_t i = 1; i < weg.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(Im_Fokus().toStdString(), GF_Name(weg[i]).toStdString())
                << "Enter in " << GF_Name(weg[i - 1]).toStdString();
        }
    }
    // Enter changes nothing.
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

}  // namespace grundeinstellungen_seite_test

namespace grundeinstellungen_seite_test {

TEST_F(Seite1_Fenster, TabStopsOnEverySwitchOfTheSoilDisposalGroupRowByRow)
{
    Laden();
    // Switch before field, row by row; Shift+Tab walks the same way back. The
    // sample calculates in part-volume mode: the whole-excavation share is off.
    const std::vector<GF> weg = {GF::DP_Berechnung,   GF::DP_GA,   GF::DP_TM,           GF::DP_SA,
                                 GF::DP_SA_Prozent,   GF::DP_HV,   GF::DP_HV_Prozent,   GF::DP_LZ,
                                 GF::DP_LZ_Prozent,   GF::DP_BV,   GF::DP_BV_Prozent,   GF::DP_S_SA,
                                 GF::DP_S_SA_Prozent, GF::DP_S_AS, GF::DP_S_AS_Prozent, GF::DP_S_SS,
                                 GF::DP_S_SS_Prozent, GF::DP_S_FS, GF::DP_S_FS_Prozent};
    Seite().Control(weg.front())->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(Im_Fokus(), GF_Name(weg.front()));
    for (std::size_t i = 1; i < weg.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(Im_Fokus().toStdString(), GF_Name(weg[i]).toStdString())
            << "Tab in " << GF_Name(weg[i - 1]).toStdString();
    }
    for (std::size_t i = weg.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(Im_Fokus().toStdString(), GF_Name(weg[i - 1]).toStdString())
            << "Shift+Tab in " << GF_Name(weg[i]).toStdString();
    }
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

// In a window too small for page 1, the keys reaching a field far from where
// the page was scrolled to show the heading of its group with it: Tab from
// the INGRADA folder's "..." at the bottom left to "Berechnung durchführen"
// at the top right shows "Bodentransport und -deponie" above it (the page
// area, over 300 high, holds both: 6 to 50 down, 634 to 930 across).
TEST_F(Seite1_Fenster, TabToAFieldFarAwayShowsTheHeadingOfItsGroup)
{
    Laden();
    fenster->setFixedSize(1000, 480);
    QApplication::processEvents();
    UVO_2013_Tab_* strip = fenster->xp_TabStrip();
    ASSERT_TRUE(strip->State().VScroll_Active);
    ASSERT_GT(strip->State().Client_Height, 300);
    Seite().Control(GF::INGRADA_Dir_Get)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_GT(strip->VScroll()->value(), 50);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(Im_Fokus(), QStringLiteral("DP_Berechnung"));
    const auto im_fenster = [&](const QWidget* w) { return QRect(w->mapTo(fenster.get(), QPoint(0, 0)), w->size()); };
    const Tab_Rect c = strip->get_Tab_Client();
    const QRect fläche(strip->mapTo(fenster.get(), QPoint(c.Left, c.Top)),
                       QSize(strip->State().Client_Width, strip->State().Client_Height));
    const QLabel* kopf = nullptr;
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->text().trimmed() == QStringLiteral("Bodentransport und -deponie")) kopf = l;
    ASSERT_NE(kopf, nullptr);
    EXPECT_TRUE(fläche.contains(im_fenster(kopf))) << "heading";
    EXPECT_TRUE(fläche.contains(im_fenster(Seite().Control(GF::DP_Berechnung)))) << "switch";
}

// Page 1 by the keyboard alone: from the page tabs, Tab walks every enabled
// control of the page once in the page's tab order (the defaults, then the
// line list before its buttons, the tender and INGRADA settings, the
// soil-disposal group, the "aus D83" buttons and the two path fields) and
// leaves the page for the tabs again; Shift+Tab walks the same way back.
// The sample leaves out what it disables: "▲" (its first line is current),
// the D83 refresh and the three "aus D83" buttons (no reference file), the
// INGRADA folder's delete (no folder) and the whole-excavation share
// (part-volume mode).
TEST_F(Seite1_Fenster, TabWalksEveryEnabledControlOfThePageAndLeavesTheLineList)
{
    Laden();
    const QStringList weg = {"xp_TabStrip",     "VOB_Berechnung",  "Vorgabe_SA_Text",  "Vorgabe_SA_Verfüllung_Text",
                             "Vorgabe_AD_Text", "Vorgabe_BW_Text", "Vorgabe_VD_Text",  "Vorgabe_AW_Text",
                             "uB_Check",        "S_WD_Text",       "S_AR_Text",        "S_VD_Text",
                             "S_zT_Text",       "S_BW_Text",       "S_Sauber_Text",    "S_Frost_Text",
                             "Strang_List",     "Strang_neu",      "Strang_löschen",   "Strang_einfügen",
                             "Down_Button",     "D83_Datei_get",   "DA11_Auftrag",     "DA11_Überschrift",
                             "DA11_OZ_Maske",   "INGRADA_Dir_Get", "DP_Berechnung",    "DP_GA",
                             "DP_TM",           "DP_SA",           "DP_SA_Prozent",    "DP_HV",
                             "DP_HV_Prozent",   "DP_LZ",           "DP_LZ_Prozent",    "DP_BV",
                             "DP_BV_Prozent",   "DP_S_SA",         "DP_S_SA_Prozent",  "DP_S_AS",
                             "DP_S_AS_Prozent", "DP_S_SS",         "DP_S_SS_Prozent",  "DP_S_FS",
                             "DP_S_FS_Prozent", "D83_Datei",       "INGRADA_Dir_Text", "Print_Leiste",
                             "Leiste",          "xp_TabStrip"};
    QWidget* leiste = fenster->xp_TabStrip();
    const auto im_fokus = [&] {
        QWidget* f = QApplication::focusWidget();
        if (qobject_cast<QToolBar*>(f)) return f->objectName();
        return f && (f == leiste || leiste->isAncestorOf(f)) ? QStringLiteral("xp_TabStrip") : Im_Fokus();
    };
    leiste->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(im_fokus(), weg.front());
    for (qsizetype i = 1; i < weg.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(im_fokus().toStdString(), weg[i].toStdString()) << "Tab in " << weg[i - 1].toStdString();
    }
    for (qsizetype i = weg.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(im_fokus().toStdString(), weg[i - 1].toStdString()) << "Shift+Tab in " << weg[i].toStdString();
    }
    EXPECT_EQ(fenster->get_Tab_Index(), 1);
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

TEST_F(Seite1_Fenster, SpaceOnAFocusedSwitchTogglesIt)
{
    Laden();
    auto* lz = static_cast<UVO_2013_Check_*>(Seite().Control(GF::DP_LZ));
    const auto vorher = lz->Value();
    Fokus(GF::DP_HV_Prozent);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_NE(lz->Value(), vorher);
    EXPECT_EQ(fenster->Dokument().Daten().Deponie.LZ, lz->Value());
}

TEST_F(Seite1_Fenster, CtrlSInAFieldStillBeingTypedStoresWhatLeavingItWouldShow)
{
    // Leaving the field rounds to its decimals and sets a bound back: a save
    // with the field never left stores and shows the same.
    struct Fall {
        GF feld;
        QString getippt, gezeigt;
        float gespeichert;
        float (*wert)(const Projekt&);
    };
    const std::vector<Fall> fälle = {
        // Shares: one decimal, 0 to 100.
        {GF::DP_HV_Prozent, QStringLiteral("150"), QStringLiteral("100.0"), 100.0f,
         [](const Projekt& p) { return p.Deponie.HV_Prozent; }},
        {GF::DP_LZ_Prozent, QStringLiteral("33.36"), QStringLiteral("33.4"), 33.4f,
         [](const Projekt& p) { return p.Deponie.LZ_Prozent; }},
        // The slope angle: no decimals, 1 to 90.
        {GF::Vorgabe_BW_Text, QStringLiteral("150"), QStringLiteral("90"), 90.0f,
         [](const Projekt& p) { return p.Parameter.Böschungswinkel; }},
    };
    Laden();
    for (const Fall& f : fälle) {
        Tippen(f.feld, f.getippt);
        QTest::keyClick(Edit(f.feld), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(Text(f.feld)->Text(), f.gezeigt) << GF_Name(f.feld).toStdString();
        EXPECT_FLOAT_EQ(f.wert(fenster->Dokument().Daten()), f.gespeichert) << GF_Name(f.feld).toStdString();
        EXPECT_FALSE(fenster->Dokument().Save_Enabled()) << GF_Name(f.feld).toStdString();
    }
    const QByteArray datei = Datei_Inhalt(projekt);
    EXPECT_TRUE(datei.contains("\r\nHV_Prozent=100\r\n"));
    EXPECT_TRUE(datei.contains("\r\nLZ_Prozent=33.4\r\n"));
    EXPECT_TRUE(datei.contains("[Parameter-Haltung]"));
    EXPECT_FALSE(datei.contains("=150\r\n"));
}

}  // namespace grundeinstellungen_seite_test
