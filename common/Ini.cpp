#include "common/Ini.h"

#include "common/Codepage.h"
#include "common/Message.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringView>

#include <vector>

namespace {

constexpr qsizetype Max_Value_Length = 1023;

bool Is_Blank(QChar c) { return c == u' '; }

QStringView Trim_Blanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && Is_Blank(s[b])) ++b;
    while (e > b && Is_Blank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// Reads the whole file. False when it is missing, cannot be opened or a read
// fails on the way.
bool Read_Whole_File(const QString& file, QByteArray& bytes)
{
    bytes.clear();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        bytes.clear();
        return false;
    }
    return true;
}

// Calls line(view) for every line of text; lines end at CR LF, CR or LF.
template <typename F>
void For_Each_Line(QStringView text, F&& line)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c == u'\r' || c == u'\n') {
            if (!line(text.mid(start, i - start))) return;
            if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) line(text.mid(start));
}

// Section name of a header line (starting with "["), trimmed.
QStringView Header_Name(QStringView line)
{
    QStringView rest = line.mid(1);
    const qsizetype close = rest.indexOf(u']');
    if (close >= 0) rest = rest.left(close);
    return Trim_Blanks(rest);
}

QString Strip_Trailing_Backslashes(QString value)
{
    qsizetype n = value.size();
    while (n > 0 && value[n - 1] == u'\\') --n;
    value.truncate(n);
    return value;
}

bool Equal_Upper(QStringView a, QStringView b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && a[i].toUpper() != b[i].toUpper()) return false;
    return true;
}

}  // namespace

QString Ini_Upper(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !((s[i] >= u'a' && s[i] <= u'z') || s[i] >= 0x80)) ++i;
    QString out = text.toString();
    if (i == n) return out;
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c >= u'a' && c <= u'z') d[i] = static_cast<char16_t>(c - 32);
        else if (c >= 0x80) d[i] = QChar(c).toUpper().unicode();  // one character to one: "ß" stays
    }
    return out;
}

QString Ini_Entry_Key(QStringView section, QStringView key)
{
    QString k;
    k.reserve(section.size() + key.size() + 1);
    k += Ini_Upper(section);
    k += u'|';
    k += Ini_Upper(key);
    return k;
}

// ---------------------------------------------------------------- direct read

QString Ini_Read(const QString& section, const QString& key, const QString& file,
                 const QString& default_value, bool& found)
{
    found = false;
    QByteArray bytes;
    if (section.isEmpty() || key.isEmpty() || !Read_Whole_File(file, bytes)) return default_value;
    const QString text = Ansi_Decode(bytes);
    const QString want_section = Trim_Blanks(section).toString();
    const QString want_key = Trim_Blanks(key).toString();

    bool in_section = false;
    QString value;
    bool hit = false;
    For_Each_Line(text, [&](QStringView raw) {
        const QStringView line = Trim_Blanks(raw);
        if (line.isEmpty() || line[0] == u';') return true;
        if (line[0] == u'[') {
            in_section = Equal_Upper(Header_Name(line), want_section);
            return true;
        }
        if (!in_section) return true;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || !Equal_Upper(Trim_Blanks(line.left(eq)), want_key)) return true;
        QStringView v = Trim_Blanks(line.mid(eq + 1));
        // A value enclosed in matching quotes is given without them.
        if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v.back() == v[0]) v = v.mid(1, v.size() - 2);
        value = v.left(Max_Value_Length).toString();
        hit = true;
        return false;
    });
    if (!hit || value.isEmpty()) return default_value;
    found = true;
    return Strip_Trailing_Backslashes(value);
}

QString Ini_Read(const QString& section, const QString& key, const QString& file, const QString& default_value)
{
    bool found = false;
    return Ini_Read(section, key, file, default_value, found);
}

// ---------------------------------------------------------------- direct write

namespace {

bool Write_Entry(const QString& section, const QString& key, const QString& file, const QString& value)
{
    const QString want_section = Trim_Blanks(section).toString();
    const QString want_key = Trim_Blanks(key).toString();
    if (want_section.isEmpty() || want_key.isEmpty() || file.isEmpty()) return false;

    QFileInfo info(file);
    std::vector<QString> lines;
    if (info.exists()) {
        // A file we cannot read completely is never replaced.
        if (info.isDir() || !info.isWritable()) return false;
        QByteArray bytes;
        if (!Read_Whole_File(file, bytes)) return false;
        const QString text = Ansi_Decode(bytes);
        For_Each_Line(text, [&](QStringView l) {
            lines.push_back(l.toString());
            return true;
        });
    }

    // A line break inside the value would start a line of its own.
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString entry = want_key + u'=' + clean;

    qsizetype section_line = -1, key_line = -1, last_in_section = -1;
    bool in_section = false;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const QStringView line = Trim_Blanks(lines[static_cast<std::size_t>(i)]);
        if (line.isEmpty()) continue;
        if (line[0] == u'[') {
            if (in_section) break;  // end of the first section of that name
            if (Equal_Upper(Header_Name(line), want_section)) {
                in_section = true;
                section_line = i;
                last_in_section = i;
            }
            continue;
        }
        if (!in_section) continue;
        last_in_section = i;
        if (line[0] == u';') continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && Equal_Upper(Trim_Blanks(line.left(eq)), want_key)) {
            key_line = i;
            break;
        }
    }
    if (key_line >= 0) {
        lines[static_cast<std::size_t>(key_line)] = entry;
    } else if (section_line >= 0) {
        lines.insert(lines.begin() + last_in_section + 1, entry);
    } else {
        lines.push_back(u'[' + want_section + u']');
        lines.push_back(entry);
    }

    QByteArray out;
    qsizetype total = 0;
    for (const QString& l : lines) total += l.size() + 2;
    out.reserve(total);
    for (const QString& l : lines) {
        out += Ansi_Encode(l);
        out += "\r\n";
    }
    // Written beside the file and renamed over it: a failure leaves the old file.
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly)) return false;
    if (save.write(out) != out.size()) {
        save.cancelWriting();
        return false;
    }
    return save.commit();
}

}  // namespace

bool Ini_Write(const QString& section, const QString& key, const QString& file,
               const QString& value, bool show_message, Message_Service* messages)
{
    if (Write_Entry(section, key, file, value)) return true;
    if (show_message && messages) {
        Show_Message(*messages, Msg::OK + Msg::Information,
                     QStringLiteral("Das Abspeichern von '") + value + QStringLiteral("' in die Sektion '") + section +
                         QStringLiteral("' unter dem Schlüsselwort '") + key + QStringLiteral("' in die Ini-Datei '") +
                         file + QStringLiteral("' war nicht erfolgreich!"),
                     QStringLiteral("Ini-Fehler"));
    }
    return false;
}

// ---------------------------------------------------------------- cache

struct Ini_Cache::Slot_Data {
    QString file;  // in capitals; empty while the slot is empty
    QHash<QString, QString> entries;
    bool load_failed = false;
};

Ini_Cache::Ini_Cache()
{
    for (auto& s : slots_) s = std::make_unique<Slot_Data>();
}

Ini_Cache::~Ini_Cache() = default;

QString Ini_Cache::Read(const QString& section, const QString& key, const QString& file,
                        const QString& default_value, bool& found, int slot)
{
    found = false;
    if (slot < 0 || slot >= Slots) return default_value;
    Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    const QString name = Ini_Upper(file);
    if (s.file != name) Load(file, slot);
    const auto it = s.entries.constFind(Ini_Entry_Key(section, key));
    if (it == s.entries.cend()) return default_value;
    found = true;
    return Strip_Trailing_Backslashes(it.value());
}

QString Ini_Cache::Read(const QString& section, const QString& key, const QString& file,
                        const QString& default_value, int slot)
{
    bool found = false;
    return Read(section, key, file, default_value, found, slot);
}

void Ini_Cache::Refresh()
{
    for (auto& s : slots_) {
        s->entries = QHash<QString, QString>();
        s->file.clear();
        s->load_failed = false;
    }
}

bool Ini_Cache::Load(const QString& file, int slot)
{
    if (slot < 0 || slot >= Slots) return false;
    Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    s.entries = QHash<QString, QString>();
    s.file = Ini_Upper(file);
    s.load_failed = true;

    QByteArray bytes;
    // A file that could not be read to its end is not served in part: its
    // slot stays empty and every read gives the caller's default.
    if (file.isEmpty() || !Read_Whole_File(file, bytes)) return false;
    const QString text = Ansi_Decode(bytes);
    bytes = QByteArray();

    // Rough size: one entry per 24 characters of file.
    s.entries.reserve(text.size() / 24 + 16);
    QString section;  // current section in capitals, with "|" appended
    QString entry_key;
    For_Each_Line(text, [&](QStringView raw) {
        const QStringView line = Trim_Blanks(raw);
        if (line.isEmpty() || line[0] == u';') return true;
        if (line[0] == u'[') {
            const QStringView name = Header_Name(line);
            section = name.isEmpty() ? QString() : Ini_Upper(name) + u'|';
            return true;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || section.isEmpty()) return true;
        const QStringView key = Trim_Blanks(line.left(eq));
        if (key.isEmpty()) return true;
        qsizetype v = eq + 1;
        while (v < line.size() && line[v] == u'=') ++v;  // "key==x" gives "x"
        entry_key = section;
        entry_key += Ini_Upper(key);
        const qsizetype before = s.entries.size();
        QString& slot_value = s.entries[entry_key];
        if (s.entries.size() != before) slot_value = Trim_Blanks(line.mid(v)).toString();  // first one wins
        return true;
    });
    s.load_failed = false;
    return true;
}

bool Ini_Cache::Has_Key(const QString& entry_key, int slot) const
{
    if (slot < 0 || slot >= Slots) return false;
    return slots_[static_cast<std::size_t>(slot)]->entries.contains(entry_key);
}

bool Ini_Cache::Load_Failed(int slot) const
{
    if (slot < 0 || slot >= Slots) return false;
    return slots_[static_cast<std::size_t>(slot)]->load_failed;
}
