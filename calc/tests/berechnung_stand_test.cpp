// The recalculation after an edit against the whole recalculation: random
// sequences of single edits (every input field of sections and manholes,
// manholes shared by two sections, a line's first and last manhole, line
// names, project parameters, soil-disposal settings, catalogue, DA11 fields)
// on the sample project and generated ones; after each edit the saved file,
// every protocol, every message and the modified flag equal those of a whole
// recalculation of the same records. The differential run writes its
// protocols when asked, as the session does; once also in the run.
#include "calc/Berechnung.h"
#include "calc/tests/generiert_fixture.h"
#include "calc/tests/protokolle_lesen.h"
#include "calc/Berechnung_Stand.h"
#include "common/Message.h"
#include "project/Felder.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <optional>
#include <random>

namespace berechnung_stand_test {

namespace {

// One project run two ways: `teil` through a Berechnung_Stand, `ganz` by the
// whole recalculation.
struct Zwilling {
    Projekt teil, ganz;
    Scripted_Messages m_teil, m_ganz;
    // The runs whose DA11 checks modified the project.
    int geändert_teil = 0, geändert_ganz = 0;
    Berechnung_Kontext k_teil, k_ganz;
    Berechnung_Stand stand;
    Berechnung_Stand::Lauf letzter = Berechnung_Stand::Lauf::Ganz;
    int gleich_gezählt = 0;

    explicit Zwilling(const std::optional<Generator_Optionen>& o, bool abruf = true)
        : teil(Erzeugtes_Projekt(o)), ganz(teil)
    {
        k_teil.Protokolle_Auf_Abruf = abruf;
        for (auto [k, m] : {std::pair{&k_teil, &m_teil}, std::pair{&k_ganz, &m_ganz}}) k->messages = m;
        k_teil.stand = &stand;
        Rechnen();
    }

    void Rechnen()
    {
        geändert_teil += Berechnung_Nach_Änderung(teil, k_teil, -1).Geändert ? 1 : 0;
        geändert_ganz += Sub_Berechnung_V(ganz, k_ganz, -1).Geändert ? 1 : 0;
    }

    Berechnung_Stand::Lauf Ändern(const std::function<void(Projekt&)>& änderung)
    {
        änderung(teil);
        änderung(ganz);
        letzter = stand.Berechnen(teil, k_teil, -1);
        geändert_teil += stand.Ergebnis().Geändert ? 1 : 0;
        geändert_ganz += Sub_Berechnung_V(ganz, k_ganz, -1).Geändert ? 1 : 0;
        return letzter;
    }
};

QString Haltungsprotokoll(const Projekt& p, int32_t i, int32_t k)
{
    return Protokolle(p, i)[3 * static_cast<std::size_t>(k - 1) + 2];
}

// Every protocol that differs, named by its record (empty: all equal). The
// protocols asked for line by line (mostly a few sections, each written
// alone) or all at once (the whole project written again).
QString Erster_Unterschied(const Projekt& a, const Projekt& b, bool auf_einmal)
{
    static const char* const art[] = {"Anfangsschacht", "Endschacht", "Haltung"};
    const auto vergleichen = [&](int32_t von, int32_t bis) -> QString {
        const std::vector<QString> s = Protokolle(a, von, bis), t = Protokolle(b, von, bis);
        if (s.size() != t.size()) return QStringLiteral("Stränge %1..%2").arg(von).arg(bis);
        for (std::size_t n = 0; n < s.size(); ++n)
            if (s[n] != t[n])
                return QStringLiteral("%1 Nr. %2 ab Strang %3").arg(QLatin1String(art[n % 3])).arg(n / 3 + 1).arg(von);
        return {};
    };
    if (auf_einmal) return vergleichen(1, a.Strang_Anzahl());
    for (int32_t i = 1; i <= a.Strang_Anzahl(); ++i)
        if (QString u = vergleichen(i, i); !u.isEmpty()) return u;
    return {};
}

void Gleich(Zwilling& z, const QString& was)
{
    SCOPED_TRACE(was.toStdString());
    const QList<QByteArray> a = Projektdatei_Text(z.teil, {}, QStringLiteral("2018.0")).split('\n');
    const QList<QByteArray> b = Projektdatei_Text(z.ganz, {}, QStringLiteral("2018.0")).split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << "Zeile " << i;
    ASSERT_EQ(Erster_Unterschied(z.teil, z.ganz, z.gleich_gezählt % 2 == 1).toStdString(), "");
    ++z.gleich_gezählt;
    ASSERT_EQ(z.m_teil.Log().size(), z.m_ganz.Log().size());
    for (std::size_t i = 0; i < z.m_teil.Log().size(); ++i) {
        EXPECT_EQ(z.m_teil.Log()[i].prompt, z.m_ganz.Log()[i].prompt);
        EXPECT_EQ(z.m_teil.Log()[i].title, z.m_ganz.Log()[i].title);
    }
    EXPECT_EQ(z.geändert_teil, z.geändert_ganz);
}

// A new value for a number field: often near the old one, sometimes 0, a
// negative or a round value, for flags on and off.
double Neuer_Wert(std::mt19937& r, double alt, Feld_Typ typ)
{
    const int art = std::uniform_int_distribution<int>(0, 9)(r);
    if (typ != Feld_Typ::F32) {
        if (art < 4) return alt == 0 ? -1 : 0;
        return std::uniform_int_distribution<int>(-1, 1200)(r);
    }
    switch (art) {
    case 0: return 0;
    case 1: return -std::uniform_real_distribution<double>(0, 3)(r);
    case 2: return std::uniform_int_distribution<int>(0, 12)(r) * 0.25;
    case 3: return std::uniform_int_distribution<int>(1, 90)(r);
    default: {
        const double f = std::uniform_real_distribution<double>(0.6, 1.4)(r);
        return alt == 0 ? std::uniform_real_distribution<double>(0.1, 4)(r) : alt * f;
    }
    }
}

template <typename R>
std::vector<const Feld<R>*> Eingaben(const std::vector<Feld<R>>& felder, bool texte)
{
    std::vector<const Feld<R>*> v;
    for (const auto& f : felder)
        if (f.Rolle == Feld_Rolle::Eingabe && (f.Typ == Feld_Typ::Text) == texte) v.push_back(&f);
    return v;
}

// One random edit; sections: it edits one section or manhole only (the
// differential run must then not go the whole way).
std::function<void(Projekt&)> Zufällige_Änderung(std::mt19937& r, const Projekt& p, QString& was, bool& örtlich)
{
    const auto zahl = [&r](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
    const int32_t i = zahl(1, p.Strang_Anzahl());
    const Strang_Daten& s = p.Strang(i);
    const int32_t n = s.Anzahl_Haltung;
    örtlich = true;
    const int art = zahl(0, 99);
    if (art < 40 && n >= 1) {
        static const auto felder = Eingaben(Haltung_Felder(), false);
        const Feld<Haltung_Daten>* f = felder[static_cast<std::size_t>(zahl(0, static_cast<int>(felder.size()) - 1))];
        const int32_t k = zahl(1, n);
        const double wert = Neuer_Wert(r, Feld_Zahl(p.Haltung(i, k), *f), f->Typ);
        was = QStringLiteral("Haltung %1/%2 %3=%4").arg(i).arg(k).arg(f->Schlüssel).arg(wert);
        return [=](Projekt& q) { Feld_Zahl_Setzen(q.Haltung(i, k), *f, wert); };
    }
    if (art < 75) {
        static const auto felder = Eingaben(Schacht_Felder(), false);
        const Feld<Schacht_Daten>* f = felder[static_cast<std::size_t>(zahl(0, static_cast<int>(felder.size()) - 1))];
        // First, last and shared manholes alike.
        const int32_t k = zahl(0, 3) == 0 ? (zahl(0, 1) ? 1 : n + 1) : zahl(1, n + 1);
        const double wert = Neuer_Wert(r, Feld_Zahl(s.Schächte(static_cast<std::size_t>(k)), *f), f->Typ);
        was = QStringLiteral("Schacht %1/%2 %3=%4").arg(i).arg(k).arg(f->Schlüssel).arg(wert);
        return [=](Projekt& q) { Feld_Zahl_Setzen(q.Strang(i).Schächte(static_cast<std::size_t>(k)), *f, wert); };
    }
    if (art < 80) {
        const int32_t k = zahl(1, n + 1);
        const QString name = zahl(0, 4) == 0 ? QStringLiteral(" ") : QStringLiteral("S-%1").arg(zahl(1, 9999));
        was = QStringLiteral("Schachtname %1/%2 '%3'").arg(i).arg(k).arg(name);
        return [=](Projekt& q) { q.Strang(i).Schächte(static_cast<std::size_t>(k)).Schacht_Beschreibung = name; };
    }
    if (art < 85 && n >= 1) {
        const int32_t k = zahl(1, n);
        const int t = zahl(0, 3);
        const QString text = t == 0   ? QStringLiteral("Straße ä %1").arg(zahl(1, 99))
                             : t == 1 ? QString()
                             : t == 2 ? QStringLiteral("PVC")
                                      : QStringLiteral("STZ");
        was = QStringLiteral("Haltungstext %1/%2 '%3'").arg(i).arg(k).arg(text);
        if (t < 2) return [=](Projekt& q) { q.Haltung(i, k).Beschreibung = text; };
        return [=](Projekt& q) { q.Haltung(i, k).Material = text; };
    }
    if (art < 90 && n >= 1) {
        const int32_t k = zahl(1, n);
        const int16_t blatt = static_cast<int16_t>(zahl(0, 40));
        const int oz = zahl(1, Haltung_Daten::OZ_Anzahl);
        const QString text = zahl(0, 2) ? QStringLiteral("01.02.%1").arg(zahl(1, 999)) : QString();
        was = QStringLiteral("DA11 %1/%2 Blatt %3 OZ %4 '%5'").arg(i).arg(k).arg(blatt).arg(oz).arg(text);
        return [=](Projekt& q) {
            q.Haltung(i, k).Blattnummer = blatt;
            q.Haltung(i, k).OZ(oz) = text;
        };
    }
    örtlich = false;
    if (art < 93) {
        const QString name = QStringLiteral("Strang neu %1").arg(zahl(1, 99));
        was = QStringLiteral("Strangname %1 '%2'").arg(i).arg(name);
        return [=](Projekt& q) { q.Strang(i).Bezeichnung = name; };
    }
    if (art < 96) {
        // The angles sometimes 0, so that sections without an angle of their
        // own go on reading the project's; defaults no stage reads.
        const int w = zahl(0, 6);
        const float wert = zahl(0, 4) == 0 ? 0.0f : static_cast<float>(zahl(30, 90));
        was = QStringLiteral("Parameter %1=%2").arg(w).arg(wert);
        return [=](Projekt& q) {
            if (w == 0) q.Parameter.Böschungswinkel = wert;
            if (w == 1) q.Parameter.S_Böschungswinkel = wert;
            if (w == 2) q.Parameter.Untere_Bettung = q.Parameter.Untere_Bettung ? 0 : -1;
            if (w == 3) q.Parameter.VOB = q.Parameter.VOB ? 0 : -1;
            if (w == 4) q.Parameter.Auflagerwinkel = wert;
            if (w == 5) q.Parameter.Arbeitsraum = wert / 100;
            if (w == 6) q.Parameter.Straßenaufbau = wert / 100;
        };
    }
    if (art < 99) {
        const int w = zahl(0, 2);
        const float wert = static_cast<float>(zahl(0, 1000)) / 10.0f;
        was = QStringLiteral("Deponie %1=%2").arg(w).arg(wert);
        return [=](Projekt& q) {
            if (w == 0) q.Deponie.HV_Prozent = wert;
            if (w == 1) q.Deponie.GA = q.Deponie.GA ? 0 : -1;
            if (w == 2) q.Deponie.Berechnung = q.Deponie.Berechnung ? 0 : -1;
        };
    }
    was = QStringLiteral("OZ-Maske");
    const QString maske = zahl(0, 1) ? QStringLiteral("99.99.999") : QStringLiteral("9");
    return [=](Projekt& q) { q.Parameter.DA11_OZ_Maske = maske; };
}

struct Fall {
    const char* name;
    std::optional<Generator_Optionen> optionen;
    int änderungen;
    bool abruf = true;  // protocols written when asked, else in the run
};

// One test per project, so that the cases run side by side: the large ones
// take most of the time.
const Fall fälle[] = {
    {"Beispielprojekt", std::nullopt, 150},
    {"Beispielprojekt, Protokolle im Lauf", std::nullopt, 150, false},
    {"Saat 1 mit Deponie", Generator_Optionen{3, 120, 1, true}, 120},
    {"Saat 2 ohne Deponie", Generator_Optionen{2, 80, 2, false}, 120},
    {"Saat 3, viele Stränge", Generator_Optionen{40, 200, 3, true}, 100},
    {"Saat 5, ein langer Strang", Generator_Optionen{1, 300, 5, true}, 80},
    {"Saat 6, 2000 Haltungen", Generator_Optionen{12, 2000, 6, true}, 15},
};

// Named in test lists and failures by the project, not by its bytes.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class JedeÄnderung : public ::testing::TestWithParam<Fall> {};

TEST_P(JedeÄnderung, GleichtDerGanzenNeuberechnung)
{
    const Fall& fall = GetParam();
    SCOPED_TRACE(fall.name);
    Zwilling z(fall.optionen, fall.abruf);
    Gleich(z, QStringLiteral("Anfang"));
    std::mt19937 r(static_cast<unsigned>(fall.änderungen) * 7919u + (fall.optionen ? fall.optionen->Saat : 0));
    int teil = 0;
    // A whole run may leave inputs it changed itself (a slope angle set
    // by the depth rule): the run after it computes those records again.
    bool ganz_vorher = true;
    for (int n = 0; n < fall.änderungen; ++n) {
        QString was;
        bool örtlich = false;
        const auto änderung = Zufällige_Änderung(r, z.teil, was, örtlich);
        const Berechnung_Stand::Lauf lauf = z.Ändern(änderung);
        if (örtlich && !ganz_vorher) {
            EXPECT_EQ(lauf, Berechnung_Stand::Lauf::Teil) << was.toStdString();
        }
        if (lauf == Berechnung_Stand::Lauf::Teil) ++teil;
        ganz_vorher = lauf == Berechnung_Stand::Lauf::Ganz;
        Gleich(z, QStringLiteral("%1: %2").arg(n).arg(was));
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(teil, fall.änderungen / 2);
}

INSTANTIATE_TEST_SUITE_P(
    BerechnungStand, JedeÄnderung, ::testing::ValuesIn(fälle), [](const ::testing::TestParamInfo<Fall>& info) {
        std::string name;
        const std::string ganz =
            QString::fromUtf8(info.param.name).replace(QStringLiteral("ä"), QStringLiteral("ae")).toStdString();
        for (const char c : ganz)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

TEST(BerechnungStand, EineHaltungRechnetNurIhreNachbarschaft)
{
    Zwilling z(Generator_Optionen{1, 1000, 8, true});
    // The generated inputs as the first run left them.
    z.Ändern([](Projekt&) {});
    z.Ändern([](Projekt& p) { p.Haltung(1, 500).Länge += 1.5f; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    // The section, one on each side through its manholes, one more through
    // their volumes; what the soil disposal hands on may reach a few more.
    EXPECT_GE(z.stand.Haltungen_Berechnet(), 3);
    EXPECT_LE(z.stand.Haltungen_Berechnet(), 8);
    EXPECT_LE(z.stand.Schächte_Berechnet(), 4);
    Gleich(z, QStringLiteral("Länge"));

    // Nothing changed: only the DA11 checks and the display.
    z.Ändern([](Projekt&) {});
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    EXPECT_EQ(z.stand.Haltungen_Berechnet(), 0);
    EXPECT_FALSE(z.stand.Ergebnis().Geändert);
    Gleich(z, QStringLiteral("nichts"));

    // A position number out of the mask's form: the checks rewrite it (and
    // nothing is computed), which modifies the project; a position number
    // taken away clears its fault.
    z.Ändern([](Projekt& p) { p.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP"); });
    z.Ändern([](Projekt& p) { p.Haltung(1, 40).OZ(1) = QStringLiteral("1.2.3"); });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    EXPECT_EQ(z.stand.Haltungen_Berechnet(), 0);
    EXPECT_TRUE(z.stand.Ergebnis().Geändert);
    EXPECT_EQ(z.teil.Haltung(1, 40).OZ(1), QStringLiteral("01.02.003"));
    Gleich(z, QStringLiteral("OZ"));
    z.Ändern([](Projekt& p) { p.Haltung(1, 40).Länge += 1; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    EXPECT_FALSE(z.stand.Ergebnis().Geändert);
    // Another number of sections: the whole way.
    z.Ändern([](Projekt& p) {
        p.Strang(1).Haltungen.erase_at(7), p.Strang(1).Schächte.erase_at(7), --p.Strang(1).Anzahl_Haltung;
    });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Ganz);
}

TEST(BerechnungStand, NeueDeponieAnteileSchreibenNurDieDeponieNeu)
{
    Zwilling z(Generator_Optionen{3, 90, 9, true});
    z.Ändern([](Projekt&) {});
    for (float prozent : {12.5f, 80.0f}) {
        z.Ändern([prozent](Projekt& p) {
            p.Deponie.HV = -1;
            p.Deponie.HV_Prozent = prozent;
            p.Deponie.GA = 0;
        });
        EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
        EXPECT_EQ(z.stand.Haltungen_Berechnet(), 0);
        Gleich(z, QStringLiteral("Deponie %1").arg(prozent));
    }
    // With one section edited in the same run.
    z.Ändern([](Projekt& p) {
        p.Deponie.HV_Prozent = 33;
        p.Haltung(2, 5).Länge += 2;
    });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    Gleich(z, QStringLiteral("Deponie und Länge"));
    // The switch itself reaches the cross-sections.
    z.Ändern([](Projekt& p) { p.Deponie.Berechnung = 0; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Ganz);
    Gleich(z, QStringLiteral("Deponie aus"));
}

// The minimum trench width by the pipe, written out: an unshored trench
// with a slope of at most 60° takes OD + 0.40 m, any other OD plus the
// addition of its DN class.
float Breite_Nach_Rohr(const Haltung_Daten& h, float winkel)
{
    double zusatz = 0.40;
    if (winkel > 60) {
        zusatz = h.DN <= 225 ? 0.40 : h.DN <= 350 ? 0.50 : h.DN <= 700 ? 0.70 : h.DN <= 1200 ? 0.85 : 1.00;
    }
    return static_cast<float>(h.OD / 1000.0 + zusatz);
}

// The minimum trench width by the governing depth AT + BV.
float Breite_Nach_Tiefe(const Haltung_Daten& h)
{
    const float mt = static_cast<float>(static_cast<double>(h.AT) + h.BV);
    if (!(mt >= 1.0f)) return 0.0f;
    if (mt <= 1.75f) return 0.80f;
    if (mt > 4.0f) return 1.00f;
    return 0.90f;
}

TEST(BerechnungStand, ProjektwertErreichtNurDieHaltungenDieIhnLesen)
{
    Zwilling z(Generator_Optionen{2, 240, 11, true});
    // Two unshored sections without an angle of their own in a project
    // without a slope angle: they keep 0 and read the project's every run;
    // every other section has its angle.
    const std::pair<int32_t, int32_t> lesend[] = {{1, 50}, {2, 30}};
    z.Ändern([&](Projekt& p) {
        p.Parameter.Böschungswinkel = 0;
        for (auto [i, k] : lesend) {
            Haltung_Daten& h = p.Haltung(i, k);
            h.Verbau = 0, h.BW = 0, h.GB_Check = 0, h.Add_B = 0;
            h.DN = 400, h.Nennweite = 400;
        }
    });
    z.Ändern([](Projekt&) {});
    z.Ändern([](Projekt&) {});
    Gleich(z, QStringLiteral("vorher"));
    const QString unbeteiligt = Haltungsprotokoll(z.teil, 1, 100);
    for (auto [i, k] : lesend) {
        const Haltung_Daten& h = z.teil.Haltung(i, k);
        ASSERT_EQ(h.BW, 0.0f);
        ASSERT_GT(h.AT, 0.0f);
        ASSERT_GT(h.OD, 0.0f);
        ASSERT_GT(h.DN, 350);
        ASSERT_LE(h.DN, 700);
        EXPECT_EQ(h.ab, std::max(Breite_Nach_Tiefe(h), Breite_Nach_Rohr(h, 0)));
    }

    // 75°: steeper than 60°, so the width by the pipe takes the DN class
    // 351..700 mm's addition of 0.70 m instead of 0.40 m.
    z.Ändern([](Projekt& p) { p.Parameter.Böschungswinkel = 75; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    // Each reading section and its neighbours through its manholes and
    // their volumes; what the soil disposal hands on may reach a few more.
    EXPECT_GE(z.stand.Haltungen_Berechnet(), 2);
    EXPECT_LE(z.stand.Haltungen_Berechnet(), 16);
    for (auto [i, k] : lesend) {
        const Haltung_Daten& h = z.teil.Haltung(i, k);
        EXPECT_EQ(h.BW, 75.0f);
        const float breite = std::max(Breite_Nach_Tiefe(h), static_cast<float>(h.OD / 1000.0 + 0.70));
        EXPECT_EQ(h.ab, breite);
        EXPECT_NE(h.ab, std::max(Breite_Nach_Tiefe(h), Breite_Nach_Rohr(h, 0)));
        EXPECT_TRUE(Haltungsprotokoll(z.teil, i, k).contains(QStringLiteral("Böschungswinkel (BW): 75°")));
    }
    EXPECT_EQ(Haltungsprotokoll(z.teil, 1, 100), unbeteiligt);
    Gleich(z, QStringLiteral("75°"));

    // The two now hold 75° themselves: the next run computes them once more
    // for that (as the whole one computes everything), then nothing reads
    // the project's angle any more.
    z.Ändern([](Projekt& p) { p.Parameter.Böschungswinkel = 30; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    for (auto [i, k] : lesend) EXPECT_EQ(z.teil.Haltung(i, k).BW, 75.0f);
    Gleich(z, QStringLiteral("30°"));
    z.Ändern([](Projekt& p) { p.Parameter.Böschungswinkel = 45; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    EXPECT_EQ(z.stand.Haltungen_Berechnet(), 0);
    Gleich(z, QStringLiteral("45°"));

    // A default for new records reaches no record.
    z.Ändern([](Projekt& p) { p.Parameter.Arbeitsraum += 0.25f; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Teil);
    EXPECT_EQ(z.stand.Haltungen_Berechnet(), 0);
    EXPECT_EQ(z.stand.Schächte_Berechnet(), 0);
    Gleich(z, QStringLiteral("Arbeitsraum"));
}

TEST(BerechnungStand, ProjektweiteÄnderungRechnetAlles)
{
    Zwilling z(Generator_Optionen{3, 90, 9, true});
    z.Ändern([](Projekt& p) { p.Parameter.Auflagerwinkel += 30; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Ganz);
    z.Ändern([](Projekt& p) { p.Katalog.Materialien(1).Rohrtypen(1).WD += 1; });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Ganz);
    z.Ändern([](Projekt& p) {
        p.Strang(2).Haltungen.erase_at(3), p.Strang(2).Schächte.erase_at(3), --p.Strang(2).Anzahl_Haltung;
    });
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Ganz);
    Gleich(z, QStringLiteral("Struktur"));
    z.stand.Vergessen();
    z.Ändern([](Projekt&) {});
    EXPECT_EQ(z.letzter, Berechnung_Stand::Lauf::Ganz);
}

TEST(BerechnungStand, OhneStandRechnetDieNachÄnderungGanz)
{
    // The window's transfer comes first: the section before the edited one
    // already sees the edited manhole.
    Projekt p = Erzeugtes_Projekt(Generator_Optionen{1, 6, 4, false});
    Berechnung_Kontext k;
    p.Current_Strang = 1;
    p.Strang(1).Current_Index = 3;
    p.Strang(1).Schächte(3).Schacht_Beschreibung = QStringLiteral("Neu");
    Berechnung_Nach_Änderung(p, k, 0);
    EXPECT_TRUE(p.Haltung(1, 2).Berechnungsprotokoll.Text().contains(QStringLiteral("nach 'Neu'")));
}

}  // namespace

}  // namespace berechnung_stand_test
