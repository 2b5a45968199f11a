#include "project/Felder.h"

#include "common/Codepage.h"
#include "common/Str.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>

namespace {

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
    for (Feld<R>& f : felder) {
        if (f.Vorgabe_Von.isEmpty()) continue;
        for (std::size_t i = 0; i < felder.size(); ++i)
            if (felder[i].Schlüssel == f.Vorgabe_Von) {
                f.Vorgabe_Von_Index = static_cast<int32_t>(i);
                break;
            }
    }
    return felder;
}

constexpr auto IN = Feld_Rolle::Eingabe;
constexpr auto RES = Feld_Rolle::Ergebnis;
constexpr auto OHNE = Feld_Rolle::Ohne;

}  // namespace

// The key is the field's name, spelled once.
#define H(name, rolle, vorgabe) Neu(#name, &Haltung_Daten::name, rolle, vorgabe)
#define S(name, rolle, vorgabe) Neu(#name, &Schacht_Daten::name, rolle, vorgabe)

const std::vector<Feld<Haltung_Daten>>& Haltung_Felder()
{
    static const std::vector<Feld<Haltung_Daten>> felder = Verknüpft<Haltung_Daten>({
        H(Beschreibung, IN, ""),
        H(aktiv, IN, "-1"),
        H(Material, IN, ""),
        H(O_Aushub_Check, IN, "0"),
        H(O_Verfüllung_Check, IN, "0"),
        H(DN, IN, "0"),
        H(WD, IN, "0"),
        H(GB, IN, "0"),
        H(GB_Check, IN, "0"),
        H(Nennweite, IN, "0"),
        H(AD, IN, "0"),
        H(BW, IN, "0"),
        H(Verbau, IN, "0"),
        H(Add_B, IN, "0"),
        H(BV, IN, "0"),
        H(VD, IN, "0"),
        H(SA, IN, "0"),
        // A file without a backfill surface takes the excavation surface.
        Neu("SA_Verfüllung", &Haltung_Daten::SA_Verfüllung, IN, "", "SA"),
        H(uB, IN, "0"),
        H(Länge, IN, "0"),
        H(DP_Check, IN, "0"),
        H(DP_GA, IN, "0"),
        H(DP_GA_Prozent, IN, "100"),
        H(DP_SA, IN, "1"),
        H(DP_SA_Prozent, IN, "100"),
        H(DP_HV, IN, "1"),
        H(DP_HV_Prozent, IN, "100"),
        H(DP_LZ, IN, "1"),
        H(DP_LZ_Prozent, IN, "100"),
        H(DP_BV, IN, "1"),
        H(DP_BV_Prozent, IN, "100"),
        H(DP_S_SA, IN, "1"),
        H(DP_S_SA_Prozent, IN, "100"),
        H(DP_S_AS, IN, "1"),
        H(DP_S_AS_Prozent, IN, "100"),
        H(DP_S_SS, IN, "1"),
        H(DP_S_SS_Prozent, IN, "100"),
        H(DP_S_FS, IN, "1"),
        H(DP_S_FS_Prozent, IN, "100"),
        H(Blattnummer, IN, "0"),
        H(Bauteil, IN, "0"),
        H(m_Schachttiefe, RES, ""),
        H(DN_Exist, RES, ""),
        H(mind_Länge, RES, ""),
        H(red_Länge, RES, ""),
        H(max_SA, RES, ""),
        H(B_SA_OK, RES, ""),
        H(B_SA_OK_Verfüllung, RES, ""),
        H(OD, RES, ""),
        H(oB, RES, ""),
        H(SV, RES, ""),
        H(HV, RES, ""),
        H(HV_Verfüllung, RES, ""),
        H(TR, RES, ""),
        H(LZ, RES, ""),
        H(AT, RES, ""),
        H(ab, RES, ""),
        H(RL, RES, ""),
        H(RV, RES, ""),
        H(A_uB, RES, ""),
        H(A_oB, RES, ""),
        H(A_SV, RES, ""),
        H(A_AD, RES, ""),
        H(A_R, RES, ""),
        H(A_HV, RES, ""),
        H(A_HV_Verfüllung, RES, ""),
        H(A_OA, RES, ""),
        H(A_OV, RES, ""),
        H(A_BV, RES, ""),
        H(A_Aus_BV, RES, ""),
        H(A_Abf, RES, ""),
        H(A_VB, RES, ""),
        H(A_VB_BV, RES, ""),
        H(A_G_VB, RES, ""),
        H(A_Aushub_Gesamt, RES, ""),
        H(A_Verfüllung_Gesamt, RES, ""),
        H(V_uB, RES, ""),
        H(V_oB, RES, ""),
        H(V_RA, RES, ""),
        H(V_SV, RES, ""),
        H(V_AD, RES, ""),
        H(V_RU, RES, ""),
        H(V_R, RES, ""),
        H(V_LZ, RES, ""),
        H(V_LZ_A, RES, ""),
        H(V_HV, RES, ""),
        H(V_HV_Verfüllung, RES, ""),
        H(V_OA, RES, ""),
        H(V_OV, RES, ""),
        H(V_H_OA, RES, ""),
        H(V_H_OA_ges, RES, ""),
        H(V_H_OV, RES, ""),
        H(V_BV, RES, ""),
        H(V_Aus_BV, RES, ""),
        H(V_Aushub_Gesamt, RES, ""),
        H(V_OA_ges, RES, ""),
        H(V_Aushub_Haltung, RES, ""),
        H(V_Verfüllung_Gesamt, RES, ""),
        H(V_OV_ges, RES, ""),
        H(V_S_OA, RES, ""),
        H(V_S_HA, RES, ""),
        H(V_Sauber, RES, ""),
        H(V_Frost, RES, ""),
        H(Aushub_Schacht, RES, ""),
        H(Verfüllung_Schacht, RES, ""),
        H(V_DP, RES, ""),
        H(HA_OZ, IN, ""),
        H(GA_OZ, IN, ""),
        H(OA_OZ, IN, ""),
        H(OA_ges_OZ, IN, ""),
        H(uB_OZ, IN, ""),
        H(oB_OZ, IN, ""),
        H(RA_OZ, IN, ""),
        H(SV_OZ, IN, ""),
        H(AD_OZ, IN, ""),
        H(RU_OZ, IN, ""),
        H(LZ_OZ, IN, ""),
        H(RV_OZ, IN, ""),
        H(LZ_A_OZ, IN, ""),
        H(HV_OZ, IN, ""),
        H(OV_OZ, IN, ""),
        H(OV_ges_OZ, IN, ""),
        H(BV_OZ, IN, ""),
        H(RL_OZ, IN, ""),
        H(VB_OZ, IN, ""),
        H(S_GA_OZ, IN, ""),
        H(S_GV_OZ, IN, ""),
        H(Sauber_OZ, IN, ""),
        H(Frost_OZ, IN, ""),
        H(GV_OZ, IN, ""),
        H(Abf_OZ, IN, ""),
        H(DP_OZ, IN, ""),
        // Never stored
        H(Blattnummer_Fehler, OHNE, ""),
        H(HA_OZ_Fehler, OHNE, ""),
        H(GA_OZ_Fehler, OHNE, ""),
        H(OA_OZ_Fehler, OHNE, ""),
        H(OA_ges_OZ_Fehler, OHNE, ""),
        H(uB_OZ_Fehler, OHNE, ""),
        H(oB_OZ_Fehler, OHNE, ""),
        H(RA_OZ_Fehler, OHNE, ""),
        H(SV_OZ_Fehler, OHNE, ""),
        H(AD_OZ_Fehler, OHNE, ""),
        H(RU_OZ_Fehler, OHNE, ""),
        H(LZ_OZ_Fehler, OHNE, ""),
        H(RV_OZ_Fehler, OHNE, ""),
        H(LZ_A_OZ_Fehler, OHNE, ""),
        H(HV_OZ_Fehler, OHNE, ""),
        H(OV_OZ_Fehler, OHNE, ""),
        H(OV_ges_OZ_Fehler, OHNE, ""),
        H(BV_OZ_Fehler, OHNE, ""),
        H(RL_OZ_Fehler, OHNE, ""),
        H(VB_OZ_Fehler, OHNE, ""),
        H(S_GA_OZ_Fehler, OHNE, ""),
        H(S_GV_OZ_Fehler, OHNE, ""),
        H(Sauber_OZ_Fehler, OHNE, ""),
        H(Frost_OZ_Fehler, OHNE, ""),
        H(GV_OZ_Fehler, OHNE, ""),
        H(Abf_OZ_Fehler, OHNE, ""),
        H(DP_OZ_Fehler, OHNE, ""),
    });
    return felder;
}

const std::vector<Feld<Schacht_Daten>>& Schacht_Felder()
{
    static const std::vector<Feld<Schacht_Daten>> felder = Verknüpft<Schacht_Daten>({
        S(Schacht_Beschreibung, IN, ""),
        S(Deckelhöhe, IN, "0"),
        S(Geländehöhe, IN, "0"),
        S(Straßenaufbau, IN, "0"),
        S(Sohlhöhe_an, IN, "0"),
        S(Sohlhöhe_ab, IN, "0"),
        S(Schachttiefe_an, IN, "0"),
        S(Schachttiefe_ab, IN, "0"),
        S(Schachttiefe_min, RES, ""),
        S(Schachttiefe_ist, RES, ""),
        // Taken from the file only for a line's first and last manhole; the
        // reader clears it for the inner ones.
        S(V_Check, IN, "0"),
        S(Abmessungen_Check, IN, "0"),
        S(Rechteck, IN, "0"),
        S(Breite, IN, "0"),
        S(Länge, IN, "0"),
        S(Höhe, IN, "0"),
        S(min_Höhe, RES, ""),
        S(WD, IN, "0"),
        S(AR, IN, "0"),
        S(Add_B, IN, "0"),
        S(BW, IN, "90"),
        S(Verbau, IN, "0"),
        S(VD, IN, "0"),
        S(zT, IN, "0"),
        S(Sauber, IN, "0"),
        S(Frost, IN, "0"),
        S(m_SA_Verfüllung, RES, ""),
        S(max_Schachttiefe, RES, ""),
        S(max_DN, RES, ""),
        S(max_WD, RES, ""),
        S(AT, RES, ""),
        S(AT_BW, RES, ""),
        S(AL, RES, ""),
        S(AB, RES, ""),
        S(ID, RES, ""),
        S(A_Sauber, RES, ""),
        S(A_Frost, RES, ""),
        S(A_Aushub_Gesamt, RES, ""),
        S(A_OA, RES, ""),
        S(A_OV, RES, ""),
        S(A_VB, RES, ""),
        S(A_Abf, RES, ""),
        S(V_Sauber, RES, ""),
        S(V_Frost, RES, ""),
        S(V_SV, RES, ""),
        S(V_OV, RES, ""),
        S(V_OA, RES, ""),
        S(V_Rohr, RES, ""),
        S(Aushub_Gesamt, RES, ""),
        S(Verfüllung_Gesamt, RES, ""),
        // Never stored
        S(Protokoll_gedruckt, OHNE, ""),
        S(m_SA, OHNE, ""),
    });
    return felder;
}

#undef H
#undef S

const std::vector<Feld<Strang_Daten>>& Strang_Felder()
{
    static const std::vector<Feld<Strang_Daten>> felder = Verknüpft<Strang_Daten>({
        Neu("aktiv", &Strang_Daten::aktiv, IN, "1"),
        Neu("Bezeichnung", &Strang_Daten::Bezeichnung, IN, ""),
        Neu("Anzahl_Haltung", &Strang_Daten::Anzahl_Haltung, IN, "0"),
        Neu("Current_Index", &Strang_Daten::Current_Index, IN, "0"),
    });
    return felder;
}

float F32_Aus(double wert)
{
    constexpr double grenze = std::numeric_limits<float>::max();
    if (std::isnan(wert)) return 0;
    if (wert > grenze) return std::numeric_limits<float>::max();
    if (wert < -grenze) return -std::numeric_limits<float>::max();
    return static_cast<float>(wert);
}

QString Einzeilig(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

template <typename R>
QString Feld_Text(const R& r, const Feld<R>& f)
{
    return std::visit(
        [&r](auto zeiger) -> QString {
            const auto& wert = r.*zeiger;
            if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, QString>) {
                return Zeilenwert(wert);
            } else {
                return Str_Value(wert);
            }
        },
        f.Zeiger);
}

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

Datei_Puffer::Datei_Puffer(qsizetype vorrat) : bytes_(vorrat > 0 ? vorrat : 64, Qt::Uninitialized) {}

Datei_Puffer::Datei_Puffer(qsizetype größe, Abgabe abgabe)
    : bytes_(größe > 0 ? größe : 64, Qt::Uninitialized), abgabe_(std::move(abgabe))
{}

void Datei_Puffer::Platz_Schaffen(qsizetype n)
{
    if (abgabe_) {
        if (!fehler_ && größe_ > 0 && !abgabe_(bytes_.constData(), größe_)) fehler_ = true;
        größe_ = 0;
        if (n <= bytes_.size()) return;
    }
    bytes_.resize(std::max(bytes_.size() * 2, größe_ + n));
}

QByteArray Datei_Puffer::Ergebnis()
{
    bytes_.truncate(größe_);
    größe_ = 0;
    return std::move(bytes_);
}

bool Datei_Puffer::Abschließen()
{
    if (abgabe_ && !fehler_ && größe_ > 0 && !abgabe_(bytes_.constData(), größe_)) fehler_ = true;
    größe_ = 0;
    return !fehler_;
}

Zahlen_Texte::Zahlen_Texte() : tafel_(4096) {}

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
    e.schlüssel = schlüssel;
    e.länge = static_cast<uint8_t>(ende - text);
    std::memcpy(e.text, text, e.länge);
    out.Anhängen(e.text, e.länge);
}

void Zahlen_Texte::Anhängen(Datei_Puffer& out, float wert)
{
    uint32_t bits;
    std::memcpy(&bits, &wert, sizeof bits);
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
    const char* const ende = std::to_chars(text, text + sizeof text, wert).ptr;
    out.Anhängen(text, ende - text);
}

namespace {

// A text field's value as Feld_Text gives it, in the file's code page.
// Printable ASCII (most names and descriptions) holds no line break and is
// the same bytes in the code page: only the blanks at both ends go, without
// the wide copies of the general road that every other text takes.
void Text_Anhängen(Datei_Puffer& out, const QString& text)
{
    const char16_t* const z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (z[i] < u' ' || z[i] > u'~') {
            out.Anhängen(Ansi_Encode(Zeilenwert(text)));
            return;
        }
    }
    qsizetype a = 0, e = n;
    while (a < e && z[a] == u' ') ++a;
    while (e > a && z[e - 1] == u' ') --e;
    char stück[256];
    while (a < e) {
        const qsizetype k = std::min<qsizetype>(e - a, sizeof stück);
        for (qsizetype i = 0; i < k; ++i) stück[i] = static_cast<char>(z[a + i]);
        out.Anhängen(stück, k);
        a += k;
    }
}

}  // namespace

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
                    Text_Anhängen(out, wert);
                } else if constexpr (std::is_same_v<T, float>) {
                    zahlen.Anhängen(out, wert);
                } else {
                    zahlen.Anhängen(out, static_cast<int64_t>(wert));
                }
            },
            f.Zeiger);
        out.Anhängen("\r\n");
    }
}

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
