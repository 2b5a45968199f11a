/*
 * Turns focus changes, Enter and clicks on the section page into edits of the records and a fresh
 * display. Entering a field leaves its text with the commit protocol as the field's tag; leaving
 * it picks a commit by the field's design entry, and the name, depth and invert commits compare
 * the text with that tag themselves. A commit that changes something ends in a transfer or a
 * recalculation through the target, while navigation only changes the selection and shows the page
 * again. Indices of lines, sections and manholes count from 1.
 */
#include "editor/Haltungsseite_Steuerung.h"

#include "common/Message.h"
#include "common/Str.h"
#include "editor/Haltungsseite_Aenderungen.h"
#include "hosting/Ole_Timer.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

namespace {
namespace hier {

using F = Feld;

// Placeholder name that several manholes may carry at once: Name_Commit exempts it from the
// duplicate check, and Länge_Enter takes it as a sign that the end manhole still has to be named.
const QString Neuer_Schacht = QStringLiteral("neuer Schacht");

}  // namespace hier
}  // namespace

Haltungsseite_Handler::Haltungsseite_Handler(Projekt_Dokument& dokument, Haltungsseite_Modell& seite,
                                             Feld_Protokoll& protokoll, Feld_Protokoll_Ziel& ziel,
                                             Haltungsseite_Fenster& fenster, Message_Service& messages)
    : dokument_(dokument),
      projekt_(dokument.Daten()),
      seite_(seite),
      protokoll_(protokoll),
      ziel_(ziel),
      fenster_(fenster),
      messages_(messages)
{}

Haltung_Ort Haltungsseite_Handler::Ort() const
{
    return {projekt_.Current_Strang, projekt_.Strang(projekt_.Current_Strang).Current_Index};
}

Haltungsseite_Steuerung::Haltungsseite_Steuerung(Projekt_Dokument& dokument, Haltungsseite_Modell& seite,
                                                 Feld_Protokoll& protokoll, Feld_Protokoll_Ziel& ziel,
                                                 Haltungsseite_Fenster& fenster, Message_Service& messages,
                                                 Timer_Factory& timers)
    : Haltungsseite_Handler(dokument, seite, protokoll, ziel, fenster, messages),
      anf_timer_(timers.Create_Timer()),
      end_timer_(timers.Create_Timer())
{
    anf_timer_->Set_Interval(50);
    end_timer_->Set_Interval(50);
    // Switching the timer off first makes it fire once per start; left on, it would pull the focus
    // back to the name field every 50 ms.
    anf_timer_->On_Timer = [this] {
        anf_timer_->Set_Enabled(false);
        fenster_.Set_Focus_Safe(hier::F::A_Schacht_Text);
    };
    end_timer_->On_Timer = [this] {
        end_timer_->Set_Enabled(false);
        fenster_.Set_Focus_Safe(hier::F::E_Schacht_Text);
    };
}

Haltungsseite_Steuerung::~Haltungsseite_Steuerung() = default;

// The line number is checked before the line is read. Section i lies between manholes i and i + 1,
// so a line of 3 sections must have at least 4 manholes; the handlers that read manhole i + 1 rely
// on this.
bool Haltungsseite_Steuerung::Strang_Gültig() const
{
    if (projekt_.Current_Strang < 1 || projekt_.Current_Strang > projekt_.Strang_Anzahl()) return false;
    const Strang_Daten& s = projekt_.Strang(projekt_.Current_Strang);
    return s.Anzahl_Haltung >= 1 && s.Current_Index >= 1 && s.Current_Index <= s.Anzahl_Haltung &&
           static_cast<int32_t>(s.Schächte.size()) >= s.Anzahl_Haltung + 1;
}

// The index must already be within the line, which each caller ensures. The page is shown again
// even when the index is the current one.
void Haltungsseite_Steuerung::Blättern(int32_t index)
{
    dokument_.Ändern(Haltungswahl({projekt_.Current_Strang, index}));
    Zeigen();
}

void Haltungsseite_Steuerung::Fokus_Eintritt(Feld f)
{
    const Feld_Entwurf& e = Entwurf(f);
    // Locked fields and lists get no tag here, so there is no earlier text to compare with when
    // the focus leaves them.
    if (e.art != Feld_Art::Text || e.Locked) return;
    protokoll_.Text_Init(Feld_Name(f), seite_[f].Text);
}

void Haltungsseite_Steuerung::Fokus_Austritt(Feld f, const QString& ziel)
{
    const QString name = Feld_Name(f);
    switch (Entwurf(f).verlassen) {
    case Verlassen::Rechnen: protokoll_.Text_Change(name, seite_[f].Text, false, true); break;
    case Verlassen::Beschreibung:
        // Text_Change comes first in the condition, so the transfer runs whether or not the line
        // is valid; only the description edit depends on both.
        if (protokoll_.Text_Change(name, seite_[f].Text, true, false) && Strang_Gültig()) {
            dokument_.Ändern(Haltungsbeschreibung(Ort(), seite_[f].Text));
        }
        break;
    case Verlassen::Name: Name_Commit(f == hier::F::E_Schacht_Text); break;
    case Verlassen::Tiefe: Tiefe_Commit(f == hier::F::E_Schachttiefe_Text); break;
    case Verlassen::Sohle: Sohle_Commit(f == hier::F::E_Sohlhöhe_Text); break;
    case Verlassen::Länge: Länge_Commit(ziel); break;
    case Verlassen::Eigen:
        // The component is compared as text, the sheet number as a number.
        if (f == hier::F::Bauteil) protokoll_.Text_Change(name, seite_[f].Text, true, true);
        if (f == hier::F::Blattnummer) protokoll_.Text_Change(name, seite_[f].Text, false, true);
        break;
    case Verlassen::Nichts: break;
    }
}

// Enter commits nothing itself, it only moves the focus. From a manhole name it goes to the cover
// level of the same manhole, and from the sheet number back to the first field of the page.
void Haltungsseite_Steuerung::Return_Press(Feld f)
{
    switch (Entwurf(f).eingabe) {
    case Eingabe::Deckel:
        fenster_.Set_Focus_Safe(f == hier::F::E_Schacht_Text ? hier::F::E_Deckelhöhe_Text : hier::F::A_Deckelhöhe_Text);
        break;
    case Eingabe::Länge: Länge_Enter(); break;
    case Eingabe::Weiter:
    case Eingabe::Eigen:
        if (f == hier::F::Blattnummer)
            fenster_.Set_Focus_Safe(hier::F::A_Schacht_Text);
        else
            fenster_.Next_Focus();
        break;
    }
}

void Haltungsseite_Steuerung::Name_Commit(bool ende)
{
    // While the page is being filled, texts change without the user, so nothing may be committed
    // then.
    if (protokoll_.Form_Filling() || !Strang_Gültig()) return;
    const Feld f = ende ? hier::F::E_Schacht_Text : hier::F::A_Schacht_Text;
    const QString name = Feld_Name(f);
    if (!protokoll_.Has_Tag(name)) return;
    // The trimmed text goes back into the model, so added blanks alone do not count as a change
    // and the later transfer takes the name without them.
    seite_[f].Text = Str_Trim(seite_[f].Text);
    const QString text = seite_[f].Text;
    const QString tag = protokoll_.Tag(name);
    if (text == tag) return;

    const Strang_Daten& strang = projekt_.Strang(projekt_.Current_Strang);
    // The manhole this field names: for section 3 it is 3 at the start and 4 at the end. The
    // search skips it, so that a manhole never collides with its own record.
    const int32_t M = strang.Current_Index + (ende ? 1 : 0);
    if (text != hier::Neuer_Schacht) {
        for (int32_t j = 1; j <= strang.Anzahl_Haltung + 1; ++j) {
            if (j == M) continue;
            if (strang.Schächte(static_cast<std::size_t>(j)).Schacht_Beschreibung != text) continue;
            Show_Message(messages_, Msg::OK | Msg::Information,
                         QStringLiteral("Die Schachtbezeichnung '") + text +
                             QStringLiteral("' wird bereits verwendet.\r\n\r\nDie Schachtbezeichnung wird "
                                            "zurückgesetzt! "),
                         QStringLiteral("Schachtbezeichnung"));
            // A refused name never reaches the records: the tag is put back and the commit ends
            // here. The timer returns the focus afterwards, since this code runs while the focus
            // is still leaving the field.
            seite_[f].Text = tag;
            (ende ? end_timer_ : anf_timer_)->Set_Enabled(true);
            return;
        }
    }
    // This extra transfer relies on a target that keeps the page's key (Behalten::Ja). Were the
    // key consumed here, a following transfer from the same page would take nothing.
    if (ende) ziel_.Felder_Übernehmen();
    Ändern_Und_Berechnen(ziel_, Markieren::Zuerst, true, true);
}

void Haltungsseite_Steuerung::Tiefe_Commit(bool ende)
{
    if (protokoll_.Form_Filling() || !Strang_Gültig()) return;
    const Feld f = ende ? hier::F::E_Schachttiefe_Text : hier::F::A_Schachttiefe_Text;
    const QString name = Feld_Name(f);
    if (!protokoll_.Has_Tag(name) || seite_[f].Text == protokoll_.Tag(name)) return;

    const float d = static_cast<float>(seite_.Wert(f));
    // Any change of the text is the user's edit: the recalculation stores it.
    ziel_.set_Save(true);
    // An entered depth replaces the levels of its manhole. They are set to 0 on the page because
    // the recalculation below takes the page's fields first and would otherwise write the old
    // levels back. A depth of 0, a negative one or an empty text leaves the levels alone and only
    // recalculates.
    if (d > 0) {
        for (Feld pegel : {hier::F::A_Deckelhöhe_Text, hier::F::A_Geländehöhe_Text, hier::F::A_Sohlhöhe_Text}) {
            // The fields of both manholes stand in the same order in Feld, so a constant distance
            // leads from A_ to E_: A_Deckelhöhe_Text is 1, the distance is 27, and 28 is
            // E_Deckelhöhe_Text. Reordering the enum on one side only would clear the wrong
            // fields.
            const Feld p = ende
                               ? static_cast<Feld>(static_cast<int>(pegel) + static_cast<int>(hier::F::E_Schacht_Text) -
                                                   static_cast<int>(hier::F::A_Schacht_Text))
                               : pegel;
            seite_.Text_Setzen(p, QStringLiteral("0"));
        }
        // The section arrives at its end manhole and leaves its start manhole, hence side An for
        // the end and Ab for the start.
        dokument_.Ändern(Schacht_Eingabe(Schacht_Der_Haltung(Ort(), ende), ende ? Schacht_Seite::An : Schacht_Seite::Ab,
                                         Schacht_Eingabe_Art::Schachttiefe, d));
    }
    Recalculate();
}

void Haltungsseite_Steuerung::Sohle_Commit(bool ende)
{
    if (protokoll_.Form_Filling() || !Strang_Gültig()) return;
    const Feld f = ende ? hier::F::E_Sohlhöhe_Text : hier::F::A_Sohlhöhe_Text;
    const QString name = Feld_Name(f);
    if (!protokoll_.Has_Tag(name) || seite_[f].Text == protokoll_.Tag(name)) return;

    const float s = static_cast<float>(seite_.Wert(f));
    // Unlike the depth, an invert level is passed on whatever its sign, 0 included. The edit is
    // only built here; Ändern_Und_Berechnen receives it together with the document.
    auto sohle = std::make_unique<Schacht_Eingabe>(Schacht_Der_Haltung(Ort(), ende),
                                                   ende ? Schacht_Seite::An : Schacht_Seite::Ab,
                                                   Schacht_Eingabe_Art::Sohlhöhe, s);
    Ändern_Und_Berechnen(ziel_, dokument_, std::move(sohle), Markieren::Zuerst, true, true);
}

// Handles just the two targets that Länge_Enter can pick by name; for any other target the focus
// is left as it is.
void Haltungsseite_Steuerung::Länge_Commit(const QString& ziel)
{
    protokoll_.Text_Change(Feld_Name(hier::F::Länge_Text), seite_[hier::F::Länge_Text].Text, false, true);
    // The recalculation redrew the page: the focus goes where it was going.
    if (ziel == Feld_Name(hier::F::E_Schacht_Text))
        fenster_.Set_Focus_Safe(hier::F::E_Schacht_Text);
    else if (ziel == Feld_Name(hier::F::E_Schachttiefe_Text))
        fenster_.Set_Focus_Safe(hier::F::E_Schachttiefe_Text);
}

// Leads the user to what the end manhole still lacks, first its name, then its depth. An empty
// depth text has the value 0 and therefore counts as lacking.
void Haltungsseite_Steuerung::Länge_Enter()
{
    if (seite_[hier::F::E_Schacht_Text].Text == hier::Neuer_Schacht)
        fenster_.Set_Focus_Safe(hier::F::E_Schacht_Text);
    else if (!(seite_.Wert(hier::F::E_Schachttiefe_Text) > 0))
        fenster_.Set_Focus_Safe(hier::F::E_Schachttiefe_Text);
    else
        fenster_.Next_Focus();
}

// Navigation ------------------------------------------------------------------

void Haltungsseite_Steuerung::Anfang_Click()
{
    if (!Strang_Gültig()) return;
    Blättern(1);
}

void Haltungsseite_Steuerung::Zurück_Click()
{
    if (!Strang_Gültig()) return;
    const int32_t i = Ort().Index;
    // At the first section the index stays at 1, so the click merely shows the page again;
    // Vor_Click does the same at the last section.
    Blättern(i > 1 ? i - 1 : i);
}

void Haltungsseite_Steuerung::Vor_Click()
{
    if (!Strang_Gültig()) return;
    const int32_t i = Ort().Index;
    Blättern(i < projekt_.Strang(projekt_.Current_Strang).Anzahl_Haltung ? i + 1 : i);
}

void Haltungsseite_Steuerung::Ende_Click()
{
    if (!Strang_Gültig()) return;
    Blättern(projekt_.Strang(projekt_.Current_Strang).Anzahl_Haltung);
}

void Haltungsseite_Steuerung::Haltungsliste_OpenList()
{
    // Cleared before the check, so that a line without valid sections leaves an empty chooser and
    // not the entries of an earlier one.
    seite_.Haltungsliste_Einträge.clear();
    seite_.Haltungsliste_Daten.clear();
    seite_.Haltungsliste_Auswahl = -1;
    if (!Strang_Gültig()) return;
    const Strang_Daten& s = projekt_.Strang(projekt_.Current_Strang);
    const int32_t n = s.Anzahl_Haltung;
    seite_.Haltungsliste_Einträge.reserve(n);
    seite_.Haltungsliste_Daten.reserve(n);
    const QString strich = QStringLiteral(" - "), pfeil = QStringLiteral(" » ");
    // An entry reads "S1 - S2", or "S1 - S2 » text" when the section has a description. Its data
    // is the section index from 1, whereas the selection counts from 0: section 3 is entry 2.
    for (int32_t i = 1; i <= n; ++i) {
        const QString& A = s.Schächte(static_cast<std::size_t>(i)).Schacht_Beschreibung;
        const QString& E = s.Schächte(static_cast<std::size_t>(i + 1)).Schacht_Beschreibung;
        const QString& B = s.Haltungen(static_cast<std::size_t>(i)).Beschreibung;
        if (Str_Blank(B))
            seite_.Haltungsliste_Einträge.append(A + strich + E);
        else
            seite_.Haltungsliste_Einträge.append(A + strich + E + pfeil + B);
        seite_.Haltungsliste_Daten.append(i);
    }
    if (s.Current_Index >= 1) seite_.Haltungsliste_Auswahl = s.Current_Index - 1;
}

void Haltungsseite_Steuerung::Haltungsliste_Click(int32_t item_data)
{
    if (!Strang_Gültig()) return;
    // An entry of a list opened before sections were removed names nothing.
    if (item_data < 1 || item_data > projekt_.Strang(projekt_.Current_Strang).Anzahl_Haltung) return;
    Blättern(item_data);
}

void Haltungsseite_Steuerung::aktueller_Strang_Click(int32_t index)
{
    // Only the user's choice counts, not a selection made by the program.
    if (fenster_.Active_Control() != Feld_Name(hier::F::aktueller_Strang)) return;
    if (index + 1 == projekt_.Current_Strang) return;
    if (index < 0 || index + 1 > projekt_.Strang_Anzahl()) return;
    dokument_.Ändern(Strangwahl(index + 1));
    Zeigen();
    if (fenster_.Is_Visible(hier::F::A_Schacht_Text))
        fenster_.Set_Focus_Safe(hier::F::A_Schacht_Text);
    else
        fenster_.Focus_Later(hier::F::A_Schacht_Text);
}
