// The grids' context menu by keyboard: every entry has a letter of its own,
// marked in its caption, which otherwise reads as written, and the letter
// chooses the entry in the open menu.
#include "common/Zugriffstaste.h"
#include "grid/Grid_Menu.h"
#include "grid/widgets/Grid_Werkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace menu_tasten_test {

TEST(Grid_Menu_Tasten, EveryEntryHasALetterOfItsOwn)
{
    Grid_Menu menu;
    QString chosen;
    std::unique_ptr<QMenu> m(Grid_Menu_Build(menu, {}, chosen, nullptr));
    using Eintrag = std::pair<QString, QChar>;
    const std::vector<Eintrag> erwartet = {
        {QStringLiteral(" Spalten ein-/ausblenden..."), u'S'},
        {QStringLiteral(" diese Spalte ausblenden"), u'D'},
        {QStringLiteral(" Standard-Ansicht laden"), u'L'},
        {QStringLiteral(" als Standard-Ansicht speichern"), u'P'},
        {QStringLiteral(" Benutzer-Standard laden"), u'N'},
        {QStringLiteral(" als Benutzer-Standard speichern"), u'U'},
        {QStringLiteral(" bearbeiten"), u'B'},
        {QStringLiteral(" als Excel-XLS-Datei exportieren..."), u'E'},
        {QStringLiteral(" als CSV-Datei exportieren..."), u'C'},
        {QStringLiteral(" als CSV-Datei in die Zwischenablage..."), u'Z'},
        {QStringLiteral(" als ASCII-Datei exportieren..."), u'A'},
        {QStringLiteral(" als XML-Datei exportieren..."), u'X'},
        {QStringLiteral(" als HTML-Bericht exportieren..."), u'H'},
    };
    std::vector<Eintrag> gezeigt;
    std::set<char16_t> tasten;
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        gezeigt.emplace_back(Ohne_Zugriffstaste(a->text()), Zugriffstaste(a->text()));
        tasten.insert(Zugriffstaste(a->text()).unicode());
    }
    EXPECT_EQ(gezeigt, erwartet);
    EXPECT_EQ(tasten.size(), gezeigt.size());
}

// The list of the line import offers only the exports; Z puts the table on the clipboard.
TEST(Grid_Menu_Tasten, ALetterChoosesItsEntryInTheOpenMenu)
{
    Grid_Menu menu;
    menu.Show_Entries(1, 12, false);
    bool offen = false;
    QTimer::singleShot(0, [&offen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMenu*>(w);
            if (!m || !m->isVisible()) continue;
            offen = true;
            QTest::keyClick(m, Qt::Key_Z);
            // A menu the key left open closes, so that the test goes on.
            if (m->isVisible()) m->close();
        }
    });
    const QString chosen = Grid_Menu_Popup(menu, {}, QPoint(100, 100), nullptr);
    ASSERT_TRUE(offen);
    EXPECT_EQ(chosen, QStringLiteral("btn_CSV_Clipboard"));
}

}  // namespace menu_tasten_test
