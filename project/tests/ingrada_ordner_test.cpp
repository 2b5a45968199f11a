// The INGRADA folder in the project file: the records hold it absolute, the
// file keeps it relative to the folder the file is written into.
#include "project/Projekt.h"
#include "project/Projektdatei.h"

#include <gtest/gtest.h>

namespace ingrada_ordner_test {

namespace {

QByteArray Zeile_Von(Projekt& p, const QString& text_gezeigt)
{
    Projektdatei_Ansicht a;
    a.INGRADA_Dir_Text = text_gezeigt;
    const QByteArray datei = Projektdatei_Text(p, a, QStringLiteral("2018.0"));
    const qsizetype i = datei.indexOf("\r\nINGRADA_Dir=");
    if (i < 0) return {};
    const qsizetype ende = datei.indexOf("\r\n", i + 2);
    return datei.mid(i + 2, ende - i - 2);
}

}  // namespace

TEST(INGRADA_Ordner_Datei, WrittenRelativeToTheFolderOfTheFileWritten)
{
    Projekt p;
    Projekt_Leeren(p);
    struct Fall {
        const char* name;
        const char* datei;
        const char* ordner;  // absolute in the records; "" none
        const char* gezeigt;
        const char* zeile;
    };
    const std::vector<Fall> fälle = {
        {"below the project", "/daten/projekte/Kanal.Massen", "/daten/projekte/ingrada/P1", ".\\ingrada\\P1",
         "INGRADA_Dir=.\\ingrada\\P1"},
        // saved under a name in another folder: the folder stays the one chosen
        {"saved elsewhere", "/anderswo/Kanal.Massen", "/daten/projekte/ingrada/P1", ".\\ingrada\\P1",
         "INGRADA_Dir=/daten/projekte/ingrada/P1"},
        // first save of a project shown relative to the program folder
        {"first save", "/daten/neu/Neu.Massen", "/opt/korvat/bin/INGRADA", ".\\INGRADA",
         "INGRADA_Dir=/opt/korvat/bin/INGRADA"},
        {"into the folder's own parent", "/daten/Kanal.Massen", "/daten/projekte/ingrada/P1", "x",
         "INGRADA_Dir=.\\projekte\\ingrada\\P1"},
        // none in the records: written as shown
        {"none", "/daten/Kanal.Massen", "", "", "INGRADA_Dir="},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        p.Massen_Datei = QString::fromUtf8(f.datei);
        p.Parameter.INGRADA_Dir = QString::fromUtf8(f.ordner);
        EXPECT_EQ(Zeile_Von(p, QString::fromUtf8(f.gezeigt)), QByteArray(f.zeile));
    }
}

}  // namespace ingrada_ordner_test
