#include "common/Ini.h"

#include "common/Codepage.h"
#include "common/Message.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <QSaveFile>
#include <QStringView>

#include <cstdint>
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

namespace {

inline char16_t Upper_Char(char16_t c)
{
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    return QChar(c).toUpper().unicode();
}

// Hash of the entry key "SECTION|KEY", fed in pieces so that a lookup by
// section and key needs no joined text. Pieces must already be in capitals.
struct Key_Hash {
    uint64_t h = 1469598103934665603ull;
    void Feed(QStringView s)
    {
        for (const QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
    }
    void Feed(char16_t c) { h = (h ^ c) * 1099511628211ull; }
    uint64_t Value() const
    {
        uint64_t x = h;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        return x;
    }
};

// Upper-cased copy of a caller's name, on the stack for the usual lengths.
class Upper_Buffer {
public:
    explicit Upper_Buffer(QStringView s) : data_(s.size())
    {
        for (qsizetype i = 0; i < s.size(); ++i) data_[i] = Upper_Char(s[i].unicode());
    }
    QStringView View() const { return QStringView(data_.constData(), data_.size()); }

private:
    QVarLengthArray<char16_t, 128> data_;
};

}  // namespace

// The decoded file stays in memory as one text; sections and keys are put
// into capitals in place, and every entry points into that text. One pass
// fills the table, and no entry costs an allocation of its own.
struct Ini_Cache::Slot_Data {
    struct Entry {
        qsizetype section;   // start of the section name in text
        qsizetype key;       // start of the key in text
        qsizetype value;     // start of the value in text
        int32_t section_len;
        int32_t key_len;
        int32_t value_len;
    };

    QString file;  // in capitals; empty while the slot is empty
    QString text;
    std::vector<Entry> entries;
    // Open addressing, size a power of 2; the hash beside the index spares
    // a visit to the entry on most collisions.
    struct Bucket {
        int32_t index = -1;  // into entries, -1 free
        uint32_t hash = 0;
    };
    std::vector<Bucket> buckets;
    bool load_failed = false;

    void Clear()
    {
        text = QString();
        entries = std::vector<Entry>();
        buckets = std::vector<Bucket>();
    }

    QStringView Section_Of(const Entry& e) const { return QStringView(text).mid(e.section, e.section_len); }
    QStringView Key_Of(const Entry& e) const { return QStringView(text).mid(e.key, e.key_len); }
    QStringView Value_Of(const Entry& e) const { return QStringView(text).mid(e.value, e.value_len); }

    // Entry whose joined key equals section + "|" + key; -1 when none.
    int32_t Find(QStringView section, QStringView key, uint64_t hash) const
    {
        if (buckets.empty()) return -1;
        const std::size_t mask = buckets.size() - 1;
        for (std::size_t b = hash & mask;; b = (b + 1) & mask) {
            const Bucket& k = buckets[b];
            if (k.index < 0) return -1;
            if (k.hash != static_cast<uint32_t>(hash)) continue;
            const int32_t i = k.index;
            const Entry& e = entries[static_cast<std::size_t>(i)];
            if (e.section_len == section.size() && e.key_len == key.size() &&
                Section_Of(e) == section && Key_Of(e) == key)
                return i;
        }
    }

    // Entry whose joined key equals the text "SECTION|KEY".
    int32_t Find_Joined(QStringView joined, uint64_t hash) const
    {
        if (buckets.empty()) return -1;
        const std::size_t mask = buckets.size() - 1;
        for (std::size_t b = hash & mask;; b = (b + 1) & mask) {
            const Bucket& k = buckets[b];
            if (k.index < 0) return -1;
            if (k.hash != static_cast<uint32_t>(hash)) continue;
            const int32_t i = k.index;
            const Entry& e = entries[static_cast<std::size_t>(i)];
            if (e.section_len + 1 + e.key_len == joined.size() &&
                joined[e.section_len] == u'|' && joined.left(e.section_len) == Section_Of(e) &&
                joined.mid(e.section_len + 1) == Key_Of(e))
                return i;
        }
    }

    void Grow()
    {
        std::vector<Bucket> fresh(buckets.empty() ? 1024 : buckets.size() * 2);
        const std::size_t mask = fresh.size() - 1;
        for (const Bucket& old : buckets) {
            if (old.index < 0) continue;
            std::size_t b = old.hash & mask;
            while (fresh[b].index >= 0) b = (b + 1) & mask;
            fresh[b] = old;
        }
        buckets.swap(fresh);
    }

    // Adds the entry unless its key is there already (the first one wins).
    void Add(const Entry& e, uint64_t hash)
    {
        if (Find(Section_Of(e), Key_Of(e), hash) >= 0) return;
        if ((entries.size() + 1) * 2 > buckets.size()) Grow();
        const std::size_t mask = buckets.size() - 1;
        std::size_t b = hash & mask;
        while (buckets[b].index >= 0) b = (b + 1) & mask;
        buckets[b] = Bucket{static_cast<int32_t>(entries.size()), static_cast<uint32_t>(hash)};
        entries.push_back(e);
    }

    uint64_t Hash_Of(const Entry& e) const
    {
        Key_Hash h;
        h.Feed(Section_Of(e));
        h.Feed(u'|');
        h.Feed(Key_Of(e));
        return h.Value();
    }

    // Entries wait in small batches whose buckets are fetched ahead: a large
    // table is otherwise one cache miss after another. Order is kept, so the
    // first occurrence still wins.
    struct Pending {
        static constexpr int Size = 16;
        Entry entry[Size];
        uint64_t hash[Size];
        int count = 0;
    };

    void Queue(Pending& p, const Entry& e)
    {
        const uint64_t hash = Hash_Of(e);
        if (!buckets.empty()) __builtin_prefetch(&buckets[hash & (buckets.size() - 1)]);
        p.entry[p.count] = e;
        p.hash[p.count] = hash;
        if (++p.count == Pending::Size) Flush(p);
    }

    void Flush(Pending& p)
    {
        for (int i = 0; i < p.count; ++i) Add(p.entry[i], p.hash[i]);
        p.count = 0;
    }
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
    if (s.file != Upper_Buffer(file).View()) Load(file, slot);
    const Upper_Buffer sec(section), k(key);
    Key_Hash h;
    h.Feed(sec.View());
    h.Feed(u'|');
    h.Feed(k.View());
    const int32_t i = s.Find(sec.View(), k.View(), h.Value());
    if (i < 0) return default_value;
    found = true;
    QStringView v = s.Value_Of(s.entries[static_cast<std::size_t>(i)]);
    while (!v.isEmpty() && v.back() == u'\\') v.chop(1);
    return v.toString();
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
        s->Clear();
        s->file.clear();
        s->load_failed = false;
    }
}

bool Ini_Cache::Load(const QString& file, int slot)
{
    if (slot < 0 || slot >= Slots) return false;
    Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    s.Clear();
    s.file = Ini_Upper(file);
    s.load_failed = true;

    QByteArray bytes;
    // A file that could not be read to its end is not served in part: its
    // slot stays empty and every read gives the caller's default.
    if (file.isEmpty() || !Read_Whole_File(file, bytes)) return false;
    s.text = Ansi_Decode(bytes);
    bytes = QByteArray();

    // Rough size: one entry per 24 characters of file.
    const std::size_t expected = static_cast<std::size_t>(s.text.size() / 24 + 16);
    s.entries.reserve(expected);
    std::size_t buckets = 1024;
    while (buckets < expected * 2) buckets *= 2;
    s.buckets.assign(buckets, Slot_Data::Bucket{});

    char16_t* const base = reinterpret_cast<char16_t*>(s.text.data());
    auto upper_in_place = [base](qsizetype from, qsizetype len) {
        for (qsizetype i = from; i < from + len; ++i) base[i] = Upper_Char(base[i]);
    };
    const QStringView text(s.text);
    qsizetype section_at = -1, section_len = 0;
    Slot_Data::Pending pending;
    For_Each_Line(text, [&](QStringView raw) {
        const QStringView line = Trim_Blanks(raw);
        if (line.isEmpty() || line[0] == u';') return true;
        const qsizetype at = line.utf16() - text.utf16();
        if (line[0] == u'[') {
            const QStringView name = Header_Name(line);
            section_at = name.utf16() - text.utf16();
            section_len = name.size();
            upper_in_place(section_at, section_len);
            return true;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || section_len == 0) return true;
        const QStringView key = Trim_Blanks(line.left(eq));
        if (key.isEmpty()) return true;
        qsizetype v = eq + 1;
        while (v < line.size() && line[v] == u'=') ++v;  // "key==x" gives "x"
        const QStringView value = Trim_Blanks(line.mid(v));
        const qsizetype key_at = key.utf16() - text.utf16();
        upper_in_place(key_at, key.size());
        Slot_Data::Entry e{};
        e.section = section_at;
        e.section_len = static_cast<int32_t>(section_len);
        e.key = key_at;
        e.key_len = static_cast<int32_t>(key.size());
        e.value = value.isEmpty() ? at : value.utf16() - text.utf16();
        e.value_len = static_cast<int32_t>(value.size());
        s.Queue(pending, e);
        return true;
    });
    s.Flush(pending);
    s.load_failed = false;
    return true;
}

bool Ini_Cache::Has_Key(const QString& entry_key, int slot) const
{
    if (slot < 0 || slot >= Slots) return false;
    Key_Hash h;
    h.Feed(entry_key);
    const Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    return s.Find_Joined(entry_key, h.Value()) >= 0;
}

bool Ini_Cache::Load_Failed(int slot) const
{
    if (slot < 0 || slot >= Slots) return false;
    return slots_[static_cast<std::size_t>(slot)]->load_failed;
}
