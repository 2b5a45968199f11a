/*
 * Turns twips into whole pixels: at 15 per pixel, 37.5 gives 2.
 */
#include "hosting/Screen_Scale.h"

#include "hosting/Ole_Types.h"

int Screen_Scale::To_Pixels_X(double twips) const { return Round_Even(Pixels_X(twips)); }
int Screen_Scale::To_Pixels_Y(double twips) const { return Round_Even(Pixels_Y(twips)); }
