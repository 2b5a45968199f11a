#include "export/Seiten_Befehl.h"

#include "calc/Projekt_Sitzung.h"
#include "platform/Ausgabe_Datei.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "platform/Prozesse.h"
#include "print/Protokoll_RTF.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Seiten_Komposition.h"
#include "print/Seiten_PDF.h"
#include "print/Seiten_Satz.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Umfeld.h"
#include "export/Listen_Ansicht.h"
#include "export/Export_Aufruf.h"
#include "export/Mengen_Befehle.h"
#include "project/Exit_Codes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {
namespace hier {

void Seiten_Fehler(const QString& text)
{
    std::fprintf(stderr, "korvat_export seiten: %s\n", text.toUtf8().constData());
}

// Messages are answered by rule and echoed.
class Echo_Messages final : public Scripted_Messages {
protected:
    QString Fragen(int32_t style, const QString& prompt, const QString& title) override
    {
        std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), prompt.toUtf8().constData());
        return Scripted_Messages::Fragen(style, prompt, title);
    }
};

}  // namespace hier
}  // namespace

int Seiten_Befehl(const QStringList& arg)
{
    if (arg.size() != 3)
        return Export_Falscher_Aufruf(QStringLiteral("'seiten' braucht 3 Angaben, nicht ") +
                                      QString::number(arg.size()) + QLatin1Char('.'));
    const QString massen = QFileInfo(arg[0]).absoluteFilePath();
    bool zahl = false;
    const int art = arg[1].toInt(&zahl);
    const QString pdf = QFileInfo(arg[2]).absoluteFilePath();
    if (!zahl || art < 1 || art > 8)
        return Export_Falscher_Aufruf(QStringLiteral("Die Dokumentart muss 1 bis 8 sein."));
    if (!File_Exists(massen)) {
        hier::Seiten_Fehler(QStringLiteral("Die Projektdatei '") + massen + QStringLiteral("' gibt es nicht."));
        return Exit_Datei_Fehlt;
    }
    hier::Echo_Messages messages;
    const Umgebung env = Init_Environment(false, false, messages);
    const Ausgabe_Schutz schutz = Export_Ausgabe_Schutz(massen, env.Path_Data);
    if (const int code = Ausgabe_Prüfen(pdf, schutz, "korvat_export seiten"); code != Exit_OK) return code;
    const QString print_ini = Add_Backslash(env.Path_Program) + QStringLiteral("Print.ini");
    const RTF_Einstellungen schriften = RTF_Einstellungen_Lesen(print_ini);
    // Only the protocol documents read the protocols. The lock names the
    // user, as every other command's does.
    Projekt_Sitzung sitzung(
        env, messages, env.User_Name, massen,
        art == Druck_Arten::Berechnungsprotokoll || art == Druck_Arten::Gesamt_Berechnungsprotokoll);
    sitzung.Kontext().Print_Strang_Space = schriften.Print_Strang_Space;
    sitzung.Nur_Lesen_Setzen();
    const Projekt& projekt = sitzung.Daten();
    // Without the catalogue every volume would be printed as 0.
    if (!sitzung.Katalog_Gelesen()) {
        hier::Seiten_Fehler(QStringLiteral("Ohne Rohr-Material-Liste wird nichts gedruckt."));
        return Exit_Katalog;
    }
    // The open loads the project's view of the list as the program does
    // (the sample's is the standard view); no settings file: a print from
    // here does not become the user's last project.
    const QString standard_lst = env.Path_Users_Standard + QStringLiteral("/Standard.lst");
    sitzung.Programm_Dateien_Setzen(standard_lst, QString(), env.Path_Data + QStringLiteral("/Demo/Demo.Massen"));
    Listen_Ansicht ansicht(standard_lst);
    sitzung.Fenster_Setzen(&ansicht);
    if (const Öffnen_Ergebnis e = sitzung.Öffnen(massen, true); e != Öffnen_Ergebnis::Geöffnet) {
        hier::Seiten_Fehler(QStringLiteral("Die Projektdatei '") + massen +
                            QStringLiteral("' konnte nicht geöffnet werden") + Nicht_Geöffnet_Weil(e) +
                            QLatin1Char('.'));
        return Exit_Von(e);
    }
    sitzung.Neu_Berechnen();
    const qsizetype lücken = Lücken_Nennen(projekt, "korvat_export seiten");

    // The project's one quantity list as the list page shows it when the
    // project opens: the grouping and the columns of the project's saved
    // view.
    sitzung.Fenster_Setzen(nullptr);
    const int32_t gruppierung = sitzung.Dokument().Ansicht().Current_Gruppierung;
    const Mengen_Druck_Liste liste(sitzung.Liste(), ansicht.Spalten(), gruppierung);
    // The job as every print command builds it, its pages in a folder of their own.
    const Seiten_Satz satz(env.Path_Temp);
    if (!satz.Gültig()) {
        hier::Seiten_Fehler(QStringLiteral("Im temporären Ordner '") + env.Path_Temp +
                            QStringLiteral("' kann kein Ordner für die Seiten angelegt werden."));
        return Exit_Speichern;
    }
    Druck_Auftrag a = Druck_Auftrag_Für(sitzung, static_cast<int16_t>(art), &liste, satz);
    Referenz_Gerät gerät{QStringLiteral("PDF"), 600};
    // A4 with 10 mm margins; landscape for the kinds printed across.
    const bool quer = art >= 3;
    const double breite = quer ? 297 : 210, höhe = quer ? 210 : 297;
    a.Druckbereich_Links = 10;
    a.Druckbereich_Oben = 10;
    a.Druckbereich_Rechts = float(breite - 10);
    a.Druckbereich_Unten = float(höhe - 10);
    a.Drucker_Name = QStringLiteral("PDF");
    a.EMF_Reference_DC = &gerät;

    Druck_Ergebnis ergebnis;
    Compose_Print_Pages(a, false, ergebnis);
    sitzung.Dokument().Sperre_Lösen();
    if (art == Druck_Arten::Keine_Seiten) {
        hier::Seiten_Fehler(QStringLiteral("Die Dokumentart 6 hat keine Seiten; es wurde keine Datei geschrieben."));
        return Exit_Nichts_Auszugeben;
    }
    // A page missing is a document cut short: nothing is written. The
    // composer has told why, with the volume's reason.
    if (!ergebnis.Fehlermeldung.isEmpty()) return Exit_Speichern;
    QStringList seiten;
    for (int32_t s = 1; s <= ergebnis.Seiten_Anzahl; ++s) seiten << satz.Datei(s);
    if (seiten.isEmpty()) {
        hier::Seiten_Fehler(QStringLiteral("Die Seiten konnten nicht als PDF geschrieben werden."));
        return Exit_Speichern;
    }
    Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
    QString grund;
    const bool bild_gewünscht = pdf.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    QString seite_grund;  // a page file that could not be read
    Ausgabe_Art ausgabe_art;
    ausgabe_art.schutz = schutz;
    ausgabe_art.projekt = massen;
    const bool ok = Ausgabe_Schreiben(
        pdf, ausgabe_art,
        [&](QIODevice& aus) {
            if (!bild_gewünscht) return Seiten_Als_PDF(seiten, aus, breite, höhe, 10, 10, &seite_grund);
            // The first page as a picture of 6 pixels per millimetre.
            QImage bild(int(breite * 6), int(höhe * 6), QImage::Format_RGB32);
            bild.fill(Qt::white);
            QByteArray daten;
            QPainter p(&bild);
            if (!Seiten_Datei_Lesen(seiten.first(), daten, &seite_grund))
                seite_grund = Seite_Nicht_Lesbar_Grund(1, seite_grund);
            const bool gespielt = seite_grund.isEmpty() &&
                                  Seite_Abspielen(daten, p,
                                                  QRectF(60, 60, (a.Druckbereich_Rechts - a.Druckbereich_Links) * 6,
                                                         (a.Druckbereich_Unten - a.Druckbereich_Oben) * 6));
            p.end();
            // Encoded in memory, then written as every output: a refused
            // write tells the volume's reason, not the encoder's.
            QByteArray png;
            QBuffer puffer(&png);
            return gespielt && puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "PNG") &&
                   aus.write(png) == png.size();
        },
        &grund, &fehler);
    if (fehler == Ausgabe_Fehler::Verweigert) {
        hier::Seiten_Fehler(QStringLiteral("'") + pdf + QStringLiteral("' ") + grund);
        return Exit_Ausgabe_Verweigert;
    }
    // A page taken away meanwhile is told as the print dialog tells it.
    if (!ok && !seite_grund.isEmpty()) {
        hier::Seiten_Fehler(Seite_Nicht_Erstellt_Text(a.Drucker_Name, seite_grund).simplified());
        return Exit_Speichern;
    }
    if (!ok) {
        hier::Seiten_Fehler((bild_gewünscht
                                 ? QStringLiteral("Die erste Seite konnte nicht als Bild geschrieben werden: ")
                                 : QStringLiteral("Die Seiten konnten nicht als PDF geschrieben werden: ")) +
                            grund);
        return Exit_Speichern;
    }
    Standard_Ausgeben(stdout, QByteArray::number(seiten.size()) + " Seiten: " + pdf.toUtf8() + '\n');
    return Ende_Mit_Lücken(Exit_OK, lücken, pdf, "korvat_export seiten");
}
