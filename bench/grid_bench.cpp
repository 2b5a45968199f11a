// The grid with the quantity list's size: 10,000 rows of 62 columns filled and
// shown, the current row and a view restored, the columns fitted.
#include "bench/bench_fenster.h"
#include "grid/Grid_Export.h"
#include "grid/Grid_Registry_Script.h"
#include "gridcontrol/Grid_Model.h"
#include "gridcontrol/widgets/Grid_Control.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times a Grid_Model driven through a scripted registry. Each benchmark builds its own registry
// and model, lets Set_Up define the columns and Fill write the rows, and then repeats one kind of
// work in its loop: filling and drawing, restoring, fitting, sorting or exporting. Set_Up has to
// come before Fill, because Fill addresses columns 1 to 62 by number. Only the filling benchmark
// puts a Grid_Control on the model; the others run without a window.
constexpr int Rows = 10000;
constexpr int Columns = 62;

using Umgebung_Bench = Scripted_Grid_Registry;

void Set_Up(Umgebung_Bench& u, Grid_Model& grid)
{
    u.Set_Up(grid, nullptr, [&grid] {
        for (int c = 1; c <= Columns; ++c) {
            const int32_t i =
                grid.Add_Column(QStringLiteral("Spalte_%1").arg(c), QStringLiteral("Spalte %1").arg(c), 1200);
            grid.Column(i).Decimals = c > 3 ? 3 : 0;
        }
    });
}

void Fill(Grid_Model& grid)
{
    // Drawing stays suspended across all 620,000 cell writes, so a control on the model need not
    // follow them one by one.
    grid.Suspend_Drawing(true);
    // Without the clearing, a second Fill of the same grid would append another 10,000 rows.
    grid.Clear_Rows();
    grid.Reserve_Rows(Rows);
    for (int n = 0; n < Rows; ++n) {
        const int32_t r = grid.Add_Row(QString::number(n + 1));
        grid.Set_Cell_Text(r, 1, QStringLiteral("Strang %1").arg(n / 100 + 1));
        grid.Set_Cell_Text(r, 2, QStringLiteral("H%1").arg(n + 1));
        grid.Set_Cell_Checked(r, 3, n % 3 != 0);
        // The values repeat every 997 rows: column 4 holds 4 for n = 0, 128.5 for n = 996 and 4
        // again for n = 997.
        for (int c = 4; c <= Columns; ++c) grid.Set_Cell_Value(r, c, (n % 997) * 0.125 + c);
    }
    grid.Suspend_Drawing(false);
}

void BM_Grid_Fill_And_Show(benchmark::State& state)
{
    Umgebung_Bench u;
    Grid_Model grid;
    Set_Up(u, grid);
    Grid_Control control(grid);
    control.resize(1200, 800);
    control.show();
    for (auto _ : state) {
        Fill(grid);
        grid.Set_Current_Row(1);
        // The grab puts the drawing inside the timed loop; filling alone would leave it out.
        benchmark::DoNotOptimize(control.Grab());
    }
    state.counters["Bytes/Zelle"] = double(grid.Memory_Bytes()) / (double(Rows) * Columns);
}
BENCHMARK(BM_Grid_Fill_And_Show)->Unit(benchmark::kMillisecond);

void BM_Grid_Restore_Row_And_View(benchmark::State& state)
{
    Umgebung_Bench u;
    Grid_Model grid;
    Set_Up(u, grid);
    Fill(grid);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Projekt.Def"));
    // Row 9995 is current when the view is saved, far from the row 1 that each iteration starts
    // at.
    grid.Set_Current_Row(Rows - 5);
    u.registry.Grid_Save_View(grid, file, true);
    for (auto _ : state) {
        // Leaves the saved row first, so that the restore has a way to go each time.
        grid.Set_Current_Row(1);
        u.registry.Grid_Restore_Row(grid);
        u.registry.Grid_Load_View(grid, file, true, true);
    }
}
BENCHMARK(BM_Grid_Restore_Row_And_View)->Unit(benchmark::kMillisecond);

void BM_Grid_Autosize(benchmark::State& state)
{
    Umgebung_Bench u;
    Grid_Model grid;
    Set_Up(u, grid);
    Fill(grid);
    // The rows stay as filled; from the second iteration on, the fitting starts from the widths
    // the previous one left.
    for (auto _ : state) u.registry.Grid_Autosize(grid, true, true);
}
BENCHMARK(BM_Grid_Autosize)->Unit(benchmark::kMillisecond);

// Sorting the 10,000 rows by a text column (German collation) and by a
// number column, each direction in turn.
void BM_Grid_Sort(benchmark::State& state)
{
    Umgebung_Bench u;
    Grid_Model grid;
    Set_Up(u, grid);
    grid.Column(4).Data_Type = Grid_Data_Type::Numeric;
    Fill(grid);
    const int32_t column = static_cast<int32_t>(state.range(0));
    bool descending = false;
    for (auto _ : state) {
        grid.Sort(QString::number(column) + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
        // Turning the direction makes each sort start from the opposite order instead of from rows
        // already in place.
        descending = !descending;
    }
    state.SetLabel(column == 2 ? "Text" : "Zahl");
}
BENCHMARK(BM_Grid_Sort)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The CSV and the Excel export of the full table, each written to its file.
void BM_Grid_Export(benchmark::State& state)
{
    Umgebung_Bench u;
    Grid_Model grid;
    Set_Up(u, grid);
    Fill(grid);
    QTemporaryDir dir;
    // The export's temporary folder is one that dir removes at the end of the benchmark.
    u.host.Temp = dir.path();
    u.registry.Grid_Export_Title = QStringLiteral("Berechnungsergebnisse");
    const int32_t format = static_cast<int32_t>(state.range(0));
    for (auto _ : state) u.registry.Grid_Export(grid, format);
    state.SetLabel(format == Grid_Export_Format::CSV ? "CSV" : "xlsx");
}
BENCHMARK(BM_Grid_Export)->Arg(Grid_Export_Format::CSV)->Arg(Grid_Export_Format::Excel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
