// Writes an INGRADA database for trying the import out:
//   ingrada_db_schreiben <database.sqlite> <INGRADA folder> [<project.Massen>]
//   ingrada_db_schreiben <database.sqlite> <INGRADA folder> --synthetisch <manholes> <sections>
// Without a project a generated one of three lines is used. The folder gets
// the tables' data files; tools/ingrada-dsn.sh makes the database the data
// source "SP_SUBPROJECT".
#include "common/Aufruf.h"
#include "common/Ini.h"
#include "common/Zahlenformat.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Ingrada_Generator.h"
#include "testing/Projekt_Generator.h"

#include <QCoreApplication>
#include <cstdio>

// Exits with 0 on success, 1 when the database or the folder could not be written, and 2 for a
// wrong number of arguments; Aufruf_Lesen may end the run earlier with a code of its own.
int main(int argc, char** argv)
{
    const QString verwendung = QStringLiteral(
        "Aufruf: ingrada_db_schreiben DATENBANK.sqlite INGRADA-ORDNER [PROJEKT.Massen]\n"
        "        ingrada_db_schreiben DATENBANK.sqlite INGRADA-ORDNER --synthetisch SCHÄCHTE HALTUNGEN\n"
        "Schreibt eine INGRADA-Probedatenbank mit den Schächten und Haltungen des Projekts (ohne Angabe:\n"
        "eines erzeugten Projekts) oder mit erzeugten Schächten und Haltungen, und den INGRADA-Ordner.");
    const Aufruf aufruf = Aufruf_Lesen(argc, argv, verwendung, 2, 4, {QStringLiteral("--synthetisch")});
    if (aufruf.Ende) return *aufruf.Ende;
    const bool synthetisch = !aufruf.Schalter.isEmpty();
    // The switch needs exactly four names, database, folder and two counts; without it a fourth is
    // refused. This must precede the at(2) and at(3) below, which require the entries to exist.
    if (synthetisch ? aufruf.Namen.size() != 4 : aufruf.Namen.size() > 3) {
        std::fprintf(stderr, "Falsche Anzahl von Angaben\n%s\n", qPrintable(verwendung));
        return 2;
    }
    // Qt loads its SQL drivers as plugins, which needs an application object before the first
    // connection.
    QCoreApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    const QStringList& args = aufruf.Namen;
    const QString db = args.at(0), folder = args.at(1);
    QString error;
    bool ok = false;
    if (synthetisch) {
        // toInt gives 0 for text that is no whole number, and a count of 0 writes no rows of that
        // kind.
        ok = Ingrada_Synthetisch(args.at(2).toInt(), args.at(3).toInt(), db, error);
    } else {
        Projekt projekt;
        if (args.size() == 3) {
            Ini_Cache cache;
            const QString datei = args.at(2);
            // Each step needs the result of the one before: the version decides the plan, and the
            // plan guides the reading, all through the same cache.
            const Projektdatei_Version version = Projektdatei_Version_Lesen(cache, datei);
            const Projektdatei_Plan plan = Projektdatei_Planen(cache, datei, version);
            Projektdatei_Stränge_Lesen(projekt, cache, datei, plan);
        } else {
            Generator_Optionen o;
            o.Stränge = 3;
            o.Haltungen = 24;
            Projekt_Erzeugen(projekt, o);
        }
        ok = Ingrada_Aus_Projekt(projekt, db, error);
    }
    // The folder is touched only once the database is complete, so a failure above leaves it as it
    // was.
    if (ok) ok = Ingrada_Datendateien(folder, error);
    if (!ok) {
        std::fprintf(stderr, "ingrada_db_schreiben: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
