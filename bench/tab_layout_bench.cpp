// A strip of 500 tabs (the preview pages of a long protocol): a full layout
// and one step of the strip with its layout. Target: under 5 ms each.
#include "controls/tab2/Tab_Layout.h"

#include <benchmark/benchmark.h>

namespace {

// Takes 6 pixels for each character and a height of 13, whatever the second argument says: a text
// of 10 characters is 60 wide. No font is loaded or measured, so the times are those of the layout
// alone.
class Fixed_Measure : public Text_Measure {
public:
    QSize Measure(const QString& padded, bool) const override { return QSize(6 * int(padded.size()), 13); }
};

Tab_State Pages(int n)
{
    Tab_State s;
    s.P.Margin_Text = 10;
    s.P.Tab_min_Width = 60;
    // Tabs count from 1 and slot 0 stays unused, hence one record more than n.
    s.Tabs.resize(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        Tab_Record& t = s.Tabs[size_t(i)];
        t.Text = QStringLiteral("Seite ") + QString::number(i);
        t.Enabled = t.Visible = true;
        t.selected = i == 1;
    }
    s.Tab_Count = n;
    s.Active_Tab = 1;
    return s;
}

Tab_Size Size()
{
    Tab_Size z;
    z.Width = 800;
    z.Height = 600;
    return z;
}

void BM_Tab_Layout_500(benchmark::State& st)
{
    Tab_State s = Pages(500);
    Fixed_Measure m;
    Tab_Shift shift;
    Tab_Layout out;
    for (auto _ : st) {
        shift.Last_Tabs_Right = 0;
        const int32_t start = Tab_Measure(s, Tab_Variant::With_Scroll_Buttons(), m);
        Tab_Lay_Out(s, start, Size(), &shift, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_Tab_Layout_500)->Unit(benchmark::kMicrosecond);

void BM_Tab_Scroll_Step_500(benchmark::State& st)
{
    Tab_State s = Pages(500);
    Fixed_Measure m;
    Tab_Shift shift;
    Tab_Layout out;
    // One layout before the timed loop, so that the first step already starts from a strip laid
    // out.
    Tab_Lay_Out(s, Tab_Measure(s, Tab_Variant::With_Scroll_Buttons(), m), Size(), &shift, out);
    for (auto _ : st) {
        // When no further step to the right is possible, the strip goes back to its start, so the
        // loop can run for any number of iterations.
        if (!Tab_Step_Right(s, shift)) shift.Left_Tab_Index = shift.Scroll_X = 0;
        const int32_t start = Tab_Measure(s, Tab_Variant::With_Scroll_Buttons(), m);
        Tab_Lay_Out(s, start, Size(), &shift, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_Tab_Scroll_Step_500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
