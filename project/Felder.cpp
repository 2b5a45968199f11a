/*
 * Describes the fields of the three record types in tables and does the reading, setting, clearing
 * and writing of fields through them. Each row holds a member pointer in a variant, and the
 * accessors visit it to pick the treatment for text, float or integer at compile time.
 * Felder_Schreiben walks a table and appends key=value lines to a Datei_Puffer, which either grows
 * or hands its bytes to a sink whenever it is full. Zahlen_Texte sits between the two and
 * remembers the texts of floats already converted. A sink's failure shows only at the end, so a
 * writer using one has to finish with Abschließen.
 */
#include "project/Felder.h"

#include "common/Codepage.h"
#include "common/Str.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>

namespace {
namespace hier {

// Whatever is not one of the three number types counts as text. A new number type therefore needs
// a branch here and a look at the accessors below, whose last branch takes every remaining type
// for an integer.
template <typename T>
constexpr Feld_Typ Typ_Von()
{
    if constexpr (std::is_same_v<T, float>)
        return Feld_Typ::F32;
    else if constexpr (std::is_same_v<T, int16_t>)
        return Feld_Typ::I16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return Feld_Typ::I32;
    else
        return Feld_Typ::Text;
}

// Builds one table row, taking the field's type from the member itself so that the two cannot
// disagree. The values are given by position and must follow the member order of Feld. The line
// start, such as "DN=", is encoded once here, so writing many records does not encode the keys
// again. The final -1 means that no other field supplies the default; Verknüpft fills it in.
template <typename R, typename T>
Feld<R> Neu(const char* schlüssel, T R::*zeiger, Feld_Rolle rolle, const char* vorgabe, const char* vorgabe_von = "")
{
    const QString name = QString::fromUtf8(schlüssel);
    return Feld<R>{name,
                   Typ_Von<T>(),
                   rolle,
                   QString::fromUtf8(vorgabe),
                   QString::fromUtf8(vorgabe_von),
                   typename Feld<R>::Zeiger_Typ(zeiger),
                   Ini_Name(name),
                   Ansi_Encode(name) + '=',
                   -1};
}

// The table with each Vorgabe_Von resolved to its field's position.
template <typename R>
std::vector<Feld<R>> Verknüpft(std::vector<Feld<R>> felder)
{
    // Runs after the whole table exists, because a row may name a field that stands before or
    // after it. For sections, SA_Verfüllung names SA, which is entry 16. A name that matches no
    // key leaves -1.
    for (Feld<R>& f : felder) {
        if (f.Vorgabe_Von.isEmpty()) continue;
        for (std::size_t i = 0; i < felder.size(); ++i)
            if (felder[i].Schlüssel == f.Vorgabe_Von) {
                // A position rather than an address, so it stays right when the vector is moved or
                // copied.
                f.Vorgabe_Von_Index = static_cast<int32_t>(i);
                break;
            }
    }
    return felder;
}

constexpr auto IN = Feld_Rolle::Eingabe;
constexpr auto RES = Feld_Rolle::Ergebnis;
// Such fields still have a row, so the accessors reach them like any other field.
constexpr auto OHNE = Feld_Rolle::Ohne;

}  // namespace hier
}  // namespace

// The key is the field's name, spelled once.
#define H(name, rolle, vorgabe) hier::Neu(#name, &Haltung_Daten::name, rolle, vorgabe)
// For H as for S, renaming a struct member also renames its key in the project file, so existing
// files would still hold the value under the old key. To rename only the member, call hier::Neu
// directly with the old key.
#define S(name, rolle, vorgabe) hier::Neu(#name, &Schacht_Daten::name, rolle, vorgabe)

// The order of the rows is the order in which Felder_Schreiben writes the lines. Defaults are
// texts as they would stand in the file, and results have an empty one.
const std::vector<Feld<Haltung_Daten>>& Haltung_Felder()
{
    // Built on the first call and kept until the program ends, so references to the table and its
    // rows stay valid. The language guarantees that threads arriving during the first call wait
    // for it to finish.
    static const std::vector<Feld<Haltung_Daten>> felder = hier::Verknüpft<Haltung_Daten>({
        H(Beschreibung, hier::IN, ""),
        H(aktiv, hier::IN, "-1"),
        H(Material, hier::IN, ""),
        H(O_Aushub_Check, hier::IN, "0"),
        H(O_Verfüllung_Check, hier::IN, "0"),
        H(DN, hier::IN, "0"),
        H(WD, hier::IN, "0"),
        H(GB, hier::IN, "0"),
        H(GB_Check, hier::IN, "0"),
        H(Nennweite, hier::IN, "0"),
        H(AD, hier::IN, "0"),
        H(BW, hier::IN, "0"),
        H(Verbau, hier::IN, "0"),
        H(Add_B, hier::IN, "0"),
        H(BV, hier::IN, "0"),
        H(VD, hier::IN, "0"),
        H(SA, hier::IN, "0"),
        // A file without a backfill surface takes the excavation surface.
        hier::Neu("SA_Verfüllung", &Haltung_Daten::SA_Verfüllung, hier::IN, "", "SA"),
        H(uB, hier::IN, "0"),
        H(Länge, hier::IN, "0"),
        H(DP_Check, hier::IN, "0"),
        H(DP_GA, hier::IN, "0"),
        H(DP_GA_Prozent, hier::IN, "100"),
        H(DP_SA, hier::IN, "1"),
        H(DP_SA_Prozent, hier::IN, "100"),
        H(DP_HV, hier::IN, "1"),
        H(DP_HV_Prozent, hier::IN, "100"),
        H(DP_LZ, hier::IN, "1"),
        H(DP_LZ_Prozent, hier::IN, "100"),
        H(DP_BV, hier::IN, "1"),
        H(DP_BV_Prozent, hier::IN, "100"),
        H(DP_S_SA, hier::IN, "1"),
        H(DP_S_SA_Prozent, hier::IN, "100"),
        H(DP_S_AS, hier::IN, "1"),
        H(DP_S_AS_Prozent, hier::IN, "100"),
        H(DP_S_SS, hier::IN, "1"),
        H(DP_S_SS_Prozent, hier::IN, "100"),
        H(DP_S_FS, hier::IN, "1"),
        H(DP_S_FS_Prozent, hier::IN, "100"),
        H(Blattnummer, hier::IN, "0"),
        H(Bauteil, hier::IN, "0"),
        H(m_Schachttiefe, hier::RES, ""),
        H(DN_Exist, hier::RES, ""),
        H(mind_Länge, hier::RES, ""),
        H(red_Länge, hier::RES, ""),
        H(max_SA, hier::RES, ""),
        H(B_SA_OK, hier::RES, ""),
        H(B_SA_OK_Verfüllung, hier::RES, ""),
        H(OD, hier::RES, ""),
        H(oB, hier::RES, ""),
        H(SV, hier::RES, ""),
        H(HV, hier::RES, ""),
        H(HV_Verfüllung, hier::RES, ""),
        H(TR, hier::RES, ""),
        H(LZ, hier::RES, ""),
        H(AT, hier::RES, ""),
        H(ab, hier::RES, ""),
        H(RL, hier::RES, ""),
        H(RV, hier::RES, ""),
        H(A_uB, hier::RES, ""),
        H(A_oB, hier::RES, ""),
        H(A_SV, hier::RES, ""),
        H(A_AD, hier::RES, ""),
        H(A_R, hier::RES, ""),
        H(A_HV, hier::RES, ""),
        H(A_HV_Verfüllung, hier::RES, ""),
        H(A_OA, hier::RES, ""),
        H(A_OV, hier::RES, ""),
        H(A_BV, hier::RES, ""),
        H(A_Aus_BV, hier::RES, ""),
        H(A_Abf, hier::RES, ""),
        H(A_VB, hier::RES, ""),
        H(A_VB_BV, hier::RES, ""),
        H(A_G_VB, hier::RES, ""),
        H(A_Aushub_Gesamt, hier::RES, ""),
        H(A_Verfüllung_Gesamt, hier::RES, ""),
        H(V_uB, hier::RES, ""),
        H(V_oB, hier::RES, ""),
        H(V_RA, hier::RES, ""),
        H(V_SV, hier::RES, ""),
        H(V_AD, hier::RES, ""),
        H(V_RU, hier::RES, ""),
        H(V_R, hier::RES, ""),
        H(V_LZ, hier::RES, ""),
        H(V_LZ_A, hier::RES, ""),
        H(V_HV, hier::RES, ""),
        H(V_HV_Verfüllung, hier::RES, ""),
        H(V_OA, hier::RES, ""),
        H(V_OV, hier::RES, ""),
        H(V_H_OA, hier::RES, ""),
        H(V_H_OA_ges, hier::RES, ""),
        H(V_H_OV, hier::RES, ""),
        H(V_BV, hier::RES, ""),
        H(V_Aus_BV, hier::RES, ""),
        H(V_Aushub_Gesamt, hier::RES, ""),
        H(V_OA_ges, hier::RES, ""),
        H(V_Aushub_Haltung, hier::RES, ""),
        H(V_Verfüllung_Gesamt, hier::RES, ""),
        H(V_OV_ges, hier::RES, ""),
        H(V_S_OA, hier::RES, ""),
        H(V_S_HA, hier::RES, ""),
        H(V_Sauber, hier::RES, ""),
        H(V_Frost, hier::RES, ""),
        H(Aushub_Schacht, hier::RES, ""),
        H(Verfüllung_Schacht, hier::RES, ""),
        H(V_DP, hier::RES, ""),
        H(HA_OZ, hier::IN, ""),
        H(GA_OZ, hier::IN, ""),
        H(OA_OZ, hier::IN, ""),
        H(OA_ges_OZ, hier::IN, ""),
        H(uB_OZ, hier::IN, ""),
        H(oB_OZ, hier::IN, ""),
        H(RA_OZ, hier::IN, ""),
        H(SV_OZ, hier::IN, ""),
        H(AD_OZ, hier::IN, ""),
        H(RU_OZ, hier::IN, ""),
        H(LZ_OZ, hier::IN, ""),
        H(RV_OZ, hier::IN, ""),
        H(LZ_A_OZ, hier::IN, ""),
        H(HV_OZ, hier::IN, ""),
        H(OV_OZ, hier::IN, ""),
        H(OV_ges_OZ, hier::IN, ""),
        H(BV_OZ, hier::IN, ""),
        H(RL_OZ, hier::IN, ""),
        H(VB_OZ, hier::IN, ""),
        H(S_GA_OZ, hier::IN, ""),
        H(S_GV_OZ, hier::IN, ""),
        H(Sauber_OZ, hier::IN, ""),
        H(Frost_OZ, hier::IN, ""),
        H(GV_OZ, hier::IN, ""),
        H(Abf_OZ, hier::IN, ""),
        H(DP_OZ, hier::IN, ""),
        // Never stored
        H(Blattnummer_Fehler, hier::OHNE, ""),
        H(HA_OZ_Fehler, hier::OHNE, ""),
        H(GA_OZ_Fehler, hier::OHNE, ""),
        H(OA_OZ_Fehler, hier::OHNE, ""),
        H(OA_ges_OZ_Fehler, hier::OHNE, ""),
        H(uB_OZ_Fehler, hier::OHNE, ""),
        H(oB_OZ_Fehler, hier::OHNE, ""),
        H(RA_OZ_Fehler, hier::OHNE, ""),
        H(SV_OZ_Fehler, hier::OHNE, ""),
        H(AD_OZ_Fehler, hier::OHNE, ""),
        H(RU_OZ_Fehler, hier::OHNE, ""),
        H(LZ_OZ_Fehler, hier::OHNE, ""),
        H(RV_OZ_Fehler, hier::OHNE, ""),
        H(LZ_A_OZ_Fehler, hier::OHNE, ""),
        H(HV_OZ_Fehler, hier::OHNE, ""),
        H(OV_OZ_Fehler, hier::OHNE, ""),
        H(OV_ges_OZ_Fehler, hier::OHNE, ""),
        H(BV_OZ_Fehler, hier::OHNE, ""),
        H(RL_OZ_Fehler, hier::OHNE, ""),
        H(VB_OZ_Fehler, hier::OHNE, ""),
        H(S_GA_OZ_Fehler, hier::OHNE, ""),
        H(S_GV_OZ_Fehler, hier::OHNE, ""),
        H(Sauber_OZ_Fehler, hier::OHNE, ""),
        H(Frost_OZ_Fehler, hier::OHNE, ""),
        H(GV_OZ_Fehler, hier::OHNE, ""),
        H(Abf_OZ_Fehler, hier::OHNE, ""),
        H(DP_OZ_Fehler, hier::OHNE, ""),
    });
    return felder;
}

// Some keys, such as Länge, WD and BW, also occur in the section table, so a key identifies a
// field only together with its record type.
const std::vector<Feld<Schacht_Daten>>& Schacht_Felder()
{
    static const std::vector<Feld<Schacht_Daten>> felder = hier::Verknüpft<Schacht_Daten>({
        S(Schacht_Beschreibung, hier::IN, ""),
        S(Deckelhöhe, hier::IN, "0"),
        S(Geländehöhe, hier::IN, "0"),
        S(Straßenaufbau, hier::IN, "0"),
        S(Sohlhöhe_an, hier::IN, "0"),
        S(Sohlhöhe_ab, hier::IN, "0"),
        S(Schachttiefe_an, hier::IN, "0"),
        S(Schachttiefe_ab, hier::IN, "0"),
        S(Schachttiefe_min, hier::RES, ""),
        S(Schachttiefe_ist, hier::RES, ""),
        // Taken from the file only for a line's first and last manhole; the
        // reader clears it for the inner ones.
        S(V_Check, hier::IN, "0"),
        S(Abmessungen_Check, hier::IN, "0"),
        S(Rechteck, hier::IN, "0"),
        S(Breite, hier::IN, "0"),
        S(Länge, hier::IN, "0"),
        S(Höhe, hier::IN, "0"),
        S(min_Höhe, hier::RES, ""),
        S(WD, hier::IN, "0"),
        S(AR, hier::IN, "0"),
        S(Add_B, hier::IN, "0"),
        S(BW, hier::IN, "90"),
        S(Verbau, hier::IN, "0"),
        S(VD, hier::IN, "0"),
        S(zT, hier::IN, "0"),
        S(Sauber, hier::IN, "0"),
        S(Frost, hier::IN, "0"),
        S(m_SA_Verfüllung, hier::RES, ""),
        S(max_Schachttiefe, hier::RES, ""),
        S(max_DN, hier::RES, ""),
        S(max_WD, hier::RES, ""),
        S(AT, hier::RES, ""),
        S(AT_BW, hier::RES, ""),
        S(AL, hier::RES, ""),
        S(AB, hier::RES, ""),
        S(ID, hier::RES, ""),
        S(A_Sauber, hier::RES, ""),
        S(A_Frost, hier::RES, ""),
        S(A_Aushub_Gesamt, hier::RES, ""),
        S(A_OA, hier::RES, ""),
        S(A_OV, hier::RES, ""),
        S(A_VB, hier::RES, ""),
        S(A_Abf, hier::RES, ""),
        S(V_Sauber, hier::RES, ""),
        S(V_Frost, hier::RES, ""),
        S(V_SV, hier::RES, ""),
        S(V_OV, hier::RES, ""),
        S(V_OA, hier::RES, ""),
        S(V_Rohr, hier::RES, ""),
        S(Aushub_Gesamt, hier::RES, ""),
        S(Verfüllung_Gesamt, hier::RES, ""),
        // Never stored
        S(Protokoll_gedruckt, hier::OHNE, ""),
        S(m_SA, hier::OHNE, ""),
    });
    return felder;
}

#undef H
#undef S

// The arrays of sections and manholes have no row, since a row can only hold a single text or
// number; only their count is here. The rows are spelled out because H and S are tied to the other
// two record types.
const std::vector<Feld<Strang_Daten>>& Strang_Felder()
{
    static const std::vector<Feld<Strang_Daten>> felder = hier::Verknüpft<Strang_Daten>({
        hier::Neu("aktiv", &Strang_Daten::aktiv, hier::IN, "1"),
        hier::Neu("Bezeichnung", &Strang_Daten::Bezeichnung, hier::IN, ""),
        hier::Neu("Anzahl_Haltung", &Strang_Daten::Anzahl_Haltung, hier::IN, "0"),
        hier::Neu("Current_Index", &Strang_Daten::Current_Index, hier::IN, "0"),
    });
    return felder;
}

// Narrows to float without ever giving an infinity or NaN: 1e39 becomes the largest float, about
// 3.4e38, and -1e39 its negative. Converting a double beyond the range of float directly would be
// undefined.
float F32_Aus(double wert)
{
    constexpr double grenze = std::numeric_limits<float>::max();
    // Tested first because every comparison with NaN is false, so it would pass both limits and
    // reach the cast.
    if (std::isnan(wert)) return 0;
    if (wert > grenze) return std::numeric_limits<float>::max();
    if (wert < -grenze) return -std::numeric_limits<float>::max();
    return static_cast<float>(wert);
}

// Replaces each line break by one blank, whichever of the three forms it has.
QString Einzeilig(const QString& text)
{
    QString t = text;
    // The pair goes first: "a", CR, LF, "b" becomes "a b". With the single characters replaced
    // first, it would end up with two blanks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Gives the field's value as the text that belongs behind its key. Feld<R> ties the row to the
// record type, so a section's row cannot be used on a manhole.
template <typename R>
QString Feld_Text(const R& r, const Feld<R>& f)
{
    return std::visit(
        [&r](auto zeiger) -> QString {
            const auto& wert = r.*zeiger;
            // Decided at compile time for each member type, so each branch only has to compile for
            // the types that reach it.
            if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, QString>) {
                return Zeilenwert(wert);
            } else {
                return Str_Value(wert);
            }
        },
        f.Zeiger);
}

// The counterpart of Feld_Text: takes a text and stores it in the field's own type. Numbers pass
// through double, which holds every int32_t exactly, so a value can change only in the final
// narrowing to float or integer.
template <typename R>
void Feld_Setzen(R& r, const Feld<R>& f, const QString& wert)
{
    std::visit(
        [&r, &wert](auto zeiger) {
            auto& ziel = r.*zeiger;
            using T = std::decay_t<decltype(ziel)>;
            if constexpr (std::is_same_v<T, QString>)
                ziel = Str_Trim(wert);
            else if constexpr (std::is_same_v<T, float>)
                ziel = F32_Aus(Str_Val(wert));
            else
                ziel = Ganzzahl_Aus<T>(Str_Val(wert));
        },
        f.Zeiger);
}

// A text field gives 0 even if its text reads "12", so a caller who must tell the two apart has to
// look at the field's type. A float is widened as it is: 0.1 comes back as about 0.10000000149.
template <typename R>
double Feld_Zahl(const R& r, const Feld<R>& f)
{
    return std::visit(
        [&r](auto zeiger) -> double {
            const auto& wert = r.*zeiger;
            if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, QString>)
                return 0;
            else
                return static_cast<double>(wert);
        },
        f.Zeiger);
}

// Unlike Feld_Zahl, this does serve text fields, which receive the number written out. Reading
// such a field back with Feld_Zahl still gives 0.
template <typename R>
void Feld_Zahl_Setzen(R& r, const Feld<R>& f, double wert)
{
    std::visit(
        [&r, wert](auto zeiger) {
            auto& ziel = r.*zeiger;
            using T = std::decay_t<decltype(ziel)>;
            if constexpr (std::is_same_v<T, QString>)
                ziel = Str_Value(wert);
            else if constexpr (std::is_same_v<T, float>)
                ziel = F32_Aus(wert);
            else
                ziel = Ganzzahl_Aus<T>(wert);
        },
        f.Zeiger);
}

// Sets the type's empty value, 0 or an empty text, and not the default from the table: a cleared
// DP_SA is 0, although its row names 1.
template <typename R>
void Feld_Leeren(R& r, const Feld<R>& f)
{
    std::visit(
        [&r](auto zeiger) {
            auto& ziel = r.*zeiger;
            ziel = std::decay_t<decltype(ziel)>{};
        },
        f.Zeiger);
}

// Without a sink the buffer holds the whole output and grows as needed. Its bytes start
// uninitialised, so only the first größe_ of them may be read. A size of zero or less is replaced
// by 64.
Datei_Puffer::Datei_Puffer(qsizetype vorrat) : bytes_(vorrat > 0 ? vorrat : 64, Qt::Uninitialized) {}

// With a sink the size is that of one portion: the same memory is filled, handed on and filled
// again, however long the output gets.
Datei_Puffer::Datei_Puffer(qsizetype größe, Abgabe abgabe)
    : bytes_(größe > 0 ? größe : 64, Qt::Uninitialized), abgabe_(std::move(abgabe))
{}

// Makes room for n more bytes. With a sink it empties the buffer, without one it enlarges it.
void Datei_Puffer::Platz_Schaffen(qsizetype n)
{
    if (abgabe_) {
        // The first failure is remembered and the sink is not called again. Later bytes are
        // dropped rather than collected, so a failed write does not make the memory grow.
        if (!fehler_ && größe_ > 0 && !abgabe_(bytes_.constData(), größe_)) fehler_ = true;
        größe_ = 0;
        // Only a single piece larger than the whole buffer goes on to the resize, even with a
        // sink: 100 bytes for an empty buffer of 64 make it 128, and 200 bytes make it 200.
        if (n <= bytes_.size()) return;
    }
    // Doubling keeps the total copying in proportion to the output, and the second value covers a
    // piece that doubling would not hold. With 60 of 64 bytes used, 10 more give 128.
    bytes_.resize(std::max(bytes_.size() * 2, größe_ + n));
}

// Gives the bytes away without copying them and leaves the buffer empty, so a second call returns
// nothing. With a sink this would be only the part not yet handed on; Abschließen is the end for
// that case.
QByteArray Datei_Puffer::Ergebnis()
{
    // Cuts off the unused rest, whose bytes were never written.
    bytes_.truncate(größe_);
    größe_ = 0;
    return std::move(bytes_);
}

// Hands on the last, partly filled portion, which no lack of room has pushed out yet. False means
// that this or any earlier portion failed. Without a sink the reset discards the bytes, so
// Ergebnis must be taken first.
bool Datei_Puffer::Abschließen()
{
    if (abgabe_ && !fehler_ && größe_ > 0 && !abgabe_(bytes_.constData(), größe_)) fehler_ = true;
    größe_ = 0;
    return !fehler_;
}

// The size is tied to the shift in Platz: 4096 places need exactly the 12 bits that remain there.
Zahlen_Texte::Zahlen_Texte() : tafel_(4096) {}

// Finds the one place where a key can stand; there is no search for another. The multiplication
// and the shift spread similar keys over the table, and the top 12 bits give 0..4095. The mask
// needs a power of two as table size. A larger table would also need a smaller shift, or its upper
// places would stay unused.
Zahlen_Texte::Eintrag& Zahlen_Texte::Platz(uint64_t schlüssel)
{
    uint64_t x = schlüssel * 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    return tafel_[static_cast<std::size_t>(x >> 52) & (tafel_.size() - 1)];
}

void Zahlen_Texte::Anhängen(Datei_Puffer& out, uint64_t schlüssel, const char* text, const char* ende)
{
    // Number texts are ASCII and at most 22 characters long, so they always
    // fit an entry and are the same bytes in the file's code page.
    Eintrag& e = Platz(schlüssel);
    // Whatever stood here is overwritten. Two values sharing a place cost a repeated conversion
    // but never give a wrong text, because the lookup compares the whole key.
    e.schlüssel = schlüssel;
    e.länge = static_cast<uint8_t>(ende - text);
    std::memcpy(e.text, text, e.länge);
    out.Anhängen(e.text, e.länge);
}

// Looks the float up by its bit pattern and converts it only on a miss. Records repeat many
// values, zeros above all, so sharing one Zahlen_Texte over many records saves most when values
// recur.
void Zahlen_Texte::Anhängen(Datei_Puffer& out, float wert)
{
    uint32_t bits;
    // Copying the bits is the permitted way to read them. As a key they also keep 0 and -0 apart
    // and let a NaN match itself, which comparing floats would not.
    std::memcpy(&bits, &wert, sizeof bits);
    // Bit 32 lies above the float's own bits, so the key is never 0, not even for 0.0, whose bits
    // are all zero. For 1.0 it is 0x13F800000.
    const uint64_t schlüssel = (uint64_t{1} << 32) | bits;
    const Eintrag& e = Platz(schlüssel);
    if (e.schlüssel == schlüssel) {
        out.Anhängen(e.text, e.länge);
        return;
    }
    // Made straight in bytes: no wide text and no heap on the way.
    char text[Str_Value_Room];
    Anhängen(out, schlüssel, text, Str_Value_In(text, wert));
}

void Zahlen_Texte::Anhängen(Datei_Puffer& out, int64_t wert)
{
    // An integer's digits cost less to make than to look up.
    char text[Str_Value_Room];
    // to_chars writes no terminating zero, so the length comes from the end pointer. The record
    // fields arriving here are at most int32_t, which needs no more than 11 characters, as in
    // -2147483648.
    const char* const ende = std::to_chars(text, text + sizeof text, wert).ptr;
    out.Anhängen(text, ende - text);
}

namespace {
namespace hier {

// A text field's value as Feld_Text gives it, in the file's code page.
// Printable ASCII (most names and descriptions) holds no line break and is
// the same bytes in the code page: only the blanks at both ends go, without
// the wide copies of the general road that every other text takes.
void Text_Anhängen(Datei_Puffer& out, const QString& text)
{
    // A QChar is one 16-bit unit, so the text can be read in place as char16_t.
    const char16_t* const z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A single character outside blank to tilde, such as an umlaut, tab or line break, sends
        // the whole text the general way. Nothing has been appended by then, so no part is written
        // twice.
        if (z[i] < u' ' || z[i] > u'~') {
            out.Anhängen(Ansi_Encode(Zeilenwert(text)));
            return;
        }
    }
    // The value is the range from a up to but not including e. For "  DN 300 " that is 2 to 8, six
    // characters. A text of blanks alone ends with a equal to e and appends nothing.
    qsizetype a = 0, e = n;
    while (a < e && z[a] == u' ') ++a;
    while (e > a && z[e - 1] == u' ') --e;
    // Narrowing goes through a fixed piece on the stack, so no length needs the heap here: 600
    // characters go out as 256, 256 and 88. The cast loses nothing, since the loop above let only
    // ASCII through.
    char stück[256];
    while (a < e) {
        const qsizetype k = std::min<qsizetype>(e - a, sizeof stück);
        for (qsizetype i = 0; i < k; ++i) stück[i] = static_cast<char>(z[a + i]);
        out.Anhängen(stück, k);
        a += k;
    }
}

}  // namespace hier
}  // namespace

// Writes one line for each stored field in table order, for example DN=300, and no section
// heading; that is up to the caller. It reports no error itself: a failed sink is remembered in
// out and shows in Abschließen.
template <typename R>
void Felder_Schreiben(const R& r, const std::vector<Feld<R>>& felder, Datei_Puffer& out, Zahlen_Texte& zahlen)
{
    for (const auto& f : felder) {
        if (!f.Gespeichert()) continue;
        out.Anhängen(f.Zeilenanfang);
        std::visit(
            [&](auto zeiger) {
                const auto& wert = r.*zeiger;
                using T = std::decay_t<decltype(wert)>;
                if constexpr (std::is_same_v<T, QString>) {
                    hier::Text_Anhängen(out, wert);
                } else if constexpr (std::is_same_v<T, float>) {
                    zahlen.Anhängen(out, wert);
                } else {
                    // The cast selects the overload: an int16_t or int32_t converts equally well
                    // to float and to int64_t, so the call would be ambiguous without it.
                    zahlen.Anhängen(out, static_cast<int64_t>(wert));
                }
            },
            f.Zeiger);
        // Always CR and LF, whatever the platform. Since this ends the entry, a line break inside
        // a value would split it into two lines, which is why Text_Anhängen lets none through.
        out.Anhängen("\r\n");
    }
}

// The template bodies stand only in this source file, so other files can link only against the
// versions instantiated here. A further record type needs a line for each of the six function
// templates, or its callers fail to link.
template QString Feld_Text(const Haltung_Daten&, const Feld<Haltung_Daten>&);
template QString Feld_Text(const Schacht_Daten&, const Feld<Schacht_Daten>&);
template QString Feld_Text(const Strang_Daten&, const Feld<Strang_Daten>&);
template void Feld_Setzen(Haltung_Daten&, const Feld<Haltung_Daten>&, const QString&);
template void Feld_Setzen(Schacht_Daten&, const Feld<Schacht_Daten>&, const QString&);
template void Feld_Setzen(Strang_Daten&, const Feld<Strang_Daten>&, const QString&);
template double Feld_Zahl(const Haltung_Daten&, const Feld<Haltung_Daten>&);
template double Feld_Zahl(const Schacht_Daten&, const Feld<Schacht_Daten>&);
template double Feld_Zahl(const Strang_Daten&, const Feld<Strang_Daten>&);
template void Feld_Zahl_Setzen(Haltung_Daten&, const Feld<Haltung_Daten>&, double);
template void Feld_Zahl_Setzen(Schacht_Daten&, const Feld<Schacht_Daten>&, double);
template void Feld_Zahl_Setzen(Strang_Daten&, const Feld<Strang_Daten>&, double);
template void Feld_Leeren(Haltung_Daten&, const Feld<Haltung_Daten>&);
template void Feld_Leeren(Schacht_Daten&, const Feld<Schacht_Daten>&);
template void Feld_Leeren(Strang_Daten&, const Feld<Strang_Daten>&);
template void Felder_Schreiben(const Haltung_Daten&, const std::vector<Feld<Haltung_Daten>>&, Datei_Puffer&,
                               Zahlen_Texte&);
template void Felder_Schreiben(const Schacht_Daten&, const std::vector<Feld<Schacht_Daten>>&, Datei_Puffer&,
                               Zahlen_Texte&);
template void Felder_Schreiben(const Strang_Daten&, const std::vector<Feld<Strang_Daten>>&, Datei_Puffer&,
                               Zahlen_Texte&);
