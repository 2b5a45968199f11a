#include "print/Protokoll_Ansicht.h"

#include <algorithm>

Protokoll_Ansicht::Protokoll_Ansicht(QString protokoll, const RTF_Einstellungen& e, Text_Messer& messer)
    : text_(std::move(protokoll)), e_(e), messer_(messer)
{
    Protokoll_Leser leser(text_);
    Protokoll_Zeile z;
    int32_t referenz = 0;
    bool letzte_fett = false, letzte_unterstrichen = false;
    Protokoll_Absatz a;
    int64_t pos = 0;
    const auto leer = [&] {
        index_.push_back({uint32_t(pos), Leer, referenz});
        pos += 1;
    };
    while (leser.Nächste(z)) {
        switch (z.art) {
        case Protokoll_Zeilen_Art::Tab_Vorlage:
            referenz = Protokoll_Tab_Referenz(z, letzte_fett, letzte_unterstrichen, e_, messer_);
            continue;
        case Protokoll_Zeilen_Art::Seitenumbruch:
            for (int32_t i = 0; i < e_.Print_NP_Row; ++i) leer();
            continue;
        default:
            break;
        }
        letzte_fett = z.fett;
        letzte_unterstrichen = z.unterstrichen;
        if (z.geleert) {
            leer();
            continue;
        }
        // Only the length is needed here; the text is made again when shown.
        Protokoll_Absatz_Von(z, referenz, e_, nullptr, a);
        index_.push_back({uint32_t(pos), uint32_t(z.anfang), referenz});
        pos += a.text.size() + 1;
    }
    länge_ = pos;
}

bool Protokoll_Ansicht::Lesen(const Eintrag& e, Protokoll_Zeile& z) const
{
    if (e.quelle == Leer) return false;
    Protokoll_Leser leser(QStringView(text_).mid(e.quelle));
    return leser.Nächste(z);
}

Protokoll_Absatz Protokoll_Ansicht::Zeile(int64_t n) const
{
    Protokoll_Absatz a;
    if (n < 0 || n >= Zeilen()) return a;
    const Eintrag& e = index_[size_t(n)];
    Protokoll_Zeile z;
    if (Lesen(e, z)) Protokoll_Absatz_Von(z, e.referenz, e_, &messer_, a);
    return a;
}

QString Protokoll_Ansicht::Zeilen_Text(int64_t n) const
{
    Protokoll_Absatz a;
    if (n < 0 || n >= Zeilen()) return {};
    const Eintrag& e = index_[size_t(n)];
    Protokoll_Zeile z;
    if (Lesen(e, z)) Protokoll_Absatz_Von(z, e.referenz, e_, nullptr, a);
    return a.text;
}

int64_t Protokoll_Ansicht::Zeilen_Anfang(int64_t n) const
{
    if (n <= 0) return 0;
    if (n >= Zeilen()) return länge_;
    return index_[size_t(n)].position;
}

int64_t Protokoll_Ansicht::Zeile_Bei(int64_t pos) const
{
    if (index_.empty() || pos <= 0) return 0;
    const auto it = std::upper_bound(index_.begin(), index_.end(), pos,
                                     [](int64_t p, const Eintrag& e) { return p < int64_t(e.position); });
    return std::min<int64_t>(Zeilen() - 1, int64_t(it - index_.begin()) - 1);
}

QString Protokoll_Ansicht::Text(int64_t start, int64_t länge) const
{
    QString out;
    if (länge <= 0 || index_.empty()) return out;
    const int64_t ende = std::min(start + länge, länge_);
    for (int64_t n = Zeile_Bei(start); n < Zeilen() && Zeilen_Anfang(n) < ende; ++n) {
        const int64_t a = Zeilen_Anfang(n);
        const QString t = Zeilen_Text(n);
        const int64_t von = std::max<int64_t>(0, start - a), bis = std::min<int64_t>(t.size(), ende - a);
        if (bis > von) out.append(QStringView(t).mid(von, bis - von));
        // The line end counts one character and is written as CR LF.
        if (ende > a + t.size() && start <= a + t.size()) out.append(QStringLiteral("\r\n"));
    }
    return out;
}

QByteArray Protokoll_Ansicht::RTF(int64_t start, int64_t länge) const
{
    RTF_Schreiber rtf(e_);
    if (länge > 0 && !index_.empty()) {
        const int64_t ende = std::min(start + länge, länge_);
        for (int64_t n = Zeile_Bei(start); n < Zeilen() && Zeilen_Anfang(n) < ende; ++n) {
            const int64_t a = Zeilen_Anfang(n);
            Protokoll_Absatz z = Zeile(n);
            const int64_t von = std::max<int64_t>(0, start - a), bis = std::min<int64_t>(z.text.size(), ende - a);
            z.text = bis > von ? z.text.mid(von, bis - von) : QString();
            rtf.Absatz(z);
        }
    }
    return rtf.Ende();
}

int64_t Protokoll_Ansicht::Suchen(const QString& begriff, int64_t ab) const
{
    if (begriff.isEmpty() || index_.empty()) return -1;
    ab = std::max<int64_t>(0, ab);
    for (int64_t n = Zeile_Bei(ab); n < Zeilen(); ++n) {
        if (index_[size_t(n)].quelle == Leer) continue;
        const int64_t a = Zeilen_Anfang(n);
        const QString t = Zeilen_Text(n);
        const qsizetype treffer = t.indexOf(begriff, qsizetype(std::max<int64_t>(0, ab - a)), Qt::CaseInsensitive);
        if (treffer >= 0) return a + treffer;
    }
    return -1;
}
