/*
 * Reads single values from Ini files and changes them while keeping the other lines. Ini_Read
 * scans the decoded text once and stops at the first match. Writing goes through Ini_Text: Load
 * takes in all lines and the encoding, Set changes or adds one entry, and Save writes the whole
 * file again, so Load has to come before the other two. An index from section names to header
 * lines spares Set a search through all lines; it is tied to the number of lines and rebuilt when
 * that no longer agrees. Failures travel up as a reason text, which Ini_Write_Failed shows.
 */
#include "common/Ini.h"
#include "common/Ini_Zeile.h"
#include "common/Str.h"

#include "common/Codepage.h"
#include "common/Message.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Datei_Lesen.h"
#include "platform/Dateirechte.h"
#include "platform/System_Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool Ini_Read_File(const QString& file, QByteArray& bytes)
{
    bytes.clear();
    QFile f(file);
    // Unbuffered, because the reading below goes through the file's handle and past QFile.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    // The reported size only sizes the first buffer.
    bytes.reserve(static_cast<qsizetype>(std::max<qint64>(f.size(), 0) + 1));
    // A read that breaks off leaves no bytes behind, so no caller can take half a file for the
    // whole.
    if (Bis_Zum_Ende_Lesen(f.handle(), bytes) != 0) {
        bytes.clear();
        return false;
    }
    return true;
}

QString Ini_Text_Von(const QByteArray& bytes, Text_Kodierung* kodierung)
{
    const Text_Kodierung k = Text_Kodierung_Erkennen(bytes);
    if (kodierung) *kodierung = k;
    QString text = Text_Decode(bytes, k);
    // What lies beyond this length is dropped for readers and for Ini_Text alike, so a later Save
    // does not write it back.
    text.truncate(Länge_Ohne_Dateiende(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    return text;
}

namespace {
namespace hier {

// Counted in UTF-16 units, after enclosing quotes are removed and before trailing backslashes are.
constexpr qsizetype Max_Value_Length = 1023;

// Calls line(view) for every line of text; lines end at CR LF, CR or LF.
template <typename F>
void For_Each_Line(QStringView text, F&& line)
{
    // The views passed to line point into text, so they must be copied if they are to outlive it.
    // line returns false to end the walk. Blank lines are passed on too, because Ini_Text has to
    // write them back.
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c == u'\r' || c == u'\n') {
            if (!line(text.mid(start, i - start))) return;
            // CR LF is one line end; without this step each such pair would give an extra blank
            // line.
            if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    // A last line without a line end still counts, while a text that ends in one gives no further
    // blank line. Loading and saving again therefore adds no lines.
    if (start < n) line(text.mid(start));
}

QString Strip_Trailing_Backslashes(QString value)
{
    // "D:\Daten\" becomes "D:\Daten"; a value of backslashes alone becomes empty.
    qsizetype n = value.size();
    while (n > 0 && value[n - 1] == u'\\') --n;
    value.truncate(n);
    return value;
}

}  // namespace hier
}  // namespace

QString Ini_Upper(QStringView text) { return Str_Upper(text); }

QString Ini_Entry_Key(QStringView section, QStringView key)
{
    QString k;
    k.reserve(section.size() + key.size() + 1);
    k += Ini_Upper(section);
    // The bar keeps the two names apart: section "A" with key "BC" gives "A|BC", section "AB" with
    // key "C" gives "AB|C".
    k += u'|';
    k += Ini_Upper(key);
    return k;
}

// ---------------------------------------------------------------- direct read

QString Ini_Read(const QString& section, const QString& key, const QString& file, const QString& default_value,
                 bool& found)
{
    found = false;
    QByteArray bytes;
    // A missing name and an unreadable file both end in the default with found false; the caller
    // is not told which it was.
    if (section.isEmpty() || key.isEmpty() || !Ini_Read_File(file, bytes)) return default_value;
    const QString text = Ini_Text_Von(bytes);
    const QString want_section = Ini_Trim_Blanks(section).toString();
    const QString want_key = Ini_Trim_Blanks(key).toString();

    bool in_section = false;
    QString value;
    bool hit = false;
    hier::For_Each_Line(text, [&](QStringView raw) {
        const QStringView line = Ini_Trim_Blanks(raw);
        if (line.isEmpty() || line[0] == u';') return true;
        if (line[0] == u'[') {
            // Set anew at each header, so a key missing from the first section of this name is
            // still found in a later one of the same name.
            in_section = Ini_Same_Name(Ini_Header_Name(line), want_section);
            return true;
        }
        if (!in_section) return true;
        // Only the first equals sign divides the line: "Pfad=a=b" has the value "a=b". A line
        // without one is passed over.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || !Ini_Same_Name(Ini_Trim_Blanks(line.left(eq)), want_key)) return true;
        QStringView v = Ini_Trim_Blanks(line.mid(eq + 1));
        // A value enclosed in matching quotes is given without them.
        if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v.back() == v[0]) v = v.mid(1, v.size() - 2);
        value = v.left(hier::Max_Value_Length).toString();
        hit = true;
        return false;
    });
    // A key that is there but has an empty value, or just a pair of quotes, counts as not found.
    if (!hit || value.isEmpty()) return default_value;
    found = true;
    return hier::Strip_Trailing_Backslashes(value);
}

QString Ini_Read(const QString& section, const QString& key, const QString& file, const QString& default_value)
{
    bool found = false;
    return Ini_Read(section, key, file, default_value, found);
}

// ---------------------------------------------------------------- direct write

namespace {
namespace hier {

bool Write_Entry(const QString& section, const QString& key, const QString& file, const QString& value, QString& grund)
{
    Ini_Text text;
    // The whole file is loaded before the one entry is set, since Save writes all lines. Each step
    // that fails ends the write with its reason in grund, and the file is not replaced.
    if (!text.Load(file, &grund)) return false;
    if (!text.Set(section, key, value)) {
        grund = QStringLiteral("Sektion und Schlüsselwort müssen einen Namen haben.");
        return false;
    }
    return text.Save(file, &grund);
}

}  // namespace hier
}  // namespace

bool Ini_Text::Load(const QString& file, QString* grund)
{
    Lines.clear();
    Kodierung = {};
    // No number of lines equals this value, so the next search rebuilds the index even if the new
    // file has as many lines as the one before.
    abschnitte_zeilen_ = static_cast<std::size_t>(-1);
    const auto fehler = [grund](const QString& warum) {
        if (grund) *grund = warum;
        return false;
    };
    if (file.isEmpty()) return fehler(QStringLiteral("Es ist kein Dateiname angegeben."));
    QFileInfo info(file);
    // A file that does not exist yet is no failure: Lines stays empty and the first Save creates
    // it.
    if (!info.exists()) return true;
    // A file we cannot read completely is never replaced.
    if (info.isDir()) return fehler(System_Error_Text(EISDIR));
    // Asked before reading, so a write that would be refused ends here with its reason.
    if (const QString warum = Schreibschutz_Grund(file); !warum.isEmpty()) return fehler(warum);
    QByteArray bytes;
    if (!Ini_Read_File(file, bytes))
        return fehler(QStringLiteral("Die Datei konnte nicht vollständig gelesen werden: ") +
                      System_Error_Text(errno ? errno : EIO));
    // The encoding is kept with the lines, so that File_Bytes writes the file back in the same
    // one.
    const QString text = Ini_Text_Von(bytes, &Kodierung);
    hier::For_Each_Line(text, [&](QStringView l) {
        Lines.push_back(l.toString());
        return true;
    });
    return true;
}

void Ini_Text::Abschnitte_Bauen()
{
    abschnitte_.clear();
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const QStringView line = Ini_Trim_Blanks(Lines[i]);
        if (line.isEmpty() || line[0] != u'[') continue;
        const QString name = Ini_Upper(Ini_Header_Name(line));
        if (!abschnitte_.contains(name)) abschnitte_.insert(name, static_cast<qsizetype>(i));  // the first one counts
    }
    // The number of lines serves as the index's stamp; Abschnitt_Finden compares it before it
    // relies on the index.
    abschnitte_zeilen_ = Lines.size();
}

qsizetype Ini_Text::Abschnitt_Finden(const QString& section)
{
    // The name must come without surrounding blanks, as Set passes it, since it is looked up as it
    // is.
    const QString name = Ini_Upper(section);
    for (int versuch = 0; versuch < 2; ++versuch) {
        // The first round uses the index if the number of lines still agrees. If the line it
        // points to is no longer the wanted header, the second round rebuilds it and looks once
        // more.
        if (versuch > 0 || abschnitte_zeilen_ != Lines.size()) Abschnitte_Bauen();
        const auto it = abschnitte_.constFind(name);
        if (it == abschnitte_.cend()) return -1;
        const qsizetype i = it.value();
        // Lines changed in place since: look again.
        if (i < static_cast<qsizetype>(Lines.size())) {
            const QStringView line = Ini_Trim_Blanks(Lines[static_cast<std::size_t>(i)]);
            if (!line.isEmpty() && line[0] == u'[' && Ini_Same_Name(Ini_Header_Name(line), section)) return i;
        }
    }
    return -1;
}

bool Ini_Text::Set(const QString& section, const QString& key, const QString& value)
{
    const QString want_section = Ini_Trim_Blanks(section).toString();
    const QString want_key = Ini_Trim_Blanks(key).toString();
    // Write_Entry turns this false into its message about missing names.
    if (want_section.isEmpty() || want_key.isEmpty()) return false;

    // A line break inside the value would start a line of its own.
    QString clean = value;
    // Each character becomes a blank of its own, so a CR LF in the value leaves two.
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString entry = want_key + u'=' + clean;

    const qsizetype section_line = Abschnitt_Finden(want_section);
    if (section_line < 0) {
        Lines.push_back(u'[' + want_section + u']');
        Lines.push_back(entry);
        // The header is the last line but one: added to 10 lines it stands at index 10, and 12 - 2
        // = 10. Entering it here and renewing the stamp saves rebuilding the index at the next
        // call.
        abschnitte_.insert(Ini_Upper(want_section), static_cast<qsizetype>(Lines.size()) - 2);
        abschnitte_zeilen_ = Lines.size();
        return true;
    }
    // The first section of that name, up to the next header.
    qsizetype key_line = -1, last_in_section = section_line;
    for (qsizetype i = section_line + 1; i < static_cast<qsizetype>(Lines.size()); ++i) {
        const QStringView line = Ini_Trim_Blanks(Lines[static_cast<std::size_t>(i)]);
        if (line.isEmpty()) continue;
        if (line[0] == u'[') break;
        // Comment lines count as part of the section but blank ones do not, so a new key goes
        // below the last comment and above the blank lines that part it from the next section.
        last_in_section = i;
        if (line[0] == u';') continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && Ini_Same_Name(Ini_Trim_Blanks(line.left(eq)), want_key)) {
            key_line = i;
            break;
        }
    }
    if (key_line >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling, and blanks or quotes
        // round the old value are gone.
        Lines[static_cast<std::size_t>(key_line)] = entry;
        return true;
    }
    const qsizetype neu = last_in_section + 1;
    Lines.insert(Lines.begin() + neu, entry);
    // The sections below moved down by the new line.
    for (auto it = abschnitte_.begin(); it != abschnitte_.end(); ++it)
        if (it.value() >= neu) ++it.value();
    abschnitte_zeilen_ = Lines.size();
    return true;
}

namespace {
namespace hier {

QByteArray File_Bytes(const std::vector<QString>& lines, const Text_Kodierung& kodierung)
{
    // Plain ANSI text without a mark is encoded line by line, without first joining it into one
    // string. Both ways end each line in CR LF, whatever the loaded file used.
    if (kodierung.Form == Text_Form::Ansi && kodierung.Marke == 0) {
        QByteArray out;
        qsizetype total = 0;
        for (const QString& l : lines) total += l.size() + 2;
        out.reserve(total);
        for (const QString& l : lines) {
            out += Ansi_Encode(l);
            out += "\r\n";
        }
        return out;
    }
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return Text_Encode(text, kodierung);
}

// A writable file of exactly these bytes (one that could not be written
// is never taken as stored).
bool Gleicher_Inhalt(const QString& file, const QByteArray& bytes)
{
    const QFileInfo info(file);
    // The size is compared first, so a file of another length is not read at all.
    if (!info.isFile() || !info.isWritable() || info.size() != bytes.size()) return false;
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
}

}  // namespace hier
}  // namespace

bool Ini_Text::Save_Replacing(const QString& file, QString* grund, const QString& projekt) const
{
    Ausgabe_Art art;
    // Unlike Save, this asks for a link to be replaced and not followed, and it writes even if the
    // file already holds the same bytes.
    art.verweis = Ausgabe_Verweis::Ersetzen;
    art.projekt = projekt;
    art.wie_neu = true;
    return Ausgabe_Schreiben(file, art, hier::File_Bytes(Lines, Kodierung), grund);
}

bool Ini_Text::Save(const QString& file, QString* grund, const QString& projekt) const
{
    // Encoded once, for the comparison as well as for the writing.
    const QByteArray out = hier::File_Bytes(Lines, Kodierung);
    // A file that holds these bytes already is left as it is: no synced
    // write for nothing (a view or setting stored again unchanged).
    if (hier::Gleicher_Inhalt(file, out)) return true;
    // Written beside the file and renamed over it: a failure leaves the old
    // file. A file the user may not write is refused; the new one keeps the
    // old one's rights. A setting the user keeps elsewhere behind a link is
    // written there.
    Ausgabe_Art art;
    art.verweis = Ausgabe_Verweis::Folgen;
    art.projekt = projekt;
    return Ausgabe_Schreiben(file, art, out, grund);
}

bool Ini_Write(const QString& section, const QString& key, const QString& file, const QString& value, bool show_message,
               Message_Service* messages)
{
    QString grund;
    if (hier::Write_Entry(section, key, file, value, grund)) return true;
    // The message needs both the flag and a service; without either the caller learns of the
    // failure from the result alone.
    if (show_message && messages) Ini_Write_Failed(section, key, file, value, *messages, grund);
    return false;
}

void Ini_Write_Failed(const QString& section, const QString& key, const QString& file, const QString& value,
                      Message_Service& messages, const QString& grund)
{
    // The reason is added as a paragraph of its own, and left out with its blank line when there
    // is none.
    Show_Message(messages, Msg::OK + Msg::Information,
                 QStringLiteral("Das Abspeichern von '") + value + QStringLiteral("' in die Sektion '") + section +
                     QStringLiteral("' unter dem Schlüsselwort '") + key + QStringLiteral("' in die Ini-Datei '") +
                     file + QStringLiteral("' war nicht erfolgreich!") +
                     (grund.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + grund),
                 QStringLiteral("Ini-Fehler"));
}
