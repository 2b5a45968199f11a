#include "grid/widgets/Grid_Fenster.h"
#include "grid/Grid_Registry_Script.h"
#include "gridcontrol/widgets/Grid_Control.h"

#include "common/widgets/Dialog_Rolle.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Site.h"
#include "testing/Fenster_Zeigen.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "testing/Tab_Gang.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fenster_test {

namespace {

// A click of the mouse in the middle of one of the suite's buttons.
void Click(UVO_2013_Button_& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() / 2, b.height() / 2)); }

// A list frozen and filled before its window first shows (a project opened
// on the list's page) has its cover taken away again: it does not appear
// with the window.
TEST(Grid_Deckel_Widget, ACoverMadeBeforeItsWindowShowsIsTakenAwayAgain)
{
    Scripted_Grid_Registry r;
    Grid_Registry& registry = r.registry;
    QWidget fenster;
    Grid_Model grid;
    auto* control = new Grid_Control(grid, &fenster);
    control->setGeometry(0, 0, 300, 200);
    auto* deckel = new Grid_Deckel_Widget(*control);
    registry.Grid_Register(grid);
    registry.Grid_Init(grid, QString(), QString(), deckel);
    ASSERT_TRUE(registry.Grid_Freeze(grid));
    EXPECT_TRUE(deckel->Is_Visible());
    EXPECT_TRUE(registry.Grid_Unfreeze(grid));
    fenster.show();
    EXPECT_FALSE(deckel->isVisible());
}

// A list on screen is covered by its picture while it is refilled; a list
// whose page is not shown yet (the page change to it refills it first) has
// no picture to keep: its cover is clear.
TEST(Grid_Deckel_Widget, OnlyAGridOnScreenIsCoveredByItsPicture)
{
    Scripted_Grid_Registry r;
    Grid_Registry& registry = r.registry;
    QWidget fenster;
    fenster.resize(400, 300);
    auto* seite = new QWidget(&fenster);
    seite->setGeometry(0, 0, 400, 300);
    Grid_Model grid;
    auto* control = new Grid_Control(grid, seite);
    control->setGeometry(0, 0, 300, 200);
    auto* deckel = new Grid_Deckel_Widget(*control);
    registry.Grid_Register(grid);
    registry.Grid_Init(grid, QString(), QString(), deckel);
    fenster.show();
    QApplication::processEvents();
    ASSERT_TRUE(registry.Grid_Freeze(grid));
    EXPECT_TRUE(deckel->isVisible());
    EXPECT_FALSE(deckel->Leer());
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(deckel->Bild().deviceIndependentSize(), QSizeF(300, 200));
    EXPECT_TRUE(registry.Grid_Unfreeze(grid));
    seite->hide();
    ASSERT_TRUE(registry.Grid_Freeze(grid));
    EXPECT_TRUE(deckel->Leer());
    EXPECT_TRUE(registry.Grid_Unfreeze(grid));
}

TEST(Goto_Form, ReturnConfirmsAndEscapeCancels)
{
    Dialog_Antwort antwort;
    antwort.Dialog_Value = QStringLiteral("Right");
    {
        Goto_Form form(antwort, nullptr, QPoint(500, 400));
        EXPECT_EQ(antwort.Dialog_Value, QString());  // read and emptied on loading
        EXPECT_EQ(form.pos() + QPoint(form.width(), form.height()), QPoint(500, 400));
        form.show();
        QTest::keyClicks(form.Goto_Text->XP_Text(), QStringLiteral("> 100"));
        QTest::keyClick(form.Goto_Text->XP_Text(), Qt::Key_Return);
        EXPECT_EQ(antwort.Dialog_Result, QStringLiteral("Goto"));
        EXPECT_EQ(antwort.Dialog_Value, QStringLiteral("Goto"));
        EXPECT_EQ(form.Goto_Text->Text(), QStringLiteral("> 100"));
        EXPECT_FALSE(form.isVisible());
    }
    Goto_Form form(antwort, nullptr, QPoint(500, 400));
    form.show();
    QTest::keyClick(form.Goto_Text->XP_Text(), Qt::Key_Escape);
    EXPECT_EQ(antwort.Dialog_Result, QString());
    EXPECT_EQ(antwort.Dialog_Value, QString());
    EXPECT_FALSE(form.isVisible());
}

class Spalten : public ::testing::Test {
protected:
    Grid_Model list;
    Spalten_Auswahl auswahl;
    void SetUp() override
    {
        list.Add_Column(QStringLiteral("List"), QStringLiteral("List"), 15000);
        for (const char* t : {"Aushub", "DN", "Länge"}) {
            auswahl.Add(QString::fromUtf8(t), list.Add_Row(QString::fromUtf8(t)), true);
            list.Set_Cell_Text(list.Row_Count(), 1, QString::fromUtf8(t));
        }
        auswahl.Zeilen[1].Ein = false;
    }
};

TEST_F(Spalten, KeysInTheListTickAndUntickAndF3Saves)
{
    Spalten_Dialog dialog(auswahl, list, nullptr);
    dialog.show();
    EXPECT_FALSE(list.Cell_Checked(2, 1));
    QTableView* t = dialog.List().Table();
    QTest::keyClick(t, Qt::Key_Plus, Qt::NoModifier);
    EXPECT_TRUE(list.Cell_Checked(2, 1));
    QTest::keyClick(t, Qt::Key_Minus, Qt::NoModifier);
    EXPECT_FALSE(list.Cell_Checked(1, 1));
    EXPECT_EQ(dialog.Sel_All().Caption(), QStringLiteral("alle markieren"));
    list.Set_Current_Row(3);
    QTest::keyClick(t, Qt::Key_Space);
    EXPECT_TRUE(auswahl.Zeilen[2].Ein);
    EXPECT_TRUE(list.Cell_Checked(3, 1));
    QTest::keyClick(t, Qt::Key_F3);
    EXPECT_EQ(auswahl.Dialog_Value, QStringLiteral("Auswahl"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Spalten, SelAllUnticksFirstAndTheCloseBoxCancels)
{
    Spalten_Dialog dialog(auswahl, list, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.Sel_All().Caption(), QStringLiteral("alle demarkieren"));
    Click(dialog.Sel_All());
    EXPECT_FALSE(auswahl.Zeilen[0].Ein);
    EXPECT_EQ(dialog.Sel_All().Caption(), QStringLiteral("alle markieren"));
    Click(dialog.Sel_All());
    EXPECT_TRUE(auswahl.Zeilen[1].Ein);
    dialog.close();
    EXPECT_EQ(auswahl.Dialog_Value, QString());
}

// Escape presses "Abbruch" from each of the dialog's stops: the list and
// its three buttons.
TEST_F(Spalten, EscapePressesAbbruchWhereverTheKeysAre)
{
    for (const char* stop : {"sev_Visible_Spalten", "Sel_All", "Cancel", "Auswahl"}) {
        SCOPED_TRACE(stop);
        auswahl.Versteckt = false;
        auswahl.Dialog_Value = QStringLiteral("Auswahl");
        Spalten_Dialog dialog(auswahl, list, nullptr);
        ASSERT_TRUE(Aktiv_Gezeigt(dialog));
        QWidget* ziel = dialog.List().Table();
        for (UVO_2013_Button_* b : dialog.findChildren<UVO_2013_Button_*>())
            if (b->Extender() && b->Extender()->Name() == QLatin1String(stop)) ziel = b;
        ASSERT_EQ(ziel == dialog.List().Table(), std::string(stop) == "sev_Visible_Spalten");
        ziel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(auswahl.Dialog_Value, QString());
        EXPECT_FALSE(dialog.isVisible());
    }
}

// As high as the room less 50 pixels, frame included; whatever height the
// dialog is then given, the list takes it down to the buttons, which keep
// the foot: its own bar is the one that scrolls.
TEST_F(Spalten, TheListTakesTheHeightTheDialogIsGiven)
{
    const QRect raum = Dialog_Raum(nullptr);
    Spalten_Dialog dialog(auswahl, list, nullptr);
    dialog.show();
    // (Counted with the frame of a window shown before: none here.)
    const int rahmen = dialog.frameGeometry().height() - dialog.height();
    EXPECT_LE(std::abs(dialog.frameGeometry().height() - (raum.height() - 50)), rahmen);
    EXPECT_TRUE(raum.contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.findChild<QScrollArea*>(), nullptr);
    const auto knopf = [&](const char* name) -> QWidget* {
        for (UVO_2013_Button_* b : dialog.findChildren<UVO_2013_Button_*>())
            if (b->Extender() && b->Extender()->Name() == QLatin1String(name)) return b;
        return nullptr;
    };
    for (const int höhe : {dialog.height(), 300}) {
        SCOPED_TRACE(höhe);
        dialog.setFixedSize(dialog.width(), höhe);
        const QRect liste(dialog.List().mapTo(&dialog, QPoint(0, 0)), dialog.List().size());
        // Designed: the list from 48 to 6924 twips, "Abbruch" from 6996 to
        // 7320 and "Speichern" from 6924 to 7344 of a dialog 7464 high.
        // (Pixels rounded: within one.)
        EXPECT_NEAR(liste.top(), 48 / 15.0, 1);
        EXPECT_NEAR(höhe - (liste.bottom() + 1), (7464 - 6924) / 15.0, 1);
        EXPECT_NEAR(höhe - knopf("Cancel")->mapTo(&dialog, QPoint(0, 0)).y(), (7464 - 6996) / 15.0, 1);
        EXPECT_NEAR(höhe - knopf("Auswahl")->mapTo(&dialog, QPoint(0, 0)).y(), (7464 - 6924) / 15.0, 1);
    }
}

// More rows than the list holds: its vertical bar scrolls them, and they
// stand whole beside it, with no sideways bar to scroll the ticks away.
TEST_F(Spalten, ManyRowsFitBesideTheVerticalBar)
{
    for (int i = 10; i < 70; ++i) {
        const QString name = QStringLiteral("Spalte %1").arg(i);
        auswahl.Add(name, list.Add_Row(name), true);
        list.Set_Cell_Text(list.Row_Count(), 1, name);
    }
    Spalten_Dialog dialog(auswahl, list, nullptr);
    ASSERT_TRUE(Aktiv_Gezeigt(dialog));
    QTableView* t = dialog.List().Table();
    EXPECT_TRUE(t->verticalScrollBar()->isVisible());
    EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
    EXPECT_EQ(t->columnWidth(0), t->viewport()->width());
}

TEST_F(Spalten, AClickOnARowInvertsItsTick)
{
    Spalten_Dialog dialog(auswahl, list, nullptr);
    dialog.show();
    QTableView* t = dialog.List().Table();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(list.index(1, 0)).center());
    EXPECT_TRUE(auswahl.Zeilen[1].Ein);
    EXPECT_TRUE(list.Cell_Checked(2, 1));
}

}  // namespace

namespace {

TEST(Suchen_Form, ReturnMovesToSuchenAndASecondReturnConfirms)
{
    Dialog_Antwort antwort;
    QString begriff = QStringLiteral("alt");
    Suchen_Form form(antwort, begriff, nullptr);
    form.show();
    form.activateWindow();
    EXPECT_EQ(form.Suchbegriff_Text->Text(), QStringLiteral("alt"));
    form.Suchbegriff_Text->setFocus();
    form.Suchbegriff_Text->Let_Text(QStringLiteral(" Aushub "));
    QTest::keyClick(form.Suchbegriff_Text->XP_Text(), Qt::Key_Return);
    EXPECT_EQ(antwort.Dialog_Result, QString());  // not yet confirmed
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(form.OK, Qt::Key_Space);
    EXPECT_EQ(antwort.Dialog_Result, QStringLiteral("Suchen"));
    EXPECT_EQ(begriff, QStringLiteral(" Aushub "));  // as entered, not trimmed
    EXPECT_FALSE(form.isVisible());
}

TEST(Suchen_Form, EscapePressesAbbruch)
{
    Dialog_Antwort antwort;
    antwort.Dialog_Result = QStringLiteral("Suchen");
    QString begriff = QStringLiteral("alt");
    Suchen_Form form(antwort, begriff, nullptr);
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(form.Suchbegriff_Text->XP_Text(), Qt::Key_Escape);
    EXPECT_EQ(antwort.Dialog_Result, QString());
    EXPECT_FALSE(form.isVisible());
}

TEST(Suchen_Form, CancelKeepsTheTermAndAnEmptyTermIsConfirmed)
{
    Dialog_Antwort antwort;
    QString begriff = QStringLiteral("alt");
    {
        Suchen_Form form(antwort, begriff, nullptr);
        form.show();
        form.Suchbegriff_Text->Let_Text(QStringLiteral("neu"));
        Click(*form.Cancel);
        EXPECT_EQ(antwort.Dialog_Result, QString());
        EXPECT_EQ(begriff, QStringLiteral("alt"));
    }
    Suchen_Form form(antwort, begriff, nullptr);
    form.show();
    form.Suchbegriff_Text->Let_Text(QString());
    Click(*form.OK);
    EXPECT_EQ(antwort.Dialog_Result, QStringLiteral("Suchen"));
    EXPECT_EQ(begriff, QString());
}

// The dialog's shadow falls on the protocol window that owns it: 8 pixels
// left of the dialog, 7 above, 13 right and below, so 290 + 8 + 13 = 311
// wide and 68 + 7 + 13 = 88 high round the dialog of 4356 x 1020 twips.
// One shadow for each showing, gone once the dialog hides by either button
// or is gone itself; without an owner there is none.
TEST(Suchen_Form, CastsItsShadowOnItsOwnerWhileShown)
{
    QWidget protokoll;
    protokoll.resize(700, 500);
    ASSERT_TRUE(Gezeigt(protokoll));
    const auto schatten = [&] {
        return protokoll.findChildren<QWidget*>(QStringLiteral("Suchen_Form_Shadow"), Qt::FindDirectChildrenOnly);
    };
    Dialog_Antwort antwort;
    QString begriff;
    for (const bool ok : {true, false}) {
        auto form = std::make_unique<Suchen_Form>(antwort, begriff, &protokoll);
        for (int mal = 0; mal < 2; ++mal) {
            form->show();
            ASSERT_EQ(form->size(), QSize(290, 68));
            ASSERT_EQ(schatten().size(), 1);
            const QPoint oben_links = protokoll.mapFromGlobal(form->frameGeometry().topLeft());
            EXPECT_EQ(schatten().front()->geometry(), QRect(oben_links - QPoint(8, 7), QSize(311, 88)));
            EXPECT_TRUE(schatten().front()->isVisible());
            Click(ok ? *form->OK : *form->Cancel);
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(schatten().isEmpty());
        }
        form->show();
        EXPECT_EQ(schatten().size(), 1);
        form.reset();
        EXPECT_TRUE(schatten().isEmpty());
    }
    Suchen_Form ohne(antwort, begriff, nullptr);
    ohne.show();
    EXPECT_TRUE(ohne.findChildren<QWidget*>(QStringLiteral("Suchen_Form_Shadow")).isEmpty());
}

TEST(Coolbar_Widget, ShowsTheToolsByKey)
{
    Coolbar bar;
    bar.Add_Tool(QStringLiteral("Save_Button"), 1, 24, QStringLiteral("Speichern"));
    bar.Add_Tool(QStringLiteral("sep1"), 0, 8);
    bar.Add_Tool(QStringLiteral("Text1"), 1, 100, QStringLiteral("Bereit"));
    Coolbar_Widget w(bar);
    QString clicked;
    QObject::connect(&w, &Coolbar_Widget::Tool_Click, [&](const QString& k) { clicked = k; });
    Coolbar_Set_Enabled(bar, QStringLiteral("Save_Button"), false);
    ASSERT_GE(w.actions().size(), 3);
    EXPECT_FALSE(w.actions()[0]->isEnabled());
    Coolbar_Set_Text(bar, 1, QStringLiteral("Fertig"));
    EXPECT_EQ(w.actions().back()->text(), QStringLiteral("Fertig"));
    w.actions().back()->trigger();
    EXPECT_EQ(clicked, QStringLiteral("Text1"));
}

// The buttons standing on the bar, by key.
QToolButton* Knopf(Coolbar_Widget& w, const char* key)
{
    return w.findChild<QToolButton*>(QString::fromLatin1(key), Qt::FindDirectChildrenOnly);
}

TEST(Coolbar_Widget, KeepsItsButtonsWhileTheSameToolsStand)
{
    Coolbar bar;
    bar.Add_Tool(QStringLiteral("Ein_Drucken"), 1, 24, QStringLiteral("Eingabe"));
    bar.Add_Tool(QStringLiteral("H_Drucken"), 2, 24, QStringLiteral("Haltung"));
    bar.Add_Tool(QStringLiteral("btnPlacehold"), 4, 40);
    Coolbar_Widget w(bar);
    w.show();
    QSignalSpy geändert(&bar, &Coolbar::Changed);
    QToolButton* ein = Knopf(w, "Ein_Drucken");
    QToolButton* h = Knopf(w, "H_Drucken");
    ASSERT_NE(ein, nullptr);
    ASSERT_NE(h, nullptr);

    // Sets to the state the tools already have: no notice, the same buttons.
    EXPECT_TRUE(Coolbar_Set_Visible(bar, QStringLiteral("Ein_Drucken"), true));
    EXPECT_TRUE(Coolbar_Set_Enabled(bar, QStringLiteral("Ein_Drucken"), true));
    EXPECT_TRUE(Coolbar_Set_Value(bar, QStringLiteral("H_Drucken"), false));
    EXPECT_TRUE(Coolbar_Set_Caption(bar, QStringLiteral("H_Drucken"), QString()));
    EXPECT_EQ(geändert.count(), 0);

    // Changes of state show on the buttons that stand.
    Coolbar_Set_Enabled(bar, QStringLiteral("Ein_Drucken"), false);
    Coolbar_Set_Value(bar, QStringLiteral("H_Drucken"), true);
    Coolbar_Set_Caption(bar, QStringLiteral("H_Drucken"), QStringLiteral("Haltungsblatt drucken"));
    bar.Find(QStringLiteral("btnPlacehold"))->Width = 90;
    Coolbar_Placeholder_Resize(bar);
    EXPECT_EQ(geändert.count(), 4);
    EXPECT_EQ(Knopf(w, "Ein_Drucken"), ein);
    EXPECT_EQ(Knopf(w, "H_Drucken"), h);
    EXPECT_FALSE(ein->isEnabled());
    EXPECT_TRUE(h->isChecked());
    EXPECT_EQ(h->toolTip(), QStringLiteral("Haltungsblatt drucken"));
    EXPECT_EQ(w.widgetForAction(w.actions().back())->minimumWidth(), bar.Find(QStringLiteral("btnPlacehold"))->Width);

    // A tool hidden and shown again: the bar shows what the model holds.
    Coolbar_Set_Visible(bar, QStringLiteral("Ein_Drucken"), false);
    EXPECT_EQ(w.actions().size(), 2);
    EXPECT_EQ(w.actions().front()->objectName(), QStringLiteral("H_Drucken"));
    Coolbar_Set_Visible(bar, QStringLiteral("Ein_Drucken"), true);
    ASSERT_EQ(w.actions().size(), 3);
    EXPECT_EQ(w.actions().front()->objectName(), QStringLiteral("Ein_Drucken"));
    EXPECT_FALSE(w.actions().front()->isEnabled());
    QString geklickt;
    QObject::connect(&w, &Coolbar_Widget::Tool_Click, [&](const QString& k) { geklickt = k; });
    Coolbar_Set_Enabled(bar, QStringLiteral("Ein_Drucken"), true);
    w.layout()->activate();
    QWidget* neu = w.widgetForAction(w.actions().front());
    ASSERT_NE(neu, nullptr);
    QTest::mouseClick(neu, Qt::LeftButton);
    EXPECT_EQ(geklickt, QStringLiteral("Ein_Drucken"));
}

// The framework's small dialogs open on their field and the keys walk them
// in the order their surfaces place the controls: the field, the button
// that confirms, "Abbruch", round; Shift+Tab the same way back.
TEST(Grid_Dialoge, EachOpensOnItsFieldAndTheKeysWalkItsTabOrder)
{
    Dialog_Antwort antwort;
    QString begriff;
    struct Fall {
        const char* was;
        std::function<std::unique_ptr<QWidget>()> machen;
        QStringList weg;
    };
    const Fall fälle[] = {
        {"Gehe zu",
         [&] { return std::make_unique<Goto_Form>(antwort, nullptr, QPoint(500, 400)); },
         {"Goto_Text", "Auswahl", "Cancel"}},
        {"Suchen",
         [&] { return std::make_unique<Suchen_Form>(antwort, begriff, nullptr); },
         {"Suchbegriff_Text", "OK", "Cancel"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        const std::unique_ptr<QWidget> dialog = f.machen();
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(Tab_Runde_Gehen(*dialog, f.weg), Tab_Runde(f.weg));
        EXPECT_EQ(Tab_Runde_Gehen(*dialog, f.weg, true), Tab_Runde(f.weg, true));
    }
}

}  // namespace

}  // namespace fenster_test
