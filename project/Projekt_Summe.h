#pragma once
#include <cstddef>

struct Projekt;

// A sum over every member of the records, protocols and catalogue included,
// and over the protocols readers are given when asked (Protokoll_Abruf: the
// offer and the state of the last run it writes from, Protokoll_Quelle::Stand):
// the sanitizer build compares it after each edit with the next edit's, so a
// write kept past its edit shows, whatever the project's file or kind. What
// an offer writes from changes only through its own members; a write into it
// past them (none reaches its private state) it does not see.
std::size_t Projekt_Summe(const Projekt& projekt);
