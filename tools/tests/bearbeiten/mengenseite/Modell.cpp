// A page model.
#include "project/Projekt_Dokument.h"

#include <functional>

namespace {
struct Modell_Daten {
    Projekt_Dokument* dokument = nullptr;
};
}  // namespace
