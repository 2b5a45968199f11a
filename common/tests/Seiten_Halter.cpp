// A run of its own for the page folder tests: makes a print job's page
// folder with one page in the temporary folder named, says its path and
// holds it until its standard input says "ENDE" or closes (then the folder
// goes, as a job's does; killed, it stays as a run that ended unexpectedly
// leaves it). With "--aufraeumen" it clears that folder as a start does
// and says how many page folders went.
#include "common/Aufruf.h"
#include "common/Seiten_Ordner.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const Aufruf aufruf = Aufruf_Lesen(
        argc, argv,
        QStringLiteral("Aufruf: korvat_seiten_halter [--aufraeumen] TEMP\n"
                       "Hält einen Seitenordner in TEMP, bis auf der Standardeingabe ENDE steht, oder räumt TEMP\n"
                       "auf wie ein Programmstart."),
        1, 1, {QStringLiteral("--aufraeumen")});
    if (aufruf.Ende) return *aufruf.Ende == 0 ? 0 : 3;
    QCoreApplication app(argc, argv);
    const QString temp = aufruf.Namen.first();
    if (aufruf.Schalter.contains(QStringLiteral("--aufraeumen"))) {
        std::printf("%d\n", Seiten_Ordner_Aufräumen(temp));
        return 0;
    }
    Seiten_Ordner ordner(temp);
    QFile seite(Seiten_Datei_Name(ordner.Pfad(), ::getpid(), 1));
    if (!ordner.Gültig() || !seite.open(QIODevice::WriteOnly) || seite.write("Seite") != 5) {
        std::printf("FEHLER\n");
        return 2;
    }
    seite.close();
    std::printf("%s\n", QFile::encodeName(ordner.Pfad()).constData());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "ENDE") break;
    }
    return 0;
}
