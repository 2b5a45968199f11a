#include "print/Protokoll_Verbinden.h"

#include "common/Str.h"
#include "platform/Speicher.h"
#include "print/Protokoll_Zeilen.h"
#include "project/Projekt.h"

#include <cmath>
#include <utility>

namespace {

const QString CRLF = QStringLiteral("\r\n");

void Zeilenenden_Abschneiden(QString& text)
{
    while (text.endsWith(CRLF)) text.chop(2);
}

bool Haltung_Vorhanden(const Projekt& p, int32_t strang, int32_t index)
{
    return strang >= 1 && strang <= p.Strang_Anzahl() && index >= 1 &&
           index <= static_cast<int32_t>(p.Strang(strang).Haltungen.size()) &&
           index + 1 <= static_cast<int32_t>(p.Strang(strang).Schächte.size());
}

void Schacht_Block(QString& text, const Protokoll_Puffer& protokoll, const QString& trenner)
{
    protokoll.Anhängen_An(text);
    text.append(CRLF);
    text.append(trenner);
    text.append(CRLF);
    text.append(CRLF);
    text.append(CRLF);
}

int32_t Feldwert(const QString& schlüssel, int16_t n)
{
    return static_cast<int32_t>(std::nearbyint(Str_Val(Str_Field(schlüssel, n, QStringLiteral("_")))));
}

}  // namespace

QString Protokoll_Trennlinie() { return QString(90, QChar(Protokoll_Trennzeichen)); }

QString Protokoll_Titel_Haltung(const Projekt& p, int32_t strang, int32_t index)
{
    if (!Haltung_Vorhanden(p, strang, index)) return QString();
    const auto& l = p.Strang(strang);
    return QStringLiteral("Berechnungsprotokoll von '") + p.Schacht(strang, index).Schacht_Beschreibung +
           QStringLiteral("' nach '") + p.Schacht(strang, index + 1).Schacht_Beschreibung + QStringLiteral("'") +
           QStringLiteral(", Strang: '") + l.Bezeichnung + QStringLiteral("'");
}

QString Protokoll_Haltung(const Projekt& p, int32_t strang, int32_t index)
{
    if (!Haltung_Vorhanden(p, strang, index)) return QString();
    const QString trenner = Protokoll_Trennlinie();
    QString text;
    const Protokoll_Von protokolle(p, strang, index);
    Schacht_Block(text, protokolle.Anfang(0), trenner);
    Schacht_Block(text, protokolle.Ende(0), trenner);
    protokolle.Haltung(0).Anhängen_An(text);
    Zeilenenden_Abschneiden(text);
    return text;
}

QString Protokoll_Gesamt(const Projekt& p, const std::vector<Protokoll_Listenzeile>& zeilen)
{
    const QString trenner = Protokoll_Trennlinie();
    // The sections that qualify.
    std::vector<Protokoll_Von::Ort> haltungen;
    haltungen.reserve(zeilen.size());
    for (const auto& z : zeilen) {
        if (z.aktiv_gesperrt || !Text_Ist_Wahr(z.aktiv_text)) continue;
        const int32_t a = Feldwert(z.schlüssel, 1), b = Feldwert(z.schlüssel, 2);
        // A key that names no section of the project (a list out of step
        // with the model) contributes nothing.
        if (a <= 0 || b <= 0 || !Haltung_Vorhanden(p, a, b)) continue;
        haltungen.push_back({a, b});
    }
    const qsizetype block = CRLF.size() * 4 + trenner.size();
    // The length of the whole text first, so that a large project's text is
    // made in one piece, never moved: growing it costs more than writing
    // protocols twice.
    qsizetype länge = 0;
    Protokolle_Durchgehen(p, haltungen,
                          [&](std::size_t, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                              const Protokoll_Puffer& haltung) {
                              länge += anfang.size() + ende.size() + haltung.size() + 2 * block + 4 + CRLF.size();
                          });
    QString text;
    text.reserve(länge);
    Speicher_Großer_Block(text.data(), std::size_t(länge) * sizeof(QChar));
    Protokolle_Durchgehen(p, haltungen,
                          [&](std::size_t, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                              const Protokoll_Puffer& haltung) {
                              Schacht_Block(text, anfang, trenner);
                              Schacht_Block(text, ende, trenner);
                              haltung.Anhängen_An(text);
                              text.append(u"<NP>");
                              text.append(CRLF);
                          });
    Zeilenenden_Abschneiden(text);
    // The last section needs no page break after it; the empty line that
    // closes its protocol goes with the break. Only what is there is cut,
    // so a protocol that does not end with an empty line keeps its text.
    if (text.endsWith(u"<NP>")) {
        text.chop(4);
        for (int i = 0; i < 2 && text.endsWith(CRLF); ++i) text.chop(2);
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

bool Text_Ist_Wahr(QStringView text)
{
    const QString t = Str_Trim(text);
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"wahr", Qt::CaseInsensitive) == 0) return true;
    if (t.isEmpty() || !(t[0].isDigit() || t[0] == u'-' || t[0] == u'+' || t[0] == u'.')) return false;
    return Str_Val(t) != 0;
}
