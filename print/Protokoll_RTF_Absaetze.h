#pragma once
// The line walk behind Protokoll_RTF and Protokoll_Dokument (included by
// print/Protokoll_RTF.h at its end, whose types it uses; included first, it
// takes that header in before it).
#include "common/Str.h"
#include "print/Protokoll_RTF.h"
#include "print/Protokoll_Zeilen.h"

#include <cmath>

namespace Protokoll_RTF_Detail {
inline int32_t Runden(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
}  // namespace Protokoll_RTF_Detail

// The tab reference a template sets, measured in the bold and underline of
// the line shown before it.
inline int32_t Protokoll_Tab_Referenz(const Protokoll_Zeile& vorlage, bool letzte_fett, bool letzte_unterstrichen,
                                      const RTF_Einstellungen& e, Text_Messer& messer)
{
    using Protokoll_RTF_Detail::Runden;
    const Fenster_Schrift s{e.Printer_Font, double(e.Print_Standart_FontSize), letzte_fett, letzte_unterstrichen};
    return Runden(messer.Breite(s, vorlage.label)) + 50 + Runden(messer.Breite(s, vorlage.wert));
}

// The text a line shows, as parts of the protocol: vor, then (a label/value
// line) a TAB and nach; a separator rule shows every separator character of
// vor as a dash. The line is trimmed as a whole: blanks before the label
// and after the value go, those at the tab stay. Valid as long as the line's
// views are.
struct Protokoll_Stücke {
    QStringView vor, nach;
    bool tab = false;
    bool trennlinie = false;
    qsizetype Länge() const { return vor.size() + (tab ? 1 + nach.size() : 0); }
};

inline Protokoll_Stücke Protokoll_Stücke_Von(const Protokoll_Zeile& z)
{
    Protokoll_Stücke s;
    switch (z.art) {
    case Protokoll_Zeilen_Art::Label_Wert: {
        qsizetype a = 0, e = z.wert.size();
        while (a < z.label.size() && z.label[a] == u' ') ++a;
        while (e > 0 && z.wert[e - 1] == u' ') --e;
        s.vor = z.label.mid(a);
        s.nach = z.wert.left(e);
        s.tab = true;
        break;
    }
    case Protokoll_Zeilen_Art::Trennlinie:
        s.vor = Str_Trim_View(z.rumpf);
        s.trennlinie = true;
        break;
    default: s.vor = Str_Trim_View(z.rumpf); break;
    }
    return s;
}

// The shown text of the parts appended to text.
inline void Protokoll_Stücke_Anfügen(const Protokoll_Stücke& s, QString& text)
{
    const qsizetype anfang = text.size();
    text.append(s.vor);
    if (s.trennlinie) {
        QChar* d = text.data() + anfang;
        for (qsizetype i = 0; i < s.vor.size(); ++i)
            if (d[i] == QChar(Protokoll_Trennzeichen)) d[i] = QChar(0x2014);
    }
    if (s.tab) {
        text.append(u'\t');
        text.append(s.nach);
    }
}

// One shown line (not a template, not a page break) laid out under the tab
// reference in force. messer nullptr: the text and format only (tab_stop -1).
inline void Protokoll_Absatz_Von(const Protokoll_Zeile& z, int32_t tab_referenz, const RTF_Einstellungen& e,
                                 Text_Messer* messer, Protokoll_Absatz& a)
{
    using namespace Protokoll_RTF_Detail;
    a.text.resize(0);
    Protokoll_Stücke_Anfügen(Protokoll_Stücke_Von(z), a.text);
    a.tab_stop = -1;
    if (z.art == Protokoll_Zeilen_Art::Label_Wert && messer) {
        // The value as written, with its blanks after the tab mark.
        const Fenster_Schrift s{e.Printer_Font, double(e.Print_Standart_FontSize), z.fett, z.unterstrichen};
        a.tab_stop = Runden(tab_referenz - messer->Breite(s, z.wert));
    }
    a.fett = z.fett;
    a.unterstrichen = z.unterstrichen;
    a.größer = z.größer;
    a.farbe = z.rot ? 255 : (z.blau ? 16711680 : 0);
}

template <typename Ziel>
void Protokoll_Absätze(QStringView protokoll, const RTF_Einstellungen& e, Text_Messer& messer, Ziel&& ziel)
{
    Protokoll_Leser leser(protokoll);
    Protokoll_Zeile z;
    int32_t tab_referenz = 0;
    // The bold and underline of the line inserted last: a template is
    // measured in them.
    bool letzte_fett = false, letzte_unterstrichen = false;
    Protokoll_Absatz a;
    while (leser.Nächste(z)) {
        if (z.art == Protokoll_Zeilen_Art::Tab_Vorlage) {
            tab_referenz = Protokoll_Tab_Referenz(z, letzte_fett, letzte_unterstrichen, e, messer);
            continue;
        }
        if (z.art == Protokoll_Zeilen_Art::Seitenumbruch) {
            const Protokoll_Absatz leer;
            for (int32_t i = 0; i < e.Print_NP_Row; ++i) ziel(static_cast<const Protokoll_Absatz&>(leer));
            continue;
        }
        Protokoll_Absatz_Von(z, tab_referenz, e, &messer, a);
        letzte_fett = z.fett;
        letzte_unterstrichen = z.unterstrichen;
        ziel(static_cast<const Protokoll_Absatz&>(a));
    }
}
