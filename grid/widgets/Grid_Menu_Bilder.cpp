#include "grid/widgets/Grid_Menu_Bilder.h"

#include <QPainter>
#include <QPolygonF>
#include <functional>

namespace {
namespace hier {

const QColor Rand(70, 90, 130);
const QColor Blatt(255, 255, 255);
const QColor Kopf(106, 140, 203);
const QColor Zeile(160, 170, 190);
const QColor Grün(40, 140, 60);
const QColor Rot(200, 40, 40);

// A closed outline through the corners, filled.
void Vieleck(QPainter& p, const QPolygonF& ecken, const QColor& rand, const QColor& füllung)
{
    p.setPen(QPen(rand, 1));
    p.setBrush(füllung);
    p.drawPolygon(ecken);
}

// A sheet of paper with a folded corner, its lines in the given colour.
void Blatt_Zeichnen(QPainter& p, const QColor& linien, int zeilen = 4)
{
    Vieleck(p, {{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}, Rand, Blatt);
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
    p.setPen(QPen(linien, 1));
    for (int i = 0; i < zeilen; ++i) p.drawLine(QPointF(5.5, 6.5 + 2 * i), QPointF(11.5, 6.5 + 2 * i));
}

// A sheet drawn moved by (dx, dy): the sheets of a pile.
void Blatt_Bei(QPainter& p, double dx, double dy, const QColor& linien, int zeilen, bool kopf = false)
{
    p.save();
    p.translate(dx, dy);
    p.scale(0.85, 0.85);
    Blatt_Zeichnen(p, linien, zeilen);
    if (kopf) p.fillRect(QRectF(5, 3, 5, 2), Kopf);
    p.restore();
}

// A circle in a dark outline: the ground of a sign.
void Scheibe(QPainter& p, const QColor& rand, const QColor& füllung)
{
    p.setPen(QPen(rand, 1));
    p.setBrush(füllung);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

// A floppy disk over the whole square, or scaled into a corner.
void Große_Diskette(QPainter& p)
{
    p.setPen(QPen(QColor(30, 50, 110), 1));
    p.setBrush(QColor(60, 90, 170));
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    p.fillRect(QRectF(4, 2, 8, 5), QColor(240, 244, 250));
    p.fillRect(QRectF(9, 3, 2, 3), QColor(60, 90, 170));
    p.fillRect(QRectF(4, 9.5, 8, 5), QColor(200, 205, 215));
}

// A small table: a blue head row over rows, in three columns.
void Tabelle_Zeichnen(QPainter& p, QRectF r)
{
    p.setPen(QPen(Rand, 1));
    p.setBrush(Blatt);
    p.drawRect(r);
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 2.5), Kopf);
    p.setPen(QPen(Zeile, 1));
    for (double y = r.top() + 5; y < r.bottom(); y += 2.5)
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    p.setPen(QPen(Rand, 1));
    const double w = r.width() / 3;
    p.drawLine(QPointF(r.left() + w, r.top()), QPointF(r.left() + w, r.bottom()));
    p.drawLine(QPointF(r.left() + 2 * w, r.top()), QPointF(r.left() + 2 * w, r.bottom()));
}

// A green arrow pointing down into the lower right corner: loading.
void Laden_Pfeil(QPainter& p)
{
    Vieleck(p, {{10, 7}, {14, 7}, {14, 11}, {16, 11}, {12, 15.5}, {8, 11}, {10, 11}}, QColor(20, 90, 30), Grün);
}

// A floppy disk in the lower right corner: saving.
void Diskette(QPainter& p)
{
    const QRectF d(8.5, 8.5, 7, 7);
    p.setPen(QPen(QColor(30, 50, 110), 1));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(d);
    p.fillRect(QRectF(10, 9, 4, 2.5), QColor(235, 240, 250));
    p.fillRect(QRectF(10, 12.5, 4, 2.5), QColor(200, 205, 215));
}

// A person's head and shoulders at the left.
void Person(QPainter& p)
{
    p.setPen(QPen(QColor(120, 80, 30), 1));
    p.setBrush(QColor(240, 190, 120));
    p.drawEllipse(QRectF(2.5, 1.5, 5, 5));
    p.setBrush(QColor(90, 120, 190));
    p.setPen(QPen(QColor(40, 60, 120), 1));
    p.drawChord(QRectF(0.5, 7.5, 9, 9), 0, 180 * 16);
}

// A sheet with a coloured band and a letter mark: an export format.
void Format_Blatt(QPainter& p, const QColor& farbe, const std::function<void(QPainter&)>& zeichen)
{
    Blatt_Zeichnen(p, Zeile, 0);
    p.fillRect(QRectF(1, 6, 10, 8), farbe);
    p.setPen(QPen(Qt::white, 1.2));
    zeichen(p);
}

QImage Bild(int scale, const std::function<void(QPainter&)>& zeichnen)
{
    QImage bild(16 * scale, 16 * scale, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    bild.setDevicePixelRatio(scale);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, scale > 1);
    zeichnen(p);
    return bild;
}

}  // namespace hier
}  // namespace

QHash<QString, QImage> Grid_Menu_Bilder(int scale)
{
    if (scale < 1) scale = 1;
    QHash<QString, QImage> bilder;
    const auto neu = [&](const char* key, const std::function<void(QPainter&)>& zeichnen) {
        bilder.insert(QString::fromLatin1(key), hier::Bild(scale, zeichnen));
    };
    // The column dialog: a table whose middle column is ticked on and off.
    neu("Spalten_ausblenden", [](QPainter& p) {
        hier::Tabelle_Zeichnen(p, QRectF(0.5, 1.5, 13, 11));
        p.setPen(QPen(hier::Grün, 1.5));
        p.drawLine(QPointF(8, 12.5), QPointF(10.5, 15));
        p.drawLine(QPointF(10.5, 15), QPointF(15.5, 9.5));
    });
    // One column taken out: a table with a red cross.
    neu("Spalte_ausblenden", [](QPainter& p) {
        hier::Tabelle_Zeichnen(p, QRectF(0.5, 1.5, 13, 11));
        p.setPen(QPen(hier::Rot, 1.8));
        p.drawLine(QPointF(9, 9), QPointF(15, 15));
        p.drawLine(QPointF(15, 9), QPointF(9, 15));
    });
    neu("Standard_load", [](QPainter& p) {
        hier::Tabelle_Zeichnen(p, QRectF(0.5, 0.5, 11, 10));
        hier::Laden_Pfeil(p);
    });
    neu("Standard_save", [](QPainter& p) {
        hier::Tabelle_Zeichnen(p, QRectF(0.5, 0.5, 11, 10));
        hier::Diskette(p);
    });
    neu("User_load", [](QPainter& p) {
        hier::Person(p);
        hier::Laden_Pfeil(p);
    });
    neu("User_save", [](QPainter& p) {
        hier::Person(p);
        hier::Diskette(p);
    });
    // Editing: a pencil over a window.
    neu("Stift_Fenster", [](QPainter& p) {
        p.setPen(QPen(hier::Rand, 1));
        p.setBrush(hier::Blatt);
        p.drawRect(QRectF(0.5, 2.5, 12, 10));
        p.fillRect(QRectF(1, 3, 11.5, 2), hier::Kopf);
        hier::Vieleck(p, {{6, 15}, {7, 11.5}, {14, 4.5}, {16, 6.5}, {9, 13.5}}, QColor(120, 80, 20),
                      QColor(240, 180, 40));
    });
    // The spreadsheet: a green band with an X.
    neu("EXCEL", [](QPainter& p) {
        hier::Format_Blatt(p, QColor(30, 115, 70), [](QPainter& q) {
            q.drawLine(QPointF(3, 7.5), QPointF(9, 12.5));
            q.drawLine(QPointF(9, 7.5), QPointF(3, 12.5));
        });
    });
    // Values separated by commas: an orange band with a comma between two dots.
    neu("CSV", [](QPainter& p) {
        hier::Format_Blatt(p, QColor(220, 120, 30), [](QPainter& q) {
            q.setBrush(Qt::white);
            q.drawEllipse(QRectF(2.5, 9, 1.5, 1.5));
            q.drawEllipse(QRectF(8, 9, 1.5, 1.5));
            q.drawLine(QPointF(6, 9), QPointF(5, 12));
        });
    });
    // The clipboard with a sheet of values on it.
    neu("CSV_Clipboard", [](QPainter& p) {
        p.setPen(QPen(QColor(110, 70, 30), 1));
        p.setBrush(QColor(200, 150, 90));
        p.drawRoundedRect(QRectF(1.5, 2.5, 12, 13), 1.5, 1.5);
        p.setBrush(QColor(170, 170, 170));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(QRectF(4.5, 0.5, 6, 3));
        p.fillRect(QRectF(3.5, 5, 8, 9), hier::Blatt);
        p.fillRect(QRectF(4.5, 6.5, 6, 2), QColor(220, 120, 30));
        p.setPen(QPen(hier::Zeile, 1));
        p.drawLine(QPointF(4.5, 10.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(4.5, 12.5), QPointF(10.5, 12.5));
    });
    // Plain text: a sheet of lines.
    neu("TXT", [](QPainter& p) { hier::Blatt_Zeichnen(p, QColor(90, 90, 90)); });
    // The report for the browser: a blue band with angle brackets.
    neu("HTML", [](QPainter& p) {
        hier::Format_Blatt(p, QColor(40, 90, 180), [](QPainter& q) {
            q.drawLine(QPointF(4.5, 8), QPointF(2.5, 10));
            q.drawLine(QPointF(2.5, 10), QPointF(4.5, 12));
            q.drawLine(QPointF(7.5, 8), QPointF(9.5, 10));
            q.drawLine(QPointF(9.5, 10), QPointF(7.5, 12));
        });
    });
    return bilder;
}

QHash<QString, QImage> Fenster_Bilder(int scale)
{
    if (scale < 1) scale = 1;
    QHash<QString, QImage> bilder;
    const auto neu = [&](const char* key, const std::function<void(QPainter&)>& zeichnen) {
        bilder.insert(QString::fromUtf8(key), hier::Bild(scale, zeichnen));
    };
    // A new, empty sheet with a green plus.
    neu("Neu", [](QPainter& p) {
        hier::Blatt_Zeichnen(p, hier::Zeile, 0);
        p.setPen(QPen(QColor(20, 90, 30), 2));
        p.drawLine(QPointF(11, 9), QPointF(11, 15));
        p.drawLine(QPointF(8, 12), QPointF(14, 12));
    });
    // An open folder.
    neu("Öffnen", [](QPainter& p) {
        const QColor rand(120, 80, 20);
        hier::Vieleck(p, {{0.5, 2.5}, {5.5, 2.5}, {7, 4.5}, {14.5, 4.5}, {14.5, 14.5}, {0.5, 14.5}}, rand,
                      QColor(220, 160, 50));
        hier::Vieleck(p, {{0.5, 14.5}, {3, 7.5}, {15.5, 7.5}, {13, 14.5}}, rand, QColor(250, 215, 110));
    });
    neu("Speichern", [](QPainter& p) { hier::Große_Diskette(p); });
    // The disk with a pencil: under another name.
    neu("Speichern_Unter", [](QPainter& p) {
        p.save();
        p.scale(0.8, 0.8);
        hier::Große_Diskette(p);
        p.restore();
        hier::Vieleck(p, {{6, 15}, {7, 11.5}, {14, 4.5}, {16, 6.5}, {9, 13.5}}, QColor(120, 80, 20),
                      QColor(240, 180, 40));
    });
    // A red disc with a white cross: the end.
    neu("Beenden", [](QPainter& p) {
        hier::Scheibe(p, QColor(120, 20, 20), hier::Rot);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    });
    // A blue disc with a white question mark.
    neu("Hilfe", [](QPainter& p) {
        hier::Scheibe(p, QColor(20, 50, 110), QColor(40, 90, 180));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5.5, 4, 5, 4.5), 180 * 16, -270 * 16);
        p.drawLine(QPointF(8, 8.5), QPointF(8, 9.8));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 11.8), 1.1, 1.1);
    });
    // A blue disc with a white i.
    neu("Info", [](QPainter& p) {
        hier::Scheibe(p, QColor(20, 50, 110), QColor(40, 90, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.8), 1.2, 1.2);
        p.drawRect(QRectF(7, 7, 2, 5.5));
    });
    // The input values: a written sheet; of every section: a pile of them.
    neu("Eingabewerte", [](QPainter& p) { hier::Blatt_Zeichnen(p, QColor(90, 90, 90)); });
    neu("Eingabewerte_Alle", [](QPainter& p) {
        hier::Blatt_Bei(p, 3, 0, QColor(90, 90, 90), 3);
        hier::Blatt_Bei(p, -1, 3, QColor(90, 90, 90), 4);
    });
    // The protocol: a sheet with a blue heading; of every section: a pile.
    neu("Protokoll", [](QPainter& p) {
        hier::Blatt_Zeichnen(p, QColor(90, 90, 90));
        p.fillRect(QRectF(5, 3, 5, 2), hier::Kopf);
    });
    neu("Protokoll_Alle", [](QPainter& p) {
        hier::Blatt_Bei(p, 3, 0, QColor(90, 90, 90), 3, true);
        hier::Blatt_Bei(p, -1, 3, QColor(90, 90, 90), 4, true);
    });
    neu("Ergebnisliste", [](QPainter& p) { hier::Tabelle_Zeichnen(p, QRectF(0.5, 1.5, 15, 13)); });
    // The schematic drawings: a trench with its pipe.
    neu("Übersicht", [](QPainter& p) {
        hier::Vieleck(p, {{0.5, 2.5}, {15.5, 2.5}, {12, 14.5}, {4, 14.5}}, hier::Rand, hier::Blatt);
        p.fillRect(QRectF(4.5, 12, 7, 2), QColor(220, 200, 150));
        p.setPen(QPen(QColor(140, 60, 10), 1));
        p.setBrush(QColor(230, 120, 40));
        p.drawEllipse(QPointF(8, 9), 2.5, 2.5);
    });
    // The pipe catalogue: a table with a pipe.
    neu("Rohr_Liste", [](QPainter& p) {
        hier::Tabelle_Zeichnen(p, QRectF(0.5, 0.5, 12, 11));
        p.setPen(QPen(QColor(140, 60, 10), 1));
        p.setBrush(QColor(230, 120, 40));
        p.drawEllipse(QPointF(11.5, 11.5), 4, 4);
        p.setBrush(hier::Blatt);
        p.drawEllipse(QPointF(11.5, 11.5), 1.8, 1.8);
    });
    // The site plan: a folded map with a road and a line.
    neu("Lageplan", [](QPainter& p) {
        hier::Vieleck(
            p, {{0.5, 2.5}, {5.5, 1.5}, {10.5, 2.5}, {15.5, 1.5}, {15.5, 13.5}, {10.5, 14.5}, {5.5, 13.5}, {0.5, 14.5}},
            QColor(30, 90, 40), QColor(200, 235, 190));
        p.setPen(QPen(QColor(30, 90, 40), 1));
        p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 13.5));
        p.drawLine(QPointF(10.5, 2.5), QPointF(10.5, 14.5));
        p.setPen(QPen(QColor(40, 90, 180), 1.5));
        p.drawPolyline(QPolygonF({{2, 11}, {7, 6}, {11, 9}, {14, 4}}));
    });
    // Out of the program: a green arrow to the right.
    neu("Export", [](QPainter& p) {
        hier::Vieleck(p, {{0.5, 5.5}, {8.5, 5.5}, {8.5, 1.5}, {15.5, 8}, {8.5, 14.5}, {8.5, 10.5}, {0.5, 10.5}},
                      QColor(20, 90, 30), QColor(70, 180, 90));
    });
    return bilder;
}
