// A dialog taller than the room the desktop gives it, on real widgets: fitted
// as it is shown, its foot at its bottom edge, what lies above scrolling to
// the control the keys reach.
#include "common/widgets/Dialog_Rolle.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace dialog_rolle_test {

namespace {

// Where w stands in the dialog (its window).
QRect Im_Dialog(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

}  // namespace

TEST(Dialog_Rolle, TallDialogScrollsAboveItsFoot)
{
    Dialog_Wache_Einrichten();
    const QRect raum = Dialog_Raum(nullptr);
    ASSERT_FALSE(raum.isEmpty());
    // Rows of fields 30 pixels apart, ten rows more than the room holds;
    // the foot: a line, "Abbruch" at the left and "Speichern" at the right.
    const int zeilen = raum.height() / 30 + 10, fuß = zeilen * 30 + 10, höhe = fuß + 40;
    QWidget dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setObjectName("Hoch");
    dialog.resize(300, höhe);
    std::vector<QLineEdit*> felder;
    for (int i = 0; i < zeilen; ++i) {
        auto* f = new QLineEdit(&dialog);
        f->setObjectName(QStringLiteral("Feld%1").arg(i));
        f->setGeometry(10, 10 + 30 * i, 200, 24);
        felder.push_back(f);
    }
    auto* linie = new QFrame(&dialog);
    linie->setGeometry(5, fuß, 290, 2);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), &dialog);
    abbruch->setGeometry(10, fuß + 9, 80, 23);
    auto* ok = new QPushButton(QStringLiteral("Speichern"), &dialog);
    ok->setGeometry(190, fuß + 8, 100, 25);
    dialog.show();
    QApplication::setActiveWindow(&dialog);

    // As high as the room, wider by the scroll bar beside the fields.
    const int balken = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    const QRect r = dialog.frameGeometry();
    EXPECT_EQ(r.height(), raum.height());
    EXPECT_EQ(r.width(), 300 + balken);
    EXPECT_TRUE(raum.contains(r));
    // The foot at the bottom edge, its right-hand button at the right edge.
    const int h = dialog.height();
    EXPECT_EQ(Im_Dialog(linie), QRect(5, h - 40, 290, 2));
    EXPECT_EQ(Im_Dialog(abbruch), QRect(10, h - 31, 80, 23));
    EXPECT_EQ(Im_Dialog(ok), QRect(190 + balken, h - 32, 100, 25));

    // The keys reach the last field: the fields scroll, the least that shows it above the foot.
    felder.back()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), felder.back());
    EXPECT_GE(Im_Dialog(felder.back()).top(), 0);
    EXPECT_LE(Im_Dialog(felder.back()).bottom(), h - 41);
    // Nothing the keys reach lies below it: the area shows the surface's end.
    EXPECT_EQ(Im_Dialog(felder.back()).bottom(), h - 41 - (fuß - (10 + 30 * (zeilen - 1) + 24)));
    // A click leaves the area where it stands; the keys back to the first field show it at the top.
    const QRect vorher = Im_Dialog(felder[3]);
    felder[3]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Im_Dialog(felder[3]), vorher);
    felder.front()->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(Im_Dialog(felder.front()).top(), 10);
    // The foot has not moved.
    EXPECT_EQ(Im_Dialog(ok), QRect(190 + balken, h - 32, 100, 25));
}

TEST(Dialog_Rolle, DialogThatFitsIsLeftAsBuilt)
{
    Dialog_Wache_Einrichten();
    const QRect raum = Dialog_Raum(nullptr);
    QWidget dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    auto* feld = new QLineEdit(&dialog);
    feld->setGeometry(10, 10, 100, 24);
    dialog.setGeometry(raum.x() + 20, raum.y() + 20, 200, 100);
    dialog.show();
    EXPECT_EQ(dialog.geometry(), QRect(raum.x() + 20, raum.y() + 20, 200, 100));
    EXPECT_EQ(feld->parentWidget(), &dialog);
}

TEST(Dialog_Rolle, DialogNothingPlacedStandsCentredOverItsOwner)
{
    Dialog_Wache_Einrichten();
    const QRect raum = Dialog_Raum(nullptr);
    ASSERT_GE(raum.width(), 600);
    ASSERT_GE(raum.height(), 400);
    // The owner in the room's lower right; a dialog of its own window (in
    // front of it) and a child dialog, each small, and one higher than the
    // room, which was fitted and then kept the corner it was made at.
    QWidget owner;
    owner.setGeometry(raum.x() + raum.width() / 3, raum.y() + raum.height() / 4, raum.width() / 2, raum.height() / 2);
    owner.show();
    const QPoint mitte = owner.frameGeometry().center();
    struct Fall {
        const char* was;
        bool eigenes_fenster;
        int höhe;
    };
    for (const Fall& f : {Fall{"own window", true, 100}, Fall{"child dialog", false, 100},
                          Fall{"child dialog higher than the room", false, raum.height() + 200}}) {
        SCOPED_TRACE(f.was);
        QWidget dialog(f.eigenes_fenster ? nullptr : &owner, Qt::Dialog | Qt::FramelessWindowHint);
        dialog.resize(200, f.höhe);
        if (f.eigenes_fenster) {
            owner.winId();
            dialog.winId();
            dialog.windowHandle()->setTransientParent(owner.windowHandle());
        }
        dialog.show();
        const QRect r = dialog.frameGeometry();
        EXPECT_TRUE(raum.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_LE(std::abs(r.center().x() - mitte.x()), 1);
        // Higher than the room: as high as the room, on it.
        if (f.höhe > raum.height())
            EXPECT_EQ(r.top(), raum.top());
        else
            EXPECT_LE(std::abs(r.center().y() - mitte.y()), 1);
    }
}

}  // namespace dialog_rolle_test
