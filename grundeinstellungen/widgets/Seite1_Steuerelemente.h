#pragma once
// What page 1 and the dialog "Bodendeponie Haltung" set up alike: the blue
// captioned heading lines and a text box's entry rules from its design.
#include "grundeinstellungen/Grundeinstellungen.h"
#include "hosting/Ole_Container.h"

class Ole_Form;
class UVO_2013_Line_;
class UVO_2013_Text_;

// A heading line in bold blue with its caption, placed at p.
UVO_2013_Line_* Gruppen_Linie(Ole_Form& form, const Site_Host::Placement& p, const QString& text);
// Decimals, rounding, bounds (set back without a message), characters,
// locked state, length and alignment as the control's design gives them.
void Eingabe_Regeln(UVO_2013_Text_& t, const GF_Entwurf& e);
