#pragma once
// The section page ("Haltungen") as a plain model: one section of the
// current line with its start manhole (controls A_...) and end manhole
// (E_...). Each control holds what the window shows of it (text or caption,
// back colour, tooltip, enabled, visible, check value); the caption labels
// are kept by their numbers; the section key names the section the page
// shows. Set_Values fills the page from the records, Get_Values takes it
// back into them; the window only maps this model onto its controls, and
// tests drive it without any widget.
#include "common/Umgebung.h"
#include "editor/Steuerelement.h"
#include "project/Katalog.h"
#include "project/Projekt_Aenderung.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The controls of the page. The entry and list fields come first, in tab
// order; then check boxes, buttons and result labels.
enum class Feld : uint8_t {
    // start manhole
    A_Schacht_Text,
    A_Deckelhöhe_Text,
    A_Geländehöhe_Text,
    A_Straßenaufbau_Text,
    A_Sohlhöhe_Text,
    A_Schachttiefe_Text,
    A_AR_Text,
    A_Add_B_Text,
    A_Sauber_Text,
    A_Frost_Text,
    A_VD_Text,
    A_BW_Text,
    // section
    Haltungsliste_Text,
    Beschreibung_Text,
    Material_Text,
    Nennweite_Text,
    DN_Text,
    Länge_Text,
    Oberfläche_Aushub_Text,
    Oberfläche_Verfüllung_Text,
    Abdeckung_Text,
    uB_Text,
    Additionsbreite_Text,
    Bodenverbesserung_Text,
    Verbaudicke_Text,
    Böschungswinkel_Text,
    GB_Text,
    // end manhole
    E_Schacht_Text,
    E_Deckelhöhe_Text,
    E_Geländehöhe_Text,
    E_Straßenaufbau_Text,
    E_Sohlhöhe_Text,
    E_Schachttiefe_Text,
    E_AR_Text,
    E_Add_B_Text,
    E_Sauber_Text,
    E_Frost_Text,
    E_VD_Text,
    E_BW_Text,
    // component and sheet number, the line chooser
    Bauteil,
    Blattnummer,
    aktueller_Strang,
    // check boxes
    A_Check,
    A_V_Check,
    A_Verbau_Check,
    E_Check,
    E_V_Check,
    E_Verbau_Check,
    Verbau_Check,
    GB_Check,
    O_Aushub_Check,
    O_Verfüllung_Check,
    DP_H_Check,
    // buttons
    Anfang_Button,
    Zurück_Button,
    Vor_Button,
    Ende_Button,
    A_Löschen,
    E_Löschen,
    A_neu_vor,
    A_neu_nach,
    E_neu_vor,
    E_neu_nach,
    A_Abmessungen,
    E_Abmessungen,
    DP_H_Button,
    // result labels of the start manhole, the end manhole and the section
    A_max_ST_Text,
    A_max_DN_Text,
    A_WD_Text,
    A_Breite_Text,
    A_Länge_Text,
    A_zT_Text,
    A_AT_Text,
    A_AB_Text,
    A_AL_Text,
    A_Aushub_Schacht_Text,
    E_max_ST_Text,
    E_max_DN_Text,
    E_WD_Text,
    E_Breite_Text,
    E_Länge_Text,
    E_zT_Text,
    E_AT_Text,
    E_AB_Text,
    E_AL_Text,
    E_Aushub_Schacht_Text,
    m_Schachttiefe_Text,
    WD_Text,
    OD_Text,
    TR_Text,
    AT_Text,
    AB_Text,
    GA_Text,
    Anzahl
};
inline constexpr int Feld_Anzahl = static_cast<int>(Feld::Anzahl);

enum class Feld_Art : uint8_t { Text, Liste, Check, Knopf, Ergebnis };

// What a focus leave of an entry field does.
enum class Verlassen : uint8_t {
    Nichts,        // no handler (locked or not an entry field)
    Rechnen,       // numeric, recalculate
    Beschreibung,  // text, transfer only, then the typed text into the section
    Name,          // manhole name
    Tiefe,         // manhole depth
    Sohle,         // invert level
    Länge,         // section length
    Eigen          // handled by the field's own Part (lists, component, sheet number)
};

// What Enter in an entry field does.
enum class Eingabe : uint8_t { Weiter, Deckel, Länge, Eigen };

// The design settings of one control.
struct Feld_Entwurf {
    Feld feld;
    const char* name;  // UTF-8, the control's Name
    Feld_Art art;
    int16_t NachKomma = 0;
    bool Round = false;
    bool min_Range = false;
    bool max_Range = false;
    double min = 0;
    double max = 0;
    const char* Range = "";  // characters that can be typed ("" any)
    bool Locked = false;
    int32_t MaxLength = 0;
    int label = -1;                  // the caption label beside it, or -1
    const char* caption = "";        // that label's caption
    const char* tooltip = "";        // tooltip set in the design
    const char* check_caption = "";  // check boxes and buttons: their caption
    Verlassen verlassen = Verlassen::Nichts;
    Eingabe eingabe = Eingabe::Weiter;
};

const Feld_Entwurf& Entwurf(Feld f);
QString Feld_Name(Feld f);
// The control of that name, or Feld::Anzahl.
Feld Feld_Von_Name(const QString& name);
// The controls that take part in the tab order of the page, in that order.
const std::array<Feld, 42>& Tab_Reihenfolge();

inline constexpr int Label_Anzahl = 85;

class Haltungsseite_Modell;
// The control the keys go to from f, which had them and is now disabled
// (the states the page shows): a navigation button's go to the nearest of
// them that is enabled, the next one first (">|" at the last section hands
// them to "<"), else to the section chooser, so that the next key moves on
// through the sections and never deletes; Feld::Anzahl for any other
// control (the page's next input field takes them).
Feld Fokus_Nach_Sperre(const Haltungsseite_Modell& seite, Feld f);

class Haltungsseite_Modell {
public:
    Haltungsseite_Modell();

    Steuerelement& operator[](Feld f) { return felder_[static_cast<std::size_t>(f)]; }
    const Steuerelement& operator[](Feld f) const { return felder_[static_cast<std::size_t>(f)]; }
    Beschriftung& Label_(int n) { return labels_[static_cast<std::size_t>(n)]; }
    const Beschriftung& Label_(int n) const { return labels_[static_cast<std::size_t>(n)]; }

    // Writes a text into an entry field as the control takes it: a number
    // field shows it with its decimals, a value beyond an enforced limit as
    // that limit; such a field asks for the focus (Fokus_Wunsch).
    void Text_Setzen(Feld f, const QString& text);
    // The field's value: the leading number of its text (0 without one).
    double Wert(Feld f) const;

    // The section on the page: "<line>_<section>", empty while none is named.
    QString Schlüssel;
    // The field that last asked for the focus while the page was filled
    // (a value beyond its limit); Feld::Anzahl when none. The window gives
    // it the focus once the filling is over.
    Feld Fokus_Wunsch = Feld::Anzahl;

    // The section chooser's entries: texts, and the section index of each.
    QStringList Haltungsliste_Einträge;
    QList<int32_t> Haltungsliste_Daten;
    int Haltungsliste_Auswahl = -1;  // selected entry, -1 none

    // The material chooser's entries (the catalogue's materials, the
    // material index each) and the nominal-width chooser's (the widths of
    // the current material, the entry index each), as last opened.
    QStringList Material_Einträge;
    QList<int32_t> Material_Daten;
    QStringList Nennweite_Einträge;
    QList<int32_t> Nennweite_Daten;
    // The page's place in the pipe catalogue: the material of the section
    // shown or chosen, whose widths the nominal-width chooser offers.
    Katalog_Stelle Rohr_Stelle;

    // The greatest road construction admissible at the start and the end
    // manhole on screen, from the max_SA of their sections; held here, never
    // saved.
    float max_Straßenaufbau_A = 0;
    float max_Straßenaufbau_E = 0;

    // Counts every display, so a window can tell whether it is up to date.
    uint64_t Stand = 0;

private:
    std::array<Steuerelement, Feld_Anzahl> felder_;
    std::array<Beschriftung, Label_Anzahl> labels_;
};

// Shows section Current_Index of line Current_Strang with its two manholes:
// values, hints (colours, tooltips mirrored onto the caption labels),
// enabled and visible states, result labels and the section key. Sets the
// page's place in the catalogue to the section's material (Material_Index
// and Rohrtyp_Index 0 when the catalogue lacks it); writes no record.
void Set_Values(const Projekt& projekt, Haltungsseite_Modell& seite);

// Takes the page into the section its key names and into that section's two
// manholes (the side of each that faces the section). Behalten::Nein
// consumes the key: a second transfer before the next display takes
// nothing. Behalten::Ja keeps it, for a transfer that no display follows
// (a commit without recalculation, the save), so the page's next commit
// still reaches its section. A key naming a line or section that is gone is
// ignored.
enum class Behalten : uint8_t { Nein, Ja };
void Get_Values(Haltungsseite_Modell& seite, Projekt& projekt, Behalten behalten = Behalten::Nein);

// The section the page's key names (0, 0 without a key).
Haltung_Ort Schlüssel_Ort(const Haltungsseite_Modell& seite);

// The section page's commit as an edit: Get_Values into the section the
// key names and its two manholes. Told by the commit protocol, which marks
// the project modified before and recalculates after it or not.
class Haltungsseite_Übernahme final : public Projekt_Änderung {
public:
    Haltungsseite_Übernahme(Haltungsseite_Modell& seite, Behalten behalten) : seite_(seite), behalten_(behalten) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { Get_Values(seite_, projekt, behalten_); }

private:
    Haltungsseite_Modell& seite_;
    Behalten behalten_;
};
