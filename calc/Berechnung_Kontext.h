#pragma once
// What one recalculation needs besides the project: the message service (the
// one message box of the engine, the slope-rule note) and the settings that
// the main window's fields give in a GUI run and a batch run takes from its
// settings.
#include <cstdint>

class Message_Service;
struct Projekt;

struct Berechnung_Kontext {
    Message_Service* messages = nullptr;
    // Decimals of the soil-disposal percentages (the main window's percentage
    // fields show this many).
    int16_t DP_Dezimalstellen = 2;
};
