// The D83 and DA11 settings: the mask key filter, the mask check, the header
// buttons on hand-made reference files, choosing the file, opening it.
#include "grundeinstellungen/tests/seite1_fixture.h"
#include "quantities/D83.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace d83_test {

namespace {

// A D83 record: the type in columns 1-2, fields at their columns, CR LF.
QByteArray Satz(const char* typ, std::initializer_list<std::pair<int, const char*>> felder)
{
    QByteArray z(80, ' ');
    z.replace(0, 2, typ);
    for (auto [spalte, text] : felder) z.replace(spalte - 1, static_cast<int>(qstrlen(text)), text);
    return z + "\r\n";
}

QString Schreiben(const QTemporaryDir& dir, const QString& name, const QByteArray& inhalt)
{
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

}  // namespace

TEST(OZ_Maske, KeyFilterFollowsTheMaskRules)
{
    struct Fall {
        const char* text;
        int cursor;
        char taste;
        char ergebnis;  // 0: refused
    };
    const std::vector<Fall> fälle = {
        {"", 0, 'p', 'P'},       {"", 0, '2', 0},       {"", 0, '1', '1'},    {"", 0, 'x', 0},
        {"1122", 4, '2', '2'},   {"1122", 4, '3', '3'}, {"1122", 4, '4', 0},  {"1122", 4, 'P', 'P'},
        {"1122PPPP", 8, 'P', 0}, {"11PP", 4, '1', 0},   {"11PPP", 1, '1', 0}, {"11PPP", 1, 'P', 0},
        {"11PPP", 1, '2', 0},    {"1111", 0, '1', 0},   {"PP", 0, 'P', 'P'},  {"1P", 0, 'P', 0},
        {"12PP", 3, 'P', 'P'},   {"12PP", 2, '3', '3'}, {"12PP", 2, 'P', 0},  {"1122", 2, '3', 0},
        {"1", 1, '\b', '\b'},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.text) + " @" + std::to_string(f.cursor) + " " + f.taste);
        const std::optional<QChar> r = OZ_Masken_Taste(QString::fromLatin1(f.text), f.cursor, QLatin1Char(f.taste));
        if (f.ergebnis == 0)
            EXPECT_FALSE(r.has_value());
        else
            EXPECT_EQ(r.value_or(QChar()), QLatin1Char(f.ergebnis));
    }
    // Pasted text passes the same rules character by character.
    EXPECT_EQ(OZ_Masken_Einfügen(QString(), 0, 0, QStringLiteral("1x22p3ppp")).text, QStringLiteral("122PPPP"));
    EXPECT_EQ(OZ_Masken_Einfügen(QStringLiteral("11"), 2, 0, QStringLiteral("223PPPPP")).text,
              QStringLiteral("11223PPPP"));
}

TEST(OZ_Maske, TypingOverASelectionIsJudgedAtItsStartAndReplacesIt)
{
    struct Fall {
        const char* text;
        int anfang, länge;
        const char* getippt;
        const char* ergebnis;
        int cursor;
    };
    const std::vector<Fall> fälle = {
        // All of 1122PPP selected: "1" at the start (two "1" so far) takes
        // the place of all; then "P" after "1", twice more after "P".
        {"1122PPP", 0, 7, "1PPP", "1PPP", 4},
        // "2" at the start is refused, the selection stays; "1" then replaces it.
        {"1122PPP", 0, 7, "2", "1122PPP", 0},
        {"1122PPP", 0, 7, "21P", "1P", 2},
        // "22" selected: left of it "1", so "2" is taken in its place.
        {"1122PPP", 2, 2, "2", "112PPP", 3},
        // "PP" selected behind "P": "P" is taken, the text one shorter.
        {"1122PPP", 5, 2, "P", "1122PP", 6},
        // A full field takes a key over its selection: "4" after "4".
        {"11223344PPP", 8, 3, "4", "112233444", 9},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.text) + " " + f.getippt);
        const OZ_Masken_Stand s =
            OZ_Masken_Einfügen(QString::fromLatin1(f.text), f.anfang, f.länge, QString::fromLatin1(f.getippt));
        EXPECT_EQ(s.text, QString::fromLatin1(f.ergebnis));
        EXPECT_EQ(s.cursor, f.cursor);
    }
}

TEST(OZ_Maske, AMaskWithTooFewPositionDigitsBecomesTheDefaultAndIsCommitted)
{
    Seite1 s;
    s.ziel.projekt.Vorgabe_Parameter.DA11_OZ_Maske = QStringLiteral("11PPPP");
    s.ziel.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    s->Set_Parameter();
    s.Eingeben(GF::DA11_OZ_Maske, QStringLiteral("1122PP"));
    ASSERT_EQ(s.messages.Log().size(), 1u);
    EXPECT_EQ(s.messages.Log()[0].title, QStringLiteral("'Maske der Ordnungszahl'"));
    EXPECT_EQ((*s)[GF::DA11_OZ_Maske].Text, QStringLiteral("11PPPP"));
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_OZ_Maske, QStringLiteral("11PPPP"));
    EXPECT_EQ(s.ziel.calls,
              (std::vector<std::string>{"set_Save(True)", "Felder_Übernehmen", "Neu_Berechnen(True, True)"}));
    // Unchanged: nothing.
    s.ziel.calls.clear();
    s.Eingeben(GF::DA11_OZ_Maske, QStringLiteral("11PPPP"));
    EXPECT_TRUE(s.ziel.calls.empty());
}

TEST(OZ_Maske, TheCorrectedMaskIsShownAlsoWhenItIsTheOneShownBeforeTheTyping)
{
    Seite1 s;
    s.ziel.projekt.Vorgabe_Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    s.ziel.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    s->Set_Parameter();
    s->Fokus_Eintritt(GF::DA11_OZ_Maske, QStringLiteral("1122PPP"));
    const uint64_t vorher = s->Stand;
    // The field shows "1122PP" when it is left; the page must show the default again.
    s->Fokus_Austritt(GF::DA11_OZ_Maske, QStringLiteral("1122PP"));
    ASSERT_EQ(s.messages.Log().size(), 1u);
    EXPECT_EQ((*s)[GF::DA11_OZ_Maske].Text, QStringLiteral("1122PPP"));
    EXPECT_NE(s->Stand, vorher);
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_OZ_Maske, QStringLiteral("1122PPP"));
}

TEST(D83, HeaderButtonsTakeTheValueOrSayWhatIsMissing)
{
    QTemporaryDir dir;
    const QString gut = Schreiben(dir, QStringLiteral("gut.D83"),
                                  Satz("00", {{29, "AUFTR-01"}, {63, "1122PPPP"}}) + Satz("01", {{3, "Kanalbau Ost"}}));
    const QString leer = Schreiben(dir, QStringLiteral("leer.D83"), Satz("00", {{63, "11PPPP"}}));
    const QString ohne00 = Schreiben(dir, QStringLiteral("ohne.D83"), Satz("01", {{3, "Nur Kopf"}}));

    Seite1 s;
    s.ziel.projekt.Parameter.D83_Datei = gut;
    s->D83_Check();
    EXPECT_TRUE((*s)[GF::DA11_Auftrag_get].Enabled);
    s->Kopf_get_Click(GF::DA11_Auftrag_get);
    EXPECT_EQ((*s)[GF::DA11_Auftrag].Text, QStringLiteral("AUFTR-01"));
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_Auftrag, QStringLiteral("AUFTR-01"));
    EXPECT_TRUE(s.ziel.geändert);
    s->Kopf_get_Click(GF::DA11_Überschrift_get);
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_Überschrift, QStringLiteral("Kanalbau Ost"));
    s.ziel.calls.clear();
    s->Kopf_get_Click(GF::DA11_Auftrag_get);  // the same value again: nothing
    EXPECT_TRUE(s.ziel.calls.empty());
    s->Kopf_get_Click(GF::DA11_OZ_Maske_get);
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_OZ_Maske, QStringLiteral("1122PPPP"));
    EXPECT_EQ(s.ziel.berechnungen, 1);

    s.ziel.projekt.Parameter.D83_Datei = leer;
    s.ziel.calls.clear();
    s->Kopf_get_Click(GF::DA11_Auftrag_get);
    ASSERT_FALSE(s.messages.Log().empty());
    EXPECT_EQ(s.messages.Log().back().title, QStringLiteral("Auftragsbezeichung"));
    EXPECT_EQ(s.messages.Log().back().prompt,
              QStringLiteral(" Das Feld 'Auftragsbezeichung'\r\n ist in der D83-Referenz-Datei nicht gefüllt!"));
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_Auftrag, QStringLiteral("AUFTR-01"));

    s.ziel.projekt.Parameter.D83_Datei = ohne00;
    s->Kopf_get_Click(GF::DA11_OZ_Maske_get);
    EXPECT_EQ(s.messages.Log().back().prompt,
              QStringLiteral(" Die benötigte Zeile mit dem Kommando '00' kann nicht in der D83-Referenz-Datei "
                             "gefunden werden!"));
    EXPECT_TRUE(s.ziel.calls.empty());

    // A missing file: D83_Check reports it and disables the buttons.
    s.ziel.projekt.Parameter.D83_Datei = dir.filePath(QStringLiteral("fehlt.D83"));
    s->Kopf_get_Click(GF::DA11_Auftrag_get);
    EXPECT_EQ(s.messages.Log().back().title, QStringLiteral("D83-Referenz-Datei"));
    EXPECT_FALSE((*s)[GF::DA11_Auftrag_get].Enabled);
}

// A GAEB 90 file holds the edition "90" right behind its mask and the
// tender's date right behind its name: "aus D83" takes neither, and takes of
// the mask the places of the levels and the position. A mask with a
// character the exchange rules do not know is refused with its reason.
TEST(D83, HeaderButtonsReadAGaeb90FileByItsColumns)
{
    QTemporaryDir dir;
    const QString neunzig = Schreiben(dir, QStringLiteral("lv90.D83"),
                                      Satz("00", {{11, "83L"}, {29, "AUFTR-01"}, {63, "1122PPPPI90"}}) +
                                          Satz("01", {{3, "Kanalbau Ost"}, {43, "28.06.90"}}));
    const QString fremd = Schreiben(dir, QStringLiteral("fremd.D83"), Satz("00", {{63, "1122PPPX0"}, {72, "90"}}));

    Seite1 s;
    s.ziel.projekt.Vorgabe_Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    s.ziel.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    s->Set_Parameter();
    s.ziel.projekt.Parameter.D83_Datei = neunzig;
    s->D83_Check();
    s->Kopf_get_Click(GF::DA11_Überschrift_get);
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_Überschrift, QStringLiteral("Kanalbau Ost"));
    s->Kopf_get_Click(GF::DA11_OZ_Maske_get);
    EXPECT_EQ((*s)[GF::DA11_OZ_Maske].Text, QStringLiteral("1122PPPP"));
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_OZ_Maske, QStringLiteral("1122PPPP"));
    EXPECT_TRUE(s.messages.Log().empty());

    s.ziel.projekt.Parameter.D83_Datei = fremd;
    s.ziel.calls.clear();
    s->Kopf_get_Click(GF::DA11_OZ_Maske_get);
    ASSERT_EQ(s.messages.Log().size(), 1u);
    EXPECT_EQ(s.messages.Log()[0].title, QStringLiteral("Maske der Ordnungszahl"));
    EXPECT_TRUE(s.messages.Log()[0].prompt.contains(QStringLiteral("enthält das Zeichen 'X'")))
        << s.messages.Log()[0].prompt.toStdString();
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_OZ_Maske, QStringLiteral("1122PPPP"));
    EXPECT_TRUE(s.ziel.calls.empty());
}

// The header buttons read by the D83 reader's rules: a file over the size
// limit (sparse here, so the test fills no disk) is refused at once with the
// limit named, a pipe is reported without waiting for a writer; a file that begins with
// a byte order mark gives its first record.
TEST(D83, HeaderButtonsReadByTheReadersRules)
{
    QTemporaryDir dir;
    const QString groß = Schreiben(dir, QStringLiteral("gross.D83"), Satz("00", {{29, "AUFTR-01"}}));
    ASSERT_TRUE(QFile::resize(groß, D83_Max_Bytes + 1));
    const QString bom = Schreiben(dir, QStringLiteral("bom.D83"), "\xEF\xBB\xBF" + Satz("00", {{29, "AUFTR-02"}}));
    const QString rohr = dir.filePath(QStringLiteral("rohr.D83"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);

    Seite1 s;
    s.ziel.projekt.Parameter.D83_Datei = groß;
    s->D83_Check();
    s.messages.Clear_Log();
    s->Kopf_get_Click(GF::DA11_Auftrag_get);
    ASSERT_EQ(s.messages.Log().size(), 1u);
    EXPECT_EQ(s.messages.Log()[0].title, QStringLiteral("D83-Referenz-Datei"));
    EXPECT_TRUE(s.messages.Log()[0].prompt.contains(QStringLiteral("größer als 64 MiB")))
        << s.messages.Log()[0].prompt.toStdString();
    EXPECT_TRUE(s.ziel.projekt.Parameter.DA11_Auftrag.isEmpty());
    EXPECT_FALSE(s.ziel.geändert);

    s.ziel.projekt.Parameter.D83_Datei = rohr;
    s.messages.Clear_Log();
    s->Kopf_get_Click(GF::DA11_Auftrag_get);
    ASSERT_FALSE(s.messages.Log().empty());
    EXPECT_EQ(s.messages.Log().back().title, QStringLiteral("D83-Referenz-Datei"));
    EXPECT_TRUE(s.ziel.projekt.Parameter.DA11_Auftrag.isEmpty());

    s.ziel.projekt.Parameter.D83_Datei = bom;
    s.messages.Clear_Log();
    s->Kopf_get_Click(GF::DA11_Auftrag_get);
    EXPECT_TRUE(s.messages.Log().empty());
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_Auftrag, QStringLiteral("AUFTR-02"));
}

TEST(D83, ChoosingTheSameFileAgainChangesNothing)
{
    QTemporaryDir dir;
    const QString a = Schreiben(dir, QStringLiteral("a.D83"), Satz("00", {{29, "A"}}));
    Seite1 s;
    s.fenster.dialog_antworten = {a, a, QString()};
    s->D83_Datei_get_Click();
    EXPECT_EQ(s.ziel.projekt.Parameter.D83_Datei, a);
    EXPECT_EQ((*s)[GF::D83_Datei].Text, a);
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"set_Save(True)", "D83_Melden"}));
    s.ziel.calls.clear();
    s->D83_Datei_get_Click();
    s->D83_Datei_get_Click();
    EXPECT_TRUE(s.ziel.calls.empty());
    EXPECT_EQ(s.fenster.dialoge, 3);
}

TEST(D83, OnlyAReferenceFileGoesToTheDesktopAndNeverAsAProgram)
{
    QTemporaryDir dir;
    const QString skript = Schreiben(dir, QStringLiteral("boese.D83"), "#!/bin/sh\necho x\n");
    QFile::setPermissions(skript, QFile::permissions(skript) | QFileDevice::ExeOwner);
    const QString anders = Schreiben(dir, QStringLiteral("boese.sh"), "#!/bin/sh\n");
    QDir(dir.path()).mkdir(QStringLiteral("ordner.D83"));
    Seite1 s;
    for (const QString& pfad :
         {anders, dir.filePath(QStringLiteral("ordner.D83")), dir.filePath(QStringLiteral("fehlt.D83")), skript}) {
        s->Set_D83_Datei_Text(pfad);
        s->D83_Datei_Click();
    }
    EXPECT_EQ(s.fenster.geöffnet, QStringList{skript});
    EXPECT_TRUE(s.messages.Log().empty());
}

TEST(DA11, TextFieldsCommitTheirTrimmedTextOnlyWhenChanged)
{
    Seite1 s;
    s.Eingeben(GF::DA11_Überschrift, QStringLiteral("  Los 3  "));
    EXPECT_EQ(s.ziel.projekt.Parameter.DA11_Überschrift, QStringLiteral("Los 3"));
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"set_Save(True)", "Felder_Übernehmen"}));
    s.ziel.calls.clear();
    s->Fokus_Eintritt(GF::DA11_Überschrift, QStringLiteral("  Los 3  "));
    s->Fokus_Austritt(GF::DA11_Überschrift, QStringLiteral("  Los 3  "));
    EXPECT_TRUE(s.ziel.calls.empty());
}

}  // namespace d83_test
