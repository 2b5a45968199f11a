/*
 * Recomputes after an edit only the records that the edit can reach, and the whole project where
 * that is not possible or does not pay. A run compares the project with the copies of the last
 * one, marks the records reached, takes them through the stages in project order, then does the
 * soil disposal and the DA11 checks. The copies lie in projekt_ and stränge_: a full run creates
 * them, a partial run renews what changed. During either run the context's listener is this
 * object, which notes the parameters each record read.
 */
#include "calc/Berechnung_Stand.h"

#include "calc/Berechnung_Stand_Intern.h"

#include "calc/Berechnung.h"
#include "calc/Deponie.h"
#include "calc/Projektwerte.h"
#include "calc/Schacht_Berechnung.h"
#include "calc/Volumen.h"
#include "calc/Volumen_Zahlen.h"
#include "project/Felder.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace {
namespace hier {

// Turns a field table into a memory layout: the offsets of the texts, and the numbers as runs of
// bytes, without the fields that weglassen picks. The offsets are taken from a default record,
// which serves for its addresses alone.
template <typename R, typename P>
Feld_Lage Lage_Von(const std::vector<Feld<R>>& felder, P weglassen)
{
    static const R muster{};
    const auto* basis = reinterpret_cast<const unsigned char*>(&muster);
    std::vector<Feld_Lage::Lauf> zahlen;
    Feld_Lage lage;
    for (const Feld<R>& f : felder) {
        if (weglassen(f)) continue;
        std::visit(
            [&](auto zeiger) {
                const auto* ort = reinterpret_cast<const unsigned char*>(&(muster.*zeiger));
                const auto von = static_cast<uint32_t>(ort - basis);
                // The bytes of a QString hold a pointer and not its characters, so texts cannot
                // join the byte runs and are listed apart.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(muster.*zeiger)>, QString>)
                    lage.texte.push_back(von);
                else
                    zahlen.push_back({von, static_cast<uint32_t>(sizeof(muster.*zeiger))});
            },
            f.Zeiger);
    }
    // The table need not follow the order in memory, and the merging below looks only at the last
    // run, so the numbers have to be sorted by offset first.
    std::sort(zahlen.begin(), zahlen.end(), [](const auto& a, const auto& b) { return a.von < b.von; });
    for (const auto& z : zahlen) {
        // Fields that touch become one run: two bytes each at offsets 4 and 6 give a run from 4 of
        // length 4. A field at offset 12 then starts a new run, so the gap from 8 to 12 stays out
        // of the layout.
        if (!lage.zahlen.empty() && lage.zahlen.back().von + lage.zahlen.back().länge == z.von)
            lage.zahlen.back().länge += z.länge;
        else if (lage.zahlen.empty() || lage.zahlen.back().von + lage.zahlen.back().länge < z.von)
            lage.zahlen.push_back(z);
        lage.zahlen_bytes += z.länge;
    }
    return lage;
}

// The DA11 fields of a section are the checks' own (sheet number, position
// numbers and their faults): no stage before the checks reads them, and the
// checks run over the whole project every time.
bool Nur_DA11(const Feld<Haltung_Daten>& f)
{
    // The field pointer is a variant over the member types, so each type is asked for separately;
    // a field of any other type ends at the false below.
    if (const auto* z = std::get_if<int16_t Haltung_Daten::*>(&f.Zeiger)) return *z == &Haltung_Daten::Blattnummer;
    if (const auto* t = std::get_if<QString Haltung_Daten::*>(&f.Zeiger)) {
        if (*t == &Haltung_Daten::Blattnummer_Fehler) return true;
        for (int k = 0; k < Haltung_Daten::OZ_Anzahl; ++k)
            if (*t == Haltung_Daten::OZ_Felder[static_cast<std::size_t>(k)] ||
                *t == Haltung_Daten::OZ_Fehler_Felder[static_cast<std::size_t>(k)])
                return true;
    }
    return false;
}

}  // namespace hier
}  // namespace

// Built at the first call and kept. Only input fields count: with the results in the layout, what
// a run itself writes would look like an edit to the next one.
const Feld_Lage& Haltung_Lage()
{
    static const Feld_Lage lage = hier::Lage_Von(
        Haltung_Felder(), [](const auto& f) { return f.Rolle != Feld_Rolle::Eingabe || hier::Nur_DA11(f); });
    return lage;
}

// Manholes need only the test for inputs; the DA11 fields left out above belong to sections.
const Feld_Lage& Schacht_Lage()
{
    static const Feld_Lage lage =
        hier::Lage_Von(Schacht_Felder(), [](const auto& f) { return f.Rolle != Feld_Rolle::Eingabe; });
    return lage;
}

namespace {
namespace hier {

// A manhole between two sections gets its V_Check set before anything reads
// it: it is remembered as the value it gets, so that a file that held
// another does not count as a change after its first run.
void Schacht_Merken(Kopien& kopien, std::size_t k, std::size_t n, const Schacht_Daten& s)
{
    kopien.Merken(Schacht_Lage(), k, s);
    // Of the n + 1 manholes these are the inner ones: with n = 3 the manholes 2 and 3, while 1 and
    // 4 keep the value they hold. The value has to be set after Merken, which would otherwise
    // overwrite it with the record's own.
    if (k > 1 && k <= n) {
        static const Schacht_Daten muster{};
        const auto von = static_cast<uint32_t>(reinterpret_cast<const unsigned char*>(&muster.V_Check) -
                                               reinterpret_cast<const unsigned char*>(&muster));
        kopien.Zahl_Setzen(Schacht_Lage(), k, von, int16_t{-1});
    }
}

// A line whose counts agree with its records; any other goes the whole way.
bool Stimmig(const Strang_Daten& s)
{
    // The sign is tested first, because a negative count would turn into a huge number in the
    // casts. A line of n sections has n + 1 manholes.
    return s.Anzahl_Haltung >= 0 && s.Haltungen.size() == static_cast<std::size_t>(s.Anzahl_Haltung) &&
           s.Schächte.size() == static_cast<std::size_t>(s.Anzahl_Haltung) + 1;
}

// Stores the inputs of a whole line. Anlegen comes first for each store, with the number of
// records that the loop then fills, counted from 1.
void Alle_Merken(Kopien& haltungen, Kopien& schächte, const Strang_Daten& s)
{
    const std::size_t n = s.Haltungen.size();
    haltungen.Anlegen(Haltung_Lage(), n);
    for (std::size_t k = 1; k <= n; ++k) haltungen.Merken(Haltung_Lage(), k, s.Haltungen(k));
    schächte.Anlegen(Schacht_Lage(), s.Schächte.size());
    for (std::size_t k = 1; k <= s.Schächte.size(); ++k) Schacht_Merken(schächte, k, n, s.Schächte(k));
}

}  // namespace hier
}  // namespace

Berechnung_Stand::Berechnung_Stand() = default;
Berechnung_Stand::~Berechnung_Stand() { Abruf_Beenden(); }

// Without projekt_ the next Berechnen takes the whole way. Sub_Berechnung_V calls this when it
// runs with a stand set, since the copies would no longer fit the records it is about to rewrite.
// The protocols on request end before the copies they are written from are dropped.
void Berechnung_Stand::Vergessen()
{
    ++änderungen_;
    Abruf_Beenden();
    projekt_.reset();
    stränge_.clear();
}

// Keeps the parameter bits of a section's latest calculation in place of the earlier ones. Numbers
// count from 1, the vector from 0. A line whose counts disagree with its records has an empty
// vector here, so its reports are dropped.
void Berechnung_Stand::Haltung_Gelesen(int32_t strang_nr, int32_t haltung_nr, uint16_t werte)
{
    if (strang_nr < 1 || static_cast<std::size_t>(strang_nr) > stränge_.size()) return;
    std::vector<uint16_t>& v = stränge_[static_cast<std::size_t>(strang_nr - 1)].h_gelesen;
    if (haltung_nr >= 1 && static_cast<std::size_t>(haltung_nr) <= v.size())
        v[static_cast<std::size_t>(haltung_nr - 1)] = werte;
}

void Berechnung_Stand::Schacht_Gelesen(int32_t strang_nr, int32_t schacht_nr, uint16_t werte)
{
    if (strang_nr < 1 || static_cast<std::size_t>(strang_nr) > stränge_.size()) return;
    std::vector<uint16_t>& v = stränge_[static_cast<std::size_t>(strang_nr - 1)].m_gelesen;
    if (schacht_nr >= 1 && static_cast<std::size_t>(schacht_nr) <= v.size())
        v[static_cast<std::size_t>(schacht_nr - 1)] = werte;
}

// Sorts the project-wide changes into three cases: Anders needs a full run, Deponie only a new
// soil disposal for the sections, Gleich neither. Changed parameters do not decide the case; they
// come back as bits in parameter, to be matched with what each record read. projekt_ must be set,
// which Berechnen tests before the call.
Berechnung_Stand::Vergleich Berechnung_Stand::Projekt_Vergleich(const Projekt& projekt,
                                                                const Berechnung_Kontext& kontext,
                                                                uint16_t& parameter) const
{
    const Projekt_Stand& a = *projekt_;
    if (a.Print_Strang_Space != kontext.Print_Strang_Space || a.DP_Dezimalstellen != kontext.DP_Dezimalstellen ||
        a.Protokolle != kontext.Protokolle || a.Auf_Abruf != kontext.Protokolle_Auf_Abruf)
        return Vergleich::Anders;
    // The parameters the stages read reach the records that read them; the
    // DA11 texts are the checks' own, the rest are defaults for new records.
    parameter = Projektwerte_Geändert(a.parameter, projekt.Parameter);

    const Deponie_Parameter& d = projekt.Deponie;
    const Deponie_Parameter& e = a.deponie;
    // Only the soil disposal reads the project's zones and percentages (the
    // other stages read its switch).
    if (d.Berechnung != e.Berechnung) return Vergleich::Anders;
    bool deponie_gleich = true;
    const int16_t Deponie_Parameter::*schalter[] = {
        &Deponie_Parameter::SA,   &Deponie_Parameter::HV,   &Deponie_Parameter::LZ,
        &Deponie_Parameter::BV,   &Deponie_Parameter::S_SA, &Deponie_Parameter::S_AS,
        &Deponie_Parameter::S_FS, &Deponie_Parameter::S_SS, &Deponie_Parameter::GA};
    for (auto z : schalter)
        if (d.*z != e.*z) deponie_gleich = false;
    const float Deponie_Parameter::*prozente[] = {
        &Deponie_Parameter::SA_Prozent,   &Deponie_Parameter::HV_Prozent,   &Deponie_Parameter::LZ_Prozent,
        &Deponie_Parameter::BV_Prozent,   &Deponie_Parameter::S_SA_Prozent, &Deponie_Parameter::S_AS_Prozent,
        &Deponie_Parameter::S_FS_Prozent, &Deponie_Parameter::S_SS_Prozent, &Deponie_Parameter::GA_Prozent};
    for (auto z : prozente)
        if (!Bitgleich(d.*z, e.*z)) deponie_gleich = false;

    // The records note which parameters they read but not which catalogue entries, so a difference
    // in any value compared here means a full run.
    const Array1<Material_Daten>& m = projekt.Katalog.Materialien;
    if (m.size() != a.katalog.Materialien.size()) return Vergleich::Anders;
    for (std::size_t i = 1; i <= m.size(); ++i) {
        const Material_Daten& x = m(i);
        const Material_Daten& y = a.katalog.Materialien(i);
        if (x.Material != y.Material || x.Rohrtypen.size() != y.Rohrtypen.size()) return Vergleich::Anders;
        for (std::size_t k = 1; k <= x.Rohrtypen.size(); ++k) {
            const Rohrtyp_Daten& r = x.Rohrtypen(k);
            const Rohrtyp_Daten& t = y.Rohrtypen(k);
            if (r.DN != t.DN || !Bitgleich(r.WD, t.WD) || !Bitgleich(r.GB, t.GB) || !Bitgleich(r.NW, t.NW))
                return Vergleich::Anders;
        }
    }
    // With the soil disposal off, changed zones or percentages reach nothing and count as Gleich.
    // The copy then keeps the old ones, which does no harm: switching the disposal on is itself a
    // difference that leads to a full run.
    return deponie_gleich || d.Berechnung == 0 ? Vergleich::Gleich : Vergleich::Deponie;
}

// Takes the copies of all inputs that later runs compare with, and sizes the vectors for the
// parameter bits. It has to come before the calculation, because reports for records without a
// slot are dropped.
void Berechnung_Stand::Alles_Merken(const Projekt& projekt, const Berechnung_Kontext& kontext)
{
    projekt_ = std::make_unique<Projekt_Stand>(Projekt_Stand{projekt.Parameter, projekt.Deponie, projekt.Katalog,
                                                             kontext.Print_Strang_Space, kontext.DP_Dezimalstellen,
                                                             kontext.Protokolle, kontext.Protokolle_Auf_Abruf, false});
    stränge_.clear();
    stränge_.resize(static_cast<std::size_t>(projekt.Strang_Anzahl()));
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        Strang_Stand& st = stränge_[static_cast<std::size_t>(i - 1)];
        if (!hier::Stimmig(s)) {
            // Never compared: the next run goes the whole way.
            st.n = -1;
            continue;
        }
        st.Bezeichnung = s.Bezeichnung;
        st.n = s.Anzahl_Haltung;
        hier::Alle_Merken(st.haltungen, st.schächte, s);
        st.h_gelesen.assign(static_cast<std::size_t>(st.n), 0);
        st.m_gelesen.assign(static_cast<std::size_t>(st.n) + 1, 0);
    }
}

// The full run with everything remembered for the next partial one: inputs before it, the start of
// the soil disposal's text in the middle, and what each section handed on after it.
void Berechnung_Stand::Ganz(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message)
{
    Abruf_Beenden();
    Alles_Merken(projekt, kontext);
    // Protocols written when asked need every line remembered; a line whose
    // counts disagree with its records gets them written in the run.
    projekt_->abrufbar =
        kontext.Protokolle && kontext.Protokolle_Auf_Abruf &&
        std::all_of(stränge_.begin(), stränge_.end(), [](const Strang_Stand& st) { return st.n >= 0; });
    const bool protokolle = kontext.Protokolle;
    if (projekt_->abrufbar) kontext.Protokolle = false;
    Berechnung_Stand* selbst = kontext.stand;
    // Sub_Berechnung_V makes a stand in the context forget everything, which would drop the copies
    // just taken. So the context carries none during the run and gets it back afterwards.
    kontext.stand = nullptr;
    Projektwerte_Ablage* ablage = kontext.gelesen;
    kontext.gelesen = this;
    // Called once the volumes are done and before the soil disposal writes: the length of each
    // protocol at that moment is where its disposal text begins. Deponie_Alle_Neu cuts back to it.
    const Berechnung_Ergebnis ganz = Sub_Berechnung_V(projekt, kontext, show_message, [this](const Projekt& p) {
        for (int32_t i = 1; i <= p.Strang_Anzahl(); ++i) {
            Strang_Stand& st = stränge_[static_cast<std::size_t>(i - 1)];
            if (st.n < 0) continue;
            st.dp_anfang.clear();
            for (const Haltung_Daten& h : p.Strang(i).Haltungen) st.dp_anfang.push_back(h.Berechnungsprotokoll.size());
        }
    });
    kontext.stand = selbst;
    kontext.gelesen = ablage;
    kontext.Protokolle = protokolle;
    // The entry stays empty for a section without a share to hand on; Übergabe_Bis passes over
    // such entries.
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        Strang_Stand& st = stränge_[static_cast<std::size_t>(i - 1)];
        if (st.n < 0) continue;
        st.dp.clear();
        for (const Haltung_Daten& h : projekt.Strang(i).Haltungen)
            st.dp.push_back(Deponie_Letzter_Anteil(h, projekt.Deponie));
    }
    int64_t h = 0, s = 0;
    for (const Strang_Daten& strang : projekt.Strang_Array) {
        h += static_cast<int64_t>(strang.Haltungen.size());
        s += static_cast<int64_t>(strang.Schächte.size());
    }
    haltungen_berechnet_ = h;
    schächte_berechnet_ = s;
    ergebnis_ = ganz;
    Abruf_Anbieten(projekt);
}

// The marks of one line for one partial run. Slot 0 is unused, so that the index is the record's
// number, and the spare slots at the end stay 0.
struct Berechnung_Stand::Strang_Lauf {
    std::vector<uint8_t> h;            // 1..n: section recomputed from its reset on
    std::vector<uint8_t> m;            // 1..n+1: manhole recomputed
    std::vector<uint8_t> nachgezogen;  // 1..n: recomputed after its soil disposal's hand-on changed
};

namespace {
namespace hier {

// What the changed records of a line (1..n sections ch_h, 1..n+1 manholes
// ch_m) reach: the cross-sections that read one, the manholes that read one
// of them, and the sections whose volumes read any of those, which are
// computed anew from their reset on (their volumes add to what it left).
// Returns how many sections that is.
int64_t Reichweite(int32_t n, const std::vector<uint8_t>& ch_h, const std::vector<uint8_t>& ch_m,
                   std::vector<uint8_t>& h, std::vector<uint8_t>& m)
{
    const auto z = [](int32_t k) { return static_cast<std::size_t>(k); };
    // Section k lies between the manholes k and k + 1. With n = 5 and only section 3 changed, q
    // holds 3, the manholes marked are 3 and 4, and the sections marked are 2, 3 and 4, so 3 is
    // returned. With only manhole 3 changed, q holds 2 and 3, the manholes are 2 to 4 and the
    // sections 1 to 4. The zeros around q spare a test at the line's start.
    std::vector<uint8_t> q(z(n) + 2, 0);
    for (int32_t k = 1; k <= n; ++k) q[z(k)] = ch_h[z(k)] | ch_m[z(k)] | ch_m[z(k + 1)];
    for (int32_t k = 1; k <= n + 1; ++k) m[z(k)] = ch_m[z(k)] | q[z(k - 1)] | (k <= n ? q[z(k)] : uint8_t{0});
    int64_t geändert = 0;
    for (int32_t k = 1; k <= n; ++k) {
        h[z(k)] = q[z(k)] | m[z(k)] | m[z(k + 1)];
        geändert += h[z(k)];
    }
    return geändert;
}

}  // namespace hier
}  // namespace

// Marks the changed records of one line in ch_h and ch_m and takes their new inputs into the
// copies at once, so the same edit is not found again in the next run. If the caller then decides
// on a full run, that run takes all copies anew.
bool Berechnung_Stand::Strang_Vergleichen(const Strang_Daten& s, Strang_Stand& st, uint16_t parameter,
                                          std::vector<uint8_t>& ch_h, std::vector<uint8_t>& ch_m)
{
    const int32_t n = st.n;
    const auto z = [](int32_t k) { return static_cast<std::size_t>(k); };
    // A new name counts as a change of every record in the line. All copies are renewed here, as
    // the comparison below is skipped.
    if (s.Bezeichnung != st.Bezeichnung) {
        std::fill(ch_h.begin() + 1, ch_h.begin() + n + 1, 1);
        std::fill(ch_m.begin() + 1, ch_m.begin() + n + 2, 1);
        st.Bezeichnung = s.Bezeichnung;
        hier::Alle_Merken(st.haltungen, st.schächte, s);
        return true;
    }
    bool etwas = false;
    // Records whose calculation read a changed parameter count as changed;
    // their inputs are compared all the same, so that a changed one is
    // remembered.
    if (parameter != 0) {
        // One common bit is enough: with the changed parameters 0100 a record that read 0110 is
        // marked, one that read 0011 is not.
        for (int32_t k = 1; k <= n + 1; ++k)
            if (st.m_gelesen[z(k - 1)] & parameter) ch_m[z(k)] = 1, etwas = true;
        for (int32_t k = 1; k <= n; ++k)
            if (st.h_gelesen[z(k - 1)] & parameter) ch_h[z(k)] = 1, etwas = true;
    }
    for (int32_t k = 1; k <= n + 1; ++k)
        if (!st.schächte.Wie_Gemerkt(Schacht_Lage(), z(k), s.Schächte(k))) {
            ch_m[z(k)] = 1, etwas = true;
            hier::Schacht_Merken(st.schächte, z(k), z(n), s.Schächte(k));
        }
    for (int32_t k = 1; k <= n; ++k)
        if (!st.haltungen.Wie_Gemerkt(Haltung_Lage(), z(k), s.Haltungen(k))) {
            ch_h[z(k)] = 1, etwas = true;
            st.haltungen.Merken(Haltung_Lage(), z(k), s.Haltungen(k));
        }
    return etwas;
}

// Fills one set of marks per line, or returns false when the whole way has to be taken: a line was
// never remembered, its counts disagree with its records, or its number of sections has changed.
bool Berechnung_Stand::Änderungen_Finden(const Projekt& projekt, uint16_t parameter, std::vector<Strang_Lauf>& läufe)
{
    const int32_t L = projekt.Strang_Anzahl();
    läufe.assign(static_cast<std::size_t>(L), Strang_Lauf{});
    // These two decide at the end whether a partial run pays. Of 100 sections 51 marked ones lead
    // to a full run (102 > 100), 50 do not. Below 64 sections the share does not matter.
    int64_t alle = 0, geändert = 0;
    for (int32_t i = 1; i <= L; ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        Strang_Stand& st = stränge_[static_cast<std::size_t>(i - 1)];
        if (st.n < 0 || !hier::Stimmig(s) || s.Anzahl_Haltung != st.n) return false;
        const int32_t n = st.n;
        alle += n;
        Strang_Lauf& l = läufe[static_cast<std::size_t>(i - 1)];
        std::vector<uint8_t> ch_h(static_cast<std::size_t>(n) + 2, 0), ch_m(static_cast<std::size_t>(n) + 3, 0);
        const bool etwas = Strang_Vergleichen(s, st, parameter, ch_h, ch_m);
        l.h.assign(static_cast<std::size_t>(n) + 2, 0);
        l.m.assign(static_cast<std::size_t>(n) + 3, 0);
        l.nachgezogen.assign(l.h.size(), 0);
        // A line without sections has a single manhole and no cross-section or volume that could
        // read it, so nothing is marked.
        if (etwas && n >= 1) geändert += hier::Reichweite(n, ch_h, ch_m, l.h, l.m);
    }
    // A change of most of the project costs no more the whole way.
    return !(alle >= 64 && geändert * 2 > alle);
}

// Three passes over the whole project, in the order of the full run: cross-sections, manholes,
// volumes. They cannot be merged into one pass per section, because a manhole reads the sections
// on both sides and a volume reads the manholes at both ends.
void Berechnung_Stand::Stufen_Rechnen(Projekt& projekt, Berechnung_Kontext& kontext,
                                      const std::vector<Strang_Lauf>& läufe, bool show_message)
{
    const int32_t L = projekt.Strang_Anzahl();
    const auto lauf = [&](int32_t i) -> const Strang_Lauf& { return läufe[static_cast<std::size_t>(i - 1)]; };
    const auto n = [&](int32_t i) { return stränge_[static_cast<std::size_t>(i - 1)].n; };
    haltungen_berechnet_ = 0;
    schächte_berechnet_ = 0;
    for (int32_t i = 1; i <= L; ++i)
        for (int32_t k = 1; k <= n(i); ++k)
            if (lauf(i).h[static_cast<std::size_t>(k)]) {
                Haltung_Ergebnisse_Zurücksetzen(projekt.Haltung(i, k));
                Haltung_Berechnen(projekt, kontext, i, k, show_message);
                ++haltungen_berechnet_;
            }
    // The loop runs to the end of the marks and so one past the last manhole; that spare slot is
    // never set. Lines without sections have no marks set at all.
    for (int32_t i = 1; i <= L; ++i)
        for (int32_t k = 1; k < static_cast<int32_t>(lauf(i).m.size()); ++k)
            if (lauf(i).m[static_cast<std::size_t>(k)]) {
                Schacht_Berechnen(projekt, kontext, i, k);
                ++schächte_berechnet_;
            }
    for (int32_t i = 1; i <= L; ++i)
        for (int32_t k = 1; k <= n(i); ++k)
            if (lauf(i).h[static_cast<std::size_t>(k)]) {
                // The volumes add to what the cross-section left, which is why the first pass
                // resets each of these sections. The protocol's length after them is the new start
                // of the disposal text.
                Volumen_Berechnen(projekt, i, k);
                stränge_[static_cast<std::size_t>(i - 1)].dp_anfang[static_cast<std::size_t>(k - 1)] =
                    projekt.Haltung(i, k).Berechnungsprotokoll.size();
            }
}

void Berechnung_Stand::Deponie_Alle_Neu(Projekt& projekt, Berechnung_Kontext& kontext, std::vector<Strang_Lauf>& läufe)
{
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        Strang_Stand& st = stränge_[static_cast<std::size_t>(i - 1)];
        Strang_Lauf& l = läufe[static_cast<std::size_t>(i - 1)];
        for (int32_t k = 1; k <= st.n; ++k) {
            // A section not recomputed still ends with the disposal text of the last run: a
            // protocol of 9,400 characters whose disposal began at 9,000 is cut to 9,000, or the
            // new text would follow the old. Recomputed sections already end at that point.
            if (!l.h[static_cast<std::size_t>(k)])
                projekt.Haltung(i, k).Berechnungsprotokoll.Kürzen(st.dp_anfang[static_cast<std::size_t>(k - 1)]);
            // Marks every section, so that Lauf_Abschließen takes over the share each one now
            // hands on.
            l.nachgezogen[static_cast<std::size_t>(k)] = 1;
        }
    }
    Sub_Berechnung_DP(projekt, kontext);
    projekt_->deponie = projekt.Deponie;
}

Prot_Dezimal Berechnung_Stand::Übergabe_Bis(int32_t i, int32_t k) const
{
    for (int32_t a = i; a >= 1; --a) {
        const auto& dp = stränge_[static_cast<std::size_t>(a - 1)].dp;
        for (int32_t b = (a == i ? k : static_cast<int32_t>(dp.size())); b >= 1; --b)
            if (const auto& t = dp[static_cast<std::size_t>(b - 1)]) return *t;
    }
    return Zahl3(0);
}

// Runs the soil disposal for the marked sections in project order and follows each change of the
// hand-on into the sections behind. The order matters: each section starts from what those before
// it hand on, so these must be final.
void Berechnung_Stand::Deponie_Kette(Projekt& projekt, Berechnung_Kontext& kontext, std::vector<Strang_Lauf>& läufe,
                                     bool show_message)
{
    const int32_t L = projekt.Strang_Anzahl();
    const auto section = [&](int32_t i, int32_t k) -> uint8_t& {
        return läufe[static_cast<std::size_t>(i - 1)].h[static_cast<std::size_t>(k)];
    };
    // Before a recomputed section the hand-on is that of the records before
    // it (all final).
    const auto vorher_neu = [&](int32_t i, int32_t k) {
        for (int32_t a = i; a >= 1; --a)
            for (int32_t b = (a == i ? k - 1 : stränge_[static_cast<std::size_t>(a - 1)].n); b >= 1; --b)
                if (auto t = Deponie_Letzter_Anteil(projekt.Haltung(a, b), projekt.Deponie)) return *t;
        return Zahl3(0);
    };
    // Steps to the next section in project order, past the end of a line and over lines without
    // sections. Returns false behind the last one.
    const auto nächste = [&](int32_t& i, int32_t& k) {
        ++k;
        while (i <= L && k > stränge_[static_cast<std::size_t>(i - 1)].n) ++i, k = 1;
        return i <= L;
    };
    Prot_Dezimal kette = Zahl3(0);
    bool kette_gilt = false;
    for (int32_t i = 1; i <= L; ++i) {
        for (int32_t k = 1; k <= stränge_[static_cast<std::size_t>(i - 1)].n; ++k) {
            if (!section(i, k)) {
                // kette is good only directly behind a section computed here. After a gap it is
                // looked up from the records again.
                kette_gilt = false;
                continue;
            }
            if (!kette_gilt) kette = vorher_neu(i, k);
            Deponie_Berechnen(projekt, kontext, i, k, kette);
            kette_gilt = true;
            int32_t a = i, b = k;
            // At the project's end there is nothing to follow. A marked next section is computed
            // by the outer loop anyway, with kette as it stands.
            if (!nächste(a, b) || section(a, b)) continue;
            // Suppose the hand-on after this section was 0.300 and is now 0.350: the next one is
            // recomputed with 0.350. If it handed on 0.200 in the last run and does so again, both
            // values agree and the walk ends, as nothing behind it can differ. If it had no share
            // in the last run, alt stays 0.300 and the comparison goes on with that.
            Prot_Dezimal alt = Übergabe_Bis(i, k);
            while (!(kette == alt)) {
                // This section saw alt in the last run and sees kette now.
                Haltung_Ergebnisse_Zurücksetzen(projekt.Haltung(a, b));
                // The section's inputs are the same, but its protocol and results already contain
                // the old disposal, so it is built up again from the reset. Its manholes do not
                // depend on the disposal and stay.
                Haltung_Berechnen(projekt, kontext, a, b, show_message);
                Volumen_Berechnen(projekt, a, b);
                stränge_[static_cast<std::size_t>(a - 1)].dp_anfang[static_cast<std::size_t>(b - 1)] =
                    projekt.Haltung(a, b).Berechnungsprotokoll.size();
                Deponie_Berechnen(projekt, kontext, a, b, kette);
                // Noted in nachgezogen and not in h: the outer loop has to take this section as
                // one it need not compute, while Lauf_Abschließen still has to take over its
                // share.
                läufe[static_cast<std::size_t>(a - 1)].nachgezogen[static_cast<std::size_t>(b)] = 1;
                ++haltungen_berechnet_;
                if (const auto& t = stränge_[static_cast<std::size_t>(a - 1)].dp[static_cast<std::size_t>(b - 1)])
                    alt = *t;
                if (!nächste(a, b) || section(a, b)) break;
            }
            // The walk goes on with the sections after (i, k), which are
            // not recomputed from their changes: what reaches the next one
            // that is, is looked up anew.
        }
    }
}

// Closes a partial run. The shares handed on are replaced only here, because the soil disposal
// compares with those of the last run until it has finished.
void Berechnung_Stand::Lauf_Abschließen(Projekt& projekt, const Berechnung_Kontext& kontext,
                                        const std::vector<Strang_Lauf>& läufe, bool dp_alle,
                                        const DA11_Prüfung_Ergebnis& da11)
{
    ergebnis_.Geändert = da11.Geändert;
    // What the soil disposal handed on is remembered, and the protocols
    // written give back the room they do not need.
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        Strang_Daten& s = projekt.Strang(i);
        Strang_Stand& st = stränge_[static_cast<std::size_t>(i - 1)];
        const Strang_Lauf& l = läufe[static_cast<std::size_t>(i - 1)];
        const int32_t n = st.n;
        for (int32_t k = 1; k <= n; ++k) {
            const bool neu = l.h[static_cast<std::size_t>(k)];
            // A section neither recomputed nor reached by the hand-on keeps its protocol and the
            // share remembered for it.
            if (!neu && !l.nachgezogen[static_cast<std::size_t>(k)]) continue;
            Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(k));
            // A protocol only written on at its end keeps its room.
            if (kontext.Protokolle && (neu || !dp_alle)) h.Berechnungsprotokoll.Zuschneiden();
            st.dp[static_cast<std::size_t>(k - 1)] = Deponie_Letzter_Anteil(h, projekt.Deponie);
        }
        for (int32_t k = 1; k <= n + 1; ++k) {
            if (!l.m[static_cast<std::size_t>(k)]) continue;
            if (kontext.Protokolle) s.Schächte(static_cast<std::size_t>(k)).Berechnungsprotokoll.Zuschneiden();
        }
    }
}

// Tries the partial run and falls back to Ganz at three points: nothing remembered or another
// number of lines, a project-wide difference, or changes in the records that are too many or do
// not fit the copies. None of them has computed a record yet, so the full run starts from the
// untouched project.
Berechnung_Stand::Lauf Berechnung_Stand::Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message)
{
    ++änderungen_;
    const auto ganz = [&] {
        Ganz(projekt, kontext, show_message);
        return Lauf::Ganz;
    };
    if (!projekt_ || stränge_.size() != static_cast<std::size_t>(projekt.Strang_Anzahl())) return ganz();
    uint16_t parameter = 0;
    const Vergleich vergleich = Projekt_Vergleich(projekt, kontext, parameter);
    if (vergleich == Vergleich::Anders) return ganz();
    std::vector<Strang_Lauf> läufe;
    if (!Änderungen_Finden(projekt, parameter, läufe)) return ganz();

    Abruf_Beenden();
    const bool protokolle = kontext.Protokolle;
    // The run writes no text when the protocols are written on request. The setting must be put
    // back at the end, since the next run compares it with the remembered one and would take the
    // whole way over the difference.
    if (projekt_->abrufbar) kontext.Protokolle = false;
    // From here on the records computed are those of the new parameters.
    projekt_->parameter = projekt.Parameter;
    Projektwerte_Ablage* ablage = kontext.gelesen;
    // The recomputed records report the parameters they read now, replacing their old bits; all
    // others keep theirs. The listener set before is put back after the checks.
    kontext.gelesen = this;

    Stufen_Rechnen(projekt, kontext, läufe, show_message != 0);
    // New zones or percentages of the project: every section's soil
    // disposal is written anew after the part before it. Else in project
    // order: after a recomputed section the sections that follow are
    // recomputed as long as what reaches them differs from what reached
    // them in the last run.
    const bool dp_alle = vergleich == Vergleich::Deponie;
    if (projekt.Deponie.Berechnung != 0 && dp_alle)
        Deponie_Alle_Neu(projekt, kontext, läufe);
    else if (projekt.Deponie.Berechnung != 0)
        Deponie_Kette(projekt, kontext, läufe, show_message != 0);

    // The checks cover the whole project in a partial run too. What they write to the position
    // numbers is no change for the next run, as Haltung_Lage leaves these fields out.
    const DA11_Prüfung_Ergebnis da11 = DA11_Prüfen(projekt, kontext);
    Lauf_Abschließen(projekt, kontext, läufe, dp_alle, da11);
    kontext.gelesen = ablage;
    kontext.Protokolle = protokolle;
    Abruf_Anbieten(projekt);
    return Lauf::Teil;
}

// Without a stand nothing is remembered and each call computes the whole project. With one, the
// result is read from the stand, where both kinds of run leave it.
Berechnung_Ergebnis Berechnung_Nach_Änderung(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message)
{
    if (!kontext.stand) return Sub_Berechnung_V(projekt, kontext, show_message);
    kontext.stand->Berechnen(projekt, kontext, show_message);
    return kontext.stand->Ergebnis();
}
