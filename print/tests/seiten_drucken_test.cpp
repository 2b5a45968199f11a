// Printing the composed pages: the order and choice of pages sent to an
// output, the messages, the job names, the file dialogs, and real PDF files.
#include "common/Dateidialog.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "print/Druck_Zustand.h"
#include "print/PDF_Verbinden.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Drucken.h"
#include "print/Seiten_Komposition.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace seiten_drucken_test {

namespace {

// An output that writes down what it is asked to do.
class Aufnahme final : public Druck_Ausgabe {
public:
    QStringList log;
    int32_t job = 7;
    bool erste_seite = true;

    int32_t Start_Doc(const QString& dokument, const QString& datei, const QString&) override
    {
        log << QStringLiteral("StartDoc ") + dokument + QStringLiteral(" | ") + datei;
        return job;
    }
    bool Start_Page() override
    {
        log << QStringLiteral("StartPage");
        return erste_seite;
    }
    void Seite_Spielen(const QByteArray& daten, const QRect& z) override
    {
        Seiten_Kopf k;
        Seiten_Kopf_Lesen(daten, k);
        log << QStringLiteral("Play %1 %2,%3,%4,%5")
                   .arg(k.beschreibung)
                   .arg(z.x())
                   .arg(z.y())
                   .arg(z.width())
                   .arg(z.height());
    }
    bool End_Page() override
    {
        log << QStringLiteral("EndPage");
        return true;
    }
    bool End_Doc() override
    {
        log << QStringLiteral("EndDoc");
        return true;
    }
    void Abbrechen() override { log << QStringLiteral("Abbrechen"); }
};

class Skript_Dialog final : public Datei_Dialog_Anzeige {
public:
    std::vector<Datei_Dialog_Anfrage> anfragen;
    std::optional<QString> antwort;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& r) override
    {
        anfragen.push_back(r);
        return antwort;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

class Drucken : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Druck_Zustand z;
    Scripted_Messages messages;
    Datei_Dialog dlg;
    Skript_Dialog anzeige;
    Druck_Umfeld u;
    Aufnahme aus;
    Referenz_Gerät gerät{QStringLiteral("Test"), 254};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        z.Path_Temp = dir.path();
        z.Prozess_Id = 99;
        z.Drucker_Name = z.Print_Device_Name = QStringLiteral("Laser");
        z.Print_Port = QStringLiteral("ipp://drucker/laser");
        // A4 portrait, 5 mm unprintable all round, 600 dpi: 200 x 287 mm are 4724 x 6780 units.
        z.Geometrie.Paper_Width_MM = 210;
        z.Geometrie.Paper_Height_MM = 297;
        z.Geometrie.Offset_Left_MM = z.Geometrie.Offset_Top_MM = 5;
        z.Geometrie.Offset_Right_MM = z.Geometrie.Offset_Bottom_MM = 5;
        z.Printable_Width_MM = 200;
        z.Printable_Height_MM = 287;
        z.Printable_Width_Units = 4724;
        z.Printable_Height_Units = 6780;
        z.Ausgabe_Links = z.Ausgabe_Oben = 10;
        z.Ausgabe_Rechts = 200;
        z.Ausgabe_Unten = 287;
        z.Druck_DM.daten = QByteArray(136, 0);
        u.messages = &messages;
        u.dlg = &dlg;
        u.anzeige = &anzeige;
        u.Path_Temp = dir.path();
    }

    // A PDF file holding "alt", which the PDF printer's question is answered with.
    QString Alte_Pdf(const QString& name)
    {
        const QString pdf = dir.filePath(name);
        QFile alt(pdf);
        EXPECT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        anzeige.antwort = pdf;
        return pdf;
    }

    // n page files of 190 x 277 mm, each described as "S<k>" and filled grey.
    void Seiten(int n)
    {
        z.Anzahl_Seiten = n;
        for (int k = 1; k <= n; ++k) {
            const QString datei = Seiten_Datei_Name(dir.path(), 99, k);
            auto s = Create_EMF(QRect(0, 0, 19000, 27700), datei, QStringLiteral("S") + QString::number(k), &gerät);
            s->Fläche(0, 0, 1900, 2770, 0x808080);
            s->Linie(100, 100, 1800, 2670, 5, 0x0000FF, 0);
            ASSERT_TRUE(s->Schreiben(datei));
        }
    }
    void Wählen(std::initializer_list<int> positionen)
    {
        z.Druck_Seiten.assign(size_t(z.Anzahl_Seiten) + 1, 0);
        for (int p : positionen) z.Druck_Seiten[size_t(p)] = 1;
    }
    void Alle() { z.Druck_Seiten.assign(size_t(z.Anzahl_Seiten) + 1, 1); }
};

// The output area (10, 10)-(200, 287) from the printable corner (5, 5):
// (5 / 200 * 4724, 5 / 287 * 6780) = (118.1, 118.1) and
// (195 / 200 * 4724, 282 / 287 * 6780) = (4605.9, 6661.9), in whole units.
const QString Ziel = QStringLiteral("118,118,4488,6544");

QString Play(int k) { return QStringLiteral("Play S%1 ").arg(k) + Ziel; }

}  // namespace

TEST_F(Drucken, PagesInOutputOrderAsTable)
{
    // The job's title counts the pages it holds.
    auto start = [](const char* seiten) {
        return QStringLiteral("StartDoc KORVAT, 1 Kopie, %1,  21.0 x 29.7 cm | ").arg(QString::fromUtf8(seiten));
    };
    struct Fall {
        const char* name;
        bool umgekehrt;
        std::vector<int> positionen;
        QStringList log;
    };
    const QString SP = QStringLiteral("StartPage"), EP = QStringLiteral("EndPage"), ED = QStringLiteral("EndDoc");
    const std::vector<Fall> fälle = {
        {"all reversed",
         true,
         {1, 2, 3, 4, 5},
         {start("5 Seiten"), SP, Play(5), EP, SP, Play(4), EP, SP, Play(3), EP, SP, Play(2), EP, SP, Play(1), EP, ED}},
        {"current page on tab 2, reversed", true, {2}, {start("1 Seite"), SP, Play(4), EP, ED}},
        {"range 2-3", false, {2, 3}, {start("2 Seiten"), SP, Play(2), EP, SP, Play(3), EP, ED}},
    };
    Seiten(5);
    for (const Fall& f : fälle) {
        aus.log.clear();
        z.Print_Reverse = f.umgekehrt ? 1 : 0;
        z.Druck_Seiten.assign(6, 0);
        for (int p : f.positionen) z.Druck_Seiten[size_t(p)] = 1;
        Print_Pages(z, u, aus);
        EXPECT_EQ(aus.log, f.log) << f.name;
    }
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(anzeige.anfragen.empty());
}

// A page file taken away after the preview (another run's cleanup, a lost
// volume) is never printed as an empty page: the document is given up at
// that page, and the page's message tells the reason. A page file cut short
// is no page either.
TEST_F(Drucken, AMissingOrDamagedPageFileIsToldAndNothingIsPrinted)
{
    struct Fall {
        const char* name;
        std::function<void(const QString&)> verderben;
        QString grund;
    };
    const Fall fälle[] = {
        {"fehlt", [](const QString& datei) { QFile::remove(datei); },
         QStringLiteral("Die Datei oder das Verzeichnis wurde nicht gefunden.")},
        {"abgeschnitten", [](const QString& datei) { QFile::resize(datei, 5); },
         QStringLiteral("Die Seitendatei ist beschädigt.")},
    };
    for (const Fall& f : fälle) {
        messages.Clear_Log();
        aus.log.clear();
        Seiten(3);
        f.verderben(Seiten_Datei_Name(dir.path(), 99, 2));
        Alle();
        Print_Pages(z, u, aus);
        const QStringList erwartet = {QStringLiteral("StartDoc KORVAT, 1 Kopie, 3 Seiten,  21.0 x 29.7 cm | "),
                                      QStringLiteral("StartPage"),
                                      Play(1),
                                      QStringLiteral("EndPage"),
                                      QStringLiteral("StartPage"),
                                      QStringLiteral("Abbrechen")};
        EXPECT_EQ(aus.log, erwartet) << f.name;
        ASSERT_EQ(messages.Log().size(), 1u) << f.name;
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucker"));
        EXPECT_EQ(messages.Log()[0].style & 0xF0, Msg::Information);
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Für den Drucker 'Laser'\r\nkonnte eine Seite nicht erstellt werden.\r\n\r\n"
                                 "Die Seite 2 kann nicht aus dem temporären Ordner gelesen werden: ") +
                      f.grund)
            << f.name;
    }
}

// Printed into a file, a page taken away leaves the file as it was.
TEST_F(Drucken, APdfWithAMissingPageIsNotWritten)
{
    Seiten(3);
    Alle();
    z.Drucker_Name = z.Print_Device_Name = KORVAT_PDF_Name;
    const QString pdf = Alte_Pdf(QStringLiteral("Demo.PDF"));
    QFile::remove(Seiten_Datei_Name(dir.path(), 99, 3));
    {
        PDF_Druck_Ausgabe ausgabe(z);
        Print_Pages(z, u, ausgabe);
    }
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucker"));
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("Die Seite 3 kann nicht")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*Demo*")}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Drucken, NothingChosenGivesThePageChoiceMessage)
{
    for (int n : {0, 3}) {
        messages.Clear_Log();
        aus.log.clear();
        Seiten(n);
        Wählen({});
        Print_Pages(z, u, aus);
        EXPECT_TRUE(aus.log.isEmpty());
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Seitenauswahl"));
        EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Es wurde für die Ausgabe keine gültige Seite ausgewählt!"));
        EXPECT_EQ(messages.Log()[0].style & 0xF0, Msg::Ausruf);
    }
}

TEST_F(Drucken, FailedStartOrFirstPageIsToldAndTheDocumentEnded)
{
    Seiten(2);
    Alle();
    aus.job = 0;
    Print_Pages(z, u, aus);
    EXPECT_EQ(aus.log.size(), 1);  // only the start: a document never started is not ended
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Der Drucker 'Laser' konnte nicht initialisiert werden!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucken"));
    EXPECT_EQ(messages.Log()[0].style & 0xF0, Msg::Information);

    messages.Clear_Log();
    aus.log.clear();
    aus.job = 3;
    aus.erste_seite = false;
    Print_Pages(z, u, aus);
    EXPECT_EQ(aus.log, (QStringList{aus.log.value(0), QStringLiteral("StartPage"), QStringLiteral("EndDoc")}));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Auf dem Drucker 'Laser' konnte keine Seite initialisiert werden!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucken"));
}

TEST(DruckDokumentName, JobTitlesAndDocumentNamesAsTable)
{
    struct Fall {
        int16_t kopien;
        int32_t seiten;
        std::vector<int32_t> gewählt;  // none: no choice made
        float breite, höhe;
        const char* projekt;
        bool pdf;
        const char* name;
    };
    const Fall fälle[] = {
        {2, 3, {}, 210, 297, "/p/Kanal.Massen", false, "KORVAT (Kanal.Massen), 2 Kopien, 3 Seiten,  21.0 x 29.7 cm"},
        {1, 1, {}, 210, 297, "", false, "KORVAT, 1 Kopie, 1 Seite,  21.0 x 29.7 cm"},
        {0, 1, {1}, 210, 297, "", false, "KORVAT, 1 Kopie, 1 Seite,  21.0 x 29.7 cm"},
        {1, 3, {1, 2, 3}, 297, 210, "", false, "KORVAT, 1 Kopie, 3 Seiten,  29.7 x 21.0 cm"},
        // The pages chosen of the seven are the job's.
        {1, 7, {4}, 210, 297, "", false, "KORVAT, 1 Kopie, 1 Seite,  21.0 x 29.7 cm"},
        {2, 7, {2, 3, 6}, 210, 297, "", false, "KORVAT, 2 Kopien, 3 Seiten,  21.0 x 29.7 cm"},
        // Letter: 215.9 x 279.4 mm rounded to 216 and 279.
        {1, 1, {}, 215.9f, 279.4f, "", false, "KORVAT, 1 Kopie, 1 Seite,  21.6 x 27.9 cm"},
        {2, 3, {}, 210, 297, "/p/Kanal.Massen", true, "Kanal.PDF"},
        {2, 3, {}, 210, 297, "", true, "/tmp/k/Unbenannt.PDF"},
    };
    for (const Fall& f : fälle) {
        Druck_Zustand z;
        z.Druck_DM.daten = QByteArray(136, 0);
        z.Druck_DM.Set16(DM_Feld::Copies, f.kopien);
        z.Anzahl_Seiten = f.seiten;
        if (!f.gewählt.empty()) {
            z.Druck_Seiten.assign(size_t(f.seiten) + 1, 0);
            for (int32_t s : f.gewählt) z.Druck_Seiten[size_t(s)] = 1;
        }
        z.Geometrie.Paper_Width_MM = f.breite;
        z.Geometrie.Paper_Height_MM = f.höhe;
        EXPECT_EQ(Druck_Dokument_Name(z, QString::fromUtf8(f.projekt), QStringLiteral("/tmp/k"), f.pdf),
                  QString::fromUtf8(f.name));
    }
}

TEST(DruckDokumentName, PdfPrintersByNamePrefix)
{
    EXPECT_TRUE(Ist_PDF_Drucker(QStringLiteral("Adobe PDF")));
    EXPECT_TRUE(Ist_PDF_Drucker(QStringLiteral("acrobat distiller 9")));
    EXPECT_TRUE(Ist_PDF_Drucker(QStringLiteral("Acrobat PDFWriter")));
    EXPECT_TRUE(Ist_PDF_Drucker(QStringLiteral("KORVAT PDF")));
    EXPECT_FALSE(Ist_PDF_Drucker(QStringLiteral("My ADOBE PDF")));
    EXPECT_FALSE(Ist_PDF_Drucker(QStringLiteral("Laser")));
}

TEST_F(Drucken, PrintToFileAsksWithProposalAndFolders)
{
    Seiten(1);
    Alle();
    z.Print_To_File = 1;
    // With a project: its name in capitals with PRN.
    u.Massen_Datei = QStringLiteral("/p/Kanal.Massen");
    anzeige.antwort = dir.filePath(QStringLiteral("aus.PRN"));
    Print_Pages(z, u, aus);
    ASSERT_EQ(anzeige.anfragen.size(), 1u);
    EXPECT_EQ(anzeige.anfragen[0].Title, QStringLiteral("Druckausgabe in Datei"));
    EXPECT_EQ(anzeige.anfragen[0].Proposed_Name, QStringLiteral("KANAL.PRN"));
    EXPECT_TRUE(anzeige.anfragen[0].Confirm_Overwrite);
    EXPECT_TRUE(anzeige.anfragen[0].Filter.contains(QStringLiteral("*.PRA")));
    EXPECT_TRUE(aus.log.value(0).endsWith(QStringLiteral(" | ") + dir.filePath(QStringLiteral("aus.PRN"))));

    // Without a project: the folder the dialog holds, else Path_Projekte
    // when it exists, else [Open] Path when it exists.
    u.Massen_Datei.clear();
    const QString projekte = dir.filePath(QStringLiteral("Projekte")), offen = dir.filePath(QStringLiteral("Offen"));
    QDir().mkpath(projekte);
    QDir().mkpath(offen);
    const QString ini = dir.filePath(QStringLiteral("DIN_EN_1610.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Open]\r\nPath=" + offen.toUtf8() + "\r\n"));
    }
    Ini_Cache cache;
    u.ini = &cache;
    u.Path_DIN_EN_1610_Ini = ini;
    struct Fall {
        QString gehalten, path_projekte, ordner;
    };
    const Fall fälle[] = {
        {QStringLiteral("/gehalten"), projekte, QStringLiteral("/gehalten")},
        {QString(), projekte, projekte},
        {QString(), dir.filePath(QStringLiteral("fehlt")), offen},
    };
    for (const Fall& f : fälle) {
        anzeige.anfragen.clear();
        dlg.InitDir = f.gehalten;
        u.Path_Projekte = f.path_projekte;
        Print_Pages(z, u, aus);
        ASSERT_EQ(anzeige.anfragen.size(), 1u);
        EXPECT_EQ(anzeige.anfragen[0].Start_Folder, f.ordner);
        EXPECT_TRUE(anzeige.anfragen[0].Proposed_Name.isEmpty());
    }

    // Cancelled: nothing is sent, nothing told.
    aus.log.clear();
    anzeige.antwort.reset();
    Print_Pages(z, u, aus);
    EXPECT_TRUE(aus.log.isEmpty());
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Drucken, PdfPrinterAndFilePortShowNoPrintFileDialog)
{
    Seiten(1);
    Alle();
    z.Print_To_File = 1;
    u.Massen_Datei = QStringLiteral("/p/Kanal.Massen");
    // A PDF printer asks for its own file, proposing the document name.
    z.Drucker_Name = QStringLiteral("Adobe PDF");
    anzeige.antwort.reset();
    Print_Pages(z, u, aus);
    ASSERT_EQ(anzeige.anfragen.size(), 1u);
    EXPECT_NE(anzeige.anfragen[0].Title, QStringLiteral("Druckausgabe in Datei"));
    EXPECT_EQ(anzeige.anfragen[0].Proposed_Name, QStringLiteral("Kanal.PDF"));
    EXPECT_TRUE(aus.log.isEmpty());  // cancelled: nothing written
    // The port "FILE:": the output asks itself.
    anzeige.anfragen.clear();
    z.Drucker_Name = QStringLiteral("Laser");
    z.Print_Port = QStringLiteral("FILE:");
    Print_Pages(z, u, aus);
    EXPECT_TRUE(anzeige.anfragen.empty());
    EXPECT_EQ(aus.log.value(0), QStringLiteral("StartDoc KORVAT (Kanal.Massen), 1 Kopie, 1 Seite,  21.0 x 29.7 cm | "));
}

// The print file's and the PDF printer's dialogs open in the project's
// folder when the main window's dialog holds none yet; the PDF printer's,
// being the printer's own, opens there even when it holds one and leaves
// it as it was. A project without a file: the PDF dialog opens where the
// print file's would, proposing the document's name without the temporary
// folder.
TEST_F(Drucken, PrintFileAndPdfDialogsOpenInTheProjectsFolder)
{
    Seiten(1);
    Alle();
    const QString projekt = dir.filePath(QStringLiteral("Kanal.Massen"));
    u.Massen_Datei = projekt;
    z.Print_To_File = 1;
    Print_Pages(z, u, aus);
    ASSERT_EQ(anzeige.anfragen.size(), 1u);
    EXPECT_EQ(anzeige.anfragen[0].Start_Folder, dir.path());
    EXPECT_EQ(anzeige.anfragen[0].Proposed_Name, QStringLiteral("KANAL.PRN"));

    anzeige.anfragen.clear();
    dlg.InitDir = QStringLiteral("/gehalten");
    z.Drucker_Name = QStringLiteral("Adobe PDF");
    Print_Pages(z, u, aus);
    ASSERT_EQ(anzeige.anfragen.size(), 1u);
    EXPECT_EQ(anzeige.anfragen[0].Title, QStringLiteral("Druckausgabe als PDF speichern"));
    EXPECT_EQ(anzeige.anfragen[0].Start_Folder, dir.path());
    EXPECT_EQ(anzeige.anfragen[0].Proposed_Name, QStringLiteral("Kanal.PDF"));
    EXPECT_EQ(dlg.InitDir, QStringLiteral("/gehalten"));

    anzeige.anfragen.clear();
    u.Massen_Datei.clear();
    const QString projekte = dir.filePath(QStringLiteral("Projekte"));
    QDir().mkpath(projekte);
    u.Path_Projekte = projekte;
    dlg.InitDir.clear();
    Print_Pages(z, u, aus);
    ASSERT_EQ(anzeige.anfragen.size(), 1u);
    EXPECT_EQ(anzeige.anfragen[0].Start_Folder, projekte);
    EXPECT_EQ(anzeige.anfragen[0].Proposed_Name, QStringLiteral("Unbenannt.PDF"));
}

TEST_F(Drucken, KorvatPdfWritesAPdfWithPagesAndSheetSize)
{
    Seiten(3);
    Wählen({1, 3});
    z.Drucker_Name = z.Print_Device_Name = KORVAT_PDF_Name;
    z.Print_Port = QStringLiteral("FILE:");
    // Proposed after the project, saved under a name of the user's: the
    // document bears the name it was saved as.
    u.Massen_Datei = QStringLiteral("/p/Demo.Massen");
    const QString pdf = dir.filePath(QStringLiteral("Eingabewerte.PDF"));
    anzeige.antwort = pdf;
    PDF_Druck_Ausgabe ausgabe(z);
    Print_Pages(z, u, ausgabe);
    EXPECT_TRUE(messages.Log().empty());
    ASSERT_EQ(anzeige.anfragen.size(), 1u);
    EXPECT_EQ(anzeige.anfragen[0].Proposed_Name, QStringLiteral("Demo.PDF"));
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo fehlt";
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Title:\\s+Eingabewerte\\.PDF\\n"))))
        << text.toStdString();
    // 210 x 297 mm are 595.28 x 841.89 pt.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << text.toStdString();
    if (const QByteArray png = qgetenv("KORVAT_DRUCK_PNG"); !png.isEmpty())
        QProcess::execute(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QString::fromLocal8Bit(png)});
}

// A print into a file beside the project is the project's group's, as every
// file the program writes there: its group and other bits are the project
// file's (rw-rw-r--), not what the user's umask (077) leaves.
TEST_F(Drucken, PdfBesideTheProjectTakesTheProjectsGroupBits)
{
    Seiten(1);
    Alle();
    z.Drucker_Name = z.Print_Device_Name = KORVAT_PDF_Name;
    u.Massen_Datei = dir.filePath(QStringLiteral("Kanal.Massen"));
    {
        QFile projekt(u.Massen_Datei);
        ASSERT_TRUE(projekt.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(u.Massen_Datei).constData(), 0664), 0);
    const QString pdf = dir.filePath(QStringLiteral("Kanal.PDF"));
    anzeige.antwort = pdf;
    const mode_t alt = ::umask(077);
    {
        PDF_Druck_Ausgabe ausgabe(z);
        Print_Pages(z, u, ausgabe);
    }
    ::umask(alt);
    EXPECT_TRUE(messages.Log().empty());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

TEST_F(Drucken, PdfThatCannotBeWrittenWholeIsToldAndLeavesNoFile)
{
    Seiten(3);
    Alle();
    z.Drucker_Name = z.Print_Device_Name = KORVAT_PDF_Name;
    const QString pdf = Alte_Pdf(QStringLiteral("voll.PDF"));
    // A volume that fills up after 600 bytes.
    rlimit alt_limit{};
    getrlimit(RLIMIT_FSIZE, &alt_limit);
    const auto alt_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt_limit;
    klein.rlim_cur = 600;
    setrlimit(RLIMIT_FSIZE, &klein);
    {
        PDF_Druck_Ausgabe ausgabe(z);
        Print_Pages(z, u, ausgabe);
    }
    setrlimit(RLIMIT_FSIZE, &alt_limit);
    std::signal(SIGXFSZ, alt_signal);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucken"));
    EXPECT_TRUE(messages.Log()[0].prompt.contains(pdf)) << messages.Log()[0].prompt.toStdString();
    // The old file stands as it was, and nothing half is left beside it.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("voll*")}, QDir::Files).size(), 1);
}

namespace {

// The pages written into a PDF as Qt draws them, from their characters
// (texte = nullptr) or from the texts laid out by the pages before.
void PDF_Schreiben(const QString& pdf, const QByteArray& seite, int seiten, Gesetzte_Texte* texte)
{
    QPdfWriter w(pdf);
    w.setResolution(1200);
    w.setCreator(QStringLiteral("KORVAT 1610"));
    w.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    for (int i = 0; i < seiten; ++i) {
        if (i > 0) w.newPage();
        Seite_Abspielen(seite, p, QRectF(472, 472, 8976, 13086), texte);
    }
}

QByteArray Ausgabe_Von(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished();
    return p.readAllStandardOutput();
}

}  // namespace

TEST(GesetzteTexte, PdfFromLaidOutTextsLooksAndReadsAsFromCharacters)
{
    for (const char* programm : {"pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(programm)).isEmpty())
            GTEST_SKIP() << programm << " fehlt";
    QTemporaryDir dir;
    const Referenz_Gerät gerät{QStringLiteral("Test"), 254};
    const QString datei = dir.filePath(QStringLiteral("seite.KSEITE"));
    auto s = Create_EMF(QRect(0, 0, 19000, 27700), datei, QStringLiteral("S1"), &gerät);
    Schrift_Wahl normal;
    normal.face = QStringLiteral("Arial");
    normal.höhe = 40;
    normal.gewicht = 400;
    Schrift_Wahl fett = normal, unterstrichen = normal, deckend = normal;
    fett.gewicht = 700;
    unterstrichen.unterstrichen = true;
    deckend.deckend = true;
    deckend.farbe = 0x0000C0;
    // Kerning pairs, umlauts, a formula, a repeated line, a text of other
    // scripts, blanks under a line, a text on white.
    const std::pair<const Schrift_Wahl*, QString> zeilen[] = {
        {&fett, QStringLiteral("Haltung von 'S1.3' nach 'S1.4'")},
        {&normal, QStringLiteral("AVAWATo Ty Wa \"Straße\" Übergänge äöü ÄÖÜ ß")},
        {&normal, QStringLiteral("Volumen Sauberkeitsschicht (V_S_SS)=V_S_SS/2=0.000/2=0.000 m³")},
        {&normal, QStringLiteral("Volumen Sauberkeitsschicht (V_S_SS)=V_S_SS/2=0.000/2=0.000 m³")},
        {&normal, QStringLiteral("Ωμέγα Δ")},
        {&unterstrichen, QStringLiteral("            ")},
        {&deckend, QStringLiteral("Fläche Aufbruchfläche (S_A_Abf)=0.000 m²")},
    };
    int32_t y = 100;
    for (const auto& [schrift, text] : zeilen) {
        s->Schrift(*schrift);
        s->Text(120, y, text);
        y += 60;
    }
    ASSERT_TRUE(s->Schreiben(datei));
    QByteArray seite;
    ASSERT_TRUE(Seiten_Datei_Lesen(datei, seite));

    const QString zeichen = dir.filePath(QStringLiteral("zeichen.pdf"));
    const QString gesetzt = dir.filePath(QStringLiteral("gesetzt.pdf"));
    PDF_Schreiben(zeichen, seite, 2, nullptr);
    Gesetzte_Texte texte;
    PDF_Schreiben(gesetzt, seite, 2, &texte);
    // The four distinct Latin texts without lines are laid out once; the
    // second page and the repeated line take them as laid out.
    EXPECT_EQ(texte.Gesetzt_Anzahl(), 4);
    EXPECT_EQ(texte.Wiederholt(), 1 + 5);

    const QByteArray text =
        Ausgabe_Von(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), gesetzt, QStringLiteral("-")});
    EXPECT_EQ(text,
              Ausgabe_Von(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), zeichen, QStringLiteral("-")}));
    // Every line on both pages (the repeated one twice on each).
    for (const auto& [schrift, zeile] : zeilen) {
        if (zeile.trimmed().isEmpty()) continue;
        const auto je_seite =
            std::count_if(std::begin(zeilen), std::end(zeilen), [&](const auto& z) { return z.second == zeile; });
        EXPECT_EQ(QString::fromUtf8(text).count(zeile), 2 * je_seite) << zeile.toStdString();
    }
    for (const QString& pdf : {zeichen, gesetzt})
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf, pdf});
    for (const char* seite_nr : {"-1.png", "-2.png"}) {
        QFile a(zeichen + QLatin1String(seite_nr)), b(gesetzt + QLatin1String(seite_nr));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << seite_nr;
        EXPECT_TRUE(a.readAll() == b.readAll()) << "Seite" << seite_nr << " sieht anders aus";
    }
}

namespace {

QByteArray Ausgabe_Und_Fehler(const QString& programm, const QStringList& argumente, QByteArray* fehler = nullptr)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    if (fehler) *fehler = p.readAllStandardError();
    return p.readAllStandardOutput();
}

}  // namespace

// A job longer than one writer's piece is written by writers side by side
// and joined: one document whose every page reads and looks as the same
// page printed alone, each font subset under a name of its own. Five pieces:
// with at most four writers one writes a second piece, with the texts it
// laid out for its first.
TEST_F(Drucken, LongJobJoinedFromPiecesReadsAndLooksAsPrintedAlone)
{
    for (const char* programm : {"pdfinfo", "pdftotext", "pdftoppm", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(programm)).isEmpty())
            GTEST_SKIP() << programm << " fehlt";
    const int n = 1100;
    z.Anzahl_Seiten = n;
    Schrift_Wahl normal, fett;
    normal.face = fett.face = QStringLiteral("Arial");
    normal.höhe = fett.höhe = 50;
    fett.gewicht = 700;
    for (int k = 1; k <= n; ++k) {
        const QString datei = Seiten_Datei_Name(dir.path(), 99, k);
        auto s = Create_EMF(QRect(0, 0, 19000, 27700), datei, QStringLiteral("S") + QString::number(k), &gerät);
        s->Umriss(10, 10, 1890, 2760, 3, 0x000000, 0);
        s->Schrift(fett);
        s->Text(100, 100, QStringLiteral("Haltung %1 Straße").arg(k));
        s->Schrift(normal);
        s->Text(100, 200, QStringLiteral("Seite %1 von %2").arg(k).arg(n));
        ASSERT_TRUE(s->Schreiben(datei));
    }
    z.Drucker_Name = z.Print_Device_Name = KORVAT_PDF_Name;
    const auto drucken = [&](std::initializer_list<int> positionen, const QString& pdf) {
        if (positionen.size() == 0)
            Alle();
        else
            Wählen(positionen);
        anzeige.antwort = pdf;
        PDF_Druck_Ausgabe ausgabe(z);
        Print_Pages(z, u, ausgabe);
    };
    const QString lang = dir.filePath(QStringLiteral("lang.PDF"));
    drucken({}, lang);
    EXPECT_TRUE(messages.Log().empty());

    QByteArray fehler;
    const QString info = QString::fromUtf8(Ausgabe_Und_Fehler(QStringLiteral("pdfinfo"), {lang}, &fehler));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1100\\n")))) << info.toStdString();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    // Every page in order, each with its own text.
    const QStringList seiten =
        QString::fromUtf8(Ausgabe_Und_Fehler(QStringLiteral("pdftotext"), {lang, QStringLiteral("-")})).split(u'\f');
    ASSERT_GE(seiten.size(), n);
    for (int k = 1; k <= n; ++k) {
        EXPECT_TRUE(seiten[k - 1].contains(QStringLiteral("Seite %1 von %2").arg(k).arg(n))) << k;
        EXPECT_TRUE(seiten[k - 1].contains(QStringLiteral("Haltung %1 Straße").arg(k))) << k;
    }
    // Subset names stay apart across the pieces.
    const QStringList fonts = QString::fromUtf8(Ausgabe_Und_Fehler(QStringLiteral("pdffonts"), {lang}))
                                  .split(u'\n', Qt::SkipEmptyParts)
                                  .mid(2);
    QSet<QString> namen;
    for (const QString& zeile : fonts) namen.insert(zeile.section(u' ', 0, 0));
    EXPECT_GE(fonts.size(), 4);
    EXPECT_EQ(namen.size(), fonts.size()) << fonts.join(u'\n').toStdString();
    // Pages of the first, second and last piece look as printed alone.
    for (const int k : {1, 300, 1100}) {
        const QString allein = dir.filePath(QStringLiteral("allein%1.PDF").arg(k));
        drucken({k}, allein);
        const QString nr = QString::number(k);
        const QByteArray a = Ausgabe_Und_Fehler(QStringLiteral("pdftoppm"),
                                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                 QStringLiteral("-f"), nr, QStringLiteral("-l"), nr, lang});
        const QByteArray b = Ausgabe_Und_Fehler(
            QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), allein});
        EXPECT_FALSE(a.isEmpty());
        EXPECT_TRUE(a == b) << "Seite " << k << " sieht anders aus";
    }
}

TEST(PDFVerbinder, BytesThatAreNoPdfOfQtAreRefusedAndNothingIsWritten)
{
    QByteArray ziel;
    QBuffer aus(&ziel);
    aus.open(QIODevice::WriteOnly);
    PDF_Verbinder v(aus);
    for (const QByteArray& stück : {QByteArray("kein PDF"), QByteArray("%PDF-1.4\nstartxref\n99999\n%%EOF\n"),
                                    QByteArray("%PDF-1.4\nxref\n0 2\nstartxref\n9\n%%EOF\n")}) {
        EXPECT_FALSE(v.Anhängen(stück)) << stück.toStdString();
        EXPECT_FALSE(v.Fehler().isEmpty());
    }
    EXPECT_FALSE(v.Abschließen());
    EXPECT_TRUE(ziel.isEmpty());
}

}  // namespace seiten_drucken_test
