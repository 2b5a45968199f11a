#pragma once
// Module data of one entry-control library, once per thread, shared by all
// its instances on that thread. Each library keeps its own (see its library
// entry file).
#include "hosting/Ole_Types.h"

struct Entry_Module {
    // True from the creation of any instance of the library until any
    // instance is shown; while True no instance lays itself out.
    bool Initializing = false;
    // The text colour of a locked field.
    OLE_COLOR Locked_ForeColor = Ole_RGB(77, 97, 133);
};
