// The order window on the fake backend, with ten thousand lines: one line added and the new totals
// shown (with the rows in sight drawn), beside the order's own add of that line; and the window
// opened on ten thousand lines, beside opening it empty plus computing those lines with the
// order's rules alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "calc/NumericText.h"
#include "calc/TimberSizes.h"
#include "order/Order.h"
#include "tests/ui/fake/FakeBackend.h"
#include "ui/app/Frame.h"
#include "ui/app/Unit2.h"

namespace {

constexpr int Lines = 10'000;

// Boards of every width and thickness, 1 to 1000 pieces, each with a price.
std::vector<order::TLineInput> OrderLines()
{
    const calc::TSawnSizes& boards = calc::EdgedBoardSizes();
    std::vector<order::TLineInput> lines;
    for (int i = 0; i < Lines; ++i) {
        const std::string& width = boards.Widths[static_cast<std::size_t>(i) % boards.Widths.size()];
        const std::string& thickness = boards.Thicknesses[static_cast<std::size_t>(i / 9) % boards.Thicknesses.size()];
        lines.push_back({{order::TTimberKind::EdgedBoard, "6", width, thickness, ""}, order::TCountBy::Pieces,
                         std::to_string(i % 1000 + 1), std::to_string(9000 + i % 4000) + ",50"});
    }
    return lines;
}

const std::vector<order::TLineInput>& Inputs()
{
    static const std::vector<order::TLineInput> inputs = OrderLines();
    return inputs;
}

// What the fake's view would draw: every cell of the rows in sight, and the labels' texts.
void Draw(const TForm2& window)
{
    const auto& grid = static_cast<const fake::FakeGrid&>(
        *static_cast<fake::FakePeer*>(window.Grid1->Peer()->NativeHandle()));
    const int first = std::max(0, grid.Selected - grid.PageRows() + 1);
    for (int row = first; row < std::min(first + grid.PageRows(), grid.RowCount); ++row)
        for (int column = 0; column < static_cast<int>(grid.Columns.size()); ++column)
            benchmark::DoNotOptimize(grid.CellText(row, column));
}

// The window, shown, holding the first `count` of the lines.
TForm2& WindowWithLines(int count)
{
    TForm2& window = OpenOrderWindow();
    window.Button8Click(nullptr);
    for (int i = 0; i < count; ++i)
        window.AddLine(Inputs()[static_cast<std::size_t>(i)]);
    return window;
}

void AddToTheWindow(benchmark::State& state)
{
    // The one added makes ten thousand, as many as an order holds.
    TForm2& window = WindowWithLines(Lines - 1);
    const order::TLineInput& line = Inputs()[1234];
    for (auto _ : state) {
        window.AddLine(line);
        Draw(window);
        window.Button6Click(nullptr);  // removed again, to keep the size
    }
    state.SetItemsProcessed(state.iterations());
}

void AddToTheOrder(benchmark::State& state)
{
    order::TOrder order;
    for (int i = 0; i < Lines - 1; ++i)
        order.Add(Inputs()[static_cast<std::size_t>(i)]);
    const order::TLineInput& line = Inputs()[1234];
    for (auto _ : state) {
        order.Add(line);
        benchmark::DoNotOptimize(order.Totals());
        benchmark::DoNotOptimize(order.Vat());
        order.Remove(order.LineCount() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

order::TOrder ComputedOrder()
{
    order::TOrder order;
    for (const order::TLineInput& line : Inputs())
        order.Add(line);
    return order;
}

// A new window each time: the lines computed, the window created and shown on them, drawn, freed.
void OpenWithLines(benchmark::State& state)
{
    for (auto _ : state) {
        TForm2& window = OrderWindow();
        window.ShowOrder(ComputedOrder());
        window.ShowInFront();
        Draw(window);
        delete Form2;
    }
    state.SetItemsProcessed(state.iterations());
}

void OpenEmptyAndCompute(benchmark::State& state)
{
    for (auto _ : state) {
        TForm2& window = OpenOrderWindow();
        Draw(window);
        delete Form2;
        benchmark::DoNotOptimize(ComputedOrder().Totals());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    ui::TFrame frame(std::make_unique<fake::FakeBackend>());
    calc::SetDecimalMark(',');
    benchmark::RegisterBenchmark("Add one line to 10 000 and show the totals/ours", AddToTheWindow);
    benchmark::RegisterBenchmark("Add one line to 10 000 and show the totals/baseline", AddToTheOrder);
    benchmark::RegisterBenchmark("Open the window on 10 000 lines/ours", OpenWithLines)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Open the window on 10 000 lines/baseline", OpenEmptyAndCompute)->Unit(benchmark::kMillisecond);
    return RunBenchmarksWithRatios(argc, argv);
}
