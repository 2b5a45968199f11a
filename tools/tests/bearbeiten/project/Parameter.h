#pragma once
// A record of another name and header: the records are what Projekt holds.

struct Deponie_Parameter {
    float Anteil = 0;
};
