/*
 * Turns a print job into numbered page files in the temporary folder and reports how many of them
 * can be offered. Compose_Print_Pages builds the composer, clears old page files and passes the
 * composer to the routine for the document kind. NewPage writes the open page before it starts the
 * next, so the last page needs Ende. Positions are millimetres, converted to device units by iemf,
 * whose scale NewPage takes from the new page. With zeichnen false the drawing methods return at
 * once, while fonts and widths work on messen_. A failure or a cancel sets ende, after which
 * NewPage opens nothing more.
 */
#include "print/Seiten_Komposition.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "print/Seiten_Komponist.h"

#include <QFile>
#include <cmath>

namespace {
namespace hier {

// The default travels as text and is parsed back with the same routine as a stored value, so both
// take one path to float.
float Wert(const QString& ini, const QString& abschnitt, const QString& schlüssel, float vorgabe)
{
    const QString text = Ini_Read(abschnitt, schlüssel, ini, Str_Value(vorgabe));
    return static_cast<float>(Str_Val(text));
}

// nearbyint follows the current rounding mode; in the default mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4. The value must fit into int32_t, as the cast does not
// check it.
int32_t Runden(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace hier
}  // namespace

// Each field of a fresh Druck_Layout is passed as the default for its own key, so the defaults
// live in the struct alone. A new field needs its line here, or the ini cannot change it.
Druck_Layout Druck_Layout_Lesen(const QString& ini)
{
    Druck_Layout l;
    const QString a = QStringLiteral("Allgemein"), li = QStringLiteral("Liste"), e = QStringLiteral("Eingabewerte");
    l.Höhe_Zeile1 = hier::Wert(ini, a, QStringLiteral("Höhe_Zeile1"), l.Höhe_Zeile1);
    l.Höhe_Zeile2 = hier::Wert(ini, a, QStringLiteral("Höhe_Zeile2"), l.Höhe_Zeile2);
    l.Höhe_Datum = hier::Wert(ini, a, QStringLiteral("Höhe_Datum"), l.Höhe_Datum);
    l.Höhe_Seite = hier::Wert(ini, a, QStringLiteral("Höhe_Seite"), l.Höhe_Seite);
    l.Höhe_Dateiname = hier::Wert(ini, a, QStringLiteral("Höhe_Dateiname"), l.Höhe_Dateiname);
    l.Höhe_Beschreibung = hier::Wert(ini, a, QStringLiteral("Höhe_Beschreibung"), l.Höhe_Beschreibung);
    l.Höhe_Text = hier::Wert(ini, a, QStringLiteral("Höhe_Text"), l.Höhe_Text);
    l.Höhe_Text_Beschreibung = hier::Wert(ini, a, QStringLiteral("Höhe_Text_Beschreibung"), l.Höhe_Text_Beschreibung);
    l.Höhe_L_Header_Text = hier::Wert(ini, li, QStringLiteral("Höhe_L_Header_Text"), l.Höhe_L_Header_Text);
    l.Höhe_L_Summe_Text = hier::Wert(ini, li, QStringLiteral("Höhe_L_Summe_Text"), l.Höhe_L_Summe_Text);
    l.Höhe_L_Text = hier::Wert(ini, li, QStringLiteral("Höhe_L_Text"), l.Höhe_L_Text);
    l.Höhe_L_Zeile = hier::Wert(ini, li, QStringLiteral("Höhe_L_Zeile"), l.Höhe_L_Zeile);
    l.Höhe_L_Summe = hier::Wert(ini, li, QStringLiteral("Höhe_L_Summe"), l.Höhe_L_Summe);
    l.Breite_Label = hier::Wert(ini, e, QStringLiteral("Breite_Label"), l.Breite_Label);
    l.Breite_Wert = hier::Wert(ini, e, QStringLiteral("Breite_Wert"), l.Breite_Wert);
    l.Breite_Einheit = hier::Wert(ini, e, QStringLiteral("Breite_Einheit"), l.Breite_Einheit);
    l.Höhe_E_Text = hier::Wert(ini, e, QStringLiteral("Höhe_E_Text"), l.Höhe_E_Text);
    l.Höhe_E_Zeile = hier::Wert(ini, e, QStringLiteral("Höhe_E_Zeile"), l.Höhe_E_Zeile);
    return l;
}

// The wildcard stands only after "_Seite", so the process id must match in full: id 12 gives
// "12_Seite*", which leaves the files of process 112 alone.
void Seiten_Dateien_Löschen(const QString& path_temp, int64_t prozess_id)
{
    Kill_Files_Silent(Add_Backslash(path_temp) + QString::number(prozess_id) + QStringLiteral("_Seite*") +
                      QString::fromUtf16(Seiten_Endung));
}

// ---- the composer ---------------------------------------------------------

Seiten_Komponist::Seiten_Komponist(const Druck_Auftrag& a, bool grey) : a_(a), grey_(grey)
{
    layout_ = Druck_Layout_Lesen(a.Print_Ini);
    PW = a.Druckbereich_Rechts - a.Druckbereich_Links;
    PH = a.Druckbereich_Unten - a.Druckbereich_Oben;
    // Hundredths of a millimetre, the unit in which NewPage hands the size to Create_EMF. Built
    // from two points, the QRect returns exactly these numbers from right() and bottom(): a width
    // of 190 mm gives right() 19000, whereas width() would give 19001.
    frame_ = QRect(QPoint(0, 0), QPoint(hier::Runden(double(PW) * 100), hier::Runden(double(PH) * 100)));
    hat_dateiname_ = !a.Massen_Datei.isEmpty() && a.Massen_Datei != QStringLiteral("- ohne Namen -");
}

// Copies iemf so that widths convert at the scale of vorlage, but starts with its own maße_, page
// number and position. The job is held by reference in both composers and must outlive them.
Seiten_Komponist::Seiten_Komponist(const Seiten_Komponist& v, Nur_Zählen)
    : PW(v.PW),
      PH(v.PH),
      zeichnen(false),
      iemf(v.iemf),
      a_(v.a_),
      grey_(v.grey_),
      layout_(v.layout_),
      frame_(v.frame_),
      hat_dateiname_(v.hat_dateiname_)
{}

Seiten_Komponist::~Seiten_Komponist() = default;

void Seiten_Komponist::Warten()
{
    if (a_.messages) a_.messages->Pump_Events();
}

// Without an open page this succeeds and does nothing, so a repeated call is harmless. The page
// object is released before the result is looked at; a page that failed to write is therefore not
// tried again.
bool Seiten_Komponist::Seite_Schließen()
{
    if (!seite_) return true;
    seite_->Clip_Aus();
    QString grund;
    const bool geschrieben = seite_->Schreiben(datei_, &grund);
    seite_.reset();
    if (!geschrieben) {
        // This text serves twice: by itself as the write error, and as the reason inside the
        // longer message that Nicht_Erstellt builds.
        schreibfehler_ = QStringLiteral("Die Seite ") + QString::number(seite_nr_) +
                         QStringLiteral(" konnte nicht in den temporären Ordner geschrieben werden: ") + grund;
        Nicht_Erstellt(schreibfehler_);
        return false;
    }
    // The maximum keeps the count from falling when numbering starts again: after pages 1 to 3,
    // writing a new page 1 leaves it at 3.
    geschrieben_ = std::max(geschrieben_, seite_nr_);
    Warten();
    return true;
}

QString Seite_Nicht_Erstellt_Text(const QString& drucker, const QString& grund)
{
    // A page file the volume refused is no matter of the printer's driver:
    // the volume's reason stands in place of that advice.
    return QStringLiteral("Für den Drucker '") + drucker + QStringLiteral("'\r\n") +
           QStringLiteral("konnte eine Seite nicht erstellt werden.\r\n\r\n") +
           (grund.isEmpty() ? QStringLiteral("Bitte kontrollieren Sie den Drucker-Treiber!") : grund);
}

QString Seite_Nicht_Lesbar_Grund(int32_t seite, const QString& grund)
{
    return QStringLiteral("Die Seite ") + QString::number(seite) +
           QStringLiteral(" kann nicht aus dem temporären Ordner gelesen werden: ") + grund;
}

// The text is stored even when the job has no messages to show it on, because Compose_Print_Pages
// reads it afterwards and offers no pages if it is not empty.
void Seiten_Komponist::Nicht_Erstellt(const QString& grund)
{
    ende = true;
    fehlermeldung_ = Seite_Nicht_Erstellt_Text(a_.Drucker_Name, grund);
    if (a_.messages) Show_Message(*a_.messages, 64, fehlermeldung_, QStringLiteral("Drucker"));
}

// The old page must be closed first, since writing it still uses datei_ and seite_nr_, which are
// overwritten below. When this returns false, ende is set and no page is open.
bool Seiten_Komponist::NewPage()
{
    if (ende || !Seite_Schließen()) return false;
    if (a_.rückmeldung) {
        // n still counts the pages before the new one: on the way to page 3 the progress shows 2.
        a_.rückmeldung->Set_Progress(n, Seiten_Anzahl);
        // A cancelled run ends like a failed one: the pages written stay
        // and are the job's pages.
        if (a_.rückmeldung->Cancel_Requested()) {
            ende = true;
            return false;
        }
    }
    ++n;
    seite_nr_ = n;
    datei_ = Seiten_Datei_Name(a_.Path_Temp, a_.Prozess_Id, n);
    // Removes a file that an earlier pass may have written under the same number, so it cannot
    // pass for the new page.
    Delete_File(datei_);
    // A side under half a hundredth of a millimetre also rounds to 0, for example 0.004 mm. The
    // run then ends without a message, and fehlermeldung_ stays empty.
    if (frame_.right() == 0 || frame_.bottom() == 0) {
        ende = true;
        still_ = true;
        return false;
    }
    // The description holds two names, each closed by a null character, with one more null to end
    // the list. The page receives the same maße_ that messen_ uses, so drawing and counting share
    // their measures.
    seite_ =
        Create_EMF(QRect(0, 0, frame_.right(), frame_.bottom()), datei_,
                   QStringLiteral("UVO") + QChar(0) + QStringLiteral("Berechnungs-Protokoll") + QChar(0) + QChar(0),
                   a_.EMF_Reference_DC, &maße_);
    if (!seite_) {
        Nicht_Erstellt(QString());
        return false;
    }
    // Starts from an empty state so nothing of the previous page's scale remains. Millimetres and
    // units are both multiplied by ten, which leaves their ratio unchanged: 200 mm over 4000 units
    // stays 20 units per millimetre.
    iemf = IEMF();
    iemf.Set_Scale_X(float(seite_->Breite_MM() * 10), seite_->Breite_Einheiten() * 10);
    iemf.maßstab.EMF_MM_Y = float(seite_->Höhe_MM() * 10);
    iemf.maßstab.EMF_Units_Y = seite_->Höhe_Einheiten() * 10;
    iemf.maßstab.EMF_Origin_X = 0;
    iemf.maßstab.EMF_Origin_Y = 0;
    Warten();
    X = 0;
    Y = 0;
    return true;
}

// The result can be dropped because a failed write has already set ende and both error texts.
void Seiten_Komponist::Ende() { Seite_Schließen(); }

// Unlike a cancel noticed in NewPage, which comes after the old page was written, this one leaves
// the open page unwritten: Compose_Print_Pages skips Ende once ende is set.
bool Seiten_Komponist::Abbruch_Verlangt()
{
    if (!a_.rückmeldung || !a_.rückmeldung->Cancel_Requested()) return false;
    ende = true;
    return true;
}

// While drawing, a page must be open, as the pointer is not checked here. Callers test zeichnen
// and seite_ beforehand.
Zeichen_Gerät& Seiten_Komponist::Gerät()
{
    if (zeichnen) return *seite_;
    return messen_;
}

Text_Maße::Schrift_Maß* Seiten_Komponist::Aktuelle_Schrift() const
{
    return zeichnen ? seite_->Aktuelle_Schrift() : messen_.Aktuelle_Schrift();
}

void Seiten_Komponist::Select_Print_Font(const QString& face, float size, uint32_t colour, int16_t weight, bool italic,
                                         bool underline, bool strike, bool transparent, bool negate)
{
    if (zeichnen && !seite_) return;
    // The flags do not share one convention: italic, underline, strike and negate become -1 when
    // set, while transparent becomes 0 and opaque 1.
    iemf.Create_Font(Gerät(), face, size, Color_To_Grey(grey_, colour), weight, italic ? -1 : 0, underline ? -1 : 0,
                     strike ? -1 : 0, transparent ? 0 : 1, negate ? -1 : 0);
}

void Seiten_Komponist::Delete_Print_Font() { iemf.Delete_Font(); }

float Seiten_Komponist::Text_Breite(const QString& text)
{
    // Without a page to measure on, the width is 0, so Passt then accepts the text for any breite
    // from 0 upwards.
    if (zeichnen && !seite_) return 0;
    int32_t w = 0, h = 0;
    iemf.Get_Text_Size(Gerät(), text, w, h);
    return iemf.Units_To_MM(w);
}

// Converts breite to a unit limit once and keeps it until another width is asked for, which suits
// many texts tested against one column.
bool Seiten_Komponist::Passt(QStringView text, float breite)
{
    if (zeichnen && !seite_) return Text_Breite(text.toString()) <= breite;
    if (breite != passt_breite_) {
        // The most units whose millimetres stay within breite.
        passt_breite_ = breite;
        // The conversion may round either way, so the first loop steps down until the units fit
        // and the second steps up while one more still fits. At 10 units per millimetre and a
        // breite of 2.56, a start of 26 (2.6 mm) drops to 25. The INT32_MAX test keeps u + 1 from
        // overflowing. A negative breite ends below 0, which skips the shortcut.
        int32_t u = iemf.MM_To_Units(breite);
        while (u >= 0 && iemf.Units_To_MM(u) > breite) --u;
        while (u >= 0 && u < INT32_MAX && iemf.Units_To_MM(u + 1) <= breite) ++u;
        passt_einheiten_ = u;
    }
    // Only a yes is final here; a no means undecided, and the text is then measured in full.
    if (passt_einheiten_ >= 0 && maße_.Sicher_Höchstens(Aktuelle_Schrift(), text, passt_einheiten_)) return true;
    return Text_Breite(text.toString()) <= breite;
}

void Seiten_Komponist::Draw_Text_Box(float x, float y, float w, float h, const QString& text, int16_t horizontal,
                                     int16_t vertikal, bool rotated, bool clip)
{
    if (!seite_ || !zeichnen) return;
    int32_t tw = 0, th = 0;
    // A text placed at the box's top left needs no measure.
    if (horizontal == 2 || horizontal == 3 || vertikal == 2 || vertikal == 3) iemf.Get_Text_Size(*seite_, text, tw, th);
    // The measured size belongs to upright text; turned text takes up its height across the box
    // and its width along it.
    if (rotated) std::swap(tw, th);
    int32_t bx, by, bw, bh;
    iemf.MM_To_Point(x, y, bx, by);
    iemf.MM_To_Point(w, h, bw, bh);
    int32_t px = 0, py = 0;
    // With bx 100, bw 500 and tw 120, left gives 100, right 480 and centred 290. Any other value
    // places the text at 0 of the page, not of the box.
    switch (horizontal) {
    case 1: px = bx; break;
    case 2: px = bx + bw - tw; break;
    case 3: px = hier::Runden((bw - tw) / 2.0 + bx); break;
    default: px = 0;
    }
    switch (vertikal) {
    case 1: py = by; break;
    // Rotated text is anchored on the lower edge itself, so its extent is not subtracted as it is
    // for upright text.
    case 2: py = rotated ? by + bh : by + bh - th; break;
    case 3: py = hier::Runden((bh - th) / 2.0 + by); break;
    default: py = 0;
    }
    if (clip) {
        int32_t x2, y2;
        iemf.MM_To_Point(x + w, y + h, x2, y2);
        // A QRect made from two points includes both, hence the minus 1: a box from 100 to 600
        // clips to 100 through 599, which is 500 units.
        seite_->Clip(QRect(QPoint(bx, by), QPoint(x2 - 1, y2 - 1)));
    }
    iemf.Draw_Text(*seite_, px, py, text);
    if (clip) seite_->Clip_Aus();
}

// The end points are converted to units, but the width goes on in millimetres with its sign
// reversed. Keep that sign when changing the call.
void Seiten_Komponist::Linie_MM(float x1, float y1, float x2, float y2, float breite_mm, uint32_t farbe,
                                QStringView art, uint32_t füllung)
{
    if (!seite_ || !zeichnen) return;
    int32_t a, b, c, d;
    iemf.MM_To_Point(x1, y1, a, b);
    iemf.MM_To_Point(x2, y2, c, d);
    iemf.Draw_Line(*seite_, a, b, c, d, 0, -breite_mm, Color_To_Grey(grey_, farbe), Color_To_Grey(grey_, füllung), art);
}

void Seiten_Komponist::Bild(const QByteArray& svg, float x, float y, float w, float h)
{
    if (!seite_ || !zeichnen) return;
    int32_t a, b, c, d;
    iemf.MM_To_Point(x, y, a, b);
    // Converting the far corner instead of the size lets neighbours meet without a rounding gap: a
    // picture at 10 mm, 20 mm wide, ends where one at 30 mm begins.
    iemf.MM_To_Point(x + w, y + h, c, d);
    seite_->Bild(svg, QRect(QPoint(a, b), QPoint(c - 1, d - 1)));
}

// With PH 277 and Höhe_Seite 4 the body ends at 268; a file name line of height 3 moves that to
// 265 for text pages. The 5 mm keep the body clear of the page number.
float Seiten_Komponist::Body_Bottom(bool bild) const
{
    float unten = PH - (layout_.Höhe_Seite + 5);
    if (!bild && hat_dateiname_) unten -= layout_.Höhe_Dateiname;
    return unten;
}

// Date and program name share one row, right and left aligned. Y moves on even when nothing is
// drawn, so a counting pass gets the same positions.
void Seiten_Komponist::Kopfzeile()
{
    const QString& f = a_.Printer_Seite_Font;
    Y = 0;
    Select_Print_Font(f, layout_.Höhe_Datum, 0, -1);
    Draw_Text_Box(X, 0, PW, layout_.Höhe_Datum,
                  QStringLiteral("Datum: ") + a_.heute.toString(QStringLiteral("dd.MM.yyyy")), 2, 1, false, false);
    Draw_Text_Box(X, 0, PW, layout_.Höhe_Datum, QStringLiteral("PROGRAMM UVO / KORVAT 1610"), 1, 1, false, false);
    Y += 2 * layout_.Höhe_Datum;
    Delete_Print_Font();
}

// Leaves its font selected; PageFrame and PictureFrame delete it. Seiten_Anzahl has to be final
// before the page is drawn, because the total is printed here.
void Seiten_Komponist::Seitennummer()
{
    Select_Print_Font(a_.Printer_Seite_Font, layout_.Höhe_Seite, 0, -1);
    Draw_Text_Box(
        0, PH - layout_.Höhe_Seite, PW, layout_.Höhe_Seite,
        QStringLiteral("Seite ") + QString::number(n) + QStringLiteral(" von ") + QString::number(Seiten_Anzahl), 2, 1,
        false, false);
}

// Leaves Y where the body starts. With Höhe_Datum 4, Höhe_Zeile1 6, two further lines of 5 and the
// rule switched on, Y is 8 + 6 + 10 + 5 + 2 = 31.
void Seiten_Komponist::PageFrame()
{
    const QString& f = a_.Printer_Seite_Font;
    const Druck_Kopf_Daten& k = a_.Druck_Kopf_Dialog;
    Kopfzeile();
    if (k.Text1_Flag != 0) {
        Select_Print_Font(f, layout_.Höhe_Zeile1, 0, -1);
        Draw_Text_Box(X, Y, PW, layout_.Höhe_Zeile1, k.Text1, 1, 1, false, false);
        Y += layout_.Höhe_Zeile1;
        Delete_Print_Font();
    }
    const std::pair<const QString*, int16_t> weitere[] = {
        {&k.Text2, k.Text2_Flag}, {&k.Text3, k.Text3_Flag}, {&k.Text4, k.Text4_Flag}};
    for (const auto& [text, flag] : weitere) {
        // A line that is switched off takes no height, so the following ones move up.
        if (flag == 0) continue;
        Select_Print_Font(f, layout_.Höhe_Zeile2, 0, 0);
        Draw_Text_Box(X, Y, PW, layout_.Höhe_Zeile2, *text, 1, 1, false, false);
        Y += layout_.Höhe_Zeile2;
        Delete_Print_Font();
    }
    Y += 1;
    Y += 4;
    if (k.Line_Flag != 0) {
        Linie_MM(0, Y, PW, Y, 0.18f, 0);
        Y += 2;
    }
    Seitennummer();
    // The file name shares the bottom of the page with the page number, one on the left and the
    // other on the right. Body_Bottom reserves its height under the same hat_dateiname_, so the
    // two must change together.
    if (hat_dateiname_ && layout_.Höhe_Dateiname > 0) {
        Select_Print_Font(f, layout_.Höhe_Dateiname, RGB_Farbe(192, 192, 192), -1);
        Draw_Text_Box(0, PH - layout_.Höhe_Dateiname, PW, layout_.Höhe_Dateiname, a_.Massen_Datei, 1, 1, false, false);
    }
    Delete_Print_Font();
}

// Prints neither the heading lines nor the file name, which is why Body_Bottom(true) reserves no
// room for the latter.
void Seiten_Komponist::PictureFrame()
{
    Kopfzeile();
    Y += 1;
    Y += 4;
    Seitennummer();
    Delete_Print_Font();
    Y += layout_.Höhe_Seite;
}

// ---- entry ------------------------------------------------------------------

void Compose_Print_Pages(const Druck_Auftrag& a, bool grey, Druck_Ergebnis& ergebnis)
{
    Seiten_Komponist k(a, grey);
    // Must come before the first page is written. Otherwise a shorter document would leave
    // higher-numbered pages of an earlier run in the folder.
    Seiten_Dateien_Löschen(a.Path_Temp, a.Prozess_Id);
    bool komponiert = true;
    switch (a.Druck_Art) {
    case Druck_Arten::Haltungsbezeichnungen:
    case Druck_Arten::Schichten_Aufbau:
        Bildseite(k);
        ergebnis.Vorschau_Seite = 1;
        break;
    case Druck_Arten::Berechnungsprotokoll:
    case Druck_Arten::Gesamt_Berechnungsprotokoll: Protokollseiten(k); break;
    case Druck_Arten::Ergebnis_Liste: Ergebnisliste(k); break;
    case Druck_Arten::Eingabewerte_Haltung:
    case Druck_Arten::Eingabewerte_Alle: Eingabewerte(k); break;
    default: komponiert = false;
    }
    // For an unknown kind ergebnis stays as the caller passed it, though the old page files are
    // already gone.
    if (!komponiert) return;
    // Ende can itself set ende when the last write fails, so the results are read only after it.
    if (!k.ende) k.Ende();
    ergebnis.Schreibfehler = k.Schreibfehler();
    ergebnis.Fehlermeldung = k.Fehlermeldung();
    // The page total is what was written: a run that stopped early offers
    // only the pages that exist, one that failed none (a document with a
    // page missing is none to print).
    ergebnis.Seiten_Anzahl = k.ende ? k.Geschrieben() : k.Seiten_Anzahl;
    // A run that ended normally can still differ from its planned total: 5 planned and 4 written
    // gives 4.
    if (!k.ende && k.Geschrieben() != k.Seiten_Anzahl) ergebnis.Seiten_Anzahl = k.Geschrieben();
    // Cancelling leaves no message, so its pages remain on offer. A failure on page 4 would give 3
    // above and is set to 0 here.
    if (!ergebnis.Fehlermeldung.isEmpty()) ergebnis.Seiten_Anzahl = 0;
}
