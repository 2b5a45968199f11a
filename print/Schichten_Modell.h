#pragma once
// The layer-structure window without widgets: which picture, caption and
// document kind a mode shows, and how the picture is fitted into the box
// (proportions kept, halves to the even neighbour) and the window shrunk by
// the room left over.
#include <QString>
#include <QSize>
#include <cstdint>

struct Schichten_Art {
    QString Caption;
    int16_t Druck_Art = 0;
    bool Schichten = false;  // the layer structure (else the section designations)
};
// modus true: "Schichten-Aufbau" (kind 2), false: "Haltungsbezeichnungen" (kind 1).
Schichten_Art Schichten_Art_Von(bool modus);

struct Schichten_Einpassung {
    bool Bild = false;                 // a picture with a size was there
    int32_t W = 0, H = 0;              // the fitted picture
    int32_t Box_W = 0, Box_H = 0;      // the picture box afterwards (W - 2, H - 3)
    int32_t Schmaler = 0, Kürzer = 0;  // the window shrinks by these
};
// bild: the picture's size in pixels (empty or without area: no picture; the
// box stays as it is); bw, bh: the box.
Schichten_Einpassung Schichten_Einpassen(QSize bild, int32_t bw, int32_t bh);
