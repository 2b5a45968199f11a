/*
 * Runs the exports of a small grid into a temporary folder and compares file contents, messages
 * and what is left on disk with the expected result. The fixture fixes title, project folder and
 * clock, so the name of an export is known beforehand. The host's clipboard, menu and column
 * dialog are lambdas, and messages are logged instead of shown. Workbooks are unpacked with the
 * unzip program and searched as XML; those tests skip when it yields nothing. The last tests drive
 * the context menu, which starts the same exports.
 */
#include "common/Rueckmeldung.h"
#include "grid/Grid_Export.h"
#include "grid/Grid_Menu.h"
#include "grid/tests/grid_fixture.h"
#include "testing/Deutsches_Zahlenformat.h"
#include "testing/Unprivileged.h"
#include "testing/Voller_Datentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <map>
#include <vector>

namespace export_test {

namespace {

// The expected strings of the tests are built on these two rows and four columns, which bring
// together a heading with a line break, a hidden column, quotes beside both delimiters, a line
// break in a cell and an empty text. A change here changes nearly every expectation below.
class Export : public Grid_Fixture {
protected:
    Grid_Model g;
    QString clipboard;
    // What the host's clipboard answers. Set to false it plays a clipboard that refuses; the text
    // is still recorded in clipboard.
    bool clipboard_ok = true;
    void SetUp() override
    {
        // The heading of column 2 breaks its line. Delimited text turns the break into a blank,
        // HTML into a br element and the workbook into a single line feed.
        Set_Up(g, {{"Bezeichnung", "Bezeichnung", 1500},
                   {"Menge", "Rohr-\r\nverdrängung", 1200},
                   {"Versteckt", "Versteckt", 900},
                   {"Notiz", "Notiz", 1500}});
        // With two decimals the values 2.5 and -1 appear as "2,50" and "-1,00" in delimited text.
        g.Column(2).Decimals = 2;
        // Hidden but filled with "x" in row 1, so a test can tell whether an export leaks the
        // column.
        g.Set_Column_Visible(3, false);
        const int32_t a = g.Add_Row(QStringLiteral("1"));
        g.Set_Cell_Text(a, 1, QStringLiteral("Straße"));
        g.Set_Cell_Value(a, 2, 2.5);
        g.Set_Cell_Text(a, 3, QStringLiteral("x"));
        // Holds a quote, a semicolon and a bar, so the field needs quoting in CSV and ASCII alike.
        g.Set_Cell_Text(a, 4, QStringLiteral("sagt \"ja\"; a|b"));
        const int32_t b = g.Add_Row(QStringLiteral("2"));
        g.Set_Cell_Text(b, 1, QStringLiteral("Zeile\r\nzwei"));
        g.Set_Cell_Value(b, 2, -1);
        // The last visible cell of row 2 is empty: a delimited line then ends with its delimiter.
        g.Set_Cell_Text(b, 4, QString());
        registry.Grid_Export_Title = QStringLiteral("Stränge");
        host.Temp = dir.path();
        // Only the folder of the project is made, neither the project file nor the folder Export.
        // An export has to create the latter itself.
        host.Project_File = dir.filePath(QStringLiteral("Projekt/Test.Massen"));
        QDir().mkpath(dir.filePath(QStringLiteral("Projekt")));
        // The file names contain the time, so a fixed clock makes them predictable. The 5 minutes
        // and 9 seconds also show that single digits are padded to "05" and "09".
        host.Clock = QDateTime(QDate(2026, 12, 12), QTime(14, 5, 9));
        host.Clipboard = [this](const QString& t) {
            clipboard = t;
            return clipboard_ok;
        };
    }
    // The path an export takes while the title, project and clock of SetUp stand unchanged. The
    // extension is spelled as in the file name, "CSV" but "xlsx". It does not serve HTML, whose
    // file lies one folder deeper.
    QString Target(const char* extension) const
    {
        return dir.filePath(QStringLiteral("Projekt/Export/Stränge-Export (12_12_2026 14_05_09).") +
                            QString::fromLatin1(extension));
    }
};

// The name is built from the title, the word Export and the clock; the second argument goes before
// the title kept in the registry.
TEST_F(Export, FileNamesFromTitleDateAndTime)
{
    EXPECT_EQ(registry.Grid_Export_Path(Grid_Export_Format::CSV, QString()), Target("CSV"));
    // The title handed over wins over "Stränge" and loses the blanks around it.
    EXPECT_EQ(registry.Grid_Export_Path(Grid_Export_Format::CSV, QStringLiteral(" Berechnungsergebnisse ")),
              dir.filePath(QStringLiteral("Projekt/Export/Berechnungsergebnisse-Export (12_12_2026 14_05_09).CSV")));
    // With no title from either side the name starts with "Tabellen Export", joined by a blank
    // instead of a hyphen.
    registry.Grid_Export_Title.clear();
    EXPECT_EQ(registry.Grid_Export_Path(Grid_Export_Format::Excel, QString()),
              dir.filePath(QStringLiteral("Projekt/Export/Tabellen Export (12_12_2026 14_05_09).xlsx")));
    // A title with characters a file name cannot hold.
    registry.Grid_Export_Title = QStringLiteral("a/b:c");
    // The slash and the colon each become an underscore, so a title cannot open a subfolder.
    EXPECT_TRUE(registry.Grid_Export_Path(Grid_Export_Format::XML, QString())
                    .endsWith(QStringLiteral("/a_b_c-Export (12_12_2026 14_05_09).XML")));
    // The HTML report lies in a folder named like itself.
    registry.Grid_Export_Title = QStringLiteral("Stränge");
    const QString html = registry.Grid_Export_Path(Grid_Export_Format::HTML, QString());
    EXPECT_EQ(html, dir.filePath(QStringLiteral("Projekt/Export/Stränge-Export (12_12_2026 14_05_09).HTML/"
                                                "Stränge-Export (12_12_2026 14_05_09).HTML")));
    // section drops the last part of the path and leaves the report's folder. Asking for the path
    // was enough to create it, as nothing has been exported yet.
    EXPECT_TRUE(QDir(html.section(u'/', 0, -2)).exists());
}

TEST_F(Export, ANewProjectExportsToThePreviousFolderOrTheTemporaryOne)
{
    // A project name of mere blanks counts as no project. With no earlier export folder set
    // either, the temporary folder is taken.
    host.Project_File = QStringLiteral("  ");
    EXPECT_TRUE(registry.Grid_Export_Path(Grid_Export_Format::CSV, QString()).startsWith(dir.path() + u'/'));
    registry.Grid_Export_Dir = QStringLiteral("/vorher");
    // Once Grid_Export_Dir is set it goes before the temporary folder.
    EXPECT_TRUE(registry.Grid_Export_Path(Grid_Export_Format::CSV, QString()).startsWith(QStringLiteral("/vorher/")));
}

// Pins the whole file, line ends included. A field holding a quote, the delimiter or a line break
// is put in quotes, and quotes inside it are doubled.
TEST_F(Export, CsvAndAsciiByteForByte)
{
    registry.Grid_Export(g, Grid_Export_Format::CSV);
    // An export to a file that succeeds shows no message, unlike one to the clipboard.
    EXPECT_TRUE(messages.Log().empty());
    // The file is in Windows-1252, one byte for ä (E4) and one for ß (DF). The literal is split
    // after \xdf because the following "e" is a hex digit and would be read into the escape.
    EXPECT_EQ(Read_Bytes(Target("CSV")), QByteArray("Bezeichnung;Rohr- verdr\xe4ngung;Notiz\r\n"
                                                    "Stra\xdf"
                                                    "e;2,50;\"sagt \"\"ja\"\"; a|b\"\r\n"
                                                    "\"Zeile\r\nzwei\";-1,00;\r\n"));
    registry.Grid_Export(g, Grid_Export_Format::ASCII);
    // The same fields with a bar between them. The quoting is the same because the text in column
    // 4 holds a bar as well as a semicolon.
    EXPECT_EQ(Read_Bytes(Target("ASCII")), QByteArray("Bezeichnung|Rohr- verdr\xe4ngung|Notiz\r\n"
                                                      "Stra\xdf"
                                                      "e|2,50|\"sagt \"\"ja\"\"; a|b\"\r\n"
                                                      "\"Zeile\r\nzwei\"|-1,00|\r\n"));
}

// A character Windows-1252 lacks is never written as "?" without a word:
// the export names each with its row and column (once per cell, a hidden
// column not at all) and asks; "Nein", the default, writes and opens
// nothing, "Ja" writes it as "?" and hands the file on.
TEST_F(Export, CharactersWindows1252LacksAreNamedAndAskedAbout)
{
    // Of these letters Ł and ź are not in Windows-1252 while ó is, so the message names two
    // characters from this cell and not three.
    g.Set_Cell_Text(1, 1, QStringLiteral("Łódź"));
    // Column 3 is hidden and not exported, so its character must not appear in the message.
    g.Set_Cell_Text(1, 3, QStringLiteral("ń"));
    // The same character stands twice in one cell and is to be named once.
    g.Set_Cell_Text(2, 4, QStringLiteral("Gdańsk ń"));
    for (int32_t format : {Grid_Export_Format::CSV, Grid_Export_Format::ASCII}) {
        const QByteArray extension = Grid_Export_Extension(format).toLatin1();
        SCOPED_TRACE(extension.constData());
        const QString ziel = Target(extension.constData());
        // Log and opened files are emptied for each format, or the second round would see the
        // results of the first.
        messages.Clear_Log();
        host.Opened.clear();
        registry.Grid_Export(g, format);
        // No answer was queued for this run, so the question gets its default "Nein".
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Export"));
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die ") + QString::fromLatin1(extension) + QStringLiteral("-Datei\r\n\r\n'") + ziel +
                      QStringLiteral("'\r\n\r\nwird im Zeichensatz Windows-1252 gespeichert, der diese Zeichen nicht "
                                     "enthält:\r\n\r\n"
                                     "'Ł' (U+0141) in Zeile 1, Spalte 'Bezeichnung'\r\n"
                                     "'ź' (U+017A) in Zeile 1, Spalte 'Bezeichnung'\r\n"
                                     "'ń' (U+0144) in Zeile 2, Spalte 'Notiz'\r\n\r\n"
                                     "Sie würden als '?' gespeichert.\r\n\r\nMöchten Sie trotzdem exportieren?"));
        EXPECT_FALSE(QFile::exists(ziel));
        EXPECT_TRUE(host.Opened.isEmpty());

        // Queued for the second run, which asks the same question again and now writes the file.
        messages.Queue_Answer(Antwort::Ja);
        registry.Grid_Export(g, format);
        // "Łódź" becomes a question mark, ó as byte F3, d and another question mark. The literal
        // is split because "d" is a hex digit and would lengthen the escape.
        EXPECT_TRUE(
            Read_Bytes(ziel).contains("?\xf3"
                                      "d?"));
        EXPECT_FALSE(host.Opened.isEmpty());
    }
}

TEST_F(Export, ClipboardAsTabSeparatedTextAndItsFailureTold)
{
    registry.Grid_Export(g, Grid_Export_Format::Clipboard);
    // The literal is written without the outer quotes of the last field in row 1, and replace puts
    // them in. What is compared has that field quoted like in the files, with tabs as delimiters.
    EXPECT_EQ(clipboard,
              QStringLiteral("Bezeichnung\tRohr- verdrängung\tNotiz\r\n"
                             "Straße\t2,50\tsagt \"\"ja\"\"; a|b\r\n"
                             "\"Zeile\r\nzwei\"\t-1,00\t\r\n")
                  .replace(QStringLiteral("sagt \"\"ja\"\"; a|b"), QStringLiteral("\"sagt \"\"ja\"\"; a|b\"")));
    // Success is told here, since the user gets no file to look at.
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die Tabelle wurde erfolgreich in die Zwischenablage kopiert!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Zwischenablage"));
    // The clipboard export leaves no file behind. A folder that does not exist gives an empty list
    // too.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Projekt/Export"))).entryList(QDir::Files).size(), 0);
    clipboard_ok = false;
    registry.Grid_Export(g, Grid_Export_Format::Clipboard);
    // The log was not cleared in between, so the failure is the second message.
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[1].prompt,
              QStringLiteral("Die Tabelle konnte nicht in die Zwischenablage kopiert werden!"));
}

// The column's Format goes before its Decimals: the fixture sets two decimals, yet the three
// outputs show three.
TEST_F(Export, DelimitedTextShowsTheColumnsFormatAndXmlKeepsThePoint)
{
    // A format of three decimals: "2,500" as shown, "2.500" for programs.
    g.Column(2).Format = QStringLiteral("0.000");
    const QString text = Grid_Export_Text(g, QStringLiteral(";"));
    // The "e" is the end of "Straße" in the column before. With the delimiters on both sides the
    // search pins the whole field and not a part of a longer number.
    EXPECT_TRUE(text.contains(QStringLiteral("e;2,500;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(";-1,000;"))) << text.toStdString();
    const QByteArray xml = Grid_Export_Xml(g, QStringLiteral("t"));
    EXPECT_TRUE(xml.contains("<Menge>2.500</Menge>")) << xml.constData();
    // HTML is meant for reading, so it takes the decimal comma as the delimited text does.
    EXPECT_TRUE(QString::fromUtf8(Grid_Export_Html(g)).contains(QStringLiteral(">2,500</td>")));
}

// The elements are named by the column keys, not by the headings.
TEST_F(Export, XmlWithKeysMadeNames)
{
    // An XML name may not start with a digit or hold a blank: "1. Notiz" gets an underscore in
    // front and one for the blank, and the point may stay, giving "_1._Notiz".
    g.Column(4).Key = QStringLiteral("1. Notiz");
    registry.Grid_Export(g, Grid_Export_Format::XML);
    // XML is written in UTF-8, so ß takes the two bytes C3 9F, and numbers have a decimal point.
    // An empty text still gives its element, whereas the hidden column gives none.
    EXPECT_EQ(Read_Bytes(Target("XML")), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                    "<Tabelle Titel=\"Str\xc3\xa4nge\">\n"
                                                    "  <Zeile>\n"
                                                    "    <Bezeichnung>Stra\xc3\x9f"
                                                    "e</Bezeichnung>\n"
                                                    "    <Menge>2.50</Menge>\n"
                                                    "    <_1._Notiz>sagt &quot;ja&quot;; a|b</_1._Notiz>\n"
                                                    "  </Zeile>\n"
                                                    "  <Zeile>\n"
                                                    "    <Bezeichnung>Zeile\r\nzwei</Bezeichnung>\n"
                                                    "    <Menge>-1.00</Menge>\n"
                                                    "    <_1._Notiz></_1._Notiz>\n"
                                                    "  </Zeile>\n"
                                                    "</Tabelle>\n"));
}

// The report takes its heading from the grid's Report_Title, which the export itself sets.
TEST_F(Export, HtmlReportInItsFolderWithTitle)
{
    registry.Grid_Export(g, Grid_Export_Format::HTML);
    // The export leaves title and setting on the grid, where they stand after the report is
    // written.
    EXPECT_EQ(g.Report_Title, QStringLiteral("DIN-EN-1600 (Stränge)"));
    EXPECT_EQ(g.Report_Setting, 250);
    // The path is built a second time and matches the one just written because the clock stands
    // still.
    const QString file = registry.Grid_Export_Path(Grid_Export_Format::HTML, QString());
    const QString html = QString::fromUtf8(Read_Bytes(file));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>DIN-EN-1600 (Stränge)</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th>Rohr-<br>verdrängung</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>sagt &quot;ja&quot;; a|b</td>")));
    // Neither heading nor key of the hidden column may be anywhere in the page.
    EXPECT_FALSE(html.contains(QStringLiteral("Versteckt")));
}

// Prints one member of the archive to standard output. The result is empty when the program cannot
// be started, runs longer than a minute or finds no such member; the tests take an empty sheet as
// a missing unzip and skip.
QByteArray Unzip(const QString& file, const char* member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QString::fromLatin1(member)});
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput();
}

// Looks at the raw XML of the workbook. Column letters count the visible columns, so Notiz, column
// 4 of the grid, is C in the sheet.
TEST_F(Export, XlsxHoldsNumbersAsNumbersAndFreezesTheCaptionRow)
{
    // The number column shows three decimals; a number column holding a
    // number as text ("12,5") gives the workbook that number.
    g.Column(2).Format = QStringLiteral("0.000");
    g.Column(4).Data_Type = Grid_Data_Type::Numeric;
    // This is grid row 3 and, below the caption row, sheet row 4. The other cells of the row stay
    // unset.
    g.Set_Cell_Text(g.Add_Row(QStringLiteral("3")), 4, QStringLiteral("12,5"));
    registry.Grid_Export(g, Grid_Export_Format::Excel);
    EXPECT_TRUE(messages.Log().empty());
    const QString file = Target("xlsx");
    ASSERT_TRUE(QFile::exists(file));
    // No temporary file may stand beside a finished workbook.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
    const QByteArray sheet = Unzip(file, "xl/worksheets/sheet1.xml");
    // Placed after the checks of the file itself, so those still count where unzip is not
    // installed.
    if (sheet.isEmpty()) GTEST_SKIP() << "no unzip";
    // Texts stand in their cells or in the shared strings.
    const QByteArray strings = Unzip(file, "xl/sharedStrings.xml") + sheet;
    EXPECT_TRUE(sheet.contains("<pane ySplit=\"1\""));
    // B2 is the first value of Menge. The style follows the cell's address directly, with no type
    // attribute between them.
    EXPECT_TRUE(sheet.contains("<c r=\"B2\" s=\"")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<v>2.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>-1</v>"));
    // C3 is the empty Notiz of grid row 2.
    EXPECT_FALSE(sheet.contains("r=\"C3\""));  // an empty text writes no cell
    EXPECT_TRUE(sheet.contains("<v>12.5</v>")) << sheet.constData();
    EXPECT_TRUE(Unzip(file, "xl/styles.xml").contains("formatCode=\"0.000\""));
    // A line break within a cell is a lone line feed in the workbook, so the carriage return of
    // the heading is gone.
    EXPECT_TRUE(strings.contains("Rohr-\nverdr\xc3\xa4ngung"));
    EXPECT_TRUE(
        strings.contains("Stra\xc3\x9f"
                         "e"));
    // In XML text a quote may stand as it is or as an entity, so both spellings pass.
    EXPECT_TRUE(strings.contains("sagt &quot;ja&quot;; a|b") || strings.contains("sagt \"ja\"; a|b"));
    EXPECT_FALSE(strings.contains("Versteckt"));
    // Searched with the surrounding tag marks, since a bare x also occurs within the markup.
    EXPECT_FALSE(strings.contains(">x<"));  // the hidden column's text
}

// The sheet's cells as a spreadsheet program reads them: a number (its value
// and the format code of its style) or a text.
struct Xlsx_Zelle {
    // True when the cell carries no type attribute, which is how a sheet marks a number.
    bool Zahl = false;
    QString Inhalt;
    // The format code for a number; it stays empty for a text.
    QString Format;
};

// Maps a cell's address to its content in three steps: the format codes by id, the styles by
// index, then the cells, whose style index leads to a code. With id 164 as "0.000" and the third
// style using 164, a number with s="2" gets the format "0.000". Texts are taken from the cell
// itself and not looked up in the shared strings, so a text compares equal only when written
// inline.
std::map<QString, Xlsx_Zelle> Xlsx_Zellen(const QByteArray& sheet, const QByteArray& styles)
{
    // The styles' number formats by the style's index: the workbook's own
    // (164 and up) by their code, the built-in ones a writer may use by
    // theirs.
    std::map<int, QString> codes{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")}};
    const QString st = QString::fromUtf8(styles);
    static const QRegularExpression num_fmt(QStringLiteral("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\""));
    for (auto it = num_fmt.globalMatch(st); it.hasNext();) {
        const auto m = it.next();
        codes[m.captured(1).toInt()] = m.captured(2);
    }
    std::vector<QString> stil;
    // The search is limited to cellXfs because the styles part has further xf elements in
    // cellStyleXfs. Counting those would shift each index, and a cell's s attribute counts within
    // cellXfs.
    const qsizetype xfs = st.indexOf(QStringLiteral("<cellXfs"));
    static const QRegularExpression xf(QStringLiteral("<xf numFmtId=\"(\\d+)\""));
    for (auto it = xf.globalMatch(st.mid(xfs, st.indexOf(QStringLiteral("</cellXfs>")) - xfs)); it.hasNext();)
        stil.push_back(codes[it.next().captured(1).toInt()]);

    std::map<QString, Xlsx_Zelle> zellen;
    static const QRegularExpression zelle(QStringLiteral("<c r=\"([A-Z]+\\d+)\"([^>]*)>(.*?)</c>"));
    static const QRegularExpression s_attr(QStringLiteral("s=\"(\\d+)\""));
    // Accepts the value element and the text element, the latter also with attributes such as the
    // one that preserves blanks.
    static const QRegularExpression inhalt(QStringLiteral("<(?:v|t)(?: [^>]*)?>([^<]*)</(?:v|t)>"));
    for (auto it = zelle.globalMatch(QString::fromUtf8(sheet)); it.hasNext();) {
        const auto m = it.next();
        Xlsx_Zelle z;
        const QString attribute = m.captured(2);
        z.Zahl = !attribute.contains(QStringLiteral("t=\""));
        z.Inhalt = inhalt.match(m.captured(3)).captured(1);
        const auto s = s_attr.match(attribute);
        // A cell without an s attribute has style 0.
        const std::size_t i = s.hasMatch() ? s.captured(1).toUInt() : 0;
        // An index beyond the styles read falls back to General instead of reading past the end of
        // the vector.
        if (z.Zahl) z.Format = i < stil.size() ? stil[i] : QStringLiteral("General");
        zellen[m.captured(1)] = z;
    }
    return zellen;
}

// A text column's cells that hold a number as the grid shows one are
// numbers in the workbook, shown with the decimals the text has; every text
// that a number would not give back as it stands (leading zeros, an OZ, a
// point, a sign the number drops, more digits than the workbook keeps)
// stays text.
TEST_F(Export, XlsxWritesATextThatHoldsANumberAsThatNumber)
{
    // One text with the expected kind, content and format. For a text that stays text the content
    // equals the input and the format is empty.
    struct Fall {
        const char* text;
        bool zahl;
        const char* wert;  // as the sheet holds it
        const char* format;
    };
    // The number format follows the decimals typed: "12,50" gives the value 12.5 with "0.00",
    // "0,5" gives "0.0" and a whole number "0". The limit is 15 digits: 123456789012345 becomes a
    // number, while the 16 digits of 1234567890123456 stay text.
    const Fall fälle[] = {
        {"1", true, "1", "0"},
        {"4711", true, "4711", "0"},
        {"0", true, "0", "0"},
        {"-3", true, "-3", "0"},
        {"12,50", true, "12.5", "0.00"},
        {"0,5", true, "0.5", "0.0"},
        {"123456789012345", true, "123456789012345", "0"},
        {"01.02", false, "01.02", ""},
        {"007", false, "007", ""},
        {"0815", false, "0815", ""},
        {"01", false, "01", ""},
        {"1.234", false, "1.234", ""},
        {"1.5", false, "1.5", ""},
        {"12,", false, "12,", ""},
        {",5", false, ",5", ""},
        {" 1", false, " 1", ""},
        {"1 ", false, "1 ", ""},
        {"+1", false, "+1", ""},
        {"-0", false, "-0", ""},
        {"1e5", false, "1e5", ""},
        {"1234567890123456", false, "1234567890123456", ""},
        {"S12", false, "S12", ""},
    };
    std::vector<int32_t> zeilen;
    for (const Fall& f : fälle) {
        const int32_t r = g.Add_Row(QString::fromUtf8(f.text));
        g.Set_Cell_Text(r, 1, QString::fromUtf8(f.text));
        // Keeps the row to find the cell again. The fixture's two rows come first, so the first
        // case stands in grid row 3 and in sheet cell A4.
        zeilen.push_back(r);
    }
    registry.Grid_Export(g, Grid_Export_Format::Excel);
    EXPECT_TRUE(messages.Log().empty());
    const QString file = Target("xlsx");
    const QByteArray sheet = Unzip(file, "xl/worksheets/sheet1.xml");
    if (sheet.isEmpty()) GTEST_SKIP() << "no unzip";
    const std::map<QString, Xlsx_Zelle> zellen = Xlsx_Zellen(sheet, Unzip(file, "xl/styles.xml"));
    for (std::size_t i = 0; i < std::size(fälle); ++i) {
        const Fall& f = fälle[i];
        SCOPED_TRACE(f.text);
        // The caption is row 1: grid row r is sheet row r + 1.
        const auto z = zellen.find(QStringLiteral("A%1").arg(zeilen[i] + 1));
        // Must end the test on failure, as the lines below dereference z.
        ASSERT_NE(z, zellen.end()) << sheet.constData();
        EXPECT_EQ(z->second.Zahl, f.zahl);
        EXPECT_EQ(z->second.Inhalt, QString::fromUtf8(f.wert));
        EXPECT_EQ(z->second.Format, QString::fromUtf8(f.format));
    }
    // The texts that were texts before stay so; the number cells too.
    EXPECT_FALSE(zellen.at(QStringLiteral("A2")).Zahl);
    // A2 and B2 are "Straße" and 2.5 from the fixture's first row.
    EXPECT_TRUE(zellen.at(QStringLiteral("B2")).Zahl);
}

// On a German desktop the C library writes a decimal comma; the workbook's
// format wants a point in every number, value and width alike.
TEST_F(Export, XlsxWritesPointsOnAGermanDesktop)
{
    Deutsches_Zahlenformat deutsch;
    // Without the locale the process would write points anyway, and the test would prove nothing.
    if (!deutsch.Gesetzt()) GTEST_SKIP() << "no German locale installed";
    // Has more decimals than the two the column shows. The sheet must hold the full 128.058 and
    // leave the rounding to the format.
    g.Set_Cell_Value(g.Add_Row(QStringLiteral("3")), 2, 128.058);
    registry.Grid_Export(g, Grid_Export_Format::Excel);
    EXPECT_TRUE(messages.Log().empty());
    const QString file = Target("xlsx");
    const QByteArray sheet = Unzip(file, "xl/worksheets/sheet1.xml");
    if (sheet.isEmpty()) GTEST_SKIP() << "no unzip";
    const QByteArray styles = Unzip(file, "xl/styles.xml");
    EXPECT_TRUE(sheet.contains("<v>2.5</v>")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<v>128.058</v>")) << sheet.constData();
    // Column 2: 1200 twips at 15 twips a pixel are 80 pixels, 80 / 7 characters.
    EXPECT_TRUE(sheet.contains("width=\"12.") || sheet.contains("width=\"11.")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("left=\"0.7\"")) << sheet.constData();  // the page margins
    // No number anywhere with a comma: "<v>128,058</v>", width="9,5703125".
    const QRegularExpression komma(QStringLiteral("(<v>|=\")-?[0-9]*,[0-9]"));
    // The pattern wants digits with a comma right at the start of a value or an attribute, so a
    // comma in a text element does not count: "<t>12,5" passes, "<v>12,5" does not.
    EXPECT_FALSE(komma.match(QString::fromUtf8(sheet)).hasMatch()) << sheet.constData();
    EXPECT_FALSE(komma.match(QString::fromUtf8(styles)).hasMatch()) << styles.constData();
    // The process's numbers stay as the desktop has them.
    EXPECT_EQ(*std::localeconv()->decimal_point, ',');
}

TEST_F(Export, AFolderThatCannotBeWrittenIsToldWithThePath)
{
    // Without a project the path falls back to the temporary folder, and that is set to one that
    // does not exist. The export creates the folder Export beside a project, but not this one.
    host.Project_File.clear();
    host.Temp = dir.filePath(QStringLiteral("gibt es nicht"));
    for (int32_t format : {Grid_Export_Format::CSV, Grid_Export_Format::Excel, Grid_Export_Format::XML}) {
        messages.Clear_Log();
        registry.Grid_Export(g, format);
        // The failure is the single message.
        ASSERT_EQ(messages.Log().size(), 1u) << format;
        const QString path =
            host.Temp + QStringLiteral("/Stränge-Export (12_12_2026 14_05_09).") + Grid_Export_Extension(format);
        // The reason follows, naming the folder that is not there.
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Datei\r\n\r\n'") + path +
                      QStringLiteral("'\r\n\r\nkonnte nicht erzeugt werden!\r\n\r\nDer Ordner '") + host.Temp +
                      QStringLiteral("' besteht nicht."));
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Export"));
    }
}

// What the target cannot take is told before the question about
// characters Windows-1252 lacks, which could change nothing then: an
// export folder that may not be written, a folder standing under the
// export's name. "Nein" to that question leaves nothing behind, not even
// the export folder made for the file.
TEST_F(Export, WhatCannotBeWrittenIsToldBeforeTheQuestionAndNeinLeavesNothing)
{
    // This text calls for the question about Windows-1252, so the cases below show which of the
    // two messages comes first.
    g.Set_Cell_Text(1, 1, QStringLiteral("Łódź"));
    const QString export_ordner = dir.filePath(QStringLiteral("Projekt/Export"));
    for (int32_t format : {Grid_Export_Format::CSV, Grid_Export_Format::ASCII}) {
        const QByteArray extension = Grid_Export_Extension(format).toLatin1();
        SCOPED_TRACE(extension.constData());
        // "Nein": no file, no folder.
        QDir(export_ordner).removeRecursively();
        messages.Clear_Log();
        registry.Grid_Export(g, format);
        ASSERT_EQ(messages.Log().size(), 1u);
        // The default answer is "Nein", as none is queued.
        EXPECT_TRUE(messages.Log()[0].prompt.endsWith(QStringLiteral("Möchten Sie trotzdem exportieren?")));
        EXPECT_FALSE(QFileInfo::exists(export_ordner));

        // A folder under the export's name.
        ASSERT_TRUE(QDir().mkpath(Target(extension.constData())));
        messages.Clear_Log();
        registry.Grid_Export(g, format);
        // One message means that the refusal came and the question did not.
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Datei\r\n\r\n'") + Target(extension.constData()) +
                      QStringLiteral("'\r\n\r\nkonnte nicht erzeugt werden!\r\n\r\nSie ist keine gewöhnliche Datei "
                                     "und wird nicht überschrieben."));
        // remove would not do here, since the target is a folder.
        ASSERT_TRUE(QDir(Target(extension.constData())).removeRecursively());
    }
    // An export folder the user may not write.
    ASSERT_TRUE(QDir().mkpath(export_ordner));
    // A privileged user may write despite the permission bits, so the check has to run without
    // those rights.
    Run_Unprivileged(dir.path(), [&] {
        // Read and execute without write: the folder can be entered and listed, but no file can be
        // made in it.
        QFile::setPermissions(export_ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        messages.Clear_Log();
        registry.Grid_Export(g, Grid_Export_Format::CSV);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Datei\r\n\r\n'") + Target("CSV") +
                      QStringLiteral("'\r\n\r\nkonnte nicht erzeugt werden!\r\n\r\nDer Ordner '") + export_ordner +
                      QStringLiteral("' ist schreibgeschützt: Sie dürfen darin keine Dateien anlegen."));
        EXPECT_TRUE(host.Opened.isEmpty());
        // The write permission is given back so that the temporary folder can be cleared away.
        QFile::setPermissions(export_ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

// An export whose name is taken by a link (also one naming nothing) is
// refused and told; what the link names is never written or created.
TEST_F(Export, ALinkAtTheTargetIsNeverFollowed)
{
    // A file outside the export folder whose content would betray a write through the link.
    const QString fremd = dir.filePath(QStringLiteral("fremd.txt"));
    Write_Bytes(fremd, "fremd");
    for (int32_t format : {Grid_Export_Format::CSV, Grid_Export_Format::Excel, Grid_Export_Format::XML}) {
        const QString target = Target(Grid_Export_Extension(format).toLatin1().constData());
        // The link has to be in place before the export runs, so the test makes the folder itself.
        QDir().mkpath(target.section(u'/', 0, -2));
        // The first link names an existing file, the second a path whose folder does not exist
        // either. The second shows that a link is recognised even when a plain test for existence
        // says there is nothing.
        for (const QString& ziel : {fremd, dir.filePath(QStringLiteral("nichts/da"))}) {
            // Takes away the link of the round before, not the file it names; otherwise the new
            // link could not be made.
            QFile::remove(target);
            ASSERT_TRUE(QFile::link(ziel, target));
            messages.Clear_Log();
            registry.Grid_Export(g, format);
            ASSERT_EQ(messages.Log().size(), 1u) << format;
            EXPECT_TRUE(messages.Log()[0].prompt.endsWith(
                QStringLiteral("konnte nicht erzeugt werden!\r\n\r\nSie ist eine symbolische Verknüpfung und wird "
                               "nicht überschrieben.")))
                << messages.Log()[0].prompt.toStdString();
            // The link must still be one: replacing it by a file would also leave its goal
            // untouched, but is refused as well.
            EXPECT_TRUE(QFileInfo(target).isSymLink());
        }
    }
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read once after the three formats, so it covers each of them.
    EXPECT_EQ(f.readAll(), "fremd");
    // Had an export followed the second link or prepared its folder, this folder would be there.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nichts"))));
}

// A cancelled export counts as failed, and the file of the same name keeps its bytes.
TEST_F(Export, AnExistingExportStaysWhenTheNewOneFails)
{
    const QString target = Target("CSV");
    QDir().mkpath(target.section(u'/', 0, -2));
    Write_Bytes(target, "alt");
    Scripted_Rückmeldung feedback;
    feedback.Cancel_At(0);
    // The host holds only a pointer, so feedback has to live for as long as an export may ask it.
    host.Feedback_Script = &feedback;
    // With the fixture's two rows this makes 602, so the cancel meets an export that has work to
    // do.
    for (int i = 0; i < 600; ++i) g.Add_Row(QStringLiteral("z%1").arg(i));
    registry.Grid_Export(g, Grid_Export_Format::CSV);
    EXPECT_EQ(Read_Bytes(target), QByteArray("alt"));
}

// On a volume that refuses the bytes the export says why, after the text
// the user knows, and the export of that name stays as it was; nothing is
// opened. The project's export folder takes the new files' group.
TEST_F(Export, OnAFullVolumeTheExportSaysWhy)
{
    // Brings the grid to 52 rows, so there is more to write than the short files already standing
    // there.
    for (int i = 0; i < 50; ++i) g.Add_Row(QStringLiteral("z%1").arg(i));
    // Runs the same checks for both kinds of refusal; Voll_Grund gives the reason expected for
    // each.
    for (const Voll_Art art : {Voll_Art::Dateigrenze, Voll_Art::Tmpfs}) {
        SCOPED_TRACE(Voll_Name(art));
        Auf_Vollem_Datenträger(
            art,
            [&](const QString& o) {
                // The project moves into the folder o, and with it the folder its exports go to.
                // Target would still name the path under dir, so the names are spelled out here.
                host.Project_File = o + QStringLiteral("/Test.Massen");
                Write_Bytes(host.Project_File, "[Allgemein]\r\n");
                QDir().mkpath(o + QStringLiteral("/Export"));
                // An earlier export stands under each name before the exports run, so the test can
                // see that a failed one does not touch it.
                for (const char* endung : {"CSV", "xlsx", "XML"})
                    Write_Bytes(o + QStringLiteral("/Export/Stränge-Export (12_12_2026 14_05_09).") +
                                    QString::fromLatin1(endung),
                                "alt");
            },
            [&](const QString& o) {
                for (int32_t format : {Grid_Export_Format::CSV, Grid_Export_Format::Excel, Grid_Export_Format::XML}) {
                    SCOPED_TRACE(format);
                    messages.Clear_Log();
                    registry.Grid_Export(g, format);
                    const QString ziel = o + QStringLiteral("/Export/Stränge-Export (12_12_2026 14_05_09).") +
                                         Grid_Export_Extension(format);
                    // The failure is told once, with no second message from a later step.
                    ASSERT_EQ(messages.Log().size(), 1u);
                    EXPECT_TRUE(messages.Log()[0].prompt.startsWith(QStringLiteral("Die Datei\r\n\r\n'") + ziel +
                                                                    QStringLiteral("'\r\n\r\nkonnte nicht erzeugt "
                                                                                   "werden!\r\n\r\n")))
                        << messages.Log()[0].prompt.toStdString();
                    // The reason has to fit the kind of refusal, beyond the general sentence
                    // checked above.
                    EXPECT_TRUE(messages.Log()[0].prompt.contains(Voll_Grund(art)))
                        << messages.Log()[0].prompt.toStdString();
                    // The short content is still there in full, neither cut off nor replaced by
                    // the part that had found room.
                    EXPECT_EQ(Read_Bytes(ziel), QByteArray("alt"));
                    EXPECT_TRUE(host.Opened.isEmpty());
                }
            });
        // A skip raised within the helper leaves only the helper. This return stops the loop
        // before it tries the next kind.
        if (IsSkipped()) return;
    }
}

// Both cases use the clipboard because it reports success as well: an empty log shows that nothing
// was attempted.
TEST_F(Export, NothingForAnEmptyOrUnregisteredGrid)
{
    Grid_Model leer;
    // Registered, with a column but no row.
    Set_Up(leer, {{"A", "A", 1000}});
    registry.Grid_Export(leer, Grid_Export_Format::Clipboard);
    Grid_Model fremd;
    fremd.Add_Column(QStringLiteral("A"), QStringLiteral("A"), 1000);
    // The opposite case: this grid has a row but was not set up with the registry.
    fremd.Add_Row(QStringLiteral("x"));
    registry.Grid_Export(fremd, Grid_Export_Format::Clipboard);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(clipboard.isEmpty());
}

// ---------------------------------------------------------------- context menu

TEST_F(Export, MenuEntriesAsTheOwnersShowThem)
{
    Grid_Menu menu;
    // Must hold before the entries are read by number below.
    ASSERT_EQ(menu.Entries.size(), 21u);
    EXPECT_EQ(menu.Entry(13).Caption, QStringLiteral(" als Excel-XLS-Datei exportieren..."));
    EXPECT_EQ(menu.Entry(19).Image_Key, QStringLiteral("TXT"));
    EXPECT_EQ(menu.Entry(11).Name, QStringLiteral("sev_Menü_bearbeiten"));
    // The INGRADA lists and the import list: only the export entries.
    menu.Show_Entries(1, 12, false);
    // Twelve of the 21 entries are switched off, which leaves the nine listed. A separator has no
    // action, so its caption "-" stands for it in the comparison.
    std::vector<QString> shown;
    for (const Grid_Menu_Entry* e : menu.Shown()) shown.push_back(e->Action.isEmpty() ? e->Caption : e->Action);
    EXPECT_EQ(shown, (std::vector<QString>{
                         QStringLiteral("btn_EXCEL_Export"), QStringLiteral("-"), QStringLiteral("btn_CSV_Export"),
                         QStringLiteral("btn_CSV_Clipboard"), QStringLiteral("-"), QStringLiteral("btn_ASCII_Export"),
                         QStringLiteral("btn_XML_Export"), QStringLiteral("-"), QStringLiteral("btn_HTML_Export")}));
    // The quantity list never shows " als Standard-Ansicht speichern".
    menu.Show_Entries(1, 10, true);
    // One entry is hidden by its name after a whole range was switched on, and Shown has to leave
    // it out.
    menu.Find(QStringLiteral("sev_Menü_Standard_save"))->Visible = false;
    for (const Grid_Menu_Entry* e : menu.Shown()) EXPECT_NE(e->Action, QStringLiteral("Standard_save"));
}

TEST_F(Export, ActionRunsExportsAndTheColumnDialogAndLeavesTheRestToTheOwner)
{
    Grid_Menu menu;
    QString choice;
    int menus = 0;
    // Counts how often a menu was opened and answers with the entry the test has chosen.
    host.Menu = [&](Grid_Menu&) {
        ++menus;
        return choice;
    };
    int dialogs = 0;
    // Counts the call and leaves Dialog_Value empty, which Grid_Select_Columns takes as a cancel.
    // The columns of g therefore stay as they are.
    host.Column_Dialog = [&](Spalten_Auswahl&, Grid_Model&) { ++dialogs; };
    // A leftover value, to show that Grid_Action clears it even when no menu opens.
    registry.Grid_Popup_Action = QStringLiteral("alt");
    registry.Grid_Action(g, 1, 0, menu);  // not the right button
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(registry.Grid_Popup_Action, QString());

    choice = QStringLiteral("btn_CSV_Clipboard");
    registry.Grid_Action(g, 2, 0, menu);
    // The registry has carried out the export itself, so no action is left for the owner.
    EXPECT_EQ(registry.Grid_Popup_Action, QString());
    EXPECT_FALSE(clipboard.isEmpty());

    choice = QStringLiteral("btn_Spalten_ausblenden");
    registry.Grid_Action(g, 2, 0, menu);
    EXPECT_EQ(dialogs, 1);
    // The registry opens the dialog and still hands the action on, other than with an export.
    EXPECT_EQ(registry.Grid_Popup_Action, QStringLiteral("btn_Spalten_ausblenden"));

    // One letter apart from the choice above: this one concerns a single column and is only passed
    // on.
    choice = QStringLiteral("btn_Spalte_ausblenden");
    registry.Grid_Action(g, 2, 0, menu);
    EXPECT_EQ(registry.Grid_Popup_Action, QStringLiteral("btn_Spalte_ausblenden"));
    // The column is still visible, so hiding it is left to the owner.
    EXPECT_TRUE(g.Column(1).Visible);

    Grid_Model leer;
    Set_Up(leer, {{"A", "A", 1000}});
    registry.Grid_Action(leer, 2, 0, menu);  // an empty grid shows no menu
    // Three clicks with the right button on g opened a menu; the other button and the empty grid
    // added none.
    EXPECT_EQ(menus, 3);
}

}  // namespace

}  // namespace export_test
