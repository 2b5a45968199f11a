#pragma once
// The protocol window's text as a read-only line view: one pass through
// Protokoll_Leser indexes the shown lines (where each comes from, the tab
// reference in force, where it starts in the window's text) without copying
// or measuring them; a line's text and tab stop are made when it is painted,
// searched, copied or saved. A protocol of 1.5 million lines opens without
// building a document of them.
//
// Positions count the characters of the window's text: the shown lines, each
// followed by one line end (one character), as a rich-text box counts them.
// Copies and files take CR LF between the lines.
#include "print/Protokoll_RTF.h"

#include <QString>
#include <cstdint>
#include <vector>

class Protokoll_Ansicht {
public:
    // messer measures the tab templates once here and the tab stops of the
    // lines made later; it must outlive the view.
    Protokoll_Ansicht(QString protokoll, const RTF_Einstellungen& e, Text_Messer& messer);

    const RTF_Einstellungen& Einstellungen() const { return e_; }
    // Shown lines (0-based).
    int64_t Zeilen() const { return int64_t(index_.size()); }
    // Line n as it is shown: trimmed text, tab stop, format.
    Protokoll_Absatz Zeile(int64_t n) const;
    // The text of line n without measuring (no tab stop).
    QString Zeilen_Text(int64_t n) const;

    // Characters of the window's text (every line with its line end).
    int64_t Länge() const { return länge_; }
    int64_t Zeilen_Anfang(int64_t n) const;
    // The line holding position pos (its line end belongs to it).
    int64_t Zeile_Bei(int64_t pos) const;

    // The plain text from start, länge characters: CR LF between lines.
    QString Text(int64_t start, int64_t länge) const;
    QString Ganzer_Text() const { return Text(0, std::max<int64_t>(0, länge_ - 1)); }
    // The same part as RTF (partial first and last lines cut as shown).
    QByteArray RTF(int64_t start, int64_t länge) const;
    QByteArray Ganzes_RTF() const { return RTF(0, std::max<int64_t>(0, länge_ - 1)); }

    // The first occurrence of begriff (letter case ignored) at or after
    // position ab, within lines; -1 when none.
    int64_t Suchen(const QString& begriff, int64_t ab) const;

private:
    // 12 bytes a line (texts up to 4 billion characters).
    struct Eintrag {
        uint32_t position;  // of the line's first character in the window's text
        uint32_t quelle;    // line start in the protocol; Leer: an empty line
        int32_t referenz;   // tab reference in force
    };
    static constexpr uint32_t Leer = 0xFFFFFFFFu;
    // The source line of an entry read again.
    bool Lesen(const Eintrag& e, Protokoll_Zeile& z) const;

    QString text_;
    RTF_Einstellungen e_;
    Text_Messer& messer_;
    std::vector<Eintrag> index_;
    int64_t länge_ = 0;
};
