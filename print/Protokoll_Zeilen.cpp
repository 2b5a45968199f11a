#include "print/Protokoll_Zeilen.h"

namespace {

bool Abnehmen(QStringView& rest, QStringView marke)
{
    if (!rest.startsWith(marke)) return false;
    rest = rest.mid(marke.size());
    return true;
}

// The first occurrence of marke from ab, found by its first character:
// protocols are long and the search runs for every line.
qsizetype Suchen(QStringView text, QStringView marke, qsizetype ab = 0)
{
    const QChar erstes = marke.front();
    for (qsizetype i = text.indexOf(erstes, ab); i >= 0; i = text.indexOf(erstes, i + 1))
        if (text.mid(i).startsWith(marke)) return i;
    return -1;
}

void Teilen(QStringView text, QStringView& label, QStringView& wert, bool& gefunden)
{
    const qsizetype tab = Suchen(text, u"<TAB>");
    gefunden = tab >= 0;
    if (!gefunden) {
        label = text;
        wert = QStringView();
        return;
    }
    label = text.left(tab);
    wert = text.mid(tab + 5);
}

}  // namespace

QStringView Protokoll_Trimmen(QStringView text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == u' ') ++a;
    while (e > a && text[e - 1] == u' ') --e;
    return text.mid(a, e - a);
}

bool Protokoll_Leser::Nächste(Protokoll_Zeile& z)
{
    if (ende_) return false;
    QStringView zeile;
    const qsizetype anfang = pos_;
    const qsizetype crlf = Suchen(text_, u"\r\n", pos_);
    if (crlf < 0) {
        zeile = text_.mid(pos_);
        ende_ = true;
    } else {
        zeile = text_.mid(pos_, crlf - pos_);
        pos_ = crlf + 2;
    }
    if (zeile.contains(u'\n')) {
        ohne_lf_ = zeile.toString();
        ohne_lf_.remove(u'\n');
        zeile = ohne_lf_;
    }

    z = Protokoll_Zeile();
    z.nummer = ++nummer_;
    z.anfang = anfang;
    z.länge = (crlf < 0 ? text_.size() : crlf) - anfang;
    if (nächste_leeren_) {
        nächste_leeren_ = false;
        zeile = QStringView();
        z.geleert = true;
    }

    QStringView rest = zeile;
    if (Abnehmen(rest, u"{B}")) z.fett = true, z.letzte_marke = 1;
    if (Abnehmen(rest, u"{BU}")) z.fett = z.unterstrichen = true, z.letzte_marke = 2;
    if (Abnehmen(rest, u"{BU^}")) z.fett = z.unterstrichen = z.größer = true, z.letzte_marke = 3;
    if (Abnehmen(rest, u"{RB}")) z.fett = z.rot = true, z.letzte_marke = 4;
    if (Abnehmen(rest, u"{BB}")) z.fett = z.blau = true, z.letzte_marke = 5;
    if (Abnehmen(rest, u"{U}")) z.unterstrichen = true, z.letzte_marke = 6;
    if (Abnehmen(rest, u"{UN}")) z.unterstrichen = z.ohne_linie = true, z.letzte_marke = 7;
    z.rumpf = rest;

    bool tab = false;
    if (rest.startsWith(Protokoll_Trennzeichen)) {
        z.art = Protokoll_Zeilen_Art::Trennlinie;
    } else if (Abnehmen(rest, u"{TAB_INIT}")) {
        z.art = Protokoll_Zeilen_Art::Tab_Vorlage;
        z.rumpf = rest;
        Teilen(rest, z.label, z.wert, tab);
    } else if (rest.startsWith(u"<NP>")) {
        z.art = Protokoll_Zeilen_Art::Seitenumbruch;
    } else {
        Teilen(rest, z.label, z.wert, tab);
        if (tab)
            z.art = Protokoll_Zeilen_Art::Label_Wert;
        else
            z.label = QStringView();
    }

    // A heading's rule line follows it; templates and page breaks are not
    // shown, so they have no rule line of their own.
    if (z.unterstrichen && !z.ohne_linie && z.art != Protokoll_Zeilen_Art::Tab_Vorlage &&
        z.art != Protokoll_Zeilen_Art::Seitenumbruch)
        nächste_leeren_ = true;
    return true;
}
