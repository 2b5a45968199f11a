// A toolbar by the keyboard alone: one stop of the window's tab order, the
// arrow keys among the tools that can be run, Space and Return as a click,
// the mark of the tool the keys stand on, a bar on two rows as one.
#include "common/widgets/Fokus.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "testing/Fenster_Zeigen.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace leiste_tasten_test {

namespace {

// A key pressed where the keys go, where they go then and the tool it ran.
struct Schritt {
    Qt::Key taste;
    Qt::KeyboardModifiers mit;
    const char* fokus;  // "vor", "nach" or the key of the tool the keys stand on
    const char* klick;  // the tool run by the key, "" none
};

// A field, the bar, a field: the tools A, a separator, B (disabled), the
// check tool C, a placeholder, D, and E hidden.
class LeisteTasten : public ::testing::Test {
protected:
    Coolbar bar;
    QWidget fenster;
    QLineEdit* vor = nullptr;
    QLineEdit* nach = nullptr;
    Coolbar_Widget* leiste = nullptr;
    QStringList geklickt;

    void Anlegen(Qt::Orientation richtung)
    {
        bar.Add_Tool(QStringLiteral("A"), Coolbar_Style::Button, 40, QStringLiteral("A"));
        bar.Add_Tool(QString(), Coolbar_Style::Separator, 8);
        bar.Add_Tool(QStringLiteral("B"), Coolbar_Style::Button, 40, QStringLiteral("B")).Enabled = false;
        bar.Add_Tool(QStringLiteral("C"), Coolbar_Style::Check, 40, QStringLiteral("C"));
        bar.Add_Tool(QStringLiteral("Platz"), Coolbar_Style::Placeholder, 60);
        bar.Add_Tool(QStringLiteral("D"), Coolbar_Style::Button, 40, QStringLiteral("D"));
        bar.Add_Tool(QStringLiteral("E"), Coolbar_Style::Button, 40, QStringLiteral("E")).Visible = false;
        auto* layout =
            new QBoxLayout(richtung == Qt::Vertical ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, &fenster);
        vor = new QLineEdit(&fenster);
        layout->addWidget(vor);
        leiste = new Coolbar_Widget(bar, &fenster);
        leiste->setOrientation(richtung);
        layout->addWidget(leiste);
        nach = new QLineEdit(&fenster);
        layout->addWidget(nach);
        QObject::connect(leiste, &Coolbar_Widget::Tool_Click, [this](const QString& k) { geklickt << k; });
        fenster.resize(400, 300);
        ASSERT_TRUE(Aktiv_Gezeigt(fenster));
    }

    QToolButton* Knopf(const QString& key) { return leiste->findChild<QToolButton*>(key); }
    // Where the keys go: a field, or the tool of the bar they stand on.
    QString Fokus()
    {
        QWidget* f = QApplication::focusWidget();
        return f == vor      ? QStringLiteral("vor")
               : f == nach   ? QStringLiteral("nach")
               : f == leiste ? leiste->Fokus_Werkzeug()
                             : QStringLiteral("?");
    }
    void Gehen(const std::vector<Schritt>& schritte)
    {
        for (const Schritt& s : schritte) {
            geklickt.clear();
            QTest::keyClick(QApplication::focusWidget(), s.taste, s.mit);
            EXPECT_EQ(Fokus(), QString::fromUtf8(s.fokus)) << s.taste;
            EXPECT_EQ(geklickt.join(QLatin1Char(',')), QString::fromUtf8(s.klick)) << s.taste;
        }
    }
};

TEST_F(LeisteTasten, OneStopArrowsAmongTheToolsThatRunSpaceAndReturnClick)
{
    Anlegen(Qt::Horizontal);
    vor->setFocus(Qt::TabFocusReason);
    Gehen({{Qt::Key_Tab, {}, "A", ""},    // the first that can be run
           {Qt::Key_Left, {}, "A", ""},   // the first stays first
           {Qt::Key_Right, {}, "C", ""},  // past the separator and the disabled B
           {Qt::Key_Right, {}, "D", ""},  // past the placeholder
           {Qt::Key_Right, {}, "D", ""},  // the hidden E is none
           {Qt::Key_Down, {}, "D", ""},   // a bar lying flat takes no Up or Down
           {Qt::Key_Home, {}, "A", ""},
           {Qt::Key_End, {}, "D", ""},
           {Qt::Key_Left, {}, "C", ""},
           {Qt::Key_Space, {}, "C", "C"},
           {Qt::Key_Tab, {}, "nach", ""},
           {Qt::Key_Backtab, Qt::ShiftModifier, "C", ""},  // back on the tool last used
           {Qt::Key_Return, {}, "C", "C"},
           {Qt::Key_Enter, Qt::KeypadModifier, "C", "C"},
           {Qt::Key_Backtab, Qt::ShiftModifier, "vor", ""}});
    // Run three times by the keys, the check tool is pressed as after three clicks.
    EXPECT_TRUE(Knopf(QStringLiteral("C"))->isChecked());

    // The tool last clicked is where Tab enters.
    QTest::mouseClick(Knopf(QStringLiteral("D")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), vor);  // a click gives the bar no focus
    Gehen({{Qt::Key_Tab, {}, "D", ""}});

    // B enabled is a tool the keys reach; disabled under the keys, they go on
    // to the next that can be run.
    Coolbar_Set_Enabled(bar, QStringLiteral("B"), true);
    Gehen({{Qt::Key_Home, {}, "A", ""}, {Qt::Key_Right, {}, "B", ""}});
    Coolbar_Set_Enabled(bar, QStringLiteral("B"), false);
    EXPECT_EQ(Fokus(), QStringLiteral("C"));
    Coolbar_Set_Visible(bar, QStringLiteral("C"), false);
    EXPECT_EQ(Fokus(), QStringLiteral("D"));
    Coolbar_Set_Enabled(bar, QStringLiteral("D"), false);
    EXPECT_EQ(Fokus(), QStringLiteral("A"));

    // Nothing to run: no stop.
    Coolbar_Set_Enabled(bar, QStringLiteral("A"), false);
    vor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vor, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), nach);
}

TEST_F(LeisteTasten, AnUprightBarTakesUpAndDown)
{
    Anlegen(Qt::Vertical);
    vor->setFocus(Qt::TabFocusReason);
    Gehen({{Qt::Key_Tab, {}, "A", ""},
           {Qt::Key_Down, {}, "C", ""},
           {Qt::Key_Right, {}, "D", ""},
           {Qt::Key_Up, {}, "C", ""},
           {Qt::Key_Left, {}, "A", ""}});
}

// A bar too short for its tools shows the rest in the menu of its "»": the
// keys stop only on the tools it shows and on the "»", and Return there
// opens the menu, through which the rest run.
TEST_F(LeisteTasten, ToolsWithoutRoomAreReachedThroughTheMenuOfTheMore)
{
    Anlegen(Qt::Vertical);
    fenster.resize(400, 3 * Knopf(QStringLiteral("A"))->sizeHint().height());
    QCoreApplication::sendPostedEvents();
    QToolButton* weitere = leiste->Weitere_Knopf();
    ASSERT_TRUE(weitere && !weitere->isHidden());
    ASSERT_TRUE(Knopf(QStringLiteral("D"))->isHidden());
    vor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vor, Qt::Key_Tab);
    QStringList stopps{Fokus()};
    for (int i = 0; i < 6 && stopps.last() != leiste->Weitere_Name(); ++i) {
        QTest::keyClick(leiste, Qt::Key_Down);
        stopps << Fokus();
    }
    EXPECT_EQ(stopps.last(), QStringLiteral("?.Weitere").replace(QLatin1Char('?'), leiste->objectName()));
    stopps.removeLast();
    EXPECT_FALSE(stopps.isEmpty());
    for (const QString& s : stopps) EXPECT_FALSE(Knopf(s)->isHidden()) << s.toStdString();
    QStringList im_menü;
    QTimer::singleShot(0, [&] {
        auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menü) return;
        for (QAction* a : menü->actions())
            if (a->isVisible()) im_menü << a->objectName();
        menü->close();
        for (QAction* a : menü->actions())
            if (a->objectName() == QLatin1String("D")) a->trigger();
    });
    geklickt.clear();
    QTest::keyClick(leiste, Qt::Key_Return);
    EXPECT_TRUE(im_menü.contains(QStringLiteral("D"))) << im_menü.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(geklickt, QStringList{QStringLiteral("D")});
}

// The mark shows only while the bar has the focus, and only on the tool the
// keys stand on.
TEST_F(LeisteTasten, TheToolTheKeysStandOnIsMarked)
{
    Anlegen(Qt::Horizontal);
    vor->setFocus(Qt::TabFocusReason);
    const QImage ohne = leiste->grab().toImage();
    QTest::keyClick(vor, Qt::Key_Tab);
    QTest::keyClick(leiste, Qt::Key_End);
    const QImage mit = leiste->grab().toImage();
    ASSERT_EQ(ohne.size(), mit.size());
    const QRect d = Knopf(QStringLiteral("D"))->geometry();
    int anders = 0, außerhalb = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y)) ++(d.contains(x, y) ? anders : außerhalb);
    // A dotted frame inside the tool's edges: every other point of it.
    EXPECT_GE(anders, d.width() + d.height() - 12);
    EXPECT_EQ(außerhalb, 0);
    QTest::keyClick(leiste, Qt::Key_Tab);
    EXPECT_EQ(leiste->grab().toImage(), ohne);
}

// A bar on two rows is one stop: the keys go through its first row to the
// tools of both, the Menu key too.
TEST(Leiste_Auf_Zwei_Zeilen, IsOneStopForTheToolsOfBothRows)
{
    Coolbar bar;
    bar.Add_Tool(QStringLiteral("A"), Coolbar_Style::Button, 40, QStringLiteral("A"));
    bar.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    bar.Add_Tool(QStringLiteral("B"), Coolbar_Style::Button, 40, QStringLiteral("B"));
    QWidget fenster;
    auto* vor = new QLineEdit(&fenster);
    auto* erste = new Coolbar_Widget(bar, &fenster);
    auto* zweite = new Coolbar_Widget(bar, &fenster, erste);
    auto* nach = new QLineEdit(&fenster);
    erste->Set_Range(1, 2);
    zweite->Set_Range(3, 0);
    auto* layout = new QVBoxLayout(&fenster);
    for (QWidget* w : {static_cast<QWidget*>(vor), static_cast<QWidget*>(erste), static_cast<QWidget*>(zweite),
                       static_cast<QWidget*>(nach)})
        layout->addWidget(w);
    QString geklickt;
    QObject::connect(zweite, &Coolbar_Widget::Tool_Click, [&](const QString& k) { geklickt = k; });
    ASSERT_TRUE(Aktiv_Gezeigt(fenster));
    vor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vor, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), erste);
    QTest::keyClick(erste, Qt::Key_Right);
    EXPECT_EQ(erste->Fokus_Werkzeug(), QStringLiteral("B"));
    QTest::keyClick(erste, Qt::Key_Space);
    EXPECT_EQ(geklickt, QStringLiteral("B"));
    QTest::keyClick(erste, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), nach);
    QTest::keyClick(nach, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), erste);
    EXPECT_EQ(erste->Fokus_Werkzeug(), QStringLiteral("B"));
    // The Menu key and Shift+F10 act on the tool the keys stand on as a
    // right click on it does, on either row.
    Fokus_Wache_Einrichten();
    QString rechts;
    for (Coolbar_Widget* zeile : {erste, zweite}) {
        zeile->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(zeile, &QWidget::customContextMenuRequested, [&rechts, zeile](const QPoint& p) {
            if (QAction* a = zeile->actionAt(p)) rechts = a->objectName();
        });
    }
    QTest::keyClick(erste, Qt::Key_Menu);
    EXPECT_EQ(rechts, QStringLiteral("B"));
    QTest::keyClick(erste, Qt::Key_Left);
    QTest::keyClick(erste, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(rechts, QStringLiteral("A"));
}

}  // namespace

}  // namespace leiste_tasten_test
