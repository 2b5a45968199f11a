/*
 * Checks the path, copy, delete, folder and write-probe functions against real files on disk. Each
 * fixture test works in its own temporary folder: it sets files up with the small helpers, calls
 * the function under test, then reads contents and the folder listing back to see what changed and
 * whether anything was left over. A shared message recorder takes the place of dialogs, and tests
 * pass its address where they want to see what a failure reports. The pure path tests need no
 * fixture, but an empty base stands for the program's folder, so a QCoreApplication has to exist
 * when they run.
 */
#include "common/Dateien.h"
#include "common/Message.h"
#include "platform/Prozesse.h"
#include "testing/Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace dateien_test {

namespace {

class Dateien_Test : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test goes on without
    // a usable folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Replaces any existing content. The QFile closes when the helper returns, so the bytes are on
    // disk before the next call looks at them. A failed open ends only this helper; the calling
    // test runs on, with the failure recorded.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Gives a marker text instead of an empty array when the file cannot be opened, so a missing
    // file is not mistaken for an empty one.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    // Hidden entries are included so that a leftover dot file shows up too. QDir sorts by name by
    // default, which lets the tests compare against a list in fixed order.
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Removed with its contents when the fixture is destroyed, which happens after each test.
    QTemporaryDir dir;
    Scripted_Messages messages;
};

TEST_F(Dateien_Test, FileExistsTellsFilesFromFolders)
{
    // In a wildcard pattern "[alt]" would mean one of three letters, so finding this file shows
    // that the name is taken literally.
    const QString file = Path(QStringLiteral("Straße 1 [alt].Massen"));
    Write(file, "x");
    EXPECT_TRUE(File_Exists(file));
    EXPECT_FALSE(File_Exists(file, File_Kind::Ordner));
    EXPECT_TRUE(File_Exists(dir.path(), File_Kind::Ordner));
    EXPECT_FALSE(File_Exists(dir.path()));
    EXPECT_FALSE(File_Exists(QStringLiteral("   ")));
    EXPECT_FALSE(File_Exists(QString()));
    // False although a file with this ending exists in the folder: the star is not expanded.
    EXPECT_FALSE(File_Exists(Path(QStringLiteral("*.Massen"))));
    EXPECT_FALSE(File_Exists(Path(QStringLiteral("fehlt"))));
    EXPECT_TRUE(File_Exists(QStringLiteral("/"), File_Kind::Ordner));
    EXPECT_TRUE(Dir_Exists(dir.path()));
    EXPECT_FALSE(Dir_Exists(file));
    EXPECT_FALSE(Dir_Exists(QString()));
}

TEST(Dateien_Pfade, PathArithmetic)
{
    // One input path with the expected result of each function; the upper-case file name is
    // derived from name_kept in the loop.
    struct Fall {
        QString path, parent, name_kept, extension, changed;
    };
    // The cases hold the edge rules. A trailing slash is dropped for the parent but leaves an
    // empty name, so the new extension follows the slash directly. A dot in a folder name such as
    // "ver.1" starts no extension. Outer blanks are trimmed. A slash at the very start does not
    // split, so "/opt" has no parent and keeps its slash in the name.
    const Fall cases[] = {
        {"/daten/Projekte/Kanal Süd.Massen", "/daten/Projekte", "Kanal Süd.Massen", "MASSEN",
         "/daten/Projekte/Kanal Süd.XXX"},
        {"/daten/Projekte/", "/daten", "", "", "/daten/Projekte/.XXX"},
        {"/daten/ver.1/datei", "/daten/ver.1", "datei", "", "/daten/ver.1/datei.XXX"},
        {"  /a/b.txt  ", "/a", "b.txt", "TXT", "/a/b.XXX"},
        {"/opt", "", "/opt", "", "/opt.XXX"},
        {"name", "", "name", "", "name.XXX"},
    };
    for (const Fall& c : cases) {
        // All cases share the same checks, so the trace is what tells which path failed.
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(Get_Parent_Path(c.path), c.parent);
        EXPECT_EQ(Get_File_Name(c.path, true), c.name_kept);
        EXPECT_EQ(Get_File_Name(c.path), c.name_kept.toUpper());
        EXPECT_EQ(Get_Extension(c.path), c.extension);
        EXPECT_EQ(Change_Extension(c.path, QStringLiteral("XXX")), c.changed);
    }
    // Other separators are taken literally; "\" drops one trailing one too.
    EXPECT_EQ(Get_Parent_Path(QStringLiteral("UVO_1610\\Shell\\Open\\"), QStringLiteral("\\")),
              QStringLiteral("UVO_1610\\Shell"));
    EXPECT_EQ(Get_Parent_Path(QStringLiteral("a.b.c"), QStringLiteral(".")), QStringLiteral("a.b"));
    EXPECT_EQ(Add_Backslash(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(Add_Backslash(QStringLiteral("/a/")), QStringLiteral("/a/"));
    // An empty path does not stay empty but becomes the root folder.
    EXPECT_EQ(Add_Backslash(QString()), QStringLiteral("/"));
}

TEST(Dateien_Pfade, RelativePathsKeepTheFormOfTheFiles)
{
    const QString base = QStringLiteral("/daten/Projekte/Süd");
    // The relative form is written with ".\" and backslashes although the disk path uses slashes:
    // the base is cut off and "/D83/LV 1.D83" becomes ".\D83\LV 1.D83".
    EXPECT_EQ(Absolute_To_Relative(QStringLiteral("/daten/Projekte/Süd/D83/LV 1.D83"), base),
              QStringLiteral(".\\D83\\LV 1.D83"));
    EXPECT_EQ(Relative_To_Absolute(QStringLiteral(".\\D83\\LV 1.D83"), base),
              QStringLiteral("/daten/Projekte/Süd/D83/LV 1.D83"));
    // The slash form is read as well, the trailing blank is dropped, and a base that already ends
    // in a slash gives no doubled one.
    EXPECT_EQ(Relative_To_Absolute(QStringLiteral("./D83/x.D83 "), base + QStringLiteral("/")),
              QStringLiteral("/daten/Projekte/Süd/D83/x.D83"));
    // Outside the base, or in other letter case (another folder here): unchanged.
    EXPECT_EQ(Absolute_To_Relative(QStringLiteral(" /daten/anders/x "), base), QStringLiteral("/daten/anders/x"));
    EXPECT_EQ(Absolute_To_Relative(QStringLiteral("/DATEN/Projekte/Süd/x"), base),
              QStringLiteral("/DATEN/Projekte/Süd/x"));
    // An absolute path is not put behind the base.
    EXPECT_EQ(Relative_To_Absolute(QStringLiteral("/abs/x"), base), QStringLiteral("/abs/x"));
    // An empty base is the program's folder.
    const QString inside = QCoreApplication::applicationDirPath() + QStringLiteral("/Print.ini");
    EXPECT_EQ(Absolute_To_Relative(inside, QString()), QStringLiteral(".\\Print.ini"));
    EXPECT_EQ(Relative_To_Absolute(QStringLiteral(".\\Print.ini"), QString()), inside);
}

TEST_F(Dateien_Test, DeleteFileClearsReadOnlyAndToleratesMissingFiles)
{
    const QString file = Path(QStringLiteral("schreibgeschützt.txt"));
    Write(file, "x");
    // Takes away the owner's write right, so the deletion has to succeed on a read-only file.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(Delete_File(file, true, &messages));
    EXPECT_FALSE(QFileInfo::exists(file));
    // The file is already gone, which counts as success and gives no message.
    EXPECT_TRUE(Delete_File(file, true, &messages));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Dateien_Test, DeleteFileThatCannotGoIsReported)
{
    // A file in a folder that is really a file: it can neither be there nor be
    // deleted; and a file inside /proc cannot be deleted, even by the superuser.
    const QString proc_file = QStringLiteral("/proc/self/status");
    // A missing file would count as deleted, so the refusal below means something only if this one
    // exists.
    ASSERT_TRUE(QFileInfo::exists(proc_file));
    EXPECT_FALSE(Delete_File(proc_file, true, &messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Löschen der Datei '/proc/self/status' verweigert !"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Löschen"));
    EXPECT_FALSE(Delete_File(proc_file));  // without a message
    EXPECT_EQ(messages.Log().size(), 1u);
}

TEST_F(Dateien_Test, KillFilesSilentMatchesOnlyStarAndQuestionMark)
{
    // The pattern used below must take the first three names, "12.emf" showing that letter case is
    // ignored and "[1]" that the star covers brackets. The other two differ in prefix or extension
    // and must stay.
    for (const char* name :
         {"4711_Seite1.EMF", "4711_Seite12.emf", "4711_Seite[1].EMF", "0815_Seite1.EMF", "4711_Seite1.txt"})
        Write(Path(QString::fromUtf8(name)), "x");
    // The folder's name fits the pattern too, but only files may be removed.
    QDir(dir.path()).mkdir(QStringLiteral("4711_Seite_Ordner.EMF"));
    Kill_Files_Silent(Path(QStringLiteral("4711_Seite*.EMF")));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("0815_Seite1.EMF"), QStringLiteral("4711_Seite1.txt"),
                                      QStringLiteral("4711_Seite_Ordner.EMF")}));
    // The question mark stands for the single "1", so this removes the 0815 file and leaves the
    // text file and the folder: two entries.
    Kill_Files_Silent(Path(QStringLiteral("0815_Seite?.EMF")));
    Kill_Files_Silent(Path(QStringLiteral("nichts/da*")));  // a missing folder is no error
    EXPECT_EQ(Entries().size(), 2);
}

TEST_F(Dateien_Test, CopyKeepsDateAndReplacesTheTarget)
{
    const QString source = Path(QStringLiteral("Material Quelle.txt"));
    const QString target = Path(QStringLiteral("Zielordner mit ä/Material.txt"));
    Write(source, "Steinzeug;200;23\r\n");
    // A fixed date in the past, so a copy stamped with the current time would be noticed.
    const QDateTime stamp(QDate(2019, 3, 4), QTime(5, 6, 7));
    {
        // ReadWrite does not truncate the content. The inner scope closes the file before it is
        // copied, so nothing touches its date afterwards.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(Copy_File(source, target));  // the target's folder is missing
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Zielordner mit ä")));
    Write(target, "alt");
    ASSERT_TRUE(Copy_File(source, target));
    EXPECT_EQ(Read(target), QByteArray("Steinzeug;200;23\r\n"));
    EXPECT_EQ(QFileInfo(target).lastModified(), stamp);
    EXPECT_EQ(Get_File_Date(target), QStringLiteral("04.03.2019 05:06:07"));
    // Neither a missing source nor a folder as source may damage the target, whose content is read
    // again below.
    EXPECT_FALSE(Copy_File(Path(QStringLiteral("fehlt")), target));
    EXPECT_FALSE(Copy_File(dir.path(), target));
    EXPECT_EQ(Read(target), QByteArray("Steinzeug;200;23\r\n"));
}

TEST_F(Dateien_Test, CopyOnAFullVolumeKeepsTheOldTargetAndTheSource)
{
    const QString source = Path(QStringLiteral("groß.bin"));
    const QString target = Path(QStringLiteral("ziel.bin"));
    // Far above the 4096-byte limit, and written before that limit is set.
    const QByteArray big(200000, 'x');
    Write(source, big);
    Write(target, "alter Inhalt");

    // A file-size limit makes every write past 4096 bytes fail, as a full
    // volume does.
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // returns an error that the copy functions can handle.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. Keeping the hard limit lets an ordinary process raise the
    // value again afterwards.
    struct rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The results are stored and checked after the limit is restored, because it applies to the
    // whole process, including anything the test framework might write to a file.
    const bool copied = Copy_File(source, target);
    const bool safe_copied = Safe_Copy(source, target);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(copied);
    EXPECT_FALSE(safe_copied);
    EXPECT_EQ(Read(target), QByteArray("alter Inhalt"));
    EXPECT_EQ(Read(source), big);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("groß.bin"), QStringLiteral("ziel.bin")}));  // no half copy left
}

// The user's own copy of a layout installed read-only may be written; a
// target the user may not write is never replaced, though its folder would
// let the copy take its name, and keeps its rights.
TEST_F(Dateien_Test, SafeCopyOntoMissingAndReadOnlyTargets)
{
    const QString source = Path(QStringLiteral("a.lst"));
    const QString target = Path(QStringLiteral("b.lst"));
    Write(source, "neu");
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_TRUE(Safe_Copy(source, target));
    EXPECT_EQ(Read(target), QByteArray("neu"));
    // The source was read-only, yet the copy is writable: its missing write right is not passed
    // on.
    EXPECT_TRUE(QFileInfo(target).permissions() & QFileDevice::WriteOwner);
    // The source must be writable again before new content can be put in it.
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Write(source, "neuer");
    // The superuser may write to a file whatever its permission bits say, so the refusal shows
    // only without those rights.
    Run_Unprivileged(dir.path(), [&] {
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
        EXPECT_FALSE(Safe_Copy(source, target));
        EXPECT_EQ(Read(target), QByteArray("neu"));
        EXPECT_EQ(QFileInfo(target).permissions() & (QFileDevice::WriteOwner | QFileDevice::ReadOwner),
                  QFileDevice::ReadOwner);
        // The refused copy must leave no temporary file beside the two.
        EXPECT_EQ(Entries(), (QStringList{QStringLiteral("a.lst"), QStringLiteral("b.lst")}));
    });
}

TEST_F(Dateien_Test, MakeDirCreatesTheWholePathEvenWithDoubledSeparators)
{
    const QString deep = dir.path() + QStringLiteral("//Projekte Süd//2024///Kanal-Ä");
    EXPECT_TRUE(Make_Dir(deep, true, &messages));
    EXPECT_TRUE(Dir_Exists(dir.path() + QStringLiteral("/Projekte Süd/2024/Kanal-Ä")));
    EXPECT_TRUE(Make_Dir(deep));  // already there
    // A relative path is refused instead of being created below the current folder.
    EXPECT_FALSE(Make_Dir(QStringLiteral("relativ/ordner")));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Dateien_Test, MakeDirExplainsWhyItFailed)
{
    // A plain file stands where the path needs a folder, so nothing can be created below it.
    Write(Path(QStringLiteral("Datei")), "x");
    const QString blocked = Path(QStringLiteral("Datei/Unterordner"));
    EXPECT_FALSE(Make_Dir(blocked, true, &messages));
    // 300 letters take 600 bytes in UTF-8, more than the 255 bytes that common Linux file systems
    // allow for one name.
    const QString too_long = Path(QString(300, QChar(u'ä')));
    EXPECT_FALSE(Make_Dir(too_long, true, &messages));
    EXPECT_FALSE(Make_Dir(QStringLiteral("/proc/korvat_gibt_es_nicht"), true, &messages));
    // Same path as before, but the false flag suppresses the message although a recorder is
    // passed; hence three entries for four failures.
    EXPECT_FALSE(Make_Dir(QStringLiteral("/proc/korvat_gibt_es_nicht"), false, &messages));
    ASSERT_EQ(messages.Log().size(), 3u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Falscher Verzeichnisname"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Das Unterverzeichnis '") + blocked +
                                            QStringLiteral("' konnte nicht erzeugt werden. Der gewählte "
                                                           "Verzeichnisname ist nicht korrekt!"));
    EXPECT_EQ(messages.Log()[1].title, QStringLiteral("Falscher Verzeichnisname"));
    EXPECT_FALSE(messages.Log()[2].prompt.isEmpty());
    for (const auto& m : messages.Log()) EXPECT_EQ(m.style & 0xFF, 16);
}

// A run in another process namespace has this run's process id: the file
// its probe writes must never be the one this run's probe removes.
TEST_F(Dateien_Test, WriteTestNeverTouchesAFileAnotherRunCouldHaveNamed)
{
    // User name and thread id alone can be the same in two runs, so this file plays the one that
    // another run has just written.
    const QString andere =
        Path(Get_User_Name() + QLatin1Char('_') + QString::number(Get_Thread_Id()) + QStringLiteral(".TMP"));
    QFile f(andere);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("of another run");
    f.close();
    QDate date;
    ASSERT_TRUE(Test_Write_Access(dir.path(), date, true, &messages));
    // The single entry shows both that the probe removed its own file and that it left this one in
    // place.
    EXPECT_EQ(Entries(), QStringList{QFileInfo(andere).fileName()});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("of another run"));
}

TEST_F(Dateien_Test, WriteTestLeavesNothingBehind)
{
    QDate date;
    ASSERT_TRUE(Test_Write_Access(dir.path(), date, true, &messages));
    EXPECT_EQ(date, QDate::currentDate());
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(messages.Log().empty());

    EXPECT_FALSE(Test_Write_Access(Path(QStringLiteral("fehlt")), date, true, &messages));
    // Fails as well but stays silent because of the false flag, so the log holds only the message
    // for the missing folder.
    EXPECT_FALSE(Test_Write_Access(QStringLiteral("/proc"), date, false, &messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Zugriffsfehler"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Bei dem Versuch auf das Verzeichnis '") +
                                            Path(QStringLiteral("fehlt")) +
                                            QStringLiteral("' zu zugreifen ist folgender Fehler aufgetreten:\r\n\r\n"
                                                           "Die Datei oder das Verzeichnis wurde nicht gefunden."));
}

TEST_F(Dateien_Test, FindFileInfoAndDates)
{
    Write(Path(QStringLiteral("b.txt")), "12345");
    Write(Path(QStringLiteral(".versteckt")), "");
    QDir(dir.path()).mkdir(QStringLiteral("a_ordner"));
    File_Info info;
    // With 0 as the mask the folder is passed over and a hidden file is still found; with
    // Directory, below, the folder is returned instead.
    EXPECT_EQ(Find_File_Info(Path(QStringLiteral("*")), 0, info), QStringLiteral(".versteckt"));
    EXPECT_EQ(info.attributes & File_Attr::Hidden, File_Attr::Hidden);
    EXPECT_EQ(Find_File_Info(Path(QStringLiteral("*")), File_Attr::Directory, info), QStringLiteral("a_ordner"));
    EXPECT_EQ(Find_File_Info(Path(QStringLiteral("b.txt")), 0, info), QStringLiteral("b.txt"));
    EXPECT_EQ(info.size, 5u);
    EXPECT_EQ(info.attributes & File_Attr::Directory, 0u);
    EXPECT_TRUE(info.last_write_time.isValid());
    EXPECT_TRUE(Find_File_Info(Path(QStringLiteral("*.pdf")), 0, info).isEmpty());
    EXPECT_TRUE(Get_File_Date(Path(QStringLiteral("fehlt"))).isEmpty());
    EXPECT_TRUE(Get_File_Date(Path(QStringLiteral("a_ordner"))).isEmpty());
    // Ten characters for the date, one blank and eight for the time.
    EXPECT_EQ(Get_File_Date(Path(QStringLiteral("b.txt"))).size(), 19);
}

TEST_F(Dateien_Test, DrivesAndNetworkPaths)
{
    // The total starts at -1 so that a call which leaves it unset fails the check for a positive
    // size.
    double free_bytes = -1, total_bytes = -1;
    bool ready = false;
    ASSERT_TRUE(Get_Drive_Space(dir.path(), free_bytes, total_bytes, ready));
    EXPECT_TRUE(ready);
    EXPECT_GT(total_bytes, 0.0);
    EXPECT_GE(total_bytes, free_bytes);
    EXPECT_FALSE(Get_Drive_Space(QStringLiteral("C:"), free_bytes, total_bytes, ready));
    // Neither folder exists yet, and a root is still found for the path; a relative path gives
    // none.
    EXPECT_FALSE(Get_Drive_Root(Path(QStringLiteral("neu/tiefer"))).isEmpty());
    EXPECT_TRUE(Get_Drive_Root(QStringLiteral("relativ")).isEmpty());
}

}  // namespace

}  // namespace dateien_test
