/*
 * Checks reading, writing and deleting of registry values, and the registration of the program's
 * two file types. The fixture points an Umgebung at a temporary folder, and a store opened from it
 * has one file for the user's part and one for the machine's. The fixture's own store is built
 * before SetUp fills in those paths, so each test opens it again before its first access. The
 * tests then write through the store and read back with Value, whose marker text tells a missing
 * value from an empty one.
 */
#include "common/Registry.h"
#include "common/Umgebung.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace registry_test {

namespace {

class Registry_Test : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the store member was opened from an env without
    // these paths. The blank in the program folder's name has to come through unchanged in the
    // registered icon and command texts.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        env.Path_Program = dir.filePath(QStringLiteral("Programm Ordner"));
        env.Program_File = QStringLiteral("korvat1610");
        env.Path_Data = dir.path();
        env.Path_UVO = dir.filePath(QStringLiteral("zustand"));
    }
    // Without a name it reads the key's own unnamed value. "(fehlt)" is passed as the default, so
    // a missing value cannot be mistaken for a stored empty text.
    QString Value(Reg_Hive hive, const QString& key, const QString& name = QString())
    {
        QString data = QStringLiteral("(fehlt)");
        Reg_Read(store, hive, key, name, data, QStringLiteral("(fehlt)"));
        return data;
    }
    // Raw bytes of a store file, to compare two states of it; a file that cannot be opened gives
    // an empty array.
    static QByteArray Content(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    Umgebung env;
    // Must stay below env: members are initialised in the order of their declaration, and this one
    // reads env.
    Registry_Store store = Open_Registry(env);
};

TEST_F(Registry_Test, ReadGivesTheDefaultForMissingKeysAndValues)
{
    store = Open_Registry(env);
    // Differs from the default, so the check below proves that a failed read overwrites data.
    QString data = QStringLiteral("alt");
    EXPECT_FALSE(Reg_Read(store, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\INGRADA"),
                          QStringLiteral("Pfad"), data, QStringLiteral("vorgabe")));
    EXPECT_EQ(data, QStringLiteral("vorgabe"));
    // Creates the key with a different value in it. The read before failed for want of the key,
    // the next one fails for want of the value.
    ASSERT_TRUE(Reg_Write(store, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\INGRADA"),
                          QStringLiteral("Leer"), QString()));
    data = QStringLiteral("alt");
    EXPECT_FALSE(Reg_Read(store, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\INGRADA"),
                          QStringLiteral("Pfad"), data, QStringLiteral("vorgabe")));
    EXPECT_EQ(data, QStringLiteral("vorgabe"));
    // A stored empty text counts as found: the call returns true and data becomes empty, not
    // "vorgabe".
    EXPECT_TRUE(Reg_Read(store, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\INGRADA"),
                         QStringLiteral("Leer"), data, QStringLiteral("vorgabe")));
    EXPECT_EQ(data, QString());
}

TEST_F(Registry_Test, ReadCutsAtNulAndTrimsTheRight)
{
    store = Open_Registry(env);
    // The two leading blanks must survive, the three trailing ones must go.
    ASSERT_TRUE(Reg_Write(store, Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K"), QStringLiteral("a"),
                          QStringLiteral("  Wert mit Blanks   ")));
    ASSERT_TRUE(Reg_Write(store, Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K"), QStringLiteral("b"),
                          QStringLiteral("vorne") + QChar(0) + QStringLiteral("hinten")));
    EXPECT_EQ(Value(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K"), QStringLiteral("a")),
              QStringLiteral("  Wert mit Blanks"));
    EXPECT_EQ(Value(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K"), QStringLiteral("b")), QStringLiteral("vorne"));
    EXPECT_TRUE(Reg_Delete(store, Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K")));
    // The first call removed the key together with its values, so there is nothing left to delete.
    EXPECT_FALSE(Reg_Delete(store, Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K")));
    EXPECT_EQ(Value(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("K"), QStringLiteral("a")), QStringLiteral("(fehlt)"));
}

TEST_F(Registry_Test, FileTypesAreRegisteredInBothParts)
{
    store = Open_Registry(env);
    Register_File_Types(store, env);
    const QString folder = env.Path_Program + QStringLiteral("/");
    for (const QString& prefix : {QString(), QStringLiteral("SOFTWARE\\CLASSES\\")}) {
        const Reg_Hive hive = prefix.isEmpty() ? Reg_Hive::HKEY_CLASSES_ROOT : Reg_Hive::HKEY_LOCAL_MACHINE;
        SCOPED_TRACE(prefix.toStdString());
        EXPECT_EQ(Value(hive, prefix + QStringLiteral(".MASSEN")), QStringLiteral("UVO_1610"));
        // The value must exist and be empty; if it were missing, Value would return "(fehlt)".
        EXPECT_EQ(Value(hive, prefix + QStringLiteral(".MASSEN\\ShellNew"), QStringLiteral("NULLFILE")), QString());
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("UVO_1610")),
                  QStringLiteral("Massenberechnung von UVO-KORVAT 1610"));
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("UVO_1610\\DefaultIcon")),
                  folder + QStringLiteral("KORVAT 1610.ICL,1"));
        // Windows puts the file's path in place of %1; the quotes keep a path with blanks together
        // as one argument.
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("UVO_1610\\Shell\\Open\\Command")),
                  folder + QStringLiteral("korvat1610 \"%1\""));
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("UVO_1610\\Shell")), QStringLiteral("OPEN"));
        EXPECT_EQ(Value(hive, prefix + QStringLiteral(".XXX")), QStringLiteral("XXX_UVO_1610"));
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("XXX_UVO_1610")),
                  QStringLiteral("Archivierte Massenberechnung von UVO-KORVAT 1610"));
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("XXX_UVO_1610\\DefaultIcon")),
                  folder + QStringLiteral("KORVAT 1610.ICL,2"));
        // The archive type gets a description and an icon but no open command.
        EXPECT_EQ(Value(hive, prefix + QStringLiteral("XXX_UVO_1610\\Shell\\Open\\Command")),
                  QStringLiteral("(fehlt)"));
    }
    // The classes root is the user's part.
    EXPECT_EQ(Value(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software\\Classes\\.massen")),
              QStringLiteral("UVO_1610"));
}

TEST_F(Registry_Test, RegisteringTwiceEqualsOnceAndAMovedProgramIsRewritten)
{
    store = Open_Registry(env);
    Register_File_Types(store, env);
    // Whole files are compared, so a second run may neither add an entry nor reorder the existing
    // ones.
    const QByteArray user_once = Content(store.User_File());
    const QByteArray machine_once = Content(store.Machine_File());
    Register_File_Types(store, env);
    EXPECT_EQ(Content(store.User_File()), user_once);
    EXPECT_EQ(Content(store.Machine_File()), machine_once);

    // The store stays open and only the environment changes; the command in the user's part and
    // the icon in the machine part must both follow.
    env.Path_Program = dir.filePath(QStringLiteral("neuer Ort"));
    Register_File_Types(store, env);
    EXPECT_EQ(Value(Reg_Hive::HKEY_CLASSES_ROOT, QStringLiteral("UVO_1610\\Shell\\Open\\Command")),
              env.Path_Program + QStringLiteral("/korvat1610 \"%1\""));
    EXPECT_EQ(Value(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\CLASSES\\XXX_UVO_1610\\DefaultIcon")),
              env.Path_Program + QStringLiteral("/KORVAT 1610.ICL,2"));
}

TEST_F(Registry_Test, MachinePartThatCannotBeWrittenIsSkippedSilently)
{
    // Path_UVO keeps its value from SetUp, so only the machine part loses its place.
    env.Path_Data = dir.filePath(QStringLiteral("keine_daten/datei"));
    QFile f(dir.filePath(QStringLiteral("keine_daten")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));  // a file where the data root's folder should be
    f.close();
    store = Open_Registry(env);
    Register_File_Types(store, env);
    // A failure in one part must not stop the other: the type is found in the classes root and
    // missing in the machine part.
    EXPECT_EQ(Value(Reg_Hive::HKEY_CLASSES_ROOT, QStringLiteral(".MASSEN")), QStringLiteral("UVO_1610"));
    EXPECT_EQ(Value(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\CLASSES\\.MASSEN")),
              QStringLiteral("(fehlt)"));
}

}  // namespace

}  // namespace registry_test
