// Input-value sheets (kinds 7 and 8).
#include "print/Seiten_Komponist.h"

void Eingabewerte(Seiten_Komponist& k) { (void)k; }
