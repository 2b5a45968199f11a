#pragma once
// Lines of the calculation protocol of a section or a manhole.
//
// Every stage appends its lines to the record's Berechnungsprotokoll (a
// Protokoll_Puffer, common/Protokoll_Puffer.h); each line ends with CR LF
// and an empty line (a lone CR LF) closes a group. The markup prefixes
// ("{BU^}", "{U}", "{RB}", "{BB}") are rendered by the printing code.
// Lengths of underlines count characters (QString length),
// never bytes.
//
// The whole project is recalculated on every committed field, so a line is
// written in one go: its pieces (texts, single characters, numbers) are
// measured, written in one go and appended once; numbers are formatted into
// the line without a text of their own.
//
//   Protokoll_Puffer& p = haltung.Berechnungsprotokoll;
//   Prot_Eingabe(p, u"Abdeckung", u"AD", Prot_Dezimal(haltung.AD, 3), u" m");
//   // "Abdeckung (AD): 0.300 m"
//   Prot_Zeile(p, u"Aushubtiefe (AT)=mittlere Schachttiefe+zT=", Prot_Dezimal(mt, 3), u"+",
//              Prot_Dezimal(tr, 3), u"=", Prot_Dezimal(at, 3), u" m");
#include "common/Protokoll_Puffer.h"
#include "common/Str.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// A number of a protocol line: fixed decimals, "." as point, the text
// Str_Format_Dec gives. It is only written when the line is.
struct Prot_Dezimal {
    double wert;
    int16_t dezimalen;
    Prot_Dezimal(double w, int16_t d) : wert(w), dezimalen(d) {}

    // The text it writes, for texts that are not protocol lines.
    QString Text() const { return Str_Format_Dec(wert, dezimalen); }
    // Numbers are the same in a protocol when they write the same text.
    friend bool operator==(const Prot_Dezimal& a, const Prot_Dezimal& b) { return a.Text() == b.Text(); }
    friend bool operator==(const Prot_Dezimal& a, const QString& b) { return a.Text() == b; }
};

// n blanks.
struct Prot_Blanks {
    qsizetype anzahl;
};

// The number text of a protocol value as a text of its own (for texts that
// are not protocol lines).
inline QString Prot_Zahl(double wert, int16_t dezimalen) { return Str_Format_Dec(wert, dezimalen); }

namespace Prot_Detail {

template <typename T>
inline constexpr bool Kein_Teil = false;

template <typename T>
inline constexpr bool Literal =
    std::is_array_v<T>&& std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char16_t>;

// The room a piece needs (at least its length). A string literal's length
// is its array length without the closing 0 (the literals hold no 0).
template <typename T>
inline qsizetype Raum(const T& t)
{
    if constexpr (Literal<T>)
        return static_cast<qsizetype>(std::extent_v<T> - 1);
    else if constexpr (std::is_same_v<T, QStringView> || std::is_same_v<T, QString> ||
                       std::is_same_v<T, std::u16string_view>)
        return static_cast<qsizetype>(t.size());
    else if constexpr (std::is_same_v<T, QChar> || std::is_same_v<T, char16_t>)
        return 1;
    else if constexpr (std::is_same_v<T, Prot_Dezimal>)
        return Str_Format_Dec_Room(t.wert, t.dezimalen);
    else if constexpr (std::is_same_v<T, Prot_Blanks>)
        return t.anzahl > 0 ? t.anzahl : 0;
    else
        static_assert(Kein_Teil<T>, "not a piece of a protocol line");
}

// Writes a piece at z and returns its end.
template <typename T>
inline char16_t* Schreiben(char16_t* z, const T& t)
{
    if constexpr (Literal<T>) {
        constexpr std::size_t n = std::extent_v<T> - 1;
        std::memcpy(z, t, n * sizeof(char16_t));
        return z + n;
    } else if constexpr (std::is_same_v<T, QStringView> || std::is_same_v<T, QString> ||
                         std::is_same_v<T, std::u16string_view>) {
        const auto n = static_cast<qsizetype>(t.size());
        if (n > 0) std::memcpy(z, t.data(), static_cast<std::size_t>(n) * sizeof(char16_t));
        return z + n;
    } else if constexpr (std::is_same_v<T, QChar>) {
        *z = t.unicode();
        return z + 1;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        *z = t;
        return z + 1;
    } else if constexpr (std::is_same_v<T, Prot_Dezimal>) {
        return Str_Format_Dec_In(z, t.wert, t.dezimalen);
    } else {
        static_assert(std::is_same_v<T, Prot_Blanks>);
        for (qsizetype i = 0; i < t.anzahl; ++i) *z++ = u' ';
        return z;
    }
}

// A text given by pointer (a choice between literals of different length
// decays to one) is measured once; every other piece passes as it is.
template <typename T>
inline decltype(auto) Teil(const T& t)
{
    if constexpr (std::is_same_v<T, const char16_t*> || std::is_same_v<T, char16_t*>)
        return QStringView(t, static_cast<qsizetype>(std::char_traits<char16_t>::length(t)));
    else
        return (t);
}

// Writes the pieces at z, then CR LF when zeilenende; returns the end.
template <typename... Teile>
inline char16_t* Zeile_Schreiben(char16_t* z, bool zeilenende, const Teile&... teile)
{
    ((z = Schreiben(z, teile)), ...);
    if (zeilenende) {
        *z++ = u'\r';
        *z++ = u'\n';
    }
    return z;
}

// A line is written into a buffer on the stack (a longer one into the heap)
// and handed to the protocol in one piece, which keeps it in its compact form.
constexpr qsizetype Zeile_Stapel = 512;

template <typename... Teile>
inline void Anfügen(Protokoll_Puffer& p, bool zeilenende, const Teile&... teile)
{
    // A protocol nobody reads costs nothing: not even its numbers are formatted.
    if (!p.Schreibt()) return;
    const qsizetype raum = (Raum(teile) + ... + 2);
    if (raum <= Zeile_Stapel) {
        char16_t stapel[Zeile_Stapel];
        p.Anhängen(stapel, Zeile_Schreiben(stapel, zeilenende, teile...) - stapel);
    } else {
        std::u16string halde(static_cast<std::size_t>(raum), u' ');
        p.Anhängen(halde.data(), Zeile_Schreiben(halde.data(), zeilenende, teile...) - halde.data());
    }
}

// The same pieces written into a plain text (messages built like protocol lines).
template <typename... Teile>
inline void Anfügen(QString& p, bool zeilenende, const Teile&... teile)
{
    const qsizetype alt = p.size();
    p.resize(alt + (Raum(teile) + ... + 2));
    char16_t* const anfang = reinterpret_cast<char16_t*>(p.data());
    p.truncate(Zeile_Schreiben(anfang + alt, zeilenende, teile...) - anfang);
}

}  // namespace Prot_Detail

// Appends the pieces without line end (for lines built in several steps).
// Pieces: string literals, QStringView, std::u16string_view, QString, QChar,
// Prot_Dezimal, Prot_Blanks; none of them may be a view into p itself.
template <typename Ziel, typename... Teile>
inline void Prot_Text(Ziel& p, const Teile&... teile)
{
    Prot_Detail::Anfügen(p, false, Prot_Detail::Teil(teile)...);
}

// Appends the pieces as one line, closed by CR LF.
template <typename... Teile>
inline void Prot_Zeile(Protokoll_Puffer& p, const Teile&... teile)
{
    Prot_Detail::Anfügen(p, true, Prot_Detail::Teil(teile)...);
}

// The empty line that closes a group of lines.
inline void Prot_Leerzeile(Protokoll_Puffer& p) { p.Anhängen(u"\r\n", 2); }

// n times "¯" (U+00AF) and CR LF; nothing but the line end when n <= 0.
void Prot_Unterstrich(Protokoll_Puffer& p, qsizetype anzahl);

// Title of a section or manhole protocol: "{BU^}" + text, then "¯" repeated
// (length of the whole title line - 4) times. The 4 (not the 5 characters of
// the prefix) is how the printed underline has always been measured.
template <typename... Teile>
inline void Prot_Titel(Protokoll_Puffer& p, const Teile&... text)
{
    const qsizetype anfang = p.size();
    Prot_Zeile(p, u"{BU^}", text...);
    Prot_Unterstrich(p, p.size() - anfang - 2 - 4);
}

// Stage heading "{U}" + text, then "¯" repeated (length of the heading - 3).
template <typename... Teile>
inline void Prot_Überschrift(Protokoll_Puffer& p, const Teile&... text)
{
    const qsizetype anfang = p.size();
    Prot_Zeile(p, u"{U}", text...);
    Prot_Unterstrich(p, p.size() - anfang - 2 - 3);
}

// Stage heading without the underline (manhole title line, presets, soil disposal).
template <typename Text>
inline void Prot_Überschrift_Ohne_Linie(Protokoll_Puffer& p, const Text& text)
{
    Prot_Zeile(p, u"{U}", text);
}

// Input line: "name (symbol): value" + unit; without symbol "name: value" + unit.
// The unit is literal text including its leading blank (" m", " mm", " m²", "°").
// Texts may be string literals, whose length is then known without a search.
template <typename Name, typename Symbol = QStringView, typename Wert, typename Einheit = QStringView>
inline void Prot_Eingabe(Protokoll_Puffer& p, const Name& name, const Symbol& symbol, const Wert& wert,
                         const Einheit& einheit = {})
{
    if (Prot_Detail::Raum(Prot_Detail::Teil(symbol)) == 0)
        Prot_Zeile(p, name, u": ", wert, einheit);
    else
        Prot_Zeile(p, name, u" (", symbol, u"): ", wert, einheit);
}

// Formula line: "name (symbol)=formula=values=result" + unit.
template <typename Name, typename Symbol = QStringView, typename Formel, typename Werte, typename Wert,
          typename Einheit = QStringView>
inline void Prot_Formel(Protokoll_Puffer& p, const Name& name, const Symbol& symbol, const Formel& formel,
                        const Werte& werte, const Wert& ergebnis, const Einheit& einheit = {})
{
    if (Prot_Detail::Raum(Prot_Detail::Teil(symbol)) == 0)
        Prot_Zeile(p, name, u'=', formel, u'=', werte, u'=', ergebnis, einheit);
    else
        Prot_Zeile(p, name, u" (", symbol, u")=", formel, u'=', werte, u'=', ergebnis, einheit);
}

// "Die name (symbol) ist nicht bestimmt!" (artikel "Die" or "Der").
template <typename Artikel, typename Name, typename Symbol>
inline void Prot_Nicht_Bestimmt(Protokoll_Puffer& p, const Artikel& artikel, const Name& name, const Symbol& symbol)
{
    if (Prot_Detail::Raum(Prot_Detail::Teil(symbol)) == 0)
        Prot_Zeile(p, artikel, u' ', name, u" ist nicht bestimmt!");
    else
        Prot_Zeile(p, artikel, u' ', name, u" (", symbol, u") ist nicht bestimmt!");
}

// Empties the protocol at the start of a record's calculation. The text keeps
// its storage, so a recalculation does not grow it step by step again; a
// protocol without storage yet gets room for zeichen characters at once.
// Without schreiben the record's protocol stays empty for this run.
void Prot_Leeren(Protokoll_Puffer& p, bool schreiben = true, qsizetype zeichen = 0);
