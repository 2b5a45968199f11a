#pragma once
// The calculation protocol of one section or manhole, held compactly.
//
// A protocol of a large project is the biggest thing in memory: thousands of
// texts of several thousand characters each. Almost every character of a
// protocol is below U+0100, so the text is kept with one byte per character
// (Latin-1) and only switches to UTF-16 for good once a character does not
// fit. Readers get the exact text as a QString; nothing they see depends on
// the form it is stored in.
//
// The storage is reused from one recalculation to the next: Leeren keeps it,
// and Zuschneiden (called once a recalculation is complete) gives back what
// the finished text does not need, in place.
//
// A protocol can be switched off for a recalculation whose protocols nobody
// reads (the batch run): appends are then dropped without any work.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

class Protokoll_Puffer {
public:
    // Its state, values only (common/Nur_Werte.h): the records hold it, and
    // nothing of a const protocol is writable.
    struct Werte {
        std::vector<unsigned char> bytes;  // Latin-1, or UTF-16 (two bytes a character) once breit
        bool breit = false;
        bool an = true;
    };

    Protokoll_Puffer() = default;
    Protokoll_Puffer(QStringView text) { Anhängen(text); }
    Protokoll_Puffer(const QString& text) { Anhängen(text); }
    Protokoll_Puffer(const Protokoll_Puffer& o) = default;
    Protokoll_Puffer(Protokoll_Puffer&& o) noexcept;
    Protokoll_Puffer& operator=(const Protokoll_Puffer& o) = default;
    Protokoll_Puffer& operator=(Protokoll_Puffer&& o) noexcept;
    Protokoll_Puffer& operator=(QStringView text);
    Protokoll_Puffer& operator=(const QString& text) { return *this = QStringView(text); }

    // Characters (not bytes).
    qsizetype size() const { return static_cast<qsizetype>(w_.bytes.size() / (w_.breit ? 2 : 1)); }
    bool isEmpty() const { return w_.bytes.empty(); }
    // True once a character above U+00FF was written.
    bool Breit() const { return w_.breit; }
    // Bytes the storage holds.
    qsizetype Kapazität_Bytes() const { return static_cast<qsizetype>(w_.bytes.capacity()); }

    // The text as every reader sees it.
    QString Text() const;
    operator QString() const { return Text(); }
    // Appends the text to ziel without a copy of its own in between.
    void Anhängen_An(QString& ziel) const;
    // Writes the text at ziel, which has room for size() characters.
    void Schreiben_Nach(QChar* ziel) const;

    // Empties the text and keeps the storage; a text without storage gets
    // room for zeichen characters. schreiben false drops every append until
    // the next Leeren.
    void Leeren(qsizetype zeichen = 0, bool schreiben = true);
    bool Schreibt() const { return w_.an; }

    void Anhängen(const char16_t* z, qsizetype n);
    void Anhängen(QStringView s) { Anhängen(reinterpret_cast<const char16_t*>(s.utf16()), s.size()); }
    // n times the character c.
    void Anhängen_Mehrfach(char16_t c, qsizetype n);
    Protokoll_Puffer& operator+=(QStringView s)
    {
        Anhängen(s);
        return *this;
    }

    // Gives back the storage the text does not use.
    void Zuschneiden();
    // Keeps the first zeichen characters (all when it holds fewer), so that
    // a part written last can be written anew.
    void Kürzen(qsizetype zeichen)
    {
        if (zeichen >= 0 && zeichen < size()) w_.bytes.resize(static_cast<std::size_t>(zeichen) * (w_.breit ? 2 : 1));
    }

    // Found only with a buffer on one side: where the comparison stood
    // beside its neighbours' code, a QString compared with a QStringView
    // could also be taken for a buffer made from the QString.
    friend bool operator==(const Protokoll_Puffer& a, QStringView b) { return Gleicht(a, b); }
    friend bool operator==(const Protokoll_Puffer& a, const QString& b) { return Gleicht(a, b); }

private:
    static bool Gleicht(const Protokoll_Puffer& a, QStringView b);
    // Room for zusätzlich more characters, grown by half again at least.
    void Platz(qsizetype zusätzlich);
    void Verbreitern();

    Werte w_;
};
