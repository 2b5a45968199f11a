#include "print/Protokoll_Zeilen.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
namespace hier {

template <std::size_t N>
bool Beginnt_Mit(QStringView text, const char16_t (&marke)[N])
{
    constexpr qsizetype n = qsizetype(N) - 1;
    if (text.size() < n) return false;
    for (qsizetype i = 0; i < n; ++i)
        if (text[i].unicode() != marke[i]) return false;
    return true;
}

template <std::size_t N>
bool Abnehmen(QStringView& rest, const char16_t (&marke)[N])
{
    if (!Beginnt_Mit(rest, marke)) return false;
    rest = rest.mid(qsizetype(N) - 1);
    return true;
}

// The first "<TAB>" of text; -1 when none.
qsizetype Tab_Marke(QStringView text)
{
    for (qsizetype i = text.indexOf(u'<'); i >= 0; i = text.indexOf(u'<', i + 1))
        if (Beginnt_Mit(text.mid(i), u"<TAB>")) return i;
    return -1;
}

void Teilen(QStringView text, qsizetype tab, QStringView& label, QStringView& wert, bool& gefunden)
{
    gefunden = tab >= 0;
    if (!gefunden) {
        label = text;
        wert = QStringView();
        return;
    }
    label = text.left(tab);
    wert = text.mid(tab + 5);
}

// The next CR, LF or "<" of s from i on (n when none): one pass finds a
// line's end, whether it holds a lone LF and where its "<TAB>" is.
qsizetype Nächstes_Zeichen(const char16_t* s, qsizetype i, qsizetype n)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'), lt = _mm_set1_epi16(u'<');
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i t =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, cr), _mm_cmpeq_epi16(x, lf)), _mm_cmpeq_epi16(x, lt));
        const int maske = _mm_movemask_epi8(t);
        if (maske) return i + __builtin_ctz(unsigned(maske)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (s[i] == u'\r' || s[i] == u'\n' || s[i] == u'<') return i;
    return n;
}

// The rule line a writer puts under a heading: a run of "¯" or nothing
// (blanks around it aside). Anything else after a heading is content.
bool Regelzeile(QStringView zeile)
{
    for (const QChar c : zeile)
        if (c != u'\u00AF' && c != u' ') return false;
    return true;
}

}  // namespace hier
}  // namespace

bool Protokoll_Leser::Nächste(Protokoll_Zeile& z)
{
    if (ende_) return false;
    const qsizetype anfang = pos_, n = text_.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(text_.utf16());
    // The line's end (CR LF), a lone LF in it, its first "<TAB>".
    qsizetype ende = n, tab = -1;
    bool lf = false;
    for (qsizetype i = hier::Nächstes_Zeichen(s, pos_, n); i < n; i = hier::Nächstes_Zeichen(s, i + 1, n)) {
        if (s[i] == u'\r') {
            if (i + 1 < n && s[i + 1] == u'\n') {
                ende = i;
                break;
            }
        } else if (s[i] == u'\n') {
            lf = true;
        } else if (tab < 0 && hier::Beginnt_Mit(text_.mid(i), u"<TAB>")) {
            tab = i - anfang;
        }
    }
    if (ende == n)
        ende_ = true;
    else
        pos_ = ende + 2;
    QStringView zeile = text_.mid(anfang, ende - anfang);
    if (lf) {
        ohne_lf_ = zeile.toString();
        ohne_lf_.remove(u'\n');
        zeile = ohne_lf_;
        tab = hier::Tab_Marke(zeile);
    }

    z = Protokoll_Zeile();
    z.lf_entfernt = lf;
    z.nummer = ++nummer_;
    z.anfang = anfang;
    z.länge = ende - anfang;
    if (nächste_leeren_) {
        nächste_leeren_ = false;
        if (hier::Regelzeile(zeile)) {
            zeile = QStringView();
            z.geleert = true;
            tab = -1;
        }
    }

    // The marks stand before any "<TAB>": where the line is cut, the tab moves with it.
    QStringView rest = zeile;
    if (!rest.isEmpty() && rest.front() == u'{') {
        if (hier::Abnehmen(rest, u"{B}")) z.fett = true, z.letzte_marke = 1;
        if (hier::Abnehmen(rest, u"{BU}")) z.fett = z.unterstrichen = true, z.letzte_marke = 2;
        if (hier::Abnehmen(rest, u"{BU^}")) z.fett = z.unterstrichen = z.größer = true, z.letzte_marke = 3;
        if (hier::Abnehmen(rest, u"{RB}")) z.fett = z.rot = true, z.letzte_marke = 4;
        if (hier::Abnehmen(rest, u"{BB}")) z.fett = z.blau = true, z.letzte_marke = 5;
        if (hier::Abnehmen(rest, u"{U}")) z.unterstrichen = true, z.letzte_marke = 6;
        if (hier::Abnehmen(rest, u"{UN}")) z.unterstrichen = z.ohne_linie = true, z.letzte_marke = 7;
    }
    z.rumpf = rest;
    const auto tab_in = [&](QStringView teil) { return tab < 0 ? -1 : tab - (teil.data() - zeile.data()); };

    bool gefunden = false;
    if (!rest.isEmpty() && rest.front() == Protokoll_Trennzeichen) {
        z.art = Protokoll_Zeilen_Art::Trennlinie;
    } else if (hier::Abnehmen(rest, u"{TAB_INIT}")) {
        z.art = Protokoll_Zeilen_Art::Tab_Vorlage;
        z.rumpf = rest;
        hier::Teilen(rest, tab_in(rest), z.label, z.wert, gefunden);
    } else if (hier::Beginnt_Mit(rest, u"<NP>")) {
        z.art = Protokoll_Zeilen_Art::Seitenumbruch;
    } else {
        hier::Teilen(rest, tab_in(rest), z.label, z.wert, gefunden);
        if (gefunden)
            z.art = Protokoll_Zeilen_Art::Label_Wert;
        else
            z.label = QStringView();
    }

    // A heading's rule line may follow it; templates and page breaks are
    // not shown, so they have no rule line of their own.
    if (z.unterstrichen && !z.ohne_linie && z.art != Protokoll_Zeilen_Art::Tab_Vorlage &&
        z.art != Protokoll_Zeilen_Art::Seitenumbruch)
        nächste_leeren_ = true;
    return true;
}
