// Project-file details checked field by field: how counts are taken, what
// the end of the program writes back after a project was opened again.
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Felder.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Speichern.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projektdatei.h"

#include "project/tests/projekt_umfeld_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace datei_review_test {

namespace {

// A window whose save dialog (the common one, over a scripted display)
// answers with a prepared path and notes the folder it was opened in.
class Dialog_Fenster : public Ohne_Fenster, public Datei_Dialog_Anzeige {
public:
    QString Antwort;
    QStringList Startordner;
    Scripted_Messages Fragen;  // the replace question, when one comes
    QString File_Save_Dialog(Datei_Dialog& dlg, const QString& titel, const QString& filter) override
    {
        return ::File_Save_Dialog(dlg, *this, Fragen, titel, filter, Dialog_Flag::Overwrite_Prompt, QString());
    }
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& a) override
    {
        Startordner << a.Start_Folder;
        if (Antwort.isEmpty()) return std::nullopt;
        return Antwort;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

class Datei_Review_Test : public Projekt_Umfeld_Test<Dialog_Fenster> {
protected:
    QString Schreiben(const QString& name, const QString& text)
    {
        const QString pfad = Pfad(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Ansi_Encode(text));
        return pfad;
    }
};

}  // namespace

// The line count and the section counts are 16-bit fields: their text is
// rounded to a whole number (a half to the even neighbour) before it is
// compared with 1, as every other integer of the file. The file holds the
// sections and manholes of the rounded count: one count too many would miss
// the last ones (cut short), one too few leave some beyond it (damaged).
TEST_F(Datei_Review_Test, CountsAreRoundedBeforeTheyAreChecked)
{
    const auto linie = [](int haltungen) {
        QString text;
        for (int i = 1; haltungen > 0 && i <= haltungen + 1; ++i)
            text += QStringLiteral("[Strang_1_Schacht %1]\r\nV_Check=1\r\n").arg(i);
        for (int i = 1; i <= haltungen; ++i) text += QStringLiteral("[Strang_1_Haltung %1]\r\naktiv=-1\r\n").arg(i);
        return text;
    };

    struct Fall {
        const char* Strang_Anzahl;
        const char* Anzahl_Haltung;
        Öffnen_Ergebnis Erwartet;
        int16_t Haltungen;
    };
    const Fall fälle[] = {
        {"1", "0.6", Öffnen_Ergebnis::Geöffnet, 1},  // 0.6 is 1
        {"0.7", "1", Öffnen_Ergebnis::Geöffnet, 1},  // 0.7 lines is one line
        {"1", "1.5", Öffnen_Ergebnis::Geöffnet, 2},  // half to even
        {"1", "2.5", Öffnen_Ergebnis::Geöffnet, 2},
        {"1", "0.5", Öffnen_Ergebnis::Ohne_Inhalt, 0},  // 0.5 is 0: no section
    };
    int nr = 0;
    for (const Fall& f : fälle) {
        const QString datei =
            Schreiben(QStringLiteral("z%1.Massen").arg(++nr),
                      QStringLiteral("[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=") +
                          QString::fromUtf8(f.Strang_Anzahl) + QStringLiteral("\r\n[Strang_1]\r\nAnzahl_Haltung=") +
                          QString::fromUtf8(f.Anzahl_Haltung) + QStringLiteral("\r\n") + linie(f.Haltungen));
        QString d = datei;
        EXPECT_EQ(Sub_Open(u, d, true), f.Erwartet) << f.Strang_Anzahl << " / " << f.Anzahl_Haltung;
        if (f.Erwartet != Öffnen_Ergebnis::Geöffnet) continue;
        ASSERT_EQ(projekt.Strang_Anzahl(), 1) << f.Strang_Anzahl;
        EXPECT_EQ(projekt.Strang(1).Anzahl_Haltung, f.Haltungen) << f.Anzahl_Haltung;
        EXPECT_EQ(projekt.Strang(1).Schächte.size(), static_cast<std::size_t>(f.Haltungen) + 1);
    }
}

// At the end of the program every view key of the open project is written
// with what the window shows. A project saved earlier in the session and
// opened again since holds what the file held at that open, not what the
// earlier save wrote: the keys must not be skipped as "unchanged".
TEST_F(Datei_Review_Test, ViewStateIsWrittenAfterTheProjectWasOpenedAgain)
{
    ASSERT_TRUE(Sub_New(u));
    const QString pfad = Pfad(QStringLiteral("p.Massen"));
    dokument.set_Tab_Index(2);
    ASSERT_TRUE(Sub_Save(u, pfad));  // writes Current_Tab=2
    ASSERT_TRUE(Sub_New(u));         // the file is free again

    // Meanwhile someone else changes the file.
    ASSERT_TRUE(
        Ini_Write(QStringLiteral("Allgemein"), QStringLiteral("Current_Tab"), pfad, QStringLiteral("3"), false));
    ASSERT_TRUE(
        Ini_Write(QStringLiteral("Strang_1"), QStringLiteral("Current_Index"), pfad, QStringLiteral("7"), false));

    QString datei = pfad;
    ASSERT_EQ(Sub_Open(u, datei, true), Öffnen_Ergebnis::Geöffnet);
    EXPECT_EQ(dokument.Ansicht().Current_Tab, 3);
    EXPECT_EQ(projekt.Strang(1).Current_Index, 1);  // 7 is beyond the one section

    // The user goes back to page 2 and ends the program.
    dokument.set_Tab_Index(2);
    Unlock_File(sperre);
    Ansicht_Schreiben(u);
    EXPECT_EQ(Ini_Read(QStringLiteral("Allgemein"), QStringLiteral("Current_Tab"), pfad), QStringLiteral("2"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Strang_1"), QStringLiteral("Current_Index"), pfad), QStringLiteral("1"));
    EXPECT_FALSE(Inhalt(pfad).isEmpty());
}

// The end after an open that changed no view key leaves the project file as
// it is (not even written again); a key that changed is written alone.
TEST_F(Datei_Review_Test, AnUnchangedViewStateLeavesTheFileAlone)
{
    ASSERT_TRUE(Sub_New(u));
    const QString pfad = Pfad(QStringLiteral("v.Massen"));
    dokument.set_Tab_Index(2);
    ASSERT_TRUE(Sub_Save(u, pfad));
    ASSERT_TRUE(Sub_New(u));
    // Dated back before the open, so that a write would show.
    const QDateTime damals(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(damals, QFileDevice::FileModificationTime));
    }
    QString datei = pfad;
    ASSERT_EQ(Sub_Open(u, datei, true), Öffnen_Ergebnis::Geöffnet);
    Unlock_File(sperre);
    const QByteArray gespeichert = Inhalt(pfad);
    Ansicht_Schreiben(u);
    EXPECT_EQ(QFileInfo(pfad).lastModified(), damals);
    EXPECT_EQ(Inhalt(pfad), gespeichert);

    dokument.set_Tab_Index(3);
    Ansicht_Schreiben(u);
    QByteArray erwartet = gespeichert;
    erwartet.replace("Current_Tab=2\r\n", "Current_Tab=3\r\n");
    EXPECT_EQ(Inhalt(pfad), erwartet);
}

// The first save as opens in Path_Projekte; the dialog then keeps the
// folder of the file chosen, so the next one opens there.
TEST_F(Datei_Review_Test, SaveAsDialogOpensWhereTheLastChoiceWas)
{
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("Projekte"))));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("anderswo"))));
    env.Path_Projekte = Pfad(QStringLiteral("Projekte"));
    ASSERT_TRUE(Sub_New(u));

    fenster.Antwort = Pfad(QStringLiteral("anderswo/a.Massen"));
    ASSERT_TRUE(Sub_Save_as(u));
    fenster.Antwort = Pfad(QStringLiteral("anderswo/b.Massen"));
    ASSERT_TRUE(Sub_Save_as(u));
    EXPECT_EQ(fenster.Startordner.join(QLatin1Char('|')).toStdString(),
              (env.Path_Projekte + QLatin1Char('|') + Pfad(QStringLiteral("anderswo"))).toStdString());
}

// A name chosen without its extension is written as a project file, with
// its definition file beside it; a name with any extension of its own is
// kept. The window's dialog keeps no extension for the next files it serves.
TEST_F(Datei_Review_Test, SaveAsNameWithoutExtensionBecomesAProjectFile)
{
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("Projekte"))));
    ASSERT_TRUE(Sub_New(u));

    fenster.Antwort = Pfad(QStringLiteral("Projekte/Neu1"));
    ASSERT_TRUE(Sub_Save_as(u));
    EXPECT_EQ(projekt.Massen_Datei.toStdString(), Pfad(QStringLiteral("Projekte/Neu1.Massen")).toStdString());
    EXPECT_EQ(projekt.Def_Datei.toStdString(), Pfad(QStringLiteral("Projekte/Neu1.Def")).toStdString());
    EXPECT_TRUE(QFileInfo::exists(Pfad(QStringLiteral("Projekte/Neu1.Massen"))));
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("Projekte/Neu1"))));
    EXPECT_TRUE(u.Dlg.DefaultExt.isEmpty());

    fenster.Antwort = Pfad(QStringLiteral("Projekte/Neu2.alt"));
    ASSERT_TRUE(Sub_Save_as(u));
    EXPECT_EQ(projekt.Massen_Datei.toStdString(), Pfad(QStringLiteral("Projekte/Neu2.alt")).toStdString());
}

}  // namespace datei_review_test
