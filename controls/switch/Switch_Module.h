#pragma once
// Module data of one switch-control library, once per thread, shared by all
// its instances on that thread. Each library keeps its own (see its
// library entry file); no two libraries share one.
struct Switch_Module {
    // True from the creation of any instance of the library until any
    // instance is shown; while True no instance paints.
    bool Initializing = false;
};
