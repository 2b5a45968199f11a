// The commands of korvat_export for the quantity list, the DA11 file and the
// D83 position tree, without a window, for tests and support:
//
//   korvat_export da11 PROJEKT.Massen AUSGABE.D11
//   korvat_export liste PROJEKT.Massen GRUPPIERUNG AUSGABE.tsv
//   korvat_export d83 DATEI.D83
//
// A project is opened and recalculated as the program opens it (its lock is
// held only for the run), wherever the user may read it, and never saved. The exit codes are those of
// project/Exit_Codes.h, the same for every command; an output path that
// changed into something refused while the project was worked on is
// refused too.
#include "export/Mengen_Befehle.h"

#include "calc/Projekt_Sitzung.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "platform/Prozesse.h"
#include "export/Export_Aufruf.h"
#include "grid/Grid_Export.h"
#include "project/Exit_Codes.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Umfeld.h"
#include "project/Seitendateien.h"
#include "quantities/D83.h"
#include "quantities/DA11_Export.h"
#include "quantities/Mengen_Liste.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <cstdio>
#include <functional>

namespace {
namespace hier {

void Fehler(const QString& text) { std::fprintf(stderr, "korvat_export: %s\n", text.toUtf8().constData()); }

// Opens and recalculates the project and hands its session to arbeit; the
// lock is released before the result is returned. An output named is judged
// first (Ausgabe_Prüfen), and arbeit gets what guards it up to its rename.
int Mit_Projekt(const QString& datei, const QString& ausgabe,
                const std::function<int(Projekt_Sitzung&, const Ausgabe_Schutz&)>& arbeit)
{
    Scripted_Messages messages(true);
    const Umgebung env = Init_Environment(false, false, messages);
    const Ausgabe_Schutz schutz = Export_Ausgabe_Schutz(datei, env.Path_Data);
    if (const int code = Ausgabe_Prüfen(ausgabe, schutz, "korvat_export"); code != Exit_OK) return code;
    if (!QFile::exists(datei)) {
        Fehler(QStringLiteral("Die Projektdatei '") + datei + QStringLiteral("' gibt es nicht."));
        return Exit_Datei_Fehlt;
    }
    // The export file and the list are made of results only: no protocol
    // is built for them.
    Projekt_Sitzung sitzung(env, messages, env.User_Name, datei, false);
    sitzung.Nur_Lesen_Setzen();
    // Without the catalogue every volume would come out as 0.
    if (!sitzung.Katalog_Gelesen()) {
        Fehler(QStringLiteral("ohne Rohr-Material-Liste wird nichts ausgegeben."));
        return Exit_Katalog;
    }
    if (const Öffnen_Ergebnis e = sitzung.Öffnen(datei, true); e != Öffnen_Ergebnis::Geöffnet) {
        Fehler(QStringLiteral("Die Projektdatei '") + datei + QStringLiteral("' konnte nicht geöffnet werden") +
               Nicht_Geöffnet_Weil(e) + QLatin1Char('.'));
        return Exit_Von(e);
    }
    const qsizetype lücken = Lücken_Nennen(sitzung.Daten(), "korvat_export");
    return Ende_Mit_Lücken(arbeit(sitzung, schutz), lücken, ausgabe, "korvat_export");
}

}  // namespace hier
}  // namespace

int Ausgabe_Code(Ausgabe_Fehler f)
{
    return f == Ausgabe_Fehler::Keiner       ? Exit_OK
           : f == Ausgabe_Fehler::Verweigert ? Exit_Ausgabe_Verweigert
                                             : Exit_Speichern;
}

namespace {
namespace hier {

// A text of the list (a line's name, a description) holding a tab or a
// line break would shift every field after it in its row: such a field
// stands in quotes, its quotes doubled, as in a CSV file (a field holding a
// quote too, so that a reader takes it whole). Standard error says so once a
// column, with the first row, so the quotes are no surprise to a script.
class Felder_In_Anführungszeichen {
public:
    QString Feld(const QString& feld, const QString& spalte, const QString& zeile)
    {
        QString q = Grid_Export_Feld(feld, QStringLiteral("\t"));
        if (q.size() == feld.size()) return q;
        Spalte& s = spalten_[spalte];
        if (s.anzahl++ == 0) {
            s.erste_zeile = zeile;
            reihenfolge_.append(spalte);
        }
        s.tab |= feld.contains(QLatin1Char('\t'));
        s.umbruch |= feld.contains(QLatin1Char('\r')) || feld.contains(QLatin1Char('\n'));
        s.anführung |= feld.contains(QLatin1Char('"'));
        return q;
    }
    void Nennen() const
    {
        for (const QString& spalte : reihenfolge_) {
            const Spalte& s = spalten_.value(spalte);
            QStringList was;
            if (s.tab) was << QStringLiteral("Tabulatoren");
            if (s.umbruch) was << QStringLiteral("Zeilenumbrüche");
            if (s.anführung) was << QStringLiteral("Anführungszeichen");
            const bool eins = s.anzahl == 1;
            Fehler(QStringLiteral("In der Spalte '%1' %2 (zuerst in Zeile '%3') in Anführungszeichen, "
                                  "Anführungszeichen darin verdoppelt, wie in einer CSV-Datei: %4 Text enthält %5.")
                       .arg(spalte,
                            eins ? QStringLiteral("steht 1 Feld") : QStringLiteral("stehen %1 Felder").arg(s.anzahl),
                            s.erste_zeile, eins ? QStringLiteral("sein") : QStringLiteral("ihr"),
                            was.join(QStringLiteral(" und "))));
        }
    }

private:
    struct Spalte {
        qsizetype anzahl = 0;
        QString erste_zeile;
        bool tab = false, umbruch = false, anführung = false;
    };
    QHash<QString, Spalte> spalten_;
    QStringList reihenfolge_;
};

// The exit code of a write: refused (the target changed into something
// that may not be replaced since it was judged) or not written.
int Schreib_Code(const QString& pfad, Ausgabe_Fehler f, const QString& grund)
{
    if (f == Ausgabe_Fehler::Keiner) return Exit_OK;
    Fehler(QStringLiteral("'") + pfad + QStringLiteral("' ") +
           (f == Ausgabe_Fehler::Verweigert ? grund : QStringLiteral("kann nicht geschrieben werden: ") + grund));
    return Ausgabe_Code(f);
}

int DA11(const QString& projekt_datei, const QString& ausgabe)
{
    return Mit_Projekt(projekt_datei, ausgabe, [&](Projekt_Sitzung& sitzung, const Ausgabe_Schutz&) {
        const Projekt& projekt = sitzung.Daten();
        const DA11_Plan plan = DA11_Export_Planen(projekt);
        if (plan.Ablehnung != DA11_Ablehnung::Keine) {
            std::fprintf(stderr, "%s\n%s\n", plan.Titel.toUtf8().constData(),
                         QString(plan.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8().constData());
            return static_cast<int>(Exit_Nichts_Auszugeben);
        }
        // The file is written from the list without grouping; the writer
        // guards the project, its side files and its catalogue itself.
        sitzung.set_Gruppierung(0);
        Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
        if (DA11_Datei_Schreiben(projekt, sitzung.Liste(), ausgabe, sitzung.Messages(), &f))
            return static_cast<int>(Exit_OK);
        return Ausgabe_Code(f == Ausgabe_Fehler::Keiner ? Ausgabe_Fehler::Nicht_Schreibbar : f);
    });
}

int Liste(const QString& projekt_datei, const QString& gruppierung_text, const QString& ausgabe)
{
    bool zahl = false;
    const int gruppierung = gruppierung_text.toInt(&zahl);
    if (!zahl || gruppierung < 0 || gruppierung >= Gruppierung_Einträge().size())
        return Export_Falscher_Aufruf(QStringLiteral("GRUPPIERUNG ist eine Zahl von 0 bis ") +
                                      QString::number(Gruppierung_Einträge().size() - 1) + QLatin1Char('.'));
    return Mit_Projekt(projekt_datei, ausgabe, [&](Projekt_Sitzung& sitzung, const Ausgabe_Schutz& schutz) {
        sitzung.set_Gruppierung(gruppierung);
        // The position numbers as the list's DA11 edit mode shows them.
        const Mengen_Liste& liste = sitzung.Liste_Neu_Aufbauen(true);
        const Projekt& projekt = sitzung.Daten();
        const std::array<QString, Spalte::Anzahl>& schlüssel = Spalten_Schlüssel();
        QString text = QStringLiteral("Zeile");
        for (const QString& key : schlüssel) text += QLatin1Char('\t') + key;
        text += QLatin1Char('\n');
        Felder_In_Anführungszeichen gequotet;
        for (const Mengen_Zeile& z : liste.Zeilen) {
            text += z.Schlüssel + QLatin1Char('\t') + Aktiv_Text(z);
            for (int c = Spalte::aktiv + 1; c <= Spalte::Anzahl; ++c) {
                QString feld = z.Zelle(c);
                // Where the edit mode marks a number (the DA11 check's error
                // in a section that counts), its error follows in brackets.
                if (c >= Spalte::Erster_OZ && z.Art == Zeilen_Art::Haltung && z.Aktiv) {
                    const QString& fehler = projekt.Haltung(z.Strang, z.Haltung).OZ_Fehler(c - Spalte::Erster_OZ + 1);
                    if (!fehler.isEmpty()) feld += QStringLiteral(" (") + fehler + QLatin1Char(')');
                }
                text +=
                    QLatin1Char('\t') + gequotet.Feld(feld, schlüssel[static_cast<std::size_t>(c - 1)], z.Schlüssel);
            }
            text += QLatin1Char('\n');
        }
        Ausgabe_Art art;
        art.schutz = schutz;
        art.projekt = projekt.Massen_Datei;
        Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
        QString grund;
        // What the file holds is told once it holds it.
        if (Ausgabe_Schreiben(ausgabe, art, text.toUtf8(), &grund, &f)) gequotet.Nennen();
        return Schreib_Code(ausgabe, f, grund);
    });
}

int D83(const QString& datei)
{
    Scripted_Messages messages(true);
    const Umgebung env = Init_Environment(false, false, messages);
    Ini_Cache cache;
    Projekt projekt;
    Global_Vorgabe_Load(cache, env.Path_UVO_INI, projekt.Vorgabe_Parameter, projekt.Katalog.Material_Show);
    D83_Baum baum;
    QString meldung;
    const D83_Ergebnis e = D83_Baum_Lesen(datei, projekt.Vorgabe_Parameter.DA11_OZ_Maske, baum, meldung);
    if (e != D83_Ergebnis::Gelesen) {
        Fehler(meldung.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified());
        return QFileInfo::exists(datei) ? Exit_Unlesbar : Exit_Datei_Fehlt;
    }
    // A file without a position (emptied by mistake, areas only, a file of
    // another kind) is no tender from which anything can be taken: told why.
    if (baum.Positionen == 0) {
        Fehler(QStringLiteral("'") + datei + QStringLiteral("': ") + baum.Hinweis);
        return Exit_Unlesbar;
    }
    for (const QString* h : {&baum.Codepage_Hinweis, &baum.Tab_Hinweis, &baum.Maske_Hinweis})
        if (!h->isEmpty()) Fehler(*h);
    QByteArray out;
    qsizetype nicht_wählbar = 0;
    std::function<void(int32_t)> knoten = [&](int32_t k) {
        const D83_Knoten& n = baum.Knoten[static_cast<std::size_t>(k)];
        // A node that cannot be taken says why in a fourth column, and on
        // standard error: its number never reaches a DA11 file unseen.
        const QString oz = n.Fehler ? QString() : n.OZ();
        out += QByteArray::number(n.Tiefe) + '\t' + oz.toUtf8() + '\t' + n.Text.toUtf8();
        if (!n.Grund.isEmpty()) {
            out += '\t' + n.Grund.toUtf8();
            ++nicht_wählbar;
            Fehler(n.Text.section(QStringLiteral("    "), 0, 0) + QStringLiteral(": ") + n.Grund);
        }
        out += '\n';
        for (int32_t c : n.Kinder) knoten(c);
    };
    for (int32_t w : baum.Wurzeln) knoten(w);
    Standard_Ausgeben(stdout, out);
    if (!baum.Hinweis.isEmpty()) Fehler(baum.Hinweis);
    if (nicht_wählbar == 1) Fehler(QStringLiteral("1 Ordnungszahl der D83-Datei kann nicht übernommen werden."));
    if (nicht_wählbar > 1)
        Fehler(QStringLiteral("%1 Ordnungszahlen der D83-Datei können nicht übernommen werden.").arg(nicht_wählbar));
    return Exit_OK;
}

}  // namespace hier
}  // namespace

qsizetype Lücken_Nennen(const Projekt& projekt, const char* prefix)
{
    const QStringList lücken = Haltungen_Ohne_Rohr(projekt);
    for (const QString& text : lücken) std::fprintf(stderr, "%s: %s\n", prefix, text.toUtf8().constData());
    return lücken.size();
}

int Ende_Mit_Lücken(int code, qsizetype lücken, const QString& ausgabe, const char* prefix)
{
    if (code != Exit_OK || lücken == 0) return code;
    std::fprintf(stderr, "%s: %s; '%s' wurde geschrieben.\n", prefix, Ohne_Rohr_Anzahl(lücken).toUtf8().constData(),
                 ausgabe.toUtf8().constData());
    return Exit_Mit_Lücken;
}

Ausgabe_Schutz Export_Ausgabe_Schutz(const QString& massen_datei, const QString& path_data)
{
    return [massen_datei, path_data](const QString& ziel) {
        return Ausgabe_Verweigert_Weil(ziel, massen_datei, path_data);
    };
}

int Ausgabe_Prüfen(const QString& ausgabe, const Ausgabe_Schutz& schutz, const char* prefix)
{
    Ausgabe_Art art;
    art.schutz = schutz;
    QString grund;
    const Ausgabe_Fehler f = Ausgabe_Vorab(ausgabe, art, grund);
    if (f == Ausgabe_Fehler::Keiner) return Exit_OK;
    std::fprintf(stderr, "%s: '%s' %s\n", prefix, ausgabe.toUtf8().constData(),
                 (f == Ausgabe_Fehler::Verweigert ? grund : QStringLiteral("kann nicht geschrieben werden: ") + grund)
                     .toUtf8()
                     .constData());
    return Ausgabe_Code(f);
}

bool Ist_Mengen_Befehl(const QString& befehl)
{
    return befehl == QLatin1String("da11") || befehl == QLatin1String("liste") || befehl == QLatin1String("d83");
}

int Mengen_Befehl(const QStringList& a)
{
    if (a.size() == 3 && a[0] == QLatin1String("da11")) return hier::DA11(a[1], a[2]);
    if (a.size() == 4 && a[0] == QLatin1String("liste")) return hier::Liste(a[1], a[2], a[3]);
    if (a.size() == 2 && a[0] == QLatin1String("d83")) return hier::D83(a[1]);
    const int nötig = a[0] == QLatin1String("da11") ? 2 : a[0] == QLatin1String("liste") ? 3 : 1;
    return Export_Falscher_Aufruf(QStringLiteral("'") + a[0] + QStringLiteral("' braucht ") + QString::number(nötig) +
                                  QStringLiteral(" Angabe(n), nicht ") + QString::number(a.size() - 1) +
                                  QLatin1Char('.'));
}
