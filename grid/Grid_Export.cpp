#include "grid/Grid_Export.h"

#include <algorithm>
#include <array>

#include "common/Codepage.h"
#include "common/Rueckmeldung.h"
#include "common/Str.h"
#include "common/Zahlenformat.h"
#include "gridcontrol/Grid_Model.h"
#include "platform/System_Fehler.h"

#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

#include <cerrno>

namespace {
namespace hier {

// The decimals a number column shows: those of its format ("0.000": three),
// else the column's own.
int32_t Shown_Decimals(const Grid_Model_Column& col)
{
    if (col.Format.isEmpty()) return std::clamp(col.Decimals, 0, 15);
    const qsizetype point = col.Format.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int32_t>(std::min<qsizetype>(col.Format.size() - point - 1, 15));
}

std::vector<int32_t> Visible_Columns(const Grid_Model& grid)
{
    std::vector<int32_t> v;
    for (int32_t c : grid.Display_Order())
        if (grid.Column(c).Visible) v.push_back(c);
    return v;
}

QString One_Line_Caption(const Grid_Model& grid, int32_t c)
{
    QString t = grid.Column(c).Caption;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return t;
}

QString Check_Text(const Grid_Model& grid, int32_t r, int32_t c)
{
    const QString t = grid.Cell_Text(r, c);
    const QString tick = grid.Cell_Checked(r, c) ? QStringLiteral("Ja") : QStringLiteral("Nein");
    return t.isEmpty() ? tick : tick + u' ' + t;
}

// What a reader of the delimited files and of the report sees: the cell as
// the grid shows it, with the decimal comma and the column's format, so a
// German spreadsheet reads 182,807 as the number it is.
QString Shown_Text(const Grid_Model& grid, int32_t r, int32_t c)
{
    if (grid.Column(c).Type == Grid_Type::Checkbox) return Check_Text(grid, r, c);
    return grid.Cell_Text(r, c);
}

// XML is read by programs: a number keeps the decimal point, with the
// decimals the grid shows.
QString Xml_Text(const Grid_Model& grid, int32_t r, int32_t c)
{
    const Grid_Model_Column& col = grid.Column(c);
    if (col.Type == Grid_Type::Checkbox) return Check_Text(grid, r, c);
    const Grid_Cell& cell = grid.Cell(r, c);
    if ((cell.Flags & Grid_Cell::Has_Value) && !(cell.Flags & Grid_Cell::Has_Text))
        return QString::number(cell.Value, 'f', Shown_Decimals(col));
    return grid.Cell_Text(r, c);
}

constexpr int32_t Report_Step = 500;  // rows between two progress reports

// A text cell that holds a number as the grid shows one ("1", "-12,50"):
// its value and the decimals it shows. Only a text the number gives back
// as it stands: no blank, no sign but a leading minus, no zero before the
// first digit that counts ("007", an OZ "01.02", a code "0815"), no point,
// and no more digits than the workbook keeps exactly (15), so no text
// loses a character by becoming a number.
bool Zahl_Im_Text(const QString& text, double& wert, int& decimals)
{
    const auto ziffern = [&text](qsizetype& i) {
        const qsizetype von = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
        return i - von;
    };
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype erste = i;
    const qsizetype ganz = ziffern(i);
    if (ganz == 0 || (ganz > 1 && text[erste] == u'0')) return false;
    qsizetype nach = 0;
    if (i < text.size() && text[i] == u',') {
        ++i;
        nach = ziffern(i);
        if (nach == 0) return false;
    }
    if (i != text.size() || ganz + nach > 15) return false;
    // "-0" and "-0,00" would come back without their sign.
    const auto null = [](QChar c) { return c == u'0' || c == u',' || c == u'-'; };
    if (erste == 1 && std::all_of(text.begin(), text.end(), null)) return false;
    if (!Zahl_Lesen(text, wert)) return false;
    decimals = static_cast<int>(nach);
    return true;
}

}  // namespace hier
}  // namespace

QString Grid_Export_Extension(int32_t format)
{
    switch (format) {
    case Grid_Export_Format::ASCII: return QStringLiteral("ASCII");
    case Grid_Export_Format::CSV: return QStringLiteral("CSV");
    case Grid_Export_Format::Excel: return QStringLiteral("xlsx");
    case Grid_Export_Format::XML: return QStringLiteral("XML");
    case Grid_Export_Format::HTML: return QStringLiteral("HTML");
    default: return QStringLiteral("XXX");
    }
}

QString Grid_Export_Separator(int32_t format)
{
    switch (format) {
    case Grid_Export_Format::ASCII: return QStringLiteral("|");
    case Grid_Export_Format::CSV: return QStringLiteral(";");
    case Grid_Export_Format::Clipboard: return QStringLiteral("\t");
    default: return QString();
    }
}

QString Grid_Export_Stamp(const QDateTime& when) { return when.toString(QStringLiteral("dd_MM_yyyy hh_mm_ss")); }

QString Grid_Export_Safe_Name(const QString& name)
{
    QString s = name;
    for (QChar& ch : s)
        if (ch.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(ch)) ch = u'_';
    return s;
}

QString Grid_Export_Feld(const QString& field, const QString& separator)
{
    const bool needs = (!separator.isEmpty() && field.contains(separator)) || field.contains(u'"') ||
                       field.contains(u'\r') || field.contains(u'\n');
    if (!needs) return field;
    QString q = field;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString Grid_Export_Text(const Grid_Model& grid, const QString& separator, Rückmeldung* feedback)
{
    const std::vector<int32_t> cols = hier::Visible_Columns(grid);
    QString out;
    out.reserve(static_cast<qsizetype>(grid.Row_Count() + 1) * static_cast<qsizetype>(cols.size()) * 8);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i) out += separator;
        out += Grid_Export_Feld(hier::One_Line_Caption(grid, cols[i]), separator);
    }
    out += QStringLiteral("\r\n");
    for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (i) out += separator;
            out += Grid_Export_Feld(hier::Shown_Text(grid, r, cols[i]), separator);
        }
        out += QStringLiteral("\r\n");
        if (feedback && r % hier::Report_Step == 0) {
            feedback->Set_Progress(r, grid.Row_Count());
            if (feedback->Cancel_Requested()) return QString();
        }
    }
    if (feedback) feedback->Set_Progress(grid.Row_Count(), grid.Row_Count());
    return out;
}

std::vector<Fremdes_Zeichen> Grid_Export_Ansi_Fremde(const Grid_Model& grid, qsizetype max, qsizetype& alle)
{
    std::vector<Fremdes_Zeichen> fremde;
    alle = 0;
    const auto prüfen = [&](const QString& text, const auto& ort) {
        QStringList genannt;  // in this cell
        for (qsizetype i = Ansi_Fremd(text); i >= 0;) {
            qsizetype einheiten = 1;
            const QString zeichen = Zeichen_Genannt(text, i, &einheiten);
            i = Ansi_Fremd(text, i + einheiten);
            if (genannt.contains(zeichen)) continue;
            genannt.append(zeichen);
            if (++alle <= max) fremde.push_back({zeichen, ort()});
        }
    };
    const std::vector<int32_t> cols = hier::Visible_Columns(grid);
    const auto spalte = [&](int32_t c) {
        return QStringLiteral("Spalte '") + hier::One_Line_Caption(grid, c) + QLatin1Char('\'');
    };
    for (int32_t c : cols)
        prüfen(hier::One_Line_Caption(grid, c), [&] { return QStringLiteral("Überschrift der ") + spalte(c); });
    for (int32_t r = 1; r <= grid.Row_Count(); ++r)
        for (int32_t c : cols)
            prüfen(hier::Shown_Text(grid, r, c),
                   [&] { return QStringLiteral("Zeile ") + QString::number(r) + QStringLiteral(", ") + spalte(c); });
    return fremde;
}

QString Grid_Export_Xml_Name(const QString& key)
{
    QString n;
    for (QChar ch : key) {
        const bool ok = ch.isLetterOrNumber() || ch == u'_' || ch == u'-' || ch == u'.';
        n += ok ? ch : QChar(u'_');
    }
    if (n.isEmpty() || !(n[0].isLetter() || n[0] == u'_') || n.startsWith(QStringLiteral("xml"), Qt::CaseInsensitive))
        n.prepend(u'_');
    return n;
}

QByteArray Grid_Export_Xml(const Grid_Model& grid, const QString& title)
{
    const std::vector<int32_t> cols = hier::Visible_Columns(grid);
    std::vector<QString> names;
    for (int32_t c : cols) names.push_back(Grid_Export_Xml_Name(grid.Column(c).Key));
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Tabelle"));
    w.writeAttribute(QStringLiteral("Titel"), title);
    for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
        w.writeStartElement(QStringLiteral("Zeile"));
        for (std::size_t i = 0; i < cols.size(); ++i) w.writeTextElement(names[i], hier::Xml_Text(grid, r, cols[i]));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

QByteArray Grid_Export_Html(const Grid_Model& grid)
{
    const std::vector<int32_t> cols = hier::Visible_Columns(grid);
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
         grid.Report_Title.toHtmlEscaped() +
         QStringLiteral(
             "</title>\n<style>\nbody { font-family: 'Segoe UI', sans-serif; font-size: 9pt; }\n"
             "table { border-collapse: collapse; }\n"
             "th { background: #cfdbe9; border: 1px solid #c0c0c0; padding: 2px 6px; }\n"
             "td { border: 1px solid #c0c0c0; padding: 2px 6px; }\n"
             "td.n { text-align: right; }\n</style>\n</head>\n<body>\n<h1>") +
         grid.Report_Title.toHtmlEscaped() + QStringLiteral("</h1>\n<table>\n<tr>");
    for (int32_t c : cols) {
        QString t = grid.Column(c).Caption.toHtmlEscaped();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        h += QStringLiteral("<th>") + t + QStringLiteral("</th>");
    }
    h += QStringLiteral("</tr>\n");
    for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
        h += QStringLiteral("<tr>");
        for (int32_t c : cols) {
            const bool number = grid.Cell_Has_Value(r, c) || grid.Column(c).Alignment == 1;
            h += (number ? QStringLiteral("<td class=\"n\">") : QStringLiteral("<td>")) +
                 hier::Shown_Text(grid, r, c).toHtmlEscaped() + QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</table>\n</body>\n</html>\n");
    return h.toUtf8();
}

bool Grid_Export_Xlsx(const Grid_Model& grid, const QString& path, const QString& sheet_name, QString& error,
                      Rückmeldung* feedback, const QString& scratch_folder)
{
    // The writer formats numbers and column widths with printf, and the format
    // wants a decimal point: under a German locale it would write
    // <v>128,058</v>, which a spreadsheet program rejects. Rows are written
    // out as they are done, so the whole export runs in the C format.
    const C_Zahlenformat_Im_Thread c_zahlen;
    const QByteArray file = path.toLocal8Bit();
    // Rows are written in order and flushed as they are done: a large table
    // is never held whole in memory, and texts stand in their cells.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // The library's options take a char* (which it only reads): the text's
    // own, writable.
    QByteArray tmpdir = (scratch_folder.isEmpty() ? QFileInfo(path).absolutePath() : scratch_folder).toLocal8Bit();
    options.tmpdir = tmpdir.data();
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) {
        error = QStringLiteral("Die Arbeitsmappe konnte nicht angelegt werden.");
        return false;
    }
    // A sheet name holds at most 31 characters and none of []:*?/\ .
    QString name = sheet_name.isEmpty() ? QStringLiteral("Tabelle") : sheet_name;
    for (QChar& ch : name)
        if (QStringLiteral("[]:*?/\\").contains(ch)) ch = u'_';
    name = name.left(31);
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.toUtf8().constData());
    if (!sheet) sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    format_set_text_wrap(bold);
    format_set_bg_color(bold, 0xCFDBE9);
    const std::vector<int32_t> cols = hier::Visible_Columns(grid);
    std::vector<lxw_format*> number_formats;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const Grid_Model_Column& col = grid.Column(cols[i]);
        QByteArray caption = col.Caption.toUtf8();
        caption.replace("\r\n", "\n");
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), caption.constData(), bold);
        worksheet_set_column(sheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                             std::max(4.0, col.Width / double(std::max(1, grid.Twips_Per_Pixel)) / 7.0), nullptr);
        lxw_format* f = workbook_add_format(book);
        // The workbook shows the decimals the grid shows; the sheet's own
        // locale gives the decimal sign.
        const int32_t decimals = hier::Shown_Decimals(col);
        QByteArray pattern = decimals > 0 ? "0." + QByteArray(decimals, '0') : "0";
        format_set_num_format(f, pattern.constData());
        number_formats.push_back(f);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    std::vector<bool> check_column, number_column;
    for (int32_t c : cols) {
        check_column.push_back(grid.Column(c).Type == Grid_Type::Checkbox);
        number_column.push_back(grid.Column(c).Data_Type == Grid_Data_Type::Numeric);
    }
    double text_number = 0;
    int text_decimals = 0;
    // The formats of numbers held as text, by their decimals: made as used.
    std::array<lxw_format*, 16> text_number_formats{};
    const auto text_number_format = [&](int decimals) {
        lxw_format*& f = text_number_formats[static_cast<std::size_t>(decimals)];
        if (!f) {
            f = workbook_add_format(book);
            const QByteArray pattern = decimals > 0 ? "0." + QByteArray(decimals, '0') : "0";
            format_set_num_format(f, pattern.constData());
        }
        return f;
    };
    QByteArray utf8;
    for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
        const lxw_row_t y = static_cast<lxw_row_t>(r);
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const Grid_Cell& cell = grid.Cell(r, cols[i]);
            const lxw_col_t x = static_cast<lxw_col_t>(i);
            if (check_column[i]) {
                worksheet_write_boolean(sheet, y, x, (cell.Flags & Grid_Cell::Checked) != 0, nullptr);
            } else if ((cell.Flags & Grid_Cell::Has_Value) && !(cell.Flags & Grid_Cell::Has_Text)) {
                worksheet_write_number(sheet, y, x, cell.Value, number_formats[i]);
            } else if (number_column[i] && Zahl_Lesen(cell.Text, text_number)) {
                // A number held as text in a number column ("12,5") is a
                // number to the workbook too.
                worksheet_write_number(sheet, y, x, text_number, number_formats[i]);
            } else if (hier::Zahl_Im_Text(cell.Text, text_number, text_decimals)) {
                // A number in a text column ("Bauteil" 1) is a number the
                // workbook sums and sorts, shown as the grid shows it.
                worksheet_write_number(sheet, y, x, text_number, text_number_format(text_decimals));
            } else if (!cell.Text.isEmpty()) {
                utf8 = cell.Text.toUtf8();
                worksheet_write_string(sheet, y, x, utf8.constData(), nullptr);
            }
        }
        if (feedback && r % hier::Report_Step == 0) {
            feedback->Set_Progress(r, grid.Row_Count());
            if (feedback->Cancel_Requested()) {
                workbook_close(book);
                error = QStringLiteral("abgebrochen");
                return false;
            }
        }
    }
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        // The library names its step; a volume that refused the bytes says
        // why through the system's error number, which is the reason.
        const int e = errno;
        error = QString::fromUtf8(lxw_strerror(result));
        if (e == ENOSPC || e == EDQUOT || e == EFBIG || e == EIO) error = System_Error_Text(e);
        return false;
    }
    return true;
}
