// The main window's open of a project file cut short: the message it gives
// a damaged file, nothing of the file opened, the file left as it was; a
// whole file opens, at the start as from the open dialog.
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "testing/Gekuerzte_Projekte.h"

#include <QApplication>
#include <QFileInfo>

namespace projekt_oeffnen_hauptfenster_test {

namespace {

class Projekt_Oeffnen_Hauptfenster : public Hauptfenster_Fixture {
protected:
    QByteArray demo;

    void SetUp() override
    {
        Beispiel_Anlegen();
        demo = Datei_Inhalt(projekt);
        ASSERT_FALSE(demo.isEmpty());
    }

    QString Ablegen(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = inst.Daten(QStringLiteral("Projekte/") + name);
        EXPECT_TRUE(Datei_Schreiben(pfad, inhalt));
        return pfad;
    }

    // The messages titled "Öffnen" that name the file as damaged.
    int Beschädigt_Gemeldet(const QString& pfad) const
    {
        int n = 0;
        for (const auto& m : messages.Log())
            if (m.title == QStringLiteral("Öffnen") && m.prompt.contains(QStringLiteral("kann nicht geöffnet werden")) &&
                m.prompt.contains(QStringLiteral("Die Datei ist unvollständig: ")) && m.prompt.contains(pfad))
                ++n;
        return n;
    }
};

}  // namespace

// Chosen in the open dialog over the sample, each cut file is told once
// and the sample stays open; each whole file opens.
TEST_F(Projekt_Oeffnen_Hauptfenster, ACutFileIsToldAndTheOpenProjectStays)
{
    DIN_EN_1610& f = Fenster_Öffnen(projekt, false);
    QApplication::processEvents();
    // A file opened without its list layout counts as changed: the next
    // open asks, and the file is not saved.
    messages.Set_Rule(QStringLiteral("Speichern"), QStringLiteral("Nein"));
    int nr = 0;
    for (const Projekt_Fassung& fall : Gekürzte_Projekte(demo)) {
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("kurz%1.Massen").arg(++nr), fall.Inhalt);
        messages.Clear_Log();
        dialoge.antwort = pfad;
        Hauptfenster_Zugang::Open_Dialog(f);
        EXPECT_EQ(Beschädigt_Gemeldet(pfad), 1);
        EXPECT_EQ(f.Dokument().Daten().Massen_Datei, projekt);
        EXPECT_EQ(f.Dokument().Daten().Strang_Anzahl(), 3);
        EXPECT_EQ(f.windowTitle(), projekt);
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
        EXPECT_FALSE(QFileInfo::exists(QString(pfad).replace(QStringLiteral(".Massen"), QStringLiteral(".XXX"))));
    }
    for (const Projekt_Fassung& fall : Ganze_Projekte(demo)) {
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("ganz%1.Massen").arg(++nr), fall.Inhalt);
        messages.Clear_Log();
        dialoge.antwort = pfad;
        Hauptfenster_Zugang::Open_Dialog(f);
        for (const auto& m : messages.Log()) EXPECT_NE(m.title, QStringLiteral("Öffnen")) << m.prompt.toStdString();
        EXPECT_EQ(f.Dokument().Daten().Massen_Datei, pfad);
        EXPECT_EQ(f.Dokument().Daten().Strang(1).Anzahl_Haltung, 5);
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
    }
}

// Started on a cut file, the window tells it and begins with a new project.
TEST_F(Projekt_Oeffnen_Hauptfenster, StartedOnACutFileTheWindowTellsItAndOpensNothingOfIt)
{
    const QByteArray kurz = demo.left(16800);
    const QString pfad = Ablegen(QStringLiteral("kurz.Massen"), kurz);
    DIN_EN_1610& f = Fenster_Öffnen(pfad, false);
    QApplication::processEvents();
    EXPECT_EQ(Beschädigt_Gemeldet(pfad), 1);
    EXPECT_NE(f.Dokument().Daten().Massen_Datei, pfad);
    EXPECT_EQ(f.Dokument().Daten().Strang_Anzahl(), 1);
    EXPECT_EQ(f.Dokument().Daten().Strang(1).Bezeichnung, QStringLiteral("Strang_1"));
    EXPECT_EQ(Datei_Inhalt(pfad), kurz);
}

}  // namespace projekt_oeffnen_hauptfenster_test
