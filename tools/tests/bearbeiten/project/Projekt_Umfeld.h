#pragma once
#include "project/Projekt_Dokument.h"

class Projekt_Umfeld {
public:
    Projekt_Dokument& dokument;
    Projekt& projekt = dokument.projekt_;

private:
    friend class Projekt_Sitzung;
    friend struct Umfeld_Zugang;
    explicit Projekt_Umfeld(Projekt_Dokument& d) : dokument(d) {}
};
