#pragma once
// The line walk behind Protokoll_RTF and Protokoll_Dokument (included by
// print/Protokoll_RTF.h).
#include "print/Protokoll_Zeilen.h"

#include <cmath>

namespace Protokoll_RTF_Detail {
inline int32_t Runden(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
// Separator rules show a dash for every separator character.
void Trennlinie(QStringView rumpf, QString& text);
// Leading and trailing blanks removed in place.
void Trimmen_In(QString& text);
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

// One shown line (not a template, not a page break) laid out under the tab
// reference in force. messer nullptr: the text and format only (tab_stop -1).
inline void Protokoll_Absatz_Von(const Protokoll_Zeile& z, int32_t tab_referenz, const RTF_Einstellungen& e,
                                 Text_Messer* messer, Protokoll_Absatz& a)
{
    using namespace Protokoll_RTF_Detail;
    switch (z.art) {
    case Protokoll_Zeilen_Art::Trennlinie:
        Trennlinie(Protokoll_Trimmen(z.rumpf), a.text);
        a.tab_stop = -1;
        break;
    case Protokoll_Zeilen_Art::Label_Wert: {
        const Fenster_Schrift s{e.Printer_Font, double(e.Print_Standart_FontSize), z.fett, z.unterstrichen};
        a.tab_stop = messer ? Runden(tab_referenz - messer->Breite(s, z.wert)) : -1;
        // The line is trimmed as a whole: blanks before the label and
        // after the value go, those at the tab stay.
        a.text.resize(0);
        a.text.append(z.label);
        a.text.append(u'\t');
        a.text.append(z.wert);
        Trimmen_In(a.text);
        break;
    }
    default:
        a.text.resize(0);
        a.text.append(Protokoll_Trimmen(z.rumpf));
        a.tab_stop = -1;
        break;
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
