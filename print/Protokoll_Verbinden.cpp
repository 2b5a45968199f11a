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
    Schacht_Block(text, Protokoll_Von(p.Schacht(strang, index)), trenner);
    Schacht_Block(text, Protokoll_Von(p.Schacht(strang, index + 1)), trenner);
    Protokoll_Von(p.Haltung(strang, index)).Anhängen_An(text);
    Zeilenenden_Abschneiden(text);
    return text;
}

QString Protokoll_Gesamt(const Projekt& p, const std::vector<Protokoll_Listenzeile>& zeilen)
{
    const QString trenner = Protokoll_Trennlinie();
    // The sections that qualify, and the length of the whole text, first:
    // the text of a large project is made in one piece, never moved.
    std::vector<std::pair<int32_t, int32_t>> haltungen;
    haltungen.reserve(zeilen.size());
    qsizetype länge = 0;
    const qsizetype block = CRLF.size() * 4 + trenner.size();
    for (const auto& z : zeilen) {
        if (z.aktiv_gesperrt || !Text_Ist_Wahr(z.aktiv_text)) continue;
        const int32_t a = Feldwert(z.schlüssel, 1), b = Feldwert(z.schlüssel, 2);
        // A key that names no section of the project (a list out of step
        // with the model) contributes nothing.
        if (a <= 0 || b <= 0 || !Haltung_Vorhanden(p, a, b)) continue;
        haltungen.emplace_back(a, b);
        länge += Protokoll_Von(p.Schacht(a, b)).size() + Protokoll_Von(p.Schacht(a, b + 1)).size() +
                 Protokoll_Von(p.Haltung(a, b)).size() + 2 * block + 4 + CRLF.size();
    }
    QString text;
    text.reserve(länge);
    Speicher_Großer_Block(text.data(), std::size_t(länge) * sizeof(QChar));
    for (const auto& [a, b] : haltungen) {
        Schacht_Block(text, Protokoll_Von(p.Schacht(a, b)), trenner);
        Schacht_Block(text, Protokoll_Von(p.Schacht(a, b + 1)), trenner);
        Protokoll_Von(p.Haltung(a, b)).Anhängen_An(text);
        text.append(u"<NP>");
        text.append(CRLF);
    }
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

bool Text_Ist_Wahr(QStringView text)
{
    const QString t = Str_Trim(text);
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"wahr", Qt::CaseInsensitive) == 0) return true;
    if (t.isEmpty() || !(t[0].isDigit() || t[0] == u'-' || t[0] == u'+' || t[0] == u'.')) return false;
    return Str_Val(t) != 0;
}
