#include "common/Protokoll_Puffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
namespace hier {

// Copies n characters as bytes; false when one of them is above U+00FF (the
// bytes written are then of no use). Sixteen characters at a time where the
// processor can: a protocol is rewritten on every committed field.
bool Schmal_Kopieren(unsigned char* __restrict ziel, const char16_t* __restrict z, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i hoch = _mm_set1_epi16(static_cast<short>(0xFF00));
    __m128i oder = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i + 8));
        oder = _mm_or_si128(oder, _mm_or_si128(_mm_and_si128(a, hoch), _mm_and_si128(b, hoch)));
        // Saturating pack: exact for every character up to U+00FF.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i), _mm_packus_epi16(a, b));
    }
    if (i + 8 <= n) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
        oder = _mm_or_si128(oder, _mm_and_si128(a, hoch));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(ziel + i), _mm_packus_epi16(a, a));
        i += 8;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(oder, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
    char16_t rest = 0;
    for (; i < n; ++i) {
        rest |= z[i];
        ziel[i] = static_cast<unsigned char>(z[i]);
    }
    return rest <= 0xFF;
}

// Widens n bytes to characters, sixteen at a time where the processor can:
// the total protocol of a large project is tens of millions of them.
void Breit_Kopieren(char16_t* __restrict ziel, const unsigned char* __restrict z, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i null = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i), _mm_unpacklo_epi8(a, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i + 8), _mm_unpackhi_epi8(a, null));
    }
#endif
    for (; i < n; ++i) ziel[i] = z[i];
}

}  // namespace hier
}  // namespace

Protokoll_Puffer::Protokoll_Puffer(Protokoll_Puffer&& o) noexcept
    : w_{std::exchange(o.w_.bytes, {}), std::exchange(o.w_.breit, false), o.w_.an}
{}

Protokoll_Puffer& Protokoll_Puffer::operator=(Protokoll_Puffer&& o) noexcept
{
    if (this != &o) {
        w_.bytes = std::exchange(o.w_.bytes, {});
        w_.breit = std::exchange(o.w_.breit, false);
        w_.an = o.w_.an;
    }
    return *this;
}

Protokoll_Puffer& Protokoll_Puffer::operator=(QStringView text)
{
    Leeren();
    Anhängen(text);
    return *this;
}

QString Protokoll_Puffer::Text() const
{
    if (isEmpty()) return QString();
    QString text(size(), Qt::Uninitialized);
    Schreiben_Nach(text.data());
    return text;
}

void Protokoll_Puffer::Anhängen_An(QString& ziel) const
{
    if (isEmpty()) return;
    const qsizetype alt = ziel.size();
    ziel.resize(alt + size());
    Schreiben_Nach(ziel.data() + alt);
}

void Protokoll_Puffer::Schreiben_Nach(QChar* ziel) const
{
    if (isEmpty()) return;
    if (w_.breit)
        std::memcpy(ziel, w_.bytes.data(), w_.bytes.size());
    else
        hier::Breit_Kopieren(reinterpret_cast<char16_t*>(ziel), w_.bytes.data(), size());
}

void Protokoll_Puffer::Leeren(qsizetype zeichen, bool schreiben)
{
    // A text that once needed UTF-16 starts narrow again; its storage has
    // room for twice as many narrow characters.
    w_.bytes.clear();
    w_.breit = false;
    w_.an = schreiben;
    // Room is only made for a text that has none yet: a kept storage has
    // the size the last text needed.
    if (w_.an && w_.bytes.capacity() == 0 && zeichen > 0) w_.bytes.reserve(static_cast<std::size_t>(zeichen));
}

void Protokoll_Puffer::Platz(qsizetype zusätzlich)
{
    const uint64_t zeichen = static_cast<uint64_t>(size()) + static_cast<uint64_t>(zusätzlich);
    if (zeichen > UINT32_MAX / 2) throw std::bad_alloc();
    const uint64_t nötig = zeichen * (w_.breit ? 2 : 1);
    const uint64_t kapazität = w_.bytes.capacity();
    if (nötig <= kapazität) return;
    // Grows by half again, so a text written line by line moves rarely.
    w_.bytes.reserve(static_cast<std::size_t>(std::max<uint64_t>({nötig, kapazität + kapazität / 2, 256})));
}

void Protokoll_Puffer::Verbreitern()
{
    // Widened from the end so that the bytes are read before they are
    // overwritten.
    const std::size_t n = w_.bytes.size();
    Platz(0);
    w_.bytes.resize(n * 2);
    unsigned char* b = w_.bytes.data();
    for (std::size_t i = n; i-- > 0;) {
        const char16_t c = b[i];
        std::memcpy(b + 2 * i, &c, 2);
    }
    w_.breit = true;
}

void Protokoll_Puffer::Anhängen(const char16_t* z, qsizetype n)
{
    if (!w_.an || n <= 0) return;
    Platz(n);
    const std::size_t alt = w_.bytes.size();
    if (!w_.breit) {
        w_.bytes.resize(alt + static_cast<std::size_t>(n));
        if (hier::Schmal_Kopieren(w_.bytes.data() + alt, z, n)) return;
        w_.bytes.resize(alt);
        Verbreitern();
        Platz(n);
    }
    const std::size_t breit_alt = w_.bytes.size();
    w_.bytes.resize(breit_alt + static_cast<std::size_t>(n) * 2);
    std::memcpy(w_.bytes.data() + breit_alt, z, static_cast<std::size_t>(n) * 2);
}

void Protokoll_Puffer::Anhängen_Mehrfach(char16_t c, qsizetype n)
{
    if (!w_.an || n <= 0) return;
    if (!w_.breit && c > 0xFF) Verbreitern();
    Platz(n);
    const std::size_t alt = w_.bytes.size();
    if (w_.breit) {
        w_.bytes.resize(alt + static_cast<std::size_t>(n) * 2);
        for (qsizetype i = 0; i < n; ++i) std::memcpy(w_.bytes.data() + alt + 2 * static_cast<std::size_t>(i), &c, 2);
    } else {
        w_.bytes.resize(alt + static_cast<std::size_t>(n), static_cast<unsigned char>(c));
    }
}

void Protokoll_Puffer::Zuschneiden()
{
    if (w_.bytes.capacity() != w_.bytes.size()) w_.bytes.shrink_to_fit();
}

bool Protokoll_Puffer::Gleicht(const Protokoll_Puffer& a, QStringView b)
{
    if (a.size() != b.size()) return false;
    const char16_t* t = reinterpret_cast<const char16_t*>(b.utf16());
    const unsigned char* s = a.w_.bytes.data();
    if (a.w_.breit) return a.isEmpty() || std::memcmp(s, t, a.w_.bytes.size()) == 0;
    for (std::size_t i = 0; i < a.w_.bytes.size(); ++i)
        if (s[i] != t[i]) return false;
    return true;
}
