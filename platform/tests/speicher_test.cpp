// How the heap serves large buffers taken and freed page after page.
#include "platform/Speicher.h"

#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>

namespace speicher_test {

namespace {

// Blocks the heap has mapped on their own.
std::size_t Eigene_Mappings() { return mallinfo2().hblks; }

// volatile: a block freed unused would otherwise not be asked for.
void* Nehmen(std::size_t bytes)
{
    void* volatile p = std::malloc(bytes);
    return p;
}

TEST(SpeicherFuerWiederholtePuffer, TenMegabyteBlocksComeFromTheHeapOnlyWhileItLives)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Unter dem Address-Sanitizer bedient dessen eigener Speicher, nicht der Heap der glibc";
#endif
    constexpr std::size_t Zehn_MB = std::size_t{10} << 20;
    const std::size_t vorher = Eigene_Mappings();
    {
        const Speicher_Für_Wiederholte_Puffer puffer;
        void* a = Nehmen(Zehn_MB);
        EXPECT_EQ(Eigene_Mappings(), vorher);
        std::free(a);
        // Freed and taken again: the same place of the heap.
        void* b = Nehmen(Zehn_MB);
        EXPECT_EQ(b, a);
        std::free(b);
    }
    // After it, what lies free at the heap's end goes back with the next
    // block freed there, and a new large block is mapped on its own again.
    std::free(Nehmen(Zehn_MB));
    void* c = Nehmen(Zehn_MB);
    EXPECT_EQ(Eigene_Mappings(), vorher + 1);
    std::free(c);
}

}  // namespace
#endif

}  // namespace speicher_test
