#include "common/Protokoll_Puffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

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

void* Neu_Anlegen(void* alt, std::size_t bytes)
{
    void* neu = std::realloc(alt, bytes);
    if (!neu) throw std::bad_alloc();
    return neu;
}

}  // namespace

Protokoll_Puffer::Protokoll_Puffer(const Protokoll_Puffer& o) : breit(o.breit), an(o.an)
{
    if (o.länge == 0) return;
    const std::size_t bytes = static_cast<std::size_t>(o.länge) * (o.breit ? 2 : 1);
    daten = Neu_Anlegen(nullptr, bytes);
    std::memcpy(daten, o.daten, bytes);
    länge = kapazität = o.länge;
}

Protokoll_Puffer::Protokoll_Puffer(Protokoll_Puffer&& o) noexcept
    : daten(std::exchange(o.daten, nullptr)),
      länge(std::exchange(o.länge, 0)),
      kapazität(std::exchange(o.kapazität, 0)),
      breit(std::exchange(o.breit, false)),
      an(o.an)
{}

Protokoll_Puffer& Protokoll_Puffer::operator=(const Protokoll_Puffer& o)
{
    if (this != &o) {
        Protokoll_Puffer kopie(o);
        *this = std::move(kopie);
    }
    return *this;
}

Protokoll_Puffer& Protokoll_Puffer::operator=(Protokoll_Puffer&& o) noexcept
{
    if (this != &o) {
        std::free(daten);
        daten = std::exchange(o.daten, nullptr);
        länge = std::exchange(o.länge, 0);
        kapazität = std::exchange(o.kapazität, 0);
        breit = std::exchange(o.breit, false);
        an = o.an;
    }
    return *this;
}

Protokoll_Puffer& Protokoll_Puffer::operator=(QStringView text)
{
    Leeren();
    Anhängen(text);
    return *this;
}

Protokoll_Puffer::~Protokoll_Puffer() { std::free(daten); }

QString Protokoll_Puffer::Text() const
{
    if (länge == 0) return QString();
    QString text(static_cast<qsizetype>(länge), Qt::Uninitialized);
    Schreiben_Nach(text.data());
    return text;
}

void Protokoll_Puffer::Anhängen_An(QString& ziel) const
{
    if (länge == 0) return;
    const qsizetype alt = ziel.size();
    ziel.resize(alt + static_cast<qsizetype>(länge));
    Schreiben_Nach(ziel.data() + alt);
}

void Protokoll_Puffer::Schreiben_Nach(QChar* ziel) const
{
    if (länge == 0) return;
    if (breit)
        std::memcpy(ziel, daten, std::size_t(länge) * sizeof(QChar));
    else
        Breit_Kopieren(reinterpret_cast<char16_t*>(ziel), static_cast<const unsigned char*>(daten),
                       static_cast<qsizetype>(länge));
}

void Protokoll_Puffer::Leeren(qsizetype zeichen, bool schreiben)
{
    länge = 0;
    an = schreiben;
    // A text that once needed UTF-16 starts narrow again; its storage has
    // room for twice as many narrow characters.
    if (breit) {
        breit = false;
        kapazität *= 2;
    }
    // Room is only made for a text that has none yet: a kept storage has
    // the size the last text needed.
    if (an && kapazität == 0 && zeichen > 0) {
        daten = Neu_Anlegen(daten, static_cast<std::size_t>(zeichen));
        kapazität = static_cast<uint32_t>(zeichen);
    }
}

void Protokoll_Puffer::Platz(qsizetype zusätzlich)
{
    const uint64_t nötig = static_cast<uint64_t>(länge) + static_cast<uint64_t>(zusätzlich);
    if (nötig <= kapazität) return;
    if (nötig > UINT32_MAX / 2) throw std::bad_alloc();
    // Grows by half again, so a text written line by line moves rarely.
    const uint64_t neu = std::max<uint64_t>({nötig, static_cast<uint64_t>(kapazität) + kapazität / 2, 256});
    daten = Neu_Anlegen(daten, static_cast<std::size_t>(neu) * (breit ? 2 : 1));
    kapazität = static_cast<uint32_t>(neu);
}

void Protokoll_Puffer::Verbreitern()
{
    // Widened from the end so that the bytes are read before they are
    // overwritten.
    const uint32_t k = std::max<uint32_t>(kapazität, 1);
    daten = Neu_Anlegen(daten, static_cast<std::size_t>(k) * 2);
    const auto* schmal = static_cast<const unsigned char*>(daten);
    auto* weit = static_cast<char16_t*>(daten);
    for (uint32_t i = länge; i-- > 0;) weit[i] = schmal[i];
    kapazität = k;
    breit = true;
}

void Protokoll_Puffer::Anhängen(const char16_t* z, qsizetype n)
{
    if (!an || n <= 0) return;
    Platz(n);
    if (!breit) {
        if (Schmal_Kopieren(static_cast<unsigned char*>(daten) + länge, z, n)) {
            länge += static_cast<uint32_t>(n);
            return;
        }
        Verbreitern();
        Platz(n);
    }
    std::memcpy(static_cast<char16_t*>(daten) + länge, z, static_cast<std::size_t>(n) * 2);
    länge += static_cast<uint32_t>(n);
}

void Protokoll_Puffer::Anhängen_Mehrfach(char16_t c, qsizetype n)
{
    if (!an || n <= 0) return;
    if (!breit && c > 0xFF) Verbreitern();
    Platz(n);
    if (breit)
        std::fill_n(static_cast<char16_t*>(daten) + länge, n, c);
    else
        std::memset(static_cast<unsigned char*>(daten) + länge, static_cast<unsigned char>(c),
                    static_cast<std::size_t>(n));
    länge += static_cast<uint32_t>(n);
}

void Protokoll_Puffer::Zuschneiden()
{
    if (kapazität == länge) return;
    if (länge == 0) {
        std::free(daten);
        daten = nullptr;
        kapazität = 0;
        return;
    }
    // Shrinking a block is done in place by the allocator.
    daten = Neu_Anlegen(daten, static_cast<std::size_t>(länge) * (breit ? 2 : 1));
    kapazität = länge;
}

bool operator==(const Protokoll_Puffer& a, QStringView b)
{
    if (a.länge != static_cast<uint64_t>(b.size())) return false;
    const char16_t* t = reinterpret_cast<const char16_t*>(b.utf16());
    if (a.breit) return a.länge == 0 || std::memcmp(a.daten, t, static_cast<std::size_t>(a.länge) * 2) == 0;
    const auto* s = static_cast<const unsigned char*>(a.daten);
    for (uint32_t i = 0; i < a.länge; ++i)
        if (s[i] != t[i]) return false;
    return true;
}
