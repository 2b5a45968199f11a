#pragma once
#include <cstddef>

struct Projekt;

// A sum over every member of the records, protocols and catalogue included:
// the sanitizer build compares it after each edit with the next edit's, so a
// write kept past its edit shows, whatever the project's file or kind.
std::size_t Projekt_Summe(const Projekt& projekt);
