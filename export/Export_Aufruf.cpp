/*
 * Supplies the German command-line texts of korvat_export and the reply to a wrong call. The short
 * usage text is the common base: the long help starts with it, and the error report on stderr ends
 * with it, so a change to a command's arguments shows in both. The two text functions only build
 * and return strings, leaving the output to their caller; the error report is the one that prints.
 * No state is kept between calls, and they may be called in any order.
 */
#include "export/Export_Aufruf.h"

#include "project/Exit_Codes.h"
#include "quantities/Mengen_Liste.h"

#include <cstdio>

// Every line ends with its own newline, the last one included. Both users rely on that: the help
// adds one more "\n" to get a blank line, and the error report prints nothing after it.
QString Export_Verwendung()
{
    return QStringLiteral(
        "Aufruf: korvat_export seiten PROJEKT.Massen ART AUSGABE.pdf\n"
        "        korvat_export da11 PROJEKT.Massen AUSGABE.D11\n"
        "        korvat_export liste PROJEKT.Massen GRUPPIERUNG AUSGABE.tsv\n"
        "        korvat_export d83 DATEI.D83\n");
}

// The exit codes and the range "0 bis 8" for GRUPPIERUNG are written out as plain text here, so
// they have to be kept in step by hand with the constants and with the list of groupings.
QString Export_Hilfe()
{
    QString gruppierungen;
    const QStringList& einträge = Gruppierung_Einträge();
    // The number shown is the entry's index in the list, so reordering the list renumbers the
    // help: the first entry gets the line "  0  " plus its text. The index fills %1 first and the
    // entry goes in last, so a "%1" inside an entry's text would stay as it is. An empty list
    // leaves the heading without lines.
    for (qsizetype i = 0; i < einträge.size(); ++i)
        gruppierungen += QStringLiteral("  %1  %2\n").arg(i).arg(einträge[i]);
    return Export_Verwendung() +
           QStringLiteral(
               "\n"
               "Schreibt ohne Bildschirm die Seiten eines Projekts als PDF (als Bild die erste Seite, wenn\n"
               "AUSGABE auf .png endet), seine DA11-Datei oder seine Mengenliste als Text mit Tabulatoren,\n"
               "oder gibt den Positionsbaum einer D83-Datei aus. Das Projekt wird geöffnet und berechnet,\n"
               "nie gespeichert.\n"
               "\n"
               "ART (seiten):\n"
               "  1  Haltungsbezeichnungen\n"
               "  2  Schichten-Aufbau\n"
               "  3  Berechnungsprotokoll\n"
               "  4  Gesamt-Berechnungsprotokoll\n"
               "  5  Ergebnis-Liste\n"
               "  6  (keine Seiten)\n"
               "  7  Eingabewerte der Haltung\n"
               "  8  Eingabewerte aller Haltungen\n"
               "\n"
               "GRUPPIERUNG (liste):\n") +
           gruppierungen +
           QStringLiteral(
               "Die Spalten <Menge>_OZ tragen die Ordnungszahlen jeder Haltung, wie die Liste sie in der\n"
               "DA11-Bearbeitung zeigt; einer Ordnungszahl, die die DA11-Prüfung bemängelt, folgt in einer\n"
               "aktiven Haltung ihr Fehler in Klammern: \"1.2.3.4 (Die 'Ordnungszahl' hat mehr Ebenen ...)\".\n"
               "Ein Feld, dessen Text einen Tabulator, einen Zeilenumbruch oder ein Anführungszeichen enthält, steht\n"
               "in Anführungszeichen (darin verdoppelt) wie in einer CSV-Datei; die Fehlerausgabe nennt die Spalte.\n"
               "\n"
               "d83 gibt je Knoten Tiefe, Ordnungszahl und Text aus, getrennt durch Tabulatoren; einem Knoten,\n"
               "der nicht übernommen werden kann, folgt in einer vierten Spalte der Grund (auch auf stderr), und\n"
               "die Zahl solcher Knoten steht am Ende auf stderr (Code 0). Vorher nennt stderr, was für die ganze\n"
               "Datei gilt: die Codepage, wo sie nicht 850 ist, Tabulatoren, die keinen Satz ergeben, und eine\n"
               "fehlende oder falsche Maske der Datei. Für eine D83-Datei ohne Position (ohne Satz 21) gibt d83\n"
               "nichts aus und endet wie für eine leere mit 5, der Grund auf stderr; ebenso für eine Datei im Format\n"
               "GAEB 2000 (.P83) oder GAEB XML (.X83) und für Sätze ohne Zeilenenden, die stderr als solche nennt.\n"
               "\n"
               "Exit-Codes:\n"
               "  0  geschrieben\n"
               "  1  falscher Aufruf: unbekannter Befehl oder unbekannte Option, Angaben fehlen oder zu viele,\n"
               "     ART nicht 1 bis 8, GRUPPIERUNG nicht 0 bis 8\n"
               "  2  die Projekt- oder D83-Datei gibt es nicht\n"
               "  3  das Projekt stammt aus einer neueren Programm-Version\n"
               "  4  das Projekt wird von einem anderen Benutzer oder Programm bearbeitet\n"
               "  5  die Projekt- oder D83-Datei ist unlesbar, beschädigt, unvollständig oder leer\n"
               "  6  die Ausgabe konnte nicht geschrieben werden (auch die Standard- oder Fehlerausgabe)\n"
               "  9  geschrieben, aber Haltungen wurden ohne ihr Rohr gerechnet: ihr Material oder ihre\n"
               "     Nennweite fehlt in der Rohr-Material-Liste (jede auf der Fehlerausgabe genannt)\n"
               "  10 die Rohr-Material-Liste Material.txt fehlt, ist unlesbar oder ohne verwendbaren Eintrag\n"
               "  11 nichts auszugeben: der DA11-Export lehnt das Projekt ab (seine Meldung auf der\n"
               "     Fehlerausgabe), oder ART 6 hat keine Seiten\n"
               "  12 die Ausgabe wird verweigert: sie ist das Projekt, eine seiner Begleitdateien, eine\n"
               "     Rohr-Material-Liste, eine symbolische Verknüpfung oder keine gewöhnliche Datei\n"
               "Bei jedem Code außer 0 und 9 wird nichts geschrieben; scheitert nur die Standard- oder\n"
               "Fehlerausgabe (6), ist die Ausgabedatei bereits geschrieben.\n");
}

int Export_Falscher_Aufruf(const QString& fehler)
{
    // The message goes in as an argument, not as the format, so a percent sign in it prints
    // literally. It needs no newline of its own, as the format adds one. The temporary UTF-8
    // buffers live until the call has finished.
    std::fprintf(stderr, "korvat_export: %s\n%s", fehler.toUtf8().constData(),
                 Export_Verwendung().toUtf8().constData());
    // Handed back instead of ending the process here, so the caller has to pass it on as the exit
    // code.
    return Exit_Falscher_Aufruf;
}
