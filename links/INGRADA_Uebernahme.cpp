/*
 * Carries rows of the imported INGRADA tables into the text fields of the section page. The public
 * functions find a row by position or by picked point names and settle which manhole goes to which
 * end. The helpers in the unnamed namespace then check the manhole names, write the fields and
 * finish with the recalculation. The checks come before the first write, so a refused take-over
 * leaves the page as it was. The steps also talk through the page itself: later ones read back
 * names, inverts, material and width that earlier ones wrote.
 */
#include "links/INGRADA_Uebernahme.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "common/Str.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "project/Projekt.h"

#include <vector>

namespace {
namespace hier {

using F = Feld;

const QString Neuer_Schacht_Name = QStringLiteral("neuer Schacht");

QString F3(double v) { return Str_Format_Dec(v, 3); }

void Warten(INGRADA_Übernahme_Umfeld& u, int n)
{
    // Calling an empty std::function throws, so an environment without an event loop simply skips
    // the waits.
    if (u.wait_events) u.wait_events(n);
}

// Maps a start field to its end counterpart by a fixed distance in the enum, the one between
// A_Schacht_Text and E_Schacht_Text. Each A_ field passed in must therefore have its E_ partner at
// that same distance; reordering one of the two groups in Feld would silently write to the wrong
// field.
Feld Seite_Feld(Feld a, bool ende)
{
    if (!ende) return a;
    return static_cast<Feld>(static_cast<int>(a) + static_cast<int>(F::E_Schacht_Text) -
                             static_cast<int>(F::A_Schacht_Text));
}

// The manhole record a side of the page stands for: 0 when the page shows
// no section of an existing line.
int32_t Schacht_Der_Seite(const Projekt& p, bool ende)
{
    if (p.Current_Strang < 1 || p.Current_Strang > p.Strang_Anzahl()) return 0;
    const Strang_Daten& s = p.Strang(p.Current_Strang);
    if (s.Current_Index < 1 || s.Current_Index > s.Anzahl_Haltung) return 0;
    // Section i lies between manholes i and i + 1, so the end manhole of section 2 is record 3.
    return s.Current_Index + (ende ? 1 : 0);
}

// A name another manhole of the line carries: told as the name field tells
// it; the take-over then takes nothing.
// beide: both manholes of the section are written, so neither counts.
bool Name_Belegt(INGRADA_Übernahme_Umfeld& u, const QString& name, bool ende, bool beide = false)
{
    // The placeholder name may occur more than once in a line, so it never counts as a clash.
    if (name == Neuer_Schacht_Name) return false;
    const int32_t M = Schacht_Der_Seite(u.projekt, ende);
    if (M == 0) return false;
    const int32_t N = beide ? Schacht_Der_Seite(u.projekt, !ende) : M;
    const Strang_Daten& s = u.projekt.Strang(u.projekt.Current_Strang);
    // A line has one manhole more than sections. With 3 sections the records are 1 to 4; for
    // section 2 with beide set, M and N are 2 and 3, so only 1 and 4 are compared.
    for (int32_t j = 1; j <= s.Anzahl_Haltung + 1; ++j) {
        if (j == M || j == N || s.Schächte(static_cast<std::size_t>(j)).Schacht_Beschreibung != name) continue;
        Show_Message(u.messages, Msg::OK | Msg::Information,
                     QStringLiteral("Die Schachtbezeichnung '") + name +
                         QStringLiteral("' wird bereits verwendet.\r\n\r\nDie Schachtbezeichnung wird "
                                        "zurückgesetzt! "),
                     QStringLiteral("Schachtbezeichnung"));
        return true;
    }
    return false;
}

void Schacht_Schreiben(Haltungsseite_Modell& s, const INGRADA_Schacht& m, bool ende, bool sohle_nur_wenn_null)
{
    s.Text_Setzen(Seite_Feld(F::A_Schacht_Text, ende), Str_Trim(m.Ident));
    s.Text_Setzen(Seite_Feld(F::A_Deckelhöhe_Text, ende), F3(m.Deckelhoehe));
    const Feld sohle = Seite_Feld(F::A_Sohlhöhe_Text, ende);
    // With sohle_nur_wenn_null, an invert already on the page wins and the manhole's own value
    // only fills a zero. This is how the section's inverts, written beforehand, survive.
    if (!sohle_nur_wenn_null || s.Wert(sohle) == 0) s.Text_Setzen(sohle, F3(m.Sohlenhoehe));
    s.Text_Setzen(Seite_Feld(F::A_Schachttiefe_Text, ende), F3(m.Schachthoehe));
}

// Haltungsliste_Text, then the recalculation with the page's values and
// the modified mark.
void Abschließen(INGRADA_Übernahme_Umfeld& u)
{
    Haltungsseite_Modell& s = u.seite;
    s[F::Haltungsliste_Text].Text = s[F::A_Schacht_Text].Text + QStringLiteral(" - ") + s[F::E_Schacht_Text].Text;
    Warten(u, 250);
    Ändern_Und_Berechnen(u.ziel, Markieren::Zuletzt, true, true);
    Warten(u, 25);
}

// The first section joining the names on the page, compared exactly: the
// page's start at INGRADA's upper manhole first, then the other way round;
// its positive inverts go to the matching ends.
const INGRADA_Haltung* Verbindung_Übernehmen(Haltungsseite_Modell& s, const INGRADA_Tabellen& t)
{
    const QString& a = s[F::A_Schacht_Text].Text;
    const QString& e = s[F::E_Schacht_Text].Text;
    for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
        const INGRADA_Haltung& h = t.KHal.Array[static_cast<std::size_t>(i)];
        double sohle_a, sohle_e;
        if (e == h.ksch_u_Ident && a == h.ksch_o_Ident) {
            sohle_a = h.Sohlh_o;
            sohle_e = h.Sohlh_u;
        } else if (a == h.ksch_u_Ident && e == h.ksch_o_Ident) {
            sohle_a = h.Sohlh_u;
            sohle_e = h.Sohlh_o;
        } else {
            continue;
        }
        // An invert of 0 or less is passed over, so the field keeps what it held, for example the
        // value the manhole just brought along.
        if (sohle_a > 0) s.Text_Setzen(F::A_Sohlhöhe_Text, F3(sohle_a));
        if (sohle_e > 0) s.Text_Setzen(F::E_Sohlhöhe_Text, F3(sohle_e));
        return &h;
    }
    return nullptr;
}

bool Schacht_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende, int32_t p)
{
    if (p < 1 || p > t.KSch.Anzahl) return false;
    const INGRADA_Schacht& m = t.KSch.Array[static_cast<std::size_t>(p)];
    // Must stay ahead of the first write, since nothing here undoes a field once it is set.
    if (Name_Belegt(u, Str_Trim(m.Ident), ende)) return false;
    Schacht_Schreiben(u.seite, m, ende, false);
    // Runs after the manhole is written because the search compares the names now on the page.
    // Without a joining section only the manhole's values are taken.
    if (const INGRADA_Haltung* h = Verbindung_Übernehmen(u.seite, t)) INGRADA_Haltungsdaten(u, *h, true);
    Abschließen(u);
    return true;
}

// A section with its start and end manhole (table positions, 0: none) and,
// when orientiert, the inverts at both ends (0 or less written as 0).
bool Haltung_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, const INGRADA_Haltung& h, int32_t start,
                        int32_t ende, bool orientiert, double sohle_a, double sohle_e)
{
    auto schacht = [&t](int32_t p) -> const INGRADA_Schacht* {
        return p >= 1 && p <= t.KSch.Anzahl ? &t.KSch.Array[static_cast<std::size_t>(p)] : nullptr;
    };
    const INGRADA_Schacht* sa = schacht(start);
    const INGRADA_Schacht* se = schacht(ende);
    // When both manholes are replaced, the old names at both ends vanish, so neither may block the
    // new ones; that allows turning a section round. If only one is found in the table, the other
    // end keeps its name and still counts.
    if (sa && Name_Belegt(u, Str_Trim(sa->Ident), false, se != nullptr)) return false;
    if (se && Name_Belegt(u, Str_Trim(se->Ident), true, sa != nullptr)) return false;
    Haltungsseite_Modell& s = u.seite;
    // The inverts go in before the manholes, and the order matters. An invert of 100.5 stays
    // "100.500" even if the manhole says 100; an invert of -1 becomes "0.000", which
    // Schacht_Schreiben then replaces with the manhole's value. Without orientiert, a non-zero
    // invert already on the page stays.
    if (orientiert) {
        if (sa) s.Text_Setzen(F::A_Sohlhöhe_Text, F3(sohle_a > 0 ? sohle_a : 0.0));
        if (se) s.Text_Setzen(F::E_Sohlhöhe_Text, F3(sohle_e > 0 ? sohle_e : 0.0));
    }
    if (sa) Schacht_Schreiben(s, *sa, false, true);
    if (se) Schacht_Schreiben(s, *se, true, true);
    INGRADA_Haltungsdaten(u, h, false);
    Abschließen(u);
    return true;
}

}  // namespace hier
}  // namespace

QString Material_Konvert(Ini_Cache& cache, const QString& uvo_ini, const QString& kmat_ident)
{
    const QString key = Str_Upper(kmat_ident);
    return Str_Upper(Str_Trim(cache.Read(QStringLiteral("Material-Konvert"), key, uvo_ini, key, Ini_Cache::UVO)));
}

void INGRADA_Haltungsdaten(INGRADA_Übernahme_Umfeld& u, const INGRADA_Haltung& h, bool material_der_seite)
{
    Haltungsseite_Modell& s = u.seite;
    const Rohrtyp_Tabelle& katalog = u.projekt.Katalog;
    Katalog_Stelle& stelle = s.Rohr_Stelle;
    if (!h.Lagebez.isEmpty()) s.Text_Setzen(hier::F::Beschreibung_Text, h.Lagebez);
    // Written even when it is 0, unlike the description, material and width, which leave the page
    // alone when the section has none.
    s.Text_Setzen(hier::F::Länge_Text, Str_Value(h.Laengeh));
    if (!h.kMat_Ident.isEmpty()) {
        s.Text_Setzen(hier::F::Material_Text, Material_Konvert(u.cache, u.uvo_ini, h.kMat_Ident));
        if (!stelle.Material_Exist(katalog, s[hier::F::Material_Text].Text))
            Show_Message(u.messages, Msg::OK | Msg::Information,
                         QStringLiteral(" Das Material '") + s[hier::F::Material_Text].Text +
                             QStringLiteral("'\r\n kann nicht gefunden werden!"),
                         QStringLiteral("Material"));
    } else if (material_der_seite) {
        // The result is dropped on purpose: the call is made for the catalogue position it leaves
        // in stelle, which the width lookup below starts from.
        stelle.Material_Exist(katalog, s[hier::F::Material_Text].Text);
    }
    if (h.Profilhoehe > 0) {
        s.Text_Setzen(hier::F::Nennweite_Text, Str_Format_Dec(h.Profilhoehe, 0));
        const Rohrtyp_Daten* r = nullptr;
        // Looks up the width as read back from the field, hence without the decimals dropped
        // above. r stays null when the width is unknown, which leads to the message.
        if (stelle.Nennweite_Exist(katalog, static_cast<float>(s.Wert(hier::F::Nennweite_Text))))
            r = stelle.Aktueller_Rohrtyp(katalog);
        if (r) {
            s.Text_Setzen(hier::F::DN_Text, Str_Value(r->DN));
            s.Text_Setzen(hier::F::Nennweite_Text, Str_Value(r->NW));
            s[hier::F::WD_Text].Text = Str_Format_Dec(r->WD, 1) + QStringLiteral(" mm");
        } else {
            Show_Message(u.messages, Msg::OK | Msg::Information,
                         QStringLiteral(" Die Nennweite '") + s[hier::F::Nennweite_Text].Text +
                             QStringLiteral("'\r\n kann für das Material '") + s[hier::F::Material_Text].Text +
                             QStringLiteral("'\r\n nicht gefunden werden!"),
                         QStringLiteral("Nennweite"));
        }
    }
}

bool INGRADA_Schacht_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende, int32_t position)
{
    return hier::Schacht_Übernehmen(u, t, ende, position);
}

bool INGRADA_Haltung_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, int32_t position)
{
    if (position < 1 || position > t.KHal.Anzahl) return false;
    const INGRADA_Haltung& h = t.KHal.Array[static_cast<std::size_t>(position)];
    const Haltungsseite_Modell& s = u.seite;
    const QString& a = s[hier::F::A_Schacht_Text].Text;
    const QString& e = s[hier::F::E_Schacht_Text].Text;
    // With a blank page there is no direction to follow, so the inverts of the section are not
    // assigned to ends; each manhole's own invert is used where the field is zero.
    if (Str_Blank(a) && Str_Blank(e))
        return hier::Haltung_Übernehmen(u, t, h, h.ksch_u_Index, h.ksch_o_Index, false, 0, 0);
    const QString unten = Str_Upper(Str_Trim(h.ksch_u_Ident));
    // The start is tested before the end, so if both fields hold the lower manhole's name, the
    // section still starts there.
    if (Str_Upper(Str_Trim(a)) == unten)
        return hier::Haltung_Übernehmen(u, t, h, h.ksch_u_Index, h.ksch_o_Index, true, h.Sohlh_u, h.Sohlh_o);
    if (Str_Upper(Str_Trim(e)) == unten)
        return hier::Haltung_Übernehmen(u, t, h, h.ksch_o_Index, h.ksch_u_Index, true, h.Sohlh_o, h.Sohlh_u);
    return hier::Haltung_Übernehmen(u, t, h, h.ksch_u_Index, h.ksch_o_Index, false, 0, 0);
}

bool GG_Schacht_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende,
                           const QString& punktnummer)
{
    const QString such = Str_Upper(Str_Trim(punktnummer));
    // A blank point number would otherwise match a table row with an empty identifier.
    if (such.isEmpty()) return false;
    // The first match decides: if its name clashes, the result is false and no later row is tried.
    for (int32_t i = 1; i <= t.KSch.Anzahl; ++i)
        if (Str_Upper(t.KSch.Array[static_cast<std::size_t>(i)].Ident) == such)
            return hier::Schacht_Übernehmen(u, t, ende, i);
    return false;
}

bool GG_Haltung_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, const QString& pnra,
                           const QString& pnre)
{
    const QString a = Str_Upper(Str_Trim(pnra));
    const QString e = Str_Upper(Str_Trim(pnre));
    if (a.isEmpty() || e.isEmpty()) return false;
    for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
        const INGRADA_Haltung& h = t.KHal.Array[static_cast<std::size_t>(i)];
        const QString unten = Str_Upper(Str_Trim(h.ksch_u_Ident));
        const QString oben = Str_Upper(Str_Trim(h.ksch_o_Ident));
        if (a == unten && e == oben)
            return hier::Haltung_Übernehmen(u, t, h, h.ksch_u_Index, h.ksch_o_Index, true, h.Sohlh_u, h.Sohlh_o);
        // Picked against the table's lower-to-upper order, so indices and inverts swap together.
        // Picking S1 then S2, with S1 upper at 100.5 and S2 lower at 99.5, starts the page at S1
        // with 100.5 and ends it at S2 with 99.5.
        if (e == unten && a == oben)
            return hier::Haltung_Übernehmen(u, t, h, h.ksch_o_Index, h.ksch_u_Index, true, h.Sohlh_o, h.Sohlh_u);
    }
    return false;
}
