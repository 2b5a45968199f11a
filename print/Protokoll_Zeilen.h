#pragma once
// The calculation protocol as lines: the one reader of its markup, shared by
// the rich-text rendering, the protocol window's document and the printed
// pages, so that every renderer sees the same marks, bodies and emptied rule
// lines.
//
// A protocol is a text of lines separated by CR LF (an empty text is one
// empty line, a text ending with CR LF has an empty last line). A line may
// begin with marks, each tested once in this order and taken off the front:
// "{B}" bold, "{BU}" bold underlined, "{BU^}" bold underlined larger, "{RB}"
// bold red, "{BB}" bold blue, "{U}" underlined, "{UN}" underlined without a
// rule line after it. The body after the marks is a separator rule (begins
// with "Å"), a tab template ("{TAB_INIT}" label "<TAB>" value, not shown), a
// page break ("<NP>", the rest ignored), a label/value line (split at the
// first "<TAB>") or plain text. The line after an underlined heading (not
// "{UN}") is shown empty where it is the heading's rule line, a run of "¯"
// or an empty line, as the writers put it there for plain-text readers.
// Any other line after a heading is shown as it is: a heading written
// without a rule line ("{U}Vorgabewerte:" of a manhole) is followed
// directly by a computed value, which emptying would lose.
#include <QString>
#include <QStringView>
#include <cstdint>

// The separator character of the rules between joined protocols.
inline constexpr char16_t Protokoll_Trennzeichen = u'\u00C5';

enum class Protokoll_Zeilen_Art : uint8_t {
    Text,           // plain text (also an emptied rule line)
    Trennlinie,     // body begins with the separator character
    Tab_Vorlage,    // "{TAB_INIT}": sets the tab reference, not shown
    Seitenumbruch,  // "<NP>"
    Label_Wert,     // label "<TAB>" value
};

struct Protokoll_Zeile {
    int64_t nummer = 0;  // 1-based line number in the text
    // Where the line lies in the text (without its CR LF): a reader over
    // exactly that part reads the line again.
    qsizetype anfang = 0, länge = 0;
    Protokoll_Zeilen_Art art = Protokoll_Zeilen_Art::Text;
    bool fett = false;
    bool unterstrichen = false;
    bool größer = false;      // "{BU^}": section and manhole titles
    bool rot = false;         // "{RB}"
    bool blau = false;        // "{BB}"
    bool ohne_linie = false;  // "{UN}": the next line is not a rule line
    bool geleert = false;     // the rule line under a heading, shown empty
    // The line held LF characters: its views are of a copy without them,
    // valid until the next line is read.
    bool lf_entfernt = false;
    // The last mark the line carries, counted in the order above (1 "{B}"
    // ... 7 "{UN}"); 0 without a mark. Its font is the line's font on pages.
    int8_t letzte_marke = 0;
    // The body after the marks (not trimmed). For a tab template the part
    // after "{TAB_INIT}".
    QStringView rumpf;
    // Label and value of a label/value line or a tab template (a template
    // without "<TAB>" is all label).
    QStringView label;
    QStringView wert;
};

// Reads a protocol line by line. The views of a line stay valid until the
// next call (and as long as the text lives).
class Protokoll_Leser {
public:
    explicit Protokoll_Leser(QStringView text) : text_(text) {}

    // The next line; false after the last.
    bool Nächste(Protokoll_Zeile& zeile);

private:
    QStringView text_;
    qsizetype pos_ = 0;
    int64_t nummer_ = 0;
    bool ende_ = false;
    bool nächste_leeren_ = false;
    QString ohne_lf_;  // a line that held LF characters, without them
};
