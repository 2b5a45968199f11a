#pragma once
// The still picture a control lays over itself while it is rebuilt
// underneath (its update cover): the control keeps looking as the screen
// showed it, also while its window is disabled.
//
// The cover is opaque to Qt: nothing beneath it is painted while it lies,
// so the window's pixels under it stay what the screen showed. It takes
// its picture from them only when it is painted itself; most covers are
// taken away before the window paints again (a page change that lets no
// event run meanwhile) and cost nothing. On a screen scaled by 2 the
// picture of a window is tens of megabytes: it is copied into the picture
// kept from the last cover where size and density still fit, not into
// memory taken anew and faulted in page by page.
#include <QImage>
#include <QSize>
#include <QWidget>

class QPainter;

class Standbild : public QWidget {
public:
    explicit Standbild(QWidget* parent = nullptr);

    // Keeps what the screen shows where the cover lies (call it before the
    // cover is shown, placed where it will lie). Where the window's pixels
    // are gone when the cover is first painted (a window not painted yet or
    // resized meanwhile, or rendered into a picture), the cover stands
    // aside and what lies under it shows.
    void Festhalten();
    // No picture: the cover shows what lies under it.
    void Leeren();
    bool Leer() const { return stand_ == Stand::Leer; }
    // The picture so far (none while Festhalten waits for the first paint).
    const QImage& Bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Stand { Leer, Bild, Wartet };
    void Setzen(Stand stand);
    bool Aus_Fenster_Kopieren(const QPainter& painter);

    Stand stand_ = Stand::Leer;
    QImage bild_;
    // The window's pixels when Festhalten was called: what must still hold
    // for them to be what the screen showed.
    QSize speicher_größe_;
    qreal speicher_dichte_ = 0;
};
