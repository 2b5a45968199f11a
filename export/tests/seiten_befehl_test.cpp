// The command "korvat_export seiten" in a subprocess: the result list of the
// sample project as PDF and as a picture, and the kind without pages.
#include "testing/Programm_Lauf.h"

#include <QImage>

#include <sys/stat.h>

namespace seiten_befehl_test {

namespace {

class Seiten_Befehl : public Export_Lauf {
protected:
    QString projekt;

    void SetUp() override
    {
        Export_Lauf::SetUp();
        projekt = Pfad(QStringLiteral("Demo.Massen"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), projekt));
    }
    void Seiten(const QString& art, const QString& ausgabe)
    {
        Starten({QStringLiteral("seiten"), projekt, art, Pfad(ausgabe)});
    }
};

// The sample project's 12 sections with one subtotal and the total fit one
// band; the 36 columns the list shows at start make 5 parts on A4 landscape
// (aktiv .. RM, three times eight quantities, Abf .. AT): 5 pages.
TEST_F(Seiten_Befehl, ErgebnisListeAlsPDF)
{
    Seiten(QStringLiteral("5"), QStringLiteral("liste.pdf"));
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_TRUE(aus.startsWith("5 Seiten: ")) << aus.toStdString();
    QFile pdf(Pfad(QStringLiteral("liste.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
}

TEST_F(Seiten_Befehl, ErgebnisListeErsteSeiteAlsBild)
{
    Seiten(QStringLiteral("5"), QStringLiteral("liste.png"));
    ASSERT_EQ(code, 0) << fehler.toStdString();
    // A4 landscape at 6 pixels per millimetre.
    EXPECT_EQ(QImage(Pfad(QStringLiteral("liste.png"))).size(), QSize(297 * 6, 210 * 6));
}

TEST_F(Seiten_Befehl, ArtOhneSeitenSchreibtNichts)
{
    Seiten(QStringLiteral("6"), QStringLiteral("sechs.pdf"));
    EXPECT_EQ(code, 11);
    EXPECT_TRUE(fehler.contains("Die Dokumentart 6 hat keine Seiten")) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("sechs.pdf"))));

    Seiten(QStringLiteral("9"), QStringLiteral("neun.pdf"));
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(fehler.contains("Die Dokumentart muss 1 bis 8 sein.")) << fehler.toStdString();
}

// The printed pages never go onto the project, its lock's side file or a
// FIFO (whose reader would never come): code 12, nothing touched.
TEST_F(Seiten_Befehl, AusgabeAufProjektUndFifoVerweigert)
{
    const QString fifo = Pfad(QStringLiteral("fifo.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    QFile f(projekt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    f.close();
    for (const QString& ziel :
         {QStringLiteral("Demo.Massen"), QStringLiteral("Demo.Massen_LOCK"), QStringLiteral("fifo.pdf")}) {
        Seiten(QStringLiteral("5"), ziel);
        EXPECT_EQ(code, 12) << ziel.toStdString() << fehler.toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Demo.Massen_LOCK"))));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The result list follows the project's saved view: a project whose list
// shows aktiv, Strang, von, nach, NW, DN and HA only prints them on one
// page of A4 landscape (277 mm wide inside its margins): 0.125 + 17.4 +
// 3 x 50.7 + 3 x 34.1 = 271.925 mm of the shipped Print.ini widths.
TEST_F(Seiten_Befehl, ErgebnisListeMitDerGespeichertenAnsicht)
{
    const QString kanal = Pfad(QStringLiteral("Kanal.Massen"));
    ASSERT_TRUE(QFile::copy(projekt, kanal));
    QFile standard(QStringLiteral(KORVAT_SOURCE_DIR "/data/Users/Standard/Standard.lst"));
    ASSERT_TRUE(standard.open(QIODevice::ReadOnly));
    const QStringList gezeigt = {QStringLiteral("aktiv"), QStringLiteral("Strang"), QStringLiteral("von"),
                                 QStringLiteral("nach"),  QStringLiteral("NW"),     QStringLiteral("DN"),
                                 QStringLiteral("HA")};
    QByteArray ansicht;
    QString abschnitt;
    for (QByteArray zeile : standard.readAll().split('\n')) {
        const QString z = QString::fromLatin1(zeile).trimmed();
        if (z.startsWith(u'[')) abschnitt = z.mid(1, z.size() - 2);
        if (z.startsWith(QStringLiteral("Visible=")) && abschnitt != QStringLiteral("Allgemein"))
            zeile = gezeigt.contains(abschnitt) ? "Visible=-1" : "Visible=0";
        ansicht += zeile + '\n';
    }
    QFile def(Pfad(QStringLiteral("Kanal.Def")));
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    def.write(ansicht);
    def.close();
    Starten({QStringLiteral("seiten"), kanal, QStringLiteral("5"), Pfad(QStringLiteral("kanal.pdf"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_TRUE(aus.startsWith("1 Seiten: ")) << aus.toStdString();
}

}  // namespace

}  // namespace seiten_befehl_test
