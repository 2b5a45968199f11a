#include "print/Protokoll_Verbinden.h"

#include "common/Str.h"
#include "platform/Speicher.h"
#include "print/Protokoll_Zeilen.h"
#include "project/Projekt.h"
#include "common/Message.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

namespace {
namespace hier {

constexpr qsizetype Trennlinie_Länge = 90;

void Zeilenenden_Abschneiden(QString& text)
{
    while (text.endsWith(Crlf)) text.chop(2);
}

bool Haltung_Vorhanden(const Projekt& p, int32_t strang, int32_t index)
{
    return strang >= 1 && strang <= p.Strang_Anzahl() && index >= 1 &&
           index <= static_cast<int32_t>(p.Strang(strang).Haltungen.size()) &&
           index + 1 <= static_cast<int32_t>(p.Strang(strang).Schächte.size());
}

// A section's text as the readers join it: each manhole's protocol closed
// by a separator rule and three line ends, then the section's protocol,
// then (in the total protocol) the page break "<NP>" and a line end.
struct Haltungstext {
    const Protokoll_Puffer& anfang;
    const Protokoll_Puffer& ende;
    const Protokoll_Puffer& haltung;
    bool seitenumbruch;

    static constexpr qsizetype Schacht_Zugabe = Trennlinie_Länge + 4 * 2;
    static constexpr qsizetype Umbruch = 4 + 2;

    qsizetype Länge() const
    {
        return anfang.size() + ende.size() + haltung.size() + 2 * Schacht_Zugabe + (seitenumbruch ? Umbruch : 0);
    }

    // Writes the text at z, which has room for Länge() characters.
    void Schreiben(QChar* z, const QString& trenner) const
    {
        for (const Protokoll_Puffer* schacht : {&anfang, &ende}) {
            schacht->Schreiben_Nach(z);
            z += schacht->size();
            z = Anhängen(z, Crlf);
            z = Anhängen(z, trenner);
            for (int i = 0; i < 3; ++i) z = Anhängen(z, Crlf);
        }
        haltung.Schreiben_Nach(z);
        z += haltung.size();
        if (seitenumbruch) Anhängen(Anhängen(z, u"<NP>"), Crlf);
    }

private:
    static QChar* Anhängen(QChar* z, QStringView s)
    {
        std::copy(s.begin(), s.end(), z);
        return z + s.size();
    }
};

// Runs arbeit(von, bis) over up to fäden parts of the places [0, n), each
// on a thread of its own (the first on the calling one); an exception of a
// part is thrown on here once all have ended.
template <typename Arbeit>
void In_Teilen(std::size_t n, int fäden, const Arbeit& arbeit)
{
    // A thread pays off only for a good number of sections each.
    constexpr std::size_t Mindestens = 64;
    const std::size_t teile = std::clamp<std::size_t>(n / Mindestens, 1, std::size_t(std::max(1, fäden)));
    std::vector<std::exception_ptr> fehler(teile);
    const auto teil = [&](std::size_t t) {
        try {
            arbeit(n * t / teile, n * (t + 1) / teile);
        } catch (...) {
            fehler[t] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < teile; ++t) threads.emplace_back(teil, t);
    teil(0);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& f : fehler)
        if (f) std::rethrow_exception(f);
}

int32_t Feldwert(const QString& schlüssel, int16_t n)
{
    return static_cast<int32_t>(std::nearbyint(Str_Val(Str_Field(schlüssel, n, QStringLiteral("_")))));
}

}  // namespace hier
}  // namespace

QString Protokoll_Trennlinie() { return QString(hier::Trennlinie_Länge, QChar(Protokoll_Trennzeichen)); }

QString Protokoll_Titel_Haltung(const Projekt& p, int32_t strang, int32_t index)
{
    if (!hier::Haltung_Vorhanden(p, strang, index)) return QString();
    const auto& l = p.Strang(strang);
    return QStringLiteral("Berechnungsprotokoll von '") + p.Schacht(strang, index).Schacht_Beschreibung +
           QStringLiteral("' nach '") + p.Schacht(strang, index + 1).Schacht_Beschreibung + QStringLiteral("'") +
           QStringLiteral(", Strang: '") + l.Bezeichnung + QStringLiteral("'");
}

QString Protokoll_Haltung(const Projekt& p, int32_t strang, int32_t index)
{
    if (!hier::Haltung_Vorhanden(p, strang, index)) return QString();
    const Protokoll_Von protokolle(p, strang, index);
    const hier::Haltungstext teile{protokolle.Anfang(0), protokolle.Ende(0), protokolle.Haltung(0), false};
    QString text(teile.Länge(), Qt::Uninitialized);
    teile.Schreiben(text.data(), Protokoll_Trennlinie());
    hier::Zeilenenden_Abschneiden(text);
    return text;
}

QString Protokoll_Gesamt(const Projekt& p, const std::vector<Protokoll_Listenzeile>& zeilen, int fäden)
{
    // The sections that qualify.
    std::vector<Protokoll_Von::Ort> haltungen;
    haltungen.reserve(zeilen.size());
    for (const auto& z : zeilen) {
        if (z.aktiv_gesperrt || !z.aktiv) continue;
        const int32_t a = hier::Feldwert(z.schlüssel, 1), b = hier::Feldwert(z.schlüssel, 2);
        // A key that names no section of the project (a list out of step
        // with the model) contributes nothing.
        if (a <= 0 || b <= 0 || !hier::Haltung_Vorhanden(p, a, b)) continue;
        haltungen.push_back({a, b});
    }
    const std::span<const Protokoll_Von::Ort> orte(haltungen);
    const std::size_t n = haltungen.size();
    // The length of every section's text first, so that the whole text is
    // made in one piece and each part of the sections is written at its
    // place on a thread of its own: written when asked, every protocol is
    // written twice, and a large project's text is hundreds of megabytes.
    std::vector<qsizetype> stelle(n + 1, 0);
    hier::In_Teilen(n, fäden, [&](std::size_t von, std::size_t bis) {
        Protokolle_Durchgehen(p, orte.subspan(von, bis - von),
                              [&](std::size_t o, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                  const Protokoll_Puffer& haltung) {
                                  stelle[von + o + 1] = hier::Haltungstext{anfang, ende, haltung, true}.Länge();
                              });
    });
    for (std::size_t o = 0; o < n; ++o) stelle[o + 1] += stelle[o];
    QString text(stelle[n], Qt::Uninitialized);
    Speicher_Großer_Block(text.data(), std::size_t(text.size()) * sizeof(QChar));
    const QString trenner = Protokoll_Trennlinie();
    std::atomic<qsizetype> geschrieben{0};
    hier::In_Teilen(n, fäden, [&](std::size_t von, std::size_t bis) {
        Protokolle_Durchgehen(p, orte.subspan(von, bis - von),
                              [&](std::size_t o, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                  const Protokoll_Puffer& haltung) {
                                  const hier::Haltungstext teile{anfang, ende, haltung, true};
                                  // Never past its place, whatever a writer did.
                                  if (teile.Länge() != stelle[von + o + 1] - stelle[von + o]) return;
                                  teile.Schreiben(text.data() + stelle[von + o], trenner);
                                  geschrieben += teile.Länge();
                              });
    });
    // A protocol written otherwise the second time (never seen): the text
    // is joined anew one section after the other.
    if (geschrieben != text.size()) {
        text.clear();
        Protokolle_Durchgehen(p, orte,
                              [&](std::size_t, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                  const Protokoll_Puffer& haltung) {
                                  const hier::Haltungstext teile{anfang, ende, haltung, true};
                                  const qsizetype alt = text.size();
                                  text.resize(alt + teile.Länge());
                                  teile.Schreiben(text.data() + alt, trenner);
                              });
    }
    hier::Zeilenenden_Abschneiden(text);
    // The last section needs no page break after it; the empty line that
    // closes its protocol goes with the break. Only what is there is cut,
    // so a protocol that does not end with an empty line keeps its text.
    if (text.endsWith(u"<NP>")) {
        text.chop(4);
        for (int i = 0; i < 2 && text.endsWith(Crlf); ++i) text.chop(2);
    }
    return text;
}

void Protokolle_Durchgehen(const Projekt& p, std::span<const Protokoll_Quelle::Haltungsort> orte,
                           const Protokoll_Quelle::Nehmen& nehmen)
{
    if (p.Protokoll_Abruf) return p.Protokoll_Abruf->Schreiben(p, orte, nehmen);
    for (std::size_t o = 0; o < orte.size(); ++o) {
        const auto [a, b] = orte[o];
        nehmen(o, p.Schacht(a, b).Berechnungsprotokoll, p.Schacht(a, b + 1).Berechnungsprotokoll,
               p.Haltung(a, b).Berechnungsprotokoll);
    }
}

void Protokoll_Von::Holen(const Projekt& p, std::span<const Ort> orte)
{
    teile_.reserve(3 * orte.size());
    if (!p.Protokoll_Abruf) {
        Protokolle_Durchgehen(p, orte,
                              [this](std::size_t, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                     const Protokoll_Puffer& haltung) {
                                  teile_.insert(teile_.end(), {&anfang, &ende, &haltung});
                              });
        return;
    }
    // A section no longer where the run found it reads empty.
    geschrieben_.resize(3 * orte.size());
    Protokolle_Durchgehen(p, orte,
                          [this](std::size_t o, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                 const Protokoll_Puffer& haltung) {
                              geschrieben_[3 * o] = anfang;
                              geschrieben_[3 * o + 1] = ende;
                              geschrieben_[3 * o + 2] = haltung;
                          });
    for (const Protokoll_Puffer& g : geschrieben_) teile_.push_back(&g);
}
