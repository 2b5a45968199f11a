// Printer definitions: the ".DDUVO" file byte for byte, loading damaged
// files without losing them, the limit of 100, and where the definition of
// a print job comes from.
#include "common/Message.h"
#include "print/Druck_Definitionen.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace druck_definitionen_test {

namespace {

// A file that can't be opened reads as empty, so a missing file and an empty one compare equal
// here. The tables below use that: an empty expectation also stands for "no file".
QByteArray Lesen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and ends only this helper, so the calling test goes on after a
// failure. The QFile closes when the helper returns, so the bytes are there for the next reader.
void Schreiben(const QString& datei, const QByteArray& daten)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

// Fixes the byte order to little-endian whatever the host, as the file format has it: 1 becomes 01
// 00 00 00.
QByteArray I32(int32_t v)
{
    char b[4];
    qToLittleEndian<int32_t>(v, b);
    return QByteArray(b, 4);
}

// Shares driver version 7 with the default of Def(), so a definition made by Def("Laser", ...)
// fits this printer unless a test passes another version.
Drucker_Beschreibung Laser(const QString& name = QStringLiteral("Laser"), const QString& port = QStringLiteral("LPT1:"))
{
    Drucker_Beschreibung d = KORVAT_PDF_Drucker();
    d.Name = name;
    d.Port = port;
    d.Treiber = QStringLiteral("Laser Treiber");
    d.Version = 7;
    return d;
}

// Margins and switches keep their defaults. The settings block is filled with 0x11 and has exactly
// größe bytes, which is also the block size that ends up in the file.
Druck_Definition Def(const QString& name, const QString& port, int32_t version = 7, int32_t größe = DM_Größe_Eigen)
{
    Druck_Definition d;
    d.Device_Name = name;
    d.Port_Name = port;
    d.Driver_Version = version;
    d.DM.daten = QByteArray(größe, '\x11');
    return d;
}

// Each test gets its own temporary folder, with the user's definitions in "DDUVO" and the shipped
// standards in "Standard", so nothing is carried over from one test to the next.
class Definitionen : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Druck_Definitionen dd;
    QString Datei() const { return dir.filePath(QStringLiteral("DDUVO/Quer.DDUVO")); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("DDUVO"));
        QDir(dir.path()).mkpath(QStringLiteral("Standard"));
        dd.DD_Datei = Datei();
        dd.Standard_Ordner = dir.filePath(QStringLiteral("Standard"));
    }
};

}  // namespace

TEST_F(Definitionen, DateiBytegenauWieVonHandAufgestellt)
{
    // All four bytes of the version differ, so a wrong byte order would show: 0x01020304 must
    // appear in the file as 04 03 02 01.
    Druck_Definition d = Def(QStringLiteral("Drucker Ä"), QStringLiteral("LPT1:"), 0x01020304, 3);
    d.Rand_Links = 10.5f;   // 0x41280000
    d.Rand_Rechts = -1.0f;  // 0xBF800000
    d.Datei_Flag = -1;
    d.Umgekehrt_Flag = 1;
    d.DM.daten = QByteArray("\x01\x02\x03", 3);
    dd.DD_Liste = {d};
    dd.DD_Kennung = 1;
    ASSERT_TRUE(dd.Save_DD());

    QByteArray erwartet;
    // The header is the number of definitions followed by DD_Kennung, both 1 here. The explicit
    // length is needed because the literal contains zero bytes.
    erwartet += QByteArray("\x01\0\0\0\x01\0\0\0", 8);
    // Names fill 256 bytes, padded with spaces, one byte per character: "Drucker Ä" takes 9 bytes
    // with Ä as C4, which leaves 247 spaces.
    erwartet += QByteArray("Drucker \xC4") + QByteArray(256 - 9, ' ');
    erwartet += QByteArray("LPT1:") + QByteArray(256 - 5, ' ');
    erwartet += QByteArray("\x04\x03\x02\x01", 4);
    erwartet += QByteArray("\x00\x00\x28\x41", 4);
    erwartet += QByteArray("\x00\x00\x80\xBF", 4);
    erwartet += QByteArray(8, '\0');                // top and bottom margins 0.0
    erwartet += QByteArray("\xFF\xFF\x01\x00", 4);  // switches -1 and 1
    erwartet += QByteArray("\x03\0\0\0", 4);        // block size 3
    erwartet += QByteArray("\x01\x02\x03", 3);
    EXPECT_EQ(Lesen(Datei()), erwartet);
    // The fixed part of a record is 256 + 256 for the names, 4 for the version, 16 for four
    // margins, 4 for two switches and 4 for the block size: 540 bytes. The block itself follows.
    EXPECT_EQ(erwartet.size(), 8 + 540 + 3);

    // The way back: loading and saving again must give the same bytes, so neither the padding nor
    // the settings block may change in a round trip.
    Druck_Definitionen wieder;
    wieder.DD_Datei = Datei();
    wieder.Load_DD();
    ASSERT_EQ(wieder.DD_Anzahl(), 1);
    EXPECT_EQ(DD_Name(wieder.DD_Liste[0].Device_Name), QStringLiteral("Drucker Ä"));
    EXPECT_EQ(wieder.DD_Liste[0].Rand_Links, 10.5f);
    ASSERT_TRUE(wieder.Save_DD());
    EXPECT_EQ(Lesen(Datei()), erwartet);
}

TEST_F(Definitionen, LadenAusDateienAlsTabelle)
{
    // One complete record without the 8 byte header, as building material for the files below.
    const QByteArray satz = Druck_Definitionen::Datei_Bytes(1, {Def(QStringLiteral("A"), QStringLiteral("P"))}).mid(8);
    auto kopf = [](int32_t n, int32_t kennung) { return I32(n) + I32(kennung); };
    // The Kennung 5 differs from the 1 expected of a failed or empty load, so the table can tell
    // whether the header was really taken over.
    auto viele = [&](int32_t n) {
        QByteArray b = kopf(n, 5);
        for (int32_t i = 0; i < n; ++i) b += satz;
        return b;
    };
    // The block size is the last field of the fixed part, at offset 536. Here it announces
    // 2147483647 bytes while only 10 follow, so the size must be checked against the rest of the
    // file.
    QByteArray riesig = kopf(1, 1) + satz.left(536) + I32(0x7FFFFFFF) + QByteArray(10, 'x');
    // Three records are announced, but the file ends 300 bytes into the second. The expected count
    // is 0, not 1: a damaged file is not loaded in part.
    QByteArray kurz = kopf(3, 1) + satz + satz.left(300);
    QByteArray lang_name = Druck_Definitionen::Datei_Bytes(1, {Def(QString(300, u'ü'), QStringLiteral("USB001"))});
    struct Fall {
        const char* name;
        QByteArray datei;  // empty: no file
        int32_t anzahl, kennung;
        bool beschädigt;
    } fälle[] = {
        {"fehlt", {}, 0, 1, false},
        {"n 0", kopf(0, 9), 0, 1, false},
        {"n -1", kopf(-1, 9), 0, 1, false},
        {"100", viele(100), 100, 5, false},
        {"101", viele(101), 0, 1, true},
        {"kurz", kurz, 0, 1, true},
        {"riesiges DM_Groesse", riesig, 0, 1, true},
        {"Umlaute, über 256 Bytes", lang_name, 1, 1, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Leftovers of the row before would falsify this one: an old list would stand in for the
        // missing file, and an old ".defekt" could hide that none was written.
        QFile::remove(Datei());
        QFile::remove(Datei() + QStringLiteral(".defekt"));
        if (!f.datei.isEmpty()) Schreiben(Datei(), f.datei);
        // The same object goes through all rows, so a load must also reset what was there. After
        // row "100", row "101" has to bring 100 definitions and Kennung 5 down to 0 and 1.
        dd.Load_DD();
        EXPECT_EQ(dd.DD_Anzahl(), f.anzahl);
        EXPECT_EQ(dd.DD_Kennung, f.kennung);
        // The file is never deleted by a load, damaged or not.
        EXPECT_EQ(Lesen(Datei()), f.datei);
        if (f.beschädigt) {
            // The next save keeps what was there beside the new list.
            dd.DD_Liste = {Def(QStringLiteral("Neu"), QStringLiteral("P"))};
            ASSERT_TRUE(dd.Save_DD());
            EXPECT_EQ(Lesen(Datei() + QStringLiteral(".defekt")), f.datei);
            dd.Load_DD();
            EXPECT_EQ(dd.DD_Anzahl(), 1);
        }
    }
    // The long name was cut at 256 bytes (one byte per "ü").
    Schreiben(Datei(), lang_name);
    dd.Load_DD();
    EXPECT_EQ(dd.DD_Liste[0].Device_Name, QString(256, u'ü'));
    // The size is that of a single ordinary record, so the cut happens when the bytes are made,
    // not when they are read.
    EXPECT_EQ(lang_name.size(), 8 + 540 + DM_Größe_Eigen);
}

// The new definition goes to the front and the last one falls out: D0 moves to index 1, D98
// becomes the last, and D99 is gone.
TEST_F(Definitionen, HundertsteHinzuGefügteVerdrängtDieÄlteste)
{
    for (int i = 0; i < 100; ++i) dd.DD_Liste.push_back(Def(QStringLiteral("D%1").arg(i), QStringLiteral("P")));
    dd.DD_Aktuell = Def(QStringLiteral("Neu"), QStringLiteral("P"));
    dd.Add_DD();
    ASSERT_EQ(dd.DD_Anzahl(), 100);
    EXPECT_EQ(DD_Name(dd.DD_Liste.front().Device_Name), QStringLiteral("Neu"));
    EXPECT_EQ(DD_Name(dd.DD_Liste[1].Device_Name), QStringLiteral("D0"));
    EXPECT_EQ(DD_Name(dd.DD_Liste.back().Device_Name), QStringLiteral("D98"));
    // Nothing in this test calls Save_DD, and a missing file would load as 0 definitions. The 100
    // therefore show that Add_DD wrote the list itself.
    dd.Load_DD();
    EXPECT_EQ(dd.DD_Anzahl(), 100);
}

TEST_F(Definitionen, NachVorneMitNullLässtDieDateiStehen)
{
    dd.DD_Liste = {Def(QStringLiteral("A"), QStringLiteral("P")), Def(QStringLiteral("B"), QStringLiteral("P"))};
    ASSERT_TRUE(dd.Save_DD());
    struct stat vorher {};
    ASSERT_EQ(stat(QFile::encodeName(Datei()).constData(), &vorher), 0);
    // The first entry is already in front, so nothing may be written. The unchanged inode shows
    // that the file was not replaced by a new one.
    dd.Move_DD_To_Front(0);
    struct stat nachher {};
    ASSERT_EQ(stat(QFile::encodeName(Datei()).constData(), &nachher), 0);
    EXPECT_EQ(vorher.st_ino, nachher.st_ino);
    dd.Move_DD_To_Front(1);
    EXPECT_EQ(DD_Name(dd.DD_Liste[0].Device_Name), QStringLiteral("B"));
    EXPECT_EQ(DD_Name(dd.DD_Liste[1].Device_Name), QStringLiteral("A"));
}

TEST_F(Definitionen, ImHintergrundWirdDieNeuesteListeGeschriebenUndDieGleicheNicht)
{
    auto inode = [&] {
        struct stat s {};
        return stat(QFile::encodeName(Datei()).constData(), &s) == 0 ? s.st_ino : ino_t(0);
    };
    {
        // Lives in its own block, because its destructor is part of the test: the file is read
        // again only after it has run.
        Druck_Definitionen h;
        h.DD_Datei = Datei();
        h.Im_Hintergrund_Schreiben();
        for (int i = 0; i < 20; ++i) {
            h.DD_Liste = {Def(QStringLiteral("D%1").arg(i), QStringLiteral("P"))};
            // With background writing on, true doesn't yet mean that the list is on disk. Lists in
            // between may be passed over; the test only requires the last one, D19.
            EXPECT_TRUE(h.Save_DD());
        }
        // Without this wait the read below could meet an older list or no file at all.
        h.Schreiben_Abwarten();
        EXPECT_EQ(Lesen(Datei()),
                  Druck_Definitionen::Datei_Bytes(1, {Def(QStringLiteral("D19"), QStringLiteral("P"))}));
        const ino_t geschrieben = inode();
        EXPECT_TRUE(h.Save_DD());
        h.Schreiben_Abwarten();
        EXPECT_EQ(inode(), geschrieben);
        // Handed over just before the end: the end waits for it.
        h.DD_Liste.push_back(Def(QStringLiteral("Letzte"), QStringLiteral("P")));
        EXPECT_TRUE(h.Save_DD());
    }
    Druck_Definitionen wieder;
    wieder.DD_Datei = Datei();
    wieder.Load_DD();
    ASSERT_EQ(wieder.DD_Anzahl(), 2);
    EXPECT_EQ(DD_Name(wieder.DD_Liste[1].Device_Name), QStringLiteral("Letzte"));
}

TEST_F(Definitionen, NichtBeschreibbarerOrdnerBehältDieDatei)
{
    dd.DD_Liste = {Def(QStringLiteral("A"), QStringLiteral("P"))};
    ASSERT_TRUE(dd.Save_DD());
    const QByteArray vorher = Lesen(Datei());
    const QString ordner = dir.filePath(QStringLiteral("DDUVO"));
    // Permission bits don't hold back a privileged user, so as root the save would succeed and the
    // test would fail. Without write permission on the folder no entry can be created or replaced
    // in it.
    Run_Unprivileged(dir.path(), [&] {
        ASSERT_TRUE(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        Druck_Definitionen d;
        d.DD_Datei = Datei();
        d.DD_Liste = {Def(QStringLiteral("B"), QStringLiteral("P")), Def(QStringLiteral("C"), QStringLiteral("P"))};
        EXPECT_FALSE(d.Save_DD());
        EXPECT_EQ(Lesen(Datei()), vorher);
        // Write permission has to come back, or the temporary folder could not be cleared away at
        // the end of the test.
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    EXPECT_EQ(Lesen(Datei()), vorher);
}

TEST_F(Definitionen, QuellenVonGetFirstDDAlsTabelle)
{
    const QString standard = dd.Standard_Ordner;
    auto standard_datei = [&](const QString& name, const QByteArray& b) { Schreiben(standard + u'/' + name, b); };
    struct Fall {
        const char* name;
        // Runs once the row's printers and definitions exist, but before Load_DD. What it wants
        // found as stored must therefore go through Save_DD. Printer 0 is the Laser, 1 the PDF
        // printer, and -1 means no default printer.
        std::function<void(Beschriebene_Drucker&, Druck_Definitionen&)> vorbereiten;
        // The orientation goes in and comes out by reference. Rows that find a stored or shipped
        // definition expect 0 afterwards; rows with a new definition from the default printer, or
        // with none, expect the request unchanged.
        int16_t orientierung_vorher;
        bool ergebnis;
        QString erster, erster_port;
        int32_t anzahl;
        int16_t orientierung_nachher;
        int meldungen;
    };
    const std::vector<Fall> fälle = {
        {"gespeicherte passt",
         [](Beschriebene_Drucker&, Druck_Definitionen& d) {
             // "Fehlt" names no printer in the list and is passed over. "Laser" fits although its
             // port differs from the printer's LPT1:, and it moves to the front, so the count
             // stays 2.
             d.DD_Liste = {Def(QStringLiteral("Fehlt"), QStringLiteral("X")),
                           Def(QStringLiteral("Laser"), QStringLiteral("ALT:"))};
             d.Save_DD();
         },
         2, true, QStringLiteral("Laser"), QStringLiteral("ALT:"), 2, 0, 0},
        {"geänderter Treiber",
         [](Beschriebene_Drucker& p, Druck_Definitionen& d) {
             // Version 6 against the printer's 7 rules the stored entry out. A new definition from
             // the default printer goes in front of it, which makes 2.
             d.DD_Liste = {Def(QStringLiteral("Laser"), QStringLiteral("LPT1:"), 6)};
             d.Save_DD();
             p.Standard_Setzen(0);
         },
         2, true, QStringLiteral("Laser"), QStringLiteral("LPT1:"), 2, 2, 0},
        {"zwei Ports",
         [](Beschriebene_Drucker&, Druck_Definitionen& d) {
             // Both entries fit by name, and the port doesn't decide here, so the first in the
             // list wins.
             d.DD_Liste = {Def(QStringLiteral("Laser"), QStringLiteral("COM1:")),
                           Def(QStringLiteral("Laser"), QStringLiteral("COM2:"))};
             d.Save_DD();
         },
         0, true, QStringLiteral("Laser"), QStringLiteral("COM1:"), 2, 0, 0},
        {"Formstandard in anderer Schreibung",
         [&](Beschriebene_Drucker&, Druck_Definitionen&) {
             standard_datei(QStringLiteral("QUER.dduvo"),
                            Druck_Definitionen::Datei_Bytes(1, {Def(KORVAT_PDF_Name, QStringLiteral("FILE:"),
                                                                    Treiber_Hash(QStringLiteral("KORVAT PDF")))}));
         },
         2, true, KORVAT_PDF_Name, QStringLiteral("FILE:"), 1, 0, 0},
        {"beschädigter Standard",
         [&](Beschriebene_Drucker& p, Druck_Definitionen& d) {
             // The only stored entry has no printer and the standard breaks off after 100 bytes.
             // One message is shown, then the default printer supplies the definition, which joins
             // "Fehlt" to make 2.
             d.DD_Liste = {Def(QStringLiteral("Fehlt"), QStringLiteral("X"))};
             d.Save_DD();
             standard_datei(QStringLiteral("Standard.DDUVO"), I32(1) + I32(1) + QByteArray(100, 'x'));
             p.Standard_Setzen(1);
         },
         2, true, KORVAT_PDF_Name, QStringLiteral("FILE:"), 2, 2, 1},
        {"Standarddrucker", [](Beschriebene_Drucker& p, Druck_Definitionen&) { p.Standard_Setzen(1); }, 1, true,
         KORVAT_PDF_Name, QStringLiteral("FILE:"), 1, 1, 0},
        {"keiner", [](Beschriebene_Drucker& p, Druck_Definitionen&) { p.Standard_Setzen(-1); }, 1, false, QString(),
         QString(), 0, 1, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QDir(standard).removeRecursively();
        QDir().mkpath(standard);
        QFile::remove(Datei());
        Beschriebene_Drucker drucker({Laser(), KORVAT_PDF_Drucker()}, -1);
        Druck_Definitionen d;
        d.DD_Datei = Datei();
        d.Standard_Ordner = standard;
        f.vorbereiten(drucker, d);
        // Taken before Get_First_DD, so that the row without a result can show that a failure
        // leaves the user's file as it was.
        const QByteArray nutzerdatei = Lesen(Datei());
        Scripted_Messages messages;
        d.Load_DD();
        int16_t orientierung = f.orientierung_vorher;
        EXPECT_EQ(d.Get_First_DD(drucker, orientierung, &messages), f.ergebnis);
        EXPECT_EQ(orientierung, f.orientierung_nachher);
        EXPECT_EQ(int(messages.Log().size()), f.meldungen);
        if (f.meldungen) {
            EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucker-Definition"));
            EXPECT_FALSE(Lesen(Datei()).isEmpty());  // the user's own file stays
        }
        EXPECT_EQ(d.DD_Anzahl(), f.anzahl);
        if (f.anzahl > 0) {
            EXPECT_EQ(DD_Name(d.DD_Liste[0].Device_Name), f.erster);
            EXPECT_EQ(DD_Name(d.DD_Liste[0].Port_Name), f.erster_port);
            // What was chosen is on disk.
            Druck_Definitionen gespeichert;
            gespeichert.DD_Datei = Datei();
            gespeichert.Load_DD();
            if (f.ergebnis) {
                EXPECT_EQ(gespeichert.DD_Liste, d.DD_Liste);
            }
        }
        if (!f.ergebnis) {
            EXPECT_EQ(Lesen(Datei()), nutzerdatei);
        }
    }
}

// Unlike Get_First_DD, the choice here needs name and port to agree. A stored pair moves to the
// front and the count stays 2; an unknown port gets a new definition in front, with margins of 0,
// and the count becomes 3.
TEST_F(Definitionen, SelectDDVergleichtDenPort)
{
    Beschriebene_Drucker drucker({Laser(), KORVAT_PDF_Drucker()});
    dd.DD_Liste = {Def(QStringLiteral("Laser"), QStringLiteral("COM1:")),
                   Def(QStringLiteral("Laser"), QStringLiteral("LPT1:"))};
    ASSERT_TRUE(dd.Select_DD(drucker, QStringLiteral("Laser"), QStringLiteral("LPT1:")));
    EXPECT_EQ(dd.DD_Anzahl(), 2);
    EXPECT_EQ(DD_Name(dd.DD_Liste[0].Port_Name), QStringLiteral("LPT1:"));
    ASSERT_TRUE(dd.Select_DD(drucker, QStringLiteral("Laser"), QStringLiteral("USB1:")));
    EXPECT_EQ(dd.DD_Anzahl(), 3);
    EXPECT_EQ(DD_Name(dd.DD_Liste[0].Port_Name), QStringLiteral("USB1:"));
    EXPECT_EQ(dd.DD_Liste[0].Rand_Links, 0.0f);
    EXPECT_EQ(dd.DD_Liste[0].DM_Größe(), DM_Größe_Eigen);
    // A printer the driver makes no settings for: nothing changes.
    drucker.Liste()[0].Block_Größe = -1;
    // No stored entry has the port LPT9:, so a new definition would have to be made. That fails
    // with the block size of -1, and the list keeps its 3 entries.
    EXPECT_FALSE(dd.Select_DD(drucker, QStringLiteral("Laser"), QStringLiteral("LPT9:")));
    EXPECT_EQ(dd.DD_Anzahl(), 3);
}

}  // namespace druck_definitionen_test
