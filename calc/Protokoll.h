#pragma once
// Lines of the calculation protocol of a section or a manhole.
//
// Every stage appends its lines to the record's Berechnungsprotokoll; each
// line ends with CR LF and an empty line (a lone CR LF) closes a group. The
// markup prefixes ("{BU^}", "{U}", "{RB}", "{BB}") are rendered by the
// printing code. Lengths of underlines count characters (QString length),
// never bytes.
//
// The whole project is recalculated on every committed field, so the lines
// are appended in place: no temporary line texts, numbers formatted once.
//
//   QString& p = haltung.Berechnungsprotokoll;
//   Prot_Eingabe(p, u"Abdeckung", u"AD", Prot_Zahl(haltung.AD, 3), u" m");
//   // "Abdeckung (AD): 0.300 m"
//   Prot_Zeile(p, u"Aushubtiefe (AT)=mittlere Schachttiefe+zT=", Prot_Zahl(mt, 3), u"+",
//              Prot_Zahl(tr, 3), u"=", Prot_Zahl(at, 3), u" m");
#include "common/Str.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// The number text of every protocol value: fixed decimals, "." as point.
inline QString Prot_Zahl(double wert, int16_t dezimalen) { return Str_Format_Dec(wert, dezimalen); }
inline QString Prot_Zahl(float wert, int16_t dezimalen) { return Str_Format_Dec(wert, dezimalen); }
inline QString Prot_Zahl(int wert, int16_t dezimalen) { return Str_Format_Dec(wert, dezimalen); }

namespace Prot_Detail {
inline void Anhängen(QString& p, QStringView teil) { p.append(teil); }
inline void Anhängen(QString& p, const QString& teil) { p.append(teil); }
inline void Anhängen(QString& p, QChar teil) { p.append(teil); }
}  // namespace Prot_Detail

// Appends the pieces without line end (for lines built in several steps).
template <typename... Teile>
inline void Prot_Text(QString& p, const Teile&... teile)
{
    (Prot_Detail::Anhängen(p, teile), ...);
}

// Appends the pieces as one line, closed by CR LF.
template <typename... Teile>
inline void Prot_Zeile(QString& p, const Teile&... teile)
{
    (Prot_Detail::Anhängen(p, teile), ...);
    p.append(u"\r\n");
}

// The empty line that closes a group of lines.
inline void Prot_Leerzeile(QString& p) { p.append(u"\r\n"); }

// n times "¯" (U+00AF) and CR LF; nothing but the line end when n <= 0.
void Prot_Unterstrich(QString& p, qsizetype anzahl);

// Title of a section or manhole protocol: "{BU^}" + text, then "¯" repeated
// (length of the whole title line - 4) times. The 4 (not the 5 characters of
// the prefix) is how the printed underline has always been measured.
void Prot_Titel(QString& p, QStringView text);

// Stage heading "{U}" + text, then "¯" repeated (length of the heading - 3).
void Prot_Überschrift(QString& p, QStringView text);
// Stage heading without the underline (manhole title line, presets, soil disposal).
void Prot_Überschrift_Ohne_Linie(QString& p, QStringView text);

// Input line: "name (symbol): value" + unit; without symbol "name: value" + unit.
// The unit is literal text including its leading blank (" m", " mm", " m²", "°").
void Prot_Eingabe(QString& p, QStringView name, QStringView symbol, const QString& wert,
                  QStringView einheit = {});

// Formula line: "name (symbol)=formula=values=result" + unit.
void Prot_Formel(QString& p, QStringView name, QStringView symbol, QStringView formel,
                 QStringView werte, const QString& ergebnis, QStringView einheit = {});

// "Die name (symbol) ist nicht bestimmt!" (artikel "Die" or "Der").
void Prot_Nicht_Bestimmt(QString& p, QStringView artikel, QStringView name, QStringView symbol);

// Empties the protocol at the start of a record's calculation. The text keeps
// its storage (at least room for a whole section protocol), so a
// recalculation does not grow it step by step again.
void Prot_Leeren(QString& p, qsizetype zeichen = 6144);
