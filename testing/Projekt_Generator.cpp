/*
 * Fills a Projekt with test data in one of two ways: drawn from a seed at a chosen size, or copied
 * from a fixed table as the sample project. Both paths clear the project, set parameters and
 * disposal defaults, then size each line before writing its manholes and sections, which are
 * counted from 1. In the drawn path one generator is handed through all the filling functions, so
 * a draw added, dropped or moved changes what comes after it. Pipes for that path come from the
 * project's catalogue, with a built-in list behind it; the last function reads that catalogue from
 * the source tree.
 */
#include "testing/Projekt_Generator.h"

#include "common/Codepage.h"
#include "project/Katalog.h"
#include "project/Projekt.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
namespace hier {

// A small fixed generator (xorshift32): the same seed gives the same project
// everywhere, unlike the distributions of the standard library.
class Zufall {
public:
    // A state of 0 would stay 0 through all three shifts, so seed 0 is replaced by a fixed nonzero
    // one.
    explicit Zufall(uint32_t saat) : x_(saat ? saat : 0x9E3779B9u) {}
    uint32_t Nächste()
    {
        // The arithmetic is unsigned, so bits shifted out on the left are simply dropped. From
        // state 1 the steps give 8193, 8193 and 270369, which is both the result and the next
        // state.
        x_ ^= x_ << 13;
        x_ ^= x_ >> 17;
        x_ ^= x_ << 5;
        return x_;
    }
    // Whole number in [von, bis].
    int32_t Zahl(int32_t von, int32_t bis)
    {
        // Needs bis >= von, since the modulus is the number of values in the range. A draw of
        // 270369 for 1 to 4 leaves remainder 1 and gives 2.
        return von + static_cast<int32_t>(Nächste() % static_cast<uint32_t>(bis - von + 1));
    }
    // Value in [von, bis] in steps of 1/100 (what a user types).
    float Wert(double von, double bis)
    {
        // Rounded, not cut off, because a product such as 0.29 * 100 lies just below 29. Wert(0.3,
        // 0.6) thus draws a whole number from 30 to 60 and divides it by 100.
        const int32_t a = static_cast<int32_t>(std::lround(von * 100));
        const int32_t b = static_cast<int32_t>(std::lround(bis * 100));
        return static_cast<float>(Zahl(a, b) / 100.0);
    }
    // True about once in n calls. It uses up one draw whatever the answer.
    bool Jede(int32_t n) { return Zahl(1, n) == 1; }

private:
    uint32_t x_;
};

struct Rohr {
    QString Material;
    int16_t DN;
    float Nennweite;
};

// Pipes of the catalogue, or a built-in choice when it is empty.
std::vector<Rohr> Rohre_Von(const Rohrtyp_Tabelle& katalog)
{
    // The DN limits also keep the cast to int16_t lossless, and an entry without a positive NW
    // takes its DN as nominal width. The list follows the catalogue's order and a pipe is drawn by
    // index, so another catalogue gives another project for the same seed.
    std::vector<Rohr> rohre;
    for (const Material_Daten& m : katalog.Materialien)
        for (const Rohrtyp_Daten& r : m.Rohrtypen)
            if (r.DN >= 150 && r.DN <= 1200)
                rohre.push_back({m.Material, static_cast<int16_t>(r.DN), r.NW > 0 ? r.NW : static_cast<float>(r.DN)});
    // Also reached when the catalogue has entries but none from DN 150 to 1200. The caller draws
    // an index up to size() - 1, so the list must not be empty; this gives it 4 * 7 = 28 pipes.
    if (rohre.empty()) {
        const int16_t dns[] = {200, 250, 300, 400, 500, 600, 800};
        for (const char* m : {"SB", "STZ", "PP", "PVC"})
            for (int16_t dn : dns) rohre.push_back({QString::fromLatin1(m), dn, static_cast<float>(dn)});
    }
    return rohre;
}

// Position number with parts padded to two, two and three digits: Oz(1, 3, 20) gives "01.03.020".
// The widths are minimums, so a larger part lengthens the number instead of being cut.
QString Oz(int32_t a, int32_t b, int32_t c)
{
    return QStringLiteral("%1.%2.%3")
        .arg(a, 2, 10, QLatin1Char('0'))
        .arg(b, 2, 10, QLatin1Char('0'))
        .arg(c, 3, 10, QLatin1Char('0'));
}

void Parameter_Setzen(Projekt& projekt, bool deponie)
{
    // The manhole and section functions read wall thickness, working space, cover and the like
    // from here, so they follow the project's defaults. The two fields cleared next would
    // otherwise carry over whatever the defaults hold.
    projekt.Parameter = projekt.Vorgabe_Parameter;
    projekt.Parameter.INGRADA_Dir.clear();
    projekt.Parameter.D83_Datei.clear();
    projekt.Parameter.VOB = 1;
    Deponie_Parameter& d = projekt.Deponie;
    // Reset first, so that a field not listed below keeps nothing from an earlier project.
    d = Deponie_Parameter{};
    d.Berechnung = deponie ? 1 : 0;
    d.SA = 1, d.SA_Prozent = 100;
    d.HV = 1, d.HV_Prozent = 80;
    d.LZ = 0, d.LZ_Prozent = 100;
    d.BV = 1, d.BV_Prozent = 100;
    d.S_SA = 1, d.S_SA_Prozent = 100;
    d.S_AS = 1, d.S_AS_Prozent = 75.5f;
    d.S_FS = 0, d.S_FS_Prozent = 100;
    d.S_SS = 0, d.S_SS_Prozent = 100;
    d.GA = 0, d.GA_Prozent = 100;
}

// One manhole: round or rectangular, dimensions from the table or entered,
// depth from levels or entered.
void Schacht_Füllen(Schacht_Daten& s, const Projekt& projekt, Zufall& z, const QString& name, float deckel, float tiefe,
                    bool ende)
{
    const Parameter_Daten& p = projekt.Parameter;
    s.Schacht_Beschreibung = name;
    s.Deckelhöhe = deckel;
    s.Geländehöhe = z.Jede(3) ? deckel - 0.02f : 0.0f;
    s.Straßenaufbau = z.Wert(0.3, 0.6);
    // About one manhole in six is given by depths with its levels at 0; the others get levels and
    // their depth fields are not written here.
    if (z.Jede(6)) {
        // Depths entered, no levels.
        s.Sohlhöhe_ab = s.Sohlhöhe_an = 0;
        s.Schachttiefe_ab = tiefe;
        s.Schachttiefe_an = tiefe + 0.03f;
    } else {
        // A cover at 100.00 with a depth of 2.50 puts the outgoing invert at 97.50; the incoming
        // one is level with it or 3 cm higher.
        s.Sohlhöhe_ab = deckel - tiefe;
        s.Sohlhöhe_an = s.Sohlhöhe_ab + (z.Jede(2) ? 0.0f : 0.03f);
    }
    s.V_Check = ende ? 1 : 0;
    // One draw settles shape and dimensions together: 1 is rectangular with entered dimensions, 2
    // round with entered dimensions, 3 and 4 round without. A rectangular manhole therefore always
    // has its own dimensions.
    const int32_t art = z.Zahl(1, 4);
    s.Rechteck = art == 1 ? 1 : 0;
    s.Abmessungen_Check = art <= 2 ? 1 : 0;
    if (s.Abmessungen_Check) {
        s.Breite = s.Rechteck ? z.Wert(1.0, 1.5) : (z.Jede(2) ? 1.0f : 1.2f);
        s.Länge = s.Rechteck ? z.Wert(1.2, 2.0) : s.Breite;
        // Stays positive because the caller draws depths from 1.4 to 4.8, giving 0.9 to 4.3.
        s.Höhe = tiefe - 0.5f;
        s.WD = p.Wandstärke;
        s.zT = p.Zusätzliche_Tiefe;
    }
    s.AR = p.Arbeitsraum;
    s.Add_B = z.Jede(5) ? 0.2f : 0.0f;
    s.Verbau = z.Jede(2) ? 1 : 0;
    // The slope is drawn only without shoring, so the number of draws differs from manhole to
    // manhole.
    s.BW = s.Verbau ? 90.0f : (z.Jede(2) ? 60.0f : 45.0f);
    s.VD = p.S_Verbaudicke;
    s.Sauber = z.Jede(2) ? 0.1f : 0.0f;
    s.Frost = z.Jede(3) ? 0.2f : 0.0f;
}

void Haltung_Füllen(Haltung_Daten& h, const Projekt& projekt, Zufall& z, const Rohr& rohr, int32_t nr)
{
    const Parameter_Daten& p = projekt.Parameter;
    // This flag is -1 when set, unlike the check fields below, which use 1.
    h.aktiv = z.Jede(15) ? 0 : -1;
    h.Material = rohr.Material;
    h.DN = rohr.DN;
    h.Nennweite = rohr.Nennweite;
    h.Länge = z.Wert(18, 65);
    h.SA = z.Wert(0.3, 0.6);
    h.SA_Verfüllung = z.Jede(3) ? z.Wert(0.3, 0.6) : h.SA;
    h.O_Aushub_Check = z.Jede(3) ? 1 : 0;
    h.O_Verfüllung_Check = z.Jede(4) ? 0 : 1;
    h.AD = p.Abdeckung;
    h.uB = 0.1f;
    // 1 and 2 give a shored trench with vertical walls, 3 a slope of 60 degrees, 4 one of 45.
    // Shoring thickness is 0 for the sloped ones.
    const int32_t graben = z.Zahl(1, 4);
    h.Verbau = graben <= 2 ? 1 : 0;
    h.VD = h.Verbau ? p.Verbaudicke : 0.0f;
    h.BW = graben == 3 ? 60.0f : (graben == 4 ? 45.0f : 90.0f);
    h.Add_B = z.Jede(6) ? 0.1f : 0.0f;
    h.BV = z.Jede(4) ? 0.2f : 0.0f;
    if (z.Jede(7)) {
        h.GB_Check = 1;
        // The pipe's DN in metres plus one metre: DN 400 gives a trench width of 1.4.
        h.GB = static_cast<float>(rohr.DN) / 1000.0f + 1.0f;
    }
    // Full shares for every section first; the block after it changes single values for about one
    // section in five.
    h.DP_GA_Prozent = 100;
    h.DP_SA = h.DP_HV = h.DP_LZ = h.DP_BV = 1;
    h.DP_S_SA = h.DP_S_AS = h.DP_S_SS = h.DP_S_FS = 1;
    h.DP_SA_Prozent = h.DP_HV_Prozent = h.DP_LZ_Prozent = h.DP_BV_Prozent = 100;
    h.DP_S_SA_Prozent = h.DP_S_AS_Prozent = h.DP_S_SS_Prozent = h.DP_S_FS_Prozent = 100;
    if (z.Jede(5)) {
        h.DP_Check = 1;
        if (z.Jede(2)) {
            h.DP_GA = 1;
            h.DP_GA_Prozent = z.Wert(20, 90);
        } else {
            h.DP_LZ = 0;
            h.DP_HV_Prozent = z.Wert(10, 60);
        }
    }
    h.Bauteil = z.Zahl(0, 3);
    // Every section its own sheet and position numbers without zero parts,
    // so a generated project passes the DA11 checks (the draw stays, so the
    // rest of the project is what it always was).
    (void)z.Zahl(0, 12);
    // nr runs on through all lines from 1. After sheet 32767 the count starts again at 1, so the
    // number stays positive within int16_t.
    h.Blattnummer = static_cast<int16_t>((nr - 1) % 32767 + 1);
    if (z.Jede(2)) {
        h.HA_OZ = Oz(1, 2, 10);
        h.GA_OZ = Oz(1, 2, 20);
        // The last part stays between 010 and 990 and is never zero: nr 1 gives 020, nr 98 gives
        // 990, nr 99 gives 010.
        h.RL_OZ = Oz(1, 3, (nr % 99 + 1) * 10);
        h.DP_OZ = Oz(1, 4, 10);
    }
    // The index drawn below runs from 0 to 4 and must match the number of names here.
    static const char* const orte[] = {"Hauptstraße", "Am Mühlbach", "Gartenweg", "Schulstraße", "Zur Öde"};
    if (!z.Jede(4))
        h.Beschreibung = QString::fromUtf8(orte[z.Zahl(0, 4)]) + QLatin1Char(' ') + QString::number(z.Zahl(1, 120));
}

}  // namespace hier
}  // namespace

void Projekt_Erzeugen(Projekt& projekt, const Generator_Optionen& optionen)
{
    Projekt_Leeren(projekt);
    hier::Parameter_Setzen(projekt, optionen.Deponie);
    // The seed is written as twelve hex digits, so seed 1 ends in 000000000001 and the same seed
    // keeps the same identifier.
    projekt.Parameter.GUID =
        QStringLiteral("{5EED0000-0000-4000-8000-%1}").arg(optionen.Saat, 12, 16, QLatin1Char('0')).toUpper();
    projekt.Druck_Kopf.Text1 = QStringLiteral("Erzeugtes Projekt");
    projekt.Druck_Kopf.Text1_Flag = 1;

    hier::Zufall z(optionen.Saat);
    const std::vector<hier::Rohr> rohre = hier::Rohre_Von(projekt.Katalog);
    const int32_t stränge = std::max<int32_t>(1, optionen.Stränge);
    // Raised to at least one section per line, so no line is left without any.
    const int32_t haltungen = std::max(stränge, optionen.Haltungen);
    projekt.Strang_Array.resize(static_cast<std::size_t>(stränge));
    int32_t nr = 0;
    for (int32_t n = 1; n <= stränge; ++n) {
        Strang_Daten& strang = projekt.Strang(n);
        // The remainder goes to the first lines: 10 sections over 3 lines give 4, 3 and 3.
        const int32_t anzahl = haltungen / stränge + (n <= haltungen % stränge ? 1 : 0);
        strang.aktiv = (n % 7 == 0) ? 0 : -1;
        strang.Bezeichnung = QStringLiteral("Strang_") + QString::number(n);
        // The middle section, the lower of two for an even count: 5 sections give 3, 4 give 2.
        strang.Current_Index = 1 + (anzahl - 1) / 2;
        // Must come before the loops below, which write manholes 1 to anzahl + 1 and sections 1 to
        // anzahl. The count is passed as int16_t, which limits one line to 32767 sections.
        Strang_Dimensionieren(strang, static_cast<int16_t>(anzahl));
        const hier::Rohr& rohr = rohre[static_cast<std::size_t>(z.Zahl(0, static_cast<int32_t>(rohre.size()) - 1))];
        float deckel = z.Wert(95, 140);
        for (int32_t i = 1; i <= anzahl + 1; ++i) {
            // Covers drop by up to 0.40 from one manhole to the next, but each depth is drawn
            // afresh, so the inverts need not fall along the line.
            const float tiefe = z.Wert(1.4, 4.8);
            hier::Schacht_Füllen(strang.Schächte(static_cast<std::size_t>(i)), projekt, z,
                                 QStringLiteral("S%1.%2").arg(n).arg(i), deckel, tiefe, i == 1 || i == anzahl + 1);
            deckel -= z.Wert(0, 0.4);
        }
        for (int32_t i = 1; i <= anzahl; ++i) {
            // Mostly the line's pipe, now and then another one.
            const hier::Rohr& r =
                z.Jede(5) ? rohre[static_cast<std::size_t>(z.Zahl(0, static_cast<int32_t>(rohre.size()) - 1))] : rohr;
            hier::Haltung_Füllen(strang.Haltungen(static_cast<std::size_t>(i)), projekt, z, r, ++nr);
        }
    }
    projekt.Current_Strang = 1;
}

namespace {
namespace hier {

// Deckel and Sohle are levels, not depths. Breite and Länge are carried over only where Rechteck
// is set.
struct Demo_Schacht {
    const char* Name;
    float Deckel;
    float Sohle;
    int16_t Rechteck;
    float Breite;
    float Länge;
};

struct Demo_Haltung {
    const char* Beschreibung;
    const char* Material;
    int16_t NW;  // nominal width; DN and wall thickness come from the catalogue
    float Länge;
    int16_t Verbau;  // shored trench
    float BW;        // slope angle when not shored
};

// Needs exactly one manhole more than sections, because the line is sized by its sections and then
// all manholes listed here are written.
struct Demo_Strang {
    const char* Name;
    std::vector<Demo_Schacht> Schächte;
    std::vector<Demo_Haltung> Haltungen;
};

// The sample project's three lines: a main sewer, a side sewer and a storm
// drain, with their manholes and sections.
const std::vector<Demo_Strang>& Demo_Stränge()
{
    // Built once, on the first call, and handed out by reference afterwards.
    static const std::vector<Demo_Strang> stränge = {
        {"Hauptsammler Lindenstraße",
         {{"SW 101", 112.45f, 109.20f, 0, 1.0f, 1.0f},
          {"SW 102", 112.10f, 108.95f, 0, 1.0f, 1.0f},
          {"SW 103", 111.80f, 108.62f, 1, 1.2f, 1.5f},
          {"SW 104", 111.52f, 108.30f, 0, 1.2f, 1.2f},
          {"SW 105", 111.20f, 107.94f, 0, 1.0f, 1.0f},
          {"SW 106", 110.95f, 107.55f, 1, 1.5f, 2.0f}},
         {{"Lindenstraße 2–8", "SB", 400, 42.5f, 1, 90},
          {"Lindenstraße 8–14", "SB", 400, 38.2f, 1, 90},
          {"Lindenstraße 14–22", "SB", 500, 45.0f, 1, 90},
          {"Lindenstraße 22–30", "SB", 500, 40.7f, 0, 60},
          {"Einmündung Mühlweg", "SB", 600, 36.4f, 1, 90}}},
        {"Nebensammler Mühlweg",
         {{"SW 201", 112.90f, 110.75f, 0, 1.0f, 1.0f},
          {"SW 202", 112.55f, 110.40f, 0, 1.0f, 1.0f},
          {"SW 203", 112.20f, 110.02f, 0, 1.0f, 1.0f},
          {"SW 204", 111.85f, 109.61f, 0, 1.2f, 1.2f},
          {"SW 205", 111.40f, 109.18f, 0, 1.0f, 1.0f}},
         {{"Mühlweg 1–5", "PP", 315, 32.0f, 0, 60},
          {"Mühlweg 5–11", "PP", 315, 35.6f, 0, 45},
          {"Mühlweg 11–17", "PVC", 250, 28.9f, 0, 60},
          {"Mühlweg 17 bis Lindenstraße", "PP", 315, 30.3f, 1, 90}}},
        {"Regenwasser Schulhof",
         {{"RW 301", 113.10f, 111.60f, 0, 1.0f, 1.0f},
          {"RW 302", 112.85f, 111.30f, 1, 1.0f, 1.2f},
          {"RW 303", 112.60f, 110.98f, 0, 1.0f, 1.0f},
          {"RW 304", 112.30f, 110.55f, 0, 1.0f, 1.0f}},
         {{"Schulhof Nord", "STZ", 200, 24.8f, 0, 60},
          {"Schulhof Süd", "STZ", 250, 27.5f, 0, 60},
          {"Anschluss Turnhalle", "STZ", 250, 19.6f, 1, 90}}},
    };
    return stränge;
}

// A manhole of the sample at the project's defaults; ende: first or last of its line.
void Demo_Schacht_Füllen(Schacht_Daten& s, const Demo_Schacht& ds, const Parameter_Daten& p, bool ende)
{
    s.Schacht_Beschreibung = QString::fromUtf8(ds.Name);
    s.Deckelhöhe = ds.Deckel;
    s.Geländehöhe = 0;
    s.Straßenaufbau = p.Straßenaufbau;
    s.Sohlhöhe_ab = ds.Sohle;
    // The incoming invert lies 2 cm above the outgoing one: 109.20 gives 109.22.
    s.Sohlhöhe_an = ds.Sohle + 0.02f;
    s.V_Check = ende ? 1 : 0;
    s.Rechteck = ds.Rechteck;
    s.Abmessungen_Check = ds.Rechteck;
    if (ds.Rechteck) {
        s.Breite = ds.Breite;
        s.Länge = ds.Länge;
        s.WD = p.Wandstärke;
        s.zT = p.Zusätzliche_Tiefe;
    }
    s.AR = p.Arbeitsraum;
    s.Verbau = 1;
    s.BW = 90;
    s.VD = p.S_Verbaudicke;
    s.Sauber = 0.1f;
    s.Frost = p.Frostschutzschicht;
}

// Section nr of line strang (both from 1) of the sample on sheet blatt.
void Demo_Haltung_Füllen(Haltung_Daten& h, const Demo_Haltung& dh, const Parameter_Daten& p, int32_t strang, int32_t nr,
                         int16_t blatt)
{
    h.Beschreibung = QString::fromUtf8(dh.Beschreibung);
    h.aktiv = -1;
    h.Material = QString::fromUtf8(dh.Material);
    // The table's one width serves as both DN and nominal width; the catalogue is not consulted
    // here.
    h.DN = dh.NW;
    h.Nennweite = dh.NW;
    h.Länge = dh.Länge;
    h.SA = p.Straßenaufbau;
    h.SA_Verfüllung = p.Oberfläche_Verfüllung;
    h.O_Aushub_Check = 1;
    h.O_Verfüllung_Check = 1;
    h.AD = p.Abdeckung;
    h.uB = 0.1f;
    h.Verbau = dh.Verbau;
    h.VD = dh.Verbau ? p.Verbaudicke : 0.0f;
    h.BW = dh.BW;
    // Only the third section of the first line gets this value.
    h.BV = (strang == 1 && nr == 3) ? 0.3f : 0.0f;
    h.DP_GA_Prozent = 100;
    h.DP_SA = h.DP_HV = h.DP_LZ = h.DP_BV = 1;
    h.DP_S_SA = h.DP_S_AS = h.DP_S_SS = h.DP_S_FS = 1;
    h.DP_SA_Prozent = h.DP_HV_Prozent = h.DP_LZ_Prozent = h.DP_BV_Prozent = 100;
    h.DP_S_SA_Prozent = h.DP_S_AS_Prozent = h.DP_S_SS_Prozent = h.DP_S_FS_Prozent = 100;
    // Has to follow the general values above, since it switches some of them off again. DP_SA and
    // DP_S_SA stay at 1, and the percentages stay at 100.
    if (strang == 3) {
        // The school yard's soil is clean: only the surface goes to disposal.
        h.DP_Check = 1;
        h.DP_HV = h.DP_LZ = h.DP_BV = 0;
        h.DP_S_AS = h.DP_S_SS = h.DP_S_FS = 0;
    }
    h.Bauteil = strang;
    // One sheet per section, numbered through the project.
    h.Blattnummer = blatt;
    h.HA_OZ = Oz(1, 1, 10);
    h.GA_OZ = Oz(1, 1, 20);
    // The only one of the four numbers that differs by line: 01.02.010, 01.02.020 and 01.02.030.
    h.RL_OZ = Oz(1, 2, 10 * strang);
    h.DP_OZ = Oz(1, 3, 10);
}

}  // namespace hier
}  // namespace

void Demo_Projekt_Erzeugen(Projekt& projekt)
{
    Projekt_Leeren(projekt);
    hier::Parameter_Setzen(projekt, true);
    Parameter_Daten& p = projekt.Parameter;
    // Fixed, so the sample has the same identifier each time it is made.
    p.GUID = QStringLiteral("{6F1A2D3C-4B5E-4A70-9C81-0D2E3F405161}");
    p.DA11_Auftrag = QStringLiteral("Kanalerneuerung Lindenstraße, 2. Bauabschnitt");
    p.DA11_Überschrift = QStringLiteral("Erdarbeiten Kanalbau");
    projekt.Druck_Kopf.Text1 = QStringLiteral("Gemeinde Musterbach");
    projekt.Druck_Kopf.Text2 = QStringLiteral("Kanalerneuerung Lindenstraße");
    projekt.Druck_Kopf.Text1_Flag = 1;
    projekt.Druck_Kopf.Text2_Flag = 1;
    projekt.Druck_Kopf.Line_Flag = 1;

    const std::vector<hier::Demo_Strang>& stränge = hier::Demo_Stränge();
    projekt.Strang_Array.resize(stränge.size());
    int16_t blatt = 0;
    for (std::size_t n = 0; n < stränge.size(); ++n) {
        const hier::Demo_Strang& d = stränge[n];
        Strang_Daten& strang = projekt.Strang(static_cast<int32_t>(n + 1));
        strang.aktiv = -1;
        strang.Bezeichnung = QString::fromUtf8(d.Name);
        Strang_Dimensionieren(strang, static_cast<int16_t>(d.Haltungen.size()));
        strang.Current_Index = 1;
        for (std::size_t i = 0; i < d.Schächte.size(); ++i)
            hier::Demo_Schacht_Füllen(strang.Schächte(i + 1), d.Schächte[i], p, i == 0 || i + 1 == d.Schächte.size());
        // blatt is raised before each call and not reset between lines, so the 5 + 4 + 3 sections
        // get sheets 1 to 12.
        for (std::size_t i = 0; i < d.Haltungen.size(); ++i)
            hier::Demo_Haltung_Füllen(strang.Haltungen(i + 1), d.Haltungen[i], p, static_cast<int32_t>(n + 1),
                                      static_cast<int32_t>(i + 1), ++blatt);
    }
    projekt.Current_Strang = 1;
}

// Returns false only when the file cannot be opened; what the reader makes of its contents is not
// reported. The path is set at compile time, so the source tree must still be in place when this
// runs.
bool Mitgelieferten_Katalog_Laden(Projekt& projekt)
{
    QFile f(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    Material_Liste_Lesen(projekt.Katalog, Ansi_Decode(f.readAll()));
    return true;
}
