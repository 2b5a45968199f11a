#pragma once
// The order of the suite's sorted texts: German rules whatever locale the
// process runs under (tests run under C.UTF-8), letter case ignored, digits
// by their value ("S 2" before "S 10").
#include <QCollator>

QCollator Deutsche_Sortierung();
