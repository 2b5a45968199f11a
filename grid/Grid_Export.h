#pragma once
// Table export of a grid: the visible columns in display order, the caption
// row first. Text (ASCII "|", CSV ";", clipboard TAB) with CR LF, XML with one
// element per row, an HTML report, and an Excel workbook (xlsx). The writers
// here return what they wrote; Grid_Registry::Grid_Export places the files.
#include "common/Fremde_Zeichen.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

class Grid_Model;
class Rückmeldung;

namespace Grid_Export_Format {
constexpr int32_t ASCII = 0, CSV = 1, Excel = 2, XML = 3, HTML = 4, Clipboard = 5;
}

// The file extension of a format code ("ASCII", "CSV", "xlsx", "XML", "HTML";
// "XXX" for any other code).
QString Grid_Export_Extension(int32_t format);
// The separator of a text format ("|", ";", TAB); empty for the others.
QString Grid_Export_Separator(int32_t format);
// The date and time of a file name, "dd_MM_yyyy hh_mm_ss" whatever the locale.
QString Grid_Export_Stamp(const QDateTime& when);
// A file name part with every character that a file name cannot hold
// ("/", "\", ":", "*", "?", quotes, "<", ">", "|", control characters) as "_".
QString Grid_Export_Safe_Name(const QString& name);

// The caption row and one line per row, fields joined by separator, every
// line ended with CR LF; each cell as the grid shows it (decimal comma, the
// column's format), a check box as "Ja" or "Nein". A caption's line breaks become one blank. A field
// holding the separator, a quote or a line break is put in quotes, quotes
// inside doubled. feedback (may be null) hears the rows as they are written
// and can stop the writing: the result is then empty.
QString Grid_Export_Text(const Grid_Model& grid, const QString& separator, Rückmeldung* feedback = nullptr);
// One field as those text exports write it: a field holding the separator, a
// quote or a line break (CR or LF) in quotes, its quotes doubled; every
// other as it is.
QString Grid_Export_Feld(const QString& field, const QString& separator);
// The characters of the text export (the caption row and the cells as
// Grid_Export_Text writes them) that Windows-1252 lacks, each with its place
// ("Überschrift der Spalte 'Bezeichnung'", "Zeile 3, Spalte 'Bezeichnung'"),
// the first max of them; alle: how many there are, a character counted once
// per cell.
std::vector<Fremdes_Zeichen> Grid_Export_Ansi_Fremde(const Grid_Model& grid, qsizetype max, qsizetype& alle);
// An XML document (UTF-8): <Tabelle Titel="..."> with one <Zeile> per row
// holding one element per visible column, named by the column key made a
// valid XML name; numbers with the decimal point and the decimals shown.
QByteArray Grid_Export_Xml(const Grid_Model& grid, const QString& title);
// A valid XML element name for a column key: characters a name cannot hold
// become "_", a name that cannot start as it does gets "_" in front.
QString Grid_Export_Xml_Name(const QString& key);
// The HTML report: the report title as heading, the table below, its cells
// as the grid shows them.
QByteArray Grid_Export_Html(const Grid_Model& grid);
// Writes an Excel workbook: the caption row bold and frozen, numbers (also
// a number column's number texts) as numbers in the column's number format,
// check boxes as TRUE/FALSE, texts as texts. False with error set when the
// workbook could not be written. The writer's scratch files go into
// scratch_folder, else into the folder of path.
bool Grid_Export_Xlsx(const Grid_Model& grid, const QString& path, const QString& sheet_name, QString& error,
                      Rückmeldung* feedback = nullptr, const QString& scratch_folder = QString());
