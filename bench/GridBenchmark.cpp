// Filling a grid with ten thousand rows beside filling it with none, and beside a hundred, on the
// fake backend: the rows handed over, the last one selected and the rows in sight drawn. A grid
// that is a view over its rows asks only for those it shows: against a hundred rows the ratio
// stays near 1, and against none it is the price of one screenful of texts.

#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "tests/ui/driver/GridTestForm.h"
#include "tests/ui/fake/FakeBackend.h"
#include "ui/app/Frame.h"

namespace {

gridtest::TGridTestForm* Form = nullptr;

// What the fake's view would draw: every cell of the rows in sight.
void DrawRowsInSight(const fake::FakeGrid& grid)
{
    for (int row = 0; row < std::min(grid.PageRows(), grid.RowCount); ++row)
        for (int column = 0; column < static_cast<int>(grid.Columns.size()); ++column)
            benchmark::DoNotOptimize(grid.CellText(row, column));
}

void Fill(benchmark::State& state, int rows)
{
    const auto& grid = static_cast<const fake::FakeGrid&>(
        *static_cast<fake::FakePeer*>(Form->Grid1->Peer()->NativeHandle()));
    for (auto _ : state) {
        Form->ShowRows(rows);
        Form->Grid1->SetRow(rows - 1);
        DrawRowsInSight(grid);
        Form->ShowRows(0); // emptied again on both sides alike
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    ui::TFrame frame(std::make_unique<fake::FakeBackend>());
    ui::Application->CreateForm(Form);
    Form->Show();
    benchmark::RegisterBenchmark("Fill a grid of 10 000 rows/ours", Fill, 10000);
    benchmark::RegisterBenchmark("Fill a grid of 10 000 rows/baseline", Fill, 0);
    benchmark::RegisterBenchmark("Fill 10 000 rows against 100/ours", Fill, 10000);
    benchmark::RegisterBenchmark("Fill 10 000 rows against 100/baseline", Fill, 100);
    return RunBenchmarksWithRatios(argc, argv);
}
