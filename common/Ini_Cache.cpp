// The six-slot cache of INI files (Ini_Cache) and the names prepared for it
// (Ini_Name).
#include "common/Ini.h"

#include "common/Codepage.h"
#include "platform/Datei_Lesen.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <sys/mman.h>

namespace {
namespace hier {

inline char16_t Upper_Char(char16_t c)
{
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    return QChar(c).toUpper().unicode();
}

// Every byte of a file as its character, and that character in capitals as
// names compare. The cache keeps a file as its bytes and looks at names
// through these tables; Windows-1252 gives one character per byte.
struct Byte_Tables {
    char16_t decoded[256];
    char16_t upper[256];
};

const Byte_Tables& Tables()
{
    static const Byte_Tables tables = [] {
        Byte_Tables t{};
        char all[256];
        for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
        const QString text = Ansi_Decode(all, 256);
        for (int i = 0; i < 256; ++i) {
            t.decoded[i] = text.at(i).unicode();
            t.upper[i] = Upper_Char(t.decoded[i]);
        }
        return t;
    }();
    return tables;
}

// Hash of a name in capitals of n characters, at(i) giving the i-th. Four
// characters go into one multiplication: a file holds millions of short
// keys, and a multiplication per character was most of their parse time.
template <typename Char_At>
uint64_t Name_Hash(qsizetype n, Char_At&& at)
{
    constexpr uint64_t K = 0x9E3779B97F4A7C15ull;
    auto mix = [](uint64_t h, uint64_t w) {
        h = (h ^ w) * K;
        return h ^ (h >> 32);  // the high lanes reach the low bits of the next step
    };
    uint64_t h = static_cast<uint64_t>(n);
    qsizetype i = 0;
    for (; n - i >= 4; i += 4)
        h = mix(h, uint64_t{at(i)} | uint64_t{at(i + 1)} << 16 | uint64_t{at(i + 2)} << 32 | uint64_t{at(i + 3)} << 48);
    uint64_t w = 0;
    for (int shift = 0; i < n; ++i, shift += 16) w |= uint64_t{at(i)} << shift;
    h = mix(h, w);
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// Upper-cased copy of a caller's name, on the stack for the usual lengths.
class Upper_Buffer {
public:
    explicit Upper_Buffer(QStringView s) : data_(s.size())
    {
        for (qsizetype i = 0; i < s.size(); ++i) data_[i] = Upper_Char(s[i].unicode());
        hash_ = Name_Hash(data_.size(), [this](qsizetype i) { return data_[i]; });
    }
    QStringView View() const { return QStringView(data_.constData(), data_.size()); }
    uint64_t Hash() const { return hash_; }

private:
    QVarLengthArray<char16_t, 128> data_;
    uint64_t hash_ = 0;
};

uint64_t Hash_As_Given(QStringView s)
{
    return Name_Hash(s.size(), [s](qsizetype i) { return s[i].unicode(); });
}

inline bool Is_Line_End(uchar c) { return c == '\r' || c == '\n'; }

// Blanks around names and values, at line starts and ends: a tab is one too,
// as editors put them there.
inline bool Is_Blank(uchar c) { return c == ' ' || c == '\t'; }

// Number of bytes a or b, eight bytes at a time.
std::size_t Count_Bytes(const uchar* p, const uchar* end, uchar a, uchar b)
{
    constexpr uint64_t Ones = 0x0101010101010101ull, Low7 = 0x7F7F7F7F7F7F7F7Full;
    // High bit of each byte set where x has a zero byte.
    auto zero_bytes = [](uint64_t x) { return ~(((x & Low7) + Low7) | x | Low7); };
    std::size_t n = 0;
    for (; end - p >= 8; p += 8) {
        uint64_t x;
        std::memcpy(&x, p, 8);
        const uint64_t hits = (zero_bytes(x ^ (Ones * a)) | zero_bytes(x ^ (Ones * b))) >> 7;
        n += static_cast<std::size_t>((hits * Ones) >> 56);
    }
    for (; p < end; ++p) n += *p == a || *p == b;
    return n;
}

// Memory for the large arrays of a slot: the file's bytes and the key
// tables. Blocks of a few megabytes and more are mapped on their own and
// marked for huge pages, so that a large file costs a few page faults
// instead of thousands; smaller ones come from the heap.
class Block {
public:
    Block() = default;
    ~Block() { Free(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    Block& operator=(Block&& other) noexcept
    {
        if (this != &other) {
            Free();
            std::swap(map_, other.map_);
            std::swap(map_size_, other.map_size_);
            std::swap(data_, other.data_);
            std::swap(size_, other.size_);
        }
        return *this;
    }

    // A block of size bytes (contents undefined); false when there is no memory.
    bool Allocate(std::size_t size)
    {
        Free();
        if (size == 0) return true;
        constexpr std::size_t Huge = std::size_t{2} << 20;
        if (size >= 2 * Huge) {
            // Mapped with room to start on a huge-page boundary.
            const std::size_t length = (size + 2 * Huge - 1) / Huge * Huge;
            void* m = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (m != MAP_FAILED) {
                map_ = m;
                map_size_ = length;
                const auto at = reinterpret_cast<std::uintptr_t>(m);
                data_ = reinterpret_cast<uchar*>((at + Huge - 1) / Huge * Huge);
#ifdef MADV_HUGEPAGE
                ::madvise(data_, (size + Huge - 1) / Huge * Huge, MADV_HUGEPAGE);
#endif
                size_ = size;
                return true;
            }
        }
        data_ = static_cast<uchar*>(std::malloc(size));
        if (!data_) return false;
        size_ = size;
        return true;
    }

    uchar* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    void Free()
    {
        if (map_)
            ::munmap(map_, map_size_);
        else
            std::free(data_);
        map_ = nullptr;
        map_size_ = 0;
        data_ = nullptr;
        size_ = 0;
    }

    void* map_ = nullptr;  // the whole mapping, when mapped
    std::size_t map_size_ = 0;
    uchar* data_ = nullptr;
    std::size_t size_ = 0;
};

// Reads the whole file into block (of exactly the file's size). False when
// it is missing, cannot be opened, a read fails or there is no memory.
bool Read_Whole_File(const QString& file, Block& block, std::size_t& size)
{
    size = 0;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    const qint64 expected = f.size();
    if (expected < 0 || !block.Allocate(static_cast<std::size_t>(expected))) return false;
    char* const data = reinterpret_cast<char*>(block.Data());
    qint64 got = 0;
    while (got < expected) {
        const qint64 n = f.read(data + got, expected - got);
        if (n <= 0) break;
        got += n;
    }
    // A file that has grown since, or whose volume reported a size short
    // of what it holds, is read to its end.
    QByteArray rest;
    if (f.error() != QFileDevice::NoError || Bis_Zum_Ende_Lesen(f.handle(), rest) != 0) return false;
    size = static_cast<std::size_t>(got);
    if (!rest.isEmpty()) {
        Block larger;
        if (!larger.Allocate(size + static_cast<std::size_t>(rest.size()))) return false;
        if (size > 0) std::memcpy(larger.Data(), block.Data(), size);
        std::memcpy(larger.Data() + size, rest.constData(), static_cast<std::size_t>(rest.size()));
        size += static_cast<std::size_t>(rest.size());
        block = std::move(larger);
    }
    return true;
}

// Position in a table of size places for a hash.
inline std::size_t Slot_Index(uint64_t hash, std::size_t size)
{
    return static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * size) >> 64);
}

}  // namespace hier
}  // namespace

Ini_Name::Ini_Name(QStringView name)
{
    const hier::Upper_Buffer upper(name);
    upper_ = upper.View().toString();
    hash_ = upper.Hash();
}

// The file stays in memory as its bytes. Every section header starts a
// chunk (the lines up to the next header) with a small table of its keys;
// the tables lie one after another in file order, so that filling them and
// reading a section key by key stay within a few cache lines. A key slot is
// 4 bytes: where the key starts, counted from the chunk's header (24 bits),
// and 8 bits of the key's hash, so that a probe passes over other keys
// without looking at their bytes. A name found in several headers links its
// chunks in file order, and a lookup takes the first chunk that holds the
// key: the first occurrence wins.
struct Ini_Cache::Slot_Data {
    static constexpr uint32_t None = UINT32_MAX;
    static constexpr int Tag_Bits = 8;
    static constexpr qsizetype Max_Delta = (qsizetype{1} << (32 - Tag_Bits)) - 1;

    struct Chunk {
        qsizetype name_at = 0;  // section name in bytes
        qsizetype name_len = 0;
        qsizetype base = 0;      // key positions count from here (keys lie after it: never 0)
        qsizetype table_at = 0;  // first key slot in keys
        qsizetype table_size = 0;
        uint32_t next = None;  // next chunk of the same name
        uint32_t last = None;  // (first chunk of a name) last chunk of that name
    };
    struct Name_Slot {
        uint32_t high = 0;      // upper half of the name's hash: the table grows without reading names again
        uint32_t chunk = None;  // first chunk of the name; None: free
    };
    struct Span {
        const uchar* data;
        qsizetype size;
    };

    // A character of a file in UTF-8 or UTF-16 that Windows-1252 cannot
    // hold: it stands in the bytes as one "?" at this place.
    struct Fremd {
        qsizetype at;
        QString text;
    };

    const char16_t* const upper = hier::Tables().upper;
    QString file;               // in capitals; empty while the slot is empty
    QString file_asked;         // a name last asked for that equals file but for letter case
    hier::Block bytes;          // the file's text in Windows-1252 (Text_Lesbar_Machen)
    std::size_t size = 0;       // of the text
    std::vector<Fremd> fremde;  // in the order of their places
    qsizetype nul_line = 0;     // the first line that holds a NUL byte; 0: none
    std::vector<Chunk> chunks;
    hier::Block key_block;     // the key tables of all chunks, one after another:
    uint32_t* keys = nullptr;  // key position - base of the chunk, 0: free
    std::size_t keys_used = 0;
    std::vector<Name_Slot> names;
    std::size_t name_count = 0;
    bool load_failed = false;
    // The section of the last lookup: reads come section by section.
    QString last_section;
    uint64_t last_section_hash = 0;
    uint32_t last_chunk = None;
    bool last_valid = false;

    void Clear()
    {
        bytes = hier::Block();
        size = 0;
        fremde = std::vector<Fremd>();
        nul_line = 0;
        chunks = std::vector<Chunk>();
        key_block = hier::Block();
        keys = nullptr;
        keys_used = 0;
        names = std::vector<Name_Slot>();
        name_count = 0;
        last_section.clear();
        last_chunk = None;
        last_valid = false;
    }

    const uchar* Data() const { return bytes.Data(); }
    const uchar* End() const { return Data() + size; }

    static uint32_t High_Of(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    static std::size_t Name_Index(uint32_t high, std::size_t size)
    {
        return hier::Slot_Index(uint64_t{high} << 32, size);
    }
    static uint32_t Key_Tag(uint64_t hash) { return static_cast<uint32_t>(hash) & ((1u << Tag_Bits) - 1); }

    // The key at a byte position: up to the "=" of its line, without the
    // blanks before it.
    Span Key_At(qsizetype at) const
    {
        const uchar* const k = Data() + at;
        const uchar* e = k;
        while (*e != '=') ++e;  // the line holds one; the key none
        while (e > k && hier::Is_Blank(e[-1])) --e;
        return {k, e - k};
    }

    // The value of the key at a byte position: after the first "=" and those
    // directly following it, up to the end of the line, blanks at both ends
    // dropped, and every trailing "\" removed.
    Span Value_At(qsizetype at) const
    {
        const uchar* p = Data() + at;
        const uchar* const end = End();
        while (*p != '=') ++p;
        while (p < end && *p == '=') ++p;
        while (p < end && hier::Is_Blank(*p)) ++p;
        const uchar* e = p;
        while (e < end && !hier::Is_Line_End(*e)) ++e;
        while (e > p && hier::Is_Blank(e[-1])) --e;
        while (e > p && e[-1] == '\\') --e;
        return {p, e - p};
    }

    // One character of a file in UTF-8 or UTF-16 appended at w as its byte.
    // A combining mark joins the letter before it where Windows-1252 holds
    // the two as one (an editor that writes "a" and the diaeresis wrote
    // "ä"); a character Windows-1252 lacks is noted and stands as "?".
    void Zeichen_Anhängen(char32_t zeichen, std::size_t& w)
    {
        uchar* const d = bytes.Data();
        if (zeichen >= 0x300 && zeichen <= 0x36F && w > 0 &&
            (fremde.empty() || fremde.back().at != static_cast<qsizetype>(w - 1))) {
            const QString paar =
                QString(QChar(hier::Tables().decoded[d[w - 1]])) + QChar(static_cast<char16_t>(zeichen));
            const QString eins = paar.normalized(QString::NormalizationForm_C);
            if (eins.size() == 1) {
                if (const int b = Ansi_Byte(eins.at(0).unicode()); b >= 0) {
                    d[w - 1] = static_cast<uchar>(b);
                    return;
                }
            }
        }
        if (const int b = Ansi_Byte(zeichen); b >= 0) {
            d[w++] = static_cast<uchar>(b);
            return;
        }
        fremde.push_back({static_cast<qsizetype>(w), QString::fromUcs4(&zeichen, 1)});
        d[w++] = '?';
    }

    // Makes the file's bytes the text that is looked at: a file in UTF-8
    // or UTF-16 (Text_Kodierung_Erkennen) becomes Windows-1252 in place
    // (never longer than it was), a byte-order mark is dropped, the marks
    // of a file's end (1A, 00) after the line end of its last line (with
    // nothing but line ends and blanks among them) are no part of it, and
    // the first line that still holds a NUL byte is noted.
    void Text_Lesbar_Machen()
    {
        if (size == 0) return;
        uchar* const d = bytes.Data();
        const Text_Kodierung k = Text_Kodierung_Erkennen(QByteArrayView(d, static_cast<qsizetype>(size)));
        const std::size_t marke = static_cast<std::size_t>(k.Marke);
        std::size_t w = 0;
        switch (k.Form) {
        case Text_Form::Ansi:
            if (marke > 0) std::memmove(d, d + marke, size - marke);
            w = size - marke;
            break;
        case Text_Form::Utf8:
        case Text_Form::Utf8_Marke:
            // Valid UTF-8, as the recognition found.
            for (std::size_t r = marke; r < size;) {
                const uchar c = d[r];
                if (c < 0x80) {
                    d[w++] = c;
                    ++r;
                    continue;
                }
                const int folge = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
                char32_t zeichen = c & (0x3F >> folge);
                for (int i = 1; i <= folge; ++i) zeichen = zeichen << 6 | (d[r + static_cast<std::size_t>(i)] & 0x3F);
                r += static_cast<std::size_t>(folge) + 1;
                Zeichen_Anhängen(zeichen, w);
            }
            break;
        case Text_Form::Utf16_LE:
        case Text_Form::Utf16_BE: {
            const bool le = k.Form == Text_Form::Utf16_LE;
            auto einheit = [&](std::size_t r) {
                return le ? static_cast<char16_t>(d[r] | d[r + 1] << 8) : static_cast<char16_t>(d[r] << 8 | d[r + 1]);
            };
            for (std::size_t r = marke; r + 1 < size;) {
                const char16_t c = einheit(r);
                r += 2;
                if (QChar::isHighSurrogate(c) && r + 1 < size && QChar::isLowSurrogate(einheit(r))) {
                    Zeichen_Anhängen(QChar::surrogateToUcs4(c, einheit(r)), w);
                    r += 2;
                } else if (QChar::isSurrogate(c)) {
                    fremde.push_back({static_cast<qsizetype>(w), QString(QChar(c))});
                    d[w++] = '?';
                } else {
                    Zeichen_Anhängen(c, w);
                }
            }
            break;
        }
        }
        size = static_cast<std::size_t>(Länge_Ohne_Dateiende(d, static_cast<qsizetype>(w)));

        if (const void* nul = std::memchr(d, 0, size)) {
            const std::size_t bis = static_cast<std::size_t>(static_cast<const uchar*>(nul) - d);
            nul_line = 1;
            for (std::size_t i = 0; i < bis; ++i) nul_line += d[i] == '\n' || (d[i] == '\r' && d[i + 1] != '\n');
        }
    }

    // Bytes in capitals against a name (already in capitals).
    bool Same(Span bytes, QStringView name) const
    {
        if (bytes.size != name.size()) return false;
        for (qsizetype i = 0; i < bytes.size; ++i)
            if (upper[bytes.data[i]] != name[i].unicode()) return false;
        return true;
    }
    // Same(Key_At(at), name) in one pass over the key: its bytes against the
    // name, then only blanks up to the "=" (a key never holds a "=", and it
    // ends in no blank).
    bool Key_Is(qsizetype at, QStringView name) const
    {
        const uchar* k = Data() + at;
        const qsizetype n = name.size();
        if (n == 0) return false;
        for (qsizetype i = 0; i < n; ++i)
            if (k[i] == '=' || upper[k[i]] != name[i].unicode()) return false;
        if (hier::Is_Blank(k[n - 1])) return false;
        for (k += n; *k != '='; ++k)  // the line holds one
            if (!hier::Is_Blank(*k)) return false;
        return true;
    }
    bool Same(Span a, Span b) const
    {
        if (a.size != b.size) return false;
        for (qsizetype i = 0; i < a.size; ++i)
            if (a.data[i] != b.data[i] && upper[a.data[i]] != upper[b.data[i]]) return false;
        return true;
    }

    Span Name_Of(const Chunk& c) const { return {Data() + c.name_at, c.name_len}; }

    // The text of bytes of the file, into out (its storage is reused): a
    // character per byte, and the characters of a UTF-8 or UTF-16 file that
    // Windows-1252 lacks at their places.
    void Decode(Span bytes, QString& out) const
    {
        out.resize(bytes.size);
        const char16_t* const decoded = hier::Tables().decoded;
        char16_t* d = reinterpret_cast<char16_t*>(out.data());
        for (qsizetype i = 0; i < bytes.size; ++i) d[i] = decoded[bytes.data[i]];
        if (fremde.empty()) return;
        const qsizetype von = bytes.data - Data(), bis = von + bytes.size;
        auto it =
            std::lower_bound(fremde.begin(), fremde.end(), von, [](const Fremd& f, qsizetype at) { return f.at < at; });
        // From the last to the first, so that a pair of surrogates moves
        // only what follows it.
        auto ende = it;
        while (ende != fremde.end() && ende->at < bis) ++ende;
        while (ende != it) {
            --ende;
            out.replace(ende->at - von, 1, ende->text);
        }
    }
    QString Decode(Span bytes) const
    {
        QString out;
        Decode(bytes, out);
        return out;
    }

    // First chunk of the section name; None when the file has no such section.
    uint32_t Find_Section(QStringView name, uint64_t hash) const
    {
        if (names.empty()) return None;
        const uint32_t high = High_Of(hash);
        for (std::size_t i = Name_Index(high, names.size());;) {
            const Name_Slot& s = names[i];
            if (s.chunk == None) return None;
            if (s.high == high && Same(Name_Of(chunks[s.chunk]), name)) return s.chunk;
            if (++i == names.size()) i = 0;
        }
    }

    // Links a new chunk to the chunks of its name, or makes it the first.
    void Add_Section(uint32_t chunk, uint64_t hash)
    {
        if ((name_count + 1) * 3 > names.size() * 2) {
            std::vector<Name_Slot> fresh(names.empty() ? 64 : names.size() * 2);
            for (const Name_Slot& s : names) {
                if (s.chunk == None) continue;
                std::size_t i = Name_Index(s.high, fresh.size());
                while (fresh[i].chunk != None)
                    if (++i == fresh.size()) i = 0;
                fresh[i] = s;
            }
            names.swap(fresh);
        }
        const uint32_t high = High_Of(hash);
        const Span name = Name_Of(chunks[chunk]);
        for (std::size_t i = Name_Index(high, names.size());;) {
            Name_Slot& s = names[i];
            if (s.chunk == None) {
                s = Name_Slot{high, chunk};
                chunks[chunk].last = chunk;
                ++name_count;
                return;
            }
            if (s.high == high && Same(Name_Of(chunks[s.chunk]), name)) {
                Chunk& first = chunks[s.chunk];
                chunks[first.last].next = chunk;
                first.last = chunk;
                return;
            }
            if (++i == names.size()) i = 0;
        }
    }

    // Byte position of the key in the chunk; -1 when it is not there.
    qsizetype Find_Key(const Chunk& c, QStringView key, uint64_t hash) const
    {
        if (c.table_size == 0) return -1;
        const uint32_t* const table = keys + c.table_at;
        const uint32_t tag = Key_Tag(hash);
        for (std::size_t i = hier::Slot_Index(hash, static_cast<std::size_t>(c.table_size));;) {
            const uint32_t s = table[i];
            if (s == 0) return -1;
            if ((s & ((1u << Tag_Bits) - 1)) == tag) {
                const qsizetype at = c.base + (s >> Tag_Bits);
                if (Key_Is(at, key)) return at;
            }
            if (++i == static_cast<std::size_t>(c.table_size)) i = 0;
        }
    }

    // First chunk of the section, remembered for the next lookup: reads
    // come section by section. shared: the name as a text to keep, if the
    // caller has one.
    uint32_t Section_Chunk(QStringView section, uint64_t hash, const QString* shared)
    {
        if (last_valid && last_section_hash == hash && last_section == section) return last_chunk;
        last_chunk = Find_Section(section, hash);
        if (shared) {
            last_section = *shared;
        } else {
            // Into the text's own storage where it has it: no allocation per section.
            last_section.resize(section.size());
            std::memcpy(last_section.data(), section.data(), static_cast<std::size_t>(section.size()) * sizeof(QChar));
        }
        last_section_hash = hash;
        last_valid = true;
        return last_chunk;
    }

    // Byte position of the entry's key; -1 when the slot holds no such entry.
    qsizetype Find(QStringView section, uint64_t section_hash, const QString* shared, QStringView key,
                   uint64_t key_hash)
    {
        for (uint32_t c = Section_Chunk(section, section_hash, shared); c != None; c = chunks[c].next) {
            const qsizetype at = Find_Key(chunks[c], key, key_hash);
            if (at >= 0) return at;
        }
        return -1;
    }

    // The table of a chunk from its entries (byte position of the key from
    // the chunk's base and its hash, in file order); a key already there
    // keeps its first value.
    void Close_Chunk(uint32_t chunk, const std::vector<std::pair<uint32_t, uint64_t>>& entries)
    {
        Chunk& c = chunks[chunk];
        c.table_at = static_cast<qsizetype>(keys_used);
        if (entries.empty()) return;
        const std::size_t table_slots = entries.size() + entries.size() / 2 + 1;
        c.table_size = static_cast<qsizetype>(table_slots);
        uint32_t* const table = keys + keys_used;
        std::memset(table, 0, table_slots * sizeof(uint32_t));
        keys_used += table_slots;
        for (const auto& [delta, hash] : entries) {
            const uint32_t slot = delta << Tag_Bits | Key_Tag(hash);
            for (std::size_t i = hier::Slot_Index(hash, table_slots);;) {
                const uint32_t s = table[i];
                if (s == 0) {
                    table[i] = slot;
                    break;
                }
                if (((s ^ slot) & ((1u << Tag_Bits) - 1)) == 0 &&
                    Same(Key_At(c.base + (s >> Tag_Bits)), Key_At(c.base + delta)))
                    break;
                if (++i == table_slots) i = 0;
            }
        }
    }

    // Starts a chunk for the header name at name_at.
    uint32_t Open_Chunk(qsizetype name_at, qsizetype name_len, uint64_t hash)
    {
        const uint32_t chunk = static_cast<uint32_t>(chunks.size());
        Chunk fresh;
        fresh.name_at = name_at;
        fresh.name_len = name_len;
        fresh.base = name_at;
        chunks.push_back(fresh);
        Add_Section(chunk, hash);
        return chunk;
    }

    // Reads bytes line by line (lines end at CR LF, CR or LF). False when
    // there is no memory for the key tables.
    bool Parse()
    {
        const uchar* const data = Data();
        const uchar* const end = End();

        // Every entry line holds a "=" and every header a "[": the key
        // tables take at most half as many places again as entries, and one
        // more per chunk (a section longer than Max_Delta bytes takes one
        // chunk more for every Max_Delta bytes).
        const std::size_t marks = hier::Count_Bytes(data, end, '=', '[');
        const std::size_t table_slots = marks + marks / 2 + 1 + size / Max_Delta + 1;
        if (!key_block.Allocate(table_slots * sizeof(uint32_t))) return false;
        keys = reinterpret_cast<uint32_t*>(key_block.Data());

        std::vector<std::pair<uint32_t, uint64_t>> entries;  // key position in the chunk, hash
        uint32_t chunk = None;
        uint64_t chunk_hash = 0;
        // One pass over each line finds its first "=" and its end.
        static constexpr auto stops = [] {
            std::array<bool, 256> t{};
            t['='] = t['\r'] = t['\n'] = true;
            return t;
        }();
        for (const uchar* p = data; p < end;) {
            const uchar* line_end = p;
            while (line_end < end && !stops[*line_end]) ++line_end;
            const uchar* const first_eq = line_end < end && *line_end == '=' ? line_end : nullptr;
            while (line_end < end && !hier::Is_Line_End(*line_end)) ++line_end;
            const uchar* b = p;
            const uchar* e = line_end;
            p = line_end;
            if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;

            while (b < e && hier::Is_Blank(*b)) ++b;
            while (e > b && hier::Is_Blank(e[-1])) --e;
            if (b == e || *b == ';') continue;

            if (*b == '[') {
                if (chunk != None) Close_Chunk(chunk, entries);
                entries.clear();
                chunk = None;
                // Up to the first "]", else the end of the line; trimmed.
                const uchar* n = b + 1;
                const uchar* ne = n;
                while (ne < e && *ne != ']') ++ne;
                while (n < ne && hier::Is_Blank(*n)) ++n;
                while (ne > n && hier::Is_Blank(ne[-1])) --ne;
                // Lines under a header without a name belong to no section.
                if (n == ne || chunks.size() >= None - 1) continue;
                chunk_hash = hier::Name_Hash(ne - n, [this, n](qsizetype i) { return upper[n[i]]; });
                chunk = Open_Chunk(n - data, ne - n, chunk_hash);
                continue;
            }
            if (chunk == None || !first_eq) continue;
            const uchar* ke = first_eq;
            while (ke > b && hier::Is_Blank(ke[-1])) --ke;
            if (ke == b) continue;
            const uint64_t key_hash = hier::Name_Hash(ke - b, [this, b](qsizetype i) { return upper[b[i]]; });
            qsizetype delta = (b - data) - chunks[chunk].base;
            if (delta > Max_Delta) {
                // Beyond Max_Delta bytes from its header a section goes on in
                // a chunk of the same name, linked after this one.
                Close_Chunk(chunk, entries);
                entries.clear();
                const qsizetype name_at = chunks[chunk].name_at, name_len = chunks[chunk].name_len;
                if (chunks.size() >= None - 1) break;
                chunk = Open_Chunk(name_at, name_len, chunk_hash);
                chunks[chunk].base = b - data - 1;
                delta = 1;
            }
            entries.emplace_back(static_cast<uint32_t>(delta), key_hash);
        }
        if (chunk != None) Close_Chunk(chunk, entries);
        return true;
    }
};

Ini_Cache::Ini_Cache()
{
    for (auto& s : slots_) s = std::make_unique<Slot_Data>();
}

Ini_Cache::~Ini_Cache() = default;

Ini_Cache::Slot_Data* Ini_Cache::Slot_For(const QString& file, int slot)
{
    if (slot < 0 || slot >= Slots) return nullptr;
    Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    if (file != s.file_asked) {
        if (s.file != hier::Upper_Buffer(file).View()) Load(file, slot);
        s.file_asked = file;
    }
    return &s;
}

QString Ini_Cache::Read(const QString& section, const QString& key, const QString& file, const QString& default_value,
                        bool& found, int slot)
{
    found = false;
    Slot_Data* s = Slot_For(file, slot);
    if (!s) return default_value;
    const hier::Upper_Buffer sec(section), k(key);
    const qsizetype at = s->Find(sec.View(), sec.Hash(), nullptr, k.View(), k.Hash());
    if (at < 0) return default_value;
    found = true;
    const Slot_Data::Span v = s->Value_At(at);
    return s->Decode(v);
}

QString Ini_Cache::Read(const QString& section, const QString& key, const QString& file, const QString& default_value,
                        int slot)
{
    bool found = false;
    return Read(section, key, file, default_value, found, slot);
}

bool Ini_Cache::Read_Value(const Ini_Name& section, const Ini_Name& key, const QString& file, QString& value, int slot)
{
    Slot_Data* s = Slot_For(file, slot);
    if (!s) return false;
    const qsizetype at = s->Find(section.upper_, section.hash_, &section.upper_, key.upper_, key.hash_);
    if (at < 0) return false;
    const Slot_Data::Span v = s->Value_At(at);
    // Decoded into the caller's text: its storage serves the next value too.
    s->Decode(v, value);
    return true;
}

void Ini_Cache::Refresh()
{
    for (int slot = 0; slot < Slots; ++slot) Release(slot);
}

void Ini_Cache::Release(int slot)
{
    if (slot < 0 || slot >= Slots) return;
    Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    s.Clear();
    s.file.clear();
    s.file_asked.clear();
    s.load_failed = false;
}

bool Ini_Cache::Load(const QString& file, int slot)
{
    if (slot < 0 || slot >= Slots) return false;
    Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    s.Clear();
    s.file = Ini_Upper(file);
    s.file_asked = file;
    s.load_failed = true;

    // A file that could not be read to its end is not served in part: its
    // slot stays empty and every read gives the caller's default.
    if (file.isEmpty() || !hier::Read_Whole_File(file, s.bytes, s.size)) {
        s.Clear();
        return false;
    }
    s.Text_Lesbar_Machen();
    if (!s.Parse()) {
        s.Clear();
        return false;
    }
    s.load_failed = false;
    return true;
}

bool Ini_Cache::Has_Key(const QString& entry_key, int slot) const
{
    if (slot < 0 || slot >= Slots) return false;
    const Slot_Data& s = *slots_[static_cast<std::size_t>(slot)];
    // The text is taken as given (in capitals). Any "|" in it may be the one
    // that joins section and key.
    const QStringView joined(entry_key);
    for (qsizetype bar = joined.indexOf(u'|'); bar >= 0; bar = joined.indexOf(u'|', bar + 1)) {
        const QStringView section = joined.left(bar), key = joined.mid(bar + 1);
        const uint64_t key_hash = hier::Hash_As_Given(key);
        for (uint32_t c = s.Find_Section(section, hier::Hash_As_Given(section)); c != Slot_Data::None;
             c = s.chunks[c].next)
            if (s.Find_Key(s.chunks[c], key, key_hash) >= 0) return true;
    }
    return false;
}

bool Ini_Cache::Has_Section(const QString& section, const QString& file, int slot)
{
    Slot_Data* s = Slot_For(file, slot);
    if (!s) return false;
    const hier::Upper_Buffer sec(section);
    return s->Find_Section(sec.View(), sec.Hash()) != Slot_Data::None;
}

Ini_Cache::File_End Ini_Cache::End_Of(const QString& file, int slot)
{
    File_End ende;
    Slot_Data* s = Slot_For(file, slot);
    if (!s || s->load_failed) return ende;
    ende.Nul_Line = s->nul_line;
    ende.Blank = std::all_of(s->Data(), s->End(), [](uchar c) { return hier::Is_Blank(c) || hier::Is_Line_End(c); });
    if (ende.Blank) return ende;
    if (!s->chunks.empty()) {
        const Slot_Data::Span name = s->Name_Of(s->chunks.back());
        ende.Last_Section = s->Decode(name);
    }
    const uchar* const data = s->Data();
    const uchar* e = s->End();
    if (hier::Is_Line_End(e[-1])) return ende;
    const uchar* b = e;
    while (b > data && !hier::Is_Line_End(b[-1])) --b;
    while (b < e && hier::Is_Blank(*b)) ++b;
    if (b == e || *b == ';') return ende;
    const uchar* const gesucht = std::find(b, e, *b == '[' ? uchar(']') : uchar('='));
    ende.Line_Cut = gesucht == e;
    return ende;
}

QByteArrayView Ini_Cache::Text_Of(const QString& file, int slot)
{
    Slot_Data* s = Slot_For(file, slot);
    if (!s || s->size == 0) return {};
    return QByteArrayView(s->Data(), static_cast<qsizetype>(s->size));
}

void Ini_Cache::Visit_Sections(const QString& file, int slot,
                               const std::function<bool(qsizetype place, QByteArrayView name)>& visit)
{
    Slot_Data* s = Slot_For(file, slot);
    if (!s) return;
    for (std::size_t c = 0; c < s->chunks.size(); ++c) {
        const Slot_Data::Chunk& chunk = s->chunks[c];
        // A section longer than a chunk goes on in chunks of its own header.
        if (chunk.base != chunk.name_at) continue;
        const Slot_Data::Span name = s->Name_Of(chunk);
        if (!visit(static_cast<qsizetype>(c), QByteArrayView(name.data, name.size))) return;
    }
}

QStringList Ini_Cache::Keys_Under(const QString& file, int slot, qsizetype place, qsizetype most, qsizetype* count)
{
    QStringList keys;
    if (count) *count = 0;
    Slot_Data* s = Slot_For(file, slot);
    if (!s || place < 0 || static_cast<std::size_t>(place) >= s->chunks.size() || most < 0) return keys;
    // The key tables hold each key's place in the file: the smallest ones,
    // sorted, are the first keys in the file's order. Only `most` of them
    // are kept, whatever a damaged file holds under one header.
    std::vector<qsizetype> at;
    qsizetype alle = 0;
    const qsizetype name_at = s->chunks[static_cast<std::size_t>(place)].name_at;
    for (std::size_t c = static_cast<std::size_t>(place); c < s->chunks.size() && s->chunks[c].name_at == name_at;
         ++c) {
        const Slot_Data::Chunk& chunk = s->chunks[c];
        for (qsizetype i = 0; i < chunk.table_size; ++i) {
            const uint32_t k = s->keys[chunk.table_at + i];
            if (k == 0) continue;
            ++alle;
            at.push_back(chunk.base + (k >> Slot_Data::Tag_Bits));
            std::push_heap(at.begin(), at.end());
            if (static_cast<qsizetype>(at.size()) > most) {
                std::pop_heap(at.begin(), at.end());
                at.pop_back();
            }
        }
    }
    std::sort_heap(at.begin(), at.end());
    if (count) *count = alle;
    keys.reserve(static_cast<qsizetype>(at.size()));
    for (const qsizetype a : at) {
        const Slot_Data::Span key = s->Key_At(a);
        keys << s->Decode(key);
    }
    return keys;
}

bool Ini_Cache::Load_Failed(int slot) const
{
    if (slot < 0 || slot >= Slots) return false;
    return slots_[static_cast<std::size_t>(slot)]->load_failed;
}
