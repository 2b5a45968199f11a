// Result list (kind 5).
#include "print/Seiten_Komponist.h"

void Ergebnisliste(Seiten_Komponist& k) { (void)k; }
