// The position picker's window by the keys alone, and which node it marks
// when it opens.
#include "mengenseite/widgets/D83_OZ_Form.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "testing/D83_Auszug.h"
#include "testing/D83_Gaeb90.h"
#include "testing/Fenster_Zeigen.h"
#include "testing/Test_Ausgabe.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace d83_oz_form_test {

namespace {

// The picker's surroundings, its tender read under the mask "1122PPP".
struct Picker_Umfeld {
    QTemporaryDir dir;
    Scripted_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    Fenster_Dienste dienste{cache, env, messages};
    D83_Auswahl auswahl;
    explicit Picker_Umfeld(const QByteArray& lv)
    {
        const QString datei = dir.filePath(QStringLiteral("LV.D83"));
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly)) f.write(lv);
        f.close();
        auswahl.Laden(datei, QStringLiteral("1122PPP"), &messages);
    }
};

}  // namespace

// Enter in the tree takes the node there, as a double click does (a
// first-level area cannot be taken: the picker stays); Enter on a button
// presses that button.
TEST(D83_OZ_Form, EnterTakesTheNodeInTheTreeAndPressesAButton)
{
    Picker_Umfeld u(D83_Auszug);
    D83_Auswahl& auswahl = u.auswahl;
    Fenster_Dienste& dienste = u.dienste;
    struct Fall {
        const char* was;
        QString knoten;                               // the tree's current node
        std::function<QWidget*(D83_OZ_Form&)> fokus;  // where Enter is pressed
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        bool offen;  // the picker still shown after the key
        QString ergebnis;
    };
    const auto baum = [](D83_OZ_Form& p) -> QWidget* { return p.OZ_Tree(); };
    const Fall fälle[] = {
        {"Return im Baum", QStringLiteral("_01.02.003"), baum, Qt::Key_Return, Qt::NoModifier, false,
         QStringLiteral("01.02.003")},
        {"Enter des Ziffernblocks im Baum", QStringLiteral("_01.02"), baum, Qt::Key_Enter, Qt::KeypadModifier, false,
         QStringLiteral("01.02")},
        {"Bereich der ersten Ebene", QStringLiteral("_01"), baum, Qt::Key_Return, Qt::NoModifier, true, QString()},
        {"auf Auswahl", QStringLiteral("_01.02.003"), [](D83_OZ_Form& p) -> QWidget* { return p.Auswahl(); },
         Qt::Key_Return, Qt::NoModifier, false, QStringLiteral("01.02.003")},
        {"auf Abbruch", QStringLiteral("_01.02.003"), [](D83_OZ_Form& p) -> QWidget* { return p.Cancel(); },
         Qt::Key_Return, Qt::NoModifier, false, QString()},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        auswahl.Antwort().Dialog_Result.clear();
        D83_OZ_Form picker(auswahl, dienste);
        ASSERT_TRUE(Aktiv_Gezeigt(picker));
        picker.OZ_Tree()->expandAll();
        const int32_t k = auswahl.Baum().Suchen(fall.knoten);
        ASSERT_GE(k, 0);
        picker.OZ_Tree()->setCurrentIndex(picker.Modell().Index_Von(k));
        // The line under the tree says why a node cannot be taken.
        EXPECT_EQ(picker.Hinweis()->text().isEmpty(), fall.knoten != QStringLiteral("_01"));
        QWidget* ziel = fall.fokus(picker);
        ziel->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), ziel);
        QTest::keyClick(ziel, fall.taste, fall.mit);
        EXPECT_EQ(picker.isVisible(), fall.offen);
        EXPECT_EQ(auswahl.Antwort().Dialog_Result, fall.ergebnis);
    }
}

// The picker opens with its current node selected, so marked: the first
// node the first time, the one left current when it was shown again.
TEST(D83_OZ_Form, OpensWithItsCurrentNodeSelected)
{
    Picker_Umfeld u(D83_Auszug);
    D83_Auswahl& auswahl = u.auswahl;
    Fenster_Dienste& dienste = u.dienste;
    D83_OZ_Form picker(auswahl, dienste);
    const auto markiert = [&picker]() -> QModelIndex {
        const QModelIndexList zeilen = picker.OZ_Tree()->selectionModel()->selectedRows();
        return zeilen.size() == 1 ? zeilen.front() : QModelIndex();
    };
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.OZ_Tree()->currentIndex(), picker.Modell().index(0, 0));
    EXPECT_EQ(markiert(), picker.Modell().index(0, 0));
    // Hidden with another node current and nothing selected (as a click
    // with Ctrl leaves it): shown again, that node is the marked one.
    picker.OZ_Tree()->expandAll();
    const QModelIndex position = picker.Modell().Index_Von(auswahl.Baum().Suchen(QStringLiteral("_01.02.003")));
    ASSERT_TRUE(position.isValid());
    picker.hide();
    picker.OZ_Tree()->selectionModel()->setCurrentIndex(position, QItemSelectionModel::Clear);
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.OZ_Tree()->currentIndex(), position);
    EXPECT_EQ(markiert(), position);
}

// Each opening starts on the node of the cell's own number where the tree
// holds it, its areas opened; a cell whose number the tree lacks (or an
// empty one) finds the picker where it was left.
TEST(D83_OZ_Form, OpensOnTheCellsOwnNumber)
{
    Picker_Umfeld u(
        D83_Gaeb90_Gruppen("1122PPP00", {D83_Bereich("01", "Kanalbau"), D83_Bereich("0102", "Erdarbeiten"),
                                         D83_Position("0102003", "Aushub"), D83_Position("0102004", "Verf\x81llung")}));
    D83_OZ_Form picker(u.auswahl, u.dienste);
    const auto knoten = [&](const char* schlüssel) {
        return picker.Modell().Index_Von(u.auswahl.Baum().Suchen(QString::fromLatin1(schlüssel)));
    };
    const struct {
        const char* zelle;
        const char* knoten;  // current once shown
    } fälle[] = {
        {"01.02.004", "_01.02.004"},
        {"09.09.009", "_01.02.004"},  // not in the tree: where it was
        {"01.02.003", "_01.02.003"},
        {"", "_01.02.003"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.zelle);
        picker.Auf_Nummer(QString::fromLatin1(f.zelle));
        picker.show();
        QApplication::processEvents();
        ASSERT_TRUE(knoten(f.knoten).isValid());
        EXPECT_EQ(picker.OZ_Tree()->currentIndex(), knoten(f.knoten));
        EXPECT_TRUE(picker.OZ_Tree()->isExpanded(knoten("_01")));
        picker.hide();
    }
}

// The line under the tree shows its whole text, in the font of a screen at
// 100 % and one of 150 %: a reason of several lines takes the room it needs
// above the buttons, the tree giving way and keeping its current row in
// sight.
TEST(D83_OZ_Form, TheReasonLineShowsItsWholeTextAndTheTreeGivesWay)
{
    // A tender without areas, under a mask with levels: the longest reason.
    QByteArray positionen;
    for (int i = 1; i <= 60; ++i) positionen += "21 " + QByteArray::number(i) + "\r\n25Position\r\n";
    Picker_Umfeld u(positionen);
    for (const double faktor : {1.0, 1.5}) {
        SCOPED_TRACE(faktor);
        D83_OZ_Form picker(u.auswahl, u.dienste);
        QFont schrift = picker.Hinweis()->font();
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
        picker.Hinweis()->setFont(schrift);
        picker.show();
        QApplication::processEvents();
        const QModelIndex letzte = picker.Modell().index(picker.Modell().rowCount() - 1, 0);
        picker.OZ_Tree()->setCurrentIndex(letzte);
        QLabel* hinweis = picker.Hinweis();
        // Below what is said of the file (it has no record 00).
        ASSERT_TRUE(hinweis->text().contains(QStringLiteral("\nDas LV hat keine Bereiche")));
        EXPECT_GE(hinweis->height(), hinweis->heightForWidth(hinweis->width()));
        EXPECT_GT(hinweis->height(), 2 * hinweis->fontMetrics().lineSpacing());
        EXPECT_LE(hinweis->geometry().bottom(), picker.Cancel()->y());
        EXPECT_LT(picker.OZ_Tree()->geometry().bottom(), hinweis->y());
        EXPECT_TRUE(picker.OZ_Tree()->viewport()->rect().contains(picker.OZ_Tree()->visualRect(letzte)));
    }
}

}  // namespace d83_oz_form_test
