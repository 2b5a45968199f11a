// Writes the inputs of the sample project as a project file:
//   demo_projekt_schreiben <data folder> <target .Massen>
//   demo_projekt_schreiben <data folder> <target .Massen> <lines> <sections> <seed>
// The second form writes a generated project of that size instead (for
// comparing batch runs of two builds on large projects).
// The data folder gives the global defaults (UVO.INI) and the pipe catalogue
// (Material.txt). A batch run of korvat1610 on the written file adds the
// results; that file is data/Demo/Demo.Massen.
#include "common/Aufruf.h"
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Zahlenformat.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    const QString verwendung = QStringLiteral(
        "Aufruf: demo_projekt_schreiben DATENORDNER ZIEL.Massen [STRÄNGE HALTUNGEN SAAT]\n"
        "Schreibt das Beispielprojekt (oder ein erzeugtes Projekt aus STRÄNGE Strängen mit HALTUNGEN\n"
        "Haltungen zur Saat SAAT) mit den Vorgaben und dem Rohrkatalog des DATENORDNERS nach ZIEL.Massen.");
    const Aufruf aufruf = Aufruf_Lesen(argc, argv, verwendung, 2, 5);
    if (aufruf.Ende) return *aufruf.Ende;
    if (aufruf.Namen.size() != 2 && aufruf.Namen.size() != 5) {
        std::fprintf(stderr, "Es fehlen Angaben\n%s\n", qPrintable(verwendung));
        return 2;
    }
    QCoreApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    const QStringList args = QStringList{QCoreApplication::applicationFilePath()} + aufruf.Namen;
    const QString daten = args.at(1);
    Ini_Cache cache;
    Projekt projekt;
    Global_Vorgabe_Load(cache, daten + QStringLiteral("/UVO.INI"), projekt.Vorgabe_Parameter,
                        projekt.Katalog.Material_Show);
    QFile katalog(daten + QStringLiteral("/Material.txt"));
    if (katalog.open(QIODevice::ReadOnly)) Material_Liste_Lesen(projekt.Katalog, Ansi_Decode(katalog.readAll()));
    if (args.size() == 6)
        Projekt_Erzeugen(projekt, {args.at(3).toInt(), args.at(4).toInt(), args.at(5).toUInt(), true});
    else
        Demo_Projekt_Erzeugen(projekt);
    projekt.Massen_Datei = args.at(2);

    // The generated projects open on the section page.
    Projektdatei_Ansicht ansicht;
    ansicht.Current_Tab = 2;
    QFile ziel(args.at(2));
    if (!ziel.open(QIODevice::WriteOnly) ||
        ziel.write(Projektdatei_Text(projekt, ansicht, QStringLiteral("2018.0"))) < 0) {
        std::fprintf(stderr, "demo_projekt_schreiben: Ziel kann nicht geschrieben werden\n");
        return 1;
    }
    return 0;
}
