// Trench width after DIN EN 1610: the minimum width by the governing depth
// and by the pipe, or the deviating width the user entered, plus the
// additional width and the shoring; and the slope rule for deep unshored
// trenches with vertical walls.
#include "calc/Berechnung_Kontext.h"
#include "calc/Haltung_Stufen.h"
#include "calc/Kurzzahlen.h"
#include "calc/Protokoll.h"
#include "common/Message.h"
#include "common/Str.h"
#include "project/Projekt.h"

namespace {
namespace hier {

using namespace std::string_view_literals;

// Minimum width by the governing depth MT and the line that says so. The
// class limits 1.00, 1.75 and 4.00 are exact in single precision, so MT is
// compared as the single-precision value it is stored as.
float Mindestbreite_Tiefe(float mt, std::u16string_view& zeile)
{
    if (!(mt >= 1.0f)) {
        zeile = u"Die Maßgebende Tiefe (MT) ist < 1.00 m. Mindestgrabenbreite 1 wird auf 0.00 m gesetzt."sv;
        return 0.0f;
    }
    if (mt <= 1.75f) {
        zeile = u"Die Maßgebende Tiefe (MT) ist <= 1.75 m. Mindestgrabenbreite 1 wird auf 0.80 m gesetzt."sv;
        return 0.80f;
    }
    if (mt > 4.0f) {
        zeile = u"Die Maßgebende Tiefe (MT) ist > 4.00 m. Mindestgrabenbreite 1 wird auf 1.00 m gesetzt."sv;
        return 1.00f;
    }
    zeile = u"Die Maßgebende Tiefe (MT) ist <= 4.00 m. Mindestgrabenbreite 1 wird auf 0.90 m gesetzt."sv;
    return 0.90f;
}

// Addition of the minimum width by the pipe for shored or steep trenches.
struct DN_Klasse {
    double zusatz;
    std::u16string_view dn_text;  // line 17: "Durchmesser (DN)=" DN and this
    std::u16string_view formel;   // line 18, before OD
    std::u16string_view werte;    // line 18, between OD and the width
};

DN_Klasse DN_Klasse_Von(int16_t dn)
{
    if (dn <= 225) return {0.40, u" mm <= 225 mm"sv, u"Mindestgrabenbreite 2=OD/1000+0.400="sv, u"/1000+0.400="sv};
    if (dn <= 350) return {0.50, u" mm <= 350 mm"sv, u"Mindestgrabenbreite 2=OD/1000+0.500="sv, u"/1000+0.500="sv};
    if (dn <= 700) return {0.70, u" mm <= 700 mm"sv, u"Mindestgrabenbreite 2=OD/1000+0.700="sv, u"/1000+0.700="sv};
    if (dn <= 1200) return {0.85, u" mm <= 1200 mm"sv, u"Mindestgrabenbreite 2=OD/1000+0.850="sv, u"/1000+0.850="sv};
    return {1.00, u" mm > 1200 mm"sv, u"Mindestgrabenbreite 2=OD/1000+1.000="sv, u"/1000+1.000="sv};
}

// Minimum width 1, by the governing depth (depth and soil improvement).
float Breite_Nach_Tiefe(const Haltung_Daten& h, Protokoll_Puffer& p)
{
    const float mt = F32(static_cast<double>(h.AT) + h.BV);
    std::u16string_view mt_zeile;
    const float breite = Mindestbreite_Tiefe(mt, mt_zeile);
    Prot_Überschrift(p, u"Aushubbreite nach Aushubtiefe + Bodenverbesserung");
    Prot_Eingabe(p, u"Aushubtiefe", u"AT", Z(h.AT, 3), u" m");
    Prot_Eingabe(p, u"Dicke Bodenverbesserung", u"BV", Z(h.BV, 3), u" m");
    Prot_Zeile(p, u"Maßgebende Tiefe (MT)=AT+BV=", Z(h.AT, 3), u"+", Z(h.BV, 3), u"=", Z(mt, 3), u" m");
    Prot_Leerzeile(p);
    Prot_Zeile(p, mt_zeile);
    Prot_Leerzeile(p);
    return breite;
}

// Minimum width 2, by the pipe: its outside diameter plus a margin that
// grows with DN unless the trench is unshored and sloped at 60° or less.
float Breite_Nach_Rohr(const Haltung_Daten& h, bool verbau, Protokoll_Puffer& p)
{
    Prot_Überschrift(p, u"Aushubbreite nach Durchmesser (DN)");
    Prot_Eingabe(p, u"Nennweite", u"NW", Z(h.Nennweite, 0), u" mm");
    Prot_Eingabe(p, u"Durchmesser", u"DN", Z(h.DN, 0), u" mm");
    Prot_Eingabe(p, u"Rohr-Außendurchmesser", u"OD", Z(h.OD, 1), u" mm");
    if (verbau) {
        Prot_Zeile(p, u"Verbau: Ja");
    } else {
        Prot_Zeile(p, u"Verbau: Nein");
        Prot_Zeile(p, u"Böschungswinkel (BW): ", Z(h.BW, 0), u"°");
    }
    Prot_Leerzeile(p);
    float breite;
    if (!verbau && h.BW <= 60) {
        breite = F32(h.OD / 1000.0 + 0.40);
        Prot_Zeile(p, u"Kein Verbau und Böschungswinkel (BW)=", Z(h.BW, 0), u"° <= 60°");
        Prot_Zeile(p, u"Mindestgrabenbreite 2=OD/1000+0.400=", Z(h.OD, 1), u"/1000+0.400=", Z(breite, 3), u" m");
    } else {
        const DN_Klasse k = DN_Klasse_Von(h.DN);
        breite = F32(h.OD / 1000.0 + k.zusatz);
        // The class 226 to 350 has always been printed with this spelling.
        Prot_Zeile(p, (h.DN > 225 && h.DN <= 350) ? u"Duchmesser (DN)=" : u"Durchmesser (DN)=", Z(h.DN, 0), k.dn_text);
        Prot_Zeile(p, k.formel, Z(h.OD, 1), k.werte, Z(breite, 3), u" m");
    }
    Prot_Leerzeile(p);
    return breite;
}

// Trench width: the deviating width, else the greater minimum width. False
// when the deviating width is narrower than the pipe: the section ends here.
bool Maßgebende_Breite(Haltung_Daten& h, float breite1, float breite2, Protokoll_Puffer& p)
{
    if (h.GB > 0 && h.GB_Check != 0) {
        h.ab = h.GB;
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"{BB}Es wurde eine von der von EN 1610 abweichende Grabenbreite (abw_GB) eingegeben!");
        Prot_Zeile(p, u"abw_GB=", Z(h.GB, 3), u" m");
        Prot_Zeile(p, u"Somit ist die Mindestgrabenbreite die abweichende Grabenbreite");
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Aushubbreite (AB)=abweichende Grabenbreite (abw_GB)=", Z(h.ab, 3), u" m");
        const float od_m = F32(h.OD / 1000.0);
        if (od_m > h.GB) {
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Außendurchmesser Rohr (OD)=", Z(od_m, 3), u" m");
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Die abweichende Grabenbreite (abw_GB) ist kleiner als der Außendurchmesser Rohr (OD)");
            Prot_Zeile(p, u"Die Berechnungen für die Haltung werden beendet");
            Prot_Leerzeile(p);
            return false;
        }
    } else {
        if (breite1 > breite2) {
            h.ab = breite1;
            Prot_Zeile(p, u"Mindestgrabenbreite 1 > Mindestgrabenbreite 2");
            Prot_Zeile(p, u"Somit ist die maßgebende Mindestgrabenbreite gleich Mindestgrabenbreite 1");
        } else {
            h.ab = breite2;
            Prot_Zeile(p, u"Mindestgrabenbreite 2 > Mindestgrabenbreite 1");
            Prot_Zeile(p, u"Somit ist die maßgebende Mindestgrabenbreite gleich Mindestgrabenbreite 2");
        }
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Aushubbreite (AB)=maßgebende Mindestgrabenbreite=", Z(h.ab, 3), u" m");
    }
    Prot_Leerzeile(p);
    return true;
}

// Additional width, rounded to millimetres as printed.
void Additionsbreite(Haltung_Daten& h, Protokoll_Puffer& p)
{
    if (h.Add_B != 0) {
        const double summe = static_cast<double>(h.ab) + h.Add_B;
        Prot_Zeile(p, u"Addditionsbreite (Add_B): ", Z(h.Add_B, 3), u" m");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Aushubbreite (AB)=AB+Add_B=", Z(h.ab, 3), u"+", Z(h.Add_B, 3), u"=", Z(summe, 3), u" m");
        Prot_Leerzeile(p);
        h.ab = F32(Str_Val(Prot_Zahl(summe, 3)));
    }
}

// Shoring widens the trench by its thickness on both sides; an unshored
// trench deeper than 1.25 m gets no vertical walls.
void Verbau_Oder_Böschung(Haltung_Lauf& lauf, const Projektwerte_Leser& par, bool verbau, Protokoll_Puffer& p)
{
    Haltung_Daten& h = lauf.h;
    if (verbau) {
        const float vorher = h.ab;
        h.ab = F32(static_cast<double>(h.ab) + 2.0 * h.VD);
        Prot_Zeile(p, u"Es ist ein Verbau vorhanden. Daraus ergibt sich:");
        Prot_Eingabe(p, u"Verbaudicke", u"VD", Z(h.VD, 3), u" m");
        Prot_Zeile(p, u"Aushubbreite (AB)=AB+2*VD=", Z(vorher, 3), u"+2*", Z(h.VD, 3), u"=", Z(h.ab, 3), u" m");
        Prot_Leerzeile(p);
    } else if (h.AT > 1.25f && h.BW == 90) {
        // Vertical walls of an unshored trench deeper than 1.25 m are not
        // allowed: the project's angle, or 60° when that is vertical too.
        const float winkel = par.Böschungswinkel();
        h.BW = winkel == 90 ? 60.0f : winkel;
        const QString bw = Str_Value(h.BW);
        Prot_Zeile(p, u"Die Aushubtiefe (AT) ist ", Z(h.AT, 3), u" m und somit > 1.25 m.");
        Prot_Zeile(p, u"Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf ", bw, u"° gesetzt!");
        Prot_Leerzeile(p);
        if (lauf.show_message && lauf.kontext.messages) {
            QString text;
            Prot_Text(text, u"Es wurde eine Aushubtiefe von ", Z(h.AT, 3), u" m berechnet.\r\n",
                      u"Die Aushubtiefe ist größer als 1,25 m und der Böschungswinkel (BW) beträgt 90°.\r\n",
                      u"Der Böschungwinkel wird auf den Wert ", bw, u"° gesetzt!");
            QString titel;
            Prot_Text(titel, u"Böschungswinkel Haltung '", h.Beschreibung, u"'");
            Show_Message(*lauf.kontext.messages, Msg::Information, text, titel);
        }
    }
}

}  // namespace hier
}  // namespace

bool Haltung_Grabenbreite(Haltung_Lauf& lauf)
{
    Haltung_Daten& h = lauf.h;
    const Projektwerte_Leser par = lauf.Parameter();
    Protokoll_Puffer& p = h.Berechnungsprotokoll;

    if (!(h.AT > 0 && h.OD > 0 && h.DN > 0)) {
        h.ab = 0;
        if (h.AT <= 0) Prot_Nicht_Bestimmt(p, u"Die", u"Aushubtiefe", u"AT");
        if (h.OD <= 0) Prot_Nicht_Bestimmt(p, u"Der", u"Rohr-Außendurchmesser", u"OD");
        if (h.DN <= 0) Prot_Nicht_Bestimmt(p, u"Der", u"Durchmesser", u"DN");
        Prot_Zeile(p, u"Aushubbreite (AB)=0.000 m");
        Prot_Leerzeile(p);
        return true;
    }
    const bool verbau = h.Verbau != 0;

    const float breite1 = hier::Breite_Nach_Tiefe(h, p);

    // A missing slope angle of an unshored trench is the project's.
    if (!verbau && h.BW == 0) h.BW = par.Böschungswinkel();

    const float breite2 = hier::Breite_Nach_Rohr(h, verbau, p);
    if (!hier::Maßgebende_Breite(h, breite1, breite2, p)) return false;
    hier::Additionsbreite(h, p);
    hier::Verbau_Oder_Böschung(lauf, par, verbau, p);
    return true;
}
