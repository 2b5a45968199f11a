#include "quantities/Mengen_Liste.h"

#include "common/Str.h"
#include "project/Projekt.h"
#include "quantities/Mengen_Schluessel.h"

#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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

namespace {
namespace hier {

// A number text as the list shows it, written into buf: "," for ".". The
// general form holds no blank, so there is nothing else to take out.
template <typename Zahl>
char16_t* Mit_Komma(char16_t* buf, Zahl wert)
{
    char16_t* const end = Str_Value_In(buf, wert);
    std::replace(buf, end, u'.', u',');
    return end;
}

}  // namespace hier
}  // namespace

QString Mengen_Text(float wert)
{
    char16_t buf[Str_Value_Room];
    return QString::fromUtf16(buf, hier::Mit_Komma(buf, wert) - buf);
}

double Zellen_Wert(const QString& text)
{
    if (!text.contains(QLatin1Char(','))) return Str_Val(text);
    // A cell's number text is short: it is read from a copy on the stack.
    char16_t buf[64];
    if (text.size() > qsizetype(std::size(buf))) {
        QString t = text;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return Str_Val(t);
    }
    const char16_t* const b = reinterpret_cast<const char16_t*>(text.utf16());
    char16_t* const end = std::replace_copy(b, b + text.size(), buf, u',', u'.');
    return Str_Val(QString::fromRawData(reinterpret_cast<const QChar*>(buf), end - buf));
}

Farbe Blatt_Hintergrund(const Mengen_Zeile& zeile)
{
    return zeile.Blatt_Fehler.isEmpty() ? Farbe_Normal : Farbe_Blatt_Fehler;
}

QString Aktiv_Text(const Mengen_Zeile& zeile)
{
    if (zeile.aktiv_Gesperrt) return QStringLiteral("0");
    return zeile.Aktiv ? QStringLiteral("True") : QStringLiteral("False");
}

int32_t Haltungen_Im_Strang(const Strang_Daten& s)
{
    // A count that disagrees with the arrays must not read past them.
    const auto n = std::min<int64_t>(
        {s.Anzahl_Haltung, static_cast<int64_t>(s.Haltungen.size()), static_cast<int64_t>(s.Schächte.size()) - 1});
    return static_cast<int32_t>(std::max<int64_t>(0, n));
}

namespace {
namespace hier {

// A cell's text written into the cell's own storage: the list is rebuilt in
// place, so a cell that held a number text before keeps its buffer and the
// rebuild allocates nothing for it.
void Setzen(QString& zelle, const char16_t* text, const char16_t* end)
{
    // Most quantities of a section are 0: a cell without storage of its own
    // shows that text without taking any.
    if (end - text == 1 && *text == u'0' && !zelle.isDetached()) {
        static const QString null = QStringLiteral("0");
        zelle = null;
        return;
    }
    zelle.resize(end - text);
    std::copy(text, end, reinterpret_cast<char16_t*>(zelle.data()));
}

void Ganzzahl_Setzen(QString& zelle, int64_t n)
{
    char buf[24];
    char16_t text[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    std::copy(static_cast<const char*>(buf), end, text);
    Setzen(zelle, text, text + (end - buf));
}

// A name without blanks around it, shared with the record where it has none.
QString Getrimmt(const QString& text)
{
    if (text.isEmpty() || (text.front() != QLatin1Char(' ') && text.back() != QLatin1Char(' '))) return text;
    return Str_Trim(text);
}

// The sections of the list in record order, with what their rows share.
struct Quelle {
    const Strang_Daten* Strang;
    const Haltung_Daten* Haltung;
    int32_t i, j;
    const QString* Strang_Text;  // the line's name as its cell shows it
};

// A grouping column in numbers: per section the id of the text its cell
// shows (equal texts, equal ids) and the place of that text in the sort
// (equal values, equal places; numeric columns by the values of their
// texts, the others by their texts). Each distinct text is made, read and
// compared once, not once per section or per comparison.
struct Gruppen_Spalte {
    std::vector<uint32_t> Text;
    std::vector<uint32_t> Rang;
};

Gruppen_Spalte Gruppen_Spalte_Ordnen(const std::vector<Quelle>& quellen, int spalte, bool rang)
{
    const std::size_t n = quellen.size();
    Gruppen_Spalte g;
    g.Text.resize(n);
    std::vector<QString> texte;
    QHash<QString, uint32_t> ids;
    auto id = [&](const QString& text) {
        const auto it = ids.constFind(text);
        if (it != ids.constEnd()) return *it;
        const auto neu = static_cast<uint32_t>(texte.size());
        ids.insert(text, neu);
        texte.push_back(text);
        return neu;
    };
    // Sections of one line, one pipe or one component mostly follow each
    // other: the text is made anew only when the source value changes.
    int64_t letzter = 0;
    uint32_t letzte_id = 0;
    bool erster = true;
    auto wert_id = [&](int64_t wert, auto&& text) {
        if (erster || wert != letzter) {
            letzte_id = id(text());
            letzter = wert;
            erster = false;
        }
        return letzte_id;
    };
    for (std::size_t r = 0; r < n; ++r) {
        const Quelle& q = quellen[r];
        switch (spalte) {
        case Spalte::Strang: g.Text[r] = wert_id(q.i, [&] { return *q.Strang_Text; }); break;
        case Spalte::NW: {
            uint32_t bits;
            std::memcpy(&bits, &q.Haltung->Nennweite, sizeof bits);
            g.Text[r] = wert_id(bits, [&] { return Mengen_Text(q.Haltung->Nennweite); });
            break;
        }
        case Spalte::DN: g.Text[r] = wert_id(q.Haltung->DN, [&] { return QString::number(q.Haltung->DN); }); break;
        case Spalte::Bauteil:
            g.Text[r] = wert_id(q.Haltung->Bauteil, [&] { return QString::number(q.Haltung->Bauteil); });
            break;
        case Spalte::RM: g.Text[r] = id(Getrimmt(q.Haltung->Material)); break;
        default: g.Text[r] = id(QString()); break;  // no grouping names another column
        }
    }
    if (!rang) return g;

    std::vector<uint32_t> folge(texte.size());
    std::iota(folge.begin(), folge.end(), uint32_t{0});
    std::vector<uint32_t> platz(texte.size());
    if (Spalte_Numerisch(spalte)) {
        std::vector<double> zahlen(texte.size());
        for (std::size_t t = 0; t < texte.size(); ++t) zahlen[t] = Zellen_Wert(texte[t]);
        std::sort(folge.begin(), folge.end(), [&](uint32_t a, uint32_t b) { return zahlen[a] < zahlen[b]; });
        for (std::size_t k = 0; k < folge.size(); ++k)
            platz[folge[k]] =
                k > 0 && zahlen[folge[k]] == zahlen[folge[k - 1]] ? platz[folge[k - 1]] : static_cast<uint32_t>(k);
    } else {
        std::sort(folge.begin(), folge.end(),
                  [&](uint32_t a, uint32_t b) { return QString::compare(texte[a], texte[b]) < 0; });
        for (std::size_t k = 0; k < folge.size(); ++k) platz[folge[k]] = static_cast<uint32_t>(k);
    }
    g.Rang.resize(n);
    for (std::size_t r = 0; r < n; ++r) g.Rang[r] = platz[g.Text[r]];
    return g;
}

// A summary row written over whatever the row held before.
void Summen_Zeile(Mengen_Zeile& z, const QString& schlüssel, const QString& text, Zeilen_Art art)
{
    z.Schlüssel = schlüssel;
    z.Art = art;
    z.Strang = z.Haltung = 0;
    for (QString& zelle : z.Zellen)
        if (!zelle.isNull()) zelle = QString();
    z.Zelle(Spalte::Strang) = text;
    z.Aktiv = false;
    z.Textfarbe = z.OZ_Textfarbe = Farbe_Normal;
    z.Blatt_Fehler.clear();
    z.aktiv_Gesperrt = true;
    z.Fett = true;
    z.Hintergrund = Farbe_Summe;
}

QString Zwischen_Summe_Text() { return QStringLiteral("Zwischen-Summe:"); }
QString Gesamt_Summe_Text() { return QStringLiteral("Gesamt-Summe:"); }

void Summe_Setzen(QString& zelle, double wert)
{
    char16_t buf[Str_Value_Room];
    Setzen(zelle, buf, Mit_Komma(buf, wert));
}

struct Summen {
    std::array<double, Mengen_Anzahl> Gesamt{};
    std::array<double, Mengen_Anzahl> Zwischen{};

    void Zählen(int k, double v)
    {
        Gesamt[static_cast<std::size_t>(k)] += v;
        Zwischen[static_cast<std::size_t>(k)] += v;
    }
    void Zeile_Färben_Und_Zählen(Mengen_Zeile& z)
    {
        if (z.Aktiv) {
            z.Textfarbe = z.OZ_Textfarbe = Farbe_Normal;
            for (int k = 0; k < Mengen_Anzahl; ++k) Zählen(k, Zellen_Wert(z.Zelle(Spalte::Erste_Menge + k)));
        } else {
            z.Textfarbe = z.OZ_Textfarbe = Farbe_Inaktiv;
        }
    }
    void Zwischen_Schreiben(Mengen_Zeile& z)
    {
        for (int k = 0; k < Mengen_Anzahl; ++k) {
            Summe_Setzen(z.Zelle(Spalte::Erste_Menge + k), Zwischen[static_cast<std::size_t>(k)]);
            Zwischen[static_cast<std::size_t>(k)] = 0;
        }
    }
    void Gesamt_Schreiben(Mengen_Zeile& z)
    {
        for (int k = 0; k < Mengen_Anzahl; ++k) {
            Summe_Setzen(z.Zelle(Spalte::Erste_Menge + k), Gesamt[static_cast<std::size_t>(k)]);
            Gesamt[static_cast<std::size_t>(k)] = 0;
        }
    }
};

// The row of one section, written over whatever the row held before; the
// quantities of a section that counts go into the sums as its cells show
// them, read back from their texts.
void Haltung_Zeile(const Quelle& q, bool da11_bearbeitung, Mengen_Zeile& z, Summen& summen)
{
    const Strang_Daten& s = *q.Strang;
    const Haltung_Daten& h = *q.Haltung;
    const std::size_t j = static_cast<std::size_t>(q.j);
    char16_t buf[2 * Str_Value_Room];
    {
        char zahl[24];
        const char* end = std::to_chars(zahl, zahl + sizeof zahl, q.i).ptr;
        char16_t* o = std::copy(static_cast<const char*>(zahl), end, buf);
        *o++ = u'_';
        end = std::to_chars(zahl, zahl + sizeof zahl, q.j).ptr;
        o = std::copy(static_cast<const char*>(zahl), end, o);
        Setzen(z.Schlüssel, buf, o);
    }
    z.Art = Zeilen_Art::Haltung;
    z.Strang = q.i;
    z.Haltung = q.j;
    // The records' flags: 0 is off, any other number on.
    const bool zählt = s.aktiv != 0 && h.aktiv != 0;
    z.Aktiv = zählt;
    z.aktiv_Gesperrt = s.aktiv == 0;
    z.Textfarbe = z.OZ_Textfarbe = zählt ? Farbe_Normal : Farbe_Inaktiv;
    z.Hintergrund = Farbe_Normal;
    z.Blatt_Fehler = zählt ? h.Blattnummer_Fehler : QString();
    z.Fett = false;

    z.Zelle(Spalte::Strang) = *q.Strang_Text;
    z.Zelle(Spalte::von) = Getrimmt(s.Schächte(j).Schacht_Beschreibung);
    z.Zelle(Spalte::nach) = Getrimmt(s.Schächte(j + 1).Schacht_Beschreibung);
    Setzen(z.Zelle(Spalte::NW), buf, Mit_Komma(buf, h.Nennweite));
    Ganzzahl_Setzen(z.Zelle(Spalte::DN), h.DN);
    z.Zelle(Spalte::RM) = Getrimmt(h.Material);
    for (int k = 1; k <= Mengen_Anzahl; ++k) {
        const float menge = Menge(h, k);
        if (menge == 0.0f && !std::signbit(menge)) {
            // Most quantities of a section are 0: the text "0", read as 0.
            static constexpr char16_t null[] = {u'0'};
            if (zählt) summen.Zählen(k - 1, 0.0);
            Setzen(z.Zelle(Spalte::Erste_Menge + k - 1), null, null + 1);
            continue;
        }
        char16_t* const end = Str_Value_In(buf, menge);
        if (zählt) summen.Zählen(k - 1, Str_Val(QString::fromRawData(reinterpret_cast<const QChar*>(buf), end - buf)));
        std::replace(buf, end, u'.', u',');
        Setzen(z.Zelle(Spalte::Erste_Menge + k - 1), buf, end);
    }
    Ganzzahl_Setzen(z.Zelle(Spalte::Bauteil), h.Bauteil);
    Ganzzahl_Setzen(z.Zelle(Spalte::Blattnummer), h.Blattnummer);
    Setzen(z.Zelle(Spalte::AT), buf, Mit_Komma(buf, h.AT));
    for (int k = 1; k <= Mengen_Anzahl; ++k) {
        QString& oz = z.Zelle(Spalte::Erster_OZ + k - 1);
        if (da11_bearbeitung)
            oz = h.OZ(k);
        else if (!oz.isNull())
            oz = QString();
    }
}

// The row order by the grouping columns, ascending; rows of equal places
// keep their record order. The places (each below the number of sections)
// are packed into one number per row, so a comparison is one of two numbers.
void Sortieren(std::vector<uint32_t>& ordnung, const std::vector<Gruppen_Spalte>& spalten)
{
    const std::size_t n = ordnung.size();
    std::vector<std::pair<uint64_t, uint32_t>> schlüssel(n);
    for (std::size_t r = 0; r < n; ++r) {
        uint64_t k = 0;
        for (const Gruppen_Spalte& g : spalten) k = (k << 21) | g.Rang[r];
        schlüssel[r] = {k, static_cast<uint32_t>(r)};
    }
    std::sort(schlüssel.begin(), schlüssel.end());
    for (std::size_t p = 0; p < n; ++p) ordnung[p] = schlüssel[p].second;
}

const QString& Gruppen_Text(const Mengen_Zeile& z, int spalte)
{
    static const QString leer;
    return spalte >= 1 && spalte <= Spalte::Anzahl ? z.Zelle(spalte) : leer;
}

}  // namespace hier
}  // namespace

void Summen_DN(Mengen_Liste& liste, int32_t sort_col, int32_t sort_col1, int32_t sort_col2, bool ReCalc)
{
    std::vector<Mengen_Zeile>& zeilen = liste.Zeilen;
    if (zeilen.empty()) return;
    hier::Summen summen;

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
        Mengen_Zeile& z = neu.emplace_back();
        hier::Summen_Zeile(z, QStringLiteral("ZS") + QString::number(++n), hier::Zwischen_Summe_Text(),
                           Zeilen_Art::Zwischensumme);
        summen.Zwischen_Schreiben(z);
    };
    // The grouping texts of the current group, copied: the rows move on.
    std::array<QString, 3> gruppe;
    for (int c = 0; c < 3; ++c) gruppe[static_cast<std::size_t>(c)] = hier::Gruppen_Text(zeilen[0], spalten[c]);
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        bool anders = false;
        for (int c = 0; c < 3; ++c)
            if (hier::Gruppen_Text(zeilen[r], spalten[c]) != gruppe[static_cast<std::size_t>(c)]) anders = true;
        if (anders) {
            zwischensumme();
            for (int c = 0; c < 3; ++c) gruppe[static_cast<std::size_t>(c)] = hier::Gruppen_Text(zeilen[r], spalten[c]);
        }
        summen.Zeile_Färben_Und_Zählen(zeilen[r]);
        neu.push_back(std::move(zeilen[r]));
    }
    zwischensumme();
    Mengen_Zeile& gs = neu.emplace_back();
    hier::Summen_Zeile(gs, QStringLiteral("GS"), hier::Gesamt_Summe_Text(), Zeilen_Art::Gesamtsumme);
    summen.Gesamt_Schreiben(gs);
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
    // The sections in record order; each line's name is trimmed once and
    // shared by its rows.
    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    std::vector<QString> strang_texte(static_cast<std::size_t>(std::max(0, strang_anzahl)));
    std::size_t anzahl = 0;
    for (int32_t i = 1; i <= strang_anzahl; ++i)
        anzahl += static_cast<std::size_t>(Haltungen_Im_Strang(projekt.Strang(i)));
    std::vector<hier::Quelle> quellen;
    quellen.reserve(anzahl);
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        QString& name = strang_texte[static_cast<std::size_t>(i - 1)];
        name = hier::Getrimmt(s.Bezeichnung);
        const int32_t n = Haltungen_Im_Strang(s);
        for (int32_t j = 1; j <= n; ++j)
            quellen.push_back({&s, &s.Haltungen(static_cast<std::size_t>(j)), i, j, &name});
    }
    const std::size_t n = quellen.size();

    // The grouping columns; every grouping but "Strang" sorts by them too.
    std::vector<int> spalten;
    bool sortieren = false;
    if (gruppierung > 0 && gruppierung < Gruppierung_Einträge().size()) {
        const QString eintrag = Gruppierung_Einträge()[gruppierung];
        if (eintrag == QLatin1String("Strang")) {
            spalten.push_back(Spalte::Strang);
        } else {
            const QStringList teile = eintrag.split(QLatin1Char('+'));
            for (int t = 0; t < 3 && t < teile.size(); ++t) {
                const int spalte = Spalten_Nummer(Str_Trim(teile[t]));
                if (spalte != 0) spalten.push_back(spalte);
            }
            sortieren = true;
        }
    }

    // The grouping cells in numbers, and the order of the rows: sorted
    // before any row is written, so that every row is written once, in its
    // place.
    std::vector<hier::Gruppen_Spalte> gruppen_spalten;
    for (int spalte : spalten) gruppen_spalten.push_back(hier::Gruppen_Spalte_Ordnen(quellen, spalte, sortieren));
    std::vector<uint32_t> ordnung(n);
    std::iota(ordnung.begin(), ordnung.end(), uint32_t{0});
    if (sortieren) hier::Sortieren(ordnung, gruppen_spalten);

    // A subtotal follows every group of equal texts in the grouping columns.
    std::vector<uint8_t> neue_gruppe(n, 0);
    std::size_t gruppen = n > 0 ? 1 : 0;
    for (std::size_t p = 1; p < n; ++p) {
        for (const hier::Gruppen_Spalte& g : gruppen_spalten)
            if (g.Text[ordnung[p]] != g.Text[ordnung[p - 1]]) {
                neue_gruppe[p] = 1;
                break;
            }
        gruppen += neue_gruppe[p];
    }

    // The rows are written over the rows of the last build: their cells keep
    // their storage.
    liste.Gruppierung = gruppierung;
    ++liste.Aufbau;
    const std::size_t zeilen = n > 0 ? n + gruppen + 1 : 0;
    std::vector<Mengen_Zeile>& z_alt = liste.Zeilen;
    while (z_alt.size() > zeilen) {
        liste.Vorrat.push_back(std::move(z_alt.back()));
        z_alt.pop_back();
    }
    while (z_alt.size() < zeilen && !liste.Vorrat.empty()) {
        z_alt.push_back(std::move(liste.Vorrat.back()));
        liste.Vorrat.pop_back();
    }
    z_alt.resize(zeilen);
    hier::Summen summen;
    std::size_t z = 0;
    int32_t zs = 0;
    auto zwischensumme = [&] {
        Mengen_Zeile& zeile = liste.Zeilen[z++];
        char16_t buf[24] = {u'Z', u'S'};
        char zahl[16];
        const char* end = std::to_chars(zahl, zahl + sizeof zahl, ++zs).ptr;
        hier::Summen_Zeile(zeile, QString(), hier::Zwischen_Summe_Text(), Zeilen_Art::Zwischensumme);
        hier::Setzen(zeile.Schlüssel, buf, std::copy(static_cast<const char*>(zahl), end, buf + 2));
        summen.Zwischen_Schreiben(zeile);
    };
    for (std::size_t p = 0; p < n; ++p) {
        if (neue_gruppe[p]) zwischensumme();
        hier::Haltung_Zeile(quellen[ordnung[p]], da11_bearbeitung, liste.Zeilen[z++], summen);
    }
    if (n > 0) {
        zwischensumme();
        Mengen_Zeile& gs = liste.Zeilen[z++];
        hier::Summen_Zeile(gs, QStringLiteral("GS"), hier::Gesamt_Summe_Text(), Zeilen_Art::Gesamtsumme);
        summen.Gesamt_Schreiben(gs);
    }
}
