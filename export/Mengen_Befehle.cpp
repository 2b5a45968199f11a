// The commands of korvat_export for the quantity list, the DA11 file and the
// D83 position tree, without a window, for tests and support:
//
//   korvat_export da11 PROJEKT.Massen AUSGABE.D11
//   korvat_export liste PROJEKT.Massen GRUPPIERUNG AUSGABE.tsv
//   korvat_export d83 DATEI.D83
//
// A project is opened and recalculated as the program opens it (its lock is
// held only for the run) and never saved. Exit codes: 0 done, 1 wrong call,
// 2 the export refuses (its message on standard error), 5 a file cannot be
// read, 6 the output cannot be written, 7 the pipe catalogue cannot be read,
// 8 the output path is refused.
#include "export/Mengen_Befehle.h"

#include "calc/Projekt_Sitzung.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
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
#include <QSaveFile>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

namespace {

enum : int { Fertig = 0, Falscher_Aufruf = 1, Abgelehnt = 2, Nicht_Lesbar = 5, Nicht_Schreibbar = 6 };

void Fehler(const QString& text) { std::fprintf(stderr, "korvat_export: %s\n", text.toUtf8().constData()); }

// Opens and recalculates the project and hands its session to arbeit; the
// lock is released before the result is returned.
int Mit_Projekt(const QString& datei, const std::function<int(Projekt_Sitzung&)>& arbeit)
{
    if (!QFile::exists(datei)) {
        Fehler(QStringLiteral("'") + datei + QStringLiteral("' kann nicht gelesen werden."));
        return Nicht_Lesbar;
    }
    Scripted_Messages messages(true);
    const Umgebung env = Init_Environment(false, false, messages);
    // The export file and the list are made of results only: no protocol
    // is built for them.
    Projekt_Sitzung sitzung(env, messages, env.User_Name, datei, false);
    // Without the catalogue every volume would come out as 0.
    if (!sitzung.Katalog_Gelesen()) {
        Fehler(QStringLiteral("ohne Rohr-Material-Liste wird nichts ausgegeben."));
        return Export_Ohne_Katalog;
    }
    if (sitzung.Öffnen(datei, true) != Öffnen_Ergebnis::Geöffnet) {
        Fehler(QStringLiteral("'") + datei + QStringLiteral("' kann nicht gelesen werden."));
        return Nicht_Lesbar;
    }
    return arbeit(sitzung);
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile f(pfad);
    if (f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.commit()) return true;
    Fehler(QStringLiteral("'") + pfad + QStringLiteral("' kann nicht geschrieben werden."));
    return false;
}

int DA11(const QString& projekt_datei, const QString& ausgabe)
{
    if (!Ausgabe_Erlaubt(ausgabe, projekt_datei, "korvat_export")) return Export_Ausgabe_Verweigert;
    return Mit_Projekt(projekt_datei, [&](Projekt_Sitzung& sitzung) {
        const Projekt& projekt = sitzung.Daten();
        const DA11_Plan plan = DA11_Export_Planen(projekt);
        if (plan.Ablehnung != DA11_Ablehnung::Keine) {
            std::fprintf(stderr, "%s\n%s\n", plan.Titel.toUtf8().constData(),
                         QString(plan.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8().constData());
            return static_cast<int>(Abgelehnt);
        }
        // The file is written from the list without grouping.
        sitzung.set_Gruppierung(0);
        return DA11_Datei_Schreiben(projekt, sitzung.Liste(), ausgabe, sitzung.Messages())
                   ? static_cast<int>(Fertig)
                   : static_cast<int>(Nicht_Schreibbar);
    });
}

int Liste(const QString& projekt_datei, const QString& gruppierung_text, const QString& ausgabe)
{
    bool zahl = false;
    const int gruppierung = gruppierung_text.toInt(&zahl);
    if (!zahl || gruppierung < 0 || gruppierung >= Gruppierung_Einträge().size()) {
        Fehler(QStringLiteral("GRUPPIERUNG ist eine Zahl von 0 bis 8."));
        return Falscher_Aufruf;
    }
    if (!Ausgabe_Erlaubt(ausgabe, projekt_datei, "korvat_export")) return Export_Ausgabe_Verweigert;
    return Mit_Projekt(projekt_datei, [&](Projekt_Sitzung& sitzung) {
        sitzung.set_Gruppierung(gruppierung);
        const Mengen_Liste& liste = sitzung.Liste();
        QString text = QStringLiteral("Zeile");
        for (const QString& key : Spalten_Schlüssel()) text += QLatin1Char('\t') + key;
        text += QLatin1Char('\n');
        for (const Mengen_Zeile& z : liste.Zeilen) {
            text += z.Schlüssel;
            for (const QString& zelle : z.Zellen) text += QLatin1Char('\t') + zelle;
            text += QLatin1Char('\n');
        }
        return Schreiben(ausgabe, text.toUtf8()) ? static_cast<int>(Fertig) : static_cast<int>(Nicht_Schreibbar);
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
        return Nicht_Lesbar;
    }
    QByteArray out;
    std::function<void(int32_t)> knoten = [&](int32_t k) {
        const D83_Knoten& n = baum.Knoten[static_cast<std::size_t>(k)];
        out += QByteArray::number(n.Tiefe) + '\t' + n.OZ().toUtf8() + '\t' + n.Text.toUtf8() + '\n';
        for (int32_t c : n.Kinder) knoten(c);
    };
    for (int32_t w : baum.Wurzeln) knoten(w);
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return Fertig;
}

}  // namespace

bool Ausgabe_Erlaubt(const QString& ausgabe, const QString& massen_datei, const char* prefix)
{
    auto verweigert = [&](const QString& grund) {
        std::fprintf(stderr, "%s: '%s' %s\n", prefix, ausgabe.toUtf8().constData(), grund.toUtf8().constData());
        return false;
    };
    if (ausgabe.isEmpty()) return verweigert(QStringLiteral("ist kein Dateiname."));
    struct stat st {};
    // A file that is there must be a regular file (a link is judged by what it names).
    if (::stat(QFile::encodeName(ausgabe).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return verweigert(QStringLiteral("ist keine gewöhnliche Datei und wird nicht überschrieben."));
    if (Ist_Projekt_Oder_Seitendatei(ausgabe, massen_datei))
        return verweigert(QStringLiteral("ist die Projektdatei oder eine ihrer Begleitdateien und wird nicht "
                                         "überschrieben."));
    return true;
}

bool Ist_Mengen_Befehl(const QString& befehl)
{
    return befehl == QLatin1String("da11") || befehl == QLatin1String("liste") || befehl == QLatin1String("d83");
}

int Mengen_Befehl(const QStringList& a)
{
    if (a.size() == 3 && a[0] == QLatin1String("da11")) return DA11(a[1], a[2]);
    if (a.size() == 4 && a[0] == QLatin1String("liste")) return Liste(a[1], a[2], a[3]);
    if (a.size() == 2 && a[0] == QLatin1String("d83")) return D83(a[1]);
    Fehler(
        QStringLiteral("Aufruf: korvat_export da11 PROJEKT.Massen AUSGABE.D11 | "
                       "liste PROJEKT.Massen GRUPPIERUNG AUSGABE.tsv | d83 DATEI.D83"));
    return Falscher_Aufruf;
}
