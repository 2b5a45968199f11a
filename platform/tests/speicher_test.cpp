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

TEST(SpeicherFürWiederholtePuffer, TenMegabyteBlocksComeFromTheHeapOnlyWhileItLives)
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

// The interactive program: a window's picture on a screen scaled by 2
// (2,560 x 1,600 device pixels, 16 MB) comes from the heap also beyond its
// first step, and made again (the next protocol window) takes the place the
// last one left, whose pages are touched already. In a process of its own:
// the setting holds for the rest of the process.
TEST(SpeicherFürFenster, AWindowsPictureFreedAndMadeAgainTakesTheSamePlace)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Unter dem Address-Sanitizer bedient dessen eigener Speicher, nicht der Heap der glibc";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Speicher_Für_Fenster();
            // What the open project holds meanwhile, more than the heap's
            // step: blocks of 20 MB.
            for (int i = 0; i < 5; ++i) Nehmen(std::size_t{20} << 20);
            constexpr std::size_t Bild = std::size_t{2560} * 1600 * 4;
            const std::size_t vorher = Eigene_Mappings();
            void* a = Nehmen(Bild);
            const bool im_heap = Eigene_Mappings() == vorher;
            std::free(a);
            void* b = Nehmen(Bild);
            const bool gleich = b == a;
            std::free(b);
            std::exit(im_heap && gleich ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
#endif

}  // namespace speicher_test
