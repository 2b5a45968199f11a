#pragma once
// The project parameters the calculation reads. A stage reads them only
// through a Projektwerte_Leser, which notes every read in the mask of the
// record being computed. A record's calculation is a function of its own
// inputs, its neighbours and the parameters it reads, and which parameters
// it reads follows from the branches its inputs take: a record that did not
// read a parameter in its last calculation would run the same way and read
// none of it again, whatever the parameter holds now. So a changed parameter
// reaches only the records whose mask names it (calc/Berechnung_Stand.h).
// Every other parameter of the project (the defaults for new sections and
// manholes, the DA11 texts) is read by no stage.
#include "project/Parameter.h"

#include <bit>
#include <cstdint>

// Two values the same for the calculation: the same bits, so a value written
// again unchanged is no change, and -0 for 0 or a NaN for itself is one.
inline bool Bitgleich(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

namespace Projektwert {
constexpr uint16_t Böschungswinkel = 1u << 0;
constexpr uint16_t S_Böschungswinkel = 1u << 1;
constexpr uint16_t Auflagerwinkel = 1u << 2;
constexpr uint16_t Untere_Bettung = 1u << 3;
constexpr uint16_t VOB = 1u << 4;
}  // namespace Projektwert

class Projektwerte_Leser {
public:
    Projektwerte_Leser(const Parameter_Daten& parameter, uint16_t& gelesen) : p_(parameter), gelesen_(gelesen) {}

    float Böschungswinkel() const { return Lesen(Projektwert::Böschungswinkel, p_.Böschungswinkel); }
    float S_Böschungswinkel() const { return Lesen(Projektwert::S_Böschungswinkel, p_.S_Böschungswinkel); }
    float Auflagerwinkel() const { return Lesen(Projektwert::Auflagerwinkel, p_.Auflagerwinkel); }
    bool Untere_Bettung() const { return Lesen(Projektwert::Untere_Bettung, p_.Untere_Bettung) != 0; }
    bool VOB() const { return Lesen(Projektwert::VOB, p_.VOB) != 0; }

private:
    template <typename T>
    T Lesen(uint16_t bit, T wert) const
    {
        gelesen_ |= bit;
        return wert;
    }

    const Parameter_Daten& p_;
    uint16_t& gelesen_;
};

// The parameters the calculation reads that differ between the two (as
// stored: bit for bit), as a mask of Projektwert bits.
uint16_t Projektwerte_Geändert(const Parameter_Daten& alt, const Parameter_Daten& neu);
