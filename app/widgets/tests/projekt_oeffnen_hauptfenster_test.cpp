// The main window's open of a project file cut short, of one that holds no
// project and of one with records beyond its counts: the message it gives
// a damaged file (no version question before it), nothing of the file
// opened, the file left as it was; a whole file opens, an empty one as a new
// project under its name, at the start as from the open dialog.
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "testing/Gekuerzte_Projekte.h"
#include "project/Projektdatei.h"
#include "testing/Kodierte_Projekte.h"

#include <QApplication>
#include <QFileInfo>

namespace projekt_oeffnen_hauptfenster_test {

namespace {

class Projekt_Öffnen_Hauptfenster : public Hauptfenster_Fixture {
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

    // The messages titled "Öffnen" that name the file as damaged for grund.
    int Beschädigt_Gemeldet(const QString& pfad,
                            const QString& grund = QStringLiteral("Die Datei ist unvollständig: ")) const
    {
        int n = 0;
        for (const auto& m : messages.Log())
            if (m.title == QStringLiteral("Öffnen") &&
                m.prompt.contains(QStringLiteral("kann nicht geöffnet werden")) && m.prompt.contains(grund) &&
                m.prompt.contains(pfad))
                ++n;
        return n;
    }

    // The open project as a save under one name writes it: its inputs and
    // the results of its recalculation.
    QByteArray Geschrieben(const Projekt& offen) const
    {
        Projekt p = offen;
        p.Massen_Datei = inst.Daten(QStringLiteral("Projekte/gleich.Massen"));
        return Projektdatei_Text(p, {}, QStringLiteral("2018.0"));
    }

    int Gefragt(const QString& titel) const
    {
        int n = 0;
        for (const auto& m : messages.Log()) n += m.title == titel;
        return n;
    }
};

}  // namespace

// Chosen in the open dialog over the sample, each cut file, each file that
// holds no project and each with records beyond its counts is told once
// with its reason, without a version question, and the sample stays open;
// each whole file opens, an empty one as a new project under its name. No
// file is written.
TEST_F(Projekt_Öffnen_Hauptfenster, ACutOrDamagedFileIsToldAndTheOpenProjectStays)
{
    DIN_EN_1610& f = Fenster_Öffnen(projekt, false);
    QApplication::processEvents();
    // A file opened without its list layout counts as changed: the next
    // open asks, and the file is not saved.
    messages.Set_Rule(QStringLiteral("Speichern"), QStringLiteral("Nein"));
    std::vector<Projekt_Fassung> abgewiesen = Gekürzte_Projekte(demo);
    for (Projekt_Fassung& fall : abgewiesen) fall.Grund = QStringLiteral("Die Datei ist unvollständig: ");
    for (Projekt_Fassung& fall : Beschädigte_Projekte(demo)) abgewiesen.push_back(fall);
    int nr = 0;
    for (const Projekt_Fassung& fall : abgewiesen) {
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("kurz%1.Massen").arg(++nr), fall.Inhalt);
        messages.Clear_Log();
        dialoge.antwort = pfad;
        Hauptfenster_Zugang::Open_Dialog(f);
        EXPECT_EQ(Beschädigt_Gemeldet(pfad, fall.Grund), 1);
        EXPECT_EQ(Gefragt(QStringLiteral("Versionskonflikt")), 0);
        EXPECT_EQ(f.Dokument().Daten().Massen_Datei, projekt);
        EXPECT_EQ(f.Dokument().Daten().Strang_Anzahl(), 3);
        EXPECT_EQ(f.windowTitle(), projekt);
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
        EXPECT_FALSE(QFileInfo::exists(QString(pfad).replace(QStringLiteral(".Massen"), QStringLiteral(".XXX"))));
    }
    std::vector<Projekt_Fassung> geöffnet = Ganze_Projekte(demo);
    for (Projekt_Fassung& fall : Leere_Projekte()) geöffnet.push_back(fall);
    for (const Projekt_Fassung& fall : geöffnet) {
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("ganz%1.Massen").arg(++nr), fall.Inhalt);
        messages.Clear_Log();
        dialoge.antwort = pfad;
        Hauptfenster_Zugang::Open_Dialog(f);
        EXPECT_EQ(Gefragt(QStringLiteral("Öffnen")), 0);
        EXPECT_EQ(f.Dokument().Daten().Massen_Datei, pfad);
        EXPECT_EQ(f.windowTitle(), pfad);
        // The sample's first line holds 5 sections; an empty file, asked
        // no version question, gives the new project's one.
        const bool leer = fall.Inhalt.trimmed().isEmpty();
        EXPECT_EQ(f.Dokument().Daten().Strang(1).Anzahl_Haltung, leer ? 1 : 5);
        if (leer) {
            EXPECT_EQ(Gefragt(QStringLiteral("Versionskonflikt")), 0);
        }
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
    }
}

// Started on random bytes or on the sample with a lowered line count, the
// window tells it with its reason and begins with a new project that does
// not bear the file's name.
TEST_F(Projekt_Öffnen_Hauptfenster, StartedOnAFileWithoutAProjectTheWindowTellsItAndOpensNothingOfIt)
{
    for (const Projekt_Fassung& fall : Beschädigte_Projekte(demo)) {
        if (fall.Name != QStringLiteral("4000 Zufallsbytes") && fall.Name != QStringLiteral("Strang_Anzahl gesenkt"))
            continue;
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("start.Massen"), fall.Inhalt);
        messages.Clear_Log();
        DIN_EN_1610& f = Fenster_Öffnen(pfad, false);
        QApplication::processEvents();
        EXPECT_EQ(Beschädigt_Gemeldet(pfad, fall.Grund), 1);
        EXPECT_EQ(Gefragt(QStringLiteral("Versionskonflikt")), 0);
        EXPECT_NE(f.Dokument().Daten().Massen_Datei, pfad);
        EXPECT_NE(f.windowTitle(), pfad);
        EXPECT_EQ(f.Dokument().Daten().Strang_Anzahl(), 1);
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
    }
}

// Started on a cut file, the window tells it and begins with a new project.
TEST_F(Projekt_Öffnen_Hauptfenster, StartedOnACutFileTheWindowTellsItAndOpensNothingOfIt)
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

// Chosen in the open dialog, the sample as editors save it and tools leave
// it opens as the sample: every input of every line is the sample's (a file
// without its "[File]" after the version question); nothing is written.
// With NUL bytes where its text is, it is told with the line and the
// project open stays.
TEST_F(Projekt_Öffnen_Hauptfenster, AFileAsEditorsSaveItOpensAsTheSample)
{
    DIN_EN_1610& f = Fenster_Öffnen(projekt, false);
    QApplication::processEvents();
    messages.Set_Rule(QStringLiteral("Speichern"), QStringLiteral("Nein"));
    const QByteArray original = Geschrieben(f.Dokument().Daten());
    ASSERT_TRUE(
        original.contains("Beschreibung=Lindenstra\xDF"
                          "e 2\x96"
                          "8"));
    int nr = 0;
    for (const Projekt_Fassung& fall : Projekte_Wie_Editoren_Sie_Schreiben(demo)) {
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("e%1.Massen").arg(++nr), fall.Inhalt);
        messages.Clear_Log();
        dialoge.antwort = pfad;
        Hauptfenster_Zugang::Open_Dialog(f);
        EXPECT_EQ(Gefragt(QStringLiteral("Öffnen")), 0);
        EXPECT_EQ(f.Dokument().Daten().Massen_Datei, pfad);
        Datensätze_Gleich(Geschrieben(f.Dokument().Daten()), original);
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
    }
    const QString offen = f.Dokument().Daten().Massen_Datei;
    for (const Projekt_Fassung& fall : Projekte_Mit_Nullbytes(demo)) {
        SCOPED_TRACE(fall.Name.toStdString());
        const QString pfad = Ablegen(QStringLiteral("n%1.Massen").arg(++nr), fall.Inhalt);
        messages.Clear_Log();
        dialoge.antwort = pfad;
        Hauptfenster_Zugang::Open_Dialog(f);
        EXPECT_EQ(Beschädigt_Gemeldet(pfad, fall.Grund), 1);
        EXPECT_EQ(Gefragt(QStringLiteral("Versionskonflikt")), 0);
        EXPECT_EQ(f.Dokument().Daten().Massen_Datei, offen);
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Inhalt);
    }
}

// Started on the sample in UTF-8, the window opens it as the sample.
TEST_F(Projekt_Öffnen_Hauptfenster, StartedOnAFileInUtf8TheWindowOpensIt)
{
    const QString pfad = Ablegen(QStringLiteral("utf8.Massen"), Text_Aus_1252(demo).toUtf8());
    DIN_EN_1610& f = Fenster_Öffnen(pfad, false);
    QApplication::processEvents();
    EXPECT_EQ(Gefragt(QStringLiteral("Öffnen")), 0);
    EXPECT_EQ(f.Dokument().Daten().Massen_Datei, pfad);
    EXPECT_EQ(f.Dokument().Daten().Strang(2).Bezeichnung, QStringLiteral("Nebensammler Mühlweg"));
    EXPECT_FLOAT_EQ(f.Dokument().Daten().Haltung(1, 2).Länge, 38.2f);
}

// A project in UTF-8 whose texts hold characters Windows-1252 lacks: the
// save names each with its place and asks first; "Nein", the default,
// leaves the file as it was; "Ja" saves it in Windows-1252, each as "?".
TEST_F(Projekt_Öffnen_Hauptfenster, ACharacterTheFileCannotHoldIsAskedAboutBeforeTheSave)
{
    const QByteArray fremd = Mit_Fremden_Zeichen(demo);
    const QString pfad = Ablegen(QStringLiteral("fremd.Massen"), fremd);
    DIN_EN_1610& f = Fenster_Öffnen(pfad, false);
    QApplication::processEvents();
    ASSERT_EQ(f.Dokument().Daten().Massen_Datei, pfad);
    const auto frage = [&]() -> QString {
        for (const auto& m : messages.Log())
            if (m.title == QStringLiteral("Speichern") && m.prompt.contains(QStringLiteral("Windows-1252")))
                return m.prompt;
        return QString();
    };
    messages.Clear_Log();
    Hauptfenster_Zugang::Speichern(f);
    const QString gefragt = frage();
    EXPECT_TRUE(gefragt.contains(QStringLiteral("'Ω' (U+03A9) in Strang 1 'Hauptsammler Lindenstraße Ω': Bezeichnung")))
        << gefragt.toStdString();
    EXPECT_TRUE(
        gefragt.contains(QStringLiteral("'≤' (U+2264) in Strang 1 'Hauptsammler Lindenstraße Ω', Haltung 1 von "
                                        "'SW 101' nach 'SW 102': Beschreibung")))
        << gefragt.toStdString();
    EXPECT_EQ(Datei_Inhalt(pfad), fremd);
    EXPECT_FALSE(QFileInfo::exists(QString(pfad).replace(QStringLiteral(".Massen"), QStringLiteral(".XXX"))));

    messages.Clear_Log();
    messages.Queue_Answer(QStringLiteral("Ja"));
    Hauptfenster_Zugang::Speichern(f);
    EXPECT_FALSE(frage().isEmpty());
    const QByteArray gespeichert = Datei_Inhalt(pfad);
    EXPECT_TRUE(
        gespeichert.contains("\r\nBezeichnung=Hauptsammler Lindenstra\xDF"
                             "e ?\r\n"));
    EXPECT_TRUE(
        gespeichert.contains("\r\nBeschreibung=Lindenstra\xDF"
                             "e 2\x96"
                             "8 ? 3 \x89\r\n"));
    EXPECT_EQ(Datei_Inhalt(QString(pfad).replace(QStringLiteral(".Massen"), QStringLiteral(".XXX"))), fremd);
}

}  // namespace projekt_oeffnen_hauptfenster_test
