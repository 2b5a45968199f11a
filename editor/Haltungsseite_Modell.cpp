/*
 * Fills the page model for one pipe section and its two manholes from the project, and carries the
 * entries back into it. Set_Values writes texts, switches, colours, tooltips and visibility
 * through small helpers, and leaves a key naming the line and section shown; Get_Values uses that
 * key to find where the entries belong. Numbers pass through text in both directions, so rounding
 * and limits applied in Text_Setzen reach the stored data. Start and end manhole share the same
 * helpers, with Seite_Feld translating the field. Without a key from Set_Values, Get_Values does
 * nothing.
 */
#include "editor/Haltungsseite_Modell.h"

#include "common/Str.h"
#include "project/Projekt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Copies the static design of each field into the live model. Only switches and buttons take the
// design's check_caption as their own text. A field with a label number also hands its caption and
// tooltip to that label; a negative number means it has none.
Haltungsseite_Modell::Haltungsseite_Modell()
{
    for (int i = 0; i < Feld_Anzahl; ++i) {
        const Feld_Entwurf& e = Entwurf(static_cast<Feld>(i));
        Steuerelement& s = felder_[static_cast<std::size_t>(i)];
        s.ToolTip = QString::fromUtf8(e.tooltip);
        if (e.art == Feld_Art::Check || e.art == Feld_Art::Knopf) s.Text = QString::fromUtf8(e.check_caption);
        if (e.art == Feld_Art::Ergebnis) s.Farbe = Error_Color;
        if (e.label >= 0) {
            Beschriftung& b = labels_[static_cast<std::size_t>(e.label)];
            b.Caption = QString::fromUtf8(e.caption);
            b.ToolTip = s.ToolTip;
        }
    }
}

void Haltungsseite_Modell::Text_Setzen(Feld f, const QString& text)
{
    const Feld_Entwurf& e = Entwurf(f);
    Steuerelement& s = (*this)[f];
    if (!e.Round) {
        s.Text = text;
        return;
    }
    s.Text = Str_Format_Dec(Str_Val(text), e.NachKomma);
    const double v = Str_Val(s.Text);
    bool grenze = false;
    if (e.min_Range && v < e.min) {
        s.Text = Str_Format_Dec(e.min, e.NachKomma);
        grenze = true;
    } else if (e.max_Range && v > e.max) {
        s.Text = Str_Format_Dec(e.max, e.NachKomma);
        grenze = true;
    }
    // Only an enabled field asks for the focus. If several fields hit a limit in one pass, the
    // last one wins; Set_Values resets the wish to Feld::Anzahl, meaning none, before it fills the
    // page.
    if (grenze && s.Enabled) Fokus_Wunsch = f;
}

double Haltungsseite_Modell::Wert(Feld f) const { return Str_Val((*this)[f].Text); }

namespace {
namespace hier {

using F = Feld;

QString S(float v) { return Str_Value(v); }
QString S(int32_t v) { return Str_Value(v); }
QString V3(float v) { return Str_Format_Dec(v, 3); }
QString F3(double v) { return Str_Format_Dec(v, 3); }

// A sum or quotient compared with a single-precision field is first rounded
// to single precision.
float Single(double v) { return static_cast<float>(v); }

void Feldfarbe(Haltungsseite_Modell& s, Feld f, uint32_t farbe) { s[f].Farbe = farbe; }

// Keeps the tooltip of a field and of its label the same, so a changed hint has to go through here
// and not straight into the field.
void Tip(Haltungsseite_Modell& s, Feld f, const QString& tip)
{
    s[f].ToolTip = tip;
    const int n = Entwurf(f).label;
    if (n >= 0) s.Label_(n).ToolTip = tip;
}

void Hinweis(Haltungsseite_Modell& s, Feld f, uint32_t farbe, const QString& tip)
{
    Feldfarbe(s, f, farbe);
    Tip(s, f, tip);
}

// A result label: its text, opaque in Error_Color (highlighted) or transparent.
void Ergebnis(Haltungsseite_Modell& s, Feld f, const QString& text, bool hervorheben)
{
    Steuerelement& e = s[f];
    e.Text = text;
    e.Deckend = hervorheben;
    // Farbe keeps its old value when the highlight is dropped, and Deckend alone turns it off.
    // Code that sets Deckend itself must therefore set a colour too, as Schacht_Ergebnisse does
    // for the Breite label.
    if (hervorheben) e.Farbe = Error_Color;
}

// The offset from an A_ control to its E_ twin.
Feld Seite_Feld(Feld a, bool ende)
{
    if (!ende) return a;
    const int a0 = static_cast<int>(a);
    // The input fields and the result labels form two blocks in Feld, and the E_ block must list
    // its fields in the same order as the A_ block. The third field after A_Schacht_Text then maps
    // to the third after E_Schacht_Text; a field added to one block alone would shift the ones
    // behind it. There is no lower bound here, so callers must pass fields from A_Schacht_Text on.
    if (a0 <= static_cast<int>(F::A_BW_Text))
        return static_cast<Feld>(a0 + static_cast<int>(F::E_Schacht_Text) - static_cast<int>(F::A_Schacht_Text));
    if (a0 >= static_cast<int>(F::A_max_ST_Text) && a0 <= static_cast<int>(F::A_Aushub_Schacht_Text))
        return static_cast<Feld>(a0 + static_cast<int>(F::E_max_ST_Text) - static_cast<int>(F::A_max_ST_Text));
    // These controls lie outside the two blocks and are paired by hand. A new one of this kind
    // needs its own case, because the default returns the start manhole's field and the end
    // manhole would then write into it.
    switch (a) {
    case F::A_Check: return F::E_Check;
    case F::A_V_Check: return F::E_V_Check;
    case F::A_Verbau_Check: return F::E_Verbau_Check;
    case F::A_Abmessungen: return F::E_Abmessungen;
    case F::A_Löschen: return F::E_Löschen;
    default: return a;
    }
}

// The ten result labels of one manhole shown or hidden.
void Set_Ergebnisse(Haltungsseite_Modell& s, bool show, bool is_endschacht)
{
    // Relies on the result labels being contiguous in Feld: whatever lies between the two bounds
    // is shown or hidden along with them.
    for (int k = static_cast<int>(F::A_max_ST_Text); k <= static_cast<int>(F::A_Aushub_Schacht_Text); ++k)
        s[Seite_Feld(static_cast<Feld>(k), is_endschacht)].Visible = show;
}

// A manhole's road construction against the greatest the sections beside
// it allow.
void Straßenaufbau_Feld(Haltungsseite_Modell& s, const Schacht_Daten& m, bool ende)
{
    const float SA = m.Straßenaufbau;
    // Both limits come from the model, so Rahmen_Felder must have run for this section before.
    const float M = ende ? s.max_Straßenaufbau_E : s.max_Straßenaufbau_A;
    const QString T = QStringLiteral("[m] - max. Straßenaufbau=") + V3(M) + QStringLiteral(" m");
    const Feld sf = Seite_Feld(F::A_Straßenaufbau_Text, ende);
    // Zero or less stays in the normal colour. Above that the limit is tested before the
    // plausibility bounds, with 1 mm of slack: under a maximum of 0.500, a value of 0.5005 passes
    // and 0.502 is an error. A thickness of 0.80 under a maximum of 1.00 gets only the warning for
    // more than 0.75.
    if (SA <= 0)
        Hinweis(s, sf, Normal_Color, T);
    else if (Single(static_cast<double>(M) + 0.001) < SA)
        Hinweis(s, sf, Error_Color, T);
    else if (SA <= 0.1f)
        Hinweis(s, sf, Warning_Color,
                QStringLiteral("[m] - <= 0.10 - max. Straßenaufbau=") + V3(M) + QStringLiteral(" m"));
    else if (SA > 0.75f)
        Hinweis(s, sf, Warning_Color,
                QStringLiteral("[m] - >0.75 - max. Straßenaufbau=") + V3(M) + QStringLiteral(" m"));
    else
        Hinweis(s, sf, Normal_Color, T);
    s.Text_Setzen(sf, S(SA));
}

// A manhole's invert level and depth against its least depth, and the
// greatest invert level its cover allows.
void Sohle_Und_Tiefe(Haltungsseite_Modell& s, const Schacht_Daten& m, bool ende)
{
    auto f = [ende](Feld a) { return Seite_Feld(a, ende); };
    const Feld sohle = f(F::A_Sohlhöhe_Text), tiefe = f(F::A_Schachttiefe_Text), deckel = f(F::A_Deckelhöhe_Text);
    // A manhole between two sections belongs to both, so it holds two pairs of invert level and
    // depth. As end manhole of the shown section it uses the _an pair, as start manhole the _ab
    // pair, and Schacht_Nehmen writes back to the same pair.
    s.Text_Setzen(sohle, S(ende ? m.Sohlhöhe_an : m.Sohlhöhe_ab));
    const float D = ende ? m.Schachttiefe_an : m.Schachttiefe_ab;
    const float Dmin = m.Schachttiefe_min;
    s.Text_Setzen(tiefe, D > 0 ? S(D) : QStringLiteral("0"));
    // Read back from the field after rounding and limiting, so the value on screen decides. In the
    // error and warning cases below, the invert field is coloured along with the depth only if it
    // holds a level above zero.
    const bool S_hat_Wert = s.Wert(sohle) > 0;
    const QString min_text = QStringLiteral("min. Schachttiefe (min_ST)=") + V3(Dmin) + QStringLiteral(" m");
    // The cases run from worst to mildest, and the first match wins. A depth of 6.50 with a least
    // depth of 7.00 is therefore an error, not the mere question whether 6 m or more is really
    // meant.
    if (D <= 0) {
        s.Text_Setzen(tiefe, QStringLiteral("0"));
        Hinweis(s, tiefe, Error_Color,
                QStringLiteral("[m] - Schachttiefe < 0 - ") + min_text + (ende ? QString() : QStringLiteral("\"")));
        if (S_hat_Wert) Feldfarbe(s, sohle, Error_Color);
    } else if (D < Dmin) {
        Hinweis(s, tiefe, Error_Color, Dmin > 0 ? min_text : QStringLiteral("[m]"));
        if (S_hat_Wert) Feldfarbe(s, sohle, Error_Color);
    } else if (D >= 6.0f) {
        Hinweis(s, tiefe, Warning_Color, QStringLiteral("[m] - Ist die Schachttiefe wirklich >= 6.00 m?"));
        if (S_hat_Wert) Feldfarbe(s, sohle, Warning_Color);
    } else {
        Hinweis(s, tiefe, Normal_Color, Dmin > 0 ? QStringLiteral("[m] - ") + min_text : QStringLiteral("[m]"));
        Feldfarbe(s, sohle, Normal_Color);
    }
    const double C = s.Wert(deckel), V = s.Wert(sohle);
    if (C > 0 && V > 0) {
        // The highest invert level that still leaves the least depth below the cover: a cover at
        // 100.00 and a least depth of 1.50 give 98.500. This has to follow the colouring above,
        // since the colour picks the wording of the tooltip.
        const float H = Single(C - static_cast<double>(Dmin));
        if (s[sohle].Farbe == Error_Color)
            Tip(s, sohle, QStringLiteral("Max. Sohlhöhe (max_SH)=") + V3(H) + QStringLiteral(" m ü. NN"));
        else
            Tip(s, sohle, QStringLiteral("[m ü. NN] - max. Sohlhöhe (max_SH)=") + V3(H) + QStringLiteral(" m ü. NN"));
    } else {
        Tip(s, sohle, QStringLiteral("[m ü. NN]"));
    }
}

// One manhole's fields, from its name to its frost layer.
void Schacht_Felder(Haltungsseite_Modell& s, const Schacht_Daten& m, bool ende)
{
    auto f = [ende](Feld a) { return Seite_Feld(a, ende); };
    const int name_label = ende ? 13 : 0;

    const QString name = Str_Trim(m.Schacht_Beschreibung);
    s.Text_Setzen(f(F::A_Schacht_Text), name);
    if (name.isEmpty())
        Hinweis(s, f(F::A_Schacht_Text), Error_Color,
                QStringLiteral("Es muss eine Schachtbezeichnung eingegeben werden!"));
    else
        Hinweis(s, f(F::A_Schacht_Text), Normal_Color, QString());
    s.Label_(name_label).ToolTip = s[f(F::A_Schacht_Text)].ToolTip;
    // Joins both names, so the start manhole's pass must already have filled A_Schacht_Text.
    // Set_Values keeps that order.
    if (ende)
        s[F::Haltungsliste_Text].Text = s[F::A_Schacht_Text].Text + QStringLiteral(" - ") + s[F::E_Schacht_Text].Text;

    // Levels
    s.Text_Setzen(f(F::A_Deckelhöhe_Text), S(m.Deckelhöhe));
    s.Text_Setzen(f(F::A_Geländehöhe_Text), S(m.Geländehöhe));

    Straßenaufbau_Feld(s, m, ende);
    Sohle_Und_Tiefe(s, m, ende);

    // Dimensions and shoring switches
    s[f(F::A_Check)].Value = m.Abmessungen_Check;
    s[f(F::A_Abmessungen)].Enabled = s[f(F::A_Check)].Value != 0;
    s[f(F::A_Verbau_Check)].Value = m.Verbau;
    // Shoring switches between two inputs: VD is open with the switch on, BW with it off. The
    // closed one is still filled below and still read back by Schacht_Nehmen, so its value is not
    // lost. Enabled must be settled before the texts are set, because Text_Setzen looks at it when
    // a limit is hit.
    s[f(F::A_VD_Text)].Enabled = s[f(F::A_Verbau_Check)].Value != 0;
    s[f(F::A_BW_Text)].Enabled = s[f(F::A_Verbau_Check)].Value == 0;

    // Shoring, slope, working space, additional width, layers
    if (m.VD < 0.1f)
        Hinweis(s, f(F::A_VD_Text), Warning_Color, QStringLiteral("[m] - < 0.10 m"));
    else
        Hinweis(s, f(F::A_VD_Text), Normal_Color, QStringLiteral("[m]"));
    s.Text_Setzen(f(F::A_VD_Text), S(m.VD));
    if (m.BW < 45.0f)
        Hinweis(s, f(F::A_BW_Text), Warning_Color, QStringLiteral("[°] - < 45°"));
    else
        Hinweis(s, f(F::A_BW_Text), Normal_Color, QStringLiteral("[°]"));
    s.Text_Setzen(f(F::A_BW_Text), S(m.BW));
    if (m.AR < 0.5f)
        Hinweis(s, f(F::A_AR_Text), Warning_Color, QStringLiteral("[m] - Der Arbeitsraum sollte >= 0.5 m sein"));
    else
        Hinweis(s, f(F::A_AR_Text), Normal_Color, QStringLiteral("[m]"));
    s.Text_Setzen(f(F::A_AR_Text), S(m.AR));
    const QString add = QStringLiteral("[m] - Zusätzliche Breite zum Aushub gemäß EN 1610");
    if (m.Add_B > 3.0f)
        Hinweis(s, f(F::A_Add_B_Text), Warning_Color, add + QStringLiteral(" - Die Additionsbreite ist > 3.0 m"));
    else
        Hinweis(s, f(F::A_Add_B_Text), Normal_Color, add);
    s.Text_Setzen(f(F::A_Add_B_Text), S(m.Add_B));
    s.Text_Setzen(f(F::A_Sauber_Text), S(m.Sauber));
    s.Text_Setzen(f(F::A_Frost_Text), S(m.Frost));
}

// One manhole's result labels and its excavation.
void Schacht_Ergebnisse(Haltungsseite_Modell& s, const Schacht_Daten& m, bool ende, bool ganz, int16_t o_aushub)
{
    auto f = [ende](Feld a) { return Seite_Feld(a, ende); };
    const QString meter = QStringLiteral(" m");
    {
        const float v = m.max_Schachttiefe;
        const Feld l = f(F::A_max_ST_Text);
        if (v > 0)
            Ergebnis(s, l, F3(v) + meter, false);
        else
            Ergebnis(s, l, ende ? QStringLiteral("0.000 m") : QStringLiteral("0 m"), true);
        Tip(s, l, v > 0 ? QStringLiteral("[m]") : QStringLiteral("[m] - max. Schachttiefe < 0"));
    }
    if (m.max_DN > 0)
        Ergebnis(s, f(F::A_max_DN_Text), Str_Format_Dec(m.max_DN, 0) + QStringLiteral(" mm"), false);
    else
        Ergebnis(s, f(F::A_max_DN_Text), QStringLiteral("0 mm"), true);
    s[f(F::A_WD_Text)].Text = F3(m.WD) + meter;
    {
        const Feld l = f(F::A_Breite_Text);
        s[l].Text = F3(m.Breite) + meter;
        // The quotient is rounded to single precision so that equal sizes compare as equal. 600 mm
        // gives 0.6 as a double, but a Breite of 0.6 stored as a float is about 0.60000002 and
        // would count as larger; after rounding both are the same and the warning appears.
        if (m.Abmessungen_Check != 0 && Single(static_cast<double>(m.max_DN) / 1000.0) >= m.Breite) {
            s[l].Deckend = true;
            s[l].Farbe = Warning_Color;
            Tip(s, l, QStringLiteral("[m] - Breite überprüfen, da Breite <= größter Rohrdurchmesser"));
        } else {
            s[l].Deckend = false;
            Tip(s, l, QStringLiteral("[m]"));
        }
    }
    s[f(F::A_Länge_Text)].Text = F3(m.Länge) + meter;
    s[f(F::A_zT_Text)].Text = F3(m.zT) + meter;
    Ergebnis(s, f(F::A_AT_Text), m.AT > 0 ? F3(m.AT) + meter : QStringLiteral("0.000 m"), m.AT <= 0);
    Ergebnis(s, f(F::A_AB_Text), m.AB > 0 ? F3(m.AB) + meter : QStringLiteral("0.000 m"), m.AB <= 0);
    Ergebnis(s, f(F::A_AL_Text), F3(m.AL) + meter, m.AL <= 0);

    const Feld aushub = f(F::A_Aushub_Schacht_Text);
    // The caller passes ganz for a manhole at an end of the line, which no second section shares.
    // Only there can V_Check take the excavation out; a manhole between two sections goes on to
    // the half share whatever its switch holds.
    if (ganz && m.V_Check == 0) {
        Ergebnis(s, aushub, QStringLiteral("0.000 m³"), false);
        return;
    }
    // With the section's O_Aushub_Check set, V_OA is deducted before the halving: a total of 12
    // and a V_OA of 2 leave 10.000 m³ at an end of the line and 5.000 m³ for a shared manhole.
    double w = o_aushub != 0 ? static_cast<double>(m.Aushub_Gesamt) - static_cast<double>(m.V_OA)
                             : static_cast<double>(m.Aushub_Gesamt);
    if (!ganz) w /= 2.0;
    // The highlight depends on the stored total, not on the deducted or halved figure that is
    // shown.
    Ergebnis(s, aushub, F3(w) + QStringLiteral(" m³"), m.Aushub_Gesamt <= 0);
}

// The four rules of a surface thickness against the section's max_SA.
void Oberfläche(Haltungsseite_Modell& s, Feld f, float v, float m, const QString& art)
{
    const QString rest = QStringLiteral("max. Oberflächendicke (") + art +
                         QStringLiteral(") (z.B. Straßenaufbau/Oberboden)=") + F3(m) + QStringLiteral(" m");
    // The same 1 mm of slack as for a manhole's road construction, but zero is not exempt: a
    // thickness of 0 under a positive maximum gets the warning for 0.10 or less.
    if (v > Single(static_cast<double>(m) + 0.001))
        Hinweis(s, f, Error_Color, QStringLiteral("[m] - ") + rest);
    else if (v <= 0.1f)
        Hinweis(s, f, Warning_Color, QStringLiteral("[m] - <= 0.10 - ") + rest);
    else if (v > 0.75f)
        Hinweis(s, f, Warning_Color, QStringLiteral("[m] - > 0.75 - ") + rest);
    else
        Hinweis(s, f, Normal_Color, QStringLiteral("[m] - ") + rest);
    s.Text_Setzen(f, S(v));
}

// The section's soil-disposal switch, the volume switches and result
// labels of its two manholes, and the greatest road construction at each.
void Rahmen_Felder(const Projekt& projekt, Haltungsseite_Modell& s, const Strang_Daten& strang, int32_t n, int32_t i)
{
    const Haltung_Daten& H = strang.Haltungen(static_cast<std::size_t>(i));
    const Schacht_Daten& SA = strang.Schächte(static_cast<std::size_t>(i));
    const Schacht_Daten& SE = strang.Schächte(static_cast<std::size_t>(i + 1));

    // Soil disposal of the section.
    s[F::DP_H_Check].Value = H.DP_Check;
    const bool dp = projekt.Deponie.Berechnung != 0;
    s[F::DP_H_Check].Enabled = dp;
    // The button needs both the project-wide calculation and the section's own switch, so the
    // switch's value must be set before this line.
    s[F::DP_H_Button].Enabled = dp && s[F::DP_H_Check].Value != 0;

    // Volume switches, result labels, excavation captions. A hidden switch
    // holds its manhole's value too, so the transfer gives back what is stored.
    s[F::A_V_Check].Value = SA.V_Check;
    s[F::E_V_Check].Value = SE.V_Check;
    // Only the outer manholes of a line offer a volume switch, and switching it off hides their
    // result labels. In a line with a single section, i is both 1 and n, so both manholes count as
    // outer ones and both captions name the full excavation.
    if (i == 1) {
        s[F::A_V_Check].Visible = true;
        s.Label_(15).Caption = QStringLiteral("Aushub Anf.-Schacht:");
        Set_Ergebnisse(s, SA.V_Check != 0, false);
    } else {
        s[F::A_V_Check].Visible = false;
        Set_Ergebnisse(s, true, false);
        s.Label_(15).Caption = QStringLiteral("1/2 Aushub Anf.-Schacht:");
    }
    if (i == n) {
        s[F::E_V_Check].Visible = true;
        s.Label_(68).Caption = QStringLiteral("Aushub End-Schacht:");
        Set_Ergebnisse(s, SE.V_Check != 0, true);
    } else {
        s[F::E_V_Check].Visible = false;
        Set_Ergebnisse(s, true, true);
        s.Label_(68).Caption = QStringLiteral("1/2 Aushub End-Schacht:");
    }

    // The greatest road construction at each manhole on screen.
    auto max_sa = [&](int32_t k) { return strang.Haltungen(static_cast<std::size_t>(k)).max_SA; };
    // A manhole between two sections must suit both, so the smaller limit holds: 0.60 here and
    // 0.45 in the neighbouring section allow 0.45. At the ends of the line there is no neighbour
    // to read, and an index of 0 or n + 1 must not be asked for.
    s.max_Straßenaufbau_A = i == 1 ? max_sa(1) : std::min(max_sa(i), max_sa(i - 1));
    s.max_Straßenaufbau_E = i == n ? max_sa(n) : std::min(max_sa(i), max_sa(i + 1));
}

// The section's pipe: description, material, diameter, nominal width and
// wall, the surface switches, the deviating trench width.
void Rohr_Felder(Haltungsseite_Modell& s, const Haltung_Daten& H)
{
    s.Text_Setzen(F::Beschreibung_Text, Str_Trim(H.Beschreibung));
    s[F::Material_Text].Text = Str_Trim(H.Material);

    if (H.DN > 0) {
        s.Text_Setzen(F::DN_Text, S(static_cast<int32_t>(H.DN)));
        Tip(s, F::DN_Text, QStringLiteral("[mm] - Gibt den tatsächlichen Rohr-Innendurchmesser an"));
        Feldfarbe(s, F::DN_Text, Normal_Color);
    } else {
        s.Text_Setzen(F::DN_Text, QStringLiteral("0.0"));
        Tip(s, F::DN_Text, QStringLiteral("[mm] - Der Rohr-Innendurchmesser konnte nicht ermittelt werden"));
        Feldfarbe(s, F::DN_Text, Error_Color);
    }

    // Set directly and not through Text_Setzen, so neither rounding nor limits touch the nominal
    // width; the checks below only colour the field.
    s[F::Nennweite_Text].Text = S(H.Nennweite);
    if (H.Nennweite <= 0)
        Hinweis(s, F::Nennweite_Text, Error_Color, QStringLiteral("[mm] - Die Nennweite muss > 0 mm sein"));
    else if (H.DN_Exist == 0)
        Hinweis(s, F::Nennweite_Text, Error_Color,
                QStringLiteral("[mm] - Die Nennweite '") + Str_Format_Dec(H.Nennweite, 0) +
                    QStringLiteral("' ist für das Material '") + Str_Trim(H.Material) +
                    QStringLiteral("' nicht definiert"));
    else
        Hinweis(s, F::Nennweite_Text, Normal_Color, QStringLiteral("gibt die Rohrnennweite an [mm]"));

    // Any nonzero value becomes 1 here, and Get_Values then stores that 1 in the section.
    s[F::O_Aushub_Check].Value = H.O_Aushub_Check != 0 ? 1 : 0;
    s[F::O_Verfüllung_Check].Value = H.O_Verfüllung_Check != 0 ? 1 : 0;

    // Get_Values reads H.WD back from this text, so the format here, with one decimal and the unit
    // behind the number, also shapes what is stored.
    s[F::WD_Text].Text = Str_Format_Dec(H.WD, 1) + QStringLiteral(" mm");

    s.Text_Setzen(F::GB_Text, S(H.GB));
    s[F::GB_Check].Value = H.GB_Check;
    {
        const float od_m = Single(static_cast<double>(H.OD) / 1000.0);
        // A GB of zero or less raises no alert. An OD of 400 gives 0.400 m, so a GB of 0.30 is
        // flagged while 0.40 is accepted.
        if (od_m > H.GB && H.GB > 0)
            Hinweis(s, F::GB_Text, Alert_Color,
                    QStringLiteral("[m] - abweichende Grabenbreite kleiner Außendurchmesser Rohr OD=") + F3(od_m) +
                        QStringLiteral(" m"));
        else
            Hinweis(s, F::GB_Text, Normal_Color,
                    QStringLiteral("[m] - minimale abweichende Grabenbreite = Außendurchmesser Rohr OD=") + F3(od_m) +
                        QStringLiteral(" m"));
    }
}

// The section's trench: cover, slope, surfaces, shoring, additional width,
// soil improvement, lower bedding and length.
void Graben_Felder(const Projekt& projekt, Haltungsseite_Modell& s, const Haltung_Daten& H)
{
    Feldfarbe(s, F::Abdeckung_Text, H.AD <= 0.1f ? Warning_Color : Normal_Color);
    s.Text_Setzen(F::Abdeckung_Text, S(H.AD));

    if (H.BW >= 45.0f)
        Hinweis(s, F::Böschungswinkel_Text, Normal_Color, QStringLiteral("[°]"));
    else
        Hinweis(s, F::Böschungswinkel_Text, Warning_Color, QStringLiteral("[°] - < 45°"));

    Oberfläche(s, F::Oberfläche_Aushub_Text, H.SA, H.max_SA, QStringLiteral("Aushub"));
    Oberfläche(s, F::Oberfläche_Verfüllung_Text, H.SA_Verfüllung, H.max_SA, QStringLiteral("Verfüllung"));

    {
        const double min = Entwurf(F::Böschungswinkel_Text).min;
        // A smaller angle is raised to the minimum before it is set, so Text_Setzen normally has
        // nothing to limit and makes no focus request. The colour and tooltip set above still go
        // by the stored H.BW.
        s.Text_Setzen(F::Böschungswinkel_Text, min > H.BW ? Str_Value(min) : S(H.BW));
    }

    s.Text_Setzen(F::Verbaudicke_Text, S(H.VD));
    if (H.VD >= 0.1f)
        Hinweis(s, F::Verbaudicke_Text, Normal_Color, QStringLiteral("[m]"));
    else
        Hinweis(s, F::Verbaudicke_Text, Warning_Color, QStringLiteral("[m] - < 0.10 m"));
    s[F::Verbau_Check].Value = H.Verbau;
    s[F::Verbaudicke_Text].Enabled = s[F::Verbau_Check].Value != 0;
    s[F::Böschungswinkel_Text].Enabled = s[F::Verbau_Check].Value == 0;

    s.Text_Setzen(F::Additionsbreite_Text, S(H.Add_B));
    s.Text_Setzen(F::Bodenverbesserung_Text, S(H.BV));

    // The field is open only while the project parameter Untere_Bettung is 0; its value is shown
    // either way.
    s[F::uB_Text].Enabled = projekt.Parameter.Untere_Bettung == 0;
    s.Text_Setzen(F::uB_Text, S(H.uB));
    if (H.uB < 0.1f)
        Hinweis(s, F::uB_Text, Warning_Color, QStringLiteral("[m] - die untere Bettung sollte >= 0.10 m sein"));
    else
        Hinweis(s, F::uB_Text, Normal_Color, QStringLiteral("[m]"));

    {
        const float L = H.Länge, mL = H.mind_Länge;
        s.Text_Setzen(F::Länge_Text, S(L));
        if (L > 2.0f)
            Hinweis(s, F::Länge_Text, Normal_Color,
                    QStringLiteral("[m] - min. Haltungslänge= ") + F3(mL) + QStringLiteral(" m"));
        else if (L > 0)
            Hinweis(s, F::Länge_Text, Warning_Color, QStringLiteral("Die Haltungslänge ist <= 2 m"));
        else
            Hinweis(s, F::Länge_Text, Error_Color, QStringLiteral("Es wurde noch keine Haltungslänge eingegeben"));
        // Comes last so that it overrides the hints above. A length of 2.50 with a minimum of 3.00
        // is first marked normal and then turned into an error; a missing length also ends with
        // this text if a minimum above zero exists.
        if (L < mL)
            Hinweis(s, F::Länge_Text, Error_Color,
                    QStringLiteral("min. Haltungslänge= ") + F3(mL) + QStringLiteral(" m"));
    }
}

// Component and sheet number, the sheet number's error unless the section is off.
void Blatt_Felder(Haltungsseite_Modell& s, const Strang_Daten& strang, const Haltung_Daten& H)
{
    s.Text_Setzen(F::Bauteil, S(H.Bauteil));
    s.Label_(83).ToolTip = s[F::Bauteil].ToolTip;

    s.Text_Setzen(F::Blattnummer, S(static_cast<int32_t>(H.Blattnummer)));
    // The section counts as on only if its aktiv and the line's aktiv share a set bit. Otherwise
    // the error text stays readable in the tooltip, but the field keeps the normal colour.
    if (H.Blattnummer_Fehler.isEmpty())
        Hinweis(s, F::Blattnummer, Normal_Color, QString());
    else if ((H.aktiv & strang.aktiv) != 0)
        Hinweis(s, F::Blattnummer, Error_Color, H.Blattnummer_Fehler);
    else
        Hinweis(s, F::Blattnummer, Normal_Color, QStringLiteral("Haltung deaktiviert. ") + H.Blattnummer_Fehler);
}

// The section's result labels.
void Haltung_Ergebnisse(Haltungsseite_Modell& s, const Haltung_Daten& H)
{
    const QString meter = QStringLiteral(" m");
    // Three of these results are highlighted at zero or below; the others are shown without a
    // check.
    Ergebnis(s, F::m_Schachttiefe_Text, F3(H.m_Schachttiefe) + meter, H.m_Schachttiefe <= 0);
    Ergebnis(s, F::OD_Text, Str_Format_Dec(H.OD, 1) + QStringLiteral(" mm"), false);
    Ergebnis(s, F::TR_Text, F3(H.TR) + meter, false);
    Ergebnis(s, F::AT_Text, F3(H.AT) + meter, H.AT <= 0);
    Ergebnis(s, F::AB_Text, F3(H.ab) + meter, H.ab <= 0);
    Ergebnis(s, F::GA_Text, F3(H.V_Aushub_Gesamt) + QStringLiteral(" m³"), false);
}

}  // namespace hier
}  // namespace

// Finds a place for the focus when a navigation button has been disabled. It returns the nearest
// enabled button, or the section list if none is enabled, as in a line with one section. For a
// field that is not a navigation button it returns Feld::Anzahl, meaning nothing to move.
Feld Fokus_Nach_Sperre(const Haltungsseite_Modell& seite, Feld f)
{
    static constexpr std::array<Feld, 4> knöpfe = {hier::F::Anfang_Button, hier::F::Zurück_Button, hier::F::Vor_Button,
                                                   hier::F::Ende_Button};
    const auto it = std::find(knöpfe.begin(), knöpfe.end(), f);
    if (it == knöpfe.end()) return Feld::Anzahl;
    const int k = static_cast<int>(it - knöpfe.begin());
    // At equal distance the button to the right is tried first. From Ende_Button on the last
    // section, Vor_Button is disabled as well, so the search reaches Zurück_Button at distance 2.
    // The button f itself is not considered.
    for (int abstand = 1; abstand < 4; ++abstand)
        for (const int n : {k + abstand, k - abstand})
            if (n >= 0 && n < 4 && seite[knöpfe[static_cast<std::size_t>(n)]].Enabled)
                return knöpfe[static_cast<std::size_t>(n)];
    return hier::F::Haltungsliste_Text;
}

// Shows the project's current section. Stand goes up with each call, even one that returns early,
// and the key is cleared before the checks, so a page without a valid section cannot be written
// back by Get_Values.
void Set_Values(const Projekt& projekt, Haltungsseite_Modell& s)
{
    ++s.Stand;
    s.Fokus_Wunsch = Feld::Anzahl;
    s.Schlüssel.clear();
    if (projekt.Current_Strang < 1 || projekt.Current_Strang > projekt.Strang_Anzahl()) return;
    const Strang_Daten& strang = projekt.Strang(projekt.Current_Strang);
    const int32_t n = strang.Anzahl_Haltung;
    const int32_t i = strang.Current_Index;
    // A line of n sections needs n + 1 manholes, since section i lies between manholes i and i +
    // 1. Lines, sections and manholes are all counted from 1.
    if (n < 1 || i < 1 || i > n || static_cast<int32_t>(strang.Schächte.size()) < n + 1) return;

    // Navigation and delete buttons.
    const bool mehr = n > 1;
    s[hier::F::Anfang_Button].Enabled = mehr && i != 1;
    s[hier::F::Zurück_Button].Enabled = mehr && i != 1;
    s[hier::F::Vor_Button].Enabled = mehr && i != n;
    s[hier::F::Ende_Button].Enabled = mehr && i != n;
    s[hier::F::A_Löschen].Enabled = mehr;
    s[hier::F::E_Löschen].Enabled = mehr;

    s.Schlüssel = Str_Value(projekt.Current_Strang) + QLatin1Char('_') + Str_Value(i);

    const Haltung_Daten& H = strang.Haltungen(static_cast<std::size_t>(i));
    const Schacht_Daten& SA = strang.Schächte(static_cast<std::size_t>(i));
    const Schacht_Daten& SE = strang.Schächte(static_cast<std::size_t>(i + 1));

    // The order matters: this call sets the road construction limits that both Schacht_Felder
    // calls test against, the start manhole must precede the end manhole for the joined name, and
    // Rohr_Felder must fill Material_Text before the catalogue lookup reads it.
    hier::Rahmen_Felder(projekt, s, strang, n, i);
    hier::Schacht_Felder(s, SA, false);
    hier::Schacht_Felder(s, SE, true);
    hier::Rohr_Felder(s, H);
    hier::Graben_Felder(projekt, s, H);
    // The material's place in the catalogue; a material the catalogue lacks
    // has none, so the nominal-width list offers nothing of another.
    if (!s.Rohr_Stelle.Material_Exist(projekt.Katalog, s[hier::F::Material_Text].Text)) s.Rohr_Stelle.Rohrtyp_Index = 0;
    hier::Blatt_Felder(s, strang, H);
    hier::Schacht_Ergebnisse(s, SA, false, i == 1, H.O_Aushub_Check);
    hier::Schacht_Ergebnisse(s, SE, true, i == n, H.O_Aushub_Check);
    hier::Haltung_Ergebnisse(s, H);
}

namespace {
namespace hier {

// The nearest integer, a half to the even one; false (out untouched) beyond the type.
template <typename T>
bool Runden(double v, T& out)
{
    // NaN and infinity are refused here and large numbers below, because converting a value the
    // integer type cannot hold is undefined in C++. The range is tested after rounding; 2.5
    // becomes 2 and 3.5 becomes 4.
    if (!std::isfinite(v)) return false;
    const double r = std::nearbyint(v);  // the default rounding mode: half to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(r);
    return true;
}

float Wert_F(const Haltungsseite_Modell& s, Feld f) { return static_cast<float>(s.Wert(f)); }

// Ground height entered relative to the cover, then held between invert and cover.
void Gelände(Haltungsseite_Modell& s, Schacht_Daten& m, Feld gelände_feld, float sohle)
{
    // A negative entry is a distance below the cover: in metres if smaller than 10, otherwise in
    // centimetres. With a cover at 100.00, -1.5 gives 98.50 and -25 gives 99.75. Without a cover
    // level the entry stays negative and the limits below are skipped.
    if (m.Geländehöhe < 0 && m.Deckelhöhe > 0) {
        if (std::fabs(m.Geländehöhe) >= 10.0f)
            m.Geländehöhe = Single(static_cast<double>(m.Deckelhöhe) + static_cast<double>(m.Geländehöhe) / 100.0);
        else
            m.Geländehöhe = Single(static_cast<double>(m.Deckelhöhe) + static_cast<double>(m.Geländehöhe));
        s.Text_Setzen(gelände_feld, Str_Value(m.Geländehöhe));
    }
    if (m.Geländehöhe > 0) {
        if (m.Deckelhöhe > 0) {
            if (m.Geländehöhe > m.Deckelhöhe) m.Geländehöhe = m.Deckelhöhe;
            s.Text_Setzen(gelände_feld, Str_Value(m.Geländehöhe));
        }
        // Tested after the cover, so the invert level wins if the two contradict each other. Each
        // correction is also written to the field, which keeps screen and stored value in step.
        if (m.Geländehöhe < sohle) {
            m.Geländehöhe = sohle;
            s.Text_Setzen(gelände_feld, Str_Value(m.Geländehöhe));
        }
    }
}

void Schacht_Nehmen(Haltungsseite_Modell& s, Schacht_Daten& m, bool ende)
{
    auto f = [ende](Feld a) { return Seite_Feld(a, ende); };
    m.Schacht_Beschreibung = Str_Trim(s[f(F::A_Schacht_Text)].Text);
    m.Deckelhöhe = Wert_F(s, f(F::A_Deckelhöhe_Text));
    m.Geländehöhe = Wert_F(s, f(F::A_Geländehöhe_Text));
    m.Straßenaufbau = Wert_F(s, f(F::A_Straßenaufbau_Text));
    if (ende) {
        m.Sohlhöhe_an = Wert_F(s, F::E_Sohlhöhe_Text);
        m.Schachttiefe_an = Wert_F(s, F::E_Schachttiefe_Text);
    } else {
        m.Sohlhöhe_ab = Wert_F(s, F::A_Sohlhöhe_Text);
        m.Schachttiefe_ab = Wert_F(s, F::A_Schachttiefe_Text);
    }
    // Needs the cover, ground and invert levels just read, so it must stay behind those
    // assignments. It may change both m.Geländehöhe and the text of the field.
    Gelände(s, m, f(F::A_Geländehöhe_Text), ende ? m.Sohlhöhe_an : m.Sohlhöhe_ab);
    m.Abmessungen_Check = s[f(F::A_Check)].Value;
    m.V_Check = s[f(F::A_V_Check)].Value;
    m.AR = Wert_F(s, f(F::A_AR_Text));
    m.Add_B = Wert_F(s, f(F::A_Add_B_Text));
    m.Sauber = Wert_F(s, f(F::A_Sauber_Text));
    m.Frost = Wert_F(s, f(F::A_Frost_Text));
    m.Verbau = s[f(F::A_Verbau_Check)].Value;
    m.VD = Wert_F(s, f(F::A_VD_Text));
    m.BW = Wert_F(s, f(F::A_BW_Text));
}

}  // namespace hier
}  // namespace

Haltung_Ort Schlüssel_Ort(const Haltungsseite_Modell& s)
{
    if (s.Schlüssel.isEmpty()) return {};
    return {static_cast<int32_t>(Str_Val(Str_Field(s.Schlüssel, 1, QStringLiteral("_")))),
            static_cast<int32_t>(Str_Val(Str_Field(s.Schlüssel, 2, QStringLiteral("_"))))};
}

// Writes the page back to the section it was filled from. The target comes from the key and not
// from the project's current line or index, so it stays right even if the selection has already
// moved on.
void Get_Values(Haltungsseite_Modell& s, Projekt& projekt, Behalten behalten)
{
    if (s.Schlüssel.isEmpty()) return;
    const Haltung_Ort ort = Schlüssel_Ort(s);
    const int32_t L = ort.Strang;
    const int32_t i = ort.Index;
    // The place is read before the key is cleared. With Behalten::Nein the key is used up even if
    // the checks below fail, so a second call changes nothing until Set_Values has filled the page
    // again.
    if (behalten == Behalten::Nein) s.Schlüssel.clear();
    // A key left over from before lines, sections or manholes were removed names nothing.
    if (L < 1 || L > projekt.Strang_Anzahl()) return;
    Strang_Daten& strang = projekt.Strang(L);
    if (i < 1 || i > strang.Anzahl_Haltung || static_cast<int32_t>(strang.Haltungen.size()) < i ||
        static_cast<int32_t>(strang.Schächte.size()) < i + 1)
        return;

    hier::Schacht_Nehmen(s, strang.Schächte(static_cast<std::size_t>(i)), false);
    hier::Schacht_Nehmen(s, strang.Schächte(static_cast<std::size_t>(i + 1)), true);

    Haltung_Daten& H = strang.Haltungen(static_cast<std::size_t>(i));
    H.DP_Check = s[hier::F::DP_H_Check].Value;
    H.Beschreibung = Str_Trim(s[hier::F::Beschreibung_Text].Text);
    H.Material = Str_Trim(s[hier::F::Material_Text].Text);
    H.SA = hier::Wert_F(s, hier::F::Oberfläche_Aushub_Text);
    H.O_Aushub_Check = s[hier::F::O_Aushub_Check].Value;
    H.SA_Verfüllung = hier::Wert_F(s, hier::F::Oberfläche_Verfüllung_Text);
    H.O_Verfüllung_Check = s[hier::F::O_Verfüllung_Check].Value;
    // The result of Runden is not needed: if the entry does not fit the type of H.DN, the stored
    // value simply stays. An entry of 300.5 is stored as 300, the even neighbour.
    hier::Runden(s.Wert(hier::F::DN_Text), H.DN);
    H.Nennweite = hier::Wert_F(s, hier::F::Nennweite_Text);
    H.WD = hier::Wert_F(s, hier::F::WD_Text);
    H.GB = hier::Wert_F(s, hier::F::GB_Text);
    H.GB_Check = s[hier::F::GB_Check].Value;
    H.AD = hier::Wert_F(s, hier::F::Abdeckung_Text);
    H.BW = hier::Wert_F(s, hier::F::Böschungswinkel_Text);
    H.Verbau = s[hier::F::Verbau_Check].Value;
    H.Add_B = hier::Wert_F(s, hier::F::Additionsbreite_Text);
    H.BV = hier::Wert_F(s, hier::F::Bodenverbesserung_Text);
    H.VD = hier::Wert_F(s, hier::F::Verbaudicke_Text);
    H.uB = hier::Wert_F(s, hier::F::uB_Text);
    H.Länge = hier::Wert_F(s, hier::F::Länge_Text);
    // A component number beyond 32 bits keeps the stored one.
    hier::Runden(s.Wert(hier::F::Bauteil), H.Bauteil);
    hier::Runden(s.Wert(hier::F::Blattnummer), H.Blattnummer);
}
