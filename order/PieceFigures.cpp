#include "order/PieceFigures.h"

#include <cassert>
#include <mutex>
#include <optional>
#include <vector>

#include "order/PieceCount.h"

namespace order {

namespace {

TPieceFigures Compute(const TSize& size)
{
    TPieceFigures figures;
    figures.Volume = *BatchVolume(size, 1);
    figures.Shown = ShownBatchVolume(size, 1);
    figures.PerCubicMetre = MostPiecesWithin(size, {false, 1, 0});
    // 10^19 units of 10^-18 m³ are 10 m³; a piece has at most a few cubic metres, so its units fit
    // 64 bits.
    const std::optional<TCubicMetres> piece = ToCubicMetres(figures.Shown);
    assert(piece.has_value() && piece->Units().hi == 0 && piece->Units().lo != 0);
    figures.TenthsPerCubicMetre = 10'000'000'000'000'000'000u / piece->Units().lo;
    return figures;
}

} // namespace

const TPieceFigures& PieceFiguresOf(const TSize& size)
{
    // Computed on first use, size by size; the figures do not depend on the decimal mark.
    static std::mutex guard;
    static std::vector<std::optional<TPieceFigures>> figures(static_cast<std::size_t>(SizeCount()));
    const std::lock_guard<std::mutex> lock(guard);
    std::optional<TPieceFigures>& slot = figures[static_cast<std::size_t>(size.Index)];
    if (!slot) slot = Compute(size);
    return *slot;
}

} // namespace order
