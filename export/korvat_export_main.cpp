// korvat_export: commands that write what the program prints or exports into
// files, for looking at them without a printer or a window.
//   korvat_export seiten PROJECT.Massen ART OUT.pdf
//   korvat_export da11 | liste | d83 ... (quantities/export)
#include "export/Seiten_Befehl.h"
#include "export/Mengen_Befehle.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList a = app.arguments();
    a.removeFirst();
    if (!a.isEmpty() && a.first() == QStringLiteral("seiten")) return Seiten_Befehl(a.mid(1));
    if (!a.isEmpty() && Ist_Mengen_Befehl(a.first())) return Mengen_Befehl(a);
    std::fprintf(stderr,
                 "Aufruf: korvat_export seiten PROJEKT.Massen ART AUSGABE.pdf | da11 PROJEKT.Massen AUSGABE.D11 | "
                 "liste PROJEKT.Massen GRUPPIERUNG AUSGABE.tsv | d83 DATEI.D83\n");
    return 1;
}
