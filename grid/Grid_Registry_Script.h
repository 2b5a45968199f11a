#pragma once
// A grid registry for tests, tools and benchmarks without a screen: scripted
// messages and host, its own settings cache; and a grid set up in it as the
// program's lists are.
#include "common/Ini.h"
#include "common/Message.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/Grid_Model.h"

#include <functional>

struct Scripted_Grid_Registry {
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    Grid_Registry registry{messages, cache, host};

    // Registers grid with edit mode 2 and the rows' heights of 23, 23 and 50,
    // which `settings` may change before the set-up; `columns` adds the
    // columns, which are then recorded. The grid draws nothing meanwhile.
    void Set_Up(Grid_Model& grid, const std::function<void(Grid_Settings&)>& settings,
                const std::function<void()>& columns)
    {
        grid.Suspend_Drawing(true);
        registry.Grid_Register(grid);
        Grid_Settings& s = *registry.Settings(grid);
        s.Edit_Mode = 2;
        s.Grid_Size_1 = s.Grid_Size_2 = 23;
        s.Grid_Size_3 = 50;
        if (settings) settings(s);
        registry.Grid_Init(grid, QString(), QString(), nullptr);
        if (columns) columns();
        registry.Grid_Record_Columns(grid);
        grid.Suspend_Drawing(false);
    }
};
