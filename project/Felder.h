#pragma once
// One table per record that says, for every field: its project-file key (the
// field's own name), its type, its role and the value a reader takes when
// the key is missing. Reset, reading, writing and lookups by key name all
// walk these tables instead of keeping lists of their own.
//
// Table order: the fields the project file stores come first, in the order
// the file holds them; the fields that are never stored follow.
#include "common/Ini.h"
#include "common/Str.h"
#include "project/Daten.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

enum class Feld_Typ : uint8_t { F32, I16, I32, Text };

// Eingabe: stored and read back ("in"); Ergebnis: stored, not read back,
// recomputed ("res"); Ohne: not stored at all.
enum class Feld_Rolle : uint8_t { Eingabe, Ergebnis, Ohne };

template <typename R>
struct Feld {
    using Zeiger_Typ = std::variant<float R::*, int16_t R::*, int32_t R::*, QString R::*>;

    QString Schlüssel;  // the project-file key, equal to the field's name
    Feld_Typ Typ;
    Feld_Rolle Rolle;
    // Value text a reader takes when the key is missing (inputs only).
    QString Vorgabe;
    // When not empty: the key whose value (as just read, as Str_Value text)
    // is the default instead of Vorgabe.
    QString Vorgabe_Von;
    Zeiger_Typ Zeiger;

    // Prepared once for reading and writing files: the key as the cache
    // looks it up, the line start "key=" in the file's code page, and the
    // position of the Vorgabe_Von field in the table (-1: none).
    Ini_Name Schlüssel_Ini;
    QByteArray Zeilenanfang;
    int32_t Vorgabe_Von_Index = -1;

    bool Gespeichert() const { return Rolle != Feld_Rolle::Ohne; }
};

// The tables, in file order as described above.
const std::vector<Feld<Haltung_Daten>>& Haltung_Felder();
const std::vector<Feld<Schacht_Daten>>& Schacht_Felder();
// The plain fields of a line's file section: aktiv, Bezeichnung,
// Anzahl_Haltung, Current_Index. Bezeichnung has no fixed default: a reader
// takes the line's section name "Strang_<n>".
const std::vector<Feld<Strang_Daten>>& Strang_Felder();

// The field with this key (exact comparison), or nullptr.
template <typename R>
const Feld<R>* Feld_Suchen(const std::vector<Feld<R>>& felder, const QString& schlüssel)
{
    for (const auto& f : felder)
        if (f.Schlüssel == schlüssel) return &f;
    return nullptr;
}

// Integers of the file: rounded to the nearest whole number (halves to the
// even one) and held within the field's range, so that an absurd value
// cannot wrap around.
template <typename I>
I Ganzzahl_Aus(double wert)
{
    if (std::isnan(wert)) return 0;
    const double r = std::nearbyint(wert);
    if (r <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (r >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(r);
}

// A double into an f32 field; beyond the float range it is held at the
// largest float instead of becoming infinite.
float F32_Aus(double wert);

// A text as one file line: its line breaks turned into blanks (a value
// cannot span lines in an INI-form file).
QString Einzeilig(const QString& text);
// A text value as a project file line holds it: one line, trimmed.
inline QString Zeilenwert(const QString& text) { return Str_Trim(Einzeilig(text)); }

// Text of a field as the project file holds it: numbers in the general
// number form (Str_Value), texts trimmed with line breaks turned into blanks
// (a value cannot span lines in the file).
template <typename R>
QString Feld_Text(const R& r, const Feld<R>& f);

// Takes a value text into the field by the file's reading rules: numbers by
// the leading-number rule (f32 rounded to single precision, integers as
// Ganzzahl_Aus), texts trimmed.
template <typename R>
void Feld_Setzen(R& r, const Feld<R>& f, const QString& wert);

// The field as a number (0 for texts) and a number into the field.
template <typename R>
double Feld_Zahl(const R& r, const Feld<R>& f);
template <typename R>
void Feld_Zahl_Setzen(R& r, const Feld<R>& f, double wert);

// Sets the field to its fresh value: 0 or the empty text.
template <typename R>
void Feld_Leeren(R& r, const Feld<R>& f);

// Fresh values for every field of the given role.
template <typename R>
void Felder_Leeren(R& r, const std::vector<Feld<R>>& felder, Feld_Rolle rolle)
{
    for (const auto& f : felder)
        if (f.Rolle == rolle) Feld_Leeren(r, f);
}

// All result fields ("res") of a section or manhole back to 0. Protocol texts
// and the fields that are never stored are not touched.
inline void Ergebnisse_Leeren(Haltung_Daten& h) { Felder_Leeren(h, Haltung_Felder(), Feld_Rolle::Ergebnis); }
inline void Ergebnisse_Leeren(Schacht_Daten& s) { Felder_Leeren(s, Schacht_Felder(), Feld_Rolle::Ergebnis); }

// The longest text an input field keeps when a file is read. Names and
// descriptions of real projects stay below a few hundred characters; a
// longer text (a damaged or hostile file) would be copied into every
// section's protocol and every list row, so it is cut here.
constexpr qsizetype Feldtext_Max = 4096;

// Cuts every input text of the record to Feldtext_Max characters; returns
// how many texts were cut.
template <typename R>
int Lange_Texte_Kürzen(R& r, const std::vector<Feld<R>>& felder)
{
    int gekürzt = 0;
    for (const auto& f : felder) {
        if (f.Typ != Feld_Typ::Text || f.Rolle != Feld_Rolle::Eingabe) continue;
        QString& text = r.*std::get<QString R::*>(f.Zeiger);
        if (text.size() <= Feldtext_Max) continue;
        text.truncate(Feldtext_Max);
        text.squeeze();
        ++gekürzt;
    }
    return gekürzt;
}

// Appends "key=value\r\n" for every stored field in table order.
template <typename R>
void Felder_Schreiben(const R& r, const std::vector<Feld<R>>& felder, QString& out)
{
    for (const auto& f : felder) {
        if (!f.Gespeichert()) continue;
        out += f.Schlüssel;
        out += QLatin1Char('=');
        out += Feld_Text(r, f);
        out += QStringLiteral("\r\n");
    }
}

// The number texts (Str_Value) of one file being written. Those of floats
// are kept once made: the fields of a large project hold the same few values
// again and again (0, 1, 100, the defaults), and making such a text costs
// far more than finding it. Integer texts are cheaper to make than to find.
class Datei_Puffer;
class Zahlen_Texte {
public:
    Zahlen_Texte();
    void Anhängen(Datei_Puffer& out, float wert);
    void Anhängen(Datei_Puffer& out, int64_t wert);

private:
    struct Eintrag {
        uint64_t schlüssel = ~uint64_t{0};  // type and bits of the value; all ones: free
        uint8_t länge = 0;
        char text[23];
    };
    void Anhängen(Datei_Puffer& out, uint64_t schlüssel, const char* text, const char* ende);
    Eintrag& Platz(uint64_t schlüssel);
    std::vector<Eintrag> tafel_;
};

// The bytes of a file being written. Either all of them in one buffer
// sized at the start (grown by doubling when that was too small), or a
// buffer of fixed size handed over to abgabe whenever it is full.
class Datei_Puffer {
public:
    using Abgabe = std::function<bool(const char* bytes, qsizetype size)>;
    explicit Datei_Puffer(qsizetype vorrat);
    Datei_Puffer(qsizetype größe, Abgabe abgabe);
    void Anhängen(const char* p, qsizetype n)
    {
        if (n > bytes_.size() - größe_) Platz_Schaffen(n);
        std::memcpy(bytes_.data() + größe_, p, static_cast<std::size_t>(n));
        größe_ += n;
    }
    void Anhängen(const QByteArray& b) { Anhängen(b.constData(), b.size()); }
    template <std::size_t N>
    void Anhängen(const char (&text)[N])
    {
        Anhängen(text, static_cast<qsizetype>(N - 1));
    }
    // The bytes written; the buffer is empty afterwards.
    QByteArray Ergebnis();
    // Hands over what is left; false when abgabe has failed on the way
    // (everything after a failure is dropped).
    bool Abschließen();

private:
    void Platz_Schaffen(qsizetype n);
    QByteArray bytes_;
    qsizetype größe_ = 0;
    Abgabe abgabe_;
    bool fehler_ = false;
};

// Appends the same as Felder_Schreiben in the file's code page.
template <typename R>
void Felder_Schreiben(const R& r, const std::vector<Feld<R>>& felder, Datei_Puffer& out, Zahlen_Texte& zahlen);

// Reads every input field in table order: lesen(feld, default) returns the
// value text (the default when the key is missing) as a reference that
// stays valid until the field is set; nach(feld) runs after each field has
// been set (for work that must follow a certain key).
template <typename R, typename Lesen, typename Nach>
void Felder_Einlesen(R& r, const std::vector<Feld<R>>& felder, Lesen&& lesen, Nach&& nach)
{
    QString von_text;
    for (const auto& f : felder) {
        if (f.Rolle != Feld_Rolle::Eingabe) continue;
        const QString* vorgabe = &f.Vorgabe;
        if (f.Vorgabe_Von_Index >= 0) {
            von_text = Feld_Text(r, felder[static_cast<std::size_t>(f.Vorgabe_Von_Index)]);
            vorgabe = &von_text;
        }
        Feld_Setzen(r, f, static_cast<const QString&>(lesen(f, *vorgabe)));
        nach(f);
    }
}

// The same with lesen(key, default) returning the value text.
template <typename R, typename Lesen, typename Nach>
void Felder_Lesen(R& r, const std::vector<Feld<R>>& felder, Lesen&& lesen, Nach&& nach)
{
    QString wert;
    Felder_Einlesen(
        r, felder,
        [&](const Feld<R>& f, const QString& vorgabe) -> const QString& {
            wert = lesen(f.Schlüssel, vorgabe);
            return wert;
        },
        nach);
}

template <typename R, typename Lesen>
void Felder_Lesen(R& r, const std::vector<Feld<R>>& felder, Lesen&& lesen)
{
    Felder_Lesen(r, felder, lesen, [](const Feld<R>&) {});
}

extern template QString Feld_Text(const Haltung_Daten&, const Feld<Haltung_Daten>&);
extern template QString Feld_Text(const Schacht_Daten&, const Feld<Schacht_Daten>&);
extern template QString Feld_Text(const Strang_Daten&, const Feld<Strang_Daten>&);
extern template void Feld_Setzen(Haltung_Daten&, const Feld<Haltung_Daten>&, const QString&);
extern template void Feld_Setzen(Schacht_Daten&, const Feld<Schacht_Daten>&, const QString&);
extern template void Feld_Setzen(Strang_Daten&, const Feld<Strang_Daten>&, const QString&);
extern template double Feld_Zahl(const Haltung_Daten&, const Feld<Haltung_Daten>&);
extern template double Feld_Zahl(const Schacht_Daten&, const Feld<Schacht_Daten>&);
extern template double Feld_Zahl(const Strang_Daten&, const Feld<Strang_Daten>&);
extern template void Feld_Zahl_Setzen(Haltung_Daten&, const Feld<Haltung_Daten>&, double);
extern template void Feld_Zahl_Setzen(Schacht_Daten&, const Feld<Schacht_Daten>&, double);
extern template void Feld_Zahl_Setzen(Strang_Daten&, const Feld<Strang_Daten>&, double);
extern template void Feld_Leeren(Haltung_Daten&, const Feld<Haltung_Daten>&);
extern template void Feld_Leeren(Schacht_Daten&, const Feld<Schacht_Daten>&);
extern template void Feld_Leeren(Strang_Daten&, const Feld<Strang_Daten>&);
extern template void Felder_Schreiben(const Haltung_Daten&, const std::vector<Feld<Haltung_Daten>>&, Datei_Puffer&,
                                      Zahlen_Texte&);
extern template void Felder_Schreiben(const Schacht_Daten&, const std::vector<Feld<Schacht_Daten>>&, Datei_Puffer&,
                                      Zahlen_Texte&);
extern template void Felder_Schreiben(const Strang_Daten&, const std::vector<Feld<Strang_Daten>>&, Datei_Puffer&,
                                      Zahlen_Texte&);
