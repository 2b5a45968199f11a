// The still picture a control lays over itself while it is rebuilt: what
// the screen showed stays on the screen, also while the window is
// disabled; its picture is taken from the window's pixels when it is first
// painted, into the same picture each time.
#include "hosting/Standbild.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace standbild_test {

namespace {

// A window with a coloured child and a caption, the cover over the child.
struct Fenster {
    QWidget fenster;
    QLabel* kind = new QLabel(QStringLiteral("Haltung 1"), &fenster);
    Standbild* deckel = new Standbild(&fenster);
    Fenster()
    {
        fenster.resize(200, 120);
        kind->setGeometry(10, 10, 150, 80);
        kind->setAutoFillBackground(true);
        Färben(Qt::yellow);
        deckel->hide();
    }
    void Färben(QColor farbe)
    {
        QPalette p = kind->palette();
        p.setColor(QPalette::Window, farbe);
        kind->setPalette(p);
    }
    void Decken()
    {
        deckel->setGeometry(kind->geometry());
        deckel->Festhalten();
        deckel->raise();
        deckel->show();
    }
    // What the screen shows of the window, once pending paints have run
    // (a paint may ask for the next).
    QImage Bildschirm()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        return fenster.screen()->grabWindow(fenster.winId()).toImage();
    }
    QRgb Mitte() { return Bildschirm().pixel(kind->geometry().center() * fenster.devicePixelRatioF()); }
};

}  // namespace

TEST(Standbild, TheScreenKeepsWhatItShowedUntilTheCoverGoes)
{
    Fenster f;
    f.fenster.show();
    ASSERT_EQ(f.Mitte(), QColor(Qt::yellow).rgb());
    f.Decken();
    f.Färben(Qt::cyan);
    EXPECT_EQ(f.Mitte(), QColor(Qt::yellow).rgb());
    EXPECT_FALSE(f.deckel->Bild().isNull()) << "painted once: the picture is taken";
    const uchar* pixel = f.deckel->Bild().constBits();
    f.deckel->hide();
    EXPECT_EQ(f.Mitte(), QColor(Qt::cyan).rgb());
    // The next cover keeps cyan, in the same picture.
    f.Decken();
    f.Färben(Qt::magenta);
    EXPECT_EQ(f.Mitte(), QColor(Qt::cyan).rgb());
    EXPECT_EQ(f.deckel->Bild().constBits(), pixel);
    EXPECT_EQ(f.deckel->Bild().pixel(f.deckel->Bild().rect().center()), QColor(Qt::cyan).rgb());
    // Emptied, it shows what lies under it.
    f.deckel->Leeren();
    EXPECT_EQ(f.Mitte(), QColor(Qt::magenta).rgb());
}

// A window disabled while the cover lies (a busy command, a modal window
// over it) keeps looking as it did: the picture is not shown washed out.
TEST(Standbild, ADisabledWindowShowsThePictureAsItWas)
{
    Fenster f;
    f.fenster.show();
    f.Bildschirm();
    f.Decken();
    const QImage vorher = f.Bildschirm();
    f.fenster.setEnabled(false);
    f.fenster.update();
    const QRect stelle(f.kind->geometry().topLeft() * f.fenster.devicePixelRatioF(),
                       f.kind->geometry().size() * f.fenster.devicePixelRatioF());
    EXPECT_EQ(f.Bildschirm().copy(stelle), vorher.copy(stelle));
}

// A cover laid before its window was first painted has nothing to keep: it
// stands aside, and what lies under it shows.
TEST(Standbild, ACoverOverAWindowNotPaintedYetShowsWhatLiesUnderIt)
{
    Fenster f;
    f.Decken();
    f.fenster.show();
    f.Färben(Qt::cyan);
    f.Bildschirm();
    EXPECT_TRUE(f.deckel->Leer());
    EXPECT_EQ(f.Mitte(), QColor(Qt::cyan).rgb());
}

}  // namespace standbild_test
