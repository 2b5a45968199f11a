#pragma once
// A registry with scripted messages, and grids set up as the windows set
// theirs up: register, options, Grid_Init, columns, column records.
#include "common/Ini.h"
#include "common/Message.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/Grid_Model.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A cover that records what was done to it.
class Test_Deckel : public Grid_Deckel {
public:
    bool visible = false;
    int covers = 0, uncovers = 0;
    bool Is_Visible() const override { return visible; }
    void Cover(Grid_Model&) override
    {
        visible = true;
        ++covers;
    }
    void Uncover() override
    {
        visible = false;
        ++uncovers;
    }
};

struct Spalte_Def {
    const char* key;
    const char* caption;
    int32_t width_twips;
};

class Grid_Fixture : public ::testing::Test {
protected:
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    Grid_Registry registry{messages, cache, host};
    QTemporaryDir dir;

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Registers and sets up grid with the columns, as the line list does.
    void Set_Up(Grid_Model& grid, std::initializer_list<Spalte_Def> columns, Grid_Deckel* cover = nullptr)
    {
        grid.Suspend_Drawing(true);
        registry.Grid_Register(grid);
        Grid_Settings& s = *registry.Settings(grid);
        s.Edit_Mode = 2;
        s.Freigabe_Level = -1;
        s.Filter_And = true;
        s.Grid_Option_3 = true;
        s.Grid_Size_1 = 23;
        s.Grid_Size_2 = 23;
        s.Grid_Size_3 = 50;
        registry.Grid_Init(grid, QString(), QString(), cover);
        grid.Mode = 1;
        for (const Spalte_Def& c : columns)
            grid.Add_Column(QString::fromUtf8(c.key), QString::fromUtf8(c.caption), c.width_twips);
        registry.Grid_Record_Columns(grid);
        grid.Suspend_Drawing(false);
    }

    static void Fill(Grid_Model& grid, std::initializer_list<const char*> keys)
    {
        for (const char* k : keys) {
            const int32_t r = grid.Add_Row(QString::fromUtf8(k));
            grid.Set_Cell_Text(r, 1, QString::fromUtf8(k));
        }
    }
};

QByteArray Read_Bytes(const QString& path);
void Write_Bytes(const QString& path, const QByteArray& bytes);
