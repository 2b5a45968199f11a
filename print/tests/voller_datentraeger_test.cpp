// Every writer of the program on a volume that refuses its writes, once by a
// file size limit and once, as root, on a full tmpfs: each leaves the old
// file byte for byte and nothing beside it, and tells the volume's reason
// (Voll_Grund) where it tells one.
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/Grid_Model.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Registry_Store.h"
#include "print/Druck_Definitionen.h"
#include "project/Projekt_Speichern.h"
#include "testing/Voller_Datentraeger.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace voller_datentraeger_test {

namespace {

// Answers a marker instead of nothing when the file cannot be opened, so a lost file fails the
// comparison with the old bytes and cannot pass for an empty one.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// An ASSERT in here ends this helper alone: the failure is recorded, but the caller goes on with
// its next line.
void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// Hidden and system entries are listed too, so a temporary file left under such a name is still
// found. The names come sorted, which lets two lists be compared directly.
QStringList Einträge(const QString& ordner)
{
    QStringList namen =
        QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Taken out of the list before and after the write alike, so this entry never counts as a
    // difference.
    namen.removeAll(QStringLiteral("Füllung"));
    return namen;
}

// What a writer answers: whether it wrote, and what it told (a reason or a
// message; empty where it tells nothing).
struct Antwort {
    bool geschrieben = true;
    QString gesagt;
};

// One writer with the file it replaces. The tests put alt into datei first, then call schreiben
// with the folder; name appears in the trace of a failure.
struct Fall {
    const char* name;
    const char* datei;  // the file the write must leave as it was
    QByteArray alt;
    std::function<Antwort(const QString& ordner)> schreiben;
    // False for the writers below that answer just a bool; their Antwort carries an empty text,
    // which could never contain the reason.
    bool sagt_grund = true;
};

QString Im(const QString& ordner, const char* name) { return ordner + u'/' + QString::fromUtf8(name); }

const QByteArray Alt_Ini = "[Open]\r\nPath=/projekte/alt\r\n";
// Stands in p.Massen in every case, also where another file is the one under test.
const QByteArray Alt_Projekt = "[Allgemein]\r\nCurrent_Tab=1\r\nCurrent_Strang=1\r\n[Strang_1]\r\nCurrent_Index=1\r\n";
// At 300 characters longer than any of the old contents; Alt_Ini has 28 bytes. A writer that puts
// this value in its file therefore needs more room than the old file took.
const QString Lang = QString(300, u'x');

// A list with two columns, registered as the quantity page registers its own.
Antwort Liste_Speichern(const QString& ordner, const char* datei, bool frisch)
{
    // Messages, cache and host are declared before the registry that is given them, so they are
    // destroyed after it.
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    host.Project_File = Im(ordner, "p.Massen");
    Grid_Registry registry{messages, cache, host};
    Grid_Model g;
    g.Suspend_Drawing(true);
    registry.Grid_Register(g);
    registry.Grid_Init(g, QString(), QString(), nullptr);
    g.Mode = 1;
    g.Add_Column(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), 1500);
    g.Add_Column(QStringLiteral("Menge"), QStringLiteral("Menge"), 800);
    // Recorded once both columns stand in the grid and before the row is added.
    registry.Grid_Record_Columns(g);
    g.Suspend_Drawing(false);
    const int32_t r = g.Add_Row(Lang);
    g.Set_Cell_Text(r, 1, Lang);
    g.Set_Current_Row(r);
    Antwort a;
    a.geschrieben = registry.Grid_Save_View(g, Im(ordner, datei), frisch);
    // The reason may stand in any of the messages shown, so all their prompts are joined for the
    // search in the test.
    for (const auto& m : messages.Log()) a.gesagt += m.prompt;
    return a;
}

Antwort Kopie(const QString& ordner, const std::function<bool(const QString&, const QString&)>& kopieren)
{
    // Both files exist beforehand, so the copy has to replace ziel.bin. The copy functions tell no
    // reason, hence the empty text.
    return {kopieren(Im(ordner, "quelle.bin"), Im(ordner, "ziel.bin")), QString()};
}

// Builds the table anew on each call. Every entry creates its own objects inside its lambda, so no
// cache or message log carries over from one writer to the next.
std::vector<Fall> Fälle()
{
    return {
        {"Einstellungen", "DIN_EN_1610.ini", Alt_Ini,
         [](const QString& o) {
             Scripted_Messages m;
             Antwort a;
             a.geschrieben =
                 Ini_Write(QStringLiteral("Open"), QStringLiteral("Path"), Im(o, "DIN_EN_1610.ini"), Lang, true, &m);
             for (const auto& x : m.Log()) a.gesagt += x.prompt;
             return a;
         }},
        {"Ansicht im Projekt", "p.Massen", Alt_Projekt,
         [](const QString& o) {
             Ini_Einträge e;
             e.Set(QStringLiteral("Allgemein"), QStringLiteral("Current_List_Index"), Lang);
             Antwort a;
             a.geschrieben = e.Save(Im(o, "p.Massen"), &a.gesagt);
             return a;
         }},
        {"Listen-Definition des Projekts", "p.Def", Alt_Ini,
         [](const QString& o) { return Liste_Speichern(o, "p.Def", false); }},
        {"Standard-Liste", "Standard.lst", Alt_Ini,
         [](const QString& o) { return Liste_Speichern(o, "Standard.lst", true); }},
        {"Sperrdatei", "p.Massen_LOCK", "[Zugriff]\r\nUser=ALT\r\nComputername=PC\r\n",
         [](const QString& o) {
             Ini_Text t;
             t.Set(QStringLiteral("Zugriff"), QStringLiteral("User"), Lang);
             Antwort a;
             a.geschrieben = t.Save_Replacing(Im(o, "p.Massen_LOCK"), &a.gesagt, Im(o, "p.Massen"));
             return a;
         }},
        {"Speicherprotokoll", "p.Protokoll", "ALT 01.01.2026 10:00:00\r\n",
         [](const QString& o) {
             Antwort a;
             a.gesagt = Protokoll_Anhängen(Im(o, "p.Massen"), Lang);
             // This writer answers with the reason itself, and an empty one means the line was
             // written.
             a.geschrieben = a.gesagt.isEmpty();
             return a;
         }},
        {"Druckerdefinitionen", "Drucker.dd", "alte Definitionen",
         [](const QString& o) {
             Druck_Definitionen dd;
             dd.DD_Datei = Im(o, "Drucker.dd");
             Druck_Definition d;
             d.Device_Name = Lang;
             d.Port_Name = QStringLiteral("LPT1:");
             dd.DD_Liste = {d};
             return Antwort{dd.Save_DD(), QString()};
         },
         false},
        {"Registrierung", "user.reg", "KORVAT-Registry 1\n[Software]\n",
         [](const QString& o) {
             Registry_Store store(Im(o, "user.reg"), Im(o, "machine.reg"));
             return Antwort{store.Write(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software\\KORVAT"),
                                        QStringLiteral("Wert"), Lang),
                            QString()};
         },
         false},
        {"Kopie", "ziel.bin", "alte Kopie", [](const QString& o) { return Kopie(o, Copy_File); }, false},
        {"Kopie der Standard-Liste", "ziel.bin", "alte Kopie", [](const QString& o) { return Kopie(o, Safe_Copy); },
         false},
        {"Kopie der Installation", "ziel.bin", "alte Kopie",
         [](const QString& o) { return Kopie(o, Copy_File_Unsynced); }, false},
        {"Ausgabe", "Liste.csv", "alte;Liste\r\n",
         [](const QString& o) {
             Antwort a;
             a.geschrieben = Ausgabe_Schreiben(Im(o, "Liste.csv"), Lang.toUtf8(), nullptr, &a.gesagt);
             return a;
         }},
    };
}

// The parameter is the way in which the volume comes to refuse writes; the values are given at the
// instantiation below.
class Voll : public ::testing::TestWithParam<Voll_Art> {};

TEST_P(Voll, JederSchreiberLässtDieAlteDateiUndSagtWarum)
{
    for (const Fall& f : Fälle()) {
        SCOPED_TRACE(f.name);
        QStringList vorher;
        // The first function prepares the files while writing still works, the second runs the
        // writer once the volume refuses. Each case gets its own call and so its own preparation.
        Auf_Vollem_Datenträger(
            GetParam(),
            [&](const QString& o) {
                Schreiben(Im(o, "p.Massen"), Alt_Projekt);
                // The 20000 bytes give the copies far more to write than the ten bytes of the old
                // target.
                Schreiben(Im(o, "quelle.bin"), QByteArray(20000, 'q'));
                Schreiben(Im(o, f.datei), f.alt);
            },
            [&](const QString& o) {
                // Taken after the preparation and before the write, so the prepared files are part
                // of the expected list.
                vorher = Einträge(o);
                const Antwort a = f.schreiben(o);
                EXPECT_FALSE(a.geschrieben);
                EXPECT_EQ(Lesen(Im(o, f.datei)), f.alt);
                // Nothing left beside it but the store's lock file.
                QStringList nachher = Einträge(o);
                nachher.removeAll(QStringLiteral("user.reg.lck"));
                EXPECT_EQ(nachher, vorher);
                if (f.sagt_grund) {
                    // Searched for as a part, since a message may put its own words around the
                    // reason.
                    EXPECT_TRUE(a.gesagt.contains(Voll_Grund(GetParam()))) << a.gesagt.toStdString();
                }
            });
        // A skip inside the helper ends just that function. Without this return the loop would go
        // on to the next writer on a volume that could not be set up.
        if (IsSkipped()) return;
    }
}

// On a volume that takes the bytes each writer writes, and every one of
// them through the one writer: no event, so no key or click, runs between
// its file's first write and its rename (an event posted when the file is
// created still waits right before the rename).
TEST(Schreiber, KeinEreignisZwischenErstemSchreibenUndUmbenennen)
{
    // Counts the user events delivered to it and hands all others to QObject. Its count grows only
    // when something lets posted events run.
    struct Wache : QObject {
        int gelaufen = 0;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User) return QObject::event(e);
            ++gelaufen;
            return true;
        }
    } wache;
    int angelegt = 0, wartend = 0, umbenannt = 0;
    // The function holds references to the counters and to wache, so it must be taken out again
    // before they go out of scope.
    Ausgabe_Eingriff_Setzen([&](const QString&, Ausgabe_Schritt s) {
        if (s == Ausgabe_Schritt::Angelegt) {
            ++angelegt;
            // The queue owns the event from here on. It stays there until an event loop or
            // sendPostedEvents delivers it.
            QCoreApplication::postEvent(&wache, new QEvent(QEvent::User));
        }
        if (s == Ausgabe_Schritt::Vor_Umbenennen) {
            ++umbenannt;
            // With one file created and no event run, 0 < 1 counts the rename as waiting. Had the
            // writer let events run in between, gelaufen would be 1 and wartend would fall behind
            // umbenannt.
            if (wache.gelaufen < angelegt) ++wartend;
        }
    });
    for (const Fall& f : Fälle()) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString o = dir.path();
        Schreiben(Im(o, "p.Massen"), Alt_Projekt);
        Schreiben(Im(o, "quelle.bin"), QByteArray(20000, 'q'));
        Schreiben(Im(o, f.datei), f.alt);
        // Delivers what the previous writer left in the queue. An old event running later would
        // raise gelaufen and look like one of this writer's own, so this comes before the counters
        // are cleared.
        QCoreApplication::sendPostedEvents(&wache);
        wache.gelaufen = angelegt = wartend = umbenannt = 0;
        EXPECT_TRUE(f.schreiben(o).geschrieben);
        EXPECT_NE(Lesen(Im(o, f.datei)), f.alt);
        // Without at least one rename the next comparison would hold as 0 == 0 and prove nothing.
        EXPECT_GE(umbenannt, 1);
        EXPECT_EQ(wartend, umbenannt);
    }
    Ausgabe_Eingriff_Setzen({});
}

// The second function gives each value a readable test name ending in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Datenträger, Voll, ::testing::Values(Voll_Art::Dateigrenze, Voll_Art::Tmpfs),
                         [](const auto& info) {
                             return std::string(info.param == Voll_Art::Tmpfs ? "Tmpfs" : "Dateigrenze");
                         });

}  // namespace

}  // namespace voller_datentraeger_test
