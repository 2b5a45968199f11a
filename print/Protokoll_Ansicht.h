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

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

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
    // Every line, the last one also when it is empty (it has no character
    // for a part to end in).
    QByteArray Ganzes_RTF() const { return RTF(0, länge_); }

    // The text in Windows-1252 (as Text gives it) and the RTF, handed to
    // senke in blocks of about a megabyte as a file is written: the whole is
    // never held. False when senke failed.
    using Senke = std::function<bool(QByteArrayView)>;
    bool Text_1252_Schreiben(int64_t start, int64_t länge, const Senke& senke) const;
    bool RTF_Schreiben(int64_t start, int64_t länge, const Senke& senke) const;

    // The first occurrence of begriff (letter case ignored) at or after
    // position ab, within lines; -1 when none.
    int64_t Suchen(const QString& begriff, int64_t ab) const;

    // Bytes the index holds beside the protocol text.
    int64_t Index_Bytes() const { return int64_t(index_.Kapazität() * sizeof(Eintrag)); }

private:
    // 12 bytes a line (texts up to 4 billion characters).
    struct Eintrag {
        uint32_t position;  // of the line's first character in the window's text
        // Where the line's source starts in the protocol; for an empty line
        // the source line that made it. Never falls from one line to the next.
        uint32_t quelle;
        int32_t referenz;  // tab reference in force; Leer: an empty line
    };
    static constexpr int32_t Leer = INT32_MIN;
    // The entries in one block of memory that grows and shrinks by realloc,
    // which moves the pages of a large block instead of copying them.
    class Index {
    public:
        Index() = default;
        Index(const Index&) = delete;
        Index& operator=(const Index&) = delete;
        ~Index() { std::free(d_); }
        void push_back(const Eintrag& e)
        {
            if (n_ == kap_) Umfang(kap_ < 1024 ? 1024 : kap_ * 2);
            d_[n_++] = e;
        }
        void Anpassen() { Umfang(n_); }
        size_t size() const { return n_; }
        bool empty() const { return n_ == 0; }
        size_t Kapazität() const { return kap_; }
        const Eintrag& operator[](size_t i) const { return d_[i]; }
        const Eintrag* begin() const { return d_; }
        const Eintrag* end() const { return d_ + n_; }

    private:
        void Umfang(size_t kap);
        Eintrag* d_ = nullptr;
        size_t n_ = 0, kap_ = 0;
    };
    // Every shown line from the one holding start up to ende: its start
    // position and its parts (empty lines have none). tun(a, stücke).
    template <typename Tun>
    void Zeilen_Von(int64_t start, int64_t ende, Tun&& tun) const;
    int64_t Suchen_Zeilenweise(const QString& begriff, int64_t ab) const;

    QString text_;
    RTF_Einstellungen e_;
    Text_Messer& messer_;
    Index index_;
    int64_t länge_ = 0;
    // A line held LF characters (its shown text is not a part of the protocol).
    bool mit_lf_ = false;
};
