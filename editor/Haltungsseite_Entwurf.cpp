// The section page's controls as the window is designed: names, kinds,
// number rules, caption labels, design tooltips and what their focus and
// Enter handlers do.
#include "editor/Haltungsseite_Modell.h"

#include <QHash>
#include <deque>
#include <string>

namespace {
namespace hier {

// The characters a number field accepts, handed to Zahl_Feld as its range. Zahl allows comma and
// point alike; only the two ground-level fields use Zahl_Minus and so take a minus sign.
constexpr const char* Ziffern = "0123456789";
constexpr const char* Zahl = "0123456789,.";
constexpr const char* Zahl_Minus = "0123456789,.-";

using F = Feld;
using A = Feld_Art;
using V = Verlassen;
using E = Eingabe;

// Used for the two manhole names, with Name as the leave handler and Deckel as the Enter handler.
// Beschreibung_Text and DN_Text are text fields too, but are built by hand because they must not
// get these handlers.
Feld_Entwurf Text(F f, const char* name, int label, const char* caption, const char* tooltip = "")
{
    Feld_Entwurf e{f, name, A::Text};
    e.label = label;
    e.caption = caption;
    e.tooltip = tooltip;
    e.verlassen = V::Name;
    e.eingabe = E::Deckel;
    return e;
}

// A number field: decimals, characters, caption label, focus-leave handler.
Feld_Entwurf Zahl_Feld(F f, const char* name, int16_t nachkomma, const char* range, int label, const char* caption,
                       const char* tooltip = "", V verlassen = V::Rechnen)
{
    // The Enter handler is not set here and keeps the default of Feld_Entwurf; a field that needs
    // another one, such as Länge_Text, sets it on the returned copy.
    Feld_Entwurf e{f, name, A::Text};
    e.NachKomma = nachkomma;
    e.Round = true;
    e.Range = range;
    e.label = label;
    e.caption = caption;
    e.tooltip = tooltip;
    e.verlassen = verlassen;
    return e;
}

// Takes the design by value and returns the changed copy, so it can be wrapped around Zahl_Feld:
// Max(Zahl_Feld(...), 90) is the same field with an upper limit of 90.
Feld_Entwurf Max(Feld_Entwurf e, double max)
{
    // Flag and limit are set together; fields not passed through Max or Min_Max keep the default
    // of the flags.
    e.max_Range = true;
    e.max = max;
    return e;
}

Feld_Entwurf Min_Max(Feld_Entwurf e, double min, double max)
{
    e.min_Range = true;
    e.min = min;
    return Max(e, max);
}

// Leaving the field and pressing Enter are both marked Eigen, so a list field follows neither the
// Rechnen handler of the number fields nor the Name handler of the text fields.
Feld_Entwurf Liste(F f, const char* name, int label, const char* caption, const char* tooltip = "")
{
    Feld_Entwurf e{f, name, A::Liste};
    e.label = label;
    e.caption = caption;
    e.tooltip = tooltip;
    e.verlassen = V::Eigen;
    e.eingabe = E::Eigen;
    return e;
}

// The text goes into check_caption, because it stands on the control itself; no separate caption
// label is assigned.
Feld_Entwurf Check(F f, const char* name, const char* caption, const char* tooltip)
{
    Feld_Entwurf e{f, name, A::Check};
    e.check_caption = caption;
    e.tooltip = tooltip;
    return e;
}

// Shares check_caption with the check boxes for the text on the button, so code reading that
// member has to look at the kind of field as well.
Feld_Entwurf Knopf(F f, const char* name, const char* caption, const char* tooltip = "")
{
    Feld_Entwurf e{f, name, A::Knopf};
    e.check_caption = caption;
    e.tooltip = tooltip;
    return e;
}

// Gets a caption label but no number rule, tooltip or handler, as the page only shows a value
// here.
Feld_Entwurf Ergebnis_Feld(F f, const char* name, int label, const char* caption)
{
    Feld_Entwurf e{f, name, A::Ergebnis};
    e.label = label;
    e.caption = caption;
    return e;
}

// Builds the designs of all fields. Each one is stored at the index of its own Feld, so the order
// of the setze calls does not matter, and a second call for the same field would replace the
// first. A Feld added to the enum needs a call here too; otherwise its slot stays as
// Feld_Entwurf{} leaves it.
std::array<Feld_Entwurf, Feld_Anzahl> Tabelle_Bauen()
{
    const char* nn = "[m ü. NN]";
    const char* m = "[m]";
    const char* add_b = "[m] - Zusätzliche Breite zum Aushub gemäß EN 1610";
    std::array<Feld_Entwurf, Feld_Anzahl> t{};
    auto setze = [&](const Feld_Entwurf& e) { t[static_cast<std::size_t>(e.feld)] = e; };

    // The two manholes: the same fields with their own labels.
    struct Seite {
        bool anfang;
        // Numbers of the caption labels. Both rows of seiten are filled by position, so a member
        // added or moved here has to be added or moved in both.
        int name, deckel, gelände, aufbau, sohle, tiefe, ar, add, sauber, frost, vd, bw;
    };
    const Seite seiten[2] = {{true, 0, 1, 14, 78, 2, 3, 64, 72, 55, 56, 67, 54},
                             {false, 13, 34, 39, 79, 35, 36, 33, 73, 57, 58, 38, 37}};
    for (const Seite& s : seiten) {
        // The distance from a start-manhole field to its counterpart at the end manhole. This
        // works only while the enum lists both groups in the same order without gaps: with a
        // distance of 27, for example, the field numbered 5 at the start belongs to number 32 at
        // the end.
        const int o = s.anfang ? 0 : static_cast<int>(F::E_Schacht_Text) - static_cast<int>(F::A_Schacht_Text);
        auto f = [&](F a) { return static_cast<F>(static_cast<int>(a) + o); };
        const char* p = s.anfang ? "A_" : "E_";
        // The names must outlive the table: kept in a list whose elements never move.
        static std::deque<std::string> bleibend;
        // Puts the side's prefix before the name, so "VD_Text" becomes "A_VD_Text" or "E_VD_Text".
        // The list is static and shared by both passes; as the table is built once, it ends up
        // with 24 names, 12 for each manhole.
        auto b = [&](const char* rest) {
            bleibend.push_back(std::string(p) + rest);
            return bleibend.back().c_str();
        };
        setze(Text(f(F::A_Schacht_Text), b("Schacht_Text"), s.name, "Schachtbezeichnung:"));
        setze(Zahl_Feld(f(F::A_Deckelhöhe_Text), b("Deckelhöhe_Text"), 3, Zahl, s.deckel, "Deckelhöhe:", nn));
        setze(Zahl_Feld(f(F::A_Geländehöhe_Text), b("Geländehöhe_Text"), 3, Zahl_Minus, s.gelände, "Geländehöhe:", nn));
        setze(Zahl_Feld(f(F::A_Straßenaufbau_Text), b("Straßenaufbau_Text"), 3, Zahl, s.aufbau,
                        "Straßenaufbau (Verfüllung):"));
        // Sohlhöhe and Schachttiefe leave through handlers of their own instead of Rechnen; they
        // are the two values from which Schacht_Eingabe fills in others.
        setze(Zahl_Feld(f(F::A_Sohlhöhe_Text), b("Sohlhöhe_Text"), 3, Zahl, s.sohle, "Sohlhöhe:", nn, V::Sohle));
        setze(Zahl_Feld(f(F::A_Schachttiefe_Text), b("Schachttiefe_Text"), 3, Zahl, s.tiefe, "Schachttiefe:", m,
                        V::Tiefe));
        // Only an upper limit is given. A lower one is not needed against negative input, as Zahl
        // contains no minus sign.
        setze(Max(Zahl_Feld(f(F::A_AR_Text), b("AR_Text"), 3, Zahl, s.ar, "Arbeitsraum:", m), 90));
        setze(Max(Zahl_Feld(f(F::A_Add_B_Text), b("Add_B_Text"), 3, Zahl, s.add, "Additionsbreite:", add_b), 10));
        setze(Zahl_Feld(f(F::A_Sauber_Text), b("Sauber_Text"), 3, Zahl, s.sauber,
                        s.anfang ? "Sauberkeitsschicht:" : "Sauberkeitssch.:", m));
        setze(Zahl_Feld(f(F::A_Frost_Text), b("Frost_Text"), 3, Zahl, s.frost, "Frostschutz:", m));
        setze(Max(Zahl_Feld(f(F::A_VD_Text), b("VD_Text"), 3, Zahl, s.vd, "Verbaudicke:", m), 2));
        // Whole degrees only: no decimals, and digits as the only characters. 1 and 90 are inside
        // the limits, 0 and 91 outside.
        setze(Min_Max(Zahl_Feld(f(F::A_BW_Text), b("BW_Text"), 0, Ziffern, s.bw, "Böschungswinkel:", "[°]"), 1, 90));
    }

    // The section.
    setze(Liste(F::Haltungsliste_Text, "Haltungsliste_Text", 16, "Haltungen:"));
    {
        // Built by hand for its own leave handler: the description is stored differently from a
        // manhole's name, see Haltungsbeschreibung.
        Feld_Entwurf e{F::Beschreibung_Text, "Beschreibung_Text", A::Text};
        e.label = 17;
        e.caption = "Lagebezeichnung:";
        e.verlassen = V::Beschreibung;
        setze(e);
    }
    setze(Liste(F::Material_Text, "Material_Text", 21, "Rohrmaterial:", "Auswahl des Rohrmaterials"));
    setze(Liste(F::Nennweite_Text, "Nennweite_Text", 18, "Nennweite:", "gibt die Rohrnennweite an [mm]"));
    {
        Feld_Entwurf e{F::DN_Text, "DN_Text", A::Text};
        // Locked because the value follows from the pipe type: Material_Click and Nennweite_Click
        // write it from the catalogue.
        e.Locked = true;
        e.label = 76;
        e.caption = "Rohrdurchmesser DN:";
        setze(e);
    }
    {
        Feld_Entwurf e = Zahl_Feld(F::Länge_Text, "Länge_Text", 3, Zahl, 19, "Haltungslänge:", m, V::Länge);
        // Replaces only the Enter handler; the number rules and the leave handler from Zahl_Feld
        // stay.
        e.eingabe = E::Länge;
        setze(e);
    }
    setze(Zahl_Feld(F::Oberfläche_Aushub_Text, "Oberfläche_Aushub_Text", 3, Zahl, 20, "Oberflächendicke (Aushub):"));
    setze(Zahl_Feld(F::Oberfläche_Verfüllung_Text, "Oberfläche_Verfüllung_Text", 3, Zahl, 70,
                    "Oberflächendicke (Verfüll.):"));
    setze(Zahl_Feld(F::Abdeckung_Text, "Abdeckung_Text", 3, Zahl, 27, "Abdeckung:", m));
    setze(Max(Zahl_Feld(F::uB_Text, "uB_Text", 3, Zahl, 22, "untere Bettung:", m), 1000));
    setze(Zahl_Feld(F::Additionsbreite_Text, "Additionsbreite_Text", 3, Zahl, 25, "Additionsbreite:", add_b));
    setze(Zahl_Feld(F::Bodenverbesserung_Text, "Bodenverbesserung_Text", 3, Zahl, 26,
                    "Bodenverbesserung:", "(m) Zusätzliche Aushubtiefe unterhalb Rohrbettung"));
    setze(Zahl_Feld(F::Verbaudicke_Text, "Verbaudicke_Text", 3, Zahl, 24, "Verbaudicke:", m));
    setze(Min_Max(Zahl_Feld(F::Böschungswinkel_Text, "Böschungswinkel_Text", 0, Ziffern, 23, "Böschungswinkel:", "[°]"),
                  1, 90));
    setze(Max(Zahl_Feld(F::GB_Text, "GB_Text", 3, Zahl, 74, "abweichende Grabenbreite:", m), 10));
    {
        Feld_Entwurf e = Zahl_Feld(F::Bauteil, "Bauteil", 0, Ziffern, 83, "Bauteil:", "", V::Eigen);
        e.MaxLength = 20;
        setze(e);
        // The variable is reused, but Zahl_Feld returns a fresh design, so the length limit of 20
        // does not carry over. The table already holds its own copy of the Bauteil design.
        e = Zahl_Feld(F::Blattnummer, "Blattnummer", 0, Ziffern, 84, "Blattnummer:", "", V::Eigen);
        e.MaxLength = 4;
        setze(e);
    }
    setze(Liste(F::aktueller_Strang, "aktueller_Strang", 59, "Strang:"));

    // Check boxes.
    const char* abm = "Soll der Schacht mit individuellen Abmessungen hergestellt werden?";
    const char* vol = "Soll das Aushubvolumen berücksichtigt werden?";
    const char* vb = "Soll der Schacht mit einem Verbau hergestellt werden?";
    // The three texts above serve both manholes, so a change to one of them shows at the start and
    // at the end manhole.
    setze(Check(F::A_Check, "A_Check", "vorgeben", abm));
    setze(Check(F::A_V_Check, "A_V_Check", "Volumen berücksichtigen", vol));
    setze(Check(F::A_Verbau_Check, "A_Verbau_Check", "herstellen", vb));
    setze(Check(F::E_Check, "E_Check", "vorgeben", abm));
    setze(Check(F::E_V_Check, "E_V_Check", "Volumen berücksichtigen", vol));
    setze(Check(F::E_Verbau_Check, "E_Verbau_Check", "herstellen", vb));
    setze(
        Check(F::Verbau_Check, "Verbau_Check", "herstellen", "Soll die Haltung mit einem Verbau hergestellt werden?"));
    setze(Check(F::GB_Check, "GB_Check", "verwenden",
                "Soll eine von der EN 1610 abweichende Grabenbreite bei der Berechnung verwendet werden ?"));
    setze(Check(F::O_Aushub_Check, "O_Aushub_Check", "Volumen Oberfläche (Aushub) gesondert",
                "Soll das Volumen Oberfläche (Aushub) nicht in dem Gesamt-Aushubvolumen enthalten sein, sondern "
                "gesondert aufgelistet werden?"));
    setze(Check(F::O_Verfüllung_Check, "O_Verfüllung_Check", "Volumen Oberfläche (Verfül.) gesondert",
                "Soll das Volumen Oberfläche (Verfüllung) nicht in dem Gesamt-Verfüllungsvolumen enthalten sein, "
                "sondern gesondert aufgelistet werden?"));
    setze(Check(F::DP_H_Check, "DP_H_Check", "abweichend",
                "Soll der Abtransport zur Deponie für diese Haltung mit anderen Ansätzen berechnet werden, als in den "
                "'Grundeinstellungen' festgelegt wurde?"));

    // Buttons.
    setze(Knopf(F::Anfang_Button, "Anfang_Button", "|<", "erste Haltung des Strangs"));
    setze(Knopf(F::Zurück_Button, "Zurück_Button", "<", "vorherige Haltung"));
    setze(Knopf(F::Vor_Button, "Vor_Button", ">", "nächste Haltung"));
    setze(Knopf(F::Ende_Button, "Ende_Button", ">|", "letzte Haltung des Strangs"));
    setze(Knopf(F::A_Löschen, "A_Löschen", "löschen", "Anfangsschacht und aktuelle Haltung löschen"));
    setze(Knopf(F::E_Löschen, "E_Löschen", "löschen", "Endschacht und aktuelle Haltung löschen"));
    setze(Knopf(F::A_neu_vor, "A_neu_vor", "vor", "neuen Schacht vor dem Anfangsschacht einfügen"));
    setze(Knopf(F::A_neu_nach, "A_neu_nach", "nach", "neuen Schacht nach dem Anfangsschacht einfügen"));
    setze(Knopf(F::E_neu_vor, "E_neu_vor", "vor", "neuen Schacht vor dem Endschacht einfügen"));
    setze(Knopf(F::E_neu_nach, "E_neu_nach", "nach", "neuen Schacht nach dem Endschacht einfügen"));
    setze(Knopf(F::A_Abmessungen, "A_Abmessungen", "bearbeiten", "Abmessungen des Anfangsschachts"));
    setze(Knopf(F::E_Abmessungen, "E_Abmessungen", "bearbeiten", "Abmessungen des Endschachts"));
    setze(
        Knopf(F::DP_H_Button, "DP_H_Button", "bearbeiten", "Eingabe der individuellen Parameter für den Abtransport"));

    // Result labels: start manhole, end manhole, section.
    setze(Ergebnis_Feld(F::A_max_ST_Text, "A_max_ST_Text", 4, "max. Schachttiefe:"));
    setze(Ergebnis_Feld(F::A_max_DN_Text, "A_max_DN_Text", 5, "max. DN:"));
    setze(Ergebnis_Feld(F::A_WD_Text, "A_WD_Text", 6, "Wanddicke:"));
    setze(Ergebnis_Feld(F::A_Breite_Text, "A_Breite_Text", 7, "Breite innen:"));
    setze(Ergebnis_Feld(F::A_Länge_Text, "A_Länge_Text", 8, "Länge innen:"));
    setze(Ergebnis_Feld(F::A_zT_Text, "A_zT_Text", 9, "zus. Tiefe ab Schachtsohle:"));
    setze(Ergebnis_Feld(F::A_AT_Text, "A_AT_Text", 10, "Aushubtiefe:"));
    setze(Ergebnis_Feld(F::A_AB_Text, "A_AB_Text", 11, "Aushubbreite:"));
    setze(Ergebnis_Feld(F::A_AL_Text, "A_AL_Text", 12, "Aushublänge:"));
    setze(Ergebnis_Feld(F::A_Aushub_Schacht_Text, "A_Aushub_Schacht_Text", 15, "Aushub Anf.-Schacht:"));
    // The results of the end manhole are written out one by one rather than reached through the
    // offset used above, so this part does not depend on the order of these fields in the enum.
    setze(Ergebnis_Feld(F::E_max_ST_Text, "E_max_ST_Text", 42, "max. Schachttiefe:"));
    setze(Ergebnis_Feld(F::E_max_DN_Text, "E_max_DN_Text", 43, "max. DN:"));
    setze(Ergebnis_Feld(F::E_WD_Text, "E_WD_Text", 44, "Wanddicke:"));
    setze(Ergebnis_Feld(F::E_Breite_Text, "E_Breite_Text", 46, "Breite innen:"));
    setze(Ergebnis_Feld(F::E_Länge_Text, "E_Länge_Text", 47, "Länge innen:"));
    setze(Ergebnis_Feld(F::E_zT_Text, "E_zT_Text", 48, "zusätzliche Tiefe ab Schachtsohle:"));
    setze(Ergebnis_Feld(F::E_AT_Text, "E_AT_Text", 49, "Aushubtiefe:"));
    setze(Ergebnis_Feld(F::E_AB_Text, "E_AB_Text", 50, "Aushubbreite:"));
    setze(Ergebnis_Feld(F::E_AL_Text, "E_AL_Text", 51, "Aushublänge:"));
    setze(Ergebnis_Feld(F::E_Aushub_Schacht_Text, "E_Aushub_Schacht_Text", 68, "Aushub End-Schacht:"));
    setze(Ergebnis_Feld(F::m_Schachttiefe_Text, "m_Schachttiefe_Text", 28, "mittl. Haltungstiefe:"));
    // Although only a result label, its text is read back as a number by Nennweite_Click to see
    // whether the wall thickness changes, so the text has to keep a form Str_Val can read.
    setze(Ergebnis_Feld(F::WD_Text, "WD_Text", 29, "Wanddicke Rohr:"));
    setze(Ergebnis_Feld(F::OD_Text, "OD_Text", 30, "OD:"));
    setze(Ergebnis_Feld(F::TR_Text, "TR_Text", 31, "zusätzliche Tiefe ab Schachtsohle:"));
    setze(Ergebnis_Feld(F::AT_Text, "AT_Text", 32, "Aushubtiefe:"));
    setze(Ergebnis_Feld(F::AB_Text, "AB_Text", 40, "Aushubbreite:"));
    setze(Ergebnis_Feld(F::GA_Text, "GA_Text", 41, "Gesamt-Aushub:"));
    return t;
}

const std::array<Feld_Entwurf, Feld_Anzahl>& Tabelle()
{
    // Built on the first call and kept until the program ends, so the references Entwurf hands out
    // stay valid. C++ initialises such a static once, even when several threads call at the same
    // time.
    static const std::array<Feld_Entwurf, Feld_Anzahl> t = Tabelle_Bauen();
    return t;
}

}  // namespace hier
}  // namespace

// The index is not checked, so f has to be a real field. Feld::Anzahl, which Feld_Von_Name returns
// for an unknown name, must be sorted out before calling this or Feld_Name.
const Feld_Entwurf& Entwurf(Feld f) { return hier::Tabelle()[static_cast<std::size_t>(f)]; }

QString Feld_Name(Feld f)
{
    // Converted once and then copied, as the names are compared often, for instance with the
    // active control in Schalter_Click. They contain umlauts, hence the conversion from UTF-8.
    static const std::array<QString, Feld_Anzahl> namen = [] {
        std::array<QString, Feld_Anzahl> n;
        for (int i = 0; i < Feld_Anzahl; ++i)
            n[static_cast<std::size_t>(i)] = QString::fromUtf8(hier::Tabelle()[i].name);
        return n;
    }();
    return namen[static_cast<std::size_t>(f)];
}

Feld Feld_Von_Name(const QString& name)
{
    // The reverse of Feld_Name, built from it on first use. Names must be unique: insert replaces
    // an entry with the same key, so of two fields sharing a name only the later would be found.
    static const QHash<QString, Feld> index = [] {
        QHash<QString, Feld> h;
        for (int i = 0; i < Feld_Anzahl; ++i) h.insert(Feld_Name(static_cast<Feld>(i)), static_cast<Feld>(i));
        return h;
    }();
    // The match is exact, including case: "A_VD_Text" is found, while "a_vd_text" gives
    // Feld::Anzahl, as does an empty name no field carries.
    return index.value(name, Feld::Anzahl);
}

// The tab order follows the enum, so moving an enumerator between A_Schacht_Text and E_BW_Text
// also moves its field in the order.
const std::array<Feld, 42>& Tab_Reihenfolge()
{
    static const std::array<Feld, 42> r = [] {
        std::array<Feld, 42> a{};
        std::size_t k = 0;
        a[k++] = hier::F::aktueller_Strang;
        // The 42 places are 1 for the line, 39 for this range and 2 for the fields after it. The
        // 39 are 12 for each manhole and 15 for the section. A field added to the range needs a
        // larger array in the declaration as well, or the writes run past its end; a field removed
        // would leave a value-initialised entry at the end.
        for (int i = static_cast<int>(hier::F::A_Schacht_Text); i <= static_cast<int>(hier::F::E_BW_Text); ++i)
            a[k++] = static_cast<Feld>(i);
        a[k++] = hier::F::Bauteil;
        a[k++] = hier::F::Blattnummer;
        return a;
    }();
    return r;
}
