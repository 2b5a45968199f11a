#pragma once
// INI files: direct reads and writes of one entry, and the six-slot cache that
// answers repeated reads of one file from memory. This system writes them in
// Windows-1252 with CR LF; it reads them also as editors save them: in UTF-8
// or UTF-16 (Text_Kodierung_Erkennen), with LF or CR line ends, tabs as
// blanks, ^Z or NUL bytes after the last line. Section and key names compare
// without regard to case.
#include "common/Codepage.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Message_Service;

// Capitals as the INI names compare: character by character, so "ß" stays "ß".
QString Ini_Upper(QStringView text);
// The cache's entry key "SECTION|KEY" (both in capitals), as Has_Key takes it.
QString Ini_Entry_Key(QStringView section, QStringView key);

// Direct read. found: a non-empty value was there. At most 1023 characters;
// trailing "\" are removed. Missing file, entry or empty value: the default.
QString Ini_Read(const QString& section, const QString& key, const QString& file, const QString& default_value,
                 bool& found);
QString Ini_Read(const QString& section, const QString& key, const QString& file,
                 const QString& default_value = QString());

// Direct write (creates file, section and key as needed). On failure returns
// false and, when show_message is set and a service is given, tells the user.
// The file is written beside and renamed over the old one, keeping its
// rights (platform/Dateirechte.h); a file that cannot be read completely or
// that the user may not write is left alone. Line breaks in the value
// become blanks.
bool Ini_Write(const QString& section, const QString& key, const QString& file, const QString& value,
               bool show_message = true, Message_Service* messages = nullptr);
// The message Ini_Write shows when an entry could not be written, with the
// reason (the system's, or why the file may not be written) after it.
void Ini_Write_Failed(const QString& section, const QString& key, const QString& file, const QString& value,
                      Message_Service& messages, const QString& grund = QString());

// An INI file's lines, changed entry by entry in memory (with the rules of
// Ini_Write) and written once, beside the file and renamed over it.
class Ini_Text {
public:
    // A missing file gives no lines; false when the file cannot be read
    // completely or not be written (it is then never replaced), with why in
    // grund.
    bool Load(const QString& file, QString* grund = nullptr);
    bool Set(const QString& section, const QString& key, const QString& value);
    // Writes the lines through the one writer (platform/Ausgabe_Datei.h): a
    // failure leaves the old file whole and puts the reason in grund. A
    // link at file is followed. projekt: the project file a side file of
    // it (a list layout) belongs to, whose group and mode it takes.
    bool Save(const QString& file, QString* grund = nullptr, const QString& projekt = QString()) const;
    // The same for a file that is written anew each time (a lock's side
    // file): what stands at file, a link or another user's file, is
    // replaced, never followed or written into, and the new file keeps
    // none of its rights (Ausgabe_Art::wie_neu). Nothing is read from file.
    bool Save_Replacing(const QString& file, QString* grund = nullptr, const QString& projekt = QString()) const;
    std::vector<QString> Lines;
    // How the file was encoded; the lines are written back so. A file this
    // system makes is Windows-1252; one an editor saved in UTF-8 or UTF-16
    // stays so.
    Text_Kodierung Kodierung;

private:
    // Where each section begins (its header line; the first section of a
    // name), by the name in capitals: built by the first Set and kept by
    // each, so that many entries into a file of a million lines are not a
    // search from its start each. Built anew when Lines changed size
    // without Set.
    void Abschnitte_Bauen();
    qsizetype Abschnitt_Finden(const QString& section);
    QHash<QString, qsizetype> abschnitte_;
    std::size_t abschnitte_zeilen_ = static_cast<std::size_t>(-1);
};

// Many entries written into one file at once: the file comes out as
// Ini_Write would leave it after writing them one after the other, but it is
// read and written once, and the lines no entry touches keep their bytes. For
// a view state of a few hundred keys in a project file of a million lines.
class Ini_Einträge {
public:
    // False for an empty section or key name (the entry is not kept).
    bool Set(const QString& section, const QString& key, const QString& value);
    bool Empty() const { return einträge_.empty(); }
    // Writes the entries into file (beside it and renamed over it). False
    // when the file cannot be read completely or not be written; it is then
    // left as it was, and grund says why.
    bool Save(const QString& file, QString* grund = nullptr) const;

private:
    bool An_Ort_Speichern(const QString& file) const;

    struct Eintrag {
        QString section, key, line;
    };
    std::vector<Eintrag> einträge_;
};

// A section or key name prepared once for many cached reads: its capitals
// and its share of the entry key's hash (a field's key, a section read key
// by key).
class Ini_Name {
public:
    Ini_Name() = default;
    explicit Ini_Name(QStringView name);
    const QString& Upper() const { return upper_; }

private:
    friend class Ini_Cache;
    QString upper_;
    uint64_t hash_ = 0;
};

class Ini_Cache {
public:
    static constexpr int Slots = 6;
    enum Slot { Projekt = 0, Katalog_Layout = 1, Programm = 3, UVO = 4, Import = 5 };

    Ini_Cache();
    ~Ini_Cache();
    Ini_Cache(const Ini_Cache&) = delete;
    Ini_Cache& operator=(const Ini_Cache&) = delete;

    // found: the entry exists (an empty value counts).
    QString Read(const QString& section, const QString& key, const QString& file, const QString& default_value,
                 bool& found, int slot);
    QString Read(const QString& section, const QString& key, const QString& file, const QString& default_value,
                 int slot);

    // Cached read of prepared names: true with the value in value (its
    // storage is reused) when the entry exists, else false with value as it
    // was. Same rules as Read.
    bool Read_Value(const Ini_Name& section, const Ini_Name& key, const QString& file, QString& value, int slot);

    // Empties every slot.
    void Refresh();
    // Empties one slot and gives its memory back (a project file of tens of
    // megabytes, once its records are read); a later read loads it again.
    void Release(int slot);
    // Loads file into slot. False when the file is missing or could not be
    // read completely; the slot is then left assigned to the file with no
    // entries, so reads give their defaults until the next refresh or reload.
    bool Load(const QString& file, int slot);
    bool Has_Key(const QString& entry_key, int slot) const;
    // Whether file (loaded into slot as for a read) holds a section of this
    // name, with or without entries.
    bool Has_Section(const QString& section, const QString& file, int slot);

    // How file (loaded into slot as for a read) ends, for telling a file
    // cut short from a whole one.
    struct File_End {
        QString Last_Section;  // the section whose header comes last; empty: none
        // The last line has no line end and stops where no whole line
        // does: a header without its "]", or a text that is neither an
        // entry (no "="), blank nor a comment.
        bool Line_Cut = false;
        // The file holds nothing but blanks, tabs and line ends, or no byte
        // at all.
        bool Blank = false;
        // The first line (counted from 1) that holds a NUL byte; 0: none.
        // ^Z and NUL after the line end of the last line are the marks of
        // the file's end, no part of it. No text holds one: a disk or a
        // copy that failed wrote it.
        qsizetype Nul_Line = 0;
    };
    File_End End_Of(const QString& file, int slot);
    // The text of file (loaded into slot as for a read) as the slot holds
    // it: in Windows-1252 (a character it lacks as "?"), without a
    // byte-order mark or the marks of its end; valid until the slot
    // changes.
    QByteArrayView Text_Of(const QString& file, int slot);
    // The section headers of file (loaded into slot as for a read) in file
    // order: each one's name as its bytes in the file's code page, with a
    // place that Keys_Under takes. A false from visit stops the walk.
    void Visit_Sections(const QString& file, int slot,
                        const std::function<bool(qsizetype place, QByteArrayView name)>& visit);
    // The first keys under the header at place (at most `most` of them), in
    // file order, as the file spells them, each once (a section longer than
    // 16 MB may name one again); count: how many it holds in all.
    QStringList Keys_Under(const QString& file, int slot, qsizetype place, qsizetype most, qsizetype* count = nullptr);
    // True when the slot's last load failed (file missing or unreadable).
    bool Load_Failed(int slot) const;

private:
    struct Slot_Data;
    // The slot, loaded with file unless it holds it already; nullptr for a bad slot number.
    Slot_Data* Slot_For(const QString& file, int slot);
    std::array<std::unique_ptr<Slot_Data>, Slots> slots_;
};
