#pragma once
// Protocols written when asked. The protocol text of a large project is most
// of what a recalculation writes (about 16 KB per section): a run with
// Berechnung_Kontext::Protokolle_Auf_Abruf writes none, and a reader asks
// the project (Projekt::Protokoll_Abruf, project/Protokoll_Quelle.h) for
// the protocols of the sections it shows.
//
// Why the text is the one the run would have written. Every record's
// protocol equals that of the whole recalculation of the inputs the last
// run started from (calc/Berechnung_Stand.h), and the stand keeps exactly
// those inputs: a copy of every record's inputs as the last run found them
// (a record it did not compute had the same inputs as when it last
// computed it), the project's parameters, soil-disposal settings and
// catalogue, the context's settings, and what each section's soil
// disposal handed on. A section's protocol is then written by the same
// stages on a bench of its own: the sections before and after it and its
// two manholes are put back as the run found them, the three cross-sections
// run (the manholes read the sections beside them), then its two manholes,
// its volumes and its soil disposal with the part handed on to it, the
// protocol text switched on where a reader wants it (sections asked for one
// after the other in a line share a bench). One engine, the same
// arithmetic, the same text; nothing of the project changes, so several
// readers may write at once.
//
// A run ends the offer of the one before it: a project copied before still
// holds it, and gets empty protocols rather than those of other inputs.
#include "calc/Berechnung_Stand.h"
#include "project/Protokoll_Quelle.h"
