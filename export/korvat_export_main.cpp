// korvat_export: commands that write what the program prints or exports into
// files, for looking at them without a printer or a window.
//   korvat_export seiten PROJECT.Massen ART OUT.pdf
//   korvat_export da11 | liste | d83 ... (quantities/export)
#include "common/Aufruf.h"
#include "common/Zahlenformat.h"
#include "export/Seiten_Befehl.h"
#include "export/Mengen_Befehle.h"

#include <QGuiApplication>
#include <cstdio>

#ifdef KORVAT_AUSGABE_EINGRIFF
#include "common/Ausgabe_Datei.h"

#include <QFile>
#include <unistd.h>

namespace {

// The test build only: KORVAT_AUSGABE_EINGRIFF="<step>:<name>" puts a
// symbolic link to <name> at the output once, at the step named
// ("vor_oeffnen", "angelegt", "vor_pruefung", "vor_umbenennen"; see
// Ausgabe_Schritt),
// replacing what stands there.
void Eingriff_Einrichten()
{
    const QString wert = qEnvironmentVariable("KORVAT_AUSGABE_EINGRIFF");
    const qsizetype doppelpunkt = wert.indexOf(QLatin1Char(':'));
    if (doppelpunkt < 0) return;
    const QString schritt = wert.left(doppelpunkt);
    const QByteArray verweis = QFile::encodeName(wert.mid(doppelpunkt + 1));
    const Ausgabe_Schritt wann = schritt == QLatin1String("vor_oeffnen")    ? Ausgabe_Schritt::Vor_Öffnen
                                 : schritt == QLatin1String("angelegt")     ? Ausgabe_Schritt::Angelegt
                                 : schritt == QLatin1String("vor_pruefung") ? Ausgabe_Schritt::Vor_Prüfung
                                                                            : Ausgabe_Schritt::Vor_Umbenennen;
    Ausgabe_Eingriff_Setzen([wann, verweis, getan = false](const QString& ziel, Ausgabe_Schritt s) mutable {
        if (getan || s != wann) return;
        getan = true;
        const QByteArray name = QFile::encodeName(ziel);
        ::unlink(name.constData());
        if (::symlink(verweis.constData(), name.constData()) != 0) std::perror("symlink");
    });
}

}  // namespace
#endif

int main(int argc, char** argv)
{
    const QString verwendung = QStringLiteral(
        "Aufruf: korvat_export seiten PROJEKT.Massen ART AUSGABE.pdf\n"
        "        korvat_export da11 PROJEKT.Massen AUSGABE.D11\n"
        "        korvat_export liste PROJEKT.Massen GRUPPIERUNG AUSGABE.tsv\n"
        "        korvat_export d83 DATEI.D83\n"
        "Schreibt die Seiten eines Projekts als PDF oder Bild, seine DA11-Datei, seine Mengenliste\n"
        "als Text oder gibt den Positionsbaum einer D83-Datei aus, ohne Bildschirm.");
    const Aufruf aufruf = Aufruf_Lesen(argc, argv, verwendung, 1, 4);
    if (aufruf.Ende) return *aufruf.Ende;
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    C_Zahlenformat_Setzen();
#ifdef KORVAT_AUSGABE_EINGRIFF
    Eingriff_Einrichten();
#endif
    const QStringList& a = aufruf.Namen;
    if (a.first() == QStringLiteral("seiten")) return Seiten_Befehl(a.mid(1));
    if (Ist_Mengen_Befehl(a.first())) return Mengen_Befehl(a);
    std::fprintf(stderr, "%s\n", qPrintable(verwendung));
    return 1;
}
