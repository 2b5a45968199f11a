#include "platform/Speicher.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
namespace hier {

#if defined(__GLIBC__)
constexpr std::size_t MiB = std::size_t{1} << 20;

// What the heap's thresholds are set to outside a Speicher_Für_Wiederholte_Puffer
// (the library's own default until a large run raises them), and how many of
// those live.
struct Schwellen {
    int mmap = 128 * 1024;
    int trim = 128 * 1024;
    int offen = 0;
};
Schwellen& Eingestellt()
{
    static Schwellen s;
    return s;
}

void Heap_Mit_Großen_Seiten()
{
#if defined(MADV_HUGEPAGE)
    // The heap is one mapping that grows at its end and keeps the advice
    // given to its end: grown once by a large step, the part it grew by is
    // advised, and so is every later growth. Nothing is touched here.
    const auto vorher = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // volatile: a block that is freed unused would otherwise not be asked for.
    void* volatile block = std::malloc(16 * MiB);
    const auto nachher = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(block);
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t anfang = (vorher + seite - 1) / seite * seite;
    if (block && nachher > anfang) madvise(reinterpret_cast<void*>(anfang), nachher - anfang, MADV_HUGEPAGE);
#endif
}

// Blocks of up to 32 MiB come from the heap, which gives back only what lies
// free at its end beyond trim, and grows by 64 MiB steps on huge pages.
void Schwellen_Setzen(std::size_t trim)
{
    Eingestellt().mmap = static_cast<int>(32 * MiB);
    Eingestellt().trim = static_cast<int>(trim);
    if (Eingestellt().offen == 0) {
        mallopt(M_MMAP_THRESHOLD, Eingestellt().mmap);
        mallopt(M_TRIM_THRESHOLD, Eingestellt().trim);
    }
    mallopt(M_TOP_PAD, static_cast<int>(64 * MiB));
    Heap_Mit_Großen_Seiten();
}
#endif

}  // namespace hier
}  // namespace

void Speicher_Für_Großen_Lauf()
{
#if defined(__GLIBC__)
    // The largest threshold the library takes (blocks above it are rare:
    // the project file's text is read into a mapping of its own).
    hier::Schwellen_Setzen(1024 * hier::MiB);
#endif
}

void Speicher_Für_Fenster()
{
#if defined(__GLIBC__)
    // Setting the step below turns off the library's own raising of the
    // threshold for blocks mapped on their own: without these two, every
    // block above 128 KB that the step no longer holds (a window's picture
    // on a scaled screen) would be mapped, faulted in and given back anew
    // each time it is made.
    hier::Schwellen_Setzen(256 * hier::MiB);
#endif
}

Speicher_Für_Wiederholte_Puffer::Speicher_Für_Wiederholte_Puffer()
{
#if defined(__GLIBC__)
    if (hier::Eingestellt().offen++ > 0) return;
    // 32 MB is the largest threshold the library takes; trimming waits until
    // more than two such blocks lie free at the heap's end.
    mallopt(M_MMAP_THRESHOLD, std::max(hier::Eingestellt().mmap, static_cast<int>(32 * hier::MiB)));
    mallopt(M_TRIM_THRESHOLD, std::max(hier::Eingestellt().trim, static_cast<int>(80 * hier::MiB)));
#endif
}

Speicher_Für_Wiederholte_Puffer::~Speicher_Für_Wiederholte_Puffer()
{
#if defined(__GLIBC__)
    if (--hier::Eingestellt().offen > 0) return;
    mallopt(M_MMAP_THRESHOLD, hier::Eingestellt().mmap);
    mallopt(M_TRIM_THRESHOLD, hier::Eingestellt().trim);
#endif
}

void Speicher_Großer_Block(void* anfang, std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Groß = std::uintptr_t{1} << 21;
    const auto a = (reinterpret_cast<std::uintptr_t>(anfang) + Groß - 1) & ~(Groß - 1);
    const auto e = (reinterpret_cast<std::uintptr_t>(anfang) + bytes) & ~(Groß - 1);
    if (anfang && e > a) madvise(reinterpret_cast<void*>(a), e - a, MADV_HUGEPAGE);
#else
    (void)anfang;
    (void)bytes;
#endif
}
