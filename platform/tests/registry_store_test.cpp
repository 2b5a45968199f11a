/*
 * Runs a registry kept in text files through its public calls, on a temporary folder that is new
 * for each case. The user hive and the machine hive stand in separate files, and the classes root
 * is a view over both. A change goes to its file at once, unless Sammeln has begun a collection,
 * which Schreiben then saves in one go. Results are checked by reading back, or on the files
 * themselves: by the folder's listing, or by the inode, which changes when a save replaces the
 * file.
 */
#include "platform/Registry_Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <vector>

namespace registry_store_test {

namespace {

class Registry_Store_Test : public ::testing::Test {
protected:
    // Declared before the store, whose paths are built from it, and so also destroyed after it.
    QTemporaryDir dir;
    // The user file lies in a folder that the fixture does not make; the store has to create it
    // before a write can succeed.
    Registry_Store store{dir.filePath(QStringLiteral("benutzer/Registry.txt")),
                         dir.filePath(QStringLiteral("Registry.txt"))};
    using S = Registry_Store::Status;
};

// Key and value names are found in any case, while the text of a value comes back exactly as
// written.
TEST_F(Registry_Store_Test, WriteReadRoundTripWithCaseInsensitiveNames)
{
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software\\UVO\\Pfade"),
                            QStringLiteral("Daten"), QStringLiteral("/home/planer/Projekte Süd")));
    QString value;
    EXPECT_EQ(
        store.Read(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\uvo\\PFADE"), QStringLiteral("DATEN"), value),
        S::Ok);
    EXPECT_EQ(value, QStringLiteral("/home/planer/Projekte Süd"));
    // The keys above were created on the way.
    EXPECT_TRUE(store.Key_Exists(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software")));
    EXPECT_TRUE(store.Key_Exists(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software\\UVO")));
    // The other hive is a separate file.
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\UVO\\Pfade"), QStringLiteral("Daten"),
                         value),
              S::Key_Missing);
}

TEST_F(Registry_Store_Test, MissingKeyMissingValueAndEmptyValueAreTold)
{
    // A marker: it must still stand after the reads that find nothing, as only a successful read
    // may set the result.
    QString value = QStringLiteral("vorher");
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QString(), value), S::Key_Missing);
    // An empty value name is a name of its own, and an empty text is still a value: the key then
    // has this one value and no other.
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QString(), QString()));
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QStringLiteral("x"), value),
              S::Value_Missing);
    EXPECT_EQ(value, QStringLiteral("vorher"));
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QString(), value), S::Ok);
    EXPECT_EQ(value, QString());
}

TEST_F(Registry_Store_Test, OddCharactersSurviveTheFile)
{
    // Brackets and the equals sign are syntax in the store file, and a raw line break would cut
    // the value in two. The %41 must come back as these three characters, so text that looks like
    // an escape may not be decoded on its own.
    const QString nasty = QStringLiteral("@a=b [c] %41\r\nzweite Zeile\t\"%1\" äöüß€");
    // The names need the same care as the text: an equals sign in the value name would otherwise
    // end it too early.
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K[1]=x"), QStringLiteral("@=n%"), nasty));
    QString value;
    ASSERT_EQ(store.Read(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K[1]=x"), QStringLiteral("@=n%"), value), S::Ok);
    EXPECT_EQ(value, nasty);
}

TEST_F(Registry_Store_Test, DeleteRefusesMissingKeysAndKeysWithSubkeys)
{
    // Only the value in X\Y is written; X exists merely as the key above it.
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("X\\Y"), QString(), QStringLiteral("1")));
    EXPECT_FALSE(store.Delete(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Nicht_da")));
    EXPECT_FALSE(store.Delete(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("X")));
    EXPECT_TRUE(store.Key_Exists(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("X\\Y")));
    EXPECT_TRUE(store.Delete(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("x\\y")));
    EXPECT_FALSE(store.Key_Exists(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("X\\Y")));
    // X outlives its last subkey and can be deleted only now that it has none.
    EXPECT_TRUE(store.Delete(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("X")));
    EXPECT_FALSE(store.Key_Exists(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("X")));
}

TEST_F(Registry_Store_Test, DeleteValueRemovesOneValueAndKeepsTheKey)
{
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610"),
                            QStringLiteral("Test"), QStringLiteral("2018.1")));
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610"),
                            QStringLiteral("Bleibt"), QStringLiteral("x")));
    // The names differ in case from those written, so deleting has to match them as reading does.
    EXPECT_TRUE(store.Delete_Value(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("software\\korvat_1610"),
                                   QStringLiteral("TEST")));
    QString value;
    // Value_Missing and not Key_Missing: the key is still there.
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610"), QStringLiteral("Test"),
                         value),
              S::Value_Missing);
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610"),
                         QStringLiteral("Bleibt"), value),
              S::Ok);
    // A value or key that is not there is told as a failure.
    EXPECT_FALSE(store.Delete_Value(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610"),
                                    QStringLiteral("Test")));
    EXPECT_FALSE(store.Delete_Value(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Nicht_da"), QStringLiteral("x")));
}

// Reading asks the user's Software\Classes first and falls back to the machine's; writing goes to
// the user part, even for a key that so far only the machine has.
TEST_F(Registry_Store_Test, ClassesRootIsTheUserPartOverTheMachinePart)
{
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\CLASSES\\.MASSEN"), QString(),
                            QStringLiteral("Maschine")));
    QString value;
    // The user part has no such key yet, so the answer comes from the machine hive.
    ASSERT_EQ(store.Read(Reg_Hive::HKEY_CLASSES_ROOT, QStringLiteral(".massen"), QString(), value), S::Ok);
    EXPECT_EQ(value, QStringLiteral("Maschine"));
    ASSERT_TRUE(
        store.Write(Reg_Hive::HKEY_CLASSES_ROOT, QStringLiteral(".MASSEN"), QString(), QStringLiteral("Benutzer")));
    ASSERT_EQ(store.Read(Reg_Hive::HKEY_CLASSES_ROOT, QStringLiteral(".MASSEN"), QString(), value), S::Ok);
    EXPECT_EQ(value, QStringLiteral("Benutzer"));
    // Read through the user hive, the value shows which of the two parts the write went to.
    ASSERT_EQ(store.Read(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software\\Classes\\.MASSEN"), QString(), value),
              S::Ok);
    EXPECT_EQ(value, QStringLiteral("Benutzer"));
}

TEST_F(Registry_Store_Test, WritesLeaveNoTemporaryFilesAndKeepDamagedLinesOut)
{
    const QString machine = store.Machine_File();
    QFile file(machine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two lines are damaged: an assignment before the first key, and a line without an equals
    // sign. The reader has to skip both and still find the value after them.
    file.write("KORVAT-Registry 1\nohne Schluessel=1\n[A]\nkaputt\nWert=gut\n");
    file.close();
    QString value;
    ASSERT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QStringLiteral("Wert"), value), S::Ok);
    EXPECT_EQ(value, QStringLiteral("gut"));
    ASSERT_TRUE(
        store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QStringLiteral("Neu"), QStringLiteral("2")));
    // Only files are listed, so subfolders do not count. The lock file stays beside the store
    // after a write and belongs to the expected result.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(left, (QStringList{QStringLiteral("Registry.txt"), QStringLiteral("Registry.txt.lck")}));
    // The write saved the whole file anew, so the value read from the damaged file has to be
    // carried over.
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QStringLiteral("Wert"), value), S::Ok);
}

// The file a store file stands in (a save writes a new file and renames it).
ino_t Knoten(const QString& datei)
{
    struct stat st {};
    // 0 stands for a file that cannot be looked up; the caller rules it out once before comparing,
    // as two failures would look like an unchanged file.
    return ::stat(QFile::encodeName(datei).constData(), &st) == 0 ? st.st_ino : 0;
}

// A value written as it already stands, and collected changes that leave a
// file as it was, write nothing; collected changes that do are written once,
// and reads see them before.
TEST_F(Registry_Store_Test, UnchangedFilesAreNotWrittenAgain)
{
    const QString machine = store.Machine_File();
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A\\B"), QString(), QStringLiteral("1")));
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("C"), QString(), QStringLiteral("2")));
    const ino_t vorher = Knoten(machine);
    ASSERT_NE(vorher, ino_t{0});
    // Names that differ only in case mean the same value, so this is no change.
    EXPECT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("a\\b"), QString(), QStringLiteral("1")));
    EXPECT_EQ(Knoten(machine), vorher);

    store.Sammeln();
    // C is deleted and written again with its old text. What counts is the final content against
    // the file, not whether calls were made in between.
    EXPECT_TRUE(store.Delete(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("C")));
    EXPECT_FALSE(store.Key_Exists(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("C")));
    EXPECT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("C"), QString(), QStringLiteral("2")));
    EXPECT_TRUE(store.Schreiben());
    EXPECT_EQ(Knoten(machine), vorher);

    store.Sammeln();
    EXPECT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("C"), QString(), QStringLiteral("3")));
    EXPECT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("D"), QString(), QStringLiteral("4")));
    QString value;
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("C"), QString(), value), S::Ok);
    EXPECT_EQ(value, QStringLiteral("3"));
    // The read above already gave 3, yet the file is still the old one: collected changes are held
    // in memory until Schreiben.
    EXPECT_EQ(Knoten(machine), vorher);
    EXPECT_TRUE(store.Schreiben());
    // The new file is written while the old one still exists, so it cannot have been given the
    // same inode number.
    EXPECT_NE(Knoten(machine), vorher);
    // A second store shares no memory with the first, so it shows what really reached the file.
    Registry_Store andere(store.User_File(), machine);
    EXPECT_EQ(andere.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("D"), QString(), value), S::Ok);
    EXPECT_EQ(value, QStringLiteral("4"));
    // A key that the collected changes did not touch must survive the save.
    EXPECT_EQ(andere.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A\\B"), QString(), value), S::Ok);
    EXPECT_EQ(value, QStringLiteral("1"));
}

TEST_F(Registry_Store_Test, UnwritableStoreFailsWithoutChangingAnything)
{
    // A folder standing where the store file should be: nothing can be written.
    Registry_Store blocked(dir.filePath(QStringLiteral("block")), dir.filePath(QStringLiteral("block")));
    // The folder is made after the store object, so the obstacle is met by the calls and not by
    // the constructor.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("block")));
    EXPECT_FALSE(blocked.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QString(), QStringLiteral("1")));
    QString value = QStringLiteral("vorher");
    // An unreadable store is told as Error and not as Key_Missing, so that a caller does not take
    // it for an empty one.
    EXPECT_EQ(blocked.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("A"), QString(), value), S::Error);
    EXPECT_EQ(value, QStringLiteral("vorher"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("block"))).isDir());
}

TEST_F(Registry_Store_Test, ConcurrentWritersLoseNothing)
{
    // Makes 80 values. Names are built from w * 100 + i, so writer 3 in round 7 writes w307, and
    // no two writers share a name as long as Per_Writer stays at 100 or below.
    constexpr int Writers = 8, Per_Writer = 10;
    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w) {
        threads.emplace_back([this, w] {
            // Each thread has its own store, so the writers meet only in the file. Without a lock
            // around reading, changing and replacing it, a writer would save an older state over
            // another's value.
            Registry_Store own(store.User_File(), store.Machine_File());
            for (int i = 0; i < Per_Writer; ++i)
                own.Write(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Parallel"),
                          QStringLiteral("w") + QString::fromStdString(std::to_string(w * 100 + i)),
                          QStringLiteral("x"));
        });
    }
    for (auto& t : threads) t.join();
    int found = 0;
    for (int w = 0; w < Writers; ++w) {
        for (int i = 0; i < Per_Writer; ++i) {
            QString value;
            if (store.Read(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Parallel"),
                           QStringLiteral("w") + QString::fromStdString(std::to_string(w * 100 + i)), value) == S::Ok)
                ++found;
        }
    }
    // The threads do not check what Write answers; a failed write and a lost one both show up here
    // as a count below 80.
    EXPECT_EQ(found, Writers * Per_Writer);
}

}  // namespace

}  // namespace registry_store_test
