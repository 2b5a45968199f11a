#pragma once
#include <cstddef>

// How the C library's heap serves a process that builds one large project in
// memory and ends (the batch run). Not for the interactive program: the heap
// asked for here is not given back to the system while the process runs.
//
// A batch run of a large project touches tens of megabytes of fresh memory
// once: records, the file's text read and written. Faulted in page by page,
// that costs more than the work done on it. Asked for here: large blocks
// come from the heap (not from mappings of their own that are given back and
// faulted in again), the heap grows and stays in large steps, and the kernel
// may back it with huge pages. The results are the same; only the time of
// first touching memory changes.
void Speicher_Für_Großen_Lauf();

// The interactive program opens a large project the same way (its records
// and protocols, about 16 KB a section, are faulted in at the open's
// recalculation): the heap grows in large steps and may be backed by huge
// pages. Blocks of up to 32 MB come from the heap too (a window's picture
// on a screen scaled by 2 is 16 to 25 MB), so that a window opened again
// takes the pages the last one touched; what lies free at the heap's end
// beyond 256 MB goes back to the system.
void Speicher_Für_Fenster();

// A large block about to be filled once (the total protocol of a large
// project): the kernel may back its whole 2-MiB stretches with huge pages,
// so that filling it faults once every 2 MiB instead of once a page. Only
// advice: nothing is touched, a block that is small or not mapped on its own
// stays as it is.
void Speicher_Großer_Block(void* anfang, std::size_t bytes);

// Large buffers taken and freed again and again (a PDF writer takes two of
// about 10 MB for every page it finishes and frees them at once): while one
// of these lives, blocks of up to 32 MB come from the heap and stay there
// when freed, for the next page to take them again, instead of being mapped
// anew, faulted in page by page and given back every time. At its end the
// heap serves as it did before (what lies free at its end goes back to the
// system with the next block freed there).
class Speicher_Für_Wiederholte_Puffer {
public:
    Speicher_Für_Wiederholte_Puffer();
    ~Speicher_Für_Wiederholte_Puffer();
    Speicher_Für_Wiederholte_Puffer(const Speicher_Für_Wiederholte_Puffer&) = delete;
    Speicher_Für_Wiederholte_Puffer& operator=(const Speicher_Für_Wiederholte_Puffer&) = delete;
};
