// The project's INGRADA folder: the choice with a scripted folder dialog
// and a registry in a folder of its own, the field shown relative to the
// project's folder, the deletion and the keys.
#include "grundeinstellungen/INGRADA_Verzeichnis.h"
#include "testing/Dokument_Zugang.h"

#include "common/Dateidialog.h"
#include "platform/Registry_Store.h"
#include "common/Registry.h"
#include "project/Projekt.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace ingrada_verzeichnis_test {

namespace {

// Plays the user at the folder dialog: a test that wants a choice queues it, one that wants a
// cancel queues nothing. The file dialog cancels whatever it is asked.
class Dialoge : public Datei_Dialog_Anzeige {
public:
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return std::nullopt; }
    std::optional<QString> Choose_Folder(const QString& start, const QString& title) override
    {
        // The start folder is noted before the queue is looked at, so starts.size() counts
        // cancelled calls too. The key test depends on this, since it queues no answer and only
        // counts.
        starts.push_back(start);
        titel = title;
        if (antworten.empty()) return std::nullopt;
        const QString a = antworten.front();
        antworten.pop_front();
        return a;
    }
    std::deque<QString> antworten;  // each chosen once, then cancelled
    QStringList starts;
    QString titel;
};

// Holds the page's state in memory: text, get and del are plain values the tests also set
// themselves, while focus, modified mark and folder go into one list so that their order can be
// compared. Changes of the text and of the delete button are not logged.
class Seite : public INGRADA_Verzeichnis_Fenster {
public:
    QString INGRADA_Dir_Text() const override { return text; }
    void Set_INGRADA_Dir_Text(const QString& t) override { text = t; }
    bool INGRADA_Dir_Get_Enabled() const override { return get; }
    bool INGRADA_Dir_Delete_Enabled() const override { return del; }
    void Set_INGRADA_Dir_Delete_Enabled(bool on) override { del = on; }
    void Focus_DA11_Auftrag() override { calls << QStringLiteral("DA11_Auftrag"); }
    // A call with false is logged under another word, so an expected "set_Save" also proves that
    // the argument was true.
    void set_Save(bool g) override { calls << (g ? QStringLiteral("set_Save") : QStringLiteral("unsaved")); }
    void INGRADA_Set_Dir(const QString& o) override { calls << QStringLiteral("INGRADA_Set_Dir ") + o; }
    QString text;
    bool get = true, del = false;
    QStringList calls;
};

// Members are built in the order they stand: dir has to come before the registry files and
// programm, which lie in it, and v comes last because it is given members declared above it.
// Destruction runs the other way round, so v goes first and the folder last.
struct Umgebung_Test {
    QTemporaryDir dir;
    Registry_Store registry{dir.filePath("benutzer.txt"), dir.filePath("rechner.txt")};
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    // A read-only view of the document's own records: it shows what v has changed without being
    // fetched again.
    const Projekt& projekt = dokument.Daten();
    Dialoge dialoge;
    Seite seite;
    // Only a path; the folder exists once a test creates something below it.
    QString programm = dir.filePath("programm");
    INGRADA_Verzeichnis v{dokument, registry, dialoge, seite, programm};

    QString Ordner(const QString& rel)
    {
        QDir().mkpath(dir.filePath(rel));
        return dir.filePath(rel);
    }
    void Recent(int n, const QString& ordner)
    {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(Reg_Write(registry, Reg_Hive::HKEY_LOCAL_MACHINE,
                              QStringLiteral("SOFTWARE\\SOFTPLAN\\INGRADA\\PROJECT"),
                              QStringLiteral("ProjectPath#%1").arg(n), ordner));
    }
};

}  // namespace

TEST(INGRADA_Verzeichnis, StartFolderIsTheFirstRecentOneThatExists)
{
    struct Fall {
        const char* name;
        // The index becomes the number in the value's name: {"weg", "+b"} is written as
        // ProjectPath#0 and ProjectPath#1.
        std::vector<const char*> werte;  // "" : missing; names starting with "+" exist
        // The end of the expected path, or "" when the dialog should get no start folder.
        const char* start;
    };
    const std::vector<Fall> fälle = {
        {"none", {}, ""},
        {"the first exists", {"+a", "+b"}, "a"},
        {"0 gone, 1 exists", {"weg", "+b"}, "b"},
        {"stops at the first missing value", {"weg", "", "+c"}, ""},
        {"none exists", {"weg", "auch_weg"}, ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Umgebung_Test u;
        QString erwartet;
        for (size_t n = 0; n < f.werte.size(); ++n) {
            QString w = QString::fromUtf8(f.werte[n]);
            // Nothing is written but n counts on, which leaves a gap: in the fourth case "+c"
            // stands under #2 with no #1 before it, and the search must not reach it.
            if (w.isEmpty()) continue;
            const bool da = w.startsWith('+');
            if (da)
                w = u.Ordner(w.mid(1));
            else
                w = u.dir.filePath(w);
            u.Recent(int(n), w);
            // Takes the first written path with the expected ending. With "" as the expectation it
            // stays empty, whatever was written.
            if (erwartet.isEmpty() && *f.start && w.endsWith(QString::fromUtf8(f.start))) erwartet = w;
        }
        EXPECT_EQ(INGRADA_Start_Ordner(u.registry), erwartet);
        // No answer is queued, so the dialog opens and is cancelled. value(0) would also be empty
        // had it not opened at all; the title check tells the two apart.
        u.v.INGRADA_Dir_Get_Click();
        EXPECT_EQ(u.dialoge.starts.value(0), erwartet);
        EXPECT_EQ(u.dialoge.titel, QStringLiteral("INGRADA-Verzeichnis"));
    }
}

TEST(INGRADA_Verzeichnis, ChoiceShownRelativeAndHeldAbsolute)
{
    Umgebung_Test u;
    // The project file need not exist: its path alone makes "projekte" the base, so
    // projekte/ingrada/P1 is shown as .\ingrada\P1.
    Bearbeiten(u.dokument)->Massen_Datei = u.dir.filePath("projekte/Kanal.Massen");
    const QString ingrada = u.Ordner("projekte/ingrada/P1");
    u.dialoge.antworten = {ingrada};
    u.v.INGRADA_Dir_Get_Click();
    EXPECT_EQ(u.seite.text, QStringLiteral(".\\ingrada\\P1"));
    EXPECT_EQ(u.projekt.Parameter.INGRADA_Dir, ingrada);
    // The absolute folder is handed on, not the shown text, and only after the project is marked
    // modified.
    EXPECT_EQ(u.seite.calls, QStringList({"set_Save", "INGRADA_Set_Dir " + ingrada}));
    EXPECT_TRUE(u.seite.del);

    // The same folder again: nothing marked, nothing set.
    u.seite.calls.clear();
    u.dialoge.antworten = {ingrada};
    u.v.INGRADA_Dir_Get_Click();
    EXPECT_TRUE(u.seite.calls.isEmpty());
    // Cancelled: nothing changes.
    u.v.INGRADA_Dir_Get_Click();
    EXPECT_TRUE(u.seite.calls.isEmpty());
    EXPECT_EQ(u.seite.text, QStringLiteral(".\\ingrada\\P1"));
    // Another letter case is another folder here.
    const QString anders = u.Ordner("projekte/ingrada/p1");
    u.dialoge.antworten = {anders};
    u.v.INGRADA_Dir_Get_Click();
    EXPECT_EQ(u.projekt.Parameter.INGRADA_Dir, anders);
    // set_Save and INGRADA_Set_Dir come once more: P1 and p1 differ as text, which makes this a
    // new choice.
    EXPECT_EQ(u.seite.calls.size(), 2);
}

TEST(INGRADA_Verzeichnis, UnsavedProjectIsRelativeToTheProgramFolder)
{
    Umgebung_Test u;
    // No project path is set in this test, so the program folder serves as the base instead of the
    // project's folder.
    const QString ingrada = u.Ordner("programm/INGRADA");
    u.dialoge.antworten = {ingrada};
    u.v.INGRADA_Dir_Get_Click();
    EXPECT_EQ(u.seite.text, QStringLiteral(".\\INGRADA"));
    EXPECT_EQ(u.projekt.Parameter.INGRADA_Dir, ingrada);
    // The way back: shown text, project file and program folder together give the absolute folder
    // again.
    EXPECT_EQ(INGRADA_Ordner_Absolut(u.seite.text, QString(), u.programm), ingrada);
    // Once the project has a file elsewhere, the text means another folder:
    // the records' absolute folder is what counts.
    EXPECT_EQ(INGRADA_Ordner_Absolut(QStringLiteral(".\\INGRADA"), u.dir.filePath("x/P.Massen"), u.programm),
              u.dir.filePath("x/INGRADA"));
    // Blank text means no folder; it must not turn into the base folder itself.
    EXPECT_EQ(INGRADA_Ordner_Absolut(QStringLiteral(" "), QString(), u.programm), QString());
    // An absolute path is returned as it stands, without the base.
    EXPECT_EQ(INGRADA_Ordner_Absolut(QStringLiteral("/daten/ingrada"), QString(), u.programm),
              QStringLiteral("/daten/ingrada"));
}

TEST(INGRADA_Verzeichnis, DeletionAndKeys)
{
    Umgebung_Test u;
    u.seite.text = QStringLiteral("/daten/ingrada");
    Bearbeiten(u.dokument)->Parameter.INGRADA_Dir = QStringLiteral("/daten/ingrada");
    // Delete while its button is disabled: nothing.
    u.v.INGRADA_Dir_Text_KeyUp(46);
    EXPECT_EQ(u.seite.text, QStringLiteral("/daten/ingrada"));
    u.seite.del = true;
    u.v.INGRADA_Dir_Text_KeyUp(46);
    EXPECT_TRUE(u.seite.text.isEmpty());
    EXPECT_TRUE(u.projekt.Parameter.INGRADA_Dir.isEmpty());
    EXPECT_FALSE(u.seite.del);
    EXPECT_EQ(u.seite.calls, QStringList({"set_Save"}));  // the tables and buttons stay as they were

    // Insert opens the dialog while its button is enabled.
    u.v.INGRADA_Dir_Text_KeyUp(45);
    // The Delete key opened no dialog, so the one start noted comes from Insert. It was cancelled,
    // as no answer is queued.
    EXPECT_EQ(u.dialoge.starts.size(), 1);
    u.seite.get = false;
    u.v.INGRADA_Dir_Text_KeyUp(45);
    EXPECT_EQ(u.dialoge.starts.size(), 1);
    u.v.INGRADA_Dir_Text_KeyUp(65);
    u.v.INGRADA_Dir_Text_ReturnPress();
    // Return passes the focus on to another field. last() is used because the set_Save of the
    // deletion is still in the list.
    EXPECT_EQ(u.seite.calls.last(), QStringLiteral("DA11_Auftrag"));
}

}  // namespace ingrada_verzeichnis_test
