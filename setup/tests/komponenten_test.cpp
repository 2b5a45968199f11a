/*
 * Tests the reading, installing and removing of a component package against a temporary program
 * tree and a registry store kept in two text files. Each test starts from a fresh tree with three
 * real control libraries and a package file that names them by relative path. The tests then
 * overwrite the package or a library to provoke refusals, or take the store through an
 * installation and back. Success is judged by comparing the store's values before and after, and
 * by creating the controls through the registered classes.
 */
#include "hosting/Com_Registry.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Control.h"
#include "platform/Registry_Store.h"
#include "setup/Komponenten.h"
#include "setup/Komponenten_Register.h"
#include "setup/tests/setup_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace komponenten_test {

namespace {

class Komponenten : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString baum() const { return dir.filePath(QStringLiteral("UVO_Soft")); }
    QString paket() const { return baum() + QStringLiteral("/SETUP/Komponenten/KORVAT_V_2018_1.komp"); }
    // Must stay below dir: members are initialised in declaration order, and both paths are built
    // from it.
    Registry_Store store{dir.filePath(QStringLiteral("benutzer.txt")),
                         baum() + QStringLiteral("/Registry_Rechner.txt")};
    const QStringList libs = {QStringLiteral("UVO_2013_Check"), QStringLiteral("UVO_2013_Button"),
                              QStringLiteral("UVO_2013_Frame")};

    void SetUp() override
    {
        QByteArray text = "# Test\nVersion=2018.1\n\n";
        for (const QString& lib : libs) {
            QDir().mkpath(baum() + QStringLiteral("/lib"));
            // A failed copy ends SetUp, and the test body is then not run.
            ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_LIBRARY_DIR "/") + lib + QStringLiteral(".so"),
                                    baum() + QStringLiteral("/lib/") + lib + QStringLiteral(".so")));
            // Relative to the package's own folder: from UVO_Soft/SETUP/Komponenten, two steps up
            // and into lib gives UVO_Soft/lib.
            text += "Bibliothek=../../lib/" + lib.toUtf8() + ".so\n";
        }
        Datei_Schreiben(paket(), text);
    }

    // Every value of the store's two files, as the program sees them.
    static QByteArray Inhalt(const QString& file)
    {
        // Each value line is prefixed with the key line above it, so equal names under different
        // keys stay distinct: "[A]" followed by "x=1" yields "[A]x=1". Comments, blank lines and
        // keys without values drop out, so an emptied key does not count as a difference.
        QByteArray werte;
        QByteArray schlüssel;
        for (const QByteArray& zeile : Datei_Lesen(file).split('\n')) {
            if (zeile.startsWith('['))
                schlüssel = zeile;
            else if (zeile.contains('='))
                werte += schlüssel + zeile + '\n';
        }
        return werte;
    }
};

}  // namespace

TEST_F(Komponenten, ThePackageNamesVersionAndLibrariesInsideTheTree)
{
    Komponenten_Paket p;
    ASSERT_TRUE(Komponenten_Lesen(paket(), p)) << p.Fehler.toStdString();
    EXPECT_EQ(p.Version, QStringLiteral("2018.1"));
    ASSERT_EQ(p.Bibliotheken.size(), 3);
    EXPECT_EQ(p.Bibliotheken[0], QDir::cleanPath(baum() + QStringLiteral("/lib/UVO_2013_Check.so")));

    // Three steps up leave UVO_Soft and land in the folder beside it.
    Datei_Schreiben(paket(), "Version=2018.1\nBibliothek=../../../ausserhalb.so\n");
    EXPECT_FALSE(Komponenten_Lesen(paket(), p));
    Datei_Schreiben(paket(), "Version=2018.1\nBibliothek=../../lib/fehlt.so\n");
    EXPECT_FALSE(Komponenten_Lesen(paket(), p));
    Datei_Schreiben(paket(), "Bibliothek=../../lib/UVO_2013_Check.so\n");
    EXPECT_FALSE(Komponenten_Lesen(paket(), p));  // no version
}

TEST_F(Komponenten, InstalledThenRemovedLeavesTheStoreAsItWas)
{
    // What the store held before: the file types the program registers.
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\CLASSES\\.MASSEN"), QString(),
                            QStringLiteral("UVO_1610")));
    // Gives the user's file a value too, so the later comparisons of it have something to lose.
    ASSERT_TRUE(store.Write(Reg_Hive::HKEY_CURRENT_USER, QStringLiteral("Software\\UVO"), QStringLiteral("x"),
                            QStringLiteral("1")));
    const QByteArray rechner_vorher = Inhalt(store.Machine_File());
    const QByteArray benutzer_vorher = Inhalt(store.User_File());

    Bibliotheken_Komponenten k;
    ASSERT_TRUE(k.Installieren(paket(), store)) << k.Fehler.toStdString();
    QString v;
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, v),
              Registry_Store::Status::Ok);
    EXPECT_EQ(v, QStringLiteral("2018.1"));
    // Machine-scoped: the user's part is untouched, and the classes root sees them.
    EXPECT_EQ(Inhalt(store.User_File()), benutzer_vorher);
    Store_Com_Registry klassen(store);
    Object_Loader loader(klassen);
    for (const QString& lib : libs) {
        QString fehler;
        // The class name repeats the library's name and ends in an underscore, as in
        // UVO_2013_Check.UVO_2013_Check_.
        auto c = loader.Create_Object(lib + QLatin1Char('.') + lib + QLatin1Char('_'), &fehler);
        EXPECT_TRUE(c) << fehler.toStdString();
    }

    ASSERT_TRUE(k.Entfernen(paket(), store)) << k.Fehler.toStdString();
    EXPECT_EQ(Inhalt(store.Machine_File()), rechner_vorher);
    EXPECT_EQ(Inhalt(store.User_File()), benutzer_vorher);
}

TEST_F(Komponenten, AFailedInstallationTakesBackWhatItRegistered)
{
    // The third library is no control library.
    Datei_Schreiben(baum() + QStringLiteral("/lib/UVO_2013_Frame.so"), "kein ELF");
    const QByteArray vorher = Inhalt(store.Machine_File());
    Bibliotheken_Komponenten k;
    EXPECT_FALSE(k.Installieren(paket(), store));
    EXPECT_FALSE(k.Fehler.isEmpty());
    EXPECT_EQ(Inhalt(store.Machine_File()), vorher);
}

}  // namespace komponenten_test
