// The drop-down list with long lists (pick lists of thousands of entries):
// adding 10,000 entries to the sorted and the unsorted list, and opening the
// popup over them, each well under 100 ms.
#include "bench/bench_fenster.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<QString> Entries()
{
    // Shaft and section names in no particular order, as a database gives them.
    std::vector<QString> v;
    std::mt19937 random(1610);
    for (int i = 0; i < 10000; ++i) v.push_back(QStringLiteral("Schacht %1-%2").arg(random() % 100000).arg(i));
    return v;
}

struct List_On_Form {
    List_Module module;
    Ole_Form form{QStringLiteral("Bench")};
    UVO_2013_List_* list = nullptr;
    List_On_Form()
    {
        Site_Host::Placement where;
        where.Width = 2400;
        where.Height = 315;
        list =
            static_cast<UVO_2013_List_*>(form.Add_Control(std::make_unique<UVO_2013_List_>(module), where)->Object());
        form.show();
    }
};

void BM_List_Add_10000(benchmark::State& state)
{
    const std::vector<QString> entries = Entries();
    List_On_Form f;
    for (auto _ : state) {
        f.list->Clear();
        int32_t data = 0;
        for (const QString& e : entries) f.list->AddItem(e, ++data);
        benchmark::DoNotOptimize(f.list->ListCount());
    }
}
BENCHMARK(BM_List_Add_10000)->Unit(benchmark::kMillisecond);

void BM_List_Open_10000(benchmark::State& state)
{
    const std::vector<QString> entries = Entries();
    List_On_Form f;
    f.list->Let_Sorted(true);
    for (const QString& e : entries) f.list->AddItem(e, 0);
    f.list->Set_ListIndex(5000);
    for (auto _ : state) {
        f.list->DropDown();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.list->IsDropped());
        state.PauseTiming();
        f.list->Popup()->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_List_Open_10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
