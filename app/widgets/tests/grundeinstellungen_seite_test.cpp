// Page 1 in the main window headless: what it shows of the sample project,
// a default typed and left reaching the saved file, Enter along the tab
// order, the mask field's rules for pasted text, and the folder and
// reference texts reaching the document as they change.
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/Ini.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "gridview/widgets/Grid_Control.h"
#include "project/Projekt.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QTableView>
#include <QTest>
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
    UVO_2013_Text_* Text(GF f) { return static_cast<UVO_2013_Text_*>(Seite().Control(f)); }
    QLineEdit* Edit(GF f) { return Seite().Control(f)->findChild<QLineEdit*>(); }

    void Fokus(GF f)
    {
        Edit(f)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(Seite1_Fenster, ShowsTheSampleProjectsLinesAndDefaults)
{
    Laden();
    EXPECT_EQ(Seite().Widget()->parentWidget(), fenster->Tab_Pic(1));
    const Projekt& p = fenster->Dokument().Daten();
    Grid_Model& g = Seite().Modell().Strang_List();
    ASSERT_EQ(g.Row_Count(), p.Strang_Anzahl());
    EXPECT_EQ(g.Cell_Text(1, 2), p.Strang(1).Bezeichnung.trimmed());
    EXPECT_EQ(Text(GF::Vorgabe_AD_Text)->Text(), QStringLiteral("0.300"));
    EXPECT_EQ(static_cast<UVO_2013_Check_*>(Seite().Control(GF::uB_Check))->Value(), p.Parameter.Untere_Bettung ? 1 : 0);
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
    fenster->Speichern();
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

TEST_F(Seite1_Fenster, TheIngradaFolderIsShownRelativeAndKeptAbsolute)
{
    Laden();
    const QString ordner = QFileInfo(projekt).absolutePath() + QStringLiteral("/INGRADA");
    ASSERT_TRUE(QDir().mkpath(ordner));
    fenster->INGRADA_Set_Dir(ordner);
    const QString gezeigt = Seite().INGRADA_Dir_Text();
    EXPECT_NE(gezeigt, ordner);
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("INGRADA")));
    EXPECT_TRUE((*&Seite().Modell())[GF::INGRADA_Dir_Delete].Enabled);
    Projekt p = fenster->Dokument().Daten();
    Seite().Get_Parameter(p);
    EXPECT_EQ(QDir(p.Parameter.INGRADA_Dir).canonicalPath(), QDir(ordner).canonicalPath());
}

TEST_F(Seite1_Fenster, TheFolderAndReferenceTextsAreInTheDocumentAsSoonAsTheyChange)
{
    Laden();
    const QString ordner = QFileInfo(projekt).absolutePath() + QStringLiteral("/INGRADA");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString d83 = QFileInfo(projekt).absolutePath() + QStringLiteral("/LV/ref.D83");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(d83).absolutePath()));
    ASSERT_TRUE(Datei_Schreiben(d83, "00\r\n"));
    fenster->INGRADA_Set_Dir(ordner);
    dialoge.antwort = d83;
    Seite().Modell().D83_Datei_get_Click();
    // No command has run: the page handed each text on as it changed.
    const Projektdatei_Ansicht& a = fenster->Dokument().Ansicht();
    EXPECT_EQ(a.INGRADA_Dir_Text, Seite().INGRADA_Dir_Text());
    EXPECT_EQ(a.D83_Datei_Text, d83);
    fenster->Speichern();
    EXPECT_TRUE(Datei_Inhalt(projekt).contains("\r\nD83_Datei=.\\LV\\ref.D83\r\n"));
}

}  // namespace grundeinstellungen_seite_test
