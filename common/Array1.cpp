#include "common/Array1.h"

#include <cstdio>
#include <cstdlib>

void Array1_Index_Error(std::size_t index, std::size_t size)
{
    // A wrong record index is a program error: stop before any record beside
    // the array is read or overwritten, and say which index it was.
    std::fprintf(stderr, "Array1: Index %zu außerhalb von 1..%zu\n", index, size);
    std::fflush(stderr);
    std::abort();
}
