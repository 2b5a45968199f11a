#pragma once
// The pages the program shows in the main window's slots, registered in one
// place for the program, the window gallery and the window's tests.
class DIN_EN_1610;
class Grundeinstellungen_Platz;
class Haltungs_Platz;

// Pages 1 and 2 as they stand in the window's slots, for whoever put them
// there (page 3 is the window's own); they live as long as the window holds
// them.
struct Programm_Seiten {
    Grundeinstellungen_Platz& Platz1;
    Haltungs_Platz& Platz2;
};

Programm_Seiten Seiten_Einsetzen(DIN_EN_1610& fenster);
