// The quantity list's DA11 edit mode in the main window: a position number
// typed into a column far right and ended by each key that ends an edit,
// then a second number typed where that key left the list, and the saved
// file.
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/Ini.h"
#include "grid/Coolbar.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "testing/Fenster_Zeigen.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace ordnungszahl_tasten_test {

namespace {

class OZ_Tasten : public Hauptfenster_Fixture {
protected:
    void SetUp() override { Beispiel_Mit_Allen_Daten(true); }

    QLineEdit* Editor(QTableView* t) const
    {
        for (QLineEdit* e : t->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // The sample's section a row of its list shows, ungrouped: line 1's
    // first sections are rows 1 to 4.
    QString OZ_Gespeichert(int32_t zeile) const
    {
        return Ini_Read(QStringLiteral("Strang_1_Haltung %1").arg(zeile), QStringLiteral("OA_OZ"), projekt);
    }
};

}  // namespace

// Row 2, column OA_OZ, far right of the list: "1.1.30" typed after F2 and
// ended by a key; then F2 (or the editor Tab opened) and "1.1.40" with
// Enter. The sample's mask 1122PPP stores them as "01.01.030" and
// "01.01.040". Each key lands where it says: Enter and Escape on the cell,
// Down and Up on the rows below and above in the same column, Tab on the
// next column (the quantity OA_ges beside it, no cell to type in), a click
// on the cell clicked; the list keeps both its scroll positions (Tab brings
// its column into sight only) and the status bar counts the row.
TEST_F(OZ_Tasten, EveryKeyThatEndsANumberLandsWhereItSaysAndTheFileHoldsBoth)
{
    struct Fall {
        const char* name;
        std::function<void(QLineEdit*, QTableView*, QPoint)> ende;
        int32_t zeile;
        const char* spalte;
        std::map<int32_t, QString> gespeichert;  // list row: saved OA_OZ
    };
    const QString erste = QStringLiteral("01.01.030"), zweite = QStringLiteral("01.01.040");
    const std::vector<Fall> fälle = {
        {"Enter",
         [](QLineEdit* e, QTableView*, QPoint) { QTest::keyClick(e, Qt::Key_Return); },
         2,
         "OA_OZ",
         {{1, ""}, {2, zweite}, {3, ""}}},
        {"Tab",
         [](QLineEdit* e, QTableView*, QPoint) { QTest::keyClick(e, Qt::Key_Tab); },
         2,
         "OA_ges",
         {{1, ""}, {2, erste}, {3, ""}}},
        {"Down",
         [](QLineEdit* e, QTableView*, QPoint) { QTest::keyClick(e, Qt::Key_Down); },
         3,
         "OA_OZ",
         {{1, ""}, {2, erste}, {3, zweite}}},
        {"Up",
         [](QLineEdit* e, QTableView*, QPoint) { QTest::keyClick(e, Qt::Key_Up); },
         1,
         "OA_OZ",
         {{1, zweite}, {2, erste}, {3, ""}}},
        {"Escape",
         [](QLineEdit* e, QTableView*, QPoint) { QTest::keyClick(e, Qt::Key_Escape); },
         2,
         "OA_OZ",
         {{1, ""}, {2, zweite}, {3, ""}}},
        {"Klick",
         [](QLineEdit*, QTableView* t, QPoint p) { QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p); },
         4,
         "OA_OZ",
         {{2, erste}, {3, ""}, {4, zweite}}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        seiten.reset();
        fenster.reset();
        Beispiel_Mit_Allen_Daten(true);
        DIN_EN_1610& f = Fenster_Öffnen(projekt);
        ASSERT_TRUE(Aktiv_Gezeigt(f));
        f.set_Tab_Index(3);
        QApplication::processEvents();
        Mengen_Seite& seite = f.Mengenseite();
        QToolButton* modus = nullptr;
        for (QToolButton* b : seite.Widget()->findChildren<QToolButton*>(QStringLiteral("DA11-Bearbeitung")))
            if (b->isVisible()) modus = b;
        ASSERT_NE(modus, nullptr);
        QTest::mouseClick(modus, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(seite.Modell().DA11_Bearbeitung());
        Grid_Model& m = seite.DN();
        const int32_t oz = m.Column_Index(QStringLiteral("OA_OZ"));
        ASSERT_GT(oz, 0);
        ASSERT_EQ(m.Row_Key(2), QStringLiteral("1_2"));
        ASSERT_EQ(m.Row_Key(4), QStringLiteral("1_4"));
        QTableView* t = seite.Seite_Widget()->Grid()->Table();
        t->setFocus(Qt::TabFocusReason);
        t->setCurrentIndex(m.index(1, oz - 1));
        QApplication::processEvents();
        const int waagrecht = t->horizontalScrollBar()->value(), senkrecht = t->verticalScrollBar()->value();
        ASSERT_GT(waagrecht, 0);
        const QPoint klick = t->visualRect(m.index(3, oz - 1)).center();

        QTest::keyClick(t, Qt::Key_F2);
        QLineEdit* e = Editor(t);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, QStringLiteral("1.1.30"));
        fall.ende(e, t, klick);
        QApplication::processEvents();
        const int32_t spalte = m.Column_Index(QString::fromLatin1(fall.spalte));
        EXPECT_EQ(m.Current_Row(), fall.zeile);
        EXPECT_EQ(seite.Seite_Widget()->Grid()->Current_Column(), spalte);
        EXPECT_EQ(f.Status().Find(QStringLiteral("Text2"))->Text.toStdString(),
                  QStringLiteral("%1 von %2").arg(fall.zeile).arg(m.Row_Count()).toStdString());
        EXPECT_EQ(t->verticalScrollBar()->value(), senkrecht);
        if (spalte == oz) {
            EXPECT_EQ(t->horizontalScrollBar()->value(), waagrecht);
        }
        EXPECT_TRUE(t->viewport()->rect().contains(t->visualRect(m.index(fall.zeile - 1, spalte - 1))));

        if (!Editor(t)) QTest::keyClick(t, Qt::Key_F2);
        if (QLineEdit* zweites = Editor(t)) {
            QTest::keyClicks(zweites, QStringLiteral("1.1.40"));
            QTest::keyClick(zweites, Qt::Key_Return);
            QApplication::processEvents();
        }
        Hauptfenster_Zugang::Speichern(f);
        for (const auto& [zeile, wert] : fall.gespeichert)
            EXPECT_EQ(OZ_Gespeichert(zeile).toStdString(), wert.toStdString()) << "Zeile " << zeile;
        EXPECT_TRUE(messages.Log().empty());
    }
}

}  // namespace ordnungszahl_tasten_test
