/*
 * Turns clicks and choices on the section page into edits of the records, followed by a
 * recalculation. Strang_Gültig guards the records, because Strang, Schacht and Haltung index them
 * without a check of their own. The handlers write new values into the page model seite_, show it
 * through fenster_, change records through dokument_ and commit with Ändern_Und_Berechnen. The
 * pipe choosers share seite_.Rohr_Stelle: the position the material choice works on is the one the
 * nominal-width list is later built from.
 */
#include "editor/Haltungsseite_Aktionen.h"

#include "common/Message.h"
#include "common/Str.h"
#include "editor/Haltungsseite_Aenderungen.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

namespace {
namespace hier {

using F = Feld;

// False covers the section's own switches as well as the start manhole's; Schalter_Click uses the
// result only for manhole switches.
bool Ist_Ende(Feld f) { return f == F::E_Check || f == F::E_V_Check || f == F::E_Verbau_Check; }

QString WD_Text(float wd) { return Str_Format_Dec(wd, 1) + QStringLiteral(" mm"); }

}  // namespace hier
}  // namespace

Haltungsseite_Aktionen::Haltungsseite_Aktionen(Projekt_Dokument& dokument, Haltungsseite_Modell& seite,
                                               Feld_Protokoll& protokoll, Feld_Protokoll_Ziel& ziel,
                                               Haltungsseite_Fenster& fenster, Message_Service& messages,
                                               Abmessungen_Anzeige& abmessungen)
    : Haltungsseite_Handler(dokument, seite, protokoll, ziel, fenster, messages), abmessungen_(abmessungen)
{}

bool Haltungsseite_Aktionen::Strang_Gültig() const
{
    if (projekt_.Current_Strang < 1 || projekt_.Current_Strang > projekt_.Strang_Anzahl()) return false;
    const Strang_Daten& s = projekt_.Strang(projekt_.Current_Strang);
    // Section k runs from manhole k to manhole k + 1, so a line of 3 sections needs at least 3
    // section records and 4 manhole records. Without the extra one, Schacht(true) on the last
    // section would read past the list.
    return s.Anzahl_Haltung >= 1 && s.Current_Index >= 1 && s.Current_Index <= s.Anzahl_Haltung &&
           static_cast<int32_t>(s.Haltungen.size()) >= s.Anzahl_Haltung &&
           static_cast<int32_t>(s.Schächte.size()) >= s.Anzahl_Haltung + 1;
}

const Strang_Daten& Haltungsseite_Aktionen::Strang() const { return projekt_.Strang(projekt_.Current_Strang); }

const Schacht_Daten& Haltungsseite_Aktionen::Schacht(bool ende) const
{
    const Strang_Daten& s = Strang();
    return s.Schächte(static_cast<std::size_t>(s.Current_Index + (ende ? 1 : 0)));
}

const Haltung_Daten& Haltungsseite_Aktionen::Haltung() const
{
    const Strang_Daten& s = Strang();
    return s.Haltungen(static_cast<std::size_t>(s.Current_Index));
}

// Inserting and deleting --------------------------------------------------------

void Haltungsseite_Aktionen::Einfügen_Click(Einfügen_Art art)
{
    if (!Strang_Gültig()) return;
    // Has to come before the insert, while Ort() still names the section whose fields are on
    // screen; the insert moves the line's sections.
    ziel_.Felder_Übernehmen();
    const Ketten_Ergebnis r = dokument_.Ändern(Schachtkette_Änderung(Ort().Strang, Ort().Index, art));
    // Only a full line or a full project is explained to the user; any other result except
    // Ausgeführt ends the click silently below, without a recalculation.
    if (r == Ketten_Ergebnis::Strang_Voll || r == Ketten_Ergebnis::Projekt_Voll) {
        Show_Message(messages_, Msg::OK | Msg::Information, Ketten_Meldung(r), QStringLiteral("Schacht einfügen"));
        return;
    }
    if (r != Ketten_Ergebnis::Ausgeführt) return;
    Ändern_Und_Berechnen(ziel_, Markieren::Zuletzt, false, false);
    fenster_.Set_Focus_Safe(hier::F::Länge_Text);
}

void Haltungsseite_Aktionen::Löschen_Click(Lösch_Seite seite)
{
    if (!Strang_Gültig()) return;
    // The only section of a line is never deleted: the line would hold none.
    if (Strang().Anzahl_Haltung <= 1) return;
    const QString frage =
        seite == Lösch_Seite::Anfang
            ? QStringLiteral("Möchten Sie wirklich den Anfangs-Schacht und die aktuelle Haltung löschen?")
            : QStringLiteral("Möchten Sie wirklich den End-Schacht und die aktuelle Haltung löschen?");
    if (Show_Message(messages_, Msg::Ja_Nein_Abbruch | Msg::Frage, frage, QStringLiteral("Löschen")) != Antwort::Ja)
        return;
    if (dokument_.Ändern(Schachtkette_Änderung(Ort().Strang, Ort().Index, seite)) != Ketten_Ergebnis::Ausgeführt)
        return;
    Ändern_Und_Berechnen(ziel_, Markieren::Zuletzt, false, false);
}

// Switches ------------------------------------------------------------------------

void Haltungsseite_Aktionen::Verbau_Felder(Feld check)
{
    // Shoring and slope angle exclude each other: with the switch on, the thickness can be edited
    // and the angle cannot, and the other way round. Only the model changes here, so the caller
    // has to call Modell_Zeigen afterwards.
    const bool an = seite_[check].Value != 0;
    Feld vd = hier::F::Verbaudicke_Text, bw = hier::F::Böschungswinkel_Text;
    if (check == hier::F::A_Verbau_Check) vd = hier::F::A_VD_Text, bw = hier::F::A_BW_Text;
    if (check == hier::F::E_Verbau_Check) vd = hier::F::E_VD_Text, bw = hier::F::E_BW_Text;
    seite_[vd].Enabled = an;
    seite_[bw].Enabled = !an;
}

void Haltungsseite_Aktionen::Schalter_Click(Feld f)
{
    if (protokoll_.Form_Filling()) return;
    // The manholes' shoring fields follow their switch before the focus is looked at, so they
    // match it even when the click goes no further.
    if (f == hier::F::A_Verbau_Check || f == hier::F::E_Verbau_Check) {
        Verbau_Felder(f);
        fenster_.Modell_Zeigen();
    }
    const QString aktiv = fenster_.Active_Control();
    if (aktiv.isEmpty()) return;
    // Another control has the focus, so this is not the user's own click: the section's shoring
    // fields are brought into line, but nothing is stored or recalculated.
    if (aktiv != Feld_Name(f)) {
        if (f == hier::F::Verbau_Check) {
            Verbau_Felder(f);
            fenster_.Modell_Zeigen();
        }
        return;
    }
    if (!Strang_Gültig()) return;
    // Copied now, so that the edit below stores the value clicked even if the page model is filled
    // again while the dialog is open.
    const int16_t wert = seite_[f].Value;
    const bool ende = hier::Ist_Ende(f);
    switch (f) {
    case hier::F::A_Check:
    case hier::F::E_Check: {
        const Feld knopf = ende ? hier::F::E_Abmessungen : hier::F::A_Abmessungen;
        seite_[knopf].Enabled = wert != 0;
        // The button is enabled and shown before it is given the focus, since a disabled control
        // cannot take it.
        fenster_.Modell_Zeigen();
        if (wert != 0) {
            fenster_.Set_Focus_Safe(knopf);
            // Written before the dialog opens, so that it starts from the defaults. This happens
            // each time the switch goes on and replaces the wall thickness and additional depth
            // the manhole had.
            dokument_.Ändern(Schacht_Vorgabe(Schacht_Der_Haltung(Ort(), ende), Schacht_Vorgabe_Art::Abmessungen));
            int32_t x = 0, y = 0;
            abmessungen_.Knopf_Ecke(ende, x, y);
            Get_Abmessungen(dokument_, Strang().Current_Index + (ende ? 1 : 0), x, y, abmessungen_, ziel_);
            // The dialog works with the document and the commit target, so line and section are
            // checked again before Ort() is used.
            if (!Strang_Gültig()) return;
        }
        // The switch itself is stored last and regardless of how the dialog ended; its outcome is
        // not looked at here.
        Ändern_Und_Berechnen(ziel_, dokument_,
                             std::make_unique<Schacht_Schalter>(Schacht_Der_Haltung(Ort(), ende),
                                                                Schacht_Schalter_Art::Abmessungen_Check, wert),
                             Markieren::Zuerst, false, true);
        break;
    }
    case hier::F::A_V_Check:
    case hier::F::E_V_Check: {
        Ändern_Und_Berechnen(
            ziel_, dokument_,
            std::make_unique<Schacht_Schalter>(Schacht_Der_Haltung(Ort(), ende), Schacht_Schalter_Art::V_Check, wert),
            Markieren::Zuerst, false, true);
        break;
    }
    case hier::F::A_Verbau_Check:
    case hier::F::E_Verbau_Check: {
        // A thickness the manhole already has is kept; only a missing one (0, negative or NaN) is
        // filled from the default.
        if (wert != 0 && !(Schacht(ende).VD > 0)) {
            dokument_.Ändern(Schacht_Vorgabe(Schacht_Der_Haltung(Ort(), ende), Schacht_Vorgabe_Art::Verbaudicke));
            // The new thickness goes into the page field too, so that page and record agree when
            // the recalculation starts.
            seite_.Text_Setzen(ende ? hier::F::E_VD_Text : hier::F::A_VD_Text, Str_Value(Schacht(ende).VD));
            fenster_.Modell_Zeigen();
        }
        Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, true, true);
        break;
    }
    case hier::F::Verbau_Check:
        Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, true, true);
        // Set after the recalculation, so the fields' enabled state follows the switch as it
        // stands at the end.
        Verbau_Felder(f);
        fenster_.Modell_Zeigen();
        break;
    case hier::F::GB_Check: Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, true, true); break;
    case hier::F::O_Aushub_Check:
    case hier::F::O_Verfüllung_Check: Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, false, true); break;
    default: break;
    }
}

// Material and nominal width ------------------------------------------------------

void Haltungsseite_Aktionen::Material_OpenList()
{
    // Built from the catalogue as it is now, so a catalogue read again
    // since the last opening offers its own materials.
    const Rohrtyp_Tabelle& k = projekt_.Katalog;
    // Both lists are filled in step: entry n of Material_Einträge belongs to entry n of
    // Material_Daten, which holds the catalogue's index counted from 1.
    seite_.Material_Einträge.clear();
    seite_.Material_Daten.clear();
    for (int16_t j = 1; j <= k.Material_Anzahl(); ++j) {
        seite_.Material_Einträge.append(k(static_cast<std::size_t>(j)).Material);
        seite_.Material_Daten.append(j);
    }
}

void Haltungsseite_Aktionen::Material_Click(const QString& text, int32_t)
{
    if (!Strang_Gültig()) return;
    const Rohrtyp_Tabelle& k = projekt_.Katalog;
    Katalog_Stelle& stelle = seite_.Rohr_Stelle;
    // Compared with the record, not with the page's text, and before anything is changed.
    const bool gleich = text == Haltung().Material;
    // The chosen text names the material: the list may have been filled
    // from a catalogue read before the one in use.
    if (!stelle.Material_Exist(k, text)) return;
    seite_[hier::F::Material_Text].Text = text;
    if (gleich) return;
    const float nw = static_cast<float>(Str_Val(seite_[hier::F::Nennweite_Text].Text));
    // The nominal width on the page is kept if the new material has it too. With 300 on the page
    // and a 300 entry in the new material, DN, width and wall thickness are all taken from that
    // entry.
    if (stelle.Nennweite_Exist(k, nw)) {
        const Rohrtyp_Daten* e = stelle.Aktueller_Rohrtyp(k);
        seite_.Text_Setzen(hier::F::DN_Text, Str_Value(e->DN));
        seite_.Text_Setzen(hier::F::Nennweite_Text, Str_Value(e->NW));
        seite_[hier::F::WD_Text].Text = hier::WD_Text(e->WD);
    } else {
        // The new material stays chosen although the width is missing: DN, width and wall
        // thickness keep their old texts, and the recalculation below still runs.
        Show_Message(messages_, Msg::OK | Msg::Information,
                     QStringLiteral(" Die Nennweite '") + seite_[hier::F::Nennweite_Text].Text +
                         QStringLiteral("'\r\n") + QStringLiteral(" kann für das Material '") +
                         seite_[hier::F::Material_Text].Text + QStringLiteral("'\r\n") +
                         QStringLiteral(" nicht gefunden werden!"),
                     QStringLiteral("Nennweite"));
    }
    fenster_.Modell_Zeigen();
    Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, true, true);
}

void Haltungsseite_Aktionen::Nennweite_OpenList()
{
    // Cleared before the material is looked up, so without a material the chooser opens empty
    // instead of offering the widths of an earlier one.
    seite_.Nennweite_Einträge.clear();
    seite_.Nennweite_Daten.clear();
    const Material_Daten* material = seite_.Rohr_Stelle.Material(projekt_.Katalog);
    if (!material) return;
    const Material_Daten& m = *material;
    for (int16_t i = 1; i <= m.Anzahl(); ++i) {
        seite_.Nennweite_Einträge.append(Str_Value(m.Rohrtypen(static_cast<std::size_t>(i)).NW));
        seite_.Nennweite_Daten.append(i);
    }
}

void Haltungsseite_Aktionen::Nennweite_Click(const QString& text, int32_t item_data)
{
    if (!Strang_Gültig()) return;
    const Material_Daten* material = seite_.Rohr_Stelle.Material(projekt_.Katalog);
    if (!material) return;
    const Material_Daten& m = *material;
    // The entry as the catalogue holds it now: the list's entry index is
    // taken only while it still names that width, else the width is looked
    // up by its text; a width the material lacks is no choice.
    int32_t index = 0;
    if (item_data >= 1 && item_data <= m.Anzahl() &&
        Str_Value(m.Rohrtypen(static_cast<std::size_t>(item_data)).NW) == text)
        index = item_data;
    // Suppose "300" was entry 3 and the catalogue now holds "350" there and "300" at 4: the check
    // above fails and this loop finds 4. It stops at the first match, so of two entries with the
    // same text the earlier one wins.
    for (int16_t i = 1; index == 0 && i <= m.Anzahl(); ++i)
        if (Str_Value(m.Rohrtypen(static_cast<std::size_t>(i)).NW) == text) index = i;
    if (index == 0) return;
    const Rohrtyp_Daten& e = m.Rohrtypen(static_cast<std::size_t>(index));

    seite_[hier::F::Nennweite_Text].Text = text;
    const bool text_anders = text != Str_Value(Haltung().Nennweite);
    seite_.Rohr_Stelle.Rohrtyp_Index = static_cast<int16_t>(index);
    // Each comparison has to precede the write to its field; afterwards the field would show the
    // catalogue's value and the change would go unnoticed.
    const bool dn_anders = seite_.Wert(hier::F::DN_Text) != static_cast<double>(e.DN);
    seite_.Text_Setzen(hier::F::DN_Text, Str_Format_Dec(e.DN, 0));
    // Narrowed to float before comparing, because a value such as 4.9 read as a double differs
    // from the same value held as a float.
    const bool wd_anders = static_cast<float>(Str_Val(seite_[hier::F::WD_Text].Text)) != e.WD;
    seite_[hier::F::WD_Text].Text = hier::WD_Text(e.WD);
    bool geändert = text_anders || dn_anders || wd_anders;
    // A trench width the page marks (narrower than the pipe) or a negative
    // one gives way to the pipe type's.
    if (e.GB > 0 && (seite_.Wert(hier::F::GB_Text) < 0 || seite_[hier::F::GB_Text].Farbe != Normal_Color)) {
        seite_.Text_Setzen(hier::F::GB_Text, Str_Value(e.GB));
        // Counts as a change by itself, so choosing the same width again can still replace a
        // marked trench width and recalculate.
        geändert = true;
    }
    fenster_.Modell_Zeigen();
    // Choosing the width already in use, with DN and wall thickness matching, refreshes the page
    // but starts no recalculation.
    if (!geändert) return;
    Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, true, true);
}

// Dimensions ----------------------------------------------------------------------

void Haltungsseite_Aktionen::Abmessungen_Click(bool ende, int32_t x, int32_t y)
{
    if (!Strang_Gültig()) return;
    Get_Abmessungen(dokument_, Strang().Current_Index + (ende ? 1 : 0), x, y, abmessungen_, ziel_);
}
