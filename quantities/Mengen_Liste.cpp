#include "quantities/Mengen_Liste.h"

#include "common/Str.h"
#include "project/Projekt.h"
#include "quantities/Mengen_Schluessel.h"

#include <QHash>
#include <algorithm>
#include <numeric>

const std::array<QString, Spalte::Anzahl>& Spalten_Schlüssel()
{
    static const std::array<QString, Spalte::Anzahl> schlüssel = [] {
        std::array<QString, Spalte::Anzahl> s;
        const char16_t* vorne[] = {u"aktiv", u"Strang", u"von", u"nach", u"NW", u"DN", u"RM"};
        for (int i = 0; i < 7; ++i) s[static_cast<std::size_t>(i)] = QString::fromUtf16(vorne[i]);
        for (int k = 1; k <= Mengen_Anzahl; ++k) {
            const QString key = QString::fromUtf16(Mengen_Schlüssel[static_cast<std::size_t>(k - 1)].Schlüssel);
            s[static_cast<std::size_t>(Spalte::Erste_Menge + k - 2)] = key;
            s[static_cast<std::size_t>(Spalte::Erster_OZ + k - 2)] = key + QStringLiteral("_OZ");
        }
        s[Spalte::Bauteil - 1] = QStringLiteral("Bauteil");
        s[Spalte::Blattnummer - 1] = QStringLiteral("Blattnummer");
        s[Spalte::AT - 1] = QStringLiteral("AT");
        return s;
    }();
    return schlüssel;
}

int Spalten_Nummer(const QString& key)
{
    const auto& s = Spalten_Schlüssel();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == key) return static_cast<int>(i) + 1;
    return 0;
}

bool Spalte_Summierbar(int spalte) { return spalte >= Spalte::Erste_Menge && spalte < Spalte::Bauteil; }

bool Spalte_Numerisch(int spalte)
{
    return spalte == Spalte::NW || spalte == Spalte::DN || spalte == Spalte::AT || Spalte_Summierbar(spalte);
}

const QStringList& Gruppierung_Einträge()
{
    static const QStringList einträge{
        QStringLiteral("Keine"),   QStringLiteral("Strang"),       QStringLiteral("NW"),
        QStringLiteral("DN"),      QStringLiteral("RM"),           QStringLiteral("DN+RM"),
        QStringLiteral("Bauteil"), QStringLiteral("Strang+DN+RM"), QStringLiteral("Bauteil+DN+RM")};
    return einträge;
}

int32_t Mengen_Liste::Zeile_Suchen(const QString& schlüssel) const
{
    for (std::size_t i = 0; i < Zeilen.size(); ++i)
        if (Zeilen[i].Schlüssel == schlüssel) return static_cast<int32_t>(i);
    return -1;
}

QString Mengen_Text(float wert)
{
    QString t = Str_Value(wert);
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

double Zellen_Wert(const QString& text)
{
    if (!text.contains(QLatin1Char(','))) return Str_Val(text);
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Str_Val(t);
}

bool Aktiv_Wahr(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return Zellen_Wert(text) != 0;
}

int32_t Haltungen_Im_Strang(const Strang_Daten& s)
{
    // A count that disagrees with the arrays must not read past them.
    const auto n = std::min<int64_t>(
        {s.Anzahl_Haltung, static_cast<int64_t>(s.Haltungen.size()), static_cast<int64_t>(s.Schächte.size()) - 1});
    return static_cast<int32_t>(std::max<int64_t>(0, n));
}

namespace {

QString Ganzzahl(int64_t n) { return QString::number(n); }

void Haltung_Zeile(const Projekt& projekt, int32_t i, int32_t j, Mengen_Zeile& z)
{
    const Strang_Daten& s = projekt.Strang(i);
    const Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(j));
    z.Schlüssel = Ganzzahl(i) + QLatin1Char('_') + Ganzzahl(j);
    z.Art = Zeilen_Art::Haltung;
    z.Strang = i;
    z.Haltung = j;
    if (s.aktiv != 0) {
        z.Zelle(Spalte::aktiv) = h.aktiv != 0 ? QStringLiteral("True") : QStringLiteral("False");
        z.Textfarbe = Farbe_Normal;
    } else {
        z.Zelle(Spalte::aktiv) = QStringLiteral("0");
        z.aktiv_Gesperrt = true;
        z.Textfarbe = Farbe_Inaktiv;
    }
    z.Zelle(Spalte::Strang) = Str_Trim(s.Bezeichnung);
    z.Zelle(Spalte::von) = Str_Trim(s.Schächte(static_cast<std::size_t>(j)).Schacht_Beschreibung);
    z.Zelle(Spalte::nach) = Str_Trim(s.Schächte(static_cast<std::size_t>(j) + 1).Schacht_Beschreibung);
    z.Zelle(Spalte::NW) = Mengen_Text(h.Nennweite);
    z.Zelle(Spalte::DN) = Ganzzahl(h.DN);
    z.Zelle(Spalte::RM) = Str_Trim(h.Material);
    for (int k = 1; k <= Mengen_Anzahl; ++k) z.Zelle(Spalte::Erste_Menge + k - 1) = Mengen_Text(Menge(h, k));
    z.Zelle(Spalte::Bauteil) = Ganzzahl(h.Bauteil);
    z.Zelle(Spalte::Blattnummer) = Ganzzahl(h.Blattnummer);
    if (!h.Blattnummer_Fehler.isEmpty() && s.aktiv != 0 && h.aktiv != 0) z.Blatt_Hintergrund = Farbe_Blatt_Fehler;
    z.Zelle(Spalte::AT) = Mengen_Text(h.AT);
    z.OZ_Textfarbe = Farbe_OZ;
}

// Stable sort by the given columns, ascending; numeric columns as numbers.
void Sortieren(Mengen_Liste& liste, const std::vector<int>& spalten)
{
    const std::size_t n = liste.Zeilen.size();
    std::vector<std::vector<double>> zahlen(spalten.size());
    for (std::size_t c = 0; c < spalten.size(); ++c) {
        if (!Spalte_Numerisch(spalten[c])) continue;
        zahlen[c].resize(n);
        for (std::size_t r = 0; r < n; ++r) zahlen[c][r] = Zellen_Wert(liste.Zeilen[r].Zelle(spalten[c]));
    }
    std::vector<std::size_t> ordnung(n);
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t c = 0; c < spalten.size(); ++c) {
            if (!zahlen[c].empty()) {
                if (zahlen[c][a] != zahlen[c][b]) return zahlen[c][a] < zahlen[c][b];
                continue;
            }
            const int v = QString::compare(liste.Zeilen[a].Zelle(spalten[c]), liste.Zeilen[b].Zelle(spalten[c]));
            if (v != 0) return v < 0;
        }
        return false;
    });
    std::vector<Mengen_Zeile> sortiert;
    sortiert.reserve(n);
    for (std::size_t i : ordnung) sortiert.push_back(std::move(liste.Zeilen[i]));
    liste.Zeilen = std::move(sortiert);
}

Mengen_Zeile Summen_Zeile(const QString& schlüssel, const QString& text, Zeilen_Art art)
{
    Mengen_Zeile z;
    z.Schlüssel = schlüssel;
    z.Art = art;
    z.Zelle(Spalte::Strang) = text;
    z.Zelle(Spalte::aktiv) = QStringLiteral("0");
    z.aktiv_Gesperrt = true;
    z.Fett = true;
    z.Hintergrund = Farbe_Summe;
    return z;
}

QString Summen_Text(double wert)
{
    QString t = Str_Value(wert);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

struct Summen {
    std::array<double, Mengen_Anzahl> Gesamt{};
    std::array<double, Mengen_Anzahl> Zwischen{};

    void Zeile_Färben_Und_Zählen(Mengen_Zeile& z)
    {
        if (Aktiv_Wahr(z.Zelle(Spalte::aktiv))) {
            z.Textfarbe = z.OZ_Textfarbe = Farbe_Normal;
            for (int k = 0; k < Mengen_Anzahl; ++k) {
                const double v = Zellen_Wert(z.Zelle(Spalte::Erste_Menge + k));
                Gesamt[static_cast<std::size_t>(k)] += v;
                Zwischen[static_cast<std::size_t>(k)] += v;
            }
        } else {
            z.Textfarbe = z.OZ_Textfarbe = Farbe_Inaktiv;
        }
    }
    void Zwischen_Schreiben(Mengen_Zeile& z)
    {
        for (int k = 0; k < Mengen_Anzahl; ++k) {
            z.Zelle(Spalte::Erste_Menge + k) = Summen_Text(Zwischen[static_cast<std::size_t>(k)]);
            Zwischen[static_cast<std::size_t>(k)] = 0;
        }
    }
    void Gesamt_Schreiben(Mengen_Zeile& z)
    {
        for (int k = 0; k < Mengen_Anzahl; ++k) {
            z.Zelle(Spalte::Erste_Menge + k) = Summen_Text(Gesamt[static_cast<std::size_t>(k)]);
            Gesamt[static_cast<std::size_t>(k)] = 0;
        }
    }
};

const QString& Gruppen_Text(const Mengen_Zeile& z, int spalte)
{
    static const QString leer;
    return spalte >= 1 && spalte <= Spalte::Anzahl ? z.Zelle(spalte) : leer;
}

}  // namespace

void Summen_DN(Mengen_Liste& liste, int32_t sort_col, int32_t sort_col1, int32_t sort_col2, bool ReCalc)
{
    std::vector<Mengen_Zeile>& zeilen = liste.Zeilen;
    if (zeilen.empty()) return;
    Summen summen;

    if (ReCalc) {
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            if (zeilen[r].Schlüssel.startsWith(QLatin1String("ZS"))) {
                summen.Zwischen_Schreiben(zeilen[r]);
                if (++r >= zeilen.size()) break;
            }
            summen.Zeile_Färben_Und_Zählen(zeilen[r]);
        }
        summen.Gesamt_Schreiben(zeilen.back());
        return;
    }

    const int spalten[3] = {sort_col, sort_col1, sort_col2};
    std::vector<Mengen_Zeile> neu;
    neu.reserve(zeilen.size() + zeilen.size() / 4 + 2);
    int32_t n = 0;
    auto zwischensumme = [&] {
        Mengen_Zeile z = Summen_Zeile(QStringLiteral("ZS") + QString::number(++n), QStringLiteral("Zwischen-Summe:"),
                                      Zeilen_Art::Zwischensumme);
        summen.Zwischen_Schreiben(z);
        neu.push_back(std::move(z));
    };
    // The grouping texts of the current group, copied: the rows move on.
    std::array<QString, 3> gruppe;
    for (int c = 0; c < 3; ++c) gruppe[static_cast<std::size_t>(c)] = Gruppen_Text(zeilen[0], spalten[c]);
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        bool anders = false;
        for (int c = 0; c < 3; ++c)
            if (Gruppen_Text(zeilen[r], spalten[c]) != gruppe[static_cast<std::size_t>(c)]) anders = true;
        if (anders) {
            zwischensumme();
            for (int c = 0; c < 3; ++c) gruppe[static_cast<std::size_t>(c)] = Gruppen_Text(zeilen[r], spalten[c]);
        }
        summen.Zeile_Färben_Und_Zählen(zeilen[r]);
        neu.push_back(std::move(zeilen[r]));
    }
    zwischensumme();
    Mengen_Zeile gs = Summen_Zeile(QStringLiteral("GS"), QStringLiteral("Gesamt-Summe:"), Zeilen_Art::Gesamtsumme);
    summen.Gesamt_Schreiben(gs);
    neu.push_back(std::move(gs));
    zeilen = std::move(neu);
}

void DN_set_OZ(const Projekt& projekt, Mengen_Liste& liste)
{
    for (Mengen_Zeile& z : liste.Zeilen) {
        if (z.Art != Zeilen_Art::Haltung) continue;
        const Haltung_Daten& h = projekt.Haltung(z.Strang, z.Haltung);
        for (int k = 1; k <= Mengen_Anzahl; ++k) z.Zelle(Spalte::Erster_OZ + k - 1) = h.OZ(k);
    }
}

void Load_DN(const Projekt& projekt, Mengen_Liste& liste, int32_t gruppierung, bool da11_bearbeitung)
{
    liste.Zeilen.clear();
    std::size_t anzahl = 0;
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i)
        anzahl += static_cast<std::size_t>(Haltungen_Im_Strang(projekt.Strang(i)));
    liste.Zeilen.reserve(anzahl);
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const int32_t n = Haltungen_Im_Strang(projekt.Strang(i));
        for (int32_t j = 1; j <= n; ++j) Haltung_Zeile(projekt, i, j, liste.Zeilen.emplace_back());
    }
    if (da11_bearbeitung) DN_set_OZ(projekt, liste);

    int spalten[3] = {0, 0, 0};
    if (gruppierung > 0 && gruppierung < Gruppierung_Einträge().size()) {
        const QString eintrag = Gruppierung_Einträge()[gruppierung];
        if (eintrag == QLatin1String("Strang")) {
            spalten[0] = Spalte::Strang;
        } else {
            const QStringList teile = eintrag.split(QLatin1Char('+'));
            std::vector<int> sortierung;
            for (int t = 0; t < 3 && t < teile.size(); ++t) {
                spalten[t] = Spalten_Nummer(Str_Trim(teile[t]));
                if (spalten[t] != 0) sortierung.push_back(spalten[t]);
            }
            Sortieren(liste, sortierung);
        }
    }
    Summen_DN(liste, spalten[0], spalten[1], spalten[2], false);
}
