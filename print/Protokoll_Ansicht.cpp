/*
 * Turns a protocol into an index of shown lines and rebuilds a line's text from its source when it
 * is needed. The constructor runs the reader once and notes position, source offset and tab
 * reference for each shown line. Zeile_Bei and Zeilen_Anfang convert between positions and line
 * numbers; text output walks the lines through Zeilen_Von, RTF output through a loop of its own,
 * both up to an exclusive end. Suchen looks for candidates in the protocol itself and confirms
 * them in the rebuilt line, or falls back to Suchen_Zeilenweise.
 */
#include "print/Protokoll_Ansicht.h"

#include "common/Codepage.h"
#include "platform/Speicher.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
namespace hier {

// The characters that equal c when letter case is ignored (as QString
// compares them: by their case folding).
struct Varianten {
    // Places beyond n repeat c[0], so a comparison with all four needs no look at n.
    std::array<char16_t, 4> c{};
    int n = 0;
};

// Tries every single UTF-16 unit and keeps those with the same case folding as c. For k these are
// K, k and the Kelvin sign U+212A: n is 3 and the fourth place repeats K. False for a surrogate or
// when a fifth variant turns up.
bool Varianten_Von(char16_t c, Varianten& v)
{
    if (QChar::isSurrogate(c)) return false;
    const char32_t f = QChar::toCaseFolded(char32_t(c));
    v.n = 0;
    for (char32_t x = 0; x < 0x10000; ++x) {
        if (QChar::isSurrogate(x) || QChar::toCaseFolded(x) != f) continue;
        if (v.n == int(v.c.size())) return false;
        v.c[size_t(v.n++)] = char16_t(x);
    }
    for (int i = v.n; i < int(v.c.size()); ++i) v.c[size_t(i)] = v.c[0];
    return v.n > 0;
}

// Finds begriff in text from von on, letter case ignored, by its first and
// last characters (with all their case variants) eight places at a time.
class Roh_Suche {
public:
    // false: the term's first or last character has too many variants.
    bool Vorbereiten(QStringView begriff)
    {
        // Only a view is kept, so the term's characters must outlive the searches.
        begriff_ = begriff;
        return !begriff.isEmpty() && Varianten_Von(begriff.front().unicode(), erste_) &&
               Varianten_Von(begriff.back().unicode(), letzte_);
    }

    qsizetype Suchen(QStringView text, qsizetype von) const
    {
        const qsizetype k = begriff_.size(), n = text.size();
        const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
        qsizetype i = std::max<qsizetype>(0, von);
#if defined(__SSE2__)
        const auto setzen = [](const Varianten& v, __m128i* r) {
            for (size_t j = 0; j < 4; ++j) r[j] = _mm_set1_epi16(static_cast<short>(v.c[j]));
        };
        __m128i a[4], b[4];
        setzen(erste_, a);
        setzen(letzte_, b);
        const auto gleich = [](__m128i x, const __m128i* v) {
            return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, v[0]), _mm_cmpeq_epi16(x, v[1])),
                                _mm_or_si128(_mm_cmpeq_epi16(x, v[2]), _mm_cmpeq_epi16(x, v[3])));
        };
        // Both loads read eight units, the second one k - 1 further on, so i + k - 1 + 8 must not
        // pass n. With k = 3 and n = 12 only i = 0 runs here; the loop below takes the starts 8
        // and 9.
        for (; i + k - 1 + 8 <= n; i += 8) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + k - 1));
            // The mask has two bits for each 16-bit place: a hit in place 3 sets bits 6 and 7, the
            // lowest set bit is 6, and 6 / 2 gives 3 again. Taking the lowest bit first and
            // clearing its pair keeps the finds in text order.
            unsigned maske = unsigned(_mm_movemask_epi8(_mm_and_si128(gleich(x, a), gleich(y, b))));
            while (maske) {
                const int bit = __builtin_ctz(maske);
                const qsizetype j = i + bit / 2;
                if (Passt(text, j)) return j;
                maske &= ~(3u << bit);
            }
        }
#endif
        for (; i + k <= n; ++i)
            if (Eine(s[i], erste_) && Eine(s[i + k - 1], letzte_) && Passt(text, i)) return i;
        return -1;
    }

private:
    static bool Eine(char16_t c, const Varianten& v)
    {
        return c == v.c[0] || c == v.c[1] || c == v.c[2] || c == v.c[3];
    }
    bool Passt(QStringView text, qsizetype j) const
    {
        // The first and last characters only pick candidates; this comparison decides on the whole
        // term.
        return QStringView(text.mid(j, begriff_.size())).compare(begriff_, Qt::CaseInsensitive) == 0;
    }

    QStringView begriff_;
    Varianten erste_, letzte_;
};

// Files and copies are written in blocks of this size.
constexpr qsizetype Block_Größe = qsizetype(1) << 20;

}  // namespace hier
}  // namespace

// Growing and shrinking both come here; kap must not be below n_. At least one entry is requested,
// because realloc with size zero may free the block. When realloc fails the old block is untouched
// and still belongs to d_, so the destructor can free it.
void Protokoll_Ansicht::Index::Umfang(size_t kap)
{
    if (kap == kap_) return;
    void* neu = std::realloc(d_, std::max<size_t>(1, kap) * sizeof(Eintrag));
    if (!neu) throw std::bad_alloc();
    d_ = static_cast<Eintrag*>(neu);
    if (kap > kap_) Speicher_Großer_Block(d_, kap * sizeof(Eintrag));
    kap_ = kap;
}

Protokoll_Ansicht::Protokoll_Ansicht(QString protokoll, const RTF_Einstellungen& e, Text_Messer& messer)
    : text_(std::move(protokoll)), e_(e), messer_(messer)
{
    Protokoll_Leser leser(text_);
    Protokoll_Zeile z;
    int32_t referenz = 0;
    bool letzte_fett = false, letzte_unterstrichen = false;
    int64_t pos = 0;
    const auto leer = [&](qsizetype quelle) {
        index_.push_back({uint32_t(pos), uint32_t(quelle), Leer});
        pos += 1;
    };
    while (leser.Nächste(z)) {
        mit_lf_ = mit_lf_ || z.lf_entfernt;
        switch (z.art) {
        case Protokoll_Zeilen_Art::Tab_Vorlage:
            // The template itself is not shown. Its reference is measured with the bold and
            // underline state of the last text line before it and holds for the lines that follow,
            // until the next template.
            referenz = Protokoll_Tab_Referenz(z, letzte_fett, letzte_unterstrichen, e_, messer_);
            continue;
        case Protokoll_Zeilen_Art::Seitenumbruch:
            // All these empty lines share one source offset, so offsets in the index can repeat,
            // while positions rise by one each time.
            for (int32_t i = 0; i < e_.Print_NP_Row; ++i) leer(z.anfang);
            continue;
        default: break;
        }
        letzte_fett = z.fett;
        letzte_unterstrichen = z.unterstrichen;
        if (z.geleert) {
            leer(z.anfang);
            continue;
        }
        // Only the length is needed here; the text is made again when shown.
        index_.push_back({uint32_t(pos), uint32_t(z.anfang), referenz});
        // The added one is the line end: lines of 5, 0 and 3 characters start at 0, 6 and 7, and
        // the whole length is 11.
        pos += Protokoll_Stücke_Von(z).Länge() + 1;
    }
    index_.Anpassen();
    länge_ = pos;
}

// Starts a reader at the line's stored source offset, so one call of Nächste yields that line
// without reading those before it. tun receives the line number, from which the callers get the
// start position. ende is exclusive: a line starting there is left out.
template <typename Tun>
void Protokoll_Ansicht::Zeilen_Von(int64_t start, int64_t ende, Tun&& tun) const
{
    for (int64_t n = Zeile_Bei(start); n < Zeilen() && Zeilen_Anfang(n) < ende; ++n) {
        const Eintrag& e = index_[size_t(n)];
        if (e.referenz == Leer) {
            tun(n, Protokoll_Stücke());
            continue;
        }
        Protokoll_Leser leser(QStringView(text_).mid(e.quelle));
        Protokoll_Zeile z;
        leser.Nächste(z);
        tun(n, Protokoll_Stücke_Von(z));
    }
}

Protokoll_Absatz Protokoll_Ansicht::Zeile(int64_t n) const
{
    Protokoll_Absatz a;
    if (n < 0 || n >= Zeilen()) return a;
    const Eintrag& e = index_[size_t(n)];
    if (e.referenz == Leer) return a;
    Protokoll_Leser leser(QStringView(text_).mid(e.quelle));
    Protokoll_Zeile z;
    if (leser.Nächste(z)) Protokoll_Absatz_Von(z, e.referenz, e_, &messer_, a);
    return a;
}

QString Protokoll_Ansicht::Zeilen_Text(int64_t n) const
{
    QString t;
    if (n < 0 || n >= Zeilen()) return t;
    // A range of one character is enough to name just line n, since even an empty line takes up
    // one position for its line end.
    Zeilen_Von(Zeilen_Anfang(n), Zeilen_Anfang(n) + 1,
               [&](int64_t, const Protokoll_Stücke& s) { Protokoll_Stücke_Anfügen(s, t); });
    return t;
}

int64_t Protokoll_Ansicht::Zeilen_Anfang(int64_t n) const
{
    if (n <= 0) return 0;
    if (n >= Zeilen()) return länge_;
    return index_[size_t(n)].position;
}

int64_t Protokoll_Ansicht::Zeile_Bei(int64_t pos) const
{
    if (index_.empty() || pos <= 0) return 0;
    const auto it = std::upper_bound(index_.begin(), index_.end(), pos,
                                     [](int64_t p, const Eintrag& e) { return p < int64_t(e.position); });
    return std::min<int64_t>(Zeilen() - 1, int64_t(it - index_.begin()) - 1);
}

QString Protokoll_Ansicht::Text(int64_t start, int64_t länge) const
{
    QString out;
    if (länge <= 0 || index_.empty()) return out;
    const int64_t ende = std::min(start + länge, länge_);
    // Room for the part and a CR for each line end.
    out.reserve(qsizetype(ende - start + (Zeile_Bei(ende) - Zeile_Bei(start)) + 2));
    QString zeile;
    Zeilen_Von(start, ende, [&](int64_t n, const Protokoll_Stücke& s) {
        const int64_t a = Zeilen_Anfang(n);
        const int64_t t = s.Länge();
        // The chosen columns within the line. For a line at a = 6 with t = 3, a part from 7 to 9
        // gives von = 1 and bis = 3; its line end sits at position 9 and is left out, because ende
        // would have to be greater than 9.
        const int64_t von = std::max<int64_t>(0, start - a), bis = std::min<int64_t>(t, ende - a);
        if (bis > von) {
            if (von == 0 && bis == t) {
                Protokoll_Stücke_Anfügen(s, out);
            } else {
                zeile.resize(0);
                Protokoll_Stücke_Anfügen(s, zeile);
                out.append(QStringView(zeile).mid(von, bis - von));
            }
        }
        // The line end counts one character and is written as CR LF.
        if (ende > a + t && start <= a + t) out.append(QStringLiteral("\r\n"));
    });
    return out;
}

bool Protokoll_Ansicht::Text_1252_Schreiben(int64_t start, int64_t länge, const Senke& senke) const
{
    if (länge <= 0 || index_.empty()) return true;
    const int64_t ende = std::min(start + länge, länge_);
    // A block of a megabyte is filled and handed on; a line gets room for
    // one byte a character and its CR LF before it is written.
    QByteArray block(hier::Block_Größe, Qt::Uninitialized);
    char* d = block.data();
    bool gut = true;
    // Makes room for n bytes, handing on the filled part first if they do not fit. Only then may
    // the block grow, for a line longer than it, and d must be set anew since resizing can move
    // the memory. After a failure gut stays false: the walk goes on, but senke is not called
    // again.
    const auto platz = [&](qsizetype n) {
        if (d - block.constData() + n <= block.size()) return;
        gut = gut && senke(QByteArrayView(block.constData(), d - block.constData()));
        if (n > block.size()) block.resize(n);
        d = block.data();
    };
    QString zeile;
    Zeilen_Von(start, ende, [&](int64_t n, const Protokoll_Stücke& s) {
        const int64_t a = Zeilen_Anfang(n);
        const int64_t t = s.Länge();
        const int64_t von = std::max<int64_t>(0, start - a), bis = std::min<int64_t>(t, ende - a);
        platz(qsizetype(std::max<int64_t>(0, bis - von)) + 2);
        if (bis > von) {
            // Whole lines are encoded straight from their parts; cut lines and those with
            // trennlinie set are first put together in zeile.
            if (von == 0 && bis == t && !s.trennlinie) {
                d = Ansi_Encode_Into(d, s.vor);
                if (s.tab) {
                    *d++ = '\t';
                    d = Ansi_Encode_Into(d, s.nach);
                }
            } else {
                zeile.resize(0);
                Protokoll_Stücke_Anfügen(s, zeile);
                d = Ansi_Encode_Into(d, QStringView(zeile).mid(von, bis - von));
            }
        }
        if (ende > a + t && start <= a + t) {
            *d++ = '\r';
            *d++ = '\n';
        }
    });
    return gut && senke(QByteArrayView(block.constData(), d - block.constData()));
}

QByteArray Protokoll_Ansicht::RTF(int64_t start, int64_t länge) const
{
    QByteArray out;
    RTF_Schreiben(start, länge, [&out](QByteArrayView b) {
        out.append(b);
        return true;
    });
    return out;
}

// An empty range still hands senke what Ende returns, unlike Text_1252_Schreiben, which then
// returns true without calling it. A failing senke ends the loop at once.
bool Protokoll_Ansicht::RTF_Schreiben(int64_t start, int64_t länge, const Senke& senke) const
{
    RTF_Schreiber rtf(e_, hier::Block_Größe);
    bool gut = true;
    if (länge > 0 && !index_.empty()) {
        const int64_t ende = std::min(start + länge, länge_);
        Protokoll_Absatz a;
        const Protokoll_Absatz leer;
        Protokoll_Zeile z;
        for (int64_t n = Zeile_Bei(start); gut && n < Zeilen() && Zeilen_Anfang(n) < ende; ++n) {
            const Eintrag& e = index_[size_t(n)];
            if (e.referenz == Leer) {
                rtf.Absatz(leer);
            } else {
                Protokoll_Leser leser(QStringView(text_).mid(e.quelle));
                leser.Nächste(z);
                Protokoll_Absatz_Von(z, e.referenz, e_, &messer_, a);
                // Partial first and last lines as far as they are chosen.
                const int64_t anfang = Zeilen_Anfang(n);
                const int64_t von = std::max<int64_t>(0, start - anfang),
                              bis = std::min<int64_t>(a.text.size(), ende - anfang);
                // The end is cut before the start because both columns count from the uncut text.
                // With von = 2 and bis = 6, ten characters become six and then four; the other way
                // round six would remain.
                if (bis < a.text.size()) a.text.truncate(qsizetype(std::max(bis, von)));
                if (von > 0) a.text.remove(0, qsizetype(std::min<int64_t>(von, a.text.size())));
                rtf.Absatz(a);
            }
            if (rtf.Größe() >= hier::Block_Größe) {
                gut = senke(rtf.Geschrieben());
                rtf.Geschrieben_Leeren();
            }
        }
    }
    return gut && senke(rtf.Ende());
}

int64_t Protokoll_Ansicht::Suchen_Zeilenweise(const QString& begriff, int64_t ab) const
{
    int64_t treffer = -1;
    QString t;
    for (int64_t n = Zeile_Bei(ab); n < Zeilen() && treffer < 0; ++n) {
        if (index_[size_t(n)].referenz == Leer) continue;
        const int64_t a = Zeilen_Anfang(n);
        t = Zeilen_Text(n);
        // Only in the line holding ab does the search start inside the line; for later lines ab -
        // a is negative and becomes 0.
        const qsizetype i = t.indexOf(begriff, qsizetype(std::max<int64_t>(0, ab - a)), Qt::CaseInsensitive);
        if (i >= 0) treffer = a + i;
    }
    return treffer;
}

int64_t Protokoll_Ansicht::Suchen(const QString& begriff, int64_t ab) const
{
    if (begriff.isEmpty() || index_.empty()) return -1;
    ab = std::max<int64_t>(0, ab);
    // A shown line is made of parts of its source line, so a term that the
    // making of the lines cannot form (a tab, a dash, a line end) occurs in
    // a shown line only where it occurs in the protocol itself: the
    // protocol is searched, and only the lines it names are made.
    hier::Roh_Suche roh;
    const bool geformt = begriff.contains(u'\t') || begriff.contains(QChar(0x2014)) || begriff.contains(u'\r') ||
                         begriff.contains(u'\n');
    if (mit_lf_ || geformt || !roh.Vorbereiten(begriff)) return Suchen_Zeilenweise(begriff, ab);

    // ab counts shown characters and has no direct counterpart in the protocol, so its line is
    // searched as shown. The raw search starts with the source of the next line.
    const int64_t n = Zeile_Bei(ab);
    if (index_[size_t(n)].referenz != Leer) {
        const int64_t a = Zeilen_Anfang(n);
        const qsizetype i =
            Zeilen_Text(n).indexOf(begriff, qsizetype(std::max<int64_t>(0, ab - a)), Qt::CaseInsensitive);
        if (i >= 0) return a + i;
    }
    for (size_t m = size_t(n) + 1; m < index_.size();) {
        const qsizetype o = roh.Suchen(text_, index_[m].quelle);
        if (o < 0) return -1;
        // The last line whose source starts at or before the find; a find
        // in a template or a page break belongs to the line before it.
        const auto it = std::upper_bound(index_.begin() + m, index_.end(), o,
                                         [](qsizetype q, const Eintrag& e) { return q < qsizetype(e.quelle); });
        const size_t k = size_t(it - index_.begin()) - 1;
        if (index_[k].referenz != Leer) {
            const qsizetype i = Zeilen_Text(int64_t(k)).indexOf(begriff, 0, Qt::CaseInsensitive);
            if (i >= 0) return Zeilen_Anfang(int64_t(k)) + i;
        }
        // The whole of line k was checked, so a find that is not in its shown text rules the line
        // out. Going on behind it moves at least one line each round, which ends the loop.
        m = k + 1;
    }
    return -1;
}
