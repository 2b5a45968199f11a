#include "common/Ini.h"

#include "common/Codepage.h"
#include "common/Message.h"

#include "testing/Kodierte_Projekte.h"
#include "testing/Unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace ini_test {

namespace {

class Ini_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString Path(const QString& name) const { return dir.filePath(name); }

    QString Write(const QString& name, const QString& text) const
    {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Ansi_Encode(text));
        return Path(name);
    }

    QByteArray Bytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const char* const Sample =
    "key0=before any section\r\n"
    "[Allgemein]\r\n"
    "Leer=\r\n"
    "  Prozente =   10;20;30  \r\n"
    "Formel=a=b\r\n"
    "Doppelt==x\r\n"
    "Pfad=C:\\Daten\\\\\r\n"
    "Zweimal=erster\r\n"
    "zweimal=zweiter\r\n"
    "; Kommentar=nein\r\n"
    "Kommentar=a;b\r\n"
    "Zitat=\"in Anführung\"\r\n"
    "[  Raum  ]\r\n"
    "k=1\r\n"
    "[Allgemein]\r\n"
    "Zweimal=dritter\r\n"
    "Neu=in zweiter Sektion\r\n"
    "[Straße]\r\n"
    "Länge=12.5\r\n";

struct Cached_Case {
    const char* section;
    const char* key;
    const char* expected;
    bool found;
};

TEST_F(Ini_Test, CachedReadFollowsTheLineRules)
{
    const QString file = Write("a.ini", QString::fromUtf8(Sample));
    Ini_Cache cache;
    const Cached_Case cases[] = {
        {"Allgemein", "Leer", "", true},
        {"Allgemein", "Prozente", "10;20;30", true},
        {"allgemein", "PROZENTE", "10;20;30", true},
        {"Allgemein", "Formel", "a=b", true},
        {"Allgemein", "Doppelt", "x", true},
        {"Allgemein", "Pfad", "C:\\Daten", true},
        {"Allgemein", "Zweimal", "erster", true},
        {"Allgemein", "Kommentar", "a;b", true},
        {"Allgemein", "; Kommentar", "DEF", false},
        {"Allgemein", "Zitat", "\"in Anführung\"", true},
        {"Allgemein", "Neu", "in zweiter Sektion", true},
        {"Raum", "k", "1", true},
        {"", "key0", "DEF", false},
        {"Straße", "Länge", "12.5", true},
        {"STRAßE", "LÄNGE", "12.5", true},
        {"STRASSE", "LÄNGE", "DEF", false},  // "ß" is not turned into "SS"
        {"Allgemein", "Fehlt", "DEF", false},
    };
    for (const auto& c : cases) {
        bool found = !c.found;
        const QString v =
            cache.Read(QString::fromUtf8(c.section), QString::fromUtf8(c.key), file, "DEF", found, Ini_Cache::Projekt);
        EXPECT_EQ(v, QString::fromUtf8(c.expected)) << c.section << "|" << c.key;
        EXPECT_EQ(found, c.found) << c.section << "|" << c.key;
    }
    EXPECT_TRUE(cache.Has_Key(QString::fromUtf8("STRAßE|LÄNGE"), Ini_Cache::Projekt));
    EXPECT_TRUE(cache.Has_Key(Ini_Entry_Key(u"Allgemein", u"Leer"), Ini_Cache::Projekt));
    EXPECT_FALSE(cache.Has_Key("ALLGEMEIN|FEHLT", Ini_Cache::Projekt));
    EXPECT_FALSE(cache.Has_Key("ALLGEMEIN|LEER", Ini_Cache::Programm));
}

struct Direct_Case {
    const char* section;
    const char* key;
    const char* expected;
    bool found;
};

TEST_F(Ini_Test, DirectRead)
{
    const QString file = Write("a.ini", QString::fromUtf8(Sample));
    const Direct_Case cases[] = {
        {"Allgemein", "Leer", "DEF", false},
        {"Allgemein", "Prozente", "10;20;30", true},
        {"Allgemein", "Formel", "a=b", true},
        {"Allgemein", "Pfad", "C:\\Daten", true},
        {"Allgemein", "Zweimal", "erster", true},
        {"Allgemein", "Zitat", "in Anführung", true},
        {"Straße", "Länge", "12.5", true},
        {"Allgemein", "Fehlt", "DEF", false},
        {"Fehlt", "k", "DEF", false},
    };
    for (const auto& c : cases) {
        bool found = !c.found;
        const QString v = Ini_Read(QString::fromUtf8(c.section), QString::fromUtf8(c.key), file, "DEF", found);
        EXPECT_EQ(v, QString::fromUtf8(c.expected)) << c.section << "|" << c.key;
        EXPECT_EQ(found, c.found) << c.section << "|" << c.key;
    }
    bool found = true;
    EXPECT_EQ(Ini_Read("A", "B", Path("missing.ini"), "7", found), "7");
    EXPECT_FALSE(found);
}

TEST_F(Ini_Test, DirectReadGivesAtMost1023Characters)
{
    const QString file = Write("long.ini", "[S]\r\nk=" + QString(1500, u'x') + "\r\n");
    EXPECT_EQ(Ini_Read("S", "k", file).size(), 1023);
}

TEST_F(Ini_Test, SlotKeepsItsFileUntilAnotherOrARefresh)
{
    const QString a = Write("a.ini", "[S]\r\nk=alt\r\n");
    const QString b = Write("b.ini", "[S]\r\nk=b\r\n");
    Ini_Cache cache;
    EXPECT_EQ(cache.Read("S", "k", a, "", Ini_Cache::UVO), "alt");

    Write("a.ini", "[S]\r\nk=neu\r\n");
    // Same name in other letters: no reload.
    EXPECT_EQ(cache.Read("S", "k", a.toUpper(), "", Ini_Cache::UVO), "alt");
    // Another slot loads the file on its own.
    EXPECT_EQ(cache.Read("S", "k", a, "", Ini_Cache::Programm), "neu");
    // A second file takes the slot; the first is read anew afterwards.
    EXPECT_EQ(cache.Read("S", "k", b, "", Ini_Cache::UVO), "b");
    EXPECT_EQ(cache.Read("S", "k", a, "", Ini_Cache::UVO), "neu");

    Write("a.ini", "[S]\r\nk=dritte\r\n");
    EXPECT_EQ(cache.Read("S", "k", a, "", Ini_Cache::UVO), "neu");
    cache.Refresh();
    EXPECT_EQ(cache.Read("S", "k", a, "", Ini_Cache::UVO), "dritte");
}

TEST_F(Ini_Test, ManyShortEntriesAllFound)
{
    // Short lines: far more entries than the size of the file suggests.
    QString text = "[S]\r\n";
    for (int i = 0; i < 20000; ++i) text += "k" + QString::number(i) + "=" + QString::number(i * 2) + "\r\n";
    text += "k7=doppelt\r\n[T]\r\nk7=t\r\n";
    const QString file = Write("viele.ini", text);
    Ini_Cache cache;
    ASSERT_TRUE(cache.Load(file, Ini_Cache::Import));
    for (int i = 0; i < 20000; i += 997) {
        bool found = false;
        EXPECT_EQ(cache.Read("s", "K" + QString::number(i), file, "", found, Ini_Cache::Import),
                  QString::number(i * 2));
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(cache.Read("S", "k7", file, "", Ini_Cache::Import), "14");
    EXPECT_EQ(cache.Read("T", "k7", file, "", Ini_Cache::Import), "t");
    EXPECT_TRUE(cache.Has_Key("S|K19999", Ini_Cache::Import));
    EXPECT_FALSE(cache.Has_Key("S|K20000", Ini_Cache::Import));
}

TEST_F(Ini_Test, MissingFileGivesDefaultsUntilRefresh)
{
    const QString file = Path("spaeter.ini");
    Ini_Cache cache;
    bool found = true;
    EXPECT_EQ(cache.Read("S", "k", file, "D", found, Ini_Cache::Import), "D");
    EXPECT_FALSE(found);
    EXPECT_TRUE(cache.Load_Failed(Ini_Cache::Import));

    Write("spaeter.ini", "[S]\r\nk=da\r\n");
    EXPECT_EQ(cache.Read("S", "k", file, "D", Ini_Cache::Import), "D");
    cache.Refresh();
    EXPECT_EQ(cache.Read("S", "k", file, "D", Ini_Cache::Import), "da");
    EXPECT_FALSE(cache.Load_Failed(Ini_Cache::Import));
}

TEST_F(Ini_Test, ReadErrorIsReportedAndNothingServed)
{
    // Reading this file fails with an input/output error after opening.
    const QString file = "/proc/self/mem";
    if (!QFile::exists(file)) GTEST_SKIP() << "no /proc";
    Ini_Cache cache;
    const QString good = Write("g.ini", "[S]\r\nk=v\r\n");
    EXPECT_TRUE(cache.Load(good, Ini_Cache::Projekt));
    EXPECT_FALSE(cache.Load(file, Ini_Cache::Projekt));
    EXPECT_TRUE(cache.Load_Failed(Ini_Cache::Projekt));
    EXPECT_FALSE(cache.Has_Key("S|K", Ini_Cache::Projekt));
    bool found = true;
    EXPECT_EQ(cache.Read("S", "k", file, "D", found, Ini_Cache::Projekt), "D");
    EXPECT_FALSE(found);
}

TEST_F(Ini_Test, WriteCreatesReplacesAndAppends)
{
    const QString file = Path("w.ini");
    Scripted_Messages msgs;
    EXPECT_TRUE(Ini_Write("Allgemein", "Länge", file, "1.5", true, &msgs));
    EXPECT_EQ(Bytes(file), QByteArray("[Allgemein]\r\nL\xE4nge=1.5\r\n"));

    EXPECT_TRUE(Ini_Write("Allgemein", "Breite", file, ".5", true, &msgs));
    EXPECT_TRUE(Ini_Write("Neu", "k", file, "v", true, &msgs));
    EXPECT_TRUE(Ini_Write("ALLGEMEIN", "LÄNGE", file, "2", true, &msgs));
    EXPECT_TRUE(Ini_Write("allgemein", "Höhe", file, "3", true, &msgs));
    EXPECT_EQ(Bytes(file), QByteArray("[Allgemein]\r\nL\xC4NGE=2\r\nBreite=.5\r\nH\xF6he=3\r\n[Neu]\r\nk=v\r\n"));
    EXPECT_TRUE(msgs.Log().empty());
    EXPECT_EQ(Ini_Read("Allgemein", "Länge", file), "2");
}

TEST_F(Ini_Test, WriteKeepsOtherLinesAndKeyGoesBeforeBlankLine)
{
    const QString file = Write("w.ini", "; Kopf\r\n[A]\r\nx = 1 \r\n\r\n[B]\r\ny=2\r\n");
    EXPECT_TRUE(Ini_Write("A", "z", file, "3"));
    EXPECT_TRUE(Ini_Write("B", "y", file, "4"));
    EXPECT_EQ(Bytes(file), QByteArray("; Kopf\r\n[A]\r\nx = 1 \r\nz=3\r\n\r\n[B]\r\ny=4\r\n"));
}

TEST_F(Ini_Test, WriteTurnsLineBreaksIntoBlanks)
{
    const QString file = Path("w.ini");
    EXPECT_TRUE(Ini_Write("A", "k", file, "a\r\n[B]\nb"));
    EXPECT_EQ(Bytes(file), QByteArray("[A]\r\nk=a  [B] b\r\n"));
}

TEST_F(Ini_Test, WriteDoesNotTouchTheCache)
{
    const QString file = Write("c.ini", "[S]\r\nk=alt\r\n");
    Ini_Cache cache;
    EXPECT_EQ(cache.Read("S", "k", file, "", Ini_Cache::Projekt), "alt");
    EXPECT_TRUE(Ini_Write("S", "k", file, "neu"));
    EXPECT_EQ(cache.Read("S", "k", file, "", Ini_Cache::Projekt), "alt");
    cache.Refresh();
    EXPECT_EQ(cache.Read("S", "k", file, "", Ini_Cache::Projekt), "neu");
}

TEST_F(Ini_Test, AFileAlreadyHoldingTheTextIsNotWrittenAgain)
{
    // Inode and time show whether the file was replaced.
    const QString file = Write("u.ini", "[S]\r\nk=alt\r\n");
    const QDateTime damals(QDate(2001, 2, 3), QTime(4, 5, 6));
    const auto alt_machen = [&] {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(damals, QFileDevice::FileModificationTime));
    };
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    alt_machen();
    const ino_t vorher = inode();
    EXPECT_TRUE(Ini_Write("S", "k", file, "alt"));
    Ini_Text text;
    text.Set("S", "k", "alt");
    EXPECT_TRUE(text.Save(file));
    EXPECT_EQ(inode(), vorher);
    EXPECT_EQ(QFileInfo(file).lastModified(), damals);

    // A changed value or a changed file is written.
    EXPECT_TRUE(Ini_Write("S", "k", file, "neu"));
    EXPECT_EQ(Bytes(file), QByteArray("[S]\r\nk=neu\r\n"));
    alt_machen();
    text.Set("S", "k2", "x");
    EXPECT_TRUE(text.Save(file));
    EXPECT_EQ(Bytes(file), QByteArray("[S]\r\nk=alt\r\nk2=x\r\n"));
    EXPECT_NE(QFileInfo(file).lastModified(), damals);
}

TEST_F(Ini_Test, FailedWriteTellsTheUser)
{
    const QString file = Path("fehlt/x.ini");
    Scripted_Messages msgs;
    EXPECT_FALSE(Ini_Write("Sek", "Schl", file, "Wert", true, &msgs));
    ASSERT_EQ(msgs.Log().size(), 1u);
    const auto& m = msgs.Log().front();
    EXPECT_EQ(m.title, "Ini-Fehler");
    EXPECT_EQ(m.style, Msg::Information + Msg::Vordergrund);
    // The system's reason follows: the folder is not there.
    EXPECT_EQ(m.prompt, QString::fromUtf8("Das Abspeichern von 'Wert' in die Sektion 'Sek' unter dem Schlüsselwort "
                                          "'Schl' in die Ini-Datei '") +
                            file +
                            QString::fromUtf8("' war nicht erfolgreich!\r\n\r\nDie Datei oder das Verzeichnis wurde "
                                              "nicht gefunden."));
    EXPECT_FALSE(Ini_Write("Sek", "Schl", file, "Wert", false, &msgs));
    EXPECT_EQ(msgs.Log().size(), 1u);
}

TEST_F(Ini_Test, FailedWriteKeepsAReadOnlyFile)
{
    const QString file = Write("ro.ini", "[S]\r\nk=alt\r\n");
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(file, QFile::ReadOwner);
        EXPECT_FALSE(Ini_Write("S", "k", file, "neu", false));
        EXPECT_EQ(Bytes(file), QByteArray("[S]\r\nk=alt\r\n"));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    });
}

// A file written anew keeps who may read and write it: its mode bits and
// its group, one entry at a time or many at once.
TEST_F(Ini_Test, AWriteKeepsTheFilesModeAndGroup)
{
    const gid_t gruppe = Fremde_Gruppe();
    for (const bool viele : {false, true}) {
        const QString file = Write(viele ? "viele.ini" : "eins.ini", "[S]\r\nk=alt\r\n");
        const QByteArray name = QFile::encodeName(file);
        ASSERT_EQ(::chown(name.constData(), static_cast<uid_t>(-1), gruppe), 0);
        ASSERT_EQ(::chmod(name.constData(), 0660), 0);
        if (viele) {
            Ini_Einträge e;
            e.Set("S", "k", "ein längerer Wert");
            e.Set("T", "j", "neu");
            EXPECT_TRUE(e.Save(file));
        } else {
            EXPECT_TRUE(Ini_Write("S", "k", file, "ein längerer Wert", false));
        }
        EXPECT_EQ(Ini_Read("S", "k", file), QString::fromUtf8("ein längerer Wert")) << viele;
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0660u) << viele;
        EXPECT_EQ(st.st_gid, gruppe) << viele;
    }
}

TEST(Ini_Upper, CharacterByCharacter)
{
    EXPECT_EQ(Ini_Upper(u"straße"), QString::fromUtf8("STRAßE"));
    EXPECT_EQ(Ini_Upper(u"länge_1 a"), QString::fromUtf8("LÄNGE_1 A"));
    EXPECT_EQ(Ini_Upper(u"ABC"), "ABC");
    EXPECT_EQ(Ini_Entry_Key(u"Strang_1_Haltung 2", u"Länge"), QString::fromUtf8("STRANG_1_HALTUNG 2|LÄNGE"));
}

}  // namespace

// Many entries written at once leave the file as Ini_Write leaves it after
// writing them one by one: in the key's line of the first section of that
// name, after that section's last line, or in a new section at the end; the
// same key twice keeps the later value.
TEST_F(Ini_Test, ManyEntriesAtOnceEqualWritingThemOneByOne)
{
    struct Eintrag {
        const char *section, *key, *value;
    };
    const std::vector<Eintrag> einträge = {
        {"Allgemein", "Prozente", "5"},          // a key with blanks round it
        {"allgemein", "ZWEIMAL", "vierter"},     // letter case; the first of two
        {"Allgemein", "Neu", "in erster"},       // only in the second section of that name: added to the first
        {"Raum", "k", "2"},                      // a header with blanks
        {"Raum", "m", "neu"},                    // added after the section's last line
        {"Kommentar", "x", "1"},                 // a new section
        {"Kommentar", "y", "2"},                 // ...which takes the next key
        {"Raum", "m", "später"},                 // a key added before, written again
        {"Straße", "Länge", "7\r\n[Einschub]"},  // line breaks become blanks
        {"Allgemein", "Neu", "zuletzt"},
    };
    // The sample as written, with a blank line closing a section, and in two
    // forms this program does not write (LF only; no line end at the end).
    auto schreiben = [](const QString& pfad, const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray sample =
        Ansi_Encode(QString::fromUtf8(Sample)).replace("[  Raum  ]\r\nk=1\r\n", "[  Raum  ]\r\nk=1\r\n\r\n");
    const QByteArray formen[] = {sample, QByteArray(sample).replace("\r\n", "\n"), sample.left(sample.size() - 2)};
    int n = 0;
    for (const QByteArray& form : formen) {
        SCOPED_TRACE(n);
        const QString einzeln = dir.filePath(QStringLiteral("einzeln%1.ini").arg(n));
        const QString zusammen = dir.filePath(QStringLiteral("zusammen%1.ini").arg(n));
        ++n;
        schreiben(einzeln, form);
        schreiben(zusammen, form);
        Ini_Einträge alle;
        for (const Eintrag& e : einträge) {
            ASSERT_TRUE(Ini_Write(QString::fromUtf8(e.section), QString::fromUtf8(e.key), einzeln,
                                  QString::fromUtf8(e.value), false));
            ASSERT_TRUE(alle.Set(QString::fromUtf8(e.section), QString::fromUtf8(e.key), QString::fromUtf8(e.value)));
        }
        ASSERT_TRUE(alle.Save(zusammen));
        EXPECT_EQ(Bytes(zusammen).toStdString(), Bytes(einzeln).toStdString());
    }
    // A missing file is made; an empty name is refused.
    Ini_Einträge neu;
    EXPECT_FALSE(neu.Set(QString(), QStringLiteral("k"), QStringLiteral("v")));
    ASSERT_TRUE(neu.Set(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.ini"));
    ASSERT_TRUE(neu.Save(fehlt));
    EXPECT_EQ(Bytes(fehlt), QByteArray("[A]\r\nk=v\r\n"));
}

TEST_F(Ini_Test, ManyEntriesAtOnceKeepTheBytesOfOtherLines)
{
    // A byte that Windows-1252 leaves undefined stays as it was in a line
    // no entry touches.
    const QString datei = dir.filePath(QStringLiteral("roh.ini"));
    const QByteArray roh("[A]\r\nx=\x81\x8d\r\nk=1\r\n", 16);
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(roh);
    }
    Ini_Einträge e;
    ASSERT_TRUE(e.Set(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    ASSERT_TRUE(e.Save(datei));
    EXPECT_EQ(Bytes(datei), QByteArray("[A]\r\nx=\x81\x8d\r\nk=2\r\n", 16));
}

// Entries that each replace a line of the same length are written into the
// file where it stands (the file stays the same file, read only as far as
// the last of them); the bytes are those the whole way writes. Any other
// entry (longer, shorter, a key the section lacks) takes the whole way.
TEST_F(Ini_Test, EntriesOfTheSameLengthAreWrittenInPlace)
{
    const QByteArray vorher(
        "[File]\r\nVersion=2018\r\n[Allgemein]\r\nCurrent_Tab=1\r\nCurrent_Strang=12\r\n"
        "[Strang_1]\r\nCurrent_Index=3\r\n[Allgemein]\r\nCurrent_Tab=9\r\n");
    struct Fall {
        const char *section, *key, *value;
        bool an_ort;
    };
    const std::vector<Fall> fälle = {
        {"Allgemein", "Current_Tab", "2", true},
        {"ALLGEMEIN", "current_strang", "47", true},  // letter case of the names: the line keeps the entry's
        {"Strang_1", "Current_Index", "7", true},
        {"Allgemein", "Current_Strang", "100", false},    // longer
        {"Strang_1", "Current_Index", "", false},         // shorter
        {"Strang_1", "Current_Gruppierung", "0", false},  // not in the section
        {"Strang_2", "Current_Index", "1", false},        // no such section
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.section) + " " + f.key + "=" + f.value);
        const QString einzeln = Path(QStringLiteral("einzeln.ini")), zusammen = Path(QStringLiteral("zusammen.ini"));
        for (const QString& p : {einzeln, zusammen}) {
            QFile d(p);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(vorher);
        }
        const auto inode = [](const QString& p) {
            struct stat st {};
            return stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : ino_t{0};
        };
        const ino_t alt = inode(zusammen);
        ASSERT_TRUE(Ini_Write(QString::fromUtf8(f.section), QString::fromUtf8(f.key), einzeln,
                              QString::fromUtf8(f.value), false));
        Ini_Einträge e;
        ASSERT_TRUE(e.Set(QString::fromUtf8(f.section), QString::fromUtf8(f.key), QString::fromUtf8(f.value)));
        ASSERT_TRUE(e.Save(zusammen));
        EXPECT_EQ(Bytes(zusammen).toStdString(), Bytes(einzeln).toStdString());
        EXPECT_EQ(inode(zusammen) == alt, f.an_ort);
    }
    // A file that another name shares is not changed under that name.
    const QString datei = Path(QStringLiteral("geteilt.ini")), zweiter = Path(QStringLiteral("zweiter.ini"));
    {
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(vorher);
    }
    ASSERT_EQ(::link(QFile::encodeName(datei).constData(), QFile::encodeName(zweiter).constData()), 0);
    Ini_Einträge e;
    ASSERT_TRUE(e.Set(QStringLiteral("Allgemein"), QStringLiteral("Current_Tab"), QStringLiteral("3")));
    ASSERT_TRUE(e.Save(datei));
    EXPECT_EQ(Bytes(zweiter), vorher);
    EXPECT_EQ(Bytes(datei), QByteArray(vorher).replace("Current_Tab=1", "Current_Tab=3"));
}

}  // namespace ini_test

namespace ini_test {

namespace {

// A file an editor saved in UTF-8 (with or without a mark) or UTF-16, with
// tabs round its "=": a direct read gives its values, and an entry written
// into it, one at a time or many at once, leaves it in its encoding, every
// other line as it was.
TEST_F(Ini_Test, AFileAsAnEditorSavedItIsReadAndWrittenInItsEncoding)
{
    const QString vorher = QStringLiteral("[Straße]\r\nLänge\t=\t12.5\r\nName=Müller Ω\r\n[Zweite]\r\nx=1\r\n");
    const QString nachher = QStringLiteral("[Straße]\r\nLänge=7 ≤ 8\r\nName=Müller Ω\r\n[Zweite]\r\nx=1\r\ny=Öl\r\n");
    struct Form {
        QByteArray vorher, nachher;
    };
    const Form formen[] = {
        {vorher.toUtf8(), nachher.toUtf8()},
        {"\xEF\xBB\xBF" + vorher.toUtf8(), "\xEF\xBB\xBF" + nachher.toUtf8()},
        {Als_Utf16(vorher, true), Als_Utf16(nachher, true)},
        {Als_Utf16(vorher, false), Als_Utf16(nachher, false)},
    };
    int n = 0;
    for (const Form& form : formen) {
        SCOPED_TRACE(form.vorher.toHex().toStdString());
        const QString einzeln = Path(QStringLiteral("u%1.ini").arg(++n)),
                      zusammen = Path(QStringLiteral("z%1.ini").arg(n));
        for (const QString& p : {einzeln, zusammen}) {
            QFile d(p);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(form.vorher);
        }
        EXPECT_EQ(Ini_Read(QStringLiteral("Straße"), QStringLiteral("Länge"), einzeln), QStringLiteral("12.5"));
        EXPECT_EQ(Ini_Read(QStringLiteral("straße"), QStringLiteral("name"), einzeln), QStringLiteral("Müller Ω"));
        ASSERT_TRUE(
            Ini_Write(QStringLiteral("Straße"), QStringLiteral("Länge"), einzeln, QStringLiteral("7 ≤ 8"), false));
        ASSERT_TRUE(Ini_Write(QStringLiteral("Zweite"), QStringLiteral("y"), einzeln, QStringLiteral("Öl"), false));
        EXPECT_EQ(Bytes(einzeln).toHex().toStdString(), form.nachher.toHex().toStdString());
        Ini_Einträge e;
        ASSERT_TRUE(e.Set(QStringLiteral("Straße"), QStringLiteral("Länge"), QStringLiteral("7 ≤ 8")));
        ASSERT_TRUE(e.Set(QStringLiteral("Zweite"), QStringLiteral("y"), QStringLiteral("Öl")));
        ASSERT_TRUE(e.Save(zusammen));
        EXPECT_EQ(Bytes(zusammen).toHex().toStdString(), form.nachher.toHex().toStdString());
    }
    // An entry of the same length in ASCII goes into the line where it
    // stands, in UTF-8 as in Windows-1252; one that is not ASCII takes the
    // whole way, which keeps the file's encoding.
    const QByteArray utf8 = QStringLiteral("[Ä]\r\nk=12\r\nn=Müller\r\n").toUtf8();
    for (const auto& [wert, erwartet] :
         {std::pair(QStringLiteral("34"), QStringLiteral("[Ä]\r\nk=34\r\nn=Müller\r\n")),
          std::pair(QStringLiteral("ß"), QStringLiteral("[Ä]\r\nk=ß\r\nn=Müller\r\n"))}) {
        const QString p = Path(QStringLiteral("ort.ini"));
        QFile d(p);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(utf8);
        d.close();
        Ini_Einträge e;
        ASSERT_TRUE(e.Set(QStringLiteral("Ä"), QStringLiteral("k"), wert));
        ASSERT_TRUE(e.Save(p));
        EXPECT_EQ(Bytes(p), erwartet.toUtf8());
    }
}

}  // namespace

}  // namespace ini_test
