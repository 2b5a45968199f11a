/*
 * Holds one section's own soil-disposal switches and percentage shares in a dialog without widgets
 * and carries them between the section record, the project settings and the screen. A single table
 * of pairs drives filling, comparing, writing back and copying the project's settings, so these
 * four steps cover the same fields in the same order. Get_H_DP runs the whole round: fill, derive
 * the enabled states, keep a comparison text, show, and write through the document if the user
 * saved a visible change. Füllen has to run before Set_DP, which reads the switch that Füllen has
 * just set. Event handlers change just the controls and count Stand up.
 */
#include "grundeinstellungen/Deponie_Haltung.h"

#include "common/Str.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Dokument.h"

#include <cmath>

namespace {
namespace hier {

// One row ties a switch and its share to the members that hold them in the section record and in
// the project settings. The member pointers let one loop work on either record, so a new pair
// needs just a new row here and its controls in the lists below.
struct Paar {
    GF schalter, prozent;
    int16_t Haltung_Daten::*wert;
    float Haltung_Daten::*anteil;
    int16_t Deponie_Parameter::*projekt_wert;
    float Deponie_Parameter::*projekt_anteil;
};

// In the order of the comparison text.
const std::array<Paar, 9>& Paare()
{
    using H = Haltung_Daten;
    using D = Deponie_Parameter;
    // Built on the first call and kept for the whole run, which is why Paar_Von may hand out
    // pointers into it.
    static const std::array<Paar, 9> p{{
        {GF::DP_GA, GF::DP_GA_Prozent, &H::DP_GA, &H::DP_GA_Prozent, &D::GA, &D::GA_Prozent},
        {GF::DP_SA, GF::DP_SA_Prozent, &H::DP_SA, &H::DP_SA_Prozent, &D::SA, &D::SA_Prozent},
        {GF::DP_HV, GF::DP_HV_Prozent, &H::DP_HV, &H::DP_HV_Prozent, &D::HV, &D::HV_Prozent},
        {GF::DP_LZ, GF::DP_LZ_Prozent, &H::DP_LZ, &H::DP_LZ_Prozent, &D::LZ, &D::LZ_Prozent},
        {GF::DP_BV, GF::DP_BV_Prozent, &H::DP_BV, &H::DP_BV_Prozent, &D::BV, &D::BV_Prozent},
        {GF::DP_S_SA, GF::DP_S_SA_Prozent, &H::DP_S_SA, &H::DP_S_SA_Prozent, &D::S_SA, &D::S_SA_Prozent},
        {GF::DP_S_AS, GF::DP_S_AS_Prozent, &H::DP_S_AS, &H::DP_S_AS_Prozent, &D::S_AS, &D::S_AS_Prozent},
        {GF::DP_S_SS, GF::DP_S_SS_Prozent, &H::DP_S_SS, &H::DP_S_SS_Prozent, &D::S_SS, &D::S_SS_Prozent},
        {GF::DP_S_FS, GF::DP_S_FS_Prozent, &H::DP_S_FS, &H::DP_S_FS_Prozent, &D::S_FS, &D::S_FS_Prozent},
    }};
    return p;
}

// Finds the row from the switch or from the share. DP_TM has no row, since it mirrors DP_GA and is
// not stored, so it yields null.
const Paar* Paar_Von(GF f)
{
    for (const Paar& p : Paare())
        if (p.schalter == f || p.prozent == f) return &p;
    return nullptr;
}

// A share as its field shows it: one decimal, rounded half away from zero,
// held to 0..100 (what the field does to a value before the user sees it).
QString Prozent_Text(float v)
{
    double x = static_cast<double>(v);
    // The negated test also catches NaN, which compares false with everything and would slip past
    // x < 0.
    if (!(x >= 0)) x = 0;
    if (x > 100) x = 100;
    // Scaling by ten puts the first decimal before the point for rounding: 66.67 becomes 666.7,
    // then 667, then 66.7.
    return Str_Format_Dec(std::round(x * 10.0) / 10.0, 1);
}

}  // namespace hier
}  // namespace

Deponie_Haltung::Deponie_Haltung()
{
    // Only the controls of this dialog are prepared; the array has a slot for every GF, and the
    // rest keep their defaults. The text 100.0 stands until Füllen replaces it.
    for (GF f : Steuerelemente()) {
        Steuerelement& s = (*this)[f];
        s.ToolTip = Tooltip(f);
        if (Entwurf(f).art == GF_Art::Text) s.Text = QStringLiteral("100.0");
    }
}

const std::vector<GF>& Deponie_Haltung::Steuerelemente()
{
    static const std::vector<GF> s{GF::DP_GA,           GF::DP_GA_Prozent, GF::DP_TM,           GF::DP_SA,
                                   GF::DP_SA_Prozent,   GF::DP_HV,         GF::DP_HV_Prozent,   GF::DP_LZ,
                                   GF::DP_LZ_Prozent,   GF::DP_BV,         GF::DP_BV_Prozent,   GF::DP_S_SA,
                                   GF::DP_S_SA_Prozent, GF::DP_S_AS,       GF::DP_S_AS_Prozent, GF::DP_S_SS,
                                   GF::DP_S_SS_Prozent, GF::DP_S_FS,       GF::DP_S_FS_Prozent};
    return s;
}

const std::vector<GF>& Deponie_Haltung::Tab_Reihenfolge()
{
    // The two GF::Anzahl entries are places for buttons and not controls, so a loop over this list
    // must skip them before it indexes the dialog, as Erstes_Feld does.
    static const std::vector<GF> t{GF::DP_GA_Prozent,   GF::DP_SA_Prozent,   GF::DP_HV_Prozent,   GF::DP_LZ_Prozent,
                                   GF::DP_BV_Prozent,   GF::DP_S_SA_Prozent, GF::DP_S_AS_Prozent, GF::DP_S_SS_Prozent,
                                   GF::DP_S_FS_Prozent, GF::Anzahl,          GF::Anzahl,          GF::DP_GA,
                                   GF::DP_TM,           GF::DP_SA,           GF::DP_HV,           GF::DP_LZ,
                                   GF::DP_BV,           GF::DP_S_SA,         GF::DP_S_AS,         GF::DP_S_SS,
                                   GF::DP_S_FS};
    return t;
}

// Seven shares get a wording that names the section or manhole area; the switches and the two
// remaining shares fall back to the tooltip of their design entry.
QString Deponie_Haltung::Tooltip(GF f)
{
    switch (f) {
    case GF::DP_GA_Prozent: return QStringLiteral("Bodendeponie in % der Gesamt-Aushubmassen - [%]");
    case GF::DP_HV_Prozent:
        return QStringLiteral("Bodendeponie in % der Teil-Aushubmasse Hauptaushub Haltungsbereich - [%]");
    case GF::DP_LZ_Prozent:
        return QStringLiteral(
            "Bodendeponie in % der Teil-Aushubmasse Leitungszone Haltungsbereich (Rohrverdrängung "
            "zzgl. Leitungszone) - [%]");
    case GF::DP_BV_Prozent:
        return QStringLiteral("Bodendeponie in % der Teil-Aushubmasse Bodenverbesserung Haltungsbereich - [%]");
    case GF::DP_S_AS_Prozent:
        return QStringLiteral("Bodendeponie in % der Teil-Aushubmasse Hauptaushub Schachtbereich - [%]");
    case GF::DP_S_SS_Prozent:
        return QStringLiteral("Bodendeponie in % der Teil-Aushubmasse Sauberkeitsschicht Schachtbereich - [%]");
    case GF::DP_S_FS_Prozent:
        return QStringLiteral("Bodendeponie in % der Teil-Aushubmasse Frostschutzschicht Schachtbereich - [%]");
    default: return QString::fromUtf8(Entwurf(f).tooltip);
    }
}

// Reduces any non-zero switch to 1 and shows shares rounded and limited. DP_TM and the enabled
// states still belong to the previous content until Set_DP follows.
void Deponie_Haltung::Füllen(const Haltung_Daten& h)
{
    for (const hier::Paar& p : hier::Paare()) {
        (*this)[p.schalter].Value = h.*(p.wert) != 0 ? 1 : 0;
        (*this)[p.prozent].Text = hier::Prozent_Text(h.*(p.anteil));
    }
    ++Stand;
}

// DP_GA chooses between one share for the total and eight zones with their own shares. With DP_GA
// at 1, DP_TM becomes 0, the total share is enabled and the zones are locked; with 0 it is the
// other way round. Both mode switches stay enabled so that the user can change back.
void Deponie_Haltung::Set_DP()
{
    const bool ga = (*this)[GF::DP_GA].Value != 0;
    (*this)[GF::DP_GA].Enabled = true;
    (*this)[GF::DP_TM].Enabled = true;
    (*this)[GF::DP_TM].Value = ga ? 0 : 1;
    (*this)[GF::DP_GA_Prozent].Enabled = ga;
    for (const hier::Paar& p : hier::Paare()) {
        // The loop would otherwise lock the DP_GA switch while it is on and undo the state set for
        // its share.
        if (p.schalter == GF::DP_GA) continue;
        (*this)[p.schalter].Enabled = !ga;
        (*this)[p.prozent].Enabled = !ga;
    }
    ++Stand;
}

// Compares what is shown, not numbers: a share typed as 50 over a shown 50.0 gives a different
// text and counts as a change.
QString Deponie_Haltung::Vergleichstext() const
{
    QString t;
    for (const hier::Paar& p : hier::Paare())
        t += Str_Value(static_cast<int64_t>((*this)[p.schalter].Value)) + (*this)[p.prozent].Text;
    return t;
}

// Writes all nine pairs, the locked ones too, so the shares of the mode not in use are kept in the
// record. DP_TM is left out because Set_DP derives it from DP_GA.
void Deponie_Haltung::Zurückschreiben(Haltung_Daten& h) const
{
    for (const hier::Paar& p : hier::Paare()) {
        h.*(p.wert) = (*this)[p.schalter].Value != 0 ? 1 : 0;
        h.*(p.anteil) = static_cast<float>(Str_Val((*this)[p.prozent].Text));
    }
}

// After Set_DP this is the total share when DP_GA is on and the DP_SA share when it is off, the
// same fields Check_Click moves to.
GF Deponie_Haltung::Erstes_Feld() const
{
    for (GF f : Tab_Reihenfolge())
        if (f != GF::Anzahl && (*this)[f].Enabled) return f;
    return GF::Anzahl;
}

void Deponie_Haltung::Check_Click(GF f, int16_t value)
{
    // A click counts only for the control that has the focus. The call from DP_TM to DP_GA below
    // has to pass this test as well.
    if (!fenster_ || fenster_->Active_Control() != GF_Name(f)) return;
    value = value != 0 ? 1 : 0;
    (*this)[f].Value = value;
    ++Stand;
    if (f == GF::DP_TM) {
        (*this)[GF::DP_GA].Value = value != 0 ? 0 : 1;
        // The focus moves before the nested call, which would otherwise stop at the focus test.
        // Ticking DP_TM thus sets DP_GA to 0, and the nested call enables the zones and goes to
        // the DP_SA share.
        fenster_->Set_Focus_Safe(GF::DP_GA);
        return Check_Click(GF::DP_GA, (*this)[GF::DP_GA].Value);
    }
    if (f == GF::DP_GA) {
        // Set_DP comes first because the share that gets the focus next is locked until the new
        // mode is applied.
        Set_DP();
        fenster_->Set_Focus_Safe(value != 0 ? GF::DP_GA_Prozent : GF::DP_SA_Prozent);
        return;
    }
    const hier::Paar* p = hier::Paar_Von(f);
    if (!p) return;
    if (value != 0)
        fenster_->Set_Focus_Safe(p->prozent);
    else
        fenster_->Next_Focus();
}

void Deponie_Haltung::Prozent_Verlassen(GF f, const QString& text)
{
    Steuerelement& s = (*this)[f];
    // Caps the upper end only, so 150 becomes 100, and keeps other input exactly as typed.
    s.Text = Str_Val(text) > 100 ? QStringLiteral("100") : text;
    ++Stand;
}

void Deponie_Haltung::Return_Press(GF f)
{
    if (!fenster_) return;
    // These two shares are the last entry of their mode, the total or the zones, so Enter goes on
    // to saving from there.
    if (f == GF::DP_GA_Prozent || f == GF::DP_S_FS_Prozent)
        fenster_->Speichern_Fokus();
    else
        fenster_->Next_Focus();
}

void Deponie_Haltung::OK_Click()
{
    // The result is set before hiding, because hiding ends the modal display and Get_H_DP then
    // reads it.
    Dialog_Result = QStringLiteral("Speichern");
    if (fenster_) fenster_->Verbergen();
}

void Deponie_Haltung::Cancel_Click()
{
    // An empty result makes Get_H_DP return without touching the section.
    Dialog_Result.clear();
    if (fenster_) fenster_->Verbergen();
}

namespace {
namespace hier {

// The dialog's values back into one section. Told by the caller, which
// recalculates and marks the project modified.
class Deponie_Zurückschreiben final : public Projekt_Änderung {
public:
    // Keeps a reference to the dialog and reads its controls when the edit runs, so the dialog
    // must live until then. The place is copied.
    Deponie_Zurückschreiben(const Deponie_Haltung& dialog, Haltung_Ort ort) : dialog_(dialog), ort_(ort) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        dialog_.Zurückschreiben(projekt.Haltung(ort_.Strang, ort_.Index));
    }

private:
    const Deponie_Haltung& dialog_;
    Haltung_Ort ort_;
};

// The project's soil-disposal settings copied into one section, as the
// override switch starts from them. Told by the caller.
class Deponie_Vorgabe_Kopieren final : public Projekt_Änderung {
public:
    explicit Deponie_Vorgabe_Kopieren(Haltung_Ort ort) : ort_(ort) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        Haltung_Daten& h = projekt.Haltung(ort_.Strang, ort_.Index);
        // Copies the stored values unrounded: a project share of 33.33 arrives as 33.33 and is
        // rounded only for display.
        for (const Paar& p : Paare()) {
            h.*(p.wert) = projekt.Deponie.*(p.projekt_wert);
            h.*(p.anteil) = projekt.Deponie.*(p.projekt_anteil);
        }
    }

private:
    Haltung_Ort ort_;
};

}  // namespace hier
}  // namespace

bool Get_H_DP(Feld_Protokoll_Ziel& ziel, Projekt_Dokument& dokument, int32_t haltung, Deponie_Haltung& dialog,
              const std::function<void(Deponie_Haltung&)>& zeigen)
{
    const Projekt& projekt = dokument.Daten();
    const int32_t n = projekt.Current_Strang;
    // Lines and sections count from 1, so a current line of 0 means none is chosen and ends here.
    if (n < 1 || n > projekt.Strang_Anzahl()) return false;
    if (haltung < 1 || haltung > projekt.Strang(n).Anzahl_Haltung) return false;
    dialog.Füllen(projekt.Haltung(n, haltung));
    dialog.Set_DP();
    const QString vorher = dialog.Vergleichstext();
    // A "Speichern" left from an earlier display would otherwise count again if the dialog closes
    // without either button.
    dialog.Dialog_Result.clear();
    if (zeigen) zeigen(dialog);
    if (dialog.Dialog_Result.isEmpty()) return false;
    // An equal text can still hide a share the field rounded (33.33 shown
    // as 33.3): writing it back would change the section unseen, without a
    // recalculation. Only what the user changed is taken.
    if (dialog.Vergleichstext() == vorher) return false;
    Ändern_Und_Berechnen(ziel, dokument,
                         std::make_unique<hier::Deponie_Zurückschreiben>(dialog, Haltung_Ort{n, haltung}),
                         Markieren::Zuletzt, false, true);
    return true;
}

void DP_H_Check_Click(Feld_Protokoll_Ziel& ziel, Projekt_Dokument& dokument, int16_t value,
                      const std::function<void()>& button_click)
{
    if (value != 0) {
        const Projekt& projekt = dokument.Daten();
        const int32_t n = projekt.Current_Strang;
        if (n >= 1 && n <= projekt.Strang_Anzahl()) {
            const int32_t i = projekt.Strang(n).Current_Index;
            if (i >= 1 && i <= projekt.Strang(n).Anzahl_Haltung) {
                // The copy is made before the dialog opens, so the dialog starts from the
                // project's values. Turning the switch off skips this block and leaves the
                // section's own values as they are.
                dokument.Ändern(hier::Deponie_Vorgabe_Kopieren({n, i}));
            }
        }
        if (button_click) button_click();
    }
    Ändern_Und_Berechnen(ziel, Markieren::Zuerst, true, true);
}

void DP_H_Platz(int32_t rechts_px, int32_t unten_px, double twips_x, double twips_y, int32_t dialog_höhe_twips,
                int32_t& x, int32_t& y)
{
    // With 15 twips per pixel, a button ending at 502 and 400 pixels and a dialog 7000 twips high,
    // x is 500 * 15 = 7500 and y is 6000 - 7000 = -1000, a dialog reaching above the screen.
    x = static_cast<int32_t>(std::lround((rechts_px - 2) * twips_x));
    y = static_cast<int32_t>(std::lround(unten_px * twips_y)) - dialog_höhe_twips;
}
