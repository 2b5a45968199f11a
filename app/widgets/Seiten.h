#pragma once
// The pages the program shows in the main window's slots, registered in one
// place for the program, the window gallery and the window's tests.
class DIN_EN_1610;

void Seiten_Einsetzen(DIN_EN_1610& fenster);
