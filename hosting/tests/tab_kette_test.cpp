// The keys walk a form's controls by their TabIndex, whatever order the
// controls were made and placed in and wherever the form stands: as its
// own window, or put into another window between that window's widgets.
// Controls made of several widgets move as one, the widgets inside them
// included.
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tab_kette_test {

namespace {

// A control made of widgets: a field that takes its focus (as a text box's
// edit does), or buttons of its own beside its surface (as a strip's).
class Zusammengesetzt : public Ole_Control {
public:
    enum class Art { Feld, Knöpfe, Einfach };
    Zusammengesetzt(Art art, const QString& name)
    {
        setObjectName(name);
        if (art == Art::Feld) {
            auto* feld = new QLineEdit(this);
            feld->setObjectName(name + QStringLiteral(".Feld"));
            setFocusProxy(feld);
        } else if (art == Art::Knöpfe) {
            for (int i = 1; i <= 2; ++i) {
                auto* knopf = new QPushButton(this);
                knopf->setObjectName(name + QStringLiteral(".") + QString::number(i));
                knopf->setGeometry(10 * i, 0, 8, 8);
            }
        }
    }
    QString Class_Name() const override { return QStringLiteral("Zusammengesetzt_"); }
};

using Art = Zusammengesetzt::Art;

Control_Site* Platzieren(Ole_Form& form, Art art, const QString& name, int16_t tab, Ole_Container* in = nullptr)
{
    Site_Host::Placement p;
    p.Name = name;
    p.Left = 0;
    p.Top = 0;
    p.Width = 600;
    p.Height = 300;
    p.TabIndex = tab;
    return form.Add_Control(std::make_unique<Zusammengesetzt>(art, name), p, in);
}

// The widget with the focus, then after each press of Tab (Shift+Tab) on
// it, joined by blanks.
std::string Gang(QWidget& fenster, int schritte, bool rückwärts = false)
{
    const auto jetzt = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QStringList gang{jetzt()};
    for (int i = 0; i < schritte; ++i) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : &fenster, rückwärts ? Qt::Key_Backtab : Qt::Key_Tab,
                        rückwärts ? Qt::ShiftModifier : Qt::NoModifier);
        gang << jetzt();
    }
    return gang.join(QLatin1Char(' ')).toStdString();
}

std::string Rückwärts(QStringList gang)
{
    std::reverse(gang.begin(), gang.end());
    return gang.join(QLatin1Char(' ')).toStdString();
}

void Zeigen(QWidget& fenster)
{
    fenster.show();
    fenster.activateWindow();
    QApplication::processEvents();
}

}  // namespace

// Placed in another order than the design's, one of them in a frame, with
// a plain button the form's code put behind a control before the last one
// was placed; one no tab stop, one disabled and one hidden are passed by.
TEST(Tab_Kette, TheKeysWalkTheControlsByTheirTabIndexAsAWindowAndInsideAnother)
{
    Ole_Form form(QStringLiteral("Form1"));
    form.resize(800, 600);
    Platzieren(form, Art::Knöpfe, QStringLiteral("Knöpfe"), 3);
    Ole_Frame* rahmen = form.Add_Frame(QStringLiteral("Rahmen"), 0, 0, 3000, 3000);
    Control_Site* feld = Platzieren(form, Art::Feld, QStringLiteral("Text"), 1, rahmen);
    Platzieren(form, Art::Einfach, QStringLiteral("Erst"), 0);
    Platzieren(form, Art::Einfach, QStringLiteral("Aus"), 2)->Set_TabStop(false);
    Platzieren(form, Art::Feld, QStringLiteral("Gesperrt"), 4)->Object()->setEnabled(false);
    Platzieren(form, Art::Knöpfe, QStringLiteral("Versteckt"), 5)->Set_Visible(false);
    auto* schlicht = new QPushButton(&form);
    schlicht->setObjectName(QStringLiteral("Schlicht"));
    QWidget::setTabOrder(feld->Object(), schlicht);
    Platzieren(form, Art::Feld, QStringLiteral("Letzt"), 6);
    const QStringList weg = {QStringLiteral("Erst"),       QStringLiteral("Text.Feld"), QStringLiteral("Schlicht"),
                             QStringLiteral("Knöpfe"),     QStringLiteral("Knöpfe.1"),  QStringLiteral("Knöpfe.2"),
                             QStringLiteral("Letzt.Feld"), QStringLiteral("Erst")};
    {
        SCOPED_TRACE("the form as its own window");
        // It opens on its first control.
        Zeigen(form);
        EXPECT_EQ(Gang(form, static_cast<int>(weg.size()) - 1), weg.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Gang(form, static_cast<int>(weg.size()) - 1, true), Rückwärts(weg));
        form.hide();
    }
    {
        SCOPED_TRACE("the form put into another window");
        QWidget fenster;
        fenster.resize(900, 700);
        auto* vor = new QPushButton(&fenster);
        vor->setObjectName(QStringLiteral("Vor"));
        form.setParent(&fenster);
        form.show();
        auto* nach = new QPushButton(&fenster);
        nach->setObjectName(QStringLiteral("Nach"));
        Zeigen(fenster);
        vor->setFocus(Qt::TabFocusReason);
        const QStringList drin = QStringList{QStringLiteral("Vor")} + weg.mid(0, weg.size() - 1) +
                                 QStringList{QStringLiteral("Nach"), QStringLiteral("Vor")};
        EXPECT_EQ(Gang(fenster, static_cast<int>(drin.size()) - 1), drin.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Gang(fenster, static_cast<int>(drin.size()) - 1, true), Rückwärts(drin));
        form.setParent(nullptr);
    }
}

// A TabIndex given after placing moves the control with the widgets inside
// it, as the two placed first would tab B, A once B is given 0; a control
// made a tab stop again is reached again, inside widgets and all.
TEST(Tab_Kette, ATabIndexGivenLaterMovesTheControlWithItsWidgets)
{
    Ole_Form form(QStringLiteral("Form1"));
    form.resize(800, 600);
    Control_Site* a = Platzieren(form, Art::Feld, QStringLiteral("A"), -1);
    Control_Site* b = Platzieren(form, Art::Knöpfe, QStringLiteral("B"), -1);
    Platzieren(form, Art::Einfach, QStringLiteral("C"), -1);
    b->Set_TabIndex(0);
    EXPECT_EQ(a->TabIndex(), 1);
    Zeigen(form);
    EXPECT_EQ(Gang(form, 5), "B B.1 B.2 A.Feld C B");
    b->Set_TabStop(false);
    a->Set_TabStop(false);
    EXPECT_EQ(Gang(form, 2), "B C C");
    b->Set_TabStop(true);
    a->Set_TabStop(true);
    EXPECT_EQ(Gang(form, 5), "C B B.1 B.2 A.Feld C");
}

}  // namespace tab_kette_test
