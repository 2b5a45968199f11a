// Writes an INGRADA database for trying the import out:
//   ingrada_db_schreiben <database.sqlite> <INGRADA folder> [<project.Massen>]
//   ingrada_db_schreiben <database.sqlite> <INGRADA folder> --synthetisch <manholes> <sections>
// Without a project a generated one of three lines is used. The folder gets
// the tables' data files; tools/ingrada-dsn.sh makes the database the data
// source "SP_SUBPROJECT".
#include "common/Ini.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Ingrada_Generator.h"
#include "testing/Projekt_Generator.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "ingrada_db_schreiben <Datenbank.sqlite> <INGRADA-Ordner> [<Projekt.Massen> | --synthetisch "
                     "<Schächte> <Haltungen>]\n");
        return 2;
    }
    const QString db = args.at(1), folder = args.at(2);
    QString error;
    bool ok = false;
    if (args.size() >= 6 && args.at(3) == QLatin1String("--synthetisch")) {
        ok = Ingrada_Synthetisch(args.at(4).toInt(), args.at(5).toInt(), db, error);
    } else {
        Projekt projekt;
        if (args.size() >= 4) {
            Ini_Cache cache;
            const QString datei = args.at(3);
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
    if (ok) ok = Ingrada_Datendateien(folder, error);
    if (!ok) {
        std::fprintf(stderr, "ingrada_db_schreiben: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
