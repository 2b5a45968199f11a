// A section picked in GEOgraf through the stand-in library reaches the
// section page of the main window and the records.
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/Registry.h"
#include "links/widgets/INGRADA_Anschluss.h"
#include "testing/Ingrada_Tabellen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace geograf_hauptfenster_test {

namespace {

class Ein_GEOgraf : public GG_Fenster {
public:
    std::vector<GG_Fenster_Info> Fenster() override
    {
        return {{5, QStringLiteral("GGMAIN"), QStringLiteral("kanal"), false}};
    }
    void Maximieren(uint32_t) override {}
    void Nach_Vorne(uint32_t) override {}
};

class GG_Hauptfenster_Pick : public Hauptfenster_Fixture {
protected:
    QTemporaryDir dir;  // the stand-in library's script and call log

    // The sample with all its data, and the stand-in library in GEOgraf's
    // folder as the machine's registry names it.
    void Mit_Attrappe()
    {
        Beispiel_Mit_Allen_Daten(false);
        // A fatal assertion in a helper ends only that function, so the failure has to be asked
        // for here and again by the calling test.
        ASSERT_FALSE(HasFatalFailure());
        Registry_Store reg = Open_Registry(inst.env);
        ASSERT_TRUE(Reg_Write(reg, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\HHK Datentechnik\\GeoGraf"),
                              QStringLiteral("Path"), QStringLiteral(KORVAT_GGOLIBR_ATTRAPPE)));
    }

    // What the stand-in answers, and where it logs its calls (log.txt).
    void Skript(const QByteArray& inhalt)
    {
        QFile skript(dir.filePath("skript.txt"));
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        skript.write(inhalt);
        // Closing flushes the buffered text, so the script is complete on disk before its path is
        // published.
        skript.close();
        // The environment belongs to the whole process, so this has to run before the click that
        // makes the library answer.
        qputenv("KORVAT_GGOLIBR_SKRIPT", dir.filePath("skript.txt").toLocal8Bit());
        qputenv("KORVAT_GGOLIBR_PROTOKOLL", dir.filePath("log.txt").toLocal8Bit());
    }
};

}  // namespace

TEST_F(GG_Hauptfenster_Pick, SectionPickedInGeografReachesTheRecords)
{
    Mit_Attrappe();
    ASSERT_FALSE(HasFatalFailure());
    // The first name is scripted in lower case, yet the records are expected to hold "I-SW 102".
    Skript("PNRA=i-sw 102\nPNRE=I-SW 101\n");
    ASSERT_FALSE(HasFatalFailure());

    DIN_EN_1610& fenster = Fenster_Öffnen(projekt);
    fenster.set_Tab_Index(2);
    INGRADA_Tabellen t = Ingrada_Tabellen_Aus(fenster.Dokument().Daten());
    // The tables count from 1. The prefix sets their names apart from the project's own, so an
    // "I-" name in the records can only have come from the pick.
    for (int32_t i = 1; i <= t.KSch.Anzahl; ++i) t.KSch.Array[size_t(i)].Ident.prepend(QStringLiteral("I-"));
    for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
        auto& h = t.KHal.Array[size_t(i)];
        // A section carries its manholes' names beside their indices, so the renaming above has to
        // be copied over to keep both in step.
        h.ksch_o_Ident = t.KSch.Array[size_t(h.ksch_o_Index)].Ident;
        h.ksch_u_Ident = t.KSch.Array[size_t(h.ksch_u_Index)].Ident;
    }
    INGRADA_Anschluss& a = seiten->Platz2.INGRADA();
    a.Listen().Tabellen_Quelle([&t]() -> const INGRADA_Tabellen& { return t; });
    Ein_GEOgraf gg;
    a.GG().fenster = &gg;
    // Cleared so that the flag checked at the end can only have been set by the pick.
    fenster.Dokument().set_Save(false);
    a.Haltung_GG_Click();
    const Projekt& p = fenster.Dokument().Daten();
    const Strang_Daten& s = p.Strang(p.Current_Strang);
    // Picked from I-SW 102 (INGRADA's lower manhole) to I-SW 101.
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index)).Schacht_Beschreibung, QStringLiteral("I-SW 102"));
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index + 1)).Schacht_Beschreibung, QStringLiteral("I-SW 101"));
    EXPECT_TRUE(fenster.Dokument().Save_Enabled());
    // A message of any kind fails the test and prints its text.
    for (const auto& m : messages.Log()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    QFile log(dir.filePath("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("oli_client_start(KANAL)\n"));
}

// A manhole picked in GEOgraf whose name another manhole of the line
// carries: told as the INGRADA list tells it, and nothing is taken.
TEST_F(GG_Hauptfenster_Pick, AManholeNameUsedInTheLineIsToldAndNotTaken)
{
    Mit_Attrappe();
    ASSERT_FALSE(HasFatalFailure());
    DIN_EN_1610& fenster = Fenster_Öffnen(projekt);
    fenster.set_Tab_Index(2);
    const Projekt& p = fenster.Dokument().Daten();
    const Strang_Daten& s = p.Strang(p.Current_Strang);
    // A line of n sections has n + 1 manholes. With section 1 current, manhole 3 is needed, so at
    // least two sections.
    ASSERT_GE(s.Anzahl_Haltung + 1, s.Current_Index + 2);
    const QString anfang = s.Schächte(size_t(s.Current_Index)).Schacht_Beschreibung;
    // Two further on is past both ends of the current section, so the name belongs to another
    // manhole.
    const QString belegt = s.Schächte(size_t(s.Current_Index + 2)).Schacht_Beschreibung;
    ASSERT_NE(anfang, belegt);
    Skript("PUNKTNUMMER=" + belegt.toLatin1() + "\n");
    ASSERT_FALSE(HasFatalFailure());

    INGRADA_Tabellen t = Ingrada_Tabellen_Aus(fenster.Dokument().Daten());
    INGRADA_Anschluss& a = seiten->Platz2.INGRADA();
    a.Listen().Tabellen_Quelle([&t]() -> const INGRADA_Tabellen& { return t; });
    Ein_GEOgraf gg;
    a.GG().fenster = &gg;
    fenster.Dokument().set_Save(false);
    messages.Clear_Log();
    a.A_Schacht_GG_Click();
    // Fatal, because the next lines index the first entry.
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Schachtbezeichnung"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die Schachtbezeichnung '") + belegt +
                                            QStringLiteral("' wird bereits verwendet.\r\n\r\n"
                                                           "Die Schachtbezeichnung wird zurückgesetzt! "));
    // The reference still reads the live record, while the name compared with it was copied before
    // the click.
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index)).Schacht_Beschreibung, anfang);
    EXPECT_FALSE(fenster.Dokument().Save_Enabled());
}

}  // namespace geograf_hauptfenster_test
